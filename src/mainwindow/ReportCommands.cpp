#include "mainwindow/ReportCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "base/Pending.h"
#include "base/LanguageTable.h"
#include "base/TPrintPreviewBox.h"
#include "files/Preferences.h"
#include "mainwindow/MainFormHost.h"
#include "mainwindow/ReportPage.h"
#include "mainwindow/ResultsTable.h"
#include "model/FileState.h"
#include "model/ShownResults.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "views/ProgramWindows.h"
#include "views/ResultDiagrams.h"
#include "views/StructureDrawing.h"
#include "views/TViewStateKeep.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"

namespace veltrik {

namespace {

std::function<void()>& PrintDialogOpener()
{
    static std::function<void()> opener;
    return opener;
}

std::function<int()>& ListDialogOpener()
{
    static std::function<int()> opener;
    return opener;
}

TPrintedWindowLookup& WindowLookup()
{
    static TPrintedWindowLookup lookup;
    return lookup;
}

constexpr int32_t kDataWindow = 4, kResultsWindow = 5;
constexpr int kAnalysisStep = 3;
// The page margins of a printed window, in screen pixels.
constexpr int32_t kLeft = 50, kTop = 25, kRight = 40, kBottom = 20;
constexpr int32_t kTitleGap = 10;
// The strip at the right and the foot of a view that its drawing leaves free (the window's scroll bars).
constexpr int32_t kClipStrip = 15 + 2;

int32_t RoundToInt(double x)
{
    return static_cast<int32_t>(std::nearbyint(x));
}

// The device state that printing a window changes, put back on every way out.
struct TDeviceKeep {
    ICanvas* Canvas = nullptr;
    double Scale = 1;
    TPoint Origin{};
    int32_t LineHeight = 0;
    int32_t View = 0;
    TRect ClipRect{};
    TRegion ClipRegion{};
    // The structure views as the screen shows them: a printed view is laid out on the page and must come
    // back to the window as it was, its zoom and the other views' state included.
    std::optional<TViewStateKeep> Views;
    bool Active = false;

    void Take()
    {
        DevGetCanvas(Canvas);
        Scale = DeviceScale;
        Origin = DeviceOrigin;
        LineHeight = ReportLineHeight;
        View = CurrentView;
        ClipRect = GlobalClipRect;
        ClipRegion = GlobalClipRegion;
        Active = true;
    }
    void Restore()
    {
        if (!Active)
            return;
        Active = false;
        DeviceScale = Scale;
        DeviceOrigin = Origin;
        ReportLineHeight = LineHeight;
        if (Views) {
            Views->Restore();
            Views.reset();
        }
        GlobalClipRect = ClipRect;
        GlobalClipRegion = ClipRegion;
        if (Canvas)
            DevSetCanvas(Canvas);
        else
            DeviceCanvas = nullptr;
        DevSetPenSize(1, 1);
        CurrentView = View;
    }
};

// The structure view that follows the workflow step: geometry, loads, analysis and design alike view 3.
int32_t ViewOfStep(int step)
{
    return step <= 1 ? 1 : step == 2 ? 2 : 3;
}

void DrawWindowContents(int32_t window, const TPrintedWindow& page, int32_t W, int32_t H, int32_t linesPerPage,
                        TDeviceKeep& keep, int32_t View)
{
    if (window == kDataWindow) {
        VELTRIK_PENDING("printing the data window");
        return;
    }
    if (window == kResultsWindow) {
        int32_t line = 0;
        PrintResultsTable(false, 0, page.Caption, line, linesPerPage, ReportLineHeight);
        return;
    }
    const int step = MainFormHost().GetCurrentStep();
    const int32_t view = View >= 1 && View <= 3 ? View : ViewOfStep(step);
    keep.Views.emplace();
    TRect& r = WindowRects[static_cast<size_t>(view)];
    const int32_t room = H - 2 * ReportLineHeight - kTitleGap;
    r = FitPrintedViewRect(r, W, room);
    // A coloured diagram's legend keeps its size on the page however wide the window is: the drawing is
    // given the legend's height at least, with the strip it keeps free at its foot, so that no class of
    // the legend is cut off. The view is fitted into that room as the window's is.
    const bool design = step == kAnalysisStep;
    if (view == 3 && !design && ResultsAvailable && ResultKindColoured(ShownResultKind))
        r.Bottom = std::min(std::max(r.Bottom, ColourLegendBox().Bottom + kClipStrip), r.Top + room);
    // The margin the window keeps on the screen, so that the page shows what the window shows.
    LayoutViewArea(view, 0, TextLineHeight, true);
    // The page shrinks the drawing of a wide window, not its texts: the labels of the results get the room
    // of the page below the drawing too, so that they can stand apart and near their points. The drawing
    // keeps its place and scale.
    if (view == 3 && !design && ResultsAvailable)
        r.Bottom = r.Top + room;
    TStructureViewPass pass;
    pass.View = view;
    pass.OnScreen = false;
    pass.Rect = r;
    // The analysis step's view is the design drawing; the results step's shows the chosen results.
    pass.SizingWhenPrinting = design;
    DrawStructureView(pass);
}

} // namespace

TRect FitPrintedViewRect(const TRect& Window, int32_t Width, int32_t Height)
{
    TRect r{0, 0, Width, Height};
    const double w = Window.Width(), h = Window.Height();
    if (w <= 0 || h <= 0 || Width <= 0 || Height <= 0)
        return r;
    if (w / Width <= h / Height)
        r.Right = RoundToInt(w / h * Height);
    else
        r.Bottom = RoundToInt(h / w * Width);
    return r;
}

void SetPrintDialogOpener(std::function<void()> Opener)
{
    PrintDialogOpener() = std::move(Opener);
}

void PrintCalculationReport()
{
    if (PrintDialogOpener())
        PrintDialogOpener()();
}

TListDefinitionTable LoadListDefinitionTable()
{
    TListDefinitionTable t;
    const size_t n = std::min<size_t>(Prefs.ListDefinitions.size(), MaxListDefinitions);
    t.Items.assign(Prefs.ListDefinitions.begin(), Prefs.ListDefinitions.begin() + static_cast<std::ptrdiff_t>(n));
    if (t.Items.empty())
        t.Items.emplace_back();
    t.Current = std::clamp(Prefs.ChosenListDefinition, 1, t.Count());
    return t;
}

void StoreListDefinitionTable(const TListDefinitionTable& Table)
{
    Prefs.ListDefinitions.assign(Table.Items.begin(), Table.Items.end());
    Prefs.ChosenListDefinition = Table.Current;
    if (Table.Current >= 1 && Table.Current <= Table.Count())
        ActiveListDefinition = Table.Items[static_cast<size_t>(Table.Current - 1)];
}

void SetListDefinitionsDialogOpener(std::function<int()> Opener)
{
    ListDialogOpener() = std::move(Opener);
}

int ShowReportListsDialog()
{
    return ListDialogOpener() ? ListDialogOpener()() : mrCancel;
}

void SetPrintedWindowLookup(TPrintedWindowLookup Lookup)
{
    WindowLookup() = std::move(Lookup);
}

std::string PrintedWindowCaption(const std::string& Caption)
{
    // The page names the project by its file: the folder it lies in on this computer says nothing on paper
    // and pushes the title onto more lines.
    std::string caption = Caption;
    const std::string name = std::filesystem::path(CurrentFileName).filename().string();
    if (!CurrentFileName.empty() && name != CurrentFileName)
        for (size_t at = caption.find(CurrentFileName); at != std::string::npos;
             at = caption.find(CurrentFileName, at + name.size()))
            caption.replace(at, CurrentFileName.size(), name);
    return caption;
}

void PrintActiveWindow(bool Preview, ICanvas* Canvas, int32_t TargetPixelsPerInch, int32_t PageWidth,
                       int32_t PageHeight, int32_t View)
{
    const int32_t window = CurrentView;
    TPrintedWindow page;
    if (window < 1 || window > 5 || !WindowLookup() || !WindowLookup()(window, page))
        return;
    page.Caption = PrintedWindowCaption(page.Caption);
    ReportToPreview = Preview;
    if (Preview && !Canvas)
        return;
    IPrinter& printer = Printer();
    if (!Preview) {
        TPrintChoice choice;
        if (!printer.PrintDialog(TPrintDialogOptions{}, choice))
            return;
    }
    ReportLeftMargin = kLeft;
    ReportTopMargin = kTop;
    ReportRightMargin = kRight;
    ReportBottomMargin = kBottom;
    const int32_t screenInch = std::max(1, page.PixelsPerInch);

    TDeviceKeep keep;
    keep.Take();
    bool documentOpen = false;
    try {
        // The rows of a table window, or else a line measured on this page's target below: a line height a
        // report printed before left behind is that report's font and page, not this page's.
        ReportLineHeight =
            (window == kDataWindow || window == kResultsWindow) && page.RowHeight > 0 ? page.RowHeight : 0;
        if (Preview) {
            DevSetCanvas(Canvas);
            DeviceScale = double(TargetPixelsPerInch) / screenInch;
        } else {
            ICanvas& c = printer.BeginDoc(page.Caption);
            documentOpen = true;
            DevSetCanvas(&c);
            DeviceScale = double(std::max(1, printer.DotsPerInchX())) / screenInch;
        }
        DevSetPenSize(1, 1);
        DevSetOrigin(-kLeft, -kTop);
        int32_t pageWidth = PageWidth, pageHeight = PageHeight;
        if (!Preview) {
            if (!printer.PageSize(pageWidth, pageHeight))
                pageWidth = FallbackPageWidth, pageHeight = FallbackPageHeight;
        } else if (PageWidth < 0 || PageHeight < 0) {
            const TPrintPreviewBox box;
            pageWidth = box.PageWidth();
            pageHeight = box.PageHeight();
        }
        // The page is laid out in screen units: a font measured on the target in its own pixels is
        // brought back by the scale, else a 1200 dpi page would get a title band a third of its height.
        if (ReportLineHeight == 0)
            ReportLineHeight = RoundToInt(std::abs(DeviceCanvas->TextExtent("Wg").Cy) / DeviceScale) + 5;
        const int32_t W = RoundToInt(pageWidth / DeviceScale) - kLeft - kRight;
        const int32_t H = RoundToInt(pageHeight / DeviceScale) - kTop - kBottom - 2 * ReportLineHeight;
        ReportPageWidth = W;
        ReportPageHeight = H;
        const int32_t linesPerPage = (H - 2 * ReportLineHeight - kTitleGap) / std::max(1, ReportLineHeight);
        DrawReportTitleBand(page.Caption, ReportLineHeight);
        DevSetOrigin(-kLeft, -(kTop + 2 * ReportLineHeight) - kTitleGap);
        DrawWindowContents(window, page, W, H, linesPerPage, keep, View);
        if (documentOpen) {
            documentOpen = false;
            printer.EndDoc();
        }
    } catch (...) {
        if (documentOpen)
            printer.AbortDoc();
        keep.Restore();
        throw;
    }
    keep.Restore();
}

void PrintActiveWindow()
{
    PrintActiveWindow(false, nullptr, 0, 0, 0);
}

void PreviewActiveWindow(bool DirectToPrinter)
{
    TPrintPreviewBox box;
    box.Language = PreviewLanguageOf(CurrentLanguage);
    box.PreviewDirectToPrinter = DirectToPrinter;
    if (TPrintedWindow page;
        CurrentView >= 1 && CurrentView <= 5 && WindowLookup() && WindowLookup()(CurrentView, page))
        box.Title = PrintedWindowCaption(page.Caption);
    box.OnMakePreview = [](TPreviewDocument&, ICanvas& Canvas, int32_t Resolution) {
        PrintActiveWindow(true, &Canvas, Resolution, -1, -1);
    };
    box.Execute();
}

} // namespace veltrik
