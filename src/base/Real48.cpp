#include "base/Real48.h"

#include <cmath>

namespace veltrik {

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
}  // namespace

double Real48ToDouble(const Real48& r)
{
    const int e = r.Bytes[0];
    if (e == 0)
        return 0.0;
    uint64_t f = 0;
    for (int i = 5; i >= 1; --i)
        f = (f << 8) | r.Bytes[i];
    const bool negative = (f >> kFractionBits) & 1;
    f &= (uint64_t(1) << kFractionBits) - 1;
    const uint64_t significand = (uint64_t(1) << kFractionBits) | f;  // 40 bits: exact in a double
    const double v = std::ldexp(static_cast<double>(significand), e - kBias - kFractionBits);
    return negative ? -v : v;
}

Real48 LongDoubleToReal48(long double x)
{
    if (!std::isfinite(x))
        throw EOverflow();
    Real48 r;
    if (x == 0.0L)
        return r;
    const bool negative = std::signbit(x);
    int exp2 = 0;
    const long double m = std::frexp(std::fabs(x), &exp2);  // |x| = m * 2^exp2, m in [0.5, 1)
    // The 64-bit significand with its leading 1 in bit 63 (a double's 53 bits followed by zeros).
    uint64_t sig = static_cast<uint64_t>(std::ldexp(m, 64));
    uint64_t kept = sig >> 24;                 // leading 40 bits
    const bool roundUp = (sig >> 23) & 1;      // first dropped bit; the rest do not matter
    int binaryExponent = exp2 - 1;
    if (roundUp) {
        ++kept;
        if (kept == (uint64_t(1) << 40)) {
            kept = uint64_t(1) << 39;
            ++binaryExponent;
        }
    }
    const int e = binaryExponent + kBias;
    if (e <= 0)
        return r;  // below the smallest magnitude: positive zero, the sign is dropped
    if (e >= 256)
        throw EOverflow();
    uint64_t f = kept & ((uint64_t(1) << kFractionBits) - 1);
    r.Bytes[0] = static_cast<uint8_t>(e);
    for (int i = 1; i <= 5; ++i) {
        r.Bytes[i] = static_cast<uint8_t>(f & 0xFF);
        f >>= 8;
    }
    if (negative)
        r.Bytes[5] |= 0x80;
    return r;
}

Real48 DoubleToReal48(double x) { return LongDoubleToReal48(static_cast<long double>(x)); }

bool FitsReal48(double x)
{
    try {
        DoubleToReal48(x);
        return true;
    } catch (const EOverflow&) {
        return false;
    }
}

}  // namespace veltrik
