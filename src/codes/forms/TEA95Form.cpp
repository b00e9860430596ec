#include "codes/forms/TEA95Form.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "base/UnitTable.h"
#include "codes/EA95Norm.h"
#include "codes/LocalAxisNames.h"
#include "codes/SteelCheckRun.h"
#include "codes/TPrintNorm.h"
#include "mainwindow/MainWindowServices.h"
#include "model/StructureTables.h"
#include "model/FileState.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr QuantityCode kEAFormStress = 10041;
// The stability ratio of a member beyond the code's range.
constexpr double kEAFormBeyondRange = 10;

// The check buttons: detail number, note, the check whose ratio the label shows, page and row.
TCheckResultLayout EA95Layout()
{
    return {"TEA95Form",
            {{"AT", "Axiale trek", 1, 0, 0, 1, 0},
             {"AD", "Axiale druk", 2, 1, 1, 1, 1},
             {"BY", "Buiging %s", 3, 2, 2, 1, 2},
             {"BZ", "Buiging %s", 4, 3, 3, 1, 3},
             {"AZ", "Afschuiving %s", 5, 4, 5, 1, 4},
             {"AY", "Afschuiving %s", 6, 5, 4, 1, 5},
             {"SpeedButton3", "M%s + V%s", 12, 7, 7, 1, 6, "lBDS"},
             {"SpeedButton2", "M%s + V%s", 13, 8, 8, 1, 7, "lBDZ"},
             {"T", "M%s + M%s + N", 7, 9, 9, 1, 8, "lBNS"},
             {"BNDS", "M%s + V%s + N", 9, 11, 11, 1, 9},
             {"BNDZ", "M%s + V%s + N", 10, 12, 12, 1, 10},
             {"DB", "Dubbele buiging", 11, 13, 13, 1, 11},
             {"KY", "Knik %s", 20, 14, 14, 2, 0},
             {"KZ", "Knik %s", 21, 15, 15, 2, 1},
             {"KBNS", "Knik door M%s en M%s", 22, 18, 18, 2, 2, "lKDBN"},
             {"KS", "Kipstabiliteit", 23, 21, 21, 2, 3}},
            {},
            {{"Label2", "l          =", "Label3", "y;buc"},
             {"Label5", "l          =", "Label6", "z;buc"},
             {"LabelLg", "l          =", "LabelLgSub", "g"},
             {"Label8", "l  (M>0)=", "Label9", "g"},
             {"Label11", "l  (M<0)=", "Label12", "g"}},
            false,
            "y;d",
            false,
            NoteWriterOfCode(steelcode::scEA95)};
}

} // namespace

TEA95Form::TEA95Form(QWidget* parent) : TCheckResultForm(EA95Layout(), parent)
{
    setWindowTitle("Spaanse norm : EA-95");
    AddOptimalSectionButton();
}

TCheckNorm* TEA95Form::CheckObject() const
{
    return Norm;
}

void TEA95Form::UpdatePercentages()
{
    FillResultLabels();
    if (!Norm)
        return;
    for (int k : {14, 15, 18, 21})
        if (Norm->GoverningRatio[k] == kEAFormBeyondRange)
            RecheckAllowed = false;
}

void TEA95Form::SetAxisCaptions()
{
    PageControl1->setTabText(PageControl1->indexOf(Tabsheet2), QString::fromStdString(NoteText(864)));
    const std::string y = LocalAxisName(1), z = LocalAxisName(2);
    for (const char* b : {"BY", "AY", "KY"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {UpperCase(y)}));
    for (const char* b : {"BZ", "AZ", "KZ"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {UpperCase(z)}));
    for (const char* b : {"SpeedButton3", "T", "BNDS", "KBNS"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {y, z}));
    for (const char* b : {"SpeedButton2", "BNDZ"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {z, y}));
    findChild<QLabel*>("Label3")->setText(QString::fromStdString(y + ";buc"));
    findChild<QLabel*>("Label6")->setText(QString::fromStdString(z + ";buc"));
}

void TEA95Form::FillOwnValues()
{
    lfy->setText(QString::fromStdString(FormatQuantity(kEAFormStress, Norm->Fyd)));
    UpdatePercentages();
}

bool TEA95Form::IsOwnCheck(const TCheckNorm* Check) const
{
    return dynamic_cast<const TEA95Norm*>(Check) != nullptr;
}

int32_t TEA95Form::HandOverKey(const TBarRecord& Bar) const
{
    return Bar.DesignType;
}

std::string TEA95Form::HandOverName(int32_t Key) const
{
    return DesignTypeCaption(Key);
}

TCheckResultForm::TRecheckAnswer TEA95Form::MayRecheck()
{
    UpdatePercentages();
    if (RecheckAllowed)
        return TRecheckAnswer::Recheck;
    // Closing for a new design run: the recompute that the closing runs asks nothing more.
    if (FClosingForRun)
        return TRecheckAnswer::Nothing;
    if (ShowMessageBox(ApplyEditionName(NoteText(144)), NoteText(143), TMsgDlgType::mtConfirmation,
                       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return TRecheckAnswer::HandOverOnly;
    // The design results count as not computed: the next design run checks every bar anew.
    MemberChecksDone = false;
    FClosingForRun = true;
    reject();
    return TRecheckAnswer::HandOverOnly;
}

namespace {
void ShowEA95ResultDialog(TEA95Norm& Norm, int Kind)
{
    TEA95Form form(QApplication::activeWindow());
    form.Norm = &Norm;
    form.SelectPage(Kind);
    form.exec();
}
} // namespace

void InstallEA95ResultDialog()
{
    SetEA95ResultDialogHook(&ShowEA95ResultDialog);
}

} // namespace veltrik
