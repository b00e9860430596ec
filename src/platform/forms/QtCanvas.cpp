#include "platform/forms/QtCanvas.h"

#include <cstdlib>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QHash>
#include <QPaintEngine>
#include <QStaticText>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/BuiltInBitmaps.h"
#include "platform/ScreenFonts.h"

namespace veltrik {

namespace {

void ClipChanged();

QImage BuiltInQImage(int number)
{
    const std::optional<TDecodedBitmap> b = BuiltInBitmap(number);
    if (!b || b->Width <= 0 || b->Height <= 0)
        return {};
    QImage image(b->Width, b->Height, QImage::Format_ARGB32);
    for (int y = 0; y < b->Height; ++y)
        for (int x = 0; x < b->Width; ++x)
            image.setPixel(x, y, b->Pixels[static_cast<size_t>(y * b->Width + x)]);
    return image;
}

QString ToQString(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QRect ToQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

QPolygon ToQPolygon(const std::vector<TPoint>& points)
{
    QPolygon p;
    p.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& pt : points)
        p << QPoint(pt.X, pt.Y);
    return p;
}

Qt::BrushStyle ToQtBrushStyle(TBrushStyle s)
{
    switch (s) {
    case TBrushStyle::Solid:
        return Qt::SolidPattern;
    case TBrushStyle::Clear:
        return Qt::NoBrush;
    case TBrushStyle::Horizontal:
        return Qt::HorPattern;
    case TBrushStyle::Vertical:
        return Qt::VerPattern;
    case TBrushStyle::FDiagonal:
        return Qt::FDiagPattern;
    case TBrushStyle::BDiagonal:
        return Qt::BDiagPattern;
    case TBrushStyle::Cross:
        return Qt::CrossPattern;
    case TBrushStyle::DiagCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

Qt::PenStyle ToQtPenStyle(TPenStyle s)
{
    switch (s) {
    case TPenStyle::Solid:
        return Qt::SolidLine;
    case TPenStyle::Dash:
        return Qt::DashLine;
    case TPenStyle::Dot:
        return Qt::DotLine;
    case TPenStyle::DashDot:
        return Qt::DashDotLine;
    case TPenStyle::Clear:
        return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// Qt's arc angles: 1/16 degree, counter-clockwise from 3 o'clock, measured on the circle that the ellipse
// is stretched from. The ray from the centre through P meets the ellipse at that parameter.
double ArcParameter(double cx, double cy, double rx, double ry, TPoint p)
{
    return std::atan2(-(p.Y - cy) / ry, (p.X - cx) / rx) * 180 / M_PI;
}

} // namespace

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color)) {
        const QPalette pal = QGuiApplication::palette();
        switch (color) {
        case clBtnFace:
            return pal.color(QPalette::Button);
        case clWindow:
            return pal.color(QPalette::Base);
        case clWindowText:
            return pal.color(QPalette::Text);
        case clHighlight:
            return pal.color(QPalette::Highlight);
        case clHighlightText:
            return pal.color(QPalette::HighlightedText);
        default:
            break;
        }
        color = PlainColor(color);
    }
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QRegion ToQRegion(const TRegion& region)
{
    QRegion q;
    for (const TRect& r : region.Rectangles())
        q += ToQRect(r);
    return q;
}

void InstallQtScreenFonts()
{
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(family.toStdString());
    for (const char* wanted : {"MS Sans Serif", "Arial", "System"}) {
        bool found = false;
        for (const auto& n : names)
            found = found || QString::fromStdString(n).compare(wanted, Qt::CaseInsensitive) == 0;
        if (!found)
            names.emplace_back(wanted);
    }
    SetScreenFonts(std::move(names));
}

TQtCanvas::TQtCanvas(QPainter& painter) : FPainter(painter), FFont(painter.font())
{
    ClipChanged();
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    FPainter.setRenderHint(QPainter::TextAntialiasing, true);
    FPainter.setPen(MakePen());
    FPainter.setBrush(MakeBrush());
}

QPen TQtCanvas::MakePen() const
{
    QPen pen(ToQColor(FPenColor));
    pen.setStyle(ToQtPenStyle(FPenStyle));
    pen.setWidth(std::max(1, FPenWidth));
    if (FPenWidth > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

QBrush TQtCanvas::MakeBrush() const
{
    return QBrush(ToQColor(FBrushColor), ToQtBrushStyle(FBrushStyle));
}

void TQtCanvas::SetPenColor(TColor color)
{
    if (color == FPenColor)
        return;
    FPenColor = color;
    FPainter.setPen(MakePen());
}

void TQtCanvas::SetPenWidth(int width)
{
    FPenWidth = width;
    FPainter.setPen(MakePen());
}

void TQtCanvas::SetPenMode(TPenMode mode)
{
    ICanvas::SetPenMode(mode);
    // Raster operations combine only on raster devices; elsewhere the painter keeps painting over.
    switch (mode) {
    case TPenMode::MergePenNot:
        FPainter.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
        break;
    case TPenMode::NotXor:
        FPainter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        break;
    default:
        FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
}

void TQtCanvas::SetPenStyle(TPenStyle style)
{
    FPenStyle = style;
    FPainter.setPen(MakePen());
}

void TQtCanvas::SetBrushColor(TColor color)
{
    FBrushColor = color;
    FPainter.setBrush(MakeBrush());
}

void TQtCanvas::SetBrushStyle(TBrushStyle style)
{
    FBrushStyle = style;
    FPainter.setBrush(MakeBrush());
}

void TQtCanvas::SetFontName(const std::string& name)
{
    if (name.empty() || (FFontApplied && name == FFontName))
        return;
    FFontName = name;
    const QString family = ToQString(name);
    if (FFontApplied && family == FFont.family())
        return;
    FFont.setFamily(family);
    ApplyFont();
}

void TQtCanvas::SetFontSize(int points)
{
    if (points == FFontSize && FFontApplied)
        return;
    FFontSize = points;
    ApplyFont();
}

void TQtCanvas::SetFontStyle(unsigned style)
{
    if (FFontApplied && FFont.bold() == bool(style & fsBold) && FFont.italic() == bool(style & fsItalic) &&
        FFont.underline() == bool(style & fsUnderline))
        return;
    FFont.setBold(style & fsBold);
    FFont.setItalic(style & fsItalic);
    FFont.setUnderline(style & fsUnderline);
    ApplyFont();
}

void SetQFontSize(QFont& font, int points, int dpi, const QPaintDevice* device)
{
    if (points > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * dpi / 72.0))));
        return;
    }
    if (points == 0)
        return;
    // The cell (ascent plus descent) is |size| points high: find the pixel size that gives that cell.
    const int cell = std::max(1, static_cast<int>(std::lround(-points * dpi / 72.0)));
    font.setPixelSize(cell);
    const int measured = device ? QFontMetrics(font, device).height() : QFontMetrics(font).height();
    if (measured > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(cell) * cell / measured))));
}

void TQtCanvas::SetFontResolution(int dpi)
{
    FFontResolution = dpi;
    ApplyFont();
}

void TQtCanvas::ApplyFont()
{
    if (FFontResolution <= 0 && FFontSize > 0) {
        FFont.setPointSize(FFontSize);
    } else {
        const int dpi = FFontResolution > 0 ? FFontResolution
                        : FPainter.device() ? FPainter.device()->logicalDpiY()
                                            : 96;
        SetQFontSize(FFont, FFontSize, dpi, FPainter.device());
    }
    FPainter.setFont(FFont);
    FFontApplied = true;
    FMetrics.reset();
    FFontKey.clear();
    FLastWidth = -1;
}

const QString& TQtCanvas::FontKey()
{
    if (FFontKey.isEmpty())
        FFontKey = FFont.key() + QString::number(FPainter.device() ? FPainter.device()->logicalDpiY() : 0);
    return FFontKey;
}

int TQtCanvas::Advance(const QString& text)
{
    // Measuring shapes the text; the widths are kept per font and text, as the views measure the same
    // numbers at every redraw.
    static QHash<QString, int> widths;
    // A text is often measured again right after it was drawn.
    if (FLastWidth >= 0 && text == FLastMeasured)
        return FLastWidth;
    const QString key = FontKey() + QChar(0) + text;
    const auto it = widths.constFind(key);
    FLastMeasured = text;
    if (it != widths.constEnd())
        return FLastWidth = *it;
    if (widths.size() > 100000)
        widths.clear();
    const int w = Metrics().horizontalAdvance(text);
    widths.insert(key, w);
    return FLastWidth = w;
}

const QFontMetrics& TQtCanvas::Metrics()
{
    // Measuring builds the font's metrics; they are kept until the font changes.
    if (!FMetrics)
        FMetrics.emplace(FFont, FPainter.device());
    return *FMetrics;
}

void TQtCanvas::SetFontColor(TColor color)
{
    FFontColor = color;
}

void TQtCanvas::SetBackgroundMode(TBackgroundMode mode)
{
    FBackgroundMode = mode;
}

void TQtCanvas::MoveTo(int32_t x, int32_t y)
{
    FPenPos = {x, y};
}

namespace {

// The 32-bit pixels of a picture in memory that thin solid lines can be set in directly. The result
// diagrams of a large frame are hundreds of thousands of segments a few pixels long, where the painter's
// cost per call outweighs the pixels; setting them here gives the pixels the painter's one-pixel pen sets.
struct TDirectPixels {
    uchar* Bits = nullptr;
    qsizetype Stride = 0;
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // where pixels may be set, right and bottom excluded
    uint32_t Colour = 0;
    QImage::Format Format = QImage::Format_RGB32;
};

// The painter's clip as the canvas set it, kept until the canvas sets another: asking the painter for it
// costs more than setting a short line. Rectangular: the clip is one rectangle (or none), Box.
struct TClipState {
    const QPainter* Painter = nullptr;
    uint64_t Generation = 0;
    bool Rectangular = false;
    QRect Box;
};
thread_local uint64_t ClipGeneration = 1;
thread_local TClipState ClipState;

void ClipChanged()
{
    ++ClipGeneration;
}

// The picture in memory that the painter paints on, where it paints plainly: no transform, antialiasing,
// clipping other than one rectangle, or mixing other than painting over.
std::optional<TDirectPixels> DirectTarget(QPainter& Painter)
{
    QPaintDevice* device = Painter.device();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    if (!Painter.paintEngine() || Painter.paintEngine()->type() != QPaintEngine::Raster ||
        Painter.testRenderHint(QPainter::Antialiasing) ||
        Painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !Painter.combinedTransform().isIdentity())
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format f = image->format();
    if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) ||
        image->devicePixelRatio() != 1.0)
        return std::nullopt;
    TDirectPixels d;
    d.Format = f;
    d.Bits = image->bits();
    d.Stride = image->bytesPerLine();
    QRect box(0, 0, image->width(), image->height());
    if (Painter.hasClipping()) {
        if (ClipState.Painter != &Painter || ClipState.Generation != ClipGeneration) {
            const QRegion clip = Painter.clipRegion();
            ClipState = {&Painter, ClipGeneration, clip.rectCount() <= 1, clip.boundingRect()};
        }
        if (!ClipState.Rectangular)
            return std::nullopt;
        box &= ClipState.Box;
    }
    d.Left = box.left();
    d.Top = box.top();
    d.Right = box.left() + box.width();
    d.Bottom = box.top() + box.height();
    return d;
}

std::optional<TDirectPixels> DirectPixels(QPainter& Painter, TPenStyle Style)
{
    if (Style != TPenStyle::Solid)
        return std::nullopt;
    std::optional<TDirectPixels> d = DirectTarget(Painter);
    const QPen& pen = Painter.pen();
    if (!d || pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255)
        return std::nullopt;
    d->Colour = pen.color().rgba();
    return d;
}

// Floor of N / D for D > 0.
inline __int128 FloorDiv128(__int128 N, __int128 D)
{
    return N >= 0 ? N / D : -((-N + D - 1) / D);
}

// The pixels of the line from A to B, both ends included, one per step along the main direction with the
// cross position rounded from the exact line. Each pixel depends on the line alone, so a line cut at the
// picture's edge keeps the pixels it has inside.
void SetLinePixels(const TDirectPixels& D, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1)
{
    if ((X0 < D.Left && X1 < D.Left) || (Y0 < D.Top && Y1 < D.Top) || (X0 >= D.Right && X1 >= D.Right) ||
        (Y0 >= D.Bottom && Y1 >= D.Bottom))
        return;
    const bool flat = std::abs(int64_t(X1) - X0) >= std::abs(int64_t(Y1) - Y0);
    // Main direction u (x when flat), cross direction v; walk u upwards.
    int64_t u0 = flat ? X0 : Y0, v0 = flat ? Y0 : X0, u1 = flat ? X1 : Y1, v1 = flat ? Y1 : X1;
    if (u1 < u0) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const int64_t du = u1 - u0, dv = v1 - v0;
    const int64_t uFirst = flat ? D.Left : D.Top, uEnd = flat ? D.Right : D.Bottom;
    const int64_t vFirst = flat ? D.Top : D.Left, vEnd = flat ? D.Bottom : D.Right;
    const int64_t from = std::max<int64_t>(u0, uFirst), to = std::min<int64_t>(u1, uEnd - 1);
    for (int64_t u = from; u <= to; ++u) {
        // v = v0 + (u - u0) dv / du, taken up to the next whole pixel from 1/32 below it, as the painter's
        // fixed-point stepping does.
        const int64_t v = du == 0 ? v0
                                  : v0 + static_cast<int64_t>(FloorDiv128(__int128(32) * (u - u0) * dv + du,
                                                                          __int128(32) * du));
        if (v < vFirst || v >= vEnd)
            continue;
        const int64_t x = flat ? u : v, y = flat ? v : u;
        reinterpret_cast<uint32_t*>(D.Bits + y * D.Stride)[x] = D.Colour;
    }
}

} // namespace

void TQtCanvas::LineTo(int32_t x, int32_t y)
{
    if (FPenWidth <= 1) {
        if (const auto direct = DirectPixels(FPainter, FPenStyle)) {
            SetLinePixels(*direct, FPenPos.X, FPenPos.Y, x, y);
            FPenPos = {x, y};
            return;
        }
    }
    FPainter.drawLine(FPenPos.X, FPenPos.Y, x, y);
    FPenPos = {x, y};
}

namespace {

// Whether a solid line two pixels wide can be drawn as two one-pixel lines side by side: on a raster
// device without transform or antialiasing, where it gives the same pixels without the cost of stroking
// an outline (the thousands of short heavy segments of result diagrams).
bool TwoPixelLinesAsPairs(QPainter& Painter, int Width, TPenStyle Style)
{
    const bool raster = Painter.paintEngine() && Painter.paintEngine()->type() == QPaintEngine::Raster;
    return Width == 2 && Style == TPenStyle::Solid && raster && Painter.transform().isIdentity() &&
           !Painter.testRenderHint(QPainter::Antialiasing);
}

// Each line and its twin one pixel beside it across its main direction, in a one-pixel pen.
void DrawLinePairs(QPainter& Painter, const QVector<QLine>& Lines)
{
    QVector<QLine> pairs;
    pairs.reserve(2 * Lines.size());
    for (const QLine& l : Lines) {
        const bool flat = std::abs(l.dx()) >= std::abs(l.dy());
        pairs.push_back(l);
        pairs.push_back(l.translated(flat ? 0 : 1, flat ? 1 : 0));
    }
    const QPen wide = Painter.pen();
    QPen thin = wide;
    thin.setWidth(1);
    thin.setCapStyle(Qt::SquareCap);
    Painter.setPen(thin);
    Painter.drawLines(pairs);
    Painter.setPen(wide);
}

// A line in a pen one or two pixels wide; the second pixel sits beside the first across the main
// direction, as the painter's pairs above.
void SetLinePixelsWide(const TDirectPixels& D, int Width, TPoint A, TPoint B)
{
    SetLinePixels(D, A.X, A.Y, B.X, B.Y);
    if (Width == 2) {
        const bool flat = std::abs(int64_t(B.X) - A.X) >= std::abs(int64_t(B.Y) - A.Y);
        const int32_t dx = flat ? 0 : 1, dy = flat ? 1 : 0;
        SetLinePixels(D, A.X + dx, A.Y + dy, B.X + dx, B.Y + dy);
    }
}

} // namespace

void TQtCanvas::Polyline(const std::vector<TPoint>& points)
{
    if (FPenWidth <= 2 && points.size() >= 2) {
        if (const auto direct = DirectPixels(FPainter, FPenStyle)) {
            for (size_t i = 1; i < points.size(); ++i)
                SetLinePixelsWide(*direct, FPenWidth, points[i - 1], points[i]);
            return;
        }
    }
    if (!TwoPixelLinesAsPairs(FPainter, FPenWidth, FPenStyle) || points.size() < 2) {
        FPainter.drawPolyline(ToQPolygon(points));
        return;
    }
    QVector<QLine> lines;
    lines.reserve(static_cast<qsizetype>(points.size() - 1));
    for (size_t i = 1; i < points.size(); ++i)
        lines.push_back(QLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y));
    DrawLinePairs(FPainter, lines);
}

void TQtCanvas::Lines(const std::vector<TPoint>& ends)
{
    if (FPenWidth <= 2) {
        if (const auto direct = DirectPixels(FPainter, FPenStyle)) {
            for (size_t i = 0; i + 1 < ends.size(); i += 2)
                SetLinePixelsWide(*direct, FPenWidth, ends[i], ends[i + 1]);
            if (!ends.empty())
                FPenPos = {ends.back().X, ends.back().Y};
            return;
        }
    }
    QVector<QLine> lines;
    lines.reserve(static_cast<qsizetype>(ends.size() / 2));
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
        lines.push_back(QLine(ends[i].X, ends[i].Y, ends[i + 1].X, ends[i + 1].Y));
    if (TwoPixelLinesAsPairs(FPainter, FPenWidth, FPenStyle))
        DrawLinePairs(FPainter, lines);
    else
        FPainter.drawLines(lines);
    if (!ends.empty())
        FPenPos = {ends.back().X, ends.back().Y};
}

void TQtCanvas::Polygon(const std::vector<TPoint>& points)
{
    FPainter.drawPolygon(ToQPolygon(points), Qt::WindingFill);
}

void TQtCanvas::FillRect(const TRect& r)
{
    if (FBrushStyle != TBrushStyle::Clear)
        FPainter.fillRect(ToQRect(r), MakeBrush());
}

void TQtCanvas::Ellipse(const TRect& r)
{
    FPainter.drawEllipse(QRectF(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
}

void TQtCanvas::Arc(const TRect& b, TPoint start, TPoint end, bool clockwise)
{
    const double rx = (double(b.Right) - b.Left) / 2, ry = (double(b.Bottom) - b.Top) / 2;
    if (rx == 0 || ry == 0)
        return;
    const double cx = b.Left + rx, cy = b.Top + ry;
    const double a0 = ArcParameter(cx, cy, rx, ry, start);
    double span = ArcParameter(cx, cy, rx, ry, end) - a0;
    // Qt's positive span runs counter-clockwise on the screen.
    if (clockwise) {
        while (span >= 0)
            span -= 360;
    } else {
        while (span <= 0)
            span += 360;
    }
    if (start == end)
        span = clockwise ? -360 : 360;
    QPainter& p = FPainter;
    p.save();
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(b.Left, b.Top, 2 * rx, 2 * ry), static_cast<int>(std::lround(a0 * 16)),
              static_cast<int>(std::lround(span * 16)));
    p.restore();
}

namespace {

// One character of a font in one colour, as the painter renders it with its left end on the origin and
// the top of its cell at 0: the pixels it covers, premultiplied by how much of each it covers.
struct TGlyphPixels {
    int Advance = 0;
    std::vector<std::pair<QPoint, QRgb>> Pixels;
};

// The characters of numbers: they are laid out one after another by their advances (no kerning among
// them), so a number can be set character by character from glyphs rendered once.
constexpr char kNumberCharacters[] = "0123456789-+., ";

bool IsNumberText(const QString& Text)
{
    if (Text.isEmpty() || Text.size() > 32)
        return false;
    for (const QChar c : Text)
        if (c.unicode() > 127 || !std::strchr(kNumberCharacters, static_cast<char>(c.unicode())))
            return false;
    return true;
}

using TGlyphSet = std::array<TGlyphPixels, 128>;

const TGlyphSet& NumberGlyphs(const QString& FontKey, const QFont& Font, QRgb Colour, bool Antialiased)
{
    static QHash<QString, std::shared_ptr<TGlyphSet>> sets;
    const QString key = FontKey + QChar(0) + QString::number(Colour, 16) + (Antialiased ? "a" : "n");
    auto it = sets.constFind(key);
    if (it != sets.constEnd())
        return **it;
    if (sets.size() > 256)
        sets.clear();
    auto set = std::make_shared<TGlyphSet>();
    const QFontMetrics fm(Font);
    constexpr int margin = 8;
    for (const char* c = kNumberCharacters; *c; ++c) {
        TGlyphPixels& g = (*set)[static_cast<unsigned char>(*c)];
        const QString one(QChar::fromLatin1(*c));
        g.Advance = fm.horizontalAdvance(one);
        QImage cell(g.Advance + 2 * margin, fm.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
        cell.fill(Qt::transparent);
        {
            QPainter p(&cell);
            p.setRenderHint(QPainter::TextAntialiasing, Antialiased);
            p.setFont(Font);
            p.setPen(QColor::fromRgb(Colour));
            QStaticText t(one);
            t.setTextFormat(Qt::PlainText);
            t.prepare(QTransform(), Font);
            p.drawStaticText(margin, margin, t);
        }
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                if (const QRgb px = cell.pixel(x, y); qAlpha(px) != 0)
                    g.Pixels.push_back({QPoint(x - margin, y - margin), px});
    }
    return **sets.insert(key, set);
}

// Source over destination for a premultiplied source pixel.
inline uint32_t Over(uint32_t Src, uint32_t Dst)
{
    const uint32_t a = Src >> 24;
    if (a == 255)
        return Src;
    const uint32_t inv = 255 - a;
    const uint32_t rb = ((Dst & 0x00ff00ffu) * inv + 0x00800080u);
    const uint32_t ag = (((Dst >> 8) & 0x00ff00ffu) * inv + 0x00800080u);
    const uint32_t rb2 = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    const uint32_t ag2 = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return Src + (rb2 | ag2);
}

} // namespace

void TQtCanvas::DrawTextAt(int32_t x, int32_t top, const QString& text)
{
    const QFontMetrics& fm = Metrics();
    if (FBackgroundMode == TBackgroundMode::Opaque)
        FPainter.fillRect(QRect(x, top, Advance(text), fm.height()), ToQColor(FBrushColor));
    if (IsNumberText(text)) {
        // Numbers on a picture in memory: the node and bar numbers and diagram values of a large frame
        // are set from glyphs rendered once per font and colour.
        const std::optional<TDirectPixels> d = DirectTarget(FPainter);
        if (d && d->Format != QImage::Format_ARGB32) {
            const TGlyphSet& glyphs = NumberGlyphs(FontKey(), FFont, ToQColor(FFontColor).rgba(),
                                                   FPainter.testRenderHint(QPainter::TextAntialiasing));
            int32_t at = x;
            for (const QChar c : text) {
                const TGlyphPixels& g = glyphs[c.unicode()];
                for (const auto& [p, px] : g.Pixels) {
                    const int64_t gx = int64_t(at) + p.x(), gy = int64_t(top) + p.y();
                    if (gx < d->Left || gy < d->Top || gx >= d->Right || gy >= d->Bottom)
                        continue;
                    auto* dst = reinterpret_cast<uint32_t*>(d->Bits + gy * d->Stride) + gx;
                    *dst = Over(px, *dst);
                }
                at += g.Advance;
            }
            return;
        }
    }
    const QPen pen = FPainter.pen();
    FPainter.setPen(ToQColor(FFontColor));
    if (FPainter.paintEngine() && FPainter.paintEngine()->type() == QPaintEngine::Raster) {
        // On pictures in memory the laid-out text is kept per font and text: a view writes the same node
        // and bar numbers at every redraw.
        static QHash<QString, QStaticText> laidOut;
        const QString key = FontKey() + QChar(0) + text;
        auto it = laidOut.find(key);
        if (it == laidOut.end()) {
            if (laidOut.size() > 100000)
                laidOut.clear();
            QStaticText t(text);
            t.setTextFormat(Qt::PlainText);
            t.prepare(QTransform(), FFont);
            it = laidOut.insert(key, t);
        }
        FPainter.drawStaticText(x, top, *it);
    } else {
        FPainter.drawText(x, top + fm.ascent(), text);
    }
    FPainter.setPen(pen);
}

void TQtCanvas::TextOut(int32_t x, int32_t y, const std::string& text, TTextAnchor anchor)
{
    const QFontMetrics& fm = Metrics();
    DrawTextAt(x, anchor == TTextAnchor::Baseline ? y - fm.ascent() : y, ToQString(text));
}

void TQtCanvas::AngledTextOut(int32_t x, int32_t y, const std::string& text, int angle)
{
    const QString q = ToQString(text);
    const QFontMetrics& fm = Metrics();
    FPainter.save();
    FPainter.translate(x, y);
    FPainter.rotate(-angle / 10.0);
    const int w = fm.horizontalAdvance(q);
    if (FBackgroundMode == TBackgroundMode::Opaque)
        FPainter.fillRect(QRect(-w / 2, 0, w, fm.height()), ToQColor(FBrushColor));
    FPainter.setPen(ToQColor(FFontColor));
    FPainter.setFont(FFont);
    FPainter.drawText(-w / 2, fm.ascent(), q);
    FPainter.restore();
}

void TQtCanvas::RotatedTextOut(int32_t x, int32_t y, const std::string& text, int angle)
{
    const QString q = ToQString(text);
    const QFontMetrics& fm = Metrics();
    FPainter.save();
    FPainter.translate(x, y);
    FPainter.rotate(-angle / 10.0);
    const int w = fm.horizontalAdvance(q);
    if (FBackgroundMode == TBackgroundMode::Opaque)
        FPainter.fillRect(QRect(0, -fm.ascent(), w, fm.height()), ToQColor(FBrushColor));
    FPainter.setPen(ToQColor(FFontColor));
    FPainter.setFont(FFont);
    FPainter.drawText(0, 0, q);
    FPainter.restore();
}

void TQtCanvas::TextRect(const TRect& clip, int32_t x, int32_t y, const std::string& text)
{
    FillRect(clip);
    FPainter.save();
    FPainter.setClipRect(ToQRect(clip), FPainter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    ClipChanged();
    const TBackgroundMode saved = FBackgroundMode;
    FBackgroundMode = TBackgroundMode::Transparent; // the cell is already filled
    DrawTextAt(x, y, ToQString(text));
    FBackgroundMode = saved;
    FPainter.restore();
    ClipChanged();
}

TSize TQtCanvas::TextExtent(const std::string& text)
{
    return {Advance(ToQString(text)), Metrics().height()};
}

void TQtCanvas::FillRegion(const TRegion& region, TColor color)
{
    const QColor c = ToQColor(color);
    for (const TRect& r : region.Rectangles())
        FPainter.fillRect(ToQRect(r), c);
}

void TQtCanvas::FrameRegion(const TRegion& region, TColor color, int width, int height)
{
    const QRegion all = ToQRegion(region);
    // The inside: pixels that stay in the region when it moves by the border width either way.
    const QRegion inside = all & all.translated(width, 0) & all.translated(-width, 0) & all.translated(0, height) &
                           all.translated(0, -height);
    const QColor c = ToQColor(color);
    for (const QRect& r : all - inside)
        FPainter.fillRect(r, c);
}

void TQtCanvas::SetClipRegion(const TRegion* region)
{
    ClipChanged();
    if (!region) {
        FPainter.setClipping(false);
        return;
    }
    FPainter.setClipRegion(ToQRegion(*region));
}

bool TQtCanvas::StretchBitmap(const TDeviceBitmap& bitmap, const TRect& src, const TRect& dst)
{
    // A picture without a file is one the program carries in its code, kept under its number.
    const QString file = bitmap.FileName.empty() ? QString("#%1").arg(bitmap.Number) : ToQString(bitmap.FileName);
    if (file != FBitmapFile) {
        FBitmapFile = file;
        FBitmap = bitmap.FileName.empty() ? BuiltInQImage(bitmap.Number) : QImage(file);
    }
    if (FBitmap.isNull())
        return false;
    FPainter.drawImage(ToQRect(dst), FBitmap, ToQRect(src));
    return true;
}

} // namespace veltrik
