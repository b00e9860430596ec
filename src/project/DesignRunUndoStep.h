#pragma once
// The undo step of a design run (the reinforcement design, the member check, the design dialogs, the
// optimiser): one step back to the model the engineer had before the run. Beside the node and bar tables
// and the analysis model a run changes the load combinations (made by the code), the concrete and timber
// design values and the active structure's deflection and repeat settings; the step exchanges those too,
// and the results and checks: a copy of those before the run is kept with the step, so that Undo gives back
// the model with its results and Redo the model the run left with the run's results. Once anything else
// changed the results (an edit, an analysis, a change of code), the kept ones no longer belong to the
// model on the other side: the step then exchanges the model only, and the undo discards the results.

#include <cstdint>

namespace veltrik {

// The actions of the steps (named by indexed text 501/N): the design dialogs and the optimiser share one.
constexpr int32_t kUndoDesignRun = 31;
constexpr int32_t kUndoReinforcementDesign = 33;
constexpr int32_t kUndoMemberCheck = 34;

// Takes the snapshot of Action, with the state beside the tables as it is now.
void TakeDesignRunUndoStep(int32_t Action);
// Gives the snapshot just taken (of a command that sets the user's step aside while it runs) the state
// beside the tables as it is now.
void AddDesignRunStateToUndoStep();
// The run has ended: from here on its step exchanges the results and checks (nothing when the run's step
// is no longer the live one).
void SettleDesignRunUndoStep();

} // namespace veltrik
