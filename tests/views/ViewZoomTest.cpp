#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "views/ViewZoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/ResultsState.h"
#include "base/MainWindowLink.h"
#include "files/StructureCaptions.h"
#include "model/ShownResults.h"
#include "model/TPlotOptions.h"
#include "views/ResultDiagrams.h"
#include "views/ViewCommands.h"

namespace veltrik::test {
namespace {

class Zoom : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        SetViewProjectionType(1, 3);
        SetUpViewTransform(1);
        CurrentView = 1;
    }
};

TEST_F(Zoom, InsetIsLimitedToAThirdOfTheSmallerSide)
{
    struct Case {
        TRect R;
        int32_t D;
        TRect Expected;
    };
    for (const Case& c : {Case{{0, 0, 90, 300}, 50, {30, 30, 60, 270}}, Case{{0, 0, 300, 90}, 50, {30, 30, 270, 60}},
                          Case{{10, 20, 310, 420}, 25, {35, 45, 285, 395}}, Case{{0, 0, 300, 300}, 100, {100, 100, 200, 200}}}) {
        TRect r = c.R;
        InsetRectLimited(r, c.D, c.D);
        EXPECT_EQ(r, c.Expected) << c.D;
    }
}

TEST_F(Zoom, OneNodeFitsTheDefaultWindow)
{
    AddNode(3, 3, 0);
    ProjectView(1);
    ZoomToFit(1, false, 1);
    const TWorldWindow w = ViewWorldWindow(1, 3);
    EXPECT_DOUBLE_EQ(w.Left, -5);
    EXPECT_DOUBLE_EQ(w.Bottom, -5);
    EXPECT_DOUBLE_EQ(w.Right, 20);
    EXPECT_DOUBLE_EQ(w.Top, 20);
    // Margin 3 x 18 = 54 on 800 x 600: 25 m into 692 x 492 pixels; the height decides.
    const double s = ViewScale(1, 3);
    EXPECT_GT(s, 25.0 / 492 * 0.98);
    EXPECT_LT(s, 25.0 / 492 * 1.02);
}

TEST_F(Zoom, FitCentresTheStructureInTheRectangle)
{
    // A frame 10 m wide and 5 m high in an 800 x 600 view with a 54-pixel margin: 10 m over 692 pixels.
    AddNode(0, 0, 0);
    AddNode(10, 5, 0);
    ProjectView(1);
    for (int pass = 0; pass < 3; ++pass)
        ZoomToFit(1, false, 1);
    const double s = ViewScale(1, 3);
    EXPECT_NEAR(s, 10.0 / 692, 10.0 / 692 * 0.01);
    const TPoint a = Pixel(1, 1), b = Pixel(1, 2);
    EXPECT_NEAR((a.X + b.X) / 2.0, 400, 2);
    EXPECT_NEAR((a.Y + b.Y) / 2.0, 300, 2);
    EXPECT_NEAR(b.X - a.X, 692, 3);
}

TEST_F(Zoom, AColouredResultDiagramKeepsItsLegendRoomFreeAtTheRight)
{
    // Results step, 800 x 600 view, text line 18, diagrams 40 pixels, reactions 20, stored window 1024 x 768:
    // g = Round(max(760 / 1024 x 40, 560 / 768 x 40)) = Round(29.69) = 30; margin max(30, 20) + 3 x 18 = 84.
    // Plain: (84, 84) to (716, 516), 632 pixels wide; coloured: 90 pixels less at the right, (84, 84) to
    // (626, 516), 542 wide. A frame 10 m wide and 1 m high: the width decides.
    ModelViewState.MaxDisplacementPoints = 40;
    ModelViewState.MaxReactionPoints = 20;
    AddNode(0, 0, 0);
    AddNode(10, 1, 0);
    ProjectView(1);
    struct Case {
        bool Coloured;
        TRect Rect;
        int32_t Width;
    };
    // The kind shown decides, not the diagram drawn last: the reactions are never coloured, the strength
    // checks are.
    constexpr int32_t kStrengthCheckKind = 14, kReactionsKind = 21;
    struct TShownKept {
        bool Results = ResultsAvailable;
        int32_t Kind = ShownResultKind;
        TPlotOptions Options = PlotOptions;
        ~TShownKept()
        {
            ResultsAvailable = Results;
            ShownResultKind = Kind;
            PlotOptions = Options;
            DiagramColouring = false;
        }
    } kept;
    ResultsAvailable = true;
    TPlotQuantityStyle coloured;
    coloured.Bytes[8] = 1; // colour mode 1: to the largest value
    SetPlotQuantityStyle(kStrengthCheckKind, coloured, PlotOptions);
    for (const Case& c : {Case{false, {84, 84, 716, 516}, 632}, Case{true, {84, 84, 626, 516}, 542}}) {
        SCOPED_TRACE(c.Coloured);
        ShownResultKind = c.Coloured ? kStrengthCheckKind : kReactionsKind;
        DiagramColouring = !c.Coloured;
        ASSERT_EQ(ResultKindColoured(ShownResultKind), c.Coloured);
        EXPECT_EQ(FittingRect(1, 4, 18), c.Rect);
        for (int pass = 0; pass < 3; ++pass)
            ZoomToFit(1, false, 4);
        EXPECT_NEAR(ViewScale(1, 3), 10.0 / c.Width, 10.0 / c.Width * 0.01);
        const TPoint a = Pixel(1, 1), b = Pixel(1, 2);
        EXPECT_NEAR((a.X + b.X) / 2.0, (c.Rect.Left + c.Rect.Right) / 2.0, 2);
        // The other steps keep the whole width.
        EXPECT_EQ(FittingRect(1, 1, 18), (TRect{54, 54, 746, 546}));
    }
    DiagramColouring = false;
}

TEST_F(Zoom, FittingStopsAtTheModelExtentFloor)
{
    // 64 m across: the floor is 64 / 32000 = 0.002 m per pixel, even in a window that would allow less.
    AddNode(0, 0, 0);
    AddNode(64, 0, 0);
    WindowRects[1] = {0, 0, 100000, 60000};
    ProjectView(1);
    for (int pass = 0; pass < 3; ++pass)
        ZoomToFit(1, false, 1);
    EXPECT_DOUBLE_EQ(ViewScale(1, 3), 0.002);
    // The keys zoom in below it.
    ZoomIn();
    EXPECT_DOUBLE_EQ(ViewScale(1, 3), 0.001);
}

TEST_F(Zoom, FittingNeverShowsMoreThanTheLargestScale)
{
    // The largest scale is 1200 / the stored main-window width: 1 m per pixel at 1200 pixels, 0.75 at
    // 1600, 1.5 at 800. A 5000 m frame in an 800 x 600 view would need about 7 m per pixel.
    AddNode(0, 0, 0);
    AddNode(5000, 0, 0);
    ProjectView(1);
    for (const auto& [width, largest] : {std::pair{1200, 1.0}, std::pair{1600, 0.75}, std::pair{800, 1.5}}) {
        SCOPED_TRACE(width);
        SetScreenWorkSize(width, 900);
        EXPECT_EQ(ScreenWorkWidth, width);
        EXPECT_EQ(ScreenWorkHeight, 900);
        EXPECT_DOUBLE_EQ(MaxViewScale, largest);
        for (int pass = 0; pass < 3; ++pass)
            ZoomToFit(1, false, 1);
        EXPECT_DOUBLE_EQ(ViewScale(1, 3), largest);
    }
    // A size that is not there keeps what was set.
    SetScreenWorkSize(0, 900);
    EXPECT_EQ(ScreenWorkWidth, 800);
    EXPECT_DOUBLE_EQ(MaxViewScale, 1.5);
}

TEST_F(Zoom, CoincidentNodesKeepAPositiveScale)
{
    // All nodes on one point: no extent, so the floor is 0.005 rather than 0.
    AddNode(2, 2, 2);
    AddNode(2, 2, 2);
    ProjectView(1);
    for (int pass = 0; pass < 5; ++pass) {
        ZoomToFit(1, false, 1);
        EXPECT_GE(ViewScale(1, 3), 0.005) << pass;
    }
    EXPECT_DOUBLE_EQ(ModelExtentTolerance(), 0.005);
    EXPECT_EQ(Pixel(1, 1), Pixel(1, 2));
}

TEST_F(Zoom, ZoomOutThenInRestoresScaleAndOrigin)
{
    PlaneView(1, 3, 0.04, {321, 277});
    ZoomOut();
    EXPECT_DOUBLE_EQ(ViewScale(1, 3), 0.08);
    EXPECT_EQ(ViewOrigin(1, 3), (TPoint{(321 + 400) / 2, (277 + 300) / 2}));
    ZoomIn();
    EXPECT_DOUBLE_EQ(ViewScale(1, 3), 0.04);
    const TPoint o = ViewOrigin(1, 3);
    EXPECT_NEAR(o.X, 321, 1);
    EXPECT_NEAR(o.Y, 277, 1);
}

TEST_F(Zoom, ZoomInKeepsThePlanePointAtTheWindowCentre)
{
    PlaneView(1, 3, 0.04, {100, 500});
    TPoint2D before;
    ScreenToViewPlane(1, {400, 300}, before);
    ZoomIn();
    TPoint2D after;
    ScreenToViewPlane(1, {400, 300}, after);
    EXPECT_NEAR(after.x, before.x, 1e-12);
    EXPECT_NEAR(after.y, before.y, 1e-12);
}

TEST_F(Zoom, PanMovesTheOriginAndTheNodes)
{
    const int32_t n = AddNode(1, 1, 0);
    PlaneView(1, 3, 0.1, {100, 500});
    const TPoint before = Pixel(1, n);
    PanView({10, -10});
    EXPECT_EQ(Pixel(1, n), (TPoint{before.X + 10, before.Y - 10}));
    const TWorldWindow w = ViewWorldWindow(1, 3);
    EXPECT_NEAR(w.Left, (0 - 110) * 0.1, 1e-12);
    EXPECT_NEAR(w.Top, (490 - 0) * 0.1, 1e-12);
}

TEST_F(Zoom, ZoomRectangleShowsItsPartLargerOrIsIgnoredWhenSmall)
{
    AddNode(0, 0, 0);
    AddNode(10, 5, 0);
    PlaneView(1, 3, 0.05, {100, 500});
    ZoomToRect({100, 200, 105, 400}); // 5 pixels wide: a click
    EXPECT_DOUBLE_EQ(ViewScale(1, 3), 0.05);
    EXPECT_EQ(ViewOrigin(1, 3), (TPoint{100, 500}));
    // The rectangle (100..300, 400..500) is 10 x 5 m; it fills the inset window (692 wide).
    ZoomToRect({100, 400, 300, 500});
    EXPECT_NEAR(ViewScale(1, 3), 10.0 / 692, 10.0 / 692 * 0.01);
}

TEST_F(Zoom, ResizeKeepsTheWorldWindow)
{
    AddNode(0, 0, 0);
    AddNode(10, 5, 0);
    ProjectView(1);
    ZoomToFit(1, false, 1);
    ZoomToFit(1, false, 1);
    const TWorldWindow w = ViewWorldWindow(1, 3);
    WindowRects[1] = {0, 0, 400, 300};
    LayoutViewArea(1, 0, TextLineHeight, true);
    EXPECT_NEAR(ViewScale(1, 3), 10.0 / (400 - 2 * 54), 10.0 / 292 * 0.02);
    EXPECT_DOUBLE_EQ(ViewWorldWindow(1, 3).Left, w.Left);
}

// The world window kept as the part of the world a step's room frames: laid out in that room again the view
// shows as it is; laid out in the results step's room (narrower) and back in the geometry step's, it shows as it
// was. A world window made from the whole window (after a zoom) does not frame the view shown in the room:
// fitted into the room it would show the view smaller.
TEST_F(Zoom, AFramedWorldWindowGivesTheZoomBackInItsRoom)
{
    struct TStepLink : IMainWindowLink {
        TStepLink() { Previous = SetMainWindowLink(this); }
        ~TStepLink() override { SetMainWindowLink(Previous); }
        int GetCurrentStep() override { return Step; }
        int Step = 1;
        IMainWindowLink* Previous = nullptr;
    } link;
    AddNode(0, 0, 0);
    AddNode(10, 5, 0);
    ProjectView(1);
    // 800 x 600 view, text line 18: the geometry step's room is the window less 54 pixels all round; with
    // diagrams of 40 pixels and reactions of 20 the results step's less 84.
    ModelViewState.MaxDisplacementPoints = 40;
    ModelViewState.MaxReactionPoints = 20;
    const TRect room = FittingRect(1, 1, TextLineHeight);
    ASSERT_EQ(room, (TRect{54, 54, 746, 546}));
    const TRect results = FittingRect(1, 4, TextLineHeight);
    ASSERT_EQ(results, (TRect{84, 84, 716, 516}));
    // Zoomed to 0.02 m per pixel, the world's origin at pixel (100, 500).
    SetViewScale(1, 3, 0.02);
    SetViewOrigin(1, 3, {100, 500});
    UpdateViewWorldWindow(1, 3);
    EXPECT_FALSE(WorldWindowFramesView(1, 3, room)) << "the whole window's part, fitted in the room, is smaller";
    FrameWorldWindow(1, 3, room);
    // The room's pixels 54..745 across and 54..545 down at 0.02 m per pixel.
    const TWorldWindow w = ViewWorldWindow(1, 3);
    EXPECT_NEAR(w.Left, (54 - 100) * 0.02, 1e-12);
    EXPECT_NEAR(w.Right, (745 - 100) * 0.02, 1e-12);
    EXPECT_NEAR(w.Top, (500 - 54) * 0.02, 1e-12);
    EXPECT_NEAR(w.Bottom, (500 - 545) * 0.02, 1e-12);
    EXPECT_TRUE(WorldWindowFramesView(1, 3, room));
    EXPECT_FALSE(WorldWindowFramesView(1, 3, results));
    // In the results step: 692 x 492 pixels of world in the smaller room, the wider ratio decides.
    link.Step = 4;
    LayoutViewArea(1, 0, TextLineHeight, true);
    const double inResults = 0.02 * std::max(692.0 / (results.Right - results.Left), 492.0 / (results.Bottom - results.Top));
    EXPECT_NEAR(ViewScale(1, 3), inResults, inResults * 1e-3);
    EXPECT_TRUE(WorldWindowFramesView(1, 3, results));
    link.Step = 1;
    LayoutViewArea(1, 0, TextLineHeight, true);
    // A fit counts the far edges' pixels in: back to a pixel in 700, as the picture shows.
    EXPECT_NEAR(ViewScale(1, 3), 0.02, 0.02 * 0.005) << "back in its room, the view shows at its zoom";
    EXPECT_NEAR(ViewOrigin(1, 3).X, 100, 2);
    EXPECT_NEAR(ViewOrigin(1, 3).Y, 500, 2);
    EXPECT_DOUBLE_EQ(ViewWorldWindow(1, 3).Left, w.Left) << "the layouts keep the framed part";
}

TEST_F(Zoom, ScrollPositionsGiveTheViewAngles)
{
    SetViewProjectionType(1, 1);
    struct Case {
        int32_t Rotation, Elevation;
        double ExpectedRotation, ExpectedElevation;
    };
    for (const Case c : {Case{0, 0, -180, 90}, {180, 90, 0, 0}, {360, 180, 180, -90}, {210, 75, 30, 15}}) {
        ApplyViewRotationScroll(1, c.Rotation);
        ApplyViewElevationScroll(1, c.Elevation);
        EXPECT_DOUBLE_EQ(ViewRotation(1), c.ExpectedRotation);
        EXPECT_DOUBLE_EQ(ViewElevation(1), c.ExpectedElevation);
        EXPECT_EQ(RotationScrollPosition(1), c.Rotation);
        EXPECT_EQ(ElevationScrollPosition(1), c.Elevation);
    }
}

TEST_F(Zoom, TheFreeViewKeepsItsDirectionWhenItsScrollPositionsAreAppliedAgain)
{
    // An analysis applies the stored rotation position again: the view must keep looking from where it
    // looked. Seen from rotation 30 and elevation 15 the x axis points right (u = cos 30 = 0.866) and the z
    // axis left (u = -sin 30 = -0.5), as drawn from the front; from behind (-180) x would point left.
    SetViewProjectionType(1, 1);
    const int32_t x = AddNode(1, 0, 0), z = AddNode(0, 0, 1);
    AnalyseModel->SetViewCentre(1, 0, 0, 0, 0, 0);
    SetViewAngles(1, 30, 15);
    ApplyViewRotationScroll(int32_t{1});
    ApplyViewElevationScroll(1, ElevationScrollPosition(1));
    EXPECT_DOUBLE_EQ(ViewRotation(1), 30);
    EXPECT_DOUBLE_EQ(ViewElevation(1), 15);
    ProjectView(1);
    EXPECT_NEAR(NodeTable[x]->ViewPlane[0][0], std::cos(M_PI / 6), 1e-12);
    EXPECT_NEAR(NodeTable[z]->ViewPlane[0][0], -std::sin(M_PI / 6), 1e-12);
    SetViewAngles(1, -45.4, 20.6);
    ApplyViewRotationScroll(int32_t{1});
    EXPECT_DOUBLE_EQ(ViewRotation(1), -45); // the bar's whole degree
    EXPECT_EQ(RotationScrollPosition(1), 135);
}

TEST_F(Zoom, ZoomAllCentresTheFreeViewOnTheNodes)
{
    const int32_t a = AddNode(0, 0, 0);
    const int32_t b = AddNode(10, 6, 4);
    SetViewProjectionType(1, 1);
    SetUpViewTransform(1);
    ZoomAll(1, false, 1);
    EXPECT_DOUBLE_EQ(AnalyseModel->ViewCentreX(1), 5);
    EXPECT_DOUBLE_EQ(AnalyseModel->ViewCentreY(1), 3);
    EXPECT_DOUBLE_EQ(AnalyseModel->ViewCentreZ(1), 2);
    const TPoint pa = Pixel(1, a), pb = Pixel(1, b);
    EXPECT_NEAR((pa.X + pb.X) / 2.0, 400, 2);
    EXPECT_NEAR((pa.Y + pb.Y) / 2.0, 300, 2);
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

TEST_F(Zoom, CoupledViewsTakeTheDirection)
{
    const int32_t n = AddNode(1, 2, 3);
    SetViewProjectionType(1, 1);
    SetViewAngles(1, 40, 20);
    SetUpViewTransform(1);
    ApplyViewRotationScroll(1, 240);
    PlaneView(2, 3, 0.1, {0, 0});
    PlaneView(3, 5, 0.1, {0, 0});
    SyncCoupledViews(1);
    for (int w : {2, 3}) {
        EXPECT_EQ(ViewProjectionType(w), 1);
        EXPECT_EQ(ViewMatrix(w).Elements, ViewMatrix(1).Elements);
        EXPECT_EQ(ModelViewState.ScrollHorizontal[w - 1], 240);
        EXPECT_DOUBLE_EQ(NodeTable[n]->ViewPlane[w - 1][0], NodeTable[n]->ViewPlane[0][0]);
    }
    // A plane view passes its type only to views of another type.
    PlaneView(2, 5, 0.1, {0, 0});
    SyncCoupledViews(2);
    EXPECT_EQ(ViewProjectionType(1), 5);
    EXPECT_EQ(ViewProjectionType(3), 5);
}

// The scroll bars of a turned view carry the other views along only while the settings couple them
// (the stored same-perspective setting).
TEST_F(Zoom, TurningACoupledViewTurnsTheOthers)
{
    AddNode(1, 2, 3);
    for (const bool coupled : {false, true}) {
        SCOPED_TRACE(coupled);
        Instellingen->SamePerspectiveAllViews = coupled ? 1 : 0;
        SetViewProjectionType(1, 1);
        SetViewAngles(1, 40, 20);
        SetUpViewTransform(1);
        PlaneView(2, 3, 0.1, {0, 0});
        ApplyViewRotationScroll(1, 250);
        ApplyViewElevationScroll(1, 60);
        EXPECT_EQ(ViewProjectionType(2), coupled ? 1 : 3);
        if (coupled) {
            EXPECT_EQ(ViewMatrix(2).Elements, ViewMatrix(1).Elements);
            EXPECT_EQ(ModelViewState.ScrollHorizontal[1], 250);
            EXPECT_EQ(ModelViewState.ScrollVertical[1], 60);
        }
    }
    Instellingen->SamePerspectiveAllViews = 0;
}

} // namespace
} // namespace veltrik::test
