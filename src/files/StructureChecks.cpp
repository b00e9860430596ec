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

constexpr double kTemporarySpring = TemporarySpringStiffness;
// The rotations among the support values of a node.
constexpr int kRotX = 3;
constexpr int kRotY = 4;
constexpr int kRotZ = 5;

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
    for (const TTemporarySpring& spring : PlannedTemporarySprings(kind)) {
        Flags[static_cast<size_t>(spring.Node - 1)] = 1;
        NodeTable[spring.Node]->Support[spring.Freedom] = kTemporarySpring;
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

uint8_t GetTemporarySpringFlag(int32_t Node, const TBepaalSoortStructuurGegevens& Flags)
{
    if (Node < 1 || static_cast<size_t>(Node) > Flags.size())
        return 0;
    return Flags[static_cast<size_t>(Node - 1)];
}

} // namespace veltrik
