#pragma once
// Whether the live structure holds analysis results, and discarding them. The results model itself is
// not part of this build: no analysis has run and no stored result is taken on reading, so the flag only
// changes through the operations below.

namespace veltrik {

extern bool ResultsAvailable;
// The live results come from a second-order analysis.
extern bool ResultsSecondOrder;

// Drops the results of the live structure with its member-check and reinforcement results, and marks
// the model changed.
void DiscardResults();

} // namespace veltrik
