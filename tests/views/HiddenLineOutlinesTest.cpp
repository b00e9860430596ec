// The visible lines of one prism from its two projected end outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "views/HiddenLineOutlines.h"

namespace veltrik {
namespace {

TMeerderePolygonen Square(int dx, int dy, int z, bool reversed = false)
{
    std::vector<TOmtrekPunt> p{{dx, dy, z}, {dx + 100, dy, z}, {dx + 100, dy + 100, z}, {dx, dy + 100, z}};
    if (reversed)
        std::reverse(p.begin(), p.end());
    return {p};
}

bool Has(const TMeerdereLijnen& lines, TLijn l)
{
    const TLijn r{l.x2, l.y2, l.x1, l.y1};
    return std::find(lines.begin(), lines.end(), l) != lines.end() || std::find(lines.begin(), lines.end(), r) != lines.end();
}

TEST(HiddenLines, SeenAlongItsAxisOnlyTheNearOutline)
{
    TMeerdereLijnen lines{{1, 2, 3, 4}};
    ASSERT_TRUE(HiddenLineOutlines(Square(0, 0, 50), Square(0, 0, 10), lines, {false}, false));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (TLijn{0, 0, 100, 0}));
    EXPECT_EQ(lines[3], (TLijn{0, 100, 0, 0}));
}

TEST(HiddenLines, EmptyNearListDrawsNothing)
{
    TMeerdereLijnen lines{{1, 2, 3, 4}};
    EXPECT_TRUE(HiddenLineOutlines({}, {}, lines, {}, false));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(HiddenLineOutlines({}, {}, lines, {}, true));
    EXPECT_TRUE(lines.empty());
}

TEST(HiddenLines, BoxSeenObliquelyShowsItsNearFaceThreeCornerLinesAndTwoFarEdges)
{
    // Near face the square (0,0)-(100,100), far face 200 right and 40 down: the corner lines from the three
    // corners on the far side and the far face's right and bottom edges are seen; its top and left edges
    // and the corner line from (0,0) lie behind the box. Either winding of the outlines gives the same.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "clockwise" : "anticlockwise");
        TMeerdereLijnen lines;
        ASSERT_TRUE(HiddenLineOutlines(Square(0, 0, 50, reversed), Square(200, 40, 10, reversed), lines, {false}, false));
        EXPECT_EQ(lines.size(), 9u);
        EXPECT_TRUE(Has(lines, {100, 0, 300, 40}));
        EXPECT_TRUE(Has(lines, {100, 100, 300, 140}));
        EXPECT_TRUE(Has(lines, {0, 100, 200, 140}));
        EXPECT_TRUE(Has(lines, {300, 40, 300, 140}));
        EXPECT_TRUE(Has(lines, {300, 140, 200, 140}));
        EXPECT_FALSE(Has(lines, {0, 0, 200, 40}));
        EXPECT_FALSE(Has(lines, {200, 40, 300, 40}));
        EXPECT_FALSE(Has(lines, {200, 40, 200, 140}));
    }
}

TEST(HiddenLines, CornerLineAlongAnEdge)
{
    // Far face straight to the right: the top and bottom corner lines run on from the near face's edges.
    TMeerdereLijnen lines;
    ASSERT_TRUE(HiddenLineOutlines(Square(0, 0, 50), Square(200, 0, 10), lines, {false}, false));
    EXPECT_EQ(lines.size(), 7u);
    EXPECT_TRUE(Has(lines, {100, 0, 300, 0}));
    EXPECT_TRUE(Has(lines, {100, 100, 300, 100}));
    EXPECT_TRUE(Has(lines, {300, 0, 300, 100}));
    EXPECT_FALSE(Has(lines, {200, 0, 200, 100}));
}

TEST(HiddenLines, FarEdgeCutWhereTheNearFaceCoversIt)
{
    // Far face shifted by less than its width, down and right: the far face's right and bottom edges show,
    // the parts of its top and left edges that are behind the near face do not.
    TMeerdereLijnen lines;
    ASSERT_TRUE(HiddenLineOutlines(Square(0, 0, 50), Square(40, 30, 10), lines, {false}, false));
    EXPECT_TRUE(Has(lines, {140, 30, 140, 130}));
    EXPECT_TRUE(Has(lines, {140, 130, 40, 130}));
    for (const TLijn& l : lines) {
        // Nothing is drawn strictly inside the near square.
        const bool inside = l.x1 > 0 && l.x1 < 100 && l.y1 > 0 && l.y1 < 100 && l.x2 > 0 && l.x2 < 100 && l.y2 > 0 &&
                            l.y2 < 100;
        EXPECT_FALSE(inside) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
    }
}

TEST(HiddenLines, AnOpeningInvertsTheCornerTest)
{
    // As an opening, the corners that a solid shows are not drawn, and the left-hand ones are, up to where
    // they meet the outline: the top edge (0,0)-(100,0) is drawn twice, as edge and as corner line.
    TMeerdereLijnen solid, hole;
    ASSERT_TRUE(HiddenLineOutlines(Square(0, 0, 50), Square(200, 0, 10), solid, {false}, false));
    ASSERT_TRUE(HiddenLineOutlines(Square(0, 0, 50), Square(200, 0, 10), hole, {true}, false));
    EXPECT_TRUE(Has(solid, {100, 0, 300, 0}));
    EXPECT_FALSE(Has(hole, {100, 0, 300, 0}));
    auto count = [](const TMeerdereLijnen& l, TLijn a) {
        return std::count(l.begin(), l.end(), a) + std::count(l.begin(), l.end(), TLijn{a.x2, a.y2, a.x1, a.y1});
    };
    EXPECT_EQ(count(solid, {0, 0, 100, 0}), 1);
    EXPECT_EQ(count(hole, {0, 0, 100, 0}), 2);
}

TEST(HiddenLines, FlatOutlineDrawsBothOutlinesAndTheFrontCornerLines)
{
    // A plate seen edge-on: near outline on the row y = 0, its front corners at depth 10, back ones at 5.
    const TMeerderePolygonen nearList{{{0, 0, 10}, {100, 0, 10}, {100, 0, 5}, {0, 0, 5}}};
    const TMeerderePolygonen farList{{{30, 80, 10}, {130, 80, 10}, {130, 80, 5}, {30, 80, 5}}};
    TMeerdereLijnen lines;
    ASSERT_TRUE(HiddenLineOutlines(nearList, farList, lines, {false}, false));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], (TLijn{0, 0, 30, 80}));
    EXPECT_EQ(lines[9], (TLijn{100, 0, 130, 80}));
}

TEST(HiddenLines, ListsThatDoNotMatchFail)
{
    TMeerdereLijnen lines;
    EXPECT_FALSE(HiddenLineOutlines(Square(0, 0, 1), {}, lines, {false}, false));
    TMeerderePolygonen shorter = Square(50, 0, 1);
    shorter[0].pop_back();
    EXPECT_FALSE(HiddenLineOutlines(Square(0, 0, 1), shorter, lines, {false}, false));
    EXPECT_TRUE(lines.empty());
    TMeerdereLijnen edges;
    OutlineEdgesToLines(Square(0, 0, 1), edges);
    EXPECT_EQ(edges.size(), 4u);
}

TEST(HiddenLines, NoEndFaceDrawsWhatTheProfileShows)
{
    // Eye between the end planes of a box seen almost edge-on: its left corners (depth 60) lie in front of
    // its right ones (depth 40). The front corner lines are drawn, the back ones and the back end edges not.
    const TMeerderePolygonen nearList{{{0, 0, 60}, {10, 0, 40}, {10, 100, 40}, {0, 100, 60}}};
    const TMeerderePolygonen farList{{{400, 0, 60}, {410, 0, 40}, {410, 100, 40}, {400, 100, 60}}};
    TMeerdereLijnen lines;
    ASSERT_TRUE(HiddenLineOutlines(nearList, farList, lines, {false}, true));
    EXPECT_TRUE(Has(lines, {0, 0, 400, 0}));
    EXPECT_TRUE(Has(lines, {0, 100, 400, 100}));
    EXPECT_FALSE(Has(lines, {10, 0, 410, 0}));
    EXPECT_FALSE(Has(lines, {10, 100, 410, 100}));
    EXPECT_FALSE(Has(lines, {10, 0, 10, 100}));
    EXPECT_FALSE(Has(lines, {410, 0, 410, 100}));
}

TEST(HiddenLines, Helpers)
{
    EXPECT_DOUBLE_EQ(DirectionAngle({0, 0, 0}, {0, -5, 0}), 3 * std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(DirectionAngle({0, 0, 0}, {0, 0, 0}), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(DirectionAngle({0, 0, 0}, {-1, -1, 0}), 5 * std::numbers::pi / 4);
    EXPECT_TRUE(AngleInArc(3, 1, 0.5));
    EXPECT_FALSE(AngleInArc(1, 3, 1));
    EXPECT_EQ(StepTowards({0, 0, 0}, {100, 0, 0}, 2), (TOmtrekPunt{2, 0, 0}));
    EXPECT_EQ(StepTowards({0, 0, 0}, {0, -100, 0}, 2), (TOmtrekPunt{0, -2, 0}));
    EXPECT_EQ(StepTowards({0, 0, 0}, {100, 50, 0}, 2), (TOmtrekPunt{2, 1, 0}));
    // Steep: a step in x would jump far in y; the step goes along y instead.
    EXPECT_EQ(StepTowards({0, 0, 0}, {1, 100, 0}, 2), (TOmtrekPunt{0, 2, 0}));
    EXPECT_TRUE(PositiveOrientation(Square(0, 0, 0)));
    EXPECT_FALSE(PositiveOrientation(Square(0, 0, 0, true)));
    EXPECT_TRUE(IsFlatOutline({{{0, 0, 0}, {100, 8, 0}, {200, 0, 0}}}));
    EXPECT_FALSE(IsFlatOutline({{{0, 0, 0}, {100, 11, 0}, {200, 0, 0}}}));
    // A vertex in front on the same row hides; one behind does not; x takes no part.
    const TMeerderePolygonen p{{{0, 10, 5}, {50, 20, 5}, {900, 10, 9}}};
    EXPECT_FALSE(IsPointFrontmost(p, {0, 10, 5}, -1, -1));
    EXPECT_TRUE(IsPointFrontmost(p, {0, 10, 9}, -1, -1));
}

} // namespace
} // namespace veltrik
