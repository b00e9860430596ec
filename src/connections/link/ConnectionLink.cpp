#include "connections/link/ConnectionLink.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "connections/library/TJointLibrary.h"
#include "connections/model/TNoeud.h"
#include "connections/recognition/JointDispatch.h"
#include "connections/recognition/JointRecognisers.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"

namespace veltrik {

namespace {

constexpr double kSupportBand = 0.01;
constexpr int32_t kThumbWidth = 80;
constexpr int32_t kThumbMargin = 25;
constexpr int kMaxGroupBars = 6;

std::unique_ptr<TNoeud> Copy(const TNoeud& j)
{
    auto c = std::make_unique<TNoeud>();
    c->Assign(j);
    return c;
}

bool Supported(int32_t Node)
{
    const TNodeRecord& n = *NodeTable[Node];
    return SupportFixes(n.Support[0]) && SupportFixes(n.Support[1]) && SupportFixes(n.Support[2]);
}

using namespace recognition;
using TRec1 = bool (*)(int32_t, int32_t, TJointOut&);
using TRec2 = bool (*)(int32_t, int32_t, int32_t, TJointOut&);
using TRec3 = bool (*)(int32_t, int32_t, int32_t, int32_t, TJointOut&);
using TRec4 = bool (*)(int32_t, int32_t, int32_t, int32_t, int32_t, TJointOut&);
using TRec5 = bool (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, TJointOut&);
using TRec6 = bool (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, TJointOut&);

// Every recogniser for the group's number of bars, in the order the proposals are listed.
std::vector<std::unique_ptr<TNoeud>> Recognise(int32_t n, const std::vector<int32_t>& b)
{
    std::vector<std::unique_ptr<TNoeud>> out;
    auto take = [&](bool ok, TJointOut& j) {
        if (ok && j)
            out.push_back(std::move(j));
        j.reset();
    };
    TJointOut j;
    switch (b.size()) {
    case 1:
        for (TRec1 r : {TestNoeud10, TestNoeud11})
            take(r(n, b[0], j), j);
        break;
    case 2:
        for (TRec2 r : {TestNoeud20, TestNoeud21, TestNoeud22, TestNoeud23, TestNoeud24, TestNoeud25, TestNoeud26})
            take(r(n, b[0], b[1], j), j);
        break;
    case 3:
        for (TRec3 r : {TestConnexionTube20, TestConnexionTube21, TestNoeud30, TestNoeud31, TestNoeud32, TestNoeud33,
                        TestNoeud34, TestNoeud35, TestNoeud36, TestNoeud37, TestNoeud38, TestNoeud39, TestNoeud301})
            take(r(n, b[0], b[1], b[2], j), j);
        break;
    case 4:
        for (TRec4 r : {TestConnexionTube30, TestConnexionTube31, TestConnexionTube32, TestConnexionTube33,
                        TestConnexionTube34, TestConnexionTube35, TestConnexionTube36, TestConnexionTube37,
                        TestConnexionTube38, TestNoeud40, TestNoeud41, TestNoeud42, TestNoeud43, TestNoeud44,
                        TestNoeud45})
            take(r(n, b[0], b[1], b[2], b[3], j), j);
        break;
    case 5:
        for (TRec5 r : {TestConnexionTube40, TestConnexionTube41})
            take(r(n, b[0], b[1], b[2], b[3], b[4], j), j);
        break;
    case 6:
        for (TRec6 r : {TestConnexionTube50, TestConnexionTube51, TestConnexionTube52, TestConnexionTube53,
                        TestConnexionTube54, TestConnexionTube55})
            take(r(n, b[0], b[1], b[2], b[3], b[4], b[5], j), j);
        break;
    default:
        break;
    }
    return out;
}

} // namespace

struct TConnectionLink::NoeudsPossibles {
    int32_t NodeNumber = 0;
    std::vector<int32_t> Bars;
    bool FromLibrary = false;
    std::vector<std::unique_ptr<TNoeud>> Joints;
    std::vector<int32_t> JointIndices;
    int32_t ElementIndex = -1;
    std::string LibraryName;
};

bool SupportFixes(double Value) { return !(Value > -kSupportBand && Value < kSupportBand); }

int32_t ProposalAtX(int32_t D, int32_t X, int32_t N)
{
    const int32_t k = (D - kThumbMargin - X) / kThumbWidth; // C++ division truncates toward zero
    const int32_t i = N - k - 1;
    return i >= 0 && i < N ? i : -1;
}

std::string StiffnessText(double Value)
{
    if (Value > 1e20)
        return "inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", Value);
    return buf;
}

TConnectionLink::TConnectionLink() = default;
TConnectionLink::~TConnectionLink() = default;

bool TConnectionLink::BuildNodeGroups()
{
    NodeGroups.clear();
    if (SelectedBars.empty())
        return false;
    auto meets = [](int32_t bar, int32_t node) {
        return BarTable[bar]->StartNode == node || BarTable[bar]->EndNode == node;
    };
    auto otherMeets = [&](size_t self, int32_t node) {
        for (size_t k = 0; k < SelectedBars.size(); ++k)
            if (k != self && meets(SelectedBars[k], node))
                return true;
        return false;
    };
    std::vector<int32_t> nodes;
    auto add = [&](int32_t n) {
        if (std::find(nodes.begin(), nodes.end(), n) == nodes.end())
            nodes.push_back(n);
    };
    for (size_t i = 0; i < SelectedBars.size(); ++i) {
        const int32_t b = SelectedBars[i];
        if (b < 1 || b > BarCount || !BarTable[b])
            continue;
        const int32_t s = BarTable[b]->StartNode, e = BarTable[b]->EndNode;
        if (Supported(s) && !otherMeets(i, s))
            add(s);
        if (Supported(e) && !otherMeets(i, e))
            add(e);
        if (otherMeets(i, s))
            add(s);
        if (otherMeets(i, e))
            add(e);
    }
    for (int32_t n : nodes) {
        BarresRegroupees g;
        g.NodeNumber = n;
        for (int32_t b : SelectedBars)
            if (b >= 1 && b <= BarCount && BarTable[b] && meets(b, n))
                g.Bars.push_back(b);
        NodeGroups.push_back(std::move(g));
    }
    return !NodeGroups.empty();
}

bool TConnectionLink::BuildElementList()
{
    Elements.clear();
    std::vector<NoeudsPossibles> candidates;
    const TJointLibrary* library = LiveJointLibrary();
    for (const BarresRegroupees& g : NodeGroups) {
        if (g.Bars.empty() || g.Bars.size() > kMaxGroupBars)
            continue;
        NoeudsPossibles p;
        p.NodeNumber = g.NodeNumber;
        p.Bars = g.Bars;
        std::array<int32_t, 6> six{-1, -1, -1, -1, -1, -1};
        std::copy(g.Bars.begin(), g.Bars.end(), six.begin());
        TNoeud* stored = nullptr;
        std::string name;
        if (library && library->GetCommonEntry(g.NodeNumber, six, stored, name) && stored) {
            p.FromLibrary = true;
            p.Joints.push_back(Copy(*stored));
            p.LibraryName = name;
            std::array<int32_t, 9> nine{-1, -1, -1, -1, -1, -1, -1, -1, -1};
            std::copy(six.begin(), six.end(), nine.begin());
            int32_t node = p.NodeNumber;
            if (CheckJointAgainstModel(*p.Joints[0], node, nine))
                p.NodeNumber = node;
        } else {
            p.Joints = Recognise(g.NodeNumber, g.Bars);
        }
        candidates.push_back(std::move(p));
    }
    if (std::none_of(candidates.begin(), candidates.end(), [](const auto& p) { return !p.Joints.empty(); }))
        return false;

    // Distinct joints: equal ones share an index, a completely defined joint always stays apart.
    std::vector<std::unique_ptr<TNoeud>> distinct;
    for (NoeudsPossibles& p : candidates)
        for (const auto& j : p.Joints) {
            int32_t found = -1;
            for (size_t d = 0; d < distinct.size() && found < 0; ++d) {
                bool reversed = false;
                if (!distinct[d]->GetCompletelyDefined() && !j->GetCompletelyDefined() &&
                    distinct[d]->Matches(*j, false, reversed))
                    found = static_cast<int32_t>(d);
            }
            if (found < 0) {
                distinct.push_back(Copy(*j));
                found = static_cast<int32_t>(distinct.size()) - 1;
            }
            p.JointIndices.push_back(found);
        }

    // Element numbers: a candidate joins the first earlier one whose proposals are the same set.
    int32_t counter = -1;
    for (size_t p = 0; p < candidates.size(); ++p) {
        bool joined = false;
        for (size_t q = 0; q < p && !joined; ++q) {
            const auto& qi = candidates[q].JointIndices;
            const auto& pi = candidates[p].JointIndices;
            if (qi.size() != pi.size())
                continue;
            if (std::all_of(qi.begin(), qi.end(), [&](int32_t x) { return std::find(pi.begin(), pi.end(), x) != pi.end(); })) {
                candidates[p].ElementIndex = candidates[q].ElementIndex;
                joined = true;
            }
        }
        if (!joined)
            candidates[p].ElementIndex = candidates[p].Joints.empty() ? -1 : ++counter;
    }

    Elements.resize(static_cast<size_t>(counter + 1));
    for (NoeudsPossibles& p : candidates) {
        if (p.Joints.empty() || p.ElementIndex < 0)
            continue;
        ElementListeFinal& E = Elements[static_cast<size_t>(p.ElementIndex)];
        if (E.Joints.empty()) {
            E.FromLibrary = p.FromLibrary;
            E.Name = p.LibraryName;
            for (const auto& j : p.Joints)
                E.Joints.push_back(Copy(*j));
            E.CurrentJoint = 0;
        }
        E.Places.push_back({p.NodeNumber, p.Bars});
    }

    // Library elements of one name become one element.
    for (size_t p = 0; p + 1 < Elements.size(); ++p) {
        if (!Elements[p].FromLibrary)
            continue;
        size_t q = p + 1;
        while (q < Elements.size()) {
            if (Elements[q].Name == Elements[p].Name) {
                for (auto& place : Elements[q].Places)
                    Elements[p].Places.push_back(std::move(place));
                Elements.erase(Elements.begin() + static_cast<std::ptrdiff_t>(q));
            } else {
                ++q;
            }
        }
    }
    for (size_t r = 0; r < Elements.size(); ++r) {
        ElementListeFinal& E = Elements[r];
        E.Criteria = {};
        E.NewEntry = false;
        for (auto& j : E.Joints)
            j->BuildSketches();
        ResetCombinationChoice(static_cast<int>(r));
        E.Calculated = E.InLibrary = E.Assigned = false;
        E.LibraryIndex = -1;
    }
    return true;
}

void TConnectionLink::ResetCombinationChoice(int Row)
{
    if (Row < 0 || Row >= static_cast<int>(Elements.size()))
        return;
    ElementListeFinal& E = Elements[static_cast<size_t>(Row)];
    E.CombinationsChosen = false;
    E.Selection.clear();
    E.Percentages = {};
}

TElementState TConnectionLink::ElementState(int Row) const
{
    TElementState s;
    if (Row < 0 || Row >= static_cast<int>(Elements.size()))
        return s;
    const ElementListeFinal& E = Elements[static_cast<size_t>(Row)];
    if (E.Joints.empty() || !E.CombinationsChosen) {
        s.CalculateEnabled = false;
        return s;
    }
    s.SaveShown = true;
    s.Images[0] = true;
    if (!E.Calculated)
        return s;
    s.Images[1] = true;
    s.ChooseEnabled = false;
    s.CalculateEnabled = false;
    s.StiffnessShown = true;
    s.StoreEnabled = true;
    if (E.InLibrary) {
        s.Images[2] = true;
        s.AssignEnabled = true;
        s.Images[3] = E.Assigned;
    }
    return s;
}

bool TConnectionLink::ChooseProposal(int Row, int32_t Index, const std::function<bool()>& Confirm)
{
    if (Row < 0 || Row >= static_cast<int>(Elements.size()))
        return false;
    ElementListeFinal& E = Elements[static_cast<size_t>(Row)];
    if (Index < 0 || Index >= static_cast<int32_t>(E.Joints.size()) || Index == E.CurrentJoint)
        return false;
    if (E.Calculated && !(Confirm && Confirm()))
        return false;
    E.CombinationsChosen = E.Calculated = E.InLibrary = E.Assigned = false;
    E.CurrentJoint = Index;
    return true;
}

} // namespace veltrik
