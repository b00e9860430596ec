#include "analysis/BeamLoadMath.h"

#include <cassert>
#include <cmath>

namespace veltrik {

TPolynomial::TPolynomial(std::initializer_list<long double> coefficients)
{
    assert(coefficients.size() <= Capacity && "polynomial degree above 7");
    for (long double c : coefficients)
        FC[FSize++] = c;
}

void TPolynomial::resize(size_t n)
{
    assert(n <= Capacity && "polynomial degree above 7");
    for (size_t i = FSize; i < n; ++i)
        FC[i] = 0.0L;
    FSize = n;
}

TPolynomial Multiply(const TPolynomial& a, const TPolynomial& b)
{
    if (a.empty() || b.empty())
        return {};
    TPolynomial r;
    r.resize(a.size() + b.size() - 1);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            r[i + j] += a[i] * b[j];
    return r;
}

long double IntegratePolynomialOverLinear(const TPolynomial& P, long double c, long double d, long double s0,
                                          long double s1)
{
    if (s1 == s0 || P.empty())
        return 0.0L;
    if (d == 0.0L) {
        long double sum = 0.0L;
        long double p0 = s0, p1 = s1;
        for (size_t k = 0; k < P.size(); ++k) {
            sum += P[k] * (p1 - p0) / static_cast<long double>(k + 1);
            p0 *= s0;
            p1 *= s1;
        }
        return sum / c;
    }
    // With u = c + d s, s = (u - c) / d: P(s) = sum r_j u^j, and the integral of u^(j-1) du / d is a
    // logarithm for j = 0 and a power otherwise.
    const size_t n = P.size();
    std::array<long double, TPolynomial::Capacity> r{};
    std::array<long double, TPolynomial::Capacity> binom{}; // row k of Pascal's triangle
    long double dk = 1.0L;                                  // d^k
    for (size_t k = 0; k < n; ++k) {
        if (k == 0) {
            binom[0] = 1.0L;
        } else {
            for (size_t j = k; j >= 1; --j)
                binom[j] += binom[j - 1];
        }
        long double mc = 1.0L; // (-c)^(k - j), built from j = k downwards
        for (size_t jj = k + 1; jj-- > 0;) {
            r[jj] += P[k] * binom[jj] * mc / dk;
            mc *= -c;
        }
        dk *= d;
    }
    const long double u0 = c + d * s0, u1 = c + d * s1;
    long double sum = r[0] * std::log(u1 / u0);
    long double p0 = u0, p1 = u1;
    for (size_t j = 1; j < n; ++j) {
        sum += r[j] * (p1 - p0) / static_cast<long double>(j);
        p0 *= u0;
        p1 *= u1;
    }
    return sum / d;
}

long double DeflectionOverLinearInertia(const std::vector<TMomentPiece>& Pieces, long double I0, long double dIds,
                                        long double x)
{
    long double w = 0.0L;
    for (const TMomentPiece& piece : Pieces) {
        const long double to = std::min(piece.To, x);
        if (to <= piece.From)
            continue;
        w += IntegratePolynomialOverLinear(Multiply({x, -1.0L}, piece.M), I0, dIds, piece.From, to);
    }
    return w;
}

long double TTrapezoidLoad::Moment(int n, long double x) const
{
    if (x <= a || e <= a)
        return 0.0L;
    const long double end = std::min(x, e);
    const long double t1 = x - a, t0 = x - end;
    // With t = x - xi: q = (q1 + k (x - a)) - k t; integrate t^n / n! and t^(n+1) / n!.
    long double f1 = 1.0L;        // (n+1)!
    long double p1 = t1, p0 = t0; // t^(n+1)
    for (int i = 2; i <= n + 1; ++i) {
        f1 *= i;
        p1 *= t1;
        p0 *= t0;
    }
    const long double f2 = f1 * (n + 2);
    const long double d1 = p1 - p0, d2 = p1 * t1 - p0 * t0;
    return (q1 + k * (x - a)) * d1 / f1 - k * (n + 1) * d2 / f2;
}

} // namespace veltrik
