#include "model/BarOrientation.h"

#include <cmath>
#include <numbers>

#include "model/BarGeometry.h"
#include "model/ComputedLengths.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

// A vector shorter than this is used as it stands rather than normalised.
constexpr double kShortVector = 1e-7;
// Plan length at or below which a bar counts as vertical for its orientation.
constexpr double kVerticalPlanLength = 1e-5;
// |cos s| below this: the bar is vertical and its plan angle is taken as 0.
constexpr double kVerticalCosine = 1e-6;
// A component of a direction this small counts as zero for a vertical bar's angle.
constexpr double kZeroComponent = 1e-5;

TVector3 Sub(const TVector3& a, const TVector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TVector3 Add(const TVector3& a, const TVector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
TVector3 Cross(const TVector3& a, const TVector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
TVector3 Unit(const TVector3& v)
{
    const double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (len < kShortVector)
        return v;
    return {v.x / len, v.y / len, v.z / len};
}

TVector3 RotX(const TVector3& v, double t)
{
    const double c = std::cos(t), s = std::sin(t);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
TVector3 RotY(const TVector3& v, double t)
{
    const double c = std::cos(t), s = std::sin(t);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}
TVector3 RotZ(const TVector3& v, double t)
{
    const double c = std::cos(t), s = std::sin(t);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

TMatrix4 Identity()
{
    TMatrix4 m;
    SetIdentityMatrix(m);
    return m;
}

TMatrix4 TransformFromAngles(double a, double s, double p, const TVector3& origin)
{
    TMatrix4 R = Identity();
    R(2, 2) = std::cos(a);
    R(2, 3) = -std::sin(a);
    R(3, 2) = std::sin(a);
    R(3, 3) = std::cos(a);
    TMatrix4 S = Identity();
    S(1, 1) = std::cos(s);
    S(1, 3) = -std::sin(s);
    S(3, 1) = std::sin(s);
    S(3, 3) = std::cos(s);
    TMatrix4 P = Identity();
    P(1, 1) = std::cos(p);
    P(1, 2) = std::sin(p);
    P(1, 3) = 0;
    P(2, 1) = 0;
    P(2, 2) = 0;
    P(2, 3) = 1;
    P(3, 1) = std::sin(p);
    P(3, 2) = -std::cos(p);
    P(3, 3) = 0;
    TMatrix4 T = Identity();
    T(1, 4) = origin.x;
    T(2, 4) = origin.y;
    T(3, 4) = origin.z;
    // Built one factor after the other: M := X × M.
    TMatrix4 M = R;
    MultiplyMatrix4(M, M, S);
    MultiplyMatrix4(M, M, P);
    MultiplyMatrix4(M, M, T);
    return M;
}

double RecordInclination(const TVector3& A, const TVector3& B)
{
    const double h = Distance2D(A.x, A.z, B.x, B.z);
    if (h != 0.0)
        return std::atan((B.y - A.y) / h);
    return B.y < A.y ? -GeoHalfPi : GeoHalfPi;
}

double RecordPlanAngle(const TVector3& A, const TVector3& B)
{
    if (A.x == B.x)
        return B.z > A.z ? GeoHalfPi : -GeoHalfPi;
    double p = std::atan((B.z - A.z) / (B.x - A.x));
    if (A.x > B.x)
        p += GeoPi;
    return p;
}

}  // namespace

TVector3 RotateVector(const TVector3& v, double ax, double ay, double az) { return RotZ(RotY(RotX(v, ax), ay), az); }

TVector3 RotateVectorGuarded(const TVector3& v, bool /*Flag*/, double ax, double ay, double az)
{
    return RotX(RotY(RotZ(v, az), ay), ax);
}

TVector3 ComputeOrientationPoint(const TVector3& S, const TVector3& E, double a)
{
    const double dx = E.x - S.x, dy = E.y - S.y, dz = E.z - S.z;
    const double h = std::sqrt(dx * dx + dz * dz);
    TVector3 offset;
    if (h <= kVerticalPlanLength) {
        offset = S.y > E.y ? TVector3{-std::cos(a), 0, -std::sin(a)} : TVector3{-std::cos(a), 0, std::sin(a)};
    } else {
        const double e = std::atan2(dy, h);
        double d = -std::atan2(dz, dx);
        if (std::fabs(dx) <= 1e-10)
            d = dz >= 0 ? -GeoHalfPi : GeoHalfPi;
        offset = RotateVectorGuarded({0, std::cos(a), std::sin(a)}, false, 0, d, e);
    }
    const TVector3 P = Add(S, offset);
    const TVector3 u = Unit(Sub(E, S));
    const TVector3 v = Unit(Sub(P, S));
    const TVector3 c = Unit(Cross(u, v));
    const TVector3 w = Unit(Cross(c, u));
    return Add(S, w);
}

void ComputeOrientationPointXYZ(double x1, double y1, double z1, double x2, double y2, double z2, double Angle,
                                double& x, double& y, double& z)
{
    const TVector3 p = ComputeOrientationPoint({x1, y1, z1}, {x2, y2, z2}, Angle);
    x = p.x;
    y = p.y;
    z = p.z;
}

bool IsVerticalBar(int32_t BarNr)
{
    if (BarNr < 1 || BarNr > BarCount)
        return false;
    const TVector3 a = NodePoint(BarTable[BarNr]->StartNode);
    const TVector3 b = NodePoint(BarTable[BarNr]->EndNode);
    return a.x == b.x && a.z == b.z && a.y != b.y;
}

TMatrix4 BarTransform(int32_t BarNr, const TVector3& Origin)
{
    const double a = BarTable[BarNr]->RotationAngle;
    double plan = 0;
    const double s = BarSlopeAndPlanLength(BarNr, plan);
    const double p = std::fabs(std::cos(s)) < kVerticalCosine ? 0.0 : BarPlanAngleXZ(BarNr);
    return TransformFromAngles(a, s, p, Origin);
}

void SetBarRollFromDirection(const TVector3& V, int32_t BarNr)
{
    if (BarNr < 1 || BarNr > BarCount)
        return;
    constexpr double pi = std::numbers::pi, twoPi = 2 * std::numbers::pi;
    TBarRecord& bar = *BarTable[BarNr];
    double plan = 0;
    const double slope = BarSlopeAndPlanLength(BarNr, plan);
    double angle = 0;
    if (std::fabs(std::cos(slope)) < kVerticalCosine) {
        // The local z axis of a vertical bar at angle q is (cos q, 0, -sin q) while it points up.
        if (std::fabs(V.x) < kZeroComponent)
            angle = V.z < 0 ? pi / 2 : -pi / 2;
        else if (std::fabs(V.z) < kZeroComponent)
            angle = V.x > 0 ? 0.0 : pi;
        else
            angle = std::atan2(-V.z, V.x);
        if (IsBarUpsideDown(BarNr)) {
            angle = pi - angle;
            if (bar.Mirrored == 0)
                angle += pi;
        }
    } else {
        // The local z axis at angle q is cos q z0 + sin q z90, z0 and z90 the axes at 0 and pi/2.
        const double kept = bar.RotationAngle;
        const auto zAxis = [&](double q) {
            bar.RotationAngle = q;
            const TMatrix4 T = BarTransform(BarNr, TVector3{});
            return TVector3{T(1, 3), T(2, 3), T(3, 3)};
        };
        const TVector3 z0 = zAxis(0.0), z90 = zAxis(pi / 2);
        bar.RotationAngle = kept;
        const auto dot = [](const TVector3& a, const TVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
        angle = std::atan2(dot(V, z90), dot(V, z0));
    }
    if (!std::isfinite(angle))
        return;
    while (angle > pi)
        angle -= twoPi;
    while (angle <= -pi)
        angle += twoPi;
    bar.RotationAngle = angle;
}

TMatrix4 BarRecordTransform(const TBarRecord& Bar, const TVector3& Origin)
{
    const TVector3 A = NodePoint(Bar.StartNode);
    const TVector3 B = NodePoint(Bar.EndNode);
    const double s = RecordInclination(A, B);
    const double p = std::fabs(std::cos(s)) < kVerticalCosine ? 0.0 : RecordPlanAngle(A, B);
    return TransformFromAngles(Bar.RotationAngle, s, p, Origin);
}

TVector3 PlaneNormalPoint(const TVector3& A, const TVector3& B, const TVector3& C)
{
    const TVector3 n = Unit(Cross(Unit(Sub(C, A)), Unit(Sub(B, A))));
    return Add(A, n);
}

void BarSlopeAndPlanAngle(int32_t B, double& Alpha, double& Beta)
{
    const TNodeRecord* s = NodeTable[BarTable[B]->StartNode];
    const TNodeRecord* e = NodeTable[BarTable[B]->EndNode];
    const TVector3 p1{s->X, s->Y, s->Z}, p2{e->X, e->Y, e->Z};
    double plan = 0;
    Beta = SlopeAndPlanLength(p1, p2, plan);
    Alpha = std::fabs(std::cos(Beta)) < kVerticalCosine ? 0 : PlanAngleXZ(p1, p2);
}

bool IsBarUpsideDown(int32_t B)
{
    double alpha = 0, beta = 0;
    BarSlopeAndPlanAngle(B, alpha, beta);
    if (std::fabs(std::cos(beta)) < kVerticalCosine)
        return std::sin(beta) < 0;
    // The bound on the negative side is pi/2 - 1e-6, as the stored rolls of bars along -z were made with it.
    return alpha > 1.5707963267949 || alpha < -1.5707953267949;
}

void BarAxesMatrix(int32_t B, const TVector3& Origin, TMatrix4& M)
{
    double a = 0, b = 0;
    BarSlopeAndPlanAngle(B, a, b);
    const double p = BarTable[B]->RotationAngle;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cp = std::cos(p),
                 sp = std::sin(p);
    ZeroMatrix4(M);
    M(1, 1) = ca * cb;
    M(1, 2) = sb;
    M(1, 3) = sa * cb;
    M(2, 1) = sa * cp - ca * sb * sp;
    M(2, 2) = cb * sp;
    M(2, 3) = -ca * cp - sa * sb * sp;
    M(3, 1) = -ca * sb * cp - sa * sp;
    M(3, 2) = cb * cp;
    M(3, 3) = ca * sp - sa * sb * cp;
    M(1, 4) = -Origin.x;
    M(2, 4) = -Origin.y;
    M(3, 4) = -Origin.z;
    M(4, 4) = 1;
}

void TransformPointByBarAxes(double& X, double& Y, double& Z, const TVector3& Origin, int32_t B)
{
    TMatrix4 m;
    BarAxesMatrix(B, Origin, m);
    const double dx = X - Origin.x, dy = Y - Origin.y, dz = Z - Origin.z;
    X = m(1, 1) * dx + m(1, 2) * dy + m(1, 3) * dz;
    Y = m(2, 1) * dx + m(2, 2) * dy + m(2, 3) * dz;
    Z = m(3, 1) * dx + m(3, 2) * dy + m(3, 3) * dz;
}

int InPlaneBendingAxis(int32_t B)
{
    TMatrix4 m;
    BarAxesMatrix(B, TVector3{}, m);
    // The axis along global Z is the one the bar bends about in the plane XY.
    return std::fabs(m(2, 3)) >= std::fabs(m(3, 3)) ? 0 : 1;
}

int SwayBucklingAxis(int32_t B)
{
    if (B < 1 || B > BarCount || !BarTable[B])
        return -1;
    const int32_t basis = BarTable[B]->LengthBasis;
    if (!(basis & ComputedInPlaneLength) || (basis & ComputedBracedLength))
        return -1;
    return InPlaneBendingAxis(B);
}

}  // namespace veltrik
