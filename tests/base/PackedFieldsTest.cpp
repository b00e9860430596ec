#include "base/PackedFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace veltrik {
namespace {

#pragma pack(push, 1)
struct TOddRecord {
    uint8_t Flag;
    double Point[3]; // at offset 1: never aligned when the record is
    int16_t Tail;
};
#pragma pack(pop)
static_assert(sizeof(TOddRecord) == 27);

// A record placed at an odd address, as records inside byte images and packed tables stand. Under the
// alignment sanitizer any access of the array through a double pointer or reference fails here.
TEST(PackedFields, ArraysAtAnyAddressAreCopiedInAndOutByTheirBytes)
{
    alignas(8) uint8_t storage[1 + sizeof(TOddRecord)] = {};
    auto* record = new (storage + 1) TOddRecord{};
    record->Flag = 0xA5;
    record->Tail = -2;

    StorePacked(*record, &TOddRecord::Point, {1.5, -2.25, 1e300});
    const double expected[3] = {1.5, -2.25, 1e300};
    // The stored bytes are the doubles' own, little-endian, from the field's offset on; the neighbours stay.
    EXPECT_EQ(std::memcmp(storage + 1 + offsetof(TOddRecord, Point), expected, sizeof expected), 0);
    EXPECT_EQ(storage[1], 0xA5);
    EXPECT_EQ(record->Tail, -2);

    const std::array<double, 3> read = LoadPacked(*record, &TOddRecord::Point);
    EXPECT_EQ(read, (std::array<double, 3>{1.5, -2.25, 1e300}));
}

} // namespace
} // namespace veltrik
