#include "platform/LargeBlockAllocator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace veltrik {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;

std::size_t Rounded(std::size_t Bytes)
{
    return (Bytes + kHugePage - 1) / kHugePage * kHugePage;
}

// Freed blocks kept mapped for the next allocation. Where every first touch of a page traps into the
// hypervisor, mapping in a few hundred megabytes afresh costs far more than zeroing the pages already
// mapped: a run after the first (a changed load, the next project of the same size) finds the band and
// the result tables of the run before. At most kKeptBytes in kKeptBlocks blocks stay; beyond that the
// oldest go back. The count is high enough for the blocks of the slot pools, which come back by the
// dozen when a run's results are cleared.
constexpr std::size_t kKeptBytes = std::size_t(1) << 30;
constexpr std::size_t kKeptBlocks = 64;

struct TKeptBlock {
    void* Block = nullptr;
    std::size_t Bytes = 0; // the mapped length (a multiple of the huge page)
};

struct TKeptBlocks {
    TKeptBlocks() { Blocks.reserve(kKeptBlocks + 1); } // keeping a block allocates nothing
    std::mutex Mutex;
    std::vector<TKeptBlock> Blocks; // oldest first
    std::size_t Bytes = 0;
};

TKeptBlocks& Kept()
{
    static auto* kept = new TKeptBlocks; // never destroyed: blocks are freed during static destruction too
    return *kept;
}

// The smallest kept block of at least Bytes (a multiple of the huge page), cut to Bytes; nullptr if none.
// The rest of a larger block stays kept: the pools take their blocks one after the other out of a band
// freed before them, whose pages are mapped in already.
void* TakeKeptBlock(std::size_t Bytes)
{
    TKeptBlocks& kept = Kept();
    std::lock_guard lock(kept.Mutex);
    auto best = kept.Blocks.end();
    for (auto it = kept.Blocks.begin(); it != kept.Blocks.end(); ++it)
        if (it->Bytes >= Bytes && (best == kept.Blocks.end() || it->Bytes < best->Bytes))
            best = it;
    if (best == kept.Blocks.end())
        return nullptr;
    void* const block = best->Block;
    if (best->Bytes > Bytes) {
        best->Block = static_cast<char*>(block) + Bytes;
        best->Bytes -= Bytes;
    } else {
        kept.Blocks.erase(best);
    }
    kept.Bytes -= Bytes;
    return block;
}

// Zeroes the first Bytes of a kept block: the pages still mapped are written over, the others are
// dropped (a page the kernel moved out would otherwise come back with its old values), so that pages
// the last owner never touched are not mapped in now.
void ZeroKeptBlock(void* Block, std::size_t Bytes)
{
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* p = static_cast<unsigned char*>(Block);
    const std::size_t pages = (Bytes + page - 1) / page;
    std::vector<unsigned char> resident(pages);
    if (mincore(p, pages * page, resident.data()) != 0) {
        std::memset(p, 0, Bytes);
        return;
    }
    for (std::size_t first = 0; first < pages;) {
        const bool mapped = (resident[first] & 1) != 0;
        std::size_t last = first + 1;
        while (last < pages && ((resident[last] & 1) != 0) == mapped)
            ++last;
        const std::size_t from = first * page;
        if (mapped)
            std::memset(p + from, 0, std::min(last * page, Bytes) - from);
        else if (madvise(p + from, (last - first) * page, MADV_DONTNEED) != 0)
            std::memset(p + from, 0, std::min(last * page, Bytes) - from);
        first = last;
    }
}

// Whether any page of a block is mapped in (asked in steps, so that freeing a block allocates nothing).
bool AnyPageMapped(void* Block, std::size_t Bytes)
{
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t kStep = 4096;
    unsigned char resident[kStep];
    auto* p = static_cast<unsigned char*>(Block);
    const std::size_t pages = Bytes / page;
    for (std::size_t first = 0; first < pages; first += kStep) {
        const std::size_t count = std::min(kStep, pages - first);
        if (mincore(p + first * page, count * page, resident) != 0)
            return true;
        for (std::size_t i = 0; i < count; ++i)
            if ((resident[i] & 1) != 0)
                return true;
    }
    return false;
}

// Keeps a freed block (Bytes its mapped length) or unmaps it; the oldest kept blocks go beyond the limits.
// A block none of whose pages was ever mapped in saves nothing when kept: it goes back at once, so that
// it cannot stand in for a block whose pages are there. A block next to a kept one joins it, so that
// the pieces a pool took out of a band make up the band again once the pool gives them back.
void KeepBlock(void* Block, std::size_t Bytes)
{
    if (Bytes > kKeptBytes || !AnyPageMapped(Block, Bytes)) {
        munmap(Block, Bytes);
        return;
    }
    std::array<TKeptBlock, kKeptBlocks + 1> released;
    std::size_t count = 0;
    {
        TKeptBlocks& kept = Kept();
        std::lock_guard lock(kept.Mutex);
        TKeptBlock block{Block, Bytes};
        kept.Bytes += Bytes;
        for (auto it = kept.Blocks.begin(); it != kept.Blocks.end();) {
            char* const start = static_cast<char*>(it->Block);
            if (start + it->Bytes == block.Block) {
                block = {start, it->Bytes + block.Bytes};
            } else if (static_cast<char*>(block.Block) + block.Bytes == start) {
                block.Bytes += it->Bytes;
            } else {
                ++it;
                continue;
            }
            it = kept.Blocks.erase(it);
        }
        kept.Blocks.push_back(block);
        while (kept.Bytes > kKeptBytes || kept.Blocks.size() > kKeptBlocks) {
            released[count++] = kept.Blocks.front();
            kept.Bytes -= kept.Blocks.front().Bytes;
            kept.Blocks.erase(kept.Blocks.begin());
        }
    }
    for (std::size_t i = 0; i < count; ++i)
        munmap(released[i].Block, released[i].Bytes);
}
} // namespace

void* AllocateLargeBlock(std::size_t Bytes, bool Zeroed)
{
    if (Bytes < LargeBlockBytes) {
        if (void* p = std::calloc(Bytes == 0 ? 1 : Bytes, 1))
            return p;
        throw std::bad_alloc();
    }
    if (Bytes > static_cast<std::size_t>(-1) - 2 * kHugePage)
        throw std::bad_alloc();
    const std::size_t rounded = Rounded(Bytes);
    if (void* kept = TakeKeptBlock(rounded)) {
        if (Zeroed)
            ZeroKeptBlock(kept, Bytes);
        return kept;
    }
    // Mapped with one huge page to spare; the unaligned head and the tail beyond the block go back.
    void* mapped = mmap(nullptr, rounded + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (const std::size_t head = aligned - start; head > 0)
        munmap(mapped, head);
    if (const std::size_t tail = kHugePage - (aligned - start); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + rounded), tail);
    void* p = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(p, rounded, MADV_HUGEPAGE); // advice only: without huge pages the block works the same
#endif
    return p;
}

void FreeLargeBlock(void* Block, std::size_t Bytes) noexcept
{
    if (!Block)
        return;
    if (Bytes < LargeBlockBytes)
        std::free(Block);
    else
        KeepBlock(Block, Rounded(Bytes));
}

} // namespace veltrik
