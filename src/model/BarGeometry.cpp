#include "model/BarGeometry.h"

#include "model/StructureTables.h"

namespace veltrik {

TVector3 NodePoint(int32_t node)
{
    const TNodeRecord& n = *NodeTable[node];
    return {n.X, n.Y, n.Z};
}

namespace {
TVector3 StartOf(int32_t bar) { return NodePoint(BarTable[bar]->StartNode); }
TVector3 EndOf(int32_t bar) { return NodePoint(BarTable[bar]->EndNode); }
}  // namespace

double BarPlanAngleXZ(int32_t BarNr) { return PlanAngleXZ(StartOf(BarNr), EndOf(BarNr)); }
double BarSlopeFromXZ(int32_t BarNr) { return SlopeFromXZ(StartOf(BarNr), EndOf(BarNr)); }
double BarSlopeFromXY(int32_t BarNr) { return SlopeFromXY(StartOf(BarNr), EndOf(BarNr)); }
double BarSlopeFromYZ(int32_t BarNr) { return SlopeFromYZ(StartOf(BarNr), EndOf(BarNr)); }

double BarSlopeAndPlanLength(int32_t BarNr, double& PlanLength)
{
    return SlopeAndPlanLength(StartOf(BarNr), EndOf(BarNr), PlanLength);
}

double BarLength(int32_t BarNr) { return Distance3D(StartOf(BarNr), EndOf(BarNr)); }

}  // namespace veltrik
