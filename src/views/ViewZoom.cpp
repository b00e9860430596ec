#include "views/ViewZoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/FileState.h"
#include "analysis/ResultsState.h"
#include "base/MainWindowLink.h"
#include "model/ModelBlockSettings.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "views/ProgramWindows.h"
#include "views/ResultDiagrams.h"
#include "views/ViewPlanes.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"

namespace veltrik {

namespace {

constexpr double kHuge = 1e15;
// A zoom rectangle smaller than this in either direction is a click.
constexpr int32_t kSmallestZoomRect = 6;
// A world window fitted into a rectangle comes back a little larger when fitted there again (the fit counts
// the pixels of the window's far edges in, and rounds): within these it frames the view as shown.
constexpr double kSameScale = 0.005;
constexpr int32_t kSameOriginPixels = 2;

// The room for result diagrams, growing with the window.
int32_t DiagramRoom(const TRect& R)
{
    const double d = ModelViewState.MaxDisplacementPoints;
    const double w = R.Right - R.Left, h = R.Bottom - R.Top;
    const double gw = ScreenWorkWidth > 0 ? (w - d) / ScreenWorkWidth * d : 0;
    const double gh = ScreenWorkHeight > 0 ? (h - d) / ScreenWorkHeight * d : 0;
    return RoundHalfEven(std::max(gw, gh));
}

struct TFit {
    double Scale = 0;
    TPoint Origin{};
};

// The scale and origin that show world window W of projection type P of View centred in R, as large as
// it fits.
TFit FitOf(int View, int P, const TWorldWindow& W, const TRect& R)
{
    double s = ViewScale(View, P);
    const double fx =
        (R.Right - R.Left) / double(PlaneXToScreenFor(View, P, W.Right) + 1 - PlaneXToScreenFor(View, P, W.Left));
    const double fy =
        (R.Bottom - R.Top) / double(PlaneYToScreenFor(View, P, W.Bottom) + 1 - PlaneYToScreenFor(View, P, W.Top));
    if (s == 0) {
        // A view never fitted: start from the window's own extent.
        s = std::max((W.Right - W.Left) / std::max(1, R.Right - R.Left), (W.Top - W.Bottom) / std::max(1, R.Bottom - R.Top));
    } else if (std::isfinite(fx) && std::isfinite(fy) && fx > 0 && fy > 0) {
        s = fx > fy ? s / fy : s / fx;
    }
    const double tolerance = ModelExtentTolerance();
    if (!(s >= tolerance))
        s = tolerance;
    if (s > MaxViewScale)
        s = MaxViewScale;
    const int32_t ox = (R.Left + R.Right + RoundHalfEven(-W.Left / s) - RoundHalfEven(W.Right / s)) / 2;
    const int32_t oy = (R.Top + R.Bottom - RoundHalfEven(-W.Bottom / s) + RoundHalfEven(W.Top / s)) / 2;
    return {s, {ox, oy}};
}

// Scales and centres world window W of projection type P of View into R.
void FitWindowInto(int View, int P, const TWorldWindow& W, const TRect& R)
{
    const TFit fit = FitOf(View, P, W, R);
    SetViewScale(View, P, fit.Scale);
    SetViewOrigin(View, P, fit.Origin);
}

bool ValidView(int View) { return View >= 1 && View <= 3; }

// The extent of the visible nodes in View's plane, with the grids that are active or shown; false when there
// are fewer than two nodes and no grid to frame.
bool StructureExtent(int View, TWorldWindow& W)
{
    W = {kHuge, kHuge, -kHuge, -kHuge};
    int32_t counted = 0;
    const int v = View - 1;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeRecord* node = NodeTable[n];
        if (!node->Visible)
            continue;
        ++counted;
        const double u = node->ViewPlane[v][0], pv = node->ViewPlane[v][1];
        W.Left = std::min(W.Left, u);
        W.Right = std::max(W.Right, u);
        W.Bottom = std::min(W.Bottom, pv);
        W.Top = std::max(W.Top, pv);
    }
    const bool grids = AnyGridActive() || AnyGridVisible();
    if (grids)
        ExtendWindowByGrids(View, W.Left, W.Bottom, W.Right, W.Top);
    return counted >= 2 || grids;
}

} // namespace

int32_t FitMargin(int View, int Mode, int32_t Unit)
{
    const TRect& R = WindowRects[static_cast<size_t>(std::clamp(View, 0, 5))];
    switch (Mode) {
    case 1:
        return 3 * Unit;
    case 2:
        return ModelViewState.MaxLoadPoints + 3 * Unit;
    case 3:
        return (Instellingen ? Instellingen->SectionHeight : 75) + 2 * Unit;
    case 4:
        return std::max(DiagramRoom(R), ModelViewState.MaxReactionPoints) + 3 * Unit;
    default:
        return 0;
    }
}

TRect FittingRectFor(int View, int Mode, bool Legend, int32_t Unit)
{
    TRect R = WindowRects[static_cast<size_t>(std::clamp(View, 0, 5))];
    if (Mode == 4 && Legend)
        R.Right -= ColourLegendRoom;
    const int32_t margin = FitMargin(View, Mode, Unit);
    InsetRectLimited(R, margin, margin);
    return R;
}

TRect FittingRect(int View, int Mode, int32_t Unit)
{
    // A coloured result diagram keeps the room of its colour legend free at the right: the kind shown
    // decides, not the diagram drawn last.
    return FittingRectFor(View, Mode, ResultsAvailable && ResultKindColoured(ShownResultKind), Unit);
}

bool WorldWindowFramesView(int View, int P, const TRect& R)
{
    if (!ValidView(View))
        return false;
    const TWorldWindow W = ViewWorldWindow(View, P);
    const double s = ViewScale(View, P);
    if (!(s > 0) || !(W.Right > W.Left) || !(W.Top > W.Bottom))
        return false;
    const TFit fit = FitOf(View, P, W, R);
    return std::abs(fit.Scale - s) <= kSameScale * s &&
           std::abs(fit.Origin.X - ViewOrigin(View, P).X) <= kSameOriginPixels &&
           std::abs(fit.Origin.Y - ViewOrigin(View, P).Y) <= kSameOriginPixels;
}

void FrameWorldWindow(int View, int P, const TRect& R)
{
    if (!ValidView(View))
        return;
    const double s = ViewScale(View, P);
    if (!(s > 0))
        return;
    const TPoint o = ViewOrigin(View, P);
    // The last pixel row and column inside R, not R's far edges: fitted into R again, the window gives
    // the same scale (the fit counts the pixels from the first to the last, both included).
    SetViewWorldWindow(View, P,
                       {(R.Left - o.X) * s, (o.Y - (R.Bottom - 1)) * s, (R.Right - 1 - o.X) * s, (o.Y - R.Top) * s});
}

void InsetRectLimited(TRect& R, int32_t DX, int32_t DY)
{
    if ((R.Right - R.Left) / 3.0 < DX)
        DX = DY = (R.Right - R.Left) / 3;
    if ((R.Bottom - R.Top) / 3.0 < DY)
        DX = DY = (R.Bottom - R.Top) / 3;
    R.Left += DX;
    R.Right -= DX;
    R.Top += DY;
    R.Bottom -= DY;
}

void UpdateViewWorldWindow(int View, int Projection)
{
    if (!ValidView(View))
        return;
    const TRect& R = WindowRects[static_cast<size_t>(View)];
    const TPoint o = ViewOrigin(View, Projection);
    const double s = ViewScale(View, Projection);
    SetViewWorldWindow(View, Projection,
                       {(R.Left - o.X) * s, (o.Y - R.Bottom) * s, (R.Right - o.X) * s, (o.Y - R.Top) * s});
}

void ZoomToFit(int View, bool Repaint, int Mode)
{
    if (!ValidView(View))
        return;
    const int P = ViewProjectionType(View);
    TWorldWindow W;
    if (!StructureExtent(View, W))
        W = {-5, -5, 20, 20};
    SetViewWorldWindow(View, P, W);
    const TRect R = FittingRect(View, Mode, TextLineHeight);
    FitWindowInto(View, P, W, R);
    UpdateNodeScreenPositions(View);
    if (Repaint)
        InvalidateViewArea(View);
}

void FrameWholeStructure(int View)
{
    if (!ValidView(View))
        return;
    const int P = ViewProjectionType(View);
    const double s = ViewScale(View, P);
    const TWorldWindow shown = ViewWorldWindow(View, P);
    if (!(s > 0) || !(shown.Right > shown.Left) || !(shown.Top > shown.Bottom))
        return;
    TWorldWindow whole;
    if (!StructureExtent(View, whole))
        return;
    // Shown whole, to a pixel: a part the engineer zoomed in on stays that part.
    const double slack = kSameOriginPixels * s;
    if (whole.Left >= shown.Left - slack && whole.Right <= shown.Right + slack &&
        whole.Bottom >= shown.Bottom - slack && whole.Top <= shown.Top + slack)
        SetViewWorldWindow(View, P, whole);
}

void ZoomAll(int View, bool Repaint, int Mode)
{
    if (!ValidView(View))
        return;
    if (AnalyseModel)
        AnalyseModel->CenterViewOnNodes(View);
    ProjectView(View);
    ZoomToFit(View, Repaint, Mode);
}

namespace {

void ZoomBy(bool In)
{
    const int V = CurrentView;
    if (!ValidView(V))
        return;
    const int P = ViewProjectionType(V);
    const TRect& R = WindowRects[static_cast<size_t>(V)];
    const TPoint c{(R.Right - R.Left) / 2, (R.Bottom - R.Top) / 2};
    TPoint o = ViewOrigin(V, P);
    const double s = ViewScale(V, P);
    if (In) {
        SetViewScale(V, P, s / 2);
        o = {2 * o.X - c.X, 2 * o.Y - c.Y};
    } else {
        SetViewScale(V, P, 2 * s);
        o = {(o.X + c.X) / 2, (o.Y + c.Y) / 2};
    }
    SetViewOrigin(V, P, o);
    UpdateViewWorldWindow(V, P);
    UpdateNodeScreenPositions(V);
    InvalidateViewArea(V);
    MarkViewChanged();
}

} // namespace

void ZoomIn() { ZoomBy(true); }
void ZoomOut() { ZoomBy(false); }

void PanView(TPoint Delta)
{
    const int V = CurrentView;
    if (!ValidView(V))
        return;
    const int P = ViewProjectionType(V);
    const TPoint o = ViewOrigin(V, P);
    SetViewOrigin(V, P, {o.X + Delta.X, o.Y + Delta.Y});
    UpdateViewWorldWindow(V, P);
    UpdateNodeScreenPositions(V);
    InvalidateViewArea(V);
    MarkViewChanged();
}

void ZoomToRect(TRect R)
{
    const int V = CurrentView;
    if (!ValidView(V))
        return;
    const TRect& W = WindowRects[static_cast<size_t>(V)];
    R = {std::max(R.Left, W.Left), std::max(R.Top, W.Top), std::min(R.Right, W.Right), std::min(R.Bottom, W.Bottom)};
    if (R.Right - R.Left < kSmallestZoomRect || R.Bottom - R.Top < kSmallestZoomRect)
        return;
    const int P = ViewProjectionType(V);
    SetViewWorldWindow(V, P, {ScreenXToPlane(V, R.Left), ScreenYToPlane(V, R.Bottom), ScreenXToPlane(V, R.Right),
                              ScreenYToPlane(V, R.Top)});
    LayoutViewArea(V, P, TextLineHeight, false);
}

void LayoutViewArea(int View, int Projection, int32_t Margin, bool NoMainRefresh)
{
    if (!ValidView(View))
        return;
    const TRect R = FittingRect(View, MainWindowLink().GetCurrentStep(), Margin);
    const int first = Projection == 0 ? 1 : Projection;
    const int last = Projection == 0 ? 6 : Projection;
    for (int P = first; P <= last; ++P) {
        if (ViewScale(View, P) == 0)
            continue; // a type never fitted has no world window to keep
        FitWindowInto(View, P, ViewWorldWindow(View, P), R);
    }
    UpdateNodeScreenPositions(View);
    if (!NoMainRefresh)
        MainWindowLink().UpdateControls();
}

void SyncCoupledViews(int V)
{
    if (!ValidView(V))
        return;
    const int type = ViewProjectionType(V);
    for (int W = 1; W <= 3; ++W) {
        if (W == V)
            continue;
        if (type != 1 && ViewProjectionType(W) == type)
            continue;
        SetViewProjectionType(W, type);
        SetViewMatrix(W, ViewMatrix(V));
        if (type == 1) {
            SetViewAngles(W, ViewRotation(V), ViewElevation(V));
            ModelViewState.ScrollHorizontal[W - 1] = ModelViewState.ScrollHorizontal[V - 1];
            ModelViewState.ScrollVertical[W - 1] = ModelViewState.ScrollVertical[V - 1];
        }
        ProjectView(W);
    }
}

int32_t RotationScrollPosition(int View) { return RoundHalfEven(ViewRotation(View)) + 180; }
int32_t ElevationScrollPosition(int View) { return 90 - RoundHalfEven(ViewElevation(View)); }

namespace {

// A view turned by its scroll bars; coupled views take its direction along.
void Turned(int View)
{
    SetUpViewTransform(View);
    ProjectView(View);
    InvalidateViewArea(View);
    if (Instellingen && Instellingen->ViewsCoupled())
        SyncCoupledViews(View);
}

} // namespace

void ApplyViewRotationScroll(int View, int32_t Position)
{
    if (!ValidView(View))
        return;
    ModelViewState.ScrollHorizontal[View - 1] = Position;
    SetViewAngles(View, Position - 180, ViewElevation(View));
    Turned(View);
}

void ApplyViewElevationScroll(int View, int32_t Position)
{
    if (!ValidView(View))
        return;
    ModelViewState.ScrollVertical[View - 1] = Position;
    SetViewAngles(View, ViewRotation(View), 90 - Position);
    Turned(View);
}

} // namespace veltrik
