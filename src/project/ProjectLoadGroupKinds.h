#pragma once
// The load groups are the project's: a kind the engineer gives a group holds in the combinations of every
// structure, not only in the live one's. These routines take the kinds to the structures that are not live.

#include <cstdint>
#include <vector>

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
// among them too); a structure whose combinations changed loses its results.
void RemakeCodeMadeCombinationsIn(const std::vector<int32_t>& Structures);

} // namespace veltrik
