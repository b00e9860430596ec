#include "views/ViewText.h"

#include <cmath>

#include "base/DrawingDevice.h"
#include "base/UnitTable.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "platform/Canvas.h"
#include "platform/ScreenFonts.h"
#include "views/ViewProjection.h"

namespace veltrik {

int32_t TextLineHeight = 0;
int32_t StandardFontSize = 8;

namespace {

constexpr double kPi = GeoPi;
// Texts within this angle of vertical keep their direction.
constexpr double kNearVertical = 0.001;

void ApplyViewFont(bool Italic, bool Bold)
{
    DevSetFont(CurrentFontIndex);
    DevSetFontSize(CurrentFontSize);
    DevSetFontStyle(static_cast<uint8_t>((Bold ? 1 : 0) | (Italic ? 2 : 0)));
}

void Write(int32_t X, int32_t Y, const std::string& S)
{
    DevMoveTo(X, Y);
    DevDrawText(S);
    DevSetFontStyle(0);
}

// The device coordinate of a drawing coordinate.
TPoint Mapped(TPoint P) { return DevMapPoint(P.X, P.Y); }

void DrawDimensionTick(ICanvas& Canvas, TPoint P, bool FilledArrows, double Angle)
{
    const TPoint filled[4] = {{0, 5}, {0, -5}, {4, 2}, {4, -2}};
    const TPoint plain[4] = {{0, 5}, {0, -5}, {5, 5}, {-5, -5}};
    const TPoint* t = FilledArrows ? filled : plain;
    TPoint q[4];
    for (int i = 0; i < 4; ++i)
        q[i] = Mapped({RoundHalfEven(t[i].X * std::cos(Angle) + t[i].Y * std::sin(Angle)) + P.X,
                       RoundHalfEven(-t[i].X * std::sin(Angle) + t[i].Y * std::cos(Angle)) + P.Y - 1});
    Canvas.MoveTo(q[0].X, q[0].Y);
    Canvas.LineTo(q[1].X, q[1].Y);
    if (!FilledArrows) {
        Canvas.MoveTo(q[2].X, q[2].Y);
        Canvas.LineTo(q[3].X, q[3].Y);
        return;
    }
    const TBrushStyle style = Canvas.BrushStyle();
    const TColor colour = Canvas.BrushColor();
    Canvas.SetBrushStyle(TBrushStyle::Solid);
    Canvas.SetBrushColor(Canvas.PenColor());
    Canvas.Polygon({q[2], Mapped(P), q[3]});
    Canvas.SetBrushColor(colour);
    Canvas.SetBrushStyle(style);
}

} // namespace

void DrawTextLeft(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold)
{
    ApplyViewFont(Italic, Bold);
    Write(X, Y, S);
}

void DrawTextRight(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold)
{
    ApplyViewFont(Italic, Bold);
    Write(X - DevTextWidth(S), Y, S);
}

void DrawTextCentred(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold)
{
    ApplyViewFont(Italic, Bold);
    Write(X - RoundHalfEven(DevTextWidth(S) / 2.0), Y, S);
}

void DrawTextCentredBoth(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold)
{
    DrawTextCentred(Italic, X, Y + TextLineHeight / 2 - 1, S, Bold);
}

namespace {

template <typename F> void InStandardFont(F draw)
{
    const int index = CurrentFontIndex, size = CurrentFontSize;
    CurrentFontIndex = DefaultFontIndex();
    CurrentFontSize = StandardFontSize;
    draw();
    CurrentFontIndex = index;
    CurrentFontSize = size;
}

std::string Quantity(int Q, double Value) { return FormatQuantityShort(Q, Value); }

} // namespace

void DrawTextLeftStandardFont(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold)
{
    InStandardFont([&] { DrawTextLeft(Italic, X, Y, S, Bold); });
}

void DrawTextRightStandardFont(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold)
{
    InStandardFont([&] { DrawTextRight(Italic, X, Y, S, Bold); });
}

void DrawQuantityCentredBoth(int Q, bool Italic, int32_t X, int32_t Y, bool Bold, double Value)
{
    DrawTextCentredBoth(Italic, X, Y, Quantity(Q, Value), Bold);
}

void MeasureText(bool Italic, bool Bold, const std::string& S, int32_t& Width, int32_t& Height)
{
    Width = Height = 0;
    if (!DeviceCanvas || DeviceScale == 0)
        return;
    ApplyViewFont(Italic, Bold);
    const TSize size = DeviceCanvas->TextExtent(S);
    Width = RoundHalfEven(size.Cx / DeviceScale) + 1;
    Height = RoundHalfEven(size.Cy / DeviceScale) + 1;
    DevSetFontStyle(0);
}

double UprightTextAngle(double Angle, bool FixVertical)
{
    double a = Angle;
    while (a < 0)
        a += 2 * kPi;
    while (a > 2 * kPi)
        a -= 2 * kPi;
    if (a > kPi / 2 && a < 3 * kPi / 2 && std::fabs(a - kPi / 2) >= kNearVertical &&
        std::fabs(a - 3 * kPi / 2) >= kNearVertical)
        a += kPi;
    if (a > 2 * kPi)
        a -= 2 * kPi;
    if (FixVertical && std::fabs(a - 3 * kPi / 2) < 1e-5)
        a = kPi / 2;
    return a;
}

void DrawAngledText(ICanvas& Canvas, TPoint P, const std::string& S, double Angle, TColor Color, bool Transparent,
                    bool FixVertical, bool UseCanvasFont)
{
    const double a = UprightTextAngle(Angle, FixVertical);
    double h = CurrentFontSize / 2.0;
    if (!UseCanvasFont) {
        const auto& fonts = ScreenFonts();
        if (CurrentFontIndex >= 0 && CurrentFontIndex < static_cast<int>(fonts.size()))
            Canvas.SetFontName(fonts[static_cast<size_t>(CurrentFontIndex)]);
        const bool scaled = ScaleFontSizes && !KeepFontSizes;
        Canvas.SetFontSize(scaled ? -RoundHalfEven(CurrentFontSize * DeviceScale) : -CurrentFontSize);
    }
    const TPoint q{P.X - RoundHalfEven(std::sin(a) * h), P.Y - RoundHalfEven(std::cos(a) * h)};
    const TPoint d = Mapped(q);
    Canvas.SetFontColor(Color);
    Canvas.SetBackgroundMode(Transparent ? TBackgroundMode::Transparent : TBackgroundMode::Opaque);
    Canvas.AngledTextOut(d.X, d.Y, S, RoundHalfEven(a * 10 * 180 / kPi));
    Canvas.SetBackgroundMode(TBackgroundMode::Transparent);
}

TPoint SegmentTextAnchor(TPoint P1, TPoint P2, bool OtherSide, double& Theta)
{
    if (P1.X == P2.X)
        Theta = P1.Y <= P2.Y ? kPi / 2 : -kPi / 2;
    else
        Theta = std::atan2(double(P2.Y - P1.Y), double(P2.X - P1.X));
    const double h = (Theta >= 0 && Theta < kPi / 2) ? TextLineHeight : -TextLineHeight;
    const TPoint m{(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2};
    const int32_t dx = RoundHalfEven(std::sin(Theta) * h / 2), dy = RoundHalfEven(std::cos(Theta) * h / 2);
    return OtherSide ? TPoint{m.X - dx, m.Y + dy} : TPoint{m.X + dx, m.Y - dy};
}

void DrawTextAlongSegment(ICanvas& Canvas, TPoint P1, TPoint P2, bool Black, bool OtherSide, const std::string& S)
{
    double theta = 0;
    const TPoint a = SegmentTextAnchor(P1, P2, OtherSide, theta);
    DrawAngledText(Canvas, a, S, kPi - theta, Black ? clBlack : Canvas.PenColor(), false, true, false);
}

void DrawBarText(bool Italic, int32_t SideOrX, int32_t Y, bool Bold, const std::string& S, int View, int32_t Bar,
                 bool AtPoint)
{
    if (AtPoint) {
        DrawTextCentred(Italic, SideOrX, Y, S, Bold);
        return;
    }
    if (!DeviceCanvas || Bar < 1 || Bar > BarCount || View < 1 || View > 3)
        return;
    const TBarRecord* b = BarTable[Bar];
    const TNodeRecord* s = NodeTable[b->StartNode];
    const TNodeRecord* e = NodeTable[b->EndNode];
    const int v = View - 1;
    DrawTextAlongSegment(*DeviceCanvas, {s->ScreenPoint[v][0], s->ScreenPoint[v][1]},
                         {e->ScreenPoint[v][0], e->ScreenPoint[v][1]}, false, SideOrX != 1, S);
}

void DrawDimension(ICanvas& Canvas, TPoint P1, TPoint P2, bool Black, int QuantityIndex, double Value)
{
    if (QuantityIndex < 0 || QuantityIndex >= kUnitEntryCount)
        return;
    const int q = kFirstQuantityCode + QuantityIndex;
    const std::string text = FormatQuantity(q, Value) + UnitTable[static_cast<size_t>(QuantityIndex)].Label;
    double theta = 0;
    const TPoint a = SegmentTextAnchor(P1, P2, false, theta);
    DrawAngledText(Canvas, a, text, kPi - theta, Black ? clBlack : Canvas.PenColor(), false, true, false);
    DrawDimensionLine(Canvas, P1, P2, Instellingen && Instellingen->ArrowStyle == 1);
}

void DrawDimensionLine(ICanvas& Canvas, TPoint P1, TPoint P2, bool FilledArrows)
{
    const TPoint a{P1.X, P1.Y + 1}, b{P2.X, P2.Y + 1};
    const TPoint ma = Mapped(a), mb = Mapped(b);
    Canvas.MoveTo(ma.X, ma.Y);
    Canvas.LineTo(mb.X, mb.Y);
    double phi = 0;
    if (a.X == b.X)
        phi = a.Y > b.Y ? -kPi / 2 : kPi / 2;
    else
        phi = std::atan2(double(b.Y - a.Y), double(b.X - a.X));
    phi = -phi;
    DrawDimensionTick(Canvas, a, FilledArrows, phi);
    DrawDimensionTick(Canvas, b, FilledArrows, phi + kPi);
}

void DrawArrow(TPoint From, TPoint To, int32_t HalfWidth, int32_t HeadLength)
{
    DevMoveTo(From.X, From.Y);
    DevLineTo(To.X, To.Y);
    if (From == To)
        return;
    double phi = 0;
    if (From.Y == To.Y) {
        phi = From.X < To.X ? kPi / 2 : -kPi / 2;
    } else {
        phi = std::atan(double(To.X - From.X) / double(To.Y - From.Y));
        if (From.Y > To.Y)
            phi += kPi;
        if (phi > 2 * kPi)
            phi -= 2 * kPi;
    }
    const double c = std::cos(phi), s = std::sin(phi);
    const TPoint h1{To.X + RoundHalfEven(HalfWidth * c - HeadLength * s), To.Y + RoundHalfEven(-HalfWidth * s - HeadLength * c)};
    const TPoint h2{To.X + RoundHalfEven(-HalfWidth * c - HeadLength * s), To.Y + RoundHalfEven(HalfWidth * s - HeadLength * c)};
    DevLineTo(h1.X, h1.Y);
    DevLineTo(h2.X, h2.Y);
    DevLineTo(To.X, To.Y);
}

void TextCentreBeyondPoint(const std::string& S, TPoint Base, TPoint Tip, TPoint& Centre)
{
    const int32_t W = DevTextWidth(S) + 8;
    const int32_t H = TextLineHeight + 6;
    const double r = std::atan(double(H) / W);
    double k = 0, s = 0;
    if (Tip.X == Base.X) {
        s = Tip.Y < Base.Y ? -kPi / 2 : kPi / 2;
        k = 1e21;
    } else {
        k = double(Tip.Y - Base.Y) / double(Tip.X - Base.X);
        s = std::atan(k);
        if (Tip.X < Base.X)
            s += kPi;
        if (s > kPi)
            s -= 2 * kPi;
    }
    int32_t dx = 10, dy = 0;
    if (std::fabs(s) < r) {
        dx = W / 2;
        dy = RoundHalfEven(W / 2.0 * k);
    }
    if (std::fabs(s) > kPi - r) {
        dx = -(W / 2);
        dy = -RoundHalfEven(W / 2.0 * k);
    }
    if (s > r && s < kPi - r) {
        dy = H / 2;
        dx = RoundHalfEven(H / 2.0 / k);
    }
    if (s > -(kPi - r) && s < -r) {
        dy = -(H / 2);
        dx = -RoundHalfEven(H / 2.0 / k);
    }
    Centre = {Base.X - dx, Base.Y - dy};
}

} // namespace veltrik
