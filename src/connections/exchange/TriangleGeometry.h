#pragma once
// The triangle routines of the exchange section: a section outline divided into triangles gives its area,
// centroid, first and second moments, product moment, plastic neutral axes and plastic moduli as sums over
// the triangles. Points are (y, z) in mm, y horizontal and z vertical. The routines keep no state and
// raise nothing; a zero vector or a degenerate triangle gives 0 where a division would have no divisor.

#include <vector>

namespace veltrik {

struct TYZPoint {
    double y = 0;
    double z = 0;
};

struct TTriangle {
    TYZPoint P1;
    TYZPoint P2;
    TYZPoint P3;
};
using TListTriangle = std::vector<TTriangle>;

// Coordinates closer than this are equal; also the band around a dividing line.
constexpr double kTriangleTolerance = 1e-5;

void TriangleCentroid(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, TYZPoint& C);
double TriangleArea(double y1, double z1, double y2, double z2, double y3, double z3);
double TriangleArea(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3);

// First moments about the line z = Z0 (Y) and y = Y0 (Z); C is the triangle's centroid.
double TriangleStaticMomentY(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, const TYZPoint& C,
                             double Z0);
double TriangleStaticMomentZ(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, const TYZPoint& C,
                             double Y0);
// Second moments about the line z = Z0 (Y) and y = Y0 (Z); exact for any triangle given its centroid C.
double TriangleInertiaY(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, const TYZPoint& C, double Z0);
double TriangleInertiaZ(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, const TYZPoint& C, double Y0);
// The integral of (y - C.y)(z - C.z) over the triangle.
double TriangleProductInertia(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, const TYZPoint& C);
// The integral of |z - Z0| (Y) and |y - Y0| (Z) over the triangle.
double TriangleAbsMomentY(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, double Z0);
double TriangleAbsMomentZ(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, double Y0);
// The area above (greater z) and below the line z = Z0; right (greater y, in Above) and left of y = Y0.
void TriangleAreasAboutY(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, double Z0, double& Above,
                         double& Below);
void TriangleAreasAboutZ(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, double Y0, double& Above,
                         double& Below);

void QuadrilateralCentroid(TYZPoint& C, const TYZPoint& V1, const TYZPoint& V2, const TYZPoint& V3,
                           const TYZPoint& V4);
// True when P1 -> P2 -> P3 turns clockwise, or when P2 or P3 coincides with P1.
bool IsClockwiseOrDegenerate(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3);
// The direction of V in [0, 2π), measured from +y towards +z.
double DirectionAngle(const TYZPoint& V);
// The turn from U to V, counter-clockwise or clockwise, in [0, 2π].
double AngleBetween(const TYZPoint& U, const TYZPoint& V, bool CounterClockwise);

} // namespace veltrik
