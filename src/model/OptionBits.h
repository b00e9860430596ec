#pragma once
// The option mask of a bar's lengths: bit N (1-based) has the value 2^(N - 1). For the buckling and
// lateral-torsional lengths (N 1..4) a set bit makes a negative stored length a factor on the member-group
// length instead of the system length.

#include <cstdint>

namespace veltrik {

inline void SetOptionBit(int32_t& Mask, int N, bool On)
{
    const int32_t bit = static_cast<int32_t>(1u << (N - 1));
    Mask = On ? (Mask | bit) : (Mask & ~bit);
}

inline bool IsOptionBitSet(int32_t Mask, int N)
{
    return (Mask >> (N - 1)) & 1;
}

} // namespace veltrik
