// The dynamic runs of the calculation core against closed forms: the bending frequencies of a simply
// supported beam and of a cantilever (Euler-Bernoulli, f_n = (beta_n L)^2 / (2 pi L^2) sqrt(EI / m)),
// the M-orthonormality of the modes, the eigenpairs of the small dense problem, and the failure path of
// a mechanism.

#include <gtest/gtest.h>

#include <cmath>

#include "RekenhartTestSupport.h"
#include "analysis/TEigenVectoren.h"
#include "analysis/TMatrix.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenReeks.h"
#include "model/ModelBlockSettings.h"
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
