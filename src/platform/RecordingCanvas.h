#pragma once
// A canvas that draws nothing and records every call that changes the picture or the canvas state, in
// order, with its arguments as they arrived. Tests read the record; a file writer (metafiles) replays it
// onto its own canvas. Queries (TextExtent, PenPos, BrushColor, BrushStyle) are answered, not recorded.

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace veltrik {

struct TCanvasCall {
    enum TKind {
        SetPenColor,
        SetPenWidth,
        SetPenStyle,
        SetBrushColor,
        SetBrushStyle,
        SetFontName,
        SetFontSize,
        SetFontStyle,
        SetFontColor,
        SetBackgroundMode,
        MoveTo,
        LineTo,
        Polyline,
        Polygon,
        FillRect,
        Ellipse,
        Arc,
        TextOut,
        TextRect,
        FillRegion,
        FrameRegion,
        SetClipRegion,
        ClearClipRegion,
        StretchBitmap,
        SetPenMode,
        AngledTextOut,
        RotatedTextOut,
        StretchPixels
    };
    TKind Kind;
    std::vector<int64_t> Args;  // the integer arguments in the order of the operation
    std::vector<TPoint> Points; // Polyline, Polygon
    std::string Text;           // TextOut, AngledTextOut, RotatedTextOut, TextRect, SetFontName
    TRegion Region;             // FillRegion, FrameRegion, SetClipRegion
    TDeviceBitmap Bitmap;       // StretchBitmap
    TDecodedBitmap Picture;     // StretchPixels

    // "LineTo(18,30)", "TextOut(3,4,"abc",Baseline)": readable and unique per call.
    std::string Describe() const;
};

class TRecordingCanvas : public ICanvas {
public:
    void SetPenColor(TColor color) override;
    TColor PenColor() const override { return FPenColor; }
    void SetPenMode(TPenMode mode) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(TPenStyle style) override;
    void SetBrushColor(TColor color) override;
    TColor BrushColor() const override { return FBrushColor; }
    void SetBrushStyle(TBrushStyle style) override;
    TBrushStyle BrushStyle() const override { return FBrushStyle; }
    void SetFontName(const std::string& name) override;
    void SetFontSize(int points) override;
    void SetFontStyle(unsigned style) override;
    void SetFontColor(TColor color) override;
    void SetBackgroundMode(TBackgroundMode mode) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    TPoint PenPos() const override { return FPenPos; }
    void Polyline(const std::vector<TPoint>& points) override;
    void Polygon(const std::vector<TPoint>& points) override;
    void FillRect(const TRect& r) override;
    void Ellipse(const TRect& r) override;
    void Arc(const TRect& bounds, TPoint start, TPoint end, bool clockwise) override;
    void TextOut(int32_t x, int32_t y, const std::string& text, TTextAnchor anchor) override;
    void AngledTextOut(int32_t x, int32_t y, const std::string& text, int angle) override;
    void RotatedTextOut(int32_t x, int32_t y, const std::string& text, int angle) override;
    void TextRect(const TRect& clip, int32_t x, int32_t y, const std::string& text) override;
    TSize TextExtent(const std::string& text) override;
    void FillRegion(const TRegion& region, TColor color) override;
    void FrameRegion(const TRegion& region, TColor color, int width, int height) override;
    void SetClipRegion(const TRegion* region) override;
    bool StretchBitmap(const TDeviceBitmap& bitmap, const TRect& src, const TRect& dst) override;
    bool StretchPixels(const TDecodedBitmap& picture, const TRect& src, const TRect& dst) override;

    // Text is measured as CharWidth pixels per character and TextHeight pixels high, whatever the font,
    // so that layouts computed from extents are predictable in tests.
    int CharWidth = 7;
    int TextHeight = 16;

    std::vector<TCanvasCall> Calls;
    // Describe() of every call, one per line.
    std::string Log() const;
    void Clear() { Calls.clear(); }

    int PenWidth() const { return FPenWidth; }
    TPenStyle PenStyle() const { return FPenStyle; }
    TColor FontColor() const { return FFontColor; }
    std::string FontName() const { return FFontName; }
    int FontSize() const { return FFontSize; }
    unsigned FontStyle() const { return FFontStyle; }
    TBackgroundMode BackgroundMode() const { return FBackgroundMode; }

private:
    TCanvasCall& Add(TCanvasCall::TKind kind, std::vector<int64_t> args = {});

    TColor FPenColor = clBlack;
    int FPenWidth = 1;
    TPenStyle FPenStyle = TPenStyle::Solid;
    TColor FBrushColor = clWhite;
    TBrushStyle FBrushStyle = TBrushStyle::Solid;
    TColor FFontColor = clBlack;
    std::string FFontName;
    int FFontSize = 8;
    unsigned FFontStyle = 0;
    TBackgroundMode FBackgroundMode = TBackgroundMode::Opaque;
    TPoint FPenPos;
};

// Plays the calls onto another canvas in order.
void ReplayCanvasCalls(const std::vector<TCanvasCall>& calls, ICanvas& target);

} // namespace veltrik
