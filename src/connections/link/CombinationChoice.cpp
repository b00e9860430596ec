#include "connections/link/CombinationChoice.h"

#include <algorithm>

#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "connections/model/TNoeud.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"

namespace veltrik {

namespace {

constexpr int32_t kStartStation = 1;
constexpr int32_t kEndStation = 11;
// Values and thresholds below this (kN, kNm) are taken as nothing at all; the second is the slack of
// the comparison, so that a value equal to the threshold qualifies.
constexpr double kDeadBand = 0.0001;
constexpr double kSlack = 0.00001;

bool MomentFreeType(int32_t Type)
{
    switch (Type) {
    case 25: case 26: case 36: case 37: case 38: case 39: case 301: case 43: case 44: case 45:
        return true;
    default:
        return false;
    }
}

// Whether Bar carries its weak-axis forces in the joint: the first bar of the first member of a weak-axis
// connection of two or more members.
bool WeakAxisBar(const TNoeud& Joint, int32_t Bar)
{
    for (int c = 0; c < Joint.ConnectionCount(); ++c) {
        const TConnexion& con = *Joint.GetConnection(c);
        if (con.GetWeakAxis() && con.BarCount() >= 2 && con.GetBar(0)->GetFirstBar() == Bar)
            return true;
    }
    return false;
}

bool Upper(int Criterion) { return Criterion == ccMaxM || Criterion == ccMaxN || Criterion == ccMaxV; }

} // namespace

std::vector<int32_t> UltimateSeries()
{
    std::vector<int32_t> out;
    if (!ModelResults || !CurrentCombinaties)
        return out;
    const int32_t n = ModelResults->CombinationResults().Count();
    for (int32_t k = 0; k < n; ++k) {
        if (static_cast<size_t>(k) >= CurrentCombinaties->StaticCombinations.size())
            break;
        const TCombinatie* c = CurrentCombinaties->StaticCombinations[static_cast<size_t>(k)].get();
        if (c && c->Kind == ckUltimate)
            out.push_back(k);
    }
    return out;
}

TCombinationChoice::TCombinationChoice() = default;
TCombinationChoice::~TCombinationChoice() = default;

void TCombinationChoice::AddJoint(const TNoeud& Joint)
{
    auto copy = std::make_unique<TNoeud>();
    copy->Assign(Joint);
    FJoints.push_back(std::move(copy));
}

void TCombinationChoice::AddBars(const std::vector<int32_t>& Bars) { FBars.push_back(Bars); }
void TCombinationChoice::AddNode(int32_t NodeNumber) { FNodes.push_back(NodeNumber); }

bool TCombinationChoice::OnlyAxial() const
{
    return std::all_of(FJoints.begin(), FJoints.end(), [](const auto& j) { return j->GetTubular(); });
}

bool TCombinationChoice::NoMoment() const
{
    return !OnlyAxial() && !FJoints.empty() &&
           std::all_of(FJoints.begin(), FJoints.end(), [](const auto& j) { return MomentFreeType(j->GetNodeType()); });
}

void TCombinationChoice::BuildItems(const std::string& NodeText, const std::string& BarsText,
                                    const std::string& BarText)
{
    FSeries = UltimateSeries();
    FItems.clear();
    for (size_t a = 0; a < FNodes.size(); ++a) {
        const std::vector<int32_t>& bars = a < FBars.size() ? FBars[a] : std::vector<int32_t>{};
        const std::string& barsWord = bars.size() == 1 && !BarText.empty() ? BarText : BarsText;
        std::string prefix = NodeText + std::to_string(FNodes[a]) + "  " + barsWord;
        for (size_t b = 0; b < bars.size(); ++b)
            prefix += std::to_string(bars[b]) + (b + 1 < bars.size() ? ", " : " : ");
        for (int32_t k : FSeries) {
            const TResultatenReeks* s = ModelResults->CombinationResults().GetSeries(k + 1, false);
            FItems.push_back(prefix + (s ? s->GetName() : std::string()));
        }
    }
    FChecked.assign(FItems.size(), 0);
    FListBuilt = true;
}

int TCombinationChoice::CheckedCount() const
{
    return static_cast<int>(std::count_if(FChecked.begin(), FChecked.end(), [](uint8_t c) { return c != 0; }));
}

void TCombinationChoice::Invert()
{
    for (uint8_t& c : FChecked)
        c = c ? 0 : 1;
}

void TCombinationChoice::SetSelection(const std::vector<uint8_t>& Flags)
{
    if (Flags.size() == FChecked.size())
        for (size_t i = 0; i < Flags.size(); ++i)
            FChecked[i] = Flags[i] ? 1 : 0;
    else
        std::fill(FChecked.begin(), FChecked.end(), 0);
}

bool TCombinationChoice::SetPercentage(int Criterion, int32_t Value)
{
    if (Criterion < 0 || Criterion >= ccCount || Value < 0 || Value > 100)
        return false;
    Percentages[static_cast<size_t>(Criterion)] = Value;
    return true;
}

TCombinationChoice::TForces TCombinationChoice::BarForces(int Assignment, int32_t Bar, int32_t Series) const
{
    TForces f;
    const TResultatenReeks* s = ModelResults ? ModelResults->CombinationResults().GetSeries(Series + 1, false) : nullptr;
    if (!s || Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return f;
    const TResultatenStaaf* r = s->GetBar(Bar);
    if (!r)
        return f;
    const int32_t station = BarTable[Bar]->StartNode == FNodes[static_cast<size_t>(Assignment)] ? kStartStation : kEndStation;
    const bool weak = WeakAxisBar(*FJoints[static_cast<size_t>(Assignment)], Bar);
    f.N = r->GetN(station);
    f.M = weak ? r->GetMz(station) : r->GetMy(station);
    f.V = weak ? r->GetVy(station) : r->GetVz(station);
    return f;
}

void TCombinationChoice::ApplyCriteria()
{
    const size_t nA = std::min({FNodes.size(), FBars.size(), FJoints.size()});
    const size_t K = nA > 0 ? FBars[0].size() : 0;
    // Extremes per bar position over every assignment and combination; they start at 0, so the largest
    // is never below 0 and the smallest never above 0.
    struct TExtremes {
        double MaxN = 0, MinN = 0, MaxM = 0, MinM = 0, MaxV = 0, MinV = 0;
    };
    std::vector<TExtremes> ext(K);
    for (size_t a = 0; a < nA; ++a)
        for (size_t k = 0; k < K && k < FBars[a].size(); ++k)
            for (int32_t s : FSeries) {
                const TForces f = BarForces(static_cast<int>(a), FBars[a][k], s);
                TExtremes& e = ext[k];
                e.MaxN = std::max(e.MaxN, f.N);
                e.MinN = std::min(e.MinN, f.N);
                e.MaxM = std::max(e.MaxM, f.M);
                e.MinM = std::min(e.MinM, f.M);
                e.MaxV = std::max(e.MaxV, f.V);
                e.MinV = std::min(e.MinV, f.V);
            }
    const bool axial = OnlyAxial();
    const bool noMoment = NoMoment();
    std::array<bool, ccCount> active{};
    active[ccMaxN] = Criteria[ccMaxN];
    active[ccMinN] = Criteria[ccMinN];
    active[ccMaxV] = Criteria[ccMaxV] && !axial;
    active[ccMinV] = Criteria[ccMinV] && !axial;
    active[ccMaxM] = Criteria[ccMaxM] && !axial && !noMoment;
    active[ccMinM] = Criteria[ccMinM] && !axial && !noMoment;

    size_t item = 0;
    for (size_t a = 0; a < nA; ++a)
        for (int32_t s : FSeries) {
            bool on = false;
            for (size_t k = 0; k < K && k < FBars[a].size() && !on; ++k) {
                const TForces f = BarForces(static_cast<int>(a), FBars[a][k], s);
                const TExtremes& e = ext[k];
                for (int c = 0; c < ccCount && !on; ++c) {
                    if (!active[static_cast<size_t>(c)])
                        continue;
                    double x = 0, extreme = 0;
                    switch (c) {
                    case ccMaxM: x = f.M; extreme = e.MaxM; break;
                    case ccMaxN: x = f.N; extreme = e.MaxN; break;
                    case ccMaxV: x = f.V; extreme = e.MaxV; break;
                    case ccMinM: x = f.M; extreme = e.MinM; break;
                    case ccMinN: x = f.N; extreme = e.MinN; break;
                    default: x = f.V; extreme = e.MinV; break;
                    }
                    const double t = Percentages[static_cast<size_t>(c)] / 100.0 * extreme;
                    if (Upper(c))
                        on = (t > kDeadBand || x > kDeadBand) && x + kSlack > t;
                    else
                        on = (t < -kDeadBand || x < -kDeadBand) && x - kSlack < t;
                }
            }
            if (item < FChecked.size())
                FChecked[item] = on ? 1 : 0;
            ++item;
        }
}

void TCombinationChoice::CriterionClicked(int Criterion, std::array<bool, ccCount>& Boxes)
{
    const int partner = Criterion < ccMinM ? Criterion + 3 : Criterion - 3;
    Boxes[static_cast<size_t>(partner)] = Boxes[static_cast<size_t>(Criterion)];
    bool anyPair = false;
    for (int c = 0; c < ccMinM; ++c)
        anyPair = anyPair || (Boxes[static_cast<size_t>(c)] && Boxes[static_cast<size_t>(c + 3)]);
    if (anyPair)
        Criteria = Boxes;
    else
        Boxes = Criteria;
    ApplyCriteria();
}

} // namespace veltrik
