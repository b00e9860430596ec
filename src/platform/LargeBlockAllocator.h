#pragma once
// An allocator for the large numeric blocks of the solver (stiffness bands of hundreds of megabytes). A
// block of at least LargeBlockBytes is mapped on its own, aligned to 2 MB and offered to the kernel for
// transparent huge pages, which cuts the page faults of its first touch by a factor of 512; smaller blocks
// come from the ordinary heap. Every block comes zeroed: a new large one as the kernel maps it, without a
// pass of its own over the memory. A freed large block stays mapped for a later allocation (up to a limit),
// which zeroes only the pages of it that are still mapped. A larger kept block serves a smaller request with
// its first part and keeps the rest; kept blocks that lie next to each other join.

#include <cstddef>
#include <new>

namespace veltrik {

constexpr std::size_t LargeBlockBytes = std::size_t(4) << 20;

// Raw zeroed storage of Bytes bytes (throws std::bad_alloc) and its release with the same Bytes. Without
// Zeroed a large block that was kept keeps what its last owner wrote (for an owner that writes every byte
// before reading it); small and new blocks come zeroed all the same.
void* AllocateLargeBlock(std::size_t Bytes, bool Zeroed = true);
void FreeLargeBlock(void* Block, std::size_t Bytes) noexcept;

template <class T> class TLargeBlockAllocator {
public:
    using value_type = T;
    TLargeBlockAllocator() = default;
    template <class U> TLargeBlockAllocator(const TLargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(AllocateLargeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeLargeBlock(p, n * sizeof(T)); }

    template <class U> bool operator==(const TLargeBlockAllocator<U>&) const noexcept { return true; }
};

} // namespace veltrik
