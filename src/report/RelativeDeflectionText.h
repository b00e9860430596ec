#pragma once
// The governing relative deflection as the design summary writes it.

#include <cstdint>
#include <string>

namespace veltrik {

// The largest displacement as a displacement mark-up ("[EENH02A]" value "[\EENH]", expanded with its unit
// when shown) and n of L/n in decimal digits, or "?" when nothing governs; the result is that of the
// search (FindMaxRelativeDeflection).
bool FormatMaxRelativeDeflection(uint8_t LimitState, std::string& DisplacementText, std::string& NText);

} // namespace veltrik
