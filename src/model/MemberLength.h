#pragma once
// The system length of the member a bar belongs to: what a buckling or restraint length stored as a
// negative factor multiplies.

#include <cstdint>
#include <vector>

namespace veltrik {

// Length in m. Kind 1 buckling about y, 2 about z, 3 and 4 the restraint spacings for positive and for
// negative moments. Mode -1 takes the choice from bit Kind of the bar's LengthBasis, 1 forces the member
// group (the summed length of every bar with the bar's member number), any other value the straight chain
// of bars that continues the bar through rigid, unsupported, unhinged nodes at both ends.
double MemberLength(int32_t Bar, int32_t Kind, int32_t Mode = -1);

// The bars of the straight chain through Bar (the member MemberLength measures in its chain mode), from its
// first to its last, where each starts at the end node of the one before; Bar alone where they run in
// different senses, nothing for a bar that is not in the table.
std::vector<int32_t> MemberChainBars(int32_t Bar);

} // namespace veltrik
