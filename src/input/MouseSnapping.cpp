#include "input/MouseSnapping.h"

#include <cmath>

#include "base/ViewLink.h"
#include "model/ModelBlockSettings.h"
#include "input/DrawingPlane.h"
#include "model/BarGeometry.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/TableEditing.h"

namespace veltrik {

namespace {

constexpr int kFreeView = 1;
constexpr double kHorizontalLock = 0.26179938779915;  // 15 degrees
constexpr double kDiagonalLockFrom = 0.5235987755983; // 30 degrees
constexpr double kDiagonalLockTo = 1.0471975511966;   // 60 degrees
constexpr double kVerticalLock = 1.30899693899575;    // 75 degrees
constexpr double kVerticalSegment = 1e-10;            // pixels
constexpr double kShortBar = 0.001;                   // m
constexpr double kExtraSnapShare = 0.05;              // of the bar length
constexpr double kOnLine = 0.001;                     // m
constexpr double kNoDistance = 1e100;
constexpr int32_t kSecondPassPixels = 4;

TPoint PixelOf(int view, const TPoint2D& plane, const TPoint& fallback)
{
    TPoint pixel = fallback;
    ViewLink().ViewPlaneToScreen(view, plane, pixel);
    return pixel;
}

TPoint2D PlaneOf(int view, const TPoint& pixel)
{
    TPoint2D plane;
    ViewLink().ScreenToViewPlane(view, pixel, plane);
    return plane;
}

TPoint2D NodePlane(int32_t node, int view)
{
    return {NodeTable[node]->ViewPlane[view - 1][0], NodeTable[node]->ViewPlane[view - 1][1]};
}

TPoint NodePixel(int32_t node, int view)
{
    return {NodeTable[node]->ScreenPoint[view - 1][0], NodeTable[node]->ScreenPoint[view - 1][1]};
}

bool ScreenPointsWithin(const TPoint& a, const TPoint& b, int32_t tolerance, bool exact)
{
    if (exact)
        return a.X == b.X && a.Y == b.Y;
    return std::abs(a.X - b.X) < tolerance && std::abs(a.Y - b.Y) < tolerance;
}

bool PassesSelection(uint8_t selected, const TSnapArgs& a)
{
    return selected ? a.ToSelected : a.ToUnselected;
}

bool InTruePerspective(int view)
{
    return ViewProjectionType(view) == kFreeView && TruePerspective;
}

// Distance of Mouse from the segment of Bar's end pixels when its foot lies between them; negative when
// the bar is not hit.
double BarScreenDistance(int view, int32_t bar, const TPoint& mouse, int32_t tolerance)
{
    const TPoint s = NodePixel(BarTable[bar]->StartNode, view);
    const TPoint e = NodePixel(BarTable[bar]->EndNode, view);
    const double dx = e.X - s.X, dy = e.Y - s.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0)
        return -1;
    // The cursor in the segment's own axes: x along it from the start pixel, y across.
    const double mx = mouse.X - s.X, my = mouse.Y - s.Y;
    const double along = (mx * dx + my * dy) / length;
    const double across = std::fabs(my * dx - mx * dy) / length;
    if (across > tolerance || along < 0 || along > length)
        return -1;
    return across;
}

double BarScreenAngle(int view, int32_t bar)
{
    const TPoint s = NodePixel(BarTable[bar]->StartNode, view);
    const TPoint e = NodePixel(BarTable[bar]->EndNode, view);
    const double dx = e.X - s.X;
    if (std::fabs(dx) <= kVerticalSegment)
        return GeoHalfPi;
    return std::atan((e.Y - s.Y) / dx);
}

// The world point of a plane point on Bar: at the fraction that its plane distance from the start node
// makes of the bar's plane length.
TVector3 PointOnBarForTables(int view, int32_t bar, const TPoint2D& q)
{
    const TPoint2D s = NodePlane(BarTable[bar]->StartNode, view);
    const TPoint2D e = NodePlane(BarTable[bar]->EndNode, view);
    const double planeLength = Distance2D(s.x, s.y, e.x, e.y);
    const double t = planeLength > 0 ? Distance2D(q.x, q.y, s.x, s.y) / planeLength : 0;
    const TVector3 a = NodePoint(BarTable[bar]->StartNode), b = NodePoint(BarTable[bar]->EndNode);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

TPoint2D MidPoint2D(const TPoint2D& a, const TPoint2D& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void SnapToBarMidpoint(const TPoint2D& s, const TPoint2D& e, TPoint2D& p, int32_t& kind)
{
    const double se = Distance2D(s.x, s.y, e.x, e.y);
    if (se <= kShortBar)
        return;
    if (std::fabs(Distance2D(s.x, s.y, p.x, p.y) / se - 0.5) < kExtraSnapShare) {
        p = MidPoint2D(s, e);
        kind = SnapBarMidpoint;
    }
}

// The two coordinates of the plane in which the perpendicular foot is taken, and the third: 0 x, 1 y, 2 z.
struct TFootPlane {
    int First, Second, Third;
};

double Coordinate(const TVector3& p, int i)
{
    return i == 0 ? p.x : (i == 1 ? p.y : p.z);
}
void SetCoordinate(TVector3& p, int i, double v)
{
    (i == 0 ? p.x : (i == 1 ? p.y : p.z)) = v;
}

bool FootPlaneOfView(int view, TFootPlane& plane)
{
    int type = ViewProjectionType(view);
    if (type == kFreeView) {
        const int orientation = AnalyseModel->ActiveGridOrientation();
        if (orientation < 0)
            return false;
        type = orientation == 0 ? 5 : (orientation == 1 ? 3 : 2);
    }
    switch (type) {
    case 2:
    case 4:
        plane = {1, 2, 0};
        return true; // Y-Z
    case 3:
        plane = {0, 1, 2};
        return true; // X-Y
    default:
        plane = {0, 2, 1};
        return true; // X-Z
    }
}

void SnapToPerpendicularFoot(int view, int32_t bar, TPoint2D& p, const TVector3& prev, int32_t& kind)
{
    const TPoint2D sPlane = NodePlane(BarTable[bar]->StartNode, view);
    const TPoint2D ePlane = NodePlane(BarTable[bar]->EndNode, view);
    TFootPlane fp;
    if (!FootPlaneOfView(view, fp)) {
        SnapToBarMidpoint(sPlane, ePlane, p, kind);
        return;
    }
    const TVector3 s = NodePoint(BarTable[bar]->StartNode), e = NodePoint(BarTable[bar]->EndNode);
    const TPoint2D s2{Coordinate(s, fp.First), Coordinate(s, fp.Second)};
    const TPoint2D e2{Coordinate(e, fp.First), Coordinate(e, fp.Second)};
    TPoint2D f2{Coordinate(prev, fp.First), Coordinate(prev, fp.Second)};
    ProjectPointOnLine2D(s2, e2, f2);
    TVector3 f;
    SetCoordinate(f, fp.First, f2.x);
    SetCoordinate(f, fp.Second, f2.y);
    const double planeLength = Distance2D(s2.x, s2.y, e2.x, e2.y);
    const double share = planeLength > 0 ? Distance2D(s2.x, s2.y, f2.x, f2.y) / planeLength : 0;
    SetCoordinate(f, fp.Third, Coordinate(s, fp.Third) + share * (Coordinate(e, fp.Third) - Coordinate(s, fp.Third)));

    const double L = Distance3D(s, e);
    if (L <= kShortBar)
        return;
    const TVector3 pWorld = PointOnBarForTables(view, bar, p);
    const double sp = Distance3D(s, pWorld) / L;
    const double m = std::fabs(sp - 0.5);
    const TVector3 mid{(s.x + e.x) / 2, (s.y + e.y) / 2, (s.z + e.z) / 2};
    const TVector3* chosen = nullptr;
    if (Distance3D(s, f) + Distance3D(f, e) - L < kOnLine) {
        const double eShare = std::fabs(Distance3D(s, f) / L - sp);
        const bool footNear = eShare < kExtraSnapShare, midNear = m < kExtraSnapShare;
        if (footNear && (!midNear || eShare < m)) {
            chosen = &f;
            kind = SnapPerpendicularFoot;
        } else if (midNear) {
            chosen = &mid;
            kind = SnapBarMidpoint;
        }
    } else if (m < kExtraSnapShare) {
        chosen = &mid;
        kind = SnapBarMidpoint;
    }
    if (chosen)
        p = ViewLink().ProjectToViewPlane(view, *chosen);
}

void SnapToModel(TSnapArgs& a, const TPoint& cursor, double alpha, int32_t tolerance)
{
    const int view = a.View;
    for (int32_t i = 1; i <= NodeCount; ++i)
        ProjectNodeToViews(i);
    a.SnappedNode = a.SnappedBar = 0;
    const bool extras = a.SnapExtras && !InTruePerspective(view);

    double best = kNoDistance;
    for (int32_t i = 1; i <= NodeCount; ++i) {
        const TNodeRecord& n = *NodeTable[i];
        if (!n.Visible || !PassesSelection(n.Selected[view - 1], a))
            continue;
        const TPoint pixel = NodePixel(i, view);
        if (!ScreenPointsWithin(pixel, cursor, tolerance, a.ExactOnly))
            continue;
        const double d = std::hypot(double(pixel.X - cursor.X), double(pixel.Y - cursor.Y));
        if (d < best) {
            best = d;
            a.SnappedNode = i;
        }
    }
    if (a.SnappedNode) {
        const TNodeRecord& n = *NodeTable[a.SnappedNode];
        a.Mouse = NodePixel(a.SnappedNode, view);
        a.ViewPoint = NodePlane(a.SnappedNode, view);
        a.WorldPoint = {n.X, n.Y, n.Z};
        a.Found = true;
        a.SnapKind = SnapNode;
        return;
    }
    if (a.NoBars || a.ExactOnly)
        return;

    int32_t hit = 0;
    best = kNoDistance;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (!bar.Visible || !PassesSelection(bar.Selected[view - 1], a))
            continue;
        if (!a.ToSelected &&
            (NodeTable[bar.StartNode]->Selected[view - 1] || NodeTable[bar.EndNode]->Selected[view - 1]))
            continue;
        const double d = BarScreenDistance(view, b, cursor, tolerance);
        if (d >= 0 && d < best) {
            best = d;
            hit = b;
        }
    }
    if (!hit)
        return;

    const TPoint2D s = NodePlane(BarTable[hit]->StartNode, view);
    const TPoint2D e = NodePlane(BarTable[hit]->EndNode, view);
    const TPoint2D cursorPlane = PlaneOf(view, cursor);
    TPoint2D point = a.FromMouse ? cursorPlane : a.ViewPoint;
    int32_t kind = SnapOnBar;
    if (a.AngleLock) {
        if (a.LockAllowed)
            AngleLockPoint(a.PrevPlanePoint, a.ViewPoint, alpha);
        TPoint2D crossing;
        bool inside = false;
        if (!IntersectPlaneLines(a.PrevPlanePoint, a.ViewPoint, s, e, crossing, inside))
            return;
        if (inside) {
            point = crossing;
        } else {
            point = a.FromMouse ? cursorPlane : a.ViewPoint;
            ProjectPointOnLine2D(s, e, point);
        }
        if (extras && !a.LockAllowed)
            SnapToPerpendicularFoot(view, hit, point, a.PrevWorldPoint, kind);
    } else {
        ProjectPointOnLine2D(s, e, point);
        if (extras)
            SnapToBarMidpoint(s, e, point, kind);
    }
    a.SnappedBar = hit;
    a.Mouse = PixelOf(view, point, a.Mouse);
    a.ViewPoint = point;
    a.Found = true;
    a.WorldPoint = PointOnBarForTables(view, hit, point);
    a.SnapKind = kind;
    a.BarAngle = BarScreenAngle(view, hit);
}

} // namespace

void AngleLockPoint(const TPoint2D& Prev, TPoint2D& P, double Alpha)
{
    if (P.x == Prev.x)
        return;
    if (Alpha <= kHorizontalLock) {
        P.y = Prev.y;
    } else if (Alpha > kDiagonalLockFrom && Alpha < kDiagonalLockTo) {
        const double d = (std::fabs(P.x - Prev.x) + std::fabs(P.y - Prev.y)) / 2;
        P.x = Prev.x + (P.x > Prev.x ? d : -d);
        P.y = Prev.y + (P.y > Prev.y ? d : -d);
    } else if (Alpha > kVerticalLock) {
        P.x = Prev.x;
    }
}

bool IntersectPlaneLines(const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& Q1, const TPoint2D& Q2,
                         TPoint2D& Crossing, bool& Inside)
{
    if (!IntersectLines2D(P1, P2, Q1, Q2, false, Crossing))
        return false;
    TPoint2D again;
    Inside = IntersectLines2D(P1, P2, Q1, Q2, true, again);
    return true;
}

void SnapMousePoint(TSnapArgs& a)
{
    const int view = a.View;
    const int32_t tolerance = Instellingen ? Instellingen->SnapDistance : 10;
    double alpha = 0;
    if (a.AngleLock)
        alpha = a.Mouse.X == a.PrevPixel.X
                    ? GeoHalfPi
                    : std::fabs(std::atan(double(a.Mouse.Y - a.PrevPixel.Y) / double(a.Mouse.X - a.PrevPixel.X)));
    const TPoint cursor = a.Mouse;
    if (!a.KeepPlanePoint)
        a.ViewPoint = PlaneOf(view, cursor);
    a.Found = false;
    a.SnapKind = SnapFree;
    a.BarAngle = 0;

    SnapToModel(a, cursor, alpha, tolerance);
    bool locked = false;
    if (a.AngleLock && a.LockAllowed && !a.SnappedNode && !a.SnappedBar) {
        AngleLockPoint(a.PrevPlanePoint, a.ViewPoint, alpha);
        a.Mouse = PixelOf(view, a.ViewPoint, a.Mouse);
        locked = true;
    }
    if (a.Found)
        return;

    const bool planeOrPerspective = ViewProjectionType(view) != kFreeView || TruePerspective;
    const bool gridActive = SimpleGridActive() || AnyGridActive();
    bool produced = false;
    if (!a.KeepPlanePoint || a.GridRound) {
        if (planeOrPerspective && gridActive && !a.ExactOnly) {
            if (a.GridRound) {
                ViewLink().SnapToDrawingGrid(view, cursor, a.ViewPoint, a.WorldPoint);
            } else {
                a.ViewPoint = PlaneOf(view, cursor);
                PlanePointToWorld(view, a.ViewPoint, false, a.WorldPoint);
            }
            a.Mouse = PixelOf(view, ViewLink().ProjectToViewPlane(view, a.WorldPoint), a.Mouse);
            produced = true;
        } else {
            if (!locked)
                a.ViewPoint = PlaneOf(view, cursor);
            if (Instellingen && Instellingen->WorkOnActiveGrid && ViewLink().IsViewNotEdgeOn(view) && AnyGridActive() &&
                !a.ExactOnly) {
                ViewLink().ViewPointToWorldOnGrid(view, AnalyseModel->ActiveGridOrientation(), a.ViewPoint,
                                                  AnalyseModel->ActiveGridLevel(), true, a.WorldPoint);
                a.Mouse = PixelOf(view, ViewLink().ProjectToViewPlane(view, a.WorldPoint), a.Mouse);
                produced = true;
            }
        }
    }
    if (!a.KeepPlanePoint && a.GridRound && !a.SnappedNode && !a.SnappedBar) {
        SnapToModel(a, cursor, alpha, kSecondPassPixels);
        if (a.Found)
            return;
    }
    if (produced) {
        a.Found = true;
        return;
    }
    const bool freeWithoutGrid = ViewProjectionType(view) == kFreeView && AnalyseModel->ActiveGridOrientation() < 0;
    if (freeWithoutGrid || InTruePerspective(view))
        return;
    PlanePointToWorld(view, a.ViewPoint, !a.ExactOnly, a.WorldPoint);
    a.Found = true;
}

} // namespace veltrik
