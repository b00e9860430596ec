#pragma once
// The captions of the result kinds (limit-state groups) in the language in force, by the caption family
// of the combination code: 1 fundamental, 2 characteristic, 3 quasi-permanent, 4 seismic, 5 frequent,
// 6 fire, and 11..16 the same without the limit-state word.

#include <cstdint>
#include <string>

namespace veltrik {

// S keeps its value for a kind the family has no caption for.
void GetResultCaption(int32_t Kind, uint8_t CodeId, std::string& S, bool Short);
// The caption alone (empty when the family has none).
std::string ResultCaption(int32_t Kind, uint8_t CodeId, bool Short);

// The names the generation gives combinations: a short caption (Short above, of any family) in any
// language of the text table or as its English stand-in, a blank and a number from 1 on. The number of
// such a name; 0 for any other name (one the engineer typed).
int32_t GeneratedCombinationNumber(const std::string& Name);
// A generated name with its caption in the language in force and its number kept; any other name as it
// is.
std::string GeneratedCombinationNameNow(const std::string& Name);

} // namespace veltrik
