#include "platform/WmfWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

// Record functions of the 16-bit metafile.
enum : uint16_t {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
    META_SETROP2 = 0x0104,
    META_SETPOLYFILLMODE = 0x0106,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DELETEOBJECT = 0x01F0,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_EXCLUDECLIPRECT = 0x0415,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_TEXTOUT = 0x0521,
    META_PATBLT = 0x061D,
    META_ARC = 0x0817,
    META_EXTTEXTOUT = 0x0A32,
    META_STRETCHDIB = 0x0F43,
};

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr uint32_t kPatCopy = 0x00F00021;
constexpr uint32_t kSrcCopy = 0x00CC0020;
constexpr uint16_t kTransparent = 1, kOpaque = 2;
constexpr uint16_t kWinding = 2;
constexpr uint16_t kTaTop = 0, kTaBaseline = 24, kTaCenter = 6;
constexpr uint16_t kEtoClipped = 0x0004;
constexpr uint16_t kBsSolid = 0, kBsNull = 1, kBsHatched = 2;
constexpr uint16_t kPsNull = 5;
constexpr size_t kFaceNameBytes = 32;
constexpr size_t kMaxPolyPoints = 32767;

int16_t Clamp16(int64_t v)
{
    return static_cast<int16_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

void PutS16(std::vector<uint8_t>& out, int64_t v)
{
    Put16(out, static_cast<uint16_t>(Clamp16(v)));
}

// Text bytes of a record: Windows-1252, padded to a whole word.
void PutString(std::vector<uint8_t>& out, const std::string& bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
    if (bytes.size() % 2)
        out.push_back(0);
}

std::string RecordText(const std::string& utf8)
{
    std::string bytes = Utf8ToWindows1252(utf8);
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        bytes.resize(std::numeric_limits<int16_t>::max());
    return bytes;
}

uint16_t PenStyleCode(TPenStyle s)
{
    switch (s) {
    case TPenStyle::Solid:
        return 0;
    case TPenStyle::Dash:
        return 1;
    case TPenStyle::Dot:
        return 2;
    case TPenStyle::DashDot:
        return 3;
    case TPenStyle::Clear:
        return kPsNull;
    }
    return 0;
}

// Brush style and hatch code.
std::pair<uint16_t, uint16_t> BrushCodes(TBrushStyle s)
{
    switch (s) {
    case TBrushStyle::Solid:
        return {kBsSolid, 0};
    case TBrushStyle::Clear:
        return {kBsNull, 0};
    case TBrushStyle::Horizontal:
        return {kBsHatched, 0};
    case TBrushStyle::Vertical:
        return {kBsHatched, 1};
    case TBrushStyle::FDiagonal:
        return {kBsHatched, 2};
    case TBrushStyle::BDiagonal:
        return {kBsHatched, 3};
    case TBrushStyle::Cross:
        return {kBsHatched, 4};
    case TBrushStyle::DiagCross:
        return {kBsHatched, 5};
    }
    return {kBsSolid, 0};
}

// Span arithmetic on one pixel row, for the frame of a region.
TPixelSpans Intersect(const TPixelSpans& a, const TPixelSpans& b)
{
    TPixelSpans out;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int32_t lo = std::max(a[i].first, b[j].first), hi = std::min(a[i].second, b[j].second);
        if (lo < hi)
            out.emplace_back(lo, hi);
        (a[i].second < b[j].second) ? ++i : ++j;
    }
    return out;
}

TPixelSpans Shift(TPixelSpans a, int32_t d)
{
    for (auto& s : a)
        s = {s.first + d, s.second + d};
    return a;
}

TPixelSpans Subtract(const TPixelSpans& a, const TPixelSpans& b)
{
    TPixelSpans out;
    for (auto [lo, hi] : a) {
        for (const auto& c : b) {
            if (c.second <= lo || c.first >= hi)
                continue;
            if (c.first > lo)
                out.emplace_back(lo, c.first);
            lo = std::max(lo, c.second);
        }
        if (lo < hi)
            out.emplace_back(lo, hi);
    }
    return out;
}

} // namespace

TWmfWriter::TWmfWriter(int32_t width, int32_t height, int32_t inch, TTextMeasure measure, TBitmapDecoder decoder)
    : FWidth(width), FHeight(height), FInch(inch), FMeasure(std::move(measure)), FDecoder(std::move(decoder))
{
    Record(META_SETWINDOWORG, {0, 0});
    Record(META_SETWINDOWEXT, {Clamp16(height), Clamp16(width)});
    // Polygons of the drawing code are filled by the winding rule.
    Record(META_SETPOLYFILLMODE, {kWinding});
}

void TWmfWriter::RecordBytes(uint16_t function, const std::vector<uint8_t>& params)
{
    const uint32_t words = 3 + static_cast<uint32_t>((params.size() + 1) / 2);
    Put32(FRecords, words);
    Put16(FRecords, function);
    FRecords.insert(FRecords.end(), params.begin(), params.end());
    if (params.size() % 2)
        FRecords.push_back(0);
    FMaxRecord = std::max(FMaxRecord, words);
}

void TWmfWriter::Record(uint16_t function, const std::vector<int16_t>& words)
{
    std::vector<uint8_t> params;
    for (int16_t w : words)
        Put16(params, static_cast<uint16_t>(w));
    RecordBytes(function, params);
}

int TWmfWriter::CreateObject(uint16_t function, const std::vector<uint8_t>& params)
{
    // A new object takes the lowest free entry of the table.
    auto free = std::find(FSlots.begin(), FSlots.end(), false);
    const int index = static_cast<int>(free - FSlots.begin());
    if (free == FSlots.end())
        FSlots.push_back(true);
    else
        *free = true;
    RecordBytes(function, params);
    return index;
}

void TWmfWriter::DeleteObject(int index)
{
    if (index < 0)
        return;
    // RestoreDC selects the objects of the saved state again: they live until then.
    if (FClipped && std::find(FSavedObjects.begin(), FSavedObjects.end(), index) != FSavedObjects.end()) {
        FDeferred.push_back(index);
        return;
    }
    Record(META_DELETEOBJECT, {static_cast<int16_t>(index)});
    FSlots[static_cast<size_t>(index)] = false;
}

void TWmfWriter::SelectObject(int index)
{
    Record(META_SELECTOBJECT, {static_cast<int16_t>(index)});
}

void TWmfWriter::UsePen(const TPenSpec& pen)
{
    if (FDcPen == pen)
        return;
    std::vector<uint8_t> p;
    Put16(p, PenStyleCode(pen.Style));
    PutS16(p, std::max(1, pen.Width));
    PutS16(p, 0);
    Put32(p, PlainColor(pen.Color));
    const int old = FPenIndex;
    FPenIndex = CreateObject(META_CREATEPENINDIRECT, p);
    SelectObject(FPenIndex);
    DeleteObject(old);
    FDcPen = pen;
}

void TWmfWriter::UseBrush(const TBrushSpec& brush)
{
    if (FDcBrush == brush)
        return;
    const auto [style, hatch] = BrushCodes(brush.Style);
    std::vector<uint8_t> p;
    Put16(p, style);
    Put32(p, PlainColor(brush.Color));
    Put16(p, hatch);
    const int old = FBrushIndex;
    FBrushIndex = CreateObject(META_CREATEBRUSHINDIRECT, p);
    SelectObject(FBrushIndex);
    DeleteObject(old);
    FDcBrush = brush;
}

void TWmfWriter::UseFont(int Escapement)
{
    const TFontKey key{FFont.Name, FFont.Size, FFont.Style, Escapement};
    if (FDcFont == key)
        return;
    // A negative height asks for the characters' height, a positive one for the cell's, which is how the
    // canvas takes positive and negative point sizes.
    const int points = FFont.Size == 0 ? 8 : FFont.Size;
    const long pixels = std::lround(std::abs(points) * static_cast<double>(FInch) / 72.0);
    std::vector<uint8_t> p;
    PutS16(p, points > 0 ? -pixels : pixels); // height
    PutS16(p, 0);                             // width: the face's own proportions
    PutS16(p, Escapement);                    // escapement: the direction of the line of text
    PutS16(p, Escapement);                    // orientation: the characters turned with it
    PutS16(p, (FFont.Style & fsBold) ? 700 : 400);
    p.push_back((FFont.Style & fsItalic) ? 1 : 0);
    p.push_back((FFont.Style & fsUnderline) ? 1 : 0);
    p.push_back(0); // strike-out
    p.push_back(0); // ANSI character set: the text is written as Windows-1252
    p.push_back(0); // output precision
    p.push_back(0); // clip precision
    p.push_back(0); // quality
    p.push_back(0); // pitch and family
    std::string face = Utf8ToWindows1252(FFont.Name);
    face.resize(kFaceNameBytes - 1, '\0');
    p.insert(p.end(), face.begin(), face.end());
    p.push_back(0);
    const int old = FFontIndex;
    FFontIndex = CreateObject(META_CREATEFONTINDIRECT, p);
    SelectObject(FFontIndex);
    DeleteObject(old);
    FDcFont = key;
}

void TWmfWriter::SetPenMode(TPenMode mode)
{
    if (mode == PenMode())
        return;
    ICanvas::SetPenMode(mode);
    // Binary raster operations: R2_COPYPEN 13, R2_MERGEPENNOT 14 (holes drawn over solid parts), R2_NOTXORPEN
    // 10 (transient figures).
    constexpr int16_t kCopyPen = 13, kMergePenNot = 14, kNotXorPen = 10;
    const int16_t op = mode == TPenMode::MergePenNot ? kMergePenNot : mode == TPenMode::NotXor ? kNotXorPen : kCopyPen;
    Record(META_SETROP2, {op, 0});
}

void TWmfWriter::UseBackgroundMode(bool opaque)
{
    if (FDcOpaque == opaque)
        return;
    Record(META_SETBKMODE, {static_cast<int16_t>(opaque ? kOpaque : kTransparent)});
    FDcOpaque = opaque;
}

void TWmfWriter::UseTextColors(bool opaque)
{
    UseBackgroundMode(opaque);
    const TColor text = PlainColor(FFontColor);
    if (FDcTextColor != text) {
        std::vector<uint8_t> p;
        Put32(p, text);
        RecordBytes(META_SETTEXTCOLOR, p);
        FDcTextColor = text;
    }
    // Opaque text stands on a box in the brush colour.
    const TColor back = PlainColor(FBrush.Color);
    if (opaque && FDcBkColor != back) {
        std::vector<uint8_t> p;
        Put32(p, back);
        RecordBytes(META_SETBKCOLOR, p);
        FDcBkColor = back;
    }
}

void TWmfWriter::UseTextAlign(uint16_t align)
{
    if (FDcTextAlign == align)
        return;
    Record(META_SETTEXTALIGN, {static_cast<int16_t>(align)});
    FDcTextAlign = align;
}

void TWmfWriter::PatBlt(const TRect& r)
{
    if (r.IsEmpty())
        return;
    std::vector<uint8_t> p;
    Put32(p, kPatCopy);
    PutS16(p, r.Height());
    PutS16(p, r.Width());
    PutS16(p, r.Top);
    PutS16(p, r.Left);
    RecordBytes(META_PATBLT, p);
}

void TWmfWriter::PolyRecord(uint16_t function, const std::vector<TPoint>& points)
{
    std::vector<uint8_t> p;
    Put16(p, static_cast<uint16_t>(points.size()));
    for (const auto& pt : points) {
        PutS16(p, pt.X);
        PutS16(p, pt.Y);
    }
    RecordBytes(function, p);
}

void TWmfWriter::LineTo(int32_t x, int32_t y)
{
    UsePen(FPen);
    if (FDcPos != FPenPos)
        Record(META_MOVETO, {Clamp16(FPenPos.Y), Clamp16(FPenPos.X)});
    Record(META_LINETO, {Clamp16(y), Clamp16(x)});
    FPenPos = {x, y};
    FDcPos = FPenPos;
}

void TWmfWriter::Polyline(const std::vector<TPoint>& points)
{
    if (points.size() < 2)
        return;
    UsePen(FPen);
    // A record counts its points in 16 bits: longer lines go in pieces that share their end points.
    for (size_t first = 0; first + 1 < points.size(); first += kMaxPolyPoints - 1) {
        const size_t last = std::min(points.size(), first + kMaxPolyPoints);
        PolyRecord(META_POLYLINE,
                   {points.begin() + static_cast<ptrdiff_t>(first), points.begin() + static_cast<ptrdiff_t>(last)});
    }
}

void TWmfWriter::Polygon(const std::vector<TPoint>& points)
{
    if (points.size() > kMaxPolyPoints) {
        // Beyond what one record can hold: the outline at least.
        std::vector<TPoint> closed = points;
        closed.push_back(points.front());
        Polyline(closed);
        return;
    }
    UsePen(FPen);
    UseBrush(FBrush);
    PolyRecord(META_POLYGON, points);
}

void TWmfWriter::FillRect(const TRect& r)
{
    if (FBrush.Style == TBrushStyle::Clear)
        return;
    UseBrush(FBrush);
    PatBlt(r);
}

void TWmfWriter::Ellipse(const TRect& r)
{
    UsePen(FPen);
    UseBrush(FBrush);
    Record(META_ELLIPSE, {Clamp16(r.Bottom), Clamp16(r.Right), Clamp16(r.Top), Clamp16(r.Left)});
}

void TWmfWriter::Arc(const TRect& b, TPoint start, TPoint end, bool clockwise)
{
    UsePen(FPen);
    // The metafile's arcs run counter-clockwise: a clockwise arc is the same arc from its other end.
    if (clockwise)
        std::swap(start, end);
    Record(META_ARC, {Clamp16(end.Y), Clamp16(end.X), Clamp16(start.Y), Clamp16(start.X), Clamp16(b.Bottom),
                      Clamp16(b.Right), Clamp16(b.Top), Clamp16(b.Left)});
}

void TWmfWriter::TextOut(int32_t x, int32_t y, const std::string& text, TTextAnchor anchor)
{
    UseFont();
    UseTextAlign(anchor == TTextAnchor::Baseline ? kTaBaseline : kTaTop);
    UseTextColors(FBackgroundMode == TBackgroundMode::Opaque);
    const std::string bytes = RecordText(text);
    std::vector<uint8_t> p;
    Put16(p, static_cast<uint16_t>(bytes.size()));
    PutString(p, bytes);
    PutS16(p, y);
    PutS16(p, x);
    RecordBytes(META_TEXTOUT, p);
}

void TWmfWriter::AngledTextOut(int32_t x, int32_t y, const std::string& text, int angle)
{
    // The reference point of centred top-aligned text is the middle of its top edge, about which a font
    // with an escapement turns the line.
    UseFont(angle);
    UseTextAlign(kTaTop | kTaCenter);
    UseTextColors(FBackgroundMode == TBackgroundMode::Opaque);
    const std::string bytes = RecordText(text);
    std::vector<uint8_t> p;
    Put16(p, static_cast<uint16_t>(bytes.size()));
    PutString(p, bytes);
    PutS16(p, y);
    PutS16(p, x);
    RecordBytes(META_TEXTOUT, p);
}

void TWmfWriter::TextRect(const TRect& clip, int32_t x, int32_t y, const std::string& text)
{
    FillRect(clip);
    UseFont();
    UseTextAlign(kTaTop);
    UseTextColors(false); // the cell is already filled
    const std::string bytes = RecordText(text);
    std::vector<uint8_t> p;
    PutS16(p, y);
    PutS16(p, x);
    Put16(p, static_cast<uint16_t>(bytes.size()));
    Put16(p, kEtoClipped);
    PutS16(p, clip.Left);
    PutS16(p, clip.Top);
    PutS16(p, clip.Right);
    PutS16(p, clip.Bottom);
    PutString(p, bytes);
    RecordBytes(META_EXTTEXTOUT, p);
}

TSize TWmfWriter::TextExtent(const std::string& text)
{
    return FMeasure ? FMeasure(FFont, FInch, text) : EstimateTextExtent(FFont, FInch, text);
}

void TWmfWriter::FillRegion(const TRegion& region, TColor color)
{
    UseBrush({color, TBrushStyle::Solid});
    for (const TRect& r : region.Rectangles())
        PatBlt(r);
}

void TWmfWriter::FrameRegion(const TRegion& region, TColor color, int width, int height)
{
    if (region.IsEmpty())
        return;
    UseBrush({color, TBrushStyle::Solid});
    // The border: pixels of the region whose neighbour Width pixels to the left or right, or Height
    // pixels up or down, lies outside it. Rows with equal border runs are joined into one rectangle.
    const TRect box = region.Box();
    TPixelSpans pending;
    int32_t pendingTop = box.Top;
    auto flush = [&](int32_t bottom) {
        for (const auto& [lo, hi] : pending)
            PatBlt({lo, pendingTop, hi, bottom});
    };
    for (int32_t y = box.Top; y < box.Bottom; ++y) {
        const TPixelSpans row = region.RowSpans(y);
        TPixelSpans inside = Intersect(row, Shift(row, width));
        inside = Intersect(inside, Shift(row, -width));
        inside = Intersect(inside, region.RowSpans(y - height));
        inside = Intersect(inside, region.RowSpans(y + height));
        TPixelSpans border = Subtract(row, inside);
        if (border != pending) {
            flush(y);
            pending = std::move(border);
            pendingTop = y;
        }
    }
    flush(box.Bottom);
}

void TWmfWriter::LiftClip()
{
    if (!FClipped)
        return;
    Record(META_RESTOREDC, {-1});
    FClipped = false;
    // RestoreDC brought back the objects and settings of the saved state: select ours again, free the
    // ones that only the saved state still held, and forget what the settings were.
    for (int index : {FPenIndex, FBrushIndex, FFontIndex})
        if (index >= 0)
            SelectObject(index);
    FSavedObjects.clear();
    for (int index : FDeferred)
        DeleteObject(index);
    FDeferred.clear();
    FDcTextColor.reset();
    FDcBkColor.reset();
    FDcOpaque.reset();
    FDcTextAlign.reset();
    FDcPos.reset();
}

void TWmfWriter::SetClipRegion(const TRegion* region)
{
    LiftClip();
    if (!region)
        return;
    Record(META_SAVEDC, {});
    FClipped = true;
    FSavedObjects.clear();
    for (int index : {FPenIndex, FBrushIndex, FFontIndex})
        if (index >= 0)
            FSavedObjects.push_back(index);
    const TRect box = region->Box();
    Record(META_INTERSECTCLIPRECT, {Clamp16(box.Bottom), Clamp16(box.Right), Clamp16(box.Top), Clamp16(box.Left)});
    // The box less the region's holes and notches.
    const TRegion outside = TRegion::Combine(TRegion::Rect(box), *region, TRegionOp::Diff);
    for (const TRect& r : outside.Rectangles())
        Record(META_EXCLUDECLIPRECT, {Clamp16(r.Bottom), Clamp16(r.Right), Clamp16(r.Top), Clamp16(r.Left)});
}

bool TWmfWriter::StretchBitmap(const TDeviceBitmap& bitmap, const TRect& src, const TRect& dst)
{
    TDecodedBitmap image;
    return FDecoder && FDecoder(bitmap, image) && StretchPixels(image, src, dst);
}

bool TWmfWriter::StretchPixels(const TDecodedBitmap& image, const TRect& src, const TRect& dst)
{
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height))
        return false;
    // A bottom-up device-independent bitmap of 24 bits, transparency laid on white paper.
    const uint32_t rowBytes = (static_cast<uint32_t>(image.Width) * 3 + 3) & ~3u;
    std::vector<uint8_t> p;
    Put32(p, kSrcCopy);
    Put16(p, 0); // colours are RGB values
    PutS16(p, src.Height());
    PutS16(p, src.Width());
    PutS16(p, image.Height - src.Bottom); // rows count from the bottom of the bitmap
    PutS16(p, src.Left);
    PutS16(p, dst.Height());
    PutS16(p, dst.Width());
    PutS16(p, dst.Top);
    PutS16(p, dst.Left);
    Put32(p, 40);
    Put32(p, static_cast<uint32_t>(image.Width));
    Put32(p, static_cast<uint32_t>(image.Height));
    Put16(p, 1);  // planes
    Put16(p, 24); // bits per pixel
    Put32(p, 0);  // not compressed
    Put32(p, rowBytes * static_cast<uint32_t>(image.Height));
    for (int k = 0; k < 4; ++k)
        Put32(p, 0); // resolution and colour table: none
    for (int32_t y = image.Height - 1; y >= 0; --y) {
        const size_t rowStart = p.size();
        for (int32_t x = 0; x < image.Width; ++x) {
            const uint32_t argb = image.Pixels[static_cast<size_t>(y) * image.Width + x];
            const uint32_t a = argb >> 24;
            auto over = [a](uint32_t c) { return static_cast<uint8_t>((c * a + 255 * (255 - a) + 127) / 255); };
            p.push_back(over(argb & 0xFF));
            p.push_back(over((argb >> 8) & 0xFF));
            p.push_back(over((argb >> 16) & 0xFF));
        }
        p.resize(rowStart + rowBytes, 0);
    }
    RecordBytes(META_STRETCHDIB, p);
    return true;
}

void TWmfWriter::Close()
{
    if (FClosed)
        return;
    LiftClip();
    Record(META_EOF, {});
    FClosed = true;
}

std::vector<uint8_t> TWmfWriter::Header() const
{
    std::vector<uint8_t> h;
    Put16(h, 1);      // in memory (not a disk metafile)
    Put16(h, 9);      // header size in words
    Put16(h, 0x0300); // version: device-independent bitmaps allowed
    Put32(h, static_cast<uint32_t>((18 + FRecords.size()) / 2));
    Put16(h, static_cast<uint16_t>(FSlots.size()));
    Put32(h, FMaxRecord);
    Put16(h, 0);
    return h;
}

std::vector<uint8_t> TWmfWriter::MetafileBytes()
{
    Close();
    std::vector<uint8_t> out = Header();
    out.insert(out.end(), FRecords.begin(), FRecords.end());
    return out;
}

std::vector<uint8_t> TWmfWriter::PlaceableBytes()
{
    std::vector<uint8_t> out;
    Put32(out, kPlaceableKey);
    Put16(out, 0); // handle: zero on disk
    PutS16(out, 0);
    PutS16(out, 0);
    PutS16(out, FWidth);
    PutS16(out, FHeight);
    Put16(out, static_cast<uint16_t>(std::clamp(FInch, 1, 65535)));
    Put32(out, 0);
    uint16_t checksum = 0;
    for (size_t i = 0; i < out.size(); i += 2)
        checksum ^= static_cast<uint16_t>(out[i] | (out[i + 1] << 8));
    Put16(out, checksum);
    const std::vector<uint8_t> body = MetafileBytes();
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> MetafileToWmf(const TMetafile& picture, const TTextMeasure& measure, const TBitmapDecoder& decoder)
{
    TWmfWriter writer(picture.Width, picture.Height, picture.Inch, measure, decoder);
    ReplayCanvasCalls(picture.Calls, writer);
    return writer.PlaceableBytes();
}

} // namespace veltrik
