#include "base/MathHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/Errors.h"

namespace veltrik {
namespace {

TEST(PowerReal, WholeAndFractionalPowers)
{
    struct TCase {
        double Base, Exponent, Expected;
    };
    const TCase cases[] = {
        {0, 0, 0}, // zero base gives 0 even for exponent 0
        {0, 5, 0},
        {0, -1, 0},
        {2, 3, 8},
        {10, 2, 100},
        {2, -2, 0.25},
        {2, 0.5, 1.4142135623730951}, // sqrt(2)
        {-2, 3, -8},
        {-2, 2, 4},
        {-2, 0, 1},
        {-2, -1, -0.5}, // -1/2 rounds to 0 (halves to even): odd exponent
        {-2, -3, -0.125},
        {-3, 4, 81},
        // Exponents beyond 2^53 are whole, and beyond 2^54 even: no integer conversion may overflow.
        {-1, 1e300, 1},
        {-1, 9007199254740991.0, -1}, // 2^53 - 1 is odd
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Base << " ^ " << c.Exponent);
        EXPECT_DOUBLE_EQ(PowerReal(c.Base, c.Exponent), c.Expected);
    }
    // Small whole powers are exact, so that 2^3^2 typed by a user gives 512 and nothing near it.
    EXPECT_EQ(PowerReal(2, 9), 512.0);
    EXPECT_EQ(PowerReal(-2, 3), -8.0);
}

TEST(PowerReal, NegativeBaseWithFractionalExponentIsRefused)
{
    for (double exponent : {0.5, 2.5, -0.5, 1.0 / 3, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(exponent);
        try {
            PowerReal(-2, exponent);
            FAIL() << "no error";
        } catch (const EMathError& e) {
            EXPECT_STREQ(e.what(), "This expression is not supported");
        }
    }
}

TEST(MathHelpers, ComparisonRules)
{
    // Strict bounds on both sides.
    EXPECT_FALSE(SameWithin(1.5, 1.0, 0.5));
    EXPECT_FALSE(SameWithin(0.5, 1.0, 0.5));
    EXPECT_TRUE(SameWithin(1.25, 1.0, 0.5));
    EXPECT_TRUE(SameWithin(0.75, 1.0, 0.5));
    EXPECT_FALSE(SameWithin(1.0, 1.0, 0)); // a tolerance of 0 never matches
    // Inclusive bounds.
    EXPECT_TRUE(InRangeInteger(3, 3, 5));
    EXPECT_TRUE(InRangeInteger(5, 3, 5));
    EXPECT_FALSE(InRangeInteger(6, 3, 5));
    EXPECT_TRUE(InRangeReal(1.0, 1.0, 2.0));
    EXPECT_TRUE(InRangeReal(2.0, 1.0, 2.0));
    EXPECT_FALSE(InRangeReal(2.0000001, 1.0, 2.0));
    // Which argument wins a tie shows with signed zeros: MinReal keeps A when A <= B, MaxReal keeps A
    // unless B > A.
    EXPECT_FALSE(std::signbit(MinReal(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(MinReal(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(MaxReal(-0.0, 0.0)));
    EXPECT_EQ(MinReal(3, 2), 2);
    EXPECT_EQ(MaxReal(3, 2), 3);
    EXPECT_EQ(MinInteger(-4, 7), -4);
    EXPECT_EQ(MaxInteger(-4, 7), 7);
    EXPECT_EQ(Cube(-3), -27);
    EXPECT_EQ(SignOf(-0.001), -1);
    EXPECT_EQ(SignOf(0.0), 0);
    EXPECT_EQ(SignOf(-0.0), 0);
    EXPECT_EQ(SignOf(1e-300), 1);
}

TEST(MathHelpers, MinAndMaxOfIntegers)
{
    const std::vector<int32_t> values = {5, -3, 7, 2};
    struct TCase {
        int32_t Count, Min, Max;
    };
    const TCase cases[] = {
        {4, -3, 7}, {2, -3, 5}, {1, 5, 5},
        {0, 5, 5},  {-1, 5, 5}, {10, -3, 7}, // a count beyond the values given reads no further than the list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Count);
        EXPECT_EQ(MinOfIntegers(values, c.Count), c.Min);
        EXPECT_EQ(MaxOfIntegers(values, c.Count), c.Max);
    }
}

// Halves go to the even neighbour and every value rounds as std::nearbyint rounds it.
TEST(MathHelpers, RoundNearestEven32)
{
    struct Case {
        double V;
        int32_t Expected;
    };
    for (const Case c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                         {2.4999999999999996, 2}, {-7.6, -8}, {1234567.5, 1234568}, {-2147483648.0, -2147483647 - 1},
                         {2147483647.4, 2147483647}, {0.49999999999999994, 0}}) {
        SCOPED_TRACE(c.V);
        EXPECT_EQ(RoundNearestEven32(c.V), c.Expected);
        EXPECT_EQ(RoundNearestEven32(c.V), static_cast<int32_t>(std::nearbyint(c.V)));
    }
    for (double v = -1000.0; v <= 1000.0; v += 0.125)
        ASSERT_EQ(RoundNearestEven32(v), static_cast<int32_t>(std::nearbyint(v))) << v;
}

} // namespace
} // namespace veltrik
