// The calculation core: the static run. Every load case is solved once with one factorisation and stored;
// each combination is then either superposed from the stored solutions (first order) or rebuilt in the
// work column and iterated (nonlinear effects), and same-named combination series merge into envelopes.

#include "analysis/TRekenhart.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "analysis/TConstructieBalk.h"
#include "analysis/TRandvoorwaarde.h"
#include "analysis/TResultaten.h"
#include "analysis/TVakwerkStaaf.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "model/TCombinaties.h"
#include "model/TCombinatie.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {
// Factor of a group in a combination and its second factor.
double GroupFactor(const TCombinatie& W, int32_t g) { return W.MaxFactor[g] * W.PsiFactor[g]; }
double GroupFactor2(const TCombinatie& W, int32_t g) { return W.MinFactor[g] * W.PsiFactor[g]; }

bool MultimodalCombinationsExist() { return CurrentCombinaties && CurrentCombinaties->MultimodalCount() > 0; }

std::string ReplaceFirst(std::string Text, const std::string& Pattern, const std::string& Value)
{
    if (const size_t at = Text.find(Pattern); at != std::string::npos)
        Text.replace(at, Pattern.size(), Value);
    return Text;
}
} // namespace

bool TRekenhart::NeedsIteration() const
{
    if (FSecondOrder || FImperfection)
        return true;
    auto* self = const_cast<TRekenhart*>(this);
    for (int32_t c = 1; c <= FLoadCaseCount; ++c)
        for (int32_t e = 1; e <= ElementCount(); ++e) {
            TConstructieBalk& bar = *FElements[e - 1];
            if (bar.Kind() != TElementKind::ekTruss || !static_cast<TVakwerkStaaf&>(bar).IsTensionOnly())
                continue;
            if (!self->TrussBarInTension(bar, c, false))
                return true;
        }
    for (int32_t c = 1; c <= FLoadCaseCount; ++c)
        for (const auto& s : FSupports)
            if (s->Supported[1] && s->NoUplift && self->GetReaction(s->Node, "RY", c) > 0.0)
                return true;
    return CombinationTurnsOneSidedElements();
}

bool TRekenhart::CombinationTurnsOneSidedElements() const
{
    // Every load case has its tension-only bars stretched and its no-uplift supports pressed. A sum of
    // such cases at positive factors keeps them so; a negative factor can compress a bar or lift a
    // support although no load case does. Such a combination, summed with the bar or support still in
    // K, would show forces of one state and displacements of another: the run must iterate it.
    std::vector<const TConstructieBalk*> bars;
    for (const auto& e : FElements)
        if (e->Kind() == TElementKind::ekTruss && static_cast<const TVakwerkStaaf&>(*e).IsTensionOnly())
            bars.push_back(e.get());
    std::vector<const TRandvoorwaarde*> supports;
    for (const auto& s : FSupports)
        if (s->Supported[1] && s->NoUplift)
            supports.push_back(s.get());
    if (bars.empty() && supports.empty())
        return false;
    // The worst value of a sum over the combination's groups: a separate group takes whichever of its
    // load cases is worst (the least for Least, else the greatest).
    auto worstSum = [&](const TCombinatie& W, bool Least, auto&& Value) {
        double total = 0.0;
        for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
            const TLayoutBelastingsGroep& layout = FGroupLayouts[g];
            const double z = GroupFactor(W, g);
            if (layout.CaseCount <= 0 || z == 0.0)
                continue;
            const int32_t last = W.GroupModes[g] == gkSeparate ? layout.FirstCase + layout.CaseCount - 1
                                                                : layout.FirstCase;
            double worst = z * Value(layout.FirstCase);
            for (int32_t c = layout.FirstCase + 1; c <= last; ++c)
                worst = Least ? std::min(worst, z * Value(c)) : std::max(worst, z * Value(c));
            total += worst;
        }
        return total;
    };
    for (const auto& W : FCombinations) {
        bool negative = false, plainOnly = true;
        for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
            if (FGroupLayouts[g].CaseCount <= 0 || GroupFactor(*W, g) == 0.0)
                continue;
            const uint8_t type = W->GroupModes[g];
            negative = negative || GroupFactor(*W, g) < 0.0 || GroupFactor2(*W, g) < 0.0;
            plainOnly = plainOnly && (type == gkPlain || type == gkSeparate);
        }
        if (!negative)
            continue;
        // Variant groups are not a plain sum of the solved columns: iterate.
        if (!plainOnly)
            return true;
        for (const TConstructieBalk* bar : bars) {
            // A temperature load makes the force other than the elongation says: iterate.
            for (int32_t c = 1; c <= FLoadCaseCount; ++c) {
                TVec3 t;
                bar->GetLoadCaseTemperatures(c, t);
                if (std::fabs(t.X) > 1e-9)
                    return true;
            }
            if (worstSum(*W, true, [&](int32_t c) { return TrussBarElongationStress(*bar, c); }) <= -0.1)
                return true;
        }
        for (const TRandvoorwaarde* s : supports)
            if (worstSum(*W, false, [&](int32_t c) { return GetReaction(s->Node, "RY", c); }) > 0.0)
                return true;
    }
    return false;
}

bool TRekenhart::MayNeedIteration() const
{
    if (FSecondOrder || FImperfection)
        return true;
    for (const auto& e : FElements)
        if (e->Kind() == TElementKind::ekTruss && static_cast<const TVakwerkStaaf&>(*e).IsTensionOnly())
            return true;
    for (const auto& s : FSupports)
        if (s->Supported[1] && s->NoUplift)
            return true;
    return false;
}

bool TRekenhart::ExpandCombinations()
{
    for (auto& W : FCombinations)
        for (int32_t g = 0; g < CoreLoadGroupCount; ++g)
            W->SubCaseIndex[g] = FGroupLayouts[g].FirstCase;
    const bool multimodal = MultimodalCombinationsExist();
    bool changed = true;
    while (changed) {
        changed = false;
        const size_t count = FCombinations.size();
        for (size_t i = 0; i < FCombinations.size() && !changed; ++i) {
            const int position = static_cast<int>(std::lround(static_cast<double>(i + 1) / count * 100.0));
            FStatus->SetBarPosition(TStatusBar::Progress, position);
            if (!FStatus->ContinueRun())
                return false;
            TCombinatie& W = *FCombinations[i];
            for (int32_t g = 0; g < CoreLoadGroupCount && !changed; ++g) {
                const TLayoutBelastingsGroep& layout = FGroupLayouts[g];
                if (layout.CaseCount <= 0 || W.SubCaseExpanded[g])
                    continue;
                int32_t n = 0, first = 0;
                const uint8_t type = W.GroupModes[g];
                if (type == gkMultimodal && W.PsiFactor[g] != 0.0 && multimodal) {
                    first = layout.FirstVariant;
                    n = W.MaxFactor[g] == W.MinFactor[g] ? 1 : layout.VariantCount;
                } else if (type == gkSeparate && W.MaxFactor[g] != 0.0 && W.PsiFactor[g] != 0.0) {
                    first = layout.FirstCase;
                    n = layout.CaseCount;
                } else if ((type == gkPatterns || type == gkEachAlone) && W.MaxFactor[g] != 0.0 &&
                           W.PsiFactor[g] != 0.0) {
                    first = layout.FirstVariant;
                    n = W.MaxFactor[g] == W.MinFactor[g] ? 1 : layout.VariantCount;
                } else
                    continue;
                W.SubCaseExpanded[g] = 1;
                W.SubCaseIndex[g] = first;
                for (int32_t m = n; m >= 2; --m) {
                    auto copy = std::make_unique<TCombinatie>();
                    copy->Assign(W);
                    copy->SubCaseIndex[g] = first + m - 1;
                    FCombinations.insert(FCombinations.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(copy));
                }
                changed = true;
            }
        }
    }
    return true;
}

void TRekenhart::AddDynamicContributions(const TCombinatie& W, int32_t Index)
{
    // e. Multimodal and harmonic groups add their dynamic responses to the combination.
    TResultaten& results = InitializeModelResults();
    TResultatenReeks* target = results.CombinationResults().GetSeries(Index, false);
    if (!target)
        return;
    for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
        const double z = GroupFactor(W, g);
        if (z == 0.0)
            continue;
        if (W.GroupModes[g] == gkMultimodal && MultimodalCombinationsExist()) {
            const std::unique_ptr<TResultatenReeks> M = MultimodalContribution();
            if (M)
                target->AddScaled(*M, z);
        } else if (W.GroupModes[g] == gkHarmonic) {
            RunFourierAnalysis(g, FGroupLayouts[g].FirstCase);
            const TDynamicResponseResults& responses = results.DynamicResults().ResponseResults();
            if (g >= 1 && g <= responses.Count())
                if (const TResultatenReeks* response = responses.GetSeries(g, false))
                    target->AddScaled(*response, z);
        }
    }
}

bool TRekenhart::RunStatic(bool QuasiStatic)
{
    FQuasiStatic = QuasiStatic;
    auto fail = [&](int Number, const std::string& Text) {
        ShowCoreMessage(Number, Text);
        return false;
    };
    FStatus->ShowSecondArea(false);
    if (FStatus == FOwnStatus.get())
        FOwnStatus->ShowWindow();
    // The user must not edit or close the model while the run passes events; a hidden run passes none.
    const TDisabledWindows disabled(!FOwnStatus->IsHidden());
    try {
        ClearExpandedFlags();

        // 3. The model must be whole before anything is numbered.
        if (NodeCount() == 0 || ElementCount() == 0 || EdgeCount() == 0 || !AllElementsHaveLength())
            return fail(MsgModelFaulty, CoreText(MsgModelFaulty) + "\n\r" + CoreText(MsgNoElements));
        if (SupportCount() == 0)
            return fail(MsgModelFaulty, CoreText(MsgModelFaulty) + "\n\r" + CoreText(MsgNoSupports));
        if (!AllElementsHaveStiffness())
            return fail(MsgModelFaulty, CoreText(MsgModelFaulty) + "\n\r" + CoreText(MsgNoStiffness));

        // 4.-6. Numbering, band, assembly, one factorisation for all load cases.
        FixUnconnectedNodes();
        // The system is assembled without compression: a run that stopped halfway may have left some.
        ResetAxialForces();
        RenumberNodes();
        ComputeBandwidth();
        FStatus->SetText(TStatusItem::VglLabel, std::to_string(6 * NodeCount()));
        FStatus->SetText(TStatusItem::BBLabel, std::to_string(FBandWidth));
        if (!SizeStiffnessSystem() || !AssembleSystem())
            return false;
        FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgSolving));
        // Without nonlinear effects K is not read again in this run: the factor takes its band.
        {
            const TReleasableStiffness release(*this, !MayNeedIteration());
            if (!FactoriseAndSolve(false, 1, FLoadCaseCount))
                return false;
        }
        // The load cases' K lacks all geometric stiffness: the iterations start from factors of their own.
        FRunFactor = false;
        FRunFactorRatio = 0.0;
        FGeometricStiffnessInBand = false;

        // 7.-9. Nonlinear effects and the variant load cases they allow.
        const bool iterate = NeedsIteration();
        if (iterate && FTooManyPatterns) {
            MessageDlgCaptions(CoreText(MsgTooManyPatterns) + " " + CoreText(MsgTooManyPatternsAdvice),
                               CoreText(MsgTooManyPatternsCaption), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, {},
                               MsgTooManyPatterns);
            return false;
        }
        int32_t q = 0;
        // The variants an iterated run builds: every pattern of a group's load cases, or each load case
        // alone. The room the caller counted must not be smaller, or the variants of the last groups would
        // run past the room into the work column and beyond.
        int32_t built = 0;
        for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
            const TLayoutBelastingsGroep& layout = FGroupLayouts[g];
            if (iterate && layout.CaseCount > 0) {
                if (layout.Kind == gkPatterns || layout.Kind == gkMultimodal)
                    built += layout.CaseCount <= MaxIteratedPatternCases ? 1 << layout.CaseCount : 0;
                else if (layout.Kind == gkEachAlone)
                    built += layout.CaseCount;
            }
            if (layout.Kind == gkPatterns || layout.Kind == gkMultimodal) {
                if (!iterate)
                    q += 2;
                else if (layout.CaseCount > MaxIteratedPatternCases) {
                    std::string text = CoreText(MsgTooManyCases);
                    text = ReplaceFirst(text, "%d", std::to_string(g));
                    text = ReplaceFirst(text, "%s", layout.Name);
                    text = ReplaceFirst(text, "%d", std::to_string(MaxIteratedPatternCases));
                    MessageDlgCaptions(text, CoreText(MsgTooManyCasesCaption), TMsgDlgType::mtError,
                                       {TMsgDlgBtn::mbOK}, {CoreText(MsgTooManyCasesButton)}, MsgTooManyCases);
                    return false;
                } else
                    q = FVariantCount;
            } else if (layout.Kind == gkEachAlone)
                q = iterate ? FVariantCount : q + 2;
        }
        if (iterate)
            q = std::max(q, built);

        // 10. Room for the variants; the load cases given are stored first.
        const int32_t given = FLoadCaseCount;
        AddLoadCases(q);
        InitializeModelResults().LoadCaseResults().SetCount(FLoadCaseCount, true);
        StoreLoadCaseResults(1, given);

        // 11. Variant load cases. A refused or stopped build leaves no valid result.
        int32_t counter = 0;
        bool good = true;
        try {
            for (int32_t g = 0; g < CoreLoadGroupCount && good; ++g) {
                const uint8_t kind = FGroupLayouts[g].Kind;
                if (kind == gkPatterns || kind == gkEachAlone)
                    good = MakeVariantLoadCases(iterate, g, 1.0, 0.0, counter, false);
                else if (kind == gkMultimodal && MultimodalCombinationsExist())
                    good = MakeVariantLoadCases(iterate, g, 1.0, 0.3, counter, false);
            }
        } catch (const std::exception&) {
            good = false;
        }
        if (!good) {
            const int number = FStatus->ContinueRun() ? MsgVariantsFailed : MsgCalculationStopped;
            return fail(number, CoreText(number));
        }
        // The given load cases keep the series of step 10: their columns, loads and supports are as they
        // were, so storing them again would give the same values.
        {
            TResultatenLastenReeksen& cases = InitializeModelResults().LoadCaseResults();
            for (int32_t c = given + 1; c <= std::min(FLoadCaseCount, cases.Count()); ++c)
                if (!FCaseLayouts[c].Stored)
                    cases.FreeSeries(c);
        }

        // 12. The stored load cases.
        InitializeModelResults().LoadCaseResults().SetCount(FStoredCount, false);
        FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgStoringLoadCases));
        try {
            if (!StoreLoadCaseResults(1, FStoredCount, given))
                return false;
        } catch (const std::exception& e) {
            ShowCoreMessage(0, std::string("Error while storing the results of the loadgroups.\n\r") + e.what());
        }

        // 13. One copy per column a combination asks for.
        FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgExpandingCombinations));
        FStatus->SetBarPosition(TStatusBar::Progress, 0);
        FStatus->ProcessEvents();
        try {
            if (!ExpandCombinations())
                return fail(MsgCalculationStopped, CoreText(MsgCalculationStopped));
        } catch (const std::exception& e) {
            ShowCoreMessage(0, std::string("Error while calculating extra combinations.\n\r") + e.what());
        }

        // 14. The combinations.
        const int32_t C = CombinationCount();
        const int32_t work = WorkColumn();
        const int32_t rows = FSystem.RowCount();
        if (C > 0)
            InitializeModelResults().CombinationResults().SetCount(C, true);
        for (int32_t S = 1; S <= C; ++S) {
            TCombinatie& W = *FCombinations[S - 1];
            // A first-order sum of stored series needs no loads in the work column; the last combination
            // still builds them, so that the work column ends holding the last combination.
            const bool superposed = !iterate && CanSuperposeCombination(W);
            const bool loadWork = !superposed || S == C;
            // a. An empty work column.
            if (loadWork)
                ClearLoadCaseLoads(work);
            for (auto& s : FSupports)
                for (int d = 0; d < 3; ++d)
                    s->SetPrescribedForce(d, work, 0.0);
            for (const auto* list : {&FElements, &FSecondElements})
                for (const auto& e : *list)
                    if (loadWork)
                        e->ClearLoadCase(work);

            // b. The loads of every group at its factor, on the elements of the work column.
            std::array<double, 12> F{};
            for (int32_t g = 0; g < CoreLoadGroupCount && loadWork; ++g) {
                const double zg = GroupFactor(W, g);
                if (zg == 0.0)
                    continue;
                TLayoutBelastingsGroep layout = FGroupLayouts[g];
                double z = zg;
                const uint8_t type = W.GroupModes[g];
                if (type == gkPatterns || type == gkEachAlone) {
                    if (layout.FactorX != zg || layout.FactorY != GroupFactor2(W, g)) {
                        if (!MakeVariantLoadCases(iterate, g, zg, GroupFactor2(W, g), counter, true))
                            return fail(MsgVariantsFailed, CoreText(MsgVariantsFailed));
                        layout = FGroupLayouts[g];
                    }
                    z = 1.0;
                }
                const int32_t column = W.SubCaseIndex[g];
                if (layout.CaseCount <= 0 || layout.Kind == gkMultimodal || layout.Kind == gkHarmonic || column == 0)
                    continue;
                FLineLoads[work].reserve(FLineLoads[work].size() + FLineLoads.at(column).size());
                FPointLoads[work].reserve(FPointLoads[work].size() + FPointLoads.at(column).size());
                // The loads of a large structure take a while: the window gets its events on the way.
                size_t applied = 0;
                for (const TLijnLast& load : std::vector<TLijnLast>(FLineLoads.at(column))) {
                    const TLijnLast scaled = CopyLineLoadScaled(load, z);
                    ApplyLineLoad(LoadElement(load.Element), work, scaled, F);
                    FLineLoads[work].push_back(scaled);
                    PassEventsWhenDue(++applied);
                }
                for (const TPuntLastopLijn& load : std::vector<TPuntLastopLijn>(FPointLoads.at(column))) {
                    const TPuntLastopLijn scaled = CopyPointLoadScaled(load, z);
                    ApplyPointLoad(ElementAt(load.Element), work, scaled, F);
                    FPointLoads[work].push_back(scaled);
                    PassEventsWhenDue(++applied);
                }
            }

            FStatus->ShowSecondArea(true);
            FStatus->SetBarPosition(TStatusBar::ProgressBar1, 0);
            FStatus->SetBarPosition(TStatusBar::Progress,
                                    static_cast<int>(std::lround((S - 1) * 100.0 / C)));
            FStatus->SetText(TStatusItem::HuiCom, std::to_string(S));
            FStatus->SetText(TStatusItem::TotCom, std::to_string(C));
            FCurrentCombination = S;
            FCurrentCombinationName = W.Name;
            if (iterate) {
                // c. The combination's loads in the work column, solved and iterated. K is the K of the load
                // cases again, so the first-order solution is the same sum of their solved columns as the
                // loads are of their loads: the first pass needs no factorisation of its own.
                std::vector<std::pair<int32_t, double>> terms;
                for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
                    const double zg = GroupFactor(W, g);
                    const uint8_t type = W.GroupModes[g];
                    if (zg == 0.0 || type == gkMultimodal || type == gkHarmonic ||
                        FGroupLayouts[g].CaseCount <= 0 || W.SubCaseIndex[g] == 0)
                        continue;
                    const bool variant = type == gkPatterns || type == gkEachAlone;
                    terms.emplace_back(W.SubCaseIndex[g], variant ? 1.0 : zg);
                }
                for (int32_t r = 1; r <= rows; ++r) {
                    double f = 0.0, u = 0.0;
                    for (const auto& [column, z] : terms) {
                        f += FSystem.GetRhs(r, column) * z;
                        u += FFactor.GetRhs(r, column) * z;
                    }
                    FSystem.SetRhs(r, work, f);
                    FFactor.SetRhs(r, work, u);
                }
                for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
                    const uint8_t type = W.GroupModes[g];
                    const TLayoutBelastingsGroep& layout = FGroupLayouts[g];
                    if (GroupFactor(W, g) != 0.0 && (type == gkPatterns || type == gkEachAlone) &&
                        layout.FactorX != GroupFactor(W, g) && layout.FactorY != 0.0)
                        return fail(MsgIndexOutOfRange, CoreText(MsgIndexOutOfRange));
                }
                for (auto& s : FSupports)
                    for (int d = 0; d < 3; ++d) {
                        double f = 0.0;
                        for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
                            const double zg = GroupFactor(W, g);
                            if (zg != 0.0 && W.GroupModes[g] != gkMultimodal && W.SubCaseIndex[g] != 0)
                                f += s->GetPrescribedForce(d, W.SubCaseIndex[g]) * zg;
                        }
                        s->SetPrescribedForce(d, work, f);
                    }
                FStatus->SetText(TStatusItem::StatusLabel, ReplaceFirst(CoreText(MsgCombinationNumber), "%d",
                                                                        std::to_string(S)));
                FStatus->SetText(TStatusItem::SteunPt, "");
                TLayoutBelastingsGeval layout = FCaseLayouts[work];
                layout.Iterate = true;
                FCaseLayouts[work] = layout;
                if (!IterateLoadCase(work))
                    return false;
                FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgStoringCombination));
                StoreCombinationResults(S, W.Name);
                // Back to the first-order supports and bars for the next combination; the frame bars keep
                // their geometric stiffness until the last.
                ApplySupportSprings(work);
                AddInactiveTrussBars(work);
                ApplyImperfectionForces(work);
                if (S == C || !FSecondOrder)
                    RemoveGeometricStiffness(work);
                else
                    FGeometricStiffnessInBand = true;
                FStatus->SetBarPosition(TStatusBar::ProgressBar1, 100);
                AddDynamicContributions(W, S);
                continue;
            }

            // d. First order: superposition of the solved load cases, nothing is solved.
            FStatus->ProcessEvents();
            ActivateAllTrussBars(work);
            ActivateAllSupports(work);
            ResetAxialForces();
            {
                // The solved columns at their factors, in group order.
                std::vector<std::pair<const double*, double>> terms;
                for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
                    const double zg = GroupFactor(W, g);
                    const uint8_t type = W.GroupModes[g];
                    if (zg == 0.0 || FGroupLayouts[g].CaseCount <= 0 || W.SubCaseIndex[g] == 0)
                        continue;
                    if (type == gkPlain || type == gkSeparate || type > gkEachAlone)
                        terms.emplace_back(FFactor.RhsColumn(W.SubCaseIndex[g]), zg);
                }
                double* u = FFactor.RhsColumn(work);
                for (int32_t r = 0; u && r < std::min(rows, FFactor.RowCount()); ++r) {
                    double sum = 0.0;
                    for (const auto& [x, zg] : terms)
                        sum += (x ? x[r] : 0.0) * zg;
                    u[r] = sum;
                }
            }
            for (auto& s : FSupports)
                for (int d = 0; d < 3; ++d) {
                    double f = 0.0;
                    for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
                        const double zg = GroupFactor(W, g);
                        if (zg != 0.0 && W.SubCaseIndex[g] != 0)
                            f += s->GetPrescribedForce(d, W.SubCaseIndex[g]) * zg;
                    }
                    s->SetPrescribedForce(d, work, f);
                }
            FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgStoringCombination));
            if (!StoreSuperposedCombination(S, W))
                StoreCombinationResults(S, W.Name);
            TResultatenLastenReeksen& cases = InitializeModelResults().LoadCaseResults();
            TResultatenReeks* target = InitializeModelResults().CombinationResults().GetSeries(S, false);
            for (int32_t g = 0; g < CoreLoadGroupCount && target; ++g) {
                const double zg = GroupFactor(W, g);
                const uint8_t type = W.GroupModes[g];
                if (zg == 0.0 || FGroupLayouts[g].CaseCount <= 0 || (type != gkPatterns && type != gkEachAlone))
                    continue;
                const TResultatenReeks* variant = cases.GetSeries(FGroupLayouts[g].LastVariant, false);
                if (variant)
                    target->AddScaled(*variant, type == gkPatterns ? 1.0 : zg);
            }
            FStatus->SetBarPosition(TStatusBar::ProgressBar1, 100);
            AddDynamicContributions(W, S);
        }

        // 15. Only combination results stay; same-named copies become one envelope.
        FCurrentCombination = 0;
        InitializeModelResults().LoadCaseResults().Clear();
        InitializeModelResults().CombinationResults().MergeSameNamedSeries(FStatus);
        // The combinations are complete: their peaks stay, the loads their bounds followed while terms were
        // added go (an envelope holds them per bar and stretch).
        InitializeModelResults().CombinationResults().ForgetBoundLoads();
        InitializeModelResults().SetHasResults();
        return true;
    } catch (const std::exception& e) {
        ShowCoreMessage(MsgRunException, CoreText(MsgRunException) + "\n\r" + e.what());
        return false;
    }
}

} // namespace veltrik
