#pragma once
// A node of the calculation core: its global coordinates (m) and the lumped mass the dynamic analyses
// use. The core owns its nodes; the elements keep references to them.

namespace veltrik {

struct TKnoop {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double Mass = 0.0;
};

} // namespace veltrik
