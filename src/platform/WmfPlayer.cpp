#include "platform/WmfPlayer.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Region.h"
#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

// Metafile record functions (the published WMF numbering).
enum : uint16_t {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kSetBkMode = 0x0102,
    kSetRop2 = 0x0104,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kDeleteObject = 0x01F0,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kCreatePen = 0x02FA,
    kCreateFont = 0x02FB,
    kCreateBrush = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kExcludeClip = 0x0415,
    kIntersectClip = 0x0416,
    kEllipse = 0x0418,
    kTextOut = 0x0521,
    kPatBlt = 0x061D,
    kArc = 0x0817,
    kExtTextOut = 0x0A32,
    kStretchDib = 0x0F43,
};

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableSize = 22;
constexpr size_t kHeaderSize = 18;
constexpr uint16_t kTaBaseline = 24;
constexpr uint16_t kEtoClipped = 0x0004, kEtoOpaque = 0x0002;
constexpr int16_t kRopCopyPen = 13, kRopMergePenNot = 14, kRopNotXorPen = 10;
constexpr uint16_t kOpaque = 2;
constexpr uint32_t kSrcCopy = 0x00CC0020;
constexpr size_t kFaceNameOffset = 18;

uint16_t Word(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t DWord(const std::vector<uint8_t>& b, size_t at)
{
    return Word(b, at) | (uint32_t(Word(b, at + 2)) << 16);
}

struct TRecord {
    uint16_t Function = 0;
    size_t At = 0;    // first parameter byte
    size_t Bytes = 0; // parameter bytes
};

struct TParsed {
    int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    uint16_t Inch = 96;
    uint16_t Objects = 0;
    std::vector<TRecord> Records;
};

bool Known(uint16_t f)
{
    switch (f) {
    case kEof:
    case kSaveDc:
    case kSetBkMode:
    case kSetRop2:
    case kSetPolyFillMode:
    case kRestoreDc:
    case kSelectObject:
    case kSetTextAlign:
    case kDeleteObject:
    case kSetBkColor:
    case kSetTextColor:
    case kSetWindowOrg:
    case kSetWindowExt:
    case kLineTo:
    case kMoveTo:
    case kCreatePen:
    case kCreateFont:
    case kCreateBrush:
    case kPolygon:
    case kPolyline:
    case kExcludeClip:
    case kIntersectClip:
    case kEllipse:
    case kTextOut:
    case kPatBlt:
    case kArc:
    case kExtTextOut:
    case kStretchDib:
        return true;
    default:
        return false;
    }
}

// The smallest parameter size of each record this player reads.
size_t MinimumBytes(uint16_t f)
{
    switch (f) {
    case kSetBkMode:
    case kSetRop2:
    case kSetPolyFillMode:
    case kRestoreDc:
    case kSelectObject:
    case kSetTextAlign:
    case kDeleteObject:
        return 2;
    case kSetBkColor:
    case kSetTextColor:
    case kSetWindowOrg:
    case kSetWindowExt:
    case kLineTo:
    case kMoveTo:
        return 4;
    case kCreatePen:
        return 10;
    case kCreateBrush:
        return 8;
    case kCreateFont:
        return kFaceNameOffset;
    case kPolygon:
    case kPolyline:
        return 2;
    case kExcludeClip:
    case kIntersectClip:
    case kEllipse:
        return 8;
    case kTextOut:
        return 2;
    case kPatBlt:
        return 12;
    case kArc:
        return 16;
    case kExtTextOut:
        return 8;
    default:
        return 0;
    }
}

std::optional<TParsed> Parse(const std::vector<uint8_t>& b)
{
    if (b.size() < kPlaceableSize + kHeaderSize || DWord(b, 0) != kPlaceableKey)
        return std::nullopt;
    uint16_t checksum = 0;
    for (size_t i = 0; i < 20; i += 2)
        checksum ^= Word(b, i);
    if (Word(b, 20) != checksum)
        return std::nullopt;
    TParsed p;
    p.Left = static_cast<int16_t>(Word(b, 6));
    p.Top = static_cast<int16_t>(Word(b, 8));
    p.Right = static_cast<int16_t>(Word(b, 10));
    p.Bottom = static_cast<int16_t>(Word(b, 12));
    p.Inch = Word(b, 14);
    if (p.Right <= p.Left || p.Bottom <= p.Top || p.Inch == 0)
        return std::nullopt;
    size_t at = kPlaceableSize;
    if (Word(b, at) > 2 || Word(b, at + 2) != 9)
        return std::nullopt;
    p.Objects = Word(b, at + 10);
    at += kHeaderSize;
    bool ended = false;
    while (at + 6 <= b.size()) {
        const uint32_t words = DWord(b, at);
        if (words < 3 || words > (b.size() - at) / 2)
            return std::nullopt;
        TRecord r{Word(b, at + 4), at + 6, size_t(words) * 2 - 6};
        if (!Known(r.Function) || r.Bytes < MinimumBytes(r.Function))
            return std::nullopt;
        if (r.Function == kPolygon || r.Function == kPolyline) {
            const size_t n = Word(b, r.At);
            if (2 + 4 * n > r.Bytes)
                return std::nullopt;
        }
        if (r.Function == kTextOut) {
            const size_t n = Word(b, r.At);
            if (2 + ((n + 1) & ~size_t(1)) + 4 > r.Bytes)
                return std::nullopt;
        }
        if (r.Function == kExtTextOut) {
            const size_t n = Word(b, r.At + 4);
            const bool rect = (Word(b, r.At + 6) & (kEtoClipped | kEtoOpaque)) != 0;
            if ((rect ? 16 : 8) + n > r.Bytes)
                return std::nullopt;
        }
        at += size_t(words) * 2;
        if (r.Function == kEof) {
            ended = true;
            break;
        }
        p.Records.push_back(r);
    }
    if (!ended)
        return std::nullopt;
    return p;
}

// The graphics objects of the playing: what each table entry holds.
struct TPen {
    TPenStyle Style = TPenStyle::Solid;
    int Width = 1;
    TColor Color = clBlack;
};
struct TBrush {
    TBrushStyle Style = TBrushStyle::Solid;
    TColor Color = clWhite;
};
struct TFont {
    int Height = 0;
    unsigned Style = 0;
    std::string Face;
};
struct TObject {
    enum { None, Pen, Brush, Font } Kind = None;
    TPen P;
    TBrush B;
    TFont F;
};

class TPlayer {
public:
    TPlayer(const std::vector<uint8_t>& bytes, const TParsed& parsed, ICanvas& canvas, const TRect& dest)
        : b(bytes), p(parsed), c(canvas), FObjects(parsed.Objects)
    {
        sx = double(dest.Width()) / (p.Right - p.Left);
        sy = double(dest.Height()) / (p.Bottom - p.Top);
        ox = dest.Left;
        oy = dest.Top;
    }

    void Play()
    {
        c.SetPenMode(TPenMode::Copy);
        for (const TRecord& r : p.Records)
            Do(r);
        c.SetClipRegion(nullptr);
        c.SetPenMode(TPenMode::Copy);
    }

private:
    int16_t S(const TRecord& r, size_t word) const { return static_cast<int16_t>(Word(b, r.At + 2 * word)); }
    uint16_t U(const TRecord& r, size_t word) const { return Word(b, r.At + 2 * word); }
    uint32_t U32(const TRecord& r, size_t word) const { return DWord(b, r.At + 2 * word); }
    int32_t X(int v) const { return static_cast<int32_t>(std::lround(ox + (v - p.Left) * sx)); }
    int32_t Y(int v) const { return static_cast<int32_t>(std::lround(oy + (v - p.Top) * sy)); }
    TPoint Pt(int x, int y) const { return {X(x), Y(y)}; }
    // A rectangle from four words in the order bottom, right, top, left.
    TRect Rect(const TRecord& r, size_t first) const
    {
        return {X(S(r, first + 3)), Y(S(r, first + 2)), X(S(r, first + 1)), Y(S(r, first))};
    }
    std::string Text(size_t at, size_t n) const
    {
        return Windows1252ToUtf8(
            std::string(b.begin() + static_cast<ptrdiff_t>(at), b.begin() + static_cast<ptrdiff_t>(at + n)));
    }

    int NewSlot()
    {
        for (size_t i = 0; i < FObjects.size(); ++i)
            if (FObjects[i].Kind == TObject::None)
                return static_cast<int>(i);
        FObjects.emplace_back();
        return static_cast<int>(FObjects.size()) - 1;
    }

    void Select(const TObject& o)
    {
        switch (o.Kind) {
        case TObject::Pen:
            c.SetPenStyle(o.P.Style);
            c.SetPenWidth(std::max(1, static_cast<int>(std::lround(o.P.Width * std::min(sx, sy)))));
            c.SetPenColor(o.P.Color);
            FPen = o.P;
            break;
        case TObject::Brush:
            c.SetBrushStyle(o.B.Style);
            c.SetBrushColor(o.B.Color);
            FBrush = o.B;
            break;
        case TObject::Font: {
            const double pixels = std::abs(o.F.Height) * sy;
            c.SetFontName(o.F.Face);
            c.SetFontSize(std::max(1, static_cast<int>(std::lround(pixels * 72.0 / p.Inch))));
            c.SetFontStyle(o.F.Style);
            FFont = o.F;
            break;
        }
        default:
            break;
        }
    }

    void ApplyClip()
    {
        if (!FClip) {
            c.SetClipRegion(nullptr);
            return;
        }
        c.SetClipRegion(&*FClip);
    }

    void Do(const TRecord& r)
    {
        switch (r.Function) {
        case kSaveDc:
            FSaved.push_back({FPen, FBrush, FFont, FClip});
            break;
        case kRestoreDc: {
            if (FSaved.empty())
                break;
            const TSavedState s = FSaved.back();
            FSaved.pop_back();
            FClip = s.Clip;
            ApplyClip();
            Select({TObject::Pen, s.Pen, {}, {}});
            Select({TObject::Brush, {}, s.Brush, {}});
            Select({TObject::Font, {}, {}, s.Font});
            break;
        }
        case kSetBkMode:
            FOpaque = U(r, 0) == kOpaque;
            c.SetBackgroundMode(FOpaque ? TBackgroundMode::Opaque : TBackgroundMode::Transparent);
            break;
        case kSetRop2: {
            const int16_t op = S(r, 0);
            c.SetPenMode(op == kRopMergePenNot ? TPenMode::MergePenNot
                         : op == kRopNotXorPen ? TPenMode::NotXor
                                               : TPenMode::Copy);
            (void)kRopCopyPen;
            break;
        }
        case kSetTextAlign:
            FBaseline = (U(r, 0) & kTaBaseline) == kTaBaseline;
            break;
        case kSetBkColor:
            FBkColor = U32(r, 0);
            break;
        case kSetTextColor:
            c.SetFontColor(U32(r, 0));
            break;
        case kMoveTo:
            c.MoveTo(X(S(r, 1)), Y(S(r, 0)));
            break;
        case kLineTo:
            c.LineTo(X(S(r, 1)), Y(S(r, 0)));
            break;
        case kCreatePen: {
            TObject o;
            o.Kind = TObject::Pen;
            const uint16_t style = U(r, 0);
            o.P.Style = style == 1   ? TPenStyle::Dash
                        : style == 2 ? TPenStyle::Dot
                        : style == 3 ? TPenStyle::DashDot
                        : style == 5 ? TPenStyle::Clear
                                     : TPenStyle::Solid;
            o.P.Width = std::max<int>(1, S(r, 1));
            o.P.Color = U32(r, 3);
            FObjects[static_cast<size_t>(NewSlot())] = o;
            break;
        }
        case kCreateBrush: {
            TObject o;
            o.Kind = TObject::Brush;
            const uint16_t style = U(r, 0);
            o.B.Color = U32(r, 1);
            static constexpr TBrushStyle kHatches[] = {TBrushStyle::Horizontal, TBrushStyle::Vertical,
                                                       TBrushStyle::FDiagonal,  TBrushStyle::BDiagonal,
                                                       TBrushStyle::Cross,      TBrushStyle::DiagCross};
            const uint16_t hatch = U(r, 3);
            o.B.Style = style == 1   ? TBrushStyle::Clear
                        : style == 2 ? (hatch < 6 ? kHatches[hatch] : TBrushStyle::Solid)
                                     : TBrushStyle::Solid;
            FObjects[static_cast<size_t>(NewSlot())] = o;
            break;
        }
        case kCreateFont: {
            TObject o;
            o.Kind = TObject::Font;
            o.F.Height = S(r, 0);
            o.F.Style =
                (S(r, 4) >= 700 ? fsBold : 0) | (b[r.At + 10] ? fsItalic : 0) | (b[r.At + 11] ? fsUnderline : 0);
            std::string face;
            for (size_t i = r.At + kFaceNameOffset; i < r.At + r.Bytes && b[i]; ++i)
                face += static_cast<char>(b[i]);
            o.F.Face = Windows1252ToUtf8(face);
            FObjects[static_cast<size_t>(NewSlot())] = o;
            break;
        }
        case kSelectObject: {
            const size_t i = U(r, 0);
            if (i < FObjects.size())
                Select(FObjects[i]);
            break;
        }
        case kDeleteObject: {
            const size_t i = U(r, 0);
            if (i < FObjects.size())
                FObjects[i] = {};
            break;
        }
        case kPolygon:
        case kPolyline: {
            std::vector<TPoint> pts;
            const size_t n = U(r, 0);
            for (size_t i = 0; i < n; ++i)
                pts.push_back(Pt(S(r, 1 + 2 * i), S(r, 2 + 2 * i)));
            if (r.Function == kPolygon)
                c.Polygon(pts);
            else
                c.Polyline(pts);
            break;
        }
        case kIntersectClip: {
            const TRegion box = TRegion::Rect(Rect(r, 0));
            FClip = FClip ? TRegion::Combine(*FClip, box, TRegionOp::And) : box;
            ApplyClip();
            break;
        }
        case kExcludeClip: {
            if (!FClip)
                break; // only ever follows an intersection in these pictures
            FClip = TRegion::Combine(*FClip, TRegion::Rect(Rect(r, 0)), TRegionOp::Diff);
            ApplyClip();
            break;
        }
        case kEllipse:
            c.Ellipse(Rect(r, 0));
            break;
        case kArc:
            c.Arc(Rect(r, 4), Pt(S(r, 3), S(r, 2)), Pt(S(r, 1), S(r, 0)), false);
            break;
        case kPatBlt: {
            const int h = S(r, 2), w = S(r, 3), top = S(r, 4), left = S(r, 5);
            c.FillRect({X(left), Y(top), X(left + w), Y(top + h)});
            break;
        }
        case kTextOut: {
            const size_t n = U(r, 0);
            const size_t after = 1 + (n + 1) / 2;
            // An opaque text cell takes the background colour, which the canvas takes from its brush.
            if (FOpaque)
                c.SetBrushColor(FBkColor);
            c.TextOut(X(S(r, after + 1)), Y(S(r, after)), Text(r.At + 2, n),
                      FBaseline ? TTextAnchor::Baseline : TTextAnchor::Top);
            if (FOpaque)
                c.SetBrushColor(FBrush.Color);
            break;
        }
        case kExtTextOut: {
            const size_t n = U(r, 2);
            const uint16_t opts = U(r, 3);
            const int x = X(S(r, 1)), y = Y(S(r, 0));
            if (opts & (kEtoClipped | kEtoOpaque)) {
                const TRect clip{X(S(r, 4)), Y(S(r, 5)), X(S(r, 6)), Y(S(r, 7))};
                c.TextRect(clip, x, y, Text(r.At + 16, n));
            } else {
                c.TextOut(x, y, Text(r.At + 8, n), FBaseline ? TTextAnchor::Baseline : TTextAnchor::Top);
            }
            break;
        }
        case kStretchDib:
            StretchDib(r);
            break;
        default: // window origin and extent (the bounding box stands for them), fill mode
            break;
        }
    }

    // A device-independent bitmap copied onto a rectangle, as the writer lays it out: the raster
    // operation, the colour use, the source rectangle (rows counted from the bitmap's bottom), the
    // destination rectangle, then the bitmap itself. Pictures of 24 or 32 bits without compression are
    // drawn; any other bitmap, or one whose sizes do not fit its record, is passed over.
    void StretchDib(const TRecord& r)
    {
        constexpr size_t kHeader = 22, kInfo = 40;
        if (r.Bytes < kHeader + kInfo || U32(r, 0) != kSrcCopy)
            return;
        const int srcH = S(r, 3), srcW = S(r, 4), srcY = S(r, 5), srcX = S(r, 6);
        const int dstH = S(r, 7), dstW = S(r, 8), dstY = S(r, 9), dstX = S(r, 10);
        const size_t info = r.At + kHeader;
        const auto width = static_cast<int32_t>(DWord(b, info + 4));
        const auto height = static_cast<int32_t>(DWord(b, info + 8));
        const uint16_t bits = Word(b, info + 14);
        const uint32_t compression = DWord(b, info + 16);
        const uint32_t colours = DWord(b, info + 32);
        if (DWord(b, info) != kInfo || width <= 0 || height == 0 || height == INT32_MIN || (bits != 24 && bits != 32) ||
            compression != 0 || colours != 0 || srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0)
            return;
        const int64_t rows = std::abs(int64_t(height));
        const int64_t rowBytes = (int64_t(width) * bits / 8 + 3) & ~int64_t(3);
        const int64_t pixelBytes = int64_t(r.Bytes) - int64_t(kHeader + kInfo);
        if (rows > pixelBytes / rowBytes)
            return;
        TDecodedBitmap picture;
        picture.Width = width;
        picture.Height = static_cast<int32_t>(rows);
        picture.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(rows));
        const bool bottomUp = height > 0;
        const size_t pixels = info + kInfo;
        for (int64_t row = 0; row < rows; ++row) {
            const size_t from = pixels + static_cast<size_t>(row * rowBytes);
            const int64_t y = bottomUp ? rows - 1 - row : row; // the picture's rows from the top
            for (int64_t x = 0; x < width; ++x) {
                const size_t at = from + static_cast<size_t>(x * (bits / 8));
                picture.Pixels[static_cast<size_t>(y * width + x)] =
                    0xFF000000u | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 1]) << 8) | b[at];
            }
        }
        // The source's rows count from the bottom of a bottom-up bitmap.
        const int top = bottomUp ? static_cast<int>(rows) - srcY - srcH : srcY;
        const TRect source{srcX, top, srcX + srcW, top + srcH};
        c.StretchPixels(picture, source, {X(dstX), Y(dstY), X(dstX + dstW), Y(dstY + dstH)});
    }

    struct TSavedState {
        TPen Pen;
        TBrush Brush;
        TFont Font;
        std::optional<TRegion> Clip;
    };

    const std::vector<uint8_t>& b;
    const TParsed& p;
    ICanvas& c;
    double sx = 1, sy = 1, ox = 0, oy = 0;
    std::vector<TObject> FObjects;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
    std::optional<TRegion> FClip;
    std::vector<TSavedState> FSaved;
    bool FOpaque = true;
    bool FBaseline = false;
    TColor FBkColor = clWhite;
};

} // namespace

bool WmfPictureSize(const std::vector<uint8_t>& Bytes, int32_t& Width, int32_t& Height)
{
    const std::optional<TParsed> p = Parse(Bytes);
    if (!p)
        return false;
    Width = p->Right - p->Left;
    Height = p->Bottom - p->Top;
    return true;
}

bool PlayWmf(const std::vector<uint8_t>& Bytes, ICanvas& Canvas, const TRect& Dest)
{
    const std::optional<TParsed> p = Parse(Bytes);
    if (!p || Dest.IsEmpty())
        return false;
    TPlayer(Bytes, *p, Canvas, Dest).Play();
    return true;
}

} // namespace veltrik
