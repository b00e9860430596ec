#pragma once
// What the views show of the results: the result kind of the results step and the combination whose
// loads the loads step shows.

#include <cstdint>

namespace veltrik {

// The number of the combination whose loads the loads step shows; 0 when a load group is shown.
extern int32_t ShownCombination;
// The result kind shown in the results step (1..23; 0 none).
extern int32_t ShownResultKind;
// The largest deflection the views draw, in screen points.
extern int32_t PlotMaxDeflectionPoints;

} // namespace veltrik
