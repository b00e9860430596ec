#include "base/MathHelpers.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/Errors.h"

namespace veltrik {

double MinReal(double A, double B)
{
    return A <= B ? A : B;
}

double MaxReal(double A, double B)
{
    return B > A ? B : A;
}

int32_t MinInteger(int32_t A, int32_t B)
{
    return A < B ? A : B;
}

int32_t MaxInteger(int32_t A, int32_t B)
{
    return B < A ? A : B;
}

double Cube(double X)
{
    return X * X * X;
}

double SignOf(double X)
{
    if (X > 0)
        return 1;
    if (X < 0)
        return -1;
    return 0;
}

namespace {

// e^(Exponent * ln Base) for Base > 0, carried in extended precision so that whole powers of small
// whole numbers (2^3, 10^2) come out exact after rounding to double.
double PositivePower(double Base, double Exponent)
{
    return static_cast<double>(std::exp(static_cast<long double>(Exponent) * std::log(static_cast<long double>(Base))));
}

} // namespace

double PowerReal(double Base, double Exponent)
{
    if (Base == 0)
        return 0; // also 0^0: callers rely on 0, not 1
    if (Base > 0)
        return PositivePower(Base, Exponent);
    // A negative base has a real power only for a whole exponent; its parity gives the sign. The test
    // Exponent - 2n with n = Exponent / 2 rounded (halves to even) is kept in double: every double of
    // magnitude 2^54 or more is an even whole number, so no integer conversion can overflow.
    const double n = std::nearbyint(Exponent / 2);
    const double rest = std::fabs(Exponent - 2 * n);
    if (rest == 1)
        return -PositivePower(-Base, Exponent);
    if (rest == 0)
        return PositivePower(-Base, Exponent);
    throw EMathError("This expression is not supported");
}

bool InRangeInteger(int32_t Value, int32_t Low, int32_t High)
{
    return Low <= Value && Value <= High;
}

bool InRangeReal(double Value, double Low, double High)
{
    return Low <= Value && Value <= High;
}

bool SameWithin(double Value, double Target, double Tolerance)
{
    return Target - Tolerance < Value && Value < Target + Tolerance;
}

namespace {

template <typename TBetter> int32_t BestOfIntegers(std::span<const int32_t> Values, int32_t Count, TBetter better)
{
    assert(!Values.empty() && "a list of integers needs at least one value");
    if (Values.empty())
        return 0;
    const size_t n = Count <= 1 ? 1 : std::min<size_t>(static_cast<size_t>(Count), Values.size());
    int32_t best = Values[0];
    for (size_t i = 1; i < n; ++i)
        if (better(Values[i], best))
            best = Values[i];
    return best;
}

} // namespace

int32_t MinOfIntegers(std::span<const int32_t> Values, int32_t Count)
{
    return BestOfIntegers(Values, Count, [](int32_t a, int32_t b) { return a < b; });
}

int32_t MaxOfIntegers(std::span<const int32_t> Values, int32_t Count)
{
    return BestOfIntegers(Values, Count, [](int32_t a, int32_t b) { return a > b; });
}

} // namespace veltrik
