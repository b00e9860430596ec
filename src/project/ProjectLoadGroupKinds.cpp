#include "project/ProjectLoadGroupKinds.h"

#include <algorithm>
#include <functional>

#include "analysis/ResultsState.h"
#include "model/NationalCodeDefaults.h"
#include "model/TCombinaties.h"
#include "model/TCombinationGenerator.h"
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

void RemakeCodeMadeCombinationsIn(const std::vector<int32_t>& Structures)
{
    TGeometryCollection* project = FindGeometryCollection();
    const int32_t live = project ? project->ActiveIndex() : 1;
    if (CurrentCombinaties && std::find(Structures.begin(), Structures.end(), live) != Structures.end())
        TCombinationGenerator(*CurrentCombinaties).RemakeCodeMadeCombinations();
    VisitOtherStructures(
        [](int32_t) {
            if (TCombinationGenerator(*CurrentCombinaties).RemakeCodeMadeCombinations())
                DiscardResults(kDiscardWithMasses, -1);
        },
        &Structures);
}

} // namespace veltrik
