#include "base/Streams.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

TEST(Streams, StringRoundTripAndEndOfStream)
{
    TMemoryStream m;
    WriteStringToStream(m, "abc");
    WriteStringToStream(m, "");
    EXPECT_EQ(m.Size(), 11);
    m.Seek(0);
    std::string a, b, c = "x";
    ReadStringFromStream(m, a);
    ReadStringFromStream(m, b);
    ReadStringFromStream(m, c);  // at the end: length 0
    EXPECT_EQ(a, "abc");
    EXPECT_EQ(b, "");
    EXPECT_EQ(c, "");
}

TEST(Streams, StringLongerThanTheStreamStopsAtTheEnd)
{
    TMemoryStream m(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F, 'h', 'i'});
    std::string s;
    ReadStringFromStream(m, s);
    EXPECT_EQ(s, "hi");
    EXPECT_EQ(m.Remaining(), 0);
}

TEST(Streams, NegativeLengthIsEmpty)
{
    TMemoryStream m(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 'h'});
    std::string s = "x";
    ReadStringFromStream(m, s);
    EXPECT_EQ(s, "");
    EXPECT_EQ(m.Position(), 4);
}

}  // namespace
}  // namespace veltrik
