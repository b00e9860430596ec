#include "library/UsedNames.h"

namespace veltrik {

std::array<std::string, UsedMaterialLimit> UsedMaterialNames;
std::array<std::string, UsedSectionLimit> UsedSectionNames;

void ClearUsedNames()
{
    for (auto& name : UsedMaterialNames)
        name.clear();
    for (auto& name : UsedSectionNames)
        name.clear();
}

} // namespace veltrik
