#pragma once
// Plane and space geometry shared by the views, the editing tools, the section outlines and the model:
// small powers, 4x4 transformation matrices, distances, the direction angles of a bar from its two end
// points, projection of a point on a line, and the intersection of lines and segments. Nothing here
// allocates, keeps state or raises; angles are in radians.

#include <array>
#include <cassert>
#include <span>

namespace veltrik {

// The values of pi and pi/2 that the angle functions return, to 13 decimals. Stored angles and the
// comparisons callers make with them were made with these values, not the full-precision constants.
constexpr double GeoPi = 3.1415926535898;
constexpr double GeoHalfPi = 1.5707963267949;

struct TVector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};
static_assert(sizeof(TVector3) == 24, "three doubles x, y, z");

struct TPoint2D {
    double x = 0;
    double y = 0;
};
static_assert(sizeof(TPoint2D) == 16, "two doubles x, y");

// A 4x4 matrix of the view and bar transformations, indexed [1..4][1..4] and stored row after row.
struct TMatrix4 {
    std::array<double, 16> Elements{};

    double& operator()(int i, int j)
    {
        assert(i >= 1 && i <= 4 && j >= 1 && j <= 4 && "matrix indices run from 1 to 4");
        return Elements[static_cast<size_t>((i - 1) * 4 + (j - 1))];
    }
    double operator()(int i, int j) const
    {
        assert(i >= 1 && i <= 4 && j >= 1 && j <= 4 && "matrix indices run from 1 to 4");
        return Elements[static_cast<size_t>((i - 1) * 4 + (j - 1))];
    }
};

double GeoMin(double A, double B); // A when A < B, else B
double GeoMax(double A, double B); // B when A < B, else A
int GeoMinInteger(int A, int B);
int GeoMaxInteger(int A, int B);
double Square(double X);
double CubeB(double X);       // X*(X*X)
double FourthPower(double X); // X*(X*(X*X))

void ZeroMatrix4(TMatrix4& M);
void SetIdentityMatrix(TMatrix4& M);
// R := B x A: the third argument is the left factor, so MultiplyMatrix4(M, M, X) puts X x M in M and a
// transformation is built one step after the other. R may be the same matrix as A or B.
void MultiplyMatrix4(TMatrix4& R, const TMatrix4& A, const TMatrix4& B);

double Distance2D(double X1, double Y1, double X2, double Y2);
double Distance3D(const TVector3& P1, const TVector3& P2);
bool ParamInUnitRange(double T); // 0 < T < 1

// Direction angles of a bar from its first end point P1 to its second end point P2.
// Direction of the projection on the X-Z plane, from +X towards +Z, in [-pi/2, 3pi/2); a bar with no
// extent in X gives +pi/2 when it points to +Z and -pi/2 otherwise (also when it has no plan extent).
double PlanAngleXZ(const TVector3& P1, const TVector3& P2);
// Angle out of the X-Z plane, atan(dy / plan length) in [-pi/2, pi/2]; a bar with plan length exactly 0
// gives -pi/2 when it points down and +pi/2 otherwise (also for a bar of zero length).
double SlopeFromXZ(const TVector3& P1, const TVector3& P2);
// The same out of the X-Y plane (dz over the X-Y plan length) and out of the Y-Z plane (dx over the
// Y-Z plan length).
double SlopeFromXY(const TVector3& P1, const TVector3& P2);
double SlopeFromYZ(const TVector3& P1, const TVector3& P2);
// SlopeFromXZ that also gives the X-Z plan length and takes a plan length below 1e-10 as vertical.
double SlopeAndPlanLength(const TVector3& P1, const TVector3& P2, double& PlanLength);

// Moves P onto the line through A and B (perpendicular foot) and returns the distance moved.
double ProjectPointOnLine2D(const TPoint2D& A, const TPoint2D& B, TPoint2D& P);
// The crossing point of the line A1A2 with the line B1B2; false for parallel lines, with P set to
// (0, 0). With WithinSegments the point must also lie strictly inside both segments: a point on a
// segment's end, in a coordinate in which that segment has extent, is outside.
bool IntersectLines2D(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2,
                      bool WithinSegments, TPoint2D& P);
// The point where segment A1A2 passes segment B1B2 closer than Tolerance, with the parameters of both
// segments strictly between 0 and 1 (a crossing at an end point does not count; a segment B without
// length counts when A passes it closer than Tolerance). P is written only when the result is true.
bool IntersectSegments3D(const TVector3& A1, const TVector3& A2, const TVector3& B1, const TVector3& B2, TVector3& P,
                         double Tolerance);

// Area-weighted centre (Cy, Cz), returned as (x, y) of the result, of the region between the line z = 0
// and an outline in the y-z plane. Each point holds the outline's y in x and its z in y. Trapezoid strips
// are summed from each point to the next, without a step from the last point back to the first (the
// outlines start at (0, 0) and end on z = 0, where that step adds nothing). An outline whose signed area
// is not above 1e-6 (degenerate, or traversed the other way round) gives (0, 0).
TPoint2D OutlineCentroid(std::span<const TPoint2D> Points);

} // namespace veltrik
