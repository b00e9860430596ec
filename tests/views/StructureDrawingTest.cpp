#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "files/RecordingLinks.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/ShownResults.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TRaster.h"
#include "model/TRasterList.h"
#include "platform/BuiltInBitmaps.h"
#include "views/CursorOverlays.h"
#include "model/MemberLength.h"
#include "views/StructureDrawing.h"
#include "views/SupportSymbols.h"

namespace veltrik::test {
namespace {

// A front view at 0.1 m per pixel with the origin at pixel (100, 500).
class Drawing : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        RegisterSymbolPictures();
        MetafileOutput = false;
        JointNameLookup = {};
    }
    void TearDown() override
    {
        MetafileOutput = false;
        JointNameLookup = {};
        ViewFixture::TearDown();
    }
    void Project() { PlaneView(1, 3, 0.1, {100, 500}); }
    std::vector<std::string> Calls(TCanvasCall::TKind kind) const
    {
        std::vector<std::string> out;
        for (const TCanvasCall& c : Canvas.Calls)
            if (c.Kind == kind)
                out.push_back(c.Describe());
        return out;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const TCanvasCall& c : Canvas.Calls)
            if (c.Kind == TCanvasCall::TextOut)
                out.push_back(c.Text);
        return out;
    }
    static void Support(int32_t n, std::initializer_list<double> values)
    {
        int i = 0;
        for (double v : values)
            NodeTable[n]->Support[i++] = v;
    }
    // A beam and a column on screen.
    void BeamAndColumn()
    {
        const int32_t a = AddNode(0, 0, 0), b = AddNode(10, 0, 0), c = AddNode(10, 5, 0);
        AddBar(a, b);
        AddBar(b, c);
        Project();
    }
    // Every drawing call of the results view (view 3), described.
    std::vector<std::string> DrawnResultsView()
    {
        Canvas.Clear();
        DrawStructureView({3, false, false, {0, 0, 800, 600}});
        std::vector<std::string> calls;
        for (const TCanvasCall& call : Canvas.Calls)
            calls.push_back(call.Describe());
        return calls;
    }
};

TEST_F(Drawing, SymbolPicturesAreTheRowsAsPixels)
{
    // The pinned support as drawn by hand: the ring of the pin over a triangle on a base line.
    const std::vector<std::string> pinned = {"....###....", "...#...#...", "...#...#...", "...#...#...", "....###....",
                                             "...#...#...", "..#.....#..", ".#.......#.", "###########"};
    const std::vector<std::string> ring = {".###.", "#...#", "#...#", "#...#", ".###."};
    for (const auto& [number, rows] : {std::pair{173, pinned}, {177, ring}}) {
        for (int n : {number, 1000 + number}) {
            const auto b = BuiltInBitmap(n);
            ASSERT_TRUE(b) << n;
            ASSERT_EQ(b->Width, static_cast<int32_t>(rows[0].size()));
            ASSERT_EQ(b->Height, static_cast<int32_t>(rows.size()));
            for (int y = 0; y < b->Height; ++y)
                for (int x = 0; x < b->Width; ++x)
                    EXPECT_EQ(b->Pixels[static_cast<size_t>(y * b->Width + x)] == 0xFF000000u, rows[y][x] == '#')
                        << n << " at " << x << "," << y;
        }
    }
    // Every picture keeps the size its rows give.
    const std::pair<int, TSize> sizes[] = {{173, {11, 9}}, {174, {11, 6}}, {176, {11, 11}},
                                           {177, {5, 5}},  {236, {5, 5}},  {237, {5, 5}}};
    for (const auto& [n, size] : sizes) {
        const auto b = BuiltInBitmap(1000 + n);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Width, size.Cx) << n;
        EXPECT_EQ(b->Height, size.Cy) << n;
    }
}

TEST_F(Drawing, SupportKindsFromTheRestraints)
{
    // A frame in the plane XY: translation X, Y and rotation Z tell the symbol.
    struct Case {
        double Tx, Ty, Rz;
        TSupportKind Kind;
    };
    for (const Case c : {Case{0, 0, 0, TSupportKind::None}, {-1, -1, 0, TSupportKind::Pinned},
                         {-1, -1, -1, TSupportKind::Clamped}, {0, -1, 0, TSupportKind::RollerY},
                         {-1, 0, 0, TSupportKind::RollerX}, {0, 0, -1, TSupportKind::Generic},
                         {-1, 0, -1, TSupportKind::Generic}, {-100, -1, 0, TSupportKind::Generic},
                         {1000, -1, 0, TSupportKind::RollerY}}) {
        const double s[6] = {c.Tx, c.Ty, -1 /* z takes no part */, 0, 0, c.Rz};
        EXPECT_EQ(ClassifySupport(s, false), c.Kind) << c.Tx << " " << c.Ty << " " << c.Rz;
    }
    // A structure that leaves the plane: all six freedoms tell it, so that a restraint out of the
    // drawing's plane always shows.
    struct SpaceCase {
        const char* Name;
        double Values[6];
        TSupportKind Kind;
    };
    const SpaceCase space[] = {
        {"free", {0, 0, 0, 0, 0, 0}, TSupportKind::None},
        {"springs only", {500, 0, 500, 0, 20, 0}, TSupportKind::None},
        {"three translations", {-1, -1, -1, 0, 0, 0}, TSupportKind::Pinned},
        {"all six", {-1, -1, -1, -1, -1, -1}, TSupportKind::Clamped},
        {"y alone", {0, -1, 0, 0, 0, 0}, TSupportKind::RollerY},
        {"x alone", {-1, 0, 0, 0, 0, 0}, TSupportKind::RollerX},
        {"z alone", {0, 0, -1, 0, 0, 0}, TSupportKind::Generic},
        {"y and z", {0, -1, -1, 0, 0, 0}, TSupportKind::Generic},
        {"x and y without z", {-1, -1, 0, 0, 0, 0}, TSupportKind::Generic},
        {"about x alone", {0, 0, 0, -1, 0, 0}, TSupportKind::Generic},
        {"clamped but free about y", {-1, -1, -1, -1, 0, -1}, TSupportKind::Generic},
    };
    for (const SpaceCase& c : space)
        EXPECT_EQ(ClassifySupport(c.Values, true), c.Kind) << c.Name;
}

// The one-storey frame's top node that kept the z restraint of a plane "Free": nothing is drawn while the
// structure is a frame in the plane XY (where every supported node holds z), the generic symbol once a
// node leaves that plane.
TEST_F(Drawing, ARestraintOutOfTheDrawingsPlaneShowsInASpatialStructure)
{
    const int32_t n = AddNode(0, 4, 0);
    const int32_t other = AddNode(6, 4, 0);
    Project();
    Support(n, {0, 0, -1, 0, 0, 0});
    const std::string generic = "StretchBitmap(0,0,11,10,95,455,106,465,bitmap 1176)";
    for (const bool spatial : {false, true}) {
        SCOPED_TRACE(spatial ? "spatial" : "plane");
        NodeTable[other]->Z = spatial ? 5 : 0;
        ComputeSupportAngles(1);
        Canvas.Clear();
        DrawNodeSupport(1, n);
        const auto pictures = Calls(TCanvasCall::StretchBitmap);
        if (spatial)
            EXPECT_EQ(pictures, std::vector<std::string>{generic});
        else
            EXPECT_TRUE(pictures.empty()) << pictures.front();
    }
    NodeTable[other]->Z = 0;
    ComputeSupportAngles(1);
}

TEST_F(Drawing, SupportSymbolsOnTheRecordingDevice)
{
    const int32_t n = AddNode(0, 0, 0); // pixel (100, 500)
    Project();
    ComputeSupportAngles(1);
    struct Case {
        std::initializer_list<double> Values;
        std::string Expected; // the picture call, or "" when none
    };
    for (const Case& c : {Case{{-1, -1, 0, 0, 0, 0}, "StretchBitmap(0,0,11,9,95,501,106,510,bitmap 1173)"},
                          Case{{-1, -1, 0, 0, 0, -1}, "StretchBitmap(0,0,11,6,95,501,106,507,bitmap 1174)"},
                          Case{{0, 0, 0, 0, 0, -1}, "StretchBitmap(0,0,11,10,95,495,106,505,bitmap 1176)"},
                          Case{{0, 0, -1, 0, 0, 0}, ""}, Case{{0, 0, 0, 0, 0, 0}, ""}}) {
        Support(n, c.Values);
        Canvas.Clear();
        DrawNodeSupport(1, n);
        const auto pictures = Calls(TCanvasCall::StretchBitmap);
        if (c.Expected.empty())
            EXPECT_TRUE(pictures.empty()) << pictures.front();
        else
            EXPECT_EQ(pictures, std::vector<std::string>{c.Expected});
    }
}

TEST_F(Drawing, RollersAndSpringsFollowTheProjectedAxes)
{
    const int32_t n = AddNode(0, 0, 0);
    Project();
    ComputeSupportAngles(1);
    // In a front view +X projects to the right: the X symbols turn by pi/2 (hang to the right).
    EXPECT_NEAR(SupportAngleX, GeoHalfPi, 1e-12);
    EXPECT_DOUBLE_EQ(SupportAngleY, 0);
    EXPECT_EQ(TurnTemplatePoint(0, 6, SupportAngleX), (TPoint{6, 0}));
    // Y roller with an X spring of 1000: the triangle's apex at the node (template (0, 1) moved up 1), the
    // spring ending 11 to the right.
    Support(n, {1000, -1, 0, 0, 0, 0});
    Canvas.Clear();
    DrawNodeSupport(1, n);
    const auto lines = Calls(TCanvasCall::LineTo);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LineTo(100,500)"), lines.end()); // apex (0, a - 5) = (0, 1) - 1
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LineTo(111,500)"), lines.end()); // spring end (11, 0)
    // Any rotational spring adds one spiral, ending at (-1, -5).
    Support(n, {0, 0, 0, 10, 20, 30});
    Canvas.Clear();
    DrawNodeSupport(1, n);
    const auto spiral = Calls(TCanvasCall::LineTo);
    EXPECT_EQ(std::count(spiral.begin(), spiral.end(), "LineTo(99,495)"), 1);
}

TEST_F(Drawing, MetafileDrawsTheRingAsACircle)
{
    const int32_t n = AddNode(0, 0, 0);
    Project();
    MetafileOutput = true;
    DrawNodeHingeRing(1, n);
    EXPECT_TRUE(Calls(TCanvasCall::StretchBitmap).empty());
    EXPECT_FALSE(Calls(TCanvasCall::Arc).empty() && Calls(TCanvasCall::Ellipse).empty());
}

TEST_F(Drawing, BarEndReleaseMarks)
{
    const int32_t a = AddNode(0, 0, 0), b = AddNode(10, 0, 0); // (100, 500) to (200, 500)
    const int32_t bar = AddBar(a, b);
    Project();
    struct Case {
        double AboutY, AboutZ;
        int Picture; // 0 none
    };
    for (const Case c : {Case{0, 0, 1177}, {1e21, 0, 1236}, {0, 5000, 1236}, {1e21, 1e21, 0}}) {
        BarTable[bar]->BendingReleaseY[0] = c.AboutY;
        BarTable[bar]->BendingReleaseZ[0] = c.AboutZ;
        Canvas.Clear();
        DrawBarEndReleases(1, bar);
        const auto pictures = Calls(TCanvasCall::StretchBitmap);
        if (c.Picture == 0) {
            EXPECT_TRUE(pictures.empty());
        } else {
            // The mark 5 units inside the start: (105, 500), its rectangle (103, 498)-(108, 503).
            ASSERT_EQ(pictures.size(), 1u) << c.AboutY << " " << c.AboutZ;
            EXPECT_EQ(pictures[0], "StretchBitmap(0,0,5,5,103,498,108,503,bitmap " + std::to_string(c.Picture) + ")");
        }
    }
    // A tie rod: its mark at both ends and no springs even with a finite axial stiffness.
    BarTable[bar]->TieRod = 1;
    BarTable[bar]->AxialRelease[0] = 500;
    Canvas.Clear();
    DrawBarEndReleases(1, bar);
    EXPECT_EQ(Calls(TCanvasCall::StretchBitmap).size(), 2u);
    EXPECT_TRUE(Calls(TCanvasCall::LineTo).empty());
}

TEST_F(Drawing, NodeLabelsCarryTheJointNamesOnce)
{
    for (int i = 0; i < 12; ++i)
        AddNode(i, 0, 0);
    const int32_t other = AddNode(20, 0, 0);
    const int32_t b1 = AddBar(12, other), b2 = AddBar(other, 12), b3 = AddBar(12, 1);
    BarTable[b1]->StartConnection = 1; // K1 at the start of one bar
    BarTable[b2]->EndConnection = 1;   // and again at the end of another
    ModelViewState.DisplayOptions[0] = 1;
    Instellingen->SetNodeNamesShown(1, 1);
    JointNameLookup = [](uint32_t ref, std::string& name) {
        if (ref == 1 || ref == 2) {
            name = ref == 1 ? "K1" : "K2";
            return true;
        }
        return false;
    };
    bool centred = true;
    EXPECT_EQ(NodeLabel(1, 12, centred), "12-K1");
    EXPECT_FALSE(centred);
    BarTable[b3]->StartConnection = 2;
    EXPECT_EQ(NodeLabel(1, 12, centred), "12-K1/K2");
    // An unreadable reference is cleared, never left dangling.
    BarTable[b3]->StartConnection = 99;
    EXPECT_EQ(NodeLabel(1, 12, centred), "12-K1");
    EXPECT_EQ(BarTable[b3]->StartConnection, 0u);
    // Names alone are centred; numbers alone are just the number.
    ModelViewState.DisplayOptions[0] = 0;
    EXPECT_EQ(NodeLabel(1, 12, centred), "K1");
    EXPECT_TRUE(centred);
    ModelViewState.DisplayOptions[0] = 1;
    Instellingen->SetNodeNamesShown(1, 0);
    EXPECT_EQ(NodeLabel(1, 12, centred), "12");
}

TEST_F(Drawing, BucklingLengthFactorTakesTheStraightMember)
{
    // Three collinear bars, rigidly joined, 10 m together: -0.7 on the middle one shows 7.000.
    const int32_t n1 = AddNode(0, 0, 0), n2 = AddNode(3, 0, 0), n3 = AddNode(7, 0, 0), n4 = AddNode(10, 0, 0);
    AddBar(n1, n2);
    const int32_t mid = AddBar(n2, n3);
    AddBar(n3, n4);
    EXPECT_DOUBLE_EQ(MemberLength(mid, 1, 0), 10);
    BarTable[mid]->BucklingLengthY = -0.7;
    ModelViewState.DisplayOptions[3 * doBucklingInPlane] = 1;
    std::string l1, l2;
    BuildBarLabels(1, mid, l1, l2);
    EXPECT_EQ(l1, "");
    EXPECT_EQ(l2, " (7.000)");
    // A support in Y at n3 ends the member there; a hinge node ends it too.
    NodeTable[n3]->Support[1] = -1;
    EXPECT_DOUBLE_EQ(MemberLength(mid, 1, 0), 7);
    NodeTable[n3]->Support[1] = 0;
    NodeTable[n2]->NodeType = 1;
    EXPECT_DOUBLE_EQ(MemberLength(mid, 1, 0), 7);
    NodeTable[n2]->NodeType = 0;
    // A third bar at n3 (a T) ends the walk at n3.
    AddBar(n3, AddNode(7, 4, 0));
    EXPECT_DOUBLE_EQ(MemberLength(mid, 1, 0), 7);
}

TEST_F(Drawing, MemberGroupLengthSumsTheGroup)
{
    const int32_t n1 = AddNode(0, 0, 0), n2 = AddNode(3, 4, 0), n3 = AddNode(3, 10, 0);
    const int32_t b1 = AddBar(n1, n2), b2 = AddBar(n2, n3);
    BarTable[b1]->MemberNumber = BarTable[b2]->MemberNumber = 4;
    EXPECT_DOUBLE_EQ(MemberLength(b1, 2, 1), 11);
    BarTable[b1]->LengthBasis = 1 << 1; // direction 2 refers to the member group
    EXPECT_DOUBLE_EQ(MemberLength(b1, 2, -1), 11);
    EXPECT_DOUBLE_EQ(MemberLength(b1, 1, -1), 5); // direction 1: the chain, which is this bar (not collinear)
}

TEST_F(Drawing, LengthLineWithAllOptions)
{
    const int32_t bar = AddBar(AddNode(0, 0, 0), AddNode(6, 0, 0));
    BarTable[bar]->BucklingLengthY = 6;
    BarTable[bar]->BucklingLengthZ = 3;
    BarTable[bar]->LateralLengthPositive = -1;
    BarTable[bar]->LateralLengthNegative = 6;
    for (int o : {doLengths, doBucklingInPlane, doBucklingOutOfPlane, doLateralRestraints})
        ModelViewState.DisplayOptions[3 * o] = 1;
    std::string l1, l2;
    BuildBarLabels(1, bar, l1, l2);
    EXPECT_EQ(l2, "6.000 (6.000 - 3.000 - 6.000 & 6.000)");
    ModelViewState.DisplayOptions[3 * doLengths] = 0;
    ModelViewState.DisplayOptions[3 * doBucklingInPlane] = 0;
    ModelViewState.DisplayOptions[3 * doLateralRestraints] = 0;
    BuildBarLabels(1, bar, l1, l2);
    EXPECT_EQ(l2, " (3.000)");
    ModelViewState.DisplayOptions[3 * doBarNumbers] = 1;
    BuildBarLabels(1, bar, l1, l2);
    EXPECT_EQ(l1, "1");
}

TEST_F(Drawing, StructurePassDrawsNodesBarsAndLabels)
{
    const int32_t a = AddNode(0, 0, 0), b = AddNode(10, 0, 0);
    const int32_t bar = AddBar(a, b);
    Support(a, {-1, -1, 0, 0, 0, -1});
    ModelViewState.DisplayOptions[3 * doNodeNumbers] = 1;
    ModelViewState.DisplayOptions[3 * doBarNumbers] = 1;
    ModelViewState.DisplayOptions[3 * doSupports] = 1;
    Project();
    DrawStructureView({1, false, false, {0, 0, 800, 600}});
    const auto texts = Texts();
    for (const char* t : {"1", "2"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    const auto lines = Calls(TCanvasCall::LineTo);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LineTo(200,500)"), lines.end());
    EXPECT_EQ(Calls(TCanvasCall::StretchBitmap).size(), 1u); // the clamped support
    // The node squares: 3 x 3 at each node.
    const auto fills = Calls(TCanvasCall::FillRect);
    EXPECT_NE(std::find(fills.begin(), fills.end(), "FillRect(99,499,102,502)"), fills.end());
    // A selected bar is drawn 3 wide, one pixel up and left.
    BarTable[bar]->Selected[0] = 1;
    Canvas.Clear();
    DrawBar(1, bar);
    const auto widths = Calls(TCanvasCall::SetPenWidth);
    EXPECT_NE(std::find(widths.begin(), widths.end(), "SetPenWidth(3)"), widths.end());
    const auto moved = Calls(TCanvasCall::MoveTo);
    EXPECT_NE(std::find(moved.begin(), moved.end(), "MoveTo(99,499)"), moved.end());
}

TEST_F(Drawing, GridPointsCoarsenToTenPixels)
{
    // 0.25 m at 0.125 m per pixel is 2 pixels; it grows by 0.25 until more than 10 pixels: 1.5 m.
    PlaneView(1, 3, 0.125, {0, 600});
    ModelViewState.GridStep[0] = ModelViewState.GridStep[1] = 0.25;
    WindowRects[1] = {0, 0, 40, 40};
    SetViewWorldWindow(1, 3, {0, 70, 5, 75});
    DrawSimpleGridPoints();
    std::vector<int32_t> xs;
    for (const TCanvasCall& c : Canvas.Calls)
        if (c.Kind == TCanvasCall::MoveTo && std::find(xs.begin(), xs.end(), c.Args[0]) == xs.end())
            xs.push_back(static_cast<int32_t>(c.Args[0]));
    ASSERT_GE(xs.size(), 2u);
    EXPECT_EQ(xs[1] - xs[0], 12); // 1.5 / 0.125
    // A spacing of 0 or a free view draws nothing.
    Canvas.Clear();
    ModelViewState.GridStep[0] = 0;
    DrawSimpleGridPoints();
    EXPECT_TRUE(Canvas.Calls.empty());
}

TEST_F(Drawing, TextAnglesNeverReadUpsideDown)
{
    const double pi = GeoPi;
    struct Case {
        double In;
        bool Fix;
        double Out;
    };
    for (const Case c : {Case{0, false, 0}, {pi / 2, false, pi / 2}, {pi, false, 2 * pi}, {3 * pi / 2, false, 3 * pi / 2},
                         {3 * pi / 2, true, pi / 2}, {2 * pi, false, 2 * pi}, {pi / 2 + 0.0005, false, pi / 2 + 0.0005},
                         {-pi / 4, false, 7 * pi / 4}, {3 * pi / 4, false, 7 * pi / 4}}) {
        EXPECT_NEAR(UprightTextAngle(c.In, c.Fix), c.Out, 1e-9) << c.In;
    }
}

TEST_F(Drawing, TextBeyondATipAboveSitsBelow)
{
    TPoint centre;
    TextCentreBeyondPoint("12.5", {100, 100}, {100, 60}, centre);
    EXPECT_EQ(centre.X, 100);
    EXPECT_EQ(centre.Y, 100 + (TextLineHeight + 6) / 2);
    // Tip to the left: the box to the right, touching with its short side.
    TextCentreBeyondPoint("12.5", {100, 100}, {60, 100}, centre);
    EXPECT_GT(centre.X, 100);
    EXPECT_EQ(centre.Y, 100);
}

TEST_F(Drawing, ArrowHeadIsOutlinedAtTheTip)
{
    DrawArrow({0, 0}, {0, 20}, 3, 6);
    const auto lines = Calls(TCanvasCall::LineTo);
    // Pointing down the screen: the head's corners 6 back and 3 aside.
    EXPECT_EQ(lines, (std::vector<std::string>{"LineTo(0,20)", "LineTo(3,14)", "LineTo(-3,14)", "LineTo(0,20)"}));
    Canvas.Clear();
    DrawArrow({5, 5}, {5, 5}, 3, 6);
    EXPECT_EQ(Calls(TCanvasCall::LineTo).size(), 1u);
}

TEST_F(Drawing, PlanViewReadoutShowsXAndTheLevel)
{
    PlaneView(1, 5, 0.1, {0, 0});
    ModelViewState.DrawingPlane[1] = 3;
    Instellingen->GlobaleAs().Defaults();
    ShowCursorPlanePosition({1.5, 2});
    EXPECT_EQ(ReadoutLabel(1), "   x = 1.500 y = 3.000\t");
    // Less than 0.001 away: not rewritten.
    ClearCoordinateReadout();
    ShowCursorPlanePosition({1.5004, 2});
    EXPECT_EQ(ReadoutLabel(1), "");
    ShowCursorPlaneDelta({0.5, 1}, {2.5, 4});
    EXPECT_EQ(ReadoutLabel(1), "   x = 2.500 y = 3.000\tdx = 2.000  dz = 3.000");
    // In the free view the world readout and, by mode, the pair of distances; the sign of an axis turns
    // its values.
    SetViewProjectionType(1, 1);
    CurrentView = 1;
    Instellingen->GlobaleAs().SetZSign(-1);
    ShowCursorWorldDelta(2, {1, 1, 1}, {2, 3, 5});
    EXPECT_EQ(ReadoutLabel(1), "   x = 2.000 y = 3.000\tdy = 2.000  dz = -4.000");
    ShowCursorWorldDelta(1, {1, 1, 1}, {2, 3, 5}); // the same point: not rewritten
    EXPECT_EQ(ReadoutLabel(1), "   x = 2.000 y = 3.000\tdy = 2.000  dz = -4.000");
    ShowCursorWorldDelta(1, {1, 1, 1}, {2, 3, 6});
    EXPECT_EQ(ReadoutLabel(1), "   x = 2.000 y = 3.000\tdx = 1.000  dy = 2.000");
}

TEST_F(Drawing, LineThroughPointsIsCutToTheRectangle)
{
    // A steep line leaves through the top and the bottom.
    DrawLineThroughPoints({50, 50}, {52, 60}, {0, 0, 100, 100});
    EXPECT_EQ(Calls(TCanvasCall::MoveTo), std::vector<std::string>{"MoveTo(40,0)"});
    EXPECT_EQ(Calls(TCanvasCall::LineTo), std::vector<std::string>{"LineTo(60,100)"});
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

TEST_F(Drawing, FreeViewCrosshairFollowsTheOneActiveGrid)
{
    // Rotation 0 and a raised eye over a horizontal grid: the grid's x direction is the screen's
    // horizontal through the cursor.
    SetViewProjectionType(1, 1);
    SetViewAngles(1, 0, 20);
    SetUpViewTransform(1);
    SetViewScale(1, 1, 0.1);
    SetViewOrigin(1, 1, {400, 300});
    CurrentView = 1;
    Instellingen->WorkOnActiveGrid = 1;
    AnalyseModel->SetWorkOnGrids(1);
    auto* grid = new TRaster();
    grid->Active = true;
    grid->Orientation = 0;
    grid->XPositions = {0, 1};
    grid->ZPositions = {0, 1};
    AnalyseModel->Grids().AddGrid(grid);
    DrawCursorCrosshair({350, 320}, {0, 0, 800, 600}, 0, 0);
    const auto moves = Calls(TCanvasCall::MoveTo);
    const auto lines = Calls(TCanvasCall::LineTo);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], "MoveTo(0,320)"); // along x: level through the cursor
    EXPECT_EQ(lines[0], "LineTo(785,320)");
    // A second active grid: the ordinary screen cross-hair.
    auto* second = new TRaster();
    second->Active = true;
    AnalyseModel->Grids().AddGrid(second);
    Canvas.Clear();
    DrawCursorCrosshair({350, 320}, {0, 0, 800, 600}, 0, 0);
    EXPECT_EQ(Calls(TCanvasCall::MoveTo), (std::vector<std::string>{"MoveTo(350,0)", "MoveTo(0,320)"}));
    // As does a zoom tool that is down.
    second->Active = false;
    ZoomToolDown = [] { return true; };
    Canvas.Clear();
    DrawCursorCrosshair({350, 320}, {0, 0, 800, 600}, 0, 0);
    EXPECT_EQ(Calls(TCanvasCall::MoveTo).front(), "MoveTo(350,0)");
    ZoomToolDown = {};
}

TEST_F(Drawing, RedrawsShareOrKeepTheViewState)
{
    const int32_t n = AddNode(1, 2, 3);
    PlaneView(1, 5, 0.05, {100, 200});
    PlaneView(2, 3, 0.2, {50, 60});
    // On screen, view 2 takes the state of view 1.
    DrawStructureView({2, true, false, {0, 0, 800, 600}});
    EXPECT_EQ(ViewProjectionType(2), 5);
    EXPECT_EQ(ViewProjectionType(3), 5);
    EXPECT_EQ(Pixel(2, n), Pixel(1, n));
    // Printing view 2 hands its state to views 1 and 3.
    PlaneView(2, 3, 0.2, {50, 60});
    DrawStructureView({2, false, false, {0, 0, 800, 600}});
    EXPECT_EQ(ViewProjectionType(1), 3);
    EXPECT_DOUBLE_EQ(ViewScale(3, 3), 0.2);
    // A hidden window is not drawn on screen but is when printed.
    Instellingen->ShownWindows.reset(1);
    Canvas.Clear();
    DrawStructureView({1, true, false, {0, 0, 800, 600}});
    EXPECT_TRUE(Calls(TCanvasCall::FillRect).empty());
    DrawStructureView({1, false, false, {0, 0, 800, 600}});
    EXPECT_FALSE(Calls(TCanvasCall::FillRect).empty());
}

TEST_F(Drawing, DesignTypeColoursViewOneOnly)
{
    const int32_t bar = AddBar(AddNode(0, 0, 0), AddNode(10, 0, 0));
    TDesignTypeRecord type{};
    type.Colour = 0x0000FF;
    MemberDesignSettings.DesignTypes = {type, type};
    BarTable[bar]->DesignType = 2;
    PlaneView(1, 3, 0.1, {100, 500});
    PlaneView(2, 3, 0.1, {100, 500});
    DrawBar(1, bar);
    const auto colours = Calls(TCanvasCall::SetPenColor);
    EXPECT_NE(std::find(colours.begin(), colours.end(), "SetPenColor(255)"), colours.end());
    Canvas.Clear();
    DrawBar(2, bar);
    const auto plain = Calls(TCanvasCall::SetPenColor);
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "SetPenColor(255)"), plain.end());
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

TEST_F(Drawing, SeismicCrossOfOneNodeHasArmsOfTwoMetres)
{
    // One node at (2.4, 0.6, 0.3): the cross stands at (2, 1, 0) with arms of 2 m; direction 0 puts the
    // first arm along x. Front view at 0.1 m per pixel, origin (100, 500): x 0..4 is pixels 100..140 at
    // the height y = 1 (pixel 490).
    AddNode(2.4, 0.6, 0.3);
    PlaneView(1, 3, 0.1, {100, 500});
    auto c = std::make_unique<TCombinatie>();
    c->Kind = ckMultimodal;
    c->MultimodalDirection = 0;
    CurrentCombinaties->MultimodalList.push_back(std::move(c));
    DrawSeismicDirectionSymbol(1, true);
    const auto moves = Calls(TCanvasCall::MoveTo);
    const auto lines = Calls(TCanvasCall::LineTo);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves[0], "MoveTo(100,490)");
    EXPECT_EQ(lines[0], "LineTo(140,490)");
    // Its heads lie in the horizontal plane: seen from the front both strokes of (0, 1, 0) end at
    // x = 2 / 3 cos 45 = 0.471.
    EXPECT_EQ(lines[1], "LineTo(105,490)");
    EXPECT_EQ(lines[2], "LineTo(105,490)");
    // Red, then green for the vertical arm from y = 3 to y = -1, then black again.
    const auto colours = Calls(TCanvasCall::SetPenColor);
    EXPECT_EQ(colours.front(), "SetPenColor(255)");
    EXPECT_NE(std::find(colours.begin(), colours.end(), "SetPenColor(32768)"), colours.end());
    EXPECT_EQ(colours.back(), "SetPenColor(0)");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LineTo(120,510)"), lines.end());
    // From above they point back to the centre, 45 degrees either side of the arm.
    PlaneView(1, 5, 0.1, {100, 500});
    Canvas.Clear();
    DrawSeismicDirectionSymbol(1, false);
    const auto plan = Calls(TCanvasCall::LineTo);
    EXPECT_EQ(plan[1], "LineTo(105,505)"); // z = -2/3 sin 45 shows below in a plan view (v = z)
    EXPECT_EQ(plan[2], "LineTo(105,495)");
    const auto red = Calls(TCanvasCall::SetPenColor);
    EXPECT_EQ(std::find(red.begin(), red.end(), "SetPenColor(32768)"), red.end());
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

TEST_F(Drawing, TextAlongASegmentKeepsItsSideWhateverTheDirection)
{
    // Half a line (18 / 2 = 9) beside the middle, on the same side both ways round.
    struct Case {
        TPoint P1, P2, Anchor;
    };
    // Sloped (0, 0)-(100, 50): 9 sin 26.57 = 4.02 and 9 cos 26.57 = 8.05 off the middle (50, 25).
    for (const Case& c : {Case{{0, 0}, {100, 0}, {50, -9}}, Case{{100, 0}, {0, 0}, {50, -9}},
                          Case{{0, 0}, {100, 50}, {54, 17}}, Case{{100, 50}, {0, 0}, {54, 17}}}) {
        double theta = 0;
        const TPoint a = SegmentTextAnchor(c.P1, c.P2, false, theta);
        EXPECT_EQ(a, c.Anchor) << c.P1.X << "," << c.P1.Y;
        // The other side mirrors it about the middle.
        const TPoint o = SegmentTextAnchor(c.P1, c.P2, true, theta);
        EXPECT_EQ(o.X + a.X, c.P1.X + c.P2.X);
        EXPECT_EQ(o.Y + a.Y, c.P1.Y + c.P2.Y);
    }
}

TEST_F(Drawing, DimensionLineOfOnePointStillHasBothTicks)
{
    DrawDimensionLine(Canvas, {10, 10}, {10, 10}, false);
    // The line, then per tick its cross stroke and its 45-degree stroke.
    EXPECT_EQ(Calls(TCanvasCall::LineTo).size(), 5u);
    const auto moves = Calls(TCanvasCall::MoveTo);
    ASSERT_EQ(moves.size(), 5u);
    EXPECT_EQ(moves[0], "MoveTo(10,11)");
}

// A mode chosen in the result-series list is drawn as any series is: the list names it by its label
// (name, period, frequency), which names no static series.
TEST_F(Drawing, AModeChosenInTheSeriesListIsDrawn)
{
    const int32_t a = AddNode(0, 0, 0), b = AddNode(10, 0, 0);
    AddBar(a, b);
    Project();
    TResultaten& results = InitializeModelResults();
    TResultatenDynamischeBerekening& dynamic = results.DynamicResults();
    dynamic.SetModeCount(1);
    auto mode = std::make_unique<TResultatenReeks>("Mode 1", false);
    mode->SetBarCount(1);
    auto bar = std::make_unique<TResultatenStaaf>();
    for (int32_t k = 1; k <= 11; ++k)
        bar->SetDisplacement2(k, 0.01 * std::sin(3.14159265358979 * (k - 1) / 10));
    mode->SetBar(1, std::move(bar));
    dynamic.SetModeSeries(1, std::move(mode));
    dynamic.SetFrequency(1, 4.0);
    ASSERT_EQ(results.DynamicSeriesLabels(), std::vector<std::string>{"Mode 1 : T = 0.250 s, 4.000 Hz"});
    AllocateResultWorkArrays(BarCount);
    dynamic.ShowSeries(1);
    ResultsAvailable = true;
    ShownResultKind = 2; // displacements along y
    TRecordingMainWindow window;
    window.Step = 4;
    const auto drawn = [&window, this](const std::string& chosen) {
        window.SeriesText = chosen;
        Canvas.Clear();
        DrawStructureView({3, false, false, {0, 0, 800, 600}});
        return Canvas.Calls.size();
    };
    const size_t structureOnly = drawn("a series that is not there");
    EXPECT_GT(drawn("Mode 1 : T = 0.250 s, 4.000 Hz"), structureOnly);
    ResultsAvailable = false;
    ShownResultKind = 0;
    FreeResultWorkArrays();
    FinalizeModelResults();
}

// Results discarded in the results step (an edit, or an undo of one) leave the structure drawn there: the
// view without results shows what it shows with results whose series is not chosen, the structure alone.
TEST_F(Drawing, TheResultsViewWithoutResultsShowsTheStructure)
{
    BeamAndColumn();
    TRecordingMainWindow window;
    window.Step = 4;
    window.SeriesText = "a series that is not there";
    ShownResultKind = 7; // bending moments
    const auto drawn = [this] { return DrawnResultsView(); };
    InitializeModelResults();
    AllocateResultWorkArrays(BarCount);
    ResultsAvailable = true;
    const std::vector<std::string> structureOnly = drawn();
    EXPECT_FALSE(Calls(TCanvasCall::LineTo).empty() && Calls(TCanvasCall::Polyline).empty())
        << "the two bars are drawn";
    ResultsAvailable = false;
    FreeResultWorkArrays();
    FinalizeModelResults();
    EXPECT_EQ(drawn(), structureOnly);
    ShownResultKind = 0;
}

// Check ratios and reinforcement shown in the results view whose design was cleared (new buckling lengths,
// another code) while the analysis results stay: the view shows the structure, not an empty window.
TEST_F(Drawing, ClearedDesignResultsLeaveTheStructureInTheResultsView)
{
    BeamAndColumn();
    TRecordingMainWindow window;
    window.Step = 4;
    const auto drawn = [this] { return DrawnResultsView(); };
    InitializeModelResults();
    AllocateResultWorkArrays(BarCount);
    ResultsAvailable = true;
    MemberChecksDone = false;
    ReinforcementDesignDone = false;
    ShownResultKind = 7;
    const std::vector<std::string> structureOnly = drawn();
    ASSERT_FALSE(Calls(TCanvasCall::LineTo).empty() && Calls(TCanvasCall::Polyline).empty());
    // Strength and stability ratios, reinforcement areas in both directions and shear reinforcement.
    for (const int32_t kind : {14, 15, 16, 17, 18, 19}) {
        SCOPED_TRACE(kind);
        ShownResultKind = kind;
        EXPECT_EQ(drawn(), structureOnly);
    }
    ResultsAvailable = false;
    FreeResultWorkArrays();
    FinalizeModelResults();
    ShownResultKind = 0;
}

} // namespace
} // namespace veltrik::test
