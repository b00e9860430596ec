#include "climate/TSnowGeneratorB.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SnowFixtures.h"
#include "base/UnitTable.h"
#include "climate/ClimaticSettings.h"
#include "climate/SnowCodeChoice.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik::test {
namespace {

TParametreNeigeB Params(int l1 = 1, int l2 = 1, int l3 = 1)
{
    TParametreNeigeB p;
    p.SetLoadCase(1, l1);
    p.SetLoadCase(2, l2);
    p.SetLoadCase(3, l3);
    return p;
}

TEST(SnowShapeB, ShapeFunctions)
{
    struct TCase {
        double X, Mu1, Mu2, Mu3;
    };
    // mu2 rises from 0.8 at 15 degrees by 0.6 per 30 degrees, then falls as 1.1 (60 - x)/30.
    const TCase cases[] = {{0, 0.8, 0.8, 0.8},     {20, 0.8, 0.9, 0.8 + 0.8 * 20 / 30.0},
                           {40, 0.8 * 20 / 30, 1.1 * 20 / 30, 1.6}, {60, 0, 0, 0}};
    for (const TCase& c : cases) {
        EXPECT_NEAR(SnowMu1B(c.X), c.Mu1, 1e-12) << c.X;
        EXPECT_NEAR(SnowMu2B(c.X), c.Mu2, 1e-12) << c.X;
        EXPECT_NEAR(SnowMu3B(c.X), c.Mu3, 1e-12) << c.X;
    }
}

TEST(SnowShapeB, SegmentsOfTheCode)
{
    const double t20 = 5 * std::tan(20 * kDeg);
    const double t40 = 10 * std::tan(40 * kDeg);
    struct TCase {
        const char* Name;
        std::vector<std::pair<double, double>> Points;
        TParametreNeigeB P;
        int32_t Row, Kind;
        double Mu1, Mu2, MuMid, ZoneLength;
    };
    const TCase cases[] = {
        {"level roof between walls", {{0, 0}, {0, 4}, {10, 4}, {10, 0}}, Params(), 2, 1, 0.8, 0, 0, 0},
        {"40 degrees, half load on half the roof", {{0, 0}, {0, 4}, {10, 4 + t40}}, Params(2), 2, 1,
         0.8 * 20 / 30 / 2, 0, 0, 5 / std::cos(40 * kDeg)},
        {"20 degrees, rising side", {{0, 0}, {0, 4}, {5, 4 + t20}, {10, 4}, {10, 0}}, Params(), 2, 2, 0, 0.9, 0, 0},
        {"20 degrees, falling side", {{0, 0}, {0, 4}, {5, 4 + t20}, {10, 4}, {10, 0}}, Params(), 3, 3, 0.8, 0, 0, 0},
        {"valley, rising side",
         {{0, 0}, {0, 4}, {5, 4 + t20}, {10, 4}, {15, 4 + t20}, {20, 4}, {20, 0}},
         Params(),
         4,
         4,
         0.8 + 0.8 * 20 / 30,
         0,
         0.8,
         0},
        // A 4 m step onto a level roof, sk 0.5, level higher roof: ls 8, 2h/sk = 16 limited to 2.
        {"step of 4 m", {{0, 0}, {0, 8}, {10, 8}, {10, 4}, {30, 4}, {30, 0}}, Params(), 4, 6, 0.8, 2, 0, 8},
        // 1 m: ls = 2 is raised to 5.
        {"step of 1 m", {{0, 0}, {0, 5}, {10, 5}, {10, 4}, {30, 4}, {30, 0}}, Params(), 4, 6, 0.8, 2, 0, 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Outline(c.Points);
        const TSnowShape s = CoefficientsForSegmentB(c.P, c.Row);
        EXPECT_EQ(s.ShapeKind, c.Kind);
        EXPECT_NEAR(s.MuStart, c.Mu1, 1e-9);
        EXPECT_NEAR(s.MuPeak, c.Mu2, 1e-9);
        EXPECT_NEAR(s.MuEnd, c.MuMid, 1e-9);
        EXPECT_NEAR(s.ZoneLength, c.ZoneLength, 1e-9);
    }
}

TEST(SnowShapeB, EavesAndStepsOnBothSides)
{
    // A falling eave plane with Mu1 0.8, sk 0.5: s = 0.4 kN/m2, s^2/3 = 53.3 N per metre of eave.
    Outline({{0, 0}, {0, 4}, {5, 4 + 5 * std::tan(20 * kDeg)}, {10, 4}, {10, 0}});
    TParametreNeigeB p = Params();
    p.SetOverhang(true);
    EXPECT_NEAR(CoefficientsForSegmentB(p, 3).OverhangLoad, 0.16 / 3 * 1000, 1e-9);

    // Both drifts level at 0.8 (1 m steps, sk 2.5): no crossing point, 0.8 throughout, nothing undefined.
    Outline({{0, 0}, {0, 5}, {5, 5}, {5, 4}, {13, 4}, {13, 5}, {18, 5}, {18, 0}});
    p = Params();
    p.SetSk(2.5);
    const TSnowShape s = CoefficientsForSegmentB(p, 4);
    EXPECT_EQ(s.ShapeKind, 10);
    EXPECT_TRUE(std::isfinite(s.ZoneLength));
    EXPECT_NEAR(s.MuEnd, 0.8, 1e-12);

    // A high step on the right beside a low one on the left over 8 m: the right drift (2.0 over 15 m)
    // still gives 2.0 - 8/15 * 1.2 = 1.36 at the left step, above the left drift's 0.8: one line from 1.36
    // at the left step up to 2.0 at the right one.
    Outline({{0, 0}, {0, 5}, {5, 5}, {5, 4}, {13, 4}, {13, 14}, {18, 14}, {18, 0}});
    const TSnowShape r = CoefficientsForSegmentB(p, 4);
    EXPECT_EQ(r.ShapeKind, 10);
    EXPECT_EQ(r.ZoneLength, 0);
    EXPECT_NEAR(r.MuPeak, 2.0 - 8.0 / 15 * 1.2, 1e-12); // at the segment start
    EXPECT_NEAR(r.MuStart, 2.0, 1e-12);                  // at its end
}

class SnowGenerationB : public SnowFixture {
protected:
    void SetUp() override
    {
        SnowFixture::SetUp();
        FMode = NationalCodeMode;
        NationalCodeMode = 0;
        ClimaticSettings().SetSnowWidth(1.0);
        ClimaticSettings().SetNbnSnowValues(TNbnSnowValues{});
        ResetUnitTable();
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // m
        LoadUnitLabels();
    }
    void TearDown() override
    {
        SetSnowBFormRunner(nullptr);
        NationalCodeMode = FMode;
        ResetUnitTable();
        SnowFixture::TearDown();
    }

private:
    uint8_t FMode = 0;
};

TEST_F(SnowGenerationB, AFlatPortalAndTheValuesKeptForNextTime)
{
    const TPortal p = NewPortal(10, 4, 0);
    TSnowECEntries e;
    e.GroundSnowLoad = "0.5";
    e.ExposureCoefficient = "1";
    e.ThermalCoefficient = "1";
    e.Width = "5";
    bool stored = false;
    SetSnowBFormRunner([&](TSnowGeneratorB& g) { stored = StoreSnowBEntriesAndGenerate(g, e); });
    RunSnowCodeChoice(0);
    EXPECT_TRUE(stored);
    EXPECT_EQ(ClimaticSettings().SnowCodeNumber(), 1);
    // 0.8 * 0.5 kN/m2 * 5 m = 2.0 kN/m.
    const auto loads = Loads(p.Rafter1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_DOUBLE_EQ(loads[0][2], 2.0);
    EXPECT_DOUBLE_EQ(loads[0][3], 2.0);
    EXPECT_TRUE(Loads(p.Column1).empty());
    EXPECT_EQ(ClimaticSettings().SnowWidth(), 5.0);
    EXPECT_EQ(ClimaticSettings().NbnSnowValues().Sk, 0.5);

    // An unreadable Ct: reported, nothing stored or written.
    ResetStructureModel();
    const TPortal q = NewPortal(10, 4, 0);
    e.ThermalCoefficient = "?";
    e.GroundSnowLoad = "0.9";
    RunSnowCodeChoice(0);
    EXPECT_FALSE(stored);
    EXPECT_TRUE(Loads(q.Rafter1).empty());
    EXPECT_EQ(ClimaticSettings().NbnSnowValues().Sk, 0.5);
}

} // namespace
} // namespace veltrik::test
