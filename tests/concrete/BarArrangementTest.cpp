#include "concrete/BarArrangement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "concrete/BarReinforcementValidity.h"
#include "concrete/ConcreteDesignSettings.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"

namespace veltrik {
namespace {

using namespace rebarfield;

double A(double d) { return 3.14159265358979 * d * d / 4; }

TStationDesignSettings EnSettings()
{
    TStationDesignSettings s;
    s.Ctx.DesignCodeNumber = 10;
    s.Ctx.ConcreteFck = 30;
    s.Ctx.ConcreteFcd = 20;
    s.StirrupFywk = 500;
    s.StirrupFywd = 500 / 1.15;
    return s;
}

TEST(BarArrangement, BarsOfAFace)
{
    struct Case {
        const char* name;
        int shape;
        double as, width, depth;
        bool slab;
        int d1, n1, d2, n2, d3, n3;
        double provided;
        bool ok;
    };
    // Provided areas by hand: a(25) 490.9, a(20) 314.2, a(16) 201.1, a(12) 113.1, a(8) 50.3; the second
    // layer counts (Depth - 2 Cover) / (Depth - Cover) of its area.
    const Case cases[] = {
        {"2 x 25 + 1 x 8", 1, 1000, 300, 500, false, 25, 2, 8, 1, 0, 0, 1032.0, true},
        {"pair replaced", 1, 600, 400, 600, false, 16, 2, 12, 2, 0, 0, 628.3, true},
        {"count grows to 5", 1, 2000, 300, 500, false, 25, 4, 8, 1, 0, 0, 2013.8, true},
        {"second layer", 1, 3000, 300, 600, false, 25, 5, 0, 0, 20, 2, 3037.8, true},
        {"square keeps its count", 1, 3000, 300, 300, false, 25, 3, 0, 0, 25, 2, 2303.3, false},
        {"not quite square", 1, 3000, 300, 301, false, 25, 5, 0, 0, 25, 2, 3285.7, true},
        {"slab", 1, 1000, 300, 500, true, 25, 3, 0, 0, 0, 0, 1472.6, true},
        {"nothing required", 1, 0, 300, 500, false, 8, 3, 0, 0, 0, 0, 150.8, true},
        {"round", 10, 1500, 400, 400, false, 25, 4, 0, 0, 0, 0, 1963.5, true},
        {"round, second layer", 10, 3000, 400, 400, false, 25, 6, 0, 0, 8, 2, 2945.2 + 100.5 * 320 / 360, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t d1 = -1, n1 = -1, d2 = -1, n2 = -1, d3 = -1, n3 = -1;
        EXPECT_EQ(ArrangeLayerBars(c.shape, d1, n1, c.as, c.width, c.depth, 40, d2, n2, d3, n3, c.slab), c.ok);
        EXPECT_EQ(d1, c.d1);
        EXPECT_EQ(n1, c.n1);
        EXPECT_EQ(d2, c.d2);
        EXPECT_EQ(n2, c.n2);
        EXPECT_EQ(d3, c.d3);
        EXPECT_EQ(n3, c.n3);
        const double k = (c.depth - 80) / (c.depth - 40);
        EXPECT_NEAR(n1 * A(d1) + n2 * A(d2) + k * n3 * A(d3), c.provided, 0.1);
    }
    // Any other shape: false, nothing touched.
    int32_t d1 = 7, n1 = 7, d2 = 7, n2 = 7, d3 = 7, n3 = 7;
    EXPECT_FALSE(ArrangeLayerBars(2, d1, n1, 1000, 300, 500, 40, d2, n2, d3, n3, false));
    EXPECT_EQ(d1 + n1 + d2 + n2 + d3 + n3, 42);
}

TEST(BarArrangement, SideBarsAndStirrups)
{
    int32_t d = -1, n = -1;
    EXPECT_TRUE(ArrangeSideBars(d, n, 1, 200, 300, 500, 40, 0));
    EXPECT_EQ(d, 8);
    EXPECT_EQ(n, 4); // 201.1 mm²
    EXPECT_FALSE(ArrangeSideBars(d, n, 1, 200, 300, 500, 40, 100));
    EXPECT_EQ(d, 8);
    EXPECT_EQ(n, 2); // 100.5 >= the need 100, but not the 200 of the side
    EXPECT_TRUE(ArrangeSideBars(d, n, 1, 200, 300, 500, 40, 250));
    EXPECT_EQ(d + n, 0);

    const TStationDesignSettings en = EnSettings();
    // EN 1992-1-1 9.2.2 (8): legs at most 0.75 d and 600 apart. 300 wide, cover 30, d 400: 240 apart, 2
    // legs; 700 wide: 640 > 300 needs 4 legs, 213.3 apart.
    EXPECT_NEAR(StirrupSetArea(en, 8, false, 100, 0, 300, 430, 30), 2 * A(8), 1e-9);
    EXPECT_NEAR(StirrupSetArea(en, 8, false, 100, 0, 700, 430, 30), 4 * A(8), 1e-9);
    // A depth within the cover: the legs stay 2.
    EXPECT_NEAR(StirrupSetArea(en, 8, false, 100, 0, 700, 30, 30), 2 * A(8), 1e-9);
    int32_t count = 0;
    // s = 2 a(8) / (0.08 sqrt(30) / 500 * 300) = 382.4, capped at 0.75 d = 345 (d 460); doubled with
    // overloaded struts, capped at 1.5 d.
    EXPECT_NEAR(MaximumStirrupSpacing(en, 8, false, count, 100, 0, 300, 500, 40), 345.0, 1e-9);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(MaximumStirrupSpacing(en, 8, true, count, 100, 0, 300, 500, 40), 690.0, 1e-9);

    // Minimum stirrups: ø16 top and ø20 bottom in 300 x 500: ø6 (20/4 = 5), one stirrup,
    // 25 trunc(min(300, 500, 300, 12 * 16) / 25) = 175.
    TReinforcementRecord r{};
    r.SetField(TopDiam1, 16);
    r.SetField(TopCount1, 3);
    r.SetField(BottomDiam1, 20);
    r.SetField(BottomCount1, 3);
    EXPECT_TRUE(ArrangeStirrups(en, r, 0, 300, 500, 40, 0, 0, false));
    EXPECT_EQ(r.Field(StirrupDiam), 6);
    EXPECT_EQ(r.Field(StirrupCount), 1);
    EXPECT_EQ(r.StirrupSpacing(), 175.0);
    // A requirement of 666.7 mm²/m: ø8 at 2 a(8) 1000 / 666.7 = 150.8 -> 150 (670.2 mm²/m) beats ø6 at
    // 75 (754.0) and ø10 at 225 (698.1), ø12 at 325 capped to 325 (695.9).
    EXPECT_TRUE(ArrangeStirrups(en, r, 666.7, 300, 500, 40, 200, 0, false));
    EXPECT_EQ(r.Field(StirrupDiam), 8);
    EXPECT_EQ(r.StirrupSpacing(), 150.0);
    EXPECT_NEAR(2 * A(8) * 1000 / 150, 670.2, 0.05);
    // A requirement no diameter meets above 25 mm: nothing chosen.
    TReinforcementRecord none{};
    EXPECT_FALSE(ArrangeStirrups(en, none, 20000, 300, 500, 40, 200, 0, false));
    EXPECT_EQ(none.Field(StirrupDiam), 0);
    // A slab has no stirrups.
    EXPECT_TRUE(ArrangeStirrups(en, r, 666.7, 300, 500, 40, 200, 0, true));
    EXPECT_EQ(r.Field(StirrupDiam) + r.Field(StirrupCount), 0);
    EXPECT_EQ(r.StirrupSpacing(), 0.0);
}

// EHE: the strut resistance that sets the stirrup spacing, VRd2 = 0.5 x 0.001 nu fcd d b with
// nu = min(0.6, 1 - 1000 N / (Ac fcd)), takes the section's own area Ac. fcd 20, fywd 500 / 1.15, so that
// rho_w,min = 0.02 fcd / fywd = 0.00092; ø8.
// - A T of web 300 and depth 600 (cover 40, d 560) with a flange 800 x 150: Ac = 800 x 150 + 300 x 450 =
//   255 000 mm² (the rectangle 300 x 600 would be 180 000). N = 1800 kN tension: nu = min(0.6, 1 - 1.8e6 /
//   5.1e6 = 0.647) = 0.6, VRd2 = 0.5 x 0.001 x 0.6 x 20 x 560 x 300 = 1008 kN; V = 600 kN <= 2/3 VRd2 = 672: s
//   at most 0.6 d and 300; two legs (220 apart), s = 2 a(8) / (0.00092 x 300) = 364 -> 300. By the rectangle
//   nu = 0.5, VRd2 = 840 and 600 > 560: s at most 0.3 d = 168, four legs.
// - A circle of 400 (cover 40, d 360): Ac = pi 400² / 4 = 125 664 mm² (the square 160 000). N = 1200 kN: nu =
//   1 - 1.2e6 / 2 513 274 = 0.5225, VRd2 = 0.5 x 0.001 x 0.5225 x 20 x 360 x 400 = 752.5 kN; V = 540 > 2/3 VRd2
//   = 501.7: s at most 0.3 d = 108 (four legs, s from rho 546). By the square nu = 0.6, VRd2 = 864, 540 <= 576:
//   s at most 0.6 d = 216.
TEST(BarArrangement, EheStrutFactorTakesTheSectionsOwnArea)
{
    TStationDesignSettings ehe;
    ehe.Ctx.DesignCodeNumber = 11;
    ehe.Ctx.ConcreteFck = 30;
    ehe.Ctx.ConcreteFcd = 20;
    ehe.StirrupFywk = 500;
    ehe.StirrupFywd = 500 / 1.15;
    const struct {
        const char* Section;
        double Area, N, V, Width, Height, Spacing;
    } cases[] = {
        {"T 300 x 600 with its flange", 255000, 1800, 600, 300, 600, 300},
        {"T taken as its rectangle", 0, 1800, 600, 300, 600, 168},
        {"circle of 400", 3.14159265358979 * 400 * 400 / 4, 1200, 540, 400, 400, 108},
        {"circle taken as its square", 0, 1200, 540, 400, 400, 216},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Section);
        ehe.SectionArea = c.Area;
        int32_t count = 0;
        EXPECT_NEAR(MaximumStirrupSpacing(ehe, 8, false, count, c.V, c.N, c.Width, c.Height, 40), c.Spacing, 1e-3);
    }
}

TEST(BarArrangement, RecordOfABarFromItsDesignRows)
{
    std::vector<double> block(2090, 0.0);
    auto at = [&](int row, int s) -> double& { return block[11 * row + s - 1]; };
    for (int s = 1; s <= 11; ++s) {
        at(66, s) = 300 + s;  // top
        at(69, s) = 1000 - s; // bottom: largest at station 1
        at(67, s) = 20;
        at(68, s) = s == 6 ? 90 : 10;
        at(73, s) = s == 4 ? -700 : 400;
        at(16, s) = -150 + s;
        at(4, s) = -200 - s; // the lower envelope: compression
        at(5, s) = 50;       // the upper envelope: 50 kN tension, so NMin = -50
    }
    TConcreteBarDesignData d;
    ASSERT_TRUE(GetConcreteBarDesignData(block.data(), 1, 300, 500, d));
    EXPECT_EQ(d.AsTop, 311);
    EXPECT_EQ(d.AsBottom, 999);
    EXPECT_EQ(d.AsSide, 90);
    EXPECT_EQ(d.AsStirrups, -700); // the largest magnitude, negative: struts overloaded at station 4
    EXPECT_EQ(d.VMax, 149);
    EXPECT_EQ(d.NMin, -50);
    EXPECT_EQ(d.Width, 300);
    EXPECT_EQ(d.Depth, 500);
    TConcreteBarDesignData round;
    ASSERT_TRUE(GetConcreteBarDesignData(block.data(), 10, 400, 0, round));
    EXPECT_EQ(round.Depth, 400);
    // Another shape or a marker: untouched.
    TConcreteBarDesignData kept;
    kept.AsTop = 7;
    EXPECT_FALSE(GetConcreteBarDesignData(block.data(), 2, 300, 500, kept));
    at(68, 9) = -1;
    EXPECT_FALSE(GetConcreteBarDesignData(block.data(), 1, 300, 500, kept));
    EXPECT_EQ(kept.AsTop, 7);

    // The record: 1000 below, nothing on top and the sides, 666.7 mm²/m.
    TReinforcementRecord r{};
    const TStationDesignSettings en = EnSettings();
    EXPECT_TRUE(FillReinforcementRecord(en, 1, r, 0, 1000, 0, 666.7, 300, 500, 40, 200, 0, false));
    const int32_t expected[16] = {8, 3, 0, 0, 0, 0, 25, 2, 8, 1, 0, 0, 0, 0, 8, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(r.Field(i), expected[i]) << i;
    EXPECT_EQ(r.StirrupSpacing(), 150.0);
    EXPECT_EQ(r.AsStirrups(), 666.7);
    // The square that its bars cannot cover: false, the stirrups untouched.
    TReinforcementRecord square{};
    EXPECT_FALSE(FillReinforcementRecord(en, 1, square, 0, 3000, 0, 400, 300, 300, 40, 100, 0, false));
    EXPECT_EQ(square.Field(StirrupDiam), 0);
    EXPECT_EQ(square.AsStirrups(), 400.0);
}

TEST(BarArrangement, AdequacyOfAChoice)
{
    const TStationDesignSettings en = EnSettings();
    // 2 x 25 + 1 x 8 below (1032.0), 3 x 8 on top (150.8), ø8 stirrups at 150 (670.2 mm²/m).
    TReinforcementRecord r{};
    r.SetField(TopDiam1, 8);
    r.SetField(TopCount1, 3);
    r.SetField(BottomDiam1, 25);
    r.SetField(BottomCount1, 2);
    r.SetField(BottomDiam2, 8);
    r.SetField(BottomCount2, 1);
    r.SetField(StirrupDiam, 8);
    r.SetField(StirrupCount, 1);
    r.SetStirrupSpacing(150);
    struct Case {
        const char* name;
        double top, bottom, side, stirrups;
        bool slab, sufficient;
    };
    const Case cases[] = {
        {"covered", 100, 1000, 0, 666.7, false, true},
        {"bottom short", 0, 1033, 0, 666.7, false, false},
        {"surplus stands in for the sides", 100, 1000, 40, 666.7, false, true},
        {"sides beyond the surplus", 100, 1000, 45, 666.7, false, false},
        {"stirrups short", 100, 1000, 0, 671, false, false},
        // The minimum rules: ø8 >= 25/4, but 150 > 12 x ø8 = 96 of the top bars.
        {"exactly 0.001 is no requirement", 100, 1000, 0, 0.001, false, false},
        {"slab: stirrups not looked at", 100, 1000, 0, 5000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsReinforcementSufficient(en, r, c.top, c.bottom, c.side, c.stirrups, 300, 500, 40, 200, 0, c.slab),
                  c.sufficient);
    }
    // A spacing of 0 fails outside slabs, also without a requirement; passes in a slab.
    TReinforcementRecord none = r;
    none.SetStirrupSpacing(0);
    EXPECT_FALSE(IsStirrupLayoutValid(en, none, 0, 300, 500, 40, 0, 0, false));
    EXPECT_TRUE(IsStirrupLayoutValid(en, none, 0, 300, 500, 40, 0, 0, true));
    // Minimum stirrup diameter by the largest bar: 25 -> 8 (6 < 6.25), 32 -> 8, 40 -> 10, 50 -> 12.
    for (auto [bar, least] : {std::pair{25, 8}, std::pair{32, 8}, std::pair{40, 10}, std::pair{50, 12}}) {
        TReinforcementRecord m{};
        m.SetField(BottomDiam1, bar);
        m.SetField(BottomCount1, 2);
        m.SetField(TopDiam2, 99); // a group without bars takes no part
        m.SetField(StirrupCount, 1);
        m.SetStirrupSpacing(200);
        m.SetField(StirrupDiam, least);
        EXPECT_TRUE(IsStirrupLayoutValid(en, m, 0, 400, 400, 40, 0, 0, false)) << bar;
        m.SetField(StirrupDiam, least == 8 ? 6 : least - 2);
        EXPECT_FALSE(IsStirrupLayoutValid(en, m, 0, 400, 400, 40, 0, 0, false)) << bar;
    }
    // The second layer of 4 x ø20, depth 500, cover 50: 4 x 314.16 x 400 / 450 = 1117 mm².
    TReinforcementRecord layer{};
    layer.SetField(BottomDiam3, 20);
    layer.SetField(BottomCount3, 4);
    layer.SetField(StirrupDiam, 8);
    layer.SetField(StirrupCount, 1);
    layer.SetStirrupSpacing(200);
    EXPECT_TRUE(IsReinforcementSufficient(en, layer, 0, 1117.0, 0, 0, 300, 500, 50, 0, 0, false));
    EXPECT_FALSE(IsReinforcementSufficient(en, layer, 0, 1117.1, 0, 0, 300, 500, 50, 0, 0, false));
    // A depth within the cover is never sufficient.
    EXPECT_FALSE(IsReinforcementSufficient(en, layer, 0, 0, 0, 0, 300, 50, 50, 0, 0, true));
}

TEST(BarArrangement, TheModelFillsTheRecordOfADesignedConcreteBar)
{
    const int16_t savedCode = DesignCodeNumber;
    DesignCodeNumber = 10;
    ApplyConcreteDesignValues(30, 500, 40);
    ResetStructureModel();
    using R = TFixedSectionRecord;
    for (int b = 1; b <= 2; ++b) {
        auto* bar = new TBarRecord();
        byteimage::Put(bar->Section.Bytes, R::kShape, static_cast<int16_t>(b == 1 ? 1 : 2));
        byteimage::Put(bar->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{2});
        byteimage::PutReal48(bar->Section.Bytes, R::kDimensions, DoubleToReal48(300));
        byteimage::PutReal48(bar->Section.Bytes, R::kDimensions + 6, DoubleToReal48(500));
        BarTable[++BarCount] = bar;
    }
    AllocateResultWorkArrays(BarCount);
    for (int s = 1; s <= 11; ++s) {
        BarResultBlock(1)[11 * 69 + s - 1] = 1000;
        BarResultBlock(1)[11 * 73 + s - 1] = 666.7;
        BarResultBlock(2)[11 * 69 + s - 1] = 1000;
    }
    IBarReinforcementResults* previous = SetBarReinforcementResults(nullptr);
    InstallBarReinforcementValidity();
    TReinforcementRecord r{};
    EXPECT_TRUE(BarReinforcementResults().FillBarReinforcementRecord(1, r));
    EXPECT_EQ(r.Field(BottomDiam1), 25);
    EXPECT_EQ(r.Field(BottomCount1), 2);
    EXPECT_EQ(r.Field(BottomDiam2), 8);
    EXPECT_EQ(r.Field(StirrupDiam), 8);
    EXPECT_EQ(r.StirrupSpacing(), 150.0);
    // A T section is not arranged: all integers and the spacing 0, the requirement kept.
    TReinforcementRecord t{};
    t.SetField(TopCount1, 5);
    EXPECT_FALSE(BarReinforcementResults().FillBarReinforcementRecord(2, t));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(t.Field(i), 0);
    EXPECT_EQ(t.StirrupSpacing(), 0.0);
    SetBarReinforcementResults(previous);
    FreeResultWorkArrays();
    ResetStructureModel();
    DesignCodeNumber = savedCode;
    ResetConcreteDesignSettings();
}

} // namespace
} // namespace veltrik
