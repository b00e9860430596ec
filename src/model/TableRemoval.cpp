#include "model/TableRemoval.h"

#include <cstring>
#include <vector>

#include "base/MainWindowLink.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TopologySerial.h"

namespace veltrik {

namespace {

void RemoveNonPlanarDiaphragms()
{
    TDiafragmaList& list = AnalyseModel->Diaphragms();
    for (int32_t i = list.DiaphragmCount(); i >= 1; --i) {
        TDiafragma* d = list.Diaphragm(i);
        if (!d->IsPlanarPolygon())
            list.RemoveDiaphragm(d);
    }
}

// While DeleteSelectedBars runs: the number of bar ends at each node (index = node number), so that a
// deletion need not scan every remaining bar for the use of its end nodes.
std::vector<int32_t>* ActiveEndCounts = nullptr;

bool NodeUsedByABar(int32_t node)
{
    if (ActiveEndCounts)
        return (*ActiveEndCounts)[static_cast<size_t>(node)] > 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->StartNode == node || BarTable[b]->EndNode == node)
            return true;
    return false;
}

void DeleteAllLoadsOfNode(int32_t node)
{
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        DeleteNodeLoads(node, g);
}

} // namespace

void RemoveCraneRunwayPathsOfBar(int32_t Bar, int32_t Group)
{
    IMainWindowLink& window = MainWindowLink();
    // Each removal takes one path away, so the count bounds the passes.
    for (int32_t pass = window.CraneRunwayPathCount(Group); pass > 0; --pass) {
        bool held = false;
        for (int32_t p = 0; p < window.CraneRunwayPathCount(Group) && !held; ++p)
            held = window.PathContainsBar(Bar, p, Group);
        if (!held)
            return;
        window.RemoveCraneRunwayPath(Bar, Group);
    }
}

void DeleteNodeLoads(int32_t Node, int32_t Group)
{
    if (Node < 1 || Node > NodeCount || Group < 1 || Group > LoadGroupChainCount)
        return;
    NodeTable[Node]->ClearChain(Group);
    AnalyseModel->LoadDescent().ClearNodeChainEntries(Node, Group);
}

void DeleteBarLoads(int32_t Bar, int32_t Group)
{
    if (Bar < 1 || Bar > BarCount || Group < 1 || Group > LoadGroupChainCount)
        return;
    RemoveCraneRunwayPathsOfBar(Bar, Group);
    BarTable[Bar]->ClearChain(Group);
    AnalyseModel->LoadDescent().ClearBarChainEntries(Bar, Group);
}

void RemoveBarRecord(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount)
        return;
    delete BarTable[Bar];
    std::memmove(&BarTable[Bar], &BarTable[Bar + 1], sizeof(TBarRecord*) * static_cast<size_t>(BarCount - Bar));
    BarTable[BarCount] = nullptr;
    --BarCount;
    RaiseTopologySerial();
    TDiafragmaList& list = AnalyseModel->Diaphragms();
    for (int32_t i = 1; i <= list.DiaphragmCount(); ++i) {
        TDiafragma* d = list.Diaphragm(i);
        while (d->ContainsBar(Bar))
            d->RemoveBar(Bar);
        d->RenumberBarsAfter(Bar);
    }
    MainWindowLink().LowerCraneRunwayPathBars(Bar);
    AnalyseModel->LoadDescent().RemoveBarRow(Bar);
}

void RemoveNodeRecord(int32_t Node)
{
    if (Node < 1 || Node > NodeCount)
        return;
    delete NodeTable[Node];
    std::memmove(&NodeTable[Node], &NodeTable[Node + 1], sizeof(TNodeRecord*) * static_cast<size_t>(NodeCount - Node));
    NodeTable[NodeCount] = nullptr;
    --NodeCount;
    RaiseTopologySerial();
    TDiafragmaList& list = AnalyseModel->Diaphragms();
    for (int32_t i = 1; i <= list.DiaphragmCount(); ++i) {
        TDiafragma* d = list.Diaphragm(i);
        d->RemoveNode(Node);
        d->RenumberNodesAfter(Node);
    }
    // No bar ends above the node that was the last one.
    if (Node <= NodeCount)
        for (int32_t b = 1; b <= BarCount; ++b) {
            TBarRecord& bar = *BarTable[b];
            if (bar.StartNode > Node)
                --bar.StartNode;
            if (bar.EndNode > Node)
                --bar.EndNode;
        }
    if (ActiveEndCounts && Node < static_cast<int32_t>(ActiveEndCounts->size()))
        ActiveEndCounts->erase(ActiveEndCounts->begin() + Node);
    MainWindowLink().LowerCraneRunwayPathNodes(Node);
    AnalyseModel->LoadDescent().RemoveNodeRow(Node);
}

void DeleteBar(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount)
        return;
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        DeleteBarLoads(Bar, g);
    int32_t s = BarTable[Bar]->StartNode;
    int32_t e = BarTable[Bar]->EndNode;
    RemoveBarRecord(Bar);
    if (ActiveEndCounts) {
        --(*ActiveEndCounts)[static_cast<size_t>(s)];
        --(*ActiveEndCounts)[static_cast<size_t>(e)];
    }
    if (!NodeUsedByABar(s)) {
        DeleteAllLoadsOfNode(s);
        RemoveNodeRecord(s);
        if (e > s)
            --e;
        else if (e == s)
            e = 0;
    }
    if (e >= 1 && !NodeUsedByABar(e)) {
        DeleteAllLoadsOfNode(e);
        RemoveNodeRecord(e);
    }
    RemoveNonPlanarDiaphragms();
}

void DeleteSelectedBars()
{
    MainWindowLink().DiscardResults(-1, -1);
    std::vector<int32_t> endCounts(static_cast<size_t>(NodeCount) + 1, 0);
    for (int32_t b = 1; b <= BarCount; ++b) {
        ++endCounts[static_cast<size_t>(BarTable[b]->StartNode)];
        ++endCounts[static_cast<size_t>(BarTable[b]->EndNode)];
    }
    {
        struct TEndCountsInUse {
            explicit TEndCountsInUse(std::vector<int32_t>& counts) { ActiveEndCounts = &counts; }
            ~TEndCountsInUse() { ActiveEndCounts = nullptr; }
        } inUse(endCounts);
        for (int32_t b = BarCount; b >= 1; --b)
            if (BarTable[b]->Selected[0])
                DeleteBar(b);
    }
    for (int v = 0; v < 3; ++v)
        SelectedBarCounts[v] = SelectedNodeCounts[v] = 0;
    for (int32_t n = 1; n <= NodeCount; ++n)
        std::memset(NodeTable[n]->Selected, 0, sizeof NodeTable[n]->Selected);
    AnalyseModel->RebuildSectionUsage(true);
    IMainWindowLink& window = MainWindowLink();
    window.RedrawAllWindows();
    window.RebuildUsedSectionsMenu();
    window.RebuildUsedMaterialsMenu();
}

} // namespace veltrik
