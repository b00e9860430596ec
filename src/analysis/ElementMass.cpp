// The consistent mass matrix of the bar element.

#include "analysis/TConstructieBalk.h"

#include "base/Errors.h"
#include "base/MathHelpers.h"

namespace veltrik {

TMatrix1212& TConstructieBalk::MassMatrix(uint8_t)
{
    // Mean section: mass per length m = rho A; the torsional inertia of the mass uses the polar moment
    // Ip = Iy + Iz of the mean section (rho Ip L, the same as m Ip L / A).
    const double L = Length, L2 = L * L, L3 = PowerReal(L, 3.0);
    const double A = MeanArea(), m = Density * A;
    const double Ip = (InertiaYStart + InertiaYEnd) / 2 + (InertiaZStart + InertiaZEnd) / 2;
    const double torsion = Density * Ip * L;

    double Ml[12][12] = {};
    auto set = [&Ml](int i, int j, double v) { Ml[i - 1][j - 1] = Ml[j - 1][i - 1] = v; };
    set(1, 1, m * L / 3), set(7, 7, m * L / 3), set(1, 7, m * L / 6);
    for (int i : {2, 3, 8, 9})
        set(i, i, 13 * m * L / 35);
    set(2, 8, 9 * m * L / 70), set(3, 9, 9 * m * L / 70);
    set(2, 6, 11 * m * L2 / 210), set(9, 11, 11 * m * L2 / 210);
    set(3, 5, -11 * m * L2 / 210), set(8, 12, -11 * m * L2 / 210);
    set(3, 11, 13 * m * L2 / 420), set(6, 8, 13 * m * L2 / 420);
    set(2, 12, -13 * m * L2 / 420), set(5, 9, -13 * m * L2 / 420);
    set(4, 4, torsion / 3), set(10, 10, torsion / 3), set(4, 10, torsion / 6);
    for (int i : {5, 6, 11, 12})
        set(i, i, m * L3 / 105);
    set(5, 11, -m * L3 / 140), set(6, 12, -m * L3 / 140);

    // M = T^T Ml T with T = diag(R, R, R, R); every upper entry written, zeros included.
    const TAxes3& R = LocalAxes;
    for (int i = 0; i < 12; ++i)
        for (int j = i; j < 12; ++j) {
            const int p = i / 3, alpha = i % 3, q = j / 3, beta = j % 3;
            double s = 0.0;
            for (int u = 0; u < 3; ++u)
                for (int v = 0; v < 3; ++v)
                    s += R(u, alpha) * Ml[3 * p + u][3 * q + v] * R(v, beta);
            Mass.SetSymmetric(i + 1, j + 1, s);
        }
    return Mass;
}

} // namespace veltrik
