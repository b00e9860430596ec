#include "base/GeometryMath.h"

#include <cmath>

namespace veltrik {

namespace {

// Below this a plan length counts as zero for SlopeAndPlanLength, and a coordinate difference counts as
// zero in the segment intersection in space.
constexpr double kSpaceEpsilon = 1e-10;
// Below this a coordinate difference counts as zero for the constructions in the plane.
constexpr double kPlaneEpsilon = 1e-6;
// Below this a line counts as vertical or horizontal for the projection of a point.
constexpr double kAxisLineEpsilon = 1e-5;

// atan gives -0 for a -0 quotient; the angles are returned as +0 so that a sign test on them never
// sees a direction that is not there.
double PositiveZero(double angle)
{
    return angle == 0 ? 0.0 : angle;
}

// The angle of the rise C2 - C1 over the plan length D; a bar without plan extent is vertical.
double SlopeOverPlan(double C1, double C2, double D, bool vertical)
{
    if (vertical)
        return C1 > C2 ? -GeoHalfPi : GeoHalfPi;
    return PositiveZero(std::atan((C2 - C1) / D));
}

} // namespace

double GeoMin(double A, double B)
{
    return A < B ? A : B;
}

double GeoMax(double A, double B)
{
    return A < B ? B : A;
}

int GeoMinInteger(int A, int B)
{
    return A < B ? A : B;
}

int GeoMaxInteger(int A, int B)
{
    return A < B ? B : A;
}

double Square(double X)
{
    return X * X;
}

double CubeB(double X)
{
    return X * (X * X);
}

double FourthPower(double X)
{
    return X * (X * (X * X));
}

void ZeroMatrix4(TMatrix4& M)
{
    M.Elements.fill(0.0);
}

void SetIdentityMatrix(TMatrix4& M)
{
    ZeroMatrix4(M);
    for (int i = 1; i <= 4; ++i)
        M(i, i) = 1.0;
}

void MultiplyMatrix4(TMatrix4& R, const TMatrix4& A, const TMatrix4& B)
{
    const TMatrix4 a = A; // copies: R may be A or B
    const TMatrix4 b = B;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            R(i, j) = b(i, 1) * a(1, j) + b(i, 2) * a(2, j) + b(i, 3) * a(3, j) + b(i, 4) * a(4, j);
}

double Distance2D(double X1, double Y1, double X2, double Y2)
{
    return std::sqrt(Square(Y2 - Y1) + Square(X2 - X1));
}

double Distance3D(const TVector3& P1, const TVector3& P2)
{
    return std::sqrt(Square(P2.x - P1.x) + Square(P2.y - P1.y) + Square(P2.z - P1.z));
}

bool ParamInUnitRange(double T)
{
    return T > 0 && T < 1;
}

double PlanAngleXZ(const TVector3& P1, const TVector3& P2)
{
    if (P1.x == P2.x)
        return P2.z > P1.z ? GeoHalfPi : -GeoHalfPi;
    double a = std::atan((P2.z - P1.z) / (P2.x - P1.x));
    if (P2.x < P1.x) {
        a += GeoPi;
        if (a < -GeoPi)
            a += 2 * GeoPi;
    }
    return PositiveZero(a);
}

double SlopeFromXZ(const TVector3& P1, const TVector3& P2)
{
    const double d = Distance2D(P1.x, P1.z, P2.x, P2.z);
    return SlopeOverPlan(P1.y, P2.y, d, d == 0);
}

double SlopeFromXY(const TVector3& P1, const TVector3& P2)
{
    const double d = Distance2D(P1.x, P1.y, P2.x, P2.y);
    return SlopeOverPlan(P1.z, P2.z, d, d == 0);
}

double SlopeFromYZ(const TVector3& P1, const TVector3& P2)
{
    const double d = Distance2D(P1.y, P1.z, P2.y, P2.z);
    return SlopeOverPlan(P1.x, P2.x, d, d == 0);
}

double SlopeAndPlanLength(const TVector3& P1, const TVector3& P2, double& PlanLength)
{
    const double d = Distance2D(P1.x, P1.z, P2.x, P2.z);
    PlanLength = d;
    return SlopeOverPlan(P1.y, P2.y, d, std::fabs(d) < kSpaceEpsilon);
}

double ProjectPointOnLine2D(const TPoint2D& A, const TPoint2D& B, TPoint2D& P)
{
    if (std::fabs(A.x - B.x) < kAxisLineEpsilon) {
        const double moved = std::fabs(P.x - A.x);
        P.x = A.x;
        return moved;
    }
    if (std::fabs(A.y - B.y) < kAxisLineEpsilon) {
        const double moved = std::fabs(P.y - A.y);
        P.y = A.y;
        return moved;
    }
    // Foot of the perpendicular on y = A.y + m (x - A.x).
    const double m = (B.y - A.y) / (B.x - A.x);
    const double x = (A.x * m * m + P.x + m * (P.y - A.y)) / (m * m + 1);
    const double y = A.y + m * (x - A.x);
    const double moved = Distance2D(P.x, P.y, x, y);
    P = {x, y};
    return moved;
}

namespace {

// Whether value lies strictly between the ends of a segment, tested only when the segment has extent
// in that coordinate.
bool InsideExtent(double value, double end1, double end2)
{
    if (std::fabs(end2 - end1) <= kPlaneEpsilon)
        return true;
    return (value - end1) * (value - end2) < 0;
}

} // namespace

bool IntersectLines2D(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2,
                      bool WithinSegments, TPoint2D& P)
{
    const double d1 = A2.x - A1.x;
    const double d2 = B2.x - B1.x;
    bool parallel = false;
    double X = 0;
    double Y = 0;
    if (std::fabs(d1) < kPlaneEpsilon && std::fabs(d2) < kPlaneEpsilon) {
        parallel = true; // both vertical, even when they coincide
    } else if (std::fabs(d1) < kPlaneEpsilon) {
        X = A2.x;
        Y = B1.y + (B2.y - B1.y) * (X - B1.x) / d2;
    } else if (std::fabs(d2) < kPlaneEpsilon) {
        X = B2.x;
        Y = A1.y + (A2.y - A1.y) * (X - A1.x) / d1;
    } else {
        const double m1 = (A2.y - A1.y) / d1;
        const double m2 = (B2.y - B1.y) / d2;
        if (m1 == m2) {
            parallel = true;
        } else {
            X = ((B1.y - A1.y) + A1.x * m1 - B1.x * m2) / (m1 - m2);
            Y = A1.y + m1 * (X - A1.x);
        }
    }
    P = {X, Y};
    if (parallel)
        return false;
    if (!WithinSegments)
        return true;

    bool inside = InsideExtent(X, A1.x, A2.x) && InsideExtent(Y, A1.y, A2.y) && InsideExtent(X, B1.x, B2.x) &&
                  InsideExtent(Y, B1.y, B2.y);
    // A segment A that is a point: the crossing must be that point.
    if (std::fabs(d1) < kPlaneEpsilon && std::fabs(A2.y - A1.y) < kPlaneEpsilon)
        inside = inside && std::fabs(X - A1.x) <= kPlaneEpsilon && std::fabs(Y - A1.y) <= kPlaneEpsilon;
    return inside;
}

bool IntersectSegments3D(const TVector3& A1, const TVector3& A2, const TVector3& B1, const TVector3& B2, TVector3& P,
                         double Tolerance)
{
    const double x1 = A1.x, y1 = A1.y, z1 = A1.z;
    const double x2 = A2.x, y2 = A2.y, z2 = A2.z;
    const double x3 = B1.x, y3 = B1.y, z3 = B1.z;
    const double x4 = B2.x, y4 = B2.y, z4 = B2.z;
    auto bothInRange = [](double s, double t) { return ParamInUnitRange(s) && ParamInUnitRange(t); };

    if (std::fabs(y3 - y4) < kSpaceEpsilon) {
        // B lies at constant y.
        if (std::fabs(y1 - y2) > kSpaceEpsilon) {
            // A passes B's plane y = y3 at t.
            const double t = (y3 - y1) / (y2 - y1);
            const double X = x1 + (x2 - x1) * t;
            const double Za = z1 + (z2 - z1) * t;
            if (std::fabs(x4 - x3) > kSpaceEpsilon) {
                const double s = (X - x3) / (x4 - x3);
                const double Zb = z3 + (z4 - z3) * s;
                if (!bothInRange(s, t) || std::fabs(Za - Zb) >= Tolerance)
                    return false;
                P = {X, y3, Za};
                return true;
            }
            // B runs along the z axis (or is a point): A must pass it closer than Tolerance in x, and
            // the crossing must lie inside B along z; a B without length must be passed within Tolerance.
            if (!ParamInUnitRange(t) || std::fabs(X - x3) >= Tolerance)
                return false;
            if (std::fabs(z4 - z3) > kSpaceEpsilon) {
                if (!ParamInUnitRange((Za - z3) / (z4 - z3)))
                    return false;
            } else if (std::fabs(Za - z3) >= Tolerance) {
                return false;
            }
            P = {X, y3, Za};
            return true;
        }
        // A in a plane of constant y too: the planes must be close, then the crossing in x-z.
        if (std::fabs(y1 - y3) >= Tolerance)
            return false;
        TPoint2D q;
        if (!IntersectLines2D({x1, z1}, {x2, z2}, {x3, z3}, {x4, z4}, true, q))
            return false;
        P = {q.x, y1, q.y};
        return true;
    }

    // General case: solve x and y of both lines for t, check z.
    const double D1 = (x2 - x1) - (y2 - y1) * (x4 - x3) / (y4 - y3);
    if (std::fabs(D1) >= kSpaceEpsilon) {
        const double N1 = (x3 - x1) + (y1 - y3) * (x4 - x3) / (y4 - y3);
        const double t = N1 / D1;
        const double s = ((y1 - y3) + (y2 - y1) * t) / (y4 - y3);
        const double Za = z1 + (z2 - z1) * t;
        const double Zb = z3 + (z4 - z3) * s;
        if (!bothInRange(s, t) || std::fabs(Za - Zb) >= Tolerance)
            return false;
        P = {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, Za};
        return true;
    }

    if (std::fabs(z4 - z3) > kSpaceEpsilon) {
        // Parallel in the x-y projection: solve x and z instead, check y.
        const double D2 = (x2 - x1) - (z2 - z1) * (x4 - x3) / (z4 - z3);
        if (std::fabs(D2) > kSpaceEpsilon) {
            const double N2 = (x3 - x1) + (z1 - z3) * (x4 - x3) / (z4 - z3);
            const double t = N2 / D2;
            const double s = ((z1 - z3) + (z2 - z1) * t) / (z4 - z3);
            const double Ya = y1 + (y2 - y1) * t;
            const double Yb = y3 + (y4 - y3) * s;
            if (!bothInRange(s, t) || std::fabs(Ya - Yb) >= Tolerance)
                return false;
            P = {x1 + (x2 - x1) * t, Ya, z1 + (z2 - z1) * t};
            return true;
        }
        // Both segments lie in planes of constant x: those planes must be close, then the crossing in
        // y-z.
        if (std::fabs(x1 - x3) >= Tolerance)
            return false;
        TPoint2D q;
        if (!IntersectLines2D({y1, z1}, {y2, z2}, {y3, z3}, {y4, z4}, true, q))
            return false;
        P = {x1, q.x, q.y};
        return true;
    }

    // B at constant z: A passes B's plane z = z3 at t.
    if (std::fabs(z2 - z1) <= kSpaceEpsilon)
        return false;
    const double t = (z3 - z1) / (z2 - z1);
    const double s = ((y1 - y3) + (y2 - y1) * t) / (y4 - y3);
    const double Xa = x1 + (x2 - x1) * t;
    const double Ya = y1 + (y2 - y1) * t;
    const double Xb = x3 + (x4 - x3) * s;
    const double Yb = y3 + (y4 - y3) * s;
    if (!bothInRange(s, t) || std::fabs(Xa - Xb) >= Tolerance || std::fabs(Ya - Yb) >= Tolerance)
        return false;
    P = {Xa, Ya, z4};
    return true;
}

TPoint2D OutlineCentroid(std::span<const TPoint2D> Points)
{
    double area = 0;
    double sy = 0;
    double sz = 0;
    for (size_t k = 0; k + 1 < Points.size(); ++k) {
        const double y = Points[k].x;
        const double a = Points[k + 1].x - y;
        const double b = Points[k].y;
        const double c = Points[k + 1].y - b;
        const double rectangle = a * b;    // the strip down to z = 0
        const double triangle = a * c / 2; // the triangle on top of it
        area += rectangle + triangle;
        sy += rectangle * (y + a / 2) + triangle * (y + 2 * a / 3);
        sz += rectangle * b / 2 + triangle * (b + c / 3);
    }
    if (area > 1e-6)
        return {sy / area, sz / area};
    return {0, 0};
}

} // namespace veltrik
