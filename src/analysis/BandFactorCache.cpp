#include "analysis/BandFactorCache.h"

#include <cstring>

namespace veltrik {

bool TBandFactorCache::Matches(const double* K, int32_t N, int32_t W) const
{
    if (FFactor.empty() || N != FN || W != FW || !K)
        return false;
    // Bit for bit: a factor reused for a band that differs in the last digit would not be its factor.
    return std::memcmp(K, FStiffness.data(), sizeof(double) * FStiffness.size()) == 0;
}

void TBandFactorCache::Keep(const double* K, const double* Factor, int32_t N, int32_t W)
{
    const size_t count = static_cast<size_t>(N) * static_cast<size_t>(W);
    FN = N;
    FW = W;
    FStiffness.assign(K, K + count);
    FFactor.assign(Factor, Factor + count);
}

void TBandFactorCache::Clear()
{
    FN = FW = 0;
    FStiffness.clear();
    FStiffness.shrink_to_fit();
    FFactor.clear();
    FFactor.shrink_to_fit();
}

} // namespace veltrik
