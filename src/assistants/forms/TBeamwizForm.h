#pragma once
// The continuous-beam assistant's wizard: spans, cantilevers, sections, and the general page.

#include "assistants/forms/TWizardForm.h"

#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QTableWidget;

namespace veltrik {

class TMySpinEdit;

class TBeamwizForm : public TWizardForm {
    Q_OBJECT
public:
    explicit TBeamwizForm(QWidget* parent);

    // The program's length unit (1 mm .. 5 ft) on the three length inputs: label, decimals, and for
    // every unit but metres the maximum (30 m) and the step (1 m) in that unit.
    void ApplyLengthUnit(int32_t LengthUnit, int32_t Decimals);
    void ApplyRunUnits(int32_t LengthUnit, int32_t LengthDecimals, int32_t, int32_t) override
    {
        ApplyLengthUnit(LengthUnit, LengthDecimals);
    }

    TMySpinEdit* EditF;
    TMySpinEdit* EditZwF;
    QCheckBox* CBGleichlang;
    TMySpinEdit* EditL;
    QTableWidget* GridFeld;
    TMySpinEdit* EditKl;
    TMySpinEdit* EditZwKL;
    TMySpinEdit* EditKR;
    TMySpinEdit* EditZwKR;
    QPushButton* BtnQRiegel;
    QLabel* LabelQRiegel;
    QPushButton* BtnQStuetz;
    QLabel* LAbelQStuetz;

    void FillSpanGrid();
    void BtnQRiegelClick();
    void BtnQStuetzClick();

protected:
    void FormShow() override;
    void GenerateStructure() override;

private:
    void CBGleichlangClick();
    void GridFeldSetEditText(int Row, int Column);
    QWidget* MakeSpanPage();
    QWidget* MakeCantileverPage();
    QWidget* MakeSectionPage();

    std::vector<QLabel*> FUnitLabels;
    std::vector<QWidget*> FDivisionWidgets;
    bool FFillingGrid = false;
    std::vector<std::string> FHeaders; // the grid's two column headers, read once
};

} // namespace veltrik
