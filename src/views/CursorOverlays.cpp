#include "views/CursorOverlays.h"

#include <algorithm>
#include <cmath>

#include "base/DrawingDevice.h"
#include "base/ViewLink.h"
#include "base/UnitTable.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"

namespace veltrik {

std::function<void(const std::string& Label1, const std::string& Label2)> ReadoutHook;
std::function<bool()> ZoomToolDown;
TPoint2D LastReadoutPlanePoint{1e300, 1e300};
TVector3 LastReadoutWorldPoint{1e300, 1e300, 1e300};

namespace {

constexpr TColor kGrey = 0x808080;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kPurple = 0x800080;
constexpr int kLengthQuantity = 10001;
constexpr double kReadoutTolerance = 0.001;

std::string FLabels[2];

// Keeps the canvas pen and brush and gives them back when it goes.
class TPenKeeper {
public:
    TPenKeeper()
    {
        if (!DeviceCanvas)
            return;
        FMode = DeviceCanvas->PenMode();
        FColour = DeviceCanvas->PenColor();
        FBrush = DeviceCanvas->BrushStyle();
        FBrushColour = DeviceCanvas->BrushColor();
    }
    ~TPenKeeper()
    {
        if (!DeviceCanvas)
            return;
        DeviceCanvas->SetPenMode(FMode);
        DeviceCanvas->SetPenStyle(TPenStyle::Solid);
        DeviceCanvas->SetPenColor(FColour);
        DeviceCanvas->SetPenWidth(1);
        DeviceCanvas->SetBrushStyle(FBrush);
        DeviceCanvas->SetBrushColor(FBrushColour);
    }

private:
    TPenMode FMode = TPenMode::Copy;
    TColor FColour = clBlack;
    TBrushStyle FBrush = TBrushStyle::Solid;
    TColor FBrushColour = clWhite;
};

void Pen(TPenStyle Style, TColor Colour)
{
    DeviceCanvas->SetPenMode(TPenMode::NotXor);
    DeviceCanvas->SetPenStyle(Style);
    DeviceCanvas->SetPenColor(Colour);
    DeviceCanvas->SetPenWidth(1);
}

void Line(TPoint A, TPoint B)
{
    DevMoveTo(A.X, A.Y);
    DevLineTo(B.X, B.Y);
}

// A ring drawn straight on the canvas in its own pixels: these figures exist only on screen.
void Ring(const TRect& R)
{
    DeviceCanvas->SetBrushStyle(TBrushStyle::Clear);
    DeviceCanvas->Ellipse(R);
}

bool SnapShown() { return Instellingen && Instellingen->SnapActive(CurrentView); }

std::string AxisText(const std::string& Prefix, int Axis, double Value)
{
    std::string name;
    int sign = 1;
    if (Instellingen) {
        const TGlobaleAs& a = Instellingen->GlobaleAs();
        name = Axis == 0 ? a.XName() : Axis == 1 ? a.YName() : a.ZName();
        sign = Axis == 0 ? a.XSign() : Axis == 1 ? a.YSign() : a.ZSign();
    }
    if (name.empty())
        name = Axis == 0 ? "x" : Axis == 1 ? "y" : "z";
    return Prefix + name + " = " + FormatQuantityShort(kLengthQuantity, sign * Value);
}

void Write(const std::string& A, const std::string& B)
{
    FLabels[0] = A;
    FLabels[1] = B;
    if (ReadoutHook)
        ReadoutHook(A, B);
}

void WritePosition(std::string T1, std::string T2, std::string T3)
{
    if (T3 < T2)
        std::swap(T3, T2);
    if (T2 < T1)
        std::swap(T2, T1);
    if (T3 < T2)
        std::swap(T3, T2);
    const std::string text = "   " + T1 + " " + T2 + "\t";
    Write(text, text);
}

void WriteDelta(std::string D1, std::string D2)
{
    if (D2 < D1)
        std::swap(D1, D2);
    const std::string& present = FLabels[0];
    const size_t tab = present.find('\t');
    const std::string prefix = tab == std::string::npos ? present : present.substr(0, tab + 1);
    const std::string text = prefix + D1 + "  " + D2;
    Write(text, text);
}

TPoint PixelOf(const TVector3& W)
{
    TPoint2D p;
    double depth = 0;
    ProjectPointToView(1, W, p, depth);
    TPoint s;
    ViewPlaneToScreen(1, p, s);
    return s;
}

// The cross-hair of the free view follows the working plane when exactly one grid is active, work on
// the active grid is chosen, the view is neither in perspective nor edge-on and no zoom tool is down.
bool CrosshairAlongGrid()
{
    return CurrentView == 1 && ViewProjectionType(1) == 1 && !PerspectiveOn() && Instellingen &&
           Instellingen->WorkOnActiveGrid && !(ZoomToolDown && ZoomToolDown()) && ViewLink().IsViewNotEdgeOn(1) &&
           AnalyseModel && AnalyseModel->ActiveGridCount() == 1;
}

} // namespace

void DrawCursorCrosshair(TPoint P, const TRect& R, int SnapKind, double BarAngle)
{
    if (!DeviceCanvas)
        return;
    TPenKeeper keep;
    Pen(TPenStyle::Dot, kGrey);
    if (CrosshairAlongGrid()) {
        // The two directions of the active grid's plane through the cursor, across the drawing area.
        if (!(P.X == -1 && P.Y == -1)) {
            const int orientation = AnalyseModel->ActiveGridOrientation();
            TPoint2D plane;
            ScreenToViewPlane(1, P, plane);
            TVector3 g;
            ViewPointToWorldOnGrid(1, orientation, plane, g, false, AnalyseModel->ActiveGridLevel());
            TVector3 first = g, second = g;
            if (orientation == 0) {
                first.x += 100;
                second.z += 100;
            } else if (orientation == 1) {
                first.x += 100;
                second.y += 100;
            } else {
                first.y += 100;
                second.z += 100;
            }
            const TRect inside{R.Left, R.Top, R.Right - 15, R.Bottom - 15};
            DrawLineThroughPoints(P, PixelOf(first), inside);
            DrawLineThroughPoints(P, PixelOf(second), inside);
        }
    } else {
        Line({P.X, R.Top}, {P.X, R.Bottom - 15});
        Line({R.Left, P.Y}, {R.Right - 15, P.Y});
    }
    if (SnapShown())
        DrawSnapMarker(P, SnapKind, BarAngle);
}

void DrawLineThroughPoints(TPoint P1, TPoint P2, const TRect& R)
{
    if (P1.X == P2.X) {
        Line({P1.X, R.Top}, {P1.X, R.Bottom});
        return;
    }
    if (P1.Y == P2.Y) {
        Line({R.Left, P1.Y}, {R.Right, P1.Y});
        return;
    }
    const double k = double(P2.Y - P1.Y) / double(P2.X - P1.X);
    auto yAt = [&](int32_t x) { return RoundHalfEven(P1.Y + k * (x - P1.X)); };
    auto xAt = [&](int32_t y) { return RoundHalfEven(P1.X + (y - P1.Y) / k); };
    auto end = [&](int32_t x) {
        const int32_t y = yAt(x);
        if (y < R.Top)
            return TPoint{xAt(R.Top), R.Top};
        if (y > R.Bottom)
            return TPoint{xAt(R.Bottom), R.Bottom};
        return TPoint{x, y};
    };
    Line(end(R.Left), end(R.Right));
}

void DrawSnapMarker(TPoint P, int SnapKind, double BarAngle)
{
    if (!DeviceCanvas || !SnapShown() || SnapKind == 0)
        return;
    TPenKeeper keep;
    Pen(TPenStyle::Solid, kRed);
    switch (SnapKind) {
    case 1:
        Ring({P.X - 4, P.Y - 4, P.X + 5, P.Y + 5});
        break;
    case 2: {
        const double a = BarAngle;
        const double dx = 10 * std::cos(a), dy = 10 * std::sin(a);
        const double nx = 2 * std::cos(a - GeoHalfPi), ny = 2 * std::sin(a - GeoHalfPi);
        auto at = [&](double x, double y) { return TPoint{RoundHalfEven(P.X + x), RoundHalfEven(P.Y + y)}; };
        Line(at(nx + dx, ny + dy), at(nx - dx, ny - dy));
        Line(at(-nx - dx, -ny - dy), at(-nx + dx, -ny + dy));
        break;
    }
    case 3: {
        auto at = [&](int32_t x, int32_t y) { return TPoint{P.X + x, P.Y + y}; };
        Line(at(2, 2), at(2, 10));
        Line(at(3, 16), at(6, 8));
        Line(at(7, 15), at(8, 15));
        Line(at(8, 14), at(11, 14));
        Line(at(11, 15), at(11, 17));
        DevLineTo(P.X + 6, P.Y + 22);
        Line(at(7, 22), at(12, 22));
        break;
    }
    case 4:
        Line({P.X + 2, P.Y + 12}, {P.X + 12, P.Y + 12});
        Line({P.X + 7, P.Y + 12}, {P.X + 7, P.Y + 2});
        break;
    default:
        break;
    }
}

void DrawGridMarker(TPoint P)
{
    if (!DeviceCanvas)
        return;
    TPenKeeper keep;
    Pen(TPenStyle::Solid, clBlue);
    DeviceCanvas->SetBrushStyle(TBrushStyle::Clear);
    // One closed outline on the canvas in its own pixels: four separate sides would meet at the corners,
    // and a corner drawn twice in one figure would cancel itself.
    DeviceCanvas->Polygon({{P.X - 4, P.Y - 4}, {P.X + 4, P.Y - 4}, {P.X + 4, P.Y + 4}, {P.X - 4, P.Y + 4}});
}

void DrawRubberBandLine(TPoint P1, TPoint P2)
{
    if (!DeviceCanvas)
        return;
    TPenKeeper keep;
    Pen(TPenStyle::Solid, clBlack);
    Line(P1, P2);
}

void DrawZoomRectangle(TPoint P1, TPoint P2)
{
    if (!DeviceCanvas)
        return;
    TPenKeeper keep;
    Pen(TPenStyle::Dot, kGrey);
    TRect r;
    RectFromPoints(P1, P2, r);
    DeviceCanvas->Polyline({{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}, {r.Left, r.Top}});
}

void DrawPickedPointMarks(TPoint P1, TPoint P2, TPoint P3)
{
    if (!DeviceCanvas)
        return;
    TPenKeeper keep;
    Pen(TPenStyle::Solid, kPurple);
    auto ring = [](TPoint p) { Ring({p.X - 6, p.Y - 6, p.X + 5, p.Y + 5}); };
    ring(P1);
    if (!(P2 == P1))
        ring(P2);
    if (!(P3 == P1) && !(P3 == P2))
        ring(P3);
}

void DrawDraggedBar(int32_t Bar, TPoint From, TPoint To)
{
    if (Bar < 1 || Bar > BarCount)
        return;
    const TBarRecord* b = BarTable[Bar];
    const TPoint d{To.X - From.X, To.Y - From.Y};
    auto end = [&](int32_t n) {
        const TNodeRecord* node = NodeTable[n];
        TPoint p{node->ScreenPoint[0][0], node->ScreenPoint[0][1]};
        if (node->Selected[0])
            p = {p.X + d.X, p.Y + d.Y};
        return p;
    };
    Line(end(b->StartNode), end(b->EndNode));
}

bool PointInViewArea(TPoint P)
{
    const TRect& r = WindowRects[1];
    return PointInRect(P, {r.Left, r.Top, r.Right - 15, r.Bottom - 15});
}

void ClearCoordinateReadout() { Write({}, {}); }

void ShowCursorPlanePosition(const TPoint2D& P)
{
    if (std::fabs(P.x - LastReadoutPlanePoint.x) <= kReadoutTolerance &&
        std::fabs(P.y - LastReadoutPlanePoint.y) <= kReadoutTolerance)
        return;
    ClearCoordinateReadout();
    LastReadoutPlanePoint = P;
    double u = P.x, v = P.y;
    const int type = ViewProjectionType(1);
    if (type == 4)
        u = -u;
    if (type == 6)
        v = -v;
    const TModelViewState& s = ModelViewState;
    double x = 0, y = 0, z = 0;
    switch (type) {
    case 2:
    case 4:
        x = s.DrawingPlane[0], y = v, z = u;
        break;
    case 3:
        x = u, y = v, z = s.DrawingPlane[2];
        break;
    default:
        x = u, y = s.DrawingPlane[1], z = v;
        break;
    }
    WritePosition(AxisText("", 0, x), AxisText("", 1, y), AxisText("", 2, z));
}

void ShowCursorWorldPosition(const TVector3& W)
{
    if (std::fabs(W.x - LastReadoutWorldPoint.x) <= kReadoutTolerance &&
        std::fabs(W.y - LastReadoutWorldPoint.y) <= kReadoutTolerance &&
        std::fabs(W.z - LastReadoutWorldPoint.z) <= kReadoutTolerance)
        return;
    ClearCoordinateReadout();
    LastReadoutWorldPoint = W;
    WritePosition(AxisText("", 0, W.x), AxisText("", 1, W.y), AxisText("", 2, W.z));
}

void ShowCursorPlaneDelta(const TPoint2D& Start, const TPoint2D& Current)
{
    if (std::fabs(Current.x - LastReadoutPlanePoint.x) <= kReadoutTolerance &&
        std::fabs(Current.y - LastReadoutPlanePoint.y) <= kReadoutTolerance)
        return;
    ShowCursorPlanePosition(Current);
    TPoint2D s = Start, c = Current;
    const int type = ViewProjectionType(1);
    if (type == 4)
        s.x = -s.x, c.x = -c.x;
    if (type == 6)
        s.y = -s.y, c.y = -c.y;
    const double du = c.x - s.x, dv = c.y - s.y;
    if (type == 2 || type == 4)
        WriteDelta(AxisText("d", 1, dv), AxisText("d", 2, du));
    else if (type == 3)
        WriteDelta(AxisText("d", 0, du), AxisText("d", 1, dv));
    else
        WriteDelta(AxisText("d", 0, du), AxisText("d", 2, dv));
}

void ShowCursorWorldDelta(int Mode, const TVector3& Start, const TVector3& Current)
{
    if (std::fabs(Current.x - LastReadoutWorldPoint.x) <= kReadoutTolerance &&
        std::fabs(Current.y - LastReadoutWorldPoint.y) <= kReadoutTolerance &&
        std::fabs(Current.z - LastReadoutWorldPoint.z) <= kReadoutTolerance)
        return;
    ShowCursorWorldPosition(Current);
    const std::string dx = AxisText("d", 0, Current.x - Start.x);
    const std::string dy = AxisText("d", 1, Current.y - Start.y);
    const std::string dz = AxisText("d", 2, Current.z - Start.z);
    int pair = 0; // 0 x y, 1 y z, 2 x z
    if (ViewProjectionType(CurrentView) == 1)
        pair = Mode == 1 ? 0 : Mode == 2 ? 1 : 2;
    else {
        const int type = ViewProjectionType(1);
        pair = (type == 2 || type == 4) ? 1 : type == 3 ? 0 : 2;
    }
    if (pair == 0)
        WriteDelta(dx, dy);
    else if (pair == 1)
        WriteDelta(dy, dz);
    else
        WriteDelta(dx, dz);
}

const std::string& ReadoutLabel(int N) { return FLabels[N == 2 ? 1 : 0]; }

} // namespace veltrik
