#pragma once
// The surface every picture of the program is drawn on: a window, a printed or previewed page, a PDF page,
// an image or a recording. Coordinates are device pixels. The canvas keeps a pen (colour, width, style),
// a brush (colour, style), a font (name, size, style, colour), a text background mode, a current position
// for MoveTo and LineTo, and a clip region. The drawing layer (base/DrawingDevice.h) maps drawing units
// onto it; the Qt implementation lives in platform/forms, the recording one beside this header.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/GraphicsTypes.h"
#include "platform/Region.h"

namespace veltrik {

enum class TPenStyle { Solid, Dash, Dot, DashDot, Clear };
// How lines and fills combine with what is already drawn: Copy paints over it; MergePenNot paints the
// colour OR the inverse of what lies beneath, so a part drawn in the colour of what lies under it shows
// white (holes drawn over the solid parts of a section).
// NotXor paints the inverse of colour XOR what lies beneath, so that drawing the same figure twice
// leaves the picture as it was (transient figures over a finished view).
enum class TPenMode { Copy, MergePenNot, NotXor };
enum class TBrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };
enum class TBackgroundMode { Opaque, Transparent };
// Text positions: the top-left corner of the text's cell, or the left end of its baseline.
enum class TTextAnchor { Top, Baseline };

// Font style bits.
constexpr unsigned fsBold = 1;
constexpr unsigned fsItalic = 2;
constexpr unsigned fsUnderline = 4;

// A picture of the program by its number; the canvas that draws it decodes the file.
struct TDeviceBitmap {
    int Number = 0;
    std::string FileName;
    friend bool operator==(const TDeviceBitmap&, const TDeviceBitmap&) = default;
};

// A decoded picture: Width × Height pixels 0xAARRGGBB, rows from the top.
struct TDecodedBitmap {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Pixels;
};

class ICanvas {
public:
    virtual ~ICanvas() = default;

    virtual void SetPenColor(TColor color) = 0;
    virtual TColor PenColor() const = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetPenStyle(TPenStyle style) = 0;
    // A canvas that cannot combine keeps copying.
    virtual void SetPenMode(TPenMode mode) { FPenMode = mode; }
    virtual TPenMode PenMode() const { return FPenMode; }
    virtual void SetBrushColor(TColor color) = 0;
    virtual TColor BrushColor() const = 0;
    virtual void SetBrushStyle(TBrushStyle style) = 0;
    virtual TBrushStyle BrushStyle() const = 0;

    virtual void SetFontName(const std::string& name) = 0;
    // Size in points; a negative size gives the height of the character cell (ascent and descent) rather
    // than of the characters.
    virtual void SetFontSize(int points) = 0;
    virtual void SetFontStyle(unsigned style) = 0;
    virtual void SetFontColor(TColor color) = 0;
    // Opaque text is drawn on a box in the brush colour.
    virtual void SetBackgroundMode(TBackgroundMode mode) = 0;

    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0; // moves the current position too
    virtual TPoint PenPos() const = 0;
    virtual void Polyline(const std::vector<TPoint>& points) = 0;
    // Separate lines, one from each even-numbered point to the next; the pen ends at the last point.
    virtual void Lines(const std::vector<TPoint>& ends)
    {
        for (size_t i = 0; i + 1 < ends.size(); i += 2) {
            MoveTo(ends[i].X, ends[i].Y);
            LineTo(ends[i + 1].X, ends[i + 1].Y);
        }
    }
    // Filled with the brush (winding rule) and outlined with the pen.
    virtual void Polygon(const std::vector<TPoint>& points) = 0;
    // Filled with the brush, without outline; right and bottom excluded.
    virtual void FillRect(const TRect& r) = 0;
    // The ellipse inscribed in R, filled with the brush and outlined with the pen.
    virtual void Ellipse(const TRect& r) = 0;
    // Outline of the ellipse inscribed in Bounds from the ray towards Start to the ray towards End,
    // clockwise on the screen or counter-clockwise; equal rays give the whole ellipse.
    virtual void Arc(const TRect& bounds, TPoint start, TPoint end, bool clockwise) = 0;

    virtual void TextOut(int32_t x, int32_t y, const std::string& text, TTextAnchor anchor) = 0;
    // The text turned counter-clockwise by Angle (tenths of a degree) about the middle of its top edge,
    // which lies at (X, Y). A canvas that cannot turn text writes it level with that middle at (X, Y).
    virtual void AngledTextOut(int32_t x, int32_t y, const std::string& text, int angle)
    {
        TextOut(x - TextExtent(text).Cx / 2, y, text, TTextAnchor::Top);
    }
    // The text turned counter-clockwise by Angle (tenths of a degree) about the left end of its baseline,
    // which lies at (X, Y). A canvas that cannot turn text writes it level from that point.
    virtual void RotatedTextOut(int32_t x, int32_t y, const std::string& text, int angle)
    {
        TextOut(x, y, text, TTextAnchor::Baseline);
    }
    // Fills Clip with the brush (unless the brush is clear) and draws the text with its top-left corner at
    // (X, Y), cut off at Clip.
    virtual void TextRect(const TRect& clip, int32_t x, int32_t y, const std::string& text) = 0;
    // Width and cell height of the text in the current font, in device pixels.
    virtual TSize TextExtent(const std::string& text) = 0;

    virtual void FillRegion(const TRegion& region, TColor color) = 0;
    // Frames the region's border with a line Width pixels wide on the left and right and Height high on top
    // and bottom, inside the region.
    virtual void FrameRegion(const TRegion& region, TColor color, int width, int height) = 0;
    // Restricts all later drawing to Region; nullptr removes the restriction.
    virtual void SetClipRegion(const TRegion* region) = 0;

    // Copies the Src part of the bitmap onto Dst, stretched; false when the bitmap cannot be drawn.
    virtual bool StretchBitmap(const TDeviceBitmap& bitmap, const TRect& src, const TRect& dst) = 0;
    // The same for a picture given by its pixels (a bitmap inside a metafile); a canvas that cannot draw
    // pixels draws nothing and answers false.
    virtual bool StretchPixels(const TDecodedBitmap& /*picture*/, const TRect& /*src*/, const TRect& /*dst*/)
    {
        return false;
    }

private:
    TPenMode FPenMode = TPenMode::Copy;
};

} // namespace veltrik
