#include "platform/forms/QtCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "base/DrawingDevice.h"
#include "platform/ScreenFonts.h"

namespace veltrik {
namespace {

class QtCanvasTest : public ::testing::Test {
protected:
    QtCanvasTest() : Image(100, 100, QImage::Format_RGB32)
    {
        Image.fill(Qt::white);
        Painter.begin(&Image);
        Canvas = std::make_unique<TQtCanvas>(Painter);
    }
    int Count(QColor colour)
    {
        Painter.end();
        int n = 0;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                n += Image.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    }
    QColor At(int x, int y)
    {
        if (Painter.isActive())
            Painter.end();
        return Image.pixelColor(x, y);
    }

    QImage Image;
    QPainter Painter;
    std::unique_ptr<TQtCanvas> Canvas;
};

TEST_F(QtCanvasTest, FillRectExcludesRightAndBottom)
{
    Canvas->SetBrushColor(clRed);
    Canvas->FillRect({10, 10, 20, 30});
    EXPECT_EQ(Count(Qt::red), 10 * 20);
    EXPECT_EQ(At(10, 10), QColor(Qt::red));
    EXPECT_EQ(At(20, 10), QColor(Qt::white));
}

TEST_F(QtCanvasTest, RegionFillMatchesThePixelSetOfTheRegion)
{
    const TRegion triangle = TRegion::Polygon({{0, 0}, {10, 0}, {0, 10}});
    Canvas->FillRegion(triangle, clBlue);
    EXPECT_EQ(Count(Qt::blue), 45); // as counted by hand in the region tests
}

TEST_F(QtCanvasTest, ClipRegionRestrictsLaterDrawing)
{
    const TRegion clip = TRegion::Rect(0, 0, 50, 100);
    Canvas->SetClipRegion(&clip);
    Canvas->SetBrushColor(clGreen);
    Canvas->FillRect({0, 0, 100, 10});
    Canvas->SetClipRegion(nullptr);
    Canvas->FillRect({0, 90, 100, 100});
    EXPECT_EQ(Count(QColor(0, 128, 0)), 50 * 10 + 100 * 10);
}

TEST_F(QtCanvasTest, FrameRegionDrawsABorderInside)
{
    Canvas->FrameRegion(TRegion::Rect(10, 10, 30, 30), clBlack, 2, 1);
    // 20 x 20 square minus the 16 x 18 inside.
    EXPECT_EQ(Count(Qt::black), 400 - 16 * 18);
}

TEST_F(QtCanvasTest, QuarterArcStaysInItsQuarter)
{
    Canvas->Arc({0, 0, 100, 100}, {50, 0}, {100, 50}, true); // top to right, clockwise
    Painter.end();
    int topRight = 0, elsewhere = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (Image.pixelColor(x, y) != QColor(Qt::white))
                (x >= 49 && y <= 51 ? topRight : elsewhere)++;
    EXPECT_GT(topRight, 50);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(QtCanvasTest, OpaqueTextSitsOnItsBaselineInTheBrushColour)
{
    Canvas->SetFontSize(-20);
    const TSize extent = Canvas->TextExtent("WWW");
    EXPECT_GT(extent.Cx, 20);
    EXPECT_NEAR(extent.Cy, 27, 1); // a cell of 20 points at the image's 96 dots per inch: 26.7 pixels
    Canvas->SetBrushColor(clYellow);
    Canvas->SetFontColor(clBlack);
    Canvas->TextOut(5, 50, "WWW", TTextAnchor::Baseline);
    Painter.end();
    int dark = 0, darkBelowBaseline = 0, background = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (qGray(Image.pixel(x, y)) < 80) {
                ++dark;
                darkBelowBaseline += y > 50 ? 1 : 0;
            } else if (Image.pixelColor(x, y) == QColor(Qt::yellow)) {
                ++background;
                EXPECT_GE(x, 5);
            }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(darkBelowBaseline, 0); // W has no descender
    EXPECT_GT(background, extent.Cx * extent.Cy / 3);
}

TEST_F(QtCanvasTest, DeviceScaleReachesThePixels)
{
    ResetDrawingDevice();
    StartDrawingDevice();
    DevSetCanvas(Canvas.get());
    DeviceScale = 2.5;
    DeviceOrigin = {10, 20};
    DevFillRect({0, 0, 3, 4}, clRed); // (10, 20) to (18, 30): 8 x 10
    ResetDrawingDevice();
    EXPECT_EQ(Count(Qt::red), 80);
}

TEST(QtScreenFontsTest, TheNamesTheDrawingCodeAsksForAreAlwaysThere)
{
    InstallQtScreenFonts();
    int index = 0;
    FindFontIndex("MS Sans Serif", index);
    ASSERT_GE(index, 0);
    EXPECT_EQ(ScreenFonts()[static_cast<size_t>(index)], "MS Sans Serif");
    SetScreenFonts({});
}

} // namespace
} // namespace veltrik
