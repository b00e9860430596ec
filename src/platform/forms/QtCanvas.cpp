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

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "platform/BuiltInBitmaps.h"
#include "platform/ScreenFonts.h"

namespace veltrik {

namespace {

void PainterStateChanged();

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

namespace {

// The characters of numbers: they are laid out one after another by their advances (no kerning among
// them), so a number can be set character by character from glyphs rendered once.
constexpr char kNumberCharacters[] = "0123456789-+., ";

// Each character's place among the characters of numbers, from 1; 0 for any other character.
constexpr std::array<uint8_t, 256> NumberCharacterPlaces()
{
    std::array<uint8_t, 256> places{};
    for (int i = 0; kNumberCharacters[i] != 0; ++i)
        places[static_cast<unsigned char>(kNumberCharacters[i])] = static_cast<uint8_t>(i + 1);
    return places;
}
constexpr std::array<uint8_t, 256> kNumberPlace = NumberCharacterPlaces();

bool IsNumberText(const std::string& Text)
{
    if (Text.empty() || Text.size() > 32)
        return false;
    for (const char c : Text)
        if (kNumberPlace[static_cast<unsigned char>(c)] == 0)
            return false;
    return true;
}

// A number text of up to 16 characters as one integer, four bits a character (none of them 0); 0 for
// any other text.
uint64_t NumberKey(const std::string& Text)
{
    if (Text.empty() || Text.size() > 16)
        return 0;
    uint64_t key = 0;
    for (const char c : Text) {
        const uint8_t place = kNumberPlace[static_cast<unsigned char>(c)];
        if (place == 0)
            return 0;
        key = key << 4 | place;
    }
    return key;
}

// The value of a plain whole number below TNumberWidths::WholeLimit (digits only, no leading zero but
// "0" itself); -1 for any other text.
int32_t WholeNumberValue(const std::string& Text)
{
    if (Text.empty() || Text.size() > 6 || (Text[0] == '0' && Text.size() > 1))
        return -1;
    int32_t value = 0;
    for (const char c : Text) {
        if (c < '0' || c > '9')
            return -1;
        value = 10 * value + (c - '0');
    }
    return value < TNumberWidths::WholeLimit ? value : -1;
}

} // namespace

const int* TNumberWidths::Find(uint64_t Key) const
{
    if (FSlots.empty())
        return nullptr;
    const size_t mask = FSlots.size() - 1;
    for (size_t i = Slot(Key) & mask;; i = (i + 1) & mask) {
        if (FSlots[i].first == Key)
            return &FSlots[i].second;
        if (FSlots[i].first == 0)
            return nullptr;
    }
}

void TNumberWidths::Insert(uint64_t Key, int Width)
{
    if (2 * (FUsed + 1) > FSlots.size()) {
        std::vector<std::pair<uint64_t, int>> old(std::max<size_t>(64, 2 * FSlots.size()));
        old.swap(FSlots);
        FUsed = 0;
        for (const auto& [k, w] : old)
            if (k != 0)
                Insert(k, w);
    }
    const size_t mask = FSlots.size() - 1;
    size_t i = Slot(Key) & mask;
    while (FSlots[i].first != 0 && FSlots[i].first != Key)
        i = (i + 1) & mask;
    if (FSlots[i].first == 0)
        ++FUsed;
    FSlots[i] = {Key, Width};
}

void TNumberWidths::InsertWhole(int32_t Value, int Width)
{
    if (Value < 0 || Value >= WholeLimit || Width < 0)
        return;
    const size_t at = static_cast<size_t>(Value);
    if (at >= FWhole.size())
        FWhole.resize(std::max<size_t>(at + 1, std::min<size_t>(2 * FWhole.size(), WholeLimit)), -1);
    if (FWhole[at] < 0)
        ++FWholeUsed;
    FWhole[at] = Width;
}

size_t TNumberWidths::Slot(uint64_t Key)
{
    // Fibonacci hashing spreads the nibbles of neighbouring numbers over the table.
    return static_cast<size_t>((Key * 0x9E3779B97F4A7C15ull) >> 20);
}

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
    PainterStateChanged();
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    FPainter.setRenderHint(QPainter::TextAntialiasing, true);
    FPainter.setPen(MakePen());
    SyncBrush();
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
    PainterStateChanged();
}

void TQtCanvas::SetPenStyle(TPenStyle style)
{
    FPenStyle = style;
    FPainter.setPen(MakePen());
}

void TQtCanvas::SetBrushColor(TColor color)
{
    // A fill sets its colour and puts the old one back; the painter's brush follows only when a figure
    // is filled with it.
    if (color != FBrushColor)
        FBrushSynced = false;
    FBrushColor = color;
}

void TQtCanvas::SetBrushStyle(TBrushStyle style)
{
    if (style != FBrushStyle)
        FBrushSynced = false;
    FBrushStyle = style;
}

void TQtCanvas::SyncBrush()
{
    if (FBrushSynced)
        return;
    FPainter.setBrush(MakeBrush());
    FBrushSynced = true;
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
    style &= fsBold | fsItalic | fsUnderline;
    if (FFontApplied && FFontStyleSet && style == FFontStyle)
        return;
    FFontStyleSet = true;
    FFontStyle = style;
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
    FAscent = FCellHeight = -1;
    FFontKey.clear();
    FLastWidth = -1;
    FWidths.reset();
    FGlyphs.reset();
}

const QString& TQtCanvas::FontKey()
{
    if (FFontKey.isEmpty())
        FFontKey = FFont.key() + QString::number(FPainter.device() ? FPainter.device()->logicalDpiY() : 0);
    return FFontKey;
}

int TQtCanvas::Advance(const std::string& text)
{
    // Measuring shapes the text; the widths are kept per font and text, as the views measure the same
    // numbers at every redraw. The canvas holds the table of its current font.
    static QHash<QString, std::shared_ptr<TTextWidths>> tables;
    // A text is often measured again right after it was drawn.
    if (FLastWidth >= 0 && text == FLastMeasured)
        return FLastWidth;
    if (!FWidths) {
        auto& table = tables[FontKey()];
        if (!table)
            table = std::make_shared<TTextWidths>();
        FWidths = table;
    }
    FLastMeasured = text;
    const int32_t whole = WholeNumberValue(text);
    if (whole >= 0) {
        if (const int w = FWidths->Numbers.FindWhole(whole); w >= 0)
            return FLastWidth = w;
    }
    const uint64_t number = whole >= 0 ? 0 : NumberKey(text);
    if (number != 0) {
        if (const int* w = FWidths->Numbers.Find(number))
            return FLastWidth = *w;
    } else if (whole < 0) {
        if (const auto it = FWidths->Texts.find(text); it != FWidths->Texts.end())
            return FLastWidth = it->second;
    }
    if (FWidths->Texts.size() + FWidths->Numbers.Size() > 100000)
        *FWidths = TTextWidths();
    const int w = Metrics().horizontalAdvance(ToQString(text));
    if (whole >= 0)
        FWidths->Numbers.InsertWhole(whole, w);
    else if (number != 0)
        FWidths->Numbers.Insert(number, w);
    else
        FWidths->Texts.emplace(text, w);
    return FLastWidth = w;
}

int TQtCanvas::Ascent()
{
    if (FAscent < 0)
        FAscent = Metrics().ascent();
    return FAscent;
}

int TQtCanvas::CellHeight()
{
    if (FCellHeight < 0)
        FCellHeight = Metrics().height();
    return FCellHeight;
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

// The 32-bit pixels of a picture in memory that thin solid lines can be set in directly. The result
// diagrams of a large frame are hundreds of thousands of segments a few pixels long, where the painter's
// cost per call outweighs the pixels; setting them here gives the pixels the painter's one-pixel pen sets.
// Its fields are set by DirectTarget, field by field: the labels and lines of a large frame ask for it
// hundreds of thousands of times, where clearing and copying the whole of it shows.
struct TDirectPixels {
    uchar* Bits;
    qsizetype Stride;
    int Left, Top, Right, Bottom; // where pixels may be set, right and bottom excluded
    uint32_t Colour;
    QImage::Format Format;
    bool TextAntialiased; // the painter's hint for text
};

namespace {

// The painter's clip as the canvas set it, kept until the canvas sets another: asking the painter for it
// costs more than setting a short line. Rectangular: the clip is one rectangle (or none), Box.
struct TClipState {
    const QPainter* Painter = nullptr;
    uint64_t Generation = 0;
    bool Rectangular = false;
    QRect Box;
};
// Counts the changes the canvas makes to its painter's clip, mixing and transform, and the canvases made:
// what was found of a painter stays true while the count stays (the painter is the canvas's to change
// while the canvas lives).
thread_local uint64_t PainterGeneration = 1;
thread_local TClipState ClipState;

// What DirectTarget found of a painter at a count: the nodes and bars of a large frame ask for it tens of
// thousands of times, where asking the painter each time shows. Device is the painter's device then.
struct TDirectState {
    const QPainter* Painter = nullptr;
    uint64_t Generation = 0;
    const QPaintDevice* Device = nullptr;
    bool Direct = false;
    TDirectPixels Pixels;
};
thread_local TDirectState DirectState;

void PainterStateChanged()
{
    ++PainterGeneration;
}

bool FindDirectTarget(QPainter& Painter, QPaintDevice* device, TDirectPixels& D);

// FindDirectTarget for the painter's device, as found last while nothing has changed since.
bool DirectTarget(QPainter& Painter, TDirectPixels& D)
{
    QPaintDevice* device = Painter.device();
    TDirectState& kept = DirectState;
    if (kept.Painter == &Painter && kept.Generation == PainterGeneration && kept.Device == device && device) {
        if (!kept.Direct)
            return false;
        // The picture's pixels are still its own and where they were (a copy shares them until one is
        // written, and writing here would change the copy too).
        const auto* image = static_cast<const QImage*>(device);
        if (image->isDetached() && image->constBits() == kept.Pixels.Bits) {
            D = kept.Pixels;
            return true;
        }
    }
    kept.Painter = &Painter;
    kept.Generation = PainterGeneration;
    kept.Device = device;
    kept.Direct = FindDirectTarget(Painter, device, kept.Pixels);
    if (kept.Direct)
        D = kept.Pixels;
    return kept.Direct;
}

// The picture in memory that the painter paints on (its device), where it paints plainly: no transform,
// antialiasing, clipping other than one rectangle, or mixing other than painting over.
// Sets every field of D (Colour 0) when it is.
bool FindDirectTarget(QPainter& Painter, QPaintDevice* device, TDirectPixels& D)
{
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QPaintEngine* engine = Painter.paintEngine();
    const QPainter::RenderHints hints = Painter.renderHints();
    if (!engine || engine->type() != QPaintEngine::Raster || hints.testFlag(QPainter::Antialiasing) ||
        Painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !Painter.worldTransform().isIdentity() ||
        (Painter.viewTransformEnabled() && !Painter.combinedTransform().isIdentity()))
        return false;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format f = image->format();
    if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) ||
        image->devicePixelRatio() != 1.0)
        return false;
    int left = 0, top = 0, right = image->width(), bottom = image->height();
    if (Painter.hasClipping()) {
        if (ClipState.Painter != &Painter || ClipState.Generation != PainterGeneration) {
            const QRegion clip = Painter.clipRegion();
            ClipState = {&Painter, PainterGeneration, clip.rectCount() <= 1, clip.boundingRect()};
        }
        if (!ClipState.Rectangular)
            return false;
        // The picture's box and the clip's; an empty clip leaves no pixel.
        const QRect& c = ClipState.Box;
        if (c.isEmpty()) {
            right = left;
            bottom = top;
        } else {
            left = std::max(left, c.left());
            top = std::max(top, c.top());
            right = std::max(left, std::min(right, c.left() + c.width()));
            bottom = std::max(top, std::min(bottom, c.top() + c.height()));
        }
    }
    D.Bits = image->bits();
    D.Stride = image->bytesPerLine();
    D.Left = left;
    D.Top = top;
    D.Right = right;
    D.Bottom = bottom;
    D.Colour = 0;
    D.Format = f;
    D.TextAntialiased = hints.testFlag(QPainter::TextAntialiasing);
    return true;
}

// DirectTarget for a solid opaque pen, whose colour D takes.
bool DirectPixels(QPainter& Painter, TPenStyle Style, TDirectPixels& D)
{
    if (Style != TPenStyle::Solid || !DirectTarget(Painter, D))
        return false;
    const QPen& pen = Painter.pen();
    if (pen.style() != Qt::SolidLine || !pen.isSolid() || pen.color().alpha() != 255)
        return false;
    D.Colour = pen.color().rgba();
    return true;
}

// The pixel an opaque colour sets, as the painter sets it; false for a colour with transparency (a system
// colour the palette gives so).
bool OpaquePixel(TColor Colour, uint32_t& Pixel)
{
    if (!IsSystemColor(Colour)) {
        Pixel = 0xFF000000u | uint32_t(RedOf(Colour)) << 16 | uint32_t(GreenOf(Colour)) << 8 | BlueOf(Colour);
        return true;
    }
    const QColor c = ToQColor(Colour);
    Pixel = c.rgba();
    return c.alpha() == 255;
}

// Rows of N pixels, each set to Pixel, N at least 1. The cells under the labels of a large frame are
// millions of pixels: four at a time, the last four of a row laid over those before them.
void FillRows(uchar* Bits, qsizetype Stride, int64_t Left, int64_t Top, int64_t Rows, int64_t N, uint32_t Pixel)
{
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(Pixel));
#endif
    for (int64_t y = 0; y < Rows; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(Bits + (Top + y) * Stride) + Left;
        int64_t i = 0;
#if defined(__SSE2__)
        if (N >= 4) {
            for (; i + 4 <= N; i += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), four);
            if (i < N)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + N - 4), four);
            continue;
        }
#endif
        for (; i < N; ++i)
            row[i] = Pixel;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same rows eight pixels at a time, on processors that have AVX2.
__attribute__((target("avx2"))) void FillRowsAvx2(uchar* Bits, qsizetype Stride, int64_t Left, int64_t Top,
                                                  int64_t Rows, int64_t N, uint32_t Pixel)
{
    if (N < 8) {
        FillRows(Bits, Stride, Left, Top, Rows, N, Pixel);
        return;
    }
    const __m256i eight = _mm256_set1_epi32(static_cast<int>(Pixel));
    for (int64_t y = 0; y < Rows; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(Bits + (Top + y) * Stride) + Left;
        int64_t i = 0;
        for (; i + 8 <= N; i += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), eight);
        if (i < N)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + N - 8), eight);
    }
}
#endif

using TFillRows = void (*)(uchar*, qsizetype, int64_t, int64_t, int64_t, int64_t, uint32_t);

TFillRows RowFiller()
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx2"))
        return FillRowsAvx2;
#endif
    return FillRows;
}

// Rectangle R filled with one opaque pixel value, as the painter fills it: right and bottom excluded.
void FillPixels(const TDirectPixels& D, int64_t Left, int64_t Top, int64_t Right, int64_t Bottom, uint32_t Pixel)
{
    const int64_t left = std::max<int64_t>(Left, D.Left), right = std::min<int64_t>(Right, D.Right);
    const int64_t top = std::max<int64_t>(Top, D.Top), bottom = std::min<int64_t>(Bottom, D.Bottom);
    if (left >= right || top >= bottom)
        return;
    static const TFillRows fill = RowFiller();
    fill(D.Bits, D.Stride, left, top, bottom - top, right - left, Pixel);
}

// Floor of N / D for D > 0; in 64 bits where N and D allow it (the division of 128 bits is a call).
inline __int128 FloorDiv128(__int128 N, __int128 D)
{
    constexpr __int128 limit = __int128(1) << 61;
    if (N > -limit && N < limit && D < limit) {
        const int64_t n = static_cast<int64_t>(N), d = static_cast<int64_t>(D);
        return n >= 0 ? n / d : -((-n + d - 1) / d);
    }
    return N >= 0 ? N / D : -((-N + D - 1) / D);
}

template <bool Twin>
void SetLineRun(const TDirectPixels& D, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1);

} // namespace

void TQtCanvas::LineTo(int32_t x, int32_t y)
{
    if (FPenWidth <= 1) {
        if (TDirectPixels direct; DirectPixels(FPainter, FPenStyle, direct)) {
            SetLineRun<false>(direct, FPenPos.X, FPenPos.Y, x, y);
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

// The pixels of the line from A to B, both ends included, one per step along the main direction with the
// cross position rounded from the exact line. Each pixel depends on the line alone, so a line cut at the
// picture's edge keeps the pixels it has inside.
// With Twin, also its twin one pixel further across the main direction (one down when flat, one right
// when steep), in the same walk: the twin has the same main range and steps, so each of its pixels is the
// line's pixel moved by one across. Where the walk stays inside the picture the pixels are set without a
// test per pixel (the diagrams of a large frame are millions of such pixels).
template <bool Twin>
void SetLineRun(const TDirectPixels& D, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1)
{
    const bool flat = std::abs(int64_t(X1) - X0) >= std::abs(int64_t(Y1) - Y0);
    const int64_t tx = Twin && !flat ? 1 : 0, ty = Twin && flat ? 1 : 0;
    if ((std::max(X0, X1) + tx < D.Left) || (std::max(Y0, Y1) + ty < D.Top) || (std::min(X0, X1) >= D.Right) ||
        (std::min(Y0, Y1) >= D.Bottom))
        return;
    int64_t u0 = flat ? X0 : Y0, v0 = flat ? Y0 : X0, u1 = flat ? X1 : Y1, v1 = flat ? Y1 : X1;
    if (u1 < u0) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const int64_t du = u1 - u0, dv = v1 - v0;
    const int64_t uFirst = flat ? D.Left : D.Top, uEnd = flat ? D.Right : D.Bottom;
    const int64_t vFirst = flat ? D.Top : D.Left, vEnd = flat ? D.Bottom : D.Right;
    const int64_t from = std::max<int64_t>(u0, uFirst), to = std::min<int64_t>(u1, uEnd - 1);
    if (from > to)
        return;
    // v = v0 + (u - u0) dv / du, taken up to the next whole pixel from 1/32 below it, as the painter's
    // fixed-point stepping does: v0 + floor((32 (u - u0) dv + du) / (32 du)). The quotient and its
    // remainder are carried from pixel to pixel; only the first needs the wide division.
    const int64_t den = 32 * std::max<int64_t>(du, 1);
    int64_t q = 0, r = du;
    if (from != u0) {
        const __int128 first = du == 0 ? 0 : __int128(32) * (from - u0) * dv + du;
        q = static_cast<int64_t>(FloorDiv128(first, den));
        r = static_cast<int64_t>(first - __int128(q) * den);
    }
    const int64_t step = du == 0 ? 0 : 32 * dv;
    const int64_t stepQ = step >= den ? 1 : step < 0 ? -1 : 0, stepR = step - stepQ * den;
    uint32_t* const bits = reinterpret_cast<uint32_t*>(D.Bits);
    const int64_t row = D.Stride / int64_t(sizeof(uint32_t));
    const int64_t uStep = flat ? 1 : row, vStep = flat ? row : 1;
    // The walk's cross positions lie between v0 and v1.
    if (std::min(v0, v1) >= vFirst && std::max(v0, v1) + (Twin ? 1 : 0) < vEnd) {
        int64_t at = from * uStep + (v0 + q) * vStep;
        const int64_t straight = uStep + stepQ * vStep;
        for (int64_t n = to - from; n >= 0; --n) {
            bits[at] = D.Colour;
            if constexpr (Twin)
                bits[at + vStep] = D.Colour;
            at += straight;
            r += stepR;
            if (r >= den) {
                at += vStep;
                r -= den;
            }
        }
        return;
    }
    for (int64_t u = from; u <= to; ++u) {
        const int64_t v = v0 + q;
        q += stepQ;
        r += stepR;
        if (r >= den) {
            ++q;
            r -= den;
        }
        if (v >= vFirst && v < vEnd)
            bits[u * uStep + v * vStep] = D.Colour;
        if (Twin && v + 1 >= vFirst && v + 1 < vEnd)
            bits[u * uStep + (v + 1) * vStep] = D.Colour;
    }
}

// A line in a pen one or two pixels wide; the second pixel sits beside the first across the main
// direction, as the painter's pairs above.
void SetLinePixelsWide(const TDirectPixels& D, int Width, TPoint A, TPoint B)
{
    if (Width == 2)
        SetLineRun<true>(D, A.X, A.Y, B.X, B.Y);
    else
        SetLineRun<false>(D, A.X, A.Y, B.X, B.Y);
}

} // namespace

void TQtCanvas::Polyline(const std::vector<TPoint>& points)
{
    if (FPenWidth <= 2 && points.size() >= 2) {
        if (TDirectPixels direct; DirectPixels(FPainter, FPenStyle, direct)) {
            for (size_t i = 1; i < points.size(); ++i)
                SetLinePixelsWide(direct, FPenWidth, points[i - 1], points[i]);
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
        if (TDirectPixels direct; DirectPixels(FPainter, FPenStyle, direct)) {
            for (size_t i = 0; i + 1 < ends.size(); i += 2)
                SetLinePixelsWide(direct, FPenWidth, ends[i], ends[i + 1]);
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
    SyncBrush();
    FPainter.drawPolygon(ToQPolygon(points), Qt::WindingFill);
}

void TQtCanvas::FillRect(const TRect& r)
{
    if (FBrushStyle == TBrushStyle::Clear)
        return;
    // The node marks of a large frame are thousands of small squares: on a picture in memory an opaque
    // plain fill sets the pixels the painter would set, without the painter's cost per call.
    if (FBrushStyle == TBrushStyle::Solid && r.Right > r.Left && r.Bottom > r.Top) {
        TDirectPixels d;
        uint32_t pixel = 0;
        if (DirectTarget(FPainter, d) && OpaquePixel(FBrushColor, pixel)) {
            FillPixels(d, r.Left, r.Top, r.Right, r.Bottom, pixel);
            return;
        }
    }
    FPainter.fillRect(ToQRect(r), MakeBrush());
}

void TQtCanvas::Ellipse(const TRect& r)
{
    SyncBrush();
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
    PainterStateChanged();
}

// One character of a font in one colour, as the painter renders it with its left end on the origin and
// the top of its cell at 0: the box that holds the pixels it covers, each premultiplied by how much of it
// the character covers, row by row. Pixels it leaves are 0, which leave a picture as it is when laid
// over it; the box is widened to whole groups of four for laying four pixels at a time.
struct TGlyphPixels {
    int Advance = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::vector<uint32_t> Box;
};

struct TNumberGlyphs {
    std::array<TGlyphPixels, 128> Glyphs;
};

namespace {

std::shared_ptr<const TNumberGlyphs> NumberGlyphs(const QString& FontKey, const QFont& Font, QRgb Colour,
                                                  bool Antialiased)
{
    static QHash<QString, std::shared_ptr<const TNumberGlyphs>> sets;
    const QString key = FontKey + QChar(0) + QString::number(Colour, 16) + (Antialiased ? "a" : "n");
    auto it = sets.constFind(key);
    if (it != sets.constEnd())
        return *it;
    if (sets.size() > 256)
        sets.clear();
    auto set = std::make_shared<TNumberGlyphs>();
    const QFontMetrics fm(Font);
    constexpr int margin = 8;
    for (const char* c = kNumberCharacters; *c; ++c) {
        TGlyphPixels& g = set->Glyphs[static_cast<unsigned char>(*c)];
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
        QRect ink;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                if (qAlpha(cell.pixel(x, y)) != 0)
                    ink |= QRect(x, y, 1, 1);
        if (ink.isEmpty())
            continue;
        g.Left = ink.left() - margin;
        g.Top = ink.top() - margin;
        g.Width = (ink.width() + 3) / 4 * 4;
        g.Height = ink.height();
        g.Box.assign(static_cast<size_t>(g.Width * g.Height), 0);
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                g.Box[static_cast<size_t>(y * g.Width + x)] = cell.pixel(ink.left() + x, ink.top() + y);
    }
    return *sets.insert(key, set);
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

// Over for N pixels, N a multiple of four. Each channel d of the destination becomes s + d (255 - a) / 255
// rounded as Over rounds it (t = d (255 - a) + 128, (t + t / 256) / 256), which for a = 255 and for a
// pixel left empty gives what Over gives.
inline void OverRow(uint32_t* Dst, const uint32_t* Src, int N)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(0x80);
    for (int i = 0; i < N; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Dst + i));
        auto blend = [&](__m128i s16, __m128i d16) {
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
            const __m128i t = _mm_add_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a)), half);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        const __m128i lo = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Dst + i), _mm_add_epi8(s, _mm_packus_epi16(lo, hi)));
    }
#else
    for (int i = 0; i < N; ++i)
        Dst[i] = Over(Src[i], Dst[i]);
#endif
}

// The rows of a glyph box laid wholly inside the picture: Rows rows of Width pixels (a multiple of four)
// from Src onto the picture at (Left, Top).
void LayGlyphRows(uchar* Bits, qsizetype Stride, int64_t Left, int64_t Top, const uint32_t* Src, int Width, int Rows)
{
    for (int y = 0; y < Rows; ++y, Src += Width)
        OverRow(reinterpret_cast<uint32_t*>(Bits + (Top + y) * Stride) + Left, Src, Width);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same rows eight pixels at a time, on processors that have AVX2; each channel is computed as OverRow
// computes it, so the pixels are the same.
__attribute__((target("avx2"))) inline __m256i BlendAvx2(__m256i s16, __m256i d16)
{
    const __m256i full = _mm256_set1_epi16(255), half = _mm256_set1_epi16(0x80);
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(full, a)), half);
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) void LayGlyphRowsAvx2(uchar* Bits, qsizetype Stride, int64_t Left, int64_t Top,
                                                      const uint32_t* Src, int Width, int Rows)
{
    const __m256i zero = _mm256_setzero_si256();
    for (int y = 0; y < Rows; ++y, Src += Width) {
        uint32_t* dst = reinterpret_cast<uint32_t*>(Bits + (Top + y) * Stride) + Left;
        int i = 0;
        for (; i + 8 <= Width; i += 8) {
            const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Src + i));
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
            const __m256i lo = BlendAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
            const __m256i hi = BlendAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_add_epi8(s, _mm256_packus_epi16(lo, hi)));
        }
        if (i < Width)
            OverRow(dst + i, Src + i, Width - i);
    }
}
#endif

using TLayGlyphRows = void (*)(uchar*, qsizetype, int64_t, int64_t, const uint32_t*, int, int);

TLayGlyphRows GlyphRowLayer()
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx2"))
        return LayGlyphRowsAvx2;
#endif
    return LayGlyphRows;
}

// One glyph with its origin at (X, Top). A glyph whose box lies wholly inside the pixels that may be set
// is laid row by row; one the edge or the clip cuts, pixel by pixel.
void SetGlyphPixels(const TDirectPixels& D, const TGlyphPixels& G, int64_t X, int64_t Top)
{
    const int64_t left = X + G.Left, top = Top + G.Top;
    if (G.Width == 0 || left + G.Width <= D.Left || left >= D.Right || top + G.Height <= D.Top ||
        top >= D.Bottom)
        return;
    const uint32_t* src = G.Box.data();
    if (left >= D.Left && left + G.Width <= D.Right && top >= D.Top && top + G.Height <= D.Bottom) {
        static const TLayGlyphRows lay = GlyphRowLayer();
        lay(D.Bits, D.Stride, left, top, src, G.Width, G.Height);
        return;
    }
    for (int y = 0; y < G.Height; ++y, src += G.Width) {
        const int64_t gy = top + y;
        if (gy < D.Top || gy >= D.Bottom)
            continue;
        auto* row = reinterpret_cast<uint32_t*>(D.Bits + gy * D.Stride);
        for (int x = 0; x < G.Width; ++x) {
            const int64_t gx = left + x;
            if (src[x] != 0 && gx >= D.Left && gx < D.Right)
                row[gx] = Over(src[x], row[gx]);
        }
    }
}

} // namespace

bool TQtCanvas::DrawNumberAt(int32_t x, int32_t top, const std::string& text, const TDirectPixels& Direct)
{
    // Numbers on a picture in memory: the node and bar numbers and diagram values of a large frame are
    // set from glyphs rendered once per font and colour.
    if (Direct.Format == QImage::Format_ARGB32 || !IsNumberText(text))
        return false;
    const bool antialiased = Direct.TextAntialiased;
    if (!FGlyphs || FGlyphsColour != FFontColor || FGlyphsAntialiased != antialiased) {
        FGlyphs = NumberGlyphs(FontKey(), FFont, ToQColor(FFontColor).rgba(), antialiased);
        FGlyphsColour = FFontColor;
        FGlyphsAntialiased = antialiased;
    }
    int64_t at = x;
    for (const char c : text) {
        const TGlyphPixels& g = FGlyphs->Glyphs[static_cast<unsigned char>(c)];
        SetGlyphPixels(Direct, g, at, top);
        at += g.Advance;
    }
    return true;
}

void TQtCanvas::DrawTextAt(int32_t x, int32_t top, const std::string& utf8)
{
    // On a picture in memory the cell under an opaque text is filled and a number is written without the
    // painter, as the labels of a large frame are thousands of small texts.
    TDirectPixels d;
    const bool direct = DirectTarget(FPainter, d);
    if (FBackgroundMode == TBackgroundMode::Opaque) {
        uint32_t pixel = 0;
        if (direct && OpaquePixel(FBrushColor, pixel))
            FillPixels(d, x, top, int64_t(x) + Advance(utf8), int64_t(top) + CellHeight(), pixel);
        else
            FPainter.fillRect(QRect(x, top, Advance(utf8), CellHeight()), ToQColor(FBrushColor));
    }
    if (direct && DrawNumberAt(x, top, utf8, d))
        return;
    const QString text = ToQString(utf8);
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
        FPainter.drawText(x, top + Ascent(), text);
    }
    FPainter.setPen(pen);
}

void TQtCanvas::TextOut(int32_t x, int32_t y, const std::string& text, TTextAnchor anchor)
{
    DrawTextAt(x, anchor == TTextAnchor::Baseline ? y - Ascent() : y, text);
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
    PainterStateChanged();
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
    PainterStateChanged();
}

void TQtCanvas::TextRect(const TRect& clip, int32_t x, int32_t y, const std::string& text)
{
    FillRect(clip);
    FPainter.save();
    FPainter.setClipRect(ToQRect(clip), FPainter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    PainterStateChanged();
    const TBackgroundMode saved = FBackgroundMode;
    FBackgroundMode = TBackgroundMode::Transparent; // the cell is already filled
    DrawTextAt(x, y, text);
    FBackgroundMode = saved;
    FPainter.restore();
    PainterStateChanged();
}

TSize TQtCanvas::TextExtent(const std::string& text)
{
    return {Advance(text), CellHeight()};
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
    PainterStateChanged();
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

bool TQtCanvas::StretchPixels(const TDecodedBitmap& picture, const TRect& src, const TRect& dst)
{
    if (picture.Width <= 0 || picture.Height <= 0 ||
        picture.Pixels.size() != static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height))
        return false;
    // The pixels as they stand, without a copy: 0xAARRGGBB is the image's own layout.
    const QImage image(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width, picture.Height,
                       picture.Width * 4, QImage::Format_ARGB32);
    FPainter.drawImage(ToQRect(dst), image, ToQRect(src));
    return true;
}

} // namespace veltrik
