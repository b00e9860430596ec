#pragma once
// The portal-frame assistant's wizard: geometry, feet, four sections and the general page. Its inputs act
// whether or not the form is shown, and it is translated every time it becomes active.

#include "assistants/forms/TWizardForm.h"

class QRadioButton;

namespace veltrik {

class TMySpinEdit;

class TPitchwizForm : public TWizardForm {
    Q_OBJECT
public:
    explicit TPitchwizForm(QWidget* parent);

    // The program's units on the inputs: labels, decimals, limits and steps.
    void ApplyRunUnits(int32_t LengthUnit, int32_t LengthDecimals, int32_t AngleUnit, int32_t AngleDecimals) override;

    TMySpinEdit* Editdakhelling;
    TMySpinEdit* Editakll;
    TMySpinEdit* Editakrl;
    TMySpinEdit* Editbreedte;
    TMySpinEdit* Editaklk;
    TMySpinEdit* Editlengtel;
    TMySpinEdit* Editakrk;
    TMySpinEdit* Editlengter;
    QRadioButton* RadioButton1; // left foot hinged
    QRadioButton* RadioButton2; // left foot clamped
    QRadioButton* RadioButton3; // right foot hinged
    QRadioButton* RadioButton4; // right foot clamped
    QPushButton* Btnliggerl;
    QPushButton* Btnliggerr;
    QPushButton* Btnkoloml;
    QPushButton* Btnkolomr;
    QLabel* Labelliggerl;
    QLabel* Labelliggerr;
    QLabel* Labelkoloml;
    QLabel* Labelkolomr;

protected:
    void FormShow() override;
    void GenerateStructure() override;
    QString InputOfZeroLengthBar(int32_t Bar) const override;

private:
    QWidget* MakeGeometryPage();
    QWidget* MakeSupportPage();
    QWidget* MakeSectionPage();
    void ChooseSlot(int Slot, QLabel* Label, int Shared, QLabel* SharedLabel);

    QLabel* FWidthLabel = nullptr;
    QLabel* FLeftLengthLabel = nullptr;
    QLabel* FRightLengthLabel = nullptr;
};

} // namespace veltrik
