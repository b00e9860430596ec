#pragma once
// The text shown over a concrete bar whose design checks did not all hold.

#include <cstdint>
#include <string>

namespace veltrik {

// Text is assigned only when a bit of Flags (the design status byte, a set bit: the check holds) is
// cleared. The lowest cleared bit decides, except that a bar left undesigned (bit 6) says only that.
void GetBarStatusHint(uint8_t Flags, std::string& Text);

} // namespace veltrik
