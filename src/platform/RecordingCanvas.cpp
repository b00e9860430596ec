#include "platform/RecordingCanvas.h"

#include <sstream>

namespace veltrik {

namespace {

const char* KindName(TCanvasCall::TKind kind)
{
    switch (kind) {
    case TCanvasCall::SetPenColor:
        return "SetPenColor";
    case TCanvasCall::SetPenWidth:
        return "SetPenWidth";
    case TCanvasCall::SetPenStyle:
        return "SetPenStyle";
    case TCanvasCall::SetBrushColor:
        return "SetBrushColor";
    case TCanvasCall::SetBrushStyle:
        return "SetBrushStyle";
    case TCanvasCall::SetFontName:
        return "SetFontName";
    case TCanvasCall::SetFontSize:
        return "SetFontSize";
    case TCanvasCall::SetFontStyle:
        return "SetFontStyle";
    case TCanvasCall::SetFontColor:
        return "SetFontColor";
    case TCanvasCall::SetBackgroundMode:
        return "SetBackgroundMode";
    case TCanvasCall::MoveTo:
        return "MoveTo";
    case TCanvasCall::LineTo:
        return "LineTo";
    case TCanvasCall::Polyline:
        return "Polyline";
    case TCanvasCall::Polygon:
        return "Polygon";
    case TCanvasCall::FillRect:
        return "FillRect";
    case TCanvasCall::Ellipse:
        return "Ellipse";
    case TCanvasCall::Arc:
        return "Arc";
    case TCanvasCall::TextOut:
        return "TextOut";
    case TCanvasCall::TextRect:
        return "TextRect";
    case TCanvasCall::FillRegion:
        return "FillRegion";
    case TCanvasCall::FrameRegion:
        return "FrameRegion";
    case TCanvasCall::SetClipRegion:
        return "SetClipRegion";
    case TCanvasCall::ClearClipRegion:
        return "ClearClipRegion";
    case TCanvasCall::StretchBitmap:
        return "StretchBitmap";
    case TCanvasCall::StretchPixels:
        return "StretchPixels";
    case TCanvasCall::SetPenMode:
        return "SetPenMode";
    case TCanvasCall::AngledTextOut:
        return "AngledTextOut";
    case TCanvasCall::RotatedTextOut:
        return "RotatedTextOut";
    }
    return "?";
}

// Counts code points, not bytes, so that accented texts measure like plain ones.
int CharacterCount(const std::string& text)
{
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

std::string TCanvasCall::Describe() const
{
    std::ostringstream out;
    out << KindName(Kind) << '(';
    bool first = true;
    auto sep = [&] {
        if (!first)
            out << ',';
        first = false;
    };
    for (int64_t a : Args) {
        sep();
        out << a;
    }
    for (const auto& p : Points) {
        sep();
        out << '(' << p.X << ',' << p.Y << ')';
    }
    if (Kind == TextOut || Kind == AngledTextOut || Kind == RotatedTextOut || Kind == TextRect || Kind == SetFontName) {
        sep();
        out << '"' << Text << '"';
    }
    if (Kind == FillRegion || Kind == FrameRegion || Kind == SetClipRegion) {
        const TRect b = Region.Box();
        sep();
        out << "box(" << b.Left << ',' << b.Top << ',' << b.Right << ',' << b.Bottom << ')';
    }
    if (Kind == StretchBitmap) {
        sep();
        out << "bitmap " << Bitmap.Number;
    }
    if (Kind == StretchPixels) {
        sep();
        out << "pixels " << Picture.Width << 'x' << Picture.Height;
    }
    out << ')';
    return out.str();
}

TCanvasCall& TRecordingCanvas::Add(TCanvasCall::TKind kind, std::vector<int64_t> args)
{
    Calls.push_back(TCanvasCall{kind, std::move(args), {}, {}, {}, {}, {}});
    return Calls.back();
}

void TRecordingCanvas::SetPenColor(TColor color)
{
    FPenColor = color;
    Add(TCanvasCall::SetPenColor, {color});
}

void TRecordingCanvas::SetPenWidth(int width)
{
    FPenWidth = width;
    Add(TCanvasCall::SetPenWidth, {width});
}

void TRecordingCanvas::SetPenStyle(TPenStyle style)
{
    FPenStyle = style;
    Add(TCanvasCall::SetPenStyle, {static_cast<int>(style)});
}

void TRecordingCanvas::SetPenMode(TPenMode mode)
{
    ICanvas::SetPenMode(mode);
    Add(TCanvasCall::SetPenMode, {static_cast<int>(mode)});
}

void TRecordingCanvas::SetBrushColor(TColor color)
{
    FBrushColor = color;
    Add(TCanvasCall::SetBrushColor, {color});
}

void TRecordingCanvas::SetBrushStyle(TBrushStyle style)
{
    FBrushStyle = style;
    Add(TCanvasCall::SetBrushStyle, {static_cast<int>(style)});
}

void TRecordingCanvas::SetFontName(const std::string& name)
{
    FFontName = name;
    Add(TCanvasCall::SetFontName).Text = name;
}

void TRecordingCanvas::SetFontSize(int points)
{
    FFontSize = points;
    Add(TCanvasCall::SetFontSize, {points});
}

void TRecordingCanvas::SetFontStyle(unsigned style)
{
    FFontStyle = style;
    Add(TCanvasCall::SetFontStyle, {style});
}

void TRecordingCanvas::SetFontColor(TColor color)
{
    FFontColor = color;
    Add(TCanvasCall::SetFontColor, {color});
}

void TRecordingCanvas::SetBackgroundMode(TBackgroundMode mode)
{
    FBackgroundMode = mode;
    Add(TCanvasCall::SetBackgroundMode, {static_cast<int>(mode)});
}

void TRecordingCanvas::MoveTo(int32_t x, int32_t y)
{
    FPenPos = {x, y};
    Add(TCanvasCall::MoveTo, {x, y});
}

void TRecordingCanvas::LineTo(int32_t x, int32_t y)
{
    FPenPos = {x, y};
    Add(TCanvasCall::LineTo, {x, y});
}

void TRecordingCanvas::Polyline(const std::vector<TPoint>& points)
{
    Add(TCanvasCall::Polyline).Points = points;
}

void TRecordingCanvas::Polygon(const std::vector<TPoint>& points)
{
    Add(TCanvasCall::Polygon).Points = points;
}

void TRecordingCanvas::FillRect(const TRect& r)
{
    Add(TCanvasCall::FillRect, {r.Left, r.Top, r.Right, r.Bottom});
}

void TRecordingCanvas::Ellipse(const TRect& r)
{
    Add(TCanvasCall::Ellipse, {r.Left, r.Top, r.Right, r.Bottom});
}

void TRecordingCanvas::Arc(const TRect& b, TPoint start, TPoint end, bool clockwise)
{
    Add(TCanvasCall::Arc, {b.Left, b.Top, b.Right, b.Bottom, start.X, start.Y, end.X, end.Y, clockwise ? 1 : 0});
}

void TRecordingCanvas::TextOut(int32_t x, int32_t y, const std::string& text, TTextAnchor anchor)
{
    Add(TCanvasCall::TextOut, {x, y, static_cast<int>(anchor)}).Text = text;
}

void TRecordingCanvas::AngledTextOut(int32_t x, int32_t y, const std::string& text, int angle)
{
    Add(TCanvasCall::AngledTextOut, {x, y, angle}).Text = text;
}

void TRecordingCanvas::RotatedTextOut(int32_t x, int32_t y, const std::string& text, int angle)
{
    Add(TCanvasCall::RotatedTextOut, {x, y, angle}).Text = text;
}

void TRecordingCanvas::TextRect(const TRect& clip, int32_t x, int32_t y, const std::string& text)
{
    Add(TCanvasCall::TextRect, {clip.Left, clip.Top, clip.Right, clip.Bottom, x, y}).Text = text;
}

TSize TRecordingCanvas::TextExtent(const std::string& text)
{
    return {CharacterCount(text) * CharWidth, TextHeight};
}

void TRecordingCanvas::FillRegion(const TRegion& region, TColor color)
{
    Add(TCanvasCall::FillRegion, {color}).Region = region;
}

void TRecordingCanvas::FrameRegion(const TRegion& region, TColor color, int width, int height)
{
    Add(TCanvasCall::FrameRegion, {color, width, height}).Region = region;
}

void TRecordingCanvas::SetClipRegion(const TRegion* region)
{
    if (region)
        Add(TCanvasCall::SetClipRegion).Region = *region;
    else
        Add(TCanvasCall::ClearClipRegion);
}

bool TRecordingCanvas::StretchBitmap(const TDeviceBitmap& bitmap, const TRect& src, const TRect& dst)
{
    Add(TCanvasCall::StretchBitmap,
        {src.Left, src.Top, src.Right, src.Bottom, dst.Left, dst.Top, dst.Right, dst.Bottom})
        .Bitmap = bitmap;
    return true;
}

bool TRecordingCanvas::StretchPixels(const TDecodedBitmap& picture, const TRect& src, const TRect& dst)
{
    Add(TCanvasCall::StretchPixels, {src.Left, src.Top, src.Right, src.Bottom, dst.Left, dst.Top, dst.Right, dst.Bottom})
        .Picture = picture;
    return true;
}

std::string TRecordingCanvas::Log() const
{
    std::string log;
    for (const auto& c : Calls)
        log += c.Describe() + "\n";
    return log;
}

void ReplayCanvasCalls(const std::vector<TCanvasCall>& calls, ICanvas& target)
{
    for (const auto& c : calls) {
        const auto& a = c.Args;
        auto i = [&](size_t k) { return static_cast<int32_t>(a[k]); };
        auto rect = [&](size_t k) { return TRect{i(k), i(k + 1), i(k + 2), i(k + 3)}; };
        switch (c.Kind) {
        case TCanvasCall::SetPenColor:
            target.SetPenColor(static_cast<TColor>(a[0]));
            break;
        case TCanvasCall::SetPenWidth:
            target.SetPenWidth(i(0));
            break;
        case TCanvasCall::SetPenStyle:
            target.SetPenStyle(static_cast<TPenStyle>(a[0]));
            break;
        case TCanvasCall::SetPenMode:
            target.SetPenMode(static_cast<TPenMode>(a[0]));
            break;
        case TCanvasCall::SetBrushColor:
            target.SetBrushColor(static_cast<TColor>(a[0]));
            break;
        case TCanvasCall::SetBrushStyle:
            target.SetBrushStyle(static_cast<TBrushStyle>(a[0]));
            break;
        case TCanvasCall::SetFontName:
            target.SetFontName(c.Text);
            break;
        case TCanvasCall::SetFontSize:
            target.SetFontSize(i(0));
            break;
        case TCanvasCall::SetFontStyle:
            target.SetFontStyle(static_cast<unsigned>(a[0]));
            break;
        case TCanvasCall::SetFontColor:
            target.SetFontColor(static_cast<TColor>(a[0]));
            break;
        case TCanvasCall::SetBackgroundMode:
            target.SetBackgroundMode(static_cast<TBackgroundMode>(a[0]));
            break;
        case TCanvasCall::MoveTo:
            target.MoveTo(i(0), i(1));
            break;
        case TCanvasCall::LineTo:
            target.LineTo(i(0), i(1));
            break;
        case TCanvasCall::Polyline:
            target.Polyline(c.Points);
            break;
        case TCanvasCall::Polygon:
            target.Polygon(c.Points);
            break;
        case TCanvasCall::FillRect:
            target.FillRect(rect(0));
            break;
        case TCanvasCall::Ellipse:
            target.Ellipse(rect(0));
            break;
        case TCanvasCall::Arc:
            target.Arc(rect(0), {i(4), i(5)}, {i(6), i(7)}, a[8] != 0);
            break;
        case TCanvasCall::TextOut:
            target.TextOut(i(0), i(1), c.Text, static_cast<TTextAnchor>(a[2]));
            break;
        case TCanvasCall::AngledTextOut:
            target.AngledTextOut(i(0), i(1), c.Text, i(2));
            break;
        case TCanvasCall::RotatedTextOut:
            target.RotatedTextOut(i(0), i(1), c.Text, i(2));
            break;
        case TCanvasCall::TextRect:
            target.TextRect(rect(0), i(4), i(5), c.Text);
            break;
        case TCanvasCall::FillRegion:
            target.FillRegion(c.Region, static_cast<TColor>(a[0]));
            break;
        case TCanvasCall::FrameRegion:
            target.FrameRegion(c.Region, static_cast<TColor>(a[0]), i(1), i(2));
            break;
        case TCanvasCall::SetClipRegion:
            target.SetClipRegion(&c.Region);
            break;
        case TCanvasCall::ClearClipRegion:
            target.SetClipRegion(nullptr);
            break;
        case TCanvasCall::StretchBitmap:
            target.StretchBitmap(c.Bitmap, rect(0), rect(4));
            break;
        case TCanvasCall::StretchPixels:
            target.StretchPixels(c.Picture, rect(0), rect(4));
            break;
        }
    }
}

} // namespace veltrik
