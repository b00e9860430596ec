#include "design/TStavenGroeperenDoorbuiging.h"

#include <algorithm>
#include <cmath>

#include "analysis/TResultaten.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "design/TBendingLength.h"
#include "model/StructureTables.h"
#include "model/TopologySerial.h"

namespace veltrik {

namespace {

// Coordinates and displacements closer than this are equal (m).
constexpr double kSame = 1e-5;
// The cross-product test of collinearity (m²), as for the buckling members.
constexpr double kCollinear = 0.001;
constexpr double kPi = 3.1415926535898;
// A group end moving less than this share of the largest displacement is held by the structure.
constexpr double kHeldShare = 1.0 / 20.0;

double Coordinate(int32_t Node, int Axis)
{
    const TNodeRecord& n = *NodeTable[Node];
    return Axis == 0 ? n.X : Axis == 1 ? n.Y : n.Z;
}

bool OnLine(int32_t a, int32_t b, int32_t p)
{
    const double ax = Coordinate(a, 0), ay = Coordinate(a, 1), az = Coordinate(a, 2);
    const double bx = Coordinate(b, 0), by = Coordinate(b, 1), bz = Coordinate(b, 2);
    const double px = Coordinate(p, 0), py = Coordinate(p, 1), pz = Coordinate(p, 2);
    return std::fabs((py - ay) * (bx - ax) - (px - ax) * (by - ay)) <= kCollinear &&
           std::fabs((bx - ax) * (pz - az) - (px - ax) * (bz - az)) <= kCollinear &&
           std::fabs((by - ay) * (pz - az) - (py - ay) * (bz - az)) <= kCollinear;
}

// Node restrained in the translation of direction Dir (X for 1, Y for 2).
bool HeldBySupport(int32_t Node, int32_t Dir)
{
    return std::fabs(NodeTable[Node]->Support[static_cast<size_t>(Dir - 1)] - SupportRestrained) < kSame;
}

// A digest of what the groups follow from: the nodes with their places and supports, the bars with their
// ends, releases and sections (the held ends come from an analysis of them). Worked out again only when
// the tables may have changed, since the relative deflections ask for it at every station.
uint64_t LiveTablesDigest()
{
    static uint32_t digestedAt = 0;
    static uint64_t digest = 0;
    static bool any = false;
    if (any && digestedAt == TableContentSerial)
        return digest;
    uint64_t h = 1469598103934665603ull; // FNV-1a
    const auto mix = [&h](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    };
    mix(&veltrik::NodeCount, sizeof veltrik::NodeCount);
    mix(&veltrik::BarCount, sizeof veltrik::BarCount);
    for (int32_t n = 1; n <= veltrik::NodeCount; ++n) {
        const TNodeRecord* r = NodeTable[n];
        const bool present = r != nullptr;
        mix(&present, sizeof present);
        if (!r)
            continue;
        mix(&r->X, sizeof r->X), mix(&r->Y, sizeof r->Y), mix(&r->Z, sizeof r->Z);
        mix(r->Support, sizeof r->Support);
    }
    for (int32_t b = 1; b <= veltrik::BarCount; ++b) {
        const TBarRecord* r = BarTable[b];
        const bool present = r != nullptr;
        mix(&present, sizeof present);
        if (!r)
            continue;
        mix(&r->StartNode, sizeof r->StartNode), mix(&r->EndNode, sizeof r->EndNode);
        mix(&r->TieRod, sizeof r->TieRod);
        mix(r->BendingReleaseY, sizeof r->BendingReleaseY), mix(r->BendingReleaseZ, sizeof r->BendingReleaseZ);
        mix(r->Section.Bytes.data(), r->Section.Bytes.size());
    }
    // 0 stands for "never made".
    digest = h == 0 ? 1 : h;
    digestedAt = TableContentSerial;
    any = true;
    return digest;
}

} // namespace

void TStaafgroep::Clear()
{
    FBars.clear();
    FNodes.clear();
    FBox = {};
    StartNode = EndNode = 0;
    StartHeld = EndHeld = 0;
}

void TStaafgroep::Assign(const TStaafgroep& Other)
{
    *this = Other;
}

void TStaafgroep::InitFromBar(int32_t Bar)
{
    Clear();
    if (Bar < 1 || Bar > veltrik::BarCount || !BarTable[Bar])
        return;
    const TBarRecord& b = *BarTable[Bar];
    FBars = {Bar};
    FNodes = {b.StartNode, b.EndNode};
    StartNode = b.StartNode;
    EndNode = b.EndNode;
    ComputeBox();
}

void TStaafgroep::AddBar(int32_t Bar, bool AtFront)
{
    if (ContainsBar(Bar))
        return;
    FBars.insert(AtFront ? FBars.begin() : FBars.end(), Bar);
}

void TStaafgroep::AddNode(int32_t Node, bool AtFront)
{
    if (std::find(FNodes.begin(), FNodes.end(), Node) != FNodes.end())
        return;
    FNodes.insert(AtFront ? FNodes.begin() : FNodes.end(), Node);
}

bool TStaafgroep::ContainsBar(int32_t Bar) const
{
    return std::find(FBars.begin(), FBars.end(), Bar) != FBars.end();
}

int32_t TStaafgroep::Bar(int32_t I) const
{
    return I >= 1 && I <= BarCount() ? FBars[static_cast<size_t>(I - 1)] : 0;
}

int32_t TStaafgroep::Node(int32_t I) const
{
    return I >= 1 && I <= NodeCount() ? FNodes[static_cast<size_t>(I - 1)] : 0;
}

void TStaafgroep::ComputeBox()
{
    if (FNodes.empty()) {
        FBox = {};
        return;
    }
    FBox = {1e30, -1e30, 1e30, -1e30, 1e30, -1e30};
    for (const int32_t n : FNodes) {
        if (n < 1 || n > veltrik::NodeCount || !NodeTable[n])
            continue;
        const double p[3] = {NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z};
        for (size_t k = 0; k < 3; ++k) {
            FBox[2 * k] = std::min(FBox[2 * k], p[k]);
            FBox[2 * k + 1] = std::max(FBox[2 * k + 1], p[k]);
        }
    }
}

int32_t TStaafgroep::FirstBarAndStation(int32_t& Station) const
{
    Station = 1;
    if (FBars.empty())
        return -1;
    const int32_t b = FBars.front();
    Station = b >= 1 && b <= veltrik::BarCount && BarTable[b]->StartNode == StartNode ? 1 : 11;
    return b;
}

int32_t TStaafgroep::LastBarAndStation(int32_t& Station) const
{
    Station = 1;
    if (FBars.empty())
        return -1;
    const int32_t b = FBars.back();
    Station = b >= 1 && b <= veltrik::BarCount && BarTable[b]->StartNode == EndNode ? 1 : 11;
    return b;
}

void TStaafgroep::SplitAt(int32_t K, TStaafgroep& Tail)
{
    const int32_t n = NodeCount();
    if (K <= 1 || K >= n)
        return;
    const size_t k = static_cast<size_t>(K);
    Tail.Clear();
    Tail.FNodes.assign(FNodes.begin() + static_cast<std::ptrdiff_t>(k - 1), FNodes.end());
    Tail.FBars.assign(FBars.begin() + static_cast<std::ptrdiff_t>(k - 1), FBars.end());
    Tail.StartNode = FNodes[k - 1];
    Tail.StartHeld = 1;
    Tail.EndNode = EndNode;
    Tail.EndHeld = EndHeld;
    FNodes.resize(k);
    FBars.resize(k - 1);
    EndNode = FNodes.back();
    EndHeld = 1;
    ComputeBox();
    Tail.ComputeBox();
}

TStavenGroeperenDoorbuiging::TStavenGroeperenDoorbuiging() = default;
TStavenGroeperenDoorbuiging::~TStavenGroeperenDoorbuiging() = default;

void TStavenGroeperenDoorbuiging::Clear()
{
    FGroups[0].clear();
    FGroups[1].clear();
    if (FResults)
        FResults->SetWorkArraysAllocated(false);
    FResults.reset();
    Busy = false;
    FMadeFrom = 0;
}

void TStavenGroeperenDoorbuiging::Assign(const TStavenGroeperenDoorbuiging& Other)
{
    if (&Other == this)
        return;
    Clear();
    for (size_t d = 0; d < 2; ++d)
        for (const auto& g : Other.FGroups[d]) {
            auto copy = std::make_unique<TStaafgroep>();
            copy->Assign(*g);
            FGroups[d].push_back(std::move(copy));
        }
    if (Other.FResults) {
        FResults = std::make_shared<TResultaten>();
        FResults->Assign(*Other.FResults);
        FResults->SetWorkArraysAllocated(false);
    }
    Busy = Other.Busy;
    FMadeFrom = Other.FMadeFrom;
}

std::vector<std::unique_ptr<TStaafgroep>>* TStavenGroeperenDoorbuiging::List(int32_t Dir)
{
    return Dir == 1 || Dir == 2 ? &FGroups[Dir - 1] : nullptr;
}

const std::vector<std::unique_ptr<TStaafgroep>>* TStavenGroeperenDoorbuiging::List(int32_t Dir) const
{
    return Dir == 1 || Dir == 2 ? &FGroups[Dir - 1] : nullptr;
}

int32_t TStavenGroeperenDoorbuiging::GroupCount(int32_t Dir) const
{
    const auto* list = List(Dir);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

TStaafgroep* TStavenGroeperenDoorbuiging::Group(int32_t Dir, int32_t I) const
{
    const auto* list = List(Dir);
    if (!list || I < 1 || I > static_cast<int32_t>(list->size()))
        return nullptr;
    return (*list)[static_cast<size_t>(I - 1)].get();
}

TStaafgroep* TStavenGroeperenDoorbuiging::FindGroupOfBar(int32_t Dir, int32_t Bar) const
{
    const auto* list = List(Dir);
    if (!list)
        return nullptr;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if ((*it)->ContainsBar(Bar))
            return it->get();
    return nullptr;
}

TStaafgroep* TStavenGroeperenDoorbuiging::AddGroup(int32_t Dir, std::unique_ptr<TStaafgroep> Group)
{
    auto* list = List(Dir);
    if (!list || !Group)
        return nullptr;
    list->push_back(std::move(Group));
    // A group is made of the tables that are live when it is added.
    FMadeFrom = LiveTablesDigest();
    return list->back().get();
}

void TStavenGroeperenDoorbuiging::DeleteGroup(int32_t Dir, int32_t I)
{
    auto* list = List(Dir);
    if (!list || I < 1 || I > static_cast<int32_t>(list->size()))
        return;
    list->erase(list->begin() + (I - 1));
}

double TStavenGroeperenDoorbuiging::GroupDisplacement(int32_t Dir, int32_t Bar, int32_t Kind, int32_t Station) const
{
    if (!FResults || Dir < 1 || Dir > 3)
        return 0.0;
    const int32_t series = Kind == 1 ? 2 : Kind == 2 ? 1 : Kind;
    const TResultatenReeks* s = FResults->CombinationResults().GetSeries(series, false);
    const TResultatenStaaf* r = s ? s->GetBar(Bar) : nullptr;
    if (!r)
        return 0.0;
    return Dir == 1   ? r->GetDisplacement1(Station)
           : Dir == 2 ? r->GetDisplacement2(Station)
                      : r->GetDisplacement3(Station);
}

double TStavenGroeperenDoorbuiging::MaxDisplacement(int32_t Dir, int32_t Kind) const
{
    double m = 0.0;
    for (int32_t b = 1; b <= veltrik::BarCount; ++b)
        for (int32_t s = 1; s <= 11; ++s)
            m = std::max(m, std::fabs(GroupDisplacement(Dir, b, Kind, s)));
    return m;
}

bool TStavenGroeperenDoorbuiging::Recalculate()
{
    if (Busy)
        return false;
    Clear();
    Busy = true;
    auto results = std::make_shared<TResultaten>();
    bool ok = false;
    try {
        TBendingLength analysis;
        ok = analysis.ComputeDeflectionResults(*results);
    } catch (...) {
        Busy = false;
        throw;
    }
    if (!ok) {
        Busy = false;
        return false;
    }
    FResults = std::move(results);
    FResults->SetWorkArraysAllocated(false);
    BuildDirection(1);
    BuildDirection(2);
    Busy = false;
    FMadeFrom = LiveTablesDigest();
    return true;
}

bool TStavenGroeperenDoorbuiging::MatchesLiveModel() const
{
    return FMadeFrom != 0 && FMadeFrom == LiveTablesDigest();
}

bool TStavenGroeperenDoorbuiging::RefreshWhenStale()
{
    if (FMadeFrom == 0)
        return false; // never made for this structure: nothing asked for them
    if (MatchesLiveModel())
        return true;
    return Recalculate() && MatchesLiveModel();
}

void TStavenGroeperenDoorbuiging::Merge(int32_t Dir, TStaafgroep& Into, const TStaafgroep& Other, bool AtStart)
{
    (void)Dir;
    const int32_t shared = AtStart ? Into.StartNode : Into.EndNode;
    const bool otherEndsThere = Other.EndNode == shared;
    const int32_t far = otherEndsThere ? Other.StartNode : Other.EndNode;
    const int32_t farHeld = otherEndsThere ? Other.StartHeld : Other.EndHeld;
    // Other's lists from the shared node outwards.
    std::vector<int32_t> bars, nodes;
    for (int32_t i = 1; i <= Other.BarCount(); ++i)
        bars.push_back(Other.Bar(i));
    for (int32_t i = 1; i <= Other.NodeCount(); ++i)
        nodes.push_back(Other.Node(i));
    if (otherEndsThere) {
        std::reverse(bars.begin(), bars.end());
        std::reverse(nodes.begin(), nodes.end());
    }
    for (int32_t b : bars)
        Into.AddBar(b, AtStart);
    for (int32_t n : nodes)
        Into.AddNode(n, AtStart);
    if (AtStart) {
        Into.StartNode = far;
        Into.StartHeld = farHeld;
    } else {
        Into.EndNode = far;
        Into.EndHeld = farHeld;
    }
    Into.ComputeBox();
}

void TStavenGroeperenDoorbuiging::BuildDirection(int32_t Dir)
{
    auto& list = FGroups[Dir - 1];
    list.clear();
    // One group per bar.
    for (int32_t b = 1; b <= veltrik::BarCount; ++b) {
        auto g = std::make_unique<TStaafgroep>();
        g->InitFromBar(b);
        list.push_back(std::move(g));
    }
    // Ends held by a support or by the structure's stiffness.
    const double threshold = MaxDisplacement(Dir, Dir) * kHeldShare;
    for (auto& g : list) {
        const int32_t bar = g->FirstBar();
        if (HeldBySupport(g->StartNode, Dir) || std::fabs(GroupDisplacement(Dir, bar, Dir, 1)) < threshold)
            g->StartHeld = 1;
        if (HeldBySupport(g->EndNode, Dir) || std::fabs(GroupDisplacement(Dir, bar, Dir, 11)) < threshold)
            g->EndHeld = 1;
    }
    const auto count = [&list] { return static_cast<size_t>(list.size()); };
    // Collinear groups that meet at a free end are one.
    for (size_t i = 0; i < count();) {
        TStaafgroep& g = *list[i];
        bool merged = false;
        for (int side = 0; side < 2 && !merged; ++side) {
            const bool atStart = side == 0;
            if (atStart ? g.StartHeld : g.EndHeld)
                continue;
            const int32_t joint = atStart ? g.StartNode : g.EndNode;
            for (size_t j = i + 1; j < count(); ++j) {
                const TStaafgroep& h = *list[j];
                if ((h.StartNode != joint && h.EndNode != joint) || !OnLine(g.StartNode, g.EndNode, h.StartNode) ||
                    !OnLine(g.StartNode, g.EndNode, h.EndNode))
                    continue;
                Merge(Dir, g, h, atStart);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
        if (!merged)
            ++i;
    }
    // A group end on an inner node of another group is held by it (a column end: only from below).
    const auto innerNodeOfSome = [&list](int32_t node) {
        for (const auto& h : list)
            for (int32_t k = 2; k < h->NodeCount(); ++k)
                if (h->Node(k) == node)
                    return true;
        return false;
    };
    for (auto& g : list) {
        const double ys = Coordinate(g->StartNode, 1), ye = Coordinate(g->EndNode, 1);
        if (!g->StartHeld && innerNodeOfSome(g->StartNode) && (Dir == 2 || ys <= ye + kSame))
            g->StartHeld = 1;
        if (!g->EndHeld && innerNodeOfSome(g->EndNode) && (Dir == 2 || ye <= ys + kSame))
            g->EndHeld = 1;
    }
    // Through a joint of several groups the straightest continuation is the same member.
    const int axis = Dir == 1 ? 1 : 0;
    for (size_t i = 0; i < count();) {
        TStaafgroep& g = *list[i];
        bool merged = false;
        for (int side = 0; side < 2 && !merged; ++side) {
            const bool atStart = side == 0;
            if (atStart ? g.StartHeld : g.EndHeld)
                continue;
            const int32_t joint = atStart ? g.StartNode : g.EndNode;
            const int32_t far = atStart ? g.EndNode : g.StartNode;
            const std::array<double, 6>& box = g.GetBox();
            const double lo = box[2 * static_cast<size_t>(axis)], hi = box[2 * static_cast<size_t>(axis) + 1];
            const bool atTop = std::fabs(Coordinate(joint, axis) - hi) < kSame;
            std::vector<size_t> candidates;
            size_t winner = 0;
            double best = kPi;
            for (size_t j = i + 1; j < count(); ++j) {
                const TStaafgroep& h = *list[j];
                if (h.StartNode != joint && h.EndNode != joint)
                    continue;
                candidates.push_back(j);
                const int32_t other = h.StartNode == joint ? h.EndNode : h.StartNode;
                const double c = Coordinate(other, axis);
                const bool continues = atTop ? c >= hi - kSame : c <= lo + kSame;
                if (!continues)
                    continue;
                double ex[3], dx[3], le = 0, ld = 0, dot = 0;
                for (int k = 0; k < 3; ++k) {
                    ex[k] = Coordinate(joint, k) - Coordinate(far, k);
                    dx[k] = Coordinate(other, k) - Coordinate(joint, k);
                    le += ex[k] * ex[k];
                    ld += dx[k] * dx[k];
                    dot += ex[k] * dx[k];
                }
                le = std::sqrt(le), ld = std::sqrt(ld);
                const double angle = le < kSame || ld < kSame ? kPi : std::acos(std::clamp(dot / (le * ld), -1.0, 1.0));
                if (angle < best) {
                    best = angle;
                    winner = j;
                }
            }
            if (winner == 0)
                continue;
            for (size_t j : candidates) {
                if (j == winner)
                    continue;
                TStaafgroep& h = *list[j];
                (h.StartNode == joint ? h.StartHeld : h.EndHeld) = 1;
            }
            Merge(Dir, g, *list[winner], atStart);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(winner));
            merged = true;
        }
        if (!merged)
            ++i;
    }
    // A group free at both ends is cut where another group starts or ends on it.
    const auto endOfAnother = [&list](const TStaafgroep* self, int32_t node) {
        for (const auto& h : list)
            if (h.get() != self && (h->StartNode == node || h->EndNode == node))
                return true;
        return false;
    };
    for (size_t i = count(); i-- > 0;) {
        TStaafgroep* g = list[i].get();
        if (g->StartHeld || g->EndHeld)
            continue;
        for (int32_t k = g->NodeCount(); k >= 1; --k) {
            if (!endOfAnother(g, g->Node(k)))
                continue;
            if (k == g->NodeCount()) {
                g->EndHeld = 1;
            } else if (k > 1) {
                auto tail = std::make_unique<TStaafgroep>();
                g->SplitAt(k, *tail);
                list.push_back(std::move(tail));
                g = list[i].get();
            }
            break;
        }
        for (int32_t k = 1; k <= g->NodeCount(); ++k) {
            if (!endOfAnother(g, g->Node(k)))
                continue;
            if (k == 1) {
                g->StartHeld = 1;
            } else if (k < g->NodeCount()) {
                auto tail = std::make_unique<TStaafgroep>();
                g->SplitAt(k, *tail);
                list.push_back(std::move(tail));
            }
            break;
        }
    }
}

} // namespace veltrik
