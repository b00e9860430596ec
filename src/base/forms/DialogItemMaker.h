#pragma once

// Builds the numbered controls of a dialog: each is named DialogItemName(n), so the dialog's item calls
// and its translated texts find it, and each control the user acts on reports its number to the handler.

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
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

} // namespace veltrik
