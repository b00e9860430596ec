#include "platform/IniValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrik {
namespace {

TEST(IniValues, GeneralTextHasFifteenSignificantDigits)
{
    struct Case {
        double x;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {0, "0"},
        {0.1 + 0.2, "0.3"}, // 0.30000000000000004 to 15 digits
        {1.0 / 3.0, "0.333333333333333"},
        {1234.5, "1234.5"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {0.0001, "0.0001"},
        {1e-5, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {-2.5e-300, "-2.5E-300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToGeneralText(c.x), c.text);
        double back = 0;
        ASSERT_TRUE(TryIniTextToFloat(c.text, back));
        EXPECT_NEAR(back, c.x, std::abs(c.x) * 1e-14);
    }
}

TEST(IniValues, RealTextNeedsAPointAndDigits)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {" 2.5 ", true, 2.5}, {"+3", true, 3},   {"1.", true, 1},    {"-.5", true, -0.5}, {"1e-400", true, 0},
        {"", false, 0},       {".", false, 0},   {"-", false, 0},    {"1,5", false, 0},   {"1e400", false, 0},
        {"inf", false, 0},    {"nan", false, 0}, {"0x10", false, 0}, {"1 2", false, 0},   {"1e+", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = -99;
        EXPECT_EQ(TryIniTextToFloat(c.text, v), c.ok);
        EXPECT_EQ(v, c.ok ? c.value : -99);
    }
}

TEST(IniValues, IntegerTextInDecimalAndHexadecimal)
{
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"1F", -9},
        {"0x", -9},
        {"$", -9},
        {"2147483648", -9},
        {"$100000000", -9},
        {"12 ", -9},
        {"", -9},
        {"+", -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IniTextToInteger(c.text, -9), c.value);
    }
}

} // namespace
} // namespace veltrik
