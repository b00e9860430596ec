#include "analysis/BeamLoadMath.h"

#include <cmath>

namespace veltrik {

TPolynomial Multiply(const TPolynomial& a, const TPolynomial& b)
{
    if (a.empty() || b.empty())
        return {};
    TPolynomial r(a.size() + b.size() - 1, 0.0L);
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
    std::vector<long double> r(n, 0.0L);
    std::vector<long double> binom(n, 0.0L);  // row k of Pascal's triangle
    long double dk = 1.0L;                    // d^k
    for (size_t k = 0; k < n; ++k) {
        if (k == 0) {
            binom[0] = 1.0L;
        } else {
            for (size_t j = k; j >= 1; --j)
                binom[j] += binom[j - 1];
        }
        long double mc = 1.0L;  // (-c)^(k - j), built from j = k downwards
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
    long double f1 = 1.0L, f2 = 1.0L;  // (n+1)! and (n+2)!
    for (int i = 2; i <= n + 1; ++i)
        f1 *= i;
    f2 = f1 * (n + 2);
    const long double p1 = std::pow(t1, n + 1) - std::pow(t0, n + 1);
    const long double p2 = std::pow(t1, n + 2) - std::pow(t0, n + 2);
    return (q1 + k * (x - a)) * p1 / f1 - k * (n + 1) * p2 / f2;
}

}  // namespace veltrik
