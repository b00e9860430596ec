#pragma once
// Meeting points of lines and segments in the plane and in space. The section routines use the spatial
// test on outline points with a zero third component to find walls that run through each other.

#include <array>

namespace veltrik {

using TPlanePoint = std::array<double, 2>; // (x, y)
using TSpacePoint = std::array<double, 3>; // (x, y, z)

// True when 0 < T < 1, both bounds excluded.
bool ParamInUnitRange(double T);

// Intersection of the line A1A2 with the line B1B2; with WithinSegments the point must also lie strictly
// inside both segments. P receives the point, (0, 0) for parallel lines.
bool IntersectLines2D(const TPlanePoint& A1, const TPlanePoint& A2, const TPlanePoint& B1, const TPlanePoint& B2,
                      bool WithinSegments, TPlanePoint& P);

// The point where segment A1A2 passes segment B1B2 within Tolerance (strictly), both segment parameters
// strictly inside (0, 1). P is written only on success.
bool IntersectSegments3D(const TSpacePoint& A1, const TSpacePoint& A2, const TSpacePoint& B1, const TSpacePoint& B2,
                         TSpacePoint& P, double Tolerance);

} // namespace veltrik
