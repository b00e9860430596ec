#include "codes/forms/TAmericanForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "base/UnitTable.h"
#include "codes/AISCNorm.h"
#include "codes/AMSNorm.h"
#include "codes/LocalAxisNames.h"
#include "codes/NSR10Norm.h"
#include "codes/SteelCheckRun.h"
#include "codes/TPrintNorm.h"
#include "design/DesignResults.h"
#include "mainwindow/MainWindowServices.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr QuantityCode kAmericanFormStress = 10041;
// The ratio with which a check reports an exceeded slenderness or web limit.
constexpr double kAmericanLimitExceeded = 10;
// The stability checks whose limit stops a re-check here: buckling about y and z, buckling with bending,
// lateral-torsional buckling.
constexpr int kAmericanLimitChecks[] = {14, 15, 18, 21};

TCheckNorm* CastAISC(TCheckNorm* Check)
{
    return AsAISCNorm(Check);
}
void ResetAISC(TCheckNorm& Check)
{
    static_cast<TAISCNorm&>(Check).ResetGoverning();
}
TCheckNorm* CastNSR10(TCheckNorm* Check)
{
    return AsNSR10Norm(Check);
}
void ResetNSR10(TCheckNorm& Check)
{
    static_cast<TNSR10Norm&>(Check).ResetGoverningValues();
}
TCheckNorm* CastAMS(TCheckNorm* Check)
{
    return AsAMSNorm(Check);
}
void ResetAMS(TCheckNorm& Check)
{
    static_cast<TAMSNorm&>(Check).ResetGoverningValues();
}

// The buttons of Kind: detail number, note, the check whose ratio the label shows, page and row.
TCheckResultLayout AmericanLayout(const TAmericanFormKind& Kind)
{
    std::vector<TCheckButton> buttons = {
        {"AT", "Axiale trek", 1, 0, 0, 1, 0},       {"AD", "Axiale druk", 2, 1, 1, 1, 1},
        {"BY", "Buiging %s", 3, 2, 2, 1, 2},        {"BZ", "Buiging %s", 4, 3, 3, 1, 3},
        {"AZ", "Afschuiving %s", 5, 4, 5, 1, 4},    {"AY", "Afschuiving %s", 6, 5, 4, 1, 5},
    };
    int row = 6;
    if (Kind.Torsion)
        buttons.push_back({"Torsion", "Torsie", 7, 6, 6, 1, row++, "lTM"});
    buttons.push_back({"DB", Kind.DBCaption, 11, 13, 13, 1, row});
    buttons.push_back({"KY", "Knik %s", 20, 14, 14, 2, 0});
    buttons.push_back({"KZ", "Knik %s", 21, 15, 15, 2, 1});
    row = 2;
    if (Kind.Torsion)
        buttons.push_back({"TS", "Torsie", 25, 19, 19, 2, row++});
    buttons.push_back({"TKS", Kind.TKSCaption, 24, 20, 20, 2, row++});
    buttons.push_back({"KS", Kind.KSCaption, 23, 21, 21, 2, row++});
    buttons.push_back({"KDBN", Kind.KDBNCaption, 22, 18, 18, 2, row});
    return {Kind.ObjectName,
            std::move(buttons),
            {},
            {{"Label2", "l          =", "Label3", "y;buc"},
             {"Label5", "l          =", "Label6", "z;buc"},
             {"LabelLg", "l          =", "LabelLgSub", "g"},
             {"Label8", "l   (M>0)=", "Label9", "g"},
             {"Label11", "l   (M<0)=", "Label12", "g"}},
            false,
            "y;d",
            false,
            NoteWriterOfCode(Kind.Code)};
}

} // namespace

const TAmericanFormKind AISCFormKind{"TAISCForm",
                                     "ANSI/AISC 360-10",
                                     100,
                                     steelcode::scAISC360,
                                     "Buiging en normaalkracht",
                                     "Torsieknik",
                                     "Kip",
                                     "Knik (Buiging + druk)",
                                     true,
                                     &CastAISC,
                                     &ResetAISC};
const TAmericanFormKind NSR10FormKind{"TNSR10Form",
                                      "NSR-10",
                                      100,
                                      steelcode::scNSR10,
                                      "Buiging en normaalkracht",
                                      "Torsieknik",
                                      "Kip",
                                      "Knik (Buiging + druk)",
                                      true,
                                      &CastNSR10,
                                      &ResetNSR10};
const TAmericanFormKind AMSFormKind{"TAMSForm",
                                    "Amerikaanse norm",
                                    100,
                                    steelcode::scAISCLRFD,
                                    "Dubbele buiging",
                                    "Torsieknikstabiliteit",
                                    "Kipstabiliteit",
                                    "Knik door M%s en M%s",
                                    false,
                                    &CastAMS,
                                    &ResetAMS};

TAmericanForm::TAmericanForm(const TAmericanFormKind& Kind, QWidget* parent)
    : TCheckResultForm(AmericanLayout(Kind), parent), FKind(Kind)
{
    setWindowTitle(Kind.Caption);
    setProperty("HelpContext", Kind.HelpContext);
    // The four lengths of the stability page keep the names the forms have always had.
    elmaxPos->setObjectName("elgpos");
    elmaxNeg->setObjectName("elgneg");
    AddOptimalSectionButton();
}

TCheckNorm* TAmericanForm::CheckObject() const
{
    return Norm;
}

void TAmericanForm::ShowResults()
{
    FillResultLabels();
    if (!Norm)
        return;
    for (int k : kAmericanLimitChecks)
        if (Norm->GoverningRatio[k] == kAmericanLimitExceeded)
            RecheckAllowed = false;
}

void TAmericanForm::SetAxisCaptions()
{
    PageControl1->setTabText(PageControl1->indexOf(Tabsheet2), QString::fromStdString(NoteText(864)));
    const std::string y = LocalAxisName(1), z = LocalAxisName(2);
    for (const char* b : {"BY", "AY", "KY"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {UpperCase(y)}));
    for (const char* b : {"BZ", "AZ", "KZ"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {UpperCase(z)}));
    Buttons["KDBN"]->setText(FormatButtonCaption(Buttons["KDBN"]->text(), {y, z}));
    findChild<QLabel*>("Label3")->setText(QString::fromStdString(y + ";buc"));
    findChild<QLabel*>("Label6")->setText(QString::fromStdString(z + ";buc"));
}

void TAmericanForm::FillOwnValues()
{
    lfy->setText(QString::fromStdString(FormatQuantity(kAmericanFormStress, Norm->Fy)));
    // The lateral-torsional length is not one of this dialog's lengths: the checks take the restraint
    // spacings. It is applied as it stands; a length the bar never had must not stop the recompute.
    bool shown = false;
    try {
        shown = TextToQuantity(10001, elg->text().toStdString()) > 0;
    } catch (...) {
    }
    if (!shown)
        elg->setText(ely->text());
    ShowResults();
}

void TAmericanForm::ResetResults(TCheckNorm& Check)
{
    FKind.ResetGoverning(Check);
}

bool TAmericanForm::IsOwnCheck(const TCheckNorm* Check) const
{
    return FKind.Cast(const_cast<TCheckNorm*>(Check)) != nullptr;
}

int32_t TAmericanForm::HandOverKey(const TBarRecord& Bar) const
{
    return Bar.DesignType;
}

std::string TAmericanForm::HandOverName(int32_t Key) const
{
    return DesignTypeCaption(Key);
}

TCheckResultForm::TRecheckAnswer TAmericanForm::MayRecheck()
{
    ShowResults();
    if (RecheckAllowed)
        return TRecheckAnswer::Recheck;
    // Closing after the choice: the recompute that the closing runs asks nothing more.
    if (DiscardResults)
        return TRecheckAnswer::Nothing;
    if (ShowMessageBox(ApplyEditionName(NoteText(144)), NoteText(143), TMsgDlgType::mtConfirmation,
                       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return TRecheckAnswer::HandOverOnly;
    DiscardResults = true;
    reject();
    return TRecheckAnswer::HandOverOnly;
}

void ShowAmericanResultDialog(TAmericanForm& Form, TCheckNorm& Check, int Kind)
{
    Form.Norm = &Check;
    Form.SelectPage(Kind);
    Form.exec();
    // The results hold the check object the dialog showed: they go only now that it has closed, and the
    // next design run checks every bar anew.
    if (Form.DiscardResults)
        ClearDesignResults(false);
}

namespace {
void ShowAISCResultDialog(TAISCNorm& Norm, int Kind)
{
    TAISCForm form(QApplication::activeWindow());
    ShowAmericanResultDialog(form, Norm, Kind);
}
void ShowNSR10ResultDialog(TNSR10Norm& Norm, int Kind)
{
    TNSR10Form form(QApplication::activeWindow());
    ShowAmericanResultDialog(form, Norm, Kind);
}
void ShowAMSResultDialog(TAMSNorm& Norm, int Kind)
{
    TAMSForm form(QApplication::activeWindow());
    ShowAmericanResultDialog(form, Norm, Kind);
}
} // namespace

void InstallAmericanResultDialogs()
{
    SetAISCResultDialogHook(&ShowAISCResultDialog);
    SetNSR10ResultDialogHook(&ShowNSR10ResultDialog);
    SetAMSResultDialogHook(&ShowAMSResultDialog);
}

} // namespace veltrik
