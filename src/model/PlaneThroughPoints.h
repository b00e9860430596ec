#pragma once
// The plane through three points, with the sign rule the plane tests share.

#include "base/GeometryMath.h"

namespace veltrik {

struct TPlaneCoefficients {
    double A = 0, B = 0, C = 0, D = 0;
};

// (A, B, C) = (Q - P) x (R - P), D = -(A, B, C).P; all four change sign when C < 0, or C = 0 and A > 0,
// so that one plane always gets the same coefficients whatever the order of its points.
TPlaneCoefficients PlaneThroughPoints(const TVector3& P, const TVector3& Q, const TVector3& R);

} // namespace veltrik
