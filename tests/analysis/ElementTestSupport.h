#pragma once
// Helpers of the element tests: factories for bars between two nodes, the transformation of a global
// element matrix back to local axes, and an independent reference for the beam clamped at both ends,
// solved by numerical integration of its curvature.

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "analysis/TKnoop.h"
#include "analysis/TMatrix1212.h"
#include "analysis/TRaamwerkStaaf.h"
#include "analysis/TVakwerkStaaf.h"

namespace veltrik::test {

using TMat12 = std::array<std::array<double, 12>, 12>;

// Section and material values of a test bar (start and end).
struct TBarSection {
    double A1 = 0.01, A2 = 0.01;
    double Iy1 = 2e-4, Iy2 = 2e-4; // about local y
    double Iz1 = 5e-5, Iz2 = 5e-5; // about local z
    double It1 = 1e-6, It2 = 1e-6;
    double E = 2.1e8, G = 8.1e7, Alpha = 1.2e-5, Density = 7.85;
    double Wy1 = 1e-3, Wy2 = 1e-3, Wy21 = 1e-3, Wy22 = 1e-3; // first fibre start/end, second fibre start/end
    double Wz1 = 4e-4, Wz2 = 4e-4, Wz21 = 4e-4, Wz22 = 4e-4;
};

// Two nodes owned by the test, as the calculation core owns its nodes.
struct TTwoNodes {
    TKnoop A, B;
    TTwoNodes(TVec3 a, TVec3 b)
    {
        A.X = a.X, A.Y = a.Y, A.Z = a.Z;
        B.X = b.X, B.Y = b.Y, B.Z = b.Z;
    }
};

inline std::unique_ptr<TRaamwerkStaaf> MakeFrame(TTwoNodes& n, const TBarSection& s, double axisAngle = 0.0,
                                                 double eccY = 0.0, double eccZ = 0.0, int loadCases = 3)
{
    return std::make_unique<TRaamwerkStaaf>(&n.A, &n.B, TVec3{}, axisAngle, eccY, eccZ, s.A1, s.A2, s.Iy1, s.Iy2, s.Iz1,
                                            s.Iz2, s.It1, s.It2, s.E, s.G, s.Alpha, s.Density, s.Wy1, s.Wy21, s.Wy2,
                                            s.Wy22, s.Wz1, s.Wz21, s.Wz2, s.Wz22, loadCases);
}

inline std::unique_ptr<TVakwerkStaaf> MakeTruss(TTwoNodes& n, const TBarSection& s, double axisAngle = 0.0,
                                                bool tensionOnly = false, int loadCases = 3)
{
    return std::make_unique<TVakwerkStaaf>(&n.A, &n.B, TVec3{}, axisAngle, s.A1, s.A2, s.Iy1, s.Iy2, s.Iz1, s.Iz2,
                                           s.It1, s.It2, s.Wy1, s.Wy21, s.Wy2, s.Wy22, s.Wz1, s.Wz21, s.Wz2, s.Wz22,
                                           s.E, s.G, s.Alpha, s.Density, tensionOnly, loadCases);
}

inline TMat12 ToArray(const TMatrix1212& K)
{
    TMat12 r{};
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            r[i][j] = K.GetValue(i + 1, j + 1);
    return r;
}

// T K T^T (global to local) or T^T K T (local to global) with T = diag(R, R, R, R).
inline TMat12 Rotate(const TMat12& K, const TAxes3& R, bool toLocal)
{
    TMat12 T{}, r{};
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                T[3 * b + i][3 * b + j] = toLocal ? R(i, j) : R(j, i);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            double s = 0.0;
            for (int k = 0; k < 12; ++k)
                for (int l = 0; l < 12; ++l)
                    s += T[i][k] * K[k][l] * T[j][l];
            r[i][j] = s;
        }
    return r;
}
inline TMat12 ToLocal(const TMat12& K, const TAxes3& R)
{
    return Rotate(K, R, true);
}
inline TMat12 ToGlobal(const TMat12& K, const TAxes3& R)
{
    return Rotate(K, R, false);
}

inline std::array<double, 12> Multiply(const TMat12& K, const std::array<double, 12>& u)
{
    std::array<double, 12> r{};
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            r[i] += K[i][j] * u[j];
    return r;
}

// Composite 5-point Gauss-Legendre rule; `breaks` are points where the integrand may jump or kink.
inline double Integrate(const std::function<double(double)>& f, double a, double b, std::vector<double> breaks = {},
                        int pieces = 64)
{
    static const double t[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831, 0.9061798459386640};
    static const double w[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                                0.2369268850561891};
    std::vector<double> points{a};
    for (double x : breaks)
        if (x > a && x < b)
            points.push_back(x);
    points.push_back(b);
    double sum = 0.0;
    for (size_t s = 0; s + 1 < points.size(); ++s) {
        const double h = (points[s + 1] - points[s]) / pieces;
        for (int p = 0; p < pieces; ++p) {
            const double m = points[s] + (p + 0.5) * h;
            for (int k = 0; k < 5; ++k)
                sum += w[k] * f(m + t[k] * h / 2) * h / 2;
        }
    }
    return sum;
}

// The beam clamped at both ends (w = w' = 0 at 0 and L) with bending stiffness E I(x), solved from the
// start: E I w'' = MA - FA x + LoadMoment(x), where LoadMoment(x) is the moment about x of the load on
// [0, x]. The two end conditions w'(L) = 0 and w(L) = 0 fix MA and FA; the far end follows from
// equilibrium. Results in the plane's own sense (end loads equal and opposite to the clamp reactions).
struct TClampedReference {
    double L = 1.0, E = 1.0;
    std::function<double(double)> I;
    std::function<double(double)> LoadMoment;
    double LoadTotal = 0.0;
    std::vector<double> Breaks;
    double FA = 0, MA = 0, FB = 0, MB = 0;

    void Solve()
    {
        auto integ = [this](std::function<double(double)> f) { return Integrate(f, 0.0, L, Breaks); };
        const double a11 = integ([&](double x) { return 1.0 / I(x); });
        const double a12 = integ([&](double x) { return -x / I(x); });
        const double b1 = integ([&](double x) { return LoadMoment(x) / I(x); });
        const double a21 = integ([&](double x) { return (L - x) / I(x); });
        const double a22 = integ([&](double x) { return -x * (L - x) / I(x); });
        const double b2 = integ([&](double x) { return (L - x) * LoadMoment(x) / I(x); });
        const double det = a11 * a22 - a12 * a21;
        MA = (-b1 * a22 + b2 * a12) / det;
        FA = (-a11 * b2 + a21 * b1) / det;
        FB = LoadTotal - FA;
        MB = -(MA - FA * L + LoadMoment(L));
    }
    double Moment(double x) const { return MA - FA * x + LoadMoment(x); }
    double Curvature(double x) const { return Moment(x) / (E * I(x)); }
    double Deflection(double x) const
    {
        return Integrate([&](double s) { return (x - s) * Curvature(s); }, 0.0, x, Breaks);
    }
};

// Load moment about x of a trapezoidal load q1..q2 on [a, L - b].
inline std::function<double(double)> TrapezoidMoment(double L, double a, double b, double q1, double q2)
{
    const double e = L - b, k = (q2 - q1) / (e - a);
    return [=](double x) {
        if (x <= a)
            return 0.0;
        const double end = std::min(x, e);
        return Integrate([&](double xi) { return (q1 + k * (xi - a)) * (x - xi); }, a, end, {}, 4);
    };
}

} // namespace veltrik::test
