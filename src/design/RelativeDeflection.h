#pragma once
// The relative deflection of a bar (deflection over the span of its deflection bar group), read as 1/N by
// the displacement diagrams.

#include <cstdint>

namespace veltrik {

// The relative deflection at station Station (1..11) of bar Bar for result set Set and direction
// Direction (1 X, 2 Y, 3 Z); -1 when the bar belongs to no deflection bar group.
double RelativeDeflectionAt(int32_t Bar, int32_t Set, int32_t Station, int32_t Direction);

} // namespace veltrik
