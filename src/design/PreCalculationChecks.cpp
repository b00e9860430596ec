#include "design/PreCalculationChecks.h"

namespace veltrik {

// Seams of the design calculation run: they pass until it is built.
bool RunPreCalculationChecks(bool /*ShowDialogs*/)
{
    return true;
}

bool CheckSignalLoadGroups()
{
    return true;
}

} // namespace veltrik
