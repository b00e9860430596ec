#include "files/StructureChecks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "files/CoordinateRounding.h"
#include "model/StructureShape.h"
#include "model/StructureTables.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

// A freedom with a support value above this (absolute) counts as supported.
constexpr double kSupportedTolerance = 0.001;
// Two y coordinates of supported nodes within this are the same.
constexpr double kSameYTolerance = 0.001;
constexpr double kCollinearTolerance = 1e-12;
// The stiffness of the temporary rotational spring: small enough to leave the results alone, large
// enough to make the stiffness matrix regular.
constexpr double kTemporarySpring = 1e-12;

// Indices into the support values of a node.
constexpr int kTransX = 0;
constexpr int kTransZ = 2;
constexpr int kRotX = 3;
constexpr int kRotY = 4;
constexpr int kRotZ = 5;

bool ValidNode(int32_t n)
{
    return n >= 1 && n <= NodeCount && NodeTable[n] != nullptr;
}

bool Supported(double value)
{
    return std::fabs(value) > kSupportedTolerance;
}

bool HasTranslationalSupport(const TNodeRecord& node)
{
    return Supported(node.Support[0]) || Supported(node.Support[1]) || Supported(node.Support[2]);
}

bool RotationFreeEverywhere(int freedom)
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n] && Supported(NodeTable[n]->Support[freedom]))
            return false;
    return true;
}

void AddSpring(int32_t node, int freedom, TBepaalSoortStructuurGegevens& flags)
{
    flags[static_cast<size_t>(node - 1)] = 1;
    NodeTable[node]->Support[freedom] = kTemporarySpring;
}

// Line structures: the rotation about the line is free at every node, so each supported node gets a spring.
void AddLineSprings(int rotation, TBepaalSoortStructuurGegevens& flags)
{
    if (!RotationFreeEverywhere(rotation))
        return;
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n] && HasTranslationalSupport(*NodeTable[n]))
            AddSpring(n, rotation, flags);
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
        if (std::fabs(y - first) <= kSameYTolerance)
            continue;
        if (!haveSecond) {
            haveSecond = true;
            second = y;
            continue;
        }
        if (std::fabs(y - second) > kSameYTolerance)
            return false;
    }
    return true;
}

// Plane structures: the springs go on only when the supports, on one line and at most two levels, leave
// the rotation about that line free.
void AddPlaneSprings(int rotation, int supportFreedom, bool (*collinear)(int32_t, int32_t, int32_t),
                     TBepaalSoortStructuurGegevens& flags)
{
    if (!RotationFreeEverywhere(rotation))
        return;
    std::vector<int32_t> supported;
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n] && Supported(NodeTable[n]->Support[supportFreedom]))
            supported.push_back(n);
    for (size_t i = 2; i < supported.size(); ++i)
        if (!collinear(supported[0], supported[1], supported[i]))
            return;
    if (!AtMostTwoSupportLevels(supported))
        return;
    for (int32_t n : supported)
        AddSpring(n, rotation, flags);
}

} // namespace

bool CheckAllStructures()
{
    TGeometryCollection& project = GetGeometryCollection();
    // A structure may leave the plane z = constant: the core analyses plane and spatial frames alike
    // (DetermineStructureKind classifies it per run). Only the stored orientation of each snapshot is
    // brought up to date here, for the views that open on it.
    for (int32_t i = 1; i <= project.Count(); ++i) {
        TGeometry* geometry = project.GetGeometry(i);
        if (geometry)
            geometry->ComputeOrientation();
    }
    project.ForEachStructure(SnapNodeCoordinates);
    return true;
}

int32_t DetermineStructureKind(TBepaalSoortStructuurGegevens& Flags)
{
    Flags.assign(static_cast<size_t>(std::max<int32_t>(NodeCount, 0)), 0);
    const int32_t kind = ClassifyStructureShape();
    switch (kind) {
    case ssLineAlongX:
        AddLineSprings(kRotX, Flags);
        break;
    case ssLineAlongY:
        AddLineSprings(kRotY, Flags);
        break;
    case ssLineAlongZ:
        AddLineSprings(kRotZ, Flags);
        break;
    case ssPlaneXY:
        AddPlaneSprings(kRotX, kTransZ, CollinearXY, Flags);
        break;
    case ssPlaneYZ:
        AddPlaneSprings(kRotZ, kTransX, CollinearYZ, Flags);
        break;
    default:
        break; // plane XZ and spatial structures get no springs
    }
    return kind;
}

void ZeroOutOfPlaneNodeValues(int32_t Kind, TBepaalSoortStructuurGegevens& Flags)
{
    int rotation = -1;
    switch (Kind) {
    case ssLineAlongX:
    case ssPlaneXY:
        rotation = kRotX;
        break;
    case ssLineAlongY:
        rotation = kRotY;
        break;
    case ssLineAlongZ:
    case ssPlaneYZ:
        rotation = kRotZ;
        break;
    default:
        break;
    }
    if (rotation >= 0) {
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (GetTemporarySpringFlag(n, Flags) == 1 && NodeTable[n])
                NodeTable[n]->Support[rotation] = 0.0;
    }
    Flags.clear();
    Flags.shrink_to_fit();
}

bool CollinearXY(int32_t A, int32_t B, int32_t C)
{
    if (!ValidNode(A) || !ValidNode(B) || !ValidNode(C))
        return false;
    const TNodeRecord& a = *NodeTable[A];
    const TNodeRecord& b = *NodeTable[B];
    const TNodeRecord& c = *NodeTable[C];
    return std::fabs((c.X - a.X) * (b.Y - a.Y) - (b.X - a.X) * (c.Y - a.Y)) < kCollinearTolerance;
}

bool CollinearYZ(int32_t A, int32_t B, int32_t C)
{
    if (!ValidNode(A) || !ValidNode(B) || !ValidNode(C))
        return false;
    const TNodeRecord& a = *NodeTable[A];
    const TNodeRecord& b = *NodeTable[B];
    const TNodeRecord& c = *NodeTable[C];
    return std::fabs((c.Z - a.Z) * (b.Y - a.Y) - (b.Z - a.Z) * (c.Y - a.Y)) < kCollinearTolerance;
}

uint8_t GetTemporarySpringFlag(int32_t Node, const TBepaalSoortStructuurGegevens& Flags)
{
    if (Node < 1 || static_cast<size_t>(Node) > Flags.size())
        return 0;
    return Flags[static_cast<size_t>(Node - 1)];
}

} // namespace veltrik
