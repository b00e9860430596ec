#include "model/LoadGroupFlags.h"

#include "platform/ServiceSlot.h"

namespace veltrik {

uint8_t LoadGroupExcluded[LoadGroupTableSize] = {};
uint8_t LoadGroupResultFlags[LoadGroupTableSize] = {};
int32_t SeismicCode = scENV1998;

namespace {
TServiceSlot<ICraneRunwayPathInfo> g_CraneRunwayPathInfo;
}

ICraneRunwayPathInfo& CraneRunwayPathInfo()
{
    return g_CraneRunwayPathInfo.Get();
}

ICraneRunwayPathInfo* SetCraneRunwayPathInfo(ICraneRunwayPathInfo* info)
{
    return g_CraneRunwayPathInfo.Set(info);
}

} // namespace veltrik
