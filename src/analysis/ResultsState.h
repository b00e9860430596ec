#pragma once
// Whether the live structure holds analysis results, and discarding them. An analysis run and a project
// read with its results set the flag; an edit of the structure clears it through the operations below.

#include <cstdint>

namespace veltrik {

extern bool ResultsAvailable;
// The member checks must be run again: every published analysis clears it.
extern bool CheckResultsAvailable;
// The live results come from a second-order analysis.
extern bool ResultsSecondOrder;

// The one place where an edit invalidates results. Mode 1 keeps the dynamic (modal) results and offers
// them again; any other mode drops them too. Callers pass 0 after geometry edits, 2 after load edits, 1
// after edits that change neither masses nor stiffness (combinations, wind, damping, analysis settings,
// reading a project) and -1 elsewhere. The main window's refresh sees BarCountForRefresh bars (-1: all).
void DiscardResults(int32_t Mode, int32_t BarCountForRefresh);
// The variant used when a structure is freed: no repaint, no refresh, ModelChanged untouched.
void DiscardResultsQuietly();

// The member-check results (check objects and result blocks) live with the check codes, above this layer;
// the check run installs their release here before it makes any, and both discards call it.
void SetDesignResultsDiscardHook(void (*Hook)());

} // namespace veltrik
