#pragma once
// Whether the design run's load groups include one whose response depends on the modal damping.

namespace veltrik {

// Recomputes which load groups carry loads and answers whether one of them has kind 6 or 7 (the
// harmonic and damped dynamic groups, which need a damping ratio per mode).
bool HasUsedDampedLoadGroup();

} // namespace veltrik
