// Cut-line integrals, plastic neutral axes and shear areas.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "OutlineSectionHelpers.h"

namespace veltrik {
namespace {

using test::MakeShape;

std::unique_ptr<TSectie> Polygon(std::vector<TPolygonPoint> points)
{
    auto s = std::make_unique<TSectie>();
    s->SetShape(shape::kUserPolygon);
    test::SetSteel(s->GetMaterial());
    s->GetOutline() = std::move(points);
    return s;
}

// T, flange on top: web 10 x 200 overall, flange 100 x 10 (A = 2900).
TEST(PlasticAxes, TeeSectionByHand)
{
    auto t = MakeShape(2, {10, 200, 100, 10});
    ASSERT_NEAR(t->GetArea(), 2900, 1e-9);
    t->BuildOutline(true, 8, true, false);
    t->ComputeFromOutline(true, false, true, false, 0);
    // Equal areas: 1000 + 10 (190 - z) = 1450 gives z = 145, inside the web below the flange.
    EXPECT_NEAR(t->GetZsa(), 145, 1e-9);
    // First moments about z = 145: flange 1000 * 50, web above 10 * 45^2 / 2, web below 10 * 145^2 / 2.
    EXPECT_NEAR(t->GetWplY(), 1000 * 50 + 10 * 45.0 * 45 / 2 + 10 * 145.0 * 145 / 2, 1e-6);
    EXPECT_NEAR(t->GetWplY(), 165250, 1e-6);
    // About the vertical axis the T is symmetric: flange 10 * 100^2 / 4 plus web 190 * 10^2 / 4.
    EXPECT_NEAR(t->GetYsa(), 5, 1e-9);
    EXPECT_NEAR(t->GetWplZ(), 10 * 100.0 * 100 / 4 + 190 * 10.0 * 10 / 4, 1e-6);
}

TEST(PlasticAxes, UnequalFlangesFoundInsideAFlange)
{
    // General section (shape 5) with a heavy bottom flange, so that the axis lies in that flange:
    // web 10 x 300, top flange 60 x 10, bottom flange 210 x 40 (A = 600 + 10 * 250 + 8400 = 11500).
    auto s = MakeShape(5, {10, 300, 25, 25, 100, 100, 10, 10, 40, 40});
    const double A = 60 * 10 + 10 * 250 + 210 * 40;
    s->SetArea(A);
    s->BuildOutline(true, 8, true, false);
    s->ComputeFromOutline(true, false, true, false, 0);
    // Area above z (z within the bottom flange): 600 + 2500 + 210 (40 - z) = A / 2.
    const double z = 40 - (A / 2 - 3100) / 210;
    EXPECT_NEAR(s->GetZsa(), z, 1e-9);
    const double expected = 600 * (295 - z) + 2500 * (165 - z) + 210 * (40 - z) * (40 - z) / 2 + 210 * z * z / 2;
    EXPECT_NEAR(s->GetWplY(), expected, 1e-6 * expected);
}

TEST(PlasticAxes, ZeroStoredAreaKeepsTheCentroid)
{
    auto t = MakeShape(2, {10, 200, 100, 10});
    t->SetArea(0);
    t->BuildOutline(true, 8, true, false);
    t->ComputeFromOutline(true, false, true, false, 0);
    EXPECT_NEAR(t->GetZsa(), t->GetAbsoluteZs(), 1e-9);
}

TEST(CutLines, AreaAndFirstMomentBeyondACut)
{
    // Clockwise rectangle 100 x 200 centred: the part above z = 50 is 100 x 50.
    auto r = Polygon({{-50, -100}, {-50, 100}, {50, 100}, {50, -100}});
    EXPECT_NEAR(r->AreaBeyondCut(false, 50, 0), 5000, 1e-9);
    EXPECT_NEAR(r->AreaBeyondCut(true, 0, 20), 30 * 200, 1e-9);
    double sy = 0, sz = 0;
    r->FirstMomentBeyondCut(sy, sz, true, 50, 20);
    EXPECT_NEAR(sz, 100 * 50.0 * 50 / 2, 1e-6);
    EXPECT_NEAR(sy, 200 * 30.0 * 30 / 2, 1e-6);
    sy = sz = 0;
    r->FirstMomentBeyondCut(sy, sz, false, 50, 20);
    EXPECT_NEAR(sz, 100 * 150.0 * 150 / 2, 1e-6);
    EXPECT_NEAR(sy, 200 * 70.0 * 70 / 2, 1e-6);
    // About the centroid line, the part above z = 50: 5000 * 75.
    sy = sz = 0;
    r->FirstMomentAbout(sy, sz, true, 0, 0, 50, 20);
    EXPECT_NEAR(sz, 5000 * 75.0, 1e-6);
    EXPECT_NEAR(sy, 30 * 200 * 35.0, 1e-6);
}

TEST(CutLines, ChordLength)
{
    // A channel opening to the right: a horizontal cut through the flanges meets the section twice.
    auto u = Polygon({{0, 0}, {0, 100}, {50, 100}, {50, 90}, {10, 90}, {10, 10}, {50, 10}, {50, 0}});
    struct Case {
        const char* name;
        bool byY;
        double at;
        double length;
    };
    const Case cases[] = {
        {"through the web", false, 50, 10},
        {"through both flanges", true, 30, 20},
        {"through the web and flanges", true, 5, 100},
        {"outside", false, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(u->ChordLength(c.byY, c.at), c.length, 1e-9);
    }
    // A diamond cut through its top vertex, where the outline only touches the line, and through its
    // middle vertices.
    auto d = Polygon({{0, -10}, {-10, 0}, {0, 10}, {10, 0}});
    EXPECT_NEAR(d->ChordLength(false, 10), 0, 1e-9);
    EXPECT_NEAR(d->ChordLength(false, 0), 20, 1e-9);
}

TEST(CutLines, NearestVertexBeyond)
{
    auto u = Polygon({{0, 0}, {0, 100}, {50, 100}, {50, 90}, {10, 90}, {10, 10}, {50, 10}, {50, 0}});
    EXPECT_EQ(u->NearestVertexBeyond(false, true, 50), 4);  // z = 90, first of two
    EXPECT_EQ(u->NearestVertexBeyond(false, false, 50), 6); // z = 10
    EXPECT_EQ(u->NearestVertexBeyond(false, true, 90), 2);  // the level itself is skipped
    EXPECT_EQ(u->NearestVertexBeyond(false, true, 100), 0);
}

TEST(ShearAreas, ShapeFormulasFollowEurocode)
{
    // EN 1993-1-1 6.2.6(3): a) rolled I, b) rolled channel, g) circular hollow section.
    auto ipe = MakeShape(4, {150, 300, 7.1, 10.7, 15});
    auto upn = MakeShape(8, {75, 200, 8.5, 11.5, 11.5});
    auto chs = MakeShape(11, {168.3, 8});
    double avy = 0, avz = 0;
    ipe->ComputeShapeShearAreas(avy, avz);
    EXPECT_NEAR(avz, ipe->GetArea() - 2 * 150 * 10.7 + (7.1 + 2 * 15) * 10.7, 1e-9);
    EXPECT_NEAR(avz, 2568, 2); // IPE 300 table: 25.68 cm2
    upn->ComputeShapeShearAreas(avy, avz);
    EXPECT_NEAR(avz, upn->GetArea() - 2 * 75 * 11.5 + (8.5 + 11.5) * 11.5, 1e-9);
    chs->ComputeShapeShearAreas(avy, avz);
    const double A = std::numbers::pi / 4 * (168.3 * 168.3 - 152.3 * 152.3);
    EXPECT_NEAR(chs->GetArea(), A, 1e-6);
    EXPECT_NEAR(avz, 2 * A / std::numbers::pi, 1e-6);
    EXPECT_EQ(avy, avz);
}

// A section's shear areas come from its shape's formulas whether asked of the section or computed with the
// other shape properties; every shape, with dimensions that differ, so that a swapped dimension shows.
TEST(ShearAreas, EveryShapeAgreesWithItsPropertyFormulas)
{
    struct TCase {
        const char* name;
        TSectionShape shape;
        std::initializer_list<double> dims;
        double avy, avz; // by hand where a standard gives it; NaN where only the consistency is checked
    };
    const double NaN = std::nan("");
    const double ipeA = 2 * 150 * 10.7 + 7.1 * (300 - 2 * 10.7) + (4 - std::numbers::pi) * 225;
    const TCase cases[] = {
        {"rectangle: A", 1, {120, 250}, 30000, 30000},
        // ENV 1993-1-1 5.4.6 / EN 1993-1-1 6.2.6(3)(c): the stem, 0.9 (A - b tf); along the flange the whole area.
        {"T on top", 2, {12, 250, 180, 16}, 12 * 234 + 180 * 16, 0.9 * 12 * 234},
        {"T at the bottom", 3, {12, 250, 180, 16}, 12 * 234 + 180 * 16, 0.9 * 12 * 234},
        // EN 1993-1-1 6.2.6(3)(a): Avz = A - 2 b tf + (tw + 2 r) tf.
        {"rolled I", 4, {150, 300, 7.1, 10.7, 15}, NaN, ipeA - 2 * 150 * 10.7 + (7.1 + 30) * 10.7},
        // Web d1 x d2; a negative outstand adds its strip to the web's shear area.
        {"general I", 5, {10, 400, 80, 60, 120, 100, 14, 20, 18, 12}, 2100 + 2760, 4000},
        {"general I with a negative outstand", 5, {10, 400, -20, 60, 120, 100, 14, 20, 18, 12}, NaN,
         4000 - 20 * 14},
        {"angle: a leg each", 6, {150, 90, 10, 12, 6}, 1500, 900},
        {"Z: A", 7, {8, 220, 70, 12, 90, 10}, NaN, NaN},
        {"rolled channel", 8, {80, 200, 6, 11, 13}, 2 * 80 * 11 + 6 * (6.5 + 6), NaN},
        {"hollow rectangle: the walls along the shear", 9, {150, 250, 8, 12}, 2 * 12 * 150, 2 * 8 * 250},
        {"round bar: A", 10, {60}, NaN, NaN},
        {"circular tube: 2 A / pi", 11, {168.3, 8}, NaN, NaN},
        {"hollow rectangle with radii", 13, {150, 250, 12, 8, 8, 0, 0, 16}, 2 * 150 * 12, 2 * 250 * 8},
        {"triangular tube", 20, {300, 6, 10}, NaN, NaN},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MakeShape(c.shape, c.dims);
        TShapeDimensionValues d{};
        size_t k = 0;
        for (double v : c.dims)
            d[k++] = v;
        const TShapeProperties p = ComputeShapeProperties(c.shape, d, false, 0.0, 1);
        double avy = -1, avz = -1;
        s->ComputeShapeShearAreas(avy, avz);
        EXPECT_NEAR(avy, p.AVY, 1e-9 * std::fabs(p.AVY));
        EXPECT_NEAR(avz, p.AVZ, 1e-9 * std::fabs(p.AVZ));
        EXPECT_GT(avy, 0);
        EXPECT_GT(avz, 0);
        if (!std::isnan(c.avy)) {
            EXPECT_NEAR(avy, c.avy, 1e-9 * c.avy);
        }
        if (!std::isnan(c.avz)) {
            EXPECT_NEAR(avz, c.avz, 1e-9 * c.avz);
        }
    }
}

TEST(ShearAreas, PolygonByCuts)
{
    // Rectangle b x h: tau peaks on the centroid line where b / S = 8 / h^2, so Av = I 8 / h^2 = 2 A / 3.
    auto r = Polygon({{0, 0}, {0, 200}, {100, 200}, {100, 0}});
    r->ComputeFromOutline(true, true, false, true, -1);
    EXPECT_NEAR(r->GetAVZ(), 2 * 20000 / 3.0, 1e-6);
    EXPECT_NEAR(r->GetAVY(), 2 * 20000 / 3.0, 1e-6);

    // An I-shaped polygon: the cut method gives I tw / S at the centroid, a hand value.
    auto i = Polygon({{0, 0},
                      {0, 20},
                      {45, 20},
                      {45, 180},
                      {0, 180},
                      {0, 200},
                      {100, 200},
                      {100, 180},
                      {55, 180},
                      {55, 20},
                      {100, 20},
                      {100, 0}});
    i->ComputeFromOutline(true, true, false, true, -1);
    const double I = 100 * 200.0 * 200 * 200 / 12 - 90 * 160.0 * 160 * 160 / 12;
    const double S = 100 * 20 * 90.0 + 10 * 80 * 40.0;
    EXPECT_NEAR(i->GetIy(), I, 1e-3);
    EXPECT_NEAR(i->GetAVZ(), I * 10 / S, 1e-6);
}

TEST(ShearAreas, PolygonWithoutChordKeepsTheStartValue)
{
    auto line = Polygon({{0, 0}, {0, 100}});
    double avy = 0, avz = 0;
    line->SetIy(5);
    line->SetIz(7);
    line->ComputeShearAreas(avy, avz);
    EXPECT_EQ(avy, 7 * 1e100);
    EXPECT_EQ(avz, 5 * 1e100);
}

TEST(ElasticOnly, NonSteelCompositeWithOtherOldMaterial)
{
    auto s = MakeShape(1, {100, 200}, "C30");
    s->GetMaterial().SetKind(2);
    auto old = std::make_unique<TSectie>();
    old->SetName("old");
    test::SetSteel(old->GetMaterial(), "S355");
    s->SetOldValues(std::move(old));
    EXPECT_FALSE(s->UsesElasticModuliOnly()); // no connected part
    s->SetConnectedSectionCount(1);
    s->SetConnectedSection(1, MakeShape(1, {10, 10}));
    EXPECT_TRUE(s->UsesElasticModuliOnly());
    s->GetMaterial().SetKind(kMaterialSteel);
    EXPECT_FALSE(s->UsesElasticModuliOnly());
}

} // namespace
} // namespace veltrik
