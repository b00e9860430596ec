#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "analysis/BeamColumnReference.h"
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

namespace {

// The x-y plane's end loads of a point load on a bar along X at compression N, and its section forces
// with both ends held (the clamped particular solution alone).
struct TCompressedPointLoad {
    TEndVector Ends{};
    TElementStationForces Stations{};
};
TCompressedPointLoad CompressedPointLoad(const TBarSection& s, double N, double a, double F, double M,
                                         uint8_t planes = 3, bool shapes = true)
{
    TTwoNodes n({0, 0, 0}, {L, 0, 0});
    auto bar = BarOnX(n, s);
    bar->GeometricPlanes = planes;
    bar->SetSecondOrderAxialForce(N);
    bar->RecordLoadShapes = shapes;
    TCompressedPointLoad r;
    bar->PointLoadVector(1, 0, {a, a, a, 0, F, 0, 0, 0, M}, r.Ends);
    bar->RecordLoadShapes = true;
    bar->ComputeSectionForces(1, r.Stations, TEndVector{});
    return r;
}

} // namespace

TEST(PointLoadVector, CompressionEnlargesTheClampingMomentsAsTheBeamColumnDoes)
{
    // The reference is the exact beam-column, checked first against Timoshenko's closed form for the
    // clamped bar with a central force P. By symmetry each half is a bar of length L/2 with both ends held
    // square and a shear P/2: with k^2 = N / EI its end moment is (P / 2k) tan(kL/4), which is
    //   M = P L / 8 * 2 (1 - cos u) / (u sin u),  u = kL/2   (1 - cos u = 2 sin^2(u/2), sin u = 2 sin cos),
    // the same at the ends and at midspan with the opposite sign. Its series in u,
    //   2 tan(u/2) / u = 1 + u^2 / 12 + u^4 / 120 + ...,  u^2 = N L^2 / (4 EI),
    // gives the first-order term N L^2 / (48 EI), which is the order of the bar's geometric stiffness.
    TBarSection s;
    const double EI = s.E * s.Iz1, P = 10.0;
    const auto compressionFor = [&](double u) { return 4 * u * u * EI / (L * L); };
    for (double u : {0.5, 1.0, 2.0}) {
        const TBeamColumn exact(L, EI, compressionFor(u), L / 2, P, 0.0, true, true);
        const double closed = P * L / 8 * 2 * (1 - std::cos(u)) / (u * std::sin(u));
        EXPECT_NEAR(exact.Moment(0.0), closed, 1e-9 * closed) << u;
        EXPECT_NEAR(exact.Moment(L), closed, 1e-9 * closed) << u;
        EXPECT_NEAR(exact.Moment(L / 2), -closed, 1e-9 * closed) << u;
    }
    EXPECT_NEAR(2 * (1 - std::cos(0.5)) / (0.5 * std::sin(0.5)), 1.021368, 1e-6);

    // The element's terms are first order in N: their increment is N L^2 / (48 EI) of P L / 8 exactly,
    // and with u = 0.5 (N = 420 kN, a quarter of the pinned bar's Euler load) they are within 0.06 % of
    // the beam-column.
    {
        const double N = compressionFor(0.5);
        const TCompressedPointLoad first = CompressedPointLoad(s, 0.0, L / 2, P, 0.0);
        const TCompressedPointLoad second = CompressedPointLoad(s, N, L / 2, P, 0.0);
        EXPECT_NEAR(first.Ends[5], P * L / 8, 1e-12);
        EXPECT_NEAR(second.Ends[5] - first.Ends[5], N * L * L / (48 * EI) * P * L / 8, 1e-12);
        EXPECT_NEAR(second.Ends[11] - first.Ends[11], -N * L * L / (48 * EI) * P * L / 8, 1e-12);
        const TBeamColumn exact(L, EI, N, L / 2, P, 0.0, true, true);
        EXPECT_NEAR(second.Ends[5], exact.Moment(0.0), 0.0006 * exact.Moment(0.0));
    }

    // Off the centre, a point moment, and both: the end loads and the moments along the clamped bar against
    // the beam-column. At u = 0.5 the first-order terms hold to 0.5 % of the moment, and their increment to
    // 5 % of the exact increment; at u = 0.1 the increment holds to 0.5 %. The end forces are the applied
    // force and the shear pair of the moments: the compression acts along the chord of the clamped bar.
    struct TLoad {
        const char* Name;
        double a, F, M;
    };
    for (const TLoad& c : {TLoad{"central force", L / 2, P, 0.0}, TLoad{"force at 0.3 L", 0.3 * L, P, 0.0},
                           TLoad{"force at 0.1 L", 0.1 * L, P, 0.0}, TLoad{"moment at 0.3 L", 0.3 * L, 0.0, 4.0},
                           TLoad{"force and moment at 0.7 L", 0.7 * L, -6.0, 3.0}})
        for (double u : {0.1, 0.5}) {
            SCOPED_TRACE(std::string(c.Name) + ", u " + std::to_string(u));
            const double N = compressionFor(u);
            const TBeamColumn exact(L, EI, N, c.a, c.F, c.M, true, true);
            const TCompressedPointLoad first = CompressedPointLoad(s, 0.0, c.a, c.F, c.M);
            const TCompressedPointLoad second = CompressedPointLoad(s, N, c.a, c.F, c.M);
            // The first-order clamping moments (held by the tests above) as E I w'' at the ends.
            const double plain[2] = {first.Ends[5], -first.Ends[11]};
            const double scale = std::fabs(plain[0]) + std::fabs(plain[1]);
            const double increment = u < 0.3 ? 0.005 : 0.05, total = 0.005;
            const double exactIncrements[2] = {exact.Moment(0.0) - plain[0], exact.Moment(L) - plain[1]};
            const double increments[2] = {second.Ends[5] - first.Ends[5], -(second.Ends[11] - first.Ends[11])};
            for (int end = 0; end < 2; ++end)
                EXPECT_NEAR(increments[end], exactIncrements[end], increment * std::fabs(exactIncrements[end])) << end;
            EXPECT_NEAR(second.Ends[5], exact.Moment(0.0), total * scale);
            EXPECT_NEAR(-second.Ends[11], exact.Moment(L), total * scale);
            EXPECT_NEAR(second.Ends[1] + second.Ends[7], c.F, 1e-12);
            EXPECT_NEAR(second.Ends[5] + second.Ends[11] + second.Ends[7] * L, c.F * c.a - c.M, 1e-10);
            for (int i = 1; i < 10; ++i) {
                const double x = i * L / 10;
                if (std::fabs(x - c.a) < 1e-9)
                    continue;
                EXPECT_NEAR(second.Stations[i][svMz], exact.Moment(x), total * scale) << i;
                // The shear is the transverse force of the chord: the start force less the force passed.
                EXPECT_NEAR(second.Stations[i][svVy], -second.Ends[1] + (x > c.a ? c.F : 0.0), 1e-9) << i;
            }
        }
}

TEST(PointLoadVector, CompressionTermsVanishWithTheCompression)
{
    // As N goes to 0 the terms go smoothly to the first-order ones; a bar in tension, and a plane the
    // compression is not taken in, keep them exactly, as the line loads do; the end loads do not depend on
    // whether the load's shapes are recorded.
    TBarSection s;
    const TCompressedPointLoad first = CompressedPointLoad(s, 0.0, 1.7, 8.0, 2.0);
    const double big = std::fabs(first.Ends[5]) + std::fabs(first.Ends[11]);
    struct TCase {
        const char* Name;
        double N;
        uint8_t Planes;
        double Tolerance;
    };
    for (const TCase& c : {TCase{"1e-6 kN", 1e-6, 3, 1e-9 * big}, TCase{"tension", -300.0, 3, 0.0},
                           TCase{"compression out of the plane", 300.0, 2, 0.0}}) {
        SCOPED_TRACE(c.Name);
        const TCompressedPointLoad r = CompressedPointLoad(s, c.N, 1.7, 8.0, 2.0, c.Planes);
        for (int i = 0; i < 12; ++i)
            EXPECT_NEAR(r.Ends[i], first.Ends[i], c.Tolerance) << i;
        for (int i = 0; i < 11; ++i)
            EXPECT_NEAR(r.Stations[i][svMz], first.Stations[i][svMz], c.Tolerance * 10) << i;
    }
    const TCompressedPointLoad compressed = CompressedPointLoad(s, 300.0, 1.7, 8.0, 2.0);
    EXPECT_GT(std::fabs(compressed.Ends[5] - first.Ends[5]), 1e-3);
    const TCompressedPointLoad unrecorded = CompressedPointLoad(s, 300.0, 1.7, 8.0, 2.0, 3, false);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(unrecorded.Ends[i], compressed.Ends[i]) << i;
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(unrecorded.Stations[i][svMz], 0.0) << i;
}

namespace {

// The clamping moments (E I w'' at both ends) of a bar with I(x) = I1 + (I2 - I1) x / L, clamped at both
// ends, under a compression N and a force F at a, by numerical integration of the bar cut at x:
// E I(x) w'' = MA - FA x + F <x - a> - N w with w(0) = w'(0) = 0, by Runge-Kutta on 4000 steps for the load
// alone, a unit MA and a unit FA (the equation is linear in w); w(L) = w'(L) = 0 then fix MA and FA.
std::array<double, 2> TaperedClampingMoments(double E, double I1, double I2, double N, double a, double F)
{
    const int steps = 4000;
    const double h = L / steps;
    struct TEnd {
        double w, slope;
    };
    const auto integrate = [&](double MA, double FA, double force) {
        const auto curvature = [&](double x, double w) {
            const double M = MA - FA * x + (x > a + 1e-12 ? force * (x - a) : 0.0) - N * w;
            return M / (E * (I1 + (I2 - I1) * x / L));
        };
        double w = 0.0, s = 0.0;
        for (int k = 0; k < steps; ++k) {
            const double x = k * h;
            const double k1w = s, k1s = curvature(x, w);
            const double k2w = s + h / 2 * k1s, k2s = curvature(x + h / 2, w + h / 2 * k1w);
            const double k3w = s + h / 2 * k2s, k3s = curvature(x + h / 2, w + h / 2 * k2w);
            const double k4w = s + h * k3s, k4s = curvature(x + h, w + h * k3w);
            w += h / 6 * (k1w + 2 * k2w + 2 * k3w + k4w);
            s += h / 6 * (k1s + 2 * k2s + 2 * k3s + k4s);
        }
        return TEnd{w, s};
    };
    const TEnd p = integrate(0, 0, F), m = integrate(1, 0, 0), f = integrate(0, 1, 0);
    // p + MA m + FA f = 0 in deflection and slope at L.
    const double det = m.w * f.slope - f.w * m.slope;
    const double MA = (-p.w * f.slope + f.w * p.slope) / det, FA = (-m.w * p.slope + p.w * m.slope) / det;
    return {MA, MA - FA * L + F * (L - a)}; // the second without N w(L) = 0
}

} // namespace

TEST(PointLoadVector, CompressionTermsOfATaperedBarFollowItsBeamColumn)
{
    // A bar whose inertia grows by 60 % along it, at the compression of u = 0.5 on its mean inertia: its
    // clamping moments against the integrated beam-column to 0.5 %, their increment to 5 %, as on the
    // prismatic bar; the end forces still carry the load.
    TBarSection s;
    s.Iz2 = 1.6 * s.Iz1;
    const double EIm = s.E * (s.Iz1 + s.Iz2) / 2, N = 4 * 0.25 * EIm / (L * L), F = 10.0;
    for (const double a : {0.3 * L, 0.5 * L, 0.8 * L}) {
        SCOPED_TRACE(a);
        const TCompressedPointLoad first = CompressedPointLoad(s, 0.0, a, F, 0.0);
        const TCompressedPointLoad second = CompressedPointLoad(s, N, a, F, 0.0);
        const std::array<double, 2> plain = TaperedClampingMoments(s.E, s.Iz1, s.Iz2, 0.0, a, F);
        const std::array<double, 2> exact = TaperedClampingMoments(s.E, s.Iz1, s.Iz2, N, a, F);
        // The integration against the closed form of the first-order tapered bar.
        EXPECT_NEAR(plain[0], first.Ends[5], 1e-6 * std::fabs(first.Ends[5]));
        EXPECT_NEAR(plain[1], -first.Ends[11], 1e-6 * std::fabs(first.Ends[11]));
        const double scale = std::fabs(exact[0]) + std::fabs(exact[1]);
        const double ends[2] = {second.Ends[5], -second.Ends[11]}, firstEnds[2] = {first.Ends[5], -first.Ends[11]};
        for (int end = 0; end < 2; ++end) {
            EXPECT_NEAR(ends[end], exact[end], 0.005 * scale) << end;
            EXPECT_NEAR(ends[end] - firstEnds[end], exact[end] - plain[end], 0.05 * std::fabs(exact[end] - plain[end]))
                << end;
        }
        EXPECT_NEAR(second.Ends[1] + second.Ends[7], F, 1e-12);
        EXPECT_NEAR(second.Ends[5] + second.Ends[11] + second.Ends[7] * L, F * a, 1e-10);
    }
}
