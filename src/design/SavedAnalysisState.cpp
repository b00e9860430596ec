#include "design/SavedAnalysisState.h"

#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/MainWindowLink.h"
#include "codes/SteelResultBlock.h"
#include "codes/TCheckNorm.h"
#include "codes/TimberResultBlock.h"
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
    std::unique_ptr<TBarBlockTable> BarBlocks, WorkBlocks;
    int32_t WorkBlockBars = 0;
    std::unique_ptr<std::vector<TNodeReactionEntry>> NodeBlocks;
    int32_t NodeEntries = 0;
    TResultatenReeks* Shown = nullptr;
    bool Available = false, CheckAvailable = false, SecondOrder = false;
    bool Checked = false, Reinforced = false, Changed = false;
    int32_t ResultKind = 0, Combination = 0;
    uint8_t SwayEnabled = 0;
    std::vector<std::unique_ptr<TCheckNorm>> Checks;
    std::unique_ptr<TSteelResultTable> SteelTable;
    std::unique_ptr<TTimberResultTable> TimberTable;
};

TSavedAnalysisStatePtr TakeAnalysisState()
{
    TSavedAnalysisStatePtr s(new TSavedAnalysisState);
    s->Results = ModelResults;
    s->BarBlocks = std::move(BarResultBlocks);
    s->WorkBlocks = std::move(BarWorkBlocks);
    s->WorkBlockBars = WorkBlockBarCount;
    s->NodeBlocks = std::move(NodeResultBlocks);
    s->NodeEntries = NodeResultCount;
    s->Shown = CurrentResultSeries;
    s->Available = ResultsAvailable;
    s->CheckAvailable = CheckResultsAvailable;
    s->SecondOrder = ResultsSecondOrder;
    s->Checked = MemberChecksDone;
    s->Reinforced = ReinforcementDesignDone;
    s->Changed = ModelChanged;
    s->ResultKind = ShownResultKind;
    s->Combination = ShownCombination;
    s->SwayEnabled = SteelDesignSettings.SwayEnabled;
    s->Checks = std::move(BarCheckList);
    s->SteelTable = std::move(SteelDesign.SteelResultTable);
    s->TimberTable = std::move(TimberDesign.TimberResultTable);
    BarCheckList.clear();
    WorkBlockBarCount = 0;
    NodeResultCount = 0;
    CurrentResultSeries = nullptr;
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
    BarResultBlocks = std::move(s->BarBlocks);
    BarWorkBlocks = std::move(s->WorkBlocks);
    WorkBlockBarCount = s->WorkBlockBars;
    NodeResultBlocks = std::move(s->NodeBlocks);
    NodeResultCount = s->NodeEntries;
    CurrentResultSeries = s->Shown;
    ResultsAvailable = s->Available;
    CheckResultsAvailable = s->CheckAvailable;
    ResultsSecondOrder = s->SecondOrder;
    MemberChecksDone = s->Checked;
    ReinforcementDesignDone = s->Reinforced;
    ModelChanged = s->Changed;
    ShownResultKind = s->ResultKind;
    ShownCombination = s->Combination;
    SteelDesignSettings.SwayEnabled = s->SwayEnabled;
    BarCheckList = std::move(s->Checks);
    SteelDesign.SteelResultTable = std::move(s->SteelTable);
    TimberDesign.TimberResultTable = std::move(s->TimberTable);
    // The analysis model's list of series names belongs to the results shown.
    if (ModelResults && ModelResults->HasResults())
        ModelResults->FillSeriesNameList(false);
    MainWindowLink().UpdateControls();
    MainWindowLink().RedrawWindow(1);
    MainWindowLink().RedrawWindow(5);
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
