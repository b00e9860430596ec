#include "model/LoadGroupFlags.h"

#include "model/CraneRunwayPaths.h"
#include "platform/ServiceSlot.h"

namespace veltrik {

uint8_t LoadGroupExcluded[LoadGroupTableSize] = {};
uint8_t LoadGroupResultFlags[LoadGroupTableSize] = {};
int32_t SeismicCode = scENV1998;

namespace {
TServiceSlot<ICraneRunwayPathInfo> g_CraneRunwayPathInfo;
}

int32_t ICraneRunwayPathInfo::PathCount(int32_t group)
{
    return static_cast<int32_t>(CraneRunwayPathsOf(group).size());
}

int32_t ICraneRunwayPathInfo::FirstPathStepCount(int32_t group)
{
    const std::vector<TKraanbaanPad>& paths = CraneRunwayPathsOf(group);
    return paths.empty() ? 1 : paths.front().Positions;
}

ICraneRunwayPathInfo& CraneRunwayPathInfo()
{
    return g_CraneRunwayPathInfo.Get();
}

} // namespace veltrik
