#pragma once
// The one drawing device of the program. Views, the little drawings of dialogs and printed pages draw in
// their own integer drawing units; the device maps a drawing point (x, y) onto the current canvas as
// (Round(x * DeviceScale) + DeviceOrigin.X, Round(y * DeviceScale) + DeviceOrigin.Y), halves to even.
// Printing points the device at a page canvas with the page's pixels per screen pixel as scale and runs
// the same drawing code. Everything runs on the user-interface thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Canvas.h"
#include "platform/GraphicsTypes.h"
#include "platform/Region.h"

namespace veltrik {

// Process-wide state: zero or empty at program start until StartDrawingDevice.
extern ICanvas* DeviceCanvas;
extern double DeviceScale;  // device pixels per drawing unit; 1 on the screen
extern TPoint DeviceOrigin; // device pixels, added after scaling
extern bool ScaleFontSizes; // font sizes follow DeviceScale while this is set and KeepFontSizes is not
extern bool KeepFontSizes;
extern int CurrentFontIndex; // the views' font: a number of ScreenFonts() ...
extern int CurrentFontSize;  // ... and its size in points
// (-1, -1, -1, -1): no window is being painted; otherwise the painted rectangle, whose region is
// GlobalClipRegion, and every clip of the device stays inside it.
extern TRect GlobalClipRect;
extern TRegion GlobalClipRegion;
// The program's 16 colours: the sixteen standard colours (black, maroon, green, olive, navy, purple, teal,
// gray, silver, red, lime, yellow, blue, fuchsia, aqua, white) until the user changes them.
extern std::array<TColor, 16> ColorTable;
extern const std::array<TColor, 16> DefaultColorTable;
// The 16 colours as a palette, system colours resolved. Displays have no palettes any more, so the
// palette is only kept, never selected: the palette operations below change nothing on the canvas.
extern std::array<TColor, 16> ProgramPalette;

constexpr TRect NoClipRect{-1, -1, -1, -1};

// Start-up: scale 1, origin (0, 0), no clip rectangle.
void StartDrawingDevice();
// Everything back to the program-start state (for tests).
void ResetDrawingDevice();

// One run of drawing on a canvas of its own (a report, a picture, a page, a window's paint): takes the
// device state when it starts, draws on Canvas (nullptr: keeps the current one), and puts the canvas,
// scale, origin, font flags and the current font back exactly when it ends, also when the run ends by an
// exception. A run's canvas usually dies with the run: the device must not keep pointing at it, not even
// when there was no canvas before.
class TDeviceRun {
public:
    explicit TDeviceRun(ICanvas* Canvas = nullptr);
    ~TDeviceRun();
    TDeviceRun(const TDeviceRun&) = delete;
    TDeviceRun& operator=(const TDeviceRun&) = delete;

private:
    ICanvas* FCanvas;
    double FScale;
    TPoint FOrigin;
    bool FScaleFonts, FKeepFonts;
    int FFontIndex, FFontSize;
};

// Device state.
void DevSetCanvas(ICanvas* canvas); // nullptr is ignored
void DevGetCanvas(ICanvas*& canvas);
void DevSetOrigin(int32_t x, int32_t y); // drawing point (x, y) lands on device point (0, 0)
TPoint DevMapPoint(int32_t x, int32_t y);
// DevMapPoint inline: at scale 1 (the screen) the map is a shift, as Round(x * 1) is x. The diagrams of a
// large frame map hundreds of thousands of points.
inline TPoint DevMapPointInline(int32_t x, int32_t y)
{
    if (DeviceScale == 1.0)
        return {x + DeviceOrigin.X, y + DeviceOrigin.Y};
    return DevMapPoint(x, y);
}
TRect DevMapRect(const TRect& r);

// Lines, shapes and fills, in drawing units.
void DevMoveTo(int32_t x, int32_t y);
void DevLineTo(int32_t x, int32_t y);
void DevFrameRect(const TRect& r);
void DevFillRect(const TRect& r, TColor color);
void DevEraseRect(const TRect& r);
// Angles in degrees; 0 is the top of the ellipse and angles grow clockwise on the screen.
void DevFrameArc(const TRect& r, int startAngle, int arcAngle);
void DevSetPenSize(int w, int h);
void DevSetColor(TColor color);
void DevSetPaletteColor(TColor color);
void DevSetGrayLevel(uint8_t level);
void DevSetTextMode(uint8_t mode);

// Text.
void DevDrawText(const std::string& s);
void DevSetFont(int index);
void DevSetFontSize(int size);
void DevSetFontStyle(uint8_t style);
int DevTextWidth(const std::string& s);
void FindFontIndex(const std::string& name, int& index);
int DefaultFontIndex();

// Bitmaps, regions and clipping.
std::optional<TDeviceBitmap> LoadBitmapNr(int nr);
int DevDrawBitmap(const TDeviceBitmap& bitmap, const TRect& r);
void DevMakeRegionXY(TRegion& rgn, int32_t left, int32_t top, int32_t right, int32_t bottom);
void DevMakeRectRegion(TRegion& rgn, const TRect& r);
bool IsClipRectSet(const TRect& r);
void DevSetClipRegion(const TRegion& rgn);
void DevClipRect(const TRect& r);
void DevFrameRegion(const TRegion& rgn);
void FreeGdiObject(TRegion& rgn);

// Points and rectangles, unmapped.
void RectFromPoints(const TPoint& p1, const TPoint& p2, TRect& r);
void ShrinkRect(TRect& r, int32_t dx, int32_t dy);
bool PointInRect(const TPoint& p, const TRect& r); // right and bottom edges excluded
bool SamePoint(const TPoint& a, const TPoint& b);

} // namespace veltrik
