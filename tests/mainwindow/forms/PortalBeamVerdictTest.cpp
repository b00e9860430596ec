// The example portal's left beam (bar 4, IPE 300 S235, 6 m) as the engineer meets it twice: checked with
// "Berekenen staal en hout" (F3) on the lengths the file holds, and designed by the steel design dialog,
// which first computes the buckling lengths of every bar and joins bars in line into members. Both give
// the same verdict, for the same reason: lateral-torsional buckling over the middle column under the first
// ultimate combination fails, while the strength checks that F3 draws stay near 60 %. The numbers are held
// against a hand calculation by ENV 1993-1-1, the code the example is saved with.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "ProgramDialogStandIns.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "base/forms/WindowForms.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelResultBlock.h"
#include "design/DesignResults.h"
#include "design/DesignStatus.h"
#include "files/ProjectTestSupport.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TMainform.h"
#include "model/FileState.h"
#include "model/MemberLength.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using namespace test;

constexpr int32_t kBeam = 4;       // the left beam, node 2 to node 4 (the middle column's top)
constexpr int32_t kRightBeam = 5;  // the right beam, in line with it beyond the middle column
constexpr int32_t kAtMiddleColumn = 11;
constexpr int32_t kFirstUltimate = 4; // "ULS 1": 1.35 G + 1.5 Q + 1.5 x 0.6 W

// The hand calculation: IPE 300 (tabulated), S235, and the constants of ENV 1993-1-1.
namespace hand {

constexpr double kWply = 628.4e3;  // mm³
constexpr double kIz = 603.8e4;    // mm⁴
constexpr double kIt = 20.12e4;    // mm⁴
constexpr double kIw = 125.9e9;    // mm⁶
constexpr double kIzRadius = 33.5; // mm
constexpr double kA = 53.81e2;     // mm²
constexpr double kFy = 235, kE = 210000, kG = 80770;
constexpr double kGammaM = 1.1; // γM0 = γM1 in the example's code
constexpr double kLambda1 = 93.9; // π √(E / fy) for S235

// ENV 1993-1-1 5.5.1.2: the reduction factor of a buckling curve with imperfection factor alpha.
double Chi(double Alpha, double Lambda)
{
    const double phi = 0.5 * (1 + Alpha * (Lambda - 0.2) + Lambda * Lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - Lambda * Lambda)));
}

// Lateral-torsional buckling of the beam segment between its restraints, length L (mm), C1 = 1 (the
// beam's moment diagram, hogging at both ends and sagging between, is none of the shapes of Annex F, and
// 1.0 lies on the safe side of all of them), k = kw = 1, load at the shear centre: Annex F.1.2, 5.5.2.
struct THandLtb {
    double Mcr, LambdaLT, ChiLT, MbRd;
};
THandLtb HandLtb(double L)
{
    const double pi2 = std::numbers::pi * std::numbers::pi;
    THandLtb h{};
    h.Mcr = pi2 * kE * kIz / (L * L) * std::sqrt(kIw / kIz + L * L * kG * kIt / (pi2 * kE * kIz));
    h.LambdaLT = std::sqrt(kWply * kFy / h.Mcr);
    h.ChiLT = Chi(0.21, h.LambdaLT); // rolled section
    h.MbRd = h.ChiLT * kWply * kFy / kGammaM;
    return h;
}

// Flexural buckling about z of the IPE (curve b) over the length L (mm): the relative slenderness and the
// resistance N_b,z,Rd (N).
double LambdaZ(double L) { return L / kIzRadius / kLambda1; }
double NbzRd(double L) { return Chi(0.34, LambdaZ(L)) * kA * kFy / kGammaM; }

} // namespace hand

class PortalBeamVerdictTest : public test::TMainWindowFixture {
protected:
    void OpenPortal()
    {
        OpenExampleCopy("portal.hqx");
        ASSERT_EQ(BarCount, 5);
        ASSERT_TRUE(ResultsAvailable);
    }
    static const TSteelResultBlock& Block(int32_t Bar)
    {
        static const TSteelResultBlock none{};
        return SteelDesign.SteelResultTable && (*SteelDesign.SteelResultTable)[Bar] ? *(*SteelDesign.SteelResultTable)[Bar]
                                                                                   : none;
    }
    // The largest station ratio of the section (strength) or of the stability checks of a bar.
    static double LargestStationRatio(int32_t Bar, int32_t Base)
    {
        double largest = 0;
        for (int s = 1; s <= 11; ++s)
            largest = std::max(largest, BarResultBlock(Bar)[Base + s]);
        return largest;
    }
    // M_y (kNm) of series Index at the beam's end over the middle column.
    static double MomentAtMiddleColumn(int32_t Index)
    {
        const TResultatenReeks* series = ModelResults->CombinationResults().GetSeries(Index, false);
        return series ? series->GetBar(kBeam)->GetMy(kAtMiddleColumn) : 0.0;
    }

    TRecordingMessageUi Messages;
};

TEST_F(PortalBeamVerdictTest, TheMemberCheckAndTheDesignRunFailTheBeamOnLateralTorsionalBuckling)
{
    OpenPortal();
    ASSERT_EQ(SteelCheckCode, 0) << "the example is saved under ENV 1993-1-1";
    // The checks the file was saved with: the section checks, which the results step draws, peak at 60 %;
    // the stability checks of the same F3 run fail the beam already.
    ASSERT_TRUE(MemberChecksDone);
    EXPECT_LT(LargestStationRatio(kBeam, BarSectionRatioBase), 0.65);
    EXPECT_GT(LargestStationRatio(kBeam, BarStabilityRatioBase), 1.2);
    EXPECT_FALSE(BarPassesDesign(kBeam));
    const double savedLtbRatio = Block(kBeam).LateralTorsionalGroup.Ratio;
    ClearDesignResults(false);
    Window->MenuClick("ID_13310"); // F3
    ASSERT_TRUE(MemberChecksDone);

    // What the member check reads: the lengths the file holds, once the system length (6 m: the chain of
    // bars ends at the middle column, where three bars meet) for buckling and for the restraint spacings.
    const TBarRecord& beam = *BarTable[kBeam];
    for (double stored : {beam.BucklingLengthY, beam.BucklingLengthZ, beam.LateralLengthPositive,
                          beam.LateralLengthNegative})
        EXPECT_DOUBLE_EQ(stored, -1.0);
    for (int32_t kind = 1; kind <= 4; ++kind)
        EXPECT_NEAR(MemberLength(kBeam, kind), 6.0, 1e-9) << kind;

    // The governing case: over the middle column in the first ultimate combination, whose moment there is
    // the load groups' moments with the factors of EN 1990 (6.10), the imposed load leading and the wind
    // accompanying it with psi0 = 0.6 (Table A1.1).
    const TCombinatie* uls = CurrentCombinaties->GetCombination(kFirstUltimate);
    ASSERT_NE(uls, nullptr);
    EXPECT_EQ(uls->Name, "ULS 1");
    const double myEd =
        1.35 * MomentAtMiddleColumn(1) + 1.5 * MomentAtMiddleColumn(2) + 1.5 * 0.6 * MomentAtMiddleColumn(3);
    EXPECT_NEAR(MomentAtMiddleColumn(kFirstUltimate), myEd, 1e-6 * std::fabs(myEd));
    // The load groups' moments there, against a stiffness analysis of the frame worked apart from the program
    // (HEA 200 I = 3692 cm⁴, IPE 300 I = 8356 cm⁴, both A ≈ 53.8 cm², E = 210000 N/mm², fixed feet, the right
    // beam's hinge; the beams' own weight 42.2 kg/m x 9.81): 1.82 kNm under self weight, 44.02 kNm under the
    // 10 kN/m and 12.19 kNm under the 20 kN, which hogs the beam there as the gravity loads do. Then
    // M_Ed = 1.35 x 1.82 + 1.5 x 44.02 + 0.9 x 12.19 = 79.46 kNm.
    EXPECT_NEAR(MomentAtMiddleColumn(1), -1.82, 0.02);
    EXPECT_NEAR(MomentAtMiddleColumn(2), -44.02, 0.05);
    EXPECT_NEAR(MomentAtMiddleColumn(3), -12.19, 0.03);
    EXPECT_NEAR(myEd, -79.46, 0.1);

    const hand::THandLtb ltbByHand = hand::HandLtb(6000);
    const auto expectLtb = [&](const char* Path) {
        SCOPED_TRACE(Path);
        const TSteelLateralTorsionalGroup& ltb = Block(kBeam).LateralTorsionalGroup;
        EXPECT_EQ(ltb.Station, kAtMiddleColumn);
        EXPECT_EQ(ltb.Combination, kFirstUltimate);
        EXPECT_NEAR(std::fabs(double(ltb.My)) / 1e6, std::fabs(myEd), 1e-4 * std::fabs(myEd));
        EXPECT_DOUBLE_EQ(double(ltb.C1), 1.0);
        EXPECT_NEAR(double(ltb.Mcr), ltbByHand.Mcr, 0.005 * ltbByHand.Mcr); // 90.4 kNm
        EXPECT_NEAR(double(ltb.LambdaLT), ltbByHand.LambdaLT, 0.005);  // 1.278
        EXPECT_NEAR(double(ltb.ChiLT), ltbByHand.ChiLT, 0.003);        // 0.483
        EXPECT_NEAR(double(ltb.MbRd), ltbByHand.MbRd, 0.005 * ltbByHand.MbRd); // 64.8 kNm
        const double ratio = std::fabs(myEd) * 1e6 / ltbByHand.MbRd;      // 1.23
        EXPECT_NEAR(double(ltb.Ratio), ratio, 0.005 * ratio);
        EXPECT_GT(double(ltb.Ratio), 1.2);
    };
    expectLtb("member check");
    EXPECT_NEAR(double(Block(kBeam).LateralTorsionalGroup.Ratio), savedLtbRatio, 1e-4);
    const double checkedRatio = Block(kBeam).LateralTorsionalGroup.Ratio;

    // With the axial force (5.5.4 (5.52), no M_z): N / N_b,z,Rd over L_z = 6 m on top, and k_LT = 1 - mu_LT N /
    // (chi_z A f_y) with mu_LT = 0.15 lambda_z beta_M,LT - 0.15, beta_M,LT between 1.1 (psi = 1) and 2.5
    // (psi = -1), k_LT at most 1.
    const TSteelLtbInteractionGroup& withAxial = Block(kBeam).LtbInteractionGroup;
    const double nEd = withAxial.Values.N;
    const double kLt = withAxial.KLT;
    const auto kLtOf = [&](double BetaM, double L) {
        const double share = nEd / (hand::NbzRd(L) * hand::kGammaM);
        return std::min(1.0, 1 - std::min(0.15 * hand::LambdaZ(L) * BetaM - 0.15, 0.9) * share);
    };
    EXPECT_LE(kLt, kLtOf(1.1, 6000) + 1e-9);
    EXPECT_GE(kLt, kLtOf(2.5, 6000) - 1e-9);
    EXPECT_LT(kLt, 1.0);
    EXPECT_NEAR(double(withAxial.Ratio), nEd / hand::NbzRd(6000) + kLt * std::fabs(myEd) * 1e6 / ltbByHand.MbRd, 0.005);
    EXPECT_NEAR(double(Block(kBeam).BucklingZGroup.LambdaRel), hand::LambdaZ(6000), 0.005); // 1.91

    // The strength checks, which the results step draws after F3, peak at 60 %: N / N_pl,Rd + M_y / M_pl,y,Rd
    // (5.4.8.1) with M_pl,y,Rd = 628.4 cm³ x 235 / 1.1 = 134.2 kNm. The stability checks fail, so the bar fails.
    const double strength = nEd / (hand::kA * hand::kFy / hand::kGammaM) +
                            std::fabs(myEd) * 1e6 / (hand::kWply * hand::kFy / hand::kGammaM);
    EXPECT_NEAR(LargestStationRatio(kBeam, BarSectionRatioBase), strength, 0.005);
    EXPECT_LT(LargestStationRatio(kBeam, BarSectionRatioBase), 0.65);
    EXPECT_GT(LargestStationRatio(kBeam, BarStabilityRatioBase), 1.2);
    EXPECT_FALSE(BarPassesDesign(kBeam));

    // The steel design dialog with the current sections.
    WithModalDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->objectName().toStdString(), "q7_HalbekStaalAnalyseDlg");
            d->findChild<QRadioButton*>("RadioButton1")->click();
            d->findChild<QPushButton*>("Button4")->click(); // "Bereken"
        },
        [this] {
            Window->StradStaticTextClick(1);
            Window->Button("ButtonAna01")->click();
        },
        3000);
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_TRUE(MemberChecksDone);

    // What the run changed: its in-plane buckling length (absolute, shorter than the beam: its ends are held
    // by the columns and by the right beam), and one member of both beams. What it kept: the length out of
    // the plane and the restraint spacings, still once the 6 m chain, which the member groups do not touch.
    EXPECT_GT(beam.BucklingLengthY, 0.0);
    EXPECT_LT(beam.BucklingLengthY, 6.0);
    EXPECT_DOUBLE_EQ(beam.BucklingLengthZ, -1.0);
    EXPECT_EQ(beam.MemberNumber, BarTable[kRightBeam]->MemberNumber);
    EXPECT_DOUBLE_EQ(beam.LateralLengthPositive, -1.0);
    EXPECT_DOUBLE_EQ(beam.LateralLengthNegative, -1.0);
    EXPECT_NEAR(MemberLength(kBeam, 3), 6.0, 1e-9);
    EXPECT_NEAR(MemberLength(kBeam, 4), 6.0, 1e-9);
    EXPECT_NEAR(MemberLength(kBeam, 3, 1), 12.0, 1e-9) << "the member of both beams";

    // The same lateral-torsional case, the same ratio; flexural buckling about z follows the new length.
    expectLtb("design run");
    EXPECT_NEAR(double(Block(kBeam).LateralTorsionalGroup.Ratio), checkedRatio, 1e-6 * checkedRatio);
    const double lz = MemberLength(kBeam, 2) * 1000;
    EXPECT_NEAR(lz, 6000.0, 1e-6);
    EXPECT_NEAR(double(Block(kBeam).BucklingZGroup.LambdaRel), hand::LambdaZ(lz), 0.005);
    EXPECT_NEAR(double(Block(kBeam).LtbInteractionGroup.Ratio),
                nEd / hand::NbzRd(lz) +
                    double(Block(kBeam).LtbInteractionGroup.KLT) * std::fabs(myEd) * 1e6 / ltbByHand.MbRd,
                0.005);

    // The run's verdict names the beam; F3's checks gave it the same.
    EXPECT_FALSE(BarPassesDesign(kBeam));
    std::string failing;
    ListFailingBars(failing);
    EXPECT_EQ(failing, "4");
}

} // namespace
} // namespace veltrik
