#include "platform/LargeBlockAllocator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "platform/SlotPool.h"

namespace veltrik {
namespace {

constexpr std::size_t kMB = std::size_t(1) << 20;

// The first byte that is not zero, or Bytes when every byte is.
std::size_t FirstNonZero(const void* Block, std::size_t Bytes)
{
    const auto* p = static_cast<const unsigned char*>(Block);
    for (std::size_t i = 0; i < Bytes; ++i)
        if (p[i] != 0)
            return i;
    return Bytes;
}

// A freed large block serves a later allocation; whatever its last owner wrote (all of it, part of it, or
// nothing), the new owner gets zeros in every byte it asked for, and can write every one of them.
TEST(LargeBlockAllocator, AReusedBlockComesZeroedWhateverItsLastOwnerWrote)
{
    struct TCase {
        const char* Name;
        std::size_t First;  // bytes of the first allocation
        std::size_t Second; // bytes of the one after it was freed
        std::size_t Written; // bytes the first owner wrote, from the start
    };
    // The smallest kept block that is large enough serves a request: the case that cuts a larger block
    // comes first, while no smaller one is kept.
    const TCase cases[] = {
        {"smaller request cut from a larger block", 22 * kMB, 9 * kMB + 1, 22 * kMB},
        {"same size, written whole", 14 * kMB + 3, 14 * kMB + 3, 14 * kMB + 3},
        {"same size, first pages only", 14 * kMB + 5, 14 * kMB + 5, 3 * kMB + 17},
        {"same size, one byte written", 14 * kMB + 7, 14 * kMB + 7, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* first = static_cast<unsigned char*>(AllocateLargeBlock(c.First));
        ASSERT_EQ(FirstNonZero(first, c.First), c.First);
        std::memset(first, 0xA5, c.Written);
        FreeLargeBlock(first, c.First);

        auto* second = static_cast<unsigned char*>(AllocateLargeBlock(c.Second));
        EXPECT_EQ(second, first); // the kept block served it
        EXPECT_EQ(FirstNonZero(second, c.Second), c.Second);
        std::memset(second, 0x5A, c.Second);
        EXPECT_EQ(second[c.Second - 1], 0x5A);
        FreeLargeBlock(second, c.Second);
    }
}

// A kept block serves a smaller request with its first part and keeps the rest for the next; pieces given
// back join, and the whole serves a request of its size again. Asked without zeroing, a piece keeps what
// its last owner wrote; asked with it, every byte is zero.
TEST(LargeBlockAllocator, PiecesOfAKeptBlockServeInTurnAndJoinAgain)
{
    constexpr std::size_t piece = 24 * kMB, whole = 2 * piece;
    auto* block = static_cast<unsigned char*>(AllocateLargeBlock(whole));
    std::memset(block, 0xA5, whole);
    FreeLargeBlock(block, whole);

    auto* first = static_cast<unsigned char*>(AllocateLargeBlock(piece, false));
    auto* second = static_cast<unsigned char*>(AllocateLargeBlock(piece, false));
    EXPECT_EQ(first, block);
    EXPECT_EQ(second, block + piece);
    EXPECT_EQ(first[0], 0xA5);
    EXPECT_EQ(second[piece - 1], 0xA5);
    FreeLargeBlock(second, piece);
    FreeLargeBlock(first, piece);

    auto* again = static_cast<unsigned char*>(AllocateLargeBlock(whole));
    EXPECT_EQ(again, block);
    EXPECT_EQ(FirstNonZero(again, whole), whole);
    FreeLargeBlock(again, whole);
}

// A pool of several blocks that empties gives them back: a large block asked next is made of them.
// A pool of one block keeps it for the next object.
TEST(SlotPool, AnEmptiedPoolOfSeveralBlocksGivesThemBack)
{
    constexpr std::size_t slot = 4096, perBlock = (std::size_t(8) << 20) / slot;
    TSlotPool<slot, 8> pool;
    void* lone = pool.Take();
    std::memset(lone, 1, slot);
    pool.Give(lone);
    EXPECT_EQ(pool.Take(), lone);
    pool.Give(lone);

    std::vector<void*> objects;
    for (std::size_t i = 0; i < 2 * perBlock; ++i) {
        objects.push_back(pool.Take());
        std::memset(objects.back(), 2, slot);
    }
    const std::set<void*> starts = {objects[0], objects[perBlock]};
    for (void* o : objects)
        pool.Give(o);
    auto* reused = static_cast<unsigned char*>(AllocateLargeBlock(std::size_t(8) << 20));
    EXPECT_EQ(starts.count(reused), 1u);
    EXPECT_EQ(FirstNonZero(reused, std::size_t(8) << 20), std::size_t(8) << 20);
    FreeLargeBlock(reused, std::size_t(8) << 20);
}

// Small blocks come from the heap, zeroed as well.
TEST(LargeBlockAllocator, SmallBlocksComeZeroed)
{
    for (const std::size_t bytes : {std::size_t(0), std::size_t(1), LargeBlockBytes - 1}) {
        auto* p = static_cast<unsigned char*>(AllocateLargeBlock(bytes));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(FirstNonZero(p, bytes), bytes);
        std::memset(p, 1, bytes);
        FreeLargeBlock(p, bytes);
    }
}

} // namespace
} // namespace veltrik
