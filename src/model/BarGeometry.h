#pragma once
// Lengths and direction angles of the bars of the live tables (node coordinates in m, angles in rad).

#include <cstdint>

#include "base/GeometryMath.h"

namespace veltrik {

struct TBarRecord;

TVector3 NodePoint(int32_t node);
double BarPlanAngleXZ(int32_t BarNr);
double BarSlopeFromXZ(int32_t BarNr);
double BarSlopeFromXY(int32_t BarNr);
double BarSlopeFromYZ(int32_t BarNr);
double BarSlopeAndPlanLength(int32_t BarNr, double& PlanLength);
double BarLength(int32_t BarNr);

}  // namespace veltrik
