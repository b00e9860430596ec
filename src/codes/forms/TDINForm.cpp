#include "codes/forms/TDINForm.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

#include "base/UnitTable.h"
#include "codes/DINNorm.h"
#include "codes/LocalAxisNames.h"
#include "codes/SteelCheckRun.h"
#include "codes/TPrintNorm.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr QuantityCode kDINFormStress = 10041;

// The check buttons: detail number, note, the check whose ratio the label shows, page, row and label. Slots
// 9 and 10 of this code hold bending with axial force, 11 and 12 add the shear force.
TCheckResultLayout DINLayout()
{
    return {"TDINForm",
            {{"AT", "Axiale trek", 1, 0, 0, 1, 0, "lAT"},
             {"AD", "Axiale druk", 2, 1, 1, 1, 1, "lAD"},
             {"BY", "Buiging %s", 3, 2, 2, 1, 2, "lBY"},
             {"BZ", "Buiging %s", 4, 3, 3, 1, 3, "lBZ"},
             {"AZ", "Afschuiving %s", 5, 4, 5, 1, 4, "lAZ"},
             {"AY", "Afschuiving %s", 6, 5, 4, 1, 5, "lAY"},
             {"T", "Samengestelde buiging %s", 7, 9, 9, 1, 6, "lBNS"},
             {"BNDS", "Samengestelde buiging %s", 8, 10, 10, 1, 7, "lBNZ"},
             {"BNDZ", "Samengestelde buiging %s + V%s", 9, 11, 11, 1, 8, "lBNDS"},
             {"DB", "Samengestelde buiging %s + V%s", 10, 12, 12, 1, 9, "lBNDZ"},
             {"SpeedButton1", "Dubbele buiging", 11, 13, 13, 1, 10, "lDB"},
             {"SpeedButton2", "Knik %s", 20, 14, 14, 2, 0, "lKY"},
             {"KY", "Knik %s", 21, 15, 15, 2, 1, "lKZ"},
             {"SpeedButton3", "Knik M%s N", 22, 16, 16, 2, 2, "lKBNS"},
             {"SpeedButton4", "Knik M%s N", 23, 17, 17, 2, 3, "lKBNZ"},
             {"KZ", "Knik M%s M%s N", 24, 18, 18, 2, 4, "lKDBN"},
             {"TS", "Kipstabiliteit", 25, 21, 21, 2, 5, "lKS"},
             {"TKS", "Kipstabiliteit M%s N", 26, 22, 22, 2, 6, "lKSBN"},
             {"K", "Kipstabiliteit M%s M%s N", 27, 23, 23, 2, 7, "lKSDBN"}},
            {},
            {{"Label18", "l          =", "Label20", "y;buc"},
             {"Label21", "l          =", "Label22", "z;buc"},
             {"Label25", "l          =", "Label26", "g"},
             {"Label23", "l  (M>0)=", "Label24", "g"},
             {"Label2", "l  (M<0)=", "Label3", "g"}},
            false,
            "y;d",
            false,
            NoteWriterOfCode(steelcode::scDIN)};
}

// Each "%s" of Caption in turn takes the next argument.
QString DINCaption(QString Caption, std::initializer_list<std::string> Args)
{
    for (const std::string& a : Args) {
        const int at = Caption.indexOf("%s");
        if (at < 0)
            break;
        Caption.replace(at, 2, QString::fromStdString(a));
    }
    return Caption;
}

} // namespace

TDINForm::TDINForm(QWidget* parent) : TCheckResultForm(DINLayout(), parent)
{
    setWindowTitle("Duitse norm : DIN 18800");
    // The preview button of the shared dialog is named like a check button of this one.
    for (QToolButton* b : findChildren<QToolButton*>("SpeedButton2"))
        if (b != Buttons["SpeedButton2"])
            b->setObjectName("SpeedButton5");
    Label13->setObjectName("Label27");
}

TCheckNorm* TDINForm::CheckObject() const
{
    return Norm;
}

void TDINForm::SetAxisCaptions()
{
    PageControl1->setTabText(PageControl1->indexOf(Tabsheet2), QString::fromStdString(NoteText(864)));
    const std::string y = LocalAxisName(1), z = LocalAxisName(2), Y = UpperCase(y), Z = UpperCase(z);
    const auto set = [this](const char* b, std::initializer_list<std::string> args) {
        Buttons[b]->setText(DINCaption(Buttons[b]->text(), args));
    };
    for (const char* b : {"BY", "AY", "T", "SpeedButton2"})
        set(b, {Y});
    for (const char* b : {"BZ", "AZ", "BNDS", "KY"})
        set(b, {Z});
    set("BNDZ", {Y, z});
    set("DB", {Z, y});
    for (const char* b : {"SpeedButton3", "TKS"})
        set(b, {y});
    set("SpeedButton4", {z});
    for (const char* b : {"KZ", "K"})
        set(b, {y, z});
    findChild<QLabel*>("Label20")->setText(QString::fromStdString(y + ";buc"));
    findChild<QLabel*>("Label22")->setText(QString::fromStdString(z + ";buc"));
}

void TDINForm::FillOwnValues()
{
    lfy->setText(QString::fromStdString(FormatQuantity(kDINFormStress, CheckObject()->Fyd)));
}

bool TDINForm::IsOwnCheck(const TCheckNorm* Check) const
{
    return dynamic_cast<const TDINNorm*>(Check) != nullptr;
}

int32_t TDINForm::HandOverKey(const TBarRecord& Bar) const
{
    return Bar.DesignType;
}

std::string TDINForm::HandOverName(int32_t Key) const
{
    return DesignTypeCaption(Key);
}

namespace {
void ShowDINResultDialog(TDINNorm& Norm, int Kind)
{
    TDINForm form(QApplication::activeWindow());
    form.Norm = &Norm;
    form.SelectPage(Kind);
    form.exec();
}
} // namespace

void InstallDINResultDialog()
{
    SetDINResultDialogHook(&ShowDINResultDialog);
}

} // namespace veltrik
