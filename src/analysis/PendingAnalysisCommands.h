#pragma once
// The analysis driver as the main window starts it.
// Not in this build yet: each reports so through the message layer and does nothing else.

#include <cstdint>

namespace veltrik {

void RunAnalysis(bool Dynamic);

} // namespace veltrik
