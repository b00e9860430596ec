#pragma once
// Bits of a bar's LengthBasis above the four length bases: the buckling length in the plane XY was computed
// by the buckling-length run (not entered), and computed for a braced structure (clear: unbraced). A length
// entered by the engineer clears both; a design run computes the marked lengths again before it checks when
// the frame or the axial forces changed since.
//
// The engineer's own lengths are marked too, per axis: a length given as 100 % of the system length reads
// as the -1 every new bar holds, and only the mark tells the choice from a length nobody set. The
// buckling-length run clears the mark of the length it writes.

#include <cstdint>

namespace veltrik {

constexpr int32_t ComputedInPlaneLength = 1 << 4;
constexpr int32_t ComputedBracedLength = 1 << 5;
constexpr int32_t EnteredLengthY = 1 << 6;
constexpr int32_t EnteredLengthZ = 1 << 7;

// Basis with the buckling lengths the engineer gave (about y, about z) marked as his: neither is taken for a
// computed one any more.
constexpr int32_t WithEnteredLengths(int32_t Basis, bool EnteredY, bool EnteredZ)
{
    if (!EnteredY && !EnteredZ)
        return Basis;
    Basis &= ~(ComputedInPlaneLength | ComputedBracedLength);
    if (EnteredY)
        Basis |= EnteredLengthY;
    if (EnteredZ)
        Basis |= EnteredLengthZ;
    return Basis;
}

} // namespace veltrik
