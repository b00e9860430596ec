#pragma once
// Pairs of load groups that never act together in one combination (the two snow groups, the four wind
// groups). Number k stands for load group k - 1; a pair (a, b) with a < b is kept once, as b in a's list.

#include <bitset>
#include <cstdint>
#include <vector>

#include "model/NumberOutOfRange.h"

namespace veltrik {

class BlockFile;


class TDataLastengroepen {
public:
    static constexpr int32_t ArrayCount = 51;

    TDataLastengroepen() : FArrays(ArrayCount) {}

    // Numbers outside 1..51 show message 200 and change nothing.
    void AddPair(int32_t a, int32_t b);
    void RemovePair(int32_t a, int32_t b);
    bool Contains(int32_t a, int32_t b) const;
    bool HasPartner(int32_t a) const;
    // The load groups (0..50) paired with a.
    std::bitset<51> PartnerSet(int32_t a) const;
    void RemoveGroup(int32_t a);
    void Clear();
    void Assign(const TDataLastengroepen& other);
    // The pairs of a new model: the snow groups and the wind groups exclude each other.
    void SetDefaultPairs();
    const std::vector<int32_t>& Members(int32_t a) const { return FArrays[a - 1]; }
    int32_t ArrayCountHeld() const { return static_cast<int32_t>(FArrays.size()); }

    void Write(BlockFile& F) const;
    // Files below version 418 carry no sub-version (the caller knows; below 402 there is no block).
    void Read(BlockFile& F, int32_t fileVersion);

private:
    static bool InRange(int32_t k) { return k >= 1 && k <= ArrayCount; }
    std::vector<std::vector<int32_t>> FArrays;
};

}  // namespace veltrik
