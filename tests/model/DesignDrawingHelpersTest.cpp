#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ModelFixture.h"
#include "base/DrawingDevice.h"
#include "model/DesignDrawingHelpers.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

std::vector<std::string> Lines(const TRecordingCanvas& C)
{
    std::vector<std::string> out;
    for (const TCanvasCall& c : C.Calls)
        if (c.Kind == TCanvasCall::MoveTo || c.Kind == TCanvasCall::LineTo)
            out.push_back(c.Describe());
    return out;
}

class HatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDrawingDevice();
        StartDrawingDevice();
        DevSetCanvas(&Canvas);
    }
    void TearDown() override { ResetDrawingDevice(); }
    TRecordingCanvas Canvas;
};

TEST_F(HatchTest, SquareWithStepFiveDrawsExactlyThreeSegments)
{
    HatchRectangle(0, 0, 10, 10, 5, {0, 0}, 0, RotateAboutCentre);
    const std::vector<std::string> expected = {"MoveTo(0,5)",  "LineTo(5,0)",  "MoveTo(0,10)",
                                               "LineTo(10,0)", "MoveTo(5,10)", "LineTo(10,5)"};
    EXPECT_EQ(Lines(Canvas), expected);
}

TEST_F(HatchTest, TurnedHatchingPassesEveryPointThroughTheTransform)
{
    // A quarter turn about the square's centre (5, 5) maps (x, y) to (10 - y, x).
    HatchRectangle(0, 0, 10, 10, 5, {5, 5}, std::numbers::pi / 2, RotateAboutCentre);
    const std::vector<std::string> expected = {"MoveTo(5,0)",   "LineTo(10,5)", "MoveTo(0,0)",
                                               "LineTo(10,10)", "MoveTo(0,5)",  "LineTo(5,10)"};
    EXPECT_EQ(Lines(Canvas), expected);
}

TEST(RotatePointTest, TurnsAboutTheCentreAndKeepsSmallAngles)
{
    TPoint out;
    // A quarter turn about (5, 5): (15, 5) goes to (5, 15); y grows downwards, so this is clockwise.
    RotatePoint({15, 5}, {5, 5}, std::numbers::pi / 2, out);
    EXPECT_EQ(out, (TPoint{5, 15}));
    // 30 degrees: (10, 0) to (8.66, 5.0) rounds to (9, 5).
    RotatePoint({10, 0}, {0, 0}, std::numbers::pi / 6, out);
    EXPECT_EQ(out, (TPoint{9, 5}));
    RotatePoint({10, 20}, {0, 0}, std::numbers::pi, out);
    EXPECT_EQ(out, (TPoint{-10, -20}));
    RotateAboutCentre({10, 20}, {0, 0}, out, 0.001); // at the threshold: unchanged
    EXPECT_EQ(out, (TPoint{10, 20}));
    RotateAboutCentre({10, 0}, {0, 0}, out, 0.0011);
    EXPECT_EQ(out, (TPoint{10, 0})); // turned by 0.0011 rad: still (10, 0.011)
}

TEST(LineAngleTest, GivesTheDirectionOfTheUndirectedLine)
{
    const double halfPi = std::atan2(1.0, 0.0);
    struct Case {
        const char* name;
        TPoint a, b;
        double expected;
    } cases[] = {
        {"east", {0, 0}, {10, 0}, 0.0},
        {"west", {0, 0}, {-10, 0}, std::numbers::pi - 3.1415926535898},
        {"down the screen", {0, 0}, {0, 10}, halfPi},
        {"up the screen", {0, 10}, {0, 0}, -halfPi},
        {"45 degrees down-right", {0, 0}, {10, 10}, std::numbers::pi / 4},
        {"45 degrees up-left folds", {0, 0}, {-10, -10}, -3 * std::numbers::pi / 4 + 3.1415926535898},
        {"up-right", {0, 0}, {10, -10}, -std::numbers::pi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(LineAngle(c.a, c.b), c.expected);
    }
    EXPECT_EQ(LineAngle({0, 0}, {0, 10}), halfPi); // exactly the double nearest pi/2
    EXPECT_NEAR(LineAngle({0, 0}, {-10, 0}), 0.0, 1e-12);
}

TEST(SplitCaptionTest, SplitsAtTheFirstSpaceFromTheMiddle)
{
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    } cases[] = {
        {"Aantal structuren", "Aantal", "structuren"},
        {"Zonderspaties", "Zonderspaties", ""},
        {"Ab cdefghijkl", "Ab cdefghijkl", ""}, // the only space lies before the middle
        {"", "", ""},
        {"abc def ghi", "abc", "def ghi"},
        {"abcdefg hij klm", "abcdefg", "hij klm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto [a, b] = SplitCaptionAtMiddle(c.text);
        EXPECT_EQ(a, c.first);
        EXPECT_EQ(b, c.second);
    }
}

class BarSideTest : public ModelFixture {
protected:
    int32_t Node(int32_t sx, int32_t sy)
    {
        const int32_t n = AddNode(sx, sy);
        NodeTable[n]->ScreenPoint[0][0] = sx;
        NodeTable[n]->ScreenPoint[0][1] = sy;
        return n;
    }
};

TEST_F(BarSideTest, TellsTheSideOfTheStructureCentre)
{
    // A frame spanning screen x 0..100 and y 0..200: centre (50, 100).
    const int32_t a = Node(0, 200), b = Node(0, 0), c = Node(100, 0), d = Node(100, 200), e = Node(0, 100),
                  f = Node(100, 100), g = Node(50, 0), h = Node(50, 200), i = Node(0, 80), j = Node(100, 120);
    struct Case {
        const char* name;
        int32_t n1, n2, side;
    } cases[] = {
        {"left column", a, b, 3},      {"top beam", b, c, 1},          {"right column", c, d, 4},
        {"bottom beam", d, a, 2},      {"beam on the centre line", e, f, 1},
        {"column on the centre line", g, h, 4},
        {"beam across the centre", i, j, 0},
        {"steep bar across the centre", b, d, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        const int32_t bar = AddBar(cs.n1, cs.n2, nullptr);
        double cx = 1e30, cy = 1e30;
        EXPECT_EQ(BarSideOfStructure(bar, cx, cy), cs.side);
        EXPECT_DOUBLE_EQ(cx, 50);
        EXPECT_DOUBLE_EQ(cy, 100);
    }
}

TEST_F(BarSideTest, AGivenCentreIsUsedAsItStands)
{
    const int32_t a = Node(0, 0), b = Node(10, 0);
    const int32_t bar = AddBar(a, b, nullptr);
    double cx = 5, cy = -10; // the bar lies below this centre on the screen
    EXPECT_EQ(BarSideOfStructure(bar, cx, cy), 2);
    EXPECT_DOUBLE_EQ(cy, -10);
}

} // namespace
} // namespace veltrik::test
