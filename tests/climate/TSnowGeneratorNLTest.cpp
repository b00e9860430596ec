#include "climate/TSnowGeneratorNL.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SnowFixtures.h"
#include "base/UnitTable.h"
#include "climate/ClimaticSettings.h"
#include "climate/SnowCodeChoice.h"
#include "climate/TSnowGeneratorEC.h"

namespace veltrik::test {
namespace {

// A duo-pitch roof of 10 m span at the given slope between two 5 m walls.
TPoints Duo(double degrees)
{
    const double r = 5 * std::tan(degrees * kDeg);
    return {{0, 0}, {0, 5}, {5, 5 + r}, {10, 5}, {10, 0}};
}

// Leeward coefficient: 0.8 to 15 degrees, 0.8 + 0.4 (b - 15)/15 to 30, 1.2 (60 - b)/30 to 60.
double Lee(double b) { return b <= 15 ? 0.8 : b <= 30 ? 0.8 + 0.4 * (b - 15) / 15 : b < 60 ? 1.2 * (60 - b) / 30 : 0; }

TEST(SnowShapeNL, PlanesOfTheOutline)
{
    const double r20 = 5 * std::tan(20 * kDeg);
    const TPoints twoBays = {{0, 0}, {0, 5}, {5, 5 + r20}, {10, 5}, {15, 5 + r20}, {20, 5}, {20, 0}};
    // A slope of 10 degrees falling into a valley and one of 40 rising out of it: mean 25 degrees.
    const TPoints valley1040 = {{0, 0}, {0, 5 + 10 * std::tan(10 * kDeg)}, {10, 5}, {15, 5 + 5 * std::tan(40 * kDeg)}, {15, 0}};
    // A lower flat roof after a 2 m step down from a level 8 m roof: ls = max(2h, 5) = 5, peak
    // min((g + 8)/4, 4/0.7) within 0.8..4.
    const TPoints step12 = {{0, 0}, {0, 7}, {8, 7}, {8, 5}, {20, 5}, {20, 0}};
    const TPoints step3 = {{0, 0}, {0, 7}, {8, 7}, {8, 5}, {11, 5}, {11, 0}};
    const TPoints stepRight = {{0, 0}, {0, 5}, {12, 5}, {12, 7}, {20, 7}, {20, 0}};
    // 8 m between two 2 m steps whose higher roofs fall away: both peaks 4/0.7 limited to 2, the drifts of
    // 5 m meet at x0 = 4 with 1.04, MuMid = 2 * 1.04 - 0.8.
    const TPoints between = {{0, 0}, {0, 6}, {4, 7}, {4, 5}, {12, 5}, {12, 7}, {16, 6}, {16, 0}};
    // 4 m between a 0.5 m step (peak 1/0.7) and a 7.5 m step (peak 2, ls 15): the right drift's line is
    // at 2 - 1.2 * 4/15 = 1.68 at the left step, above 1/0.7, so it covers the left drift.
    const TPoints covered = {{0, 0}, {0, 5.4}, {4, 5.5}, {4, 5}, {8, 5}, {8, 12.5}, {12, 12}, {12, 0}};
    const TPoints oneMetre = {{0, 0}, {0, 6}, {4, 7}, {4, 6}, {16, 6}, {16, 0}};
    struct TCase {
        const char* Name;
        TPoints Points;
        int32_t Plane;
        bool WindFromLeft, Exposed;
        int32_t Code;
        double Mu1, Mu2, MuMid, Zone, Zone2;
    };
    const TCase cases[] = {
        {"20, left slope, wind left", Duo(20), 2, true, false, 2, 0.8, 0, 0, 0, 0},
        {"20, right slope, wind left", Duo(20), 3, true, false, 3, 0, Lee(20), 0, 0, 0},
        {"20, left slope, wind right", Duo(20), 2, false, false, 2, 0, Lee(20), 0, 0, 0},
        {"20, right slope, wind right", Duo(20), 3, false, false, 3, 0.8, 0, 0, 0, 0},
        {"20 exposed, windward", Duo(20), 2, true, true, 2, 0.6, 0, 0, 0, 0},
        {"20 exposed, leeward", Duo(20), 3, true, true, 3, 0, Lee(20), 0, 0, 0},
        {"30, wind right, left slope", Duo(30), 2, false, false, 2, 0, 1.2, 0, 0, 0},
        {"30, wind right, right slope", Duo(30), 3, false, false, 3, 0.8, 0, 0, 0, 0},
        {"45 windward", Duo(45), 2, true, false, 2, 0.4, 0, 0, 0, 0},
        {"45 leeward", Duo(45), 3, true, false, 3, 0, 0.6, 0, 0, 0},
        {"65", Duo(65), 2, true, false, 0, 0, 0, 0, 0, 0},
        {"mono 10", {{0, 0}, {0, 5}, {10, 5 + 10 * std::tan(10 * kDeg)}, {10, 0}}, 2, true, false, 1, 0.8, 0, 0, 0, 0},
        {"mono 10 exposed", {{0, 0}, {0, 5}, {10, 5 + 10 * std::tan(10 * kDeg)}, {10, 0}}, 2, true, true, 1, 0.6, 0, 0, 0, 0},
        {"flat between own walls", {{0, 0}, {0, 5}, {10, 5}, {10, 0}}, 2, true, false, 1, 0.8, 0, 0, 0, 0},
        {"into the valley", twoBays, 3, true, false, 5, 0.8, 0, 0.8 * 50 / 30, 0, 0},
        {"out of the valley", twoBays, 4, true, false, 4, 0.8 * 50 / 30, 0, 0.8, 0, 0},
        {"into the valley exposed", twoBays, 3, true, true, 5, 0.6, 0, 0.8 * 50 / 30, 0, 0},
        {"out of the valley exposed", twoBays, 4, true, true, 4, 1.0, 0, 0.8, 0, 0},
        {"10 into a 25 valley", valley1040, 2, true, false, 5, 0.8, 0, 0.8 * 55 / 30, 0, 0},
        {"40 out of a 25 valley", valley1040, 3, true, false, 4, 0.8 * 55 / 30, 0, 0.8, 0, 0},
        {"step down, 12 m", step12, 4, true, true, 6, 0.8, 4, 0, 5, 0},
        {"step down, 3 m", step3, 4, true, false, 7, 0.8 + (1 - 3.0 / 5) * (2.75 - 0.8), 2.75, 0, 0, 0},
        {"step up, 12 m", stepRight, 2, true, false, 8, 0.8, 4, 0, 7, 0},
        {"two steps", between, 4, true, false, 10, 2, 2, 1.28, 3, 5},
        {"one drift covers the other", covered, 4, true, false, 10, 2 - 1.2 * 4 / 15, 2, 0, 0, 0},
        {"1 m step, higher roof falls away", oneMetre, 4, true, false, 6, 0.8, 2, 0, 5, 0},
    };
    for (const TCase& c : cases) {
        Outline(c.Points);
        TParametreNeigeNL p;
        p.SetGroundSnowLoad(0.7);
        p.SetWindFromLeft(c.WindFromLeft);
        p.SetExposedToWind(c.Exposed);
        const TNenSegmentCoefficients r = p.CoefficientsForSegment(c.Plane);
        EXPECT_EQ(r.CaseCode, c.Code) << c.Name;
        EXPECT_NEAR(r.Mu1, c.Mu1, 1e-9) << c.Name;
        EXPECT_NEAR(r.Mu2, c.Mu2, 1e-9) << c.Name;
        EXPECT_NEAR(r.MuMid, c.MuMid, 1e-9) << c.Name;
        EXPECT_NEAR(r.ZoneLength, c.Zone, 1e-9) << c.Name;
        EXPECT_NEAR(r.Zone2Start, c.Zone2, 1e-9) << c.Name;
    }
    // No ground snow: nothing is classified, the drift terms are never formed.
    Outline(step12);
    TParametreNeigeNL none;
    none.SetGroundSnowLoad(0);
    EXPECT_EQ(none.CoefficientsForSegment(4).CaseCode, 0);
    ResetOutlineTable(OutlineTable);
}

TEST(SnowShapeNL, ProfilesAlongThePlane)
{
    const TOutlineRow flat{2, 5, 14, 5};
    TNenSegmentCoefficients c;
    c.CaseCode = 6, c.Mu1 = 0.8, c.Mu2 = 4, c.ZoneLength = 5;
    EXPECT_EQ(NenSnowProfile(flat, c), (TSnowPolyline{{2, 4}, {7, 0.8}, {14, 0.8}}));
    c = {};
    c.CaseCode = 8, c.Mu1 = 0.8, c.Mu2 = 4, c.ZoneLength = 7;
    EXPECT_EQ(NenSnowProfile(flat, c), (TSnowPolyline{{2, 0.8}, {9, 0.8}, {14, 4}}));
    // A drift longer than the plane: only its part from the plane's start, on the same line.
    c.ZoneLength = -3; // the line would start 3 m before the plane: 0.8 + 3.2 * 3/15 at S1
    const TSnowPolyline longer = NenSnowProfile(flat, c);
    ASSERT_EQ(longer.size(), 2u);
    EXPECT_NEAR(longer[0].second, 0.8 + 3.2 * 3 / 15, 1e-12);
    c = {};
    c.CaseCode = 10, c.Mu1 = 2, c.Mu2 = 2, c.MuMid = 1.28, c.ZoneLength = 3, c.Zone2Start = 5;
    EXPECT_EQ(NenSnowProfile(flat, c), (TSnowPolyline{{2, 2}, {5, 1.28}, {7, 1.28}, {14, 2}}));
    // A valley slope: linear from its start value to its end value along the plan.
    const TOutlineRow slope{0, 5, 10, 5 + 10 * std::tan(20 * kDeg)};
    c = {};
    c.CaseCode = 4, c.Mu1 = 1.3, c.MuMid = 0.8;
    EXPECT_EQ(NenSnowProfile(slope, c), (TSnowPolyline{{0, 1.3}, {10, 0.8}}));
}

class SnowGenerationNL : public SnowFixture {
protected:
    void SetUp() override
    {
        SnowFixture::SetUp();
        ClimaticSettings().SetSnowWidth(1.0);
        ClimaticSettings().SetNenSnowValues(TNenSnowValues{});
        ResetUnitTable();
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // m
        LoadUnitLabels();
    }
    void TearDown() override
    {
        SetSnowNLFormRunner(nullptr);
        ResetUnitTable();
        SnowFixture::TearDown();
    }
};

TEST_F(SnowGenerationNL, ADuoPitchPortal)
{
    // 20 degrees, Psn 0.7, width 4 m, wind from the left: 0.8 * 0.7 * 4 = 2.24 kN/m on the windward
    // rafter, A(20) * 0.7 * 4 on the leeward one.
    const TPortal p = NewPortal(10, 4, 5 * std::tan(20 * kDeg));
    SetSnowNLFormRunner([](TSnowGeneratorNL& g) {
        TSnowNLEntries e;
        e.Width = "4";
        e.GroundSnowLoad = "0.7";
        EXPECT_TRUE(StoreSnowNLEntriesAndGenerate(g, e));
    });
    RunSnowCode(5, 0);
    EXPECT_EQ(ClimaticSettings().SnowCodeNumber(), 5);
    const auto left = Loads(p.Rafter1), right = Loads(p.Rafter2);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NEAR(left[0][2], 2.24, 1e-9);
    EXPECT_NEAR(left[0][3], 2.24, 1e-9);
    EXPECT_NEAR(right[0][2], Lee(20) * 0.7 * 4, 1e-9);
    EXPECT_TRUE(Loads(p.Column1).empty());
    EXPECT_EQ(ClimaticSettings().SnowWidth(), 4.0);
    EXPECT_FALSE(Window.Discards.empty());
}

TEST_F(SnowGenerationNL, ABarAcrossTheEndOfADriftGetsTwoPieces)
{
    // A 2 m step down from a level 8 m roof onto a 12 m roof split at 6 m: the drift falls from 4.0 to 0.8
    // over 5 m (times Psn 0.7: 2.8 to 0.56 kN/m), then 0.56 to the end.
    const int32_t a = NewNode(0, 0, 0, true), b = NewNode(0, 7), c = NewNode(8, 7), d = NewNode(8, 5);
    const int32_t e = NewNode(14, 5), f = NewNode(20, 5), g = NewNode(20, 0, 0, true);
    NewBar(a, b);
    NewBar(b, c);
    NewBar(c, d);
    const int32_t first = NewBar(d, e), second = NewBar(e, f);
    NewBar(f, g);
    SetSnowNLFormRunner([](TSnowGeneratorNL& gen) {
        gen.Params().SetGroundSnowLoad(0.7);
        gen.Params().SetFrameWidth(1);
        gen.ShowDialog = false;
        gen.ShowForm(); // writes at once with the current values
    });
    RunSnowCode(5, 0);
    const auto one = Loads(first), two = Loads(second);
    ASSERT_EQ(one.size(), 2u);
    // (distance from start, from end, start value, end value)
    EXPECT_NEAR(one[0][0], 0, 1e-9);
    EXPECT_NEAR(one[0][1], 1, 1e-9);
    EXPECT_NEAR(one[0][2], 2.8, 1e-9);
    EXPECT_NEAR(one[0][3], 0.56, 1e-9);
    EXPECT_NEAR(one[1][0], 5, 1e-9);
    EXPECT_NEAR(one[1][2], 0.56, 1e-9);
    EXPECT_NEAR(one[1][3], 0.56, 1e-9);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_NEAR(two[0][2], 0.56, 1e-9);
    // The higher roof beside the step has no step of its own: 0.8 * 0.7.
    ASSERT_EQ(Loads(2).size(), 1u);
    EXPECT_NEAR(Loads(2)[0][2], 0.56, 1e-9);
}

TEST_F(SnowGenerationNL, EntriesAreBounded)
{
    // A width that reads as 0 or less becomes 1 m, a negative Psn 0; a text that is no number reads as 0.
    NewPortal(10, 4, 0);
    SetSnowNLFormRunner([](TSnowGeneratorNL& g) {
        TSnowNLEntries e;
        e.Width = "x";
        e.GroundSnowLoad = "-1";
        e.WindFromLeft = false;
        EXPECT_TRUE(StoreSnowNLEntriesAndGenerate(g, e));
        EXPECT_EQ(g.Params().GetFrameWidth(), 1.0);
        EXPECT_EQ(g.Params().GetGroundSnowLoad(), 0.0);
    });
    RunSnowCode(5, 0);
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_FALSE(ClimaticSettings().NenSnowValues().WindFromLeft);
    EXPECT_EQ(ClimaticSettings().NenSnowValues().GroundSnowLoad, 0.0);
}

} // namespace
} // namespace veltrik::test
