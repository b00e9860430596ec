#pragma once
// Which load groups carry loads that no combination holds: an analysis run would leave them out without
// a word, and the combinations the program made by code would no longer describe the structure.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

class TCombinaties;

// The load groups (0..50) that carry loads and are not excluded, while no static or dynamic combination
// gives them a factor. The node loads of groups 49 and 50 are the directions a seismic group reads: they
// are held while a combination takes a group as seismic. Refreshes the used groups of Combinations.
std::vector<int32_t> LoadGroupsLeftOut(TCombinaties& Combinations);

// The self weight is a load only where a bar weighs something.
bool SelfWeightActs();

// The groups by their names, separated by commas, for a message.
std::string LoadGroupNameList(const std::vector<int32_t>& Groups);

// What the program says when the combinations follow a load group's kind. %s: the groups.
enum TLoadGroupKindText : int {
    lktCombinationsFollowKind = 33600,
    lktGenerateForKind = 33602,
    // A project read: %s the structures, the file, the groups; with the results read set aside or without.
    lktReadCombinationsFollowKind = 33960,
    lktReadCombinationsFollowKindNoResults = 33961,
    // A combination file read: %s the file, the groups.
    lktCombinationFileFollowsKind = 33962,
};
std::string LoadGroupKindText(int Number, const std::vector<std::string>& Arguments);

} // namespace veltrik
