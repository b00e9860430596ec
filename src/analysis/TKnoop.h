#pragma once
// A node of the calculation core: its global coordinates (m) and the lumped mass the dynamic analyses
// use. The core owns its nodes; the elements keep references to them.

#include <cstdint>

namespace veltrik {

struct TKnoop {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double Mass = 0.0;
    // Set by the core that owns the node: its number there (1-based) and the core, so that a bar's node
    // gives its number without a search.
    int32_t Number = 0;
    const void* Owner = nullptr;
};

} // namespace veltrik
