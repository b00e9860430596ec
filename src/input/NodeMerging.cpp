#include "input/NodeMerging.h"

#include <cmath>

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

void MergeNearNodes()
{
    for (int32_t i = 1; i <= NodeCount; ++i)
        NodeTable[i]->WorkFlag = NodeTable[i]->Selected[0];
    // One merge per round; each round clears one flag, so the node count bounds the rounds.
    for (int32_t r = HighestFlaggedNode(); r != 0; r = HighestFlaggedNode()) {
        NodeTable[r]->WorkFlag = 0;
        const TPoint rp = ScreenPointOf(r, 1);
        for (int32_t i = NodeCount; i >= 1; --i) {
            if (i == r || !NodeTable[i]->Visible || !ScreenPointsNear(rp, ScreenPointOf(i, 1)))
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
            if (!PixelOnBarInView(1, n, ScreenPointOf(i, 1)))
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
