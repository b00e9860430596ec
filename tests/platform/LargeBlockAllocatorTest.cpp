#include "platform/LargeBlockAllocator.h"

#include <gtest/gtest.h>

#include <cstring>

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
        {"same size, untouched", 14 * kMB + 7, 14 * kMB + 7, 0},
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
