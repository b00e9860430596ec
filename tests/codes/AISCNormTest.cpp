// The ANSI/AISC 360-10 member check against the AISC Design Examples (version 14.0) and hand calculations
// of the standard's equations: columns E.1A and E.1C, beams F.1-1A and F.1-3A, the moment gradient factor
// of F1-1, the limits and branches of chapters D to H, the governing rule, the stability re-check and the
// stored block.

#include "AISCFixtures.h"

#include <cmath>

#include "base/BlockFile.h"
#include "codes/AmericanSteel.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelResultDialogs.h"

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

// A W18x50 as the shipped catalogue makes it: material A992, grade row 3 of the European table (S355). The
// check reads A992 by the material's name: phi Mn = 0.9 x 50 x 101 / 12 = 379 kip-ft (F.1-1A), never the
// 235 N/mm² of row 1 (258 kip-ft) nor the row's 355. A grade the code does not know is said, and the row's
// own strength taken.
TEST_F(AISCNormTest, CatalogueSectionReadsItsAmericanGradeByTheMaterialName)
{
    const struct {
        const char* Name;
        double Fy1;
    } rows[] = {{"S235", 235}, {"S275", 275}, {"S355", 355}, {"S275 N", 275}, {"S355 N", 355}};
    for (int i = 0; i < SteelGradeCount; ++i)
        FillSteelGradeRecord(rows[i].Name, SteelGradeTable[i], rows[i].Fy1, 400, rows[i].Fy1 - 20, 400);
    const auto section = [](const char* material, int16_t grade) {
        TFixedSectionRecord r = WSection(kW18x50);
        byteimage::PutShortString(r.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kName,
                                  TFixedMaterialRecord::kNameLength, material);
        byteimage::Put(r.Bytes, TFixedSectionRecord::kSteelGrade, grade);
        return r;
    };
    ResetSteelGradeNotices();
    const int32_t bar = Member(35 * 12 * kInch, section("A992", 3));
    TAISCNorm c(bar);
    c.L1Pos = c.L1Neg = 1;
    Set(c, 0, 300 * kKipFt);
    EXPECT_NEAR(c.Fy, kFyA992, 1e-9);
    EXPECT_NEAR(c.E, kEAISC, 1e-6);
    Detail d;
    c.CheckBendingY(d);
    EXPECT_NEAR(0.9 * d.BendYMn / kKipFt, 0.9 * 50 * 101 / 12.0, 1e-6);
    EXPECT_NEAR(0.9 * d.BendYMn / kKipFt, 379, 0.5);
    EXPECT_FALSE(Messages.TextWasShown("<28950>"));

    // The row names an American grade itself: that grade.
    FillSteelGradeRecord("A36", SteelGradeTable[3], 999, 999, 999, 999);
    c.Section = section("", 4);
    Set(c, 0, 300 * kKipFt);
    EXPECT_NEAR(c.Fy, 36 * kKsiNmm2, 1e-9);

    // Neither the row (S355) nor the material (S355) is an American grade: said once, the row's 355 taken.
    c.Section = section("S355", 3);
    Set(c, 0, 300 * kKipFt);
    EXPECT_EQ(c.Fy, 355);
    EXPECT_TRUE(Messages.TextWasShown("<28950> S355"));
    Messages.Clear();
    Set(c, 0, 300 * kKipFt);
    EXPECT_FALSE(Messages.TextWasShown("<28950> S355"));
}

// F.1-3A: the W18x50 of 35 ft under uniform load, braced at mid-span: one bar of 17.5 ft from the support
// to mid-span. F1-1 with the quarter-point moments of the segment as the parabola gives them: Cb = 12.5 x
// 0.25 / (2.5 x 0.25 + 3 x 0.109375 + 4 x 0.1875 + 3 x 0.234375) = 1.2987 = 1.30 (straight-line means of
// the neighbouring stations would give 1.3007, on the unsafe side). Lb = 210 in > Lr: F2-4 Fcr = Cb pi² E / (Lb/rts)² sqrt(1 + 0.078 J/(Sx ho) (Lb/rts)²) = 1.30 x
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
    // M_A at X = 0.125, M_B at X = 0.25, M_C at X = 0.375.
    const double MA = 0.125 * 0.875, MB = 0.25 * 0.75, MC = 0.375 * 0.625;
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
    EXPECT_NEAR(handCb * Fcr1, 43.2, 0.1); // the example takes Cb as 1.30
    const double handPhiMn = 0.9 * handCb * Fcr1 * 88.9 / 12;
    EXPECT_NEAR(0.9 * d.LTBMn / kKipFt, handPhiMn, 1e-6);
    EXPECT_NEAR(handPhiMn, 288, 0.5);
    EXPECT_NEAR(c.Ratio[21], 100 / (handPhiMn * kKipFt / 1e6), 1e-9);
    // The unbraced length stays in metres.
    EXPECT_NEAR(c.Lg, segment / 1000, 1e-12);

    // The whole span unbraced under uniform load: Cb = 12.5 / (2.5 + 3 x 0.75 x 2 + 4) = 12.5 / 11 = 1.136.
    for (int s2 = 1; s2 <= StationCount; ++s2) {
        const double X = (s2 - 1) / 10.0;
        SetStationForce(bar, 4, s2, 400 * X * (1 - X));
    }
    EXPECT_NEAR(c.MomentGradientFactor(), 12.5 / 11, 1e-12);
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

// F.1-2A: the W18x50 of 35 ft under uniform load braced at the third points, one bar over the span: the
// factor of each position takes its own unbraced segment. Middle segment X = 1/3 .. 2/3: M_max = 0.25 at
// mid-span, M_A = M_C = X (1 - X) at X = 5/12 = 0.24306, M_B = 0.25: Cb = 3.125 / (0.625 + 6 x 0.24306 +
// 1) = 1.0135 (1.01); end segment X = 0 .. 1/3: M_max = 2/9, M_A at 1/12 = 0.07639, M_B at 1/6 = 0.13889,
// M_C at 1/4 = 0.1875: Cb = 12.5 x 2/9 / (2.5 x 2/9 + 3 x 0.07639 + 4 x 0.13889 + 3 x 0.1875) = 1.460 (1.46).
TEST_F(AISCNormTest, MomentGradientFactorOfTheSegmentBetweenBraces)
{
    const double span = 35 * 12 * kInch;
    const int32_t bar = Member(span, WSection(kW18x50));
    AllocateResultWorkArrays(BarCount);
    for (int s = 1; s <= StationCount; ++s) {
        const double X = (s - 1) / 10.0;
        SetStationForce(bar, 4, s, 400 * X * (1 - X));
    }
    TAISCNorm c(bar);
    c.L1Pos = c.L1Neg = span / 3;
    c.My = 1;
    const auto M = [](double X) { return X * (1 - X); };
    struct Case {
        int32_t Position;
        double Cb;
    };
    const double middle = 12.5 * 0.25 / (2.5 * 0.25 + 3 * M(5.0 / 12) * 2 + 4 * 0.25);
    const double end = 12.5 * M(1.0 / 3) / (2.5 * M(1.0 / 3) + 3 * M(1.0 / 12) + 4 * M(1.0 / 6) + 3 * M(0.25));
    EXPECT_NEAR(middle, 1.01, 0.005);
    EXPECT_NEAR(end, 1.46, 0.005);
    const Case cases[] = {{1, end}, {3, end}, {5, middle}, {6, middle}, {7, middle}, {9, end}, {11, end}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Position);
        c.Position = k.Position;
        EXPECT_NEAR(c.MomentGradientFactor(), k.Cb, 1e-9);
    }
    FreeResultWorkArrays();
}

// A member's moment gradient factor follows from the member's whole diagram, however many bars draw it, and
// forces checked again read the diagram of the combination they came from. The W18x50 of 35 ft unbraced
// between its ends: under a uniform load (M = 400 X (1 - X) kNm, X = x / 35 ft) Cb = 12.5 M_max / (2.5
// M_max + 3 M_A + 4 M_B + 3 M_C) = 12.5 x 100 / (250 + 3 x 75 + 4 x 100 + 3 x 75) = 12.5 / 11 = 1.136 for
// both bars of two in line; the first half alone (0 to 100 kNm) would give 12.5 x 100 / (250 + 3 x 43.75 +
// 4 x 75 + 3 x 93.75) = 1.299. A second combination with a moment growing linearly to 150 kNm at the end
// node (Cb = 12.5 x 150 / (375 + 3 x 37.5 + 4 x 75 + 3 x 112.5) = 1.667) governs the end stations; checked
// again, those read its own diagram, never the middle moment of the uniform load.
TEST_F(AISCNormTest, AMemberTakesTheFactorOfItsWholeDiagramAndKeptForcesTheirOwn)
{
    const double span = 35 * 12 * kInch; // mm
    const auto uniform = [](double X) { return 400 * X * (1 - X); };
    struct Row {
        const char* Name;
        int Bars;
        double Cb; // by hand
    } rows[] = {{"one bar", 1, 12.5 / 11}, {"two bars in line", 2, 12.5 / 11}};
    EXPECT_NEAR(12.5 * 100 / (250 + 3 * 43.75 + 4 * 75 + 3 * 93.75), 1.299, 1e-3);
    double ratioOfOneBar = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        FreeResultWorkArrays();
        ResetStructureModel();
        for (int k = 0; k <= row.Bars; ++k)
            AddModelNode(span / 1000 * k / row.Bars, 0, 0);
        for (int k = 1; k <= row.Bars; ++k) {
            TBarRecord& bar = *BarTable[Bar(k, k + 1, WSection(kW18x50))];
            bar.LateralLengthPositive = bar.LateralLengthNegative = span / 1000;
        }
        AllocateResultWorkArrays(BarCount);
        for (int32_t b = 1; b <= row.Bars; ++b)
            for (int s = 1; s <= StationCount; ++s)
                SetStationForce(b, 4, s, uniform((b - 1 + (s - 1) / 10.0) / row.Bars));
        std::vector<std::unique_ptr<TAISCNorm>> checks;
        for (int32_t b = 1; b <= row.Bars; ++b) {
            checks.push_back(std::make_unique<TAISCNorm>(b));
            checks.back()->CheckAllPositions("ULS 1");
            EXPECT_NEAR(checks.back()->GovLTB.Cb, row.Cb, 1e-9) << b;
        }
        TAISCNorm& c = *checks.front();
        if (row.Bars == 1)
            ratioOfOneBar = c.GoverningRatio[21];
        else
            EXPECT_NEAR(c.GoverningRatio[21], ratioOfOneBar, 1e-9 * ratioOfOneBar);
        if (row.Bars != 1)
            continue;
        for (int s = 1; s <= StationCount; ++s)
            SetStationForce(1, 4, s, 150 * (s - 1) / 10.0);
        c.CheckAllPositions("ULS 2");
        double before[StationCount + 1] = {};
        for (int s = 1; s <= StationCount; ++s)
            before[s] = StationStabilityRatio(1, s);
        const double governing = c.GoverningRatio[21];
        c.CheckBar();
        for (int s = 1; s <= StationCount; ++s)
            EXPECT_NEAR(StationStabilityRatio(1, s), before[s], 1e-9 * before[s]) << s;
        EXPECT_NEAR(c.GoverningRatio[21], governing, 1e-9 * governing);
    }
}

// The governing rule of each check: a larger ratio replaces, a -2 always replaces and stays, -1 beats
// not-checked, an equal ratio leaves the first position.
TEST_F(AISCNormTest, GoverningRuleKeepsMarksAndTheFirstOfEqualRatios)
{
    const int32_t bar = Member(3000, WSection(kW14x90));
    TAISCNorm c(bar);
    struct Step {
        int position;
        double tension, bending, shearY;
    };
    const Step steps[] = {{2, -1, 0.5, 0.3}, {3, -1, NotComputable, 0.3}, {4, -1, 0.9, 0.2}, {5, -1, NotComputable, 0.3}};
    for (const Step& st : steps) {
        Set(c, 0, 0);
        c.Position = st.position;
        std::fill(std::begin(c.Ratio), std::end(c.Ratio), NoSuchCheck);
        c.Ratio[0] = st.tension, c.Ratio[2] = st.bending, c.Ratio[4] = st.shearY;
        Detail d;
        c.KeepGoverning(d);
    }
    EXPECT_EQ(c.GoverningRatio[0], NoSuchCheck);
    EXPECT_EQ(c.GoverningRatio[2], NotComputable);
    EXPECT_EQ(c.GovBendY.Position, 5); // the later -2 replaced the earlier one
    EXPECT_EQ(c.GoverningRatio[4], 0.3);
    EXPECT_EQ(c.GovShearY.Position, 2);
    EXPECT_EQ(c.GovShearY.Phi, 0.9);
    EXPECT_EQ(c.GoverningRatio[14], NoSuchCheck);
    EXPECT_EQ(c.GoverningRatio[7], NotChecked); // a stub check is never kept
}

// The slenderness a member should preferably not exceed (300 in tension, 200 in compression) bounds no
// ratio: a member beyond it is checked like any other. And the sign of the axial force.
TEST_F(AISCNormTest, SlendernessLimitsAndTheSignOfN)
{
    const int32_t bar = Member(3000, WSection(kW14x90));
    TAISCNorm c(bar);
    const double A = 26.5 * kInch * kInch;
    struct Case {
        double N, lambdaY;
        double tension, compression, bucklingY;
    };
    const double squash = 0.9 * A * kFyA992;
    const Case cases[] = {
        {0, 50, 0, 0, NoSuchCheck},
        {100e3, 300, 100e3 / squash, 0, NoSuchCheck},
        {100e3, 300.0001, 100e3 / squash, 0, NoSuchCheck},
        {100e3, 350, 100e3 / squash, 0, NoSuchCheck},
        {-100e3, 200, 0, 100e3 / squash, -1e9},
        {-100e3, 200.0001, 0, 100e3 / squash, -1e9},
        {-100e3, 260, 0, 100e3 / squash, -1e9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lambdaY);
        Set(c, k.N, 0);
        c.LambdaY = k.lambdaY, c.LambdaZ = 10;
        Detail d;
        EXPECT_NEAR(static_cast<double>(c.CheckTension(d)), k.tension, 1e-12);
        EXPECT_NEAR(static_cast<double>(c.CheckCompression(d)), k.compression, 1e-12);
        const double buckling = static_cast<double>(c.CheckFlexuralBucklingY(d));
        if (k.bucklingY == -1e9) {
            // KL/r of 200 and beyond is checked (200 is a recommendation): Fe = pi² E / (KL/r)², elastic.
            const double Fe = kPiAISC * kPiAISC * kEAISC / (k.lambdaY * k.lambdaY);
            EXPECT_NEAR(buckling, 100e3 / (0.9 * 0.877 * Fe * A), 1e-9);
        } else
            EXPECT_EQ(buckling, k.bucklingY);
    }
}

// The beam of a 7 x 4 m portal, IPE 300 of 7 m with no brace between its ends: KL/r about the minor axis
// 7000 / 33.5 = 209, beyond the 200 an engineer should preferably keep to. Every compression check still gives
// its ratio, every detail its values, and both interactions their sums. Hand (A992, E = 29000 ksi,
// G = 11200 ksi):
//   IPE 300: A = 5381 mm², Ix = 8356e4 mm⁴, Sx = 557.1e3 mm³, Zx = 628.4e3 mm³, ry = 33.5 mm (Iy = A ry²),
//            J = 20.12e4 mm⁴, Cw = 125.9e9 mm⁶, ho = d - tf = 289.3 mm; flange b/2t = 7.0, web h/tw = 35.0: no
//            slender element (0.56 and 1.49 sqrt(E/Fy) = 13.5 and 35.9), Q = 1.
//   E3: Fe,z = pi² E / 208.96² = 45.2 N/mm², Fy/Fe > 2.25: Fcr = 0.877 Fe = 39.6 N/mm², Pn,z = 213 kN.
//   E4-4 (Kz = 1, xo = 0): Fe = (pi² E Cw / L² + G J) / (Ix + Iy) = 229 N/mm², Fcr = 0.658^(Fy/Fe) Fy = 184,
//       Pn = 989 kN.
//   F2: Lp = 1.76 ry sqrt(E/Fy) = 1.42 m, rts = sqrt(sqrt(Iy Cw) / Sx) = 39.6 mm, Lr = 4.35 m < Lb = 7 m:
//       Fcr = pi² E / (Lb/rts)² sqrt(1 + 0.078 J / (Sx ho) (Lb/rts)²) = 127 N/mm², Mn = Fcr Sx = 70.6 kNm.
//   H1-1a with Pr = 60 kN, Mr = 60 kNm: 60/(0.9 Pn,z) + 8/9 · 60/(0.9 Mn) = 0.312 + 0.839 = 1.151.
TEST_F(AISCNormTest, AMemberBeyondTheRecommendedSlendernessIsCheckedLikeAnyOther)
{
    const double A = 5381, Ix = 8356e4, Sx = 557.1e3, Zx = 628.4e3, ry = 33.5, J = 20.12e4, Cw = 125.9e9;
    const double Iy = A * ry * ry, L = 7000, d = 300, tf = 10.7;
    const TFixedSectionRecord ipe300 =
        AISCSection(4, {150, d, 7.1, tf, 15}, A,
                    {Ix, Sx, Zx, std::sqrt(Ix / A), d * 7.1, Iy, 80.5e3, 125.2e3, ry, 2 * 150 * tf, 0, J, Cw});
    const int32_t bar = Member(L, ipe300);
    TAISCNorm c(bar);
    const double P = 60e3, M = 60e6;
    Set(c, -P, M);
    ASSERT_NEAR(c.LambdaZ, L / ry, 1e-6); // 208.96
    ASSERT_NEAR(std::max(c.L1Pos, c.L1Neg), L, 1e-6);
    const double E = kEAISC, Fy = kFyA992, G = 11200 * kKsiNmm2, pi2 = kPiAISC * kPiAISC;

    // E3: elastic flexural buckling about the minor axis.
    const double FeZ = pi2 * E / std::pow(L / ry, 2);
    const double PnZ = 0.877 * FeZ * A;
    // E4-4: torsional buckling, warping free (Kz = 1).
    const double FeT = (pi2 * E * Cw / (L * L) + G * J) / (Ix + Iy);
    const double PnT = std::pow(0.658, Fy / FeT) * Fy * A;
    // F2-4 with Cb = 1: Lb beyond Lr.
    const double ho = d - tf, rts = std::sqrt(std::sqrt(Iy * Cw) / Sx), s = L / rts;
    const double MnLtb = pi2 * E / (s * s) * std::sqrt(1 + 0.078 * J / (Sx * ho) * s * s) * Sx;
    const double H1 = P / (0.9 * PnZ) + 8.0 / 9 * M / (0.9 * MnLtb);

    Detail det;
    c.CheckTension(det);
    const double compression = static_cast<double>(c.CheckCompression(det));
    c.CheckBendingY(det);
    c.CheckBendingZ(det);
    c.CheckShearY(det);
    c.CheckShearZ(det);
    c.CheckTorsion(det);
    const double section = static_cast<double>(c.CheckBiaxialBending(det));
    const double buckY = static_cast<double>(c.CheckFlexuralBucklingY(det));
    const double buckZ = static_cast<double>(c.CheckFlexuralBucklingZ(det));
    const double torsional = static_cast<double>(c.CheckTorsionalStability(det));
    const double ltb = static_cast<double>(c.CheckLateralTorsionalBuckling(det));
    const double biaxial = static_cast<double>(c.CheckBucklingBiaxial(det));

    EXPECT_EQ(det.BuckZQ, 1.0);
    EXPECT_NEAR(compression, P / (0.9 * Fy * A), 1e-9);
    EXPECT_NEAR(buckZ, P / (0.9 * PnZ), 1e-6 * buckZ);
    EXPECT_NEAR(det.BuckZFe, FeZ, 1e-6 * FeZ);
    EXPECT_LT(buckY, buckZ);
    EXPECT_NEAR(torsional, P / (0.9 * PnT), 1e-6 * torsional);
    EXPECT_NEAR(det.TorStabFe, FeT, 1e-6 * FeT);
    EXPECT_NEAR(det.TorStabN, P, 1e-6);
    EXPECT_NEAR(det.TorStabAg, A, 1e-9);
    EXPECT_NEAR(det.TorStabFcr, PnT / A, 1e-6 * PnT / A);
    EXPECT_NEAR(ltb, M / (0.9 * MnLtb), 1e-6 * ltb);
    EXPECT_NEAR(det.LTBMn, MnLtb, 1e-6 * MnLtb);
    // Hand values in round figures, as written above.
    EXPECT_NEAR(PnZ / 1e3, 213.3, 0.5);
    EXPECT_NEAR(MnLtb / 1e6, 70.6, 0.2);
    EXPECT_NEAR(H1, 1.151, 0.002);
    // The member interaction takes the weakest compression strength (minor-axis buckling here); the section
    // interaction the squash load and the section's plastic moment: Pr/Pc = 0.036 < 0.2, H1-1b.
    EXPECT_NEAR(biaxial, H1, 1e-6 * H1);
    EXPECT_NEAR(section, P / (0.9 * Fy * A) / 2 + M / (0.9 * Fy * Zx), 1e-6);
}

// Web shear of an I shape (G2.1): h/tw up to 2.24 sqrt(E/Fy) takes phi = 1.0 and Cv = 1; above, phi = 0.9,
// kv = 5 below h/tw = 260 and 1.2 from 260, Cv of G2-3 to G2-5. E/Fy = 625 makes sqrt(E/Fy) = 25.
TEST_F(AISCNormTest, WebShearFactorsOfIShapes)
{
    const int32_t bar = Member(3000, WSection(kW14x90));
    TAISCNorm c(bar);
    struct Case {
        double hw, phi, kv, Cv;
    };
    const double k = 25;
    const auto cv = [k](double hw, double kv) {
        const double r = std::sqrt(kv) * k;
        return hw <= 1.1 * r ? 1.0 : hw <= 1.37 * r ? 1.1 * r / hw : 1.51 * kv * k * k / (hw * hw);
    };
    const Case cases[] = {
        {56, 1.0, 5, 1.0},
        {56.1, 0.9, 5, cv(56.1, 5)},
        {70, 0.9, 5, cv(70, 5)},
        {259, 0.9, 5, cv(259, 5)},
        {260, 0.9, 1.2, cv(260, 1.2)},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.hw);
        Set(c, 0, 0, 0, 0, 100e3);
        c.E = 200000, c.Fy = 320, c.Tw = 10, c.WebH = t.hw * 10, c.H = 400;
        Detail d;
        const double r = static_cast<double>(c.CheckShearZ(d));
        EXPECT_EQ(c.ShearZPhi, t.phi);
        EXPECT_EQ(d.ShearZKv, t.kv);
        EXPECT_NEAR(d.ShearZCv, t.Cv, 1e-12);
        EXPECT_NEAR(d.ShearZVn, 0.6 * 320 * 400 * 10 * t.Cv, 1e-6);
        EXPECT_NEAR(r, 100e3 / (t.phi * d.ShearZVn), 1e-12);
        c.KeepGoverning(d);
    }
    // The governing record keeps the phi of its own position.
    EXPECT_EQ(c.GovShearZ.Phi, 1.0);
}

// H1-1a and H1-1b: u = 0.2 exactly takes H1-1b; without axial force one moment is no interaction, two
// moments are with u = 0.
TEST_F(AISCNormTest, InteractionOfAxialForceAndBending)
{
    const int32_t bar = Member(3000, WSection(kW14x90));
    TAISCNorm c(bar);
    struct Case {
        double N, My, Mz, expected;
    };
    const double Pn = 1000e3, Mny = 500e6, Mnz = 200e6;
    const double my = 90e6 / (0.9 * Mny), mz = 36e6 / (0.9 * Mnz);
    const Case cases[] = {
        {180e3, 90e6, 0, 0.2 / 2 + my},                      // u = 180 / 900 = 0.2: H1-1b
        {-450e3, 90e6, 36e6, 0.5 + 8.0 / 9 * (my + mz)},     // u = 0.5: H1-1a
        {0, 90e6, 0, NoSuchCheck},                           // one moment alone
        {0.0005, 90e6, 0, NoSuchCheck},                      // N counts as none
        {0, 90e6, 36e6, my + mz},                            // two moments, u = 0
        {180e3, 0.0009, 0, NoSuchCheck},                     // nor does the moment
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.N);
        c.N = k.N, c.My = k.My, c.Mz = k.Mz, c.Mt = 0;
        Detail d;
        d.TenPn = d.CompPn = Pn, d.BendYMn = Mny, d.BendZMn = Mnz;
        EXPECT_NEAR(static_cast<double>(c.CheckBiaxialBending(d)), k.expected, 1e-12);
    }
}

// E4-4 with the warping coefficient of the bar: kw = 0.5 (restrained) gives 4, any other kw is taken as it
// stands.
TEST_F(AISCNormTest, TorsionalBucklingTakesTheWarpingFactorOfTheBar)
{
    const int32_t bar = Member(4000, WSection(kW14x90));
    TAISCNorm c(bar);
    for (const auto& [kw, factor] : std::vector<std::pair<double, double>>{{0.5, 4.0}, {0.5005, 4.0}, {1.0, 1.0}, {0.7, 0.7}}) {
        SCOPED_TRACE(kw);
        BarTable[bar]->LateralFactorKw = kw;
        Set(c, -100e3, 0);
        Detail d;
        c.CheckTorsionalStability(d);
        const double Lz = std::max(c.L1Pos, c.L1Neg);
        const double Fe = (factor * kPiAISC * kPiAISC * c.E * c.Iw / (Lz * Lz) + c.G * c.It) / (c.Iy + c.Iz);
        EXPECT_NEAR(d.TorStabFe, Fe, 1e-9 * Fe);
        EXPECT_NEAR(d.TorStabFcr, american::ColumnCriticalStress(c.Fy, Fe, 1), 1e-9);
    }
    // Not in compression: no such check.
    Set(c, 0, 0);
    Detail d;
    EXPECT_EQ(c.CheckTorsionalStability(d), NoSuchCheck);
    EXPECT_EQ(c.CheckTorsionalFlexuralBuckling(d), NoSuchCheck);
}

// Lateral-torsional buckling applies only beyond Lp, never to closed sections.
TEST_F(AISCNormTest, LateralTorsionalBucklingOnlyBeyondLp)
{
    const int32_t bar = Member(4000, WSection(kW18x50));
    TAISCNorm c(bar);
    Set(c, 0, 100e6);
    Detail d;
    c.CheckBendingY(d);
    c.L1Pos = 1000;
    c.CheckLateralTorsionalBuckling(d);
    const double Lp = d.LTBLp;
    c.L1Pos = Lp;
    EXPECT_EQ(c.CheckLateralTorsionalBuckling(d), NoSuchCheck);
    c.L1Pos = Lp * 1.001;
    // Just beyond Lp, F2-2 gives Mp less almost nothing.
    EXPECT_NEAR(static_cast<double>(c.CheckLateralTorsionalBuckling(d)), 100e6 / (0.9 * d.BendYMn), 1e-4);

    ResetStructureModel();
    const int32_t tube = Member(8000, SectionRecord(9, {200, 300, 8, 8}));
    TAISCNorm t(tube);
    Set(t, 0, 100e6);
    Detail e;
    t.CheckBendingY(e);
    EXPECT_EQ(t.CheckLateralTorsionalBuckling(e), NoSuchCheck);
    EXPECT_EQ(e.LTBLr, 100 * e.LTBLb);
}

// Classes of members in compression (slot 27): a flange just above 95/sqrt(Fk) is slender for the y class
// (FC) and noncompact for the z class (FB); tension makes any section compact; a round tube is compact in
// bending only below 2070/Fy, and never in compression.
TEST_F(AISCNormTest, SectionClassesOfTheCompressionMembers)
{
    struct Case {
        const char* name;
        TFixedSectionRecord section;
        double N, My;
        int classY, classZ;
    };
    const double fk = american::ToKsi(kFyA992);
    ASSERT_NEAR(fk, 50, 0.01);
    const Case cases[] = {
        {"I, b/t 13.5 in bending", SectionRecord(4, {270, 400, 10, 10, 0}), 0, 50e6, 4, 3},
        {"I, b/t 13.3 in bending", SectionRecord(4, {266, 400, 10, 10, 0}), 0, 50e6, 3, 3},
        {"same I in tension", SectionRecord(4, {270, 400, 10, 10, 0}), 500e3, 0, 2, 2},
        {"tube D/t 40 in bending", SectionRecord(11, {400, 10}), 0, 50e6, 2, 2},
        {"tube D/t 40 in compression", SectionRecord(11, {400, 10}), -500e3, 0, 3, 3},
        {"tube D/t 100 in compression", SectionRecord(11, {500, 5}), -500e3, 0, 4, 4},
        {"round bar", SectionRecord(10, {50}), -500e3, 0, 2, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ResetStructureModel();
        const int32_t bar = Member(3000, k.section);
        TAISCNorm c(bar);
        Set(c, k.N, k.My);
        EXPECT_EQ(c.ClassY, k.classY);
        EXPECT_EQ(c.ClassZ, k.classZ);
    }
}

// H1.1 takes the flexural strength of chapter F: the lowest limit state. The W14x90 flange is noncompact
// (b/2tf = 10.2 > 0.38 sqrt(E/Fy) = 9.15), so its local buckling (F3-1) stays below the plastic moment that
// lateral-torsional buckling allows over a short unbraced length.
TEST_F(AISCNormTest, BucklingWithBendingTakesTheLowerOfLateralAndLocalFlexuralStrength)
{
    const int32_t bar = Member(15 * 12 * kInch, WSection(kW14x90));
    TAISCNorm c(bar);
    Set(c, -1000e3, 200e6);
    Detail d;
    c.CheckBendingY(d);
    c.CheckBendingZ(d);
    EXPECT_EQ(d.BendYFlangeClass, 3);
    const double lambda = 14.5 / (2 * 0.710), lp = 0.38 * std::sqrt(29000 / 50.0), lr = std::sqrt(29000 / 50.0);
    const double Mp = kFyA992 * 157 * std::pow(kInch, 3), My = kFyA992 * 143 * std::pow(kInch, 3);
    EXPECT_NEAR(d.BendYMn, Mp - (Mp - 0.7 * My) * (lambda - lp) / (lr - lp), 1e-6 * Mp); // F3-1
    c.L1Pos = c.L1Neg = 4500; // beyond Lp: F2-2 with Cb = 1 caps at Mp
    c.CheckFlexuralBucklingY(d);
    c.CheckFlexuralBucklingZ(d);
    c.CheckLateralTorsionalBuckling(d);
    EXPECT_GT(d.LTBMn, d.BendYMn);
    const double r = static_cast<double>(c.CheckBucklingBiaxial(d));
    const double u = 1000e3 / (0.9 * d.BuckBiaxPn);
    EXPECT_NEAR(r, u + 8.0 / 9 * 200e6 / (0.9 * d.BendYMn), 1e-9);
    c.Position = 1;
    std::fill(std::begin(c.Ratio), std::end(c.Ratio), NoSuchCheck);
    c.Ratio[18] = r;
    c.KeepGoverning(d);
    EXPECT_NEAR(c.GovBuckBiax.Mny, d.BendYMn / 1e6, 1e-9);
}

// The governing block and the model file keep a tee's coefficient B and a rectangle's range (1 inelastic,
// F11-2; 0 elastic, F11-3) times 1000, an I shape's Lr in mm as it is; the note reads them back.
//   rectangle 50 x 200, Lb = 3000: Lb d / t² = 3000 × 200 / 50² = 240, between 0.08 E/Fy = 46.4 and
//   1.9 E/Fy = 1101: inelastic, stored 1000; tee with the flange compressed: B = -2.3 (d / Lb) sqrt(Iy / J)
//   (F9-5, Iy the minor axis), stored 1000 B.
TEST_F(AISCNormTest, TheGoverningBlockKeepsATeesBAndARectanglesRangeTimes1000)
{
    const struct {
        const char* name;
        TFixedSectionRecord section;
        int shape;
    } cases[] = {
        {"rectangle", SectionRecord(1, {50, 200}), 1},
        {"tee", SectionRecord(2, {10, 200, 150, 12}), 2},
        {"I", WSection(kW18x50), 4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ResetStructureModel();
        const int32_t bar = Member(3000, k.section);
        TAISCNorm c(bar);
        Set(c, 0, 20e6);
        c.L1Pos = c.L1Neg = 3000;
        Detail d;
        // A slender rectangle has no section strength beyond its yielding limit (F11-1): that check throws.
        try {
            c.CheckBendingY(d);
        } catch (const std::exception&) {
        }
        double r = 0;
        ASSERT_NO_THROW(r = static_cast<double>(c.CheckLateralTorsionalBuckling(d)));
        c.Position = 1;
        std::fill(std::begin(c.Ratio), std::end(c.Ratio), NoSuchCheck);
        c.Ratio[21] = r;
        ASSERT_NO_THROW(c.KeepGoverning(d));
        double expected = d.LTBLr;
        if (k.shape == 1) {
            EXPECT_NEAR(3000 * 200 / 2500.0, 240, 1e-12);
            EXPECT_EQ(d.LTBLr, 1.0);
            expected = 1000;
        } else if (k.shape == 2) {
            const double B = -2.3 * (c.H / 3000) * std::sqrt(c.Iz / c.It);
            EXPECT_NEAR(d.LTBLr, B, 1e-9);
            expected = 1000 * B;
        }
        EXPECT_NEAR(c.GovLTB.Lr, expected, 1e-9 * (1 + std::fabs(expected)));
        EXPECT_NEAR(LimitValueOfBlock(k.shape, c.GovLTB.Lr), d.LTBLr, 1e-9 * (1 + std::fabs(d.LTBLr)));
    }
}

// The member's flexural strength is the lower of the lateral-torsional and the section's: where the section's
// could not be found (a strength that threw leaves 0 in the detail), the member's is not known either, and
// the interaction says so rather than taking the lateral-torsional strength alone, which overstates it.
TEST_F(AISCNormTest, BucklingWithBendingIsNotComputableWithoutTheSectionsFlexuralStrength)
{
    const int32_t bar = Member(15 * 12 * kInch, WSection(kW14x90));
    TAISCNorm c(bar);
    Set(c, -1000e3, 200e6);
    c.L1Pos = c.L1Neg = 4500;
    Detail d;
    c.CheckBendingY(d);
    c.CheckBendingZ(d);
    c.CheckFlexuralBucklingY(d);
    c.CheckFlexuralBucklingZ(d);
    c.CheckLateralTorsionalBuckling(d);
    ASSERT_GT(d.LTBMn, 0);
    ASSERT_GT(static_cast<double>(c.CheckBucklingBiaxial(d)), 0);
    // The check throws; the position loop turns that into NotComputable, never a pass.
    d.BendYMn = 0;
    d.BendYFailed = true;
    EXPECT_THROW(c.CheckBucklingBiaxial(d), std::exception);
    // A section strength of 0 where no limit state of the section applies is no failure: the member's
    // strength is then the lateral-torsional one.
    d.BendYFailed = false;
    const double r = static_cast<double>(c.CheckBucklingBiaxial(d));
    EXPECT_NEAR(r, 1000e3 / (0.9 * d.BuckBiaxPn) + 8.0 / 9 * 200e6 / (0.9 * d.LTBMn), 1e-9);
}

// A run over the bar's positions, the stability re-check from the kept forces, and the stored block of
// 1246 bytes after the base part that reads back bit for bit.
class AISCNormRunTest : public AISCNormTest {};

TEST_F(AISCNormRunTest, RunRecheckAndTheStoredBlock)
{
    const int32_t bar = Member(15 * 12 * kInch, WSection(kW14x90));
    AllocateResultWorkArrays(BarCount);
    TAISCNorm c(bar);
    SetForceAllStations(bar, 0, -1500);
    SetForceAllStations(bar, 2, 40);
    for (int s = 1; s <= StationCount; ++s)
        SetStationForce(bar, 4, s, 20.0 * (s - 1));
    c.CheckAllPositions("ULS 1");
    for (int k : {0, 1, 2, 4, 5, 13, 14, 15, 18, 19, 20, 21})
        EXPECT_GT(c.GoverningRatio[k], -1.5) << k;
    EXPECT_EQ(c.GovBendY.Position, 11);
    EXPECT_NEAR(c.GovBendY.M, 200, 1e-9);
    EXPECT_NEAR(c.GovComp.N, -1500, 1e-9);
    EXPECT_NEAR(c.GovBuckZ.N, -1500, 1e-9);
    EXPECT_NEAR(c.GovBuckZ.Fcr, c.GovBuckZ.Pn * 1000 / c.GovBuckZ.Ag, 1e-9);
    EXPECT_EQ(c.GoverningRatio[6], NoSuchCheck); // no torsion check for an I shape
    double kept[StabilityCheckCount];
    for (int k = 0; k < StabilityCheckCount; ++k)
        kept[k] = c.GoverningRatio[FirstStabilityCheck + k];
    const TAISCLateralTorsional ltb = c.GovLTB;
    const TAISCBucklingBending biax = c.GovBuckBiax;

    // The re-check from the forces each check kept finds the same governing cases.
    c.CheckBar();
    for (int k = 0; k < StabilityCheckCount; ++k)
        EXPECT_DOUBLE_EQ(c.GoverningRatio[FirstStabilityCheck + k], kept[k]) << k;
    EXPECT_EQ(c.GovLTB.Position, ltb.Position);
    EXPECT_DOUBLE_EQ(c.GovLTB.Mn, ltb.Mn);
    EXPECT_EQ(c.GovBuckBiax.Position, biax.Position);
    EXPECT_DOUBLE_EQ(c.GovBuckBiax.Mny, biax.Mny);
    EXPECT_DOUBLE_EQ(c.GovBuckBiax.Pn, biax.Pn);

    TTempFolder folder;
    const auto write = [&folder](TAISCNorm& object, const std::string& name, int64_t* base) {
        return StoredCheckBytes(object, folder, name, base);
    };
    int64_t baseSize = 0;
    const std::vector<uint8_t> first = write(c, "a.bin", &baseSize);
    EXPECT_EQ(static_cast<int64_t>(first.size()) - baseSize, 1246);
    // Tension comes first: its position byte, then P_n in kN.
    EXPECT_EQ(first[static_cast<size_t>(baseSize)], c.GovTen.Position);
    TAISCNorm back(bar);
    {
        BlockFile f;
        f.OpenRead(folder.File("a.bin"));
        back.LoadFromStream(f, 523);
        EXPECT_EQ(f.Remaining(), 0);
    }
    EXPECT_EQ(write(back, "b.bin", nullptr), first);
    EXPECT_EQ(back.GovLTB.Cb, c.GovLTB.Cb);
    EXPECT_EQ(back.GovInt.Mny, c.GovInt.Mny);

    // A fresh object writes zeros after the base part and reads them back.
    TAISCNorm fresh(bar);
    const std::vector<uint8_t> empty = write(fresh, "c.bin", &baseSize);
    EXPECT_EQ(static_cast<int64_t>(empty.size()) - baseSize, 1246);
    for (size_t k = static_cast<size_t>(baseSize); k < empty.size(); ++k)
        ASSERT_EQ(empty[k], 0) << k;
    // A short block fails to read.
    {
        std::vector<uint8_t> shorter(first.begin(), first.end() - 1);
        std::ofstream(folder.File("d.bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(shorter.data()), static_cast<std::streamsize>(shorter.size()));
        BlockFile f;
        f.OpenRead(folder.File("d.bin"));
        TAISCNorm broken(bar);
        EXPECT_ANY_THROW(broken.LoadFromStream(f, 523));
    }
}

// A code derived from this one (NSR-10 changes only the tension rule) never passes for it.
class TDerivedAISCNorm : public TAISCNorm {
public:
    using TAISCNorm::TAISCNorm;
    const char* ClassName() const override { return "TNSR10Norm"; }
};

TEST_F(AISCNormRunTest, TheClassTableMakesTheCheckAndCastsTestTheExactClass)
{
    const int32_t bar = Member(3000, WSection(kW14x90));
    const TSteelCheckClass& cls = *SteelCheckClassOf(scAISC360);
    EXPECT_STREQ(cls.ClassName, "TAISCNorm");
    const std::unique_ptr<TCheckNorm> made = cls.Create(bar);
    ASSERT_NE(AsAISCNorm(made.get()), nullptr);
    EXPECT_NE(dynamic_cast<Detail*>(made->NewDetail().get()), nullptr);
    TDerivedAISCNorm derived(bar);
    EXPECT_EQ(AsAISCNorm(static_cast<TCheckNorm*>(&derived)), nullptr);
    EXPECT_FALSE(IsAISCNorm(derived));
    // The result dialog is not in this build: opening it says so, for this class only.
    SteelCheckCode = scAISC360;
    BarCheckList.push_back(std::make_unique<TDerivedAISCNorm>(bar));
    ShowSectionCheckDialog(bar);
    EXPECT_TRUE(Messages.Shown.empty());
    RemoveBarCheck(bar);
    BarCheckList.push_back(std::make_unique<TAISCNorm>(bar));
    ShowBucklingCheckDialog(bar);
    EXPECT_TRUE(Messages.TextWasShown("the result dialog of the American codes"));
    RemoveBarCheck(bar);
    // A fresh object has checked nothing.
    for (double r : static_cast<TAISCNorm&>(*made).GoverningRatio)
        EXPECT_EQ(r, NotChecked);
}

} // namespace
} // namespace veltrik::test
