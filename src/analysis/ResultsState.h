#pragma once
// Whether the live structure holds analysis results, and discarding them.

namespace veltrik {

extern bool ResultsAvailable;
// The live results come from a second-order analysis.
extern bool ResultsSecondOrder;

// Drops the results of the live structure with its member-check and reinforcement results, and marks
// the model changed. Mode 1 keeps the modal (dynamic) results; Mode 2 discards them too.
void DiscardResults(int Mode = 2);

} // namespace veltrik
