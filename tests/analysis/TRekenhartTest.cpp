// The calculation core against closed-form results: a cantilever, a beam clamped at both ends, a sway
// portal, a truss by the method of joints, spring and penalty supports; the numbering, the band, the
// assembly rules, the storage of results and the variant load cases.

#include <gtest/gtest.h>

#include <cmath>

#include "RekenhartTestSupport.h"
#include "analysis/TConstructieBalk.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "analysis/TVeerElement.h"
#include "base/LanguageTable.h"
#include "model/TCombinatie.h"
#include "platform/Messages.h"

namespace veltrik::test {
namespace {

constexpr double kI = 8.356e-5; // m4
// With the section angle 0 the local z axis of a bar in the vertical x-y plane lies in that plane, so
// the in-plane moment is My and the in-plane shear Vz.

// --- Closed forms ------------------------------------------------------------------------------------

TEST(TRekenhartTest, CantileverTipLoad)
{
    // 3 m along x, fixed at node 1, 10 kN down at the tip.
    const double L = 3.0, P = 10.0, EI = kSteelE * kI;
    TRekenhart core(1, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(L, 0, 0, 0);
    FixAll(core, 1);
    Frame(core, 1, 2, Prismatic(0.01, kI));
    core.AddNodeForce(2, 1, 0, -P, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(SolveAll(core));

    EXPECT_NEAR(core.GetNodeUy(2, 1), -P * L * L * L / (3 * EI), 1e-9); // 5.129 mm
    EXPECT_NEAR(std::fabs(core.GetNodeUy(2, 1)), 5.129e-3, 1e-6);
    EXPECT_NEAR(core.GetNodeRz(2, 1), -P * L * L / (2 * EI), 1e-9); // 2.564e-3
    EXPECT_NEAR(core.GetNodeUx(2, 1), 0.0, 1e-12);
    // The reaction is stiffness x displacement: the load the support takes, with the sign of the load.
    EXPECT_NEAR(core.GetReaction(1, "RY", 1), -P, 1e-6);
    EXPECT_NEAR(core.GetReaction(1, "MZ", 1), -P * L, 1e-6);
    EXPECT_NEAR(core.GetReaction(1, "RX", 1), 0.0, 1e-6);
    EXPECT_EQ(core.GetReaction(2, "RY", 1), 0.0); // no support

    // The section forces: shear P all along, the moment from P L at the support to 0 at the tip.
    TElementStationForces f{};
    core.ElementSectionForces(1, 1, f);
    for (int s = 0; s < 11; ++s) {
        EXPECT_NEAR(std::fabs(f[s][svVz]), P, 1e-6);
        EXPECT_NEAR(std::fabs(f[s][svMy]), P * (L - s * L / 10), 1e-6) << "station " << s + 1;
    }
}

TEST(TRekenhartTest, ClampedBeamUniformLoad)
{
    // Both ends fixed, q = 12 kN/m down over 6 m: end moments qL^2/12, midspan qL^2/24, deflection
    // qL^4/384EI, end reactions qL/2.
    const double L = 6.0, q = 12.0, EI = kSteelE * kI;
    TRekenhart core(1, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(L, 0, 0, 0);
    FixAll(core, 1);
    FixAll(core, 2);
    Frame(core, 1, 2, Prismatic(0.01, kI));
    core.AddLineLoad(1, 1, 1, 0, 0, 0, 0, -q, -q, 0, 0, {});
    ASSERT_TRUE(SolveAll(core));

    TElementStationForces f{};
    core.ElementSectionForces(1, 1, f);
    EXPECT_NEAR(std::fabs(f[0][svMy]), q * L * L / 12, 1e-6);
    EXPECT_NEAR(std::fabs(f[10][svMy]), q * L * L / 12, 1e-6);
    EXPECT_NEAR(std::fabs(f[5][svMy]), q * L * L / 24, 1e-6);
    EXPECT_LT(f[0][svMy] * f[5][svMy], 0.0); // hogging at the ends, sagging at midspan
    EXPECT_NEAR(std::fabs(f[0][svVz]), q * L / 2, 1e-6);
    EXPECT_NEAR(std::fabs(f[5][svVz]), 0.0, 1e-6);

    std::array<TVec3, 11> line{};
    core.ElementDisplacements(1, 1, line);
    EXPECT_NEAR(line[5].Y, -q * L * L * L * L / (384 * EI), 1e-9);
    EXPECT_NEAR(line[0].Y, 0.0, 1e-9);

    EXPECT_NEAR(core.GetReaction(1, "RY", 1), -q * L / 2, 1e-6);
    EXPECT_NEAR(core.GetReaction(2, "RY", 1), -q * L / 2, 1e-6);
    EXPECT_NEAR(std::fabs(core.GetReaction(1, "MZ", 1)), q * L * L / 12, 1e-6);
}

// The fixed-base portal of columns h, beam L, one section, sideways H at the beam.
struct TPortal {
    static constexpr double h = 4.0, L = 6.0, H = 10.0;
    static void Build(TRekenhart& core)
    {
        core.AddNode(0, 0, 0, 0);
        core.AddNode(0, h, 0, 0);
        core.AddNode(L, h, 0, 0);
        core.AddNode(L, 0, 0, 0);
        const auto s = Prismatic(1.0, kI); // A = 1 m2: shortening does not count
        Frame(core, 1, 2, s);
        Frame(core, 2, 3, s);
        Frame(core, 3, 4, s);
    }
};

TEST(TRekenhartTest, PortalSway)
{
    TRekenhart core(1, 0);
    TPortal::Build(core);
    FixAll(core, 1);
    FixAll(core, 4);
    core.AddNodeForce(2, 1, TPortal::H, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(SolveAll(core));

    // Slope-deflection by hand: k = Ib h / (Ic L); sway H h^3 (2 + 3k) / (12 EI (1 + 6k)); each column
    // takes H/2; base moment (H h / 2)(3k + 1)/(6k + 1), corner moment (H h / 2)(3k)/(6k + 1); the beam
    // shear 2 Mcorner / L is the vertical reaction.
    const double h = TPortal::h, L = TPortal::L, H = TPortal::H, EI = kSteelE * kI, k = h / L;
    const double sway = H * h * h * h * (2 + 3 * k) / (12 * EI * (1 + 6 * k));
    const double base = H * h / 2 * (3 * k + 1) / (6 * k + 1), corner = H * h / 2 * 3 * k / (6 * k + 1);
    EXPECT_NEAR(sway, 2.431e-3, 1e-6);
    EXPECT_NEAR(base, 12.0, 1e-12);
    EXPECT_NEAR(corner, 8.0, 1e-12);

    const double u = (core.GetNodeUx(2, 1) + core.GetNodeUx(3, 1)) / 2;
    EXPECT_NEAR(u / sway, 1.0, 1e-4);
    EXPECT_NEAR(std::fabs(core.GetReaction(1, "MZ", 1)), base, 1e-4 * base);
    EXPECT_NEAR(std::fabs(core.GetReaction(4, "MZ", 1)), base, 1e-4 * base);
    EXPECT_NEAR(core.GetReaction(1, "RX", 1) + core.GetReaction(4, "RX", 1), H, 1e-6);
    EXPECT_NEAR(std::fabs(core.GetReaction(1, "RY", 1)), 2 * corner / L, 1e-4);
    EXPECT_NEAR(core.GetReaction(1, "RY", 1), -core.GetReaction(4, "RY", 1), 1e-6);

    TElementStationForces f{};
    core.ElementSectionForces(1, 1, f); // column 1 from its base
    EXPECT_NEAR(std::fabs(f[0][svMy]), base, 1e-4 * base);
    EXPECT_NEAR(std::fabs(f[10][svMy]), corner, 1e-4 * corner);
    core.ElementSectionForces(2, 1, f); // the beam
    EXPECT_NEAR(std::fabs(f[0][svMy]), corner, 1e-4 * corner);
    EXPECT_NEAR(std::fabs(f[10][svMy]), corner, 1e-4 * corner);
    EXPECT_NEAR(std::fabs(f[5][svMy]), 0.0, 1e-4 * corner);
}

TEST(TRekenhartTest, TrussByTheMethodOfJoints)
{
    // Nodes 1 (0, 0) pinned, 2 (4, 0) on a roller, 3 (2, 3) loaded by (5, -10). Joint 3:
    // N13 e31 + N23 e32 + P = 0 with e31 = (-2, -3)/sqrt13, e32 = (2, -3)/sqrt13; joint 2 along x:
    // -N12 - 2 N23 / sqrt13 = 0.
    const double r13 = std::sqrt(13.0), Px = 5.0, Py = -10.0;
    const double sum = Py * r13 / 3.0;  // N13 + N23 from the y equation
    const double diff = Px * r13 / 2.0; // N13 - N23 from the x equation
    const double N13 = (sum + diff) / 2, N23 = (sum - diff) / 2, N12 = -2 * N23 / r13;

    TRekenhart core(1, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(4, 0, 0, 0);
    core.AddNode(2, 3, 0, 0);
    // Pin-ended bars give the nodes no rotational stiffness: the rotations and the out-of-plane
    // translation are held at every node.
    core.AddSupport(1, false, -1, -1, -1, -1, -1, -1, false);
    core.AddSupport(2, false, 0, -1, -1, -1, -1, -1, false);
    core.AddSupport(3, false, 0, 0, -1, -1, -1, -1, false);
    const auto s = Prismatic(0.002, 0.0);
    Truss(core, 1, 2, s);
    Truss(core, 1, 3, s);
    Truss(core, 2, 3, s);
    core.AddNodeForce(3, 1, Px, Py, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(SolveAll(core));

    TElementStationForces f{};
    const double expected[] = {N12, N13, N23};
    for (int bar = 1; bar <= 3; ++bar) {
        core.ElementSectionForces(bar, 1, f);
        EXPECT_NEAR(f[0][svN], expected[bar - 1], 1e-6) << "bar " << bar;
        EXPECT_NEAR(f[10][svN], expected[bar - 1], 1e-6) << "bar " << bar;
    }
    EXPECT_NEAR(core.GetReaction(1, "RX", 1), Px, 1e-6);
    EXPECT_NEAR(core.GetReaction(1, "RY", 1) + core.GetReaction(2, "RY", 1), Py, 1e-6);
    EXPECT_NEAR(core.GetReaction(3, "MZ", 1), 0.0, 1e-9);
}

TEST(TRekenhartTest, SpringSupportSharesTheLoadWithTheBar)
{
    // A cantilever whose tip rests on a spring: the tip stiffness 3EI/L^3 and the spring act in parallel.
    const double L = 3.0, P = 10.0, EI = kSteelE * kI, ks = 1000.0;
    TRekenhart core(1, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(L, 0, 0, 0);
    FixAll(core, 1);
    core.AddSupport(2, false, 0, ks, 0, 0, 0, 0, false);
    Frame(core, 1, 2, Prismatic(0.01, kI));
    core.AddNodeForce(2, 1, 0, -P, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(SolveAll(core));
    const double kb = 3 * EI / (L * L * L), u = -P / (kb + ks);
    EXPECT_NEAR(core.GetNodeUy(2, 1), u, 1e-12);
    EXPECT_NEAR(core.GetReaction(2, "RY", 1), ks * u, 1e-9);
    EXPECT_NEAR(core.GetReaction(1, "RY", 1) + core.GetReaction(2, "RY", 1), -P, 1e-6);
    EXPECT_EQ(core.GetSupport(2).GetStiffness(1, 2), ks); // also in the work column
}

// --- Input ------------------------------------------------------------------------------------------------

TEST(TRekenhartTest, SupportDirectionValues)
{
    TRekenhart core(2, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddSupport(1, true, -0.5, -1, 0.001, 0, 0, 0, true);
    core.AddSupport(1, false, 0, 0, 0, 0, 0, 0, false); // nothing held: not kept
    ASSERT_EQ(core.SupportCount(), 1);
    const TRandvoorwaarde& s = core.GetSupport(1);
    EXPECT_FALSE(s.Supported[0]);
    EXPECT_TRUE(s.Supported[1]);
    EXPECT_TRUE(s.IsFixed(1));
    EXPECT_TRUE(s.Supported[2]);
    EXPECT_EQ(s.GivenSpring[2], 0.001);
    EXPECT_TRUE(s.NoUplift);
    EXPECT_TRUE(s.NoPressure);
    EXPECT_TRUE(s.IsActive(3)); // N + 1 active flags
    EXPECT_FALSE(s.IsActive(4));
}

TEST(TRekenhartTest, ReleasedEndsAddNodesSpringsAndEdges)
{
    TRekenhart core(1, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(10, 0, 0, 0);
    int32_t startOut = 0, endOut = 0;
    const std::array<double, 6> pinned{-1, -1, -1, -1, 0, 0};
    core.AddFrameBar(1, 2, 0, 0, 0, Prismatic(0.01, kI), true, pinned, true, pinned, startOut, endOut, {});
    core.AddEdge(startOut, endOut);
    EXPECT_EQ(startOut, 3);
    EXPECT_EQ(endOut, 4);
    EXPECT_EQ(core.NodeCount(), 4);
    EXPECT_EQ(core.CreatedNodeCount(), 2);
    EXPECT_EQ(core.SecondElementCount(), 2);
    EXPECT_EQ(core.EdgeCount(), 3);
    EXPECT_NEAR(core.GetNode(3).X, 0.001, 1e-15);
    EXPECT_NEAR(core.GetNode(4).X, 10 - 0.001, 1e-12);
    // Rigid spring directions take 100000 times the bar's largest diagonal term; released ones stay 0.
    const TConstructieBalk& bar = core.GetElement(1);
    const auto* spring = bar.StartSpring;
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(static_cast<const TConstructieBalk*>(bar.EndSpring), &core.GetSecondElement(2));
    EXPECT_DOUBLE_EQ(spring->SpringStiffness[0], RigidEndSpringFactor * bar.MaxStiffnessDiagonal());
    EXPECT_EQ(spring->SpringStiffness[5], 0.0);
    // Weight is a specific weight: mass density Weight / g; G = E / (2 (1 + nu)).
    TRekenhart core2(1, 0);
    core2.AddNode(0, 0, 0, 0);
    core2.AddNode(1, 0, 0, 0);
    Truss(core2, 1, 2, Prismatic(0.001, 0.0, kSteelE, 78.5));
    EXPECT_DOUBLE_EQ(core2.GetElement(1).Density, 78.5 / 9.80665);
    EXPECT_DOUBLE_EQ(core2.GetElement(1).ShearModulus, kSteelE / 2.6);
}

TEST(TRekenhartTest, BarWithoutStiffnessIsNotAdded)
{
    TRekenhart core(1, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(1, 0, 0, 0);
    int32_t a = -7, b = -7;
    core.AddFrameBar(1, 2, 0, 0, 0, Prismatic(0.01, 0.0), false, kNoSprings, false, kNoSprings, a, b, {});
    auto truss = Prismatic(0.0, 0.0);
    core.AddTrussBar(1, 2, 0, truss, false, a, b, {});
    EXPECT_EQ(core.ElementCount(), 0);
    EXPECT_EQ(a, -7);
    truss.AStart = truss.AEnd = 0.001; // area only: a truss bar
    core.AddTrussBar(1, 2, 0, truss, false, a, b, {});
    EXPECT_EQ(core.ElementCount(), 1);
    EXPECT_TRUE(core.AllElementsHaveLength());
}

TEST(TRekenhartTest, EccentricSelfWeightAddsMomentsOnlyInLoadCaseOne)
{
    TRekenhart core(2, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(0, 0, 5, 0); // a horizontal bar along z, offset 100 mm in its section plane
    int32_t a = 1, b = 2;
    core.AddFrameBar(1, 2, 0, 100.0, 0.0, Prismatic(0.01, kI), false, kNoSprings, false, kNoSprings, a, b, {});
    const TConstructieBalk& bar = core.GetElement(1);
    core.AddLineLoad(1, 1, 1, 0, 0, 0, 0, -5, -5, 0, 0, {});
    core.AddLineLoad(1, 2, 1, 0, 0, 0, 0, -5, -5, 0, 0, {});
    const TLijnLast& first = core.LineLoads(1)[0];
    EXPECT_NEAR(first.M[2], bar.OffsetX[0] * -5, 1e-15);
    EXPECT_NEAR(first.M[0], -bar.OffsetZ[0] * -5, 1e-15);
    EXPECT_NEAR(std::hypot(bar.OffsetX[0], bar.OffsetZ[0]), 0.1, 1e-12); // 100 mm
    EXPECT_EQ(core.LineLoads(2)[0].M, (std::array<double, 6>{}));
    core.AddTemperatureLoad(1, 1, 20, 0, 0);
    const TLijnLast& t = core.LineLoads(1)[1];
    EXPECT_EQ(t.Kind, 1);
    EXPECT_EQ(t.T1, 20.0);
    EXPECT_EQ(t.QyA, 0.0);
}

TEST(TRekenhartTest, LayoutsAndLoadSets)
{
    TRecordingMessageUi ui;
    TRekenhart core(3, 0);
    TLayoutBelastingsGeval c;
    c.Name = "G";
    core.SetLoadCaseLayout(4, c); // the work column
    EXPECT_EQ(core.GetLoadCaseLayout(4).Name, "G");
    core.SetLoadCaseLayout(5, c);
    EXPECT_TRUE(ui.WasShown(MsgIndexOutOfRange));
    EXPECT_THROW(core.GetLoadCaseLayout(0), std::out_of_range);
    EXPECT_THROW(core.GetLoadGroupLayout(52), std::out_of_range);

    TLayoutBelastingsGroep g;
    g.Kind = gkPatterns, g.CaseCount = 3, g.FirstCase = 1, g.LastCase = 3;
    core.SetLoadGroupLayout(1, g);
    auto sets = core.BuildLoadSets(1, 1.0, 0.0);
    ASSERT_EQ(sets->size(), 8u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ((*sets)[0].GetFactor(k), 1.0);
        EXPECT_EQ((*sets)[7].GetFactor(k), 0.0);
    }
    // The first case is the lowest digit of the counter.
    EXPECT_EQ((*sets)[1].GetFactor(1), 0.0);
    EXPECT_EQ((*sets)[1].GetFactor(2), 1.0);
    EXPECT_EQ(core.BuildLoadSets(1, 0.7, 0.7)->size(), 1u);
    g.Kind = gkEachAlone;
    core.SetLoadGroupLayout(1, g);
    sets = core.BuildLoadSets(1, 1.0, 0.0);
    ASSERT_EQ(sets->size(), 3u);
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ((*sets)[k - 1].GetFactor(j), j == k ? 1.0 : 0.0);

    TCombinatie dynamic, plain;
    dynamic.Kind = ckDynamic;
    plain.Name = "ULS 1";
    plain.MaxFactor[3] = 1.35;
    core.AddCombination(dynamic);
    core.AddCombination(plain);
    ASSERT_EQ(core.CombinationCount(), 1);
    EXPECT_EQ(core.GetCombination(1).Name, "ULS 1");
    EXPECT_EQ(core.GetCombination(1).MaxFactor[3], 1.35);
}

// --- Numbering and band ----------------------------------------------------------------------------------

TEST(TRekenhartTest, RenumberingAndBandwidth)
{
    struct TCase {
        const char* name;
        int nodes;
        std::vector<std::pair<int, int>> edges;
        std::vector<int32_t> order;
    };
    const TCase cases[] = {
        {"chain 3-1-2", 3, {{1, 2}, {3, 1}}, {1, 2, 3}},
        {"two frames", 5, {{1, 2}, {3, 4}, {4, 5}}, {1, 2, 4, 3, 5}},
        {"node without edges", 4, {{1, 3}, {3, 4}}, {1, 3, 4, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRekenhart core(1, 0);
        for (int n = 0; n < c.nodes; ++n)
            core.AddNode(n, 0, 0, 0);
        for (auto [a, b] : c.edges)
            core.AddEdge(a, b);
        core.RenumberNodes();
        EXPECT_EQ(core.RenumberedOrder(), c.order);
        for (size_t p = 0; p < c.order.size(); ++p)
            EXPECT_EQ(core.NodeEquationIndex(c.order[p]), static_cast<int32_t>(p) + 1);
    }

    TRekenhart empty(1, 0);
    empty.AddNode(0, 0, 0, 0);
    empty.AddNode(1, 0, 0, 0);
    empty.RenumberNodes();
    empty.ComputeBandwidth();
    EXPECT_EQ(empty.BandWidth(), 2);
    Frame(empty, 1, 2, Prismatic(0.01, kI));
    empty.RenumberNodes();
    empty.ComputeBandwidth();
    EXPECT_EQ(empty.BandWidth(), 12);
    EXPECT_EQ(empty.DofIndex(2, 1), 7);
}

TEST(TRekenhartTest, AssemblingAMatrixTwiceAndItsNegative)
{
    TSymmmMatrix band;
    band.SetSize(12, 12, 0);
    TMatrix1212 m;
    for (int i = 1; i <= 12; ++i)
        for (int j = i; j <= 12; ++j)
            m.SetSymmetric(i, j, i * 100 + j);
    std::array<int32_t, 12> eq{};
    for (int i = 0; i < 12; ++i)
        eq[i] = i + 1;
    TRekenhart::AssembleElementMatrix(band, m, eq);
    TRekenhart::AssembleElementMatrix(band, m, eq);
    EXPECT_EQ(band.GetValue(3, 7), 2 * 307.0);
    EXPECT_EQ(band.GetValue(7, 3), 2 * 307.0);
    m.Negate();
    TRekenhart::AssembleElementMatrix(band, m, eq);
    EXPECT_EQ(band.GetValue(12, 1), 112.0);
}

// --- Assembly ------------------------------------------------------------------------------------------

TEST(TRekenhartTest, PenaltyPrescribedTranslationAndNodeMass)
{
    // A truss bar with EA/L = 2000 is the stiffest term: P = 2e13.
    TRekenhart core(1, 0);
    core.SetDynamic(true);
    core.AddNode(0, 0, 0, 500.0);
    core.AddNode(1, 0, 0, 0);
    core.AddSupport(1, false, -1, 5000, 0, 0, 0, 0, false);
    auto s = Prismatic(0.01, 0.0, 2e5);
    Truss(core, 1, 2, s);
    core.AddNodeForce(1, 1, 0, -10, 0, 0, 0, 0, 0.01, 0, 0);
    core.RenumberNodes();
    core.ComputeBandwidth();
    ASSERT_TRUE(core.SizeStiffnessSystem());
    ASSERT_TRUE(core.AssembleSystem());
    EXPECT_DOUBLE_EQ(core.Penalty(), 2e13);
    TSymmmMatrix& K = core.StiffnessSystem();
    const int32_t x = core.DofIndex(1, 1), y = core.DofIndex(1, 2);
    // Fixed x with a prescribed translation of 0.01: own + P/100000, load + 2e6.
    EXPECT_DOUBLE_EQ(K.GetValue(x, x), 2000 + 2e8);
    EXPECT_DOUBLE_EQ(K.GetRhs(x, 1), 2e6);
    EXPECT_DOUBLE_EQ(core.GetSupport(1).GetStiffness(0, 2), 2e8); // every case, the work column too
    EXPECT_DOUBLE_EQ(core.GetSupport(1).GetPrescribedForce(0, 1), 2e6);
    // A spring keeps its stiffness; a nodal force only reaches its own equation.
    EXPECT_DOUBLE_EQ(K.GetValue(y, y), 5000);
    EXPECT_DOUBLE_EQ(K.GetRhs(y, 1), -10);
    EXPECT_EQ(K.GetRhs(core.DofIndex(1, 3), 1), 0.0);
    // 500 kg on node 1: 0.5 t on its three translations, nothing on its rotations.
    TSymmmMatrix& M = core.MassSystem();
    const double barMass = core.GetElement(1).MassMatrix(1).At(1, 1);
    EXPECT_NEAR(M.GetValue(x, x), 0.5 + barMass, 1e-12);
    EXPECT_NEAR(M.GetValue(core.DofIndex(1, 3), core.DofIndex(1, 3)), 0.5 + core.GetElement(1).MassMatrix(1).At(3, 3),
                1e-12);
    EXPECT_EQ(M.GetValue(core.DofIndex(1, 4), core.DofIndex(1, 4)), core.GetElement(1).MassMatrix(1).At(4, 4));
}

TEST(TRekenhartTest, SettlementOfASpringMovesItsBase)
{
    // A cantilever on a spring at its tip, the spring's base settling by 0.01 m in load case 2 only.
    const double L = 3.0, EI = kSteelE * kI, ks = 5000.0, settlement = -0.01;
    TRekenhart core(2, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(L, 0, 0, 0);
    FixAll(core, 1);
    core.AddSupport(2, false, 0, ks, 0, 0, 0, 0, false);
    Frame(core, 1, 2, Prismatic(0.01, kI));
    core.AddNodeForce(2, 1, 0, -10, 0, 0, 0, 0, 0, 0, 0);
    core.AddNodeForce(2, 2, 0, 0, 0, 0, 0, 0, 0, settlement, 0);
    ASSERT_TRUE(SolveAll(core));
    const double kb = 3 * EI / (L * L * L);
    // Case 2: the spring pulls the tip down by ks u_s / (kb + ks), and reacts ks (u - u_s).
    const double u2 = ks * settlement / (kb + ks);
    EXPECT_NEAR(core.GetNodeUy(2, 2), u2, 1e-12);
    EXPECT_NEAR(core.GetReaction(2, "RY", 2), ks * (u2 - settlement), 1e-9);
    EXPECT_NEAR(core.GetReaction(1, "RY", 2) + core.GetReaction(2, "RY", 2), 0.0, 1e-6); // no load
    // Case 1 keeps the spring.
    EXPECT_NEAR(core.GetNodeUy(2, 1), -10 / (kb + ks), 1e-12);
    EXPECT_DOUBLE_EQ(core.GetSupport(2).GetStiffness(1, 1), ks);
}

// --- Failures ------------------------------------------------------------------------------------------

TEST(TRekenhartTest, NodeMetOnlyByATrussBarIsAMechanism)
{
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "with messages");
        TRecordingMessageUi ui;
        TRekenhart core(1, 0);
        core.SetSilent(silent);
        core.AddNode(0, 0, 0, 0);
        core.AddNode(3, 0, 0, 0);
        core.AddNode(3, 2, 0, 0);
        FixAll(core, 1);
        Frame(core, 1, 2, Prismatic(0.01, kI));
        Truss(core, 2, 3, Prismatic(0.01, kI));
        core.AddNodeForce(2, 1, 0, -10, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_FALSE(SolveAll(core));
        EXPECT_FALSE(core.SolutionValid());
        EXPECT_EQ(ui.WasShown(MsgZeroPivot), !silent);
        EXPECT_EQ(ui.Shown.size(), silent ? 0u : 1u);
    }
}

TEST(TRekenhartTest, NegativeSpringIsANegativePivot)
{
    TRecordingMessageUi ui;
    TRekenhart core(1, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(3, 0, 0, 0);
    FixAll(core, 1);
    FixAll(core, 2);
    Frame(core, 1, 2, Prismatic(0.01, kI));
    core.RenumberNodes();
    core.ComputeBandwidth();
    ASSERT_TRUE(core.SizeStiffnessSystem());
    ASSERT_TRUE(core.AssembleSystem());
    const int32_t i = core.DofIndex(2, 2);
    core.StiffnessSystem().SetValue(i, i, -1.0);
    // The message names the edition the user runs, in place of the program's name of the text table.
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    CurrentLanguage = lngEnglish;
    EXPECT_FALSE(core.FactoriseAndSolve(true, 0, 0));
    ResetLanguageTable();
    ASSERT_TRUE(ui.WasShown(MsgNegativePivot));
    EXPECT_EQ(ui.Shown.back().Text,
              "Halbek found a negative pivot: the stiffness matrix is not positive definite.\n\r"
              "Check the supports, the springs, the sections and the materials.");
    EXPECT_EQ(core.GetReaction(1, "QQ", 1), 0.0);
    EXPECT_TRUE(ui.WasShown(MsgUnknownReaction));
}

TEST(TRekenhartTest, ZeroPivotOnTheLastRowFailsInTheSubstitution)
{
    // A last equation without any stiffness passes the factorisation (a pivot of exactly 0 is accepted)
    // and makes the forward substitution divide by zero.
    TRecordingMessageUi ui;
    TRekenhart core(1, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(3, 0, 0, 0);
    FixAll(core, 1);
    Frame(core, 1, 2, Prismatic(0.01, kI));
    core.AddNodeForce(2, 1, 0, -10, 0, 0, 0, 0, 0, 0, 0);
    core.RenumberNodes();
    core.ComputeBandwidth();
    ASSERT_TRUE(core.SizeStiffnessSystem());
    ASSERT_TRUE(core.AssembleSystem());
    TSymmmMatrix& K = core.StiffnessSystem();
    const int32_t n = K.RowCount();
    for (int32_t j = std::max(1, n - K.BandWidth() + 1); j <= n; ++j)
        K.SetValue(n, j, 0.0);
    EXPECT_FALSE(core.FactoriseAndSolve(true, 0, 0));
    EXPECT_TRUE(ui.WasShown(MsgForwardSubstitution));
    EXPECT_FALSE(ui.WasShown(MsgZeroPivot));
    EXPECT_FALSE(core.SolutionValid());
}

} // namespace
} // namespace veltrik::test
