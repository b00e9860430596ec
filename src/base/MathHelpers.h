#pragma once
// Small numeric helpers with exact comparison rules that the whole program shares. The tie rules (which
// argument wins when both are equal, strict or inclusive bounds) are part of the contract.

#include <cmath>
#include <cstdint>
#include <span>

namespace veltrik {

double MinReal(double A, double B); // A when A <= B
double MaxReal(double A, double B); // B when B > A
int32_t MinInteger(int32_t A, int32_t B);
int32_t MaxInteger(int32_t A, int32_t B);
double Cube(double X);
double SignOf(double X); // -1, 0 or 1

// Base to the power Exponent for any real base: 0 for base 0 (also 0^0), and for a negative base only
// whole exponents. Raises EMathError "This expression is not supported" for a negative base with a
// fractional exponent.
double PowerReal(double Base, double Exponent);

bool InRangeInteger(int32_t Value, int32_t Low, int32_t High); // Low <= Value <= High
bool InRangeReal(double Value, double Low, double High);       // Low <= Value <= High
// Target - Tolerance < Value < Target + Tolerance, strict on both sides.
bool SameWithin(double Value, double Target, double Tolerance);

// The smallest / largest of the first Count values; the first value when Count is 1 or less. Count is
// limited to the values given; the list must not be empty.
int32_t MinOfIntegers(std::span<const int32_t> Values, int32_t Count);
int32_t MaxOfIntegers(std::span<const int32_t> Values, int32_t Count);

// V rounded to the nearest integer, halves to the even neighbour, as std::nearbyint rounds it in the
// default rounding mode, but without its library call: the views round hundreds of thousands of points
// at every redraw. Adding 1.5 x 2^52 leaves no fraction bits, so the addition itself rounds V.
inline int32_t RoundNearestEven32(double V)
{
    constexpr double kShift = 6755399441055744.0; // 1.5 x 2^52
    constexpr double kExactBelow = 2251799813685248.0; // 2^51
    if (std::fabs(V) < kExactBelow)
        return static_cast<int32_t>((V + kShift) - kShift);
    return static_cast<int32_t>(std::nearbyint(V));
}

} // namespace veltrik
