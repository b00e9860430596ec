#pragma once
// What the targets of the combination file and the combination text share: the window holds one
// combination ("kept") and the reader runs on it. Every message of these readers is a refusal, so a
// message with an answer of success, a refusal without a message or in the standard library's words, and
// a refusal that changed the combinations are findings.

#include <functional>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "model/TCombinaties.h"

namespace veltrik::fuzz {

inline void CheckCombinationReader(const std::string& what, const std::function<bool(TCombinaties&)>& read)
{
    TCombinaties combinations;
    auto kept = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*kept);
    kept->Name = "kept";
    combinations.AddCombination(std::move(kept), false, false, false);
    const long before = SilentMessages().Shown;
    const bool answered = read(combinations);
    const bool shown = SilentMessages().Shown != before;
    if (answered) {
        if (shown)
            Finding(("a " + what + " was refused with a message but read as a success").c_str());
        return;
    }
    if (!shown)
        Finding(("a " + what + " was refused without a message").c_str());
    if (IsStandardLibraryText(SilentMessages().LastText))
        Finding(("a refused " + what + " gave the standard library's text").c_str());
    if (combinations.StaticCombinations.size() != 1 || combinations.StaticCombinations[0]->Name != "kept")
        Finding(("a refused " + what + " changed the combinations").c_str());
}

} // namespace veltrik::fuzz
