#include "mainwindow/ReportCommands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <memory>

#include "../../model/ModelFixture.h"
#include "base/DrawingDevice.h"
#include "base/ViewLink.h"
#include "mainwindow/ReportPage.h"
#include "platform/forms/QtCanvas.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"

namespace veltrik {
namespace {

class ActiveWindowPage : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ResetProgramWindows();
        // The page is laid out through the views' stand-in link (the plain x-y projection): a test before
        // this one that made a structure window leaves the views' own link installed (for the rest of the
        // run), with whatever projection its views were left in. It goes back when the test ends.
        FViewLink = SetViewLink(nullptr);
    }
    void TearDown() override
    {
        SetViewLink(FViewLink);
        SetPrintedWindowLookup({});
        ResetProgramWindows();
        TextLineHeight = 0;
        ResetDrawingDevice();
        ModelFixture::TearDown();
    }
    std::vector<std::unique_ptr<TSectie>> sections;
    IViewLink* FViewLink = nullptr;
};

// A portal frame printed from its geometry view onto an A4 page at 150 dpi: the page carries the boxed
// title and the frame, drawn in the view's proportions below it.
TEST_F(ActiveWindowPage, APortalFramePrintsUnderItsTitle)
{
    sections.push_back(test::MakeRectangle("HEA 200", 200, 190));
    AddNode(0, 0);
    AddNode(0, 4);
    AddNode(6, 5);
    AddNode(12, 4);
    AddNode(12, 0);
    for (int32_t b = 1; b <= 4; ++b)
        AddBar(b, b + 1, sections[0].get());
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Visible = 1;
    for (int32_t n = 1; n <= NodeCount; ++n)
        NodeTable[n]->Visible = 1;
    StartDrawingDevice();
    SetViewDefaults();
    WindowRects[1] = {0, 0, 900, 500};
    TextLineHeight = 20;    // the screen font's
    ZoomToFit(1, false, 1); // as the window shows it, with its margin
    CurrentView = 1;
    SetPrintedWindowLookup([](int32_t window, TPrintedWindow& page) {
        page.Caption = "Portaal - Geometrie";
        page.PixelsPerInch = 96;
        return window == 1;
    });

    QImage image(1240, 1754, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        PrintActiveWindow(true, &canvas, 150, 1240, 1754);
    }
    EXPECT_EQ(ReportPageWidth, 794 - 90) << "1240 pixels at 150 dpi are 794 screen pixels";
    EXPECT_EQ(WindowRects[1], (TRect{0, 0, 900, 500}));
    const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath("active-window-page.png"));
    // The title box and the frame: dark pixels in the title band and below it.
    int title = 0, body = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 160)
                (y < 150 ? title : body) += 1;
    EXPECT_GT(title, 50);
    EXPECT_GT(body, 200);
}

} // namespace
} // namespace veltrik
