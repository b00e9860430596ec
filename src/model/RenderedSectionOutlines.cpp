#include "model/RenderedSectionOutlines.h"

#include "base/Pending.h"

namespace veltrik {

void BuildPolygonOutline(int32_t /*BarNr*/, int32_t& Count, TPuntArray& Points, int /*Mode*/)
{
    VELTRIK_PENDING("section outlines of the rendered views");
    Count = 0;
    Points.assign(1, TNodeData{});
}

void BuildSectionOutlineOf(int32_t /*BarNr*/, TSectie* /*Section*/, int32_t& Count, double /*RefY*/, double /*RefZ*/,
                           TPuntArray& Points, int /*Mode*/)
{
    VELTRIK_PENDING("section outlines of the rendered views");
    Count = 0;
    Points.assign(1, TNodeData{});
}

} // namespace veltrik
