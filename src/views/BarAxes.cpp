#include "views/BarAxes.h"

#include <array>
#include <cmath>

#include "base/PackedFields.h"

#include "model/BarOrientation.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr double kParallel = 1e-5;

TVector3 NodePoint(int32_t N)
{
    const TNodeRecord* n = NodeTable[N];
    return {n->X, n->Y, n->Z};
}

TVector3 StartOf(int32_t B) { return NodePoint(BarTable[B]->StartNode); }
TVector3 EndOf(int32_t B) { return NodePoint(BarTable[B]->EndNode); }

double Component(const TVector3& P, int C)
{
    return C == 1 ? P.x : C == 2 ? P.y : P.z;
}

} // namespace

bool IsBarReversed(int32_t B)
{
    const TVector3 s = StartOf(B), e = EndOf(B);
    if (std::fabs(s.x - e.x) < 1e-10)
        return s.y > e.y;
    return s.x > e.x;
}

double BarEndCoordinate(int C, bool AtStart, int32_t B, int Axes)
{
    if (Axes < 1 || Axes > 3 || C < 1 || C > 3)
        return 0;
    const TVector3 p = AtStart ? StartOf(B) : EndOf(B);
    return Component(p, (C - 1 + Axes - 1) % 3 + 1);
}

bool BarParallelToAxis(int Axes, int32_t B)
{
    const TVector3 s = StartOf(B), e = EndOf(B);
    const double dx = std::fabs(e.x - s.x), dy = std::fabs(e.y - s.y), dz = std::fabs(e.z - s.z);
    switch (Axes) {
    case 1:
        return dy < kParallel && dz < kParallel;
    case 2:
        return dx < kParallel && dz < kParallel;
    case 3:
        return dx < kParallel && dy < kParallel;
    default:
        return false;
    }
}

bool BarRunsBackwards(int32_t B, int Axes)
{
    auto c = [&](int k, bool start) { return BarEndCoordinate(k, start, B, Axes); };
    int compared = 1;
    if (std::fabs(c(1, true) - c(1, false)) < kParallel) {
        if (Axes == 2) {
            const double ds = std::hypot(c(2, true), c(3, true));
            const double de = std::hypot(c(2, false), c(3, false));
            if (ds != de)
                return ds > de;
        }
        compared = std::fabs(c(3, true) - c(3, false)) < kParallel ? 2 : 3;
    } else if (BarParallelToAxis(Axes, B)) {
        return false;
    }
    return c(compared, false) < c(compared, true);
}

double SignedHalfPi(double X)
{
    if (std::fabs(X) < 1e-10)
        return 0;
    return X > 0 ? GeoHalfPi : -GeoHalfPi;
}

void MapBarLocalVector(const TMatrix4& M, double& X, double& Y, double& Z, const TVector3& /*V*/, int32_t B)
{
    if (B <= 0) {
        const double x = X, y = Y, z = Z;
        X = M(1, 1) * x + M(1, 2) * y + M(1, 3) * z + M(1, 4);
        Y = M(2, 1) * x + M(2, 2) * y + M(2, 3) * z + M(2, 4);
        Z = M(3, 1) * x + M(3, 2) * y + M(3, 3) * z + M(3, 4);
        return;
    }
    const TVector3 s = StartOf(B), e = EndOf(B);
    const TVector3 d{e.x - s.x, e.y - s.y, e.z - s.z};
    double plan = std::sqrt(d.x * d.x + d.z * d.z);
    if (plan < 1e-12)
        plan = 0;
    const double phi = std::fabs(d.x) <= 1e-10 ? SignedHalfPi(d.z) : std::atan2(d.z, d.x);
    double theta = -std::atan2(d.y, plan);
    if (std::fabs(plan) <= 1e-10)
        theta = d.y >= 0 ? -GeoHalfPi : GeoHalfPi;
    const std::array<double, 3> o = LoadPacked(*BarTable[B], &TBarData::OrientationPoint);
    const TVector3 w = RotateVector({o[0] - s.x, o[1] - s.y, o[2] - s.z}, 0, phi, theta);
    double rho = std::atan2(w.z, w.y);
    if (std::fabs(w.y) <= 1e-10)
        rho = w.z >= 0 ? GeoHalfPi : -GeoHalfPi;
    const TVector3 q = RotateVectorGuarded(RotateVector({X, Z, -Y}, rho, 0, 0), true, 0, -phi, -theta);
    X = q.x;
    Y = q.y;
    Z = q.z;
}

void LocalAxisDirection(int32_t B, double Roll, TVector3& D)
{
    double a = 0, b = 0;
    BarSlopeAndPlanAngle(B, a, b);
    // Rx(Roll) (0, 0, 1), then Ry(beta), then P.
    TVector3 v{0, -std::sin(Roll), std::cos(Roll)};
    v = {std::cos(b) * v.x - std::sin(b) * v.z, v.y, std::sin(b) * v.x + std::cos(b) * v.z};
    D = {v.x * std::cos(a) + v.y * std::sin(a), v.z, v.x * std::sin(a) - v.y * std::cos(a)};
}

void CrossProduct(const TVector3& A, const TVector3& B, TVector3& C)
{
    C = {A.y * B.z - A.z * B.y, A.z * B.x - A.x * B.z, A.x * B.y - A.y * B.x};
}

double VectorLength(const TVector3& A) { return std::sqrt(A.x * A.x + A.y * A.y + A.z * A.z); }

void ScaleVector(const TVector3& A, TVector3& C, double K) { C = {K * A.x, K * A.y, K * A.z}; }

bool SameDirection(const TVector3& A, const TVector3& B, double Tol)
{
    const double la = VectorLength(A), lb = VectorLength(B);
    if (la == 0 || lb == 0)
        return la == 0 && lb == 0;
    const TVector3 d{A.x / la - B.x / lb, A.y / la - B.y / lb, A.z / la - B.z / lb};
    return VectorLength(d) <= Tol;
}

} // namespace veltrik
