#pragma once
// Windows metafiles (WMF), written from the calls of a drawing: the page files of the print preview, the
// picture of a project archive and the pictures inside RTF documents. The file is the classic 16-bit
// metafile: an optional placeable header (the key 0x9AC6CDD7, the bounding box in logical units, the
// logical units per inch and a checksum), the metafile header, then records of a size in 16-bit words, a
// function number and the parameters, ending in an end-of-file record. Logical units are the drawing's
// pixels; coordinates beyond the 16-bit range are clamped to it.
//
// The writer is itself a canvas: a drawing made on it, or a recording played onto it, becomes records.
// GDI objects (pen, brush, font) are created when a drawing call needs one that differs from the one
// selected, and the one it replaces is deleted, so the object table never holds more than three.
// Clipping uses SaveDC, IntersectClipRect and ExcludeClipRect (no region objects, which players support
// poorly), and RestoreDC to lift it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Metafile.h"

namespace veltrik {

// Decodes a picture file of the program; false when it cannot. Pictures are written only when the writer
// has a decoder (the picture files are PNG, which the core cannot read).
using TBitmapDecoder = std::function<bool(const TDeviceBitmap& bitmap, TDecodedBitmap& decoded)>;

class TWmfWriter : public ICanvas {
public:
    // A picture of Width × Height logical units, Inch of them to the inch (font sizes in points are
    // converted with it).
    TWmfWriter(int32_t width, int32_t height, int32_t inch, TTextMeasure measure = {}, TBitmapDecoder decoder = {});

    void SetPenColor(TColor color) override { FPen.Color = color; }
    TColor PenColor() const override { return FPen.Color; }
    void SetPenMode(TPenMode mode) override;
    void SetPenWidth(int width) override { FPen.Width = width; }
    void SetPenStyle(TPenStyle style) override { FPen.Style = style; }
    void SetBrushColor(TColor color) override { FBrush.Color = color; }
    TColor BrushColor() const override { return FBrush.Color; }
    void SetBrushStyle(TBrushStyle style) override { FBrush.Style = style; }
    TBrushStyle BrushStyle() const override { return FBrush.Style; }
    void SetFontName(const std::string& name) override { FFont.Name = name; }
    void SetFontSize(int points) override { FFont.Size = points; }
    void SetFontStyle(unsigned style) override { FFont.Style = style; }
    void SetFontColor(TColor color) override { FFontColor = color; }
    void SetBackgroundMode(TBackgroundMode mode) override { FBackgroundMode = mode; }
    void MoveTo(int32_t x, int32_t y) override { FPenPos = {x, y}; }
    void LineTo(int32_t x, int32_t y) override;
    TPoint PenPos() const override { return FPenPos; }
    void Polyline(const std::vector<TPoint>& points) override;
    void Polygon(const std::vector<TPoint>& points) override;
    void FillRect(const TRect& r) override;
    void Ellipse(const TRect& r) override;
    void Arc(const TRect& bounds, TPoint start, TPoint end, bool clockwise) override;
    void TextOut(int32_t x, int32_t y, const std::string& text, TTextAnchor anchor) override;
    void AngledTextOut(int32_t x, int32_t y, const std::string& text, int angle) override;
    void TextRect(const TRect& clip, int32_t x, int32_t y, const std::string& text) override;
    TSize TextExtent(const std::string& text) override;
    void FillRegion(const TRegion& region, TColor color) override;
    void FrameRegion(const TRegion& region, TColor color, int width, int height) override;
    void SetClipRegion(const TRegion* region) override;
    bool StretchBitmap(const TDeviceBitmap& bitmap, const TRect& src, const TRect& dst) override;
    bool StretchPixels(const TDecodedBitmap& picture, const TRect& src, const TRect& dst) override;

    // The file as a .wmf file holds it: placeable header, bounding box (0, 0, Width, Height).
    std::vector<uint8_t> PlaceableBytes();
    // Without the placeable header: the metafile that documents embed (RTF \wmetafile8).
    std::vector<uint8_t> MetafileBytes();

private:
    struct TPenSpec {
        TColor Color = clBlack;
        int Width = 1;
        TPenStyle Style = TPenStyle::Solid;
        friend bool operator==(const TPenSpec&, const TPenSpec&) = default;
    };
    struct TBrushSpec {
        TColor Color = clWhite;
        TBrushStyle Style = TBrushStyle::Solid;
        friend bool operator==(const TBrushSpec&, const TBrushSpec&) = default;
    };
    struct TFontKey {
        std::string Name;
        int Size = 8;
        unsigned Style = 0;
        int Escapement = 0; // tenths of a degree counter-clockwise
        friend bool operator==(const TFontKey&, const TFontKey&) = default;
    };
    void Record(uint16_t function, const std::vector<int16_t>& words);
    void RecordBytes(uint16_t function, const std::vector<uint8_t>& params);
    int CreateObject(uint16_t function, const std::vector<uint8_t>& params);
    void DeleteObject(int index);
    void SelectObject(int index);
    void UsePen(const TPenSpec& pen);
    void UseBrush(const TBrushSpec& brush);
    void UseFont(int Escapement = 0);
    void UseTextColors(bool opaque);
    void UseTextAlign(uint16_t align);
    void UseBackgroundMode(bool opaque);
    void PatBlt(const TRect& r);
    void PolyRecord(uint16_t function, const std::vector<TPoint>& points);
    void LiftClip();
    void Close();
    std::vector<uint8_t> Header() const;

    int32_t FWidth, FHeight, FInch;
    TTextMeasure FMeasure;
    TBitmapDecoder FDecoder;

    // What the drawing code asked for.
    TPenSpec FPen;
    TBrushSpec FBrush;
    TFontSpec FFont;
    TColor FFontColor = clBlack;
    TBackgroundMode FBackgroundMode = TBackgroundMode::Opaque;
    TPoint FPenPos;

    // What the records have set in the device context (empty: not known).
    std::optional<TPenSpec> FDcPen;
    std::optional<TBrushSpec> FDcBrush;
    std::optional<TFontKey> FDcFont;
    int FPenIndex = -1, FBrushIndex = -1, FFontIndex = -1;
    std::optional<TColor> FDcTextColor, FDcBkColor;
    std::optional<bool> FDcOpaque;
    std::optional<uint16_t> FDcTextAlign;
    std::optional<TPoint> FDcPos;

    std::vector<bool> FSlots;       // the object table: true where an object lives
    bool FClipped = false;          // a SaveDC waits for its RestoreDC
    std::vector<int> FSavedObjects; // selected when the DC was saved: RestoreDC selects them again
    std::vector<int> FDeferred;     // deleted by the drawing but still needed by RestoreDC
    bool FClosed = false;

    std::vector<uint8_t> FRecords;
    uint32_t FMaxRecord = 0; // words
};

// The picture as a placeable metafile file (Inch from the picture).
std::vector<uint8_t> MetafileToWmf(const TMetafile& picture, const TTextMeasure& measure = {},
                                   const TBitmapDecoder& decoder = {});

} // namespace veltrik
