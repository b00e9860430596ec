#include "mainwindow/ReportCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "A4Printer.h"
#include "../model/ModelFixture.h"
#include "base/DrawingDevice.h"
#include "mainwindow/MainFormHost.h"
#include "mainwindow/ReportPage.h"
#include "platform/Metafile.h"
#include "platform/Printer.h"
#include "platform/RecordingCanvas.h"
#include "views/ProgramWindows.h"

namespace veltrik {
namespace {

class TStepHost : public IMainFormHost {
public:
    int Step = 1;
    bool Throw = false;
    int GetCurrentStep() override
    {
        if (Throw)
            throw std::runtime_error("drawing failed");
        return Step;
    }
};

class TRecordingPrinter : public test::TA4Printer {
public:
    TRecordingCanvas Page;
    std::string Log;
    bool PrintDialog(const TPrintDialogOptions&, TPrintChoice&) override
    {
        Log += "dialog";
        return Answer;
    }
    bool SetupDialog() override { return false; }
    ICanvas& BeginDoc(const std::string& title) override
    {
        Log += " begin:" + title;
        return Page;
    }
    ICanvas& NewPage() override { return Page; }
    void EndDoc() override { Log += " end"; }
    void AbortDoc() override { Log += " abort"; }
    void DrawMetafile(const TMetafile&, const TRect&) override {}
    bool Answer = true;
};

class ActiveWindowPrint : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        StartDrawingDevice();
        DevSetCanvas(&screen);
        FHost = SetMainFormHost(&host);
        FPrinter = SetPrinter(&printer);
        SetPrintedWindowLookup([this](int32_t window, TPrintedWindow& page) {
            if (window != 1 && window != 5)
                return false;
            page.Caption = window == 1 ? "Hal: geometrie" : "Resultaten";
            page.PixelsPerInch = 96;
            page.RowHeight = window == 5 ? 18 : 0;
            return true;
        });
        CurrentView = 1;
        WindowRects[1] = {0, 0, 800, 400};
        ReportLineHeight = 0;
    }
    void TearDown() override
    {
        SetPrintedWindowLookup({});
        SetMainFormHost(FHost);
        SetPrinter(FPrinter);
        ResetProgramWindows();
        ResetDrawingDevice();
        ModelFixture::TearDown();
    }
    bool Titled(const TRecordingCanvas& c, const std::string& text) const
    {
        return std::any_of(c.Calls.begin(), c.Calls.end(),
                           [&](const TCanvasCall& k) { return k.Kind == TCanvasCall::TextOut && k.Text == text; });
    }
    // The device state a print must leave as it found it.
    struct TState {
        ICanvas* Canvas;
        double Scale;
        TPoint Origin;
        int32_t LineHeight, View;
        TRect Rect;
        bool operator==(const TState&) const = default;
    };
    static TState State()
    {
        ICanvas* c = nullptr;
        DevGetCanvas(c);
        return {c, DeviceScale, DeviceOrigin, ReportLineHeight, CurrentView, WindowRects[1]};
    }
    TRecordingCanvas screen, page;
    TStepHost host;
    TRecordingPrinter printer;
    IMainFormHost* FHost = nullptr;
    IPrinter* FPrinter = nullptr;
};

TEST_F(ActiveWindowPrint, PreviewAtScreenResolutionKeepsTheScreenUnits)
{
    const TState before = State();
    PrintActiveWindow(true, &page, 96, 500, 500);
    EXPECT_EQ(ReportPageWidth, 410) << "500 - 50 - 40";
    EXPECT_TRUE(Titled(page, "Hal: geometrie"));
    EXPECT_TRUE(page.Calls.size() > 1);
    for (const auto& c : screen.Calls) // nothing drawn on the screen canvas; its pen is put back to 1
        EXPECT_EQ(c.Describe(), "SetPenWidth(1)");
    EXPECT_TRUE(State() == before);
    EXPECT_TRUE(printer.Log.empty());
}

// The same A4 page previewed at 96 and at 600 dots per inch has the same layout in screen units: the
// line height that the page measures on the target is taken back to the screen's scale.
TEST_F(ActiveWindowPrint, ThePageLayoutDoesNotDependOnTheTargetsResolution)
{
    int32_t heights[2] = {0, 0};
    const int32_t inches[2] = {96, 600};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(inches[i]);
        ReportLineHeight = 0;
        const int32_t inch = inches[i];
        TMetafile sheet(1, 1, inch);
        TMetafileCanvas target(sheet);
        // 210 x 297 mm at the target's resolution.
        PrintActiveWindow(true, &target, inch, static_cast<int32_t>(std::lround(210 / 25.4 * inch)),
                          static_cast<int32_t>(std::lround(297 / 25.4 * inch)));
        heights[i] = ReportPageHeight;
    }
    EXPECT_NEAR(heights[1], heights[0], 2);
}

// A report printed before leaves its own line height (its font, its page): a window printed afterwards
// measures the line of its own page, so that its title band and drawing room are those of a first print.
TEST_F(ActiveWindowPrint, APageMeasuresItsOwnLineWhateverAReportLeft)
{
    PrintActiveWindow(true, &page, 96, 794, 1123);
    const int32_t own = ReportPageHeight;
    for (int32_t left : {7, 37, 120}) {
        SCOPED_TRACE(left);
        ReportLineHeight = left;
        TRecordingCanvas again;
        PrintActiveWindow(true, &again, 96, 794, 1123);
        EXPECT_EQ(ReportPageHeight, own);
        EXPECT_EQ(ReportLineHeight, left) << "restored";
    }
}

TEST_F(ActiveWindowPrint, ResultsTablePageUsesItsRowHeight)
{
    CurrentView = 5;
    ReportLineHeight = 21;
    PrintActiveWindow(true, &page, 96, 500, 500);
    EXPECT_EQ(ReportPageHeight, 500 - 25 - 20 - 2 * 18);
    EXPECT_EQ(ReportLineHeight, 21) << "restored";
    EXPECT_EQ(CurrentView, 5);
}

TEST_F(ActiveWindowPrint, ADrawingErrorLeavesTheDeviceAsBeforeAndAbortsThePrint)
{
    host.Throw = true;
    const TState before = State();
    EXPECT_THROW(PrintActiveWindow(true, &page, 300, 2480, 3508), std::runtime_error);
    EXPECT_TRUE(State() == before);

    EXPECT_THROW(PrintActiveWindow(), std::runtime_error);
    EXPECT_EQ(printer.Log, "dialog begin:Hal: geometrie abort");
    EXPECT_TRUE(State() == before);

    host.Throw = false;
    printer.Log.clear();
    PrintActiveWindow();
    EXPECT_EQ(printer.Log, "dialog begin:Hal: geometrie end");
    EXPECT_TRUE(Titled(printer.Page, "Hal: geometrie"));
    EXPECT_TRUE(State() == before);

    // Cancel in the print dialog prints nothing; a window that does not exist neither.
    printer.Log.clear();
    printer.Answer = false;
    PrintActiveWindow();
    EXPECT_EQ(printer.Log, "dialog");
    CurrentView = 4;
    printer.Log.clear();
    PrintActiveWindow();
    EXPECT_EQ(printer.Log, "");
}

TEST(FitPrintedViewRect, KeepsTheWindowsProportions)
{
    const struct {
        const char* name;
        TRect window;
        TRect expected;
    } cases[] = {
        {"wide window on a portrait page: height shrinks", {0, 0, 800, 400}, {0, 0, 410, 205}},
        {"tall window: width shrinks", {0, 0, 300, 600}, {0, 0, 300, 600}},
        {"same proportions", {10, 10, 420, 610}, {0, 0, 410, 600}},
        {"empty window: the whole area", {0, 0, 0, 0}, {0, 0, 410, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitPrintedViewRect(c.window, 410, 600), c.expected);
    }
}

} // namespace
} // namespace veltrik
