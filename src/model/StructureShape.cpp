#include "model/StructureShape.h"

#include <array>
#include <cmath>
#include <vector>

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


namespace {

// A freedom with a support value above this (absolute) counts as supported.
constexpr double kSpringSupportedTolerance = 0.001;
// Two y coordinates of supported nodes within this are the same.
constexpr double kSpringSameYTolerance = 0.001;
constexpr double kSpringCollinearTolerance = 1e-12;
// Indices into the support values of a node.
constexpr int kSpringTransX = 0;
constexpr int kSpringTransZ = 2;
constexpr int kSpringRotX = 3;
constexpr int kSpringRotY = 4;
constexpr int kSpringRotZ = 5;

bool SpringNodeValid(int32_t n)
{
    return n >= 1 && n <= NodeCount && NodeTable[n] != nullptr;
}

bool SupportedForSprings(double value)
{
    return std::fabs(value) > kSpringSupportedTolerance;
}

bool HasTranslationalSupport(const TNodeRecord& node)
{
    return SupportedForSprings(node.Support[0]) || SupportedForSprings(node.Support[1]) ||
           SupportedForSprings(node.Support[2]);
}

bool RotationFreeEverywhere(int freedom)
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n] && SupportedForSprings(NodeTable[n]->Support[freedom]))
            return false;
    return true;
}

// Line structures: the rotation about the line is free at every node, so each supported node gets a spring.
void PlanLineSprings(int rotation, std::vector<TTemporarySpring>& springs)
{
    if (!RotationFreeEverywhere(rotation))
        return;
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n] && HasTranslationalSupport(*NodeTable[n]))
            springs.push_back({n, rotation});
}

// The supported nodes span at most two different y coordinates (scanned in node order).
bool AtMostTwoSupportLevels(const std::vector<int32_t>& supported)
{
    if (supported.empty())
        return true;
    const double first = NodeTable[supported.front()]->Y;
    bool haveSecond = false;
    double second = 0.0;
    for (int32_t n : supported) {
        const double y = NodeTable[n]->Y;
        if (std::fabs(y - first) <= kSpringSameYTolerance)
            continue;
        if (!haveSecond) {
            haveSecond = true;
            second = y;
            continue;
        }
        if (std::fabs(y - second) > kSpringSameYTolerance)
            return false;
    }
    return true;
}

// Plane structures: the springs go on only when the supports, on one line and at most two levels, leave
// the rotation about that line free.
void PlanPlaneSprings(int rotation, int supportFreedom, bool (*collinear)(int32_t, int32_t, int32_t),
                      std::vector<TTemporarySpring>& springs)
{
    if (!RotationFreeEverywhere(rotation))
        return;
    std::vector<int32_t> supported;
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n] && SupportedForSprings(NodeTable[n]->Support[supportFreedom]))
            supported.push_back(n);
    for (size_t i = 2; i < supported.size(); ++i)
        if (!collinear(supported[0], supported[1], supported[i]))
            return;
    if (!AtMostTwoSupportLevels(supported))
        return;
    for (int32_t n : supported)
        springs.push_back({n, rotation});
}

} // namespace

std::vector<TTemporarySpring> PlannedTemporarySprings(int32_t Kind)
{
    std::vector<TTemporarySpring> springs;
    switch (Kind) {
    case ssLineAlongX:
        PlanLineSprings(kSpringRotX, springs);
        break;
    case ssLineAlongY:
        PlanLineSprings(kSpringRotY, springs);
        break;
    case ssLineAlongZ:
        PlanLineSprings(kSpringRotZ, springs);
        break;
    case ssPlaneXY:
        PlanPlaneSprings(kSpringRotX, kSpringTransZ, CollinearXY, springs);
        break;
    case ssPlaneYZ:
        PlanPlaneSprings(kSpringRotZ, kSpringTransX, CollinearYZ, springs);
        break;
    default:
        break; // plane XZ and spatial structures get no springs
    }
    return springs;
}

std::array<bool, 6> DynamicallyHeldFreedoms(int32_t Kind)
{
    switch (Kind) {
    case ssLineAlongX:
    case ssPlaneXY:
        return {false, false, true, true, true, false};
    case ssLineAlongZ:
    case ssPlaneYZ:
        return {true, false, false, false, true, true};
    case ssLineAlongY:
        return {false, false, false, false, true, false};
    default:
        return {};
    }
}

std::array<double, 3> AnalysisPlaneNormal(int32_t Kind)
{
    switch (Kind) {
    case ssLineAlongX:
    case ssPlaneXY:
        return {0.0, 0.0, 1.0};
    case ssLineAlongZ:
    case ssPlaneYZ:
        return {1.0, 0.0, 0.0};
    default:
        return {0.0, 0.0, 0.0};
    }
}

bool CollinearXY(int32_t A, int32_t B, int32_t C)
{
    if (!SpringNodeValid(A) || !SpringNodeValid(B) || !SpringNodeValid(C))
        return false;
    const TNodeRecord& a = *NodeTable[A];
    const TNodeRecord& b = *NodeTable[B];
    const TNodeRecord& c = *NodeTable[C];
    return std::fabs((c.X - a.X) * (b.Y - a.Y) - (b.X - a.X) * (c.Y - a.Y)) < kSpringCollinearTolerance;
}

bool CollinearYZ(int32_t A, int32_t B, int32_t C)
{
    if (!SpringNodeValid(A) || !SpringNodeValid(B) || !SpringNodeValid(C))
        return false;
    const TNodeRecord& a = *NodeTable[A];
    const TNodeRecord& b = *NodeTable[B];
    const TNodeRecord& c = *NodeTable[C];
    return std::fabs((c.Z - a.Z) * (b.Y - a.Y) - (b.Z - a.Z) * (c.Y - a.Y)) < kSpringCollinearTolerance;
}

} // namespace veltrik
