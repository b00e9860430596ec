#include "model/FreeDegreesOfFreedom.h"

#include <cmath>

#include "model/StructureTables.h"

namespace veltrik {

namespace {
// A support value below this in magnitude leaves the direction free.
constexpr double kHeldSupportValue = 0.001;
} // namespace

int32_t CountFreeDegreesOfFreedom()
{
    int32_t free = 6 * NodeCount;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        if (!NodeTable[n])
            continue;
        for (double s : NodeTable[n]->Support)
            if (std::fabs(s) > kHeldSupportValue)
                --free;
    }
    return free;
}

} // namespace veltrik
