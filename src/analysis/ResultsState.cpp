#include "analysis/ResultsState.h"

#include "analysis/TResultaten.h"
#include "base/MainWindowLink.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/UndoSnapshot.h"

namespace veltrik {

bool ResultsAvailable = false;
bool CheckResultsAvailable = false;
bool ResultsSecondOrder = false;

namespace {

void (*DesignResultsDiscardHook)() = nullptr;

void DiscardDesignResults()
{
    if (DesignResultsDiscardHook)
        DesignResultsDiscardHook();
}

// The main window's refresh sees Count bars; the bar count is put back also when the refresh throws.
void RefreshWithBarCount(int32_t Count)
{
    const int32_t kept = BarCount;
    if (Count >= 0)
        BarCount = Count;
    try {
        MainWindowLink().UpdateControls();
    } catch (...) {
        BarCount = kept;
        throw;
    }
    BarCount = kept;
}

void ClearReinforcement()
{
    ReinforcementDesignDone = false;
    if (AnalyseModel)
        AnalyseModel->ClearReinforcementRecords();
}

} // namespace

void DiscardResults(int32_t Mode, int32_t BarCountForRefresh)
{
    NoteResultsChanged();
    ModelChanged = true;
    // Whatever changed the model (or the results an undone action would exchange away) ends the redo.
    DropRedoStep();
    if (ResultsAvailable) {
        // The check ratios and reinforcement kinds have nothing left to show.
        if (ShownResultKind >= 14 && ShownResultKind <= 20)
            ShownResultKind = 2;
        ResultsAvailable = false;
        ResultsSecondOrder = false;
        MainWindowLink().RedrawWindow(3);
        MainWindowLink().RedrawWindow(5);
        RefreshWithBarCount(BarCountForRefresh);
    }
    // The checks were made with the results that go: they go too, also where a run had set the results
    // aside already. Otherwise the next results would find the old checks standing, the saved file would
    // carry them as the checks of the new results, and a check run would not run again.
    MemberChecksDone = false;
    CheckResultsAvailable = false;
    if (ReinforcementDesignDone)
        ClearReinforcement();
    DiscardDesignResults();
    ShownCombination = 0;
    // Mode 1 keeps the modes; the static results go in every mode.
    if (ModelResults)
        ModelResults->Clear(ClearResults, false, Mode != 1, false);
    MainWindowLink().ResultsDiscarded(Mode);
}

void DiscardResultsQuietly()
{
    NoteResultsChanged();
    if (ModelResults)
        ModelResults->Clear(ClearResults, false, true, false);
    ResultsAvailable = false;
    ResultsSecondOrder = false;
    MemberChecksDone = false;
    ClearReinforcement();
    DiscardDesignResults();
}

void SetDesignResultsDiscardHook(void (*Hook)())
{
    DesignResultsDiscardHook = Hook;
}

} // namespace veltrik
