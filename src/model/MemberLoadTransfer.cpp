// The loads of a member whose bar changed length in the bar dialog: what the bar lost goes to the
// neighbouring bar of the member, and continuing pieces of one load are joined again.

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "model/BarGeometry.h"
#include "model/BarLoadTransfer.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"

namespace veltrik {

namespace {

constexpr double kLoadGap = 1e-5;       // m: loads this close meet; a cut this long is handed on
constexpr double kSameIntensity = 1e-5; // per m
constexpr double kNodeStayed = 0.001;   // m per axis
constexpr double kVerticalPlanExtent = 1e-10;
constexpr int kFlagRows = LoadGroupChainCount;
constexpr int kFlagColumns = 50;

// The items handed to a bar during one edit of a member (group x position in the receiving chain), and the
// bar that received last. Cleared when the edit reaches the member's first bar.
std::array<std::array<bool, kFlagColumns>, kFlagRows> HandedOn{};
int32_t LastReceiver = 0;
std::array<bool, kFlagRows> GroupHandedOn{};

bool IsMemberLoadKind(char k)
{
    switch (k) {
    case 'x':
    case 'X':
    case 'y':
    case 'Y':
    case 'z':
    case 'Z':
    case 'U':
    case 'V':
    case 'W':
    case 'p':
    case 'P':
    case 'm':
    case 'M':
        return true;
    default:
        return false;
    }
}

bool IsJoinableKind(char k)
{
    return (k >= 'U' && k <= 'Z') || (k >= 'x' && k <= 'z');
}

bool VerticalBar(int32_t bar)
{
    const TVector3 s = NodePoint(BarTable[bar]->StartNode), e = NodePoint(BarTable[bar]->EndNode);
    return std::fabs(s.x - e.x) + std::fabs(s.z - e.z) < kVerticalPlanExtent;
}

bool StartNodeMoved(int32_t bar)
{
    const int32_t s = BarTable[bar]->StartNode;
    if (s < 1 || s > UndoNodeCount || !UndoNodeTable[s])
        return false;
    const TNodeRecord& now = *NodeTable[s];
    const TNodeRecord& before = *UndoNodeTable[s];
    return std::fabs(now.X - before.X) > kNodeStayed || std::fabs(now.Y - before.Y) > kNodeStayed ||
           std::fabs(now.Z - before.Z) > kNodeStayed;
}

int32_t LastSelectedBar()
{
    for (int32_t b = BarCount; b >= 1; --b)
        if (BarTable[b]->Selected[0])
            return b;
    return 0;
}

bool IsFirstBarOfSelectedMember(int32_t bar)
{
    const int32_t last = LastSelectedBar();
    if (last == 0)
        return false;
    const int32_t member = BarTable[last]->MemberNumber;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->MemberNumber == member)
            return b == bar;
    return false;
}

// The same full-length uniform load (kind and intensities) lies on every other bar of the member as the
// undo snapshot holds them.
bool SameLoadOnWholeMember(int32_t bar, int32_t group, const TBarLoadItemData& item)
{
    if (std::fabs(LoadValue(item, 1)) >= kLoadGap || std::fabs(LoadValue(item, 2)) >= kLoadGap)
        return false;
    const int32_t member = BarTable[bar]->MemberNumber;
    for (int32_t b = 1; b <= UndoBarCount; ++b) {
        if (b == bar || !UndoBarTable[b] || UndoBarTable[b]->MemberNumber != member)
            continue;
        bool found = false;
        for (const TBarLoadItem* i = UndoBarTable[b]->LoadChain[group - 1]; i && !found; i = i->Next)
            found = i->Kind == item.Kind && std::fabs(LoadValue(*i, 1)) < kLoadGap &&
                    std::fabs(LoadValue(*i, 2)) < kLoadGap && LoadValue(*i, 3) == LoadValue(item, 3) &&
                    LoadValue(*i, 4) == LoadValue(item, 4);
        if (!found)
            return false;
    }
    return true;
}

bool LoadOutsideBar(const TBarLoadItemData& item, double L)
{
    if (IsPointLoadKind(item.Kind))
        return LoadValue(item, 1) > L || LoadValue(item, 1) < 0;
    return LoadValue(item, 1) + LoadValue(item, 2) >= L;
}

// The intensities of a load handed to a bar running the other way change sign for these kinds.
bool TurnsOnReversal(char k, bool barVertical)
{
    return k == 'U' || (k == 'W' && barVertical) || (k == 'V' && !barVertical);
}

struct THandOn {
    bool AtStart = false; // the cut part lies at Bar's start node
    bool Whole = false;   // the load lies wholly in the lost part
    double Cut = 0;       // c
    double L = 0, S = 0;  // Bar's new length and its shortening
    // The item before the change and the new intensity at the moved node of the part that stays.
    TBarLoadItemData Old{};
    double NewQAtNode = 0;
};

void HandOnTo(int32_t bar, int32_t j, int32_t group, int32_t item, const THandOn& h)
{
    const TBarRecord& jb = *BarTable[j];
    const int32_t node = h.AtStart ? BarTable[bar]->StartNode : BarTable[bar]->EndNode;
    // j continues Bar in its direction when it ends at Bar's start node or starts at Bar's end node.
    const bool sameWay = h.AtStart ? jb.EndNode == node : jb.StartNode == node;
    const double l = BarLength(j);
    const TBarLoadItemData& o = h.Old;
    const char k = o.Kind;
    const double a = LoadValue(o, 1), b = LoadValue(o, 2), q1 = LoadValue(o, 3), q2 = LoadValue(o, 4);
    TBarLoadItemData n = o;
    if (IsPointLoadKind(k)) {
        // The point lies Cut before the node on j (start case) or Cut past it (end case).
        const bool fromJStart = h.AtStart ? !sameWay : sameWay;
        SetLoadValue(n, 1, fromJStart ? h.Cut : l - h.Cut);
        SetLoadValue(n, 2, AbsolutePointPosition);
    } else {
        // Values in j's direction as if j continued Bar; turned below when it runs the other way.
        double na = 0, nb = 0, n1 = q1, n2 = q2;
        if (h.Whole) {
            if (h.AtStart) {
                na = a + l - h.S;
                nb = b - h.L;
            } else {
                na = a - h.L;
                nb = b + l - h.S;
            }
        } else if (h.AtStart) {
            na = l - h.Cut;
            nb = 0;
            n1 = q1;
            n2 = h.NewQAtNode;
        } else {
            na = 0;
            nb = l - h.Cut;
            n1 = h.NewQAtNode;
            n2 = q2;
        }
        if (!sameWay) {
            std::swap(na, nb);
            std::swap(n1, n2);
            if (TurnsOnReversal(k, VerticalBar(bar))) {
                n1 = -n1;
                n2 = -n2;
            }
        }
        SetLoadValue(n, 1, na);
        SetLoadValue(n, 2, nb);
        SetLoadValue(n, 3, n1);
        SetLoadValue(n, 4, n2);
    }
    TBarLoadItem*& head = BarTable[j]->LoadChain[group - 1];
    AppendToChain(head, n);
    const int32_t position = ChainLength(head);
    Tlastenklasse& store = AnalyseModel->LoadDescent();
    store.SyncBarRow(j);
    auto entry = std::make_unique<TLastendaling>();
    if (const TLastendaling* source = store.BarEntry(bar, group, item))
        entry->Assign(*source);
    store.SetBarEntry(j, group, position, std::move(entry));
    if (position >= 1 && position <= kFlagColumns)
        HandedOn[group - 1][position - 1] = true;
    LastReceiver = j;
    GroupHandedOn[group - 1] = true;
    MergeContinuingLoads(group, j);
}

void HandOnToNeighbours(int32_t bar, int32_t group, int32_t item, const THandOn& h)
{
    const int32_t member = BarTable[bar]->MemberNumber;
    const int32_t node = h.AtStart ? BarTable[bar]->StartNode : BarTable[bar]->EndNode;
    for (int32_t j = 1; j <= BarCount; ++j)
        if (j != bar && BarTable[j]->MemberNumber == member &&
            (BarTable[j]->StartNode == node || BarTable[j]->EndNode == node))
            HandOnTo(bar, j, group, item, h);
}

TBarLoadItem* ItemAt(int32_t bar, int32_t group, int32_t position)
{
    TBarLoadItem* i = BarTable[bar]->LoadChain[group - 1];
    for (int32_t k = 1; i && k < position; ++k)
        i = i->Next;
    return i;
}

double Slope(const TBarLoadItemData& i, double L)
{
    const double span = L - LoadValue(i, 1) - LoadValue(i, 2);
    return span != 0 ? std::fabs((LoadValue(i, 3) - LoadValue(i, 4)) / span) : 0;
}

// Joins one pair; false when there is none.
bool JoinOnePair(int32_t group, int32_t bar, double L)
{
    std::vector<TBarLoadItem*> items;
    for (TBarLoadItem* i = BarTable[bar]->LoadChain[group - 1]; i; i = i->Next)
        items.push_back(i);
    for (size_t p = 0; p < items.size(); ++p)
        for (size_t r = 0; r < items.size(); ++r) {
            if (p == r)
                continue;
            const TBarLoadItem& first = *items[p]; // the load that ends where the other starts
            const TBarLoadItem& second = *items[r];
            if (first.Kind != second.Kind || !IsJoinableKind(first.Kind))
                continue;
            if (std::fabs(LoadValue(second, 1) - (L - LoadValue(first, 2))) >= kLoadGap ||
                std::fabs(LoadValue(first, 4) - LoadValue(second, 3)) >= kSameIntensity ||
                std::fabs(Slope(first, L) - Slope(second, L)) >= kSameIntensity)
                continue;
            TBarLoadItemData joined = first;
            SetLoadValue(joined, 2, LoadValue(second, 2));
            SetLoadValue(joined, 4, LoadValue(second, 4));
            SetLoadValue(joined, 5, 0);
            // The joined load keeps the load descent of the later item of the chain.
            const int32_t later = static_cast<int32_t>(std::max(p, r)) + 1;
            const int32_t earlier = static_cast<int32_t>(std::min(p, r)) + 1;
            Tlastenklasse& store = AnalyseModel->LoadDescent();
            auto entry = std::make_unique<TLastendaling>();
            if (const TLastendaling* e = store.BarEntry(bar, group, later))
                entry->Assign(*e);
            DeleteBarLoadItem(bar, group, later);
            DeleteBarLoadItem(bar, group, earlier);
            AppendToChain(BarTable[bar]->LoadChain[group - 1], joined);
            store.SyncBarRow(bar);
            store.SetBarEntry(bar, group, ChainLength(BarTable[bar]->LoadChain[group - 1]), std::move(entry));
            return true;
        }
    return false;
}

} // namespace

bool InSelectedMember(int32_t Bar, int32_t Count)
{
    const int32_t member = BarTable[Bar]->MemberNumber;
    int32_t sharing = 0;
    for (int32_t b = 1; b <= Count; ++b) {
        if (BarTable[b]->MemberNumber != member)
            continue;
        ++sharing;
        if (b != Bar && BarTable[b]->Selected[0])
            return true;
    }
    return BarTable[Bar]->Selected[0] && sharing > 1;
}

void MergeContinuingLoads(int32_t Group, int32_t Bar)
{
    const double L = BarLength(Bar);
    // Each join takes one item away, so the chain's length bounds the passes.
    for (int32_t pass = ChainLength(BarTable[Bar]->LoadChain[Group - 1]); pass > 0; --pass)
        if (!JoinOnePair(Group, Bar, L))
            return;
}

void AdjustMemberLoadsAfterLengthChange(int32_t Bar, double OldLength)
{
    const bool firstOfMember = IsFirstBarOfSelectedMember(Bar);
    if (firstOfMember) {
        for (auto& row : HandedOn)
            row.fill(false);
        GroupHandedOn.fill(false);
        LastReceiver = 0;
    }
    const double L = BarLength(Bar);
    if (L == OldLength)
        return;
    const double s = OldLength - L;
    const bool startMoved = StartNodeMoved(Bar);
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g) {
        for (int32_t position = 1; TBarLoadItem* item = ItemAt(Bar, g, position); ++position) {
            if (!IsMemberLoadKind(item->Kind) || SameLoadOnWholeMember(Bar, g, *item))
                continue;
            if (position <= kFlagColumns && HandedOn[g - 1][position - 1] && LastReceiver == Bar)
                continue;
            THandOn h;
            h.Old = *item;
            h.L = L;
            h.S = s;
            h.AtStart = startMoved;
            const bool point = IsPointLoadKind(item->Kind);
            const double a = LoadValue(*item, 1), b = LoadValue(*item, 2);
            const double q1 = LoadValue(*item, 3), q2 = LoadValue(*item, 4);
            const double loaded = OldLength - a - b;
            bool handOn = false;
            if (startMoved) {
                if (a < s) {
                    h.Cut = s - a;
                    h.Whole = !point && b >= L;
                    if (point) {
                        SetLoadValue(*item, 1, a - s);
                    } else if (b < L) {
                        SetLoadValue(*item, 1, 0);
                        h.NewQAtNode = loaded != 0 ? q1 + (s - a) * (q2 - q1) / loaded : q1;
                        SetLoadValue(*item, 3, h.NewQAtNode);
                    }
                } else {
                    SetLoadValue(*item, 1, a - s);
                }
                handOn = h.Cut > kLoadGap;
            } else if (point) {
                h.Cut = a - L;
                handOn = h.Cut > kLoadGap;
            } else {
                if (b < s) {
                    h.Cut = s - b;
                    h.Whole = a >= L;
                    if (a < L) {
                        SetLoadValue(*item, 2, 0);
                        h.NewQAtNode = loaded != 0 ? q2 + (s - b) * (q1 - q2) / loaded : q2;
                        SetLoadValue(*item, 4, h.NewQAtNode);
                    }
                } else {
                    SetLoadValue(*item, 2, b - s);
                }
                handOn = h.Cut > kLoadGap || a > L;
            }
            if (handOn)
                HandOnToNeighbours(Bar, g, position, h);
            if (LoadOutsideBar(*item, L)) {
                DeleteBarLoadItem(Bar, g, position);
                --position;
            }
        }
    }
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        if (GroupHandedOn[g - 1])
            MergeContinuingLoads(g, Bar);
}

} // namespace veltrik
