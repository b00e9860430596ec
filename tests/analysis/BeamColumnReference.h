#pragma once
// The exact prismatic beam-column with a point force and a point moment, as an independent reference for
// the second-order terms of bar loads. Under an axial compression N = k^2 E I the deflection of each side
// of the load solves E I w'''' + N w'' = 0, so w = c1 + c2 x + c3 cos kx + c4 sin kx there (Timoshenko &
// Gere, Theory of Elastic Stability, ch. 1). Each end is clamped (w = w' = 0) or pinned (w = w'' = 0); at
// the load w and w' are continuous, E I w'' steps by the point moment and E I w''' by the force (the axial
// term N w' is continuous with w'). The eight constants come from those eight conditions.
//
// Sign convention of the bar plane: w along the force, E I w'' = M(x) with M the clamping moment MA at a
// clamped start and -MB at a clamped end (the end loads of the element's plane).

#include <array>
#include <cmath>
#include <utility>

namespace veltrik::test {

class TBeamColumn {
public:
    // L length, EI bending stiffness, N compression (> 0), the load F and the moment M at a.
    TBeamColumn(double L, double EI, double N, double a, double F, double M, bool clampedStart, bool clampedEnd)
        : FL(L), FEI(EI), Fk(std::sqrt(N / EI)), Fa(a)
    {
        std::array<std::array<double, 9>, 8> A{};
        const auto side = [&](int row, int s, double x, int order, double factor) {
            const std::array<double, 4> v = Basis(x, order);
            for (int j = 0; j < 4; ++j)
                A[row][4 * s + j] += factor * v[j];
        };
        side(0, 0, 0.0, 0, 1.0);
        side(1, 0, 0.0, clampedStart ? 1 : 2, 1.0);
        side(2, 1, L, 0, 1.0);
        side(3, 1, L, clampedEnd ? 1 : 2, 1.0);
        for (int order = 0; order < 4; ++order) {
            side(4 + order, 0, a, order, -1.0);
            side(4 + order, 1, a, order, 1.0);
        }
        A[6][8] = M / EI;
        A[7][8] = F / EI;
        // Gaussian elimination with partial pivoting.
        for (int c = 0; c < 8; ++c) {
            int p = c;
            for (int r = c + 1; r < 8; ++r)
                if (std::fabs(A[r][c]) > std::fabs(A[p][c]))
                    p = r;
            std::swap(A[c], A[p]);
            for (int r = 0; r < 8; ++r)
                if (r != c) {
                    const double f = A[r][c] / A[c][c];
                    for (int j = c; j < 9; ++j)
                        A[r][j] -= f * A[c][j];
                }
        }
        for (int j = 0; j < 8; ++j)
            FC[j] = A[j][8] / A[j][j];
    }

    double Deflection(double x) const { return Value(x, 0); }
    // E I w'': the bending moment in the plane's sense.
    double Moment(double x) const { return FEI * Value(x, 2); }

private:
    // c1 + c2 x + c3 cos kx + c4 sin kx and its derivatives, by coefficient.
    std::array<double, 4> Basis(double x, int order) const
    {
        const double c = std::cos(Fk * x), s = std::sin(Fk * x), k = Fk;
        switch (order) {
        case 0:
            return {1.0, x, c, s};
        case 1:
            return {0.0, 1.0, -k * s, k * c};
        case 2:
            return {0.0, 0.0, -k * k * c, -k * k * s};
        default:
            return {0.0, 0.0, k * k * k * s, -k * k * k * c};
        }
    }
    double Value(double x, int order) const
    {
        const int s = x > Fa ? 1 : 0;
        const std::array<double, 4> v = Basis(x, order);
        double sum = 0.0;
        for (int j = 0; j < 4; ++j)
            sum += FC[4 * s + j] * v[j];
        return sum;
    }

    double FL, FEI, Fk, Fa;
    std::array<double, 8> FC{};
};

} // namespace veltrik::test
