#pragma once
// The eigenmode analysis as the main window starts it.
// Not in this build yet: it reports so through the message layer and does nothing else.

#include <cstdint>

namespace veltrik {

// The eigenmode form of the analysis: asks the eigenvalue parameters (and the modal damping where it is
// missing) and runs for load group Group (-1: all groups), multimodally or not. False when nothing ran.
bool RunEigenmodeAnalysis(int32_t Group, bool Multimodal);

} // namespace veltrik
