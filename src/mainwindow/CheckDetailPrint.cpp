#include "mainwindow/CheckDetailPrint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "base/DrawingDevice.h"
#include "base/TPrintPreviewBox.h"
#include "codes/CheckReportRtf.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/TPrintNorm.h"
#include "mainwindow/ReportPage.h"
#include "model/StructureTables.h"
#include "report/GoverningBars.h"
#include "views/ViewText.h"

namespace veltrik {

namespace {

constexpr int kArrowBitmap = 137;
constexpr int32_t kGap = 20;

int32_t Round(double v)
{
    return static_cast<int32_t>(std::nearbyint(v));
}

// The running position of one bar's block: the report's line and the row inside the block.
struct TBlockCursor {
    int32_t& LineNo;
    int32_t Capacity, Left, Top, L, HalfTitle;
    const std::string& Title;
    int32_t Row = 1;

    int32_t Y() const { return Row * L - ReportTextHeight; }

    void DrawTitle(bool Erase) const
    {
        const TRect band{0, 0, ReportPageWidth, 2 * HalfTitle - 2};
        if (Erase)
            DevEraseRect(band);
        DrawTextCentredBoth(false, ReportPageWidth / 2, HalfTitle - 1 - ReportTextHeight / 2, Title, true);
        DevFrameRect(band);
    }
    void PageBreak()
    {
        BeginReportPage(true);
        LineNo = 1;
        Row = 1;
        DevSetOrigin(-Left, -Top);
        DrawTitle(false);
        DevSetOrigin(-Left, -(2 * HalfTitle + Top));
    }
    // One row further; a new page (with the title) when the line passes Limit.
    void Advance(int32_t Rows, int32_t Limit)
    {
        Row += Rows;
        LineNo += Rows;
        if (LineNo > Limit)
            PageBreak();
    }
};

void DrawParts(const std::vector<std::string>& parts, int32_t y)
{
    int32_t x = 0;
    for (const std::string& p : parts) {
        DrawTextLeft(false, x, y, p, false);
        x += DevTextWidth(p) + kGap;
    }
}

void PrintBuiltInPage(const TCheckPage& page, int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t Top,
                      int32_t L, int32_t HalfTitle, const std::optional<TDeviceBitmap>& arrow)
{
    const int32_t T = (2 * HalfTitle + L - 1) / std::max(1, L);
    ++LineNo;
    if (LineNo > Capacity - 1) {
        BeginReportPage(true);
        LineNo = 1;
    }
    TBlockCursor c{LineNo, Capacity, Left, Top, L, HalfTitle, page.Title};
    DevSetOrigin(-Left, -(Top + (LineNo - 1) * L));
    c.DrawTitle(true);
    DevSetOrigin(-Left, -(2 * HalfTitle + Top + (LineNo - 1) * L));
    if (L < 20) {
        c.Row = 2;
        ++LineNo;
    }

    DrawParts(page.DataParts, c.Y());
    if (page.Stability) {
        c.Advance(1, Capacity);
        DrawParts({page.BucklingParts[0], page.BucklingParts[1], "(" + page.BucklingSource + ")"}, c.Y());
        for (const std::string& r : page.RestraintParts) {
            c.Advance(1, Capacity);
            std::vector<std::string> parts{r + " " + CheckPageLengthUnit()};
            if (page.Steel)
                parts.push_back(page.RestraintFactors);
            DrawParts(parts, c.Y());
        }
    }
    c.Row += 1;
    LineNo += 1;

    // The list's columns are measured in the standard font, bold, as it is drawn.
    DevSetFont(1);
    DevSetFontSize(9);
    DevSetFontStyle(1);
    int32_t w1 = 0, w2 = 0;
    for (const TCheckPageRow& row : page.Rows) {
        w1 = std::max(w1, DevTextWidth(row.Name));
        w2 = std::max(w2, DevTextWidth(row.Ratio));
    }
    DevSetFontStyle(0);
    for (const TCheckPageRow& row : page.Rows) {
        c.Advance(1, Capacity);
        const int32_t y = c.Y();
        DrawTextLeftStandardFont(false, 10, y, row.Name, row.Governing);
        DrawTextRightStandardFont(false, w1 + 10 + 10 + w2, y, row.Ratio, row.Governing);
        if (row.Governing && arrow)
            DevDrawBitmap(*arrow, TRect{0, y - 8, 5, y + 1});
    }
    for (const TCheckPageBlock& blk : page.Blocks) {
        c.Advance(2, Capacity - 1);
        DrawTextLeftStandardFont(false, 10, c.Y(), blk.Heading, true);
        for (const std::string& line : blk.Lines) {
            c.Advance(1, Capacity);
            DrawTextLeftStandardFont(false, 10, c.Y(), line, false);
        }
    }
    LineNo += T + 1;
}

void PrintNotePage(int32_t bar, bool strength, bool all, int32_t& LineNo, int32_t Left, int32_t Top, int32_t L)
{
    ICanvas* canvas = nullptr;
    DevGetCanvas(canvas);
    if (!canvas)
        return;
    // The note draws in device pixels: report units times the page's scale.
    const double s = DeviceScale;
    const int32_t pageWidth = ReportPrinterPageWidth, pageHeight = ReportPrinterPageHeight;
    std::unique_ptr<TPrintNorm> note =
        MakeCheckNoteWriter(bar, canvas, s, pageWidth, pageHeight, Round(Left * s), Round(ReportRightMargin * s),
                            Round(Top * s), Round((LineNo * L + Top + 2) * s));
    if (!note)
        return;
    // The note's further pages are pages of the report: the report's page start gives them its header,
    // footer and version line, as every other page of the report has them, once.
    const TNoteReportPage keptPage = NoteReportPage;
    NoteReportPage = TNoteReportPage{};
    NoteReportPage.ToPreview = true;
    NoteReportPage.OwnerFramesPages = true;
    NoteReportPage.NewPreviewPage = [] {
        BeginReportPage(true);
        ICanvas* next = nullptr;
        DevGetCanvas(next);
        return next;
    };
    try {
        if (strength)
            note->PrintStrengthNote(bar, all);
        else
            note->PrintStabilityNote(bar, all);
    } catch (...) {
        NoteReportPage = keptPage;
        throw;
    }
    NoteReportPage = keptPage;
    LineNo = Round((note->NextLineY() / s - Top - 2) / std::max(1, L)) + 1;
}

// The saved check texts go back in force however the call ends.
class TKeepTexts {
public:
    TKeepTexts() : FSaved(SteelCheckTexts) {}
    ~TKeepTexts() { SteelCheckTexts = FSaved; }
    TKeepTexts(const TKeepTexts&) = delete;
    TKeepTexts& operator=(const TKeepTexts&) = delete;

private:
    TSteelCheckTextState FSaved;
};

void PrintPages(bool strength, int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t Top, int32_t L,
                int32_t HalfTitle, const TPrintAlgemeneGegevens& Options, int32_t BarNo, bool SingleFlag)
{
    DevSetOrigin(0, 0);
    DevClipRect(TRect{0, 0, ReportPhysicalPageWidth(), ReportPhysicalPageHeight()});
    if (BarNo > BarCount)
        BarNo = -1;
    TCheckReportScope scope;
    scope.Maxima = Options.Option25 != 0;
    scope.MaximaCount = Options.Value26;
    scope.MarkMaxima = [](int32_t criterion, int32_t n) { MarkGoverningBars(criterion, 0, n, false); };
    if (!MarkCheckReportBars(BarNo, strength, scope))
        return;
    const bool single = BarNo >= 1 && SingleFlag;
    const std::optional<TDeviceBitmap> arrow = LoadBitmapNr(kArrowBitmap);
    const TKeepTexts kept;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b] || !BarTable[b]->WorkFlag)
            continue;
        switch (CheckPageFormOf(b, strength)) {
        case TCheckPageForm::BuiltIn:
            PrintBuiltInPage(BuildCheckPage(b, strength, single, true), LineNo, Capacity, Left, Top, L, HalfTitle,
                             arrow);
            break;
        case TCheckPageForm::Note:
            PrintNotePage(b, strength, single, LineNo, Left, Top, L);
            break;
        case TCheckPageForm::None:
            break;
        }
    }
}

} // namespace

void PrintStrengthCheckPages(int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t Top, int32_t LineHeight,
                             int32_t HalfTitle, const TPrintAlgemeneGegevens& Options, int32_t BarNo,
                             bool SingleFlag)
{
    PrintPages(true, LineNo, Capacity, Left, Top, LineHeight, HalfTitle, Options, BarNo, SingleFlag);
}

void PrintStabilityCheckPages(int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t Top, int32_t LineHeight,
                              int32_t HalfTitle, const TPrintAlgemeneGegevens& Options, int32_t BarNo,
                              bool SingleFlag)
{
    PrintPages(false, LineNo, Capacity, Left, Top, LineHeight, HalfTitle, Options, BarNo, SingleFlag);
}

} // namespace veltrik
