#include "mainwindow/MemberCheckCommand.h"

#include <cstdint>
#include <string>

#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "design/BucklingLengthRun.h"
#include "design/ReinforcementDesignRun.h"
#include "design/SteelTimberDesignRun.h"
#include "input/CombinationCommands.h"
#include "mainwindow/MainFormHost.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "project/DesignRunUndoStep.h"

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

// The runs check and design over the ultimate limit state combinations: without one of the code's
// fundamental ones, the code's combinations are made as the design dialogs make them (the engineer says
// whether combinations made by hand stay). True when the combinations changed.
bool MakeCodeCombinationsWhenMissing()
{
    if (CurrentCombinaties && CurrentCombinaties->CountFundamental() > 0)
        return false;
    const int32_t before = CurrentCombinaties ? CurrentCombinaties->Count() : 0;
    RegenerateDefaultCombinations();
    // Without loads the code makes none: nothing changed.
    return CurrentCombinaties && (CurrentCombinaties->CountFundamental() > 0 || CurrentCombinaties->Count() != before);
}

// The undo step of a run: the user's step is set aside while the run works; a run that changed the model,
// or made results, checks or a design, becomes the step (with the combinations and settings it may have
// changed, and the results and checks before it); one that changed nothing gives the user's step back.
class TRunUndoStep {
public:
    explicit TRunUndoStep(int32_t Action)
        : FKept(Action), FHadResults(ResultsAvailable), FHadChecks(MemberChecksDone),
          FHadDesign(ReinforcementDesignDone)
    {
        AddDesignRunStateToUndoStep();
    }
    void End(bool Changed)
    {
        const bool madeResults = ResultsAvailable != FHadResults || MemberChecksDone != FHadChecks ||
                                 ReinforcementDesignDone != FHadDesign;
        if (Changed || madeResults) {
            FKept.Release();
            SettleDesignRunUndoStep();
            return;
        }
        FKept.PutBack();
    }

private:
    TKeptUndoStep FKept;
    bool FHadResults;
    bool FHadChecks;
    bool FHadDesign;
};

} // namespace

void RunMemberCheckCommand()
{
    if (MemberChecksDone) {
        // The run would only repeat what is drawn: a model or code change discards the results first.
        Tell(kTextAlreadyChecked);
        ShowSectionChecks();
        return;
    }
    TRunUndoStep step(kUndoMemberCheck);
    const bool combinationsMade = MakeCodeCombinationsWhenMissing();
    // The columns' buckling lengths nobody set are computed as the design dialogs compute them; the step
    // gives back the lengths they had.
    TUnsetColumnLengths lengths;
    CalculateSteelAndTimber(nullptr, &lengths);
    step.End(combinationsMade || !lengths.Computed.empty());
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
    // One undo step back to the model before the run: the bars' reinforcement records and the
    // combinations the run may make.
    TRunUndoStep step(kUndoReinforcementDesign);
    bool changed = false;
    // A design that failed somewhere is designed again: the run may now have what it lacked.
    if (ReinforcementDesignDone) {
        changed = true;
        ReinforcementDesignDone = false;
        if (AnalyseModel)
            AnalyseModel->ClearReinforcementRecords();
    }
    changed = MakeCodeCombinationsWhenMissing() || changed;
    // The columns' buckling lengths nobody set are computed as the concrete design dialog computes them;
    // the step gives back the lengths they had.
    TUnsetColumnLengths lengths;
    CalculateReinforcement(nullptr, &lengths);
    changed = changed || !lengths.Computed.empty();
    // The records are the design turned into bars; a change of the model took the old ones away, and a
    // record that no run filled must never be drawn or edited.
    if (ReinforcementDesignDone && ResultsAvailable && AnalyseModel) {
        AnalyseModel->FillReinforcementRecords();
        changed = true;
    }
    step.End(changed);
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
