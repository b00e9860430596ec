#pragma once
// The collar-beam roof assistant's wizard: rafters, heights, sections, and the general page.

#include "assistants/forms/TWizardForm.h"

namespace veltrik {

class TMySpinEdit;

class TRoofwizForm : public TWizardForm {
    Q_OBJECT
public:
    explicit TRoofwizForm(QWidget* parent);

    // The program's units on the inputs: the length unit on the five lengths (the overhangs stepping by
    // 0.2 m in it) and beside them, the angle unit on the two pitches and after their labels.
    void ApplyUnits(int32_t LengthUnit, int32_t LengthDecimals, int32_t AngleUnit, int32_t AngleDecimals);
    // A run's units, once the form is translated: the angle unit follows the pitch labels in its language.
    void ApplyRunUnits(int32_t LengthUnit, int32_t LengthDecimals, int32_t AngleUnit, int32_t AngleDecimals) override
    {
        FormActivate();
        ApplyUnits(LengthUnit, LengthDecimals, AngleUnit, AngleDecimals);
    }
    // Translates the form into its language, as every activation does.
    void FormActivate();

    TMySpinEdit* EditAlphaL;
    TMySpinEdit* EditZwL;
    TMySpinEdit* EditKragL;
    TMySpinEdit* EditAlphaR;
    TMySpinEdit* EditZwR;
    TMySpinEdit* EditKragR;
    TMySpinEdit* EditZwK;
    TMySpinEdit* EditHo;
    TMySpinEdit* EditHul;
    TMySpinEdit* EditHuR;
    QLabel* Label1;
    QLabel* Label4;
    QPushButton* BtnQSpl;
    QLabel* LabelQSpl;
    QPushButton* BtnQSpr;
    QLabel* LabelQSpr;
    QPushButton* BtnQKehl;
    QLabel* LabelQKehl;

    void BtnQSplClick();
    void BtnQSprClick();
    void BtnQKehlClick();

protected:
    void FormShow() override;
    void GenerateStructure() override;
    bool InputsBuildable() override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* MakeRafterPage();
    QWidget* MakeHeightPage();
    QWidget* MakeSectionPage();

    std::vector<QLabel*> FUnitLabels; // Label15 .. Label19
};

} // namespace veltrik
