#include "project/PendingStructureActions.h"

#include "base/Pending.h"

namespace veltrik {

void ExecuteStructureAction(TStructureW* /*Window*/, const std::string& Action)
{
    const std::string what = "the structure window's action " + Action;
    VELTRIK_PENDING(what.c_str());
}

} // namespace veltrik
