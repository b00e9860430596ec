// Outline by shape and the properties integrated over it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "OutlineSectionHelpers.h"
#include "model/TPolygoon.h"

namespace veltrik {
namespace {

using test::MakeShape;

void ExpectPoints(const TSectie& s, const std::vector<TPolygonPoint>& expected)
{
    ASSERT_EQ(s.GetOutlinePointCount(), static_cast<int>(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(s.GetOutline()[k].Y, expected[k].Y, 1e-9);
        EXPECT_NEAR(s.GetOutline()[k].Z, expected[k].Z, 1e-9);
    }
}

TEST(SectionOutline, PointCountsPerShape)
{
    struct Case {
        const char* name;
        TSectionShape code;
        std::initializer_list<double> dims;
        int count;
    };
    const Case cases[] = {
        {"rectangle", 1, {100, 200}, 4},
        {"T top", 2, {10, 200, 100, 10}, 8},
        {"T bottom", 3, {10, 200, 100, 10}, 8},
        {"I", 4, {150, 300, 7.1, 10.7, 15}, 44},
        {"general", 5, {10, 300, 50, 60, 70, 80, 12, 13, 14, 15}, 12},
        {"angle", 6, {100, 100, 10, 12, 6}, 30},
        {"Z", 7, {8, 200, 60, 10, 60, 10}, 8},
        {"channel", 8, {75, 200, 8.5, 11.5, 11.5}, 24},
        {"RHS sharp", 9, {100, 200, 8, 10}, 12},
        {"round bar", 10, {50}, 32},
        {"CHS", 11, {100, 10}, 66},
        {"RHS rounded", 13, {100, 200, 10, 8, 8, 0, 0, 16}, 74},
        {"triangle", 20, {200, 8, 12}, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MakeShape(c.code, c.dims);
        s->BuildOutline(true, 8, false, false);
        EXPECT_EQ(s->GetOutlinePointCount(), c.count);
        EXPECT_TRUE(s->GetOutlineMade());
        // Laid out clockwise.
        EXPECT_LT(PolygonArea(s->GetOutline()), 0);
    }
}

TEST(SectionOutline, ShapesWithoutOutlineLeaveItEmptyAndMade)
{
    for (TSectionShape code : {0, 14, 15, 19, 21}) {
        SCOPED_TRACE(code);
        TSectie s;
        s.SetShape(code);
        s.SetOutlinePointCount(3);
        s.SetArea(123);
        s.BuildOutline(true, 8, true, false);
        EXPECT_EQ(s.GetOutlinePointCount(), 0);
        EXPECT_TRUE(s.GetOutlineMade());
        EXPECT_EQ(s.GetArea(), 123); // the computation skips these codes
    }
}

TEST(SectionOutline, RectangleTurnedAndMirrored)
{
    struct Case {
        const char* name;
        int angle;
        bool mirrored;
        std::vector<TPolygonPoint> expected;
    };
    const Case cases[] = {
        {"as laid out", 0, false, {{-50, -100}, {-50, 100}, {50, 100}, {50, -100}}},
        {"quarter turn", 90, false, {{-100, 50}, {100, 50}, {100, -50}, {-100, -50}}},
        {"half turn", 180, false, {{50, 100}, {50, -100}, {-50, -100}, {-50, 100}}},
        {"three quarters", 270, false, {{100, -50}, {-100, -50}, {-100, 50}, {100, 50}}},
        {"mirrored", 0, true, {{50, -100}, {50, 100}, {-50, 100}, {-50, -100}}},
        {"turned, then mirrored", 90, true, {{100, 50}, {-100, 50}, {-100, -50}, {100, -50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MakeShape(1, {100, 200});
        s->SetAngle(c.angle);
        s->SetMirrored(c.mirrored);
        s->BuildOutline(false, 8, false, false);
        ExpectPoints(*s, c.expected);
    }
}

TEST(SectionOutline, RecomputeLeavesTheOutlineCounterClockwise)
{
    auto s = MakeShape(1, {100, 200});
    s->BuildOutline(true, 8, true, false);
    ExpectPoints(*s, {{50, -100}, {50, 100}, {-50, 100}, {-50, -100}});
    // A second computation does not reverse it again.
    s->ComputeFromOutline(true, false, true, true, -1);
    ExpectPoints(*s, {{50, -100}, {50, 100}, {-50, 100}, {-50, -100}});
    EXPECT_NEAR(s->GetArea(), 20000, 1e-9);
}

TEST(SectionOutline, PolygonIsTurnedAgainOnEveryBuild)
{
    TSectie s;
    s.SetShape(shape::kUserPolygon);
    s.GetOutline() = {{0, 0}, {0, 10}, {20, 10}, {20, 0}};
    s.SetAngle(90);
    s.BuildOutline(false, 8, false, false);
    s.BuildOutline(false, 8, false, false);
    ExpectPoints(s, {{0, 0}, {0, -10}, {-20, -10}, {-20, 0}});
}

TEST(SectionOutline, WallRolesOfTheTwoHollowRectangles)
{
    // Shape 9 reads D3 as the side walls, shape 13 as the top and bottom walls.
    auto sharp = MakeShape(9, {100, 200, 8, 12});
    auto rounded = MakeShape(13, {100, 200, 8, 12, 0, 0, 0, 0});
    for (TSectie* s : {sharp.get(), rounded.get()})
        s->BuildOutline(true, 8, true, true);
    // Side walls 8 and top walls 12: 2*200*8 + 2*(100-16)*12 = 5216.
    EXPECT_NEAR(PolygonArea(sharp->GetOutline()), 2 * 200 * 8 + 2 * 84 * 12, 1e-6);
    // Side walls 12 and top walls 8.
    EXPECT_NEAR(PolygonArea(rounded->GetOutline()), 2 * 200 * 12 + 2 * 76 * 8, 1e-6);
}

TEST(SectionOutline, OutlineAreaAgreesWithTheShapeFormulas)
{
    struct Case {
        const char* name;
        TSectionShape code;
        std::initializer_list<double> dims;
        double tolerance; // relative: chords of the rounded parts
    };
    const Case cases[] = {
        {"T top", 2, {10, 200, 100, 10}, 1e-12},
        {"T bottom", 3, {10, 200, 100, 10}, 1e-12},
        {"I", 4, {150, 300, 7.1, 10.7, 15}, 1e-3},
        {"general", 5, {10, 300, 50, 60, 70, 80, 12, 13, 14, 15}, 1e-12},
        {"angle", 6, {100, 100, 10, 12, 6}, 2e-3},
        {"Z", 7, {8, 200, 60, 10, 60, 10}, 1e-12},
        {"channel", 8, {75, 200, 8.5, 11.5, 11.5}, 2e-3},
        {"RHS sharp", 9, {100, 200, 8, 10}, 1e-12},
        {"round bar", 10, {50}, 7e-3},
        {"CHS", 11, {100, 10}, 7e-3},
        {"RHS rounded", 13, {100, 200, 10, 8, 8, 0, 0, 18}, 3e-3},
        {"triangle", 20, {200, 8, 12}, 3e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MakeShape(c.code, c.dims);
        const double formulaA = s->GetArea();
        s->BuildOutline(true, 8, false, false);
        EXPECT_NEAR(-PolygonArea(s->GetOutline()), formulaA, c.tolerance * formulaA);
    }
}

TEST(OutlineProperties, Rectangle)
{
    auto s = MakeShape(1, {100, 200});
    s->BuildOutline(true, 8, false, false);
    s->ComputeFromOutline(true, false, true, true, -1);
    EXPECT_NEAR(s->GetArea(), 20000, 1e-9);
    EXPECT_NEAR(s->GetIy(), 100.0 * 200 * 200 * 200 / 12, 1e-3);
    EXPECT_NEAR(s->GetIz(), 200.0 * 100 * 100 * 100 / 12, 1e-3);
    EXPECT_NEAR(s->GetIyz(), 0, 1e-6);
    EXPECT_EQ(s->GetAlpha(), 0);
    EXPECT_NEAR(s->GetIKsi(), s->GetIy(), 1e-3);
    EXPECT_NEAR(s->GetIEta(), s->GetIz(), 1e-3);
    EXPECT_NEAR(s->GetYs(), 50, 1e-9);
    EXPECT_NEAR(s->GetZs(), 100, 1e-9);
    for (double w : {s->GetWyb(), s->GetWyo(), s->GetWy()})
        EXPECT_NEAR(w, 100.0 * 200 * 200 / 6, 1e-3);
    for (double w : {s->GetWzl(), s->GetWzr(), s->GetWz()})
        EXPECT_NEAR(w, 200.0 * 100 * 100 / 6, 1e-3);
    EXPECT_NEAR(s->GetWplY(), 100.0 * 200 * 200 / 4, 1e-3);
    EXPECT_NEAR(s->GetWplZ(), 200.0 * 100 * 100 / 4, 1e-3);
    EXPECT_NEAR(s->GetYsa(), 0, 1e-9);
    EXPECT_NEAR(s->GetZsa(), 0, 1e-9);
    EXPECT_NEAR(s->GetSY(), 0, 1e-6);
    EXPECT_NEAR(s->GetSZ(), 0, 1e-6);
    EXPECT_NEAR(s->GetIiY(), 200 / std::sqrt(12.0), 1e-9);
    // Principal moduli of an upright rectangle are the axis moduli.
    EXPECT_NEAR(s->GetWKsiB(), s->GetWyb(), 1e-3);
    EXPECT_NEAR(s->GetWEtaO(), s->GetWzl(), 1e-3);
    EXPECT_NEAR(s->GetG(), 7.85e-6 * 20000, 1e-12);
}

// IPE 300 against the published table (Iy 8356 cm4, Wel,y 557.1 cm3, Wpl,y 628.4 cm3, A 53.81 cm2,
// Iz 603.8 cm4, Wpl,z 125.2 cm3): the outline stands for each root fillet by eight chords.
TEST(OutlineProperties, IpeThreeHundredMatchesTheSteelTables)
{
    auto s = MakeShape(4, {150, 300, 7.1, 10.7, 15});
    const double formulaIy = s->GetIy();
    s->BuildOutline(true, 8, false, false);
    s->ComputeFromOutline(true, true, true, true, 0);
    EXPECT_NEAR(s->GetArea(), 5381, 0.002 * 5381);
    EXPECT_NEAR(s->GetIy(), 8356e4, 0.002 * 8356e4);
    EXPECT_NEAR(s->GetIy(), formulaIy, 0.001 * formulaIy);
    EXPECT_NEAR(s->GetWy(), 557.1e3, 0.002 * 557.1e3);
    EXPECT_NEAR(s->GetWplY(), 628.4e3, 0.002 * 628.4e3);
    EXPECT_NEAR(s->GetIz(), 603.8e4, 0.003 * 603.8e4);
    EXPECT_NEAR(s->GetWplZ(), 125.2e3, 0.003 * 125.2e3);
    // Symmetric: the plastic axes lie on the centroid lines of the outline (origin at the lower left).
    EXPECT_NEAR(s->GetZsa(), 150, 1e-9);
    EXPECT_NEAR(s->GetYsa(), 75, 1e-9);
    // EN 1993-1-1 6.2.6(3)a: A - 2 b tf + (tw + 2 r) tf = 25.68 cm2 in the tables.
    EXPECT_NEAR(s->GetAVZ(), 5381 - 2 * 150 * 10.7 + (7.1 + 30) * 10.7, 0.002 * 2568);
}

TEST(OutlineProperties, FormulaMomentsKeptUnlessBasicIsStored)
{
    auto s = MakeShape(4, {150, 300, 7.1, 10.7, 15});
    const double A = s->GetArea(), Iy = s->GetIy();
    s->BuildOutline(true, 8, true, false);
    EXPECT_EQ(s->GetArea(), A);
    EXPECT_EQ(s->GetIy(), Iy);
    EXPECT_NEAR(s->GetWyb(), Iy / 150, 1e-6); // outline fibre distance, formula moment
}

TEST(OutlineProperties, PrincipalAngleOfAngles)
{
    auto angle = MakeShape(6, {100, 100, 10, 0, 0});
    angle->BuildOutline(true, 8, false, false);
    angle->ComputeFromOutline(true, false, true, true, -1);
    EXPECT_NEAR(angle->GetIy(), angle->GetIz(), 1e-6 * angle->GetIy());
    EXPECT_LT(angle->GetIyz(), 0);
    EXPECT_EQ(angle->GetAlpha(), 45);
    // Hand calculation, L 100x100x10 without radii: centroid 28.68 mm from the heel, Iu and Iv about the
    // diagonal and across it.
    const double a = 1900, e = (100 * 10 * 5 + 90 * 10 * 55) / 1900.0;
    const double I = 10.0 * 1000000 / 3 + 90.0 * 1000 / 3 - a * e * e;
    const double Iyz = 1000 * (5 - e) * (50 - e) + 900 * (55 - e) * (5 - e);
    EXPECT_NEAR(angle->GetYs(), e, 1e-9);
    EXPECT_NEAR(angle->GetIy(), I, 1e-3);
    EXPECT_NEAR(angle->GetIKsi(), I - Iyz, 1e-3);
    EXPECT_NEAR(angle->GetIEta(), I + Iyz, 1e-3);

    auto mirrored = MakeShape(6, {100, 100, 10, 0, 0});
    mirrored->SetMirrored(true);
    mirrored->BuildOutline(true, 8, false, false);
    mirrored->ComputeFromOutline(true, false, true, true, -1);
    EXPECT_GT(mirrored->GetIyz(), 0);
    EXPECT_EQ(mirrored->GetAlpha(), 135);
}

TEST(OutlineProperties, ElasticModeTakesTheSmallerElasticModuli)
{
    auto t = MakeShape(2, {10, 200, 100, 10});
    t->BuildOutline(true, 8, false, false);
    t->ComputeFromOutline(true, false, true, true, 1);
    EXPECT_EQ(t->GetWplY(), std::min(t->GetWyb(), t->GetWyo()));
    EXPECT_EQ(t->GetWplZ(), std::min(t->GetWzl(), t->GetWzr()));
    EXPECT_EQ(t->GetZsa(), 0);
}

TEST(OutlineProperties, FibreOnTheAxisGivesNoModulusInsteadOfInfinity)
{
    // A self-crossing outline: a square above z = 0 and a lobe of opposite sense below it, whose centroid
    // falls on its lowest fibre (z = -10).
    TSectie s;
    s.SetShape(shape::kUserPolygon);
    s.GetOutline() = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {30, 0}, {30, -10}, {0, -10}};
    s.BuildOutline(true, 8, false, false);
    s.ComputeFromOutline(true, false, true, true, -1);
    EXPECT_NEAR(std::fabs(s.GetArea()), 200, 1e-9);
    EXPECT_NEAR(s.GetZs(), 0, 1e-9);
    EXPECT_EQ(s.GetWyo(), 0);
    for (double v : {s.GetWyb(), s.GetWzl(), s.GetWzr(), s.GetWy(), s.GetWz(), s.GetIT()})
        EXPECT_TRUE(std::isfinite(v));
}

TEST(OutlineProperties, PolygonGetsTorsionEstimateAndOldShapeValues)
{
    TSectie s;
    s.SetShape(shape::kUserPolygon);
    s.GetOutline() = {{0, 0}, {0, 200}, {100, 200}, {100, 0}};
    s.ComputeFromOutline(true, false, false, false, -1);
    const double A = 20000, Ip = 100.0 * 200 * 200 * 200 / 12 + 200.0 * 100 * 100 * 100 / 12;
    EXPECT_NEAR(s.GetIT(), A * A * A * A / (4 * std::numbers::pi * std::numbers::pi * Ip), 1e-3);

    // Converted from a shape: the first part's old values keep the shape's exact values.
    auto part = std::make_unique<TSectie>();
    auto old = std::make_unique<TSectie>();
    old->SetShape(1);
    old->SetArea(19999);
    old->SetIT(1234);
    part->SetOldValues(std::move(old));
    s.SetConnectedSectionCount(1);
    s.SetConnectedSection(1, std::move(part));
    s.ComputeFromOutline(true, false, false, false, -1);
    EXPECT_EQ(s.GetArea(), 19999);
    EXPECT_EQ(s.GetIT(), 1234);
}

TEST(OutlineProperties, ExtentsAndAbsoluteCentroid)
{
    auto t = MakeShape(2, {10, 200, 100, 10});
    t->BuildOutline(true, 8, true, false);
    EXPECT_DOUBLE_EQ(t->GetExtentAll(true, true, false), -45);
    EXPECT_DOUBLE_EQ(t->GetExtentAll(true, false, false), 55);
    EXPECT_DOUBLE_EQ(t->GetExtentAll(false, false, false), 200);
    EXPECT_NEAR(t->GetAbsoluteYs(), 5, 1e-9);
    // Centroid height: (1000 * 195 + 1900 * 95) / 2900.
    EXPECT_NEAR(t->GetAbsoluteZs(), (1000 * 195.0 + 1900 * 95.0) / 2900, 1e-9);

    // A section without extent is measured in a window of 100 mm.
    TSectie empty;
    empty.SetShape(shape::kUserPolygon);
    EXPECT_EQ(empty.GetExtentAll(true, false, false), 100);
    EXPECT_EQ(empty.GetExtentAll(false, true, false), 0);
}

} // namespace
} // namespace veltrik
