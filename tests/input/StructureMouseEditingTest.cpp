// Bars drawn and nodes dragged with the mouse in view 1 (a front view: u = x, v = y).

#include "InputFixture.h"

#include <cmath>

#include "input/StructureMouseEditing.h"

#include <cmath>

#include "base/UnitTable.h"
#include "analysis/ResultsState.h"
#include "base/MainWindowLink.h"
#include "model/FileState.h"
#include "model/TRaster.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "views/ViewProjection.h"

namespace veltrik::test {
namespace {

class StructureMouseEditingTest : public InputFixture {
protected:
    static TPoint PixelOf(int32_t n) { return {NodeTable[n]->ScreenPoint[0][0], NodeTable[n]->ScreenPoint[0][1]}; }
    static TPoint Between(TPoint a, TPoint b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }
};

TEST(RubberAngleLock, ShiftSnapsByTheAngleAgainstTheHorizontal)
{
    // Offsets of 100 pixels to the right at the given angle (screen y runs down: upwards is negative).
    struct Case {
        int Dx, Dy; // dy = -round(100 tan(angle))
        TPoint Expected;
        const char* Name;
    } cases[] = {
        {100, -25, {100, 0}, "14 degrees: horizontal"},
        {100, -36, {100, -36}, "20 degrees: free"},
        {100, -84, {92, -92}, "40 degrees: 45 degrees, half the sum of the offsets"},
        {100, -567, {0, -567}, "80 degrees: vertical"},
        {-100, 84, {-92, 92}, "40 degrees the other way keeps the signs"},
        {0, -50, {0, -50}, "straight above: as it is"},
    };
    for (const Case& c : cases) {
        const TPoint end = LockRubberAngle({0, 0}, {c.Dx, c.Dy});
        EXPECT_EQ(end.X, c.Expected.X) << c.Name;
        EXPECT_EQ(end.Y, c.Expected.Y) << c.Name;
    }
}

TEST_F(StructureMouseEditingTest, TheDistanceHintNamesTheAxesOfTheViewInOrder)
{
    std::string l1, l2;
    struct Case {
        int Type;
        const char* First;
        const char* Second;
    } cases[] = {{3, "dx = ", "dy = "}, {2, "dy = ", "dz = "}, {4, "dy = ", "dz = "}, {5, "dx = ", "dz = "},
                 {6, "dx = ", "dz = "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        DistanceHintTexts({1, 1}, {-2, 5}, c.Type, l1, l2);
        EXPECT_EQ(l1.rfind(c.First, 0), 0u) << l1;
        EXPECT_EQ(l2.rfind(c.Second, 0), 0u) << l2;
    }
    // Distances without sign: along the first plane axis 3, the second 4.
    DistanceHintTexts({1, 1}, {-2, 5}, 3, l1, l2);
    EXPECT_EQ(l1, "dx = " + FormatQuantityShort(10001, 3.0));
    EXPECT_EQ(l2, "dy = " + FormatQuantityShort(10001, 4.0));
    DistanceHintTexts3D({0, 0, 0}, {1, 2, 3}, 2, l1, l2);
    EXPECT_EQ(l1, "dy = " + FormatQuantityShort(10001, 2.0));
    EXPECT_EQ(l2, "dz = " + FormatQuantityShort(10001, 3.0));
}

TEST(SnappedDrag, MovesOnlyAlongTheAxesOfTheView)
{
    const TVector3 d{1, 2, 3};
    struct Case {
        int Type;
        TVector3 Expected;
    } cases[] = {{1, {1, 2, 3}}, {2, {0, 2, 3}}, {3, {1, 2, 0}}, {4, {0, 2, 3}}, {5, {1, 0, 3}}, {6, {1, 0, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        const TVector3 m = DisplacementInViewAxes(d, c.Type);
        EXPECT_EQ(m.x, c.Expected.x);
        EXPECT_EQ(m.y, c.Expected.y);
        EXPECT_EQ(m.z, c.Expected.z);
    }
}

TEST_F(StructureMouseEditingTest, SnappedEndsMakeBarsOnlyWhenBothSnapped)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(2, 3, 0);
    NewBar(1, 2);
    TSnappedEnd node3{true, 3, 0, {2, 3, 0}, PixelOf(3)};
    TSnappedEnd onBar{true, 0, 1, {1, 0, 0}, {PixelOf(1).X + 100, PixelOf(1).Y}};
    TSnappedEnd nowhere;
    UndoActionCode = 0;
    EXPECT_EQ(DrawSnappedBar(node3, nowhere, true), TDrawBarResult::Nothing);
    EXPECT_EQ(UndoActionCode, 0) << "an end that did not snap makes nothing, not even an undo step";
    TRecordingMessageUi ui;
    EXPECT_EQ(DrawSnappedBar(node3, node3, true), TDrawBarResult::Beeped);
    EXPECT_EQ(ui.Beeps, 1);
    ASSERT_EQ(DrawSnappedBar(node3, onBar, true), TDrawBarResult::Added);
    EXPECT_EQ(UndoActionCode, 1);
    ASSERT_EQ(NodeCount, 4);
    EXPECT_DOUBLE_EQ(NodeTable[4]->X, 1);
    EXPECT_EQ(BarCount, 3) << "the bar snapped onto is split at the new node";
    // A full table: message 145, no node, no undo step.
    UndoActionCode = 0;
    while (NodeCount <= MaxNodeCountForNewBar)
        AddModelNode(1000, 1000, 0);
    const int32_t full = NodeCount;
    TSnappedEnd free1{true, 0, 0, {5, 5, 0}, {10, 10}}, free2{true, 0, 0, {6, 6, 0}, {60, 60}};
    EXPECT_EQ(DrawSnappedBar(free1, free2, true), TDrawBarResult::Full);
    EXPECT_TRUE(ui.WasShown(145));
    EXPECT_EQ(NodeCount, full);
    EXPECT_EQ(UndoActionCode, 0);
}

// Object snapping in a front view of 2 mm per pixel with a 1 m drawing grid: the mouse pixel (110, 501)
// lies at x = 6.02 m, y = 3.998 m. A free point takes the grid point beside it, as a free bar end without
// object snapping does, so that the node made is the point the grid marker and the readout show; a node
// or a bar within the snap distance comes first; without a grid the point under the mouse is taken.
TEST_F(StructureMouseEditingTest, ObjectSnappingPutsAFreePointOnTheDrawingGrid)
{
    InstallViewLink(); // the program's projection and grid (the fixture's view restores its own afterwards)
    SetViewProjectionType(1, 3);
    SetUpViewTransform(1);
    SetViewScale(1, 3, 0.002);
    SetViewOrigin(1, 3, {-2900, 2500});
    ModelViewState.GridStep[0] = ModelViewState.GridStep[1] = ModelViewState.GridStep[2] = 1.0;
    AddModelNode(3, 1.5, 0); // 1500 pixels from the mouse points below
    AddModelNode(3, 7.2, 0); // pixel (-1400, -1100)
    ProjectAllViews();
    const TPoint mouse{110, 501};
    TPoint2D under;
    ScreenToViewPlane(1, mouse, under);
    ASSERT_NEAR(under.x, 6.02, 1e-12);
    ASSERT_NEAR(under.y, 3.998, 1e-12);

    struct Case {
        const char* Name;
        bool Grid;
        TPoint Mouse;
        int32_t Node;
        TVector3 World;
    };
    const Case cases[] = {
        {"free point, grid on: the grid point", true, mouse, 0, {6, 4, 0}},
        {"free point, no grid: under the mouse", false, mouse, 0, {6.02, 3.998, 0}},
        {"a node within the snap distance comes first", true, {-1400 + 9, -1100 + 5}, 2, {3, 7.2, 0}},
        {"beyond it the grid point", true, {-1400 + 12, -1100 + 5}, 0, {3, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelViewState.SimpleGridOn = c.Grid ? 1 : 0;
        const TSnappedEnd e = SnapStructurePoint(c.Mouse, nullptr, false, false, true);
        ASSERT_TRUE(e.Snapped);
        EXPECT_EQ(e.Node, c.Node);
        EXPECT_EQ(e.Bar, 0);
        EXPECT_NEAR(e.World.x, c.World.x, 1e-9);
        EXPECT_NEAR(e.World.y, c.World.y, 1e-9);
        EXPECT_NEAR(e.World.z, c.World.z, 1e-9);
        // The pixel is the point's own, where the marker goes.
        TPoint pixel;
        ViewPlaneToScreen(1, {e.World.x, e.World.y}, pixel);
        EXPECT_EQ(e.Pixel, pixel);
    }

    // A bar drawn from a grid point towards x = 7.99 m, y = 0.242 m ends on the grid point (8, 0), not on
    // the mouse: an 8 m bar lying level, not 7.99 m rising 0.242 m.
    ModelViewState.SimpleGridOn = 1;
    const TSnappedEnd start = SnapStructurePoint({-2900 + 3, 2500 - 4}, nullptr, false, false, true);
    ASSERT_TRUE(start.Snapped);
    EXPECT_NEAR(start.World.x, 0, 1e-9);
    EXPECT_NEAR(start.World.y, 0, 1e-9);
    const TPoint towards{-2900 + 3995, 2500 - 121};
    ScreenToViewPlane(1, towards, under);
    ASSERT_NEAR(under.x, 7.99, 1e-12);
    ASSERT_NEAR(under.y, 0.242, 1e-12);
    const TSnappedEnd end = SnapStructurePoint(towards, &start, false, false, true);
    ASSERT_TRUE(end.Snapped);
    EXPECT_NEAR(end.World.x, 8, 1e-9);
    EXPECT_NEAR(end.World.y, 0, 1e-9);
    ASSERT_EQ(DrawSnappedBar(start, end, true), TDrawBarResult::Added);
    const TBarRecord& bar = *BarTable[BarCount];
    EXPECT_NEAR(NodeTable[bar.EndNode]->X - NodeTable[bar.StartNode]->X, 8, 1e-9);
    EXPECT_NEAR(NodeTable[bar.EndNode]->Y, 0, 1e-9);
    EXPECT_NEAR(NodeTable[bar.StartNode]->Y, 0, 1e-9);
}

// Object snapping onto a bar in a front view of 2 mm per pixel (x = 0 at pixel -2900, y = 0 at pixel 2500),
// the bar from (0; 0) to (4; 0) m, a node at (1.05; 3) m. A point on the bar within 5 % of its length from
// its middle takes the middle: at 1.9 m |1.9/4 - 0.5| = 0.025, at 1.7 m 0.075 (it stays). A bar end drawn
// from the node takes the foot of the perpendicular from the node, x = 1.05 m, when the mouse is near it:
// at 1.1 m |1.05/4 - 1.1/4| = 0.0125 against |1.1/4 - 0.5| = 0.225 from the middle. The bar drawn there
// stands square on the first one.
TEST_F(StructureMouseEditingTest, ObjectSnappingTakesABarsMiddleAndTheFootOfThePerpendicular)
{
    InstallViewLink();
    SetViewProjectionType(1, 3);
    SetUpViewTransform(1);
    SetViewScale(1, 3, 0.002);
    SetViewOrigin(1, 3, {-2900, 2500});
    ModelViewState.SimpleGridOn = 0;
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(1.05, 3, 0);
    NewBar(1, 2);
    ProjectAllViews();
    ASSERT_EQ(PixelOf(3), (TPoint{-2375, 1000}));
    const TSnappedEnd node = SnapStructurePoint(PixelOf(3), nullptr, false, false, true);
    ASSERT_EQ(node.Node, 3);
    EXPECT_EQ(node.Kind, 1);

    auto onBar = [](double x) { return TPoint{-2900 + int(std::lround(x * 500)), 2500 - 3}; };
    struct Case {
        const char* Name;
        double MouseX;
        bool FromNode;
        int32_t Kind;
        double X;
    } cases[] = {
        {"1.9 m: the middle", 1.9, false, 3, 2.0},
        {"1.7 m: where the mouse is", 1.7, false, 2, 1.7},
        {"from the node, 1.1 m: the foot", 1.1, true, 4, 1.05},
        {"from the node, 1.9 m: the middle", 1.9, true, 3, 2.0},
        {"from the node, 3.0 m: where the line meets the bar", 3.0, true, 2, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSnappedEnd e = SnapStructurePoint(onBar(c.MouseX), c.FromNode ? &node : nullptr, false, false, true);
        ASSERT_TRUE(e.Snapped);
        EXPECT_EQ(e.Bar, 1);
        EXPECT_EQ(e.Node, 0);
        EXPECT_EQ(e.Kind, c.Kind);
        EXPECT_NEAR(e.World.x, c.X, c.Kind == 2 ? 0.01 : 1e-9);
        EXPECT_NEAR(e.World.y, 0, 1e-12);
        EXPECT_NEAR(e.Angle, 0, 1e-12);
    }
    const TSnappedEnd foot = SnapStructurePoint(onBar(1.1), &node, false, false, true);
    ASSERT_EQ(DrawSnappedBar(node, foot, true), TDrawBarResult::Added);
    ASSERT_EQ(NodeCount, 4);
    EXPECT_NEAR(NodeTable[4]->X, 1.05, 1e-9);
    EXPECT_NEAR(NodeTable[4]->Y, 0, 1e-12);
    EXPECT_EQ(BarCount, 3) << "the first bar is split at the foot";
}

// A bar goes from the press to the release: ends that lie together (a click) make nothing and beep,
// whatever they lie on: one node twice, a bar, an empty point, with and without object snapping and with
// and without a drawing plane. No node, no bar, no undo step, no message.
TEST_F(StructureMouseEditingTest, EndsThatLieTogetherBeepAndMakeNothing)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    NewBar(1, 2);
    const TPoint onBar = Between(PixelOf(1), PixelOf(2));
    const TPoint empty{PixelOf(1).X, PixelOf(1).Y - 150};
    const TSnappedEnd snappedNode{true, 1, 0, {0, 0, 0}, PixelOf(1), 1};
    const TSnappedEnd snappedBar{true, 0, 1, {2, 0, 0}, onBar, 2};
    const TSnappedEnd snappedFree{true, 0, 0, {0, 3, 0}, empty};
    for (const bool plane : {true, false}) {
        for (const TPoint& at : {PixelOf(1), onBar, empty}) {
            SCOPED_TRACE(testing::Message() << "plain, plane " << plane << ", at " << at.X << ", " << at.Y);
            TRecordingMessageUi ui;
            UndoActionCode = 0;
            EXPECT_EQ(DrawBarFromScreen(at, {at.X + 1, at.Y + 1}, plane, false), TDrawBarResult::Beeped);
            EXPECT_EQ(ui.Beeps, 1);
            EXPECT_TRUE(ui.Shown.empty());
            EXPECT_EQ(UndoActionCode, 0);
            EXPECT_EQ(NodeCount, 2);
            EXPECT_EQ(BarCount, 1);
        }
        for (const TSnappedEnd* e : {&snappedNode, &snappedBar, &snappedFree}) {
            SCOPED_TRACE(testing::Message() << "snapped, plane " << plane << ", node " << e->Node << ", bar " << e->Bar);
            TRecordingMessageUi ui;
            UndoActionCode = 0;
            EXPECT_EQ(DrawSnappedBar(*e, *e, plane), TDrawBarResult::Beeped);
            EXPECT_EQ(ui.Beeps, 1);
            EXPECT_TRUE(ui.Shown.empty());
            EXPECT_EQ(UndoActionCode, 0);
            EXPECT_EQ(NodeCount, 2);
            EXPECT_EQ(BarCount, 1);
        }
    }
}

TEST_F(StructureMouseEditingTest, WithoutADrawingPlaneAFreeEndIsSaidWhy)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(2, 3, 0);
    NewBar(1, 2);
    const TSnappedEnd node3{true, 3, 0, {2, 3, 0}, PixelOf(3)};
    const TSnappedEnd node1{true, 1, 0, {0, 0, 0}, PixelOf(1)};
    const TSnappedEnd free{true, 0, 0, {5, 5, 0}, {10, 10}};
    const TSnappedEnd nowhere;
    // A grid that would be the drawing plane but for the direction of the view: the other text.
    auto grid = std::make_unique<TRaster>();
    grid->Active = true;
    grid->Orientation = 0;
    struct Case {
        const char* Name;
        bool EdgeOnGrid;
        TSnappedEnd Start, End;
        int Text;
    } cases[] = {
        {"an end that did not snap", false, node3, nowhere, 1230},
        {"a free end", false, free, node3, 1230},
        {"the active grid seen edge-on", true, node3, free, 1231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingMessageUi ui;
        Instellingen->WorkOnActiveGrid = c.EdgeOnGrid ? 1 : 0;
        AnalyseModel->SetWorkOnGrids(c.EdgeOnGrid ? 1 : 0);
        if (c.EdgeOnGrid && AnalyseModel->ActiveGridCount() == 0)
            AnalyseModel->Grids().AddGrid(grid.release());
        // Elevation 0: a horizontal grid is seen edge-on (scroll position 90).
        ModelViewState.ScrollVertical[0] = 90;
        UndoActionCode = 0;
        EXPECT_EQ(DrawSnappedBar(c.Start, c.End, false), TDrawBarResult::NoDrawingPlane);
        EXPECT_TRUE(ui.WasShown(c.Text));
        EXPECT_EQ(NodeCount, 3);
        EXPECT_EQ(BarCount, 1);
        EXPECT_EQ(UndoActionCode, 0);
    }
    Instellingen->WorkOnActiveGrid = 0;
    // Between two nodes the free view needs no plane.
    TRecordingMessageUi ui;
    EXPECT_EQ(DrawSnappedBar(node1, node3, false), TDrawBarResult::Added);
    EXPECT_TRUE(ui.Shown.empty());
    EXPECT_EQ(BarCount, 2);
}

TEST_F(StructureMouseEditingTest, ANodeToTheMiddleOfABarGivesThreeBarsInOneUndoStep)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(2, 3, 0);
    NewBar(1, 2);
    UndoActionCode = 0;
    ASSERT_EQ(DrawBarFromScreen(PixelOf(3), Between(PixelOf(1), PixelOf(2)), true, false), TDrawBarResult::Added);
    EXPECT_EQ(UndoActionCode, 1);
    EXPECT_EQ(UndoNodeCount, 3); // the snapshot was taken before the new node
    ASSERT_EQ(NodeCount, 4);
    EXPECT_NEAR(NodeTable[4]->X, 2, 0.02);
    EXPECT_NEAR(NodeTable[4]->Y, 0, 1e-9);
    ASSERT_EQ(BarCount, 3);
    int touching = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        touching += BarTable[b]->StartNode == 4 || BarTable[b]->EndNode == 4;
    EXPECT_EQ(touching, 3);
}

// A bar drawn to a point of another bar ends where the drawn line crosses that bar, so the line keeps the
// direction it was drawn in; Shift holds it horizontal from the start node itself, whatever pixel of the
// node the press was on. The fixture's view: 0.01 m per pixel, pixel (100 + x / 0.01, 500 - y / 0.01).
TEST_F(StructureMouseEditingTest, ABarEndOnABarLiesWhereTheDrawnLineCrossesIt)
{
    const auto pixel = [](double x, double y) {
        return TPoint{100 + static_cast<int32_t>(std::lround(x / 0.01)), 500 - static_cast<int32_t>(std::lround(y / 0.01))};
    };
    struct Case {
        const char* Name;
        TPoint Press, Release;
        bool Shift;
        bool OnRafter;
        double X, Y; // by hand
    } cases[] = {
        // The line from (0, 2) through (6.21, 2.2), slope m = 0.2 / 6.21, meets the rafter y = x - 4 at
        // x = 6 / (1 - m).
        {"free line to the rafter", pixel(0, 2), pixel(6.21, 2.2), false, true, 6 / (1 - 0.2 / 6.21),
         6 / (1 - 0.2 / 6.21) - 4},
        // Held horizontal (1.8 degrees): y = 2 meets y = x - 4 at x = 6.
        {"held line to the rafter", pixel(0.02, 2.02), pixel(6.21, 2.2), true, true, 6, 2},
        // Held horizontal (5.7 degrees) to a free point: the node's height, not the press pixel's.
        {"held line to a free point", pixel(0.02, 2.02), pixel(3, 2.3), true, false, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        AddModelNode(0, 2, 0);
        AddModelNode(4, 0, 0);
        AddModelNode(8, 4, 0);
        NewBar(2, 3);
        ASSERT_EQ(DrawBarFromScreen(c.Press, c.Release, true, false, c.Shift), TDrawBarResult::Added);
        ASSERT_EQ(NodeCount, 4);
        EXPECT_NEAR(NodeTable[4]->X, c.X, 1e-9);
        EXPECT_NEAR(NodeTable[4]->Y, c.Y, 1e-9);
        EXPECT_EQ(BarCount, c.OnRafter ? 3 : 2); // the rafter split at the new node
        bool fromNode1 = false;
        for (int32_t b = 1; b <= BarCount; ++b)
            fromNode1 = fromNode1 || (BarTable[b]->StartNode == 1 && BarTable[b]->EndNode == 4);
        EXPECT_TRUE(fromNode1);
    }
}

TEST(RubberAngleLock, PlanePointsAreHeldExactly)
{
    struct Case {
        double Dx, Dy, X, Y;
    } cases[] = {
        {3, 0.3, 3, 0},         // 5.7 degrees: horizontal
        {-3, -0.79, -3, 0},     // 14.8 degrees
        {2, 0.8, 2, 0.8},       // 21.8 degrees: free
        {-2, 1.5, -1.75, 1.75}, // 36.9 degrees: the diagonal through (2 + 1.5) / 2
        {0.3, -3, 0, -3},       // 84.3 degrees: vertical
        {0, 4, 0, 4},           // straight above
    };
    for (const Case& c : cases) {
        const TPoint2D end = LockPlaneAngle({1, 2}, {1 + c.Dx, 2 + c.Dy});
        EXPECT_DOUBLE_EQ(end.x, 1 + c.X) << c.Dx << ", " << c.Dy;
        EXPECT_DOUBLE_EQ(end.y, 2 + c.Y) << c.Dx << ", " << c.Dy;
    }
}

TEST_F(StructureMouseEditingTest, RefusedBarsMakeNothing)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    NewBar(1, 2);
    TRecordingMessageUi ui;
    const TPoint free1{PixelOf(1).X, PixelOf(1).Y - 150}, free2{PixelOf(2).X, PixelOf(2).Y - 150};

    // Both ends on one node: a beep, no bar.
    EXPECT_EQ(DrawBarFromScreen(PixelOf(1), {PixelOf(1).X + 2, PixelOf(1).Y + 1}, true, false), TDrawBarResult::Beeped);
    EXPECT_EQ(ui.Beeps, 1);
    // A free end without a drawing plane: no node, and the user is told why.
    EXPECT_EQ(DrawBarFromScreen(PixelOf(1), free1, false, false), TDrawBarResult::NoDrawingPlane);
    EXPECT_TRUE(ui.WasShown(1230));
    EXPECT_EQ(BarCount, 1);
    EXPECT_EQ(NodeCount, 2);

    // Between two free points with a plane: two nodes and a bar.
    EXPECT_EQ(DrawBarFromScreen(free1, free2, true, false), TDrawBarResult::Added);
    EXPECT_EQ(NodeCount, 4);
    EXPECT_EQ(BarCount, 2);

    // Full tables: message 145 before any node is made or any undo step is recorded.
    UndoActionCode = 0;
    while (NodeCount <= MaxNodeCountForNewBar)
        AddModelNode(1000, 1000, 0); // far outside the picture
    const int32_t full = NodeCount;
    EXPECT_EQ(DrawBarFromScreen({free1.X, free1.Y - 100}, {free2.X, free2.Y - 100}, true, false),
              TDrawBarResult::Full);
    EXPECT_EQ(NodeCount, full);
    EXPECT_TRUE(ui.WasShown(145));
    EXPECT_EQ(UndoActionCode, 0);
}

TEST_F(StructureMouseEditingTest, ADragMovesTheSelectionInTheAxesOfTheView)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(4, 3, 0);
    NewBar(1, 2);
    NewBar(2, 3);
    NodeTable[3]->Selected[0] = 1;
    std::vector<uint8_t> before(static_cast<size_t>(NodeCount) + 1, 0);
    before[2] = 1; // selected before the press that picked node 3
    MoveSelectedNodesInPlane({1.0, -0.5}, before);
    EXPECT_EQ(UndoActionCode, 5);
    EXPECT_DOUBLE_EQ(NodeTable[1]->X, 0);
    EXPECT_DOUBLE_EQ(NodeTable[2]->X, 5);
    EXPECT_DOUBLE_EQ(NodeTable[2]->Y, -0.5);
    EXPECT_DOUBLE_EQ(NodeTable[3]->X, 5);
    EXPECT_DOUBLE_EQ(NodeTable[3]->Y, 2.5);
    EXPECT_DOUBLE_EQ(NodeTable[3]->Z, 0);
}

// A drag that comes back to where it started (snapped to the same grid point) changes nothing: the nodes,
// the results, the undo step and the project's changed flag stay as they were.
TEST_F(StructureMouseEditingTest, ADragThatMovesNothingChangesNothing)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    NewBar(1, 2);
    NodeTable[2]->Selected[0] = 1;
    const std::vector<uint8_t> before(static_cast<size_t>(NodeCount) + 1, 0);
    // The main window takes the results away as the program's does.
    struct TDiscardingLink : IMainWindowLink {
        void DiscardResults(int Mode, int32_t Bars) override { veltrik::DiscardResults(Mode, Bars); }
    } link;
    IMainWindowLink* previous = SetMainWindowLink(&link);
    UndoActionCode = 0;
    ModelChanged = false;
    ResultsAvailable = true;
    MoveSelectedNodes({0, 0, 0}, before);
    MoveSelectedNodesInPlane({0, 0}, before);
    EXPECT_EQ(UndoActionCode, 0);
    EXPECT_FALSE(ModelChanged);
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_DOUBLE_EQ(NodeTable[2]->X, 4);
    // A real move is a change: the sound path still marks it.
    MoveSelectedNodes({0.5, 0, 0}, before);
    EXPECT_TRUE(ModelChanged);
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_DOUBLE_EQ(NodeTable[2]->X, 4.5);
    SetMainWindowLink(previous);
}

} // namespace
} // namespace veltrik::test
