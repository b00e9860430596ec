#include <gtest/gtest.h>

#include "analysis/ElementTestSupport.h"

using namespace veltrik;
using namespace veltrik::test;

namespace {
constexpr double kPi = 3.141592653589793;

// The consistent mass matrix of the prismatic beam (Przemieniecki 11.41): bending blocks
// m L / 420 [156, 22L, 54, -13L; 22L, 4L^2, 13L, -3L^2; 54, 13L, 156, -22L; -13L, -3L^2, -22L, 4L^2],
// axial and torsional blocks m L / 6 [2, 1; 1, 2] (torsion with rho Ip L).
TMat12 TextbookMass(double m, double L, double rhoIpL)
{
    TMat12 M{};
    auto s = [&M](int i, int j, double v) { M[i - 1][j - 1] = M[j - 1][i - 1] = v; };
    const double c = m * L / 420;
    const double B[4][4] = {{156, 22 * L, 54, -13 * L},
                            {22 * L, 4 * L * L, 13 * L, -3 * L * L},
                            {54, 13 * L, 156, -22 * L},
                            {-13 * L, -3 * L * L, -22 * L, 4 * L * L}};
    const int y[4] = {2, 6, 8, 12}, z[4] = {3, 5, 9, 11};
    const double zs[4] = {1, -1, 1, -1}; // theta_y = -dw/dx
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            s(y[i], y[j], c * B[i][j]);
            s(z[i], z[j], c * zs[i] * zs[j] * B[i][j]);
        }
    s(1, 1, m * L / 3), s(7, 7, m * L / 3), s(1, 7, m * L / 6);
    s(4, 4, rhoIpL / 3), s(10, 10, rhoIpL / 3), s(4, 10, rhoIpL / 6);
    return M;
}
} // namespace

TEST(ElementMass, LocalMatrixIsTheTextbookConsistentMass)
{
    TBarSection s;
    s.A2 = 0.03; // mean section: A = 0.02
    s.Iy2 = 4e-4, s.Iz2 = 1e-4;
    const double L = 4.0;
    TTwoNodes n({1, 1, 1}, {3.0, 1 + 2 * std::sqrt(3.0), 1});
    auto bar = MakeFrame(n, s, 0.5);
    const double m = s.Density * 0.02;
    const double Ip = (s.Iy1 + s.Iy2) / 2 + (s.Iz1 + s.Iz2) / 2;
    const TMat12 Ml = ToLocal(ToArray(bar->MassMatrix(1)), bar->LocalAxes);
    const TMat12 expected = TextbookMass(m, L, s.Density * Ip * L);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            EXPECT_NEAR(Ml[i][j], expected[i][j], 1e-13) << i + 1 << "," << j + 1;
}

TEST(ElementMass, RigidTranslationCarriesTheWholeMass)
{
    struct TCase {
        const char* name;
        TVec3 a, b;
        double angle;
    };
    const TCase cases[] = {{"along X", {0, 0, 0}, {5, 0, 0}, 0.0},
                           {"vertical", {0, 0, 0}, {0, -3, 0}, 0.4},
                           {"skew", {1, 2, 3}, {-2, 4, 7}, 1.2}};
    TBarSection s;
    s.A2 = 0.02;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoNodes n(c.a, c.b);
        auto bar = MakeFrame(n, s, c.angle);
        const TMat12 M = ToArray(bar->MassMatrix(1));
        const double mL = s.Density * 0.015 * Norm(c.b - c.a);
        EXPECT_NEAR(bar->TotalMass(), mL, 1e-12);
        for (TVec3 dir : {TVec3{1, 0, 0}, TVec3{0, 1, 0}, TVec3{0.48, -0.6, 0.64}}) {
            std::array<double, 12> u{};
            for (int k = 0; k < 3; ++k)
                u[k] = u[6 + k] = dir[k];
            const std::array<double, 12> Mu = Multiply(M, u);
            double uMu = 0.0;
            for (int i = 0; i < 12; ++i)
                uMu += u[i] * Mu[i];
            EXPECT_NEAR(uMu, mL, 1e-12);
        }
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j)
                EXPECT_EQ(M[i][j], M[j][i]);
    }
}

TEST(ElementMass, RebuildingReturnsTheSameMatrix)
{
    TTwoNodes n({0, 0, 0}, {2, 1, 0});
    auto bar = MakeTruss(n, TBarSection{}, kPi / 3);
    TMatrix1212& first = bar->MassMatrix(1);
    const TMat12 values = ToArray(first);
    TMatrix1212& second = bar->MassMatrix(1);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(ToArray(second), values);
}
