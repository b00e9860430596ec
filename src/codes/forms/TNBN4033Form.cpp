#include "codes/forms/TNBN4033Form.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "base/UnitTable.h"
#include "codes/NBN4033Norm.h"
#include "codes/SteelCheckRun.h"

namespace veltrik {

namespace {

constexpr QuantityCode kNBNFormStress = 10041;

TCheckResultLayout NBN4033Layout()
{
    return {"TNBN4033Form",
            {{"DB", "Normcontrole", TNBN4033Form::kInteractionDetail, 13, 13, 1, 0}},
            {},
            {{"Label2", "l          =", "Label3", "y;buc"},
             {"Label5", "l          =", "Label6", "z;buc"},
             {"Label8", "l          =", "Label9", "g"},
             {"Label11", "l  (M>0)=", "Label12", "1"},
             {"Label20", "l  (M<0)=", "Label18", "1"}},
            false,
            "y;d",
            false,
            NoteWriterOfCode(steelcode::scNBN4033)};
}

} // namespace

TNBN4033Form::TNBN4033Form(QWidget* parent) : TCheckResultForm(NBN4033Layout(), parent)
{
    setWindowTitle("Norm : NBN EN 40-3-3");
    // The code has no stability checks: only the section page.
    PageControl1->removeTab(PageControl1->indexOf(Tabsheet2));
    Tabsheet2->hide();
    Buttons["DB"]->setChecked(true);
    Detail = kInteractionDetail;
    AddOptimalSectionButton();
    SpeedButton1->setVisible(false);
}

TCheckNorm* TNBN4033Form::CheckObject() const
{
    return Norm;
}

void TNBN4033Form::FillOwnValues()
{
    // The code keeps the characteristic yield strength.
    lfy->setText(QString::fromStdString(FormatQuantity(kNBNFormStress, Norm->Fyd)));
}

bool TNBN4033Form::IsOwnCheck(const TCheckNorm* Check) const
{
    return dynamic_cast<const TNBN4033Norm*>(Check) != nullptr;
}

namespace {
void ShowNBN4033ResultDialog(TNBN4033Norm& Norm, int)
{
    TNBN4033Form form(QApplication::activeWindow());
    form.Norm = &Norm;
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    form.Buttons["DB"]->setChecked(true);
    form.SelectDetail(TNBN4033Form::kInteractionDetail);
    form.exec();
}
} // namespace

void InstallNBN4033ResultDialog()
{
    SetNBN4033ResultDialogHook(&ShowNBN4033ResultDialog);
}

} // namespace veltrik
