#pragma once
// The multi-storey frame assistant's wizard: counts and dimensions, supports, sections, and the general
// page.

#include "assistants/forms/TWizardForm.h"

#include <array>
#include <string>

class QRadioButton;
class QTableWidget;

namespace veltrik {

class TMySpinEdit;

class TRigidwizForm : public TWizardForm {
    Q_OBJECT
public:
    explicit TRigidwizForm(QWidget* parent);

    TMySpinEdit* EditFeld;
    TMySpinEdit* EditStockw;
    TMySpinEdit* EditZwFeld;
    TMySpinEdit* EditZwStuetz;
    QTableWidget* GridFeld;
    QTableWidget* GridStock;
    QRadioButton* RBAfest;
    QRadioButton* RBAFrei;
    QRadioButton* RBAEinsp;
    QRadioButton* RBIFest;
    QRadioButton* RBIFrei;
    QRadioButton* RBIEinsp;
    QPushButton* BtnQRiegel;
    QLabel* LabelQRiegel;
    QPushButton* BtnQStuetz;
    QLabel* LAbelQStuetz;

    // The span and storey grids from the inputs, headed in the form's language and the length unit.
    void FillGrids();
    void BtnQRiegelClick();
    void BtnQStuetzClick();

protected:
    void FormShow() override;
    void GenerateStructure() override;
    bool InputsBuildable() override;

private:
    void GridSetEditText(QTableWidget* Grid, int Row, int Column);
    QWidget* MakeGeometryPage();
    QWidget* MakeSupportPage();
    QWidget* MakeSectionPage();

    bool FFillingGrid = false;
    std::array<std::string, 4> FHeaders; // the grids' headers, read once
};

} // namespace veltrik
