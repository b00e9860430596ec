// The CM 66 member check against hand calculations: the stress checks with psi and 1 / 1.54, the shear
// areas of a box (one wall per web), the buckling coefficient k of an HE 200 A column, the wall rule, the
// amplification coefficients, the moment coefficient C of the table and of stretches between restraints, the
// lateral-torsional check of an IPE 300 beam under a uniform load, the governing records, the re-check and
// the stored block. S235 (sigma_e 235), E = 210000 N/mm², G = E / 2.6, the section values of EN 10365.

#include "CodeClassFixtures.h"

#include <cmath>

#include "codes/CM66BNorm.h"
#include "codes/CM66Norm.h"

namespace veltrik::test {
namespace {

constexpr double kPiCM = 3.1415926535898;

class CM66BNormTest : public CodeClassTest {
protected:
    void SetUp() override
    {
        CodeClassTest::SetUp();
        SteelCheckCode = scCM66;
    }
    // M_y of a uniform load with zero end moments and Mmid (kNm) at mid-length, at the 11 stations.
    static void UniformLoadDiagram(int32_t bar, double Mmid)
    {
        for (int s = 1; s <= StationCount; ++s) {
            const double x = (s - 1) / 10.0;
            SetStationForce(bar, 4, s, 4 * Mmid * x * (1 - x));
        }
    }
};

// RHS 200 x 100 x 5: B, H, wall, wall (the base keeps both walls in Tw).
TFixedSectionRecord Rhs200()
{
    return SectionRecord(9, {100, 200, 5, 5});
}

TEST_F(CM66BNormTest, SectionChecksByHand)
{
    const int32_t bar = Member(4, Hea200());
    TCM66BNorm c(bar);
    auto detail = c.NewDetail();
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(*detail);
    Set(c, -200e3, 40e6, 10e6, 30e3, 80e3);
    // psi_y = 1 + 10 / 190, psi_z = 1.185; A_vz = tw (h - 2 tf) = 6.5 x 170, A_vy = 2 b tf = 4000.
    const double psiY = 1 + 10 / 190.0, psiZ = 1.185, f = 235;
    const double MpY = psiY * 388.6e3 * f, MpZ = psiZ * 133.6e3 * f, Np = 5383 * f;
    EXPECT_NEAR(c.AvzCM, 6.5 * 170, 1e-9);
    EXPECT_NEAR(c.AvyCM, 4000, 1e-9);
    struct Case {
        const char* name;
        long double (TCM66BNorm::*check)(TCheckDetail&);
        double ratio;
    };
    const Case cases[] = {
        {"tension under compression", &TCM66BNorm::CheckTension, 0},
        {"compression", &TCM66BNorm::CheckCompression, 200e3 / Np},
        {"bending y", &TCM66BNorm::CheckBendingY, 40e6 / MpY},
        {"bending z", &TCM66BNorm::CheckBendingZ, 10e6 / MpZ},
        {"shear Vy (check 4)", &TCM66BNorm::CheckShearY, 30e3 / (4000 * f / 1.54)},
        {"shear Vz (check 5)", &TCM66BNorm::CheckShearZ, 80e3 / (6.5 * 170 * f / 1.54)},
        {"axial with bending y", &TCM66BNorm::CheckBendingShearAxialY, 40e6 / MpY + 200e3 / Np},
        {"axial with bending z", &TCM66BNorm::CheckBendingShearAxialZ, 10e6 / MpZ + 200e3 / Np},
        {"biaxial", &TCM66BNorm::CheckBiaxialBending, 40e6 / MpY + 10e6 / MpZ + 200e3 / Np},
        {"bending with shear (none)", &TCM66BNorm::CheckBendingShearY, -1},
        {"axial, bending and shear (none)", &TCM66BNorm::CheckBendingAxialY, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_NEAR(static_cast<double>((c.*k.check)(d)), k.ratio, 1e-9);
    }
    EXPECT_EQ(c.N, -200e3);
}

TEST_F(CM66BNormTest, ABoxCountsOneWallPerWeb)
{
    const int32_t bar = Member(4, Rhs200());
    TCM66BNorm c(bar);
    Set(c, 0, 0);
    // Two webs of 5 x (200 - 2 x 5) = 1900 mm², not four; two flanges of 5 x (100 - 2 x 5).
    EXPECT_NEAR(c.AvzCM, 1900, 1e-9);
    EXPECT_NEAR(c.AvyCM, 900, 1e-9);
    EXPECT_NEAR(c.PlasticAdaptationY(), 1 + 5 / 200.0, 1e-12);
    EXPECT_NEAR(c.PlasticAdaptationZ(), 1 + 5 / 200.0, 1e-12);
    // The wall rule reads h / t = 40 for the webs: a member of slenderness 75 with a limit of
    // (60 - 0.0074 x 20²) eps = 57.04 eps keeps its slenderness; 2 mm walls (h / t = 100) raise it to
    // 75 x 100 / ((60 - 0.0074 x 50²) eps) with eps = sqrt(240 / 235).
    const double eps = std::sqrt(240 / 235.0);
    c.Ly = 75 * std::sqrt(c.Iy / c.A);
    EXPECT_NEAR(c.WallSlendernessY(), 75, 1e-9);
    const int32_t thin = Member(4, SectionRecord(9, {100, 200, 2, 2}));
    TCM66BNorm t(thin);
    Set(t, 0, 0);
    t.Ly = 75 * std::sqrt(t.Iy / t.A);
    EXPECT_NEAR(t.WallSlendernessY(), 75 * 100 / ((60 - 0.0074 * 50 * 50) * eps), 1e-9);
    EXPECT_NEAR(t.LambdaY, 75, 1e-9);
}

// A hollow rectangle with corner radii: each web is its straight part and one quarter ring between the inner
// radius r and r + t (t the mean wall), so that the two webs take about their share of the area. RHS
// 300 x 200, flanges 12, webs 8, r = 8 (both CM 66 and its Additif 80 read the same areas):
//   Q    = pi / 4 ((8 + 10)² - 8²)               = 65 pi = 204.20 mm²
//   A_vz = 2 (Q + (300 - 2 (8 + 12)) 8)         = 2 (204.20 + 2080) = 4568.41 mm²
//   A_vy = 2 (Q + (200 - 2 (8 + 8)) 12)         = 2 (204.20 + 2016) = 4440.41 mm²
// against 2 x 8 x (300 - 24) = 4416 mm² for the same box without radii; the gross area is about 9500 mm².
TEST_F(CM66BNormTest, AHollowRectangleWithRadiiTakesItsWebsAndOneCornerRingEach)
{
    const TFixedSectionRecord rhs = SectionRecord(13, {200, 300, 12, 8, 8, 200, 300, 16});
    const double Q = 65 * kPiCM;
    const double avz = 2 * (Q + 260 * 8), avy = 2 * (Q + 168 * 12);
    TCM66BNorm b(Member(4, rhs));
    Set(b, 0, 0);
    TCM66Norm ad80(Member(4, rhs));
    Set(ad80, 0, 0);
    for (const TCM66FamilyNorm* c : {static_cast<const TCM66FamilyNorm*>(&b), static_cast<const TCM66FamilyNorm*>(&ad80)}) {
        EXPECT_NEAR(c->AvzCM, avz, 1e-6);
        EXPECT_NEAR(c->AvyCM, avy, 1e-6);
        EXPECT_LT(c->AvzCM + c->AvyCM, c->A);
    }
    // The shear check with sigma_e / 1.54: 300 kN along z.
    auto detail = b.NewDetail();
    Set(b, 0, 0, 0, 0, 300e3);
    EXPECT_NEAR(static_cast<double>(b.CheckShearZ(*detail)), 300e3 / (avz * 235 / 1.54), 1e-9);
}

TEST_F(CM66BNormTest, HeColumnBucklingCoefficient)
{
    const int32_t bar = Member(4, Hea200());
    TCM66BNorm c(bar);
    c.Ly = c.Lz = 4000;
    auto detail = c.NewDetail();
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(*detail);
    Set(c, -500e3, 0);
    // lambda_z = 80.29 (h / tw = 29.2 and b / 2tf = 10 within the walls' limits), sigma_k = pi² E / 80.29² =
    // 321.5, r = 235 / 321.5, m = 0.5 + 0.65 r = 0.975, k = m + sqrt(m² - r) = 1.444, ratio = k 92.88 / 235 =
    // 0.571.
    EXPECT_NEAR(static_cast<double>(c.CheckFlexuralBucklingZ(d)), 0.571, 0.0005);
    EXPECT_NEAR(d.Buckling[1].SigmaK, 321.5, 0.05);
    EXPECT_NEAR(d.Buckling[1].K, 1.444, 0.0005);
    EXPECT_NEAR(d.Buckling[1].Lambda, d.Buckling[1].LambdaGeom, 1e-12);
    EXPECT_NEAR(d.Buckling[1].N, 500e3, 1e-9);
    EXPECT_EQ(c.N, -500e3);
    EXPECT_NEAR(cm66::BucklingCoefficient(80.29, 210000, 235), 1.444, 0.0005);

    // Buckling with bending under a constant moment: rho = 1, so kf = (mu + 0.25) / (mu - 1.3) and
    // k1 = (mu - 1) / (mu - 1.3), mu = sigma_k / sigma.
    c.MyArea = 20 * 4000.0; // kNm x mm
    Set(c, -500e3, 20e6);
    c.MyArea = 20 * 4000.0;
    const double r = static_cast<double>(c.CheckBucklingBendingY(d));
    const auto& b = d.BucklingBending[0];
    const double sigma = 500e3 / 5383;
    const double mu = kPiCM * kPiCM * 210000 / std::pow(4000 / std::sqrt(3692e4 / 5383), 2) / sigma;
    EXPECT_NEAR(b.Mu, mu, 1e-9);
    EXPECT_NEAR(b.K1, (mu - 1) / (mu - 1.3), 1e-9);
    EXPECT_NEAR(b.Kf, (mu + 0.25) / (mu - 1.3), 1e-9);
    EXPECT_NEAR(r, (b.K1 * sigma + b.Kf * 20e6 / 388.6e3) / 235, 1e-9);
    // A parabola with zero ends (rho 2/3) lowers kf by 1.72 / 9.
    c.MyArea = 2.0 / 3 * 20 * 4000;
    c.CheckBucklingBendingY(d);
    EXPECT_NEAR(d.BucklingBending[0].Kf, (mu + 0.25 - 1.72 / 9) / (mu - 1.3), 1e-9);

    // No compression: no buckling checks, whatever the moment.
    Set(c, 100e3, 20e6);
    for (auto check : {&TCM66BNorm::CheckFlexuralBucklingY, &TCM66BNorm::CheckFlexuralBucklingZ,
                       &TCM66BNorm::CheckBucklingBendingY, &TCM66BNorm::CheckBucklingBendingZ,
                       &TCM66BNorm::CheckBucklingBiaxial})
        EXPECT_EQ((c.*check)(d), NoSuchCheck);
    EXPECT_EQ(c.N, 100e3);
}

TEST(CM66MomentCoefficientTest, TableAndClosedForms)
{
    struct Case {
        const char* name;
        double k, Mb, Ma, C;
    };
    const Case cases[] = {
        {"no end moments, k 1", 1, 0, 0, 1.132},
        {"equal end moments, k 1", 1, 50, 50, 1.285},
        {"no end moments, k 0.5", 0.5, 0.05, 0, 0.972},
        {"equal end moments, k 0.5", 0.5, 50, 50.05, 0.712},
        {"100 and -50, k 1", 1, -50, 100, 2.704},
        {"-50 and 100, k 1", 1, 100, -50, 2.704},
        {"one end 0, k 1", 1, 0, 80, 1.879},
        {"double curvature, k 0.5", 0.5, -80, 80, 3.149},
        {"half, k 0.7", 0.7, 40, 80, 1.514},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(cm66::MomentCoefficientTable(c.k, c.Mb, c.Ma), c.C, 1e-12);
    }
}

TEST_F(CM66BNormTest, LateralTorsionalBucklingOfAnIpeBeamUnderAUniformLoad)
{
    const int32_t bar = Member(6, Ipe300());
    BarTable[bar]->LateralFactorK = 1;
    AllocateResultWorkArrays(BarCount);
    UniformLoadDiagram(bar, 50);
    TCM66BNorm c(bar);
    c.L1Pos = c.L1Neg = 6000;
    auto detail = c.NewDetail();
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(*detail);
    c.Position = 6;
    Set(c, 0, 50e6);
    // C = 0.972 + 0.32 x 0.5 = 1.132 (zero end moments, k 1); D = sqrt(1 + 0.156 (6000 / 300)² 20.12e4 /
    // 603.8e4) = 1.7548; sigma_d = pi² E Iz h² (D - 1) C / (5.2 l² Iy) = 61.52; lambda_0 = (l / h)
    // sqrt(4 Iy (1 - sigma_d / 235) / (C Iz)) = 120.17; k0 = 2.464; kd = k0 / (1 + sigma_d / 235 (k0 - 1)) =
    // 1.781; sigma_f = 50e6 / (psi 557.1e3) with psi = 1 + 10.7 / 300: 86.66; ratio kd sigma_f / 235 = 0.657.
    const double r = static_cast<double>(c.CheckLateralTorsionalBuckling(d));
    EXPECT_NEAR(d.LateralTorsionalC, 1.132, 1e-9);
    EXPECT_NEAR(d.LateralTorsionalD, 1.7548, 0.00005);
    EXPECT_NEAR(d.LateralTorsionalSigmaD, 61.52, 0.005);
    EXPECT_NEAR(d.LateralTorsionalLambda0, 120.17, 0.01);
    EXPECT_NEAR(d.LateralTorsionalK0, 2.464, 0.0005);
    EXPECT_NEAR(d.LateralTorsionalKd, 1.781, 0.0005);
    EXPECT_NEAR(d.LateralTorsionalSigmaF, 50e6 / ((1 + 10.7 / 300) * 557.1e3), 1e-9);
    EXPECT_NEAR(r, 0.657, 0.0005);
    // A negative moment takes the other spacing and its size.
    c.L1Neg = 6000;
    c.My = -50e6;
    EXPECT_NEAR(static_cast<double>(c.CheckLateralTorsionalBuckling(d)), r, 1e-12);

    // Restraints 3 m apart: two stretches, the first from the support (M 0) to mid-span, C of psi 0. A spacing
    // given as half the member length is the same 3 m.
    for (double stored : {3.0, -0.5}) {
        SCOPED_TRACE(stored);
        BarTable[bar]->LateralLengthPositive = stored;
        TCM66BNorm s(bar);
        s.Position = 3;
        Set(s, 0, 32e6);
        EXPECT_NEAR(s.L1Pos, 3000, 1e-9);
        EXPECT_NEAR(s.MomentCoefficientC(), 1.879, 1e-12);
    }

    // A compression flange held all along (spacing 0): no lateral-torsional buckling, and k_d 1 in the check
    // of buckling with both moments.
    c.L1Pos = c.L1Neg = 0;
    Set(c, -100e3, 50e6);
    EXPECT_EQ(c.CheckLateralTorsionalBuckling(d), NoSuchCheck);
    EXPECT_NE(c.CheckBucklingBiaxial(d), NotComputable);
    EXPECT_EQ(d.BucklingBiaxialKd, 1.0);
    EXPECT_EQ(d.BucklingBiaxialWithKd, 0);
}

// A box braced at 3 m: sigma_d is far above psi sigma_e, so there is no risk (-1), and the detail and the
// governing record still hold the values that show why: l, h, I, J, B, C, D, sigma_d, sigma_f and psi.
TEST_F(CM66BNormTest, LateralTorsionalBucklingWithoutRiskKeepsTheValuesThatDecideIt)
{
    const int32_t bar = Member(6, Rhs200());
    BarTable[bar]->LateralFactorK = 1;
    AllocateResultWorkArrays(BarCount);
    UniformLoadDiagram(bar, 30);
    TCM66BNorm c(bar);
    c.L1Pos = c.L1Neg = 3000;
    auto detail = c.NewDetail();
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(*detail);
    c.Position = 6;
    Set(c, 0, 30e6);
    // The first stretch of two runs from the support (M 0) to mid-span: C = 1.879 (psi 0, k 1).
    // D = sqrt(1 + 0.156 (3000 / 200)² J / Iz); sigma_d = pi² E Iz 200² (D - 1) C / (5.2 x 3000² Iy), several
    // thousand N/mm² for a box, above psi sigma_e = (1 + 5 / 200) 235 = 240.9.
    const double D = std::sqrt(1 + 0.156 * 15.0 * 15.0 * c.It / c.Iz);
    const double sigmaD = kPiCM * kPiCM * 210000 * c.Iz * 200.0 * 200.0 * (D - 1) * 1.879 / (5.2 * 3000.0 * 3000.0 * c.Iy);
    ASSERT_GT(sigmaD, 1.025 * 235);
    EXPECT_EQ(c.CheckLateralTorsionalBuckling(d), NoSuchCheck);
    EXPECT_EQ(d.LateralTorsionalL, 3000);
    EXPECT_NEAR(d.LateralTorsionalC, 1.879, 1e-12);
    EXPECT_NEAR(d.LateralTorsionalD, D, 1e-9);
    EXPECT_NEAR(d.LateralTorsionalSigmaD, sigmaD, 1e-6 * sigmaD);
    EXPECT_NEAR(d.LateralTorsionalPsi, 1.025, 1e-12);
    EXPECT_NEAR(d.LateralTorsionalSigmaF, 30e6 / (1.025 * c.WelY), 1e-9);
    EXPECT_EQ(d.LateralTorsionalJ, c.It);
    EXPECT_EQ(d.LateralTorsionalIy, c.Iy);
    EXPECT_EQ(d.LateralTorsionalIz, c.Iz);

    // Through a design run the record the note prints holds them as well, with the ratio -1.
    TCM66BNorm run(bar);
    run.L1Pos = run.L1Neg = 3000;
    run.CheckAllPositions("ULS 1");
    EXPECT_EQ(run.GoverningRatio[21], NoSuchCheck);
    EXPECT_EQ(run.GovLateralTorsional.V[3], 3000);                // l
    EXPECT_NEAR(run.GovLateralTorsional.V[4], 200, 1e-9);          // h
    EXPECT_GT(run.GovLateralTorsional.V[1], 1);                    // D
    EXPECT_GT(run.GovLateralTorsional.V[9], 1.025 * 235);          // sigma_d
    EXPECT_NEAR(run.GovLateralTorsional.V[14], 1.025, 1e-12);      // psi
}

TEST_F(CM66BNormTest, DesignRunRecheckAndTheStoredBlock)
{
    const int32_t bar = Member(4, Hea200());
    BarTable[bar]->LateralFactorK = 1;
    AllocateResultWorkArrays(BarCount);
    TCM66BNorm c(bar);
    c.SetBucklingLengths(4000, 4000);
    SetForceAllStations(bar, 0, -500); // kN
    SetForceAllStations(bar, 1, 30);   // V_y
    SetForceAllStations(bar, 2, -20);  // V_z
    UniformLoadDiagram(bar, 20);
    c.CheckAllPositions("ULS 1");
    EXPECT_NEAR(c.GoverningRatio[15], 0.571, 0.0005);
    EXPECT_NEAR(c.GovBucklingZ.V[10], -500, 1e-9); // with its sign
    EXPECT_NEAR(c.GovBucklingZ.V[6], 4000, 1e-9);
    EXPECT_NEAR(c.GovBucklingZ.V[7], std::sqrt(1336e4 / 5383), 1e-9);
    EXPECT_EQ(c.GovBendingY.Position, 6);
    EXPECT_NEAR(c.GovBendingY.V[3], 20, 1e-9);
    EXPECT_NEAR(c.GovShearZ.V[3], 30, 1e-9);  // check 4, V_y
    EXPECT_NEAR(c.GovShearY.V[3], -20, 1e-9); // check 5, V_z
    EXPECT_NEAR(c.GovBendingAxialY.V[7], 5383, 1e-9);
    EXPECT_GT(c.GoverningRatio[18], 0);
    EXPECT_NEAR(c.RecheckValues[10][6], 20e6, 1e-6); // MyMid of check 18

    // A re-check with a shorter length about z, and restraint spacings above the lateral-torsional length:
    // they are shortened with a message, and the compression comes back positive.
    c.SetBucklingLengths(4000, 2000);
    c.L1Pos = c.Lg + 1000;
    c.CheckBar();
    EXPECT_TRUE(Messages.TextWasShown("<489>"));
    EXPECT_EQ(c.L1Pos, c.Lg);
    EXPECT_NEAR(c.GovBucklingZ.V[10], 500, 1e-9);
    EXPECT_NEAR(c.GoverningRatio[15],
                cm66::BucklingCoefficient(2000 / std::sqrt(1336e4 / 5383), 210000, 235) * 500e3 / 5383 / 235, 1e-9);

    int64_t base = 0;
    const std::vector<uint8_t> first = Written(c, "a.bin", base);
    EXPECT_EQ(static_cast<int64_t>(first.size()) - base, 3007);
    TCM66BNorm back(bar);
    EXPECT_TRUE(ReadBack(back, "a.bin"));
    EXPECT_EQ(Written(back, "b.bin", base), first);
    // Not stored: the position of the biaxial record; derived on reading: W_el and A of the combined checks.
    EXPECT_EQ(back.GovBucklingBiaxial.Position, 0);
    EXPECT_EQ(back.GovBucklingBiaxialWithKd, c.GovBucklingBiaxialWithKd);
    EXPECT_NEAR(back.GovBendingAxialY.V[6], 388.6e3, 1e-6);
    EXPECT_NEAR(back.GovBendingAxialY.V[7], 5383, 1e-9);
    EXPECT_EQ(back.AvyCM, c.AvyCM);
    EXPECT_EQ(back.RecheckValues[10][6], c.RecheckValues[10][6]);
}

TEST_F(CM66BNormTest, TheClassTableMakesTheFrenchCheck)
{
    const int32_t bar = Member(4, Hea200());
    const TSteelCheckClass& cls = *SteelCheckClassOf(scCM66);
    EXPECT_STREQ(cls.ClassName, "TCM66BNorm");
    const std::unique_ptr<TCheckNorm> made = cls.Create(bar);
    auto* check = dynamic_cast<TCM66BNorm*>(made.get());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->Cm, 1.0);
    EXPECT_NE(dynamic_cast<TCM66BDetailResultatenPos*>(made->NewDetail().get()), nullptr);
}

} // namespace
} // namespace veltrik::test
