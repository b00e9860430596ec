#include "climate/TSnowGeneratorFNV65.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SnowFixtures.h"
#include "base/UnitTable.h"
#include "climate/ClimaticSettings.h"
#include "climate/SnowCodeChoice.h"
#include "climate/TSnowGeneratorEC.h"

namespace veltrik::test {
namespace {

// A mono-pitch roof of 10 m plan rising at the given slope between two walls.
TPoints Mono(double degrees)
{
    return {{0, 0}, {0, 5}, {10, 5 + 10 * std::tan(degrees * kDeg)}, {10, 0}};
}

TEST(SnowShapeNV65, SnowLoadOfTheSite)
{
    struct TCase {
        int32_t Region, Kind;
        double Altitude, Pn;
        bool Refused;
    };
    // Region IV normal: 0.80 to 200 m, + (A - 200)/1000, + 0.3 + (A - 500)/400, + 2.8 + (A - 1500)/250.
    // IIB accidental at 1200 m: the normal load 0.45 + 0.3 + 700/400 = 2.50 exceeds 0.7: normal loads.
    // IB accidental at 0 m: the normal 0.35 is within 0.5, so the accidental 0.80 holds. IA: never.
    const TCase cases[] = {{6, 0, 200, 0.80, false},  {6, 0, 500, 1.10, false},  {6, 0, 1500, 3.60, false},
                           {6, 0, 1600, 4.00, false}, {4, 2, 1200, 2.50, true},  {2, 2, 0, 0.80, false},
                           {1, 2, 0, 0.35, true},     {1, 1, -50, 0.60, false},  {3, 1, 800, 0.75 + 0.5 + 300.0 / 240, false},
                           {6, 2, 100, 1.44, false}, {6, 2, 400, 1.0, true}};
    for (const TCase& c : cases) {
        bool refused = !c.Refused;
        EXPECT_NEAR(Nv65SnowLoad(c.Region, c.Kind, c.Altitude, refused), c.Pn, 1e-12) << c.Region << " " << c.Altitude;
        EXPECT_EQ(refused, c.Refused) << c.Region << " " << c.Altitude;
    }
    EXPECT_NEAR(SnowGuardCoefficientNV65(kNv65Extreme, 0.4, 1), 0.32, 1e-12);
    EXPECT_NEAR(SnowGuardCoefficientNV65(kNv65Normal, 0.4, 1), 0, 1e-12);
    EXPECT_NEAR(SnowGuardCoefficientNV65(kNv65Accidental, 0.4, 1), 0, 1e-12);
}

TEST(SnowShapeNV65, PlanesOfTheOutline)
{
    const double r20 = 5 * std::tan(20 * kDeg);
    const TPoints valley = {{0, 0}, {0, 5 + r20}, {5, 5}, {10, 5 + r20}, {10, 0}};
    // A flat roof by a 3 m wall on its left, case 31, Pn 0.5, normal: W = min(3.5, 12) = 3.5, drift
    // length min(15, max(5, 6)) = 6, peak 3.5 + 1 = 4.5; 4 m long: 1 + (1 - 4/6) 3.5 at the far end.
    const TPoints wall10 = {{0, 0}, {0, 8}, {5, 8}, {5, 5}, {15, 5}, {15, 0}};
    const TPoints wall4 = {{0, 0}, {0, 8}, {5, 8}, {5, 5}, {9, 5}, {9, 0}};
    const TPoints wallRight = {{0, 0}, {0, 5}, {10, 5}, {10, 8}, {15, 8}, {15, 0}};
    // 8 m between two 3 m walls, case 1: drifts of 6 m with peak 1, falling to 0.8; they meet at
    // x = (8 * 0.2/6)/(0.2/6 + 0.2/6) = 4 with 1 - 4 * 0.2/6.
    const TPoints between = {{0, 0}, {0, 8}, {5, 8}, {5, 5}, {13, 5}, {13, 8}, {18, 8}, {18, 0}};
    const TPoints lowWall = {{0, 0}, {0, 5}, {5, 5}, {5, 5}, {15, 5}, {15, 0}};
    struct TCase {
        const char* Name;
        TPoints Points;
        int32_t Plane, LoadCase, Kind;
        double Pn;
        bool Guards, Barrier;
        int32_t Code;
        double Mu1, Mu2, MuMid, Zone, Zone2;
    };
    const TCase cases[] = {
        {"20 uniform", Mono(20), 2, 1, 0, 1, false, false, 1, 1, 0, 0, 0, 0},
        {"45 uniform", Mono(45), 2, 1, 0, 1, false, false, 1, 0.6, 0, 0, 0, 0},
        {"80", Mono(80), 2, 1, 0, 1, false, false, 0, 0, 0, 0, 0, 0},
        {"reduced by wind", Mono(20), 2, 2, 0, 1, false, false, 1, 0.5, 0, 0, 0, 0},
        {"reduced, guards", Mono(20), 2, 2, 0, 1, true, false, 1, 1, 0, 0, 0, 0},
        {"reduced, barrier", Mono(20), 2, 2, 0, 1, false, true, 1, 1, 0, 0, 0, 0},
        {"from the left", Mono(20), 2, 31, 0, 1, false, false, 11, 0.15, 0.5, 0, 10 / std::cos(20 * kDeg) / 2, 0},
        {"from the right", Mono(20), 2, 32, 0, 1, false, false, 11, 0.5, 0.15, 0, 10 / std::cos(20 * kDeg) / 2, 0},
        {"from the left, accidental", Mono(20), 2, 31, 2, 1, false, false, 11, 1, 0.5, 0, 10 / std::cos(20 * kDeg) / 2, 0},
        {"valley, falling side", valley, 2, 1, 0, 1, false, false, 3, 0.75, 1.5, 0, 0, 0},
        {"valley, rising side", valley, 3, 1, 0, 1, false, false, 3, 1.5, 0.75, 0, 0, 0},
        {"wall left, 10 m", wall10, 4, 31, 0, 0.5, false, false, 6, 1, 4.5, 0, 6, 0},
        {"wall left, uniform", wall10, 4, 1, 0, 0.5, false, false, 6, 1, 1, 0, 6, 0},
        {"wall left, 4 m", wall4, 4, 31, 0, 0.5, false, false, 5, 1 + (1 - 4.0 / 6) * 3.5, 4.5, 0, 0, 0},
        {"wall right, 10 m", wallRight, 2, 31, 0, 0.5, false, false, 8, 1, 4.5, 0, 4, 0},
        {"walls both sides", between, 4, 1, 0, 1, false, false, 10, 1, 1, 1 - 4 * 0.2 / 6, 4, 0},
        {"Pn 0", wall10, 4, 31, 0, 0, false, false, 0, 0, 0, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        Outline(c.Points);
        TParametreNeigeFNV65 p;
        p.SetLoadCase(c.LoadCase);
        p.SetLoadKind(c.Kind);
        p.SetSnowLoad(c.Pn);
        p.SetSnowGuards(c.Guards);
        p.SetSlideBarrier(c.Barrier);
        const TNv65SegmentCoefficients r = p.CoefficientsForSegment(c.Plane);
        EXPECT_EQ(r.CaseCode, c.Code) << c.Name;
        EXPECT_NEAR(r.Mu1, c.Mu1, 1e-9) << c.Name;
        EXPECT_NEAR(r.Mu2, c.Mu2, 1e-9) << c.Name;
        EXPECT_NEAR(r.MuMid, c.MuMid, 1e-9) << c.Name;
        EXPECT_NEAR(r.ZoneLength, c.Zone, 1e-9) << c.Name;
        EXPECT_NEAR(r.Zone2Start, c.Zone2, 1e-9) << c.Name;
    }
    // A step of zero height still gives finite values.
    Outline(lowWall);
    TParametreNeigeFNV65 p;
    p.SetLoadCase(31);
    p.SetLoadKind(0);
    const TNv65SegmentCoefficients z = p.CoefficientsForSegment(4);
    EXPECT_TRUE(std::isfinite(z.Mu1) && std::isfinite(z.Mu2) && std::isfinite(z.ZoneLength));
    ResetOutlineTable(OutlineTable);
}

class SnowGenerationNV65 : public SnowFixture {
protected:
    void SetUp() override
    {
        SnowFixture::SetUp();
        ClimaticSettings().SetSnowWidth(1.0);
        ClimaticSettings().SetNv65SnowValues(TNv65SnowValues{});
        ResetUnitTable();
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // m
        LoadUnitLabels();
    }
    void TearDown() override
    {
        SetSnowNV65FormRunner(nullptr);
        ResetUnitTable();
        SnowFixture::TearDown();
    }
};

TEST_F(SnowGenerationNV65, AFlatPortalInRegionIV)
{
    const TPortal p = NewPortal(10, 4, 0);
    SetSnowNV65FormRunner([](TSnowGeneratorFNV65& g) {
        bool refused = false;
        g.Params().SetRegion(6);
        g.Params().SetAltitude(200);
        g.Params().SetLoadKind(kNv65Normal);
        g.Params().SetLoadCase(kNv65Uniform);
        g.Params().SetSnowLoad(Nv65SnowLoad(6, kNv65Normal, 200, refused));
        g.Params().SetFrameWidth(5);
        RunSnowGeneration(g);
        FinishSnowGeneration();
    });
    RunSnowCode(4, 0);
    EXPECT_EQ(ClimaticSettings().SnowCodeNumber(), 4);
    // Pn 0.80 * mu 1 * 5 m = 4.0 kN/m.
    const auto loads = Loads(p.Rafter1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_DOUBLE_EQ(loads[0][2], 4.0);
    EXPECT_DOUBLE_EQ(loads[0][3], 4.0);
    EXPECT_TRUE(Loads(p.Column1).empty());
    EXPECT_EQ(ClimaticSettings().Nv65SnowValues().Region, 6);
    EXPECT_EQ(ClimaticSettings().SnowWidth(), 5.0);
}

TEST_F(SnowGenerationNV65, SnowGuardsAtTheEaves)
{
    // A 30 degree mono-pitch: mu 0.9, guards 0.4 m under extreme loads: F = 1.32 - 0.9 = 0.42 over 5 m
    // along the slope from the eaves, falling as cos a (cos a - t/5); the bar is cut where the zone ends.
    const int32_t a = NewNode(0, 0, 0, true), b = NewNode(0, 5), c = NewNode(10, 5 + 10 * std::tan(30 * kDeg));
    const int32_t d = NewNode(10, 0, 0, true);
    NewBar(a, b);
    const int32_t rafter = NewBar(b, c);
    NewBar(c, d);
    TSnowPieceRecord extra{}, accidental{};
    SetSnowNV65FormRunner([&](TSnowGeneratorFNV65& g) {
        g.Params().SetSnowLoad(1);
        g.Params().SetLoadKind(kNv65Extreme);
        g.Params().SetSnowGuards(true);
        g.Params().SetSnowGuardHeight(0.4);
        RunSnowGeneration(g);
        g.GenerateExtra(rafter, extra);
        g.Params().SetLoadKind(kNv65Accidental);
        g.GenerateExtra(rafter, accidental);
    });
    RunSnowCode(4, 0);
    const double ca = std::cos(30 * kDeg);
    EXPECT_NEAR(extra[0], 0.42 * 1000 * ca * ca, 1e-6);
    EXPECT_NEAR(extra[1], 0.01, 1e-12);
    EXPECT_NEAR(extra[6], 5, 1e-9);
    for (double v : accidental)
        EXPECT_EQ(v, 0);
}

} // namespace
} // namespace veltrik::test
