#include "analysis/LineLoadPlane.h"

#include <cmath>

namespace veltrik {

namespace {
// Points of the trapezoidal rule of the numeric case: 1000 intervals.
constexpr int kIntervals = 1000;

// (x - a)^n as a polynomial in x.
TPolynomial ShiftedPower(long double a, int n)
{
    TPolynomial p{1.0L};
    for (int i = 0; i < n; ++i)
        p = Multiply(p, {-a, 1.0L});
    return p;
}

TPolynomial Add(TPolynomial a, const TPolynomial& b, long double factor = 1.0L)
{
    if (a.size() < b.size())
        a.resize(b.size());
    for (size_t i = 0; i < b.size(); ++i)
        a[i] += factor * b[i];
    return a;
}
} // namespace

TLineLoadPlane::TLineLoadPlane(double L, double a, double b, double q1, double q2, double I1, double I2, double dI,
                               double E)
    : FL(L), FA0(a), FB0(b), Fc(L - a - b), Fq1(q1), Fdq(q2 - q1), FI1(I1), FI2(I2), FdI(dI), FE(E)
{
    // A stretch of no length carries no load; its intensity law would divide by zero.
    FLoad = {a, L - b, HasLoadedLength() ? q1 : 0.0, HasLoadedLength() ? (q2 - q1) / Fc : 0.0};
    FR0 = FLoad.Moment(1, L) / L;
}

long double TLineLoadPlane::SimpleSpanMoment(long double x) const
{
    // M0 = R0 x - integral of q (x - xi) over [0, x], sagging positive; R0 = integral q (L - xi) / L.
    return FR0 * x - FLoad.Moment(1, x);
}

long double TLineLoadPlane::SimpleSpanShear(long double x) const
{
    return FR0 - FLoad.Moment(0, x);
}

long double TLineLoadPlane::FlexibilityDeterminant() const
{
    const long double L = FL, I1 = FI1, dI = FdI, L6 = L * L * L * L * L * L;
    if (dI == 0.0L)
        return L6 / (12 * I1 * I1);
    const long double lambda = std::log((I1 + dI) * L) - std::log(I1 * L);
    return L6 * ((2 * I1 + dI) * lambda / (2 * dI * dI * dI) - 1 / (dI * dI));
}

TPlaneEndLoads TLineLoadPlane::FixedEndForces() const
{
    if (!HasLoadedLength() || IsUnloaded())
        return {};
    if (!IsTapered())
        return IsFullLength() ? PrismaticFullLength() : PrismaticPartial();
    return IsFullLength() ? TaperedFullLength() : TaperedPartial();
}

TPlaneEndLoads TLineLoadPlane::PrismaticFullLength() const
{
    const double L = FL, q1 = Fq1, dq = Fdq;
    return {q1 * L / 2 + 0.15 * dq * L, q1 * L * L / 12 + dq * L * L / 30, q1 * L / 2 + 0.35 * dq * L,
            -q1 * L * L / 12 - dq * L * L / 20};
}

TPlaneEndLoads TLineLoadPlane::PrismaticPartial() const
{
    // Exact loads of the clamped prismatic bar; the integrands are polynomials of degree 4 at most.
    const long double L = FL, L2 = L * L, L3 = L2 * L;
    const auto over = [this](auto g) {
        return Gauss3(FLoad.a, FLoad.e, [&](long double xi) { return FLoad.IntensityAt(xi) * g(xi); });
    };
    const long double FA = over([&](long double xi) { return (L - xi) * (L - xi) * (L + 2 * xi) / L3; });
    const long double MA = over([&](long double xi) { return xi * (L - xi) * (L - xi) / L2; });
    const long double FB = over([&](long double xi) { return xi * xi * (3 * L - 2 * xi) / L3; });
    const long double MB = -over([&](long double xi) { return xi * xi * (L - xi) / L2; });
    return {static_cast<double>(FA), static_cast<double>(MA), static_cast<double>(FB), static_cast<double>(MB)};
}

TPlaneEndLoads TLineLoadPlane::TaperedFullLength() const
{
    // Exact loads for I(x) = I1 + dI x / L: a uniform part in q1 and a triangular part in dq.
    const long double L = FL, q1 = Fq1, dq = Fdq, I1 = FI1, dI = FdI;
    const long double lambda = std::log((I1 + dI) / I1);
    const long double K = (2 * I1 + dI) * lambda - 2 * dI;
    const long double dI2 = dI * dI, dI3 = dI2 * dI, I1s = I1 * I1, I1c = I1s * I1;
    const long double FA =
        L * q1 * (2 * (dI2 - 3 * I1s) * lambda - 3 * dI * (dI - 2 * I1)) / (6 * dI * K) +
        L * dq * (3 * (dI3 + 4 * I1c) * lambda - 2 * dI * (2 * dI2 - 3 * dI * I1 + 6 * I1s)) / (36 * dI2 * K);
    const long double FB =
        L * q1 * (2 * (3 * I1s + 6 * dI * I1 + 2 * dI2) * lambda - 3 * dI * (3 * dI + 2 * I1)) / (6 * dI * K) +
        L * dq * (3 * (5 * dI3 + 12 * dI2 * I1 - 4 * I1c) * lambda - 2 * dI * (16 * dI2 + 3 * dI * I1 - 6 * I1s)) /
            (36 * dI2 * K);
    const long double MA =
        -L * L * q1 * (2 * I1 * (3 * I1 + 2 * dI) * lambda - dI * (6 * I1 + dI)) / (12 * dI * K) -
        L * L * dq * (3 * I1 * (dI2 - 2 * I1s) * lambda - dI * (dI2 + 3 * dI * I1 - 6 * I1s)) / (36 * dI2 * K);
    const long double MB =
        -L * L * q1 * (2 * (3 * I1s + 4 * dI * I1 + dI2) * lambda - dI * (5 * dI + 6 * I1)) / (12 * dI * K) -
        L * L * dq * (3 * (dI3 + 3 * dI2 * I1 - 2 * I1c) * lambda - dI * (7 * dI2 + 3 * dI * I1 - 6 * I1s)) /
            (36 * dI2 * K);
    return {static_cast<double>(FA), static_cast<double>(MA), static_cast<double>(FB), static_cast<double>(MB)};
}

void TLineLoadPlane::NumericEndMoments(long double& MsA, long double& MsB) const
{
    const double L = FL, h = L / kIntervals;
    // M0 = R0 x - Q1(x) in plain doubles: Q1 is 0 before the stretch, q1 t^2/2 + k t^3/6 on it (t = x - a)
    // and W x - (first moment of the load) past it.
    const double a = static_cast<double>(FLoad.a), e = static_cast<double>(FLoad.e);
    const double q1 = static_cast<double>(FLoad.q1), k3 = static_cast<double>(FLoad.k) / 6.0;
    const double R0 = static_cast<double>(FR0), W = static_cast<double>(FLoad.Moment(0, FL));
    const double firstMoment = static_cast<double>(FL * FLoad.Moment(0, FL) - FLoad.Moment(1, FL));
    const double I1 = FI1, dIdx = FdI / FL;
    double S1 = 0, S2 = 0, f11 = 0, f22 = 0, f12 = 0;
    for (int k = 0; k <= kIntervals; ++k) {
        const double x = k * h;
        const double w = (k == 0 || k == kIntervals) ? 0.5 : 1.0;
        const double wOverI = w / (I1 + dIdx * x);
        const double t = x - a;
        const double Q1 = x <= a ? 0.0 : (x <= e ? t * t * (q1 / 2 + k3 * t) : W * x - firstMoment);
        const double M0 = R0 * x - Q1;
        S1 += M0 * (L - x) * wOverI;
        S2 += M0 * x * wOverI;
        f11 += (L - x) * (L - x) * wOverI;
        f22 += x * x * wOverI;
        f12 += x * (L - x) * wOverI;
    }
    S1 *= h, S2 *= h, f11 *= h, f22 *= h, f12 *= h;
    // No end rotation of the clamped bar: S1 + (MsA f11 + MsB f12) / L = 0 and S2 + (MsA f12 + MsB f22) / L = 0.
    const long double D = FlexibilityDeterminant();
    MsA = -L * (S1 * f22 - S2 * f12) / D;
    MsB = -L * (S2 * f11 - S1 * f12) / D;
}

TPlaneEndLoads TLineLoadPlane::TaperedPartial() const
{
    NumericEndMoments(FMsA, FMsB);
    const long double L = FL;
    // The static moments of the load about the two ends, exact: sampling the load on the grid would
    // count its jumps at the ends of the stretch with full weight and break the equilibrium.
    const long double R1 = FLoad.Moment(1, L);
    const long double R2 = L * FLoad.Moment(0, L) - R1;
    const long double FA = R1 / L + (FMsB - FMsA) / L;
    const long double FB = R2 / L - (FMsB - FMsA) / L;
    return {static_cast<double>(FA), static_cast<double>(-FMsA), static_cast<double>(FB), static_cast<double>(FMsB)};
}

std::array<double, 6> TLineLoadPlane::FullLengthClampedPolynomial() const
{
    const double L = FL, q1 = Fq1, dq = Fdq, EIm = FE * (FI1 + FI2) / 2.0;
    return {0.0,
            0.0,
            L * L * (q1 / 24 + dq / 60) / EIm,
            -L * (q1 / 12 + dq / 40) / EIm,
            q1 / (24 * EIm),
            dq / (120 * EIm * L)};
}

TPlaneSpanRows TLineLoadPlane::SimplySupportedSpanRows() const
{
    const double L = FL, EI = FE * FI1, q1 = Fq1, dq = Fdq;
    TPlaneSpanRows rows;
    for (int i = 0; i < StationCount; ++i) {
        const double x = static_cast<double>(i) / 10.0 * L, xi = x / L;
        // Uniform part plus the triangular part growing from 0 at the start to dq at the end.
        rows.W[i] = q1 * L * L * L * L / (24 * EI) * (xi - 2 * xi * xi * xi + xi * xi * xi * xi) +
                    dq * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) / (360 * L * EI);
        rows.W2[i] = static_cast<double>(-SimpleSpanMoment(x) / EI);
        rows.W3[i] = static_cast<double>(-SimpleSpanShear(x) / EI);
    }
    return rows;
}

TPlaneSpanRows TLineLoadPlane::ClampedSpanRows(const TPlaneEndLoads& ends) const
{
    TPlaneSpanRows rows;
    if (!HasLoadedLength() || IsUnloaded())
        return rows;
    if (IsTapered() && !IsFullLength())
        return TaperedPartialSpanRows();
    const long double FA = ends.FA, MA = ends.MA, E = FE;
    // E I_ref w'' = MA - FA x + integral q (x - xi); w(0) = w'(0) = 0.
    const std::vector<TMomentPiece> full{{0.0L, FL, {MA, -FA, Fq1 / 2.0L, Fdq / (6.0L * FL)}}};
    for (int i = 0; i < StationCount; ++i) {
        const long double x = static_cast<long double>(i) / 10 * FL;
        const long double M = MA - FA * x + FLoad.Moment(1, x);
        const long double V = -FA + FLoad.Moment(0, x);
        if (!IsTapered()) {
            const long double EI = E * FI1;
            rows.W[i] = static_cast<double>((MA * x * x / 2 - FA * x * x * x / 6 + FLoad.Moment(3, x)) / EI);
            rows.W2[i] = static_cast<double>(M / EI);
            rows.W3[i] = static_cast<double>(V / EI);
        } else {
            const long double EI = E * InertiaAt(x);
            rows.W[i] = static_cast<double>(DeflectionOverLinearInertia(full, FI1, FdI / FL, x) / E);
            rows.W2[i] = static_cast<double>(M / EI);
            rows.W3[i] = static_cast<double>(V / EI);
        }
    }
    return rows;
}

TPlaneSpanRows TLineLoadPlane::TaperedPartialSpanRows() const
{
    const long double L = FL, E = FE, MsA = FMsA, MsB = FMsB;
    // Curvature numerator -(M0 + MsA (1 - x/L) + MsB x/L) with M0 = R0 x - Q1(x): a polynomial on each of
    // the three stretches, so the deflection is the exact double integral of the same curvature.
    const TPolynomial base{-MsA, -FR0 + MsA / L - MsB / L};
    const long double a = FLoad.a, e = FLoad.e, k = FLoad.k, q1 = FLoad.q1;
    const TPolynomial inside =
        Add(Add(base, ShiftedPower(a, 2), q1 / 2), ShiftedPower(a, 3), k / 6); // Q1 on the stretch
    const long double W = FLoad.Moment(0, L), firstMoment = L * W - FLoad.Moment(1, L);
    const TPolynomial past = Add(base, {-firstMoment, W}); // Q1 = W x - integral xi q beyond it
    const std::vector<TMomentPiece> pieces{{0.0L, a, base}, {a, e, inside}, {e, L, past}};

    TPlaneSpanRows rows;
    for (int i = 0; i < StationCount; ++i) {
        const long double x = static_cast<long double>(i) / 10 * L;
        const long double EI = E * InertiaAt(x);
        rows.W[i] = static_cast<double>(DeflectionOverLinearInertia(pieces, FI1, FdI / L, x) / E);
        rows.W2[i] = static_cast<double>(-(SimpleSpanMoment(x) + MsA * (1 - x / L) + MsB * x / L) / EI);
        rows.W3[i] = static_cast<double>(-(SimpleSpanShear(x) + (MsB - MsA) / L) / EI);
    }
    return rows;
}

} // namespace veltrik
