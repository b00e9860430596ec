// Mouse positions to model points: nodes, bars, midpoints, perpendicular feet, locks and free points.

#include "InputFixture.h"

#include "input/DrawingPlane.h"
#include "input/MouseSnapping.h"

namespace veltrik::test {
namespace {

class MouseSnappingTest : public InputFixture {
protected:
    TSnapArgs Snap(TPoint mouse)
    {
        TSnapArgs a;
        a.Mouse = mouse;
        SnapMousePoint(a);
        return a;
    }
};

// Pixels of the front view: x = 100 + 100 * X, y = 500 - 100 * Y (0.01 m per pixel).

TEST_F(MouseSnappingTest, ANodeSnapsWithinTheSnapDistanceOnly)
{
    AddModelNode(1, 1, 0);
    TSnapArgs a = Snap({209, 400});
    EXPECT_EQ(a.SnappedNode, 1);
    EXPECT_EQ(a.SnapKind, SnapNode);
    EXPECT_EQ(a.Mouse.X, 200);
    EXPECT_TRUE(a.Found);
    a = Snap({210, 400});
    EXPECT_EQ(a.SnappedNode, 0);
    EXPECT_EQ(a.SnapKind, SnapFree);
    ASSERT_TRUE(a.Found); // the free point of the drawing plane
    EXPECT_NEAR(a.WorldPoint.x, 1.1, 1e-12);
    EXPECT_NEAR(a.WorldPoint.y, 1.0, 1e-12);
    EXPECT_EQ(a.WorldPoint.z, 0);
}

TEST_F(MouseSnappingTest, TheNearerNodeWinsAndTheLowerNumberOnATie)
{
    AddModelNode(1, 1, 0);   // pixel (200, 400)
    AddModelNode(1.1, 1, 0); // pixel (210, 400)
    EXPECT_EQ(Snap({205, 400}).SnappedNode, 1);
    EXPECT_EQ(Snap({206, 400}).SnappedNode, 2);
}

TEST_F(MouseSnappingTest, BarsSnapWhereTheirFootLiesOnThem)
{
    AddModelNode(0, 0, 0);
    AddModelNode(1, 0, 0); // pixels (100, 500) and (200, 500)
    NewBar(1, 2);
    TSnapArgs a = Snap({215, 497});
    EXPECT_EQ(a.SnappedBar, 0); // 3 pixels from the line, but beyond the bar's end
    a = Snap({150, 497});
    EXPECT_EQ(a.SnappedBar, 1);
    EXPECT_EQ(a.SnapKind, SnapOnBar);
    EXPECT_NEAR(a.ViewPoint.x, 0.5, 1e-12);
    EXPECT_NEAR(a.ViewPoint.y, 0, 1e-12);
    EXPECT_NEAR(a.WorldPoint.x, 0.5, 1e-12);
    EXPECT_EQ(a.Mouse.Y, 500);
    EXPECT_EQ(a.BarAngle, 0);
}

TEST_F(MouseSnappingTest, MidpointSnapsWithinFivePercentOfTheBar)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    NewBar(1, 2);
    struct Case {
        const char* name;
        int32_t x;
        int32_t kind;
        double u;
    };
    const Case cases[] = {{"at 1.9 m", 290, SnapBarMidpoint, 2.0}, {"at 1.7 m", 270, SnapOnBar, 1.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSnapArgs a;
        a.Mouse = {c.x, 502};
        a.SnapExtras = true;
        SnapMousePoint(a);
        EXPECT_EQ(a.SnappedBar, 1);
        EXPECT_EQ(a.SnapKind, c.kind);
        EXPECT_NEAR(a.ViewPoint.x, c.u, 1e-9);
        EXPECT_NEAR(a.WorldPoint.x, c.u, 1e-9);
    }
}

TEST_F(MouseSnappingTest, PerpendicularFootFromThePreviousPoint)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    NewBar(1, 2);
    TSnapArgs a;
    a.Mouse = {235, 502};
    a.AngleLock = true;
    a.SnapExtras = true;
    a.PrevPixel = {230, 300};
    a.PrevPlanePoint = {1.3, 2};
    a.PrevWorldPoint = {1.3, 2, 0};
    SnapMousePoint(a);
    EXPECT_EQ(a.SnappedBar, 1);
    EXPECT_EQ(a.SnapKind, SnapPerpendicularFoot);
    EXPECT_NEAR(a.ViewPoint.x, 1.3, 1e-9);
    EXPECT_NEAR(a.WorldPoint.x, 1.3, 1e-9);
    EXPECT_EQ(a.Mouse.X, 230);
}

TEST_F(MouseSnappingTest, AngleLockByTheDirectionOfTheCursor)
{
    struct Case {
        const char* name;
        double degrees;
        bool moved;
        TPoint2D expected; // from a previous point at (0, 0) and a cursor 1 m away along the direction
    };
    const double c10 = std::cos(10 * GeoPi / 180);
    const double c40 = std::cos(40 * GeoPi / 180), s40 = std::sin(40 * GeoPi / 180);
    const double s80 = std::sin(80 * GeoPi / 180);
    const double c20 = std::cos(20 * GeoPi / 180), s20 = std::sin(20 * GeoPi / 180);
    const Case cases[] = {
        {"10 degrees: horizontal", 10, true, {c10, 0}},
        {"40 degrees: diagonal", 40, true, {(c40 + s40) / 2, (c40 + s40) / 2}},
        {"80 degrees: vertical", 80, true, {0, s80}},
        {"20 degrees: free", 20, false, {c20, s20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double a = c.degrees * GeoPi / 180;
        TPoint2D p{std::cos(a), std::sin(a)};
        AngleLockPoint({0, 0}, p, a);
        EXPECT_NEAR(p.x, c.expected.x, 1e-12);
        EXPECT_NEAR(p.y, c.expected.y, 1e-12);
    }
    // Through the snap: a cursor 10 degrees off the horizontal from the previous pixel.
    TSnapArgs s;
    s.Mouse = {300, 465};
    s.AngleLock = true;
    s.LockAllowed = true;
    s.PrevPixel = {100, 500};
    SnapMousePoint(s);
    ASSERT_TRUE(s.Found);
    EXPECT_NEAR(s.WorldPoint.x, 2.0, 1e-12);
    EXPECT_NEAR(s.WorldPoint.y, 0.0, 1e-12);
    EXPECT_EQ(s.Mouse.Y, 500);
}

TEST_F(MouseSnappingTest, AFreeViewWithoutGridGivesNoPoint)
{
    ModelViewState.ViewProjectionTypes[0] = 1;
    AddModelNode(1, 1, 0);
    const TSnapArgs a = Snap({400, 100});
    EXPECT_FALSE(a.Found);
    EXPECT_TRUE(Snap({200, 400}).Found); // a node still snaps
}

TEST_F(MouseSnappingTest, PlaneViewsPutTheirDepthAsTheThirdCoordinate)
{
    struct Case {
        int type;
        TVector3 world;
    };
    ModelViewState.DrawingPlane[0] = 2;  // depth x
    ModelViewState.DrawingPlane[1] = 7;  // depth y
    ModelViewState.DrawingPlane[2] = -1; // depth z
    const Case cases[] = {{2, {2, 5, 3}}, {3, {3, 5, -1}}, {4, {2, 5, -3}}, {5, {3, 7, 5}}, {6, {3, 7, -5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ModelViewState.ViewProjectionTypes[1] = c.type;
        TVector3 p;
        PlanePointToWorld(2, {3, 5}, false, p);
        EXPECT_EQ(p.x, c.world.x);
        EXPECT_EQ(p.y, c.world.y);
        EXPECT_EQ(p.z, c.world.z);
    }
    ModelViewState.ViewProjectionTypes[0] = 4;
    const int32_t n = AddNodeAtPlanePoint({3, 5});
    EXPECT_EQ(NodeTable[n]->X, 2);
    EXPECT_EQ(NodeTable[n]->Z, -3);
}

TEST_F(MouseSnappingTest, NodesOnABarFollowItsPlaneLength)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 2); // in the front view the bar is 4 m long
    const int32_t b = NewBar(1, 2);
    const int32_t n = AddNodeOnBar({1, 0}, b);
    ASSERT_NE(n, 0);
    EXPECT_NEAR(NodeTable[n]->X, 1, 1e-12);
    EXPECT_NEAR(NodeTable[n]->Z, 0.5, 1e-12);
    // A bar seen end-on gives no point.
    AddModelNode(1, 1, 0);
    AddModelNode(1, 1, 5);
    const int32_t endOn = NewBar(4, 5);
    const int32_t nodes = NodeCount;
    EXPECT_EQ(AddNodeOnBar({1, 1}, endOn), 0);
    EXPECT_EQ(NodeCount, nodes);
    EXPECT_FALSE(PlaceNodeOnBar(3, {1, 1}, endOn));
}

} // namespace
} // namespace veltrik::test
