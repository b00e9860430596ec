#include "analysis/TResultatenStaaf.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "analysis/ResultTexts.h"
#include "base/BlockFile.h"
#include "platform/LargeBlockAllocator.h"

namespace veltrik {

static_assert(std::endian::native == std::endian::little, "records are stored as little-endian doubles");

namespace {

// Fixed-size slots taken in turn from large blocks; a freed slot goes on a free list for the next record.
// The blocks are large enough for huge pages, so that the first touch of a new block's memory costs a
// handful of page faults instead of thousands, and a slot's memory is first touched when its record is
// made. The blocks stay for the life of the program and serve the next run.
class TRecordPool {
public:
    void* Take()
    {
        std::lock_guard lock(FMutex);
        if (FFree) {
            TSlot* slot = FFree;
            FFree = slot->Next;
            return slot;
        }
        if (FUnused == FEnd) {
            void* block = AllocateLargeBlock(BlockBytes);
            FBlocks.push_back(block);
            FUnused = static_cast<TSlot*>(block);
            FEnd = FUnused + BlockBytes / sizeof(TSlot);
        }
        return FUnused++;
    }
    void Give(void* Record) noexcept
    {
        std::lock_guard lock(FMutex);
        auto* slot = static_cast<TSlot*>(Record);
        slot->Next = FFree;
        FFree = slot;
    }

private:
    union TSlot {
        TSlot* Next;
        alignas(TResultatenStaaf) std::byte Record[sizeof(TResultatenStaaf)];
    };
    static constexpr size_t BlockBytes = size_t(8) << 20;
    static_assert(BlockBytes >= LargeBlockBytes && BlockBytes / sizeof(TSlot) > 0);
    std::mutex FMutex;
    std::vector<void*> FBlocks;
    TSlot* FFree = nullptr;
    TSlot* FUnused = nullptr;
    TSlot* FEnd = nullptr;
};

TRecordPool& RecordPool()
{
    // Never destroyed: records freed during static destruction still find their pool.
    static auto* pool = new TRecordPool;
    return *pool;
}

bool ValidStation(int32_t Station)
{
    return Station >= 1 && Station <= TResultatenStaaf::StationCount;
}

constexpr int kBlockSize = TResultatenStaaf::StationCount * 8;

} // namespace

double TResultatenStaaf::Get(TBarResultQuantity Quantity, int32_t Station) const
{
    if (!ValidStation(Station)) {
        ShowResultText(MsgResultIndexOutOfRange);
        return 0.0;
    }
    return FValues[Quantity][Station - 1];
}

void TResultatenStaaf::Set(TBarResultQuantity Quantity, int32_t Station, double Value)
{
    if (!ValidStation(Station)) {
        ShowResultText(MsgResultIndexOutOfRange);
        return;
    }
    FValues[Quantity][Station - 1] = Value;
}

void TResultatenStaaf::Negate()
{
    for (auto& row : FValues)
        for (double& v : row)
            v = -v;
}

void TResultatenStaaf::ScaleDisplacements(double Factor)
{
    for (int q = brqDisplacement1; q <= brqDisplacement3; ++q)
        for (double& v : FValues[q])
            v *= Factor;
}

void TResultatenStaaf::SquareValues()
{
    for (auto& row : FValues)
        for (double& v : row)
            v *= v;
}

void TResultatenStaaf::SqrtValues()
{
    for (auto& row : FValues)
        for (double& v : row)
            v = std::sqrt(v);
}

void TResultatenStaaf::SaveToFile(BlockFile& F) const
{
    for (const auto& row : FValues)
        F.WriteExact(row.data(), kBlockSize);
}

void TResultatenStaaf::LoadFromFile(BlockFile& F)
{
    for (auto& row : FValues) {
        std::array<double, StationCount> block;
        F.ReadExact(block.data(), kBlockSize);
        row = block;
    }
}

// Under AddressSanitizer the records come from the global allocator, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolRecords = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolRecords = false;
#else
constexpr bool kPoolRecords = true;
#endif
#else
constexpr bool kPoolRecords = true;
#endif

void* TResultatenStaaf::operator new(std::size_t Size)
{
    if (!kPoolRecords || Size != sizeof(TResultatenStaaf))
        return ::operator new(Size);
    return RecordPool().Take();
}

void TResultatenStaaf::operator delete(void* Record, std::size_t Size) noexcept
{
    if (!Record)
        return;
    if (!kPoolRecords || Size != sizeof(TResultatenStaaf)) {
        ::operator delete(Record);
        return;
    }
    RecordPool().Give(Record);
}

} // namespace veltrik
