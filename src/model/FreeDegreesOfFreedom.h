#pragma once
// The free degrees of freedom of the live structure, which bound the number of modes worth asking for.

#include <cstdint>

namespace veltrik {

// Six per node, less one for every node direction whose support value exceeds 0.001 in magnitude.
int32_t CountFreeDegreesOfFreedom();

} // namespace veltrik
