#include "mainwindow/ReportPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "base/DrawingDevice.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "base/TPrintPreviewBox.h"
#include "files/ReportSettings.h"
#include "mainwindow/VersionCheck.h"
#include "model/FileState.h"
#include "views/ViewText.h"

namespace veltrik {

int32_t ReportLeftMargin = 0;
int32_t ReportRightMargin = 0;
int32_t ReportTopMargin = 0;
int32_t ReportBottomMargin = 0;
int32_t ReportPageWidth = 0;
int32_t ReportPageHeight = 0;
int32_t ReportLineHeight = 0;
int32_t ReportTextHeight = 4;
bool ReportToPreview = false;
bool ReportUnscaledFonts = false;
int32_t ReportPageCounter = 0;
TColor ReportGridColour = 0xC0C0C0; // silver
int32_t ReportPrinterPageWidth = FallbackPageWidth;
int32_t ReportPrinterPageHeight = FallbackPageHeight;
TPrintPreviewBox* ReportPreviewBox = nullptr;

namespace {

constexpr int kVersionText = 6502;
const std::string kPartSeparator = "&[->]";

bool AnyFieldShown(const TPageHeaderLayout& layout)
{
    for (const THeaderField& f : layout.Fields)
        if (f.Used)
            return true;
    return false;
}

std::string FieldText(const THeaderField& f)
{
    if (!f.Used)
        return {};
    const int32_t kind = f.Kind;
    switch (kind) {
    case 1:
        return ShortDateText(std::time(nullptr));
    case 2:
        return CurrentFileName;
    case 3:
        return std::to_string(static_cast<int32_t>(f.FirstPage) + ReportPageCounter);
    case 4: {
        const size_t n = f.Text[0];
        return std::string(reinterpret_cast<const char*>(f.Text + 1), n);
    }
    default:
        return {};
    }
}

void DrawParts(const std::string& left, const std::string& middle, const std::string& right, int32_t y)
{
    const int32_t L = ReportLeftMargin, W = ReportPageWidth;
    if (!left.empty())
        DrawTextLeft(false, L, y, left, false);
    if (!middle.empty())
        DrawTextCentred(false, L + W / 2, y, middle, false);
    if (!right.empty())
        DrawTextRight(false, L + W, y, right, false);
}

void DrawFields(const TPageHeaderLayout& layout, int32_t y)
{
    DrawParts(FieldText(layout.Fields[0]), FieldText(layout.Fields[1]), FieldText(layout.Fields[2]), y);
}

void DrawLine(const std::string& line, int32_t y)
{
    DrawParts(ExpandPageFieldLine(line, 1), ExpandPageFieldLine(line, 2), ExpandPageFieldLine(line, 3), y);
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Text 6502 with its one number specifier given the version; a text without a valid specifier stands as
// it is, so that no language file can steer the formatting.
std::string VersionLine()
{
    const std::string format = GetIndexedText(kVersionText / 50, kVersionText % 50);
    const size_t at = format.find('%');
    if (at == std::string::npos)
        return format;
    size_t end = at + 1;
    while (end < format.size() && (std::isdigit(static_cast<unsigned char>(format[end])) || format[end] == '.'))
        ++end;
    if (end >= format.size() || (format[end] != 'f' && format[end] != 'g'))
        return format;
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", (ProgramVersion / 10) / 10.0);
    return format.substr(0, at) + number + format.substr(end + 1);
}

} // namespace

std::string ReportVersionLine()
{
    return VersionLine();
}

namespace {

int32_t PageSize(bool width)
{
    int32_t pixels = width ? ReportPrinterPageWidth : ReportPrinterPageHeight;
    if (ReportToPreview && ReportPreviewBox)
        pixels = width ? ReportPreviewBox->PageWidth() : ReportPreviewBox->PageHeight();
    return DeviceScale > 0 ? static_cast<int32_t>(std::nearbyint(pixels / DeviceScale)) : pixels;
}

// The room a title keeps from the sides of its band, and the smallest font a long title is written in.
constexpr int32_t kTitlePadding = 4;
constexpr int kSmallestTitleFont = 5;

int32_t BoldTextWidth(const std::string& s)
{
    int32_t w = 0, h = 0;
    MeasureText(false, true, s, w, h);
    return w;
}

// The title as it stands when it fits Width, else on the two lines that leave the wider narrowest.
std::vector<std::string> TitleBandLines(const std::string& Title, int32_t Width)
{
    if (BoldTextWidth(Title) <= Width)
        return {Title};
    // Two lines, cut at the blank that leaves the wider of them narrowest.
    std::vector<std::string> best;
    int32_t bestWidth = 0;
    for (size_t at = Title.find(' '); at != std::string::npos; at = Title.find(' ', at + 1)) {
        const std::string first = Title.substr(0, at), second = Title.substr(at + 1);
        if (first.empty() || second.empty())
            continue;
        const int32_t w = std::max(BoldTextWidth(first), BoldTextWidth(second));
        if (best.empty() || w < bestWidth) {
            best = {first, second};
            bestWidth = w;
        }
    }
    if (best.empty())
        return {Title};
    return best;
}

} // namespace

bool HasPageHeader()
{
    return UseAdvancedHeader ? !AdvancedHeaderLines.empty() : AnyFieldShown(PageHeader);
}

bool HasPageFooter()
{
    return UseAdvancedFooter ? !AdvancedFooterLines.empty() : AnyFieldShown(PageFooter);
}

std::string ExpandPageFieldLine(const std::string& Line, int Part)
{
    std::string parts[3];
    const size_t first = Line.find(kPartSeparator);
    if (first == std::string::npos) {
        parts[0] = Line;
    } else {
        parts[0] = Line.substr(0, first);
        const std::string rest = Line.substr(first + kPartSeparator.size());
        const size_t second = rest.find(kPartSeparator);
        if (second == std::string::npos) {
            parts[2] = rest; // one separator: the text after it stands at the right
        } else {
            parts[1] = rest.substr(0, second);
            parts[2] = rest.substr(second + kPartSeparator.size());
        }
    }
    if (Part < 1 || Part > 3)
        return {};
    std::string s = parts[Part - 1];
    ReplaceAll(s, "&[Date]", ShortDateText(std::time(nullptr)));
    for (size_t at = s.find("&[Page"); at != std::string::npos; at = s.find("&[Page", at + 1)) {
        if (at + 11 > s.size() || s[at + 10] != ']')
            continue;
        int32_t offset = 0;
        try {
            offset = TextToIntegerStrict(s.substr(at + 6, 4));
        } catch (...) {
            continue;
        }
        s.replace(at, 11, std::to_string(offset + ReportPageCounter));
    }
    ReplaceAll(s, "&[File]", CurrentFileName);
    const size_t slash = CurrentFileName.find_last_of("/\\");
    ReplaceAll(s, "&[FileN]", slash == std::string::npos ? CurrentFileName : CurrentFileName.substr(slash + 1));
    return s;
}

int32_t ReportPhysicalPageWidth()
{
    return PageSize(true);
}

int32_t ReportPhysicalPageHeight()
{
    return PageSize(false);
}

void BeginReportPage(bool NewPage)
{
    const int32_t savedLineHeight = TextLineHeight;
    if (NewPage && ReportPreviewBox) {
        ICanvas& canvas = ReportPreviewBox->NewPage();
        canvas.SetBrushStyle(TBrushStyle::Clear);
        DevSetCanvas(&canvas);
    }
    DevSetOrigin(0, 0);
    DevClipRect({0, 0, ReportPhysicalPageWidth(), ReportPhysicalPageHeight()});
    DevSetColor(0);
    const int32_t lh = ReportLineHeight, th = ReportTextHeight;
    const int32_t L = ReportLeftMargin, T = ReportTopMargin, W = ReportPageWidth, H = ReportPageHeight;
    if (HasPageHeader()) {
        DevMoveTo(L, T - 2);
        DevLineTo(L + W, T - 2);
        if (!UseAdvancedHeader) {
            DrawFields(PageHeader, T - 2 - th);
        } else {
            const auto n = static_cast<int32_t>(AdvancedHeaderLines.size());
            for (int32_t i = 1; i <= n; ++i)
                DrawLine(AdvancedHeaderLines[static_cast<size_t>(i - 1)], T - 2 - th - (n - i) * lh);
        }
    }
    const int32_t B = T + H + 2 * lh;
    int32_t versionY = B + lh - th;
    if (HasPageFooter()) {
        DevMoveTo(L, B + 2);
        DevLineTo(L + W, B + 2);
        if (!UseAdvancedFooter) {
            DrawFields(PageFooter, B + lh + 2 - th);
            versionY = B + 2 * lh + 2 - th;
        } else {
            const auto n = static_cast<int32_t>(AdvancedFooterLines.size());
            for (int32_t i = 1; i <= n; ++i)
                DrawLine(AdvancedFooterLines[static_cast<size_t>(i - 1)], B + i * lh + 2 - th);
            versionY = B + lh + n * lh + 2 - th;
        }
    }
    const int size = CurrentFontSize;
    CurrentFontSize = size - 2;
    DrawTextCentred(false, L + W / 2, versionY, VersionLine(), false);
    CurrentFontSize = size;
    ++ReportPageCounter;
    TextLineHeight = savedLineHeight;
}

void ReportTextRight(int32_t X, int32_t Y, const std::string& Text, bool Bold)
{
    DrawTextRight(false, X, Y, Text, Bold);
}

void ReportTextLeft(int32_t X, int32_t Y, const std::string& Text, bool Bold)
{
    DrawTextLeft(false, X, Y, Text, Bold);
}

void DrawReportTitleBand(const std::string& Title, int32_t BandHeight)
{
    const TRect band{0, 0, ReportPageWidth, 2 * BandHeight - 2};
    DevEraseRect(band);
    // A title wider than the band would run out of its frame and off the paper: it goes on two lines, and
    // where these are still too wide (or a single word is), in a smaller font until it fits.
    const int32_t room = ReportPageWidth - 2 * kTitlePadding;
    std::vector<std::string> lines = TitleBandLines(Title, room);
    if (lines.size() == 1 && BoldTextWidth(Title) <= room) {
        DrawTextCentredBoth(false, ReportPageWidth / 2, BandHeight - 1 - ReportTextHeight / 2, Title, true);
        DevFrameRect(band);
        return;
    }
    const int size = CurrentFontSize;
    const auto widest = [&] {
        int32_t w = 0;
        for (const std::string& line : lines)
            w = std::max(w, BoldTextWidth(line));
        return w;
    };
    while (CurrentFontSize > kSmallestTitleFont && widest() > room) {
        --CurrentFontSize;
        lines = TitleBandLines(Title, room);
    }
    // The lines share the band's height, each on a baseline a little below the middle of its share.
    int32_t w = 0, h = 0;
    MeasureText(false, true, "Xg", w, h);
    const int32_t share = (2 * BandHeight - 2) / static_cast<int32_t>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t middle = static_cast<int32_t>(i) * share + share / 2;
        DrawTextCentred(false, ReportPageWidth / 2, middle + h * 3 / 10, lines[i], true);
    }
    CurrentFontSize = size;
    DevFrameRect(band);
}

} // namespace veltrik
