#pragma once
// The two-post frame assistant's wizard: beam, columns, two sections and the general page. It has no help,
// its inputs act only while it is shown, and Finish builds the frame once more before handing it over.

#include "assistants/forms/TWizardForm.h"

#include <vector>

class QRadioButton;

namespace veltrik {

class TMySpinEdit;

class TAssZweiRahmForm : public TWizardForm {
    Q_OBJECT
public:
    explicit TAssZweiRahmForm(QWidget* parent);

    // The program's length unit on the five lengths: labels, decimals, maximum and step.
    void ApplyLengthUnit(int32_t LengthUnit, int32_t Decimals);
    void ApplyRunUnits(int32_t LengthUnit, int32_t LengthDecimals, int32_t, int32_t) override
    {
        ApplyLengthUnit(LengthUnit, LengthDecimals);
    }

    TMySpinEdit* EditKl;
    TMySpinEdit* EditZwKl;
    TMySpinEdit* EditL;
    TMySpinEdit* EditZwL;
    TMySpinEdit* EditKr;
    TMySpinEdit* EditZwKr;
    TMySpinEdit* EditHL;
    TMySpinEdit* EditZwSL;
    TMySpinEdit* EditHR;
    TMySpinEdit* EditZwSR;
    QRadioButton* RBLfest;
    QRadioButton* RBLFrei;
    QRadioButton* RBLEinsp;
    QRadioButton* RBRFest;
    QRadioButton* RBRFrei;
    QRadioButton* RBREinsp;
    QPushButton* BtnQRiegel;
    QPushButton* BtnQStuetz;
    QLabel* LabelQRiegel;
    QLabel* LabelQStuetz;

protected:
    void FormShow() override;
    void GenerateStructure() override;
    QString InputOfZeroLengthBar(int32_t Bar) const override;

private:
    QWidget* MakeBeamPage();
    QWidget* MakeColumnPage();
    QWidget* MakeSectionPage();
    void BtnQRiegelClick();
    void BtnQStuetzClick();

    std::vector<QLabel*> FUnitLabels;
};

} // namespace veltrik
