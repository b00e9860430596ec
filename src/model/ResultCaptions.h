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

} // namespace veltrik
