#pragma once
// The seven factors of a load-group record (gamma unfavourable, gamma favourable, service, extra, psi0, psi1,
// psi2), in record order. The record is packed, so they are read and written by name, never through a
// pointer to one of them (it would be a misaligned double).

#include <array>

#include "model/StructureTables.h"

namespace veltrik {

inline constexpr int LoadGroupFactorCount = 7;
using TLoadGroupFactors = std::array<double, LoadGroupFactorCount>;

TLoadGroupFactors LoadGroupFactorsOf(const TLastCCData& Record);
void SetLoadGroupFactors(TLastCCData& Record, const TLoadGroupFactors& Factors);

} // namespace veltrik
