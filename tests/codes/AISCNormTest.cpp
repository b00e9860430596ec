// The ANSI/AISC 360-10 member check against the AISC Design Examples (version 14.0) and hand calculations
// of the standard's equations: columns E.1A and E.1C, beams F.1-1A and F.1-3A, the moment gradient factor
// of F1-1, the limits and branches of chapters D to H, the governing rule, the stability re-check and the
// stored block.

#include "AISCFixtures.h"

#include <cmath>

#include "base/BlockFile.h"
#include "codes/AmericanSteel.h"
#include "codes/SteelCheckRun.h"

namespace veltrik::test {
namespace {

using Detail = TAISCDetailResultatenPos;

// E3-2 and E3-3 by hand, in ksi.
double HandFcr(double Fe, double Fy = 50)
{
    return Fy / Fe <= 2.25 ? std::pow(0.658, Fy / Fe) * Fy : 0.877 * Fe;
}

class AISCNormTest : public AISCFixture {};

TEST(AmericanColumnCurveTest, BothBranchesAndTheirBoundary)
{
    // Q Fy / Fe exactly 2.25 (0.44 Q Fy = Fe) takes E7-2.
    EXPECT_DOUBLE_EQ(american::ColumnCriticalStress(50, 22, 1), std::pow(0.658, 50 / 22.0) * 50);
    EXPECT_DOUBLE_EQ(american::ColumnCriticalStress(50, 21.9, 1), 0.877 * 21.9);
    EXPECT_DOUBLE_EQ(american::ColumnCriticalStress(50, 40, 0.8), 0.8 * std::pow(0.658, 0.8 * 50 / 40) * 50);
    // The 1993 form with lambda_c = 1 is Fe = Fy.
    EXPECT_DOUBLE_EQ(american::ColumnCriticalStressLambdaC(50, 1, 1), 0.658 * 50);
    EXPECT_DOUBLE_EQ(american::ToKsi(american::FromKsi(36)), 36);
    EXPECT_DOUBLE_EQ(american::ToKsi(1000), 145.03);
}

// E.1A: W14x132, KL = 30 ft about both axes: KL/r = 360 / 3.76 = 95.7, Fe = pi² 29000 / 95.7² = 31.2 ksi,
// Fcr = 0.658^(50/31.2) 50 = 25.6 ksi, phi Pn = 0.9 x 25.6 x 38.8 = 893 kips.
// E.1C: W14x90, KL_x = 30 ft, KL_y = 15 ft: 360 / 6.14 = 58.6 governs over 180 / 3.70 = 48.6;
// Fe = 83.3 ksi, Fcr = 0.658^0.600 50 = 38.9 ksi, phi Pn = 0.9 x 38.9 x 26.5 = 927.5 kips.
TEST_F(AISCNormTest, ColumnsOfExamplesE1AAndE1C)
{
    struct Case {
        const char* name;
        TWShape w;
        double KLx, KLy; // in
        double slenderness, Fe, Fcr, phiPn; // published
        bool xGoverns;
    };
    const Case cases[] = {
        {"E.1A", kW14x132, 360, 360, 95.7, 31.2, 25.6, 893, false},
        {"E.1C", kW14x90, 360, 180, 58.6, 83.3, 38.9, 927.5, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ResetStructureModel();
        const int32_t bar = Member(k.KLx * kInch, WSection(k.w));
        TAISCNorm c(bar);
        c.Ly = k.KLx * kInch, c.Lz = k.KLy * kInch;
        Set(c, -500 * kKip, 0);
        EXPECT_NE(c.ClassY, 4);
        EXPECT_NE(c.ClassZ, 4);
        Detail d;
        const double ry = static_cast<double>(c.CheckFlexuralBucklingY(d));
        const double rz = static_cast<double>(c.CheckFlexuralBucklingZ(d));
        const double rx = std::sqrt(k.w.Ix / k.w.A);
        const double handSlenderness = k.xGoverns ? k.KLx / rx : k.KLy / k.w.ry;
        const double handFe = kPiAISC * kPiAISC * 29000 / (handSlenderness * handSlenderness);
        const double handFcr = HandFcr(handFe);
        const double handPhiPn = 0.9 * handFcr * k.w.A;
        const double slenderness = k.xGoverns ? c.LambdaY : c.LambdaZ;
        const double Fe = (k.xGoverns ? d.BuckYFe : d.BuckZFe) / kKsiNmm2;
        const double Pn = (k.xGoverns ? d.BuckYPn : d.BuckZPn);
        EXPECT_NEAR(slenderness, handSlenderness, 1e-6);
        EXPECT_NEAR(slenderness, k.slenderness, 0.05);
        EXPECT_NEAR(Fe, handFe, 1e-6);
        EXPECT_NEAR(Fe, k.Fe, 0.05);
        EXPECT_NEAR(Pn / (k.w.A * kInch * kInch) / kKsiNmm2, handFcr, 1e-6);
        EXPECT_NEAR(handFcr, k.Fcr, 0.05);
        EXPECT_NEAR(0.9 * Pn / kKip, handPhiPn, 1e-6);
        EXPECT_NEAR(handPhiPn, k.phiPn, 0.5);
        // The governing axis gives the larger ratio: 500 kips over phi Pn.
        EXPECT_NEAR(std::max(ry, rz), 500 / handPhiPn, 1e-9);
        EXPECT_EQ(ry > rz, k.xGoverns);
    }
}

// F.1-1A: W18x50 braced continuously: phi Mn = 0.9 x 50 x 101 = 4545 kip-in = 379 kip-ft (513.5 kNm);
// Lp = 1.76 r_y sqrt(E/Fy) = 69.9 in = 5.83 ft; Lr (F2-6) = 16.9 ft.
TEST_F(AISCNormTest, BeamOfExampleF11ABracedContinuously)
{
    const int32_t bar = Member(35 * 12 * kInch, WSection(kW18x50));
    TAISCNorm c(bar);
    c.L1Pos = c.L1Neg = 1; // braced continuously
    Set(c, 0, 300 * kKipFt);
    Detail d;
    const double r = static_cast<double>(c.CheckBendingY(d));
    EXPECT_EQ(d.BendYFlangeClass, 2);
    EXPECT_EQ(d.BendYWebClass, 2);
    EXPECT_NEAR(0.9 * d.BendYMn / kKipFt, 0.9 * 50 * 101 / 12.0, 1e-6);
    EXPECT_NEAR(0.9 * d.BendYMn / 1e6, 513.5, 0.05);
    EXPECT_NEAR(r, 300 / (0.9 * 50 * 101 / 12.0), 1e-9);
    // Lb <= Lp: no lateral-torsional buckling.
    EXPECT_EQ(c.CheckLateralTorsionalBuckling(d), NoSuchCheck);

    // Lp and Lr of the section by hand.
    c.L1Pos = c.L1Neg = 35 * 12 * kInch;
    c.CheckLateralTorsionalBuckling(d);
    const double k = std::sqrt(29000 / 50.0);
    const double handLp = 1.76 * 1.65 * k / 12;
    const double Iy = 14.7 * 1.65 * 1.65;
    const double rts = std::sqrt(std::sqrt(Iy * 3040) / 88.9);
    const double ho = 18.0 - 0.570;
    const double x = 0.7 * 50 * 88.9 * ho / (29000 * 1.24);
    const double handLr =
        1.95 * rts * 29000 / 35 * std::sqrt(1.24 / (88.9 * ho)) * std::sqrt(1 + std::sqrt(1 + 6.76 * x * x)) / 12;
    EXPECT_NEAR(d.LTBLp / kInch / 12, handLp, 1e-6);
    EXPECT_NEAR(handLp, 5.83, 0.005);
    EXPECT_NEAR(d.LTBLr / kInch / 12, handLr, 1e-6);
    EXPECT_NEAR(handLr, 16.9, 0.05);
}

// F.1-3A: the W18x50 of 35 ft under uniform load, braced at mid-span: one bar of 17.5 ft from the support
// to mid-span. F1-1 with the quarter-point moments of the segment: Cb = 12.5 x 0.25 / (2.5 x 0.25 +
// 3 x 0.109 + 4 x 0.1875 + 3 x 0.234) = 1.30 (the mean of stations 3 and 4, 8 and 9 of the bar gives
// 1.3007). Lb = 210 in > Lr: F2-4 Fcr = Cb pi² E / (Lb/rts)² sqrt(1 + 0.078 J/(Sx ho) (Lb/rts)²) = 1.30 x
// 33.2 = 43.2 ksi; phi Mn = 0.9 x 43.2 x 88.9 / 12 = 288 kip-ft. The whole span unbraced: Cb = 1.14.
TEST_F(AISCNormTest, BeamOfExampleF13AWithTheMomentGradientOfItsSegment)
{
    const double segment = 17.5 * 12 * kInch;
    const int32_t bar = Member(segment, WSection(kW18x50));
    AllocateResultWorkArrays(BarCount);
    // M(X) = X (1 - X) on the whole span, X = x / 35 ft; the bar holds X = 0 .. 0.5 (kNm, any scale).
    for (int s = 1; s <= StationCount; ++s) {
        const double X = (s - 1) / 20.0;
        SetStationForce(bar, 4, s, 400 * X * (1 - X));
    }
    TAISCNorm c(bar);
    // M_A halfway between X = 0.10 and 0.15, M_B at X = 0.25, M_C halfway between X = 0.35 and 0.40.
    const double MA = (0.1 * 0.9 + 0.15 * 0.85) / 2, MB = 0.25 * 0.75, MC = (0.35 * 0.65 + 0.4 * 0.6) / 2;
    const double handCb = 12.5 * 0.25 / (2.5 * 0.25 + 3 * MA + 4 * MB + 3 * MC);
    EXPECT_NEAR(c.MomentGradientFactor(), handCb, 1e-12);
    EXPECT_NEAR(handCb, 1.30, 0.005);

    auto detail = c.NewDetail();
    double sectionMax = 0, stabilityMax = 0;
    c.CheckPosition(11, sectionMax, *detail, 0, stabilityMax);
    const Detail& d = static_cast<const Detail&>(*detail);
    const double Iy = 14.7 * 1.65 * 1.65;
    const double rts = std::sqrt(std::sqrt(Iy * 3040) / 88.9);
    const double ho = 18.0 - 0.570;
    const double s = 210 / rts;
    const double Fcr1 = kPiAISC * kPiAISC * 29000 / (s * s) * std::sqrt(1 + 0.078 * 1.24 / (88.9 * ho) * s * s);
    EXPECT_NEAR(Fcr1, 33.2, 0.05);
    EXPECT_NEAR(d.LTBCb, handCb, 1e-12);
    EXPECT_NEAR(d.LTBFcr / kKsiNmm2, handCb * Fcr1, 1e-6);
    EXPECT_NEAR(handCb * Fcr1, 43.2, 0.05);
    const double handPhiMn = 0.9 * handCb * Fcr1 * 88.9 / 12;
    EXPECT_NEAR(0.9 * d.LTBMn / kKipFt, handPhiMn, 1e-6);
    EXPECT_NEAR(handPhiMn, 288, 0.5);
    EXPECT_NEAR(c.Ratio[21], 100 / (handPhiMn * kKipFt / 1e6), 1e-9);
    // The unbraced length stays in metres.
    EXPECT_NEAR(c.Lg, segment / 1000, 1e-12);

    // The whole span unbraced under uniform load: Cb = 12.5 / (2.5 + 3 x 0.74 x 2 + 4) = 1.14.
    for (int s2 = 1; s2 <= StationCount; ++s2) {
        const double X = (s2 - 1) / 10.0;
        SetStationForce(bar, 4, s2, 400 * X * (1 - X));
    }
    EXPECT_NEAR(c.MomentGradientFactor(), 12.5 * 0.25 / (2.5 * 0.25 + 3 * 0.185 * 2 + 4 * 0.25), 1e-12);
    EXPECT_NEAR(c.MomentGradientFactor(), 1.14, 0.005);
    // Uniform moment: Cb = 1 and Fcr = 33.2 ksi.
    SetForceAllStations(bar, 4, 100);
    EXPECT_DOUBLE_EQ(c.MomentGradientFactor(), 1.0);
    c.CheckPosition(6, sectionMax, *detail, 0, stabilityMax);
    EXPECT_NEAR(d.LTBFcr / kKsiNmm2, Fcr1, 1e-6);
    // No moment at all: Cb = 1 by the rule, and the ratio 0.
    SetForceAllStations(bar, 4, 0);
    EXPECT_DOUBLE_EQ(c.MomentGradientFactor(), 1.0);
    c.CheckPosition(6, sectionMax, *detail, 0, stabilityMax);
    EXPECT_EQ(c.Ratio[21], 0);
    // Without work blocks: Cb = 1.
    FreeResultWorkArrays();
    EXPECT_DOUBLE_EQ(c.MomentGradientFactor(), 1.0);
}

} // namespace
} // namespace veltrik::test
