#pragma once
// The published analysis state taken aside while other analyses publish into fresh containers, and put
// back afterwards: the buckling and deflection runs, and an analysis that may fail and must not take the
// results the user had with it.

#include <memory>
#include <vector>

#include "model/BarReinforcement.h"

namespace veltrik {

struct TSavedAnalysisState;
// A taken state may be dropped wherever it is held: what the analyses in between published is kept then.
struct TSavedAnalysisStateDeleter {
    void operator()(TSavedAnalysisState* State) const;
};
using TSavedAnalysisStatePtr = std::unique_ptr<TSavedAnalysisState, TSavedAnalysisStateDeleter>;

// Takes the results container, the result blocks, the shown series, the results flags and the member-check
// tables aside; the live state is then an empty container without results blocks or checks (the flags that
// say results exist stay as they were).
TSavedAnalysisStatePtr TakeAnalysisState();

// Makes a taken state live again; what the analyses in between published goes. Nothing for nullptr.
void PutBackAnalysisState(TSavedAnalysisStatePtr State);

// A copy of the live state (the live one stays as it is): the results with every table of the dynamic
// runs, the work arrays with their reinforcement, check ratios and peaks between stations, the check
// objects and tables, the flags and the series shown. Nullptr when a check object cannot be copied.
TSavedAnalysisStatePtr CopyAnalysisState();
// Makes State live and holds the state that was live in it instead; nothing is copied. Nothing for nullptr.
void ExchangeAnalysisState(TSavedAnalysisStatePtr& State);

// The series the engineer chose shown again, the first where none was chosen or it is gone; the design
// rows of the work arrays stay. A run that loads the combinations one by one (a check, a design) leaves the
// work arrays on the last it loaded, which the window would draw under the chosen series' name.
void ShowChosenSeriesAgain();

// The reinforcement records of the analysis model, and the model's records replaced by such a copy.
std::vector<TReinforcementRecord> CopyReinforcementRecords();
void PutBackReinforcementRecords(const std::vector<TReinforcementRecord>& Records);

} // namespace veltrik
