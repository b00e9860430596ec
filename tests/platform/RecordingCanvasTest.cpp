#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

// Every kind of call once, so that a replay that drops or garbles one shows.
void DrawEverything(ICanvas& c)
{
    c.SetPenColor(clRed);
    c.SetPenWidth(3);
    c.SetPenStyle(TPenStyle::Dash);
    c.SetBrushColor(clBtnFace);
    c.SetBrushStyle(TBrushStyle::BDiagonal);
    c.SetFontName("Sans");
    c.SetFontSize(-12);
    c.SetFontStyle(fsBold | fsItalic);
    c.SetFontColor(clBlue);
    c.SetBackgroundMode(TBackgroundMode::Transparent);
    c.MoveTo(1, 2);
    c.LineTo(3, 4);
    c.Polyline({{0, 0}, {5, 5}, {9, 0}});
    c.Polygon({{0, 0}, {5, 5}, {9, 0}});
    c.FillRect({1, 2, 3, 4});
    c.Ellipse({0, 0, 10, 20});
    c.Arc({0, 0, 10, 20}, {5, 0}, {10, 10}, true);
    c.TextOut(5, 6, "hé", TTextAnchor::Baseline);
    c.AngledTextOut(40, 30, "turned", 900);
    c.TextRect({0, 0, 50, 20}, 2, 2, "cell");
    const TRegion rgn = TRegion::Rect(0, 0, 8, 8);
    c.FillRegion(rgn, clGreen);
    c.FrameRegion(rgn, clBlack, 1, 2);
    c.SetClipRegion(&rgn);
    c.SetClipRegion(nullptr);
    c.StretchBitmap({1172, "f.png"}, {0, 0, 16, 16}, {10, 10, 42, 42});
}

TEST(RecordingCanvasTest, ReplayReproducesEveryCall)
{
    TRecordingCanvas first;
    DrawEverything(first);
    EXPECT_EQ(first.Calls.size(), 25u);
    TRecordingCanvas second;
    ReplayCanvasCalls(first.Calls, second);
    EXPECT_EQ(second.Log(), first.Log());
    EXPECT_TRUE(second.Calls[20].Region.SameAs(TRegion::Rect(0, 0, 8, 8)));
    EXPECT_EQ(first.Calls[18].Describe(), "AngledTextOut(40,30,900,\"turned\")");
}

TEST(RecordingCanvasTest, KeepsTheStateItAnswers)
{
    TRecordingCanvas c;
    c.SetBrushColor(clRed);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.LineTo(7, 8);
    EXPECT_EQ(c.BrushColor(), clRed);
    EXPECT_EQ(c.BrushStyle(), TBrushStyle::Clear);
    EXPECT_EQ(c.PenPos(), (TPoint{7, 8}));
    EXPECT_EQ(c.TextExtent("hé"), (TSize{14, 16})); // characters, not bytes
}

} // namespace
} // namespace veltrik
