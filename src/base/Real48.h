#pragma once
// The six-byte real of the stored formats: byte 0 the exponent (bias 129), bytes 1-5 a 39-bit fraction
// least significant byte first, bit 7 of byte 5 the sign. About 12 significant digits, no infinity.

#include <array>
#include <cstdint>
#include <stdexcept>

namespace veltrik {

struct Real48 {
    std::array<uint8_t, 6> Bytes{};
    bool operator==(const Real48&) const = default;
};
static_assert(sizeof(Real48) == 6, "Real48 is a six-byte image");

// "Floating point overflow": a value too large (or not finite) for its stored form.
class EOverflow : public std::runtime_error {
public:
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

// Exact; an exponent byte of 0 gives 0.0 whatever the other bytes hold.
double Real48ToDouble(const Real48& r);
// Keeps the leading 40 significant bits, rounding half away from zero on the magnitude. Magnitudes below
// 2^-128 give positive zero; 2^127 and above, infinities and not-a-numbers raise EOverflow.
Real48 DoubleToReal48(double x);
// The same from a value computed in extended precision (its 64-bit significand is rounded, not its double).
Real48 LongDoubleToReal48(long double x);
// Whether DoubleToReal48 takes X: finite, and below 2^127 in magnitude once rounded.
bool FitsReal48(double x);

}  // namespace veltrik
