#include "views/Picking.h"

#include <algorithm>
#include <cmath>

#include "base/DrawingDevice.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"

namespace veltrik {

namespace {

// A node is hit within this many pixels of the release pixel, in x and in y.
constexpr int32_t kNodeHit = 3;
// The band reaches at most this far from the bar's segment.
constexpr int32_t kBandReach = 7;

TPoint ScreenOf(int View, int32_t Node)
{
    const TNodeRecord* n = NodeTable[Node];
    return {n->ScreenPoint[View - 1][0], n->ScreenPoint[View - 1][1]};
}

TPoint2D PlaneOf(int View, int32_t Node)
{
    const TNodeRecord* n = NodeTable[Node];
    return {n->ViewPlane[View - 1][0], n->ViewPlane[View - 1][1]};
}

// The four corners of a bar's band in drawing units, unrounded.
void BandCornerValues(int View, int32_t Bar, TPoint2D Corners[4])
{
    const TBarRecord* b = BarTable[Bar];
    const TPoint S = ScreenOf(View, b->StartNode), E = ScreenOf(View, b->EndNode);
    const double theta = S.X == E.X ? GeoHalfPi : std::atan(double(E.Y - S.Y) / double(E.X - S.X));
    const double s = std::copysign(std::fabs(std::sin(theta)), double(E.Y - S.Y));
    const double c = std::copysign(std::fabs(std::cos(theta)), double(E.X - S.X));
    Corners[0] = {E.X - 5 * s, E.Y + 6 * c};
    Corners[1] = {E.X + 5 * s, E.Y - 6 * c};
    Corners[2] = {S.X + 6 * s, S.Y - 5 * c};
    Corners[3] = {S.X - 5 * s, S.Y + 6 * c};
}

// The four corners of a bar's band in drawing units.
void BandCorners(int View, int32_t Bar, TPoint Corners[4])
{
    TPoint2D v[4];
    BandCornerValues(View, Bar, v);
    for (int i = 0; i < 4; ++i)
        Corners[i] = {RoundHalfEven(v[i].x), RoundHalfEven(v[i].y)};
}

// What the view draws: a visible node that is not at or behind the eye of a perspective view (such a node
// keeps its parallel projection, which may lie anywhere on the screen), and a visible bar whose two ends
// are drawn. Only these can be picked: what the dialogs act on must be what the user sees selected.
bool NodeDrawn(int View, int32_t Node)
{
    const TNodeRecord* n = NodeTable[Node];
    return n->Visible && !BehindEye(View, n->ViewDepth[View - 1]);
}

bool BarDrawn(int View, int32_t Bar)
{
    const TBarRecord* b = BarTable[Bar];
    return b->Visible && !BehindEye(View, NodeTable[b->StartNode]->ViewDepth[View - 1]) &&
           !BehindEye(View, NodeTable[b->EndNode]->ViewDepth[View - 1]);
}

bool InRect(TPoint P, const TRect& R) { return R.Left <= P.X && P.X < R.Right && R.Top <= P.Y && P.Y < R.Bottom; }

void SetNodeFlag(int View, int32_t Node, bool On) { NodeTable[Node]->Selected[View - 1] = On ? 1 : 0; }

void SetBarAndEnds(int View, int32_t Bar, bool On)
{
    TBarRecord* b = BarTable[Bar];
    b->Selected[View - 1] = On ? 1 : 0;
    SetNodeFlag(View, b->StartNode, On);
    SetNodeFlag(View, b->EndNode, On);
}

void FinishPick(int View)
{
    const int v = View - 1;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* bar = BarTable[b];
        if (bar->Selected[v]) {
            SetNodeFlag(View, bar->StartNode, true);
            SetNodeFlag(View, bar->EndNode, true);
        }
    }
    for (int32_t n = 1; n <= NodeCount; ++n) {
        TNodeRecord* node = NodeTable[n];
        node->Selected[1] = node->Selected[2] = node->Selected[0];
    }
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord* bar = BarTable[b];
        bar->Selected[1] = bar->Selected[2] = bar->Selected[0];
    }
}

void PickRectangle(int View, int32_t& NodeHit, int32_t& BarHit, bool Toggle, bool WithMember, bool WithGroup,
                   TPoint Release, TPoint Press)
{
    const TRect R{std::min(Press.X, Release.X), std::min(Press.Y, Release.Y), std::max(Press.X, Release.X),
                  std::max(Press.Y, Release.Y)};
    const bool crossing = Press.X < Release.X;
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeDrawn(View, n) && InRect(ScreenOf(View, n), R)) {
            SelectNode(View, n, Toggle);
            NodeHit = n;
        }
    TPoint2D d1a, d1b, d2a, d2b;
    ScreenToViewPlane(View, {R.Left, R.Top}, d1a);
    ScreenToViewPlane(View, {R.Right, R.Bottom}, d1b);
    const TPoint2D lo{std::min(d1a.x, d1b.x), std::min(d1a.y, d1b.y)};
    const TPoint2D hi{std::max(d1a.x, d1b.x), std::max(d1a.y, d1b.y)};
    d1a = lo;
    d1b = hi;
    d2a = {lo.x, hi.y};
    d2b = {hi.x, lo.y};
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* bar = BarTable[b];
        if (!BarDrawn(View, b))
            continue;
        const bool inS = InRect(ScreenOf(View, bar->StartNode), R);
        const bool inE = InRect(ScreenOf(View, bar->EndNode), R);
        bool take = inS && inE;
        if (!take && crossing) {
            if (inS != inE) {
                take = true;
            } else {
                const TPoint2D s = PlaneOf(View, bar->StartNode), e = PlaneOf(View, bar->EndNode);
                TPoint2D x;
                take = IntersectLines2D(s, e, d1a, d1b, true, x) || IntersectLines2D(s, e, d2a, d2b, true, x);
            }
        }
        if (take) {
            SelectBar(View, b, Toggle, WithMember, WithGroup);
            BarHit = b;
        }
    }
}

} // namespace

TRegion BarPickBand(int View, int32_t Bar)
{
    // Each corner goes to device pixels as it stands, rounded once after the device scale.
    TPoint2D c[4];
    BandCornerValues(View, Bar, c);
    std::vector<TPoint> points;
    for (const TPoint2D& p : c)
        points.push_back({RoundHalfEven(p.x * DeviceScale) + DeviceOrigin.X, RoundHalfEven(p.y * DeviceScale) + DeviceOrigin.Y});
    return TRegion::Polygon(points, TFillMode::Alternate);
}

bool BarBandHolds(int View, int32_t Bar, TPoint Pixel)
{
    const TBarRecord* b = BarTable[Bar];
    const TPoint S = ScreenOf(View, b->StartNode), E = ScreenOf(View, b->EndNode);
    // Most bars lie far from the pixel: their box, widened by the band's reach, tells without the polygon.
    if (Pixel.X < std::min(S.X, E.X) - kBandReach || Pixel.X > std::max(S.X, E.X) + kBandReach ||
        Pixel.Y < std::min(S.Y, E.Y) - kBandReach || Pixel.Y > std::max(S.Y, E.Y) + kBandReach)
        return false;
    TPoint c[4];
    BandCorners(View, Bar, c);
    return TRegion::Polygon({c[0], c[1], c[2], c[3]}, TFillMode::Alternate).Contains(Pixel.X, Pixel.Y);
}

int32_t NodeAtPixel(int View, TPoint Pixel)
{
    int32_t hit = 0;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        if (!NodeDrawn(View, n))
            continue;
        const TPoint p = ScreenOf(View, n);
        if (std::abs(p.X - Pixel.X) <= kNodeHit && std::abs(p.Y - Pixel.Y) <= kNodeHit)
            hit = n;
    }
    return hit;
}

int32_t BarAtPixel(int View, TPoint Pixel)
{
    // The last bar in bar order wins: search from the end.
    for (int32_t b = BarCount; b >= 1; --b)
        if (BarDrawn(View, b) && BarBandHolds(View, b, Pixel))
            return b;
    return 0;
}

void SelectNode(int View, int32_t Node, bool Toggle)
{
    const bool on = !(Toggle && NodeTable[Node]->Selected[View - 1]);
    SetNodeFlag(View, Node, on);
}

void SelectBar(int View, int32_t Bar, bool Toggle, bool WithMember, bool WithGroup)
{
    const TBarRecord* bar = BarTable[Bar];
    const bool on = !(Toggle && bar->Selected[View - 1]);
    SetBarAndEnds(View, Bar, on);
    const int32_t member = bar->MemberNumber, category = bar->DesignType;
    if (WithMember && member != 0)
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b]->MemberNumber == member)
                SetBarAndEnds(View, b, on);
    if (WithGroup && category != 0)
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b]->DesignType == category && (!on || BarTable[b]->Visible))
                SetBarAndEnds(View, b, on);
}

void PickAndSelect(int32_t& NodeHit, int32_t& BarHit, bool Toggle, bool WithMember, bool WithGroup, TPoint Release,
                   TPoint Press)
{
    NodeHit = BarHit = 0;
    const int View = CurrentView >= 1 && CurrentView <= 3 ? CurrentView : 1;
    if (ScreenPointsNear(Press, Release)) {
        NodeHit = NodeAtPixel(View, Release);
        if (NodeHit != 0) {
            SelectNode(View, NodeHit, Toggle);
        } else {
            BarHit = BarAtPixel(View, Release);
            if (BarHit != 0)
                SelectBar(View, BarHit, Toggle, WithMember, WithGroup);
        }
    } else {
        PickRectangle(View, NodeHit, BarHit, Toggle, WithMember, WithGroup, Release, Press);
    }
    FinishPick(View);
}

void SelectHitOrRectangle(int32_t& NodeHit, int32_t& BarHit, bool Toggle, bool WithMember, bool WithGroup,
                          TPoint Release, TPoint Press, int32_t HitBar, int32_t HitNode, uint8_t HitKind)
{
    NodeHit = BarHit = 0;
    const int View = CurrentView >= 1 && CurrentView <= 3 ? CurrentView : 1;
    if (ScreenPointsNear(Press, Release)) {
        if (HitKind == 1 && HitNode >= 1 && HitNode <= NodeCount) {
            SelectNode(View, HitNode, Toggle);
            NodeHit = HitNode;
        } else if (HitKind >= 2 && HitKind <= 4 && HitBar >= 1 && HitBar <= BarCount) {
            SelectBar(View, HitBar, Toggle, WithMember, WithGroup);
            BarHit = HitBar;
        }
    } else {
        PickRectangle(View, NodeHit, BarHit, Toggle, WithMember, WithGroup, Release, Press);
    }
    FinishPick(View);
}

void ClearSelection()
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        for (int v = 0; v < 3; ++v)
            NodeTable[n]->Selected[v] = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        for (int v = 0; v < 3; ++v)
            BarTable[b]->Selected[v] = 0;
    for (int v = 0; v < 3; ++v)
        SelectedNodeCounts[v] = SelectedBarCounts[v] = 0;
}

void RecountSelectionAndRepaint()
{
    int32_t nodes = 0, bars = 0;
    for (int32_t n = 1; n <= NodeCount; ++n)
        nodes += NodeTable[n]->Selected[0] ? 1 : 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        bars += BarTable[b]->Selected[0] ? 1 : 0;
    for (int v = 0; v < 3; ++v) {
        SelectedNodeCounts[v] = nodes;
        SelectedBarCounts[v] = bars;
    }
    InvalidateViewArea(1);
}

} // namespace veltrik
