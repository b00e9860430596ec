#include "analysis/TRaamwerkStaaf.h"

#include <array>
#include <cmath>
#include <cstring>

#include "analysis/LineLoadPlane.h"
#include "base/Errors.h"
#include "base/MathHelpers.h"
#include "platform/SlotPool.h"

namespace veltrik {

void* TRaamwerkStaaf::operator new(std::size_t Size)
{
    return TPooledAllocation<TRaamwerkStaaf>::New(Size);
}

void TRaamwerkStaaf::operator delete(void* Bar, std::size_t Size) noexcept
{
    TPooledAllocation<TRaamwerkStaaf>::Delete(Bar, Size);
}

TRaamwerkStaaf::TRaamwerkStaaf(TKnoop* nodeA, TKnoop* nodeB, const TVec3& referencePoint, double axisAngle,
                               double eccentricityY, double eccentricityZ, double areaStart, double areaEnd,
                               double inertiaYStart, double inertiaYEnd, double inertiaZStart, double inertiaZEnd,
                               double torsionStart, double torsionEnd, double elasticModulus, double shearModulus,
                               double thermalExpansion, double density, double modulusYStart, double modulusY2Start,
                               double modulusYEnd, double modulusY2End, double modulusZStart, double modulusZ2Start,
                               double modulusZEnd, double modulusZ2End, int loadCaseCount)
    : TConstructieBalk(nodeA, nodeB, loadCaseCount, referencePoint, axisAngle, eccentricityY, eccentricityZ)
{
    SetSecondOrderAxialForce(0.0);
    SetSectionValues(areaStart, areaEnd, inertiaYStart, inertiaYEnd, inertiaZStart, inertiaZEnd, torsionStart,
                     torsionEnd, elasticModulus, shearModulus, thermalExpansion, density, modulusYStart, modulusY2Start,
                     modulusYEnd, modulusY2End, modulusZStart, modulusZ2Start, modulusZEnd, modulusZ2End);
}

namespace {

// Bending terms of one plane for I(x) = (a (1 - xi) + b xi)^3: each is the integral of E I(x) Ni'' Nj''
// with the cubic Hermite shape functions, which for a = b reduce to 12EI/L3, 6EI/L2, 4EI/L and 2EI/L.
struct TBendingTerms {
    double s, m1, m2, r11, r22, r12;
};

// a1, a2 and b1, b2: the powers 1/3 and 2/3 of I1 and I2.
TBendingTerms BendingTerms(double E, double L, double L2, double L3, double I1, double I2, double a1, double a2,
                           double b1, double b2)
{
    const double a3 = I1, b3 = I2, a2b = a2 * b1, ab2 = a1 * b2;
    TBendingTerms t;
    t.s = 3.0 * E / (5.0 * L3) * (7 * a3 + 3 * a2b + 3 * ab2 + 7 * b3);
    t.m1 = 3.0 * E / (5.0 * L2) * (5 * a3 + 2 * a2b + ab2 + 2 * b3);
    t.m2 = 3.0 * E / (5.0 * L2) * (2 * a3 + a2b + 2 * ab2 + 5 * b3);
    t.r11 = E / (5.0 * L) * (11 * a3 + 5 * a2b + 2 * ab2 + 2 * b3);
    t.r22 = E / (5.0 * L) * (2 * a3 + 2 * a2b + 5 * ab2 + 11 * b3);
    t.r12 = E / (5.0 * L) * (4 * a3 + a2b + ab2 + 4 * b3);
    return t;
}

} // namespace

double TRaamwerkStaaf::MemoPower(TPowerMemo& Memo, double Base, double Exponent) const
{
    // Compared by bits, so that -0.0 and 0.0 or two NaNs never stand in for one another.
    if (!Memo.Set || std::memcmp(&Memo.Base, &Base, sizeof Base) != 0 ||
        std::memcmp(&Memo.Exponent, &Exponent, sizeof Exponent) != 0) {
        const double value = PowerReal(Base, Exponent); // may throw: then nothing is kept
        Memo.Base = Base;
        Memo.Exponent = Exponent;
        Memo.Value = value;
        Memo.Set = true;
    }
    return Memo.Value;
}

void TRaamwerkStaaf::FillStiffness(const TAxes3& R, TMatrix1212& K) const
{
    // All powers first: a negative inertia throws here, before the matrix is touched.
    const double L = Length, L2 = L * L, L3 = MemoPower(FPowers[8], L, 3.0), E = ElasticModulus;
    constexpr double third = 1.0 / 3.0, twoThirds = 2.0 / 3.0;
    const double zs1 = MemoPower(FPowers[0], InertiaZStart, third), zs2 = MemoPower(FPowers[1], InertiaZStart, twoThirds);
    const double ze1 = MemoPower(FPowers[2], InertiaZEnd, third), ze2 = MemoPower(FPowers[3], InertiaZEnd, twoThirds);
    const double ys1 = MemoPower(FPowers[4], InertiaYStart, third), ys2 = MemoPower(FPowers[5], InertiaYStart, twoThirds);
    const double ye1 = MemoPower(FPowers[6], InertiaYEnd, third), ye2 = MemoPower(FPowers[7], InertiaYEnd, twoThirds);
    const TBendingTerms y = BendingTerms(E, L, L2, L3, InertiaZStart, InertiaZEnd, zs1, zs2, ze1, ze2); // x-y plane
    const TBendingTerms z = BendingTerms(E, L, L2, L3, InertiaYStart, InertiaYEnd, ys1, ys2, ye1, ye2); // x-z plane
    const double kN = E * (AreaStart + AreaEnd) / (2.0 * L);
    const double kT = ShearModulus * (TorsionStart + TorsionEnd) / (2.0 * L);
    // Geometric terms of the compression P: integrals of P Ni' Nj' with the same shape functions.
    struct TGeometricTerms {
        double s, m, r, r12;
    };
    auto geometric = [L](double P) {
        return TGeometricTerms{6.0 * P / (5.0 * L), P / 10.0, 2.0 * P * L / 15.0, P * L / 30.0};
    };
    const TGeometricTerms gy = geometric((GeometricPlanes & 1) ? AxialCompression : 0.0);
    const TGeometricTerms gz = geometric((GeometricPlanes & 2) ? AxialCompression : 0.0);

    double Kl[12][12] = {};
    auto set = [&Kl](int i, int j, double v) { Kl[i - 1][j - 1] = Kl[j - 1][i - 1] = v; };
    set(1, 1, kN), set(7, 7, kN), set(1, 7, -kN);
    set(4, 4, kT), set(10, 10, kT), set(4, 10, -kT);
    set(2, 2, y.s - gy.s), set(8, 8, y.s - gy.s), set(2, 8, gy.s - y.s);
    set(2, 6, y.m1 - gy.m), set(6, 8, gy.m - y.m1);
    set(2, 12, y.m2 - gy.m), set(8, 12, gy.m - y.m2);
    set(6, 6, y.r11 - gy.r), set(12, 12, y.r22 - gy.r), set(6, 12, y.r12 + gy.r12);
    // In the x-z plane the rotation about y is minus the slope dw/dx.
    set(3, 3, z.s - gz.s), set(9, 9, z.s - gz.s), set(3, 9, gz.s - z.s);
    set(3, 5, gz.m - z.m1), set(5, 9, z.m1 - gz.m);
    set(3, 11, gz.m - z.m2), set(9, 11, z.m2 - gz.m);
    set(5, 5, z.r11 - gz.r), set(11, 11, z.r22 - gz.r), set(5, 11, z.r12 + gz.r12);

    // K = T^T Kl T with T = diag(R, R, R, R), block by block: K_pq = R^T Kl_pq R.
    for (int p = 0; p < 4; ++p)
        for (int q = p; q < 4; ++q) {
            double KR[3][3];
            for (int u = 0; u < 3; ++u)
                for (int beta = 0; beta < 3; ++beta) {
                    double s = 0.0;
                    for (int v = 0; v < 3; ++v)
                        s += Kl[3 * p + u][3 * q + v] * R(v, beta);
                    KR[u][beta] = s;
                }
            for (int alpha = 0; alpha < 3; ++alpha)
                for (int beta = 0; beta < 3; ++beta) {
                    const int i = 3 * p + alpha, j = 3 * q + beta;
                    if (j < i)
                        continue;
                    double s = 0.0;
                    for (int u = 0; u < 3; ++u)
                        s += R(u, alpha) * KR[u][beta];
                    K.SetSymmetric(i + 1, j + 1, s);
                }
        }
}

void TRaamwerkStaaf::ComputeGlobalStiffness()
{
    FillStiffness(LocalAxes, Stiffness);
}

std::array<double, 13> TRaamwerkStaaf::StiffnessInputs() const
{
    // clang-format off
    return {Length,        ElasticModulus, ShearModulus,  AreaStart,    AreaEnd,      InertiaYStart,
            InertiaYEnd,   InertiaZStart,  InertiaZEnd,   TorsionStart, TorsionEnd,   AxialCompression,
            static_cast<double>(GeometricPlanes)};
    // clang-format on
}

void TRaamwerkStaaf::LocalStiffness(TMatrix1212& K) const
{
    const std::array<double, 13> inputs = StiffnessInputs();
    // Compared by bits: the memo stands in only for exactly the values it was computed from.
    if (FLocal && std::memcmp(FLocal->Inputs.data(), inputs.data(), sizeof(double) * inputs.size()) == 0) {
        K = FLocal->K;
        return;
    }
    FillStiffness(TAxes3{}, K);
    // A copy of the element (its pieces) gets a memo of its own.
    if (!FLocal || FLocal.use_count() > 1)
        FLocal = std::allocate_shared<TLocalMemo>(TSlotPoolAllocator<TLocalMemo>()); // one per bar: pooled
    FLocal->Inputs = inputs;
    FLocal->K = K;
}

void TRaamwerkStaaf::LocalStiffnessOnce(TMatrix1212& K) const
{
    FillStiffness(TAxes3{}, K);
}

void TRaamwerkStaaf::BuildStiffnessMatrix(bool ApplyOffsets)
{
    ComputeGlobalStiffness();
    const double offsets = std::fabs(OffsetX[0]) + std::fabs(OffsetX[1]) + std::fabs(OffsetY[0]) +
                           std::fabs(OffsetY[1]) + std::fabs(OffsetZ[0]) + std::fabs(OffsetZ[1]);
    if (ApplyOffsets && offsets != 0.0)
        ApplyEndOffsets();
}

TMatrix1212& TRaamwerkStaaf::StiffnessMatrix(bool Rebuild)
{
    if (Rebuild)
        BuildStiffnessMatrix(true);
    return Stiffness;
}

bool TRaamwerkStaaf::HasStiffness() const
{
    return AreaStart * AreaEnd * InertiaYStart * InertiaYEnd * InertiaZStart * InertiaZEnd * TorsionStart * TorsionEnd *
               ElasticModulus * ShearModulus !=
           0.0;
}

void TRaamwerkStaaf::ComputeDisplacementLine(int LoadCase, const TVec3& TranslationA, const TVec3& TranslationB,
                                             const TVec3& RotationA, const TVec3& RotationB,
                                             std::array<TVec3, StationCount>& Line)
{
    const double L = Length;
    Line[0] = TranslationA;
    Line[StationCount - 1] = TranslationB;
    const TVec3 uA = LocalAxes.ToLocal(TranslationA), uB = LocalAxes.ToLocal(TranslationB);
    const TVec3 tA = LocalAxes.ToLocal(RotationA), tB = LocalAxes.ToLocal(RotationB);
    TStationRow x0, y0, z0;
    GetSpanLine(LoadCase, 'X', 0, x0);
    GetSpanLine(LoadCase, 'Y', 0, y0);
    GetSpanLine(LoadCase, 'Z', 0, z0);
    // A compression of a second-order run bends the bar further between its ends: to first order in N, as
    // the geometric stiffness is, by the clamped deflection under the load -N w'' that the compression
    // exerts on the cubic (E I w'''' + N w'' = 0), a load linear along the bar. A bar in tension keeps the
    // cubic, as its loads keep their first-order terms: the first-order term of a large tension would
    // overshoot the straightening.
    const auto addBow = [&](TStationRow& row, double N, double slopeA, double slopeB, double uA, double uB, double I1,
                            double I2) {
        if (!(N > 0.0))
            return;
        const double chord = (uB - uA) / L, yA = slopeA - chord, yB = slopeB - chord;
        // w - chord = L t (1 - t)^2 yA - L t^2 (1 - t) yB, so L w'' = (6t - 4) yA + (6t - 2) yB.
        const double qStart = N * (4 * yA + 2 * yB) / L, qEnd = -N * (2 * yA + 4 * yB) / L;
        const TLineLoadPlane plane(L, 0.0, 0.0, qStart, qEnd, I1, I2, 0.0, ElasticModulus);
        const std::array<double, 6> c = plane.FullLengthClampedPolynomial();
        for (int i = 1; i < StationCount - 1; ++i) {
            const double x = static_cast<double>(i) / 10.0 * L;
            row[i] += x * x * (c[2] + x * (c[3] + x * (c[4] + x * c[5])));
        }
    };
    addBow(y0, (GeometricPlanes & 1) ? AxialCompression : 0.0, tA.Z, tB.Z, uA.Y, uB.Y, InertiaZStart, InertiaZEnd);
    addBow(z0, (GeometricPlanes & 2) ? AxialCompression : 0.0, -tA.Y, -tB.Y, uA.Z, uB.Z, InertiaYStart, InertiaYEnd);
    for (int i = 1; i < StationCount - 1; ++i) {
        const double xi = static_cast<double>(i) / 10.0;
        // Cubic Hermite shape functions of the prismatic beam.
        const double H1 = 2 * xi * xi * xi - 3 * xi * xi + 1, H2 = xi * xi * xi - 2 * xi * xi + xi;
        const double H3 = 3 * xi * xi - 2 * xi * xi * xi, H4 = xi * xi * xi - xi * xi;
        TVec3 u;
        u.X = uA.X + (uB.X - uA.X) * xi + x0[i];
        u.Y = H1 * uA.Y + H2 * L * tA.Z + H3 * uB.Y + H4 * L * tB.Z + y0[i];
        u.Z = H1 * uA.Z - H2 * L * tA.Y + H3 * uB.Z - H4 * L * tB.Y + z0[i];
        Line[i] = LocalAxes.ToGlobal(u, AxesDeterminant);
    }
}

} // namespace veltrik
