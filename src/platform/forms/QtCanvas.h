#pragma once
// The canvas on a QPainter: a window while it paints, a printer or PDF page, or an image. The painter is
// not owned and must be active while the canvas draws. Drawing is not antialiased, so that lines and fills
// land on whole pixels as the drawing code places them.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPen>
#include <QRegion>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Canvas.h"

class QPainter;
class QPaintDevice;

namespace veltrik {

struct TNumberGlyphs;
struct TDirectPixels;

// The widths of number texts of one font, under their texts packed into one integer (never 0): the
// node and bar numbers of a large frame are measured at every redraw. Plain whole numbers below
// WholeLimit are kept in a list by their value, which the node numbers of a view read in order.
class TNumberWidths {
public:
    static constexpr int32_t WholeLimit = 1 << 17;
    const int* Find(uint64_t Key) const;
    void Insert(uint64_t Key, int Width);
    // The width of whole number Value (0 <= Value < WholeLimit), -1 while it is not kept.
    int FindWhole(int32_t Value) const
    {
        return static_cast<size_t>(Value) < FWhole.size() ? FWhole[static_cast<size_t>(Value)] : -1;
    }
    void InsertWhole(int32_t Value, int Width);
    size_t Size() const { return FUsed + FWholeUsed; }

private:
    static size_t Slot(uint64_t Key);
    std::vector<std::pair<uint64_t, int>> FSlots; // open addressing; a power of two long, key 0 free
    size_t FUsed = 0;
    std::vector<int> FWhole; // by value, -1 where not kept
    size_t FWholeUsed = 0;
};

// The widths of the texts measured in one font.
struct TTextWidths {
    TNumberWidths Numbers;
    std::unordered_map<std::string, int> Texts;
};

class TQtCanvas : public ICanvas {
public:
    explicit TQtCanvas(QPainter& painter);

    void SetPenColor(TColor color) override;
    TColor PenColor() const override { return FPenColor; }
    void SetPenWidth(int width) override;
    void SetPenStyle(TPenStyle style) override;
    void SetPenMode(TPenMode mode) override;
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
    void Lines(const std::vector<TPoint>& ends) override;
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

    QPainter& Painter() { return FPainter; }
    // Font sizes in points are taken against Dpi pixels per inch rather than the device's own: a picture
    // recorded for a 600 dpi printer keeps its text proportions when it is played scaled onto a screen or
    // a PDF page. 0 returns to the device's resolution.
    void SetFontResolution(int dpi);

private:
    QPen MakePen() const;
    QBrush MakeBrush() const;
    void ApplyFont();
    const QFontMetrics& Metrics();
    // The ascent and the cell height of the current font, asked of Qt once per font: every label of a
    // view is measured and placed with them.
    int Ascent();
    int CellHeight();
    // The painter takes the brush colour and style only when it draws with the brush.
    void SyncBrush();
    const QString& FontKey();
    int Advance(const std::string& text);
    void DrawTextAt(int32_t x, int32_t top, const std::string& text);
    bool DrawNumberAt(int32_t x, int32_t top, const std::string& text, const TDirectPixels& Direct);

    QPainter& FPainter;
    TColor FPenColor = clBlack;
    int FPenWidth = 1;
    TPenStyle FPenStyle = TPenStyle::Solid;
    TColor FBrushColor = clWhite;
    TBrushStyle FBrushStyle = TBrushStyle::Solid;
    TColor FFontColor = clBlack;
    int FFontSize = 8;
    QFont FFont;
    bool FFontApplied = false;
    // The style last set, once SetFontStyle has set the font's own (the painter's font may have come with
    // another): the labels of a view set it for every text.
    bool FFontStyleSet = false;
    unsigned FFontStyle = 0;
    std::optional<QFontMetrics> FMetrics;
    int FAscent = -1, FCellHeight = -1;
    bool FBrushSynced = false;
    QString FFontKey;
    std::string FFontName;
    std::string FLastMeasured;
    int FLastWidth = -1;
    std::shared_ptr<TTextWidths> FWidths;           // of the current font
    std::shared_ptr<const TNumberGlyphs> FGlyphs; // of the current font in FGlyphsColour
    TColor FGlyphsColour = clBlack;
    bool FGlyphsAntialiased = false;
    TBackgroundMode FBackgroundMode = TBackgroundMode::Opaque;
    TPoint FPenPos;
    int FFontResolution = 0;
    QString FBitmapFile; // the last picture drawn, kept decoded
    QImage FBitmap;
};

// A plain or system colour as Qt shows it (system colours from the application palette).
QColor ToQColor(TColor color);
QRegion ToQRegion(const TRegion& region);
// Sizes Font in pixels for a surface of Dpi pixels per inch: Points as the canvas takes them (negative:
// the height of the character cell). Device, when given, is the surface whose font metrics count.
void SetQFontSize(QFont& font, int points, int dpi, const QPaintDevice* device = nullptr);
// Installs the window system's font families as the screen fonts, followed by the three names that the
// drawing code asks for by name when the system lacks them (Qt substitutes its default font for them).
void InstallQtScreenFonts();

} // namespace veltrik
