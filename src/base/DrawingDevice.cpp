#include "base/DrawingDevice.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "base/MathHelpers.h"
#include "platform/BuiltInBitmaps.h"
#include "platform/Folders.h"
#include "platform/ScreenFonts.h"

namespace veltrik {

ICanvas* DeviceCanvas = nullptr;
double DeviceScale = 0;
TPoint DeviceOrigin;
bool ScaleFontSizes = false;
bool KeepFontSizes = false;
int CurrentFontIndex = 0;
int CurrentFontSize = 0;
TRect GlobalClipRect;
TRegion GlobalClipRegion;
const std::array<TColor, 16> DefaultColorTable{clBlack, clMaroon, clGreen, clOlive, clNavy,   clPurple,
                                                clTeal,  clGray,   clSilver, clRed,  clLime,   clYellow,
                                                clBlue,  clFuchsia, clAqua,  clWhite};
std::array<TColor, 16> ColorTable = DefaultColorTable;
std::array<TColor, 16> ProgramPalette{};

namespace {

constexpr double Pi = 3.1415926535898;
// Coordinates of the arc beyond this size are clamped; older graphics systems could not take more.
constexpr double ArcCoordinateLimit = 32000;
// The scale counts as the screen's within this distance of 1.
constexpr double ScreenScaleTolerance = 0.001;

int32_t Round32(double v)
{
    return RoundNearestEven32(v);
}

int32_t MapX(int32_t x)
{
    return Round32(x * DeviceScale) + DeviceOrigin.X;
}
int32_t MapY(int32_t y)
{
    return Round32(y * DeviceScale) + DeviceOrigin.Y;
}

bool IsScreenScale()
{
    return std::fabs(DeviceScale - 1) <= ScreenScaleTolerance;
}

// One side of the arc's rectangle: mapped, or clamped to +-32000 when the mapping would reach that size.
int32_t MapArcSide(int32_t side, int32_t origin)
{
    if (std::fabs(side * DeviceScale) + origin >= ArcCoordinateLimit)
        return side > 10 ? static_cast<int32_t>(ArcCoordinateLimit) : -static_cast<int32_t>(ArcCoordinateLimit);
    return Round32(side * DeviceScale) + origin;
}

bool FitsInt32(double v)
{
    return std::isfinite(v) && v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

} // namespace

void ResetDrawingDevice()
{
    DeviceCanvas = nullptr;
    DeviceScale = 0;
    DeviceOrigin = {};
    ScaleFontSizes = false;
    KeepFontSizes = false;
    CurrentFontIndex = 0;
    CurrentFontSize = 0;
    GlobalClipRect = {};
    GlobalClipRegion = TRegion();
    ColorTable = DefaultColorTable;
    ProgramPalette.fill(0);
}

void StartDrawingDevice()
{
    DeviceScale = 1;
    DeviceOrigin = {0, 0};
    // A zero rectangle would count as a clip rectangle with an empty region and hide every drawing until the
    // first paint; start without one.
    GlobalClipRect = NoClipRect;
}

TDeviceRun::TDeviceRun(ICanvas* Canvas)
    : FCanvas(DeviceCanvas), FScale(DeviceScale), FOrigin(DeviceOrigin), FScaleFonts(ScaleFontSizes),
      FKeepFonts(KeepFontSizes), FFontIndex(CurrentFontIndex), FFontSize(CurrentFontSize)
{
    DevSetCanvas(Canvas);
}

TDeviceRun::~TDeviceRun()
{
    // Assigned, not set: DevSetCanvas ignores nullptr, and no canvas before means none after.
    DeviceCanvas = FCanvas;
    DeviceScale = FScale;
    DeviceOrigin = FOrigin;
    ScaleFontSizes = FScaleFonts;
    KeepFontSizes = FKeepFonts;
    CurrentFontIndex = FFontIndex;
    CurrentFontSize = FFontSize;
}

void DevSetCanvas(ICanvas* canvas)
{
    if (canvas)
        DeviceCanvas = canvas;
}

void DevGetCanvas(ICanvas*& canvas)
{
    canvas = DeviceCanvas;
}

void DevSetOrigin(int32_t x, int32_t y)
{
    DeviceOrigin = {-Round32(x * DeviceScale), -Round32(y * DeviceScale)};
}

TPoint DevMapPoint(int32_t x, int32_t y)
{
    return {MapX(x), MapY(y)};
}

TRect DevMapRect(const TRect& r)
{
    return {MapX(r.Left), MapY(r.Top), MapX(r.Right), MapY(r.Bottom)};
}

void DevMoveTo(int32_t x, int32_t y)
{
    if (DeviceCanvas)
        DeviceCanvas->MoveTo(MapX(x), MapY(y));
}

void DevLineTo(int32_t x, int32_t y)
{
    if (DeviceCanvas)
        DeviceCanvas->LineTo(MapX(x), MapY(y));
}

void DevFrameRect(const TRect& r)
{
    DevMoveTo(r.Left, r.Top);
    DevLineTo(r.Right, r.Top);
    DevLineTo(r.Right, r.Bottom);
    DevLineTo(r.Left, r.Bottom);
    DevLineTo(r.Left, r.Top);
}

void DevFillRect(const TRect& r, TColor color)
{
    if (!DeviceCanvas)
        return;
    // The fill is solid whatever brush a drawing before left: a clear brush (the outlines of the section
    // sketches, a report's title band) would leave a legend's colour bands and the white under it unpainted.
    const TColor saved = DeviceCanvas->BrushColor();
    const TBrushStyle savedStyle = DeviceCanvas->BrushStyle();
    DeviceCanvas->SetBrushColor(color);
    DeviceCanvas->SetBrushStyle(TBrushStyle::Solid);
    DeviceCanvas->FillRect(DevMapRect(r));
    DeviceCanvas->SetBrushStyle(savedStyle);
    DeviceCanvas->SetBrushColor(saved);
}

void DevEraseRect(const TRect& r)
{
    DevFillRect(r, clWhite);
    DevSetColor(clBlack);
}

void DevFrameArc(const TRect& r, int startAngle, int arcAngle)
{
    if (!DeviceCanvas)
        return;
    const int32_t x1 = MapArcSide(r.Left, DeviceOrigin.X);
    const int32_t y1 = MapArcSide(r.Top, DeviceOrigin.Y);
    const int32_t x2 = MapArcSide(r.Right, DeviceOrigin.X);
    const int32_t y2 = MapArcSide(r.Bottom, DeviceOrigin.Y);
    const double cx = (double(x1) + x2) / 2, rx = (double(x2) - x1) / 2;
    const double cy = (double(y1) + y2) / 2, ry = (double(y2) - y1) / 2;
    // Angle 0 at the top, growing clockwise with y pointing down: the ray of angle a lies at a - 90 degrees
    // from the x axis.
    auto pointAt = [&](double degrees, TPoint& p) {
        const double a = (degrees - 90) * Pi / 180;
        const double px = cx + rx * std::cos(a), py = cy + ry * std::sin(a);
        if (!FitsInt32(px) || !FitsInt32(py))
            return false;
        p.X = std::clamp(Round32(px), std::min(x1, x2), std::max(x1, x2));
        p.Y = std::clamp(Round32(py), std::min(y1, y2), std::max(y1, y2));
        return true;
    };
    TPoint start, end;
    if (!pointAt(startAngle, start) || !pointAt(double(startAngle) + arcAngle, end))
        return; // a computation that overflows draws nothing
    if (arcAngle == 360)
        end = start; // the whole ellipse
    DeviceCanvas->Arc({x1, y1, x2, y2}, start, end, arcAngle >= 0);
}

void DevSetPenSize(int w, int h)
{
    if (!DeviceCanvas)
        return;
    int width = static_cast<int>(std::trunc(std::nearbyint((double(w) + h) / 2) * DeviceScale));
    if (width == 0)
        width = 1;
    DeviceCanvas->SetPenWidth(width);
}

void DevSetColor(TColor color)
{
    if (!DeviceCanvas)
        return;
    DeviceCanvas->SetPenColor(color);
    DeviceCanvas->SetFontColor(color);
}

// Selecting the program's palette had a meaning on 256-colour displays only; the colour is set as it is.
void DevSetPaletteColor(TColor color)
{
    DevSetColor(color);
}

void DevSetGrayLevel(uint8_t level)
{
    DevSetColor(level == 0 ? clWhite : level == 1 ? clSilver : clBlack);
}

void DevSetTextMode(uint8_t mode)
{
    if (!DeviceCanvas || mode > 1)
        return;
    DeviceCanvas->SetBackgroundMode(mode == 0 ? TBackgroundMode::Opaque : TBackgroundMode::Transparent);
}

void DevDrawText(const std::string& s)
{
    if (!DeviceCanvas)
        return;
    const TPoint at = DeviceCanvas->PenPos();
    DeviceCanvas->TextOut(at.X, at.Y, s, TTextAnchor::Baseline);
    DeviceCanvas->MoveTo(at.X + DeviceCanvas->TextExtent(s).Cx, at.Y);
}

void DevSetFont(int index)
{
    const auto& fonts = ScreenFonts();
    if (!DeviceCanvas || index < 0 || index >= static_cast<int>(fonts.size()))
        return;
    DeviceCanvas->SetFontName(fonts[static_cast<size_t>(index)]);
}

void DevSetFontSize(int size)
{
    if (!DeviceCanvas)
        return;
    const int points = ScaleFontSizes && !KeepFontSizes ? Round32(size * DeviceScale) : size;
    DeviceCanvas->SetFontSize(-points); // negative: the height of the character cell
}

void DevSetFontStyle(uint8_t style)
{
    if (!DeviceCanvas)
        return;
    unsigned s = 0;
    if (style & 1)
        s |= fsBold;
    if (style & 2)
        s |= fsItalic;
    if (style & 4)
        s |= fsUnderline;
    DeviceCanvas->SetFontStyle(s);
}

int DevTextWidth(const std::string& s)
{
    if (!DeviceCanvas || DeviceScale == 0)
        return 0;
    DevSetFont(CurrentFontIndex);
    DevSetFontSize(CurrentFontSize);
    return Round32(DeviceCanvas->TextExtent(s).Cx / DeviceScale) + 1;
}

void FindFontIndex(const std::string& name, int& index)
{
    index = 0;
    const auto& fonts = ScreenFonts();
    auto sameAscii = [](const std::string& a, const std::string& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i]))
                return false;
        }
        return true;
    };
    for (size_t i = 0; i < fonts.size(); ++i)
        if (sameAscii(fonts[i], name))
            index = static_cast<int>(i);
}

int DefaultFontIndex()
{
    int index = 0;
    FindFontIndex(std::fabs(DeviceScale - 1) < 1e-6 ? "MS Sans Serif" : "Arial", index);
    if (index == 0)
        FindFontIndex("System", index);
    return index;
}

namespace {

// The arrow that marks the governing check in the check lists and notes (picture 137, as 1137): a black
// triangle pointing right on white, 5 x 9.
constexpr int kCheckArrowPicture = 1137;

void RegisterProgramPictures()
{
    static const bool registered = [] {
        if (!HasBuiltInBitmap(kCheckArrowPicture))
            RegisterBuiltInBitmap(kCheckArrowPicture,
                                  {"#....", "##...", "###..", "####.", "#####", "####.", "###..", "##...", "#...."});
        return true;
    }();
    (void)registered;
}

} // namespace

std::optional<TDeviceBitmap> LoadBitmapNr(int nr)
{
    RegisterProgramPictures();
    // The scaled symbols have a second picture for print and preview, under their own number.
    const bool scaledSymbol = (nr >= 172 && nr <= 177) || nr == 236 || nr == 237;
    const bool useOwnNumber = nr == 178 || (scaledSymbol && !IsScreenScale());
    const int resource = useOwnNumber ? nr : nr + 1000;
    const std::string file = ProgramFolder() + "bitmaps/" + std::to_string(resource) + ".png";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        // Symbols the program carries in its code have no file.
        if (HasBuiltInBitmap(resource))
            return TDeviceBitmap{resource, {}};
        return std::nullopt;
    }
    return TDeviceBitmap{resource, file};
}

int DevDrawBitmap(const TDeviceBitmap& bitmap, const TRect& r)
{
    if (!DeviceCanvas)
        return 0;
    const TBrushStyle saved = DeviceCanvas->BrushStyle();
    DeviceCanvas->SetBrushStyle(TBrushStyle::Solid);
    const bool ok = DeviceCanvas->StretchBitmap(bitmap, {0, 0, r.Right - r.Left, r.Bottom - r.Top}, DevMapRect(r));
    DeviceCanvas->SetBrushStyle(saved);
    return ok ? 1 : 0;
}

void DevMakeRegionXY(TRegion& rgn, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    rgn = TRegion::Rect(MapX(left), MapY(top), MapX(right), MapY(bottom));
}

void DevMakeRectRegion(TRegion& rgn, const TRect& r)
{
    DevMakeRegionXY(rgn, r.Left, r.Top, r.Right, r.Bottom);
}

bool IsClipRectSet(const TRect& r)
{
    return !(r.Left == -1 && r.Top == -1 && r.Right == -1 && r.Bottom == -1);
}

void DevSetClipRegion(const TRegion& rgn)
{
    if (!DeviceCanvas)
        return;
    if (IsClipRectSet(GlobalClipRect)) {
        const TRegion inside = TRegion::Combine(rgn, GlobalClipRegion, TRegionOp::And);
        DeviceCanvas->SetClipRegion(&inside);
        return;
    }
    DeviceCanvas->SetClipRegion(&rgn);
}

void DevClipRect(const TRect& r)
{
    TRegion rgn;
    DevMakeRectRegion(rgn, r);
    DevSetClipRegion(rgn);
}

void DevFrameRegion(const TRegion& rgn)
{
    if (!DeviceCanvas)
        return;
    const int border = static_cast<int>(std::trunc(DeviceScale));
    DeviceCanvas->FrameRegion(rgn, clBlack, border, border);
}

void FreeGdiObject(TRegion& rgn)
{
    rgn = TRegion();
}

void RectFromPoints(const TPoint& p1, const TPoint& p2, TRect& r)
{
    r = {std::min(p1.X, p2.X), std::min(p1.Y, p2.Y), std::max(p1.X, p2.X), std::max(p1.Y, p2.Y)};
}

void ShrinkRect(TRect& r, int32_t dx, int32_t dy)
{
    r.Left += dx;
    r.Right -= dx;
    r.Top += dy;
    r.Bottom -= dy;
}

bool PointInRect(const TPoint& p, const TRect& r)
{
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

bool SamePoint(const TPoint& a, const TPoint& b)
{
    return a.X == b.X && a.Y == b.Y;
}

} // namespace veltrik
