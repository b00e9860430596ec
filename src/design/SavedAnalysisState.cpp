#include "design/SavedAnalysisState.h"

#include <array>
#include <utility>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/MainWindowLink.h"
#include "codes/DesignResultBuffers.h"
#include "codes/SteelResultBlock.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/ShownResults.h"
#include "model/TAnalyseModel.h"

namespace veltrik {

// Everything an analysis replaces: the results container, the work arrays, the member-check
// and reinforcement results and the flags and choices that go with them.
struct TSavedAnalysisState {
    std::shared_ptr<TResultaten> Results;
    TDesignResultBuffers Buffers;
    bool Available = false, CheckAvailable = false, SecondOrder = false;
    bool Checked = false, Reinforced = false, Changed = false;
    int32_t ResultKind = 0, Combination = 0;
    uint8_t SwayEnabled = 0;
    // What the work arrays show beside their blocks, held by a copy and an exchange only (a taken state
    // shows its series again when it comes back).
    struct TShownExtras {
        std::vector<TBarWorkPeaks> WorkPeaks;
        std::vector<bool> WorkPeaksFromLoads;
        std::vector<std::array<TBarStretchPeaks, 3>> DisplayPeaks;
        std::vector<bool> ShownPeaksFromLoads;
        bool ShearIsSlopeY = false, ShearIsSlopeZ = false;
        std::vector<std::array<double, TSteelDesignState::CheckGroupCount>> CheckPlaces;
    } Shown;
    // A copy whose series shown has no place in the copied results: shown again by name when made live.
    bool ShowAgain = false;
};

namespace {

TSavedAnalysisState::TShownExtras CopyShownExtras()
{
    TSavedAnalysisState::TShownExtras e;
    e.WorkPeaks = WorkStretchPeaks;
    e.WorkPeaksFromLoads = WorkPeaksFromLoads;
    e.DisplayPeaks = DisplayStretchPeaks;
    e.ShownPeaksFromLoads = ShownPeaksFromLoads;
    e.ShearIsSlopeY = WorkShearIsSlopeY;
    e.ShearIsSlopeZ = WorkShearIsSlopeZ;
    e.CheckPlaces = SteelDesign.CheckPlaces;
    return e;
}

void SwapShownExtras(TSavedAnalysisState::TShownExtras& e)
{
    std::swap(e.WorkPeaks, WorkStretchPeaks);
    std::swap(e.WorkPeaksFromLoads, WorkPeaksFromLoads);
    std::swap(e.DisplayPeaks, DisplayStretchPeaks);
    std::swap(e.ShownPeaksFromLoads, ShownPeaksFromLoads);
    std::swap(e.ShearIsSlopeY, WorkShearIsSlopeY);
    std::swap(e.ShearIsSlopeZ, WorkShearIsSlopeZ);
    std::swap(e.CheckPlaces, SteelDesign.CheckPlaces);
}

// The live flags that tell what the results hold and what is shown, kept with a saved state.
void KeepLiveFlags(TSavedAnalysisState& s)
{
    s.Available = ResultsAvailable;
    s.CheckAvailable = CheckResultsAvailable;
    s.SecondOrder = ResultsSecondOrder;
    s.Checked = MemberChecksDone;
    s.Reinforced = ReinforcementDesignDone;
    s.Changed = ModelChanged;
    s.ResultKind = ShownResultKind;
    s.Combination = ShownCombination;
    s.SwayEnabled = SteelDesignSettings.SwayEnabled;
}

} // namespace

TSavedAnalysisStatePtr TakeAnalysisState()
{
    TSavedAnalysisStatePtr s(new TSavedAnalysisState);
    s->Results = ModelResults;
    s->Buffers.TakeLive();
    KeepLiveFlags(*s);
    // The analyses of the run publish into a container of their own; the saved one is put back.
    ModelResults = std::make_shared<TResultaten>();
    MemberChecksDone = false;
    ReinforcementDesignDone = false;
    return s;
}

void PutBackAnalysisState(TSavedAnalysisStatePtr State)
{
    if (!State)
        return;
    TSavedAnalysisStatePtr s = std::move(State);
    // The run's container frees the run's work arrays with it.
    if (ModelResults)
        ModelResults->FreeWorkArrays();
    FreeResultWorkArrays();
    ModelResults = s->Results;
    s->Buffers.PutLive();
    ResultsAvailable = s->Available;
    CheckResultsAvailable = s->CheckAvailable;
    ResultsSecondOrder = s->SecondOrder;
    MemberChecksDone = s->Checked;
    ReinforcementDesignDone = s->Reinforced;
    ModelChanged = s->Changed;
    ShownResultKind = s->ResultKind;
    ShownCombination = s->Combination;
    SteelDesignSettings.SwayEnabled = s->SwayEnabled;
    // The analysis model's list of series names belongs to the results shown.
    if (ModelResults && ModelResults->HasResults())
        ModelResults->FillSeriesNameList(false);
    MainWindowLink().UpdateControls();
    MainWindowLink().RedrawWindow(1);
    MainWindowLink().RedrawWindow(5);
}

TSavedAnalysisStatePtr CopyAnalysisState()
{
    TSavedAnalysisStatePtr s(new TSavedAnalysisState);
    if (ModelResults) {
        s->Results = std::make_shared<TResultaten>();
        // Whole: the copy stands for the live results when it comes back, the tables of the modal,
        // spectrum, time-history and harmonic runs included.
        s->Results->AssignWhole(*ModelResults);
        s->Results->SetWorkArraysAllocated(ModelResults->WorkArraysAllocated());
        if (!s->Buffers.CopyLive(*ModelResults, *s->Results))
            return nullptr;
        s->ShowAgain = CurrentResultSeries && !s->Buffers.Shown;
    }
    KeepLiveFlags(*s);
    s->Shown = CopyShownExtras();
    return s;
}

void ExchangeAnalysisState(TSavedAnalysisStatePtr& State)
{
    if (!State)
        return;
    TSavedAnalysisStatePtr live = TakeAnalysisState();
    SwapShownExtras(live->Shown);
    TSavedAnalysisState::TShownExtras shown = std::move(State->Shown);
    const bool showAgain = State->ShowAgain;
    PutBackAnalysisState(std::move(State));
    SwapShownExtras(shown);
    // As a structure made live again.
    if (showAgain)
        ShowChosenSeriesAgain();
    State = std::move(live);
}

void ShowChosenSeriesAgain()
{
    if (!ModelResults || !ModelResults->HoldsAnyResults())
        return;
    bool envelope = false;
    if (ModelResults->ChosenSeriesName.empty() ||
        !ModelResults->ShowSeriesNamed(ModelResults->ChosenSeriesName, false, envelope))
        ModelResults->ShowFirstSeries();
}

std::vector<TReinforcementRecord> CopyReinforcementRecords()
{
    std::vector<TReinforcementRecord> records;
    if (!AnalyseModel)
        return records;
    const int32_t n = AnalyseModel->ReinforcementRecordCount();
    records.resize(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i)
        AnalyseModel->GetReinforcementRecord(i, records[static_cast<size_t>(i - 1)]);
    return records;
}

void PutBackReinforcementRecords(const std::vector<TReinforcementRecord>& Records)
{
    if (!AnalyseModel)
        return;
    AnalyseModel->ClearReinforcementRecords();
    const int32_t n = static_cast<int32_t>(Records.size());
    if (n == 0)
        return;
    AnalyseModel->SetReinforcementRecordCount(n);
    for (int32_t i = 1; i <= n; ++i)
        AnalyseModel->SetReinforcementRecord(i, Records[static_cast<size_t>(i - 1)]);
}

void TSavedAnalysisStateDeleter::operator()(TSavedAnalysisState* State) const
{
    delete State;
}

} // namespace veltrik
