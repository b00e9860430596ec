// The calculation core: storing solved load cases and combinations in ModelResults, and the variant load
// cases of load groups whose load cases act in patterns.

#include "analysis/TRekenhart.h"

#include <cmath>
#include <exception>

#include "analysis/TConstructieBalk.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "analysis/TVakwerkStaaf.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {
void ShowStorageException(const char* Header, const std::exception& e)
{
    ShowMessage(std::string(Header) + "\n\r" + e.what());
}

// The results of one node: reactions, moments and rotations (translations stay 0; the bars carry them).
// nullptr when all six reactions are 0.
std::unique_ptr<TResultatenKnoop> NodeRecord(const TRekenhart& Core, int32_t Node, int32_t Column)
{
    auto record = std::make_unique<TResultatenKnoop>();
    record->SetReactionX(Core.GetReaction(Node, "RX", Column));
    record->SetReactionY(Core.GetReaction(Node, "RY", Column));
    record->SetReactionZ(Core.GetReaction(Node, "RZ", Column));
    record->SetMomentX(Core.GetReaction(Node, "MX", Column));
    record->SetMomentY(Core.GetReaction(Node, "MY", Column));
    record->SetMomentZ(Core.GetReaction(Node, "MZ", Column));
    record->SetRotationX(Core.GetNodeRx(Node, Column));
    record->SetRotationY(Core.GetNodeRy(Node, Column));
    record->SetRotationZ(Core.GetNodeRz(Node, Column));
    for (int c = 1; c <= 6; ++c)
        if (record->GetReactionComponent(c) != 0.0)
            return record;
    return nullptr;
}
// The loads of one column on one element, as the element takes them.
struct TElementLoads {
    std::vector<const TLijnLast*> Lines;
    std::vector<const TPuntLastopLijn*> Points;
};

// The loads of Loads on element E in the terms of the moment diagram Moment (0: M_y, from the forces along
// local z; 1: M_z, from those along local y), with the force's and the point moment's sense relative to the
// diagram given. False where a distributed moment acts in the diagram's plane (then its slope is no shear).
bool DiagramLoadsOf(const TConstructieBalk& E, const TElementLoads& Loads, int Moment, double ForceSense,
                    double MomentSense, TDiagramLoads& Out)
{
    Out = {};
    const double L = E.Length;
    for (const TLijnLast* load : Loads.Lines) {
        TVec3 qS{load->QxA, load->QyA, load->QzA}, qE{load->QxB, load->QyB, load->QzB};
        TVec3 mS{load->M[0], load->M[1], load->M[2]}, mE{load->M[3], load->M[4], load->M[5]};
        if (load->Kind != 0) {
            qS = E.LocalAxes.ToLocal(qS);
            qE = E.LocalAxes.ToLocal(qE);
            mS = E.LocalAxes.ToLocal(mS);
            mE = E.LocalAxes.ToLocal(mE);
        }
        if ((Moment == 0 ? mS.Y : mS.Z) != 0.0 || (Moment == 0 ? mE.Y : mE.Z) != 0.0)
            return false;
        const double q1 = Moment == 0 ? qS.Z : qS.Y, q2 = Moment == 0 ? qE.Z : qE.Y;
        if ((q1 != 0.0 || q2 != 0.0) && L - load->b > load->a)
            Out.Spreads.push_back({load->a, L - load->b, ForceSense * q1, ForceSense * q2});
    }
    for (const TPuntLastopLijn* load : Loads.Points) {
        TVec3 F{load->Fx, load->Fy, load->Fz}, M{load->Mx, load->My, load->Mz};
        if (load->Kind != 0) {
            F = E.LocalAxes.ToLocal(F);
            M = E.LocalAxes.ToLocal(M);
        }
        const double force = Moment == 0 ? F.Z : F.Y, moment = Moment == 0 ? -M.Y : M.Z;
        if (force != 0.0 || moment != 0.0)
            Out.Points.push_back({Moment == 0 ? load->x3 : load->x2, ForceSense * force, MomentSense * moment});
    }
    return true;
}

// The loads of the bar whose element E carries Record, in the terms of its moment diagrams: the senses of
// the element's load conventions against the diagrams are taken where the diagram the loads give runs
// through the stations of the record. Not known where no sense fits (the moments of a second-order run
// hold the axial force's share as well, a tapered bar's are integrated numerically).
TBarLoads BarLoadsOf(const TConstructieBalk& E, const TElementLoads& Loads, const TResultatenStaaf& Record)
{
    TBarLoads result;
    if (!(E.Length > 0))
        return result;
    constexpr int kMoment[2] = {brqMy, brqMz};
    constexpr int kSlope[2] = {brqVz, brqVy};
    for (int m = 0; m < 2; ++m) {
        std::array<double, 11> stations{};
        for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
            stations[static_cast<size_t>(s - 1)] = Record.At(kMoment[m], s);
        bool fits = false;
        for (const double force : {1.0, -1.0}) {
            for (const double moment : {1.0, -1.0}) {
                TDiagramLoads loads;
                if (!DiagramLoadsOf(E, Loads, m, force, moment, loads))
                    return {};
                if (LoadsFitStations(loads, stations[0], Record.At(kSlope[m], 1), stations, E.Length / 10)) {
                    result.Diagram[static_cast<size_t>(m)] = std::move(loads);
                    fits = true;
                    break;
                }
            }
            if (fits)
                break;
        }
        if (!fits)
            return {};
    }
    result.Known = true;
    return result;
}

} // namespace

std::unique_ptr<TResultatenReeks> TRekenhart::BuildSeries(int32_t Column, const std::string& Name, bool Guarded)
{
    auto series = std::make_unique<TResultatenReeks>(Name, false);
    auto bars = [&] {
        series->SetBarCount(veltrik::BarCount);
        // The column's loads by element, for the diagrams between the stations.
        std::vector<TElementLoads> loads(static_cast<size_t>(ElementCount()) + 1);
        if (Column >= 0 && static_cast<size_t>(Column) < FLineLoads.size()) {
            for (const TLijnLast& load : FLineLoads[static_cast<size_t>(Column)])
                if (load.Element >= 1 && load.Element <= ElementCount())
                    loads[static_cast<size_t>(load.Element)].Lines.push_back(&load);
            for (const TPuntLastopLijn& load : FPointLoads[static_cast<size_t>(Column)])
                if (load.Element >= 1 && load.Element <= ElementCount())
                    loads[static_cast<size_t>(load.Element)].Points.push_back(&load);
        }
        TElementStationForces forces{};
        std::array<TVec3, 11> points{};
        for (int32_t k = 1, count = FStoredBars ? static_cast<int32_t>(FStoredBars->size()) : veltrik::BarCount;
             k <= count; ++k) {
            const int32_t b = FStoredBars ? (*FStoredBars)[static_cast<size_t>(k - 1)] : k;
            if (b < 1 || b > veltrik::BarCount)
                continue;
            auto record = std::make_unique<TResultatenStaaf>();
            const int32_t element = ElementOfBar(b);
            if (element == 0) {
                series->SetBar(b, std::move(record));
                continue;
            }
            ElementDisplacements(element, Column, points);
            ElementSectionForces(element, Column, forces);
            for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s) {
                record->SetDisplacement1(s, points[s - 1].X);
                record->SetDisplacement2(s, points[s - 1].Y);
                record->SetDisplacement3(s, points[s - 1].Z);
                const TStationForceRecord& f = forces[s - 1];
                record->SetN(s, f[svN]);
                record->SetVy(s, f[svVy]);
                record->SetVz(s, f[svVz]);
                record->SetMt(s, f[svMt]);
                record->SetMy(s, f[svMy]);
                record->SetMz(s, f[svMz]);
                record->SetStressMyMinus(s, f[svStress7]);
                record->SetStressMyPlus(s, f[svStress8]);
                record->SetStressMzPlus(s, f[svStress9]);
                record->SetStressMzMinus(s, f[svStress10]);
            }
            const TConstructieBalk& e = ElementAt(element);
            TBarLoads barLoads = e.Pieces.empty() && static_cast<size_t>(element) < loads.size()
                                     ? BarLoadsOf(e, loads[static_cast<size_t>(element)], *record)
                                     : TBarLoads{};
            series->SetBar(b, std::move(record));
            series->SetBarLoads(b, std::move(barLoads));
            // The series is not published yet, so an event sees the results as they were; the first series
            // after the start also touches fresh memory.
            PassEventsWhenDue(static_cast<size_t>(k));
        }
    };
    auto nodes = [&] {
        series->SetNodeCount(veltrik::NodeCount);
        if (FStoredBars)
            return;
        for (int32_t n = 1; n <= veltrik::NodeCount; ++n)
            if (auto record = NodeRecord(*this, n, Column))
                series->SetNode(n, std::move(record));
    };
    if (!Guarded) {
        bars();
        nodes();
        return series;
    }
    try {
        bars();
    } catch (const std::exception& e) {
        ShowStorageException("Exception while saving results for beams", e);
    }
    try {
        nodes();
    } catch (const std::exception& e) {
        ShowStorageException("Exception while saving results for nodes", e);
    }
    return series;
}

bool TRekenhart::StoreLoadCaseResults(int32_t First, int32_t Last, int32_t KeepThrough)
{
    TResultatenLastenReeksen& stored = InitializeModelResults().LoadCaseResults();
    for (int32_t c = First; c <= Last; ++c) {
        if (First != Last)
            FStatus->SetBarPosition(TStatusBar::ProgressBar1,
                                    static_cast<int>(std::lround(100.0 * (c - First + 1) / (Last - First + 1))));
        if (c < 1 || c > FLoadCaseCount + 1 || FCaseLayouts[c].Stored)
            continue;
        if (c <= KeepThrough && c <= stored.Count() && stored.GetSeries(c, false))
            continue;
        auto series = BuildSeries(c, FCaseLayouts[c].Name, true);
        try {
            InitializeModelResults().LoadCaseResults().SetSeries(c, std::move(series));
        } catch (const std::exception& e) {
            ShowStorageException("Exception in Resultaten.GeefResultatenGroepen.StelResultatenReeks", e);
        }
        // A large structure's series takes a good part of a second: the window gets its events between them.
        FStatus->ProcessEvents();
    }
    return true;
}

void TRekenhart::StoreCombinationResults(int32_t Index, const std::string& Name)
{
    auto series = BuildSeries(WorkColumn(), Name, false);
    InitializeModelResults().CombinationResults().SetSeries(Index, std::move(series));
}

bool TRekenhart::SuperposedTerms(const TCombinatie& W, std::vector<std::pair<const TResultatenReeks*, double>>& Terms)
{
    Terms.clear();
    // A tension-only bar reads zero where it is compressed: not a linear result, so it is not summed.
    for (const auto& e : FElements)
        if (e->Kind() == TElementKind::ekTruss && static_cast<const TVakwerkStaaf&>(*e).IsTensionOnly())
            return false;
    TResultatenLastenReeksen& cases = InitializeModelResults().LoadCaseResults();
    for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
        const double zg = W.MaxFactor[g] * W.PsiFactor[g];
        if (zg == 0.0 || FGroupLayouts[g].CaseCount <= 0 || W.SubCaseIndex[g] == 0)
            continue;
        const uint8_t type = W.GroupModes[g], kind = FGroupLayouts[g].Kind;
        if ((type != gkPlain && type != gkSeparate) || (kind != gkPlain && kind != gkSeparate))
            return false;
        const int32_t c = W.SubCaseIndex[g];
        const TResultatenReeks* series =
            c >= 1 && c <= cases.Count() ? cases.GetSeries(c, false) : nullptr;
        if (!series || series->IsEnvelope() || series->BarCount() != veltrik::BarCount ||
            series->NodeCount() != veltrik::NodeCount)
            return false;
        Terms.emplace_back(series, zg);
    }
    return true;
}

bool TRekenhart::CanSuperposeCombination(const TCombinatie& W)
{
    // A factor on a variant group rebuilds its variants for the factor while the work column is loaded.
    for (int32_t g = 0; g < CoreLoadGroupCount; ++g)
        if (W.MaxFactor[g] * W.PsiFactor[g] != 0.0 && W.GroupModes[g] != gkPlain && W.GroupModes[g] != gkSeparate)
            return false;
    std::vector<std::pair<const TResultatenReeks*, double>> terms;
    return SuperposedTerms(W, terms);
}

bool TRekenhart::StoreSuperposedCombination(int32_t Index, const TCombinatie& W)
{
    std::vector<std::pair<const TResultatenReeks*, double>> terms;
    if (!SuperposedTerms(W, terms))
        return false;
    auto sum = std::make_unique<TResultatenReeks>(W.Name, false);
    sum->SetBarCount(veltrik::BarCount);
    sum->SetNodeCount(veltrik::NodeCount);
    sum->AddScaledSum(terms, FStoredBars);
    // Bars no load case reaches hold zeros, as the work column gives them.
    for (int32_t b = 1; b <= veltrik::BarCount && !FStoredBars; ++b)
        if (!sum->GetBar(b))
            sum->SetBar(b, std::make_unique<TResultatenStaaf>());
    InitializeModelResults().CombinationResults().SetSeries(Index, std::move(sum));
    return true;
}

// --- Variant load cases ------------------------------------------------------------------------------------

void TRekenhart::AddLoadCases(int32_t Count)
{
    if (Count <= 0)
        return;
    FVariantCount = Count;
    const size_t size = static_cast<size_t>(FLoadCaseCount + Count) + 2;
    // The former work column starts empty as well; its layout stays.
    FLineLoads[FLoadCaseCount + 1].clear();
    FNodeForces[FLoadCaseCount + 1].clear();
    FPointLoads[FLoadCaseCount + 1].clear();
    FNodeForces.resize(size);
    FLineLoads.resize(size);
    FPointLoads.resize(size);
    FCaseLayouts.resize(size);
    FLoadCaseCount += Count;
    for (auto& s : FSupports)
        s->SetLoadCaseCount(FLoadCaseCount);
    // The pieces and springs of the second list take the count too, so that line loads copied onto
    // pieces find room in every new load case.
    for (const auto* list : {&FElements, &FSecondElements})
        for (const auto& e : *list)
            e->SetLoadCaseCount(FLoadCaseCount);
    const int32_t rows = 6 * NodeCount();
    FSystem.SetSize(rows, FBandWidth, FLoadCaseCount + 1);
    FFactor.SetSize(rows, FBandWidth, FLoadCaseCount + 1);
}

void TRekenhart::ClearLoadCaseLoads(int32_t Case)
{
    CaseList(FLineLoads, Case).clear();
    CaseList(FPointLoads, Case).clear();
}

bool TRekenhart::MakeVariantLoadCases(bool Iterate, int32_t Group, double X, double Y, int32_t& Counter,
                                      bool Regenerate)
{
    try {
        TLayoutBelastingsGroep g = GetLoadGroupLayout(Group);
        if (g.Kind == gkPatterns || g.Kind == gkMultimodal || g.Kind == gkEachAlone) {
            if (Iterate) {
                FStatus->ShowSecondArea(true);
                std::string text = CoreText(MsgBuildingVariants);
                if (const size_t at = text.find("%s"); at != std::string::npos)
                    text.replace(at, 2, g.Name);
                FStatus->SetText(TStatusItem::StatusLabel, text);
                if (Regenerate)
                    FGroupLoadSets[Group].reset();
                std::unique_ptr<TLastenSetList> sets = BuildLoadSets(Group, X, Y);
                const int32_t m = static_cast<int32_t>(sets->size());
                g.VariantCount = m;
                if (m > 0) {
                    if (!Regenerate)
                        g.FirstVariant = (FLoadCaseCount - FVariantCount + 1) + Counter;
                    g.LastVariant = g.FirstVariant + m - 1;
                    for (int32_t k = 1; k <= m; ++k) {
                        const int32_t w = g.FirstVariant + k - 1;
                        FStatus->SetBarPosition(TStatusBar::ProgressBar1, static_cast<int>(std::lround(k * 100.0 / m)));
                        ++Counter;
                        if (!FStatus->ContinueRun())
                            return false;
                        TLayoutBelastingsGeval layout;
                        layout.Stored = false, layout.Iterate = true, layout.Name = g.Name, layout.LoadGroup = Group;
                        SetLoadCaseLayout(w, layout);
                        ClearLoadCaseLoads(w);
                        const TLastenSet& set = (*sets)[k - 1];
                        std::array<double, 12> F{};
                        for (int32_t j = 1; j <= g.CaseCount; ++j) {
                            const double factor = set.GetFactor(j);
                            if (factor == 0.0)
                                continue;
                            const int32_t c = g.FirstCase + j - 1;
                            for (const TLijnLast& load : std::vector<TLijnLast>(FLineLoads.at(c))) {
                                const TLijnLast scaled = CopyLineLoadScaled(load, factor);
                                ApplyLineLoad(LoadElement(load.Element), w, scaled, F);
                                FLineLoads[w].push_back(scaled);
                            }
                            for (const TPuntLastopLijn& load : std::vector<TPuntLastopLijn>(FPointLoads.at(c))) {
                                const TPuntLastopLijn scaled = CopyPointLoadScaled(load, factor);
                                ApplyPointLoad(ElementAt(load.Element), w, scaled, F);
                                FPointLoads[w].push_back(scaled);
                            }
                        }
                        for (int32_t r = 1; r <= FSystem.RowCount(); ++r) {
                            double u = 0.0, f = 0.0;
                            for (int32_t j = 1; j <= g.CaseCount; ++j) {
                                const double factor = set.GetFactor(j);
                                u += factor * FFactor.GetRhs(r, g.FirstCase + j - 1);
                                f += factor * FSystem.GetRhs(r, g.FirstCase + j - 1);
                            }
                            FFactor.SetRhs(r, w, u);
                            FSystem.SetRhs(r, w, f);
                        }
                        TResultatenLastenReeksen& cases = InitializeModelResults().LoadCaseResults();
                        if (w <= cases.Count())
                            cases.FreeSeries(w);
                        StoreLoadCaseResults(w, w);
                    }
                }
                g.FactorX = X, g.FactorY = Y;
                FGroupLoadSets[Group] = std::move(sets);
                g.LoadSets = FGroupLoadSets[Group].get();
                SetLoadGroupLayout(Group, g);
            } else {
                g.VariantCount = 1;
                if (!Regenerate)
                    g.FirstVariant = (FLoadCaseCount - FVariantCount + 1) + Counter;
                g.LastVariant = g.FirstVariant;
                SetLoadGroupLayout(Group, g);
                MakeGroupEnvelope(Group, Regenerate, X, Y);
                TLayoutBelastingsGeval layout;
                layout.Stored = true, layout.Iterate = false, layout.Name = g.Name, layout.LoadGroup = Group;
                SetLoadCaseLayout(g.FirstVariant, layout);
                ++Counter;
                g.FactorX = X, g.FactorY = Y;
                SetLoadGroupLayout(Group, g);
            }
        }
        FStoredCount = FLoadCaseCount - (FVariantCount - Counter);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {
// Adds one quantity of an item to the envelope: a positive value counts u times to the maximum and v times
// to the minimum, a negative one the other way round.
inline void AddToEnvelope(double x, double u, double v, double& Minimum, double& Maximum)
{
    if (x > 0.0) {
        Maximum += u * x;
        Minimum += v * x;
    } else if (x < 0.0) {
        Minimum += u * x;
        Maximum += v * x;
    }
}

// Node values that take part in an envelope: reactions, moments and rotations.
constexpr int kEnvelopeNodePositions[] = {3, 4, 5, 6, 7, 8, 9, 10, 11};
} // namespace

void TRekenhart::MakeGroupEnvelope(int32_t Group, bool Regenerate, double X, double Y)
{
    const TLayoutBelastingsGroep g = GetLoadGroupLayout(Group);
    const bool multimodal = CurrentCombinaties && CurrentCombinaties->MultimodalCount() > 0;
    if (!(g.Kind == gkPatterns || g.Kind == gkEachAlone || (g.Kind == gkMultimodal && multimodal)))
        return;
    TResultatenLastenReeksen& cases = InitializeModelResults().LoadCaseResults();
    std::vector<const TResultatenReeks*> items;
    for (int32_t j = 0; j < g.CaseCount; ++j)
        items.push_back(cases.GetSeries(g.FirstCase + j, true));
    if (items.empty() || !items[0])
        return;
    const int32_t bars = items[0]->BarCount(), nodes = items[0]->NodeCount();
    if (Regenerate && g.LastVariant <= cases.Count())
        cases.FreeSeries(g.LastVariant);

    auto envelope = std::make_unique<TResultatenReeks>(items[0]->GetName(), true);
    envelope->SetBarCount(bars);
    envelope->SetNodeCount(nodes);
    if (g.Kind == gkEachAlone) {
        envelope->Assign(*items[0]);
        for (size_t j = 1; j < items.size(); ++j)
            if (items[j])
                envelope->MergeEnvelope(*items[j]);
        if (!envelope->IsEnvelope())
            envelope->MergeEnvelope(*items[0]);
    } else {
        const double u = g.Kind == gkMultimodal ? 1.0 : X;
        const double v = g.Kind == gkMultimodal ? 0.3 : Y;
        for (const TResultatenReeks* item : items) {
            if (!item)
                continue;
            for (int32_t b = 1; b <= std::min(bars, item->BarCount()); ++b) {
                const TResultatenStaaf* x = item->GetBar(b);
                if (!x)
                    continue;
                if (!envelope->GetBar(b)) {
                    envelope->SetBar(b, std::make_unique<TResultatenStaaf>());
                    envelope->SetBarMax(b, std::make_unique<TResultatenStaaf>());
                }
                TResultatenStaaf* lo = envelope->GetBar(b);
                TResultatenStaaf* hi = envelope->GetBarMax(b);
                envelope->AddTermToPeaks(b, *item, u, v);
                for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
                    for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s) {
                        const auto quantity = static_cast<TBarResultQuantity>(q);
                        double mn = lo->Get(quantity, s), mx = hi->Get(quantity, s);
                        AddToEnvelope(x->Get(quantity, s), u, v, mn, mx);
                        lo->Set(quantity, s, mn);
                        hi->Set(quantity, s, mx);
                    }
                envelope->DropCoveredPeaks(b);
            }
            for (int32_t n = 1; n <= std::min(nodes, item->NodeCount()); ++n) {
                const TResultatenKnoop* x = item->GetNode(n);
                if (!x)
                    continue;
                if (!envelope->GetNode(n)) {
                    envelope->SetNode(n, std::make_unique<TResultatenKnoop>());
                    envelope->SetNodeMax(n, std::make_unique<TResultatenKnoop>());
                }
                TResultatenKnoop* lo = envelope->GetNode(n);
                TResultatenKnoop* hi = envelope->GetNodeMax(n);
                for (int p : kEnvelopeNodePositions)
                    AddToEnvelope(x->At(p), u, v, lo->At(p), hi->At(p));
            }
        }
        if (g.Kind == gkMultimodal) {
            TResultatenReeks mirrored(envelope->GetName(), true);
            mirrored.Assign(*envelope);
            mirrored.Negate();
            envelope->MergeEnvelope(mirrored);
        }
    }
    cases.SetSeries(g.LastVariant, std::move(envelope));
}

} // namespace veltrik
