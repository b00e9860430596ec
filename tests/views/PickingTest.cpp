#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "views/Picking.h"

namespace veltrik::test {
namespace {

// A front view at 0.1 m per pixel with the origin at pixel (100, 500): world (x, y) lands on pixel
// (100 + 10 x, 500 - 10 y).
class Picking : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        CurrentView = 1;
    }
    void Project() { PlaneView(1, 3, 0.1, {100, 500}); }
    static bool NodeOn(int32_t n, int v = 1) { return NodeTable[n]->Selected[v - 1] != 0; }
    static bool BarOn(int32_t b, int v = 1) { return BarTable[b]->Selected[v - 1] != 0; }
    void Click(TPoint p, bool shift = false, bool alt = false, bool ctrl = false)
    {
        PickAndSelect(NodeHit, BarHit, shift, alt, ctrl, p, p);
    }
    void Drag(TPoint from, TPoint to) { PickAndSelect(NodeHit, BarHit, false, false, false, to, from); }
    int32_t NodeHit = -1, BarHit = -1;
};

TEST_F(Picking, ClickPrefersTheNodeAndTheLastOfTwo)
{
    const int32_t a = AddNode(0, 0, 0);                 // (100, 500)
    const int32_t b = AddNode(0.01, 0.01, 0);           // the same pixel
    const int32_t c = AddNode(10, 0, 0);                // (200, 500)
    const int32_t bar = AddBar(a, c);
    Project();
    ASSERT_EQ(Pixel(1, a), Pixel(1, b));
    Click({102, 498});
    EXPECT_EQ(NodeHit, b);
    EXPECT_EQ(BarHit, 0);
    EXPECT_TRUE(NodeOn(b));
    EXPECT_FALSE(NodeOn(a));
    EXPECT_FALSE(BarOn(bar));
}

TEST_F(Picking, ClickOnABarSelectsItWithItsEnds)
{
    const int32_t a = AddNode(0, 0, 0), c = AddNode(10, 0, 0);
    const int32_t bar = AddBar(a, c);
    Project();
    struct Case {
        TPoint P;
        bool Hit;
    };
    // 4 pixels off the line is inside the band, 8 outside; 3 pixels from a node it is the node.
    for (const Case k : {Case{{150, 504}, true}, {{150, 496}, true}, {{150, 508}, false}, {{150, 491}, false}}) {
        for (int32_t n : {a, c})
            NodeTable[n]->Selected[0] = 0;
        BarTable[bar]->Selected[0] = 0;
        Click(k.P);
        EXPECT_EQ(BarHit, k.Hit ? bar : 0) << k.P.Y;
        EXPECT_EQ(BarOn(bar), k.Hit);
        EXPECT_EQ(NodeOn(a), k.Hit);
    }
}

TEST_F(Picking, ShiftTogglesAndAPlainClickKeeps)
{
    const int32_t a = AddNode(0, 0, 0);
    Project();
    Click({100, 500});
    EXPECT_TRUE(NodeOn(a));
    Click({100, 500});
    EXPECT_TRUE(NodeOn(a));
    Click({100, 500}, true);
    EXPECT_FALSE(NodeOn(a));
}

TEST_F(Picking, RectangleTakesLeftAndTopEdgesButNotRightAndBottom)
{
    const int32_t left = AddNode(0, 0, 0);   // (100, 500)
    const int32_t right = AddNode(5, 0, 0);  // (150, 500)
    const int32_t top = AddNode(2, 3, 0);    // (120, 470)
    const int32_t bottom = AddNode(2, -3, 0); // (120, 530)
    Project();
    Drag({100, 470}, {150, 530});
    EXPECT_TRUE(NodeOn(left));
    EXPECT_TRUE(NodeOn(top));
    EXPECT_FALSE(NodeOn(right));
    EXPECT_FALSE(NodeOn(bottom));
}

TEST_F(Picking, RectangleDirectionDecidesWhichBarsCount)
{
    const int32_t a = AddNode(0, 0, 0), b = AddNode(2, 0, 0);   // (100, 500), (120, 500): inside
    const int32_t c = AddNode(2, 5, 0);                        // (120, 450): outside
    const int32_t d = AddNode(-1, 1, 0), e = AddNode(5, 1, 0); // (90, 490)-(150, 490): through
    const int32_t inside = AddBar(a, b), half = AddBar(b, c), through = AddBar(d, e);
    Project();
    // Dragged to the left: only bars with both ends inside.
    Drag({140, 510}, {95, 480});
    EXPECT_TRUE(BarOn(inside));
    EXPECT_FALSE(BarOn(half));
    EXPECT_FALSE(BarOn(through));
    EXPECT_EQ(BarHit, inside);
    for (int32_t bar : {inside, half, through})
        BarTable[bar]->Selected[0] = 0;
    // Dragged to the right: also one end inside, and passing through with both ends outside.
    Drag({95, 480}, {140, 510});
    EXPECT_TRUE(BarOn(inside));
    EXPECT_TRUE(BarOn(half));
    EXPECT_TRUE(BarOn(through));
    EXPECT_TRUE(NodeOn(d)); // ends of selected bars are selected
    EXPECT_EQ(BarHit, through);
}

TEST_F(Picking, AltTakesTheMemberAndCtrlTheVisibleCategory)
{
    const int32_t n1 = AddNode(0, 0, 0), n2 = AddNode(5, 0, 0), n3 = AddNode(10, 0, 0), n4 = AddNode(10, 5, 0);
    const int32_t b1 = AddBar(n1, n2), b2 = AddBar(n2, n3), b3 = AddBar(n3, n4);
    BarTable[b1]->MemberNumber = BarTable[b2]->MemberNumber = 7;
    BarTable[b2]->Visible = 0;
    BarTable[b1]->DesignType = BarTable[b3]->DesignType = 2;
    BarTable[b2]->DesignType = 2;
    Project();
    Click({125, 500}, false, true); // Alt on b1: the member, hidden b2 too
    EXPECT_TRUE(BarOn(b2));
    EXPECT_FALSE(BarOn(b3));
    for (int32_t b : {b1, b2, b3})
        BarTable[b]->Selected[0] = 0;
    for (int32_t n : {n1, n2, n3, n4})
        NodeTable[n]->Selected[0] = 0;
    Click({125, 500}, false, false, true); // Ctrl on b1: visible bars of category 2
    EXPECT_TRUE(BarOn(b1));
    EXPECT_TRUE(BarOn(b3));
    EXPECT_FALSE(BarOn(b2));
    // Deselecting with Ctrl takes hidden ones off too.
    BarTable[b2]->Selected[0] = 1;
    Click({125, 500}, true, false, true);
    EXPECT_FALSE(BarOn(b1));
    EXPECT_FALSE(BarOn(b2));
    EXPECT_FALSE(BarOn(b3));
}

TEST_F(Picking, DeselectingABarKeepsEndsOfStillSelectedBars)
{
    const int32_t n1 = AddNode(0, 0, 0), n2 = AddNode(5, 0, 0), n3 = AddNode(10, 0, 0);
    const int32_t b1 = AddBar(n1, n2), b2 = AddBar(n2, n3);
    Project();
    Click({125, 500});
    Click({175, 500});
    Click({125, 500}, true);
    EXPECT_FALSE(BarOn(b1));
    EXPECT_TRUE(BarOn(b2));
    EXPECT_FALSE(NodeOn(n1));
    EXPECT_TRUE(NodeOn(n2)); // set again: b2 is still selected
}

TEST_F(Picking, ViewsTwoAndThreeFollowViewOneAndTheCountsToo)
{
    const int32_t n1 = AddNode(0, 0, 0), n2 = AddNode(5, 0, 0);
    const int32_t b = AddBar(n1, n2);
    Project();
    Click({125, 500});
    for (int v : {2, 3}) {
        EXPECT_TRUE(BarOn(b, v));
        EXPECT_TRUE(NodeOn(n1, v));
    }
    RecountSelectionAndRepaint();
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(SelectedNodeCounts[v], 2);
        EXPECT_EQ(SelectedBarCounts[v], 1);
    }
}

TEST_F(Picking, ABarOnOnePixelHasAShortVerticalBand)
{
    const int32_t a = AddNode(0, 0, 0), b = AddNode(0.01, 0, 0);
    const int32_t bar = AddBar(a, b);
    Project();
    const TRegion band = BarPickBand(1, bar);
    const TRect box = band.Box();
    // Degenerate but harmless: no wider than the band, and a click there finds the nodes first.
    EXPECT_LE(box.Right - box.Left, 12);
    EXPECT_LE(box.Bottom - box.Top, 12);
    Click({100, 500});
    EXPECT_EQ(NodeHit, b);
}

// On a device of another scale the band's corners are scaled before they are rounded. Bar (0, 0)-(4, 4)
// in the front view: pixels (100, 500) and (140, 460); at 45 degrees s = -0.7071, c = 0.7071, corners
// (143.54, 464.24), (136.46, 455.76), (95.76, 496.46), (103.54, 504.24); times 3, rounded.
TEST_F(Picking, ABandOnAScaledDeviceRoundsItsCornersOnce)
{
    const int32_t bar = AddBar(AddNode(0, 0, 0), AddNode(4, 4, 0));
    Project();
    const double keptScale = DeviceScale;
    const TPoint keptOrigin = DeviceOrigin;
    DeviceScale = 3;
    DeviceOrigin = {0, 0};
    const TRegion band = BarPickBand(1, bar);
    DeviceScale = keptScale;
    DeviceOrigin = keptOrigin;
    const TRegion byHand = TRegion::Polygon({{431, 1393}, {409, 1367}, {287, 1489}, {311, 1513}}, TFillMode::Alternate);
    EXPECT_EQ(band.Box(), byHand.Box());
}

TEST_F(Picking, HitObjectClickSelectsWhatWasFound)
{
    const int32_t n1 = AddNode(0, 0, 0), n2 = AddNode(5, 0, 0);
    const int32_t b = AddBar(n1, n2);
    Project();
    SelectHitOrRectangle(NodeHit, BarHit, false, false, false, {400, 100}, {400, 100}, b, 0, 3);
    EXPECT_EQ(BarHit, b);
    EXPECT_TRUE(BarOn(b));
    SelectHitOrRectangle(NodeHit, BarHit, true, false, false, {400, 100}, {400, 100}, 0, n1, 0);
    EXPECT_EQ(NodeHit, 0);
    EXPECT_TRUE(NodeOn(n1));
}

// The free view in perspective, its eye on +z 10 m from the centre, 0.1 m per pixel about pixel (400, 300).
// A floor node at the centre is drawn; the node above the eye is not (nor the column to it), but it keeps
// its parallel projection on the floor node's pixel. Neither a box nor a click takes what the view does not
// draw: the dialogs act on the selection, and it must be what the user sees.
TEST_F(Picking, NodesAndBarsTheViewDoesNotDrawAreNotPicked)
{
    const int32_t floor = AddNode(0, 0, 0);   // depth -10: drawn at (400, 300)
    const int32_t above = AddNode(0, 0, 20);  // depth +10, behind the eye: not drawn
    const int32_t below = AddNode(0, -3, 20); // behind the eye too, kept at (400, 330)
    const int32_t beside = AddNode(2, 0, 0);  // (420, 300)
    const int32_t column = AddBar(floor, above), beam = AddBar(floor, beside), hanger = AddBar(floor, below);
    TruePerspective = 1;
    SetViewAngles(1, 0, 0);
    SetViewCameraDistance(1, 10);
    PlaneView(1, 1, 0.1, {400, 300});
    ASSERT_TRUE(BehindEye(1, NodeTable[above]->ViewDepth[0]));
    ASSERT_FALSE(BehindEye(1, NodeTable[floor]->ViewDepth[0]));
    ASSERT_EQ(Pixel(1, floor), (TPoint{400, 300}));
    ASSERT_EQ(Pixel(1, above), Pixel(1, floor));
    ASSERT_EQ(Pixel(1, below), (TPoint{400, 330}));
    struct Case {
        const char* Name;
        TPoint From, To;
    };
    for (const Case& c : {Case{"box dragged to the left", {410, 310}, {390, 290}},
                          Case{"box dragged to the right", {390, 290}, {410, 310}},
                          Case{"click", {401, 301}, {401, 301}}}) {
        SCOPED_TRACE(c.Name);
        ClearSelection();
        Drag(c.From, c.To);
        EXPECT_TRUE(NodeOn(floor));
        EXPECT_EQ(NodeHit, floor);
        EXPECT_FALSE(NodeOn(above));
        EXPECT_FALSE(BarOn(column));
        EXPECT_FALSE(BarOn(hanger));
        EXPECT_FALSE(NodeOn(below));
    }
    // The beam, drawn, is taken by the box dragged to the right (one end inside).
    ClearSelection();
    Drag({390, 290}, {410, 310});
    EXPECT_TRUE(BarOn(beam));
    EXPECT_TRUE(NodeOn(beside));
    // A click on the undrawn bar's parallel line, away from the floor node, finds nothing.
    ClearSelection();
    Click({400, 320});
    EXPECT_EQ(BarHit, 0);
    EXPECT_FALSE(BarOn(hanger));
}

} // namespace
} // namespace veltrik::test
