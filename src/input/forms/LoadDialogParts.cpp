#include "input/forms/LoadDialogParts.h"

#include <QPainter>

#include <cmath>

#include "base/DrawingDevice.h"
#include "base/ViewLink.h"
#include "model/ModelBlockSettings.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "platform/forms/QtCanvas.h"
#include "views/ViewText.h"

namespace veltrik {

namespace {

constexpr int kArrowHalfWidth = 4;
constexpr int kArrowLength = 8;
constexpr int kLoadsView = 2;

// Draws on Canvas through the device layer for the duration of one figure.
class TDeviceOnCanvas {
public:
    explicit TDeviceOnCanvas(ICanvas& canvas)
    {
        DevGetCanvas(FPrevious);
        FScale = DeviceScale;
        FOrigin = DeviceOrigin;
        DevSetCanvas(&canvas);
        DeviceScale = 1;
        DeviceOrigin = {0, 0};
    }
    ~TDeviceOnCanvas()
    {
        if (FPrevious)
            DevSetCanvas(FPrevious);
        else
            DeviceCanvas = nullptr;
        DeviceScale = FScale;
        DeviceOrigin = FOrigin;
    }
    TDeviceOnCanvas(const TDeviceOnCanvas&) = delete;
    TDeviceOnCanvas& operator=(const TDeviceOnCanvas&) = delete;

private:
    ICanvas* FPrevious = nullptr;
    double FScale = 1;
    TPoint FOrigin{0, 0};
};

int AxisSign(int axis)
{
    const TGlobaleAs& a = Instellingen->GlobaleAs();
    return axis == 1 ? a.XSign() : axis == 2 ? a.YSign() : a.ZSign();
}

// Along (+1) or against (-1) its model axis a stored load value acts: the analysis takes a node's or a
// bar's force along Y and a node's moment with the opposite sign, so that loads along Y are positive
// downwards.
constexpr int kStoredYForceSense = -1;
constexpr int kStoredNodeMomentSense = -1;
constexpr int kStoredBarMomentSense = 1;

} // namespace

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    TQtCanvas canvas(painter);
    if (OnPaint)
        OnPaint(canvas, TRect{0, 0, width(), height()});
}

void AxisScreenDirection(int axis, double& dx, double& dy)
{
    const int type = ModelViewState.ViewProjectionTypes[kLoadsView - 1];
    dx = 0;
    dy = 0;
    if (type == 1) {
        // The free 3D view: project the view centre and a point one metre along the axis.
        const TVector3 c{AnalyseModel->ViewCentreX(kLoadsView), AnalyseModel->ViewCentreY(kLoadsView),
                         AnalyseModel->ViewCentreZ(kLoadsView)};
        TVector3 p = c;
        (axis == 1 ? p.x : axis == 2 ? p.y : p.z) += AxisSign(axis);
        const TPoint2D a = ViewLink().ProjectToViewPlane(kLoadsView, c);
        const TPoint2D b = ViewLink().ProjectToViewPlane(kLoadsView, p);
        dx = b.x - a.x;
        dy = -(b.y - a.y);
    } else {
        // Plane views: the horizontal and the vertical global axis of the projection.
        int across = 1, up = 2;
        bool acrossReversed = false, upReversed = false;
        if (type == 2 || type == 4) {
            across = 3;
            acrossReversed = type == 4;
        } else if (type == 5 || type == 6) {
            up = 3;
            upReversed = type == 6;
        }
        if (axis == across)
            dx = acrossReversed ? -1 : 1;
        else if (axis == up)
            dy = upReversed ? 1 : -1;
        dx *= AxisSign(axis);
        dy *= AxisSign(axis);
    }
    const double n = std::hypot(dx, dy);
    if (n < 1e-12) {
        dx = 0;
        dy = 0;
        return;
    }
    dx /= n;
    dy /= n;
}

void LoadScreenDirection(int axis, double& dx, double& dy)
{
    AxisScreenDirection(axis, dx, dy);
    if (axis == 2) {
        dx *= kStoredYForceSense;
        dy *= kStoredYForceSense;
    }
}

bool MomentTurnsClockwise(bool onNode)
{
    // Seen with Z towards the viewer, a positive moment about Z turns anticlockwise.
    const int sense = AxisSign(3) * (onNode ? kStoredNodeMomentSense : kStoredBarMomentSense);
    return sense < 0;
}

void DrawAxisArrow(ICanvas& canvas, const TRect& area, int axis)
{
    double dx = 0, dy = 0;
    LoadScreenDirection(axis, dx, dy);
    const double cx = (area.Left + area.Right) / 2.0, cy = (area.Top + area.Bottom) / 2.0;
    const double half = std::min(area.Right - area.Left, area.Bottom - area.Top) / 2.0;
    if (dx == 0 && dy == 0)
        return;
    TDeviceOnCanvas device(canvas);
    const TPoint from{static_cast<int32_t>(std::lround(cx - dx * half)),
                      static_cast<int32_t>(std::lround(cy - dy * half))};
    const TPoint to{static_cast<int32_t>(std::lround(cx + dx * half)),
                    static_cast<int32_t>(std::lround(cy + dy * half))};
    DrawArrow(from, to, kArrowHalfWidth, kArrowLength);
}

void DrawMomentArrow(ICanvas& canvas, const TRect& area, bool clockwise)
{
    const int w = area.Right - area.Left, h = area.Bottom - area.Top;
    const int r = std::max(4, std::min(w, h) / 2 - 2);
    const int cx = (area.Left + area.Right) / 2, cy = (area.Top + area.Bottom) / 2;
    // A quarter circle that ends at the top with its head: anticlockwise the upper right quarter with the
    // head pointing left, clockwise its mirror image.
    const TRect box{cx - r, cy - r, cx + r, cy + r};
    const int turn = clockwise ? -1 : 1; // the head points left for anticlockwise, right for clockwise
    if (clockwise)
        canvas.Arc(box, TPoint{cx, cy - r}, TPoint{cx - r, cy}, false);
    else
        canvas.Arc(box, TPoint{cx + r, cy}, TPoint{cx, cy - r}, false);
    TDeviceOnCanvas device(canvas);
    DrawArrow(TPoint{cx + 4 * turn, cy - r}, TPoint{cx - 2 * turn, cy - r}, kArrowHalfWidth, kArrowLength);
}

void DrawLineLoadArrows(ICanvas& canvas, const TRect& area, int axis)
{
    double dx = 0, dy = 0;
    LoadScreenDirection(axis, dx, dy);
    if (dx == 0 && dy == 0)
        return;
    const int w = area.Right - area.Left, h = area.Bottom - area.Top;
    const double len = std::min(w, h) * 0.6;
    // The loaded length lies across the arrows.
    const double px = -dy, py = dx;
    const double cx = (area.Left + area.Right) / 2.0, cy = (area.Top + area.Bottom) / 2.0;
    const double spread = std::max(w, h) * 0.35;
    TDeviceOnCanvas device(canvas);
    TPoint tails[2];
    for (int i = 0; i < 2; ++i) {
        const double s = i == 0 ? -spread : spread;
        const double tipX = cx + px * s + dx * len / 2, tipY = cy + py * s + dy * len / 2;
        const TPoint tip{static_cast<int32_t>(std::lround(tipX)), static_cast<int32_t>(std::lround(tipY))};
        tails[i] = {static_cast<int32_t>(std::lround(tipX - dx * len)),
                    static_cast<int32_t>(std::lround(tipY - dy * len))};
        DrawArrow(tails[i], tip, kArrowHalfWidth, kArrowLength);
    }
    canvas.MoveTo(tails[0].X, tails[0].Y);
    canvas.LineTo(tails[1].X, tails[1].Y);
}

} // namespace veltrik
