#pragma once
// The arch assistant's wizard: geometry, one section and the general page (three pages). Its inputs act
// whether or not the form is shown, and it is translated every time it becomes active.

#include "assistants/forms/TWizardForm.h"

#include <vector>

namespace veltrik {

class TMySpinEdit;

class TArchwizForm : public TWizardForm {
    Q_OBJECT
public:
    explicit TArchwizForm(QWidget* parent);

    // The program's units on the inputs: labels, decimals, limits and steps.
    void ApplyRunUnits(int32_t LengthUnit, int32_t LengthDecimals, int32_t AngleUnit, int32_t AngleDecimals) override;

    TMySpinEdit* Editxm;
    TMySpinEdit* Editym;
    TMySpinEdit* Editstraal;
    TMySpinEdit* Editstarthoek;
    TMySpinEdit* Editeindhoek;
    TMySpinEdit* Editstukken;
    QPushButton* Btnstukken;
    QLabel* Labelboog;

protected:
    void FormShow() override;
    void GenerateStructure() override;
    QString InputOfZeroLengthBar(int32_t Bar) const override;

private:
    QWidget* MakeGeometryPage();
    QWidget* MakeSectionPage();
    // A centre coordinate beyond five digits gets a wider input.
    void FitCentreInput(TMySpinEdit* Edit);

    std::vector<QLabel*> FLengthLabels;
    std::vector<QLabel*> FAngleLabels;
};

} // namespace veltrik
