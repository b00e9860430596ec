// The calculation core: new loads on a structure already numbered, assembled and factorised. The runs
// that load one member at a time (the buckling lengths) change nothing but the loads, so the right-hand
// sides are assembled again and substituted with the factor the first run made.

#include "analysis/TRekenhart.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/TConstructieBalk.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "model/TCombinatie.h"

namespace veltrik {

namespace {
bool SameCases(const TLayoutBelastingsGroep& a, const TLayoutBelastingsGroep& b)
{
    return a.Name == b.Name && a.Kind == b.Kind && a.CaseCount == b.CaseCount && a.FirstCase == b.FirstCase &&
           a.LastCase == b.LastCase && a.VariantCount == b.VariantCount && a.FirstVariant == b.FirstVariant &&
           a.LastVariant == b.LastVariant;
}
} // namespace

void TRekenhart::ClearLoads()
{
    // The feeding lays the groups out anew; a group without loads is not laid out at all.
    FSolvedLayouts = FGroupLayouts;
    FGroupLayouts = {};
    const int32_t n = FSystem.RowCount();
    for (int32_t c = 1; c <= FLoadCaseCount + 1; ++c) {
        CaseList(FNodeForces, c).clear();
        ClearLoadCaseLoads(c);
        for (const auto* list : {&FElements, &FSecondElements})
            for (const auto& e : *list)
                e->ClearLoadCase(c);
        for (auto& s : FSupports)
            for (int d = 0; d < 3; ++d)
                s->SetPrescribedForce(d, c, 0.0);
        if (c <= FSystem.RhsCount() && n > 0)
            std::fill_n(FSystem.RhsColumn(c), n, 0.0);
    }
}

bool TRekenhart::SolveNewLoads()
{
    // Only what a first-order run stores straight from its solved load cases.
    if (FDynamic || FSecondOrder || FImperfection || FVariantCount != 0 || FStoredCount != FLoadCaseCount ||
        FSystem.RowCount() == 0 || FCombinations.empty())
        return false;
    // A run without a factor cache handed K itself to its factor: there is no K left to factorise.
    if (FStiffnessReleased)
        return false;
    // The combinations were expanded for the load cases of the first run: the new loads must fill the
    // same ones.
    for (int32_t g = 0; g < CoreLoadGroupCount; ++g) {
        const TLayoutBelastingsGroep& layout = FGroupLayouts[g];
        if (!SameCases(layout, FSolvedLayouts[g]))
            return false;
        if (layout.CaseCount > 0 && layout.Kind != gkPlain && layout.Kind != gkSeparate)
            return false;
    }
    for (const auto& W : FCombinations)
        for (int32_t g = 0; g < CoreLoadGroupCount; ++g)
            if (W->MaxFactor[g] * W->PsiFactor[g] != 0.0 && W->GroupModes[g] != gkPlain &&
                W->GroupModes[g] != gkSeparate)
                return false;
    // A prescribed translation changes K: not a change of loads alone.
    for (int32_t c = 1; c <= FLoadCaseCount; ++c)
        for (const TKnoopKracht& f : FNodeForces[c])
            if (f.UX != 0.0 || f.UY != 0.0 || f.UZ != 0.0)
                return false;

    for (int32_t c = 1; c <= FLoadCaseCount; ++c)
        AssembleLoadCase(c);
    FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgSolving));
    FStiffnessUnchanged = true;
    const bool solved = FactoriseAndSolve(false, 1, FLoadCaseCount);
    FStiffnessUnchanged = false;
    if (!solved)
        return false;
    if (NeedsIteration())
        return false;

    // The load cases as RunStatic stores them, then every combination as the sum of its load cases.
    TResultaten& results = InitializeModelResults();
    results.LoadCaseResults().SetCount(FLoadCaseCount, true);
    StoreLoadCaseResults(1, FLoadCaseCount);
    results.LoadCaseResults().SetCount(FStoredCount, false);
    for (const auto& W : FCombinations)
        if (!CanSuperposeCombination(*W))
            return false;
    FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgStoringCombination));
    const int32_t C = CombinationCount();
    InitializeModelResults().CombinationResults().SetCount(C, true);
    for (int32_t S = 1; S <= C; ++S)
        if (!StoreSuperposedCombination(S, *FCombinations[S - 1]))
            return false;
    FCurrentCombination = 0;
    InitializeModelResults().LoadCaseResults().Clear();
    InitializeModelResults().CombinationResults().MergeSameNamedSeries(FStatus);
    InitializeModelResults().SetHasResults();
    return true;
}

} // namespace veltrik
