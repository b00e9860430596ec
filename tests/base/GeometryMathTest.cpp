#include "base/GeometryMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace veltrik {
namespace {

constexpr double kFullPi = 3.14159265358979323846;

TEST(GeometryMath, SmallHelpers)
{
    EXPECT_EQ(GeoMin(2, 3), 2);
    EXPECT_EQ(GeoMax(2, 3), 3);
    EXPECT_EQ(GeoMinInteger(-2, 3), -2);
    EXPECT_EQ(GeoMaxInteger(-2, 3), 3);
    EXPECT_EQ(Square(-3), 9);
    EXPECT_EQ(CubeB(-3), -27);
    EXPECT_EQ(FourthPower(-3), 81);
    EXPECT_EQ(Distance2D(1, 2, 4, 6), 5);
    EXPECT_EQ(Distance3D({1, 2, 3}, {3, 5, 9}), 7); // 2, 3, 6
    EXPECT_TRUE(ParamInUnitRange(0.5));
    EXPECT_FALSE(ParamInUnitRange(0));
    EXPECT_FALSE(ParamInUnitRange(1));
    // The 13-decimal constants, not the full-precision ones.
    EXPECT_NE(GeoPi, kFullPi);
    EXPECT_NEAR(GeoPi, kFullPi, 1e-13);
    EXPECT_NEAR(GeoHalfPi, kFullPi / 2, 1e-13);
}

TMatrix4 FromRows(std::initializer_list<double> values)
{
    TMatrix4 m;
    int k = 0;
    for (double v : values) {
        m(k / 4 + 1, k % 4 + 1) = v;
        ++k;
    }
    return m;
}

TEST(GeometryMath, MatrixIndexingIdentityAndProductOrder)
{
    TMatrix4 m;
    m(2, 3) = 7;
    EXPECT_EQ(m.Elements[6], 7); // row after row: row 2, column 3
    SetIdentityMatrix(m);
    EXPECT_EQ(m.Elements, FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}).Elements);
    ZeroMatrix4(m);
    EXPECT_EQ(m.Elements, TMatrix4{}.Elements);

    // Two shears that do not commute: B x A and A x B differ, worked by hand.
    const TMatrix4 A = FromRows({1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    const TMatrix4 B = FromRows({1, 0, 0, 0, 3, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    const TMatrix4 BA = FromRows({1, 2, 0, 0, 3, 7, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    TMatrix4 r;
    MultiplyMatrix4(r, A, B);
    EXPECT_EQ(r.Elements, BA.Elements);

    TMatrix4 identity;
    SetIdentityMatrix(identity);
    MultiplyMatrix4(r, identity, B);
    EXPECT_EQ(r.Elements, B.Elements);

    // The result may be one of the factors: M := X x M.
    TMatrix4 same = A;
    MultiplyMatrix4(same, same, B);
    EXPECT_EQ(same.Elements, BA.Elements);
    same = B;
    MultiplyMatrix4(same, A, same);
    EXPECT_EQ(same.Elements, BA.Elements);
}

TEST(GeometryMath, PlanAngleXZ)
{
    struct TCase {
        const char* Name;
        TVector3 P2;
        double Expected;
    };
    const TCase cases[] = {
        {"along +x", {1, 0, 0}, 0},
        {"along +z", {0, 0, 1}, GeoHalfPi},
        {"along -z", {0, 0, -1}, -GeoHalfPi},
        {"along y only", {0, 5, 0}, -GeoHalfPi},
        {"zero length", {0, 0, 0}, -GeoHalfPi},
        {"to (-1, 0, 1)", {-1, 0, 1}, 3 * kFullPi / 4},
        {"to (-1, 0, -1)", {-1, 0, -1}, 5 * kFullPi / 4},
        {"along -x", {-2, 0, 0}, kFullPi},
        {"to (1, 0, 1)", {1, 0, 1}, kFullPi / 4},
        {"to (1, 0, -1)", {1, 0, -1}, -kFullPi / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(PlanAngleXZ({0, 0, 0}, c.P2), c.Expected, 1e-13);
    }
    // Vertical bars give the 13-decimal pi/2 itself, and a zero angle is never -0.
    EXPECT_EQ(PlanAngleXZ({0, 0, 0}, {0, 0, 1}), 1.5707963267949);
    EXPECT_EQ(PlanAngleXZ({0, 0, 0}, {0, 0, -1}), -1.5707963267949);
    EXPECT_FALSE(std::signbit(PlanAngleXZ({0, 0, 0}, {1, 0, -0.0})));
    EXPECT_FALSE(std::signbit(PlanAngleXZ({0, 0, 0}, {1, 0, 0})));
}

TEST(GeometryMath, SlopesOutOfThePlanes)
{
    const TVector3 o{0, 0, 0};
    // Rise 1 over plan length 1: 45 degrees.
    EXPECT_NEAR(SlopeFromXZ(o, {1, 1, 0}), kFullPi / 4, 1e-15);
    EXPECT_NEAR(SlopeFromXZ(o, {0.6, -1, 0.8}), -kFullPi / 4, 1e-15);
    EXPECT_NEAR(SlopeFromXY(o, {3, 4, 5}), kFullPi / 4, 1e-15); // plan 5, rise 5
    EXPECT_NEAR(SlopeFromYZ(o, {-5, 3, 4}), -kFullPi / 4, 1e-15);
    EXPECT_NEAR(SlopeFromXZ(o, {1, std::sqrt(3.0), 0}), kFullPi / 3, 1e-15);

    // Vertical bars and a bar of zero length.
    EXPECT_EQ(SlopeFromXZ(o, {0, -2, 0}), -GeoHalfPi);
    EXPECT_EQ(SlopeFromXZ(o, {0, 2, 0}), GeoHalfPi);
    EXPECT_EQ(SlopeFromXZ(o, o), GeoHalfPi);
    EXPECT_EQ(SlopeFromXY(o, {0, 0, -1}), -GeoHalfPi);
    EXPECT_EQ(SlopeFromYZ(o, {-1, 0, 0}), -GeoHalfPi);
    EXPECT_FALSE(std::signbit(SlopeFromXZ({0, 1, 0}, {1, 1, 0})));
    EXPECT_FALSE(std::signbit(SlopeFromXZ({0, 0, 0}, {1, -0.0, 0})));
}

TEST(GeometryMath, SlopeAndPlanLengthTakesATinyPlanLengthAsVertical)
{
    double plan = -1;
    EXPECT_NEAR(SlopeAndPlanLength({1, 0, 1}, {4, 4, 5}, plan), std::atan(4.0 / 5.0), 1e-15);
    EXPECT_EQ(plan, 5);

    const TVector3 o{0, 0, 0};
    const TVector3 nearlyUp{1e-11, 1, 0};
    EXPECT_EQ(SlopeAndPlanLength(o, nearlyUp, plan), GeoHalfPi);
    EXPECT_EQ(plan, 1e-11);
    EXPECT_EQ(SlopeAndPlanLength(o, {1e-11, -1, 0}, plan), -GeoHalfPi);
    // The plain slope computes it: atan(1e11) = pi/2 - 1e-11 to double precision.
    EXPECT_NEAR(SlopeFromXZ(o, nearlyUp), kFullPi / 2 - 1e-11, 1e-16);
    EXPECT_NE(SlopeFromXZ(o, nearlyUp), GeoHalfPi);
}

TEST(GeometryMath, ProjectPointOnLine2D)
{
    struct TCase {
        const char* Name;
        TPoint2D A, B, P, Expected;
        double Moved;
    };
    const TCase cases[] = {
        {"diagonal", {0, 0}, {1, 1}, {1, 0}, {0.5, 0.5}, std::sqrt(0.5)},
        // Slope 1/2 through (0, 1): the foot of (3, 0) is (2, 2), sqrt(5) away.
        {"slope one half", {0, 1}, {2, 2}, {3, 0}, {2, 2}, std::sqrt(5.0)},
        {"vertical", {2, 0}, {2, 5}, {5, 7}, {2, 7}, 3},
        {"nearly vertical", {2, 0}, {2 + 5e-6, 5}, {-1, 7}, {2, 7}, 3},
        {"horizontal", {0, -1}, {4, -1}, {9, 3}, {9, -1}, 4},
        {"on the line", {0, 0}, {1, 2}, {2, 4}, {2, 4}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TPoint2D p = c.P;
        EXPECT_NEAR(ProjectPointOnLine2D(c.A, c.B, p), c.Moved, 1e-14);
        EXPECT_NEAR(p.x, c.Expected.x, 1e-14);
        EXPECT_NEAR(p.y, c.Expected.y, 1e-14);
    }
}

TEST(GeometryMath, IntersectLines2D)
{
    struct TCase {
        const char* Name;
        TPoint2D A1, A2, B1, B2;
        bool Lines, Segments;
        TPoint2D Expected;
    };
    const TCase cases[] = {
        {"crossing diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true, {1, 1}},
        {"touching at an end point", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, false, {1, 1}},
        {"crossing beyond segment A", {0, 0}, {1, 1}, {3, 0}, {4, -1}, true, false, {1.5, 1.5}},
        {"A vertical", {1, -1}, {1, 3}, {0, 0}, {2, 2}, true, true, {1, 1}},
        {"B vertical", {0, 0}, {2, 2}, {1, -1}, {1, 3}, true, true, {1, 1}},
        {"A vertical, crossing at its end", {1, -1}, {1, 1}, {0, 0}, {2, 2}, true, false, {1, 1}},
        {"A horizontal", {0, 1}, {4, 1}, {1, 0}, {3, 2}, true, true, {2, 1}},
        {"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}, false, false, {0, 0}},
        {"both vertical apart", {1, 0}, {1, 1}, {2, 0}, {2, 1}, false, false, {0, 0}},
        {"both vertical coinciding", {1, 0}, {1, 2}, {1, 1}, {1, 3}, false, false, {0, 0}},
        // A segment A without length: the crossing must be that point.
        {"A a point on B", {1, 1}, {1, 1}, {0, 0}, {2, 2}, true, true, {1, 1}},
        {"A a point off B", {1, 1.5}, {1, 1.5}, {0, 0}, {2, 2}, true, false, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (bool within : {false, true}) {
            TPoint2D p{-9, -9};
            EXPECT_EQ(IntersectLines2D(c.A1, c.A2, c.B1, c.B2, within, p), within ? c.Segments : c.Lines);
            EXPECT_NEAR(p.x, c.Expected.x, 1e-14);
            EXPECT_NEAR(p.y, c.Expected.y, 1e-14);
        }
    }
}

// Segment pairs that cross at (0, 0, 0) except for an offset across both, one per branch of the
// intersection in space, with the crossing point expected when the offset is small enough.
struct TCrossing {
    const char* Name;
    TVector3 A1, A2, B1, B2; // B is shifted by Offset along Shift
    TVector3 Shift;
};

const TCrossing kCrossings[] = {
    {"general", {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, 1}},
    {"B at constant y", {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}},
    {"B along z", {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}, {1, 0, 0}},
    {"both at constant y", {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}},
    {"parallel in x-y", {0, -1, 0}, {0, 1, 0}, {0, -1, 1}, {0, 1, -1}, {1, 0, 0}},
    {"parallel in x-y, solved in x-z", {-1, -1, -1}, {1, 1, 1}, {-1, -1, 1}, {1, 1, -1}, {0, 1, 0}},
    {"B at constant z", {0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {1, 0, 0}},
};

TEST(IntersectSegments3D, CrossesWithinButNotAtTheTolerance)
{
    const double tolerance = 0.25; // binary fractions: the offsets below are exact
    for (const auto& c : kCrossings) {
        SCOPED_TRACE(c.Name);
        for (double offset : {0.0, 0.5 * tolerance, tolerance}) {
            SCOPED_TRACE(offset);
            auto shifted = [&](TVector3 v) {
                return TVector3{v.x + offset * c.Shift.x, v.y + offset * c.Shift.y, v.z + offset * c.Shift.z};
            };
            TVector3 p{9, 9, 9};
            const bool crossed = IntersectSegments3D(c.A1, c.A2, shifted(c.B1), shifted(c.B2), p, tolerance);
            EXPECT_EQ(crossed, offset < tolerance);
            if (crossed) {
                // The point lies on A, the first segment.
                EXPECT_NEAR(p.x, 0, 1e-15);
                EXPECT_NEAR(p.y, 0, 1e-15);
                EXPECT_NEAR(p.z, 0, 1e-15);
            } else {
                EXPECT_EQ(p.x, 9); // not written
            }
        }
    }
}

TEST(IntersectSegments3D, ACrossingOutsideOrAtTheEndOfASegmentDoesNotCount)
{
    const double tolerance = 1e-5;
    for (const auto& c : kCrossings) {
        SCOPED_TRACE(c.Name);
        TVector3 p{9, 9, 9};
        // B moved along itself so that it starts exactly on A, then so far that it misses A.
        for (double along : {1.0, 2.0}) {
            const TVector3 d{(c.B2.x - c.B1.x) / 2 * along, (c.B2.y - c.B1.y) / 2 * along,
                             (c.B2.z - c.B1.z) / 2 * along};
            const TVector3 b1{c.B1.x + d.x, c.B1.y + d.y, c.B1.z + d.z};
            const TVector3 b2{c.B2.x + d.x, c.B2.y + d.y, c.B2.z + d.z};
            EXPECT_FALSE(IntersectSegments3D(c.A1, c.A2, b1, b2, p, tolerance)) << along;
            EXPECT_FALSE(IntersectSegments3D(b1, b2, c.A1, c.A2, p, tolerance)) << along;
        }
        EXPECT_EQ(p.x, 9);
    }
}

TEST(IntersectSegments3D, BAlongZMustBeCrossedInsideIt)
{
    // A crosses the line of B at z = 0, but B only runs from z = 1 to z = 2.
    TVector3 p;
    EXPECT_FALSE(IntersectSegments3D({0, -1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 2}, p, 1e-5));
    // A point B counts when A passes through it, not when it lies elsewhere on A's plane y = 0.
    EXPECT_TRUE(IntersectSegments3D({0, -1, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, p, 1e-5));
    EXPECT_FALSE(IntersectSegments3D({0, -1, 0}, {0, 1, 0}, {0, 0, 3}, {0, 0, 3}, p, 1e-5));
}

TEST(OutlineCentroid, CentresOfRegionsAboveZeroLine)
{
    const std::vector<TPoint2D> square = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    TPoint2D c = OutlineCentroid(square);
    EXPECT_DOUBLE_EQ(c.x, 0.5);
    EXPECT_DOUBLE_EQ(c.y, 0.5);

    // Traversed the other way round the signed area is negative: no centre.
    const std::vector<TPoint2D> reversed = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    c = OutlineCentroid(reversed);
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 0);

    // Right triangle with legs 3: centre at a third of each leg.
    c = OutlineCentroid(std::vector<TPoint2D>{{0, 0}, {0, 3}, {3, 0}});
    EXPECT_DOUBLE_EQ(c.x, 1);
    EXPECT_DOUBLE_EQ(c.y, 1);

    // Inverted T: flange 100 x 10 at the bottom, web 10 x 90 in the middle.
    // A = 1000 + 900 = 1900; z = (1000 * 5 + 900 * 55) / 1900 = 54500 / 1900.
    const std::vector<TPoint2D> tee = {{0, 0}, {0, 10}, {45, 10}, {45, 100}, {55, 100}, {55, 10}, {100, 10}, {100, 0}};
    c = OutlineCentroid(tee);
    EXPECT_NEAR(c.x, 50, 1e-12);
    EXPECT_NEAR(c.y, 54500.0 / 1900.0, 1e-12);

    // Degenerate lists.
    c = OutlineCentroid(std::vector<TPoint2D>{});
    EXPECT_EQ(c.x, 0);
    c = OutlineCentroid(std::vector<TPoint2D>{{1, 1}});
    EXPECT_EQ(c.x, 0);
    c = OutlineCentroid(std::vector<TPoint2D>{{0, 0}, {0, 1e-3}, {1e-3, 1e-3}, {1e-3, 0}}); // area 1e-6
    EXPECT_EQ(c.x, 0);
}

} // namespace
} // namespace veltrik
