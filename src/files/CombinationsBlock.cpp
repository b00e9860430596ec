#include "files/CombinationsBlock.h"

#include "model/TCombinaties.h"

namespace veltrik {

void WriteCombinationsBlock(BlockFile& F)
{
    if (!CurrentCombinaties)
        CurrentCombinaties = std::make_unique<TCombinaties>();
    CurrentCombinaties->WriteToFile(F);
}

void ReadCombinationsBlock(BlockFile& F, int32_t Version)
{
    if (!CurrentCombinaties)
        CurrentCombinaties = std::make_unique<TCombinaties>();
    CurrentCombinaties->ReadFromFile(F, Version, false);
}

} // namespace veltrik
