#pragma once
// What the one-click kind dialogs share (the supports of nodes, the hinges of bars): a checkable button per
// kind whose click goes to KindClicked; OK disabled and Cancel the default until the first kind is pressed;
// a double click on a kind that applies and closes at the release of the button.

#include <functional>

#include "base/forms/TMyDialog.h"

class QBoxLayout;
class QIcon;
class QPainter;
class QPushButton;

namespace veltrik {

// The picture of a kind: Width x Height pixels on a transparent ground, drawn antialiased by Draw.
QIcon KindPicture(int Width, int Height, const std::function<void(QPainter&)>& Draw);

class TKindChoiceDialog : public TMyDialog {
    Q_OBJECT
public:
    explicit TKindChoiceDialog(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The button of kind Kind, which is its item number, with the kind's picture beside its caption.
    QPushButton* MakeKindButton(int kind, const char* caption, const QIcon& picture = QIcon());
    // OK (item 1, applies) and "Annuleer" (item 2), right-aligned; with the help button of form FormName
    // after them when one is given (shown only when the form has help).
    QBoxLayout* MakeCloseButtons(const char* formName = nullptr);
    // The end of KindClicked: OK becomes enabled and the default; after a double click the kind applies.
    void KindTaken();

    virtual void KindClicked(int kind) = 0;
    // The chosen kind onto the selection; closes with OK.
    virtual void Apply() = 0;

private:
    bool FDoubleClicked = false;
};

} // namespace veltrik
