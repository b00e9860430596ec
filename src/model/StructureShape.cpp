#include "model/StructureShape.h"

#include <cmath>

#include "model/StructureTables.h"

namespace veltrik {

namespace {
// A coordinate varies when some node lies further than this from node 1 (m).
constexpr double kVaryTolerance = 0.01;

struct TSpread {
    bool X = false, Y = false, Z = false;
};

// The coordinates in which some node differs from node 1.
TSpread NodeSpread()
{
    TSpread vary;
    if (NodeCount < 1 || !NodeTable[1])
        return vary;
    const TNodeRecord& reference = *NodeTable[1];
    for (int32_t n = 2; n <= NodeCount; ++n) {
        if (!NodeTable[n])
            continue;
        vary.X = vary.X || std::fabs(NodeTable[n]->X - reference.X) > kVaryTolerance;
        vary.Y = vary.Y || std::fabs(NodeTable[n]->Y - reference.Y) > kVaryTolerance;
        vary.Z = vary.Z || std::fabs(NodeTable[n]->Z - reference.Z) > kVaryTolerance;
    }
    return vary;
}

} // namespace

int32_t ClassifyStructureShape()
{
    const TSpread s = NodeSpread();
    const bool varyX = s.X, varyY = s.Y, varyZ = s.Z;
    if (varyX && !varyY && !varyZ)
        return ssLineAlongX;
    if (varyY && !varyX && !varyZ)
        return ssLineAlongY;
    if (varyZ && !varyX && !varyY)
        return ssLineAlongZ;
    if (varyX && varyY && !varyZ)
        return ssPlaneXY;
    if (varyY && varyZ && !varyX)
        return ssPlaneYZ;
    if (varyX && varyZ && !varyY)
        return ssPlaneXZ;
    return ssSpatial;
}

bool StructureLeavesPlaneXY()
{
    return NodeSpread().Z;
}

} // namespace veltrik
