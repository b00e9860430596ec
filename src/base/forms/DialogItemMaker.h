#pragma once

// Builds the numbered controls of a dialog: each is named DialogItemName(n), so the dialog's item calls
// and its translated texts find it, and each control the user acts on reports its number to the handler.

#include <functional>
#include <string>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace veltrik {

class TDialogItemMaker {
public:
    TDialogItemMaker(QWidget* Dialog, std::function<void(int)> Handler);

    QLabel* Label(int ItemNr, const char* Caption) const;
    // A number box; every change of its text reports.
    QLineEdit* Edit(int ItemNr) const;
    // Not a default button: Enter in a number box must not press it.
    QPushButton* Button(int ItemNr, const char* Caption) const;
    QCheckBox* Check(int ItemNr, const char* Caption) const;
    // Joins Group under its item number when one is given.
    QRadioButton* Radio(int ItemNr, const char* Caption, QButtonGroup* Group = nullptr) const;

private:
    QWidget* FDialog;
    std::function<void(int)> FHandler;
};

// The closing buttons of a numbered dialog, right-aligned in Row in the order they are made: OK (item 1)
// and "Annuleer" (item 2), which report their item number to the handler, and "?" (SBHelp, as wide as it
// is high and never the default), which shows the help of the form and is shown only when it has help.
struct TOkCancelHelp {
    QBoxLayout* Row;
    QPushButton* Ok;
    QPushButton* Cancel;
    QPushButton* Help;
};
// "?" (SBHelp): a tool button that rises under the mouse and shows the help of form FormName; shown only
// when the form has help.
QToolButton* MakeHelpToolButton(QWidget* Dialog, const std::string& FormName);
// F1 anywhere in Dialog shows the help of form FormName, as its "?" button does, whether or not that
// button is shown (a language without help then says so); the key goes no further.
void InstallHelpKey(QWidget* Dialog, const std::string& FormName);
// F1 anywhere in Dialog calls Show (a window whose page depends on what it shows).
void InstallHelpKey(QWidget* Dialog, std::function<void()> Show);

TOkCancelHelp MakeOkCancelHelp(QWidget* Dialog, const char* FormName, const std::function<void(int)>& Handler,
                               bool FlatHelp = false);

} // namespace veltrik
