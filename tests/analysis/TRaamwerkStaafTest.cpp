#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "analysis/ElementTestSupport.h"
#include "base/Errors.h"
#include "base/MathHelpers.h"

using namespace veltrik;
using namespace veltrik::test;

namespace {

constexpr double kRelTol = 1e-10;

void ExpectMatrixNear(const TMat12& actual, const TMat12& expected, double relTol)
{
    double scale = 0.0;
    for (const auto& row : expected)
        for (double v : row)
            scale = std::max(scale, std::fabs(v));
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            EXPECT_NEAR(actual[i][j], expected[i][j], relTol * scale) << "entry (" << i + 1 << ", " << j + 1 << ")";
}

// The prismatic 3D beam of the textbooks (Przemieniecki, Theory of Matrix Structural Analysis, 5.116),
// local axes, with the geometric stiffness of an axial force T (tension positive, McGuire et al., Matrix
// Structural Analysis, 9.19, without its torsion terms).
TMat12 TextbookBeam(double L, double E, double G, double A, double Iy, double Iz, double J, double T)
{
    TMat12 k{};
    auto s = [&k](int i, int j, double v) { k[i - 1][j - 1] = k[j - 1][i - 1] = v; };
    s(1, 1, E * A / L), s(7, 7, E * A / L), s(1, 7, -E * A / L);
    s(4, 4, G * J / L), s(10, 10, G * J / L), s(4, 10, -G * J / L);
    const double L2 = L * L, L3 = L2 * L;
    // v, theta_z
    s(2, 2, 12 * E * Iz / L3 + 6 * T / (5 * L)), s(8, 8, 12 * E * Iz / L3 + 6 * T / (5 * L));
    s(2, 8, -12 * E * Iz / L3 - 6 * T / (5 * L));
    s(2, 6, 6 * E * Iz / L2 + T / 10), s(2, 12, 6 * E * Iz / L2 + T / 10);
    s(6, 8, -6 * E * Iz / L2 - T / 10), s(8, 12, -6 * E * Iz / L2 - T / 10);
    s(6, 6, 4 * E * Iz / L + 2 * T * L / 15), s(12, 12, 4 * E * Iz / L + 2 * T * L / 15);
    s(6, 12, 2 * E * Iz / L - T * L / 30);
    // w, theta_y
    s(3, 3, 12 * E * Iy / L3 + 6 * T / (5 * L)), s(9, 9, 12 * E * Iy / L3 + 6 * T / (5 * L));
    s(3, 9, -12 * E * Iy / L3 - 6 * T / (5 * L));
    s(3, 5, -6 * E * Iy / L2 - T / 10), s(3, 11, -6 * E * Iy / L2 - T / 10);
    s(5, 9, 6 * E * Iy / L2 + T / 10), s(9, 11, 6 * E * Iy / L2 + T / 10);
    s(5, 5, 4 * E * Iy / L + 2 * T * L / 15), s(11, 11, 4 * E * Iy / L + 2 * T * L / 15);
    s(5, 11, 2 * E * Iy / L - T * L / 30);
    return k;
}

} // namespace

TEST(FrameBarStiffness, PrismaticEqualsTextbookBeamInAnyOrientation)
{
    struct TCase {
        const char* name;
        TVec3 a, b;
        double angle, compression;
    };
    const TCase cases[] = {
        {"along X", {0, 0, 0}, {6, 0, 0}, 0.0, 0.0},
        {"skew with axis angle", {1, 2, -1}, {4, 6, 3}, 0.7, 0.0},
        {"vertical", {2, 0, 1}, {2, 5, 1}, 0.3, 0.0},
        {"skew, compressed", {0, 0, 0}, {3, 1, 2}, -0.4, 350.0},
        {"downward, in tension", {0, 4, 0}, {1, 0, 0.5}, 1.1, -120.0},
    };
    TBarSection s;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoNodes n(c.a, c.b);
        auto bar = MakeFrame(n, s, c.angle);
        bar->SetSecondOrderAxialForce(c.compression);
        const double L = Norm(c.b - c.a);
        const TMat12 expected =
            ToGlobal(TextbookBeam(L, s.E, s.G, s.A1, s.Iy1, s.Iz1, s.It1, -c.compression), bar->LocalAxes);
        ExpectMatrixNear(ToArray(bar->StiffnessMatrix(true)), expected, kRelTol);
    }
}

TEST(FrameBarStiffness, RigidBodyMotionGivesNoEndForces)
{
    // Tapered, skew, offset: the nodes move as one rigid body (translation t plus rotation r about the
    // origin), so the element must carry nothing.
    TBarSection s;
    s.A2 = 0.02, s.Iy2 = 9e-4, s.Iz2 = 1e-5, s.It2 = 3e-6;
    TTwoNodes n({1, 2, 3}, {5, 4, 2});
    for (double ecc : {0.0, 0.15}) {
        SCOPED_TRACE(ecc);
        auto bar = MakeFrame(n, s, 0.4, ecc, -ecc / 2);
        const TMat12 K = ToArray(bar->StiffnessMatrix(true));
        const TVec3 t{0.3, -0.2, 0.5}, r{0.01, -0.02, 0.015};
        const TVec3 nodes[2] = {{n.A.X, n.A.Y, n.A.Z}, {n.B.X, n.B.Y, n.B.Z}};
        std::array<double, 12> u{};
        for (int e = 0; e < 2; ++e) {
            const TVec3 d = t + Cross(r, nodes[e]);
            for (int k = 0; k < 3; ++k) {
                u[6 * e + k] = d[k];
                u[6 * e + 3 + k] = r[k];
            }
        }
        for (double f : Multiply(K, u))
            EXPECT_NEAR(f, 0.0, 1e-12 * K[0][0]);
    }
}

TEST(FrameBarStiffness, TaperedBendingTermsMatchIntegralOfCubicInertiaLaw)
{
    // Each term is the integral of E I(x) Ni'' Nj'' with I = (a (1 - xi) + b xi)^3 and the cubic Hermite
    // functions; integrate it here and compare with the element's local matrix.
    const double L = 4.0, E = 2.1e8;
    TBarSection s;
    s.Iz1 = 8e-5, s.Iz2 = 1e-6;   // x-y plane
    s.Iy1 = 2e-5, s.Iy2 = 6.4e-4; // x-z plane
    TTwoNodes n({0, 0, 0}, {L, 0, 0});
    auto bar = MakeFrame(n, s, 0.9);
    const TMat12 Kl = ToLocal(ToArray(bar->StiffnessMatrix(true)), bar->LocalAxes);

    // Second derivatives (with respect to x) of the shape functions for v, theta at A, v, theta at B.
    auto N2 = [L](int k, double xi) {
        switch (k) {
        case 0:
            return (-6 + 12 * xi) / (L * L);
        case 1:
            return (-4 + 6 * xi) / L;
        case 2:
            return (6 - 12 * xi) / (L * L);
        default:
            return (-2 + 6 * xi) / L;
        }
    };
    struct TPlane {
        const char* name;
        double I1, I2;
        int dofs[4];
        double sign[4]; // theta_y = -dw/dx in the x-z plane
    };
    const TPlane planes[] = {{"x-y", s.Iz1, s.Iz2, {2, 6, 8, 12}, {1, 1, 1, 1}},
                             {"x-z", s.Iy1, s.Iy2, {3, 5, 9, 11}, {1, -1, 1, -1}}};
    for (const TPlane& p : planes) {
        SCOPED_TRACE(p.name);
        const double a = std::cbrt(p.I1), b = std::cbrt(p.I2);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const double k = Integrate(
                    [&](double x) {
                        const double xi = x / L, r = a * (1 - xi) + b * xi;
                        return E * r * r * r * N2(i, xi) * N2(j, xi);
                    },
                    0.0, L, {}, 8);
                EXPECT_NEAR(Kl[p.dofs[i] - 1][p.dofs[j] - 1], p.sign[i] * p.sign[j] * k, 1e-9 * std::fabs(k) + 1e-6)
                    << i << "," << j;
            }
    }
}

TEST(FrameBarStiffness, WorkedTaperCase)
{
    // L = 1, E = 1, start inertia 8 and end inertia 1 (a = 2, b = 1): 3/5 (7*8 + 3*4 + 3*2 + 7) = 48.6, ...
    TBarSection s;
    s.E = 1.0, s.G = 1.0, s.Iy1 = s.Iz1 = 8.0, s.Iy2 = s.Iz2 = 1.0;
    TTwoNodes n({0, 0, 0}, {1, 0, 0});
    auto bar = MakeFrame(n, s);
    const TMat12 Kl = ToLocal(ToArray(bar->StiffnessMatrix(true)), bar->LocalAxes);
    EXPECT_NEAR(Kl[1][1], 48.6, 1e-12);
    EXPECT_NEAR(Kl[1][5], 31.2, 1e-12);
    EXPECT_NEAR(Kl[1][11], 17.4, 1e-12);
    EXPECT_NEAR(Kl[5][5], 22.8, 1e-12);
    EXPECT_NEAR(Kl[11][11], 9.0, 1e-12);
    EXPECT_NEAR(Kl[5][11], 8.4, 1e-12);
    EXPECT_NEAR(Kl[2][4], -31.2, 1e-12);
}

TEST(FrameBarStiffness, OffsetsTransformTheMatrixBetweenTheEnds)
{
    // Axial-only bar with offsets (0, d, 0): the moments at the nodes pick up d times the axial force.
    TBarSection s;
    s.Iy1 = s.Iy2 = s.Iz1 = s.Iz2 = s.It1 = s.It2 = 0.0;
    const double d = 0.25, L = 5.0;
    // Along +X with AxisAngle pi/2: local y = +Y, so EccentricityY = d gives the global offset (0, d, 0).
    TTwoNodes n({0, 0, 0}, {L, 0, 0});
    auto bar = MakeFrame(n, s, 3.141592653589793 / 2, d, 0.0);
    ASSERT_NEAR(bar->OffsetY[0], d, 1e-12);
    const TMat12 K = ToArray(bar->StiffnessMatrix(true));
    const double k = s.E * s.A1 / L;
    EXPECT_NEAR(K[0][0], k, 1e-6);
    EXPECT_NEAR(K[0][6], -k, 1e-6);
    EXPECT_NEAR(K[0][5], -k * d, 1e-6);
    EXPECT_NEAR(K[5][5], k * d * d, 1e-6);
    EXPECT_NEAR(K[0][11], k * d, 1e-6);
    EXPECT_NEAR(K[5][6], k * d, 1e-6);
    EXPECT_NEAR(K[5][11], -k * d * d, 1e-6);
    EXPECT_NEAR(K[6][11], -k * d, 1e-6);
    EXPECT_NEAR(K[11][11], k * d * d, 1e-6);
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(K[3][i], 0.0, 1e-6);
        EXPECT_NEAR(K[4][i], 0.0, 1e-6);
    }

    // Without offsets applied the matrix is the closed form between the ends; with them it is T^T K T.
    bar->BuildStiffnessMatrix(false);
    EXPECT_NEAR(bar->Stiffness.GetValue(1, 6), 0.0, 1e-9);
}

TEST(FrameBarStiffness, NegativeInertiaThrowsAndKeepsTheMatrix)
{
    TBarSection s;
    TTwoNodes n({0, 0, 0}, {3, 0, 0});
    auto bar = MakeFrame(n, s);
    bar->StiffnessMatrix(true);
    const TMat12 before = ToArray(bar->Stiffness);
    bar->InertiaZEnd = -1e-5;
    EXPECT_THROW(bar->StiffnessMatrix(true), EMathError);
    EXPECT_EQ(ToArray(bar->Stiffness), before);
}

// A bar of a plane frame takes the geometric stiffness of its compression in the frame's plane alone: the
// textbook matrix with the axial force in the rows and columns of that plane's bending (v, theta_z: 2, 6,
// 8, 12; w, theta_y: 3, 5, 9, 11) and the first-order terms everywhere else.
TEST(FrameBarStiffness, TheCompressionActsInTheBendingPlanesGiven)
{
    TBarSection s;
    const TVec3 a{0, 0, 0}, b{3, 1, 2};
    const double L = Norm(b - a), P = 350.0;
    const TMat12 none = TextbookBeam(L, s.E, s.G, s.A1, s.Iy1, s.Iz1, s.It1, 0.0);
    const TMat12 both = TextbookBeam(L, s.E, s.G, s.A1, s.Iy1, s.Iz1, s.It1, -P);
    struct TCase {
        uint8_t Planes;
        std::array<int, 4> Rows; // of the plane that takes the compression (1-based)
    };
    for (const TCase& c : {TCase{1, {2, 6, 8, 12}}, TCase{2, {3, 5, 9, 11}}, TCase{3, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.Planes));
        auto in = [&c](int i) {
            return c.Planes == 3 || std::find(c.Rows.begin(), c.Rows.end(), i + 1) != c.Rows.end();
        };
        TMat12 expected = none;
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j)
                if (in(i) && in(j))
                    expected[i][j] = both[i][j];
        TTwoNodes n(a, b);
        auto bar = MakeFrame(n, s, -0.4);
        bar->GeometricPlanes = c.Planes;
        bar->SetSecondOrderAxialForce(P);
        ExpectMatrixNear(ToArray(bar->StiffnessMatrix(true)), ToGlobal(expected, bar->LocalAxes), kRelTol);
    }
}

TEST(FrameBarStiffness, CompressionLowersBendingDiagonals)
{
    // 10 E I / L^2 turns the translation diagonal negative; 30 E I / L^2 the rotation diagonal.
    TBarSection s;
    const double L = 3.0;
    TTwoNodes n({0, 0, 0}, {L, 0, 0});
    auto bar = MakeFrame(n, s, 3.141592653589793 / 2);
    const double EIz = s.E * s.Iz1;
    bar->SetSecondOrderAxialForce(10.5 * EIz / (L * L));
    TMat12 Kl = ToLocal(ToArray(bar->StiffnessMatrix(true)), bar->LocalAxes);
    EXPECT_LT(Kl[1][1], 0.0);
    EXPECT_GT(Kl[5][5], 0.0);
    bar->SetSecondOrderAxialForce(30.5 * EIz / (L * L));
    Kl = ToLocal(ToArray(bar->StiffnessMatrix(true)), bar->LocalAxes);
    EXPECT_LT(Kl[5][5], 0.0);
}

TEST(FrameBar, HasStiffnessNeedsEverySectionValue)
{
    TTwoNodes n({0, 0, 0}, {3, 0, 0});
    TBarSection s;
    EXPECT_TRUE(MakeFrame(n, s)->HasStiffness());
    TBarSection noTorsion = s;
    noTorsion.It2 = 0.0;
    EXPECT_FALSE(MakeFrame(n, noTorsion)->HasStiffness());
    TBarSection noShear = s;
    noShear.G = 0.0;
    EXPECT_FALSE(MakeFrame(n, noShear)->HasStiffness());
}

TEST(FrameBar, DisplacementLineFollowsTheCubicShapes)
{
    TBarSection s;
    TTwoNodes n({0, 0, 0}, {4, 0, 0});
    auto bar = MakeFrame(n, s, 3.141592653589793 / 2); // local axes = global axes
    std::array<TVec3, 11> line;
    // Equal translations, no rotations: every station moves alike.
    bar->ComputeDisplacementLine(1, {0.1, -0.2, 0.3}, {0.1, -0.2, 0.3}, {}, {}, line);
    for (const TVec3& p : line) {
        EXPECT_NEAR(p.X, 0.1, 1e-12);
        EXPECT_NEAR(p.Y, -0.2, 1e-12);
        EXPECT_NEAR(p.Z, 0.3, 1e-12);
    }
    // A unit transverse end displacement: H3 = 3 xi^2 - 2 xi^3 (0.028 at 0.1, 0.5 at 0.5).
    bar->ComputeDisplacementLine(1, {}, {0, 1, 0}, {}, {}, line);
    EXPECT_NEAR(line[1].Y, 0.028, 1e-9);
    EXPECT_NEAR(line[5].Y, 0.5, 1e-9);
    // A rotation about z at A: v = H2 L theta = (xi^3 - 2 xi^2 + xi) L theta.
    bar->ComputeDisplacementLine(1, {}, {}, {0, 0, 0.01}, {}, line);
    EXPECT_NEAR(line[5].Y, (0.125 - 0.5 + 0.5) * 4 * 0.01, 1e-12);
}

// The second-order run changes the band by (P - P before) times the stiffness of a unit compression: the
// bar's stiffness must be linear in its compression, rotated and with its end offsets, for a tapered bar
// too; the geometric part of a prismatic bar along x is P (6/5L, 1/10, 2L/15, -L/30) as in the textbooks.
TEST(FrameBarStiffness, TheStiffnessIsLinearInTheCompression)
{
    TBarSection s;
    s.A2 = 0.014, s.Iz2 = 8e-5;
    TTwoNodes n({0, 0, 0}, {3.0, 4.0, 1.5});
    auto bar = MakeFrame(n, s, 0.4, 0.05, -0.03);
    auto at = [&](double P) {
        bar->SetSecondOrderAxialForce(P);
        return ToArray(bar->StiffnessMatrix(true));
    };
    const TMat12 k0 = at(0.0), k1 = at(1.0);
    for (double P : {350.0, -120.0}) {
        const TMat12 kp = at(P);
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j)
                ASSERT_NEAR(kp[i][j], k0[i][j] + P * (k1[i][j] - k0[i][j]), 1e-9 * (std::fabs(k0[i][j]) + 1.0))
                    << P << ": " << i << ", " << j;
    }
    TBarSection p;
    const double L = 5.0, P = 200.0;
    TTwoNodes m({0, 0, 0}, {L, 0, 0});
    auto straight = MakeFrame(m, p, 3.141592653589793 / 2);
    const TMat12 a = ToArray(straight->StiffnessMatrix(true));
    straight->SetSecondOrderAxialForce(P);
    const TMat12 b = ToArray(straight->StiffnessMatrix(true));
    EXPECT_NEAR(a[1][1] - b[1][1], 6 * P / (5 * L), 1e-6);
    EXPECT_NEAR(a[1][5] - b[1][5], P / 10, 1e-6);
    EXPECT_NEAR(a[5][5] - b[5][5], 2 * P * L / 15, 1e-6);
    EXPECT_NEAR(a[5][11] - b[5][11], -P * L / 30, 1e-6);
    EXPECT_NEAR(a[0][0] - b[0][0], 0.0, 1e-9);
}
