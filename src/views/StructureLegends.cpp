#include "views/StructureLegends.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "model/DesignDrawingHelpers.h"
#include "model/TInstellingen.h"
#include "platform/BuiltInBitmaps.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"
#include "views/ViewText.h"

namespace veltrik {

namespace {

constexpr int kTitleRepeated = 639;
constexpr int kLabelRepeated = 640;
constexpr int kTitleSlab = 647;
constexpr int kDeflectionWarning = 689;
constexpr int kWarningIcon = 5000;
constexpr int32_t kCornerGap = 25;
constexpr int32_t kLegendLeft = 10;
constexpr int32_t kRepeatedStructure = 2;
constexpr int32_t kConcreteSlab = 3;
constexpr int kAnalysisStep = 3;
constexpr QuantityCode kLength = 10001;
constexpr TColor kWarningRed = 255;

int32_t Round(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

std::string Text(int Number) { return GetLanguageText(0, Number, CurrentLanguage); }

double Scale() { return DeviceScale > 0 ? DeviceScale : 1; }

// Text width in drawing units.
int32_t Width(const std::string& s) { return Round(DeviceCanvas->TextExtent(s).Cx / Scale()); }

bool InvertedFirstView(int32_t WindowKind)
{
    return DeviceCanvas && DeviceCanvas->PenMode() == TPenMode::Copy && Instellingen &&
           Instellingen->GetBlackBackground(1) != 0 && WindowKind == 1;
}

// Texts placed through the device: right- or left-aligned with their baseline at (X, Y) in drawing units.
void TextAt(int32_t X, int32_t Y, const std::string& s, bool RightAligned)
{
    const TPoint p = DevMapPoint(X, Y);
    const int32_t w = DeviceCanvas->TextExtent(s).Cx;
    DeviceCanvas->TextOut(RightAligned ? p.X - w : p.X, p.Y, s, TTextAnchor::Baseline);
}

void FillAndFrame(const TRect& Box, int32_t WindowKind)
{
    DevFillRect(Box, InvertedFirstView(WindowKind) ? clBlack : clWhite);
    DevFrameRect(Box);
}

// Everything a legend changes on the canvas, put back also when drawing fails.
class TCanvasKeep {
public:
    explicit TCanvasKeep(ICanvas& C) : FC(C), FPen(C.PenColor()), FBrush(C.BrushStyle()) {}
    ~TCanvasKeep()
    {
        FC.SetPenColor(FPen);
        FC.SetBrushStyle(FBrush);
        FC.SetBackgroundMode(TBackgroundMode::Transparent);
        FC.SetFontColor(clBlack);
        DevSetFont(FFont);
        DevSetFontSize(FSize);
    }

private:
    ICanvas& FC;
    TColor FPen;
    TBrushStyle FBrush;
    int FFont = CurrentFontIndex, FSize = CurrentFontSize;
};

void RegisterWarningIcon()
{
    // A red-framed warning sign is drawn from this black-on-white picture: an exclamation mark, 16 x 16.
    static const bool registered = [] {
        const std::vector<std::string> rows = {
            ".......##.......", "......####......", "......#..#......", ".....#....#.....",
            ".....#.##.#.....", "....#..##..#....", "....#..##..#....", "...#...##...#...",
            "...#...##...#...", "..#....##....#..", "..#..........#..", ".#.....##.....#.",
            ".#.....##.....#.", "#..............#", "################", "................"};
        RegisterBuiltInBitmap(kWarningIcon + 1000, rows);
        return true;
    }();
    (void)registered;
}

} // namespace

void DrawStructureLegendBox(int32_t Left, int32_t Bottom, int32_t StructureType, TRect& Box, double Width_,
                            int32_t Count, int32_t WindowKind)
{
    if (!DeviceCanvas)
        return;
    const int32_t m = TextLineHeight;
    const std::string value = FormatQuantityShort(kLength, Width_) + " " + UnitTable[kLength - kFirstQuantityCode].Label;
    const int32_t y0 = Bottom - m / 2;
    if (StructureType == kRepeatedStructure) {
        const std::string title = Text(kTitleRepeated);
        std::string label = Text(kLabelRepeated);
        label = label.size() >= 3 ? label.substr(0, label.size() - 3) : std::string();
        auto [first, second] = SplitCaptionAtMiddle(label);
        first += " : ";
        if (!second.empty())
            second += "   ";
        const std::string number = std::to_string(Count);
        const int32_t W1 = Round(std::max({DeviceCanvas->TextExtent(first).Cx, DeviceCanvas->TextExtent(second).Cx,
                                           DeviceCanvas->TextExtent(title).Cx}) /
                                 Scale()) +
                           m;
        const int32_t W =
            W1 + Round(std::max(DeviceCanvas->TextExtent(value).Cx, DeviceCanvas->TextExtent(number).Cx) / Scale()) + m;
        const int32_t H = Round(2.0 * m) + m;
        Box = {Left, Bottom - H, Left + W, Bottom};
        FillAndFrame(Box, WindowKind);
        TextAt(Left + W1, y0 - m, title, true);
        TextAt(Left + W1, y0 - m, number, false);
        if (second.empty()) {
            TextAt(Left + W1, y0, first, true);
        } else {
            TextAt(Left + W1, y0 - Round(m / 4.0), first, true);
            TextAt(Left + W1, y0 + Round(m / 4.0), second, true);
        }
        TextAt(Left + W1, y0, value, false);
        return;
    }
    if (StructureType == kConcreteSlab) {
        const std::string title = Text(kTitleSlab);
        const int32_t W1 = Width(title) + m;
        const int32_t W = W1 + Width(value) + m;
        const int32_t H = Round(double(m)) + m;
        Box = {Left, Bottom - H, Left + W, Bottom};
        FillAndFrame(Box, WindowKind);
        TextAt(Left + W1, y0, title, true);
        TextAt(Left + W1, y0, value, false);
    }
}

void DrawDeflectionWarningBox(int32_t Right, int32_t Bottom, int32_t LegendRight, int32_t LegendTop, double Limit)
{
    if (!DeviceCanvas)
        return;
    const int32_t m = TextLineHeight;
    const std::string message = FormatOneString(Text(kDeflectionWarning), std::to_string(Round(Limit)));
    const auto [first, second] = SplitCaptionAtMiddle(message);
    RegisterWarningIcon();
    const std::optional<TDeviceBitmap> icon = LoadBitmapNr(kWarningIcon);
    const std::optional<TDecodedBitmap> pixels = BuiltInBitmap(kWarningIcon + 1000);
    const int32_t iw = pixels ? pixels->Width : 16, ih = pixels ? pixels->Height : 16;
    const int32_t W = iw + m + Round(std::max(DeviceCanvas->TextExtent(first).Cx, DeviceCanvas->TextExtent(second).Cx) /
                                     Scale()) +
                      m;
    const int32_t H = Round(2.0 * m) + m;
    if (Right - W < LegendRight)
        Bottom = LegendTop - m;
    const TRect box{Right - W, Bottom - H, Right, Bottom};
    FillAndFrame(box, 0);
    const int32_t left = box.Left + m;
    const int32_t top = box.Top + (H - ih) / 2;
    if (icon)
        DevDrawBitmap(*icon, {left, top, left + iw, top + ih});
    TextAt(box.Left + iw + m, Bottom - m / 2 - m, first, false);
    TextAt(box.Left + iw + m, Bottom - m / 2, second, false);
}

void DrawStructureLegends(int32_t WindowKind, bool FlagA, bool FlagB, TRect& LegendRect, int32_t StructureIndex)
{
    LegendRect = {};
    if (!DeviceCanvas)
        return;
    const TGeometryCollection* project = FindGeometryCollection();
    if (!project)
        return;
    const int32_t index = StructureIndex == -1 ? project->ActiveIndex() : StructureIndex;
    const TGeometry* geometry = project->GetGeometry(index);
    if (!geometry)
        return;
    const TRect view = WindowRects[static_cast<size_t>(std::clamp(CurrentView, 1, 5))];
    const double height = view.Bottom - view.Top, width = view.Right - view.Left;
    if (geometry->StructureKind == kRepeatedStructure || geometry->StructureKind == kConcreteSlab) {
        TCanvasKeep keep(*DeviceCanvas);
        DevSetColor(clBlack);
        DevSetFont(CurrentFontIndex);
        DevSetFontSize(CurrentFontSize);
        DeviceCanvas->SetBackgroundMode(TBackgroundMode::Transparent);
        DeviceCanvas->SetFontColor(InvertedFirstView(WindowKind) ? clWhite : clBlack);
        DeviceCanvas->SetBrushStyle(TBrushStyle::Clear);
        DrawStructureLegendBox(kLegendLeft, Round(height) - kCornerGap, geometry->StructureKind, LegendRect,
                               geometry->RepeatSpacing, geometry->RepeatCount, WindowKind);
    }
    const bool analysisStep = FlagA ? MainWindowLink().GetCurrentStep() == kAnalysisStep : FlagB;
    if (WindowKind != 3 || !analysisStep || !ResultsAvailable || geometry->DeflectionOK)
        return;
    TCanvasKeep keep(*DeviceCanvas);
    DevSetColor(kWarningRed);
    DeviceCanvas->SetFontColor(kWarningRed);
    DeviceCanvas->SetBackgroundMode(TBackgroundMode::Transparent);
    DeviceCanvas->SetBrushStyle(TBrushStyle::Clear);
    DrawDeflectionWarningBox(Round(width) - kCornerGap, Round(height) - kCornerGap, LegendRect.Right, LegendRect.Top,
                             geometry->DeflectionLimit);
}

} // namespace veltrik
