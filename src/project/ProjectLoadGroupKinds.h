#pragma once
// The load groups are the project's: a kind the engineer gives a group holds in the combinations of every
// structure, not only in the live one's. These routines take the kinds to the structures that are not live.

#include <cstdint>
#include <vector>

#include "model/TCombinationGenerator.h"

namespace veltrik {

// What bringing the other structures' combinations in line did.
struct TOtherStructuresKinds {
    // The groups whose combinations changed in some structure.
    std::vector<int32_t> Followed;
    // The groups that some structure's combinations still take otherwise than their kind (a seismic, dynamic
    // or moving-load way, or a code whose rules set the factors), and those structures (1-based).
    std::vector<int32_t> Former;
    std::vector<int32_t> FormerStructures;
};

// Brings the combinations of every structure other than the live one in line with the kinds in LoadGroupKinds
// of Groups, as TCombinaties::ApplyLoadGroupKind does (over every combination, or only the ones the program
// made). A structure whose combinations changed loses the results and design results computed with the former
// ones. Nothing is said: the caller tells the engineer.
TOtherStructuresKinds FollowKindsInOtherStructures(const std::vector<int32_t>& Groups, bool CodeMadeOnly);
// Generates the combinations the program made again, by code, in the given structures (1-based; the live one
// among them too), with the options the engineer chose for the generation (Chosen, as
// TCombinationGenerator::RemakeCodeMadeCombinations takes them); a structure whose combinations changed loses
// its results.
void RemakeCodeMadeCombinationsIn(const std::vector<int32_t>& Structures, const TGenerationOptions& Chosen);

// A change of what the results rest on in the load groups (factors, kinds, masses, switched-off groups, links,
// the seismic code) holds in every structure: the results and checks that each structure computed with the
// former load groups no longer stand, in the other structures as little as in the live one. The step of the
// load-group dialog keeps them, with the combinations they were computed for, so that Undo gives every
// structure its results back and Redo sets them aside again. Once anything else changed results (an edit, an
// analysis, a check, in any structure) they no longer belong to the other side: the step then gives back the
// load groups only, and every structure's results computed with the load groups it takes away go.
//
// Right after the live structure's snapshot of the step was taken, before the load groups change: every
// structure's combinations are kept with the step and its results and checks are set aside (nothing is said).
void SetAsideResultsWithLoadGroupStep();
// The command has ended: from here on the step exchanges them.
void SettleLoadGroupStep();
// After the live structure's load-group step was taken (by undo or redo; the live structure's own share is done in
// the step): the other structures follow, with their kept combinations and results or without results. True
// when every structure got the combinations of the step's other side back (they then follow the kinds given
// back as they did there).
bool FollowLoadGroupStepInOtherStructures();

// The load groups' factors changed by a command without an undo step of its own (another building type in the
// general settings, the code's factors put back with the default combinations): no structure keeps results
// and checks computed with the former factors (the masses of the dynamic runs take psi2 from them as well).
// A structure without results keeps its model untouched. Nothing is said.
void DiscardResultsOfEveryStructure();

} // namespace veltrik
