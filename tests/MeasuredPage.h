#pragma once
// A page for the print tests of the forms: it records every call as the recording canvas does, but
// measures text as a real font measures it on a surface of the page's resolution, so that a drawing laid
// out on it meets the text sizes of paper. Every text written is kept with the box it covers and the clip in
// force, every line with its ends (device pixels): what a test needs to tell whether the texts of a printed
// page stand apart, clear of the lines and inside what the page shows.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/RecordingCanvas.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik::test {

// Whether Box reaches out of Clip (an empty clip: none in force).
inline bool CutByClip(const TRect& Box, const TRect& Clip)
{
    return Clip.Right > Clip.Left &&
           (Box.Left < Clip.Left || Box.Top < Clip.Top || Box.Right > Clip.Right || Box.Bottom > Clip.Bottom);
}

struct TWrittenText {
    std::string Text;
    TRect Box;     // the text's cell, turned texts by the box round their cell
    int Angle = 0; // tenths of a degree
    TRect Clip;    // the clip's box when written; empty without one
    bool Clipped() const { return CutByClip(Box, Clip); }
};

struct TDrawnLine {
    TPoint A, B;
    TColor Colour = clBlack;
};

struct TFilledBox {
    TRect Box;
    TRect Clip; // as TWrittenText's
    TColor Colour = clWhite;
    bool Painted = true; // false under a clear brush, which paints nothing
    bool Clipped() const { return CutByClip(Box, Clip); }
};

inline bool BoxesOverlap(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Whether segment A-B passes through the inside of Box (shrunk by Inset on every side).
inline bool LineCrossesBox(const TDrawnLine& l, TRect box, int32_t Inset)
{
    box = {box.Left + Inset, box.Top + Inset, box.Right - Inset, box.Bottom - Inset};
    if (box.Right <= box.Left || box.Bottom <= box.Top)
        return false;
    // Liang-Barsky clipping of the segment against the box.
    double t0 = 0, t1 = 1;
    const double dx = l.B.X - l.A.X, dy = l.B.Y - l.A.Y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(l.A.X - box.Left), double(box.Right - l.A.X), double(l.A.Y - box.Top),
                         double(box.Bottom - l.A.Y)};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 >= t1)
            return false;
    }
    return true;
}

class TMeasuredPage : public TRecordingCanvas {
public:
    explicit TMeasuredPage(int Inch) : FImage(4, 4, QImage::Format_RGB32)
    {
        const int perMetre = static_cast<int>(std::lround(Inch / 0.0254));
        FImage.setDotsPerMeterX(perMetre);
        FImage.setDotsPerMeterY(perMetre);
        FPainter.begin(&FImage);
        FMeasure.emplace(FPainter);
    }
    ~TMeasuredPage() override
    {
        FMeasure.reset();
        FPainter.end();
    }
    TMeasuredPage(const TMeasuredPage&) = delete;
    TMeasuredPage& operator=(const TMeasuredPage&) = delete;

    std::vector<TWrittenText> Texts;
    std::vector<TDrawnLine> Lines;
    std::vector<TFilledBox> Fills;

    void SetFontName(const std::string& name) override
    {
        TRecordingCanvas::SetFontName(name);
        FMeasure->SetFontName(name);
    }
    void SetFontSize(int points) override
    {
        TRecordingCanvas::SetFontSize(points);
        FMeasure->SetFontSize(points);
    }
    void SetFontStyle(unsigned style) override
    {
        TRecordingCanvas::SetFontStyle(style);
        FMeasure->SetFontStyle(style);
    }
    TSize TextExtent(const std::string& text) override { return FMeasure->TextExtent(text); }

    void MoveTo(int32_t x, int32_t y) override
    {
        TRecordingCanvas::MoveTo(x, y);
        FAt = {x, y};
    }
    void LineTo(int32_t x, int32_t y) override
    {
        TRecordingCanvas::LineTo(x, y);
        Lines.push_back({FAt, {x, y}, PenColor()});
        FAt = {x, y};
    }
    void Polyline(const std::vector<TPoint>& points) override
    {
        TRecordingCanvas::Polyline(points);
        for (size_t i = 1; i < points.size(); ++i)
            Lines.push_back({points[i - 1], points[i], PenColor()});
    }
    void FillRect(const TRect& r) override
    {
        TRecordingCanvas::FillRect(r);
        Fills.push_back({r, FClip, BrushColor(), BrushStyle() != TBrushStyle::Clear});
    }
    void SetClipRegion(const TRegion* region) override
    {
        TRecordingCanvas::SetClipRegion(region);
        FClip = region ? region->Box() : TRect{};
    }

    void TextOut(int32_t x, int32_t y, const std::string& text, TTextAnchor anchor) override
    {
        TRecordingCanvas::TextOut(x, y, text, anchor);
        const TSize size = TextExtent(text);
        const int32_t top = anchor == TTextAnchor::Top ? y : y - Ascent();
        Keep(text, {x, top, x + size.Cx, top + size.Cy}, 0);
    }
    void AngledTextOut(int32_t x, int32_t y, const std::string& text, int angle) override
    {
        TRecordingCanvas::AngledTextOut(x, y, text, angle);
        const TSize size = TextExtent(text);
        // Turned about the middle of its top edge.
        Keep(text, TurnedBox({x, y}, -size.Cx / 2.0, 0, size.Cx, size.Cy, angle), angle);
    }
    void RotatedTextOut(int32_t x, int32_t y, const std::string& text, int angle) override
    {
        TRecordingCanvas::RotatedTextOut(x, y, text, angle);
        const TSize size = TextExtent(text);
        // Turned about the left end of its baseline.
        Keep(text, TurnedBox({x, y}, 0, -Ascent(), size.Cx, size.Cy, angle), angle);
    }

    void Clear()
    {
        Calls.clear();
        Texts.clear();
        Lines.clear();
        Fills.clear();
        FClip = {}; // a new document starts without a clip
    }

    // The texts that are numbers with or without a unit or a place: the values a drawing labels.
    std::vector<TWrittenText> Values() const
    {
        std::vector<TWrittenText> values;
        for (const TWrittenText& t : Texts)
            if (!t.Text.empty() && t.Text.find_first_of("0123456789") != std::string::npos &&
                t.Text.find_first_not_of("0123456789.,-+ ()=xX/") == std::string::npos)
                values.push_back(t);
        return values;
    }

private:
    int32_t Ascent() const { return QFontMetrics(FPainter.font(), &FImage).ascent(); }
    void Keep(const std::string& text, TRect box, int angle)
    {
        if (text.empty())
            return;
        Texts.push_back({text, box, angle, FClip});
    }
    // The box round a W x H cell whose corner lies at (Dx, Dy) from Origin, turned counter-clockwise on
    // the page by Angle (tenths of a degree) about Origin.
    static TRect TurnedBox(TPoint Origin, double Dx, double Dy, int32_t W, int32_t H, int Angle)
    {
        const double a = -Angle / 10.0 * std::numbers::pi / 180.0;
        const double c = std::cos(a), s = std::sin(a);
        double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
        for (const auto [u, v] : {std::pair{Dx, Dy}, {Dx + W, Dy}, {Dx, Dy + H}, {Dx + W, Dy + H}}) {
            const double X = Origin.X + u * c - v * s, Y = Origin.Y + u * s + v * c;
            minX = std::min(minX, X), maxX = std::max(maxX, X), minY = std::min(minY, Y), maxY = std::max(maxY, Y);
        }
        return {int32_t(std::lround(minX)), int32_t(std::lround(minY)), int32_t(std::lround(maxX)),
                int32_t(std::lround(maxY))};
    }

    QImage FImage;
    QPainter FPainter;
    std::optional<TQtCanvas> FMeasure;
    TPoint FAt{};
    TRect FClip{};
};

} // namespace veltrik::test
