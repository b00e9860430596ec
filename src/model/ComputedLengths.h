#pragma once
// Bits of a bar's LengthBasis above the four length bases: the buckling length in the plane XY was computed
// by the buckling-length run (not entered), and computed for a braced structure (clear: unbraced). A length
// entered by the engineer clears both; a design run computes the marked lengths again before it checks when
// the frame or the axial forces changed since.

#include <cstdint>

namespace veltrik {

constexpr int32_t ComputedInPlaneLength = 1 << 4;
constexpr int32_t ComputedBracedLength = 1 << 5;

} // namespace veltrik
