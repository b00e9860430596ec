#pragma once
// "Welke combinaties genereren ?": which limit states to generate and the options of the code (the psi
// factor and reference period of NEN 6702, the equations and xi of EN 1990). Its choices are kept in the
// program's ini file.

#include <QDialog>

#include <string>

#include "input/CombinationGenerationSettings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace veltrik {

class TSoortCombinatieForm : public QDialog {
    Q_OBJECT
public:
    // IniFileName: the program's ini file; empty: the one in the preference folder.
    explicit TSoortCombinatieForm(QWidget* parent = nullptr, std::string IniFileName = {});

    // The options after OK.
    TGenerationOptions Options() const { return FOptions; }
    bool EquationPanelShown() const;

    void accept() override;
    void done(int result) override;

private:
    void FormShow();
    void FormActivate();
    void ComboBox1Change();
    void TransferToWindow(const TGenerationDialogSettings& s);
    TGenerationDialogSettings TransferFromWindow() const;

    std::string FIniFileName;
    TGenerationDialogSettings FLoaded;
    TGenerationOptions FOptions;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLabel* Label9;
    QCheckBox* LastenGroepenBox;
    QCheckBox* UGTBox;
    QCheckBox* GGTZCBox;
    QCheckBox* GGTFCBox;
    QCheckBox* GGTQPBox;
    QCheckBox* UGTACBox;
    QCheckBox* UGTFIBox;
    QWidget* Panel1;
    QWidget* Panel2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
};

} // namespace veltrik
