#include "model/TDataLastengroepen.h"

#include <algorithm>

#include "base/BlockFile.h"

namespace veltrik {

namespace {
constexpr int32_t kBlockVersion = 100;
}  // namespace

void TDataLastengroepen::AddPair(int32_t a, int32_t b)
{
    if (!InRange(a) || !InRange(b)) {
        ShowNumberOutOfRange();
        return;
    }
    if (Contains(a, b))
        return;
    FArrays[std::min(a, b) - 1].push_back(std::max(a, b));
}

void TDataLastengroepen::RemovePair(int32_t a, int32_t b)
{
    if (!InRange(a) || !InRange(b)) {
        ShowNumberOutOfRange();
        return;
    }
    auto remove = [this](int32_t owner, int32_t member) {
        auto& v = FArrays[owner - 1];
        v.erase(std::remove(v.begin(), v.end(), member), v.end());
    };
    remove(a, b);
    remove(b, a);
}

bool TDataLastengroepen::Contains(int32_t a, int32_t b) const
{
    if (!InRange(a) || !InRange(b)) {
        ShowNumberOutOfRange();
        return false;
    }
    auto has = [this](int32_t owner, int32_t member) {
        const auto& v = FArrays[owner - 1];
        return std::find(v.begin(), v.end(), member) != v.end();
    };
    return has(a, b) || has(b, a);
}

bool TDataLastengroepen::HasPartner(int32_t a) const { return PartnerSet(a).any(); }

std::bitset<51> TDataLastengroepen::PartnerSet(int32_t a) const
{
    std::bitset<51> set;
    if (!InRange(a))
        return set;
    for (int32_t k = 1; k <= ArrayCountHeld(); ++k) {
        const auto& v = FArrays[k - 1];
        if (k == a) {
            for (int32_t m : v)
                if (InRange(m))
                    set.set(m - 1);
        } else if (std::find(v.begin(), v.end(), a) != v.end()) {
            set.set(k - 1);
        }
    }
    return set;
}

void TDataLastengroepen::RemoveGroup(int32_t a)
{
    if (!InRange(a))
        return;
    FArrays[a - 1].clear();
    for (int32_t k = 1; k < a; ++k) {
        auto& v = FArrays[k - 1];
        v.erase(std::remove(v.begin(), v.end(), a), v.end());
    }
}

void TDataLastengroepen::Clear()
{
    for (auto& v : FArrays)
        v.clear();
}

void TDataLastengroepen::Assign(const TDataLastengroepen& other)
{
    if (other.FArrays.size() != FArrays.size()) {
        ShowNumberOutOfRange();
        return;
    }
    FArrays = other.FArrays;
}

void TDataLastengroepen::SetDefaultPairs()
{
    Clear();
    const int32_t pairs[][2] = {{4, 5}, {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9}, {8, 9}};
    for (const auto& p : pairs)
        AddPair(p[0], p[1]);
}

void TDataLastengroepen::Write(BlockFile& F) const
{
    WriteIntegerToFile(F, kBlockVersion);
    WriteIntegerToFile(F, static_cast<int32_t>(FArrays.size()));
    for (const auto& v : FArrays) {
        WriteIntegerToFile(F, static_cast<int32_t>(v.size()));
        for (int32_t m : v)
            WriteIntegerToFile(F, m);
    }
}

void TDataLastengroepen::Read(BlockFile& F, int32_t fileVersion)
{
    if (fileVersion >= 418) {
        int32_t version = 0;
        ReadIntegerFromFile(F, version);
    }
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    CheckReadCount(F, count, 4);
    // The operations address 51 arrays: fewer are padded with empty ones, more are read and dropped.
    std::vector<std::vector<int32_t>> arrays(static_cast<size_t>(count));
    for (auto& v : arrays) {
        int32_t n = 0;
        ReadIntegerFromFile(F, n);
        CheckReadCount(F, n, 4);
        v.resize(static_cast<size_t>(n));
        for (int32_t& m : v)
            ReadIntegerFromFile(F, m);
    }
    arrays.resize(ArrayCount);
    FArrays = std::move(arrays);
}

}  // namespace veltrik
