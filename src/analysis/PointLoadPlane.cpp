#include "analysis/PointLoadPlane.h"

#include <cmath>
#include <vector>

namespace veltrik {

TPointLoadPlane::TPointLoadPlane(double L, double a, double F, double M, double I1, double I2, double dI, double E)
    : FL(L), Fa(a), FF(F), FM(M), FI1(I1), FI2(I2), FdI(dI), FE(E)
{
}

TPlaneEndLoads TPointLoadPlane::EquivalentLoads() const
{
    const long double L = FL, a = Fa, b = L - a, F = FF, M = FM;
    long double VA, MA;
    if (FdI == 0.0) {
        // The consistent loads of a point force and a (right-handed -M) point moment on a clamped beam.
        VA = F * b * b * (3 * L - 2 * b) / (L * L * L) + 6 * M * a * b / (L * L * L);
        MA = F * a * b * b / (L * L) + M * b * (3 * a - L) / (L * L);
    } else {
        // Exact clamped bar with I(x) = I1 + dI x / L: from the two compatibility conditions of the bar
        // cut free at the end, integral M / I = 0 and integral M (L - x) / I = 0.
        const long double I1 = FI1, dI = FdI, I2 = I1 + dI;
        const long double l1 = std::log(I1 * L), l2 = std::log(I2 * L), la = std::log(I1 * L + dI * a);
        const long double D = (2 * I1 + dI) * (l2 - l1) - 2 * dI;
        VA = (F * (l2 * (2 * I1 * L * L + dI * (L * L + a * a)) - 2 * L * (I1 * L + dI * a) * la -
                   dI * (L - a) * (2 * L + (L - a) * l1)) -
              2 * dI * M * (a * l2 - L * la + (L - a) * l1)) /
             (D * L * L);
        MA = (F * (a * l2 * (dI * L + (2 * L - a) * I1) - L * (I1 * L + dI * a) * la -
                   (L - a) * (dI * a - I1 * (L - a) * l1)) -
              M * (l2 * (dI * L + 2 * I1 * (L - a)) - dI * L * la - 2 * (L - a) * (I1 * l1 + dI))) /
             (D * L);
    }
    // Equilibrium of the equivalent loads gives the far end.
    const long double VB = F - VA;
    const long double MB = F * a - M - MA - VB * L;
    return {static_cast<double>(VA), static_cast<double>(MA), static_cast<double>(VB), static_cast<double>(MB)};
}

TPlaneSpanRows TPointLoadPlane::ExactSpanRows(const TPlaneEndLoads& ends) const
{
    // E I w'' = M(x) = MA - VA x before the load; past it the force adds F (x - a) and the moment adds M.
    const long double MA = ends.MA, VA = ends.FA;
    const std::vector<TMomentPiece> pieces{{0.0L, Fa, {MA, -VA}},
                                           {Fa, FL, {MA - FF * static_cast<long double>(Fa) + FM, FF - VA}}};
    TPlaneSpanRows rows;
    for (int i = 0; i < StationCount; ++i) {
        const long double x = static_cast<long double>(i) / 10 * FL;
        const bool after = x > Fa;
        const long double I = FI1 + FdI * x / FL;
        const long double M = MA - VA * x + (after ? FF * (x - Fa) + FM : 0.0L);
        const long double V = -VA + (after ? FF : 0.0);
        rows.W[i] = static_cast<double>(DeflectionOverLinearInertia(pieces, FI1, FdI / FL, x) / FE);
        rows.W2[i] = static_cast<double>(M / (FE * I));
        rows.W3[i] = static_cast<double>(V / (FE * I));
    }
    return rows;
}

void TPointLoadPlane::ClampedPolynomials(const TPlaneEndLoads& ends, std::array<double, 6>& before,
                                         std::array<double, 6>& after) const
{
    const double EI = FE * (FI1 + FI2) / 2.0, L = FL;
    const double MA = ends.MA, VA = ends.FA, MB = ends.MB, VB = ends.FB;
    // Before: (MA x^2 / 2 - VA x^3 / 6) / EI; after: (-MB s^2 / 2 - VB s^3 / 6) / EI with s = L - x.
    before = {0.0, 0.0, MA / 2 / EI, -VA / 6 / EI, 0.0, 0.0};
    after = {(-MB * L * L / 2 - VB * L * L * L / 6) / EI,
             (MB * L + VB * L * L / 2) / EI,
             (-MB / 2 - VB * L / 2) / EI,
             VB / 6 / EI,
             0.0,
             0.0};
}

TPlaneSpanRows TPointLoadPlane::SimplySupportedSpanRows() const
{
    const double L = FL, a = Fa, b = L - a, EI = FE * FI1, F = FF;
    TPlaneSpanRows rows;
    for (int i = 0; i < StationCount; ++i) {
        const double x = static_cast<double>(i) / 10.0 * L;
        if (x <= a) {
            rows.W[i] = F * b * x * (L * L - b * b - x * x) / (6 * EI * L);
            rows.W2[i] = -F * b * x / (EI * L);
            rows.W3[i] = -F * b / (EI * L);
        } else {
            const double s = L - x;
            rows.W[i] = F * a * s * (L * L - a * a - s * s) / (6 * EI * L);
            rows.W2[i] = -F * a * s / (EI * L);
            rows.W3[i] = F * a / (EI * L);
        }
    }
    return rows;
}

TPointLoadPlane::TCompressionTerms TPointLoadPlane::CompressionTerms(const TPlaneEndLoads& ends, double N) const
{
    TCompressionTerms r;
    if (!(N > 0.0))
        return r;
    const double L = FL, a = Fa;
    // The curvature of w0 with the inertia its shape was made with: the mean of a bar that counts as
    // prismatic, the linear law of a tapered one.
    const auto inertia = [&](double x) { return FdI == 0.0 ? (FI1 + FI2) / 2.0 : FI1 + FdI * x / L; };
    const auto load = [&](double x, bool after) {
        const double M = ends.MA - ends.FA * x + (after ? FF * (x - a) + FM : 0.0);
        return -N * M / (FE * inertia(x));
    };
    // The load is linear on each side of the point load on a prismatic bar. On a tapered one it is taken as
    // linear between its exact values on eight stretches of each side: the load has neither resultant nor
    // moment, so the clamping moments it gives are the small rest of large contributions, and one linear
    // stretch a side would miss them by several per cent where the inertia grows by half. A side of no
    // length carries none.
    std::vector<TLineLoadPlane> sides;
    const int stretches = FdI == 0.0 ? 1 : 8;
    for (int k = 0; k < stretches; ++k) {
        const double x0 = a * k / stretches, x1 = a * (k + 1) / stretches;
        sides.emplace_back(L, x0, L - x1, load(x0, false), load(x1, false), FI1, FI2, FdI, FE);
        const double y0 = a + (L - a) * k / stretches, y1 = a + (L - a) * (k + 1) / stretches;
        sides.emplace_back(L, y0, L - y1, load(y0, true), load(y1, true), FI1, FI2, FdI, FE);
    }
    for (const TLineLoadPlane& side : sides) {
        const TPlaneEndLoads e = side.FixedEndForces();
        const TPlaneSpanRows rows = side.ClampedSpanRows(e);
        r.Ends.FA += e.FA, r.Ends.MA += e.MA, r.Ends.FB += e.FB, r.Ends.MB += e.MB;
        for (int i = 0; i < StationCount; ++i) {
            r.Rows.W[i] += rows.W[i];
            r.Rows.W2[i] += rows.W2[i];
        }
    }
    // The load -N w0'' has neither resultant nor moment (w0 and w0' are 0 at both clamped ends): its end
    // forces are the shear pair of its end moments alone (on a tapered bar, where the load above is linear
    // between exact values, they are set so), and the shear it adds along the bar is their constant, over
    // the bending stiffness the rows above are taken with.
    r.Ends.FA = (r.Ends.MA + r.Ends.MB) / L;
    r.Ends.FB = -r.Ends.FA;
    for (int i = 0; i < StationCount; ++i) {
        const double x = static_cast<double>(i) / 10.0 * L;
        r.Rows.W3[i] = -r.Ends.FA / (FE * (FI1 + FdI * x / L));
    }
    return r;
}

} // namespace veltrik
