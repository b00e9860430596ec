#include "mainwindow/RtfReport.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "base/RtfDocument.h"
#include "base/UnitTable.h"
#include "mainwindow/MaterialSections.h"
#include "mainwindow/ProjectReport.h"
#include "mainwindow/ReinforcementSketchPages.h"
#include "mainwindow/ReportPage.h"
#include "mainwindow/ReportTables.h"
#include "model/SelectionCounts.h"
#include "platform/WmfWriter.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/ViewPlanes.h"
#include "views/ViewProjection.h"
#include "views/ViewZoom.h"
#include "model/StructureTables.h"
#include "report/MaterialEstimate.h"
#include "report/ReportProject.h"

namespace veltrik {

namespace {

constexpr double kNoLength = 1e-5;
constexpr double kCellGap = 0.19;
constexpr int kSketchTitleText = 953;
constexpr int kEstimateTitleText = 617;
constexpr int kLengthCode = 10001, kLineLoadCode = 10012, kWeightCode = 10026;

std::string Text(int n)
{
    return GetLanguageText(0, n, CurrentLanguage);
}

std::string TableText(int n)
{
    return GetLanguageText(701, n, CurrentLanguage);
}

const TUnitEntry& Unit(int code)
{
    return UnitTable[static_cast<size_t>(code - kFirstQuantityCode)];
}

std::string StructureName(int32_t Structure)
{
    return ReportProject().Info(Structure).Name;
}

// The flags the sections use as working marks, put back as they were.
class TKeepMarks {
public:
    TKeepMarks()
    {
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b])
                FBars.push_back({BarTable[b]->Visible, BarTable[b]->WorkFlag, BarTable[b]->Selected[0],
                                 BarTable[b]->Selected[1], BarTable[b]->Selected[2]});
        FScope = VisibilityMode;
    }
    ~TKeepMarks()
    {
        size_t i = 0;
        for (int32_t b = 1; b <= BarCount && i < FBars.size(); ++b)
            if (BarTable[b]) {
                const auto& m = FBars[i++];
                BarTable[b]->Visible = m[0];
                BarTable[b]->WorkFlag = m[1];
                for (int k = 0; k < 3; ++k)
                    BarTable[b]->Selected[k] = m[static_cast<size_t>(2 + k)];
            }
        VisibilityMode = FScope;
    }
    TKeepMarks(const TKeepMarks&) = delete;
    TKeepMarks& operator=(const TKeepMarks&) = delete;

private:
    std::vector<std::array<uint8_t, 5>> FBars;
    int32_t FScope;
};

TTextMeasure& PictureMeasure()
{
    static TTextMeasure measure;
    return measure;
}

// The report's pictures are drawn 25 times finer than the screen, into metafiles that are as wide as the
// text (1440 × 1.7 units to the inch).
constexpr double kPictureScale = 25;
constexpr int kPictureInch = 2448;

void WritePictures(TRtfFile& Writer, const TRtfReportRequest& Request, int32_t Structure)
{
    const TReportPictureSource source{Request.Report.Options, Request.Report.ProjectOptions,
                                      Request.Report.SeriesNames, Request.Report.DrawingSeries};
    const double width = Request.PageWidth - (PageMargins[0] + PageMargins[1]) / 10.0;
    const double height = Request.PageHeight - (PageMargins[2] + PageMargins[3]) / 10.0;
    const auto prepare = [&](int32_t View, int32_t Fit) {
        CurrentView = View;
        WindowRects[static_cast<size_t>(View)] = {
            0, 0, static_cast<int32_t>(std::lround(width * 567 / (kPictureScale / 1.7))),
            static_cast<int32_t>(std::lround(height / 2 * 567 / (kPictureScale / 1.45)))};
        LayoutViewArea(View, 0, 0, true);
        ZoomToFit(View, false, Fit);
    };
    const auto place = [&](int32_t View, int32_t Projection, const std::string& Title, bool DesignDrawing) {
        try {
            SetReportViewProjection(View, Projection);
            const TRect r = WindowRects[static_cast<size_t>(View)];
            const int32_t w = static_cast<int32_t>(std::lround((r.Right - r.Left) * kPictureScale));
            const int32_t h = static_cast<int32_t>(std::lround((r.Bottom - r.Top) * kPictureScale));
            TWmfWriter wmf(w, h, kPictureInch, PictureMeasure());
            // Ends before the metafile does: the device is back on what it drew on before.
            const TDeviceRun run(&wmf);
            DeviceScale = kPictureScale;
            // The metafile turns points into its own units: sizes stay in points.
            ScaleFontSizes = true;
            KeepFontSizes = true;
            DevSetOrigin(0, 0);
            DevSetFontSize(ReportFontSize > 0 ? ReportFontSize : 10);
            DevSetPenSize(1, 1);
            TStructureViewPass pass;
            pass.View = View;
            pass.OnScreen = false;
            pass.Rect = r;
            pass.SizingWhenPrinting = DesignDrawing;
            DrawStructureView(pass);
            // The title and the empty paragraph under it stay with the picture. The picture's own paragraph
            // is not kept with the next: pictures follow one another, and a chain of kept paragraphs longer
            // than a page is broken wherever the page ends, a title at the foot of one page and its picture
            // on the next.
            const std::vector<uint8_t> bytes = wmf.MetafileBytes();
            Writer.KeepWithNext(2);
            Writer.WriteHeading(Title, 2, 0);
            Writer.WriteMetafile(bytes, w, h, kPictureInch);
        } catch (...) {
            // A picture that fails is left out, but not in silence: its title stands where it would have
            // stood, with a line that says so, and the report goes on.
            Writer.WriteHeading(Title, 2, 0);
            Writer.WriteBold(PictureLeftOutText(Title), 1);
            Writer.NewParagraph();
        }
    };
    // As in the printed report: the check and reinforcement plots hold every combination and name none.
    WalkReportPictures(source, Structure, false, prepare, place);
}

bool Chosen(const TPrintAlgemeneGegevens_Halbek& P, int32_t Structure)
{
    return Structure >= 1 && static_cast<size_t>(Structure) <= P.StructureSelection.size() &&
           P.StructureSelection[static_cast<size_t>(Structure - 1)] != 0;
}

// View 1 in the plane projection the sketches are laid out in; back in its own projection afterwards.
class TSketchProjection {
public:
    TSketchProjection() : FSaved(ViewProjectionType(1))
    {
        SetViewProjectionType(1, kSketchProjection);
        SetUpViewTransform(1);
        ProjectView(1);
    }
    ~TSketchProjection()
    {
        SetViewProjectionType(1, FSaved);
        SetUpViewTransform(1);
        ProjectView(1);
    }
    TSketchProjection(const TSketchProjection&) = delete;
    TSketchProjection& operator=(const TSketchProjection&) = delete;

private:
    static constexpr int kSketchProjection = 3;
    int FSaved;
};

} // namespace

void SetRtfPictureTextMeasure(TTextMeasure Measure)
{
    PictureMeasure() = std::move(Measure);
}

double ScreenPixelsToRtfCm(int32_t Pixels)
{
    return Pixels * 2.54 / std::max(1, ReportScreenPixelsPerInch) * 10.0 / 8.0;
}

std::vector<double> RtfColumnEdges(const std::vector<std::vector<std::string>>& Rows, size_t Columns, int32_t Extra)
{
    // Measured in the report font on a surface of the screen's resolution: the device may be on no canvas
    // at all while an RTF is written, or on one of another scale.
    TMetafile surface(1, 1, std::max(1, ReportScreenPixelsPerInch));
    TMetafileCanvas measure(surface, PictureMeasure());
    const TDeviceRun run(&measure);
    DeviceScale = 1;
    ScaleFontSizes = false;
    CurrentFontIndex = ReportFontIndex;
    CurrentFontSize = ReportFontSize > 0 ? ReportFontSize : 10;
    std::vector<double> edges;
    int32_t at = 0;
    for (size_t c = 0; c < Columns; ++c) {
        int32_t widest = 0;
        for (const auto& row : Rows)
            if (c < row.size())
                widest = std::max(widest, DevTextWidth(row[c]));
        at += widest + Extra + 1;
        edges.push_back(ScreenPixelsToRtfCm(at));
    }
    return edges;
}

void WriteLoadDescentTables(TRtfFile& Writer, int32_t Structure)
{
    const std::vector<TLoadDescentBlock> blocks = CollectLoadDescentBlocks();
    if (blocks.empty())
        return;
    Writer.WriteHeading(StructureName(Structure) + ": " + TableText(0), 2, 1);
    bool first = true;
    for (const TLoadDescentBlock& block : blocks) {
        if (!first)
            Writer.NewParagraph();
        first = false;
        const int textNr = block.Bar ? (block.Numbers.size() < 2 ? 625 : 624) : (block.Numbers.size() < 2 ? 627 : 626);
        std::string title;
        try {
            title = FormatOneString(Text(textNr), block.Numbers);
        } catch (...) {
            title = block.Numbers;
        }
        // The block's title line heads its table and stays on the page of the table's first rows.
        Writer.WriteHeading(title, 0, 0);
        Writer.WriteTable(block.Rows, RtfColumnEdges(block.Rows, 7, 15), kCellGap, block.Rows.size() - 1, 1);
        if (!block.Bar || block.SpreadLength < kNoLength)
            continue;
        const double total = TextToReal(block.Rows.back()[6]);
        std::string line1;
        try {
            line1 = FormatOneString(FormatOneString(Text(623), FormatQuantity(kLengthCode, block.SpreadLength)),
                                    Unit(kLengthCode).Label);
        } catch (...) {
            line1 = FormatQuantity(kLengthCode, block.SpreadLength) + " " + Unit(kLengthCode).Label;
        }
        Writer.WriteBold(line1, 1);
        Writer.NewParagraph();
        const double q = total * Unit(kWeightCode).Factor / block.SpreadLength;
        Writer.WriteBold(Text(600) + ": " + FormatQuantity(kLineLoadCode, q) + " " + Unit(kLineLoadCode).Label, 1);
        Writer.NewParagraph();
        Writer.NewParagraph();
    }
}

void WriteCombinationList(TRtfFile& Writer, int32_t Structure)
{
    Writer.WriteHeading(StructureName(Structure) + ": " + Text(233), 2, 1);
    const std::vector<std::vector<std::string>> rows = CombinationTableCells();
    Writer.WriteTable(rows, RtfColumnEdges(rows, rows[0].size(), 15), kCellGap, 0, 1);
    if (const std::string note = DynamicCombinationsNote(); !note.empty()) {
        Writer.WriteText(note);
        Writer.NewParagraph();
    }
}

void WriteQuantityEstimate(TRtfFile& Writer, const TPrintAlgemeneGegevens_Halbek& Options)
{
    std::vector<bool> flags;
    for (const uint8_t f : Options.StructureSelection)
        flags.push_back(f != 0);
    // Steel, concrete, reinforcing steel, timber: heading, the line above the table, the table.
    const struct {
        int32_t Material;
        int Heading, Line;
    } tables[] = {{1, 610, 0}, {3, 611, 20423}, {4, 0, 20424}, {2, 612, 0}};
    // Every collector leaves out the same structures: the first says which, and why.
    std::vector<std::string> leftOut;
    for (const auto& t : tables) {
        TEstimateGrid rows;
        CollectQuantityEstimate(t.Material, rows, flags, ReportProject(), &t == tables ? &leftOut : nullptr);
        if (rows.size() < 2)
            continue;
        const size_t dataEnd = rows.size();
        AddEstimateTotals(rows, t.Material == 1);
        // The heading and the line above the table stay on the page of the table's first rows.
        if (t.Heading) {
            Writer.WriteHeading(Text(t.Heading), 2, 1);
            Writer.KeepWithNext(1);
            Writer.NewParagraph();
        }
        if (t.Line)
            Writer.WriteHeading(GetIndexedText(t.Line / 50, t.Line % 50), 0, 0);
        Writer.WriteTable(rows, RtfColumnEdges(rows, rows[0].size(), 20), kCellGap, dataEnd, 1);
    }
    // The structures left out are said under the estimate's own heading, not under the last table's.
    if (!leftOut.empty())
        Writer.WriteHeading(Text(kEstimateTitleText), 2, 1);
    for (const std::string& line : leftOut) {
        Writer.WriteText(line);
        Writer.NewParagraph();
    }
}

void WriteReinforcementSketches(TRtfFile& Writer, const TPrintAlgemeneGegevens_Halbek& Options)
{
    // The sketches are drawn in the sketch window's units, screen pixels, on a sheet large enough for any
    // group, and copied into a picture 700 wide and as high as the group needed.
    constexpr int32_t kSheet = 10000, kWidth = 700, kStartExtent = 72;
    constexpr int32_t kConcreteSlab = 3;
    const int32_t inch = std::max(1, ReportScreenPixelsPerInch);
    // The title comes with the first sketch and stays on its page, as a picture's title does: a project
    // without a sketch (no concrete bar) gets no title standing over nothing.
    bool titled = false;
    IReportProject& project = ReportProject();
    // The live model goes into its structure first, so that making the others live loses nothing.
    if (project.ActiveIndex() >= 1)
        project.Store(project.ActiveIndex());
    for (int32_t s = 1; s <= project.Count(); ++s) {
        if (!Chosen(Options, s))
            continue;
        const TReportStructureSwap live(project, s, false);
        const TReportStructureInfo info = project.Info(s);
        const double factor = info.StructureKind == kConcreteSlab ? info.RepeatSpacing : 0.0;
        int32_t groups = 0;
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b])
                groups = std::max(groups, BarTable[b]->MemberNumber);
        for (int32_t g = 1; g <= groups; ++g) {
            TMetafile sheet(kSheet, kSheet, inch);
            int32_t Y = 0, extent = kStartExtent, group = g, lines = 0;
            {
                TMetafileCanvas canvas(sheet, PictureMeasure());
                const TDeviceRun run(&canvas);
                DeviceScale = 1;
                DevSetOrigin(0, 0);
                DevSetFontSize(ReportFontSize > 0 ? ReportFontSize : 10);
                DevSetPenSize(1, 1);
                const TSketchProjection projection;
                const int32_t lh = std::max(1, ReportLineHeight);
                PrintMemberGroupReinforcement(Y, extent, group, lines, 0, 0, 0, lh, lh, canvas, factor, false, s,
                                              false);
            }
            if (Y <= 0)
                continue;
            if (!titled) {
                Writer.KeepWithNext(2);
                Writer.WriteHeading(GetLanguageText(0, kSketchTitleText, CurrentLanguage), 2, 1);
                titled = true;
            }
            TWmfWriter picture(kWidth, extent, inch, PictureMeasure());
            ReplayCanvasCalls(sheet.Calls, picture);
            Writer.WriteMetafile(picture.MetafileBytes(), kWidth, extent, inch);
        }
    }
}

void WriteCalculationReportRtf(TRtfFile& Writer, const TRtfReportRequest& Request)
{
    const TPrintAlgemeneGegevens& O = Request.Report.Options;
    const TPrintAlgemeneGegevens_Halbek& P = Request.Report.ProjectOptions;
    IReportProject& project = ReportProject();
    // The live model goes into its structure first; every swap below makes it live again afterwards.
    const int32_t active = project.ActiveIndex();
    if (active >= 1)
        project.Store(active);
    int32_t last = 0;
    // Pictures: per chosen structure.
    for (int32_t s = 1; s <= project.Count(); ++s) {
        if (!Chosen(P, s))
            continue;
        // The structure is the active one while its pictures are drawn, as in the printed report: the
        // drawing takes the legend (a slab's width, a repeating structure's frames) of the active structure.
        const TReportStructureSwap live(project, s);
        const TKeepMarks marks;
        WritePictures(Writer, Request, s);
    }
    {
        // Lists: per chosen structure its load descents and its combination factors.
        for (int32_t s = 1; s <= project.Count(); ++s) {
            if (!Chosen(P, s))
                continue;
            const TReportStructureSwap live(project, s, false);
            const TKeepMarks marks;
            if (P.PrintLoadDescent)
                WriteLoadDescentTables(Writer, s);
            // The combinations are input: their list is written with or without results.
            if (O.PrintCombinations)
                WriteCombinationList(Writer, s);
            last = s;
        }
    }
    // Design: the material sections and the quantity estimate over the chosen structures.
    (void)last;
    if (O.PrintDesignParameters || O.PrintCombinations || P.PrintQuantities) {
        const TKeepMarks marks;
        if (O.PrintConcrete)
            WriteConcreteMaterialPageRtf(Writer, 2, P, active);
        if (O.PrintSteel)
            WriteSteelMaterialPageRtf(Writer, 2, P, active);
        if (O.PrintTimber)
            WriteTimberMaterialPageRtf(Writer, 2, P, active);
        if (P.PrintQuantities)
            WriteQuantityEstimate(Writer, P);
    }
    if (P.PrintReinforcementSketch)
        WriteReinforcementSketches(Writer, P);
}

} // namespace veltrik
