#include <gtest/gtest.h>
#include <string>

#include "analysis/ElementTestSupport.h"

using namespace veltrik;
using namespace veltrik::test;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double L = 6.0;

// A bar along +X whose local axes are the global ones (AxisAngle a right angle), of length 6 m.
struct TBarOnX {
    TTwoNodes Nodes{{0, 0, 0}, {L, 0, 0}};
    std::unique_ptr<TConstructieBalk> Bar;
    TBarOnX(const TBarSection& s, bool truss = false)
    {
        if (truss)
            Bar = MakeTruss(Nodes, s, kPi / 2);
        else
            Bar = MakeFrame(Nodes, s, kPi / 2);
    }
};

TLineLoadValues Trapezoid(char axis, double a, double b, double q1, double q2)
{
    TLineLoadValues v;
    v.StartOffset = a, v.EndOffset = b;
    (axis == 'x' ? v.QxStart : axis == 'y' ? v.QyStart : v.QzStart) = q1;
    (axis == 'x' ? v.QxEnd : axis == 'y' ? v.QyEnd : v.QzEnd) = q2;
    return v;
}

// The independent reference of one loaded plane: the clamped beam with I(x) = I1 + (I2 - I1) x / L.
TClampedReference Reference(double a, double b, double q1, double q2, double I1, double I2, double E)
{
    TClampedReference r;
    r.L = L, r.E = E;
    r.I = [=](double x) { return I1 + (I2 - I1) * x / L; };
    r.LoadMoment = TrapezoidMoment(L, a, b, q1, q2);
    r.LoadTotal = (q1 + q2) / 2 * (L - a - b);
    r.Breaks = {a, L - b};
    r.Solve();
    return r;
}

double LoadUpTo(double x, double a, double b, double q1, double q2)
{
    const double e = L - b;
    if (x <= a)
        return 0.0;
    const double end = std::min(x, e);
    return Integrate([&](double xi) { return q1 + (q2 - q1) * (xi - a) / (e - a); }, a, end, {}, 4);
}

struct TLoadCase {
    const char* name;
    double a, b, I1, I2;
    double tol; // relative
};

// Prismatic and tapered bars, full-length and partial loads growing from 10 to 25 kN/m.
const TLoadCase kCases[] = {
    {"prismatic, full length", 0.0, 0.0, 5e-5, 5e-5, 1e-9},
    {"prismatic, partial", 1.5, 0.9, 5e-5, 5e-5, 1e-9},
    {"tapered, full length", 0.0, 0.0, 5e-5, 9e-5, 1e-9},
    {"tapered, partial (numeric)", 1.5, 0.9, 5e-5, 9e-5, 2e-5},
    {"narrowing, partial (numeric)", 0.4, 2.3, 3e-4, 2e-5, 5e-5},
};

} // namespace

TEST(LineLoadVector, BendingEndLoadsMatchTheClampedBeamInBothPlanes)
{
    for (const TLoadCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TBarSection s;
        s.Iz1 = s.Iy1 = c.I1, s.Iz2 = s.Iy2 = c.I2;
        const TClampedReference ref = Reference(c.a, c.b, 10, 25, c.I1, c.I2, s.E);
        EXPECT_NEAR(ref.FA + ref.FB, 17.5 * (L - c.a - c.b), 1e-9); // the reference itself is in equilibrium
        const double tol = c.tol * 60.0;

        TBarOnX y(s);
        TEndVector e;
        y.Bar->LineLoadVector(1, 0, Trapezoid('y', c.a, c.b, 10, 25), e);
        EXPECT_NEAR(e[1], ref.FA, tol);
        EXPECT_NEAR(e[5], ref.MA, tol);
        EXPECT_NEAR(e[7], ref.FB, tol);
        EXPECT_NEAR(e[11], ref.MB, tol);
        EXPECT_NEAR(e[1] + e[7], ref.LoadTotal, 1e-9);

        // The x-z plane: moments about local y are minus the slope sense.
        TBarOnX z(s);
        z.Bar->LineLoadVector(1, 0, Trapezoid('z', c.a, c.b, 10, 25), e);
        EXPECT_NEAR(e[2], ref.FA, tol);
        EXPECT_NEAR(e[4], -ref.MA, tol);
        EXPECT_NEAR(e[8], ref.FB, tol);
        EXPECT_NEAR(e[10], -ref.MB, tol);
        for (int i : {0, 1, 3, 5, 6, 7, 9, 11})
            EXPECT_NEAR(e[i], 0.0, 1e-12);
    }
}

TEST(LineLoadVector, UniformLoadGivesTheTextbookFixedEndForces)
{
    // q L / 2 and q L^2 / 12 (10 kN/m over 6 m: 30 and 30).
    TBarOnX bar{TBarSection{}};
    TEndVector e;
    bar.Bar->LineLoadVector(1, 0, Trapezoid('y', 0, 0, 10, 10), e);
    const TEndVector expectedY{0, 30, 0, 0, 0, 30, 0, 30, 0, 0, 0, -30};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(e[i], expectedY[i], 1e-12) << i;
    bar.Bar->LineLoadVector(1, 0, Trapezoid('z', 0, 0, 10, 10), e);
    const TEndVector expectedZ{0, 0, 30, 0, -30, 0, 0, 0, 30, 0, 30, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(e[i], expectedZ[i], 1e-12) << i;
}

TEST(LineLoadVector, SpanLinesMatchTheClampedBeam)
{
    for (const TLoadCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TBarSection s;
        s.Iz1 = c.I1, s.Iz2 = c.I2;
        TBarOnX bar(s);
        TEndVector e;
        bar.Bar->LineLoadVector(2, 0, Trapezoid('y', c.a, c.b, 10, 25), e);
        const TClampedReference ref = Reference(c.a, c.b, 10, 25, c.I1, c.I2, s.E);
        TStationRow w, w2, w3;
        bar.Bar->GetSpanLine(2, 'Y', 0, w);
        bar.Bar->GetSpanLine(2, 'Y', 2, w2);
        bar.Bar->GetSpanLine(2, 'Y', 3, w3);
        const double scale = 1e-2; // rows are of order 1e-3 here
        for (int i = 0; i < 11; ++i) {
            const double x = i * L / 10;
            const double EI = s.E * (c.I1 + (c.I2 - c.I1) * x / L);
            EXPECT_NEAR(w[i], ref.Deflection(x), c.tol * scale) << "station " << i + 1;
            EXPECT_NEAR(w2[i], ref.Curvature(x), c.tol * scale) << "station " << i + 1;
            EXPECT_NEAR(w3[i], (-ref.FA + LoadUpTo(x, c.a, c.b, 10, 25)) / EI, c.tol * scale) << "station " << i + 1;
        }
        EXPECT_NEAR(w[10], 0.0, c.tol * scale); // clamped at the far end too
    }
}

TEST(LineLoadVector, MidspanDeflectionsOfUniformLoad)
{
    // Frame bar: the clamped beam, q L^4 / (384 E I); truss bar: simply supported, 5 q L^4 / (384 E I).
    TBarSection s; // E Iz = 2.1e8 * 5e-5 = 10500
    const double EI = s.E * s.Iz1, q = 10.0;
    struct TCase {
        const char* name;
        bool truss;
        double midspan, curvatureStart, curvatureMid, shearStart;
    };
    const TCase cases[] = {
        {"frame", false, q * L * L * L * L / (384 * EI), q * L * L / (12 * EI), -q * L * L / (24 * EI),
         -q * L / (2 * EI)},
        {"truss", true, 5 * q * L * L * L * L / (384 * EI), 0.0, -q * L * L / (8 * EI), -q * L / (2 * EI)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBarOnX bar(s, c.truss);
        TEndVector e;
        bar.Bar->LineLoadVector(1, 0, Trapezoid('y', 0, 0, q, q), e);
        TStationRow w, w2, w3;
        bar.Bar->GetSpanLine(1, 'Y', 0, w);
        bar.Bar->GetSpanLine(1, 'Y', 2, w2);
        bar.Bar->GetSpanLine(1, 'Y', 3, w3);
        EXPECT_NEAR(w[5], c.midspan, 1e-15);
        EXPECT_NEAR(w2[0], c.curvatureStart, 1e-15);
        EXPECT_NEAR(w2[5], c.curvatureMid, 1e-15);
        EXPECT_NEAR(w3[0], c.shearStart, 1e-15);
        EXPECT_NEAR(w3[5], 0.0, 1e-15);
        EXPECT_NEAR(w3[10], -c.shearStart, 1e-15);
        // Equal equivalent loads for both classes.
        EXPECT_NEAR(e[5], q * L * L / 12, 1e-12);
    }
}

TEST(LineLoadVector, TrussBarTakesTheTriangularPartIntoItsSpanLines)
{
    // Simply supported under a load growing from 0 to q: M0(x) = q x (L^2 - x^2) / (6 L), deflection
    // q x (7 L^4 - 10 L^2 x^2 + 3 x^4) / (360 L E I).
    TBarSection s;
    TBarOnX bar(s, true);
    TEndVector e;
    const double q = 12.0, EI = s.E * s.Iz1;
    bar.Bar->LineLoadVector(1, 0, Trapezoid('y', 0, 0, 0, q), e);
    TStationRow w, w2;
    bar.Bar->GetSpanLine(1, 'Y', 0, w);
    bar.Bar->GetSpanLine(1, 'Y', 2, w2);
    for (int i = 0; i < 11; ++i) {
        const double x = i * L / 10;
        EXPECT_NEAR(w2[i], -q * x * (L * L - x * x) / (6 * L) / EI, 1e-15);
        EXPECT_NEAR(w[i], q * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) / (360 * L * EI), 1e-15);
    }
}

TEST(LineLoadVector, AxialLoadEndForcesAndNormalForceLine)
{
    struct TCase {
        const char* name;
        double a, b;
        double A1, A2;
    };
    const TCase cases[] = {
        {"full length", 0.0, 0.0, 0.01, 0.01},
        {"partial", 1.5, 0.9, 0.01, 0.01},
        {"partial on a tapered area", 1.5, 0.9, 0.01, 0.03},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBarSection s;
        s.A1 = c.A1, s.A2 = c.A2;
        TBarOnX bar(s);
        TEndVector e;
        bar.Bar->LineLoadVector(1, 0, Trapezoid('x', c.a, c.b, 10, 25), e);
        const double e0 = L - c.b;
        auto q = [&](double x) { return 10 + 15 * (x - c.a) / (e0 - c.a); };
        const double FxA = Integrate([&](double x) { return q(x) * (L - x) / L; }, c.a, e0);
        const double FxB = Integrate([&](double x) { return q(x) * x / L; }, c.a, e0);
        EXPECT_NEAR(e[0], FxA, 1e-10);
        EXPECT_NEAR(e[6], FxB, 1e-10);
        // The normal force that the section forces recover from the X1 row: F_xA minus the load taken
        // off up to x, whatever the area law.
        TStationRow x1;
        bar.Bar->GetSpanLine(1, 'X', 1, x1);
        for (int i = 0; i < 11; ++i) {
            const double x = i * L / 10, t = i / 10.0;
            const double N = x <= c.a ? FxA : FxA - LoadUpTo(x, c.a, c.b, 10, 25);
            EXPECT_NEAR(x1[i] * s.E * (c.A1 + (c.A2 - c.A1) * t), N, 1e-9) << "station " << i + 1;
        }
    }
    // The figures of a hand calculation: 45 and 60 for the full length, 25.65 and 37.35 for the stretch.
    TBarOnX bar{TBarSection{}};
    TEndVector e;
    bar.Bar->LineLoadVector(1, 0, Trapezoid('x', 1.5, 0.9, 10, 25), e);
    EXPECT_NEAR(e[0], 25.65, 1e-12);
    EXPECT_NEAR(e[6], 37.35, 1e-12);
}

TEST(LineLoadVector, TorqueActsAsItsMeanOverTheStretch)
{
    TBarOnX bar{TBarSection{}};
    TLineLoadValues v;
    v.StartOffset = 1.5, v.EndOffset = 0.9;
    v.MomentStart = {10, 0, 0}, v.MomentEnd = {30, 0, 0};
    TEndVector e;
    bar.Bar->LineLoadVector(1, 0, v, e);
    // 20 kNm/m over [1.5, 5.1]: 72 kNm with its centre at 3.3 m.
    EXPECT_NEAR(e[3], 72 * (L - 3.3) / L, 1e-12);
    EXPECT_NEAR(e[9], 72 * 3.3 / L, 1e-12);
    EXPECT_NEAR(e[3], 32.4, 1e-12);

    // Distributed moments about local y or z do nothing.
    TBarOnX other{TBarSection{}};
    TLineLoadValues m;
    m.MomentStart = {0, 5, 7}, m.MomentEnd = {0, 5, 7};
    other.Bar->LineLoadVector(1, 0, m, e);
    for (double x : e)
        EXPECT_EQ(x, 0.0);
}

TEST(LineLoadVector, TemperatureEndLoadsAndRecord)
{
    // alpha dT E A and alpha dT E I / h with h the depth (I / W at each fibre).
    TBarSection s; // A 0.01, Iy 2e-4 with Wy 1e-3 (h = 0.4), Iz 5e-5 with Wz 4e-4 (h = 0.25)
    TBarOnX bar(s);
    TLineLoadValues v;
    v.TemperatureChange = 10;
    TEndVector e;
    bar.Bar->LineLoadVector(1, 0, v, e);
    EXPECT_NEAR(e[0], -1.2e-5 * 10 * 2.1e8 * 0.01, 1e-9);
    EXPECT_NEAR(e[6], 252.0, 1e-9);
    TVec3 record;
    bar.Bar->GetLoadCaseTemperatures(1, record);
    EXPECT_EQ(record, TVec3(10, 0, 0));

    TLineLoadValues g;
    g.TemperatureDifferenceY = 7, g.TemperatureDifferenceZ = 5;
    bar.Bar->LineLoadVector(2, 0, g, e);
    EXPECT_NEAR(e[4], 1.2e-5 * 7 * 2.1e8 * 2e-4 / 0.4, 1e-9);
    EXPECT_NEAR(e[4], 8.82, 1e-9);
    EXPECT_NEAR(e[10], -8.82, 1e-9);
    EXPECT_NEAR(e[5], -1.2e-5 * 5 * 2.1e8 * 5e-5 / 0.25, 1e-9);
    EXPECT_NEAR(e[11], 2.52, 1e-9);
    bar.Bar->GetLoadCaseTemperatures(2, record);
    EXPECT_EQ(record, TVec3(0, 7, 5));
}

TEST(LineLoadVector, GlobalComponentsEqualTheirLocalProjection)
{
    TBarSection s;
    s.Iz2 = 8e-5; // tapered in one plane
    TTwoNodes n({1, 0, 2}, {4, 3, -1});
    auto global = MakeFrame(n, s, 0.6);
    auto local = MakeFrame(n, s, 0.6);
    TLineLoadValues g;
    g.StartOffset = 0.3, g.EndOffset = 1.1;
    g.QxStart = 2, g.QyStart = -8, g.QzStart = 3, g.QxEnd = -1, g.QyEnd = -12, g.QzEnd = 4;
    g.MomentStart = {1, 2, 3}, g.MomentEnd = {3, 2, 1};
    const TAxes3& R = global->LocalAxes;
    TLineLoadValues l = g;
    const TVec3 qs = R.ToLocal({g.QxStart, g.QyStart, g.QzStart}), qe = R.ToLocal({g.QxEnd, g.QyEnd, g.QzEnd});
    l.QxStart = qs.X, l.QyStart = qs.Y, l.QzStart = qs.Z, l.QxEnd = qe.X, l.QyEnd = qe.Y, l.QzEnd = qe.Z;
    l.MomentStart = R.ToLocal(g.MomentStart), l.MomentEnd = R.ToLocal(g.MomentEnd);
    TEndVector eg, el;
    global->LineLoadVector(1, 1, g, eg);
    local->LineLoadVector(1, 0, l, el);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(eg[i], el[i], 1e-9) << i;
    // And the end loads are in equilibrium with the load: forces sum to the resultant.
    const double c = n.A.X; // unused; equilibrium in global X below
    (void)c;
    const double length = global->Length, stretch = length - 0.3 - 1.1;
    EXPECT_NEAR(eg[0] + eg[6], (2 + -1) / 2.0 * stretch, 1e-9);
}

TEST(LineLoadVector, SecondOrderFactorScalesTheClampingMomentsOfCompressedBarsOnly)
{
    // 1 + N L^2 / (60 E I_m): N = 500, E = 2.1e8, I = 2e-4, L = 6 gives 1.0071429. It amplifies the end
    // moments; the end forces still carry the load: 10 to 20 kN/m over [1, 5.5] is 67.5 kN in all, and its
    // moment about the start is 10 x 4.5 x 3.25 + 22.5 x (1 + 3) = 236.25 kNm, which the end forces and the
    // amplified moments balance (the compression acts along the chord of the clamped bar).
    TBarSection s;
    s.Iz1 = s.Iz2 = 2e-4;
    TBarOnX plain(s), compressed(s);
    compressed.Bar->SetSecondOrderAxialForce(500.0);
    TEndVector e0, e1;
    plain.Bar->LineLoadVector(1, 0, Trapezoid('y', 1.0, 0.5, 10, 20), e0);
    compressed.Bar->LineLoadVector(1, 0, Trapezoid('y', 1.0, 0.5, 10, 20), e1);
    const double f = 1 + 500.0 * 36 / (60 * 2.1e8 * 2e-4);
    EXPECT_NEAR(f, 1.0071429, 1e-7);
    for (int i : {5, 11})
        EXPECT_NEAR(e1[i], f * e0[i], 1e-10) << i;
    for (const TEndVector* e : {&e0, &e1}) {
        EXPECT_NEAR((*e)[1] + (*e)[7], 67.5, 1e-9);
        EXPECT_NEAR((*e)[5] + (*e)[11] + (*e)[7] * L, 236.25, 1e-9);
    }
    EXPECT_GT(std::fabs(e1[7] - e0[7]), 1e-3); // the shear pair of the larger moments

    // The same on every kind of bar and stretch, frame and truss: total and moment of the load kept.
    for (const TLoadCase& c : kCases)
        for (bool truss : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (truss ? ", truss" : ", frame"));
            TBarSection t;
            t.Iz1 = c.I1, t.Iz2 = c.I2;
            TBarOnX bar(t, truss);
            bar.Bar->SetSecondOrderAxialForce(300.0);
            TEndVector e;
            bar.Bar->LineLoadVector(1, 0, Trapezoid('y', c.a, c.b, 10, 25), e);
            const double total = LoadUpTo(L, c.a, c.b, 10, 25);
            const double e2 = L - c.b;
            const double moment =
                Integrate([&](double xi) { return (10 + 15 * (xi - c.a) / (e2 - c.a)) * xi; }, c.a, e2, {}, 4);
            EXPECT_NEAR(e[1] + e[7], total, 1e-9 * total);
            EXPECT_NEAR(e[5] + e[11] + e[7] * L, moment, 1e-9 * moment);
        }

    // A slender tube in tension (CHS 60.3 x 3, 8 m, 200 kN tension): the plain factor would be about
    // -3.6 and reverse the load; a bar in tension keeps its first-order load terms.
    const double D = 0.0603, d = D - 2 * 0.003, I = kPi / 64 * (D * D * D * D - d * d * d * d), Lt = 8.0;
    EXPECT_LT(1 + (-200.0) * Lt * Lt / (60 * 2.1e8 * I), -3.0);
    TBarSection tube;
    tube.Iy1 = tube.Iy2 = tube.Iz1 = tube.Iz2 = I;
    TTwoNodes n({0, 0, 0}, {Lt, 0, 0});
    auto tension = MakeFrame(n, tube, kPi / 2);
    auto free = MakeFrame(n, tube, kPi / 2);
    tension->SetSecondOrderAxialForce(-200.0);
    tension->LineLoadVector(1, 0, Trapezoid('z', 0, 0, -1.5, -1.5), e1);
    free->LineLoadVector(1, 0, Trapezoid('z', 0, 0, -1.5, -1.5), e0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(e1[i], e0[i]) << i;
    EXPECT_NEAR(e1[2], -1.5 * Lt / 2, 1e-12);
}

TEST(LineLoadVector, TaperThresholdAndEmptyStretch)
{
    // End inertias 1 % apart count as prismatic (q L / 2 exactly); 3 % apart as tapered.
    for (double ratio : {1.01, 1.03}) {
        SCOPED_TRACE(ratio);
        TBarSection s;
        s.Iz2 = s.Iz1 * ratio;
        TBarOnX bar(s);
        TEndVector e;
        bar.Bar->LineLoadVector(1, 0, Trapezoid('y', 0, 0, 10, 10), e);
        if (ratio < 1.02)
            EXPECT_DOUBLE_EQ(e[1], 30.0);
        else
            EXPECT_LT(e[1], 30.0 - 1e-3);
    }
    // a + b = L: no load at all, on prismatic and tapered bars.
    for (double I2 : {5e-5, 9e-5}) {
        TBarSection s;
        s.Iz2 = I2;
        TBarOnX bar(s);
        TEndVector e;
        bar.Bar->LineLoadVector(1, 0, Trapezoid('y', 2.5, 3.5, 10, 20), e);
        for (double v : e)
            EXPECT_EQ(v, 0.0);
        TStationRow w;
        bar.Bar->GetSpanLine(1, 'Y', 0, w);
        for (double v : w)
            EXPECT_EQ(v, 0.0);
    }
}
