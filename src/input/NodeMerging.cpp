#include "input/NodeMerging.h"

#include <algorithm>
#include <cmath>

#include "base/UnitTable.h"
#include "base/ViewLink.h"
#include "input/DrawingPlane.h"
#include "model/BarGeometry.h"
#include "model/BarSplitting.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TableEditing.h"
#include "model/TableRemoval.h"

namespace veltrik {

namespace {

constexpr double kZeroLengthBar = 1e-5; // m

TPoint ScreenPointOf(int32_t node, int view)
{
    const TNodeRecord& n = *NodeTable[node];
    return {n.ScreenPoint[view - 1][0], n.ScreenPoint[view - 1][1]};
}

int32_t HighestFlaggedNode()
{
    for (int32_t i = NodeCount; i >= 1; --i)
        if (NodeTable[i]->WorkFlag)
            return i;
    return 0;
}

int32_t HighestFlaggedBar()
{
    for (int32_t i = BarCount; i >= 1; --i)
        if (BarTable[i]->WorkFlag)
            return i;
    return 0;
}

// Node R becomes node I: I takes R's selection, R's loads go, R's bar ends become I, and R leaves the table.
void MergeNodeInto(int32_t r, int32_t i)
{
    TNodeRecord& survivor = *NodeTable[i];
    const TNodeRecord& merged = *NodeTable[r];
    for (int v = 0; v < 3; ++v)
        survivor.Selected[v] = merged.Selected[v];
    survivor.WorkFlag = merged.WorkFlag;
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        DeleteNodeLoads(r, g);
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        if (bar.StartNode == r)
            bar.StartNode = i;
        if (bar.EndNode == r)
            bar.EndNode = i;
    }
    RemoveNodeRecord(r);
    TDiafragmaList& list = AnalyseModel->Diaphragms();
    for (int32_t d = list.DiaphragmCount(); d >= 1; --d)
        if (!list.Diaphragm(d)->IsPlanarPolygon())
            list.RemoveDiaphragm(list.Diaphragm(d));
}

// Two nodes that meet on the screen are one node only when they meet in the model too: in a spatial view
// a node behind another shows at the same pixel however far behind it lies. The model distance allowed is
// what the snap's pixel reach covers in the view's plane (and never less than the length resolution).
double MergeDistance()
{
    const double perPixel = std::fabs(ViewLink().ViewScale(1));
    return std::max(QuantityResolution(kFirstQuantityCode + 1), NearScreenPixels * perPixel);
}

bool MeetInTheModel(int32_t a, int32_t b, double distance)
{
    const TNodeRecord& p = *NodeTable[a];
    const TNodeRecord& q = *NodeTable[b];
    return Distance3D({p.X, p.Y, p.Z}, {q.X, q.Y, q.Z}) <= distance;
}

void MergeNearNodes()
{
    for (int32_t i = 1; i <= NodeCount; ++i)
        NodeTable[i]->WorkFlag = NodeTable[i]->Selected[0];
    const double distance = MergeDistance();
    // One merge per round; each round clears one flag, so the node count bounds the rounds.
    for (int32_t r = HighestFlaggedNode(); r != 0; r = HighestFlaggedNode()) {
        NodeTable[r]->WorkFlag = 0;
        const TPoint rp = ScreenPointOf(r, 1);
        for (int32_t i = NodeCount; i >= 1; --i) {
            if (i == r || !NodeTable[i]->Visible || !ScreenPointsNear(rp, ScreenPointOf(i, 1)) ||
                !MeetInTheModel(r, i, distance))
                continue;
            MergeNodeInto(r, i);
            break;
        }
    }
}

void RemoveDuplicateBars()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->WorkFlag = BarTable[b]->Selected[0];
    for (int32_t g = HighestFlaggedBar(); g != 0; g = HighestFlaggedBar()) {
        BarTable[g]->WorkFlag = 0;
        for (int32_t i = BarCount; i >= 1; --i) {
            if (i == g || BarTable[i]->StartNode != BarTable[g]->StartNode ||
                BarTable[i]->EndNode != BarTable[g]->EndNode)
                continue;
            for (int v = 0; v < 3; ++v)
                BarTable[i]->Selected[v] = BarTable[g]->Selected[v];
            BarTable[i]->WorkFlag = BarTable[g]->WorkFlag;
            DeleteBar(g);
            break;
        }
    }
}

void SplitBarsUnderDraggedNodes()
{
    for (int32_t i = 1; i <= NodeCount; ++i) {
        if (!NodeTable[i]->Selected[0])
            continue;
        for (int32_t n = BarCount; n >= 1; --n) {
            const TBarRecord& bar = *BarTable[n];
            if (!bar.Visible || bar.StartNode == i || bar.EndNode == i)
                continue;
            // A node dropped onto a bar's end on the screen was meant for that end, not for the bar: when
            // the end lies behind it (it was not merged) the node stays where it is, rather than being pulled
            // onto the end node and lying twice there.
            const TPoint p = ScreenPointOf(i, 1);
            if (!PixelOnBarInView(1, n, p) || ScreenPointsNear(p, ScreenPointOf(bar.StartNode, 1)) ||
                ScreenPointsNear(p, ScreenPointOf(bar.EndNode, 1)))
                continue;
            const TPoint2D q{NodeTable[i]->ViewPlane[0][0], NodeTable[i]->ViewPlane[0][1]};
            if (PlaceNodeOnBar(i, q, n))
                SplitBarAtNode(n, i, true);
        }
    }
}

} // namespace

bool PixelOnBarInView(int View, int32_t Bar, const TPoint& Pixel)
{
    const TPoint s = ScreenPointOf(BarTable[Bar]->StartNode, View);
    const TPoint e = ScreenPointOf(BarTable[Bar]->EndNode, View);
    const double dx = e.X - s.X, dy = e.Y - s.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0)
        return false;
    const double px = Pixel.X - s.X, py = Pixel.Y - s.Y;
    const double along = (px * dx + py * dy) / length;
    const double across = (py * dx - px * dy) / length;
    return along >= 0 && along <= length && std::fabs(across) <= BarBandHalfWidth;
}

void MergeDraggedNodes()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        EmptyBarHook(b);
    MergeNearNodes();
    for (int32_t b = BarCount; b >= 1; --b)
        if (BarLength(b) < kZeroLengthBar)
            DeleteBar(b);
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->StartNode > BarTable[b]->EndNode)
            ReverseBar(b);
    RemoveDuplicateBars();
    SplitBarsUnderDraggedNodes();
}

} // namespace veltrik
