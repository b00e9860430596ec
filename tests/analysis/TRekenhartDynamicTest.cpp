// The dynamic runs of the calculation core against closed forms: the bending frequencies of a simply
// supported beam and of a cantilever (Euler-Bernoulli, f_n = (beta_n L)^2 / (2 pi L^2) sqrt(EI / m)),
// the M-orthonormality of the modes, the eigenpairs of the small dense problem, and the failure path of
// a mechanism.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <iostream>

#include "EnglishTexts.h"
#include "RekenhartTestSupport.h"
#include "RunWindowFixtures.h"
#include "analysis/BandCholesky.h"
#include "analysis/ModalForms.h"
#include "analysis/TEigenVectoren.h"
#include "EnglishTexts.h"
#include "analysis/TMatrix.h"
#include "analysis/CalculationStatus.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TDynamischeResultatenReeksen.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenStaaf.h"
#include "base/LanguageTable.h"
#include "model/LoadGroupFlags.h"
#include "model/ModelBlockSettings.h"
#include "model/MultiModalDesignSpectrum.h"
#include "model/NationalCodeDefaults.h"
#include "model/TCombinaties.h"
#include "model/TCombinatie.h"
#include "platform/Messages.h"

namespace veltrik::test {
namespace {

constexpr double kPi = 3.14159265358979323846;
// IPE 300 about its strong axis.
constexpr double kIpeA = 5.381e-3, kIpeI = 8.356e-5, kSteelWeight = 78.5;

double MassPerMetre() { return kSteelWeight * kIpeA / GravityAcceleration; } // t/m

double BeamFrequency(double betaL, double L)
{
    return betaL * betaL / (2 * kPi * L * L) * std::sqrt(kSteelE * kIpeI / MassPerMetre());
}

// A straight beam of Bars bars along x in the x-y plane, held out of plane at every node.
// Ends: "pinned" (simply supported: x and y held at the start, y at the end) or "cantilever" (start fixed).
void FeedBeam(TRekenhart& core, double L, int Bars, bool cantilever)
{
    for (int i = 0; i <= Bars; ++i)
        core.AddNode(L * i / Bars, 0, 0, 0);
    for (int i = 1; i <= Bars + 1; ++i) {
        if (i == 1)
            cantilever ? FixAll(core, 1) : core.AddSupport(1, false, -1, -1, -1, -1, -1, 0, false);
        else if (i == Bars + 1 && !cantilever)
            core.AddSupport(i, false, 0, -1, -1, -1, -1, 0, false);
        else
            core.AddSupport(i, false, 0, 0, -1, -1, -1, 0, false);
    }
    for (int i = 1; i <= Bars; ++i)
        Frame(core, i, i + 1, Prismatic(kIpeA, kIpeI, kSteelE, kSteelWeight));
}

// phi_i^T M phi_j over the band.
double ModalProduct(TRekenhart& core, int32_t i, int32_t j)
{
    TSymmmMatrix& M = core.MassSystem();
    TSymmmMatrix& X = core.FactorSystem();
    const int32_t n = M.RowCount(), w = M.BandWidth();
    double s = 0.0;
    for (int32_t r = 1; r <= n; ++r)
        for (int32_t c = std::max(1, r - w + 1); c <= std::min(n, r + w - 1); ++c)
            s += X.GetRhs(r, i) * M.GetValue(r, c) * X.GetRhs(c, j);
    return s;
}

class TDynamicFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitializeModelResults().Clear(ClearResults, true, true, true);
        ModalDampingRatios.clear();
    }
    void TearDown() override { InitializeModelResults().Clear(ClearResults, true, true, true); }
    TRecordingMessageUi ui;
};

TEST_F(TDynamicFixture, SimplySupportedBeamFrequenciesAndOrthonormalModes)
{
    // f_n = (n pi)^2 sqrt(EI / (m L^4)) / (2 pi): 27.85 Hz and 111.40 Hz for 6 m of IPE 300.
    const double L = 6.0;
    TStoreGuard guard(10, 11, 1, 0);
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    FeedBeam(core, L, 10, false);
    ASSERT_TRUE(core.RunModal(3, 20, 1e-6));
    EXPECT_TRUE(core.ModalDone());

    const double f1 = BeamFrequency(kPi, L), f2 = BeamFrequency(2 * kPi, L);
    EXPECT_NEAR(f1, 27.85, 0.01);
    EXPECT_NEAR(f2, 111.40, 0.02);
    EXPECT_NEAR(core.GetModeFrequency(1), f1, 0.005 * f1);
    EXPECT_NEAR(core.GetModeFrequency(2), f2, 0.005 * f2);
    EXPECT_EQ(core.GetModeFrequency(4), 0.0);

    const TResultatenDynamischeBerekening& dyn = ModelResults->DynamicResults();
    ASSERT_EQ(dyn.ModeCount(), 3);
    EXPECT_NEAR(dyn.GetFrequency(1), core.GetModeFrequency(1), 1e-12);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(ModalProduct(core, i, j), i == j ? 1.0 : 0.0, 1e-8) << i << "," << j;
        // The modal stiffness of a unit-mass mode is omega^2.
        const double omega = 2 * kPi * core.GetModeFrequency(i);
        EXPECT_NEAR(dyn.ModalStiffness().GetValue(i, i), omega * omega, 1e-6 * omega * omega);
        EXPECT_GT(dyn.GetModeScale(i), 0.0) << "mode scale " << i;
    }
    // Mode 1 is the half sine: the midspan node moves most; the ends do not move.
    const TResultatenReeks* mode1 = dyn.GetModeSeries(1);
    ASSERT_NE(mode1, nullptr);
    ASSERT_NE(mode1->GetNode(6), nullptr);
    const double mid = mode1->GetNode(6)->GetDisplacementY();
    ASSERT_NE(mode1->GetNode(4), nullptr);
    EXPECT_NEAR(mode1->GetNode(4)->GetDisplacementY() / mid, std::sin(kPi * 0.3), 1e-3);
    // Total mass in y: the participation of mode 1 is 2 sqrt(2 m L) / pi... for a unit-mass mode
    // L_1 = integral m phi dx with phi = sqrt(2 / (m L)) sin(pi x / L): L_1 = 2 sqrt(2 m L) / pi.
    const double expectedL = 2 * std::sqrt(2 * MassPerMetre() * L) / kPi;
    EXPECT_NEAR(std::fabs(dyn.GetParticipation(3, 1)), expectedL, 0.01 * expectedL);
}

// The loose settings the parameters dialog offers by default (10 iterations, accuracy 0.1 on every iteration
// vector) still give the modes a run uses as settled as tight ones: the frequencies agree to 1e-8, the two
// bending modes are the sines of one and two half waves, and the third mode, the axial one of a bar held
// along x at one end, has f = sqrt(E A / m) / (4 L) by hand; nothing is said.
TEST_F(TDynamicFixture, TheModesUsedSettleWhateverTheLooseAccuracyAsked)
{
    const double L = 6.0;
    TStoreGuard guard(20, 21, 1, 0);
    struct TRun {
        int32_t Iterations;
        double Accuracy;
        std::array<double, 3> Frequencies{};
        std::array<double, 3> QuarterShape{}; // y at x = L / 4 over the largest y, per mode
    };
    std::array<TRun, 2> runs{{{10, 0.1}, {400, 1e-12}}};
    for (TRun& run : runs) {
        InitializeModelResults().Clear(ClearResults, true, true, true);
        TRekenhart core(1, 0);
        core.SetDynamic(true);
        FeedBeam(core, L, 20, false);
        TRecordingStatusDisplay window;
        TCalculationStatus status(&window);
        core.SetStatusForm(&status);
        ASSERT_TRUE(core.RunModal(3, run.Iterations, run.Accuracy));
        // The status says converged beside the change the iteration reached, not beside the 1e30 of its
        // first pass.
        const std::string reached = window.Text(TStatusItem::TweedeOrdeLabel);
        ASSERT_FALSE(reached.empty());
        EXPECT_LT(std::stod(reached), 1e-9) << reached;
        EXPECT_EQ(window.Text(TStatusItem::StatusLabel), GetLanguageText(0, 809, CurrentLanguage));
        const TResultatenDynamischeBerekening& dyn = ModelResults->DynamicResults();
        ASSERT_EQ(dyn.ModeCount(), 3);
        for (int m = 1; m <= 3; ++m) {
            run.Frequencies[size_t(m - 1)] = dyn.GetFrequency(m);
            const TResultatenReeks* mode = dyn.GetModeSeries(m);
            ASSERT_NE(mode, nullptr);
            double largest = 0;
            for (int n = 1; n <= 21; ++n)
                if (const TResultatenKnoop* k = mode->GetNode(n); k && std::fabs(k->GetDisplacementY()) > std::fabs(largest))
                    largest = k->GetDisplacementY();
            ASSERT_NE(mode->GetNode(6), nullptr);
            run.QuarterShape[size_t(m - 1)] = mode->GetNode(6)->GetDisplacementY() / largest;
        }
    }
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m + 1);
        EXPECT_NEAR(runs[0].Frequencies[size_t(m)], runs[1].Frequencies[size_t(m)], 1e-8 * runs[1].Frequencies[size_t(m)]);
    }
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m + 1);
        EXPECT_NEAR(runs[0].Frequencies[size_t(m)], BeamFrequency((m + 1) * kPi, L), 0.005 * runs[1].Frequencies[size_t(m)]);
        EXPECT_NEAR(runs[0].QuarterShape[size_t(m)], runs[1].QuarterShape[size_t(m)], 1e-5);
        // sin (n pi / 4) over the largest of the sine at the nodes (1 for n = 1 and 2).
        EXPECT_NEAR(std::fabs(runs[0].QuarterShape[size_t(m)]), std::sin((m + 1) * kPi / 4), 2e-3);
    }
    const double axial = std::sqrt(kSteelE * kIpeA / MassPerMetre()) / (4 * L);
    EXPECT_NEAR(runs[0].Frequencies[2], axial, 0.005 * axial);
    EXPECT_TRUE(ui.Shown.empty());
}

// A free-standing column of a section that bends alike about both axes has two modes of each frequency:
// the iteration may turn them into each other from pass to pass, yet they have settled. The run ends
// without a word, at the cantilever's f1 = 1.8751^2 / (2 pi L^2) sqrt(E I / m), twice.
TEST_F(TDynamicFixture, TwoModesOfOneFrequencySettleToo)
{
    const double L = 6.0;
    constexpr int kBars = 12;
    TStoreGuard guard(kBars, kBars + 1, 1, 0);
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    for (int i = 0; i <= kBars; ++i)
        core.AddNode(0, L * i / kBars, 0, 0);
    FixAll(core, 1);
    for (int i = 1; i <= kBars; ++i)
        Frame(core, i, i + 1, Prismatic(kIpeA, kIpeI, kSteelE, kSteelWeight));
    ASSERT_TRUE(core.RunModal(4, 10, 0.1));
    EXPECT_TRUE(ui.Shown.empty()) << ui.Shown.front().Text;
    const double f1 = BeamFrequency(1.8751, L);
    EXPECT_NEAR(core.GetModeFrequency(1), f1, 0.005 * f1);
    EXPECT_NEAR(core.GetModeFrequency(2), core.GetModeFrequency(1), 1e-6 * f1);
}

TEST_F(TDynamicFixture, CantileverFirstEigenvalue)
{
    // beta_1 L = 1.8751 for a cantilever.
    const double L = 4.0;
    TStoreGuard guard(10, 11, 1, 0);
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    FeedBeam(core, L, 10, true);
    ASSERT_TRUE(core.RunModal(2, 20, 1e-6));
    const double f = core.GetModeFrequency(1);
    const double betaL = std::sqrt(f * 2 * kPi * L * L / std::sqrt(kSteelE * kIpeI / MassPerMetre()));
    EXPECT_NEAR(betaL, 1.8751, 0.005 * 1.8751);
    EXPECT_NEAR(core.GetModeFrequency(2), BeamFrequency(4.6941, L), 0.005 * BeamFrequency(4.6941, L));
}

// A mass that is not positive has no modes: a cantilever of 4 m of IPE 300 in ten bars whose last bar
// weighs -20 times steel gives a mass matrix with a negative pivot. The run stops at the iteration that
// meets it, says so and keeps no modes, instead of carrying on with the root of the pivot's magnitude.
TEST_F(TDynamicFixture, ANegativeMassStopsTheModalRunAndSaysWhy)
{
    const double L = 4.0;
    const int bars = 10;
    TStoreGuard guard(bars, bars + 1, 1, 0);
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    for (int i = 0; i <= bars; ++i)
        core.AddNode(L * i / bars, 0, 0, 0.0);
    FixAll(core, 1);
    for (int i = 2; i <= bars + 1; ++i)
        core.AddSupport(i, false, 0, 0, -1, -1, -1, 0, false);
    for (int i = 1; i <= bars; ++i)
        Frame(core, i, i + 1, Prismatic(kIpeA, kIpeI, kSteelE, i == bars ? -20 * kSteelWeight : kSteelWeight));
    EXPECT_FALSE(core.RunModal(2, 20, 1e-6));
    EXPECT_TRUE(ui.WasShown(MsgModalMassNotPositive));
    EXPECT_FALSE(core.ModalDone());
    EXPECT_EQ(InitializeModelResults().DynamicResults().ModeCount(), 0);
}

// A rigid link carries no mass: a massless column of 3 m with 1 t at its top and a link of 2 m sideways
// from the top sways at f = sqrt(3 EI / (L^3 m)) / (2 pi), as without the link.
TEST_F(TDynamicFixture, ARigidLinkAddsNoMass)
{
    const double L = 3.0, m = 1.0; // t
    const double f = std::sqrt(3 * kSteelE * kIpeI / (L * L * L * m)) / (2 * kPi);
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "alone");
        TStoreGuard guard(1, 3, 1, 0);
        TRekenhart core(1, 0);
        core.SetDynamic(true);
        core.AddNode(0, 0, 0, 0);
        core.AddNode(0, L, 0, 1000 * m);
        core.AddNode(2, L, 0, 0);
        FixAll(core, 1);
        core.AddSupport(2, false, 0, 0, -1, -1, -1, 0, false);
        core.AddSupport(3, false, linked ? 0 : -1, linked ? 0 : -1, -1, -1, -1, linked ? 0 : -1, false);
        Frame(core, 1, 2, Prismatic(kIpeA, kIpeI));
        if (linked)
            core.AddRigidLink(2, 3);
        ASSERT_TRUE(core.RunModal(1, 40, 1e-10));
        EXPECT_NEAR(core.GetModeFrequency(1), f, 1e-6 * f);
    }
}

// A massless column with one point mass has mass in two free directions (x and y; z is held): asked for
// more modes, the run computes those two and says so, instead of failing for want of mass.
TEST_F(TDynamicFixture, MoreModesThanDirectionsWithMassGiveTheModesThereAre)
{
    const double L = 3.0, m = 1.0; // t
    const double f = std::sqrt(3 * kSteelE * kIpeI / (L * L * L * m)) / (2 * kPi);
    const double fAxial = std::sqrt(kSteelE * kIpeA / L / m) / (2 * kPi);
    TStoreGuard guard(1, 2, 1, 0);
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(0, L, 0, 1000 * m);
    FixAll(core, 1);
    core.AddSupport(2, false, 0, 0, -1, -1, -1, 0, false);
    Frame(core, 1, 2, Prismatic(kIpeA, kIpeI));
    const bool ran = core.RunModal(5, 40, 1e-10);
    for (const auto& shown : ui.Shown)
        std::cout << "shown: " << shown.Text << "\n";
    ASSERT_TRUE(ran);
    EXPECT_TRUE(core.ModalDone());
    EXPECT_EQ(ModelResults->DynamicResults().ModeCount(), 2);
    ASSERT_EQ(ui.Shown.size(), 1u); // the word that fewer modes were computed, and no failure
    EXPECT_EQ(ui.Shown[0].Type, TMsgDlgType::mtInformation);
    EXPECT_NEAR(core.GetModeFrequency(1), f, 1e-6 * f);
    EXPECT_NEAR(core.GetModeFrequency(2), fAxial, 1e-6 * fAxial);
}

TEST_F(TDynamicFixture, MechanismEndsWithTheFactorisationMessage)
{
    // Two bars with a hinge-free chain but no support in x: K is singular.
    TStoreGuard guard(2, 3, 1, 0);
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    for (int i = 0; i <= 2; ++i)
        core.AddNode(i, 0, 0, 0);
    for (int i = 1; i <= 3; ++i)
        core.AddSupport(i, false, 0, i == 2 ? 0 : -1, -1, -1, -1, 0, false);
    Frame(core, 1, 2, Prismatic(kIpeA, kIpeI, kSteelE, kSteelWeight));
    Frame(core, 2, 3, Prismatic(kIpeA, kIpeI, kSteelE, kSteelWeight));
    core.AddNodeForce(2, 1, 0, -5, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(core.RunModal(1, 10, 0.01));
    EXPECT_TRUE(ui.WasShown(MsgZeroPivot) || ui.WasShown(MsgNegativePivot));
    EXPECT_FALSE(core.ModalDone());
    // The load column fed survives the failed run.
    EXPECT_EQ(core.StiffnessSystem().GetRhs(core.DofIndex(2, 2), 1), -5.0);
}

// A beam of 6 m of IPE 300 fixed at both nodes with its end at node 2 hinged (translations rigid, the
// three rotations on springs of 1 kNm/rad, as a hinged node gives), in the dynamic run of a frame in the
// plane XY: every node is held along z and about x and y. The node the hinge adds holds them too, so the
// end turns in the plane only:
// - one element: the added node turns against the bar fixed at its far end and the hinge's spring,
//   K = 4 E Iy / L + 1, with the rotary term of the consistent mass m L^3 / 105:
//   f = sqrt((4 E Iy / L + 1) / (m L^3 / 105)) / (2 pi) = 57.8 Hz;
// - cut in ten pieces: a propped cantilever, f = 3.9266^2 / (2 pi L^2) sqrt(E Iy / m) = 43.5 Hz.
// Free out of the plane, the same end would turn about the weak axis first, at the same formulas with Iz
// (15.5 Hz and 11.7 Hz): a mode with mass across the plane.
TEST_F(TDynamicFixture, AHingedEndTurnsInTheFramesPlaneOnly)
{
    constexpr double L = 6.0, Iz = 6.04e-6, hingeSpring = 1.0;
    const double m = MassPerMetre(), EIy = kSteelE * kIpeI, EIz = kSteelE * Iz;
    struct TCase {
        const char* Name;
        bool Split;
        double Frequency, OutOfPlane;
    };
    const auto turning = [&](double EI) {
        return std::sqrt((4 * EI / L + hingeSpring) / (m * L * L * L / 105)) / (2 * kPi);
    };
    const auto propped = [&](double EI) { return 3.9266 * 3.9266 / (2 * kPi * L * L) * std::sqrt(EI / m); };
    const TCase cases[] = {{"one element", false, turning(EIy), turning(EIz)},
                           {"ten pieces", true, propped(EIy), propped(EIz)}};
    EXPECT_NEAR(cases[0].Frequency, 57.8, 0.1);
    EXPECT_NEAR(cases[1].Frequency, 43.5, 0.1);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        InitializeModelResults().Clear(ClearResults, true, true, true);
        TStoreGuard guard(1, 2, 1, 0);
        TRekenhart core(1, 0);
        core.SetDynamic(true);
        core.SetSplitBars(c.Split);
        core.SetHeldFreedoms({false, false, true, true, true, false});
        core.AddNode(0, 0, 0, 0);
        core.AddNode(L, 0, 0, 0);
        FixAll(core, 1);
        FixAll(core, 2);
        TRekenhart::TBarSection s = Prismatic(kIpeA, kIpeI, kSteelE, kSteelWeight);
        s.IzStart = s.IzEnd = Iz;
        s.ItStart = s.ItEnd = 2.01e-7;
        const std::array<double, 6> hinge{-1, -1, -1, hingeSpring, hingeSpring, hingeSpring};
        int32_t startOut = 1, endOut = 2;
        core.AddFrameBar(1, 2, 0.0, 0.0, 0.0, s, false, kNoSprings, true, hinge, startOut, endOut, {});
        core.AddEdge(startOut, endOut);
        ASSERT_GT(core.CreatedNodeCount(), 0);
        ASSERT_TRUE(core.RunModal(2, 40, 1e-10));
        EXPECT_NEAR(core.GetModeFrequency(1), c.Frequency, 0.005 * c.Frequency);
        const TResultatenDynamischeBerekening& dyn = ModelResults->DynamicResults();
        for (int32_t j = 1; j <= dyn.ModeCount(); ++j) {
            SCOPED_TRACE(j);
            EXPECT_GT(std::fabs(core.GetModeFrequency(j) - c.OutOfPlane), 0.05 * c.OutOfPlane);
            // Participation along z (direction 2) against that in the plane.
            const double inPlane = std::hypot(dyn.GetParticipation(1, j), dyn.GetParticipation(3, j));
            EXPECT_LE(std::fabs(dyn.GetParticipation(2, j)), 1e-6 * inPlane);
            // The added nodes' motion across the plane against that in it (rotations times the length).
            double across = 0.0, along = 0.0;
            for (int32_t n = 3; n <= core.NodeCount(); ++n) {
                const TVec3 t = core.GetNodeTranslation(n, j), r = core.GetNodeRotation(n, j);
                across = std::max({across, std::fabs(t.Z), L * std::fabs(r.X), L * std::fabs(r.Y)});
                along = std::max({along, std::fabs(t.X), std::fabs(t.Y), L * std::fabs(r.Z)});
            }
            EXPECT_GT(along, 0.0);
            EXPECT_LE(across, 1e-6 * along);
        }
    }
}

// The beam of 6 m with a force of 10 kN down at midspan in load case 1 (load group 1).
void FeedLoadedBeam(TRekenhart& core)
{
    FeedBeam(core, 6.0, 10, false);
    core.AddNodeForce(6, 1, 0, -10, 0, 0, 0, 0, 0, 0, 0);
    TLayoutBelastingsGroep group;
    group.Name = "Wind";
    group.CaseCount = 1;
    group.FirstCase = group.LastCase = 1;
    core.SetLoadGroupLayout(1, group);
}

// The core on the loaded beam, set for a time integration after its first Modes modes, which it has found.
void LoadedBeamWithModes(TRekenhart& core, int32_t Modes = 2)
{
    core.SetDynamic(true);
    core.SetTimeIntegrationFollows(true);
    FeedLoadedBeam(core);
    ASSERT_TRUE(core.RunModal(Modes, 20, 1e-6));
}

// A dynamic combination "Sudden" of the core: group 1 fully on from t = 0 until Until.
void AddSuddenLoad(TRekenhart& core, double Until)
{
    TCombinatie sudden;
    TCombinaties::ResetCombination(sudden);
    sudden.Name = "Sudden";
    sudden.Kind = ckDynamic;
    sudden.DynamicCoefficients[1].AddInterval(1.0, Until, 0.0);
    core.AddDynamicCombination(sudden);
}

// p_r = phi_r^T P of load case 1 and omega_r of the core's modes.
double ModalLoad(TRekenhart& core, int32_t r, const std::vector<double>& P)
{
    double s = 0.0;
    for (int32_t i = 1; i <= core.FactorSystem().RowCount(); ++i)
        s += core.FactorSystem().GetRhs(i, r) * P[i - 1];
    return s;
}

TEST_F(TDynamicFixture, TimeIntegrationFollowsTheUndampedClosedForm)
{
    TStoreGuard guard(10, 11, 1, 0);
    TRekenhart core(1, 0);
    ASSERT_NO_FATAL_FAILURE(LoadedBeamWithModes(core));
    const int32_t N = core.StiffnessSystem().RowCount();
    std::vector<double> P(N);
    for (int32_t i = 1; i <= N; ++i)
        P[i - 1] = core.StiffnessSystem().GetRhs(i, 1); // the fed load column is back after the run
    EXPECT_EQ(P[core.DofIndex(6, 2) - 1], -10.0);

    // Sine load at 20 Hz on group 1, five periods of mode 1 at dt = T1 / 100.
    const double f1 = core.GetModeFrequency(1), T1 = 1.0 / f1, Omega = 2 * kPi * 20.0;
    ui.AnswerInput(true, "20");
    ui.AnswerInput(true, "1");
    ASSERT_TRUE(core.RunTimeIntegration(5 * T1, T1 / 100));
    ASSERT_EQ(core.TimeStepCount(), 500);
    for (int32_t r = 1; r <= 2; ++r) {
        const double omega = 2 * kPi * core.GetModeFrequency(r), beta = Omega / omega;
        const double p = ModalLoad(core, r, P);
        auto exact = [&](double t) {
            return p / (omega * omega) / (1 - beta * beta) * (std::sin(Omega * t) - beta * std::sin(omega * t));
        };
        double peak = 0.0, error = 0.0;
        for (int32_t j = 0; j <= 500; ++j) {
            const double t = j * core.TimeStep();
            peak = std::max(peak, std::fabs(exact(t)));
            error = std::max(error, std::fabs(core.ModalCoordinate(r, j) - exact(t)));
        }
        if (r == 1) {
            EXPECT_GT(peak, 0.0);
        }
        EXPECT_LT(error, 1e-3 * peak + 1e-15) << "mode " << r;
        EXPECT_EQ(core.ModalCoordinate(r, 0), 0.0);
    }
    EXPECT_EQ(core.ModalCoordinate(1, 501), 0.0);
    EXPECT_EQ(core.ModalCoordinate(3, 10), 0.0);

    // The stored history: a step series is the sum of coordinate times mode over the modes (the bars
    // carry the translations; node 4 is the end of bar 3).
    const TResultatenDynamischeBerekening& dyn = ModelResults->DynamicResults();
    TDynamischeResultatenReeks* history = dyn.TimeHistoryResults().GetHistory(1);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->StepCount(), 500);
    double peak = 0.0;
    const auto step = history->BuildStepSeries(137, peak, true);
    ASSERT_NE(step, nullptr);
    const double expected = core.ModalCoordinate(1, 137) * core.FactorSystem().GetRhs(core.DofIndex(4, 2), 1) +
                            core.ModalCoordinate(2, 137) * core.FactorSystem().GetRhs(core.DofIndex(4, 2), 2);
    ASSERT_NE(step->GetBar(3), nullptr);
    EXPECT_NEAR(step->GetBar(3)->GetDisplacement2(11), expected, 1e-9 * std::fabs(expected) + 1e-15);
}

// The time integration of dynamic combinations: each history is the response to the combination's own
// time functions, the load of each group times its factor at that time. Per mode, undamped and with unit
// modal mass, a force p_r applied at t = 0 gives q_r(t) = p_r / w^2 (1 - cos wt); held for a while and
// taken away at t1 it leaves q_r(t) = p_r / w^2 (cos w(t - t1) - cos wt). A time function on a group
// without loads adds nothing; no prompt is asked.
TEST_F(TDynamicFixture, TimeIntegrationRunsEachDynamicCombinationByItsTimeFunctions)
{
    test::TEnglishTexts english;
    TStoreGuard guard(10, 11, 1, 0);
    TRekenhart core(1, 0);
    ASSERT_NO_FATAL_FAILURE(LoadedBeamWithModes(core));
    const int32_t N = core.StiffnessSystem().RowCount();
    std::vector<double> P(N);
    for (int32_t i = 1; i <= N; ++i)
        P[i - 1] = core.StiffnessSystem().GetRhs(i, 1);
    const double T1 = 1.0 / core.GetModeFrequency(1);

    struct TCase {
        const char* Name;
        double Factor;   // on group 1 from t = 0
        double Until;    // s: the end of that piece (past the run: held)
        double OnGroup2; // a factor on group 2, which carries no loads
    };
    const TCase cases[] = {
        {"held", 1.5, 10 * T1, 0.0},
        {"taken away", 1.0, 0.75 * T1, 0.0},
        {"with an unloaded group", -2.0, 10 * T1, 3.0},
    };
    for (const TCase& c : cases) {
        auto combination = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*combination);
        combination->Name = c.Name;
        combination->Kind = ckDynamic;
        combination->DynamicCoefficients[1].AddInterval(c.Factor, c.Until, 0.0);
        if (c.OnGroup2 != 0.0)
            combination->DynamicCoefficients[2].AddInterval(c.OnGroup2, 10 * T1, 0.0);
        core.AddDynamicCombination(*combination);
    }
    TCombinatie notDynamic;
    TCombinaties::ResetCombination(notDynamic);
    core.AddDynamicCombination(notDynamic); // a static combination has no time functions: not taken
    ASSERT_EQ(core.DynamicCombinationCount(), 3);

    ui.Clear();
    const double dt = T1 / 1000;
    ASSERT_TRUE(core.RunTimeIntegration(2 * T1, dt));
    EXPECT_TRUE(ui.Queries.empty()) << ui.Queries.front();
    ASSERT_EQ(core.TimeStepCount(), 2000);
    const TDynamischeResultatenReeksen& histories = ModelResults->DynamicResults().TimeHistoryResults();
    ASSERT_EQ(histories.HistoryCount(), 3);
    for (int32_t h = 1; h <= 3; ++h) {
        const TCase& c = cases[h - 1];
        SCOPED_TRACE(c.Name);
        const TResultatenReeks* envelope = histories.GetSeries(h, false);
        ASSERT_NE(envelope, nullptr);
        EXPECT_EQ(envelope->GetName(), std::string(c.Name) + " (undamped)");
        const TDynamischeResultatenReeks* history = histories.GetHistory(h);
        ASSERT_NE(history, nullptr);
        ASSERT_EQ(history->StepCount(), 2000);
        for (int32_t r = 1; r <= 2; ++r) {
            const double w = 2 * kPi * core.GetModeFrequency(r);
            const double qs = c.Factor * ModalLoad(core, r, P) / (w * w);
            auto exact = [&](double t) {
                return t < c.Until ? qs * (1 - std::cos(w * t)) : qs * (std::cos(w * (t - c.Until)) - std::cos(w * t));
            };
            double error = 0.0;
            for (int32_t j = 0; j <= 2000; ++j)
                error = std::max(error, std::fabs(history->GetCoordinate(r, j) - exact(j * dt)));
            // The sampled load steps down half a time step early: an error of about w dt / 2 of qs.
            EXPECT_LT(error, 0.005 * std::fabs(2 * qs) + 1e-15) << "mode " << r;
        }
    }
    // The core keeps the coordinates of the first history.
    EXPECT_EQ(core.ModalCoordinate(1, 700), histories.GetHistory(1)->GetCoordinate(1, 700));
    EXPECT_NE(core.ModalCoordinate(1, 700), 0.0);
}

// Every dynamic combination kind at every step against the closed forms of the undamped and the damped
// oscillator of unit mass (q_st = p / w^2): a load applied at once and held, q = q_st (1 - cos wt), damped
// q = q_st (1 - e^(-xi w t) (cos w_D t + xi / sqrt(1 - xi^2) sin w_D t)); a load raised linearly to its
// full value at t_r and held, q = q_st (t / t_r - sin wt / (w t_r)), after t_r q = q_st (1 - (sin wt -
// sin w(t - t_r)) / (w t_r)). The beam of two bars has six free directions, so its six modes are all
// there are, from its first bending mode to its axial one at some fifty times the frequency; the steps
// run from a fortieth of the first period to more than a whole one, where no higher mode is followed by
// far. Each mode's coordinate holds at every step, and so does the balance of the supports: together
// they take the load less the inertia of the beam and the modal damping's force (which acts against the
// ground), sum_j (a_j + 2 xi w_j v_j) (phi_j^T M r_y) with the accelerations and velocities of the closed
// forms.
TEST_F(TDynamicFixture, TimeIntegrationHoldsTheClosedFormsOfEveryLoadKindAtAnyStep)
{
    test::TEnglishTexts english;
    struct TCase {
        const char* Name;
        bool Ramp;      // raised linearly over about two first periods, else applied at once
        double Damping; // ratio of the critical
        double Step;    // times the first period
    };
    const TCase cases[] = {
        {"sudden, fine step", false, 0.0, 1.0 / 40}, {"sudden, coarse step", false, 0.0, 1.0 / 3},
        {"sudden, step past the period", false, 0.0, 1.3}, {"ramp, fine step", true, 0.0, 1.0 / 40},
        {"ramp, coarse step", true, 0.0, 1.0 / 3},        {"ramp, step past the period", true, 0.0, 1.3},
        {"damped sudden, fine step", false, 0.05, 1.0 / 40}, {"damped sudden, coarse step", false, 0.05, 1.0 / 3},
        {"damped ramp, step past the period", true, 0.05, 1.3},
    };
    const double load = 10.0; // kN down at midspan
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        InitializeModelResults().Clear(ClearResults, true, true, true);
        TStoreGuard guard(2, 3, 1, 0);
        TRekenhart core(1, 0);
        core.SetDynamic(true);
        core.SetTimeIntegrationFollows(true);
        FeedBeam(core, 6.0, 2, false);
        core.AddNodeForce(2, 1, 0, -load, 0, 0, 0, 0, 0, 0, 0);
        TLayoutBelastingsGroep group;
        group.Name = "Load";
        group.CaseCount = 1;
        group.FirstCase = group.LastCase = 1;
        core.SetLoadGroupLayout(1, group);
        ASSERT_TRUE(core.RunModal(6, 60, 1e-10));
        ASSERT_EQ(ModelResults->DynamicResults().ModeCount(), 6);
        const int32_t N = core.StiffnessSystem().RowCount();
        std::vector<double> P(N);
        for (int32_t i = 1; i <= N; ++i)
            P[i - 1] = core.StiffnessSystem().GetRhs(i, 1);
        const double T1 = 1.0 / core.GetModeFrequency(1), dt = c.Step * T1;
        ASSERT_GT(core.GetModeFrequency(6) * T1, 20.0); // the highest mode: many periods in the coarse steps

        // The ramp in pieces of one step, each holding the factor at its start: read at the steps, the load
        // rises linearly up to t_r (a whole number of steps) and holds after it.
        const int32_t rampSteps = std::max(1, static_cast<int32_t>(std::lround(2 * T1 / dt)));
        const double tr = rampSteps * dt, duration = std::max(4 * T1, 8 * dt);
        auto combination = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*combination);
        combination->Name = c.Name;
        combination->Kind = ckDynamic;
        if (c.Ramp) {
            for (int32_t k = 0; k < rampSteps; ++k)
                combination->DynamicCoefficients[1].AddInterval(double(k) / rampSteps, dt, k * dt);
            combination->DynamicCoefficients[1].AddInterval(1.0, 2 * duration, tr);
        } else {
            combination->DynamicCoefficients[1].AddInterval(1.0, 2 * duration, 0.0);
        }
        core.AddDynamicCombination(*combination);
        core.SetTimeIntegrationDamping(c.Damping);
        ASSERT_TRUE(core.RunTimeIntegration(duration, dt));
        const TDynamischeResultatenReeks* history = ModelResults->DynamicResults().TimeHistoryResults().GetHistory(1);
        ASSERT_NE(history, nullptr);
        const int32_t steps = history->StepCount();
        ASSERT_GE(steps, 3);

        // phi_j^T M r_y: the mass each mode moves along y.
        std::vector<double> along(7, 0.0);
        {
            TSymmmMatrix& M = core.MassSystem();
            const int32_t w = M.BandWidth();
            std::vector<double> ry(N, 0.0);
            for (int32_t n = 1; n <= 3; ++n)
                ry[core.DofIndex(n, 2) - 1] = 1.0;
            for (int32_t j = 1; j <= 6; ++j)
                for (int32_t r = 1; r <= N; ++r)
                    for (int32_t k = std::max(1, r - w + 1); k <= std::min(N, r + w - 1); ++k)
                        along[j] += core.FactorSystem().GetRhs(r, j) * M.GetValue(r, k) * ry[k - 1];
        }
        const double xi = c.Damping, root = std::sqrt(1 - xi * xi);
        double worstReaction = 0.0;
        for (int32_t s = 0; s <= steps; ++s) {
            const double t = s * dt;
            const double f = c.Ramp ? std::min(1.0, t / tr) : 1.0; // the load's factor
            double inertia = 0.0;
            for (int32_t j = 1; j <= 6; ++j) {
                const double w = 2 * kPi * core.GetModeFrequency(j), wd = w * root, p = ModalLoad(core, j, P);
                const double qs = p / (w * w);
                // The response to a unit step at 0 (displacement over q_st) and its acceleration over p; the
                // ramp is the integral of the step response over the rise: q_st / t_r times that of (t) -
                // (t - t_r), undamped or damped.
                auto stepShape = [&](double u) {
                    return u <= 0 ? 0.0 : 1 - std::exp(-xi * w * u) * (std::cos(wd * u) + xi / root * std::sin(wd * u));
                };
                auto stepAcceleration = [&](double u) {
                    return u < 0 ? 0.0 : std::exp(-xi * w * u) * (std::cos(wd * u) - xi / root * std::sin(wd * u));
                };
                // The integral of the step shape from 0 to u, and the acceleration it gives over p / t_r.
                auto rampShape = [&](double u) {
                    if (u <= 0)
                        return 0.0;
                    const double e = std::exp(-xi * w * u);
                    return u - 2 * xi / w + e * (2 * xi / w * std::cos(wd * u) + (2 * xi * xi - 1) / wd * std::sin(wd * u));
                };
                auto rampAcceleration = [&](double u) {
                    return u <= 0 ? 0.0 : std::exp(-xi * w * u) * std::sin(wd * u) / wd;
                };
                // The velocity: of the step p e^(-xi w u) sin(w_D u) / w_D, of the ramp q_st / t_r times
                // the step shape at t less that at t - t_r.
                double q, a, v;
                if (c.Ramp) {
                    q = qs / tr * (rampShape(t) - rampShape(t - tr));
                    a = p / tr * (rampAcceleration(t) - rampAcceleration(t - tr));
                    v = qs / tr * (stepShape(t) - stepShape(t - tr));
                } else {
                    q = qs * stepShape(t);
                    a = p * stepAcceleration(t);
                    v = p * rampAcceleration(t);
                }
                EXPECT_NEAR(history->GetCoordinate(j, s), q, 1e-6 * std::fabs(qs) + 1e-15)
                    << "mode " << j << " step " << s;
                inertia += (a + 2 * xi * w * v) * along[j];
            }
            // The structure's force on its supports along y: the load less the inertia and the damping, with
            // the sign of a force down.
            const TResultatenReeks* at = history->StepSeries(s);
            ASSERT_NE(at, nullptr);
            double supports = 0.0;
            for (int32_t n : {1, 3})
                supports += at->GetNode(n)->GetReactionComponent(2);
            worstReaction = std::max(worstReaction, std::fabs(supports - (-load * f - inertia)));
            if (::testing::Test::HasFailure())
                return;
        }
        EXPECT_LT(worstReaction, 1e-3 * load);
    }
}

// The status of a long time integration at a human pace: its window (its own, or the progress dialog of a
// caller it forwards to) is asked at the start and then once a checkpoint interval of wall time has gone by,
// not at every step, so a run of 40 000 steps asks no more often than its own duration allows; it still
// ends complete, every step kept. A stop pressed ends the run at its next look: true, and nothing stored.
TEST_F(TDynamicFixture, TimeIntegrationAsksItsWindowAtAHumanPaceAndStopsWhenAsked)
{
    test::TEnglishTexts english;
    TStoreGuard guard(10, 11, 1, 0);
    struct TCase {
        const char* Name;
        bool Forwarded;
        int StopAfter; // the window's stop at its (StopAfter + 1)-th look; -1 never
    };
    const TCase cases[] = {
        {"own window", false, -1},
        {"caller's progress dialog", true, -1},
        {"stopped at the first look", true, 0},
    };
    constexpr int32_t kSteps = 40000;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        InitializeModelResults().Clear(ClearResults, true, true, true);
        TRekenhart core(1, 0);
        ASSERT_NO_FATAL_FAILURE(LoadedBeamWithModes(core));
        const double dt = 1.0 / core.GetModeFrequency(1) / 100;
        AddSuddenLoad(core, 2 * kSteps * dt);
        TRecordingStatusDisplay window;
        window.StopAfter = c.StopAfter;
        TCalculationStatus own(&window);
        if (c.Forwarded)
            core.OwnStatus().ForwardToCalculationDlg(&window);
        else
            core.SetStatusForm(&own);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(core.RunTimeIntegration(kSteps * dt, dt));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const TDynamischeResultatenReeks* history = ModelResults->DynamicResults().TimeHistoryResults().GetHistory(1);
        if (c.StopAfter == 0) {
            EXPECT_EQ(window.EventPasses, 1);
            EXPECT_EQ(history, nullptr);
            EXPECT_EQ(core.ModalCoordinate(1, 10), 0.0);
            continue;
        }
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(history->StepCount(), kSteps);
        EXPECT_NE(history->GetCoordinate(1, kSteps), 0.0);
        EXPECT_GE(window.EventPasses, 1);
        EXPECT_LE(window.EventPasses, 2 + seconds / CheckpointIntervalSeconds) << seconds << " s";
        EXPECT_LT(window.EventPasses, kSteps / 100);
        EXPECT_EQ(window.Text(TStatusItem::StatusLabel), GetLanguageText(0, MsgTimeIntegration, CurrentLanguage));
    }
}

// A time integration with no step to take (a step of 0, below 0 or not a number, a duration below 0, or so
// many steps that their count has no number) runs nothing: false, and the history of the run before stays as
// it was. A duration of 0 is one step, the start.
TEST_F(TDynamicFixture, TimeIntegrationWithoutStepsRunsNothing)
{
    TStoreGuard guard(10, 11, 1, 0);
    InitializeModelResults().Clear(ClearResults, true, true, true);
    TRekenhart core(1, 0);
    ASSERT_NO_FATAL_FAILURE(LoadedBeamWithModes(core));
    AddSuddenLoad(core, 1.0);
    TRecordingStatusDisplay window;
    TCalculationStatus own(&window);
    core.SetStatusForm(&own);
    ASSERT_TRUE(core.RunTimeIntegration(0.1, 0.01));
    const TDynamischeResultatenReeksen& histories = ModelResults->DynamicResults().TimeHistoryResults();
    ASSERT_NE(histories.GetHistory(1), nullptr);
    ASSERT_EQ(histories.GetHistory(1)->StepCount(), 10);
    const struct {
        double Duration, Step;
    } refused[] = {{0.1, 0.0}, {0.0, 0.0}, {0.1, -0.01}, {0.1, std::nan("")}, {-0.1, 0.01}, {1e9, 1e-9}};
    for (const auto& c : refused) {
        SCOPED_TRACE(testing::Message() << c.Duration << " s at " << c.Step << " s");
        EXPECT_FALSE(core.RunTimeIntegration(c.Duration, c.Step));
        ASSERT_NE(histories.GetHistory(1), nullptr);
        EXPECT_EQ(histories.GetHistory(1)->StepCount(), 10);
        EXPECT_NEAR(histories.GetHistory(1)->TimeStep(), 0.01, 1e-15);
    }
    EXPECT_TRUE(core.RunTimeIntegration(0.0, 0.01));
    ASSERT_NE(histories.GetHistory(1), nullptr);
    EXPECT_EQ(histories.GetHistory(1)->StepCount(), 0);
}

TEST(TRekenhartTimeTest, StepCounts)
{
    // 1.4 s at 0.5 s: 3 steps would end at 1.5 s, past the duration, so 4; 1.2 s gives 2 steps (1.0 s);
    // 2.5 rounds to the even 2.
    const struct { double T, dt; int32_t n; } cases[] = {{1.4, 0.5, 4}, {1.2, 0.5, 2}, {1.0, 0.25, 4}, {1.25, 0.5, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(TRekenhart::StepCount(c.T, c.dt), c.n) << c.T << " " << c.dt;
}

class THarmonicFixture : public TDynamicFixture {
protected:
    void SetUp() override
    {
        TDynamicFixture::SetUp();
        savedKind = LoadGroupKinds[1];
        if (!CurrentCombinaties) {
            CurrentCombinaties = std::make_unique<TCombinaties>();
            made = true;
        }
        // Every group counts as used without model tables to look at; only group 1 is harmonic.
        savedUsed = CurrentCombinaties->AlsoUsedGroups;
        CurrentCombinaties->AlsoUsedGroups.set();
        LoadGroupKinds[1] = 6;
    }
    void TearDown() override
    {
        LoadGroupKinds[1] = savedKind;
        LoadGroupTable[1].PathData1.clear();
        LoadGroupTable[1].PathData2.clear();
        LoadGroupTable[1].PathData3.clear();
        CurrentCombinaties->AlsoUsedGroups = savedUsed;
        if (made)
            CurrentCombinaties.reset();
        TDynamicFixture::TearDown();
    }
    int16_t savedKind = 0;
    std::bitset<LoadGroupTableSize> savedUsed;
    bool made = false;
};

TEST_F(THarmonicFixture, SteadyStateAmplitudeAtAndFarBelowResonance)
{
    // A force at midspan leaves the antisymmetric mode 2 unloaded, so the midspan amplitude is that of
    // mode 1: (p / K) / (2 xi) at resonance, p / K far below it.
    struct TCase { double ratio; double amplification; };
    const TCase cases[] = {{1.0, 1.0 / (2 * 0.02)}, {0.01, 1.0 / (1 - 0.01 * 0.01)}};
    for (const TCase& c : cases) {
        InitializeModelResults().Clear(ClearResults, true, true, true);
        TStoreGuard guard(10, 11, 1, 0);
        TRekenhart core(1, 0);
        core.SetDynamic(true);
        FeedLoadedBeam(core);
        ASSERT_TRUE(core.RunModal(2, 20, 1e-6));
        const int32_t N = core.StiffnessSystem().RowCount();
        std::vector<double> P(N);
        for (int32_t i = 1; i <= N; ++i)
            P[i - 1] = core.StiffnessSystem().GetRhs(i, 1);
        const double f1 = core.GetModeFrequency(1), omega = 2 * kPi * f1;
        const double p1 = ModalLoad(core, 1, P), phiMid = core.FactorSystem().GetRhs(core.DofIndex(6, 2), 1);
        EXPECT_NEAR(ModalLoad(core, 2, P), 0.0, 1e-9 * std::fabs(p1));

        ModalDampingRatios = {0.02, 0.02};
        LoadGroupTable[1].PathData1 = {1.0};
        LoadGroupTable[1].PathData2 = {c.ratio * f1};
        LoadGroupTable[1].PathData3 = {0.0};
        core.RunFourierAnalysis(1, 1);
        const TResultatenReeks* response = ModelResults->DynamicResults().ResponseResults().GetSeries(1, false);
        ASSERT_NE(response, nullptr);
        ASSERT_TRUE(response->IsEnvelope());
        const double expected = std::fabs(p1 / (omega * omega) * c.amplification * phiMid);
        // Midspan is the end of bar 5.
        ASSERT_NE(response->GetBarMax(5), nullptr);
        EXPECT_NEAR(response->GetBarMax(5)->GetDisplacement2(11), expected, 1e-6 * expected) << c.ratio;
        EXPECT_NEAR(response->GetBar(5)->GetDisplacement2(11), -expected, 1e-6 * expected) << c.ratio;
    }
    // Resonance sits at 90 degrees: the phase of the damped oscillator.
    EXPECT_NEAR(std::atan2(2 * 0.02 * 1.0, 1 - 1.0), kPi / 2, 1e-12);
}

// A harmonic force at midspan of a beam cut by the core into ten pieces (the force on the piece's inner
// node) gives the response of the same force on the model node of a beam of ten bars: the same
// discretisation, the same lowest mode (in plane, pinned ends; out of plane the ends are clamped).
TEST_F(THarmonicFixture, ALoadOnAnInnerNodeOfASplitBarActsAsOnAModelNode)
{
    const double ratio = 0.3; // load frequency / f1
    double amplitude[2] = {};
    for (int split = 0; split < 2; ++split) {
        SCOPED_TRACE(split ? "split bar" : "ten bars");
        InitializeModelResults().Clear(ClearResults, true, true, true);
        TStoreGuard guard(split ? 1 : 10, split ? 2 : 11, 1, 0);
        TRekenhart core(1, 0);
        core.SetDynamic(true);
        int32_t loaded = 6, bar = 5, station = 11;
        if (split) {
            core.SetSplitBars(true);
            FeedBeam(core, 6.0, 1, false);
            ASSERT_EQ(core.NodeCount(), 11); // nodes 3 .. 11 lie inside the bar, 0.6 m apart
            loaded = 7, bar = 1, station = 6;
        } else {
            FeedBeam(core, 6.0, 10, false);
        }
        core.AddNodeForce(loaded, 1, 0, -10, 0, 0, 0, 0, 0, 0, 0);
        TLayoutBelastingsGroep group;
        group.Name = "Wind";
        group.CaseCount = 1;
        group.FirstCase = group.LastCase = 1;
        core.SetLoadGroupLayout(1, group);
        ASSERT_TRUE(core.RunModal(1, 30, 1e-8));
        const double f1 = core.GetModeFrequency(1);
        EXPECT_NEAR(f1, BeamFrequency(kPi, 6.0), 2e-3 * f1);
        ModalDampingRatios = {0.02};
        LoadGroupTable[1].PathData1 = {1.0};
        LoadGroupTable[1].PathData2 = {ratio * f1};
        LoadGroupTable[1].PathData3 = {0.0};
        core.RunFourierAnalysis(1, 1);
        const TResultatenReeks* response = ModelResults->DynamicResults().ResponseResults().GetSeries(1, false);
        ASSERT_NE(response, nullptr);
        ASSERT_NE(response->GetBarMax(bar), nullptr);
        amplitude[split] = response->GetBarMax(bar)->GetDisplacement2(station);
    }
    EXPECT_GT(amplitude[0], 0.0);
    EXPECT_NEAR(amplitude[1], amplitude[0], 1e-6 * amplitude[0]);
}

TEST_F(THarmonicFixture, LoadAboveHalfTheHighestModeIsRefused)
{
    TStoreGuard guard(10, 11, 1, 0);
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    FeedLoadedBeam(core);
    ASSERT_TRUE(core.RunModal(1, 20, 1e-6));
    LoadGroupTable[1].PathData1 = {1.0, 0.0};
    LoadGroupTable[1].PathData2 = {10.0, 500.0}; // the second harmonic has no amplitude
    EXPECT_NEAR(core.MaxHarmonicLoadFrequency(), 10.0, 1e-12);
    LoadGroupTable[1].PathData1 = {1.0, 1.0};
    double limit = 0.0;
    EXPECT_FALSE(core.CheckHarmonicRange(limit));
    EXPECT_NEAR(limit, 1000.0, 1e-9);
    EXPECT_THROW(core.RunFourierAnalysis(1, 1), std::runtime_error);
}

// A massless column of 3 m along y with a tip mass, its section turned by 45 degrees so that the weak
// axis bends along a diagonal of the x-z plane: the lowest mode has Gamma_x = -Gamma_z.
class TSpectrumFixture : public TDynamicFixture {
protected:
    void SetUp() override
    {
        TDynamicFixture::SetUp();
        savedCode = SeismicCode;
        SeismicCode = scEN1998;
        if (!CurrentCombinaties) {
            CurrentCombinaties = std::make_unique<TCombinaties>();
            made = true;
        }
        CurrentCombinaties->AddDefaultMultimodal();
    }
    void TearDown() override
    {
        SeismicCode = savedCode;
        if (made)
            CurrentCombinaties.reset();
        else
            CurrentCombinaties->DeleteMultimodal(CurrentCombinaties->MultimodalListCount());
        TDynamicFixture::TearDown();
    }
    void Feed(TRekenhart& core, double angle)
    {
        core.AddNode(0, 0, 0, 0);
        core.AddNode(0, 3, 0, kTipMass);
        FixAll(core, 1);
        TRekenhart::TBarSection s = Prismatic(1e-2, 1e-4, kSteelE, 0.0);
        s.IzStart = s.IzEnd = 4e-4;
        int32_t a = 1, b = 2;
        core.AddFrameBar(1, 2, angle, 0, 0, s, false, kNoSprings, false, kNoSprings, a, b, {});
        core.AddEdge(a, b);
    }
    // The cantilever fed at 45 degrees, its modes, then the spectrum of Combination with Ss 1.0, S1 0.4, TL 8 s
    // (ASCE 7-10 site class D), importance and scale 1 and a reduction of 3; the results stay in the stores.
    void RunSpectrumOfTheCantilever(TCombinatie& combination)
    {
        combination.Ss = 1.0;
        combination.S1 = 0.4;
        combination.LongPeriod = 8.0;
        combination.ImportanceFactor = 1.0;
        combination.ScaleFactor = 1.0;
        combination.ReductionFactor = 3.0;
        TRekenhart core(1, 0);
        core.SetDynamic(true);
        Feed(core, kPi / 4);
        ASSERT_TRUE(core.RunModal(1, 30, 1e-8));
        core.AddMultimodalCombination(combination);
        ASSERT_TRUE(core.RunMultimodalSpectrum());
    }
    static std::unique_ptr<TCombinatie> Combination(double theta)
    {
        auto owned = std::make_unique<TCombinatie>();
        TCombinatie& c = *owned;
        c.Assign(*CurrentCombinaties->FirstMultimodal());
        c.MultimodalDirection = theta;
        c.GroundClass = 1;
        c.SpectrumType = 1;
        c.GroundAcceleration = 2.0;
        c.BehaviourFactor = 1.0;
        c.VerticalBehaviourFactor = 1.0;
        return owned;
    }
    static constexpr double kTipMass = 2000.0; // kg
    int32_t savedCode = 0;
    bool made = false;
};

TEST_F(TSpectrumFixture, OneModeGivesLTimesSOverOmegaSquaredAndTurnsWithTheDirection)
{
    TStoreGuard guard(1, 2, 1, 0);
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    Feed(core, kPi / 4);
    ASSERT_TRUE(core.RunModal(1, 30, 1e-8));
    const TResultatenDynamischeBerekening& dyn = ModelResults->DynamicResults();
    const double Gx = dyn.GetParticipation(1, 1), Gz = dyn.GetParticipation(2, 1);
    const double m = kTipMass / 1000.0;
    // Unit modal mass along a diagonal: |Gamma| = m / sqrt(m) / sqrt(2) per axis.
    EXPECT_NEAR(std::fabs(Gx), std::sqrt(m / 2), 1e-6);
    ASSERT_NEAR(Gx, -Gz, 1e-6) << "the weak axis lies along (1, 0, -1)";
    // 1 / f^2 of a cantilever with a tip mass: k = 3 E I / L^3 about the weak axis (I = 1e-4).
    const double k = 3 * kSteelE * 1e-4 / 27.0, omega = std::sqrt(k / m);
    EXPECT_NEAR(2 * kPi * dyn.GetFrequency(1), omega, 1e-4 * omega);

    struct TCase {
        double theta;
        double massRatio;
    };
    const TCase cases[] = {{0.0, 0.5}, {kPi / 4, 0.0}, {3 * kPi / 4, 1.0}};
    for (const TCase& c : cases) {
        const auto combination = Combination(c.theta);
        TStoreGuard each(1, 2, 1, 0);
        TRekenhart run(1, 0);
        run.SetDynamic(true);
        Feed(run, kPi / 4);
        ASSERT_TRUE(run.RunModal(1, 30, 1e-8));
        run.AddMultimodalCombination(*combination);
        ASSERT_TRUE(run.RunMultimodalSpectrum());
        const double L = Gx * std::cos(c.theta) + Gz * std::sin(c.theta);
        EXPECT_NEAR(dyn.GetEffectiveModalMass(1, 1), (L * L) / m, 1e-9);
        EXPECT_NEAR(dyn.GetEffectiveModalMass(1, 1), c.massRatio, 1e-6) << c.theta;
        const TMultiModalDesignSpectrum spectrum(*combination);
        const double S = spectrum.SpectralAcceleration(false, dyn.GetFrequency(1));
        EXPECT_NEAR(dyn.GetPeakResponse(1, 1), L * S / (omega * omega), 1e-6 * std::fabs(S / (omega * omega)));
        // The direction series: +/- the peak times the mode at the tip.
        const TResultatenReeks* E1 = dyn.MultimodalResults().GetSeries(1, false);
        ASSERT_NE(E1, nullptr);
        ASSERT_TRUE(E1->IsEnvelope());
        // (The later runs reuse the stored modes: the core holds no mode columns then.)
        const double tip = std::fabs(dyn.GetPeakResponse(1, 1) * dyn.GetModeSeries(1)->GetBar(1)->GetDisplacement1(11));
        ASSERT_NE(E1->GetBarMax(1), nullptr);
        EXPECT_NEAR(E1->GetBarMax(1)->GetDisplacement1(11), tip, 1e-9 * tip + 1e-15);
        EXPECT_NEAR(E1->GetBar(1)->GetDisplacement1(11), -tip, 1e-9 * tip + 1e-15);
        // The base moment of one mode: a tip deflection delta along the weak diagonal (sqrt 2 times its
        // x part) takes 3 E I delta / L^2 at the base.
        const double base = 3 * kSteelE * 1e-4 * std::sqrt(2.0) * tip / 9.0;
        const double moment = std::max(std::fabs(E1->GetBarMax(1)->GetMy(1)), std::fabs(E1->GetBarMax(1)->GetMz(1)));
        EXPECT_NEAR(moment, base, 1e-4 * base + 1e-12) << c.theta;
    }
}

// Modes stored by a run serve the next run only for the same structure: a heavier tip mass must give
// its own frequency, omega = sqrt(k / m) with k = 3 E I / L^3 about the weak axis, not the stored one.
TEST_F(TSpectrumFixture, StoredModesServeOnlyTheStructureTheyBelongTo)
{
    TStoreGuard guard(1, 2, 1, 0);
    const double k = 3 * kSteelE * 1e-4 / 27.0;
    auto frequency = [&](double tipMass) {
        TRekenhart core(1, 0);
        core.SetDynamic(true);
        core.AddNode(0, 0, 0, 0);
        core.AddNode(0, 3, 0, tipMass);
        FixAll(core, 1);
        TRekenhart::TBarSection s = Prismatic(1e-2, 1e-4, kSteelE, 0.0);
        s.IzStart = s.IzEnd = 4e-4;
        int32_t a = 1, b = 2;
        core.AddFrameBar(1, 2, 0.0, 0, 0, s, false, kNoSprings, false, kNoSprings, a, b, {});
        core.AddEdge(a, b);
        EXPECT_TRUE(core.RunModal(1, 30, 1e-8));
        return 2 * kPi * ModelResults->DynamicResults().GetFrequency(1);
    };
    struct Row {
        double tipMass; // kg
    };
    for (const Row& r : {Row{kTipMass}, Row{4 * kTipMass}, Row{4 * kTipMass}, Row{kTipMass}}) {
        const double omega = std::sqrt(k / (r.tipMass / 1000.0));
        EXPECT_NEAR(frequency(r.tipMass), omega, 1e-4 * omega) << r.tipMass;
    }
}

// The modal-mass table waits for the user in the middle of the spectrum run: the run's own status window is
// hidden while it shows (once per combination), comes back for the rest of the run, and is gone when the
// run has ended. A run whose status goes to a caller's progress window leaves that window alone.
TEST_F(TSpectrumFixture, TheStatusWindowIsNotLeftOpenBehindTheModalMassTable)
{
    struct TTableWatch : IModalForms {
        explicit TTableWatch(const TStatusWindowLog& Log) : FLog(Log) { FPrevious = SetModalForms(this); }
        ~TTableWatch() override { SetModalForms(FPrevious); }
        TTableWatch(const TTableWatch&) = delete;
        TTableWatch& operator=(const TTableWatch&) = delete;
        void ShowModalMass(TResultatenDynamischeBerekening&) override { StatusVisibleAtTable.push_back(FLog.Visible); }
        std::vector<bool> StatusVisibleAtTable;

    private:
        const TStatusWindowLog& FLog;
        IModalForms* FPrevious = nullptr;
    };
    for (const bool forwarded : {false, true}) {
        SCOPED_TRACE(forwarded ? "forwarded to a progress window" : "own status window");
        TStoreGuard guard(1, 2, 1, 0);
        TWindowStateLink link;
        TStatusWindowLog log;
        TWatchingStatusWindowMaker maker(log, link);
        TTableWatch table(log);
        TRecordingStatusDisplay progress;
        const auto first = Combination(0.0), second = Combination(kPi / 2);
        {
            TRekenhart core(1, 0);
            if (forwarded)
                core.OwnStatus().ForwardToCalculationDlg(&progress);
            core.SetDynamic(true);
            Feed(core, kPi / 4);
            ASSERT_TRUE(core.RunModal(1, 30, 1e-8));
            EXPECT_EQ(log.Visible, !forwarded) << "the modal run shows the status window";
            core.AddMultimodalCombination(*first);
            core.AddMultimodalCombination(*second);
            ASSERT_TRUE(core.RunMultimodalSpectrum());
            EXPECT_EQ(log.Visible, !forwarded) << "the run goes on after the table with its status shown";
        }
        EXPECT_EQ(table.StatusVisibleAtTable, std::vector<bool>(2, false));
        EXPECT_FALSE(log.Visible) << "the status window is gone once the run has ended";
        EXPECT_FALSE(progress.Visible) << "a caller's progress window is never hidden or shown by the core";
    }
}

// ASCE 7-10 (as NSR-10) knows no vertical seismic direction: two direction series; EN 1998-1 three.
TEST_F(TSpectrumFixture, TheSeismicCodeSetsHowManyDirectionsTheSpectrumRunHas)
{
    const struct {
        int32_t code;
        int32_t directions;
    } cases[] = {{scEN1998, 3}, {scASCE710, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SeismicCode = c.code;
        const auto combination = Combination(0.0);
        // ASCE 7-10: site class D, Ss 1.0, S1 0.4, TL 8 s.
        combination->GroundClass = 3;
        TStoreGuard guard(1, 2, 1, 0);
        RunSpectrumOfTheCantilever(*combination);
        EXPECT_EQ(ModelResults->DynamicResults().MultimodalResults().Count(), c.directions);
    }
}

// No input sets the EN 1998-1 spectrum type: the series of the spectrum run say in their names which spectrum
// they used, the code and under EN 1998-1 its type, in the language of the program; the other codes'
// spectra have no type. A language file without the texts gives the name such series always had.
TEST_F(TSpectrumFixture, TheSpectrumSeriesSayWhichSpectrumTheyUsed)
{
    const test::TEnglishTexts texts; // the shipped table; the language comes back afterwards
    const struct {
        const char* name;
        int32_t code, type, language;
        bool shippedTable;
        const char* expected;
    } cases[] = {
        {"EN 1998-1, no type given", scEN1998, 0, lngEnglish, true, "Multimodal combination: 1 (EN 1998-1, Type 2)"},
        {"EN 1998-1, type 1", scEN1998, 1, lngEnglish, true, "Multimodal combination: 1 (EN 1998-1, Type 1)"},
        {"EN 1998-1 in Dutch", scEN1998, 0, lngDutch, true, "Multimodale combinatie: 1 (EN 1998-1, type 2)"},
        {"EN 1998-1 in French", scEN1998, 0, lngFrench, true, "Combinaison multimodale : 1 (EN 1998-1, type 2)"},
        {"EN 1998-1 in German", scEN1998, 0, lngGerman, true, "Multimodale Kombination: 1 (EN 1998-1, Typ 2)"},
        {"EN 1998-1 in Spanish", scEN1998, 0, lngSpanish, true, "Combinación multimodal: 1 (EN 1998-1, tipo 2)"},
        {"EN 1998-1 in Polish", scEN1998, 0, lngPolish, true, "Kombinacja multimodalna: 1 (EN 1998-1, typ 2)"},
        {"ASCE 7-10", scASCE710, 0, lngEnglish, true, "Multimodal combination: 1 (ASCE 7-10)"},
        {"ENV 1998-1, the project's default", scENV1998, 0, lngEnglish, true, "Multimodal combination: 1 (ENV 1998-1)"},
        {"ENV 1998-1 in French", scENV1998, 0, lngFrench, true, "Combinaison multimodale : 1 (ENV 1998-1)"},
        {"no language file", scEN1998, 0, lngEnglish, false, "Multimodale combinatie: 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeismicCode = c.code;
        CurrentLanguage = c.language;
        if (c.shippedTable)
            ASSERT_TRUE(LoadLanguageTable());
        else
            LanguageTable.clear();
        const auto combination = Combination(0.0);
        combination->SpectrumType = c.type;
        TStoreGuard guard(1, 2, 1, 0);
        RunSpectrumOfTheCantilever(*combination);
        const TMultiModalResultatenReeksen& spectrum = ModelResults->DynamicResults().MultimodalResults();
        ASSERT_GT(spectrum.Count(), 0);
        for (int32_t d = 1; d <= spectrum.Count(); ++d) {
            ASSERT_NE(spectrum.GetSeries(d, false), nullptr);
            EXPECT_EQ(spectrum.GetSeries(d, false)->GetName(), c.expected) << d;
        }
        // The series list offers them under that name.
        const std::vector<std::string> labels = ModelResults->DynamicSeriesLabels();
        EXPECT_EQ(labels.back(), c.expected);
    }
}

TEST_F(TSpectrumFixture, CombinationTakesTheEnvelopeOfTheThirtyPercentRules)
{
    TStoreGuard guard(1, 2, 1, 1);
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    Feed(core, kPi / 4);
    ASSERT_TRUE(core.RunModal(1, 30, 1e-8));
    core.AddMultimodalCombination(*Combination(0.0));
    ASSERT_TRUE(core.RunMultimodalSpectrum());
    const TResultatenDynamischeBerekening& dyn = ModelResults->DynamicResults();
    double E[3];
    ASSERT_EQ(dyn.MultimodalResults().Count(), 3);
    for (int d = 0; d < 3; ++d) {
        const TResultatenReeks* direction = dyn.MultimodalResults().GetSeries(d + 1, false);
        ASSERT_NE(direction, nullptr) << d;
        ASSERT_NE(direction->GetBarMax(1), nullptr) << d;
        E[d] = direction->GetBarMax(1)->GetDisplacement1(11);
    }
    EXPECT_GT(E[0], 0.0);
    const double rule =
        std::max({E[0] + 0.3 * E[1] + 0.3 * E[2], E[1] + 0.3 * E[0] + 0.3 * E[2], E[2] + 0.3 * E[0] + 0.3 * E[1]});
    // The displacement factor of EN 1998-1 is the behaviour factor of the first multimodal combination.
    const double q = CurrentCombinaties->FirstMultimodal()->BehaviourFactor;

    auto target = std::make_unique<TResultatenReeks>("ULS", false);
    target->SetBarCount(1);
    target->SetNodeCount(2);
    ModelResults->CombinationResults().SetCount(1, true);
    ModelResults->CombinationResults().SetSeries(1, std::move(target));
    TCombinatie W;
    W.GroupModes[3] = gkMultimodal;
    W.MaxFactor[3] = W.MinFactor[3] = 1.0;
    W.PsiFactor[3] = 1.0;
    core.AddDynamicContributions(W, 1);
    const TResultatenReeks* S = ModelResults->CombinationResults().GetSeries(1, false);
    ASSERT_NE(S, nullptr);
    ASSERT_TRUE(S->IsEnvelope());
    ASSERT_NE(S->GetBarMax(1), nullptr);
    EXPECT_NEAR(S->GetBarMax(1)->GetDisplacement1(11), q * rule, 1e-9 * rule);
    EXPECT_NEAR(S->GetBar(1)->GetDisplacement1(11), -q * rule, 1e-9 * rule);
}

// The static run with the quasi-static correction: a load case for each of the three directions, which the
// run fills with the effective loads, and one combination "E" with the multimodal group 5.
void LayOutTheCorrectionRun(TRekenhart& run)
{
    for (int32_t k = 1; k <= 3; ++k) {
        TLayoutBelastingsGroep group;
        group.Name = "Quasi Statische Correctie Richting " + std::to_string(k);
        group.CaseCount = 1;
        group.FirstCase = group.LastCase = k;
        run.SetLoadGroupLayout(k, group);
        TLayoutBelastingsGeval layout;
        layout.Name = group.Name;
        layout.LoadGroup = k;
        run.SetLoadCaseLayout(k, layout);
    }
    TCombinatie W;
    W.Name = "E";
    W.GroupModes[5] = gkMultimodal;
    W.MaxFactor[5] = W.MinFactor[5] = W.PsiFactor[5] = 1.0;
    run.AddCombination(W);
}

// The quasi-static correction on a two-mass cantilever (masses m at h and 2h, massless column, one mode
// kept). By hand: flexibility F = h^3 / (6 E I) [[2, 5], [5, 16]], eigenvalues of F: c (9 -/+ sqrt 74)
// with c = h^3 / (6 E I), modes (5, mu / c - 2), omega^2 = 1 / (m mu). The mass left out of the kept
// modes moves with the ground and takes the spectrum's rigid-end ordinate Sd(0) = ag S 2/3 (EN 1998-1
// 3.2.2.5 (4), independent of q). In the stiff direction no mode is kept at all: the corrected result is
// exactly the static response to Sd(0) on both masses.
TEST_F(TSpectrumFixture, QuasiStaticCorrectionTakesTheRigidEndOrdinateOfTheSpectrum)
{
    constexpr double h = 3.0, mass = 2000.0, m = mass / 1000.0, ag = 2.0, q = 1.5;
    constexpr double weakI = 1e-4, stiffI = 4e-4;
    ASSERT_EQ(CurrentCombinaties->MultimodalListCount(), 1);
    TCombinatie& owner = *CurrentCombinaties->GetMultimodal(1);
    owner.MultimodalDirection = 0.0;
    owner.GroundClass = 1; // ground type A: S 1.0, TB 0.15 s, TC 0.4 s, TD 2.0 s
    owner.SpectrumType = 1;
    owner.GroundAcceleration = ag;
    owner.BehaviourFactor = q;
    owner.VerticalBehaviourFactor = q;
    auto feed = [&](TRekenhart& core) {
        core.AddNode(0, 0, 0, 0);
        core.AddNode(0, h, 0, mass);
        core.AddNode(0, 2 * h, 0, mass);
        FixAll(core, 1);
        TRekenhart::TBarSection s = Prismatic(1e-2, weakI, kSteelE, 0.0);
        s.IzStart = s.IzEnd = stiffI;
        for (int32_t b = 1; b <= 2; ++b) {
            int32_t a = b, e = b + 1;
            core.AddFrameBar(b, b + 1, 0.0, 0, 0, s, false, kNoSprings, false, kNoSprings, a, e, {});
            core.AddEdge(a, e);
        }
    };
    TStoreGuard guard(2, 3, 0, 0);
    {
        TRekenhart modal(1, 0);
        modal.SetDynamic(true);
        feed(modal);
        ASSERT_TRUE(modal.RunModal(1, 40, 1e-10));
        modal.AddMultimodalCombination(owner);
        ASSERT_TRUE(modal.RunMultimodalSpectrum());
    }
    const TResultatenDynamischeBerekening& dyn = ModelResults->DynamicResults();
    ASSERT_EQ(dyn.DirectionCount(), 3);
    // The kept mode bends about the weak axis: along x or along z (direction 1 or 2).
    const bool weakAlongX = std::fabs(dyn.GetParticipation(1, 1)) > std::fabs(dyn.GetParticipation(2, 1));
    ASSERT_NEAR(std::fabs(dyn.GetParticipation(weakAlongX ? 2 : 1, 1)), 0.0, 1e-9);

    // Hand values of the weak direction.
    const double c = h * h * h / (6 * kSteelE * weakI);
    const double mu1 = c * (9 + std::sqrt(74.0)), mu2 = c * (9 - std::sqrt(74.0));
    const double phi1[2] = {5, mu1 / c - 2}, phi2[2] = {5, mu2 / c - 2};
    const double G1 = (phi1[0] + phi1[1]) / (phi1[0] * phi1[0] + phi1[1] * phi1[1]);
    const double G2 = (phi2[0] + phi2[1]) / (phi2[0] * phi2[0] + phi2[1] * phi2[1]);
    const double omega1 = 1 / std::sqrt(m * mu1);
    ASSERT_NEAR(2 * kPi * dyn.GetFrequency(1), omega1, 1e-5 * omega1);
    // Per unit ground acceleration: tip displacement and base moment of each mode (forces M phi G).
    const double tip1 = G1 * phi1[1] * m * mu1, tip2 = G2 * phi2[1] * m * mu2;
    const double base1 = m * G1 * (phi1[0] * h + phi1[1] * 2 * h), base2 = m * G2 * (phi2[0] * h + phi2[1] * 2 * h);
    // The two modes together give the exact static response: 21 m c at the tip, m (h + 2h) at the base.
    ASSERT_NEAR(tip1 + tip2, 21 * m * c, 1e-9 * c);
    ASSERT_NEAR(base1 + base2, 3 * m * h, 1e-9);
    // EN 1998-1 (3.15), TC <= T1 <= TD: Sd = ag S 2.5 / q TC / T.
    const double T1 = 2 * kPi / omega1;
    ASSERT_GT(T1, 0.4);
    ASSERT_LT(T1, 2.0);
    const double Sd1 = ag * 2.5 / q * 0.4 / T1, Sd0 = ag * 2.0 / 3.0;

    // The static run with the correction: the load cases of the three directions fill themselves with the
    // effective loads; one combination takes the multimodal group.
    TRecordingMessageUi quiet;
    TStoreGuard runGuard(2, 3, 0, 0);
    TRekenhart run(3, 0);
    feed(run);
    LayOutTheCorrectionRun(run);
    ASSERT_TRUE(run.RunStatic(true)) << quiet.Shown.size();
    const TResultatenReeks* E = ModelResults->CombinationResults().GetSeries(1, false);
    ASSERT_NE(E, nullptr);
    const TResultatenStaaf* top = E->GetBarMax(2);
    const TResultatenStaaf* foot = E->GetBarMax(1);
    ASSERT_TRUE(top && foot);

    // Weak direction: the kept mode at its ordinate, the missing mass at Sd(0), by SRSS; displacements
    // times q.
    const double weakTip = q * std::hypot(Sd1 * tip1, Sd0 * tip2);
    const double stiffTip = q * Sd0 * 21 * m * h * h * h / (6 * kSteelE * stiffI);
    const double tipX = top->GetDisplacement1(11), tipZ = top->GetDisplacement3(11);
    EXPECT_NEAR(weakAlongX ? tipX : tipZ, weakTip, 1e-6 * weakTip);
    EXPECT_NEAR(weakAlongX ? tipZ : tipX, stiffTip, 1e-6 * stiffTip);
    // Base moments: weak direction sqrt((Sd1 M1)^2 + (Sd0 M2)^2), stiff direction Sd0 m (h + 2h).
    const double weakBase = std::hypot(Sd1 * base1, Sd0 * base2), stiffBase = Sd0 * 3 * m * h;
    const double My = std::fabs(foot->GetMy(1)), Mz = std::fabs(foot->GetMz(1));
    EXPECT_NEAR(std::max(My, Mz), weakBase, 1e-6 * weakBase);
    EXPECT_NEAR(std::min(My, Mz), stiffBase, 1e-6 * stiffBase);
}

// The same two-mass cantilever as a plane frame in x-y: the modal run holds z and the rotations about x
// and y at every node, as the driver does for a plane frame; the static run leaves them free. The
// correction then acts in the plane only: the effective loads across the plane are nothing, and no
// reaction or bending across the plane comes out, whatever the angle of the multimodal combination. In
// the plane, direction 1 of a combination turned by theta carries cos(theta) of the x response and
// direction 2 sin(theta) of it, the kept mode and the missing mass alike; the vertical direction bends
// nothing. So the x values are q hypot(Sd1 tip1, Sd0 tip2) times max(|c| + 0.3 |s|, |s| + 0.3 |c|).
TEST_F(TSpectrumFixture, APlaneFramesCorrectionActsInItsPlaneAlongTheCombinationsDirection)
{
    constexpr double h = 3.0, mass = 2000.0, m = mass / 1000.0, ag = 2.0, q = 1.5, I = 1e-4;
    const std::array<bool, 6> held{false, false, true, true, true, false};
    ASSERT_EQ(CurrentCombinaties->MultimodalListCount(), 1);
    TCombinatie& owner = *CurrentCombinaties->GetMultimodal(1);
    owner.GroundClass = 1; // ground type A: S 1.0, TB 0.15 s, TC 0.4 s, TD 2.0 s
    owner.SpectrumType = 1;
    owner.GroundAcceleration = ag;
    owner.BehaviourFactor = q;
    owner.VerticalBehaviourFactor = q;
    auto feed = [&](TRekenhart& core, bool dynamic) {
        if (dynamic)
            core.SetHeldFreedoms(held);
        core.AddNode(0, 0, 0, 0);
        core.AddNode(0, h, 0, mass);
        core.AddNode(0, 2 * h, 0, mass);
        FixAll(core, 1);
        if (dynamic)
            for (int32_t n : {2, 3})
                core.AddSupport(n, false, 0, 0, -1, -1, -1, 0, false);
        for (int32_t b = 1; b <= 2; ++b)
            Frame(core, b, b + 1, Prismatic(1e-2, I, kSteelE, 0.0));
    };

    // Hand values of the plane (x): flexibility h^3 / (6 E I) [[2, 5], [5, 16]], as in the test above.
    const double c = h * h * h / (6 * kSteelE * I);
    const double mu1 = c * (9 + std::sqrt(74.0)), mu2 = c * (9 - std::sqrt(74.0));
    const double phi1[2] = {5, mu1 / c - 2}, phi2[2] = {5, mu2 / c - 2};
    const double G1 = (phi1[0] + phi1[1]) / (phi1[0] * phi1[0] + phi1[1] * phi1[1]);
    const double G2 = (phi2[0] + phi2[1]) / (phi2[0] * phi2[0] + phi2[1] * phi2[1]);
    const double omega1 = 1 / std::sqrt(m * mu1);
    const double tip1 = G1 * phi1[1] * m * mu1, tip2 = G2 * phi2[1] * m * mu2;
    const double base1 = m * G1 * (phi1[0] * h + phi1[1] * 2 * h), base2 = m * G2 * (phi2[0] * h + phi2[1] * 2 * h);
    const double T1 = 2 * kPi / omega1;
    ASSERT_GT(T1, 0.4);
    ASSERT_LT(T1, 2.0);
    const double Sd1 = ag * 2.5 / q * 0.4 / T1, Sd0 = ag * 2.0 / 3.0;
    const double tipX = q * std::hypot(Sd1 * tip1, Sd0 * tip2), baseX = std::hypot(Sd1 * base1, Sd0 * base2);

    const double degree = kPi / 180.0;
    for (const double angle : {0.0, 30.0, 90.0, 135.0}) {
        SCOPED_TRACE(angle);
        const double theta = angle * degree;
        owner.MultimodalDirection = theta;
        const double cs = std::fabs(std::cos(theta)), sn = std::fabs(std::sin(theta));
        const double rule = std::max(cs + 0.3 * sn, sn + 0.3 * cs);
        InitializeModelResults().Clear(ClearResults, true, true, true);
        TStoreGuard guard(2, 3, 0, 0);
        {
            TRekenhart modal(1, 0);
            modal.SetDynamic(true);
            feed(modal, true);
            ASSERT_TRUE(modal.RunModal(1, 40, 1e-10));
            modal.AddMultimodalCombination(owner);
            ASSERT_TRUE(modal.RunMultimodalSpectrum());
        }
        const TResultatenDynamischeBerekening& dyn = ModelResults->DynamicResults();
        ASSERT_EQ(dyn.DirectionCount(), 3);
        ASSERT_NEAR(2 * kPi * dyn.GetFrequency(1), omega1, 1e-5 * omega1);
        double acrossLoad = 0.0, alongLoad = 0.0;
        for (int32_t r = 1; r <= dyn.LoadVectorLength(); ++r) {
            acrossLoad = std::max(acrossLoad, std::fabs(dyn.GetLoadVectorValue(2, r)));
            alongLoad += dyn.GetLoadVectorValue(1, r);
        }
        EXPECT_EQ(acrossLoad, 0.0) << "effective loads across the plane";
        EXPECT_NEAR(alongLoad, -2 * m, 1e-9) << "the two masses along x";

        TRecordingMessageUi quiet;
        TStoreGuard runGuard(2, 3, 0, 0);
        TRekenhart run(3, 0);
        feed(run, false);
        LayOutTheCorrectionRun(run);
        ASSERT_TRUE(run.RunStatic(true)) << quiet.Shown.size();
        const TResultatenReeks* E = ModelResults->CombinationResults().GetSeries(1, false);
        ASSERT_NE(E, nullptr);
        ASSERT_TRUE(E->IsEnvelope());
        const TResultatenStaaf* top = E->GetBarMax(2);
        const TResultatenStaaf* foot = E->GetBarMax(1);
        ASSERT_TRUE(top && foot);
        EXPECT_NEAR(top->GetDisplacement1(11), rule * tipX, 1e-6 * tipX);
        EXPECT_NEAR(std::max(std::fabs(foot->GetMy(1)), std::fabs(foot->GetMz(1))), rule * baseX, 1e-6 * baseX);
        // Nothing across the plane: no sway along z, no bending about the other axis, no reaction.
        EXPECT_LT(std::fabs(top->GetDisplacement3(11)), 1e-9 * tipX);
        EXPECT_LT(std::min(std::fabs(foot->GetMy(1)), std::fabs(foot->GetMz(1))), 1e-9 * baseX);
        for (const TResultatenKnoop* support : {E->GetNode(1), E->GetNodeMax(1)}) {
            ASSERT_NE(support, nullptr);
            EXPECT_LT(std::fabs(support->GetReactionZ()), 1e-9 * baseX);
            EXPECT_LT(std::fabs(support->GetMomentX()), 1e-9 * baseX);
            EXPECT_LT(std::fabs(support->GetMomentY()), 1e-9 * baseX);
        }
    }
}

TEST_F(TDynamicFixture, StructureWithoutMassEndsWithAMessage)
{
    TStoreGuard guard(2, 3, 1, 0);
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(3, 0, 0, 0);
    core.AddNode(6, 0, 0, 0);
    FixAll(core, 1);
    Frame(core, 1, 2, Prismatic(kIpeA, kIpeI)); // weight 0: no mass anywhere
    Frame(core, 2, 3, Prismatic(kIpeA, kIpeI));
    EXPECT_FALSE(core.RunModal(1, 10, 0.01));
    EXPECT_TRUE(ui.TextWasShown("massa"));
    EXPECT_FALSE(core.ModalDone());
    EXPECT_EQ(ModelResults->DynamicResults().ModeCount(), 0);
}

TEST_F(TDynamicFixture, SineOnAGroupWithoutLoadCasesGivesZeroResponse)
{
    test::TEnglishTexts english;
    TStoreGuard guard(10, 11, 1, 0);
    TRekenhart core(1, 0);
    ASSERT_NO_FATAL_FAILURE(LoadedBeamWithModes(core, 1));
    ui.Clear();
    ui.AnswerInput(true, "20");
    ui.AnswerInput(true, "2"); // group 2 has no load cases
    ASSERT_TRUE(core.RunTimeIntegration(0.1, 0.01));
    int warnings = 0;
    for (const auto& m : ui.Shown)
        warnings += m.Text.find("Load group 2 has no load cases") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    for (int32_t j = 0; j <= core.TimeStepCount(); ++j)
        EXPECT_EQ(core.ModalCoordinate(1, j), 0.0);
    // A prompt that is no number raises the conversion error for the caller to report.
    ui.AnswerInput(true, "tien");
    EXPECT_THROW(core.RunTimeIntegration(0.1, 0.01), std::exception);
}

TEST(TEigenVectorenTest, GeneralisedEigenpairsByDecreasingMagnitude)
{
    // A = [[2, -1], [-1, 2]], B = I: eigenvalues 3 (x = (1, -1)) and 1 (x = (1, 1)).
    TMatrix A(2, 2), B(2, 2);
    A.SetValue(1, 1, 2), A.SetValue(1, 2, -1), A.SetValue(2, 1, -1), A.SetValue(2, 2, 2);
    B.SetValue(1, 1, 1), B.SetValue(2, 2, 1);
    TEigenVectoren e(A, &B);
    e.Compute();
    EXPECT_NEAR(e.Eigenvalue(1), 3.0, 1e-12);
    EXPECT_NEAR(e.Eigenvalue(2), 1.0, 1e-12);
    // Largest component +1, the first of equal magnitudes.
    EXPECT_NEAR(e.Component(1, 1), 1.0, 1e-12);
    EXPECT_NEAR(e.Component(1, 2), -1.0, 1e-12);
    EXPECT_NEAR(e.Component(2, 1), 1.0, 1e-12);
    EXPECT_NEAR(e.Component(2, 2), 1.0, 1e-12);

    // A diagonal problem with B = diag(2, 8): lambda = a / b = 5 and 0.5 (the case a power iteration
    // with deflation cannot rebuild); order 1 gives L = C(1, 1) and X = (1).
    TMatrix D(2, 2), M(2, 2);
    D.SetValue(1, 1, 10), D.SetValue(2, 2, 4);
    M.SetValue(1, 1, 2), M.SetValue(2, 2, 8);
    TEigenVectoren d(D, &M);
    d.Compute();
    EXPECT_NEAR(d.Eigenvalue(1), 5.0, 1e-12);
    EXPECT_NEAR(d.Eigenvalue(2), 0.5, 1e-12);
    EXPECT_NEAR(d.Component(1, 1), 1.0, 1e-12);
    EXPECT_NEAR(d.Component(1, 2), 0.0, 1e-12);
    EXPECT_NEAR(d.Component(2, 2), 1.0, 1e-12);

    TMatrix one(1, 1), mass(1, 1);
    one.SetValue(1, 1, 9), mass.SetValue(1, 1, 4);
    TEigenVectoren o(one, &mass);
    o.Compute();
    EXPECT_NEAR(o.Eigenvalue(1), 2.25, 1e-12);
    EXPECT_EQ(o.Component(1, 1), 1.0);
}

TEST(TRekenhartModalTest, IterationVectorCounts)
{
    const std::pair<int32_t, int32_t> cases[] = {{1, 2}, {8, 16}, {10, 18}, {40, 48}};
    for (const auto& [p, q] : cases)
        EXPECT_EQ(TRekenhart::IterationVectorCount(p), q) << p;
}

} // namespace
} // namespace veltrik::test
