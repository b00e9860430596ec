#pragma once
// "Instellingen voor DXF-uitvoer dimensionering": the scales, text heights, five layers, axes, the choice
// of bars and, when asked, the file of the member-sizing drawing. The settings live in "Halbek.ini" of
// the preference folder, section "DXF Output"; they are stored when the dialog closes, also on Cancel.
// OK refuses a scale or text height that is 0, negative or no number, naming it and staying on it.

#include <QDialog>

#include <array>
#include <string>

#include "exchange/TDXFHalbekDimensionering.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace veltrik {

class TDXFInstellingenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TDXFInstellingenDlg(QWidget* parent = nullptr);
    ~TDXFInstellingenDlg() override;

    void ShowSettings(const TSizingDxfSettings& Settings);
    // False (and Settings partly filled) when a number cannot be used; Field then the edit at fault.
    bool GetSettings(TSizingDxfSettings& Settings, QLineEdit** Field = nullptr) const;
    // Shows the file box, with DefaultName when it is empty.
    void ShowFileName(const std::string& DefaultName);
    std::string GetFileName() const;

    void accept() override;

private:
    void ChooseFile();
    void StoreSettings() const;

    std::array<QLineEdit*, 4> FNumbers{};  // Edit1..Edit4
    std::array<QLineEdit*, 5> FNames{};    // Edit5..Edit9
    std::array<QCheckBox*, 5> FVisible{};  // CheckBox1..5
    std::array<QComboBox*, 5> FColours{};  // ComboBox1..5
    QRadioButton* FAxesTurned = nullptr;   // RadioButton1
    QRadioButton* FAxesSame = nullptr;     // RadioButton2
    QRadioButton* FAllBars = nullptr;      // RadioButton3
    QRadioButton* FSelectedBars = nullptr; // RadioButton4
    QGroupBox* FFileBox = nullptr;         // GroupBox6
    QLineEdit* FFileName = nullptr;        // Edit10
};

// Puts the dialog and the views' labels and display options behind the member-sizing drawing.
void InstallSizingDxfDialog();

} // namespace veltrik
