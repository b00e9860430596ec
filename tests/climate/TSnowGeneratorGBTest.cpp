#include "climate/TSnowGeneratorGB.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SnowFixtures.h"
#include "base/UnitTable.h"
#include "climate/ClimaticSettings.h"
#include "climate/SnowCodeChoice.h"
#include "climate/TSnowGeneratorEC.h"

namespace veltrik::test {
namespace {

// A duo-pitch roof of span 10 m on 5 m walls.
TPoints DuoPitch(double degrees)
{
    const double rise = 5 * std::tan(degrees * kDeg);
    return {{0, 0}, {0, 5}, {5, 5 + rise}, {10, 5}, {10, 0}};
}

TEST(SnowShapeGB, SiteSnowLoadAndSlopeCoefficients)
{
    // s0 = Sb + (A - 100)/100 (0.1 Sb + 0.09) above 100 m: 0.4 + 1.0 * 0.13 at 200 m, + 5 * 0.13 at 600 m.
    const double cases[][3] = {{0.4, 0, 0.4}, {0.4, 100, 0.4}, {0.4, 200, 0.53}, {0.4, 600, 1.05}, {1.0, 300, 1.38}};
    for (const auto& c : cases) {
        TParametreNeigeGB p;
        p.SetGroundSnowLoad(c[0]);
        p.SetAltitude(c[1]);
        EXPECT_NEAR(p.SiteSnowLoad(), c[2], 1e-12) << c[1];
    }
    // Plain 0.8 to 30 degrees, then 0.8 (60 - a)/30; asymmetric 0.8 + 0.4 (a - 15)/15, then 1.2 (60 - a)/30.
    const double mu[][3] = {{0, 0.8, 0}, {20, 0.8, 0.8 + 0.4 * 5 / 15}, {30, 0.8, 1.2}, {45, 0.4, 0.6}, {60, 0, 0}, {75, 0, 0}};
    for (const auto& m : mu) {
        EXPECT_NEAR(PlainSnowMuGB(m[0]), m[1], 1e-12) << m[0];
        EXPECT_NEAR(PlainSnowMuGB(-m[0]), m[1], 1e-12) << m[0];
        EXPECT_NEAR(AsymmetricSnowMuGB(m[0]), m[2], 1e-12) << m[0];
    }
}

TEST(SnowShapeGB, PlanesOfTheOutline)
{
    const double a = 0.8 + 0.4 * 5 / 15; // asymmetric at 20 degrees
    const TPoints flat = {{0, 0}, {0, 5}, {10, 5}, {10, 0}};
    // A lower roof of 12 m before a 2 m wall up to an 8 m roof: hs 2, b 12, ls min(12, 10, 15) = 10,
    // mu min(2 * 2/0.4, 2 * 12/10, 8) = 2.4, the drift starts 2 m from the roof's start.
    const TPoints stepUp12 = {{0, 0}, {0, 5}, {12, 5}, {12, 7}, {20, 7}, {20, 0}};
    // 6 m before the wall: b = max(6, 8), ls = 6 = the roof, mu = 16/6.
    const TPoints stepUp6 = {{0, 0}, {0, 5}, {6, 5}, {6, 7}, {14, 7}, {14, 0}};
    const TPoints stepDown = {{0, 0}, {0, 7}, {8, 7}, {8, 5}, {20, 5}, {20, 0}};
    // 12 m between two 2 m walls: both drifts 2.4 over 10 m; the lines 2.4 (1 - x/10) and 2.4 (x - 2)/10
    // meet at x = 6 with 0.96.
    const TPoints between = {{0, 0}, {0, 7}, {8, 7}, {8, 5}, {20, 5}, {20, 7}, {28, 7}, {28, 0}};
    // 30 m between them: b = 30, mu = min(10, 6, 8) = 6 at both walls over 10 m, nothing in the middle.
    const TPoints apart = {{0, 0}, {0, 7}, {8, 7}, {8, 5}, {38, 5}, {38, 7}, {46, 7}, {46, 0}};
    // A valley between two 20 degree planes of 5 m plan: R = 2 (2 + 1)/2 = 3 below 2 * 1.82/0.4 and 5.
    const double r20 = 5 * std::tan(20 * kDeg);
    const TPoints valley = {{0, 0}, {0, 5}, {5, 5 + r20}, {10, 5}, {15, 5 + r20}, {20, 5}, {20, 0}};
    const TPoints lowStep = {{0, 0}, {0, 5}, {12, 5}, {12, 5.0005}, {20, 5.0005}, {20, 0}};
    struct TCase {
        const char* Name;
        TPoints Points;
        int32_t Plane, Wind, Code;
        double Mu1, Mu2, MuMid, Zone, Zone2;
    };
    const TCase cases[] = {
        {"flat", flat, 2, 1, 1, 0.8, 0, 0, 0, 0},
        {"flat in wind", flat, 2, 2, 1, 0.8, 0, 0, 0, 0},
        {"20 left, no wind", DuoPitch(20), 2, 1, 2, 0.8, 0, 0, 0, 0},
        {"20 right, no wind", DuoPitch(20), 3, 1, 3, 0.8, 0, 0, 0, 0},
        {"20 left, from the right", DuoPitch(20), 2, 3, 2, a, 0, 0, 0, 0},
        {"20 right, from the right", DuoPitch(20), 3, 3, 3, 0, 0, 0, 0, 0},
        {"20 left, from the left", DuoPitch(20), 2, 2, 2, 0, 0, 0, 0, 0},
        {"20 right, from the left", DuoPitch(20), 3, 2, 3, 0, a, 0, 0, 0},
        {"15 left, from the right", DuoPitch(15), 2, 3, 2, 0.8, 0, 0, 0, 0},
        {"15 right, from the right", DuoPitch(15), 3, 3, 3, 0, 0, 0, 0, 0},
        {"15 left, from the left", DuoPitch(15), 2, 2, 2, 0, 0, 0, 0, 0},
        {"15 right, from the left", DuoPitch(15), 3, 2, 3, 0, 0, 0, 0, 0},
        {"45 plain", DuoPitch(45), 2, 1, 2, 0.4, 0, 0, 0, 0},
        {"45 asymmetric", DuoPitch(45), 2, 3, 2, 0.6, 0, 0, 0, 0},
        {"60", DuoPitch(60), 2, 1, 2, 0, 0, 0, 0, 0},
        {"75", DuoPitch(75), 2, 3, 0, 0, 0, 0, 0, 0},
        {"step up 12 m", stepUp12, 2, 2, 8, 0, 2.4, 0, 2, 0},
        {"step up 12 m, no wind", stepUp12, 2, 1, 1, 0.8, 0, 0, 0, 0},
        {"step up 6 m", stepUp6, 2, 3, 8, 0, 16.0 / 6, 0, 0, 0},
        {"step down", stepDown, 4, 3, 6, 0, 2.4, 0, 10, 0},
        {"upper roof", stepDown, 2, 3, 1, 0.8, 0, 0, 0, 0},
        {"two steps meet", between, 4, 2, 10, 2.4, 2.4, 0.96, 6, 0},
        {"two steps apart", apart, 4, 2, 10, 6, 6, 0, 10, 20},
        {"valley, falling side", valley, 3, 2, 5, 0, 0, 3, 0, 0},
        {"valley, rising side", valley, 4, 3, 4, 3, 0, 0.0011, 0, 0},
        {"valley, no wind", valley, 3, 1, 5, 0.8, 0, 0, 0, 0},
        {"step under 1 mm", lowStep, 2, 2, 8, 0, 0, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        Outline(c.Points);
        TParametreNeigeGB p;
        p.SetWindCase(c.Wind);
        const TBsSegmentCoefficients r = p.CoefficientsForSegment(c.Plane);
        EXPECT_EQ(r.CaseCode, c.Code) << c.Name;
        EXPECT_NEAR(r.Mu1, c.Mu1, 1e-9) << c.Name;
        EXPECT_NEAR(r.Mu2, c.Mu2, 1e-9) << c.Name;
        EXPECT_NEAR(r.MuMid, c.MuMid, 1e-9) << c.Name;
        EXPECT_NEAR(r.ZoneLength, c.Zone, 1e-9) << c.Name;
        EXPECT_NEAR(r.Zone2Start, c.Zone2, 1e-9) << c.Name;
    }
    ResetOutlineTable(OutlineTable);
}

TEST(SnowShapeGB, TheProfileAlongAPlane)
{
    TOutlineRow flat;
    flat.X1 = 0, flat.Y1 = 5, flat.X2 = 12, flat.Y2 = 5;
    TBsSegmentCoefficients meet;
    meet.CaseCode = 10, meet.Mu1 = 2.4, meet.Mu2 = 2.4, meet.MuMid = 0.96, meet.ZoneLength = 6;
    const TSnowPolyline m = BsSnowProfile(flat, meet);
    const TSnowPolyline expectMeet = {{0, 2.4}, {6, 0.96}, {12, 2.4}};
    EXPECT_EQ(m, expectMeet);
    TBsSegmentCoefficients drift;
    drift.CaseCode = 8, drift.Mu2 = 2.4, drift.ZoneLength = 2;
    const TSnowPolyline d = BsSnowProfile(flat, drift);
    const TSnowPolyline expectDrift = {{0, 0}, {2, 0}, {12, 2.4}};
    EXPECT_EQ(d, expectDrift);
    // A rising 30 degree plane with a drift 4 m along the slope from its start: the boundary in plan.
    TOutlineRow slope;
    slope.X1 = 0, slope.Y1 = 5, slope.X2 = 10, slope.Y2 = 5 + 10 * std::tan(30 * kDeg);
    TBsSegmentCoefficients four;
    four.CaseCode = 4, four.Mu1 = 2, four.ZoneLength = 4;
    const TSnowPolyline f = BsSnowProfile(slope, four);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_NEAR(f[1].first, 4 * std::cos(30 * kDeg), 1e-12);
    EXPECT_EQ(f[1].second, 0);
}

class SnowGenerationGB : public SnowFixture {
protected:
    void SetUp() override
    {
        SnowFixture::SetUp();
        ClimaticSettings().SetSnowWidth(1.0);
        ClimaticSettings().SetBsSnowValues(TBsSnowValues{});
        ResetUnitTable();
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // m
        LoadUnitLabels();
    }
    void TearDown() override
    {
        SetSnowGBFormRunner(nullptr);
        ResetUnitTable();
        SnowFixture::TearDown();
    }
    // Runs the generator with these entries as if its dialog had been confirmed.
    void Run(double Sb, double Altitude, int32_t Wind, double Width)
    {
        SetSnowGBFormRunner([=](TSnowGeneratorGB& g) {
            g.Params().SetGroundSnowLoad(Sb);
            g.Params().SetAltitude(Altitude);
            g.Params().SetWindCase(Wind);
            g.Params().SetFrameWidth(Width);
            RunSnowGeneration(g);
            FinishSnowGeneration();
        });
        RunSnowCode(2, 0);
    }
};

TEST_F(SnowGenerationGB, AFlatPortalWithoutWind)
{
    const TPortal p = NewPortal(10, 4, 0);
    Run(0.4, 100, 1, 5);
    EXPECT_EQ(ClimaticSettings().SnowCodeNumber(), 2);
    // 0.8 * 0.4 kN/m2 * 5 m = 1.6 kN/m on the roof, nothing on the columns.
    const auto loads = Loads(p.Rafter1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_DOUBLE_EQ(loads[0][2], 1.6);
    EXPECT_DOUBLE_EQ(loads[0][3], 1.6);
    EXPECT_TRUE(Loads(p.Column1).empty());
    EXPECT_TRUE(Loads(p.Column2).empty());
    // The entries are kept for the next run.
    EXPECT_EQ(ClimaticSettings().SnowWidth(), 5.0);
    EXPECT_EQ(ClimaticSettings().BsSnowValues().GroundSnowLoad, 0.4);
    EXPECT_EQ(ClimaticSettings().BsSnowValues().WindCase, 1);
}

TEST_F(SnowGenerationGB, ADriftAgainstAHigherPart)
{
    // Lower roof of 12 m in two bars (0-3, 3-12) before a 2 m wall up to an 8 m roof; wind from the left.
    const int32_t n1 = NewNode(0, 0, 0, true), n2 = NewNode(0, 5), n3 = NewNode(3, 5), n4 = NewNode(12, 5);
    const int32_t n5 = NewNode(12, 7), n6 = NewNode(20, 7), n7 = NewNode(20, 0, 0, true);
    NewBar(n1, n2);
    const int32_t first = NewBar(n2, n3);
    const int32_t second = NewBar(n3, n4);
    const int32_t wall = NewBar(n4, n5);
    const int32_t upper = NewBar(n5, n6);
    NewBar(n6, n7);
    Run(0.4, 100, 2, 1);
    // mu 0 over the first 2 m, then 2.4 (x - 2)/10: 0.24 at 3 m, 2.4 at the wall; times Sb 0.4.
    const auto a = Loads(first);
    ASSERT_EQ(a.size(), 2u);
    const auto b = Loads(second);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0][2], 0.096, 1e-9);
    EXPECT_NEAR(b[0][3], 0.96, 1e-9);
    // The bar across the drift's end: a zero piece over 2 m and a loaded piece over the last metre.
    bool zeroPiece = false, loadedPiece = false;
    for (const auto& l : a) {
        if (l[2] == 0 && l[3] == 0 && std::fabs(l[0] - 0) < 1e-9 && std::fabs(l[1] - 1) < 1e-9)
            zeroPiece = true;
        if (std::fabs(l[0] - 2) < 1e-9 && std::fabs(l[1]) < 1e-9 && l[2] == 0 && std::fabs(l[3] - 0.096) < 1e-9)
            loadedPiece = true;
    }
    EXPECT_TRUE(zeroPiece);
    EXPECT_TRUE(loadedPiece);
    EXPECT_TRUE(Loads(wall).empty());
    const auto u = Loads(upper);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_NEAR(u[0][2], 0.32, 1e-9);
}

} // namespace
} // namespace veltrik::test
