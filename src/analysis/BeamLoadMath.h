#pragma once
// Exact integrals shared by the load routines of the bar elements: integrals of a polynomial over a
// linearly varying inertia (the deflection of a tapered beam), and integrals of a partial trapezoidal
// load. All in extended precision: the logarithmic closed forms of a tapered bar cancel strongly when
// its two end inertias are close.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace veltrik {

// Polynomial coefficients c0, c1, ... in ascending powers, of degree 7 at most (kept on the stack: the
// load routines run for every bar and load of every analysis).
class TPolynomial {
public:
    static constexpr size_t Capacity = 8;
    TPolynomial() = default;
    TPolynomial(std::initializer_list<long double> coefficients);
    size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    void resize(size_t n); // new coefficients are 0
    long double operator[](size_t i) const { return FC[i]; }
    long double& operator[](size_t i) { return FC[i]; }

private:
    std::array<long double, Capacity> FC{};
    size_t FSize = 0;
};

TPolynomial Multiply(const TPolynomial& a, const TPolynomial& b);

// Integral of P(s) / (c + d s) over [s0, s1]; c + d s must stay positive on the interval.
long double IntegratePolynomialOverLinear(const TPolynomial& P, long double c, long double d, long double s0,
                                          long double s1);

// One piece of a bending moment (or any numerator) that holds on [From, To].
struct TMomentPiece {
    long double From;
    long double To;
    TPolynomial M;
};

// w(x) = integral over [0, x] of (x - s) M(s) / I(s) ds with I(s) = I0 + dIds s: the deflection times E
// of a beam with zero deflection and slope at s = 0 and curvature M / (E I).
long double DeflectionOverLinearInertia(const std::vector<TMomentPiece>& Pieces, long double I0, long double dIds,
                                        long double x);

// A trapezoidal load q(xi) = q1 + k (xi - a) on [a, e], zero elsewhere.
struct TTrapezoidLoad {
    long double a = 0;
    long double e = 0;
    long double q1 = 0;
    long double k = 0;

    long double IntensityAt(long double x) const { return (x >= a && x <= e) ? q1 + k * (x - a) : 0.0L; }
    // Integral over [0, x] of q(xi) (x - xi)^n / n! d xi: n = 0 the load up to x, n = 1 its moment about x.
    long double Moment(int n, long double x) const;
};

// Three-point Gauss-Legendre rule on [x0, x1], exact for polynomials up to degree 5.
template <class F> long double Gauss3(long double x0, long double x1, F f)
{
    const long double h = (x1 - x0) / 2, m = (x1 + x0) / 2;
    const long double t = 0.77459666924148337703585307995647992L; // sqrt(3/5)
    return h * (5.0L / 9 * f(m - h * t) + 8.0L / 9 * f(m) + 5.0L / 9 * f(m + h * t));
}

} // namespace veltrik
