#include "input/VisibilityAndGrouping.h"

#include <cmath>
#include <map>
#include <vector>

#include "base/MainWindowLink.h"
#include "design/DesignResults.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TDiafragma.h"
#include "model/TableEditing.h"

namespace veltrik {

namespace {

// An axis along which a bar extends less than this takes no part in its line parameter (m).
constexpr double kNoExtent = 1e-4;
// A node off the line across such an axis by less than this still lies on it (m).
constexpr double kAcrossTolerance = 0.001;
// Line parameters closer than this are one.
constexpr double kParameterTolerance = 1e-4;

bool IsSelected(const uint8_t (&Selected)[3], int32_t View)
{
    return View >= 1 && View <= 3 && Selected[View - 1] != 0;
}

void Deselect(uint8_t (&Selected)[3])
{
    Selected[0] = Selected[1] = Selected[2] = 0;
}

template <typename F> void ForEachDiaphragm(F f)
{
    if (!AnalyseModel)
        return;
    for (int32_t i = 1; i <= AnalyseModel->DiaphragmCount(); ++i)
        if (TDiafragma* d = AnalyseModel->Diaphragm(i))
            f(*d);
}

// The bars' member numbers, bar 1 first.
std::vector<int32_t> MemberNumbers()
{
    std::vector<int32_t> numbers;
    numbers.reserve(static_cast<size_t>(BarCount));
    for (int32_t b = 1; b <= BarCount; ++b)
        numbers.push_back(BarTable[b]->MemberNumber);
    return numbers;
}

// Whether the bars form other members than Before: a member number may change, the bars it holds may not.
bool MembersChanged(const std::vector<int32_t>& Before)
{
    std::map<int32_t, int32_t> oldToNew, newToOld;
    for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) <= Before.size(); ++b) {
        const int32_t was = Before[static_cast<size_t>(b - 1)], now = BarTable[b]->MemberNumber;
        if (oldToNew.try_emplace(was, now).first->second != now || newToOld.try_emplace(now, was).first->second != was)
            return true;
    }
    return false;
}

// The member checks ran over the members as they were: their buckling lengths and the positions along the
// member rest on them. Checks of other members are not the engineer's any more.
void DropChecksOfOldMembers(const std::vector<int32_t>& Before)
{
    if (!MemberChecksDone || !MembersChanged(Before))
        return;
    ClearDesignResults(false);
    MainWindowLink().RedrawWindow(3);
}

} // namespace

bool NodeOnBarLine(int32_t Node, int32_t I)
{
    const TBarRecord& bar = *BarTable[I];
    if (Node == bar.StartNode || Node == bar.EndNode)
        return true;
    const TNodeRecord& a = *NodeTable[bar.StartNode];
    const TNodeRecord& b = *NodeTable[bar.EndNode];
    const TNodeRecord& n = *NodeTable[Node];
    const double d[3] = {b.X - a.X, b.Y - a.Y, b.Z - a.Z};
    const double e[3] = {n.X - a.X, n.Y - a.Y, n.Z - a.Z};
    double sum = 0;
    int along = 0;
    for (int k = 0; k < 3; ++k)
        if (std::fabs(d[k]) > kNoExtent) {
            sum += e[k] / d[k];
            ++along;
        }
    // A bar without extent gives no line: only its own end nodes lie on it.
    if (along == 0)
        return false;
    const double mean = sum / along;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(d[k]) <= kNoExtent) {
            if (!(std::fabs(e[k]) < kAcrossTolerance))
                return false;
        } else if (!(std::fabs(e[k] / d[k] - mean) < kParameterTolerance)) {
            return false;
        }
    }
    return true;
}

void GroupSelectedBars()
{
    const std::vector<int32_t> before = MemberNumbers();
    bool any = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b]->Selected[0])
            continue;
        BarTable[b]->MemberNumber = 0;
        any = true;
    }
    for (int32_t i = 1; i <= BarCount; ++i) {
        TBarRecord& bar = *BarTable[i];
        if (!bar.Selected[0] || bar.MemberNumber != 0)
            continue;
        bar.MemberNumber = NextMemberGroupNumber();
        for (int32_t j = 1; j <= BarCount; ++j) {
            TBarRecord& other = *BarTable[j];
            if (j == i || !other.Selected[0] || other.MemberNumber != 0)
                continue;
            if (NodeOnBarLine(other.StartNode, i) && NodeOnBarLine(other.EndNode, i))
                other.MemberNumber = bar.MemberNumber;
        }
    }
    // The member numbers are stored with the bars and set the buckling lengths of the member checks; every
    // selected bar has a new one now.
    if (any)
        MarkModelChanged();
    DropChecksOfOldMembers(before);
}

void UngroupSelectedBars()
{
    const std::vector<int32_t> before = MemberNumbers();
    bool any = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b]->Selected[0])
            continue;
        BarTable[b]->MemberNumber = NextMemberGroupNumber();
        any = true;
    }
    if (any)
        MarkModelChanged();
    DropChecksOfOldMembers(before);
}

void HideSelected(int32_t View)
{
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        if (!IsSelected(bar.Selected, View))
            continue;
        bar.Visible = 0;
        Deselect(bar.Selected);
    }
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (IsSelected(NodeTable[n]->Selected, View))
            NodeTable[n]->Visible = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (!bar.Visible)
            continue;
        NodeTable[bar.StartNode]->Visible = 1;
        NodeTable[bar.EndNode]->Visible = 1;
    }
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (!NodeTable[n]->Visible)
            Deselect(NodeTable[n]->Selected);
    ForEachDiaphragm([](TDiafragma& d) {
        if (d.Selected())
            d.SetVisible(false);
    });
}

void HideUnselected(int32_t View)
{
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        if (IsSelected(bar.Selected, View))
            continue;
        bar.Visible = 0;
        Deselect(bar.Selected);
    }
    for (int32_t n = 1; n <= NodeCount; ++n) {
        TNodeRecord& node = *NodeTable[n];
        if (IsSelected(node.Selected, View))
            continue;
        node.Visible = 0;
        Deselect(node.Selected);
    }
    ForEachDiaphragm([](TDiafragma& d) {
        if (!d.Selected())
            d.SetVisible(false);
    });
}

void ShowAllElements()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Visible = 1;
    for (int32_t n = 1; n <= NodeCount; ++n)
        NodeTable[n]->Visible = 1;
    ForEachDiaphragm([](TDiafragma& d) { d.SetVisible(true); });
}

} // namespace veltrik
