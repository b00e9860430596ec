#pragma once
// What the optimisation wizard shows around the section optimiser: the hand-made sections whose
// dimensions it may vary, and the optimiser's proposals that the user confirms bar by bar.

#include <cstdint>
#include <string>
#include <vector>

#include "codes/SectionOptimiser.h"

namespace veltrik {

struct TBarRecord;

// A bar in the optimiser's scope: 1 every bar, 2 the selected bars, 3 the visible bars.
bool BarInOptimisationScope(const TBarRecord& Bar, uint8_t Scope);

// The bars in scope with a hand-made section the optimiser can vary (computed values, a shape with a
// varied dimension, steel or timber, not tapered), and the section types (1..13) they have, in the order
// first met.
struct TManualSections {
    int32_t BarCount = 0;
    std::vector<int> Types;
};
TManualSections FindManualSections(uint8_t Scope);
// The name of section type 1..13.
std::string SectionTypeName(int Type);

// One proposal of the optimiser: its bar and the line the confirmation lists.
struct TOptimisationProposal {
    int32_t Bar = 0;
    std::string Text;
};
// The proposals of the check objects of BarCheckList whose section changes (the same I_y counts as
// unchanged, whatever the scope); Unchanged counts those.
std::vector<TOptimisationProposal> CollectOptimisationProposals(uint8_t Scope, const TOptimisationSettings& Settings,
                                                                int32_t& Unchanged);
// Writes the proposal of each bar's check object into the bar; the results are discarded.
void ApplyOptimisationProposals(const std::vector<int32_t>& Bars);

} // namespace veltrik
