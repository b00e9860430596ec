#include "platform/Region.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

int PixelCount(const TRegion& rgn)
{
    int n = 0;
    for (const TRect& r : rgn.Rectangles())
        n += r.Width() * r.Height();
    return n;
}

// The pixel count from Contains, to check the band decomposition against the per-pixel test.
int PixelCountByContains(const TRegion& rgn)
{
    const TRect b = rgn.Box();
    int n = 0;
    for (int y = b.Top; y < b.Bottom; ++y)
        for (int x = b.Left; x < b.Right; ++x)
            n += rgn.Contains(x, y) ? 1 : 0;
    return n;
}

TEST(RegionTest, RectangleExcludesRightAndBottomAndPutsSidesInOrder)
{
    const TRegion r = TRegion::Rect(10, 10, 0, 0);
    EXPECT_EQ(r.Box(), (TRect{0, 0, 10, 10}));
    EXPECT_TRUE(r.Contains(0, 0));
    EXPECT_TRUE(r.Contains(9, 9));
    EXPECT_FALSE(r.Contains(10, 5));
    EXPECT_FALSE(r.Contains(5, 10));
    EXPECT_FALSE(r.Contains(-1, 5));
    EXPECT_EQ(PixelCount(r), 100);
    EXPECT_TRUE(TRegion::Rect(3, 3, 3, 8).IsEmpty());
}

TEST(RegionTest, EmptyRegionHasZeroBox)
{
    EXPECT_TRUE(TRegion().IsEmpty());
    EXPECT_EQ(TRegion().Box(), (TRect{0, 0, 0, 0}));
    EXPECT_TRUE(TRegion::Polygon({{0, 0}, {5, 5}}).IsEmpty()); // two corners enclose nothing
}

TEST(RegionTest, AxisParallelPolygonEqualsRectangle)
{
    const TRegion square = TRegion::Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(square.SameAs(TRegion::Rect(0, 0, 10, 10)));
    // Running the other way round changes nothing with either fill rule.
    const TRegion reversed = TRegion::Polygon({{0, 10}, {10, 10}, {10, 0}, {0, 0}}, TFillMode::Alternate);
    EXPECT_TRUE(reversed.SameAs(square));
}

TEST(RegionTest, TriangleTakesPixelsWhoseCentresLieInside)
{
    // Hypotenuse x + y = 10. Row y: centres x + 0.5 < 10 - (y + 0.5), i.e. x < 9 - y: 9 - y pixels; the
    // centres exactly on the hypotenuse (x + y = 9) lie on a right-hand edge and stay out.
    // Rows 0..9 give 9 + 8 + ... + 0 = 45.
    const TRegion t = TRegion::Polygon({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_EQ(PixelCount(t), 45);
    EXPECT_EQ(PixelCountByContains(t), 45);
    EXPECT_TRUE(t.Contains(0, 8));
    EXPECT_FALSE(t.Contains(0, 9));
    EXPECT_FALSE(t.Contains(4, 5));
    EXPECT_TRUE(t.Contains(4, 4));
    EXPECT_EQ(t.Box(), (TRect{0, 0, 9, 9}));
}

TEST(RegionTest, SharedEdgeBelongsToOnePolygonOnly)
{
    // Two triangles splitting the square along its diagonal: no pixel twice, none missing.
    const TRegion lower = TRegion::Polygon({{0, 0}, {10, 10}, {0, 10}});
    const TRegion upper = TRegion::Polygon({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_TRUE(TRegion::Combine(lower, upper, TRegionOp::And).IsEmpty());
    EXPECT_TRUE(TRegion::Combine(lower, upper, TRegionOp::Or).SameAs(TRegion::Rect(0, 0, 10, 10)));
}

TEST(RegionTest, WindingRuleFillsWhatTheAlternateRuleLeavesOpen)
{
    // The square walked round twice: winding number 2 inside.
    const std::vector<TPoint> twice{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(TRegion::Polygon(twice, TFillMode::Winding).Contains(5, 5));
    EXPECT_FALSE(TRegion::Polygon(twice, TFillMode::Alternate).Contains(5, 5));
    // A five-pointed star: its centre pentagon has winding number 2.
    const std::vector<TPoint> star{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    EXPECT_TRUE(TRegion::Polygon(star).Contains(50, 50));
    EXPECT_FALSE(TRegion::Polygon(star, TFillMode::Alternate).Contains(50, 50));
    EXPECT_TRUE(TRegion::Polygon(star, TFillMode::Alternate).Contains(50, 10)); // a point of the star
}

TEST(RegionTest, CombinationsOfTwoOverlappingSquares)
{
    const TRegion a = TRegion::Rect(0, 0, 10, 10);
    const TRegion b = TRegion::Rect(5, 5, 15, 15);
    struct TCase {
        const char* Name;
        TRegionOp Op;
        int Pixels;
        TRect Box;
        bool At2, At7, At12;
    };
    const TCase cases[] = {
        {"and", TRegionOp::And, 25, {5, 5, 10, 10}, false, true, false},
        {"or", TRegionOp::Or, 175, {0, 0, 15, 15}, true, true, true},
        {"xor", TRegionOp::Xor, 150, {0, 0, 15, 15}, true, false, true},
        {"diff", TRegionOp::Diff, 75, {0, 0, 10, 10}, true, false, false},
        {"copy", TRegionOp::Copy, 100, {0, 0, 10, 10}, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRegion r = TRegion::Combine(a, b, c.Op);
        EXPECT_EQ(PixelCount(r), c.Pixels);
        EXPECT_EQ(PixelCountByContains(r), c.Pixels);
        EXPECT_EQ(r.Box(), c.Box);
        EXPECT_EQ(r.Contains(2, 2), c.At2);
        EXPECT_EQ(r.Contains(7, 7), c.At7);
        EXPECT_EQ(r.Contains(12, 12), c.At12);
    }
}

TEST(RegionTest, BoxOfADifferenceIsTight)
{
    // The right half is cut away: the box shrinks with it, as the nesting test of outlines needs.
    const TRegion r = TRegion::Combine(TRegion::Rect(0, 0, 10, 10), TRegion::Rect(5, -5, 20, 20), TRegionOp::Diff);
    EXPECT_EQ(r.Box(), (TRect{0, 0, 5, 10}));
    EXPECT_TRUE(TRegion::Combine(r, TRegion::Rect(5, 0, 10, 10), TRegionOp::And).IsEmpty());
}

TEST(RegionTest, EmptyOperands)
{
    const TRegion a = TRegion::Rect(0, 0, 4, 4);
    const TRegion none;
    EXPECT_TRUE(TRegion::Combine(a, none, TRegionOp::And).IsEmpty());
    EXPECT_TRUE(TRegion::Combine(none, a, TRegionOp::Or).SameAs(a));
    EXPECT_TRUE(TRegion::Combine(none, a, TRegionOp::Xor).SameAs(a));
    EXPECT_TRUE(TRegion::Combine(none, a, TRegionOp::Diff).IsEmpty());
    EXPECT_TRUE(TRegion::Combine(a, none, TRegionOp::Diff).SameAs(a));
}

TEST(RegionTest, NestedOutlinesAsTheOutlineSearchTestsThem)
{
    // Region j lies within region i when (i and j) is not empty and ((i and j) xor j) is empty.
    const TRegion outer = TRegion::Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const TRegion hole = TRegion::Polygon({{20, 20}, {60, 30}, {40, 70}});
    const TRegion beside = TRegion::Polygon({{90, 90}, {150, 90}, {150, 150}});
    auto within = [](const TRegion& j, const TRegion& i) {
        const TRegion both = TRegion::Combine(i, j, TRegionOp::And);
        return !both.IsEmpty() && TRegion::Combine(both, j, TRegionOp::Xor).IsEmpty();
    };
    EXPECT_TRUE(within(hole, outer));
    EXPECT_FALSE(within(outer, hole));
    EXPECT_FALSE(within(beside, outer));
}

TEST(RegionTest, RectanglesJoinEqualRowsIntoBands)
{
    const TRegion l = TRegion::Polygon({{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}});
    const std::vector<TRect> expected{{0, 0, 10, 5}, {0, 5, 5, 10}};
    EXPECT_EQ(l.Rectangles(), expected);
}

TEST(RegionTest, LargeAxisParallelRegionsNeedNoRowScan)
{
    // A window-sized frame: three bands, however many rows.
    const TRegion frame =
        TRegion::Combine(TRegion::Rect(0, 0, 30000, 30000), TRegion::Rect(10, 10, 29990, 29990), TRegionOp::Diff);
    const std::vector<TRect> expected{
        {0, 0, 30000, 10}, {0, 10, 10, 29990}, {29990, 10, 30000, 29990}, {0, 29990, 30000, 30000}};
    EXPECT_EQ(frame.Rectangles(), expected);
}

TEST(RegionTest, DiamondAtOutlineSearchScale)
{
    // The outline search scales outlines to 10000 units. Rows 0 and 9999 hold the one pixel 4999 whose
    // centre 4999.5 lies on the left edge; the right edge x = 5000 + (y + 0.5) never takes column 9999
    // (its centre 9999.5 lies on that edge in rows 4999 and 5000), so the box ends at 9999.
    const TRegion d = TRegion::Polygon({{5000, 0}, {10000, 5000}, {5000, 10000}, {0, 5000}});
    EXPECT_EQ(d.Box(), (TRect{0, 0, 9999, 10000}));
    EXPECT_EQ(d.RowSpans(0), (TPixelSpans{{4999, 5000}}));
    EXPECT_TRUE(d.Contains(5000, 5000));
    EXPECT_FALSE(d.Contains(100, 100));
}

} // namespace
} // namespace veltrik
