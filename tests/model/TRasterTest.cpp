#include "model/TRaster.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numbers>

#include "RecordingViewLink.h"
#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "base/DrawingDevice.h"
#include "model/TRasterList.h"
#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A planar grid in the X-Z plane: three x lines, two z lines, one level.
TRaster FloorGrid()
{
    TRaster g;
    g.Name = "Level 1";
    g.XPositions = {0, 5, 11};
    g.YPositions = {3};
    g.ZPositions = {0, 6};
    g.XLabels = {"A", "B", "C"};
    g.YLabels = {"+3"};
    g.ZLabels = {"1", "2"};
    g.Orientation = 0;
    g.Level = 3;
    return g;
}

std::vector<std::pair<TPoint, TPoint>> Lines(const TRecordingCanvas& c)
{
    std::vector<std::pair<TPoint, TPoint>> lines;
    TPoint from;
    for (const TCanvasCall& call : c.Calls) {
        if (call.Kind == TCanvasCall::MoveTo)
            from = {static_cast<int32_t>(call.Args[0]), static_cast<int32_t>(call.Args[1])};
        if (call.Kind == TCanvasCall::LineTo) {
            const TPoint to{static_cast<int32_t>(call.Args[0]), static_cast<int32_t>(call.Args[1])};
            lines.push_back({from, to});
            from = to;
        }
    }
    return lines;
}

TEST(Grid, NewGridValues)
{
    TRaster g;
    EXPECT_FALSE(g.IsVisible());
    EXPECT_FALSE(g.IsActive());
    EXPECT_FALSE(g.ShowLabels);
    EXPECT_FALSE(g.ShowDimensions);
    EXPECT_EQ(g.DrawStyle, 1);
    EXPECT_EQ(g.Color, 0x02808080u);
    EXPECT_EQ(g.Orientation, 0);
    EXPECT_EQ(g.Level, 0);
}

TEST(Grid, GridToWorldTurnsThenMoves)
{
    struct Case {
        const char* name;
        double xz, xy, yz;
        TVector3 p, expected;
    };
    const double q = std::numbers::pi / 2;
    const std::vector<Case> cases = {
        {"no turn", 0, 0, 0, {1, 2, 3}, {11, 22, 33}},
        // x1 = cos a * x - sin a * z: +x goes to +z, +z to -x.
        {"quarter turn in x-z", q, 0, 0, {1, 0, 2}, {10 - 2, 20, 30 + 1}},
        {"quarter turn in x-y", 0, q, 0, {1, 0, 0}, {10, 21, 30}},
        {"quarter turn in y-z", 0, 0, q, {0, 1, 0}, {10, 20, 31}},
        // Turns apply in order x-z, x-y, y-z: +x -> +z -> +z -> -y.
        {"x-z then y-z", q, 0, q, {1, 0, 0}, {10, 19, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRaster g;
        g.Origin = {10, 20, 30};
        g.RotationXZ = c.xz;
        g.RotationXY = c.xy;
        g.RotationYZ = c.yz;
        const TVector3 w = g.GridToWorld(c.p);
        EXPECT_NEAR(w.x, c.expected.x, 1e-12);
        EXPECT_NEAR(w.y, c.expected.y, 1e-12);
        EXPECT_NEAR(w.z, c.expected.z, 1e-12);
    }
    TRaster g;
    g.RotationXZ = 0.25;
    EXPECT_EQ(g.RotationAngle(), 0.25);
}

TEST(Grid, NearestPointInSpace)
{
    TRaster g = FloorGrid();
    double distance = -1;
    TVector3 nearest;
    g.NearestPointTo({4.5, 3.5, 0.2}, distance, nearest);
    EXPECT_EQ(nearest.x, 5);
    EXPECT_EQ(nearest.y, 3);
    EXPECT_EQ(nearest.z, 0);
    EXPECT_NEAR(distance, std::sqrt(0.25 + 0.25 + 0.04), 1e-12);

    // Exactly between x lines 0 and 5: the lower x index wins.
    g.NearestPointTo({2.5, 3, 0}, distance, nearest);
    EXPECT_EQ(nearest.x, 0);

    // Without points: the query point, Distance untouched.
    TRaster empty = FloorGrid();
    empty.ZPositions.clear();
    distance = 42;
    empty.NearestPointTo({1, 2, 3}, distance, nearest);
    EXPECT_EQ(distance, 42);
    EXPECT_EQ(nearest.x, 1);
    EXPECT_EQ(nearest.z, 3);
}

TEST(Grid, NearestScreenPoint)
{
    test::TRecordingViewLink view; // from above: pixel = (100 + 100 x, 500 - 100 z)
    TRaster g = FloorGrid();
    TVector3 nearest;
    double distance = -1;
    g.NearestScreenPoint(1, {603, 498}, nearest, distance); // near (5, 3, 0) at pixel (600, 500)
    EXPECT_EQ(nearest.x, 5);
    EXPECT_EQ(nearest.z, 0);
    EXPECT_NEAR(distance, std::sqrt(13.0), 1e-12);

    // Without points the pixel goes onto the working plane through the grid's level.
    TRaster empty;
    distance = 9;
    empty.NearestScreenPoint(1, {300, 400}, nearest, distance);
    EXPECT_EQ(distance, 9);
    EXPECT_NEAR(nearest.x, 2, 1e-12);
    EXPECT_EQ(nearest.y, 7);
    EXPECT_NEAR(nearest.z, 1, 1e-12);
    EXPECT_EQ(view.PlaneLookups, std::vector<bool>{true});
}

TEST(Grid, ViewExtentsTakeTheBoxCorners)
{
    test::TRecordingViewLink view;
    view.FromAbove = false; // u = x, v = y
    TRaster g = FloorGrid();
    g.Origin = {1, 0, 0};
    double minU = 0, minV = 0, maxU = 2, maxV = 1;
    g.ViewExtents(minU, minV, maxU, maxV, 1);
    EXPECT_EQ(minU, 0); // kept: the box starts at x = 1
    EXPECT_EQ(minV, 0);
    EXPECT_EQ(maxU, 12); // 1 + 11
    EXPECT_EQ(maxV, 3);  // the level
}

class GridDrawing : public ::testing::Test {
protected:
    void SetUp() override { StartDrawingDevice(); }
    void TearDown() override { ResetDrawingDevice(); }
    test::TRecordingViewLink View;
    TRecordingCanvas Canvas;
};

TEST_F(GridDrawing, LinesOfPlanarAndSpatialGrids)
{
    struct Case {
        const char* name;
        TArrayDouble x, y, z;
        uint8_t style;
        size_t lines;
    };
    const std::vector<Case> cases = {
        {"2 x 1 x 2: one rectangle", {0, 1}, {3}, {0, 2}, 1, 4},
        {"3 x 1 x 2: two rectangles", {0, 1, 2}, {3}, {0, 2}, 1, 8},
        {"single position in two lists", {0, 1, 2}, {3}, {4}, 1, 0},
        {"2 x 2 x 2: one box", {0, 1}, {0, 1}, {0, 1}, 1, 12},
        {"2 x 3 x 2: two boxes", {0, 1}, {0, 1, 2}, {0, 1}, 1, 24},
        {"points", {0, 1}, {3}, {0, 2, 4}, 0, 6},
        {"empty list", {0, 1}, {}, {0, 2}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRaster g;
        g.XPositions = c.x;
        g.YPositions = c.y;
        g.ZPositions = c.z;
        g.DrawStyle = c.style;
        Canvas.Clear();
        Canvas.SetPenColor(clRed);
        g.Draw(Canvas, 1, false);
        EXPECT_EQ(Lines(Canvas).size(), c.lines);
        EXPECT_EQ(Canvas.PenColor(), clRed); // restored
    }
}

TEST_F(GridDrawing, RectangleCornersInGreyThroughTheDevice)
{
    DeviceScale = 2;
    DeviceOrigin = {10, 20};
    TRaster g;
    g.XPositions = {0, 1};
    g.YPositions = {3};
    g.ZPositions = {0, 2};
    g.Draw(Canvas, 1, false);
    // Pixels: (0, 0) -> (100, 500), (1, 0) -> (200, 500), (0, 2) -> (100, 300), (1, 2) -> (200, 300);
    // then 2 x + 10, 2 y + 20.
    const TPoint p1{210, 1020}, p2{410, 1020}, p3{210, 620}, p4{410, 620};
    const std::vector<std::pair<TPoint, TPoint>> expected = {{p1, p2}, {p2, p4}, {p4, p3}, {p3, p1}};
    EXPECT_EQ(Lines(Canvas), expected);
    ASSERT_FALSE(Canvas.Calls.empty());
    EXPECT_EQ(Canvas.Calls.front().Kind, TCanvasCall::SetPenColor);
    EXPECT_EQ(Canvas.Calls.front().Args[0], 0x02808080);
}

TEST_F(GridDrawing, NothingWithoutScale)
{
    View.Scale = 0;
    TRaster g = FloorGrid();
    g.ShowLabels = true;
    g.Draw(Canvas, 1, false);
    EXPECT_TRUE(Canvas.Calls.empty());
    EXPECT_TRUE(View.Texts.empty());
}

TEST_F(GridDrawing, LabelsPointAwayFromTheGrid)
{
    TRaster g = FloorGrid();
    g.ShowLabels = true;
    g.Color = clBlue;
    g.Draw(Canvas, 1, false);
    const int R = View.FontSize;

    // x lines carry their labels towards -z, i.e. down the screen (theta = pi/2): leader 4R long, circle
    // centre 5R below the line's end; text turned by pi/2 - theta = 0. z lines towards -x: to the left.
    // No label for the single y position.
    ASSERT_EQ(View.Texts.size(), 5u);
    const struct {
        std::string text;
        TPoint centre;
        double angle;
    } expected[] = {
        {"A", {100, 500 + 5 * R}, 0},
        {"B", {600, 500 + 5 * R}, 0},
        {"C", {1200, 500 + 5 * R}, 0},
        {"1", {100 - 5 * R, 500}, GeoHalfPi - std::atan2(0, -1)},
        {"2", {100 - 5 * R, -100}, GeoHalfPi - std::atan2(0, -1)},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].text);
        const auto& t = View.Texts[i];
        EXPECT_EQ(t.Text, expected[i].text);
        EXPECT_EQ(t.Point, expected[i].centre);
        EXPECT_NEAR(t.Angle, expected[i].angle, 1e-12);
        EXPECT_EQ(t.Colour, clBlue);
        EXPECT_TRUE(t.KeepUpright);
        EXPECT_FALSE(t.Transparent);
        EXPECT_FALSE(t.UseCanvasFont);
    }
    // Each label: a leader and a circle of radius R around its centre, drawn with a clear brush. The
    // leaders follow the eight lines of the two cells.
    const auto lines = Lines(Canvas);
    ASSERT_EQ(lines.size(), 8u + 5u);
    EXPECT_EQ(lines[8], (std::pair<TPoint, TPoint>{{100, 500}, {100, 500 + 4 * R}}));
    size_t circles = 0;
    for (const TCanvasCall& call : Canvas.Calls)
        if (call.Kind == TCanvasCall::Ellipse && circles++ == 0) {
            EXPECT_EQ(call.Args, (std::vector<int64_t>{100 - R, 500 + 4 * R, 100 + R, 500 + 6 * R}));
        }
    EXPECT_EQ(circles, 5u);
    EXPECT_EQ(Canvas.BrushStyle(), TBrushStyle::Solid);

    View.Texts.clear();
    g.Draw(Canvas, 1, true);
    EXPECT_EQ(View.Texts.front().Colour, clBlack);
}

TEST_F(GridDrawing, DimensionsBetweenNeighbouringLines)
{
    TRaster g = FloorGrid();
    g.ShowDimensions = true;
    g.Draw(Canvas, 1, true);
    const int R = View.FontSize;
    // Dimension points 2R beside the lines, on the label side; one dimension per gap.
    ASSERT_EQ(View.Dimensions.size(), 3u);
    const auto& first = View.Dimensions[0];
    EXPECT_EQ(first.P1, (TPoint{100, 500 + 2 * R}));
    EXPECT_EQ(first.P2, (TPoint{600, 500 + 2 * R}));
    EXPECT_EQ(first.Value, 5);
    EXPECT_EQ(first.Quantity, 1);
    EXPECT_TRUE(first.Black);
    EXPECT_EQ(View.Dimensions[1].Value, 6);
    EXPECT_EQ(View.Dimensions[2].P1, (TPoint{100 - 2 * R, 500}));
    EXPECT_EQ(View.Dimensions[2].Value, 6);
    EXPECT_TRUE(View.Texts.empty());
}

class GridFile : public ::testing::Test {
protected:
    test::TTempFolder Dir;
    std::string Path(const std::string& name) { return Dir.File(name); }
};

TEST_F(GridFile, ListRoundTripsByteForByte)
{
    TRasterList list;
    list.AddGrid(new TRaster(FloorGrid()));
    auto* spatial = new TRaster;
    spatial->Name = "Spatial grid";
    spatial->Visible = spatial->Active = spatial->ShowDimensions = true;
    spatial->XPositions = {0, 1.5};
    spatial->YPositions = {0, 2.75, 5.5};
    spatial->ZPositions = {-1, 1};
    spatial->Origin = {1.25, -2, 3};
    spatial->RotationXZ = 0.1;
    spatial->RotationXY = -0.2;
    spatial->RotationYZ = 0.3;
    spatial->Color = 0x00123456;
    spatial->DrawStyle = 0;
    spatial->Orientation = 2;
    spatial->Level = 1.5;
    spatial->YLabels = {"a", "bé"}; // fewer labels than positions
    list.AddGrid(spatial);
    list.AddGrid(new TRaster);
    {
        BlockFile f;
        f.OpenWrite(Path("a.bin"));
        list.WriteToFile(f);
    }
    TRasterList read;
    {
        BlockFile f;
        f.OpenRead(Path("a.bin"));
        read.ReadFromFile(f);
        EXPECT_EQ(f.Remaining(), 0);
    }
    ASSERT_EQ(read.GridCount(), 3);
    EXPECT_EQ(read.Grid(2)->Name, "Spatial grid");
    EXPECT_EQ(read.Grid(2)->YLabels, spatial->YLabels);
    {
        BlockFile f;
        f.OpenWrite(Path("b.bin"));
        read.WriteToFile(f);
    }
    EXPECT_EQ(FileBytes(Path("a.bin")), FileBytes(Path("b.bin")));
}

// A grid record of sub-version 1: no y-z turn, orientation or level.
void WriteOldGrid(BlockFile& f, const TArrayDouble& x, const TArrayDouble& y, const TArrayDouble& z)
{
    WriteIntegerToFile(f, 1);
    WriteStringToFile(f, "old");
    for (int i = 0; i < 4; ++i)
        WriteBooleanToFile(f, true);
    for (const TArrayDouble* list : {&x, &y, &z}) {
        WriteIntegerToFile(f, static_cast<int32_t>(list->size()));
        for (double d : *list)
            WriteDoubleToFile(f, d);
    }
    for (int i = 0; i < 5; ++i)
        WriteDoubleToFile(f, 0.5);
    WriteIntegerToFile(f, 0x00FF0000);
    WriteByteToFile(f, 1);
    for (int i = 0; i < 3; ++i)
        WriteIntegerToFile(f, 0);
}

TEST_F(GridFile, OldRecordsDeriveOrientationAndLevel)
{
    struct Case {
        const char* name;
        TArrayDouble x, y, z;
        int32_t orientation;
        double level;
    };
    const std::vector<Case> cases = {
        {"single y", {0, 1, 2, 3, 4}, {2.5}, {0, 1, 2}, 0, 2.5},
        {"single z", {0, 1}, {0, 1}, {4}, 1, 4},
        {"single x", {7}, {0, 1}, {0, 1}, 2, 7},
        {"equal counts: x", {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 2, 1},
        {"fewest y", {1, 2, 3}, {4, 5}, {7, 8, 9}, 0, 4},
        {"fewest z", {1, 2, 3}, {4, 5, 6}, {7, 8}, 1, 7},
        {"empty y is fewest", {1, 2}, {}, {3, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            BlockFile f;
            f.OpenWrite(Path("old.bin"));
            WriteOldGrid(f, c.x, c.y, c.z);
        }
        TRaster g;
        g.RotationYZ = 9;
        BlockFile f;
        f.OpenRead(Path("old.bin"));
        g.ReadFromFile(f);
        EXPECT_EQ(f.Remaining(), 0);
        EXPECT_EQ(g.Orientation, c.orientation);
        EXPECT_EQ(g.Level, c.level);
        EXPECT_EQ(g.RotationYZ, 0);
        EXPECT_EQ(g.RotationXY, 0.5);
        EXPECT_EQ(g.Color, 0x00FF0000u);
    }
}

TEST_F(GridFile, DamagedBlocksAreRefusedAndChangeNothing)
{
    TRasterList list;
    list.AddGrid(new TRaster(FloorGrid()));
    {
        BlockFile f;
        f.OpenWrite(Path("good.bin"));
        list.WriteToFile(f);
    }
    const std::string good = FileBytes(Path("good.bin"));

    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string hugeList = good;
    hugeList[3] = 0x10; // a grid count of 2^28 + 1
    std::string hugePositions = good;
    // Behind the count, sub-version, name "Level 1" and four flags comes the x position count.
    hugePositions[4 + 4 + 4 + 7 + 4 + 3] = 0x7F;
    const std::vector<Case> cases = {
        {"huge grid count", hugeList},
        {"huge position count", hugePositions},
        {"cut in the labels", good.substr(0, good.size() - 3)},
        {"count without records", std::string("\x02\x00\x00\x00", 4) + good.substr(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::ofstream out(Path("bad.bin"), std::ios::binary);
            out << c.bytes;
        }
        TRasterList target;
        target.AddGrid(new TRaster);
        target.Grid(1)->Name = "kept";
        BlockFile f;
        f.OpenRead(Path("bad.bin"));
        EXPECT_THROW(target.ReadFromFile(f), EInOutError);
        ASSERT_EQ(target.GridCount(), 1);
        EXPECT_EQ(target.Grid(1)->Name, "kept");
    }
}

TEST(GridList, ActiveGridQueriesAndCopies)
{
    TRasterList list;
    EXPECT_EQ(list.ActiveGridOrientation(), -1);
    EXPECT_EQ(list.ActiveGridLevel(), 0);
    EXPECT_EQ(list.Grid(1), nullptr);

    for (int32_t orientation : {1, 2, 0}) {
        auto* g = new TRaster;
        g->Orientation = orientation;
        g->Level = 2;
        g->Origin = {10, 20, 30};
        list.AddGrid(g);
    }
    list.Grid(2)->Active = true;
    list.Grid(3)->Active = true;
    EXPECT_EQ(list.ActiveGridCount(), 2);
    EXPECT_EQ(list.ActiveGridOrientation(), 2);
    EXPECT_EQ(list.ActiveGridLevel(), 12); // Y-Z plane: level plus origin x
    list.Grid(2)->Active = false;
    EXPECT_EQ(list.ActiveGridLevel(), 22); // X-Z plane: level plus origin y
    list.Grid(1)->Active = true;
    EXPECT_EQ(list.ActiveGridLevel(), 32); // X-Y plane: level plus origin z

    TRasterList copy;
    copy.Assign(list);
    ASSERT_EQ(copy.GridCount(), 3);
    EXPECT_NE(copy.Grid(1), list.Grid(1));
    list.Grid(1)->Level = 99;
    EXPECT_EQ(copy.Grid(1)->Level, 2);
    copy.ClearGrids();
    EXPECT_EQ(copy.GridCount(), 0);
    EXPECT_EQ(list.Grid(4), nullptr);
    EXPECT_EQ(list.Grid(0), nullptr);
}

} // namespace
} // namespace veltrik
