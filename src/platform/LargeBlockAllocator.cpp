#include "platform/LargeBlockAllocator.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace veltrik {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;

std::size_t Rounded(std::size_t Bytes)
{
    return (Bytes + kHugePage - 1) / kHugePage * kHugePage;
}
} // namespace

void* AllocateLargeBlock(std::size_t Bytes)
{
    if (Bytes < LargeBlockBytes) {
        if (void* p = std::calloc(Bytes == 0 ? 1 : Bytes, 1))
            return p;
        throw std::bad_alloc();
    }
    if (Bytes > static_cast<std::size_t>(-1) - 2 * kHugePage)
        throw std::bad_alloc();
    // Mapped with one huge page to spare; the unaligned head and the tail beyond the block go back.
    const std::size_t rounded = Rounded(Bytes);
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
        munmap(Block, Rounded(Bytes));
}

} // namespace veltrik
