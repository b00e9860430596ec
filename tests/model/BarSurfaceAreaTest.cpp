// The outer surface of a bar: outline length by shape times the bar length, against hand values and the
// steel tables' painting surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "OutlineSectionHelpers.h"
#include "model/BarSectionRecord.h"
#include "model/BarSurfaceArea.h"
#include "model/LightingPoleSection.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"

namespace veltrik {
namespace {

using test::MakeShape;

class BarSurface : public ::testing::Test {
protected:
    void SetUp() override { FreeModelTables(); }
    void TearDown() override { FreeModelTables(); }

    static int AddBar(const TFixedSectionRecord& record, double length)
    {
        auto* a = new TNodeRecord();
        auto* b = new TNodeRecord();
        // A sloping bar, so that the length is not one coordinate: 3-4-12 gives 13.
        b->X = length * 3 / 13;
        b->Y = length * 4 / 13;
        b->Z = length * 12 / 13;
        NodeTable[++NodeCount] = a;
        NodeTable[++NodeCount] = b;
        auto* r = new TBarRecord();
        r->StartNode = NodeCount - 1;
        r->EndNode = NodeCount;
        r->Section = record;
        BarTable[++BarCount] = r;
        return BarCount;
    }
    static int AddBar(TSectionShape shape, std::initializer_list<double> dims, double length)
    {
        return AddBar(MakeShape(shape, dims)->ToFixedRecord(), length);
    }
};

constexpr double kPi = std::numbers::pi;

TEST_F(BarSurface, RoundTubeIsTheCircumferenceTimesTheLength)
{
    // d = 100 mm, L = 2 m: 2 × 1000 × 100π = 628 318.53 mm².
    const int tube = AddBar(11, {100, 5}, 2.0);
    EXPECT_NEAR(BarSurfaceArea(tube), 628318.53, 0.01);
    const int rod = AddBar(10, {100}, 2.0);
    EXPECT_NEAR(BarSurfaceArea(rod), 628318.53, 0.01);
}

TEST_F(BarSurface, RolledIBeamGivesTheTablesPaintingSurface)
{
    // IPE 300 (b 150, h 300, tw 7.1, tf 10.7, r 15): 4b − 2tw + 2h − (8 − 2π) r = 1160.05 mm, i.e.
    // 1.160 m² per metre as the section tables list it.
    const int ipe = AddBar(4, {150, 300, 7.1, 10.7, 15}, 1.0);
    const double hand = 4 * 150 - 2 * 7.1 + 2 * 300 - (8 - 2 * kPi) * 15;
    EXPECT_NEAR(BarSurfaceArea(ipe), hand * 1000, 1e-3);
    EXPECT_NEAR(BarSurfaceArea(ipe) / 1e6, 1.160, 5e-4);
}

TEST_F(BarSurface, EveryClosedShapeByHand)
{
    struct Case {
        const char* name;
        TSectionShape shape;
        std::initializer_list<double> dims;
        double perimeter; // mm, worked by hand from the outline
    };
    const Case cases[] = {
        {"rectangle 200x400", 1, {200, 400}, 1200},
        {"T 10 web, 200 high, 100x12 flange", 2, {10, 200, 100, 12}, 600},
        {"box 150x250 outside", 9, {150, 250, 8, 10}, 800},
        // UPN-like channel 80 × 200, tw 8.5, r 11: 2(2b + h − tw) less two fillets (4 − π) r.
        {"channel", 8, {80, 200, 8.5, 11.5, 11}, 2 * (160 + 200 - 8.5) - (4 - kPi) * 11},
        // L 100×100×10, r1 12, r2 6: 2b + 2h − 2r1 − 4r2 + π r2 + π/2 r1.
        {"angle", 6, {100, 100, 10, 12, 6}, 400 - 24 - 24 + kPi * 6 + kPi / 2 * 12},
        // Rounded box 200×100, ro 10: the straight sides less 8 ro plus a full circle of 2π ro.
        {"rounded box", 13, {200, 100, 6, 6, 5, 200, 100, 10}, 600 - 80 + 2 * kPi * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int bar = AddBar(c.shape, c.dims, 2.5);
        EXPECT_NEAR(BarSurfaceArea(bar), 2500 * c.perimeter, 1e-6 * 2500 * c.perimeter);
    }
}

// A lighting pole (a user section of the pole group) is painted on its outer face: the wall's mid-line
// radius R plus half the thickness. R 60, t 4, 6 m: a ring 2 pi x 62 x 6000 = 2 337 345 mm² (2.34 m²); a
// regular octagon of apothem 62, side 2 x 62 x tan 22.5° = 51.362, 8 x 51.362 x 6000 = 2 465 399 mm².
TEST_F(BarSurface, ALightingPoleIsPaintedOnItsOuterFace)
{
    for (const bool octagon : {false, true}) {
        SCOPED_TRACE(octagon ? "octagon" : "ring");
        TLightingPoleInput in;
        in.Octagon = octagon;
        in.R = 60, in.t = 4;
        TSectie pole;
        ASSERT_TRUE(BuildLightingPoleSection(in, "Pole", pole));
        const int bar = AddBar(pole.ToFixedRecord(), 6.0);
        EXPECT_NEAR(BarSurfaceArea(bar), octagon ? 2465399 : 2337345, 1.0);
    }
}

TEST_F(BarSurface, NoSectionAndPolygonSectionsGiveNothing)
{
    TFixedSectionRecord none{};
    const int bare = AddBar(none, 3.0);
    EXPECT_EQ(BarSurfaceArea(bare), 0);
    // A polygon section: the quantity lists pass no outline, so it reports no surface.
    const int poly = AddBar(MakeShape(1, {200, 400})->ToFixedRecord(), 3.0);
    BarTable[poly]->Section.Bytes[TFixedSectionRecord::kShape] = 12;
    EXPECT_EQ(BarSurfaceArea(poly), 0);
    EXPECT_EQ(BarSurfaceArea(0), 0);
    EXPECT_EQ(BarSurfaceArea(99), 0);
}

TEST_F(BarSurface, OwnOutlineOfARectangleOnRequest)
{
    // Asked for explicitly, the own polygon outline measures the rectangle: 2(0.2 + 0.4) m.
    const int bar = AddBar(1, {200, 400}, 1.0);
    EXPECT_NEAR(OutlinePerimeter(bar, false, true, 0, -1), 1200, 1e-6);
    EXPECT_EQ(OutlinePerimeter(bar, false, false, 0, -1), 0);
}

} // namespace
} // namespace veltrik
