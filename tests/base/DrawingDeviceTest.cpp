#include "base/DrawingDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "TestEnvironment.h"
#include "platform/Folders.h"
#include "platform/RecordingCanvas.h"
#include "platform/ScreenFonts.h"

namespace veltrik {
namespace {

class DrawingDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDrawingDevice();
        StartDrawingDevice();
        DevSetCanvas(&Canvas);
    }
    void TearDown() override
    {
        ResetDrawingDevice();
        SetScreenFonts({});
    }
    std::string LastCall() const { return Canvas.Calls.empty() ? "" : Canvas.Calls.back().Describe(); }

    TRecordingCanvas Canvas;
};

TEST_F(DrawingDeviceTest, MappingScalesRoundsHalvesToEvenAndAddsTheOrigin)
{
    struct TCase {
        double Scale;
        TPoint Origin;
        TPoint In, Out;
    };
    const TCase cases[] = {
        {2.5, {10, 20}, {3, 4}, {18, 30}}, // 7.5 rounds to 8, 10 stays
        {2.5, {0, 0}, {1, 5}, {2, 12}},    // 2.5 to 2, 12.5 to 12
        {0.5, {0, 0}, {5, 7}, {2, 4}},     // 2.5 to 2, 3.5 to 4
        {0.5, {0, 0}, {-1, -3}, {0, -2}},  // -0.5 to 0, -1.5 to -2
        {1, {-100, -50}, {100, 50}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Scale << " " << c.In.X << "," << c.In.Y);
        DeviceScale = c.Scale;
        DeviceOrigin = c.Origin;
        DevLineTo(c.In.X, c.In.Y);
        EXPECT_EQ(Canvas.PenPos(), c.Out);
    }
}

TEST_F(DrawingDeviceTest, SetOriginPutsTheDrawingPointOnDeviceZero)
{
    DevSetOrigin(100, 50);
    EXPECT_EQ(DeviceOrigin, (TPoint{-100, -50}));
    DevMoveTo(100, 50);
    EXPECT_EQ(LastCall(), "MoveTo(0,0)");

    DeviceScale = 2.5;
    DevSetOrigin(3, 1); // -Round(7.5), -Round(2.5)
    EXPECT_EQ(DeviceOrigin, (TPoint{-8, -2}));
}

TEST_F(DrawingDeviceTest, FrameRectWalksRoundTheCorners)
{
    DeviceScale = 2;
    DevFrameRect({1, 2, 3, 4});
    EXPECT_EQ(Canvas.Log(), "MoveTo(2,4)\nLineTo(6,4)\nLineTo(6,8)\nLineTo(2,8)\nLineTo(2,4)\n");
}

// A fill paints whatever brush a drawing before left: under a clear brush (the section sketches' outlines
// leave one) a legend's colour bands and the white under it would not be painted at all.
TEST_F(DrawingDeviceTest, FillRectPaintsSolidUnderAnyBrushRestoresItAndEraseLeavesBlack)
{
    for (const TBrushStyle style : {TBrushStyle::Solid, TBrushStyle::Clear}) {
        Canvas.SetBrushColor(clYellow);
        Canvas.SetBrushStyle(style);
        Canvas.Clear();
        DevFillRect({0, 0, 5, 5}, clRed);
        EXPECT_EQ(Canvas.BrushColor(), clYellow);
        EXPECT_EQ(Canvas.BrushStyle(), style);
        const auto fill = std::find_if(Canvas.Calls.begin(), Canvas.Calls.end(),
                                       [](const TCanvasCall& c) { return c.Kind == TCanvasCall::FillRect; });
        ASSERT_NE(fill, Canvas.Calls.end());
        EXPECT_EQ(fill->Describe(), "FillRect(0,0,5,5)");
        // The brush in force when the box is filled: red and solid.
        TRecordingCanvas replay;
        ReplayCanvasCalls({Canvas.Calls.begin(), fill}, replay);
        EXPECT_EQ(replay.BrushColor(), clRed);
        EXPECT_EQ(replay.BrushStyle(), TBrushStyle::Solid);
    }

    DevEraseRect({0, 0, 5, 5});
    EXPECT_EQ(Canvas.PenColor(), clBlack);
    EXPECT_EQ(Canvas.FontColor(), clBlack);
    EXPECT_EQ(Canvas.BrushColor(), clYellow);
}

TEST_F(DrawingDeviceTest, PenSize)
{
    struct TCase {
        int W, H;
        double Scale;
        int Width;
    };
    const TCase cases[] = {
        {1, 2, 1, 2},   // 1.5 rounds to 2
        {2, 3, 1, 2},   // 2.5 rounds to 2
        {3, 4, 1.5, 6}, // 3.5 rounds to 4, times 1.5
        {1, 1, 0.5, 1}, // 0.5 truncates to 0, which becomes 1
        {1, 1, 1.9, 1}, // truncated, not rounded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << " " << c.H << " " << c.Scale);
        DeviceScale = c.Scale;
        DevSetPenSize(c.W, c.H);
        EXPECT_EQ(Canvas.PenWidth(), c.Width);
    }
}

TEST_F(DrawingDeviceTest, FrameArcStartsAtTheTopAndRunsClockwise)
{
    struct TCase {
        const char* Name;
        int Start, Arc;
        std::string Call;
    };
    const TCase cases[] = {
        {"full", 0, 360, "Arc(0,0,100,50,50,0,50,0,1)"},
        {"quarter top to right", 0, 90, "Arc(0,0,100,50,50,0,100,25,1)"},
        {"quarter backwards", 90, -90, "Arc(0,0,100,50,100,25,50,0,0)"},
        {"half from the bottom", 180, 180, "Arc(0,0,100,50,50,50,50,0,1)"},
        {"no angle is the full ellipse", 45, 0, "Arc(0,0,100,50,85,7,85,7,1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DevFrameArc({0, 0, 100, 50}, c.Start, c.Arc);
        EXPECT_EQ(LastCall(), c.Call);
    }
}

TEST_F(DrawingDeviceTest, FrameArcClampsHugeSides)
{
    DevFrameArc({-40000, 0, 40000, 100}, 0, 360);
    EXPECT_EQ(LastCall(), "Arc(-32000,0,32000,100,0,0,0,0,1)");
    // The origin counts towards the limit: 31990 + 20 reaches it.
    DeviceOrigin = {20, 0};
    DevFrameArc({0, 0, 31990, 100}, 0, 360);
    EXPECT_EQ(LastCall(), "Arc(20,0,32000,100,16010,0,16010,0,1)");
}

TEST_F(DrawingDeviceTest, ColoursAndGrayLevels)
{
    DevSetColor(clRed);
    EXPECT_EQ(Canvas.PenColor(), clRed);
    EXPECT_EQ(Canvas.FontColor(), clRed);
    DevSetPaletteColor(clBlue);
    EXPECT_EQ(Canvas.PenColor(), clBlue);
    const std::pair<uint8_t, TColor> levels[] = {{0, clWhite}, {1, clSilver}, {2, clBlack}, {255, clBlack}};
    for (auto [level, colour] : levels) {
        DevSetGrayLevel(level);
        EXPECT_EQ(Canvas.PenColor(), colour) << int(level);
    }
}

TEST_F(DrawingDeviceTest, TextModeTakesOnlyZeroAndOne)
{
    DevSetTextMode(1);
    EXPECT_EQ(Canvas.BackgroundMode(), TBackgroundMode::Transparent);
    Canvas.Clear();
    DevSetTextMode(2);
    EXPECT_TRUE(Canvas.Calls.empty());
    DevSetTextMode(0);
    EXPECT_EQ(Canvas.BackgroundMode(), TBackgroundMode::Opaque);
}

TEST_F(DrawingDeviceTest, DrawTextSitsOnTheBaselineAndMovesThePosition)
{
    DevMoveTo(10, 20);
    Canvas.Clear();
    DevDrawText("abc");
    // Anchor 1 is the baseline; 3 characters of 7 pixels move the position by 21.
    EXPECT_EQ(Canvas.Log(), "TextOut(10,20,1,\"abc\")\nMoveTo(31,20)\n");
}

TEST_F(DrawingDeviceTest, FontSizeFollowsTheScaleOnlyWhenAsked)
{
    DeviceScale = 2.5;
    struct TCase {
        bool Scale, Keep;
        int Size;
    };
    const TCase cases[] = {{false, false, -9}, {true, false, -22}, {true, true, -9}}; // 22.5 rounds to 22
    for (const auto& c : cases) {
        ScaleFontSizes = c.Scale;
        KeepFontSizes = c.Keep;
        DevSetFontSize(9);
        EXPECT_EQ(Canvas.FontSize(), c.Size) << c.Scale << c.Keep;
    }
}

TEST_F(DrawingDeviceTest, FontStyleBits)
{
    DevSetFontStyle(1 | 4);
    EXPECT_EQ(Canvas.FontStyle(), fsBold | fsUnderline);
    DevSetFontStyle(2);
    EXPECT_EQ(Canvas.FontStyle(), fsItalic);
}

TEST_F(DrawingDeviceTest, TextWidthAppliesTheViewFontAndCountsInDrawingUnits)
{
    SetScreenFonts({"Sans", "Serif"});
    CurrentFontIndex = 1;
    CurrentFontSize = 10;
    DeviceScale = 2;
    EXPECT_EQ(DevTextWidth("abcd"), 15); // 4 * 7 = 28 pixels, 14 units, plus 1
    EXPECT_EQ(Canvas.FontName(), "Serif");
    EXPECT_EQ(Canvas.FontSize(), -10);
    DeviceScale = 1;
    EXPECT_EQ(DevTextWidth("abcd"), 29);
}

TEST_F(DrawingDeviceTest, FontIndexByName)
{
    SetScreenFonts({"Courier", "System", "Arial", "MS Sans Serif", "arial"});
    int index = -1;
    FindFontIndex("ARIAL", index);
    EXPECT_EQ(index, 4); // the last match
    FindFontIndex("Nothing", index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(DefaultFontIndex(), 3);
    DeviceScale = 2;
    EXPECT_EQ(DefaultFontIndex(), 4);

    SetScreenFonts({"Courier", "System", "Helvetica"});
    DeviceScale = 1;
    EXPECT_EQ(DefaultFontIndex(), 1); // no "MS Sans Serif": "System"
}

TEST_F(DrawingDeviceTest, ClipStaysInsideThePaintedRectangle)
{
    DevClipRect({40, 40, 100, 100});
    EXPECT_EQ(LastCall(), "SetClipRegion(box(40,40,100,100))");

    GlobalClipRect = {0, 0, 50, 50};
    DevMakeRectRegion(GlobalClipRegion, GlobalClipRect);
    DevClipRect({40, 40, 100, 100});
    EXPECT_EQ(LastCall(), "SetClipRegion(box(40,40,50,50))");

    GlobalClipRect = NoClipRect;
    DeviceCanvas = nullptr;
    DevClipRect({0, 0, 1, 1}); // no canvas: nothing
}

TEST_F(DrawingDeviceTest, IsClipRectSetOnlyFalseForAllMinusOne)
{
    EXPECT_FALSE(IsClipRectSet({-1, -1, -1, -1}));
    EXPECT_TRUE(IsClipRectSet({-1, -1, -1, 0}));
    EXPECT_TRUE(IsClipRectSet({0, 0, 0, 0}));
}

TEST_F(DrawingDeviceTest, RegionsAreMadeOfMappedCorners)
{
    DeviceScale = 2;
    DeviceOrigin = {1, 1};
    TRegion rgn = TRegion::Rect(0, 0, 1, 1);
    DevMakeRegionXY(rgn, 0, 0, 5, 5);
    EXPECT_EQ(rgn.Box(), (TRect{1, 1, 11, 11}));
    DevFrameRegion(rgn);
    EXPECT_EQ(LastCall(), "FrameRegion(0,2,2,box(1,1,11,11))");
    FreeGdiObject(rgn);
    EXPECT_TRUE(rgn.IsEmpty());
}

TEST_F(DrawingDeviceTest, NoCanvasIsIgnoredAndKeepsTheLastOne)
{
    DevSetCanvas(nullptr);
    ICanvas* current = nullptr;
    DevGetCanvas(current);
    EXPECT_EQ(current, &Canvas);
}

TEST_F(DrawingDeviceTest, DrawBitmapStretchesTheUnmappedSizeOntoTheMappedRectangle)
{
    Canvas.SetBrushStyle(TBrushStyle::Clear);
    Canvas.Clear();
    DeviceScale = 2;
    EXPECT_NE(DevDrawBitmap({1005, "x.png"}, {10, 10, 26, 26}), 0);
    EXPECT_EQ(Canvas.Log(), "SetBrushStyle(0)\nStretchBitmap(0,0,16,16,20,20,52,52,bitmap 1005)\nSetBrushStyle(1)\n");
}

TEST_F(DrawingDeviceTest, BitmapNumbersForScreenAndPrint)
{
    test::TTempFolder folder;
    std::filesystem::create_directory(folder.File("bitmaps"));
    for (int n : {1005, 1172, 172, 178, 1236})
        std::ofstream(folder.File("bitmaps/" + std::to_string(n) + ".png")) << "x";
    SetProgramFolder(folder.Path);
    struct TCase {
        int Nr;
        double Scale;
        int Resource;
    };
    const TCase cases[] = {{5, 1, 1005},  {5, 2, 1005},  {172, 1, 1172},
                           {172, 2, 172}, {178, 1, 178}, {236, 1.0005, 1236}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Nr << " at " << c.Scale);
        DeviceScale = c.Scale;
        const auto bitmap = LoadBitmapNr(c.Nr);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->Number, c.Resource);
    }
    EXPECT_FALSE(LoadBitmapNr(7));
    SetProgramFolder(VELTRIK_DATA);
}

TEST(PointsAndRectanglesTest, Helpers)
{
    TRect r;
    RectFromPoints({10, 2}, {3, 8}, r);
    EXPECT_EQ(r, (TRect{3, 2, 10, 8}));
    ShrinkRect(r, -1, 2);
    EXPECT_EQ(r, (TRect{2, 4, 11, 6}));
    EXPECT_TRUE(PointInRect({2, 4}, r));
    EXPECT_FALSE(PointInRect({11, 5}, r));
    EXPECT_FALSE(PointInRect({5, 6}, r));
    EXPECT_TRUE(SamePoint({1, 2}, {1, 2}));
    EXPECT_FALSE(SamePoint({1, 2}, {2, 1}));
}

} // namespace
} // namespace veltrik
