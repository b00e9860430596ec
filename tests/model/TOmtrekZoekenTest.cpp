#include "model/TOmtrekZoeken.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrik {
namespace {

using Polygon = std::vector<TPoint2D>;

void AddOutline(TOmtrekZoeken& s, const Polygon& p, bool chosen = false)
{
    for (size_t i = 0; i < p.size(); ++i) {
        const TPoint2D& a = p[i];
        const TPoint2D& b = p[(i + 1) % p.size()];
        s.AddEdge(a, b);
        if (chosen)
            s.AddChosenEdge(a, b);
    }
}

Polygon Rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(OutlineSearch, ExposedPerimeterOfTouchingAndOverlappingParts)
{
    struct Case {
        const char* name;
        std::vector<Polygon> parts;
        double perimeter;
    };
    const std::vector<Case> cases = {
        {"one square", {Rectangle(0, 0, 1, 1)}, 4},
        // The shared side is inside the union: 2 x 1 rectangle.
        {"two squares sharing a side", {Rectangle(0, 0, 1, 1), Rectangle(1, 0, 2, 1)}, 6},
        // Union 1.5 x 1.
        {"two squares overlapping by half", {Rectangle(0, 0, 1, 1), Rectangle(0.5, 0, 1.5, 1)}, 5},
        // Union of two crossing 3 x 1 bars: a plus sign with 12 unit edges.
        {"cross of two bars", {Rectangle(0, 1, 3, 2), Rectangle(1, 0, 2, 3)}, 12},
        // Two separate groups both count.
        {"two apart", {Rectangle(0, 0, 1, 1), Rectangle(3, 0, 4, 2)}, 10},
        // A hole does not count: only the outer 4 x 4.
        {"square with an inner square", {Rectangle(0, 0, 4, 4), Rectangle(1, 1, 2, 2)}, 16},
        // An I-shape from three plates, flanges 2 x 0.2 and a web 0.2 x 1.6 between them: outer flange
        // faces 2 x 2, flange ends 4 x 0.2, flange undersides 4 x 0.9, web sides 2 x 1.6.
        {"I-section from plates",
         {Rectangle(0, 0, 2, 0.2), Rectangle(0.9, 0.2, 1.1, 1.8), Rectangle(0, 1.8, 2, 2)},
         4 + 0.8 + 3.6 + 3.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TOmtrekZoeken s;
        for (const Polygon& p : c.parts)
            AddOutline(s, p);
        EXPECT_NEAR(s.OuterPerimeter(), c.perimeter, 1e-9);
    }
}

TEST(OutlineSearch, InnerOutlineGetsTheOuterAsParent)
{
    TOmtrekZoeken s;
    AddOutline(s, Rectangle(0, 0, 4, 4));
    AddOutline(s, Rectangle(1, 1, 2, 2));
    EXPECT_DOUBLE_EQ(s.OuterPerimeter(), 16);
    ASSERT_EQ(s.Outlines().size(), 2u);
    EXPECT_EQ(s.Outlines()[0].Parent, 0);
    EXPECT_EQ(s.Outlines()[1].Parent, 1);
}

TEST(OutlineSearch, SegmentsWithoutRingGiveNothing)
{
    TOmtrekZoeken single;
    single.AddEdge({0, 0}, {1, 0});
    EXPECT_EQ(single.OuterPerimeter(), 0);
    EXPECT_TRUE(single.Bars().empty());

    // A ring with a tail: the tail is pruned.
    TOmtrekZoeken tail;
    AddOutline(tail, Rectangle(0, 0, 1, 1));
    tail.AddEdge({1, 1}, {3, 3});
    EXPECT_NEAR(tail.OuterPerimeter(), 4, 1e-12);

    TOmtrekZoeken open;
    open.AddEdge({0, 0}, {1, 0});
    open.AddEdge({1, 0}, {1, 1});
    open.AddEdge({1, 1}, {0, 1});
    EXPECT_EQ(open.OuterPerimeter(), 0);
}

TEST(OutlineSearch, NearPointsMergeAndAPointBesideABarSplitsIt)
{
    // Corners given 5e-6 apart are one point; a closing edge back onto the start adds nothing.
    TOmtrekZoeken s;
    s.AddEdge({0, 0}, {1, 0});
    s.AddEdge({1, 0}, {1, 1});
    s.AddEdge({1.000005, 1}, {0, 1});
    s.AddEdge({0, 1}, {0, 0.000005});
    s.AddEdge({0, 0}, {0, 0});
    EXPECT_EQ(s.Points().size(), 4u);
    EXPECT_NEAR(s.OuterPerimeter(), 4, 1e-9);

    // A triangle whose corner lies 1e-5 beside the middle of the bottom bar of a square: the distance
    // sum exceeds the bar by about 2e-10, so the bar is split at that corner.
    TOmtrekZoeken t;
    AddOutline(t, Rectangle(0, 0, 1, 1));
    t.AddEdge({0.5, -1e-5}, {0.7, -0.5});
    t.AddEdge({0.7, -0.5}, {0.3, -0.5});
    t.AddEdge({0.3, -0.5}, {0.5, -1e-5});
    t.OuterPerimeter();
    size_t barsAtCorner = 0;
    for (const auto& b : t.Bars()) {
        const auto& p1 = t.Points()[static_cast<size_t>(b.P1 - 1)];
        const auto& p2 = t.Points()[static_cast<size_t>(b.P2 - 1)];
        if ((p1.x == 0.5 && p1.y == -1e-5) || (p2.x == 0.5 && p2.y == -1e-5))
            ++barsAtCorner;
    }
    EXPECT_EQ(barsAtCorner, 4u); // two triangle sides and the two halves of the split bar
}

TEST(OutlineSearch, ChosenPerimeter)
{
    // Two squares sharing a side; the left one chosen: its three exposed sides, 3.
    TOmtrekZoeken left;
    AddOutline(left, Rectangle(0, 0, 1, 1), true);
    AddOutline(left, Rectangle(1, 0, 2, 1));
    EXPECT_NEAR(left.ChosenOuterPerimeter(), 3, 1e-12);

    // Only the right square's corners (1, 0) and (1, 1) are chosen points, through one chosen edge
    // along the shared side. The outer edges (0,0)-(1,0) and (0,1)-(1,1) have one end chosen and the
    // other not on a chosen edge: not counted. Edges with an end on the chosen edge and the other
    // end a chosen point count, here none of the outer ones.
    TOmtrekZoeken shared;
    AddOutline(shared, Rectangle(0, 0, 1, 1));
    AddOutline(shared, Rectangle(1, 0, 2, 1));
    shared.AddChosenEdge({1, 0}, {1, 1});
    EXPECT_EQ(shared.ChosenOuterPerimeter(), 0);

    // Chosen points at both ends of an outer edge count it, even though that edge was never chosen:
    // the chosen edges (0,0)-(0,1) and (1,0)-(1,1) make the bottom and top edges count, together with
    // the two chosen sides themselves.
    TOmtrekZoeken ends;
    AddOutline(ends, Rectangle(0, 0, 1, 1));
    ends.AddChosenEdge({0, 0}, {0, 1});
    ends.AddChosenEdge({1, 0}, {1, 1});
    EXPECT_NEAR(ends.ChosenOuterPerimeter(), 4, 1e-12);
}

} // namespace
} // namespace veltrik
