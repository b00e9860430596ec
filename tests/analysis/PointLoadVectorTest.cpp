#include <gtest/gtest.h>

#include "analysis/ElementTestSupport.h"

using namespace veltrik;
using namespace veltrik::test;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double L = 5.0;

std::unique_ptr<TConstructieBalk> BarOnX(TTwoNodes& n, const TBarSection& s, bool truss = false)
{
    // Along +X with AxisAngle a right angle: local axes are the global ones.
    if (truss)
        return MakeTruss(n, s, kPi / 2);
    return MakeFrame(n, s, kPi / 2);
}

// Cubic Hermite functions of the prismatic beam and their slopes: the work-equivalent end loads of a
// point force P are P Ni(a), those of a right-handed point moment M0 are M0 Ni'(a).
double N(int i, double x)
{
    const double xi = x / L;
    switch (i) {
    case 0:
        return 1 - 3 * xi * xi + 2 * xi * xi * xi;
    case 1:
        return L * (xi - 2 * xi * xi + xi * xi * xi);
    case 2:
        return 3 * xi * xi - 2 * xi * xi * xi;
    default:
        return L * (xi * xi * xi - xi * xi);
    }
}
double dN(int i, double x)
{
    const double xi = x / L;
    switch (i) {
    case 0:
        return (-6 * xi + 6 * xi * xi) / L;
    case 1:
        return 1 - 4 * xi + 3 * xi * xi;
    case 2:
        return (6 * xi - 6 * xi * xi) / L;
    default:
        return 3 * xi * xi - 2 * xi;
    }
}

TClampedReference PointReference(double a, double F, double Mz, double I1, double I2, double E)
{
    // The point moment is given turning in the negative sense about z, so the bending moment E I w''
    // steps up by Mz past the load (its right-handed value is -Mz).
    TClampedReference r;
    r.L = L, r.E = E;
    r.I = [=](double x) { return I1 + (I2 - I1) * x / L; };
    r.LoadMoment = [=](double x) { return x > a ? F * (x - a) + Mz : 0.0; };
    r.LoadTotal = F;
    r.Breaks = {a};
    r.Solve();
    return r;
}

} // namespace

TEST(PointLoadVector, PrismaticLoadsAreTheWorkEquivalentLoads)
{
    const double P = 7.0, M = 3.0;
    for (double a : {0.0, 1.3, 2.5, 4.2, L}) {
        SCOPED_TRACE(a);
        TTwoNodes n({0, 0, 0}, {L, 0, 0});
        auto bar = BarOnX(n, TBarSection{});
        TEndVector e;
        bar->PointLoadVector(1, 0, {a, a, a, 0, P, -2 * P, 0, M, M}, e);
        // x-y plane: force P along y and a right-handed moment -M about z.
        const int dofsY[4] = {1, 5, 7, 11};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(e[dofsY[i]], P * N(i, a) + (-M) * dN(i, a), 1e-12) << i;
        // x-z plane: force -2P along z and a right-handed moment -M about y; theta_y = -dw/dx, so the
        // rotational loads of a force are -P N and a moment about y works through -N'.
        const int dofsZ[4] = {2, 4, 8, 10};
        const double sign[4] = {1, -1, 1, -1};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(e[dofsZ[i]], sign[i] * (-2 * P) * N(i, a) + (-M) * (i % 2 ? 1.0 : -1.0) * dN(i, a), 1e-12) << i;
    }
}

TEST(PointLoadVector, LoadOnTheStartNodeGoesToTheStartNode)
{
    TTwoNodes n({0, 0, 0}, {L, 0, 0});
    auto bar = BarOnX(n, TBarSection{});
    TEndVector e;
    bar->PointLoadVector(1, 0, {0, 0, 0, 1, 2, 3, 4, 5, 6}, e);
    const TEndVector expected{1, 2, 3, -4, -5, -6, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(e[i], expected[i], 1e-12) << i;
    TStationRow u;
    bar->GetSpanLine(1, 'X', 0, u);
    for (double v : u)
        EXPECT_NEAR(v, 0.0, 1e-18);
}

TEST(PointLoadVector, TaperedLoadsAndShapesMatchTheClampedBeam)
{
    struct TCase {
        const char* name;
        double a, F, Mz, I1, I2;
    };
    const TCase cases[] = {
        {"prismatic reference check", 1.7, 10.0, 4.0, 5e-5, 5e-5},
        {"widening, force", 1.7, 10.0, 0.0, 5e-5, 9e-5},
        {"narrowing, force and moment", 3.2, -6.0, 5.0, 4e-4, 3e-5},
        {"just above the 2 % threshold", 2.0, 10.0, 2.0, 5e-5, 5.15e-5},
    };
    const double E = 2.1e8;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TClampedReference ref = PointReference(c.a, c.F, c.Mz, c.I1, c.I2, E);
        if (c.I1 == c.I2) {
            // The reference with constant inertia reproduces the work-equivalent loads (this fixes the
            // sense in which it takes the moment).
            EXPECT_NEAR(ref.FA, c.F * N(0, c.a) - c.Mz * dN(0, c.a), 1e-9);
            EXPECT_NEAR(ref.MA, c.F * N(1, c.a) - c.Mz * dN(1, c.a), 1e-9);
            EXPECT_NEAR(ref.MB, c.F * N(3, c.a) - c.Mz * dN(3, c.a), 1e-9);
            continue;
        }
        TBarSection s;
        s.Iz1 = c.I1, s.Iz2 = c.I2;
        TTwoNodes n({0, 0, 0}, {L, 0, 0});
        auto bar = BarOnX(n, s);
        TEndVector e;
        bar->PointLoadVector(1, 0, {c.a, c.a, c.a, 0, c.F, 0, 0, 0, c.Mz}, e);
        EXPECT_NEAR(e[1], ref.FA, 1e-8);
        EXPECT_NEAR(e[5], ref.MA, 1e-8);
        EXPECT_NEAR(e[7], ref.FB, 1e-8);
        EXPECT_NEAR(e[11], ref.MB, 1e-8);

        TStationRow w, w2, w3;
        bar->GetSpanLine(1, 'Y', 0, w);
        bar->GetSpanLine(1, 'Y', 2, w2);
        bar->GetSpanLine(1, 'Y', 3, w3);
        for (int i = 0; i < 11; ++i) {
            const double x = i * L / 10, EI = E * ref.I(x);
            const double shear = -ref.FA + (x > c.a ? c.F : 0.0);
            EXPECT_NEAR(w[i], ref.Deflection(x), 1e-12) << "station " << i + 1;
            EXPECT_NEAR(w2[i], ref.Curvature(x), 1e-12) << "station " << i + 1;
            EXPECT_NEAR(w3[i], shear / EI, 1e-12) << "station " << i + 1;
        }
    }
}

TEST(PointLoadVector, MidspanForceDeflections)
{
    // Frame bar: clamped, P L^3 / (192 E I) with the mean inertia; truss bar: simply supported,
    // P L^3 / (48 E I) with the start inertia. Equivalent loads P/2 and P L / 8 for both.
    const double P = 12.0;
    TBarSection s;
    s.Iz2 = s.Iz1 * 1.015; // within the 2 % that count as prismatic
    const double Im = (s.Iz1 + s.Iz2) / 2;
    struct TCase {
        const char* name;
        bool truss;
        double midspan;
    };
    const TCase cases[] = {{"frame", false, P * L * L * L / (192 * s.E * Im)},
                           {"truss", true, P * L * L * L / (48 * s.E * s.Iz1)}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoNodes n({0, 0, 0}, {L, 0, 0});
        auto bar = BarOnX(n, s, c.truss);
        TEndVector e;
        bar->PointLoadVector(1, 0, {L / 2, L / 2, L / 2, 0, P, 0, 0, 0, 0}, e);
        EXPECT_NEAR(e[1], P / 2, 1e-12);
        EXPECT_NEAR(e[5], P * L / 8, 1e-12);
        EXPECT_NEAR(e[11], -P * L / 8, 1e-12);
        TStationRow w;
        bar->GetSpanLine(1, 'Y', 0, w);
        EXPECT_NEAR(w[5], c.midspan, 1e-15);
        EXPECT_NEAR(w[0], 0.0, 1e-15);
        EXPECT_NEAR(w[10], 0.0, 1e-15);
    }
}

TEST(PointLoadVector, AxialAndTorsionShapes)
{
    TBarSection s;
    s.A2 = 3 * s.A1; // tapered area: the strain row still gives back the end forces
    TTwoNodes n({0, 0, 0}, {L, 0, 0});
    auto bar = BarOnX(n, s);
    TEndVector e;
    const double x1 = 2.0, Fx = 9.0, Mx = 4.0;
    bar->PointLoadVector(1, 0, {x1, x1, x1, Fx, 0, 0, Mx, 0, 0}, e);
    EXPECT_NEAR(e[0], Fx * (L - x1) / L, 1e-12);
    EXPECT_NEAR(e[6], Fx * x1 / L, 1e-12);
    EXPECT_NEAR(e[3] + e[9], -Mx, 1e-12);
    EXPECT_NEAR(e[3], -Mx * (L - x1) / L, 1e-12);

    TStationRow strain, twist;
    bar->GetSpanLine(1, 'X', 1, strain);
    bar->GetSpanLine(1, 'F', 2, twist);
    for (int i = 0; i < 11; ++i) {
        const double x = i * L / 10, t = i / 10.0;
        const double N = x <= x1 ? Fx * (L - x1) / L : -Fx * x1 / L;
        EXPECT_NEAR(strain[i] * s.E * (s.A1 + (s.A2 - s.A1) * t), N, 1e-10) << i;
        const double T = x <= x1 ? -Mx * (L - x1) / L : Mx * x1 / L;
        EXPECT_NEAR(twist[i] * s.G * s.It1, T, 1e-10) << i;
    }
}

TEST(PointLoadVector, GlobalComponentsAndAccumulation)
{
    TBarSection s;
    TTwoNodes n({0, 1, 0}, {3, 5, 0});
    auto g = MakeFrame(n, s, 0.3);
    auto l = MakeFrame(n, s, 0.3);
    const TVec3 F{3, -7, 2}, M{1, -2, 4};
    const TVec3 Fl = g->LocalAxes.ToLocal(F), Ml = g->LocalAxes.ToLocal(M);
    TEndVector eg, el;
    g->PointLoadVector(1, 1, {1.5, 1.5, 1.5, F.X, F.Y, F.Z, M.X, M.Y, M.Z}, eg);
    l->PointLoadVector(1, 0, {1.5, 1.5, 1.5, Fl.X, Fl.Y, Fl.Z, Ml.X, Ml.Y, Ml.Z}, el);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(eg[i], el[i], 1e-12) << i;
    // Forces: the end loads add up to the load.
    EXPECT_NEAR(eg[0] + eg[6], F.X, 1e-12);
    EXPECT_NEAR(eg[1] + eg[7], F.Y, 1e-12);

    // A second load in the same load case adds its shape.
    TStationRow once, twice;
    g->GetSpanLine(1, 'Y', 0, once);
    g->PointLoadVector(1, 1, {1.5, 1.5, 1.5, F.X, F.Y, F.Z, M.X, M.Y, M.Z}, eg);
    g->GetSpanLine(1, 'Y', 0, twice);
    EXPECT_NEAR(twice[4], 2 * once[4], 1e-18);
}
