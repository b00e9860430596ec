#include "concrete/ReinforcementDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/DrawingDevice.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "concrete/BarArrangement.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAngle30 = 0.5235987755983;
constexpr int kTextStirrups = 593; // "... %d ...": the stirrup diameter
constexpr QuantityCode kSectionSize = 10030;
constexpr int32_t kCoordinateLimit = 32000;

// Nearest integer, halves to even (the default rounding mode).
int32_t Round(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

using F = int; // rebarfield index

// The device canvas and the canvas state come back whatever happens while drawing.
class TCanvasStateGuard {
public:
    TCanvasStateGuard(ICanvas& Canvas, TColor TextColor)
        : FCanvas(Canvas), FTextColor(TextColor), FPenColor(Canvas.PenColor()), FBrushColor(Canvas.BrushColor()),
          FBrushStyle(Canvas.BrushStyle())
    {
        DevGetCanvas(FDevice);
        DevSetCanvas(&Canvas);
    }
    ~TCanvasStateGuard()
    {
        FCanvas.SetPenWidth(1);
        FCanvas.SetPenStyle(TPenStyle::Solid);
        FCanvas.SetPenColor(FPenColor);
        FCanvas.SetBrushColor(FBrushColor);
        FCanvas.SetBrushStyle(FBrushStyle);
        FCanvas.SetFontColor(FTextColor);
        DeviceCanvas = FDevice;
    }
    TCanvasStateGuard(const TCanvasStateGuard&) = delete;
    TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;

private:
    ICanvas& FCanvas;
    TColor FTextColor;
    TColor FPenColor;
    TColor FBrushColor;
    TBrushStyle FBrushStyle;
    ICanvas* FDevice = nullptr;
};

// The section picture: millimetres from the faces become pixels of R, turned about the origin.
class TSectionPainter {
public:
    TSectionPainter(ICanvas& Canvas, const TStationDesignSettings& Settings, const TReinforcementSectionInput& In)
        : FCanvas(Canvas), FSettings(Settings), In(In), FRec(In.Rec)
    {
        const TRect& r = In.R;
        FScale = (In.Width > 0 && In.Depth > 0)
                     ? ((r.Right - r.Left) / In.Width + (r.Bottom - r.Top) / In.Depth) / 2
                     : 0;
        FTurned90 = std::fabs(In.Angle - kPi / 2) < 1e-5;
        FSlab = Settings.Ctx.ConcreteSlab;
        FTh = In.TextHeight;
        FHalf = In.TextHeight / 2;
        FMid = (r.Top + r.Bottom) / 2;
    }

    void Draw()
    {
        if (In.FillBackground) {
            const TRect& b = In.Background;
            DevFillRect(b.Right > b.Left && b.Bottom > b.Top ? b : In.R, clBtnFace);
        }
        if (FScale > 0 && In.ShapeCode == 1)
            DrawRectangle();
        else if (FScale > 0 && In.ShapeCode == 10)
            DrawRound();
        DrawCheck();
    }

private:
    int32_t Field(F i) const { return FRec.Field(i); }

    TColor GroupColor(int Page) const { return In.FillBackground && In.ActivePage == Page ? clRed : In.TextColor; }

    // Pixels of the unturned picture.
    int32_t Left(double x) const { return In.R.Left + Round(x * FScale); }
    int32_t Right(double x) const { return In.R.Right - Round(x * FScale); }
    int32_t Top(double y) const { return In.R.Top + Round(y * FScale); }
    int32_t Bottom(double y) const { return In.R.Bottom - Round(y * FScale); }

    TPoint Turn(double x, double y) const
    {
        double tx, ty;
        RotatePoint(tx, ty, x, y, In.OriginX, In.OriginY, In.Angle);
        return {Round(tx), Round(ty)};
    }
    void MoveTo(double x, double y) const
    {
        const TPoint p = Turn(x, y);
        DevMoveTo(p.X, p.Y);
    }
    void LineTo(double x, double y) const
    {
        const TPoint p = Turn(x, y);
        DevLineTo(p.X, p.Y);
    }
    void Line(double x1, double y1, double x2, double y2) const
    {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    // An arc of the ellipse in the pixel rectangle, angles in degrees (0 at the top, clockwise). The arc is
    // drawn in the square around the turned centre and always over its own sweep.
    void Arc(double x1, double y1, double x2, double y2, int Start, int Sweep) const
    {
        double cx, cy;
        RotatePoint(cx, cy, (x1 + x2) / 2, (y1 + y2) / 2, In.OriginX, In.OriginY, In.Angle);
        const double r = ((x2 - x1) + (y2 - y1)) / 4;
        const TRect square{Round(cx - r), Round(cy - r), Round(cx + r), Round(cy + r)};
        // Ends that meet on the device would read as the whole ellipse: an arc that short is not drawn.
        const double chord = 2 * r * DeviceScale * std::sin(std::min(std::abs(Sweep), 180) * kPi / 360);
        if (Sweep == 0 || chord < 1)
            return;
        DevFrameArc(square, Start + Round(In.Angle * 180 / kPi), Sweep);
    }
    // A dot of a bar: its centre turned, not rounded.
    void Dot(double x, double y, double Radius) const
    {
        double tx, ty;
        RotatePoint(tx, ty, x, y, In.OriginX, In.OriginY, In.Angle);
        DevBarDot(tx, ty, Radius);
    }
    void Text(int32_t x, int32_t y, const std::string& S) const
    {
        if (In.HideTexts || S.empty())
            return;
        DrawRotatedText(FCanvas, Turn(x, y), S, true, -In.Angle);
    }
    // The label anchor: beside the right face, or beyond the left face when the picture stands on end.
    void Label(int32_t NormalY, int32_t TurnedY, const std::string& S) const
    {
        if (FTurned90)
            Text(In.R.Left - 5, TurnedY, S);
        else
            Text(In.R.Right + 5, NormalY, S);
    }

    double LargestDiameter() const
    {
        double d = 0;
        for (F i : {rebarfield::TopDiam1, rebarfield::TopDiam2, rebarfield::TopDiam3, rebarfield::BottomDiam1,
                    rebarfield::BottomDiam2, rebarfield::BottomDiam3})
            if (Field(i + 1) >= 1 && Field(i) > d)
                d = Field(i);
        return d;
    }

    bool HasStirrups() const { return Field(rebarfield::StirrupDiam) * FRec.StirrupSpacing() > 0.001; }

    // Bars of the stirrup diameter along the legs, where the struts are overloaded: the number of
    // segments of the stirrup legs, 0 without.
    int32_t LegSegments(double InnerCover) const
    {
        const double s = FRec.StirrupSpacing();
        if (In.AsStirrups >= 0 || s <= 0)
            return 0;
        const double height = In.Depth - 2 * InnerCover;
        int32_t n = static_cast<int32_t>(std::ceil(height / s - 1e-9));
        return std::max(n, 0);
    }

    void StirrupLabels(int32_t Segments) const
    {
        const int32_t diam = Field(rebarfield::StirrupDiam), count = Field(rebarfield::StirrupCount);
        if (count * diam <= 0 || FRec.StirrupSpacing() <= 0)
            return;
        const std::string text =
            StirrupLabel(In.Length, FRec.StirrupSpacing(), In.Width, In.Depth, In.AsStirrups, diam, count);
        const bool extra = In.AsStirrups < 0 && Segments > 1;
        if (!extra) {
            Label(FMid + FHalf, FMid - FHalf, text);
            return;
        }
        Label(FMid - FTh, FMid, text);
        const std::string bars = std::to_string((Segments - 1) * count * 2) + "ø" + std::to_string(diam);
        // Standing on end, the extra bars go one line below the stirrups instead of over them.
        Label(FMid + FTh, FMid + FTh, bars);
    }

    void LayerLabels(bool IsTop, F First)
    {
        const std::string first =
            BarGroupLabel(Field(First + 1), Field(First), Field(First + 3), Field(First + 2), FSlab);
        const std::string second = BarGroupLabel(Field(First + 5), Field(First + 4), 0, 0, FSlab);
        const TRect& r = In.R;
        if (IsTop) {
            Label(r.Top + FHalf, r.Top - FTh + FHalf, first);
            Label(r.Top + FHalf + FTh, r.Top + FHalf, second);
        } else {
            Label(r.Bottom + FHalf, r.Bottom - FTh + FHalf, first);
            Label(r.Bottom - FHalf, r.Bottom - FTh - FHalf, second);
        }
    }

    void SideLabel()
    {
        Label(FMid + 2 * FTh, FMid - 2 * FTh,
              SideBarLabel(Field(rebarfield::SideCount), Field(rebarfield::SideDiam)));
    }

    // Rectangle --------------------------------------------------------------------------------------

    void DrawRectangle()
    {
        const TRect& r = In.R;
        DevSetColor(In.TextColor);
        DevSetPenSize(2, 2);
        MoveTo(r.Left, r.Top);
        LineTo(r.Right, r.Top);
        if (FSlab)
            Dotted([&] { LineTo(r.Right, r.Bottom); });
        else
            LineTo(r.Right, r.Bottom);
        LineTo(r.Left, r.Bottom);
        if (FSlab)
            Dotted([&] { LineTo(r.Left, r.Top); });
        else
            LineTo(r.Left, r.Top);
        DevSetPenSize(1, 1);

        DevSetColor(GroupColor(3));
        const double inner = In.Cover - LargestDiameter() / 2;
        if (HasStirrups())
            RectangleStirrups(inner);
        RectangleFace(true);
        RectangleFace(false);
        RectangleSides();
    }

    template <class Fn> void Dotted(Fn Edge)
    {
        DevSetPenSize(1, 1);
        FCanvas.SetPenStyle(TPenStyle::Dot);
        Edge();
        FCanvas.SetPenStyle(TPenStyle::Solid);
        DevSetPenSize(2, 2);
    }

    void RectangleStirrups(double c)
    {
        const int32_t diam = Field(rebarfield::StirrupDiam);
        const int32_t count = Field(rebarfield::StirrupCount);
        double k;
        if (FSettings.StirrupFywk >= 360)
            k = diam >= 20 ? 7 : 4;
        else
            k = diam >= 20 ? 5 : 2.5;
        const double r = k * diam / 2;
        const double hook = diam >= 10 ? 5.0 * diam : 50.0;
        const double w = count >= 1 ? (In.Width - 2 * c) / (2 * count - 1) : 0;
        const double cos30 = std::cos(kAngle30), sin30 = std::sin(kAngle30);
        for (int32_t i = 1; i <= count; ++i) {
            const double x1 = c + (i - 1) * w, x2 = c + (i - 1 + count) * w;
            Line(Left(x1 + r), Top(c), Left(x2 - r), Top(c));
            Arc(Left(x2 - 2 * r), Top(c), Left(x2), Top(c + 2 * r), -60, 210);
            const double bx = x2 - r, by = c + r;
            const double h1x = bx - r * cos30, h1y = by - r * sin30;
            Line(Left(h1x), Top(h1y), Left(h1x - hook * sin30), Top(h1y + hook * cos30));
            const double h2x = bx + r * sin30, h2y = by + r * cos30;
            Line(Left(h2x), Top(h2y), Left(h2x - hook * cos30), Top(h2y + hook * sin30));
            Line(Left(x2), Top(c + r), Left(x2), Bottom(c + r));
            Arc(Left(x2 - 2 * r), Bottom(c + 2 * r), Left(x2), Bottom(c), 90, 90);
            Line(Left(x2 - r), Bottom(c), Left(x1 + r), Bottom(c));
            Arc(Left(x1), Bottom(c + 2 * r), Left(x1 + 2 * r), Bottom(c), 180, 90);
            Line(Left(x1), Bottom(c + r), Left(x1), Top(c + r));
            Arc(Left(x1), Top(c), Left(x1 + 2 * r), Top(c + 2 * r), 270, 90);
        }
        const int32_t segments = LegSegments(c);
        for (int32_t s = 1; s < segments; ++s) {
            const double y = c + s * (In.Depth - 2 * c) / segments;
            for (int32_t j = 1; j <= count; ++j) {
                const double x = c + (j - 1) * w + diam / 2.0;
                Dot(In.R.Left + x * FScale, In.R.Top + y * FScale, diam * FScale / 2);
                Dot(In.R.Right - x * FScale, In.R.Top + y * FScale, diam * FScale / 2);
            }
        }
        StirrupLabels(segments);
    }

    // One face of a rectangle: the first layer at the cover, the second at twice the cover.
    void RectangleFace(bool IsTop)
    {
        const F first = IsTop ? rebarfield::TopDiam1 : rebarfield::BottomDiam1;
        DevSetColor(GroupColor(IsTop ? 0 : 1));
        const double cover = In.Cover;
        auto y = [&](double depth) {
            return IsTop ? In.R.Top + depth * FScale : In.R.Bottom - depth * FScale;
        };
        const double middle = (In.R.Left + In.R.Right) / 2.0;
        auto pair = [&](double x, double LeftDiam, double RightDiam, double yy) {
            Dot(In.R.Left + x * FScale, yy, LeftDiam * FScale / 2);
            Dot(In.R.Right - x * FScale, yy, RightDiam * FScale / 2);
        };

        const int32_t d1 = Field(first), c1 = Field(first + 1), d2 = Field(first + 2), c2 = Field(first + 3);
        const int32_t n = c1 + c2;
        const double y1 = y(cover);
        const bool bothOdd = c1 % 2 != 0 && c2 % 2 != 0;
        if (!bothOdd) {
            if (c1 % 2 != 0)
                Dot(middle, y1, d1 * FScale / 2);
            if (c2 % 2 != 0)
                Dot(middle, y1, d2 * FScale / 2);
        }
        const double pitch = n > 1 ? (In.Width - 2 * cover) / (n - 1) : 0;
        int32_t pairs1 = 0, pairs2 = 0;
        bool flag = true;
        for (int32_t i = 1; i <= n / 2; ++i) {
            const double x = cover + (i - 1) * pitch;
            if (bothOdd && i == n / 2) {
                // Both groups odd: the innermost pair takes the odd bar of each, group 1 on the left.
                pair(x, d1, d2, y1);
            } else if (pairs1 < c1 / 2 && flag) {
                pair(x, d1, d1, y1);
                ++pairs1;
            } else if (pairs2 < c2 / 2) {
                pair(x, d2, d2, y1);
                ++pairs2;
                flag = !flag;
            } else {
                pair(x, d1, d1, y1);
                ++pairs1;
            }
        }

        const int32_t d3 = Field(first + 4), c3 = Field(first + 5);
        const double y2 = y(2 * cover);
        if (c3 % 2 != 0)
            Dot(middle, y2, d3 * FScale / 2);
        const double pitch3 = c3 > 1 ? (In.Width - 2 * cover) / (c3 - 1) : 0;
        for (int32_t i = 1; i <= c3 / 2; ++i)
            pair(cover + (i - 1) * pitch3, d3, d3, y2);
        LayerLabels(IsTop, first);
    }

    void RectangleSides()
    {
        const int32_t d = Field(rebarfield::SideDiam), count = Field(rebarfield::SideCount);
        if (count * d <= 0)
            return;
        DevSetColor(GroupColor(2));
        const double x = In.Cover + Field(rebarfield::StirrupDiam) / 2.0;
        for (int32_t i = 1; i <= count; ++i) {
            const double y = In.Cover + i * (In.Depth - 2 * In.Cover) / (count + 1);
            Dot(In.R.Left + x * FScale, In.R.Top + y * FScale, d * FScale / 2);
            Dot(In.R.Right - x * FScale, In.R.Top + y * FScale, d * FScale / 2);
        }
        SideLabel();
    }

    // Round bar --------------------------------------------------------------------------------------

    void DrawRound()
    {
        const TRect& r = In.R;
        const double D = In.Width;
        const double xc = (r.Left + r.Right) / 2.0, yc = (r.Top + r.Bottom) / 2.0;
        DevSetColor(In.TextColor);
        DevSetPenSize(2, 2);
        Circle(r.Left, r.Top, r.Right, r.Bottom);
        DevSetPenSize(1, 1);

        DevSetColor(GroupColor(3));
        const double c = In.Cover - Field(rebarfield::TopDiam1) / 2.0;
        if (HasStirrups()) {
            const int32_t diam = Field(rebarfield::StirrupDiam), count = Field(rebarfield::StirrupCount);
            const double bend = (D - 2 * c) / 10 * FScale;
            const double rho = (D / 2 - c) * FScale - bend;
            if (count > 0)
                Circle(Left(c), Top(c), Right(c), Bottom(c));
            for (int32_t i = 1; i < count; ++i) {
                const double t = double(i) / count;
                const int a = Round(std::asin(t) * 180 / kPi);
                const double e = rho * t;
                Line(xc + e + bend, yc - e, xc + e + bend, yc + e);
                Line(xc - e - bend, yc - e, xc - e - bend, yc + e);
                auto arc = [&](double cx, double cy, int start, int sweep) {
                    Arc(cx - bend, cy - bend, cx + bend, cy + bend, start, sweep);
                };
                arc(xc + e, yc - e, 90 - a, a);
                arc(xc + e, yc + e, 90, a);
                arc(xc - e, yc - e, 270, a);
                arc(xc - e, yc + e, 270, -a);
            }
            const int32_t segments = LegSegments(c);
            for (int32_t s = 1; s < segments; ++s) {
                const double y = r.Top + (c + s * (In.Depth - 2 * c) / segments) * FScale;
                const double x = (c + diam / 2.0) * FScale;
                Dot(r.Left + x, y, diam * FScale / 2);
                Dot(r.Right - x, y, diam * FScale / 2);
            }
            StirrupLabels(segments);
        }

        const double r1 = (D / 2 - In.Cover) * FScale, r2 = (D / 2 - 2 * In.Cover) * FScale;
        for (bool top : {true, false}) {
            const F first = top ? rebarfield::TopDiam1 : rebarfield::BottomDiam1;
            DevSetColor(GroupColor(top ? 0 : 1));
            const double sign = top ? -1 : 1;
            auto ring = [&](int32_t n, double diam, double radius) {
                for (int32_t i = 1; i <= n; ++i) {
                    const double th = (n - 2 * i + 1) * kPi / (4 * n);
                    Dot(xc - radius * std::sin(th), yc + sign * radius * std::cos(th), diam * FScale / 2);
                }
            };
            ring(Field(first + 1) + Field(first + 3), Field(first), r1);
            ring(Field(first + 5), Field(first + 4), r2);
            LayerLabels(top, first);
        }

        const int32_t sd = Field(rebarfield::SideDiam), sc = Field(rebarfield::SideCount);
        if (sc * sd > 0) {
            DevSetColor(GroupColor(2));
            for (int32_t i = 1; i <= sc; ++i) {
                const double phi = 3 * kPi / 4 - (2 * i - 1) * kPi / (4 * sc);
                Dot(xc - r1 * std::sin(phi), yc - r1 * std::cos(phi), sd * FScale / 2);
                Dot(xc + r1 * std::sin(phi), yc - r1 * std::cos(phi), sd * FScale / 2);
            }
            SideLabel();
        }
    }

    // A full circle at every rotation: two half arcs.
    void Circle(double x1, double y1, double x2, double y2) const
    {
        Arc(x1, y1, x2, y2, 0, 180);
        Arc(x1, y1, x2, y2, 180, 180);
    }

    void DrawCheck()
    {
        if (IsReinforcementSufficient(FSettings, FRec, In.AsTop, In.AsBottom, In.AsSide, In.AsStirrups, In.Width,
                                      In.Depth, In.Cover, In.VMax, In.NMin, FSlab))
            return;
        const TRect& r = In.R;
        DevSetColor(clRed);
        DevSetPenSize(2, 2);
        Line(r.Left, r.Top, r.Right, r.Bottom);
        Line(r.Right, r.Top, r.Left, r.Bottom);
        DevSetPenSize(1, 1);
    }

    ICanvas& FCanvas;
    const TStationDesignSettings& FSettings;
    const TReinforcementSectionInput& In;
    TReinforcementRecord FRec;
    double FScale = 0;
    bool FTurned90 = false;
    bool FSlab = false;
    int32_t FTh = 12, FHalf = 6, FMid = 0;
};

} // namespace

void RotatePoint(double& OutX, double& OutY, double X, double Y, double CX, double CY, double Angle)
{
    const double c = std::cos(Angle), s = std::sin(Angle);
    OutX = CX + c * (X - CX) - s * (Y - CY);
    OutY = CY + s * (X - CX) + c * (Y - CY);
}

void DrawRotatedText(ICanvas& Canvas, const TPoint& P, const std::string& Text, bool KeepUpright, double Angle)
{
    double a = Angle;
    while (a < 0)
        a += 2 * kPi;
    while (a > 2 * kPi)
        a -= 2 * kPi;
    if (a > kPi / 2 && a < 3 * kPi / 2) {
        a += kPi;
        if (a > 2 * kPi)
            a -= 2 * kPi;
    }
    if (KeepUpright && std::fabs(a - 3 * kPi / 2) < 1e-5)
        a = kPi / 2;
    const int tenths = Round(10 * a * 180 / kPi);
    Canvas.RotatedTextOut(Round(P.X * DeviceScale) + DeviceOrigin.X, Round(P.Y * DeviceScale) + DeviceOrigin.Y, Text,
                          tenths);
}

void DevBarDot(double X, double Y, double Radius)
{
    if (!DeviceCanvas)
        return;
    const TColor saved = DeviceCanvas->BrushColor();
    DeviceCanvas->SetBrushColor(DeviceCanvas->PenColor());
    DevSolidEllipse(X - Radius, Y - Radius, X + Radius, Y + Radius);
    DeviceCanvas->SetBrushColor(saved);
}

void DevSolidEllipse(double X1, double Y1, double X2, double Y2)
{
    if (!DeviceCanvas)
        return;
    const double s = DeviceScale;
    const int32_t ox = DeviceOrigin.X, oy = DeviceOrigin.Y;
    for (double v : {std::fabs(X1 * s) + ox, std::fabs(X2 * s) + ox})
        if (!(v < kCoordinateLimit))
            return;
    for (double v : {std::fabs(Y1 * s) + oy, std::fabs(Y2 * s) + oy})
        if (!(v < kCoordinateLimit))
            return;
    try {
        // One filled ellipse; a dot narrower or lower than 3 pixels is widened to stay visible.
        TRect e{Round(X1 * s) + ox, Round(Y1 * s) + oy, Round(X2 * s) + ox, Round(Y2 * s) + oy};
        if (e.Right - e.Left < 3) {
            --e.Left;
            ++e.Right;
        }
        if (e.Bottom - e.Top < 3) {
            --e.Top;
            ++e.Bottom;
        }
        DeviceCanvas->Ellipse(e);
    } catch (...) {
        // A dot that cannot be drawn leaves the rest of the picture standing.
    }
}

void DrawReinforcementSection(ICanvas& Canvas, const TStationDesignSettings& Settings,
                              const TReinforcementSectionInput& In)
{
    TCanvasStateGuard guard(Canvas, In.TextColor);
    TSectionPainter(Canvas, Settings, In).Draw();
}

std::string BarGroupLabel(int32_t Count1, int32_t Diam1, int32_t Count2, int32_t Diam2, bool Slab)
{
    const std::string perMetre = Slab ? " /m" : "";
    std::string s;
    if (Count1 * Diam1 > 0)
        s = std::to_string(Count1) + "ø" + std::to_string(Diam1);
    if (Count2 * Diam2 > 0)
        s += (s.empty() ? "" : " + ") + std::to_string(Count2) + "ø" + std::to_string(Diam2);
    return s.empty() ? s : s + perMetre;
}

std::string SideBarLabel(int32_t Count, int32_t Diam)
{
    if (Count * Diam <= 0)
        return {};
    return "2 x " + std::to_string(Count) + "ø" + std::to_string(Diam);
}

int32_t StirrupCountAlongBar(double Length, double Spacing, double Width, double Depth, double AsStirrups)
{
    const double L = Length * 1000, s = Spacing, M = std::max(Width, Depth);
    if (s <= 0)
        return 0;
    if (std::fabs(AsStirrups) < 0.001) {
        if (L < 2 * M + s)
            return static_cast<int32_t>(std::trunc(L / (0.6 * s))) + 1;
        const int32_t e = 2 * (static_cast<int32_t>(std::trunc(M / (0.6 * s))) + 1);
        return static_cast<int32_t>(std::trunc((L - 0.6 * s * e) / s)) + e + 1;
    }
    return static_cast<int32_t>(std::trunc(L / s)) + 1;
}

std::string StirrupLabel(double Length, double Spacing, double Width, double Depth, double AsStirrups,
                         int32_t StirrupDiam, int32_t StirrupCount)
{
    const double L = Length * 1000, s = Spacing, M = std::max(Width, Depth);
    std::string text = std::to_string(StirrupCountAlongBar(Length, Spacing, Width, Depth, AsStirrups));
    if (StirrupCount > 1)
        text += " x " + std::to_string(StirrupCount);
    text += " " +
            FormatCheckedArguments(GetLanguageText(0, kTextStirrups, CurrentLanguage), {std::to_string(StirrupDiam)}) +
            " ";
    // Section sizes are held in millimetres and shown in the unit the user chose.
    auto size = [](double mm) { return FormatQuantity(kSectionSize, mm); };
    if (std::fabs(AsStirrups) >= 0.001)
        text += size(s);
    else if (L - 1 > 2 * M + s)
        text += size(0.6 * s) + "/" + size(s) + "/" + size(0.6 * s);
    else
        text += size(0.6 * s);
    return text;
}

} // namespace veltrik
