#pragma once
// The combination file ".tvc" (an int32 file version, then the combinations block of that version) and
// the tab-separated text form of the combinations grid, so that a set of combinations can be reused in
// another structure. Writing replaces the target in one step; a failed reading leaves the combinations
// as they were.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

class TCombinaties;

// The message shown for a ".tvc" file of a newer file version.
extern const char* const NewerCombinationFileMessage;

// Raise EInOutError. Both give back the static combinations only: written, they say so when there are
// dynamic combinations.
void SaveCombinationFile(const std::string& Path, const TCombinaties& Combinations);
void SaveCombinationText(const std::string& Path, const TCombinaties& Combinations,
                         const std::vector<int32_t>& ShownGroups);
// The static combinations of the file replace the static and dynamic ones. False (with a message) for
// a file of a newer version, one that cannot be read or one with a combination without a name; the
// combinations then stay as they were.
bool ReadCombinationFile(const std::string& Path, TCombinaties& Combinations);
bool ReadCombinationText(const std::string& Path, TCombinaties& Combinations, const std::vector<int32_t>& ShownGroups);

} // namespace veltrik
