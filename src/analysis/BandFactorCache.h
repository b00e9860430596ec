#pragma once
// The Cholesky factor of one stiffness band, kept by a caller that runs several analyses of one structure
// with other loads (the buckling-length run loads one member at a time). A solve whose assembled band
// equals the kept stiffness bit for bit takes the kept factor, which is what factorising it again would
// give; any other band is factorised as usual and its factor replaces the kept one. The caller promises
// that its runs change the loads alone: the driver may then keep the whole fed core as well.

#include <cstdint>
#include <memory>
#include <vector>

namespace veltrik {

// What a caller's runs keep beyond the factor: the analysis driver keeps its fed calculation core here,
// so that runs which differ in their loads alone feed and solve only those.
class TKeptCalculation {
public:
    virtual ~TKeptCalculation() = default;
};

class TBandFactorCache {
public:
    // Whether the band K of N rows and half-bandwidth W is the one whose factor is kept.
    bool Matches(const double* K, int32_t N, int32_t W) const;
    // Whether a factor of a band of that size is kept: enough for a core whose K matched it before and has
    // not changed since (a kept core that solves new loads).
    bool KeepsSize(int32_t N, int32_t W) const { return !FFactor.empty() && N == FN && W == FW; }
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
    // The kept calculation (nullptr: none); it goes with the cache.
    TKeptCalculation* Kept() const { return FKept.get(); }
    void SetKept(std::unique_ptr<TKeptCalculation> Kept) { FKept = std::move(Kept); }

private:
    int32_t FN = 0;
    int32_t FW = 0;
    std::vector<double> FStiffness;
    std::vector<double> FFactor;
    int32_t FFactorisations = 0;
    int32_t FReuses = 0;
    // Last: a kept core refers to this cache and goes first.
    std::unique_ptr<TKeptCalculation> FKept;
};

} // namespace veltrik
