#include "concrete/ReinforcementDrawing.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <vector>

#include "base/DrawingDevice.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "concrete/BarArrangement.h"
#include "model/BarSectionRecord.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAngle30 = 0.5235987755983;
constexpr int kTextStirrups = 593; // "... %d ...": the stirrup diameter
constexpr QuantityCode kSectionSize = 10030;
constexpr int32_t kCoordinateLimit = 32000;

// Nearest integer, halves to even (the default rounding mode).
int32_t Round(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

struct TDxfPoint {
    double X = 0, Y = 0;
};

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

// What the section and the DXF variant share: the requirement, the chosen bars and the geometry of the
// stirrups, bars and labels in millimetres from the faces. The output maps them and draws them.
struct TSectionData {
    TReinforcementRecord Rec{};
    double Length = 0, Width = 0, Depth = 0, Cover = 0;
    double AsTop = 0, AsBottom = 0, AsSide = 0, AsStirrups = 0, VMax = 0, NMin = 0;
    double OriginX = 0, OriginY = 0, Angle = 0;
    int32_t ShapeCode = 1;
    // The frame of the section in output units: left, top, right, bottom; Down is 1 where y grows
    // downwards and -1 where it grows upwards.
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Down = 1;
};

enum class TLabel { TopLayer1, TopLayer2, BottomLayer1, BottomLayer2, Stirrups, StirrupsWithExtraBars, ExtraBars, SideBars };

class TSectionGeometry {
public:
    TSectionGeometry(const TStationDesignSettings& Settings, const TSectionData& D)
        : FSettings(Settings), D(D), FRec(D.Rec)
    {
        FScale = (D.Width > 0 && D.Depth > 0)
                     ? (std::fabs(D.X2 - D.X1) / D.Width + std::fabs(D.Y2 - D.Y1) / D.Depth) / 2
                     : 0;
        FTurned90 = std::fabs(D.Angle - kPi / 2) < 1e-5;
        FSlab = Settings.Ctx.ConcreteSlab;
    }
    virtual ~TSectionGeometry() = default;

    void Draw()
    {
        if (FScale > 0 && D.ShapeCode == 1)
            DrawRectangle();
        else if (FScale > 0 && D.ShapeCode == 10)
            DrawRound();
        if (!IsReinforcementSufficient(FSettings, FRec, D.AsTop, D.AsBottom, D.AsSide, D.AsStirrups, D.Width, D.Depth,
                                       D.Cover, D.VMax, D.NMin, FSlab))
            Cross();
    }

protected:
    // Outputs. Offsets are in output units, from a face; Snap rounds them where the output is in pixels.
    virtual double Snap(double v) const = 0;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Arc(double x1, double y1, double x2, double y2, int Start, int Sweep) = 0;
    virtual void Dot(double x, double y, double Radius) = 0;
    virtual void Label(TLabel Kind, const std::string& Text) = 0;
    virtual void RectangleOutline() = 0;
    virtual void RoundOutline() = 0;
    virtual void Group(int Page) = 0;
    virtual void Cross() = 0;
    virtual bool ShowsReinforcement() const { return true; }

    int32_t Field(int i) const { return FRec.Field(i); }
    double Left(double x) const { return D.X1 + Snap(x * FScale); }
    double Right(double x) const { return D.X2 - Snap(x * FScale); }
    double Top(double y) const { return D.Y1 + D.Down * Snap(y * FScale); }
    double Bottom(double y) const { return D.Y2 - D.Down * Snap(y * FScale); }
    // The same without rounding: the centres of bars.
    double ExactLeft(double x) const { return D.X1 + x * FScale; }
    double ExactRight(double x) const { return D.X2 - x * FScale; }
    double ExactTop(double y) const { return D.Y1 + D.Down * y * FScale; }
    double ExactBottom(double y) const { return D.Y2 - D.Down * y * FScale; }

    // A full circle at every rotation: two half arcs.
    void Circle(double x1, double y1, double x2, double y2)
    {
        Arc(x1, y1, x2, y2, 0, 180);
        Arc(x1, y1, x2, y2, 180, 180);
    }

    const TStationDesignSettings& FSettings;
    const TSectionData& D;
    TReinforcementRecord FRec;
    double FScale = 0;
    bool FTurned90 = false;
    bool FSlab = false;
    bool FRound = false;

private:
    double LargestDiameter() const
    {
        double d = 0;
        for (int i : {rebarfield::TopDiam1, rebarfield::TopDiam2, rebarfield::TopDiam3, rebarfield::BottomDiam1,
                      rebarfield::BottomDiam2, rebarfield::BottomDiam3})
            if (Field(i + 1) >= 1 && Field(i) > d)
                d = Field(i);
        return d;
    }

    bool HasStirrups() const { return Field(rebarfield::StirrupDiam) * FRec.StirrupSpacing() > 0.001; }

    // Where the struts are overloaded, bars of the stirrup diameter stand along the legs: the number of
    // segments of a leg, 0 without.
    int32_t LegSegments(double InnerCover) const
    {
        const double s = FRec.StirrupSpacing();
        if (D.AsStirrups >= 0 || s <= 0)
            return 0;
        const int32_t n = static_cast<int32_t>(std::ceil((D.Depth - 2 * InnerCover) / s - 1e-9));
        return std::max(n, 0);
    }

    void StirrupLabels(int32_t Segments)
    {
        const int32_t diam = Field(rebarfield::StirrupDiam), count = Field(rebarfield::StirrupCount);
        if (count * diam <= 0 || FRec.StirrupSpacing() <= 0)
            return;
        const std::string text =
            StirrupLabel(D.Length, FRec.StirrupSpacing(), D.Width, D.Depth, D.AsStirrups, diam, count);
        if (!(D.AsStirrups < 0 && Segments > 1)) {
            Label(TLabel::Stirrups, text);
            return;
        }
        Label(TLabel::StirrupsWithExtraBars, text);
        Label(TLabel::ExtraBars, std::to_string((Segments - 1) * count * 2) + "ø" + std::to_string(diam));
    }

    void LayerLabels(bool IsTop, int First)
    {
        Label(IsTop ? TLabel::TopLayer1 : TLabel::BottomLayer1,
              BarGroupLabel(Field(First + 1), Field(First), Field(First + 3), Field(First + 2), FSlab));
        Label(IsTop ? TLabel::TopLayer2 : TLabel::BottomLayer2,
              BarGroupLabel(Field(First + 5), Field(First + 4), 0, 0, FSlab));
    }

    void SideLabel()
    {
        Label(TLabel::SideBars, SideBarLabel(Field(rebarfield::SideCount), Field(rebarfield::SideDiam)));
    }

    // Rectangle --------------------------------------------------------------------------------------

    void DrawRectangle()
    {
        RectangleOutline();
        Group(3);
        const double inner = D.Cover - LargestDiameter() / 2;
        if (HasStirrups())
            RectangleStirrups(inner);
        RectangleFace(true);
        RectangleFace(false);
        RectangleSides();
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
        const double w = count >= 1 ? (D.Width - 2 * c) / (2 * count - 1) : 0;
        const double cos30 = std::cos(kAngle30), sin30 = std::sin(kAngle30);
        const int32_t segments = LegSegments(c);
        if (ShowsReinforcement()) {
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
            for (int32_t s = 1; s < segments; ++s) {
                const double y = c + s * (D.Depth - 2 * c) / segments;
                for (int32_t j = 1; j <= count; ++j) {
                    const double x = c + (j - 1) * w + diam / 2.0;
                    Dot(ExactLeft(x), ExactTop(y), diam * FScale / 2);
                    Dot(ExactRight(x), ExactTop(y), diam * FScale / 2);
                }
            }
        }
        StirrupLabels(segments);
    }

    // One face of a rectangle: the first layer at the cover, the second at twice the cover.
    void RectangleFace(bool IsTop)
    {
        const int first = IsTop ? rebarfield::TopDiam1 : rebarfield::BottomDiam1;
        Group(IsTop ? 0 : 1);
        if (ShowsReinforcement()) {
            const double cover = D.Cover;
            auto y = [&](double depth) { return IsTop ? ExactTop(depth) : ExactBottom(depth); };
            const double middle = (D.X1 + D.X2) / 2;
            auto pair = [&](double x, double LeftDiam, double RightDiam, double yy) {
                Dot(ExactLeft(x), yy, LeftDiam * FScale / 2);
                Dot(ExactRight(x), yy, RightDiam * FScale / 2);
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
            const double pitch = n > 1 ? (D.Width - 2 * cover) / (n - 1) : 0;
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
            const double pitch3 = c3 > 1 ? (D.Width - 2 * cover) / (c3 - 1) : 0;
            for (int32_t i = 1; i <= c3 / 2; ++i)
                pair(cover + (i - 1) * pitch3, d3, d3, y2);
        }
        LayerLabels(IsTop, first);
    }

    void RectangleSides()
    {
        const int32_t d = Field(rebarfield::SideDiam), count = Field(rebarfield::SideCount);
        if (count * d <= 0)
            return;
        Group(2);
        if (ShowsReinforcement()) {
            const double x = D.Cover + Field(rebarfield::StirrupDiam) / 2.0;
            for (int32_t i = 1; i <= count; ++i) {
                const double y = D.Cover + i * (D.Depth - 2 * D.Cover) / (count + 1);
                Dot(ExactLeft(x), ExactTop(y), d * FScale / 2);
                Dot(ExactRight(x), ExactTop(y), d * FScale / 2);
            }
        }
        SideLabel();
    }

    // Round bar --------------------------------------------------------------------------------------

    void DrawRound()
    {
        FRound = true;
        const double Dm = D.Width;
        const double xc = (D.X1 + D.X2) / 2, yc = (D.Y1 + D.Y2) / 2;
        const double up = -D.Down; // towards the top face
        RoundOutline();

        Group(3);
        const double c = D.Cover - Field(rebarfield::TopDiam1) / 2.0;
        if (HasStirrups()) {
            const int32_t diam = Field(rebarfield::StirrupDiam), count = Field(rebarfield::StirrupCount);
            const double bend = (Dm - 2 * c) / 10 * FScale;
            const double rho = (Dm / 2 - c) * FScale - bend;
            if (count > 0)
                Circle(Left(c), Top(c), Right(c), Bottom(c));
            for (int32_t i = 1; i < count; ++i) {
                const double t = double(i) / count;
                const int a = Round(std::asin(t) * 180 / kPi);
                const double e = rho * t;
                Line(xc + e + bend, yc - e, xc + e + bend, yc + e);
                Line(xc - e - bend, yc - e, xc - e - bend, yc + e);
                auto arc = [&](double cx, double cy, int start, int sweep) {
                    Arc(cx - bend, cy - D.Down * bend, cx + bend, cy + D.Down * bend, start, sweep);
                };
                arc(xc + e, yc + up * e, 90 - a, a);
                arc(xc + e, yc - up * e, 90, a);
                arc(xc - e, yc + up * e, 270, a);
                arc(xc - e, yc - up * e, 270, -a);
            }
            const int32_t segments = LegSegments(c);
            for (int32_t s = 1; s < segments; ++s) {
                const double y = ExactTop(c + s * (D.Depth - 2 * c) / segments);
                const double x = c + diam / 2.0;
                Dot(ExactLeft(x), y, diam * FScale / 2);
                Dot(ExactRight(x), y, diam * FScale / 2);
            }
            StirrupLabels(segments);
        }

        const double r1 = (Dm / 2 - D.Cover) * FScale, r2 = (Dm / 2 - 2 * D.Cover) * FScale;
        for (bool top : {true, false}) {
            const int first = top ? rebarfield::TopDiam1 : rebarfield::BottomDiam1;
            Group(top ? 0 : 1);
            const double towards = top ? up : -up;
            auto ring = [&](int32_t n, double diam, double radius) {
                for (int32_t i = 1; i <= n; ++i) {
                    const double th = (n - 2 * i + 1) * kPi / (4 * n);
                    Dot(xc - radius * std::sin(th), yc + towards * radius * std::cos(th), diam * FScale / 2);
                }
            };
            ring(Field(first + 1) + Field(first + 3), Field(first), r1);
            ring(Field(first + 5), Field(first + 4), r2);
            LayerLabels(top, first);
        }

        const int32_t sd = Field(rebarfield::SideDiam), sc = Field(rebarfield::SideCount);
        if (sc * sd > 0) {
            Group(2);
            for (int32_t i = 1; i <= sc; ++i) {
                const double phi = 3 * kPi / 4 - (2 * i - 1) * kPi / (4 * sc);
                Dot(xc - r1 * std::sin(phi), yc + up * r1 * std::cos(phi), sd * FScale / 2);
                Dot(xc + r1 * std::sin(phi), yc + up * r1 * std::cos(phi), sd * FScale / 2);
            }
            SideLabel();
        }
    }
};

// The section on a canvas through the drawing device, in pixels of R.
class TSectionPainter : public TSectionGeometry {
public:
    TSectionPainter(ICanvas& Canvas, const TStationDesignSettings& Settings, const TReinforcementSectionInput& In,
                    const TSectionData& Data)
        : TSectionGeometry(Settings, Data), FCanvas(Canvas), In(In)
    {
        FTh = In.TextHeight;
        FHalf = In.TextHeight / 2;
        FMid = (In.R.Top + In.R.Bottom) / 2;
    }

    void Paint()
    {
        if (In.FillBackground) {
            const TRect& b = In.Background;
            DevFillRect(b.Right > b.Left && b.Bottom > b.Top ? b : In.R, clBtnFace);
        }
        Draw();
    }

protected:
    double Snap(double v) const override { return Round(v); }

    TPoint Turn(double x, double y) const
    {
        double tx, ty;
        RotatePoint(tx, ty, x, y, D.OriginX, D.OriginY, D.Angle);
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
    void Line(double x1, double y1, double x2, double y2) override
    {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    // Drawn in the square around the turned centre of its rectangle, always over its own sweep.
    void Arc(double x1, double y1, double x2, double y2, int Start, int Sweep) override
    {
        double cx, cy;
        RotatePoint(cx, cy, (x1 + x2) / 2, (y1 + y2) / 2, D.OriginX, D.OriginY, D.Angle);
        const double r = (std::fabs(x2 - x1) + std::fabs(y2 - y1)) / 4;
        const TRect square{Round(cx - r), Round(cy - r), Round(cx + r), Round(cy + r)};
        // Ends that meet on the device would read as the whole ellipse: an arc that short is not drawn.
        const double chord = 2 * r * DeviceScale * std::sin(std::min(std::abs(Sweep), 180) * kPi / 360);
        if (Sweep == 0 || chord < 1)
            return;
        DevFrameArc(square, Start + Round(D.Angle * 180 / kPi), Sweep);
    }
    // A dot of a bar: its centre turned, not rounded.
    void Dot(double x, double y, double Radius) override
    {
        double tx, ty;
        RotatePoint(tx, ty, x, y, D.OriginX, D.OriginY, D.Angle);
        DevBarDot(tx, ty, Radius);
    }
    void Label(TLabel Kind, const std::string& S) override
    {
        if (In.HideTexts || S.empty())
            return;
        const TRect& r = In.R;
        int32_t y = 0, turned = 0;
        switch (Kind) {
        case TLabel::TopLayer1: y = r.Top + FHalf, turned = r.Top - FTh + FHalf; break;
        case TLabel::TopLayer2: y = r.Top + FHalf + FTh, turned = r.Top + FHalf; break;
        case TLabel::BottomLayer1: y = r.Bottom + FHalf, turned = r.Bottom - FTh + FHalf; break;
        case TLabel::BottomLayer2: y = r.Bottom - FHalf, turned = r.Bottom - FTh - FHalf; break;
        case TLabel::Stirrups: y = FMid + FHalf, turned = FMid - FHalf; break;
        case TLabel::StirrupsWithExtraBars: y = FMid - FTh, turned = FMid; break;
        // Standing on end, the extra bars go one line below the stirrups instead of over them.
        case TLabel::ExtraBars: y = FMid + FTh, turned = FMid + FTh; break;
        case TLabel::SideBars: y = FMid + 2 * FTh, turned = FMid - 2 * FTh; break;
        }
        const TPoint at = FTurned90 ? Turn(r.Left - 5, turned) : Turn(r.Right + 5, y);
        DrawRotatedText(FCanvas, at, S, true, -D.Angle);
    }
    void RectangleOutline() override
    {
        const TRect& r = In.R;
        DevSetColor(In.TextColor);
        DevSetPenSize(2, 2);
        MoveTo(r.Left, r.Top);
        LineTo(r.Right, r.Top);
        SideEdge(r.Right, r.Bottom);
        LineTo(r.Left, r.Bottom);
        SideEdge(r.Left, r.Top);
        DevSetPenSize(1, 1);
    }
    void RoundOutline() override
    {
        const TRect& r = In.R;
        DevSetColor(In.TextColor);
        DevSetPenSize(2, 2);
        Circle(r.Left, r.Top, r.Right, r.Bottom);
        DevSetPenSize(1, 1);
    }
    void Group(int Page) override { DevSetColor(In.FillBackground && In.ActivePage == Page ? clRed : In.TextColor); }
    void Cross() override
    {
        const TRect& r = In.R;
        DevSetColor(clRed);
        DevSetPenSize(2, 2);
        Line(r.Left, r.Top, r.Right, r.Bottom);
        Line(r.Right, r.Top, r.Left, r.Bottom);
        DevSetPenSize(1, 1);
    }

private:
    // The sides of a slab's strip are dotted: the slab goes on beyond them.
    void SideEdge(int32_t x, int32_t y)
    {
        if (!FSlab) {
            LineTo(x, y);
            return;
        }
        DevSetPenSize(1, 1);
        FCanvas.SetPenStyle(TPenStyle::Dot);
        LineTo(x, y);
        FCanvas.SetPenStyle(TPenStyle::Solid);
        DevSetPenSize(2, 2);
    }

    ICanvas& FCanvas;
    const TReinforcementSectionInput& In;
    int32_t FTh = 12, FHalf = 6, FMid = 0;
};

// The section as DXF primitives: drawing units, y upwards, unrounded, on the layers of the export.
class TSectionDxfWriter : public TSectionGeometry {
public:
    TSectionDxfWriter(const TStationDesignSettings& Settings, const TReinforcementSectionDxfInput& In,
                      const TDxfSectionCallbacks& Out, const TSectionData& Data)
        : TSectionGeometry(Settings, Data), In(In), Out(Out)
    {
    }

protected:
    double Snap(double v) const override { return v; }
    bool ShowsReinforcement() const override { return FRound || In.ShowReinforcement; }

    void Emit(const TDxfCallback& Fn, int32_t Extra, int32_t Layer, double A, double B, double C, double Dd,
              const std::string& Text) const
    {
        if (Fn)
            Fn(Extra, Layer, A, B, C, Dd, Text);
    }
    TDxfPoint Turn(double x, double y) const
    {
        TDxfPoint p;
        RotatePoint(p.X, p.Y, x, y, D.OriginX, D.OriginY, D.Angle);
        return p;
    }
    void LineOn(int32_t Layer, double x1, double y1, double x2, double y2, const std::string& Type) const
    {
        const TDxfPoint a = Turn(x1, y1), b = Turn(x2, y2);
        Emit(Out.Line, 0, Layer, a.X, a.Y, b.X, b.Y, Type);
    }
    void Line(double x1, double y1, double x2, double y2) override { LineOn(kDxfReinforcementLayer, x1, y1, x2, y2, ""); }
    // The start decreases by the rotation: with y upwards a positive angle turns counter-clockwise.
    void Arc(double x1, double y1, double x2, double y2, int Start, int Sweep) override
    {
        const TDxfPoint c = Turn((x1 + x2) / 2, (y1 + y2) / 2);
        const double r = (std::fabs(x2 - x1) + std::fabs(y2 - y1)) / 4;
        Emit(Out.Circle, Sweep, kDxfReinforcementLayer, c.X, c.Y, r, Round(Start - D.Angle * 180 / kPi), "");
    }
    // Bars are open circles.
    void Dot(double x, double y, double Radius) override
    {
        const TDxfPoint c = Turn(x, y);
        Emit(Out.Circle, 0, kDxfReinforcementLayer, c.X, c.Y, Radius, 0, "");
    }
    void Label(TLabel Kind, const std::string& S) override
    {
        if ((!FRound && !In.ShowTexts) || S.empty())
            return;
        const double T = In.TextHeight, G = In.TextGap, mid = (D.Y1 + D.Y2) / 2;
        const double y1 = D.Y1, y2 = D.Y2;
        double y = 0, turned = 0;
        switch (Kind) {
        case TLabel::TopLayer1: y = y1 + T / 2, turned = y1 - T / 2; break;
        case TLabel::TopLayer2:
            y = FRound ? y1 + 3 * T / 2 : y1 - T / 2, turned = FRound ? y1 + T / 2 : y1 - 3 * T / 2;
            break;
        case TLabel::BottomLayer1: y = y2 + T / 2, turned = y2 - T / 2; break;
        case TLabel::BottomLayer2:
            y = FRound ? y2 - T / 2 : y2 + 3 * T / 2, turned = FRound ? y2 - 3 * T / 2 : y2 + T / 2;
            break;
        case TLabel::Stirrups: y = mid + T / 2, turned = mid - T / 2; break;
        case TLabel::StirrupsWithExtraBars: y = mid + T, turned = mid; break;
        // Standing on end, the extra bars go one line below the stirrups instead of over them.
        case TLabel::ExtraBars: y = mid - T, turned = mid - T; break;
        case TLabel::SideBars:
            y = FRound ? mid + 2 * T : mid - 2 * T, turned = FRound ? mid - 2 * T : mid + 2 * T;
            break;
        }
        const TDxfPoint at = FTurned90 ? Turn(D.X1 - G, turned) : Turn(D.X2 + G, y);
        Emit(Out.Text, 0, kDxfTextLayer, at.X, at.Y, D.Angle, 0, DxfLabelText(S));
    }
    void RectangleOutline() override
    {
        if (!In.ShowOutline)
            return;
        if (FSlab) {
            LineOn(kDxfOutlineLayer, D.X1, D.Y1, D.X2, D.Y1, "");
            LineOn(kDxfOutlineLayer, D.X2, D.Y1, D.X2, D.Y2, "psDot");
            LineOn(kDxfOutlineLayer, D.X2, D.Y2, D.X1, D.Y2, "");
            LineOn(kDxfOutlineLayer, D.X1, D.Y2, D.X1, D.Y1, "psDot");
            return;
        }
        Emit(Out.BeginPolyline, 0, kDxfOutlineLayer, 0, 0, 0, 0, "");
        for (auto [x, y] : {std::pair{D.X1, D.Y1}, {D.X2, D.Y1}, {D.X2, D.Y2}, {D.X1, D.Y2}}) {
            const TDxfPoint p = Turn(x, y);
            Emit(Out.Vertex, 0, kDxfOutlineLayer, p.X, p.Y, 0, 0, "");
        }
        Emit(Out.EndPolyline, 0, kDxfOutlineLayer, 0, 0, 0, 0, "");
    }
    // A round section ignores the layer switches; its outline goes with the other arcs.
    void RoundOutline() override { Circle(D.X1, D.Y1, D.X2, D.Y2); }
    void Group(int) override {}
    void Cross() override
    {
        if (!In.ShowReinforcement)
            return;
        Line(D.X1, D.Y1, D.X2, D.Y2);
        Line(D.X2, D.Y1, D.X1, D.Y2);
    }

private:
    const TReinforcementSectionDxfInput& In;
    const TDxfSectionCallbacks& Out;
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
    TSectionData d;
    d.Rec = In.Rec;
    d.Length = In.Length, d.Width = In.Width, d.Depth = In.Depth, d.Cover = In.Cover;
    d.AsTop = In.AsTop, d.AsBottom = In.AsBottom, d.AsSide = In.AsSide, d.AsStirrups = In.AsStirrups;
    d.VMax = In.VMax, d.NMin = In.NMin;
    d.OriginX = In.OriginX, d.OriginY = In.OriginY, d.Angle = In.Angle;
    d.ShapeCode = In.ShapeCode;
    d.X1 = In.R.Left, d.Y1 = In.R.Top, d.X2 = In.R.Right, d.Y2 = In.R.Bottom;
    d.Down = 1;
    TSectionPainter(Canvas, Settings, In, d).Paint();
}

void DrawReinforcementSectionDxf(const TStationDesignSettings& Settings, const TReinforcementSectionDxfInput& In,
                                 const TDxfSectionCallbacks& Out)
{
    TSectionData d;
    d.Rec = In.Rec;
    d.Length = In.Length, d.Width = In.Width, d.Depth = In.Depth, d.Cover = In.Cover;
    d.AsTop = In.AsTop, d.AsBottom = In.AsBottom, d.AsSide = In.AsSide, d.AsStirrups = In.AsStirrups;
    d.VMax = In.VMax, d.NMin = In.NMin;
    d.OriginX = In.OriginX, d.OriginY = In.OriginY, d.Angle = In.Angle;
    d.ShapeCode = In.ShapeCode;
    d.X1 = In.X1, d.Y1 = In.Y1, d.X2 = In.X2, d.Y2 = In.Y2;
    d.Down = -1;
    TSectionDxfWriter(Settings, In, Out, d).Draw();
}

std::string DxfLabelText(const std::string& Text)
{
    std::string out = Text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return out;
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
    return StirrupLabelOfCount(StirrupCountAlongBar(Length, Spacing, Width, Depth, AsStirrups), Length, Spacing,
                               Width, Depth, AsStirrups, StirrupDiam, StirrupCount);
}

std::string StirrupLabelOfCount(int32_t Count, double Length, double Spacing, double Width, double Depth,
                                double AsStirrups, int32_t StirrupDiam, int32_t StirrupCount)
{
    const double L = Length * 1000, s = Spacing, M = std::max(Width, Depth);
    std::string text = std::to_string(Count);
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

namespace {

constexpr int kTextBar = 955;
constexpr QuantityCode kLength = 10001;

// The elevation: turned in whole pixels about its top-left corner, or its bottom-left corner for a member
// that rises.
class TElevationPainter {
public:
    TElevationPainter(ICanvas& Canvas, const TStationDesignSettings& Settings, const TReinforcementElevationInput& In)
        : FCanvas(Canvas), FSettings(Settings), In(In), FRec(In.Rec)
    {
        FH = In.R.Bottom - In.R.Top;
        FScale = (In.Width > 0 && In.Depth > 0)
                     ? ((In.R.Right - In.R.Left) / In.Width + (In.R.Bottom - In.R.Top) / In.Depth) / 2
                     : 0;
        FC = Round(In.Cover * FScale);
        FY0 = In.Y0;
        FPivotY = In.Angle > 0 ? FY0 + FH : FY0;
    }

    int32_t Draw()
    {
        const int32_t x0 = kX0, y0 = FY0, h = FH, len = In.PixLen;
        DevSetColor(In.TextColor);
        DevSetPenSize(1, 1);
        FCanvas.SetPenStyle(TPenStyle::Dot);
        Line(x0, y0, x0 + len, y0);
        Line(x0, y0 + h, x0 + len, y0 + h);
        FCanvas.SetPenStyle(TPenStyle::Dash);
        Line(x0, y0 - 30, x0, y0 + h + 30);
        Line(x0 + len, y0 - 30, x0 + len, y0 + h + 30);
        FCanvas.SetPenStyle(TPenStyle::DashDot);
        Axes(In.StartAngles, x0, 70, {});
        // The side bars' text stands beyond the end at mid-height: an axis through the end stops before it
        // rather than running on under and past the text.
        Axes(In.EndAngles, x0 + len, 80, SideBarLabelBox());
        FCanvas.SetPenStyle(TPenStyle::Solid);
        DevSetPenSize(2, 2);
        Text(x0, y0 - 35, GetLanguageText(0, kTextBar, CurrentLanguage) + " [" + std::to_string(In.Bar) + "]");

        const bool slab = FSettings.Ctx.ConcreteSlab;
        auto field = [&](int i) { return FRec.Field(i); };
        auto layer = [&](int first, int32_t y, bool both) {
            const bool shown = field(first + 1) * field(first) > 0 || (both && field(first + 3) * field(first + 2) > 0);
            if (!shown)
                return;
            Line(x0, y, x0 + len, y);
            const std::string label = both ? BarGroupLabel(field(first + 1), field(first), field(first + 3),
                                                            field(first + 2), slab)
                                            : BarGroupLabel(field(first + 1), field(first), 0, 0, slab);
            Text(x0 + len + 5, y + (first < rebarfield::BottomDiam1 ? 5 : 0), label);
        };
        layer(rebarfield::TopDiam1, y0 + FC, true);
        layer(rebarfield::TopDiam3, y0 + 2 * FC, false);
        layer(rebarfield::BottomDiam1, y0 + h - FC, true);
        layer(rebarfield::BottomDiam3, y0 + h - 2 * FC, false);

        DevSetPenSize(1, 1);
        Line(x0, y0 - 20, x0 + len, y0 - 20);
        for (int32_t x : {x0, x0 + len})
            Line(x - 3, y0 - 15, x + 3, y0 - 25);
        Text(len / 2 + 70, y0 - 25, LengthText(In.DimLength));

        Stirrups();

        const int32_t sd = field(rebarfield::SideDiam), sc = field(rebarfield::SideCount);
        if (sc * sd > 0) {
            for (int32_t i = 1; i <= sc; ++i) {
                const int32_t y = Round(y0 + (In.Cover + i * (In.Depth - 2 * In.Cover) / (sc + 1)) * FScale);
                Line(x0, y, x0 + len, y);
            }
            Text(x0 + len + 5, y0 + h / 2, SideBarLabel(sc, sd));
        }
        DevSetPenSize(1, 1);
        return y0 + h + 30;
    }

private:
    static constexpr int32_t kX0 = 80;
    static constexpr int32_t kTextRoom = 2; // drawing units kept free round a text

    static std::string LengthText(double Metres)
    {
        return FormatQuantity(kLength, Metres) + UnitTable[kLength - kFirstQuantityCode].Label;
    }

    TPoint Turn(double x, double y) const
    {
        const double dx = Round(x - kX0), dy = Round(y - FPivotY);
        const double c = std::cos(In.Angle), s = std::sin(In.Angle);
        return {Round(kX0 + c * dx - s * dy), Round(FPivotY + s * dx + c * dy)};
    }
    void Line(double x1, double y1, double x2, double y2) const
    {
        const TPoint a = Turn(x1, y1), b = Turn(x2, y2);
        DevMoveTo(a.X, a.Y);
        DevLineTo(b.X, b.Y);
    }
    void Text(double x, double y, const std::string& S) const
    {
        if (!S.empty())
            DrawRotatedText(FCanvas, Turn(x, y), S, true, -In.Angle);
    }
    // The box (unturned drawing units) of the side bars' text, with a few units round it; empty without one.
    TRect SideBarLabelBox() const
    {
        const std::string label = SideBarLabel(FRec.Field(rebarfield::SideCount), FRec.Field(rebarfield::SideDiam));
        if (label.empty() || DeviceScale <= 0)
            return {};
        const TSize size = FCanvas.TextExtent(label);
        const int32_t w = Round(size.Cx / DeviceScale), h = Round(size.Cy / DeviceScale);
        const int32_t left = kX0 + In.PixLen + 5, baseline = FY0 + FH / 2;
        return {left - kTextRoom, baseline - h - kTextRoom, left + w + kTextRoom, baseline + h / 3 + kTextRoom};
    }
    // The axis of each member meeting the end, through the end's mid-height point; each half stops where it
    // would enter Clear (unturned drawing units; empty: nothing kept clear).
    void Axes(const std::vector<double>& Angles, int32_t X, int32_t Half, const TRect& Clear) const
    {
        const TPoint a = Turn(X, FY0 + FH / 2);
        for (double angle : Angles) {
            double x1, y1, x2, y2;
            RotatePoint(x1, y1, a.X - Half, a.Y, a.X, a.Y, angle);
            RotatePoint(x2, y2, a.X + Half, a.Y, a.X, a.Y, angle);
            const auto end = [&](double x, double y) {
                const double t = EntryInto(Clear, a, x, y);
                return TPoint{Round(a.X + t * (x - a.X)), Round(a.Y + t * (y - a.Y))};
            };
            const TPoint p1 = end(x1, y1), p2 = end(x2, y2);
            DevMoveTo(p1.X, p1.Y);
            DevLineTo(p2.X, p2.Y);
        }
    }
    // How far (0..1) along the line from A to (X, Y), both turned, the line goes before it enters Box, given
    // unturned; 1 when it never does.
    double EntryInto(const TRect& Box, TPoint A, double X, double Y) const
    {
        if (Box.Right <= Box.Left || Box.Bottom <= Box.Top)
            return 1;
        // Back into unturned units: turned by -Angle about the pivot, as Turn turns by +Angle.
        const double c = std::cos(In.Angle), s = std::sin(In.Angle);
        const auto unturn = [&](double x, double y) {
            const double dx = x - kX0, dy = y - FPivotY;
            return std::pair{kX0 + c * dx + s * dy, FPivotY - s * dx + c * dy};
        };
        const auto [ax, ay] = unturn(A.X, A.Y);
        const auto [bx, by] = unturn(X, Y);
        const double dx = bx - ax, dy = by - ay;
        double t0 = 0, t1 = 1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {ax - Box.Left, Box.Right - ax, ay - Box.Top, Box.Bottom - ay};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0)
                    return 1;
                continue;
            }
            const double r = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
            if (t0 > t1)
                return 1;
        }
        return t0;
    }

    void Stirrups() const
    {
        const int32_t x0 = kX0, y0 = FY0, h = FH, len = In.PixLen;
        const int32_t diam = FRec.Field(rebarfield::StirrupDiam), count = FRec.Field(rebarfield::StirrupCount);
        const double s = FRec.StirrupSpacing(), L = In.Length * 1000, M = std::max(In.Width, In.Depth);
        int32_t n = 0, nEnd = 0, nMid = 0;
        if (count * diam > 0 && s > 0) {
            if (std::fabs(In.AsStirrups) < 0.001) {
                if (L < 2 * M + s) {
                    n = static_cast<int32_t>(std::trunc(L / (0.6 * s))) + 1;
                } else {
                    nEnd = static_cast<int32_t>(std::trunc((M - 50) / (0.6 * s))) + 1;
                    nMid = static_cast<int32_t>(std::trunc((L - 2 * M) / s));
                    n = 2 * nEnd + nMid;
                }
            } else {
                n = static_cast<int32_t>(std::trunc(L / s)) + 1;
            }
        }
        const bool zones = nEnd > 0 && nMid > 0;
        auto stirrup = [&](double x) { Line(Round(x), y0 + 4, Round(x), y0 + h - 4); };
        if (n == 1) {
            stirrup(x0 + 5);
        } else if (zones && L > 0) {
            // One stirrup per end zone stands alone at 50 mm from the end: no pitch to divide.
            const double pEnd = nEnd > 1 ? len * ((M - 50) / (nEnd - 1)) / L : 0;
            double x = x0 + len * 50 / L;
            for (int32_t k = 0; k < nEnd; ++k)
                stirrup(x + k * pEnd);
            x += Round((nEnd - 1) * pEnd);
            const double pMid = len * ((L - 2 * M) / (nMid + 1)) / L;
            for (int32_t k = 1; k <= nMid; ++k)
                stirrup(x + k * pMid);
            x += Round((nMid + 1) * pMid);
            for (int32_t k = 0; k < nEnd; ++k)
                stirrup(x + k * pEnd);
        } else if (n > 1) {
            const double pitch = double(len - 10) / (n - 1);
            for (int32_t k = 1; k <= n; ++k)
                stirrup(x0 + 5 + Round((k - 1) * pitch));
        }

        const int32_t yd = y0 + h + 20;
        Line(x0 + 5, yd, x0 + len - 5, yd);
        auto tick = [&](int32_t x) { Line(x - 3, yd + 5, x + 3, yd - 5); };
        tick(x0 + 5);
        tick(x0 + len - 5);
        if (zones && L > 0) {
            const int32_t z = Round(M * len / L);
            tick(x0 + z);
            tick(x0 + len - z);
            Text(x0 + z / 2 - 10, yd, LengthText(M / 1000 - 0.05));
            Text((x0 + len) / 2, yd, LengthText(In.DimLength - 2 * M / 1000));
            Text(x0 + len - z / 2 - 10, yd, LengthText(M / 1000 - 0.05));
        } else {
            Text((x0 + len) / 2, yd, LengthText(In.DimLength - 0.1));
        }
        if (count * diam > 0 && s > 0)
            Text((x0 + len) / 2, yd + 2 * In.TextHeight,
                 StirrupLabelOfCount(n, In.Length, s, In.Width, In.Depth, In.AsStirrups, diam, count));
    }

    ICanvas& FCanvas;
    const TStationDesignSettings& FSettings;
    const TReinforcementElevationInput& In;
    TReinforcementRecord FRec;
    int32_t FH = 0, FC = 0, FY0 = 0, FPivotY = 0;
    double FScale = 0;
};

} // namespace

int32_t DrawReinforcementElevation(ICanvas& Canvas, const TStationDesignSettings& Settings,
                                   const TReinforcementElevationInput& In)
{
    TCanvasStateGuard guard(Canvas, In.TextColor);
    return TElevationPainter(Canvas, Settings, In).Draw();
}

void DrawReinforcementLegend(ICanvas& Canvas, const TReinforcementLegendInput& In)
{
    constexpr QuantityCode kVolume = 10025, kWeight = 10026;
    constexpr int kTextVolume = 956, kTextWeight = 957, kTextFck = 958, kTextFyk = 959;
    TCanvasStateGuard guard(Canvas, In.TextColor);
    const int32_t th = In.TextHeight;
    auto text = [&](int32_t x, int32_t y, const std::string& s) {
        double tx, ty;
        RotatePoint(tx, ty, x, y, In.CX, In.CY, In.Angle);
        DrawRotatedText(Canvas, {Round(tx), Round(ty)}, s, true, -In.Angle);
    };
    auto unit = [](QuantityCode code) { return UnitTable[code - kFirstQuantityCode].Label; };
    auto general = [](double v) {
        std::ostringstream out;
        out << std::setprecision(15) << v;
        return out.str();
    };
    DevSetColor(In.TextColor);
    if (!In.Title.empty()) {
        Canvas.SetFontSize(Round(1.75 * In.FontSize));
        Canvas.SetFontStyle(fsBold | fsUnderline);
        text(In.R.Left, In.R.Top - 2 * th, In.Title);
        Canvas.SetFontSize(In.FontSize);
        Canvas.SetFontStyle(0);
    }
    if (In.OmitLines)
        return;
    text(In.R.Left + 2, In.R.Bottom + 2 * th, SectionDisplayName(In.GroupName, In.SectionName, "-"));
    auto line = [&](int k, int number, const std::string& value) {
        text(In.R.Right + 40, In.R.Top + k * th, GetLanguageText(0, number, CurrentLanguage) + " " + value);
    };
    line(1, kTextVolume, FormatQuantity(kVolume, In.SectionArea * In.ConcreteLength * 1e-6) + unit(kVolume));
    line(3, kTextWeight, FormatQuantity(kWeight, In.SteelWeight) + unit(kWeight));
    line(5, kTextFck, general(In.Fck) + " N/mm²");
    line(7, kTextFyk, general(In.Fyk) + " N/mm²");
}

} // namespace veltrik
