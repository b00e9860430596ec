#pragma once
// What a change of design code does to the results of a structure: the member checks and the
// reinforcement were made under the old code, and so were the analysis results (the load-group factors
// and kinds come with the code family).

namespace veltrik {

// The live structure keeps no result of the old code: its analysis results (static and modal), member-check
// results and reinforcement are discarded with their flags, so that the next run analyses again.
void DiscardCodeDependentResults();

// Frees the member-check results (and refreshes the main window unless NoRefresh); the reinforcement
// counts as not designed any more.
void ClearDesignResults(bool NoRefresh);

} // namespace veltrik
