#include "base/SegmentIntersection.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

TEST(SegmentIntersection, SpaceSegments)
{
    const double tol = 1e-5;
    TSpacePoint P{9, 9, 9};
    // Two crossing segments in the plane z = 0.
    EXPECT_TRUE(IntersectSegments3D({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, P, tol));
    EXPECT_NEAR(P[0], 1, 1e-12);
    EXPECT_NEAR(P[1], 1, 1e-12);
    // Meeting at the end point of one of them does not count.
    P = {9, 9, 9};
    EXPECT_FALSE(IntersectSegments3D({0, 0, 0}, {2, 2, 0}, {1, 1, 0}, {2, 0, 0}, P, tol));
    EXPECT_EQ(P[0], 9) << "P is written only on success";
    // Skew segments half a tolerance apart meet, a whole tolerance apart they do not.
    EXPECT_TRUE(IntersectSegments3D({0, 0, 0}, {2, 2, 0}, {0, 2, 0.5 * tol}, {2, 0, 0.5 * tol}, P, tol));
    EXPECT_FALSE(IntersectSegments3D({0, 0, 0}, {2, 2, 0}, {0, 2, 2 * tol}, {2, 0, 2 * tol}, P, tol));
    // A vertical segment against a horizontal one (B at constant y).
    EXPECT_TRUE(IntersectSegments3D({1, -1, 0}, {1, 1, 0}, {0, 0, 0}, {2, 0, 0}, P, tol));
    EXPECT_NEAR(P[0], 1, 1e-12);
    EXPECT_NEAR(P[1], 0, 1e-12);
    // Parallel segments never meet.
    EXPECT_FALSE(IntersectSegments3D({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, P, tol));
}

TEST(SegmentIntersection, PlaneLines)
{
    TPlanePoint P{};
    EXPECT_FALSE(IntersectLines2D({0, 0}, {0, 1}, {0, 0}, {0, 2}, false, P)) << "two vertical lines";
    EXPECT_EQ(P[0], 0);
    EXPECT_TRUE(IntersectLines2D({0, 0}, {1, 1}, {1, 1}, {2, 0}, false, P)) << "touching lines meet";
    EXPECT_FALSE(IntersectLines2D({0, 0}, {1, 1}, {1, 1}, {2, 0}, true, P)) << "but not inside the segments";
}

} // namespace
} // namespace veltrik
