// The NEN 6770/6771 member check against hand calculations: an HE 200 A column on the buckling curves, an
// IPE 300 beam under a uniform load in lateral-torsional buckling, the section checks of an IPE 300 and
// the branches of the combined checks, the cases left to the engineer, the governing records and the
// stored block. S235, E_d = 210000 N/mm², G_d = E_d / 2.6, EN 10365 properties (compute flag off).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "CheckFixtures.h"
#include "codes/NLNorm.h"

namespace veltrik::test {
namespace {

constexpr double kPiNL = 3.14159265358979;
const double kSqrt3NL = std::sqrt(3.0);

// A section with stored properties (mm): Iy, Wel;y, Wpl;y, i_y, A_v;z, Iz, Wel;z, Wpl;z, i_z, A_v;y,
// fabrication kind, It, Iw.
TFixedSectionRecord NLGivenSection(int16_t shape, std::vector<double> dims, double A, std::array<double, 13> props,
                                   const char* group)
{
    using R = TFixedSectionRecord;
    TFixedSectionRecord r = SectionRecord(shape, std::move(dims));
    r.Bytes[R::kCompute] = 0;
    byteimage::PutShortString(r.Bytes, R::kGroupName, R::kGroupNameLength, group);
    PutRecordReal(r, R::kA, A);
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, R::kProperties + 6 * k, props[static_cast<size_t>(k)]);
    return r;
}

// HE 200 A: A 53.83 cm², I_y 3692 cm⁴, I_z 1336 cm⁴.
TFixedSectionRecord NLHe200a(const char* group = "HEA")
{
    return NLGivenSection(4, {200, 190, 6.5, 10, 18}, 5383,
                          {3692e4, 388.6e3, 429.5e3, 82.8, 1808, 1336e4, 133.6e3, 203.8e3, 49.8, 4000, 0, 20.98e4,
                           108.0e9},
                          group);
}

// IPE 300: A 53.81 cm², W_pl;y 628.4 cm³, I_z 603.8 cm⁴, I_t 20.12 cm⁴, I_w 125.9 dm⁶.
TFixedSectionRecord NLIpe300(int kind = 0, const char* group = "IPE")
{
    return NLGivenSection(4, {150, 300, 7.1, 10.7, 15}, 5381,
                          {8356e4, 557.1e3, 628.4e3, 124.6, 2568, 603.8e4, 80.5e3, 125.2e3, 33.5, 3210, double(kind),
                           20.12e4, 125.9e9},
                          group);
}

class NLNormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        SteelCheckCode = scNEN;
    }
    int32_t Member(double length, const TFixedSectionRecord& section)
    {
        AddModelNode(0, 0, 0);
        AddModelNode(length, 0, 0);
        return Bar(1, 2, section);
    }
    // Forces of one position in N and Nmm; the end and middle moments about y given apart.
    static void Set(TNLNorm& c, double N, double My, double Mz = 0, double Vy = 0, double Vz = 0, double Mt = 0)
    {
        c.N = N, c.My = My, c.Mz = Mz, c.Vy = Vy, c.Vz = Vz, c.Mt = Mt;
        c.MyStart = c.MyMid = c.MyEnd = My;
        c.MzStart = c.MzMid = c.MzEnd = Mz;
        c.PreparePosition();
    }
    static void Lengths(TNLNorm& c, double Ly, double Lz, double Lg)
    {
        c.Ly = Ly, c.Lz = Lz, c.Lg = Lg, c.L1Pos = Lg, c.L1Neg = Lg;
    }
    // The mid-span position of a simply supported beam under a uniform load with the largest moment M.
    static void UniformLoadMidSpan(TNLNorm& c, double N, double M)
    {
        Set(c, N, M);
        c.MyStart = c.MyEnd = 0;
        c.MyMid = M;
    }
};

TEST(NLBucklingReductionTest, CurvesOfNen6771)
{
    struct Case {
        double lambda, alpha, omega;
    };
    // Phi = 0.5 (1 + alpha (lambda - 0.2) + lambda²), omega = 1 / (Phi + sqrt(Phi² - lambda²)), by hand.
    const Case cases[] = {{0.2, 0.21, 1.0}, {1.0, 0.21, 0.6656}, {1.0, 0.49, 0.5399}, {2.0, 0.34, 0.2095}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.lambda << " " << k.alpha);
        EXPECT_NEAR(nen677x::BucklingReduction(k.lambda, k.alpha, true), k.omega, 5e-5);
    }
    // Below 0.2 the curve exceeds 1: capped for flexural buckling, not for lateral buckling.
    EXPECT_NEAR(nen677x::BucklingReduction(0.0, 0.76, false), 1 / 0.848, 1e-9);
    EXPECT_EQ(nen677x::BucklingReduction(0.0, 0.76, true), 1.0);
}

TEST_F(NLNormTest, He200aPinnedColumnBucklesAboutBothAxes)
{
    const int32_t bar = Member(4, NLHe200a());
    TNLNorm c(bar);
    Lengths(c, 4000, 4000, 4000);
    Set(c, -500e3, 0);
    EXPECT_EQ(c.AlphaY, 0.34);
    EXPECT_EQ(c.AlphaZ, 0.49);
    TNLDetailResultatenPos d;
    const double ry = static_cast<double>(c.CheckFlexuralBucklingY(d));
    const double rz = static_cast<double>(c.CheckFlexuralBucklingZ(d));
    // lambda_E = pi sqrt(210000 / 235) = 93.91; lambda_rel;y = 4000 / 82.82 / 93.91 = 0.514, z 0.855.
    EXPECT_NEAR(c.LambdaRelY, 0.5143, 5e-4);
    EXPECT_NEAR(c.LambdaRelZ, 0.8550, 5e-4);
    EXPECT_NEAR(d.BucklingY.Omega, 0.878, 5e-4);
    EXPECT_NEAR(d.BucklingZ.Omega, 0.628, 5e-4);
    EXPECT_NEAR(d.BucklingZ.Ncud / 1000, 1265, 0.5);
    EXPECT_NEAR(d.BucklingZ.Omega * d.BucklingZ.Ncud / 1000, 794, 0.5);
    EXPECT_NEAR(rz, 500 / 794.0, 1e-3);
    EXPECT_NEAR(ry, 500 / (0.878 * 1265.0), 1e-3);
    EXPECT_EQ(d.BucklingZ.Ncsd, 500e3);
    // A compact section: the compression check takes the full area.
    EXPECT_NEAR(static_cast<double>(c.CheckCompression(d)), 500 / 1265.0, 1e-3);
    EXPECT_EQ(d.CompressionA, 5383);
}

TEST_F(NLNormTest, Ipe300UnderAUniformLoadBucklesLaterallyAtTheHandValues)
{
    const int32_t bar = Member(6, NLIpe300());
    TNLNorm c(bar);
    Lengths(c, 6000, 6000, 6000);
    UniformLoadMidSpan(c, 0, 64.9e6);
    TNLDetailResultatenPos d;
    const double r = static_cast<double>(c.CheckLateralTorsionalBuckling(d));
    const TNLLateralBuckling& l = d.Ltb.Ltb;
    // S = h/2 sqrt(E I_z / (G I_t)) = 150 sqrt(2.6 x 603.8 / 20.12) = 1325 mm.
    EXPECT_NEAR(l.S, 1325, 0.5);
    // End moments 0 under a load: the simply supported values.
    EXPECT_NEAR(l.C1, 1.13, 1e-12);
    EXPECT_NEAR(l.C2, -0.45, 1e-12);
    EXPECT_NEAR(l.C, 3.352, 5e-4);
    // alpha = h t_f 10^12 / (t_w³ b l_g²) = 300 x 10.7 x 10^12 / (7.1³ x 150 x 6000²).
    EXPECT_NEAR(l.AlphaKip, 1661, 0.5);
    EXPECT_EQ(l.Kred, 1);
    EXPECT_NEAR(l.Mke / 1e6, 80.2, 0.05);
    EXPECT_NEAR(l.Mud / 1e6, 147.7, 0.05);
    EXPECT_NEAR(l.LambdaRel, 1.357, 5e-4);
    EXPECT_EQ(l.AlphaK, 0.21);
    EXPECT_NEAR(l.OmegaKip, 0.440, 5e-4);
    EXPECT_NEAR(r, 1.00, 2e-3);

    // Buckling with biaxial bending takes the same omega_kip under a small compression.
    Set(c, -1e3, 64.9e6);
    c.MyStart = c.MyEnd = 0;
    const double rb = static_cast<double>(c.CheckBucklingBiaxial(d));
    EXPECT_GT(rb, 0);
    EXPECT_EQ(d.BucklingBiaxial.LtbForm, 1);
    EXPECT_NEAR(d.BucklingBiaxial.OmegaKip, l.OmegaKip, 1e-12);
    EXPECT_NEAR(d.BucklingBiaxial.Ltb.C1, 1.13, 1e-12);
    // ... and so does the lateral buckling factor of check 20.
    TNLLateralBuckling f;
    EXPECT_NEAR(c.LateralBucklingFactor(f), l.OmegaKip, 1e-12);
    EXPECT_NEAR(f.C2, -0.45, 1e-12);

    // End moments of a few Nmm tend to the same factors through the general formula.
    for (double m : {3.0, -3.0}) {
        UniformLoadMidSpan(c, 0, 64.9e6);
        c.MyStart = c.MyEnd = m;
        c.CheckLateralTorsionalBuckling(d);
        EXPECT_NEAR(d.Ltb.Ltb.C1, 1.13, 1e-4) << m;
        EXPECT_NEAR(d.Ltb.Ltb.C2, -0.45, 1e-4) << m;
    }
}

// NEN 6771 (12.3-1) and (12.3-2) on the IPE 300 of 6 m (l_y = l_z = l_g = 6 m) with 100 kN of compression
// and 50 kNm at mid-span under a uniform load, omega_kip = 0.440 as above. By hand:
//   N_c;u;d = 5381 x 235 = 1264.5 kN; M_y;u;d = 628.4e3 x 235 = 147.67 kNm; M_z;u;d = 125.2e3 x 235 = 29.42 kNm;
//   lambda_rel;y = 6000 / 124.6 / 93.91 = 0.5128, e*_y = 0.21 x 0.3128 x 147.67 / 1264.5 = 7.670 mm;
//   lambda_rel;z = 6000 / 33.5 / 93.91 = 1.9073, e*_z = 0.34 x 1.7073 x 29.42 / 1264.5 = 13.51 mm;
//   F_y;E = pi² 210000 x 8356e4 / 6000² = 4810.8 kN, n_y = 48.11; F_z;E = 347.6 kN, n_z = 3.476;
//   (12.3-1) = 0.0791 + 1.0212 x (100 x 7.670 / 147670 + 50 / (0.440 x 147.67)) = 0.0791 + 1.0212 x (0.0052 +
//   0.7695) = 0.870;
//   (12.3-2) = 0.0791 + 1.0212 x 0.7695 + 1.4039 x 100 x 13.51 / 29420 = 0.0791 + 0.7859 + 0.0645 = 0.929.
// Each unity check is also the sum its note prints from the values it prints.
TEST_F(NLNormTest, BucklingWithBiaxialBendingTakesOmegaKipOnTheEquivalentMoment)
{
    const int32_t bar = Member(6, NLIpe300());
    TNLNorm c(bar);
    Lengths(c, 6000, 6000, 6000);
    UniformLoadMidSpan(c, -100e3, 50e6);
    TNLDetailResultatenPos d;
    const double r = static_cast<double>(c.CheckBucklingBiaxial(d));
    const auto& b = d.BucklingBiaxial;
    ASSERT_EQ(b.LtbForm, 1);
    EXPECT_NEAR(b.OmegaKip, 0.440, 5e-4);
    EXPECT_NEAR(b.ey, 7.670, 0.005);
    EXPECT_NEAR(b.ny, 48.11, 0.01);
    EXPECT_NEAR(b.nz, 3.476, 0.001);
    EXPECT_NEAR(b.Uc1, 0.870, 2e-3);
    EXPECT_NEAR(b.Uc2, 0.929, 2e-3);
    EXPECT_NEAR(r, std::max(double(b.Uc1), double(b.Uc2)), 1e-12);
    const double N = 100e3, fy = b.ny / (b.ny - 1), fz = b.nz / (b.nz - 1);
    EXPECT_NEAR(b.Uc1,
                N / b.Ncud + fy * (N * b.ey / b.Muy + b.MyEq / (b.OmegaKip * b.Muy)) + fz * b.ChiY * b.MzEq / b.Muz,
                1e-9);
    EXPECT_NEAR(b.Uc2, N / b.Ncud + fy * b.ChiZ * b.MyEq / (b.OmegaKip * b.Muy) + fz * (b.MzEq + N * b.ez) / b.Muz,
                1e-9);
}

TEST_F(NLNormTest, SectionChecksOfAnIpe300)
{
    const int32_t bar = Member(6, NLIpe300());
    TNLNorm c(bar);
    Lengths(c, 6000, 6000, 6000);
    TNLDetailResultatenPos d;
    const double fy = 235;
    struct Case {
        const char* name;
        double N, My, Mz, Vy, Vz, Mt;
        int check;
        double expected;
    };
    // Torsion by hand: W_t;wr(pl) = b t_f² + (h - 2 t_f) t_w² / 2 = 24195.6 mm³, W_t;wl(pl) = (h - t_f) t_f b =
    // 464326.5 mm³; beta_T = l sqrt(G I_t / (E I_w)) = 6000 sqrt(20.12e4 / (2.6 x 125.9e9)) = 4.704, so
    // alpha_T = (4.704 - 0.7) / 14.3 = 0.2800.
    const double Mwr = 24195.6 * fy / kSqrt3NL, Mwl = 464326.5 * fy / kSqrt3NL;
    const double Tud = 1 / (0.2800 / Mwr + 0.7200 / Mwl);
    const Case cases[] = {
        {"tension", 500e3, 0, 0, 0, 0, 0, 0, 500e3 / (5381 * fy)},
        {"no tension", -500e3, 0, 0, 0, 0, 0, 0, 0},
        {"compression", -500e3, 0, 0, 0, 0, 0, 1, 500e3 / (5381 * fy)},
        {"no compression", 500e3, 0, 0, 0, 0, 0, 1, 0},
        {"bending y", 0, -100e6, 0, 0, 0, 0, 2, 100e6 / (628.4e3 * fy)},
        {"bending z", 0, 0, 20e6, 0, 0, 0, 3, 20e6 / (125.2e3 * fy)},
        {"shear y", 0, 0, 0, -200e3, 0, 0, 4, 200e3 / (3210 * fy / kSqrt3NL)},
        {"shear z", 0, 0, 0, 0, 150e3, 0, 5, 150e3 / (2568 * fy / kSqrt3NL)},
        {"torsion", 0, 0, 0, 0, 0, -2e6, 6, 2e6 / Tud},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Set(c, k.N, k.My, k.Mz, k.Vy, k.Vz, k.Mt);
        ASSERT_LE(c.ClassY, 2); // the plastic values throughout
        ASSERT_LE(c.ClassZ, 2);
        const double r = static_cast<double>(k.check == 0   ? c.CheckTension(d)
                                             : k.check == 1 ? c.CheckCompression(d)
                                             : k.check == 2 ? c.CheckBendingY(d)
                                             : k.check == 3 ? c.CheckBendingZ(d)
                                             : k.check == 4 ? c.CheckShearY(d)
                                             : k.check == 5 ? c.CheckShearZ(d)
                                                            : c.CheckTorsion(d));
        EXPECT_NEAR(r, k.expected, 2e-4 * std::max(1.0, k.expected));
    }
    EXPECT_NEAR(c.TorsionBlend, 0.2800, 2e-4);
}

// Bending about y with axial force on an I section: a_1 = min(0.5, (A - 2 b t_f) / A) = (5381 - 3210) / 5381 =
// 0.4035; A_w = A - 2 t_f (b - t_w - 2 r) = 5381 - 21.4 x 112.9 = 2964.9 mm²; V_pl = 2568 x 235 / sqrt 3.
TEST_F(NLNormTest, BendingWithAxialForceTakesTheBranchOfItsForces)
{
    const int32_t bar = Member(6, NLIpe300());
    TNLNorm c(bar);
    Lengths(c, 6000, 6000, 6000);
    TNLDetailResultatenPos d;
    const double fy = 235, A = 5381, a1 = (5381 - 2 * 150 * 10.7) / 5381.0, Aw = 5381 - 2 * 10.7 * (150 - 7.1 - 30);
    const double Npl = A * fy, Mpl = 628.4e3 * fy, Vpl = 2568 * fy / kSqrt3NL;
    const auto reduced = [&](double V, double& MV, double& NV, double& aV) {
        const double rho = (2 * V / Vpl - 1) * (2 * V / Vpl - 1);
        MV = Mpl - rho * Aw * Aw * fy / (4 * 7.1);
        NV = Npl - rho * Aw * fy;
        aV = (1 - rho) * a1;
    };
    double MV = 0, NV = 0, aV = 0;
    reduced(300e3, MV, NV, aV);
    struct Case {
        const char* name;
        double N, My, Vz, expected;
    };
    const Case cases[] = {
        {"low shear, small N", -100e3, 80e6, 50e3, 80e6 / Mpl},
        {"low shear, large N", -400e3, 80e6, 50e3, 80e6 / Mpl + (400e3 / Npl - a1 / 2) / (1 - a1 / 2)},
        {"high shear, small N", -50e3, 80e6, 300e3, 80e6 / MV},
        {"high shear, large N", -400e3, 80e6, 300e3, 80e6 / MV + (400e3 / NV - aV / 2) / (1 - aV / 2)},
        {"shear above V_pl", 0, 80e6, 400e3, NotComputable},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Set(c, k.N, k.My, 0, 0, k.Vz);
        EXPECT_NEAR(static_cast<double>(c.CheckBendingAxialY(d)), k.expected, 1e-9);
    }
    Set(c, -400e3, 80e6, 0, 0, 300e3);
    c.CheckBendingAxialY(d);
    EXPECT_NEAR(d.BendingAxialY.A1, a1, 1e-12);
    EXPECT_NEAR(d.BendingAxialY.Aw, Aw, 1e-9);

    // About z: q = 1.03 sqrt(1 - (V / V_pl)²), N_V = N_pl - 2 b t_f (1 - q) f_y, the squared axial term.
    const double Vply = 3210 * fy / kSqrt3NL, Mplz = 125.2e3 * fy;
    const double q = 1.03 * std::sqrt(1 - std::pow(200e3 / Vply, 2));
    const double NVz = Npl - 2 * 150 * 10.7 * (1 - q) * fy;
    const Case z[] = {
        {"z: low shear, small N", -100e3, 15e6, 50e3, 15e6 / Mplz},
        {"z: low shear, large N", -3000e3, 15e6, 50e3,
         15e6 / Mplz + std::pow((3000e3 / Npl - a1) / (1 - a1), 2)},
        {"z: high shear, large N", -3000e3, 15e6, 200e3,
         15e6 / (q * Mplz) + std::pow((3000e3 / NVz - a1) / (1 - a1), 2)},
    };
    for (const Case& k : z) {
        SCOPED_TRACE(k.name);
        Set(c, k.N, 0, k.My, k.Vz, 0);
        EXPECT_NEAR(static_cast<double>(c.CheckBendingAxialZ(d)), k.expected, 1e-9);
    }
    // |V_y| at a quarter of V_pl exactly still counts as low shear.
    Set(c, 0, 0, 15e6, 0.25 * Vply, 0);
    EXPECT_NEAR(static_cast<double>(c.CheckBendingAxialZ(d)), 15e6 / Mplz, 1e-12);
}

TEST_F(NLNormTest, CombinedChecksOfHollowSectionsAndShapesWithoutARule)
{
    // CHS 168.3 x 8: A = pi (168.3 - 8) 8 = 4029 mm², W_pl = (D³ - (D - 2t)³) / 6.
    const double D = 168.3, t = 8;
    const double Achs = kPiNL * (D - t) * t;
    const double Wpl = (D * D * D - std::pow(D - 2 * t, 3)) / 6;
    const int32_t bar = Member(4, SectionRecord(11, {D, t}));
    TNLNorm c(bar);
    Lengths(c, 4000, 4000, 4000);
    TNLDetailResultatenPos d;
    Set(c, -300e3, 30e6, 20e6, 0, 0);
    EXPECT_NEAR(c.A, Achs, 1.0);
    const double Npl = c.A * 235, Mpl = c.WplY * 235;
    EXPECT_NEAR(c.WplY, Wpl, 0.01 * Wpl);
    // Check 11: max(m, m / 1.04 + n^1.7) with the full capacities.
    const double m = 30e6 / Mpl, n = 300e3 / Npl;
    EXPECT_NEAR(static_cast<double>(c.CheckBendingAxialY(d)), std::max(m, m / 1.04 + std::pow(n, 1.7)), 1e-9);
    // Check 13: m_y² + m_z² with M_N = min(M_V, M_pl, 1.04 M_pl (1 - n^1.7)).
    const double MN = std::min(Mpl, 1.04 * Mpl * (1 - std::pow(n, 1.7)));
    EXPECT_NEAR(static_cast<double>(c.CheckBiaxialBending(d)),
                std::pow(30e6 / std::min(MN, 1.03 * Mpl), 2) + std::pow(20e6 / std::min(MN, 1.03 * Mpl), 2), 1e-9);
    EXPECT_EQ(d.Biaxial.ExpY, 2);

    // A rectangle has no rule for the combined checks.
    ResetStructureModel();
    const int32_t rect = Member(4, SectionRecord(1, {100, 200}));
    TNLNorm r(rect);
    Lengths(r, 4000, 4000, 4000);
    Set(r, -10e3, 10e6);
    EXPECT_EQ(r.CheckBendingAxialY(d), NotComputable);
    EXPECT_EQ(r.CheckBendingAxialZ(d), NotComputable);
    EXPECT_EQ(r.CheckBiaxialBending(d), NotComputable);
}

TEST_F(NLNormTest, RectangularHollowSectionSwitchesTheBiaxialFormulaAtTwoThirds)
{
    // RHS 200 x 100 x 6.3 (shape 9: b, h, t_web, t_flange).
    const int32_t bar = Member(4, SectionRecord(9, {100, 200, 6.3, 6.3}));
    TNLNorm c(bar);
    Lengths(c, 4000, 4000, 4000);
    TNLDetailResultatenPos d;
    Set(c, 0, 10e6, 0);
    const double Mplz = c.WplZ * c.Fyd;
    const double Mply = c.WplY * c.Fyd;
    for (const double mz : {0.5, 2.0 / 3, 0.8}) {
        SCOPED_TRACE(mz);
        Set(c, 0, 10e6, mz * Mplz);
        const double my = 10e6 / Mply;
        const double expected = mz <= 2.0 / 3 ? my + 0.75 * mz * mz : 0.75 * my * my + mz;
        EXPECT_NEAR(static_cast<double>(c.CheckBiaxialBending(d)), expected, 1e-9);
        EXPECT_EQ(d.Biaxial.ExpZ, mz <= 2.0 / 3 ? 2 : 1);
    }
}

// Biaxial bending of an I section by hand: a = 0.4035, the reduced capacities of 11.3.2 along their branches.
TEST_F(NLNormTest, BiaxialBendingOfAnISectionAlongItsBranches)
{
    const int32_t bar = Member(6, NLIpe300());
    TNLNorm c(bar);
    Lengths(c, 6000, 6000, 6000);
    TNLDetailResultatenPos d;
    const double fy = 235, A = 5381, a = (5381 - 2 * 150 * 10.7) / 5381.0;
    const double Npl = A * fy, Mply = 628.4e3 * fy, Mplz = 125.2e3 * fy;
    const double Vplz = 2568 * fy / kSqrt3NL;
    struct Case {
        const char* name;
        double N, My, Mz, Vy, Vz, expected;
    };
    const double n = 600e3 / Npl, s = (n - a) / (1 - a);
    const Case cases[] = {
        // |N| = 200 kN below a N_pl / 2 = 255 kN and below a N_pl: the full capacities.
        {"small N", -200e3, 60e6, 8e6, 20e3, 50e3, 60e6 / Mply + 8e6 / Mplz},
        // |N| = 600 kN: M_N;y = M_pl;y (1 - n) / (1 - a/2), M_N;z = M_pl;z (1 - s²).
        {"large N", -600e3, 60e6, 8e6, 20e3, 50e3,
         60e6 / (Mply * (1 - n) / (1 - a / 2)) + 8e6 / (Mplz * (1 - s * s))},
        {"shear above V_pl;z", -200e3, 60e6, 8e6, 20e3, 1.1 * Vplz, NotComputable},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Set(c, k.N, k.My, k.Mz, k.Vy, k.Vz);
        ASSERT_LE(c.ClassY, 2);
        ASSERT_LE(c.ClassZ, 2);
        EXPECT_NEAR(static_cast<double>(c.CheckBiaxialBending(d)), k.expected, 1e-9);
    }
    // Without a moment about z the class about y selects the capacities.
    Set(c, -200e3, 60e6, 0, 0, 0);
    c.CheckBiaxialBending(d);
    EXPECT_EQ(d.Biaxial.Class, c.ClassY);
}

// A circular hollow section at exactly a quarter of V_pl: check 11 keeps the full capacities, check 13
// reduces them (it takes the full ones only below a quarter).
TEST_F(NLNormTest, CircularHollowSectionAtAQuarterOfThePlasticShear)
{
    const int32_t bar = Member(4, SectionRecord(11, {168.3, 8}));
    TNLNorm c(bar);
    Lengths(c, 4000, 4000, 4000);
    TNLDetailResultatenPos d;
    Set(c, 0, 30e6);
    const double Vpl = c.AvzSection * c.Fyd / std::sqrt(3.0);
    Set(c, 0, 30e6, 0, 0, 0.25 * Vpl);
    const double Mpl = c.WplY * c.Fyd;
    const double rho = 1.03 * std::sqrt(1 - 0.25 * 0.25);
    EXPECT_NEAR(static_cast<double>(c.CheckBendingAxialY(d)), 30e6 / Mpl, 1e-12);
    EXPECT_NEAR(static_cast<double>(c.CheckBiaxialBending(d)), std::pow(30e6 / (rho * Mpl), 2), 1e-9);
}

// The cases the code leaves to the engineer or where a check does not apply.
TEST_F(NLNormTest, StabilityChecksThatDoNotApplyOrCannotBeComputed)
{
    {
        const int32_t bar = Member(6, NLIpe300());
        TNLNorm c(bar);
        Lengths(c, 6000, 6000, 6000);
        TNLDetailResultatenPos d;
        // In tension: no flexural, biaxial or torsional buckling; lateral-torsional buckling still computed.
        Set(c, 100e3, 50e6);
        EXPECT_EQ(c.CheckFlexuralBucklingY(d), NoSuchCheck);
        EXPECT_EQ(c.CheckFlexuralBucklingZ(d), NoSuchCheck);
        EXPECT_EQ(c.CheckBucklingBiaxial(d), NoSuchCheck);
        EXPECT_EQ(c.CheckTorsionalStability(d), NoSuchCheck);
        EXPECT_EQ(c.CheckTorsionalFlexuralBuckling(d), NoSuchCheck);
        EXPECT_GT(c.CheckLateralTorsionalBuckling(d), 0);
        // Under compression an IPE has no torsional buckling check.
        Set(c, -100e3, 50e6);
        EXPECT_EQ(c.CheckTorsionalStability(d), NoSuchCheck);
        // A short beam: l_g = 4.9 h.
        c.Lg = 4.9 * 300;
        EXPECT_EQ(c.CheckLateralTorsionalBuckling(d), NotComputable);
        EXPECT_GT(c.CheckBucklingBiaxial(d), 0);
        EXPECT_GT(d.BucklingBiaxial.OmegaKip, 0);
        c.Lg = 6000;
        // Near the Euler force n / (n - 1) turns negative: not computable, not a small ratio.
        const double NEz = kPiNL * kPiNL * 210000 * 603.8e4 / (6000.0 * 6000);
        Set(c, -1.01 * NEz, 10e6);
        EXPECT_EQ(c.CheckBucklingBiaxial(d), NotComputable);
    }
    ResetStructureModel();
    {
        // The same I section outside the rolled families: torsional buckling under compression is not
        // computable; a welded one buckles laterally on alpha_k = 0.49.
        const int32_t bar = Member(6, NLIpe300(2, "I"));
        TNLNorm c(bar);
        Lengths(c, 6000, 6000, 6000);
        TNLDetailResultatenPos d;
        Set(c, -100e3, 50e6);
        EXPECT_EQ(c.CheckTorsionalStability(d), NotComputable);
        EXPECT_EQ(d.TorsStabOmega, 1.0);
        c.CheckLateralTorsionalBuckling(d);
        EXPECT_EQ(d.Ltb.Ltb.AlphaK, 0.49);
        // Lateral buckling with axial force: the largest of the section checks at M_y / omega_kip.
        const double r = static_cast<double>(c.CheckTorsionalFlexuralBuckling(d));
        const double omega = d.TorsFlex.OmegaKip;
        EXPECT_GT(omega, 0);
        EXPECT_NEAR(d.TorsFlex.R1, 50e6 / omega / (628.4e3 * 235), 1e-9);
        EXPECT_EQ(r, std::max({d.TorsFlex.R1, d.TorsFlex.R2, d.TorsFlex.R3}));
        // A shear above V_pl;z leaves checks 11 and 13 not computable: so is check 20, whatever check 2 gives.
        const double Vplz = c.AvzSection * c.Fyd / kSqrt3NL;
        Set(c, -100e3, 50e6, 0, 0, 1.5 * Vplz);
        EXPECT_EQ(c.CheckBiaxialBending(d), NotComputable);
        EXPECT_EQ(c.CheckTorsionalFlexuralBuckling(d), NotComputable);
        EXPECT_GT(d.TorsFlex.R1, 0);
        EXPECT_EQ(d.TorsFlex.R3, NotComputable);
    }
    ResetStructureModel();
    {
        // A rectangular hollow section deeper than 2.5 widths has no lateral-torsional buckling; one of
        // three widths with alpha_kip > 575 has.
        const int32_t bar = Member(6, SectionRecord(9, {100, 250, 10, 10}));
        TNLNorm c(bar);
        Lengths(c, 6000, 6000, 2000);
        TNLDetailResultatenPos d;
        Set(c, 0, 50e6);
        EXPECT_EQ(c.CheckLateralTorsionalBuckling(d), NoSuchCheck);
        ResetStructureModel();
        const int32_t deep = Member(6, SectionRecord(9, {100, 300, 10, 10}));
        TNLNorm e(deep);
        Lengths(e, 6000, 6000, 2000);
        Set(e, 0, 50e6);
        const double r = static_cast<double>(e.CheckLateralTorsionalBuckling(d));
        // alpha_kip = 300 x 10 x 10^12 / (20³ x 100 x 2000²) = 937.5 > 575.
        EXPECT_NEAR(d.Ltb.Ltb.AlphaKip, 937.5, 1e-9);
        EXPECT_GE(r, 0);
    }
}

TEST_F(NLNormTest, AnAngleBucklesOnItsEffectiveSlenderness)
{
    const int32_t bar = Member(2, SectionRecord(6, {80, 80, 8, 10}));
    TNLNorm c(bar);
    Lengths(c, 2000, 2000, 2000);
    Set(c, -50e3, 0);
    const double lambdaE = kPiNL * std::sqrt(210000 / 235.0);
    EXPECT_NEAR(c.LambdaRelY, 0.5 + 0.7 * c.LambdaY / lambdaE, 1e-9);
    EXPECT_NEAR(c.LambdaRelZ, 0.5 + 0.7 * c.LambdaZ / lambdaE, 1e-9);
}

// The full loop over positions: governing records, the -2 that governs until a later -2, and the stored
// block.
TEST_F(NLNormTest, GoverningRecordsAndTheStoredBlock)
{
    const int32_t bar = Member(6, NLIpe300());
    AllocateResultWorkArrays(BarCount);
    TNLNorm c(bar);
    c.SetBucklingLengths(6000, 6000);
    c.SetLateralBucklingLength(6000);
    c.SetRestraintSpacingPositive(6000);
    c.SetRestraintSpacingNegative(6000);
    // A uniform load: M_y = 4 M (x/L)(1 - x/L) with M = 64.9 kNm, V_z from +43.3 to -43.3 kN, N -20 kN.
    for (int s = 1; s <= StationCount; ++s) {
        const double x = (s - 1) / 10.0;
        SetStationForce(bar, 0, s, -20);
        SetStationForce(bar, 2, s, 43.27 * (1 - 2 * x));
        SetStationForce(bar, 4, s, 4 * 64.9 * x * (1 - x));
    }
    c.CheckAllPositions("ULS 1");
    EXPECT_EQ(c.BendingYPosition, 6);
    EXPECT_NEAR(c.BendingYMysd, 64.9, 1e-9);
    EXPECT_NEAR(c.BendingYMud, 147.674, 1e-3);
    EXPECT_EQ(c.LtbPosition, 6);
    EXPECT_NEAR(c.LtbOmegaKip, 0.440, 5e-4);
    EXPECT_NEAR(c.LtbMke, 80.2, 0.05);
    EXPECT_NEAR(c.GoverningRatio[21], 1.0, 3e-3);
    EXPECT_NEAR(c.CompressionNcsd, -20, 1e-9);
    // Position 1 in pure compression: web c/t = (300 - 21.4 - 30) / 7.1 = 35.0 lies between 33 and 38.
    EXPECT_EQ(c.CompressionPosition, 1);
    EXPECT_EQ(c.CompressionClass, 2);
    EXPECT_EQ(c.GoverningRatio[0], 0);
    EXPECT_EQ(c.TensionPosition, 1);
    EXPECT_NEAR(c.ShearZVsd, 43.27, 1e-9);
    EXPECT_EQ(c.GoverningRatio[7], NotChecked);
    // The biaxial buckling check kept its forces per position.
    EXPECT_NEAR(c.StoredN[4], -20e3, 1e-9);
    EXPECT_NEAR(c.BucklingBiaxialOmegaKip, c.LtbOmegaKip, 1e-12);

    // A -2 governs, and a later -2 replaces it.
    c.Lg = 1000;
    c.CheckAllPositions("ULS 2");
    EXPECT_EQ(c.GoverningRatio[21], NotComputable);
    EXPECT_EQ(c.LtbPosition, 11);
    c.Lg = 6000;
    c.CheckAllPositions("ULS 3");
    EXPECT_EQ(c.GoverningRatio[21], NotComputable);
    EXPECT_NE(c.GoverningCaption[21].find("ULS 2"), std::string::npos);
    c.Lg = 1000;
    c.CheckAllPositions("ULS 2b");
    EXPECT_NE(c.GoverningCaption[21].find("ULS 2b"), std::string::npos);
    c.Lg = 6000;

    TTempFolder folder;
    const auto write = [&folder](TNLNorm& object, const std::string& name, int64_t* base) {
        return StoredCheckBytes(object, folder.File(name), base);
    };
    for (int32_t version : {300, 523}) {
        SCOPED_TRACE(version);
        BlockFile f;
        f.OpenWrite(folder.File("v.bin"));
        c.SaveBaseToStream(f, version, true);
        const int64_t base = f.Position();
        c.SaveToStream(f, version, true);
        const int64_t whole = f.Position();
        f.Close();
        EXPECT_EQ(whole - 2 * base, 2193);
    }
    int64_t baseSize = 0;
    const std::vector<uint8_t> first = write(c, "a.bin", &baseSize);
    EXPECT_EQ(static_cast<int64_t>(first.size()) - baseSize, 2193);
    TNLNorm back(bar);
    {
        BlockFile f;
        f.OpenRead(folder.File("a.bin"));
        back.LoadFromStream(f, 523);
        EXPECT_EQ(f.Remaining(), 0);
    }
    EXPECT_TRUE(back.ReadFromFile);
    EXPECT_EQ(write(back, "b.bin", nullptr), first);
    EXPECT_EQ(back.BendingYMud, c.BendingYMud);
    EXPECT_EQ(back.LtbMmid, c.LtbMmid);
    EXPECT_EQ(back.StoredN[4], c.StoredN[4]);
    // What the block does not carry stays 0.
    EXPECT_EQ(back.CompressionMy, 0);
    EXPECT_EQ(back.BucklingBiaxialC1, 0);
    EXPECT_NE(c.BucklingBiaxialC1, 0);
    // Item 11 stores the mid-span moment before the first end's: tension 33, five records, biaxial 298,
    // two buckling records of 90, biaxial buckling 267, then the lateral-torsional record.
    const size_t ltb = static_cast<size_t>(baseSize) + 33 + 34 + 50 + 50 + 34 + 34 + 298 + 90 + 90 + 267;
    EXPECT_EQ(first[ltb], c.LtbPosition);
    double stored = 0;
    std::memcpy(&stored, &first[ltb + 2 + 10 * 8], 8);
    EXPECT_EQ(stored, c.LtbMmid);
    // The three reserved doubles before it are 0.
    for (size_t k = ltb + 2 + 7 * 8; k < ltb + 2 + 10 * 8; ++k)
        EXPECT_EQ(first[k], 0) << k;
    // A new check clears the mark.
    back.CheckAllPositions("ULS 4");
    EXPECT_FALSE(back.ReadFromFile);

    // The class table makes the Dutch check with its detail record.
    const TSteelCheckClass& cls = *SteelCheckClassOf(scNEN);
    EXPECT_STREQ(cls.ClassName, "TNLNorm");
    const std::unique_ptr<TCheckNorm> made = cls.Create(bar);
    ASSERT_NE(dynamic_cast<TNLNorm*>(made.get()), nullptr);
    EXPECT_NE(dynamic_cast<TNLDetailResultatenPos*>(made->NewDetail().get()), nullptr);
}

} // namespace
} // namespace veltrik::test
