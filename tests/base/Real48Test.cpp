#include "base/Real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltrik {
namespace {

Real48 Bytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5)
{
    Real48 r;
    r.Bytes = {b0, b1, b2, b3, b4, b5};
    return r;
}

struct TEncodingCase {
    const char* Name;
    double Value;
    Real48 Stored;
};

TEST(Real48, WorkedEncodingsBothWays)
{
    const TEncodingCase cases[] = {
        {"1.0", 1.0, Bytes(0x81, 0, 0, 0, 0, 0)},
        {"-1.0", -1.0, Bytes(0x81, 0, 0, 0, 0, 0x80)},
        {"0.5", 0.5, Bytes(0x80, 0, 0, 0, 0, 0)},
        {"2.5", 2.5, Bytes(0x82, 0, 0, 0, 0, 0x20)},
        {"100.0", 100.0, Bytes(0x87, 0, 0, 0, 0, 0x48)},
        {"0.1", 0.1, Bytes(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C)},
        {"2^-128", 2.938735877055719e-39, Bytes(0x01, 0, 0, 0, 0, 0)},
        {"largest", 1.7014118346031449e+38, Bytes(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F)},
        {"1e-40", 1e-40, Bytes(0, 0, 0, 0, 0, 0)},
        {"-1e-40", -1e-40, Bytes(0, 0, 0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DoubleToReal48(c.Value), c.Stored);
    }
    EXPECT_EQ(Real48ToDouble(Bytes(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C)), 0.10000000000002274);
    EXPECT_EQ(Real48ToDouble(Bytes(0x81, 0, 0, 0, 0, 0x80)), -1.0);
    EXPECT_EQ(Real48ToDouble(Bytes(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F)), 1.7014118346031449e+38);
    EXPECT_EQ(Real48ToDouble(Bytes(0x01, 0, 0, 0, 0, 0)), std::ldexp(1.0, -128));
}

TEST(Real48, ExponentZeroIsZeroWhateverTheOtherBytes)
{
    EXPECT_EQ(Real48ToDouble(Bytes(0, 0x12, 0x34, 0x56, 0x78, 0xFF)), 0.0);
    EXPECT_FALSE(std::signbit(Real48ToDouble(Bytes(0, 0, 0, 0, 0, 0x80))));
}

TEST(Real48, OverflowForHugeInfiniteAndNaN)
{
    for (double v : {1e39, -1e39, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                     std::ldexp(1.0, 127)}) {
        SCOPED_TRACE(v);
        try {
            DoubleToReal48(v);
            FAIL() << "no overflow";
        } catch (const EOverflow& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    }
    // Rounding up into 2^127 overflows too: the largest magnitude plus half a unit of its last place.
    const double justAbove = std::ldexp(1.0, 126) * (2.0 - std::ldexp(1.0, -40));
    EXPECT_THROW(DoubleToReal48(justAbove), EOverflow);
}

TEST(Real48, ExactHalfRoundsAwayFromZero)
{
    // 1 + 2^-40 sits exactly half-way between 1 and the next six-byte real 1 + 2^-39.
    const double half = 1.0 + std::ldexp(1.0, -40);
    EXPECT_EQ(DoubleToReal48(half), Bytes(0x81, 0x01, 0, 0, 0, 0));
    EXPECT_EQ(DoubleToReal48(-half), Bytes(0x81, 0x01, 0, 0, 0, 0x80));
    // Just below the half stays down.
    EXPECT_EQ(DoubleToReal48(1.0 + std::ldexp(1.0, -41)), Bytes(0x81, 0, 0, 0, 0, 0));
    // A carry out of the 40 bits raises the exponent: 2 - 2^-41 rounds to 2.0.
    EXPECT_EQ(DoubleToReal48(2.0 - std::ldexp(1.0, -41)), Bytes(0x82, 0, 0, 0, 0, 0));
}

TEST(Real48, ExtendedPrecisionRoundsItsOwnSignificand)
{
    // 1 + 2^-40 + 2^-60 is half-way plus a little in extended precision.
    const long double x = 1.0L + std::ldexp(1.0L, -40) + std::ldexp(1.0L, -60);
    EXPECT_EQ(LongDoubleToReal48(x), Bytes(0x81, 0x01, 0, 0, 0, 0));
    const long double below = 1.0L + std::ldexp(1.0L, -40) - std::ldexp(1.0L, -60);
    EXPECT_EQ(LongDoubleToReal48(below), Bytes(0x81, 0, 0, 0, 0, 0));
}

TEST(Real48, EveryStoredValueRoundTripsThroughADouble)
{
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<uint8_t>(seed >> 24);
    };
    for (int i = 0; i < 20000; ++i) {
        Real48 r = Bytes(next(), next(), next(), next(), next(), next());
        if (r.Bytes[0] == 0)
            r.Bytes[0] = 1;
        EXPECT_EQ(DoubleToReal48(Real48ToDouble(r)), r);
    }
}

}  // namespace
}  // namespace veltrik
