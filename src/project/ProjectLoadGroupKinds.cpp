#include "project/ProjectLoadGroupKinds.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "design/SavedAnalysisState.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/ShownResults.h"
#include "model/TCombinaties.h"
#include "model/TCombinationGenerator.h"
#include "model/UndoSnapshot.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

// Results, masses included, go with the combinations they were computed for.
constexpr int32_t kDiscardWithMasses = 2;

void AddOnce(std::vector<int32_t>& List, int32_t Value)
{
    if (std::find(List.begin(), List.end(), Value) == List.end())
        List.push_back(Value);
}

// Runs Visit (with the structure's 1-based number) with each structure of Structures that is not the live
// one made live for the moment; the live one comes back live.
void VisitOtherStructures(const std::function<void(int32_t)>& Visit, const std::vector<int32_t>* Structures = nullptr)
{
    TGeometryCollection* project = FindGeometryCollection();
    if (!project || project->Count() < 2 || project->ActiveIndex() < 1)
        return;
    const int32_t live = project->ActiveIndex();
    int32_t index = 0;
    project->ForEachStructure([&] {
        ++index;
        if (index == live)
            return;
        if (Structures && std::find(Structures->begin(), Structures->end(), index) == Structures->end())
            return;
        if (CurrentCombinaties)
            Visit(index);
    });
}

} // namespace

TOtherStructuresKinds FollowKindsInOtherStructures(const std::vector<int32_t>& Groups, bool CodeMadeOnly)
{
    TOtherStructuresKinds done;
    if (Groups.empty())
        return done;
    VisitOtherStructures([&](int32_t Structure) {
        TCombinaties& C = *CurrentCombinaties;
        bool changed = false;
        for (int32_t g : Groups) {
            if (g < 0 || g >= LoadGroupTableSize)
                continue;
            const bool brought = C.ApplyLoadGroupKind(g, LoadGroupKinds[g], CodeMadeOnly);
            if (brought)
                AddOnce(done.Followed, g);
            changed = changed || brought;
            bool otherModes = false;
            if (C.GroupActs(g, &otherModes) && (otherModes || !brought)) {
                AddOnce(done.Former, g);
                AddOnce(done.FormerStructures, Structure);
            }
        }
        if (changed)
            DiscardResults(kDiscardWithMasses, -1);
    });
    std::sort(done.Followed.begin(), done.Followed.end());
    std::sort(done.Former.begin(), done.Former.end());
    return done;
}

void RemakeCodeMadeCombinationsIn(const std::vector<int32_t>& Structures, const TGenerationOptions& Chosen)
{
    TGeometryCollection* project = FindGeometryCollection();
    const int32_t live = project ? project->ActiveIndex() : 1;
    if (CurrentCombinaties && std::find(Structures.begin(), Structures.end(), live) != Structures.end())
        TCombinationGenerator(*CurrentCombinaties).RemakeCodeMadeCombinations(Chosen);
    VisitOtherStructures(
        [&Chosen](int32_t) {
            if (TCombinationGenerator(*CurrentCombinaties).RemakeCodeMadeCombinations(Chosen))
                DiscardResults(kDiscardWithMasses, -1);
        },
        &Structures);
}

namespace {

// One structure's side of the load-group step: the results and checks with the combinations they were computed
// for, on the other side of the step, and the combinations on this side as the command (or the last exchange)
// left them. The combinations go with the results: a kind taken back does not give the combinations back as
// they were (a favourable value made a combination of its own stays one), and the results are those of the
// combinations they were computed for.
struct TStructureSide {
    TSavedAnalysisStatePtr Results;
    std::unique_ptr<TCombinaties> OtherSide = std::make_unique<TCombinaties>();
    std::unique_ptr<TCombinaties> ThisSide = std::make_unique<TCombinaties>();
    // The results container the structure was left with: another one means that the results changed hands.
    std::weak_ptr<TResultaten> Left;
};

struct TLoadGroupStep {
    std::vector<TStructureSide> Structures; // structure i at i - 1
    bool Settled = false;
    uint32_t Changes = 0;
    // What the live structure's exchange did, for the other structures to follow.
    enum class TFollow { Nothing, Exchange, Discard } Pending = TFollow::Nothing;

    bool Carried() const;
    void Settle();
};

std::weak_ptr<TLoadGroupStep>& StepBeingSetAside()
{
    static std::weak_ptr<TLoadGroupStep> step;
    return step;
}

std::weak_ptr<TLoadGroupStep>& StepToFollow()
{
    static std::weak_ptr<TLoadGroupStep> step;
    return step;
}

int32_t LiveIndex()
{
    TGeometryCollection* project = FindGeometryCollection();
    return project && project->ActiveIndex() >= 1 ? project->ActiveIndex() : 1;
}

int32_t StructureCount()
{
    TGeometryCollection* project = FindGeometryCollection();
    return project && project->ActiveIndex() >= 1 ? project->Count() : 1;
}

// The results container and the combinations of structure Index as they stand (the live ones for the live one).
std::shared_ptr<TResultaten> ResultsOf(int32_t Index)
{
    if (Index == LiveIndex())
        return ModelResults;
    TGeometryCollection* project = FindGeometryCollection();
    const TGeometry* geometry = project ? project->GetGeometry(Index) : nullptr;
    return geometry ? geometry->SharedResults() : nullptr;
}

const TCombinaties* CombinationsOf(int32_t Index)
{
    if (Index == LiveIndex())
        return CurrentCombinaties.get();
    TGeometryCollection* project = FindGeometryCollection();
    const TGeometry* geometry = project ? project->GetGeometry(Index) : nullptr;
    return geometry ? geometry->Combinaties() : nullptr;
}

bool TLoadGroupStep::Carried() const
{
    if (!Settled || Changes != ProjectDesignChangeCount || static_cast<int32_t>(Structures.size()) != StructureCount())
        return false;
    for (size_t i = 0; i < Structures.size(); ++i) {
        const std::shared_ptr<TResultaten> left = Structures[i].Left.lock();
        if (!left || left != ResultsOf(static_cast<int32_t>(i) + 1))
            return false;
    }
    return true;
}

void TLoadGroupStep::Settle()
{
    Settled = true;
    Changes = ProjectDesignChangeCount;
    for (size_t i = 0; i < Structures.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i) + 1;
        Structures[i].Left = ResultsOf(index);
        if (const TCombinaties* combinations = CombinationsOf(index))
            Structures[i].ThisSide->Assign(*combinations);
    }
}

bool HoldsResults()
{
    return ResultsAvailable || MemberChecksDone || ReinforcementDesignDone ||
           (ModelResults && ModelResults->HoldsAnyResults());
}

// The live structure keeps its combinations with Side, and its results and checks set aside there. A structure
// without results keeps its model untouched (its redo step too).
void SetAsideLive(TStructureSide& Side)
{
    if (CurrentCombinaties)
        Side.OtherSide->Assign(*CurrentCombinaties);
    if (!HoldsResults())
        return;
    Side.Results = CopyAnalysisState();
    DiscardResults(kDiscardWithMasses, -1);
}

// Exchanges the live combinations and results with Side's.
void ExchangeLive(TStructureSide& Side)
{
    if (CurrentCombinaties) {
        // In place: the structure shares the list with the live model.
        CurrentCombinaties->Assign(*Side.OtherSide);
        Side.OtherSide->Assign(*Side.ThisSide);
    }
    ExchangeAnalysisState(Side.Results);
}

} // namespace

void SetAsideResultsWithLoadGroupStep()
{
    auto step = std::make_shared<TLoadGroupStep>();
    step->Structures.resize(static_cast<size_t>(StructureCount()));
    VisitOtherStructures(
        [&](int32_t Structure) { SetAsideLive(step->Structures[static_cast<size_t>(Structure - 1)]); });
    SetAsideLive(step->Structures[static_cast<size_t>(LiveIndex() - 1)]);
    StepBeingSetAside() = step;
    TGeometryCollection* project = FindGeometryCollection();
    SetUndoStepExtra(
        project ? project->ActiveGeometry() : nullptr,
        [step] {
            StepToFollow() = step;
            if (!step->Carried()) {
                // They no longer belong to the model on the other side: they go for good.
                step->Pending = TLoadGroupStep::TFollow::Discard;
                step->Settled = false;
                for (TStructureSide& s : step->Structures)
                    s.Results.reset();
                return;
            }
            step->Pending = TLoadGroupStep::TFollow::Exchange;
            ExchangeLive(step->Structures[static_cast<size_t>(LiveIndex() - 1)]);
        },
        [step] { return step->Carried(); });
}

void SettleLoadGroupStep()
{
    if (const std::shared_ptr<TLoadGroupStep> step = StepBeingSetAside().lock())
        step->Settle();
    StepBeingSetAside().reset();
}

bool FollowLoadGroupStepInOtherStructures()
{
    const std::shared_ptr<TLoadGroupStep> step = StepToFollow().lock();
    StepToFollow().reset();
    if (!step)
        return false;
    const TLoadGroupStep::TFollow follow = step->Pending;
    step->Pending = TLoadGroupStep::TFollow::Nothing;
    if (follow == TLoadGroupStep::TFollow::Exchange) {
        // The series shown are the live structure's, which has had its exchange.
        const int32_t kind = ShownResultKind, combination = ShownCombination;
        VisitOtherStructures(
            [&](int32_t Structure) { ExchangeLive(step->Structures[static_cast<size_t>(Structure - 1)]); });
        ShownResultKind = kind;
        ShownCombination = combination;
        NoteResultsChanged();
        step->Settle();
        return true;
    }
    if (follow == TLoadGroupStep::TFollow::Discard) {
        // Results computed since the step with the load groups it takes away (an analysis of another
        // structure) no longer stand.
        VisitOtherStructures([](int32_t) {
            if (HoldsResults())
                DiscardResults(kDiscardWithMasses, -1);
        });
    }
    return false;
}

void DiscardResultsOfEveryStructure()
{
    const auto discard = [](int32_t) {
        if (HoldsResults())
            DiscardResults(kDiscardWithMasses, -1);
    };
    VisitOtherStructures(discard);
    discard(LiveIndex());
}

} // namespace veltrik
