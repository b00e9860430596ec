#include "connections/exchange/TriangleGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veltrik {

namespace {

constexpr double kTwoPi = 2 * M_PI;
constexpr double kFullTurnTolerance = 1e-6;

// The routines about a vertical line are those about a horizontal line with y and z exchanged.
TYZPoint Swapped(const TYZPoint& P) { return {P.z, P.y}; }

TYZPoint Centroid(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3)
{
    TYZPoint c;
    TriangleCentroid(P1, P2, P3, c);
    return c;
}

// The point of the segment A-B at height Z (linear interpolation; A and B at different heights).
TYZPoint AtHeight(const TYZPoint& A, const TYZPoint& B, double Z)
{
    return {A.y + (Z - A.z) / (B.z - A.z) * (B.y - A.y), Z};
}

// The four parts of a triangle cut by the line z = Z0: the edge points are the crossings where an edge
// runs from clearly below to clearly above the line (or back), else the edge's midpoint.
std::array<TTriangle, 4> PartsAboutLine(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, double Z0)
{
    auto edgePoint = [Z0](const TYZPoint& A, const TYZPoint& B) {
        const bool crosses = (A.z < Z0 - kTriangleTolerance && B.z > Z0 + kTriangleTolerance)
                             || (B.z < Z0 - kTriangleTolerance && A.z > Z0 + kTriangleTolerance);
        if (crosses)
            return AtHeight(A, B, Z0);
        return TYZPoint{(A.y + B.y) / 2, (A.z + B.z) / 2};
    };
    const TYZPoint q12 = edgePoint(P1, P2);
    const TYZPoint q23 = edgePoint(P2, P3);
    const TYZPoint q31 = edgePoint(P3, P1);
    return {TTriangle{q31, q12, P1}, TTriangle{q12, q23, P2}, TTriangle{q23, q31, P3}, TTriangle{q31, q23, q12}};
}

bool Straddles(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, double Z0)
{
    const bool below = P1.z <= Z0 - kTriangleTolerance || P2.z <= Z0 - kTriangleTolerance
                       || P3.z <= Z0 - kTriangleTolerance;
    const bool above = P1.z >= Z0 + kTriangleTolerance || P2.z >= Z0 + kTriangleTolerance
                       || P3.z >= Z0 + kTriangleTolerance;
    return below && above;
}

bool IsZeroVector(const TYZPoint& V) { return V.y == 0 && V.z == 0; }

} // namespace

void TriangleCentroid(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, TYZPoint& C)
{
    C.y = (P1.y + P2.y + P3.y) / 3;
    C.z = (P1.z + P2.z + P3.z) / 3;
}

double TriangleArea(double y1, double z1, double y2, double z2, double y3, double z3)
{
    return std::fabs((y2 - y1) * z3 - (y3 - y1) * z2 + (y3 - y2) * z1) / 2;
}

double TriangleArea(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3)
{
    return TriangleArea(P1.y, P1.z, P2.y, P2.z, P3.y, P3.z);
}

double TriangleStaticMomentY(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, const TYZPoint& C,
                             double Z0)
{
    return (C.z - Z0) * TriangleArea(P1, P2, P3);
}

double TriangleStaticMomentZ(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, const TYZPoint& C,
                             double Y0)
{
    return (C.y - Y0) * TriangleArea(P1, P2, P3);
}

double TriangleInertiaY(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, const TYZPoint& C, double Z0)
{
    // A triangle with a horizontal edge of length B and height H: B H^3 / 36 about its centroid, moved to
    // the line by Steiner's rule.
    const std::array<std::array<const TYZPoint*, 3>, 3> pairs{{{&P1, &P2, &P3}, {&P1, &P3, &P2}, {&P2, &P3, &P1}}};
    for (const auto& [a, b, third] : pairs) {
        if (std::fabs(a->z - b->z) < kTriangleTolerance) {
            const double width = std::fabs(a->y - b->y);
            const double height = std::fabs(third->z - a->z);
            const double d = C.z - Z0;
            return width * height * height * height / 36 + width * height / 2 * d * d;
        }
    }
    // Otherwise the horizontal line through the middle vertex cuts it into two triangles of that kind.
    std::array<TYZPoint, 3> v{P1, P2, P3};
    std::sort(v.begin(), v.end(), [](const TYZPoint& a, const TYZPoint& b) { return a.z < b.z; });
    const TYZPoint& low = v[0];
    const TYZPoint& mid = v[1];
    const TYZPoint& high = v[2];
    const TYZPoint cut = AtHeight(low, high, mid.z);
    const double length = std::fabs(cut.y - mid.y);
    const double h1 = high.z - mid.z;
    const double h2 = mid.z - low.z;
    const TYZPoint c1 = Centroid(mid, cut, high);
    const TYZPoint c2 = Centroid(mid, cut, low);
    const double d1 = c1.z - Z0;
    const double d2 = c2.z - Z0;
    return length * h1 * h1 * h1 / 36 + length * h2 * h2 * h2 / 36 + length * h1 / 2 * d1 * d1
           + length * h2 / 2 * d2 * d2;
}

double TriangleInertiaZ(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, const TYZPoint& C, double Y0)
{
    return TriangleInertiaY(Swapped(P1), Swapped(P2), Swapped(P3), Swapped(C), Y0);
}

void QuadrilateralCentroid(TYZPoint& C, const TYZPoint& V1, const TYZPoint& V2, const TYZPoint& V3,
                           const TYZPoint& V4)
{
    const double a1 = TriangleArea(V1, V2, V3);
    const double a2 = TriangleArea(V1, V3, V4);
    if (a1 + a2 == 0) {
        C = {};
        return;
    }
    const TYZPoint c1 = Centroid(V1, V2, V3);
    const TYZPoint c2 = Centroid(V1, V3, V4);
    C.y = (a1 * c1.y + a2 * c2.y) / (a1 + a2);
    C.z = (a1 * c1.z + a2 * c2.z) / (a1 + a2);
}

double TriangleProductInertia(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, const TYZPoint& C)
{
    // The triangle as the signed sum of the trapezoids between its edges and the line z = 0, walked
    // clockwise: edges towards larger y add (the upper side), the others subtract.
    std::array<TYZPoint, 4> path = IsClockwiseOrDegenerate(P1, P2, P3) ? std::array<TYZPoint, 4>{P1, P2, P3, P1}
                                                                        : std::array<TYZPoint, 4>{P1, P3, P2, P1};
    TYZPoint centre = C;
    const double minY = std::min({P1.y, P2.y, P3.y});
    const double minZ = std::min({P1.z, P2.z, P3.z});
    const double shiftY = minY < 0 ? -minY : 0;
    const double shiftZ = minZ < 0 ? -minZ : 0;
    for (TYZPoint& p : path) {
        p.y += shiftY;
        p.z += shiftZ;
    }
    centre.y += shiftY;
    centre.z += shiftZ;

    double sum = 0;
    for (size_t k = 0; k < 3; ++k) {
        const TYZPoint& from = path[k];
        const TYZPoint& to = path[k + 1];
        const bool rightwards = to.y > from.y;
        const TYZPoint& left = rightwards ? from : to;
        const TYZPoint& right = rightwards ? to : from;
        const double w = right.y - left.y;
        const double yL = left.y;
        const double h1 = left.z;
        const double h2 = right.z;
        const double d = h2 - h1;
        const double area = w * (h1 + h2) / 2;
        TYZPoint c;
        if (std::fabs(area) >= kTriangleTolerance)
            QuadrilateralCentroid(c, {yL, 0}, {yL, h1}, {yL + w, h2}, {yL + w, 0});
        const double f = c.y;
        const double e = c.z;
        // About the trapezoid's lower left corner: the integral of (y - yL) z; then to its centroid and on
        // to C by the parallel-axis rule.
        const double moment = w * w * (h1 * h1 / 4 + h1 * d / 3 + d * d / 8) - e * area * (f - yL)
                               + area * (f - centre.y) * (e - centre.z);
        sum += rightwards ? moment : -moment;
    }
    return sum;
}

double TriangleAbsMomentY(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, double Z0)
{
    if (!Straddles(P1, P2, P3, Z0))
        return std::fabs((P1.z + P2.z + P3.z) / 3 - Z0) * TriangleArea(P1, P2, P3);
    double sum = 0;
    for (const TTriangle& t : PartsAboutLine(P1, P2, P3, Z0))
        sum += std::fabs(Centroid(t.P1, t.P2, t.P3).z - Z0) * TriangleArea(t.P1, t.P2, t.P3);
    return sum;
}

double TriangleAbsMomentZ(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, double Y0)
{
    return TriangleAbsMomentY(Swapped(P1), Swapped(P2), Swapped(P3), Y0);
}

void TriangleAreasAboutY(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, double Z0, double& Above,
                         double& Below)
{
    Above = 0;
    Below = 0;
    const bool anyBelow = P1.z <= Z0 - kTriangleTolerance || P2.z <= Z0 - kTriangleTolerance
                          || P3.z <= Z0 - kTriangleTolerance;
    if (!anyBelow) {
        Above = TriangleArea(P1, P2, P3);
        return;
    }
    const bool allBelow = P1.z < Z0 + kTriangleTolerance && P2.z < Z0 + kTriangleTolerance
                          && P3.z < Z0 + kTriangleTolerance;
    if (allBelow) {
        Below = TriangleArea(P1, P2, P3);
        return;
    }
    for (const TTriangle& t : PartsAboutLine(P1, P2, P3, Z0)) {
        const double area = TriangleArea(t.P1, t.P2, t.P3);
        if (Z0 < Centroid(t.P1, t.P2, t.P3).z)
            Above += area;
        else
            Below += area;
    }
}

void TriangleAreasAboutZ(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3, double Y0, double& Above,
                         double& Below)
{
    TriangleAreasAboutY(Swapped(P1), Swapped(P2), Swapped(P3), Y0, Above, Below);
}

bool IsClockwiseOrDegenerate(const TYZPoint& P1, const TYZPoint& P2, const TYZPoint& P3)
{
    const TYZPoint u{P2.y - P1.y, P2.z - P1.z};
    const TYZPoint v{P3.y - P1.y, P3.z - P1.z};
    if (std::fabs(u.y) < kTriangleTolerance && std::fabs(u.z) < kTriangleTolerance)
        return true;
    if (std::fabs(v.y) < kTriangleTolerance && std::fabs(v.z) < kTriangleTolerance)
        return true;
    return AngleBetween(v, u, true) < M_PI;
}

double DirectionAngle(const TYZPoint& V)
{
    if (IsZeroVector(V))
        return 0;
    const double length = std::hypot(V.y, V.z);
    const double cy = V.y / length;
    const double sz = V.z / length;
    double angle = 0;
    if (std::fabs(cy) < kTriangleTolerance) {
        angle = sz >= 0 ? M_PI / 2 : 4.71238898038469;
    } else {
        const double a = std::atan(std::fabs(sz / cy));
        if (cy > 0)
            angle = sz >= 0 ? a : kTwoPi - a;
        else
            angle = sz >= 0 ? M_PI - a : M_PI + a;
    }
    if (std::fabs(angle - kTwoPi) < kFullTurnTolerance)
        return 0;
    return angle > kTwoPi ? angle - kTwoPi : angle;
}

double AngleBetween(const TYZPoint& U, const TYZPoint& V, bool CounterClockwise)
{
    if (IsZeroVector(U) || IsZeroVector(V))
        return 0;
    double d = DirectionAngle(V) - DirectionAngle(U);
    if (d < 0)
        d += kTwoPi;
    return CounterClockwise ? d : kTwoPi - d;
}

} // namespace veltrik
