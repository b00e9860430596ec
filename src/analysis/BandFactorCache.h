#pragma once
// The Cholesky factor of one stiffness band, kept by a caller that runs several analyses of one structure
// with other loads (the buckling-length run loads one member at a time). A solve whose assembled band
// equals the kept stiffness bit for bit takes the kept factor, which is what factorising it again would
// give; any other band is factorised as usual and its factor replaces the kept one.

#include <cstdint>
#include <vector>

namespace veltrik {

class TBandFactorCache {
public:
    // Whether the band K of N rows and half-bandwidth W is the one whose factor is kept.
    bool Matches(const double* K, int32_t N, int32_t W) const;
    // Keeps the factor of K (both N x W).
    void Keep(const double* K, const double* Factor, int32_t N, int32_t W);
    // The kept factor (N x W values); nullptr when nothing is kept.
    const double* Factor() const { return FFactor.empty() ? nullptr : FFactor.data(); }
    void Clear();
    // How often a solve factorised, and how often it took the kept factor instead.
    int32_t Factorisations() const { return FFactorisations; }
    int32_t Reuses() const { return FReuses; }
    void CountFactorisation() { ++FFactorisations; }
    void CountReuse() { ++FReuses; }

private:
    int32_t FN = 0;
    int32_t FW = 0;
    std::vector<double> FStiffness;
    std::vector<double> FFactor;
    int32_t FFactorisations = 0;
    int32_t FReuses = 0;
};

} // namespace veltrik
