// The assistants' output device: fitting, dashes, clipping and colours, on a recording canvas.

#include "assistants/TAusgabeDC.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "assistants/BeamGenerator.h"
#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

size_t CountOf(const TRecordingCanvas& Canvas, TCanvasCall::TKind Kind)
{
    return static_cast<size_t>(std::count_if(Canvas.Calls.begin(), Canvas.Calls.end(),
                                             [Kind](const TCanvasCall& c) { return c.Kind == Kind; }));
}

TEST(TAusgabeDCTest, ALevelBeamLiesCentredWithOneScale)
{
    TRecordingCanvas canvas;
    TAusgabeDC device(1, 1, 1, 1, 1, 0);
    // A beam from 0 to 18 m with 10 % on each side; its height of 0 is widened to 1 m.
    device.Prepare(canvas, 246, 290, 19.8f, 0, -1.8f, 0, 0);
    const float s = 246.0f / 21.6f;
    EXPECT_FLOAT_EQ(device.ScaleX(), s);
    EXPECT_FLOAT_EQ(device.ScaleY(), s);
    EXPECT_EQ(device.ToDeviceY(0), 145); // the box's horizontal centre line
    EXPECT_NEAR(device.ToDeviceX(-1.8f), 0, 1);
    EXPECT_NEAR(device.ToDeviceX(19.8f), 246, 1);
    EXPECT_EQ(device.ToDeviceX(9), 123);

    // A tall structure in a wide box: the x scale comes down to the y scale, and the drawing is centred.
    device.Prepare(canvas, 400, 100, 1, 10, 0, 0, 0);
    EXPECT_FLOAT_EQ(device.ScaleX(), 10);
    EXPECT_EQ(device.ToDeviceX(0.5f), 200);
    EXPECT_EQ(device.ToDeviceY(0), 100);
    EXPECT_EQ(device.ToDeviceY(10), 0);
}

TEST(TAusgabeDCTest, DashedLineOfOddCount)
{
    TRecordingCanvas canvas;
    TAusgabeDC device(1, 1, 1, 1, 1, 0);
    device.Prepare(canvas, 210, 100, 2.1f, 1, 0, 0, 0);
    canvas.Calls.clear();
    // 2.1 / 0.5 = 4.2, rounded to 4 and raised to 5: dash, gap, dash, gap, dash.
    device.DashedLine(false, true, 0, 0.5f, 2.1f, 0.5f, 0.5f);
    EXPECT_EQ(CountOf(canvas, TCanvasCall::LineTo), 3u);
    EXPECT_EQ(CountOf(canvas, TCanvasCall::MoveTo), 3u);
    ASSERT_FALSE(canvas.Calls.empty());
    EXPECT_EQ(canvas.Calls.back().Kind, TCanvasCall::LineTo);
    EXPECT_EQ(canvas.Calls.back().Args[0], device.ToDeviceX(2.1f));
    // Shorter than half a dash: a single dash.
    canvas.Calls.clear();
    device.DashedLine(false, true, 0, 0, 0.2f, 0, 0.5f);
    EXPECT_EQ(CountOf(canvas, TCanvasCall::LineTo), 1u);
}

TEST(TAusgabeDCTest, ClipBandAndColours)
{
    TRecordingCanvas canvas;
    TAusgabeDC device(1, 1, 1, 1, 1, 0);
    device.Prepare(canvas, 100, 100, 10, 10, 0, 0, 0);
    canvas.Calls.clear();
    device.Circle(5, 10.6f, 1); // lower edge above the top: left out
    device.Circle(5, 10.2f, 1); // only its upper part above the top: drawn
    EXPECT_EQ(CountOf(canvas, TCanvasCall::Ellipse), 1u);

    device.SelectColour(6);
    EXPECT_EQ(canvas.PenColor(), RGBColor(255, 0, 255));
    const auto font = std::find_if(canvas.Calls.rbegin(), canvas.Calls.rend(),
                                   [](const TCanvasCall& c) { return c.Kind == TCanvasCall::SetFontColor; });
    ASSERT_NE(font, canvas.Calls.rend());
    EXPECT_EQ(static_cast<TColor>(font->Args[0]), RGBColor(128, 0, 128));

    // The cross circle is a hundredth of the diameter at scale 1.
    canvas.Calls.clear();
    device.CircleCross(5, 5, 100);
    const auto circle = std::find_if(canvas.Calls.begin(), canvas.Calls.end(),
                                     [](const TCanvasCall& c) { return c.Kind == TCanvasCall::Ellipse; });
    ASSERT_NE(circle, canvas.Calls.end());
    EXPECT_EQ(circle->Args[2] - circle->Args[0], 10); // 1 m at 10 pixels per metre
}

// TextScaled sizes the whole character cell to H, TextRotated the characters themselves (a positive size on
// the canvas is the characters' height, a negative one the cell's); the index behind a rotated text is two
// thirds as high. At 10 pixels a metre, H = 0.5 m is 5.
TEST(TAusgabeDCTest, ScaledTextsSizeCellOrCharacters)
{
    TRecordingCanvas canvas;
    TAusgabeDC device(1, 1, 1, 1, 1, 0);
    device.Prepare(canvas, 100, 100, 10, 10, 0, 0, 0);
    const auto sizes = [&canvas] {
        std::vector<int64_t> s;
        for (const TCanvasCall& c : canvas.Calls)
            if (c.Kind == TCanvasCall::SetFontSize)
                s.push_back(c.Args[0]);
        return s;
    };
    canvas.Calls.clear();
    device.TextScaled("A", 1, 1, 0.5f);
    ASSERT_FALSE(sizes().empty());
    EXPECT_EQ(sizes().front(), -5);
    canvas.Calls.clear();
    device.TextRotated("l", "y", 1, 1, 0.6f, 90);
    const std::vector<int64_t> rotated = sizes();
    ASSERT_GE(rotated.size(), 2u);
    EXPECT_EQ(rotated[0], 6);
    EXPECT_EQ(rotated[1], 4);
}

TEST(TAusgabeDCTest, PreviewOfTheBeamDrawsBarsNodesAndSupports)
{
    ResetBeamwizInputs();
    TSystem system;
    GenerateStructure(BeamwizInputs(), 3, system);
    TRecordingCanvas canvas;
    TAusgabeDC device(1, 1, 1, 1, 1, 0);
    system.DrawPreview(device, canvas, 246, 290);
    EXPECT_FLOAT_EQ(system.Nodes.SymbolSize, 18.0f / 80);
    // Eight bars, then three rollers (triangle and roller line) and one pinned support (triangle and base).
    EXPECT_EQ(CountOf(canvas, TCanvasCall::Polygon), 9u); // the node squares
    EXPECT_EQ(CountOf(canvas, TCanvasCall::LineTo), 8u + 4 * 3 + 3 * 1 + 1 * 6);
    // A bar whose end node is missing is not drawn and keeps its cached ends.
    system.Bars[0].EndNode = 99;
    system.Bars[0].X2 = -7;
    canvas.Calls.clear();
    system.Draw(device, false, 0, false);
    EXPECT_EQ(system.Bars[0].X2, -7);
}

} // namespace
} // namespace veltrik
