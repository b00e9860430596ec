#pragma once
// What the node and bar load dialogs share: the guard of their one handler, the direction buttons that
// draw their arrow as structure view 2 shows the axis, and the load descent made in one showing.

#include <functional>
#include <memory>
#include <string>

#include "base/forms/TMyDialog.h"
#include "platform/Canvas.h"

namespace veltrik {

class TLastendaling;
class TPaintSpeedButton;

class TLoadDialogBase : public TMyDialog {
    Q_OBJECT
public:
    explicit TLoadDialogBase(QWidget* parent = nullptr);
    ~TLoadDialogBase() override;

    // The composition accepted in this showing, or nullptr.
    const TLastendaling* Composition() const { return FCompositionAccepted ? FComposition.get() : nullptr; }

protected:
    // A checkable button of item ItemNr in an exclusive group, whose figure Paint draws.
    TPaintSpeedButton* MakeDirectionButton(int itemNr, std::function<void(ICanvas&, const TRect&)> paint);
    // Opens the load-descent dialog for this showing's composition; true on OK, with Text the total
    // (a force in point mode, else a line load).
    bool RunLoadDescent(bool pointMode, std::string& text);
    void SetOkDefault();
    // The projection type of structure view 2.
    static int ViewTwoType();
    // A field's text reads as a real number (an empty field does not).
    static bool IsNumber(const std::string& text);
    // The first of items First..Last whose text is no real number, or 0 when all are.
    int FirstItemNotANumber(int first, int last) const;
    // OK of a line-load dialog: the intensities at items First and First + 1 and the distances from the
    // ends at First + 2 and First + 3, each a number and the two distances together shorter than the
    // shortest loaded bar. False, with the message shown and the field at fault selected, otherwise.
    bool ReadLineLoadItems(int first, double& q1, double& q2, double& a1, double& a2);

    // Set by the handler: OK accepted (apply on close) or the dialog leaves.
    bool FReady = false;
    bool FBusy = false;
    bool FAccepted = false;

private:
    std::unique_ptr<TLastendaling> FComposition;
    bool FCompositionAccepted = false;
};

} // namespace veltrik
