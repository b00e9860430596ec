#include <gtest/gtest.h>

#include <cmath>

#include "ViewFixture.h"
#include "base/PackedFields.h"
#include "views/BarAxes.h"

namespace veltrik::test {
namespace {

using BarAxes = ViewFixture;

TEST_F(BarAxes, DirectionTests)
{
    struct Case {
        TVector3 S, E;
        bool Reversed, UpsideDown;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0, 3, 0}, false, false}, Case{{0, 3, 0}, {0, 0, 0}, true, true},
                          Case{{0, 0, 0}, {4, 0, 0}, false, false}, Case{{4, 0, 0}, {0, 0, 0}, true, true},
                          // Along +z the plan angle is pi/2 (not above it); along -z it is -pi/2, beyond the
                          // negative bound of pi/2 - 1e-6.
                          Case{{0, 0, 0}, {0, 0, 5}, false, false}, Case{{0, 0, 5}, {0, 0, 0}, false, true}}) {
        const int32_t b = AddBar(AddNode(c.S.x, c.S.y, c.S.z), AddNode(c.E.x, c.E.y, c.E.z));
        EXPECT_EQ(IsBarReversed(b), c.Reversed) << b;
        EXPECT_EQ(IsBarUpsideDown(b), c.UpsideDown) << b;
    }
}

TEST_F(BarAxes, AxesOfAHorizontalBarAlongX)
{
    const int32_t b = AddBar(AddNode(1, 2, 3), AddNode(5, 2, 3));
    TMatrix4 m;
    BarAxesMatrix(b, {1, 2, 3}, m);
    const double expected[3][3] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(m(i, j), expected[i - 1][j - 1], 1e-12) << i << "," << j;
    EXPECT_DOUBLE_EQ(m(1, 4), -1);
    EXPECT_DOUBLE_EQ(m(4, 4), 1);
    // A point 2 m along the bar and 1 m above it: local (2, 0, 1).
    double x = 3, y = 3, z = 3;
    TransformPointByBarAxes(x, y, z, {1, 2, 3}, b);
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, 1, 1e-12);
}

TEST_F(BarAxes, AxesStayOrthonormalForAnyBarAndRoll)
{
    const int32_t b = AddBar(AddNode(0, 0, 0), AddNode(3, 4, -2));
    for (double psi : {0.0, 0.3, -1.2, 2.5}) {
        BarTable[b]->RotationAngle = psi;
        TMatrix4 m;
        BarAxesMatrix(b, {}, m);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                const double dot = m(i, 1) * m(j, 1) + m(i, 2) * m(j, 2) + m(i, 3) * m(j, 3);
                EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-12) << psi;
            }
        const double l = std::sqrt(29.0);
        EXPECT_NEAR(m(1, 1), 3 / l, 1e-12);
        EXPECT_NEAR(m(1, 2), 4 / l, 1e-12);
        EXPECT_NEAR(m(1, 3), -2 / l, 1e-12);
    }
}

TEST_F(BarAxes, RollOfAHorizontalBarFromADirection)
{
    // Along +x the unrolled local axis is LocalAxisDirection(0); the roll that makes it P is found back.
    const int32_t b = AddBar(AddNode(0, 0, 0), AddNode(6, 0, 0));
    TVector3 d;
    LocalAxisDirection(b, 0, d);
    EXPECT_NEAR(d.x, 0, 1e-12);
    EXPECT_NEAR(d.y, 1, 1e-12);
    EXPECT_NEAR(d.z, 0, 1e-12);
    SetBarRollFromDirection(d, b);
    EXPECT_NEAR(BarTable[b]->RotationAngle, 0, 1e-6);
    for (double roll : {0.5, -0.5, 1.2}) {
        LocalAxisDirection(b, roll, d);
        SetBarRollFromDirection(d, b);
        EXPECT_NEAR(std::fabs(BarTable[b]->RotationAngle), std::fabs(roll), 1e-6) << roll;
    }
}

TEST_F(BarAxes, VectorHelpers)
{
    EXPECT_TRUE(SameDirection({2, 0, 0}, {0.5, 0, 0}, 1e-6));
    EXPECT_FALSE(SameDirection({2, 0, 0}, {-0.5, 0, 0}, 1e-6));
    EXPECT_FALSE(SameDirection({0, 0, 0}, {1, 0, 0}, 1e-6));
    EXPECT_TRUE(SameDirection({0, 0, 0}, {0, 0, 0}, 1e-6));
    TVector3 c;
    CrossProduct({1, 0, 0}, {0, 1, 0}, c);
    EXPECT_DOUBLE_EQ(c.z, 1);
    EXPECT_DOUBLE_EQ(VectorLength({3, 4, 12}), 13);
    ScaleVector({1, -2, 3}, c, -2);
    EXPECT_DOUBLE_EQ(c.y, 4);
    EXPECT_DOUBLE_EQ(SignedHalfPi(0), 0);
    EXPECT_DOUBLE_EQ(SignedHalfPi(-3), -GeoHalfPi);
}

TEST_F(BarAxes, RunsBackwardsCompares)
{
    struct Case {
        TVector3 S, E;
        int Axes;
        bool Backwards;
    };
    for (const Case& c : {Case{{0, 0, 0}, {5, 0, 0}, 1, false}, Case{{5, 0, 0}, {0, 0, 0}, 1, false} /* parallel to x */,
                          Case{{5, 0, 0}, {0, 1, 0}, 1, true}, Case{{0, 0, 0}, {0, 3, 0}, 1, false},
                          Case{{0, 3, 0}, {0, 0, 0}, 1, true}, Case{{0, 0, 2}, {0, 0, 0}, 1, true}}) {
        const int32_t b = AddBar(AddNode(c.S.x, c.S.y, c.S.z), AddNode(c.E.x, c.E.y, c.E.z));
        EXPECT_EQ(BarRunsBackwards(b, c.Axes), c.Backwards) << b;
    }
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

TEST_F(BarAxes, LocalVectorsOfAHorizontalBarAlongX)
{
    // Bar along +x with its orientation point straight above the start: no turn at all, and the vector
    // is read as (x, z, -y).
    const int32_t b = AddBar(AddNode(0, 0, 0), AddNode(5, 0, 0));
    StorePacked(*BarTable[b], &TBarData::OrientationPoint, std::array<double, 3>{0, 1, 0});
    struct Case {
        TVector3 In, Out;
    };
    for (const Case& c : {Case{{1, 0, 0}, {1, 0, 0}}, Case{{0, 1, 0}, {0, 0, -1}}, Case{{0, 0, 1}, {0, 1, 0}},
                          Case{{2, -3, 4}, {2, 4, 3}}}) {
        double x = c.In.x, y = c.In.y, z = c.In.z;
        MapBarLocalVector({}, x, y, z, {}, b);
        EXPECT_NEAR(x, c.Out.x, 1e-12);
        EXPECT_NEAR(y, c.Out.y, 1e-12);
        EXPECT_NEAR(z, c.Out.z, 1e-12);
    }
    // Without a bar the matrix's first three rows act on the point.
    TMatrix4 m;
    SetIdentityMatrix(m);
    m(1, 4) = 10;
    double x = 1, y = 2, z = 3;
    MapBarLocalVector(m, x, y, z, {}, 0);
    EXPECT_DOUBLE_EQ(x, 11);
    EXPECT_DOUBLE_EQ(y, 2);
}

TEST_F(BarAxes, LocalLengthwiseVectorRunsAlongTheBar)
{
    // Whatever the bar's direction, its local x (the first component) ends up along the bar.
    for (const TVector3 e : {TVector3{0, 0, 5}, TVector3{3, 0, -4}, TVector3{-2, 0, 0}, TVector3{3, 4, 0}}) {
        const int32_t b = AddBar(AddNode(0, 0, 0), AddNode(e.x, e.y, e.z));
        StorePacked(*BarTable[b], &TBarData::OrientationPoint, std::array<double, 3>{0, 1, 0});
        double x = 1, y = 0, z = 0;
        MapBarLocalVector({}, x, y, z, {}, b);
        const double l = VectorLength(e);
        EXPECT_NEAR(x, e.x / l, 1e-9) << e.x << " " << e.y << " " << e.z;
        EXPECT_NEAR(y, e.y / l, 1e-9);
        EXPECT_NEAR(z, e.z / l, 1e-9);
    }
}

} // namespace
} // namespace veltrik::test
