#include <gtest/gtest.h>

#include "analysis/ElementTestSupport.h"

using namespace veltrik;
using namespace veltrik::test;

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double L = 6.0;

struct TBeam {
    TBarSection Section;
    TTwoNodes Nodes{{0, 0, 0}, {L, 0, 0}};
    std::unique_ptr<TConstructieBalk> Bar;
    explicit TBeam(bool truss = false, TBarSection s = {}, double eccY = 0.0) : Section(s)
    {
        // Local axes equal the global ones.
        if (truss)
            Bar = MakeTruss(Nodes, Section, kPi / 2);
        else
            Bar = MakeFrame(Nodes, Section, kPi / 2, eccY, 0.0);
    }
    TElementStationForces Forces(int loadCase, const TEndVector& d)
    {
        TElementStationForces f{};
        Bar->ComputeSectionForces(loadCase, f, d);
        return f;
    }
};

const TEndVector kFixed{};
} // namespace

TEST(SectionForces, MidspanForceOnAFixedEndedBeam)
{
    // P L / 8 at the ends and at midspan with opposite signs; shear -P/2 before the load, +P/2 after.
    const double P = 20.0;
    TBeam beam;
    TEndVector e;
    beam.Bar->PointLoadVector(2, 0, {L / 2, L / 2, L / 2, 0, P, 0, 0, 0, 0}, e);
    const TElementStationForces f = beam.Forces(2, kFixed);
    EXPECT_NEAR(f[0][svMz], P * L / 8, 1e-9);
    EXPECT_NEAR(f[5][svMz], -P * L / 8, 1e-9);
    EXPECT_NEAR(f[10][svMz], P * L / 8, 1e-9);
    for (int i = 0; i < 11; ++i) {
        const double x = i * L / 10;
        EXPECT_NEAR(f[i][svVy], x <= L / 2 ? -P / 2 : P / 2, 1e-9) << i;
        // The moment line of the clamped beam, station by station.
        EXPECT_NEAR(f[i][svMz], P * L / 8 - P / 2 * x + (x > L / 2 ? P * (x - L / 2) : 0.0), 1e-9) << i;
        EXPECT_NEAR(f[i][svN], 0.0, 1e-9);
        EXPECT_NEAR(f[i][svMy], 0.0, 1e-9);
    }
}

TEST(SectionForces, MidspanForceOnASimplySupportedBeam)
{
    // The supports leave the end rotations free: theta = -+P L^2 / (16 E I). The moment is P L / 4 at
    // midspan and 0 at the ends; the deflection line reaches P L^3 / (48 E I).
    const double P = 20.0;
    for (bool truss : {false, true}) {
        SCOPED_TRACE(truss ? "truss bar" : "frame bar");
        TBeam beam(truss);
        TEndVector e;
        beam.Bar->PointLoadVector(1, 0, {L / 2, L / 2, L / 2, 0, P, 0, 0, 0, 0}, e);
        const double EI = beam.Section.E * beam.Section.Iz1, theta = P * L * L / (16 * EI);
        // A truss bar has no rotational stiffness: its shape is the simply supported one already.
        const TEndVector d = truss ? TEndVector{} : TEndVector{0, 0, 0, 0, 0, theta, 0, 0, 0, 0, 0, -theta};
        const TElementStationForces f = beam.Forces(1, d);
        for (int i = 0; i < 11; ++i) {
            const double x = i * L / 10;
            const double M = x <= L / 2 ? P / 2 * x : P / 2 * (L - x);
            EXPECT_NEAR(f[i][svMz], -M, 1e-9) << i; // sagging is negative in this sign convention
            EXPECT_NEAR(f[i][svVy], x <= L / 2 ? -P / 2 : P / 2, 1e-9) << i;
        }
        std::array<TVec3, 11> line;
        beam.Bar->ComputeDisplacementLine(1, {}, {}, {0, 0, d[5]}, {0, 0, d[11]}, line);
        EXPECT_NEAR(line[5].Y, P * L * L * L / (48 * EI), 1e-12);
    }
}

TEST(SectionForces, UniformLoadSimplySupported)
{
    // q L^2 / 8 at midspan with the end rotations of the simply supported beam, q L^3 / (24 E I).
    const double q = 10.0;
    TBeam beam;
    TEndVector e;
    beam.Bar->LineLoadVector(1, 0, {0, 0, 0, 0, q, q, 0, 0, 0, 0, 0, {}, {}}, e);
    const double EI = beam.Section.E * beam.Section.Iz1, theta = q * L * L * L / (24 * EI);
    const TElementStationForces f = beam.Forces(1, {0, 0, 0, 0, 0, theta, 0, 0, 0, 0, 0, -theta});
    for (int i = 0; i < 11; ++i) {
        const double x = i * L / 10;
        EXPECT_NEAR(f[i][svMz], -q * x * (L - x) / 2, 1e-9) << i;
        EXPECT_NEAR(f[i][svVy], -q * (L / 2 - x), 1e-9) << i;
    }
}

TEST(SectionForces, EndDisplacementsAloneGiveLinearLines)
{
    TBeam beam;
    // A rigid translation: nothing at all.
    TElementStationForces f = beam.Forces(1, {0.01, -0.02, 0.03, 0, 0, 0, 0.01, -0.02, 0.03, 0, 0, 0});
    for (const auto& s : f)
        for (double v : s)
            EXPECT_NEAR(v, 0.0, 1e-6);

    // End moments only: constant shear and torque, linear moments, each equal to the textbook end forces.
    const TBarSection& s = beam.Section;
    const double thA = 0.002, thB = -0.001, twist = 0.003, du = 1e-4;
    f = beam.Forces(1, {0, 0, 0, 0, 0, thA, du, 0, 0, twist, 0, thB});
    const double EI = s.E * s.Iz1;
    const double MzA = -(4 * EI / L * thA + 2 * EI / L * thB), MzB = 2 * EI / L * thA + 4 * EI / L * thB;
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(f[i][svN], s.E * s.A1 / L * du, 1e-9);
        EXPECT_NEAR(f[i][svMt], s.G * s.It1 / L * twist, 1e-9);
        EXPECT_NEAR(f[i][svVy], 6 * EI / (L * L) * (thA + thB), 1e-9);
        EXPECT_NEAR(f[i][svMz], MzA + (MzB - MzA) * i / 10.0, 1e-9);
        const double A = s.A1;
        EXPECT_NEAR(f[i][svStress9], f[i][svN] / A + f[i][svMz] / s.Wz1, 1e-6);
        EXPECT_NEAR(f[i][svStress7], f[i][svN] / A - f[i][svMy] / s.Wy1, 1e-6);
    }
}

TEST(SectionForces, RestrainedTemperature)
{
    // Fixed nodes: N = -alpha dT E A; a gradient dT across the depth h gives M = alpha dT E I / h.
    TBeam beam;
    const TBarSection& s = beam.Section;
    TEndVector e;
    TLineLoadValues t;
    t.TemperatureChange = 25, t.TemperatureDifferenceY = 7, t.TemperatureDifferenceZ = 5;
    beam.Bar->LineLoadVector(2, 0, t, e);
    const TElementStationForces f = beam.Forces(2, kFixed);
    for (const auto& st : f) {
        EXPECT_NEAR(st[svN], -s.Alpha * 25 * s.E * s.A1, 1e-9);
        EXPECT_NEAR(st[svMy], -s.Alpha * 7 * s.E * s.Iy1 / 0.4, 1e-9);
        EXPECT_NEAR(st[svMz], -s.Alpha * 5 * s.E * s.Iz1 / 0.25, 1e-9);
    }

    // Free to expand and to bend (end B slides by alpha dT L, the ends rotate freely): no forces.
    const double EI = s.E * s.Iy1, MT = s.Alpha * 7 * s.E * s.Iy1 / 0.4;
    // Rotations of the free bar under the equivalent end moments +-MT about y: theta = +-MT L / (2 E I).
    const double th = MT * L / (2 * EI);
    const double EIz = s.E * s.Iz1, MTz = s.Alpha * 5 * s.E * s.Iz1 / 0.25, thz = MTz * L / (2 * EIz);
    const TElementStationForces free = beam.Forces(2, {0, 0, 0, 0, th, -thz, s.Alpha * 25 * L, 0, 0, 0, -th, thz});
    for (const auto& st : free)
        for (int v = svN; v <= svMz; ++v)
            EXPECT_NEAR(st[v], 0.0, 1e-9) << v;
}

TEST(SectionForces, OffsetsMoveTheNodeDisplacementsExceptInTheSelfWeightCase)
{
    // Element ends 0.3 m beside the nodes along local y: a rotation of node A about z slides the element
    // end along the bar by -theta * 0.3, which is an axial force, except in load case 1.
    TBarSection s;
    TBeam beam(false, s, 0.3);
    const double theta = 0.001;
    const TEndVector d{0, 0, 0, 0, 0, theta, 0, 0, 0, 0, 0, 0};
    const TElementStationForces self = beam.Forces(1, d);
    const TElementStationForces other = beam.Forces(2, d);
    EXPECT_NEAR(self[0][svN], 0.0, 1e-9);
    EXPECT_NEAR(other[0][svN], s.E * s.A1 / L * theta * 0.3, 1e-6);
    EXPECT_NEAR(self[0][svMz], other[0][svMz], 1e-9);
}

TEST(SectionForces, TaperedAreaGivesDifferentStressesForEqualForces)
{
    TBarSection s;
    s.A2 = 2 * s.A1;
    for (bool truss : {false, true}) {
        SCOPED_TRACE(truss ? "truss bar" : "frame bar");
        TBeam beam(truss, s);
        const double du = 2e-4;
        const TElementStationForces f = beam.Forces(1, {0, 0, 0, 0, 0, 0, du, 0, 0, 0, 0, 0});
        const double N = s.E * 1.5 * s.A1 / L * du; // mean-area axial stiffness
        EXPECT_NEAR(f[0][svN], N, 1e-9);
        EXPECT_NEAR(f[10][svN], N, 1e-9);
        EXPECT_NEAR(f[0][svStress7], N / s.A1, 1e-6);
        EXPECT_NEAR(f[10][svStress7], N / s.A2, 1e-6);
        EXPECT_NEAR(f[5][svStress8], N / (1.5 * s.A1), 1e-6);
    }
}

// The second-order iteration takes a bar's compression from the axial terms alone: it must be the mean of
// the end values of N that the full section forces give, to the bit, whatever else loads the bar; and a bar
// shortened by delta without loads carries E A delta / L.
TEST(SectionForces, TheMeanCompressionIsTheOneOfTheSectionForces)
{
    {
        TBeam beam;
        const double delta = 1e-4;
        const TEndVector d{0, 0, 0, 0, 0, 0, -delta, 0, 0, 0, 0, 0};
        EXPECT_NEAR(beam.Bar->MeanAxialCompression(2, d), beam.Section.E * beam.Section.A1 * delta / L, 1e-9);
    }
    struct TCase {
        const char* name;
        bool inclined, tapered, eccentric;
        double temperature, qx, px;
    };
    const TCase cases[] = {
        {"end displacements only", false, false, false, 0.0, 0.0, 0.0},
        {"inclined and tapered", true, true, false, 0.0, 0.0, 0.0},
        {"eccentric, with an axial line load", true, false, true, 0.0, 3.0, 0.0},
        {"warmed, with an axial point load", true, true, true, 25.0, 0.0, -40.0},
        {"everything with a transverse load", true, true, true, -10.0, -2.0, 15.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBarSection s;
        if (c.tapered)
            s.A2 = 0.016;
        TTwoNodes nodes{{0, 0, 0}, c.inclined ? TVec3{4.0, 3.0, 1.0} : TVec3{L, 0, 0}};
        auto bar = MakeFrame(nodes, s, 0.3, c.eccentric ? 0.05 : 0.0, c.eccentric ? -0.02 : 0.0);
        for (int loadCase : {1, 2}) {
            SCOPED_TRACE(loadCase);
            TEndVector e;
            TLineLoadValues q;
            q.StartOffset = 0.4, q.EndOffset = 1.1;
            q.QxStart = c.qx, q.QxEnd = 2.0 * c.qx, q.QyStart = q.QyEnd = -5.0;
            q.TemperatureChange = c.temperature;
            bar->LineLoadVector(loadCase, 0, q, e);
            if (c.px != 0.0)
                bar->PointLoadVector(loadCase, 0, {1.7, 1.7, 1.7, c.px, 3.0, 0, 0, 0, 0}, e);
            const TEndVector d{1e-3, -2e-3, 5e-4, 1e-3, -3e-4, 2e-3, -4e-4, 1e-3, 2e-4, -1e-3, 5e-4, -2e-3};
            TElementStationForces f{};
            bar->ComputeSectionForces(loadCase, f, d);
            EXPECT_EQ(bar->MeanAxialCompression(loadCase, d), -(f[0][svN] + f[10][svN]) / 2.0);
        }
    }
}
