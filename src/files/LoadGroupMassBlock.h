#pragma once
// The mass settings of the load groups in a project file: the mass factor and the "left out of the
// masses" flag of every load group 0..50. The model block has no room for them, and a reader of this
// program stops after the project's print block; so they follow that block as a tagged element. A
// reader that does not know the element never reaches it; a file without it reads with the defaults
// (factor 1, nothing left out).
//
// Layout: int32 tag "LGMS", int32 n (the number of groups, at most 51), n doubles (the factors), n bytes
// (the flags).

#include <array>
#include <cstdint>

#include "model/StructureTables.h"

namespace veltrik {

class BlockFile;

struct TLoadGroupMassSettings {
    std::array<double, LoadGroupTableSize> Factors;
    std::array<uint8_t, LoadGroupTableSize> Excluded{};
    TLoadGroupMassSettings() { Factors.fill(1.0); }
};

// The live mass settings (MassFactors, MassExcluded).
void WriteLoadGroupMassBlock(BlockFile& F);
// Reads the element when the file holds one at this position, into Settings; leaves the position and
// Settings alone when it does not (false). A damaged element (a count the file cannot hold, a negative
// or non-finite factor) is reported once and leaves Settings at the defaults.
bool ReadLoadGroupMassBlock(BlockFile& F, TLoadGroupMassSettings& Settings);

} // namespace veltrik
