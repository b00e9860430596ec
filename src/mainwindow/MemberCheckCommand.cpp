#include "mainwindow/MemberCheckCommand.h"

#include <string>

#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "design/ReinforcementDesignRun.h"
#include "design/SteelTimberDesignRun.h"
#include "mainwindow/MainFormHost.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/TAnalyseModel.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

// "The members have been checked already ..."
constexpr int kTextAlreadyChecked = 29200;
// "There are no member check results yet ..."
constexpr int kTextNoCheckResults = 29201;
// "There are no reinforcement results yet ..."
constexpr int kTextNoReinforcement = 29202;
// "There are no results to draw: "Analyse" (F9) computes them ..."
constexpr int kTextNoResultsToDraw = 1286;
// "The reinforcement has been designed already ..."
constexpr int kTextAlreadyDesigned = 29203;

// The result kinds of the check palette: the steel and timber checks, then the reinforcement drawings.
constexpr int kFirstCheckKind = 14;
constexpr int kLastSteelCheckKind = 15;
constexpr int kLastCheckKind = 19;

void Tell(int Number)
{
    TMessageRequest message;
    message.Number = Number;
    message.Text = GetLanguageText(0, Number, CurrentLanguage);
    message.Caption = "Veltrik";
    MessageUi().Show(message);
}

void ShowSectionChecks()
{
    MainFormHost().PressResultButton(kSectionCheckButton);
}

} // namespace

void RunMemberCheckCommand()
{
    if (MemberChecksDone) {
        // The run would only repeat what is drawn: a model or code change discards the results first.
        Tell(kTextAlreadyChecked);
        ShowSectionChecks();
        return;
    }
    CalculateSteelAndTimber();
    if (!MemberChecksDone)
        return;
    // The check results go into the project file: a project saved just before the run (F3 asks to save a
    // changed model first) no longer holds what is shown.
    MarkModelChanged();
    ShowSectionChecks();
}

bool TellWhenNoResultsToDraw()
{
    if (ResultsAvailable)
        return false;
    Tell(kTextNoResultsToDraw);
    return true;
}

void RunReinforcementCommand()
{
    if (ReinforcementDesignDone && !ReinforcementDesignFailed()) {
        // The run itself only beeps here, which many desktops do not sound.
        Tell(kTextAlreadyDesigned);
        return;
    }
    // A design that failed somewhere is designed again: the run may now have what it lacked.
    if (ReinforcementDesignDone) {
        ReinforcementDesignDone = false;
        if (AnalyseModel)
            AnalyseModel->ClearReinforcementRecords();
    }
    CalculateReinforcement();
    // The records are the design turned into bars; a change of the model took the old ones away, and a
    // record that no run filled must never be drawn or edited.
    if (ReinforcementDesignDone && ResultsAvailable && AnalyseModel)
        AnalyseModel->FillReinforcementRecords();
    // As the member checks: the design goes into the project file.
    if (ReinforcementDesignDone)
        MarkModelChanged();
}

bool CheckResultsAvailableFor(int ResultKind)
{
    if (ResultKind < kFirstCheckKind || ResultKind > kLastCheckKind)
        return true;
    // Kind 15 also draws the buckling check of designed concrete columns.
    const bool steel = ResultKind <= kLastSteelCheckKind && MemberChecksDone;
    const bool concrete = ResultKind > kFirstCheckKind && ReinforcementDesignDone;
    if (steel || concrete)
        return true;
    Tell(ResultKind <= kLastSteelCheckKind ? kTextNoCheckResults : kTextNoReinforcement);
    return false;
}

} // namespace veltrik
