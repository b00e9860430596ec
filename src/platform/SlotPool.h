#pragma once
// A pool of fixed-size slots for objects that a run makes by the ten thousand (a result record per bar, a
// load store per bar and load case). Slots are taken in turn from large blocks; a freed slot goes on a free
// list for the next object. The blocks are large enough for huge pages, so that the first touch of a new
// block's memory costs a handful of page faults instead of thousands, and a slot's memory is first touched
// when its object is made. The blocks serve the next run; a pool of several blocks that empties gives
// them back to the large-block allocator (which keeps them mapped), so that a band needed before the
// next results are stored is made of them instead of new memory. A pool of one block keeps it: an object
// made and freed over and over does not map and zero a block each time.
//
// Under AddressSanitizer the pools are off (SlotPoolsEnabled): objects then come from the global allocator,
// so that a use after free is still caught.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/LargeBlockAllocator.h"

namespace veltrik {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SlotPoolsEnabled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SlotPoolsEnabled = false;
#else
constexpr bool SlotPoolsEnabled = true;
#endif
#else
constexpr bool SlotPoolsEnabled = true;
#endif

template <std::size_t SlotSize, std::size_t SlotAlign> class TSlotPool {
public:
    void* Take()
    {
        std::lock_guard lock(FMutex);
        if (FFree) {
            TSlot* slot = FFree;
            FFree = slot->Next;
            ++FLive;
            return slot;
        }
        if (FUnused == FEnd) {
            void* block = AllocateLargeBlock(BlockBytes, false); // every object is constructed in its slot
            FBlocks.push_back(block);
            FUnused = static_cast<TSlot*>(block);
            FEnd = FUnused + BlockBytes / sizeof(TSlot);
        }
        ++FLive;
        return FUnused++;
    }
    void Give(void* Object) noexcept
    {
        std::lock_guard lock(FMutex);
        auto* slot = static_cast<TSlot*>(Object);
        slot->Next = FFree;
        FFree = slot;
        if (--FLive == 0 && FBlocks.size() > 1) {
            for (void* block : FBlocks)
                FreeLargeBlock(block, BlockBytes);
            FBlocks.clear();
            FFree = FUnused = FEnd = nullptr;
        }
    }

private:
    union TSlot {
        TSlot* Next;
        alignas(SlotAlign) std::byte Object[SlotSize];
    };
    static constexpr std::size_t BlockBytes = std::size_t(8) << 20;
    static_assert(BlockBytes >= LargeBlockBytes && BlockBytes / sizeof(TSlot) > 0);
    std::mutex FMutex;
    std::vector<void*> FBlocks;
    std::size_t FLive = 0; // objects in the slots
    TSlot* FFree = nullptr;
    TSlot* FUnused = nullptr;
    TSlot* FEnd = nullptr;
};

// Class-scope operator new and delete of T through one pool per T, never destroyed (objects freed during
// static destruction still find their pool). Another size (a derived class) goes to the global allocator.
template <class T> struct TPooledAllocation {
    static TSlotPool<sizeof(T), alignof(T)>& Pool()
    {
        static auto* pool = new TSlotPool<sizeof(T), alignof(T)>;
        return *pool;
    }
    static void* New(std::size_t Size)
    {
        if (!SlotPoolsEnabled || Size != sizeof(T))
            return ::operator new(Size);
        return Pool().Take();
    }
    static void Delete(void* Object, std::size_t Size) noexcept
    {
        if (!Object)
            return;
        if (!SlotPoolsEnabled || Size != sizeof(T)) {
            ::operator delete(Object);
            return;
        }
        Pool().Give(Object);
    }
};

// An allocator that takes single objects from the pool of their type, for std::allocate_shared (whose
// object and counts share one allocation); arrays come from the global allocator.
template <class T> struct TSlotPoolAllocator {
    using value_type = T;
    TSlotPoolAllocator() = default;
    template <class U> TSlotPoolAllocator(const TSlotPoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n)
    {
        if (n == 1)
            return static_cast<T*>(TPooledAllocation<T>::New(sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n == 1)
            TPooledAllocation<T>::Delete(p, sizeof(T));
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U> bool operator==(const TSlotPoolAllocator<U>&) const noexcept { return true; }
};

} // namespace veltrik
