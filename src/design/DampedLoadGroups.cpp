#include "design/DampedLoadGroups.h"

#include "model/NationalCodeDefaults.h"
#include "model/TCombinaties.h"

namespace veltrik {

bool HasUsedDampedLoadGroup()
{
    if (!CurrentCombinaties)
        return false;
    CurrentCombinaties->UpdateUsedLoadGroups();
    for (int32_t g = 0; g < LoadGroupTableSize; ++g)
        if (CurrentCombinaties->IsLoadGroupUsed(g) && (LoadGroupKinds[g] == 6 || LoadGroupKinds[g] == 7))
            return true;
    return false;
}

} // namespace veltrik
