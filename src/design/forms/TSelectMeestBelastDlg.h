#pragma once
// "Selecteren van de meest belaste staven": which bars take part, a new or an added selection, the result
// quantity, a number of bars or a limit, largest or smallest first, and the result series to rank by.

#include <QDialog>

#include "design/MostLoadedBars.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace veltrik {

class TSelectMeestBelastDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSelectMeestBelastDlg(QWidget* parent = nullptr);

    // The number 1..19 of the checked quantity button, 0 when none is.
    int32_t SelectedQuantity() const;
    // The choice as the controls hold it; false (after the reader's message) when the count is no number.
    bool ReadChoice(TMostLoadedChoice& Choice) const;
    void Button1Click();

    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton27;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton24;
    QRadioButton* RadioButton25;
    QRadioButton* RadioButton26;
    QRadioButton* Quantity[MostLoadedQuantityCount + 1] = {}; // by quantity number
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLabel* LabelEenh1;
    QLabel* LabelEenh2;
    QCheckBox* CheckBox1;
    QComboBox* ComboBox1;

private:
    void UpdateUnitLabels();
    void UpdateLimitEdits();
    void UpdateSelectionButtons();
    void RadioButtonClick();
};

// Installs the dialog where the main menu opens it.
void InstallMostLoadedDialog();

} // namespace veltrik
