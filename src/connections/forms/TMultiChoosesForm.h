#pragma once
// The choice among up to five texts, each a block with its radio button; the dialog shrinks to the rows
// that have a text.

#include <array>
#include <string>
#include <vector>

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace veltrik {

class TMultiChoosesForm : public QDialog {
    Q_OBJECT
public:
    explicit TMultiChoosesForm(QWidget* Parent = nullptr);

    void SetChoice(int Row, const std::string& Text); // Row 1..5
    void ArrangeChoices();
    // The first checked row (1..5), -1 for none.
    int Choice() const;

    std::array<bool, 5> RowHasText{};
    QFrame* Panel1 = nullptr;
    std::array<QRadioButton*, 5> RadioButton{};
    std::array<QLabel*, 5> StaticText{};
    QPushButton* Button1 = nullptr;
};

// Shows the dialog with the non-empty choices; the choice made, or -1 when it was closed otherwise.
int ExecMultiChoose(const std::vector<std::string>& Choices);

} // namespace veltrik
