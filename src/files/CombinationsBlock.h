#pragma once
// The combinations block of the model block: the combinations of the live structure.

#include <cstdint>

namespace veltrik {

class BlockFile;

void WriteCombinationsBlock(BlockFile& F);
// Replaces the static and dynamic combinations of the live structure by those of the block of the
// given version and adds its multimodal one.
void ReadCombinationsBlock(BlockFile& F, int32_t Version);

} // namespace veltrik
