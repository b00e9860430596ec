// The static run of the calculation core: first-order combinations by superposition, the expansion of a
// group whose load cases act one at a time into copies that merge into one envelope, and the checks that
// end a run before anything is stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RekenhartTestSupport.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "base/LanguageTable.h"
#include "model/TCombinatie.h"
#include "platform/Messages.h"

namespace veltrik::test {
namespace {

constexpr double kL = 5.0, kA = 5.38e-3, kI = 8.356e-5; // m, m2, m4
constexpr double kEI = kSteelE * kI;                     // kNm2

// A cantilever column of two bars standing on node 1; the core's y axis points up.
void BuildColumn(TRekenhart& core)
{
    core.AddNode(0, 0, 0, 0);
    core.AddNode(0, kL / 2, 0, 0);
    core.AddNode(0, kL, 0, 0);
    FixAll(core, 1);
    const auto s = Prismatic(kA, kI);
    Frame(core, 1, 2, s);
    Frame(core, 2, 3, s);
}

void SetGroup(TRekenhart& core, int32_t g, const std::string& name, uint8_t kind, int32_t first, int32_t count)
{
    TLayoutBelastingsGroep layout;
    layout.Name = name;
    layout.Kind = kind;
    layout.CaseCount = count;
    layout.FirstCase = first;
    layout.LastCase = first + count - 1;
    core.SetLoadGroupLayout(g, layout);
    for (int32_t c = first; c < first + count; ++c) {
        TLayoutBelastingsGeval caseLayout;
        caseLayout.Name = name + std::to_string(c);
        caseLayout.LoadGroup = g;
        core.SetLoadCaseLayout(c, caseLayout);
    }
}

double NodeValue(const TResultatenReeks& s, int32_t node, int p, bool maximum = false)
{
    const TResultatenKnoop* r = maximum ? s.GetNodeMax(node) : s.GetNode(node);
    return r ? r->At(p) : std::nan("");
}

// The sideways (global x) translation of a bar at a station.
double Sway(const TResultatenReeks& s, int32_t bar, int32_t station, bool maximum = false)
{
    const TResultatenStaaf* r = maximum ? s.GetBarMax(bar) : s.GetBar(bar);
    return r ? r->GetDisplacement1(station) : std::nan("");
}

// Cantilever deflection at height x under a point load H at the top and under a uniform load q.
double PointLoadLine(double H, double x) { return H * x * x * (3 * kL - x) / (6 * kEI); }
double UniformLoadLine(double q, double x) { return q * x * x * (6 * kL * kL - 4 * kL * x + x * x) / (24 * kEI); }

TEST(TRekenhartRunStaticTest, FirstOrderCombinationIsTheFactoredSumOfItsLoadCases)
{
    TRecordingMessageUi ui;
    TStoreGuard guard(2, 3, 0, 0);
    constexpr double H = 10.0, q = 2.0; // kN at the top, kN/m along the column
    TRekenhart core(2, 0);
    BuildColumn(core);
    core.AddNodeForce(3, 1, H, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int32_t e = 1; e <= 2; ++e)
        core.AddLineLoad(e, 2, 1, 0, 0, q, q, 0, 0, 0, 0, {});
    SetGroup(core, 0, "G", gkPlain, 1, 1);
    SetGroup(core, 1, "Q", gkPlain, 2, 1);
    TCombinatie uls;
    uls.Name = "ULS";
    uls.MaxFactor[0] = 1.35, uls.PsiFactor[0] = 1.0;
    uls.MaxFactor[1] = 1.5, uls.PsiFactor[1] = 1.0;
    core.AddCombination(uls);
    TCombinatie sls;
    sls.Name = "SLS";
    sls.MaxFactor[1] = 1.0, sls.PsiFactor[1] = 0.5; // factor 0.5 on Q alone
    core.AddCombination(sls);

    ASSERT_TRUE(core.RunStatic(false));
    EXPECT_TRUE(ui.Shown.empty());
    ASSERT_EQ(ModelResults->CombinationResults().Count(), 2);
    EXPECT_EQ(ModelResults->LoadCaseResults().Count(), 0); // only combinations stay

    // Cantilever: tip deflection H L^3 / 3EI under the point load, q L^4 / 8EI under the uniform load.
    const double tipH = H * kL * kL * kL / (3 * kEI), tipQ = q * std::pow(kL, 4) / (8 * kEI);
    ASSERT_NEAR(PointLoadLine(H, kL), tipH, 1e-15);
    ASSERT_NEAR(UniformLoadLine(q, kL), tipQ, 1e-15);
    const TResultatenReeks* a = ModelResults->CombinationResults().GetSeries(1, true);
    const TResultatenReeks* b = ModelResults->CombinationResults().GetSeries(2, true);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetName(), "ULS");
    EXPECT_EQ(b->GetName(), "SLS");
    // At the top, and inside the lower bar (station 6, x = L/4), where the uniform load's own span shape
    // counts: the combination's loads reach the elements too.
    EXPECT_NEAR(Sway(*a, 2, 11), 1.35 * tipH + 1.5 * tipQ, 1e-6 * tipH);
    EXPECT_NEAR(Sway(*b, 2, 11), 0.5 * tipQ, 1e-6 * tipH);
    const double x = kL / 4;
    EXPECT_NEAR(Sway(*a, 1, 6), 1.35 * PointLoadLine(H, x) + 1.5 * UniformLoadLine(q, x), 1e-6 * tipH);
    EXPECT_NEAR(Sway(*b, 1, 6), 0.5 * UniformLoadLine(q, x), 1e-6 * tipH);
    // The base carries the whole horizontal load.
    EXPECT_NEAR(std::fabs(NodeValue(*a, 1, TResultatenKnoop::PosReactionX)), 1.35 * H + 1.5 * q * kL, 1e-6);
}

// Stores combination Index again from the work column and compares it with the series the run stored, to
// rounding measured against the largest value of the same kind: displacements, section forces, stresses (a
// component that is zero in effect reads 1e-33 in one and -1e-33 in the other).
void ExpectWorkColumnGivesStoredSeries(TRekenhart& core, int32_t Index, const std::string& Name)
{
    const TResultatenReeks* stored = ModelResults->CombinationResults().GetSeries(Index, true);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetName(), Name);
    TResultatenReeks summed(Name, false);
    summed.Assign(*stored);
    core.StoreCombinationResults(Index, Name);
    const TResultatenReeks* rebuilt = ModelResults->CombinationResults().GetSeries(Index, true);
    ASSERT_TRUE(rebuilt);
    EXPECT_FALSE(summed.IsEnvelope());
    ASSERT_EQ(summed.BarCount(), rebuilt->BarCount());
    auto family = [](int q) { return q < brqN ? 0 : q < brqStressMyMinus ? 1 : 2; };
    std::array<double, 3> scale{};
    for (int32_t b = 1; b <= rebuilt->BarCount(); ++b)
        for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
            for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s)
                scale[family(q)] = std::max(scale[family(q)], std::fabs(rebuilt->GetBar(b)->At(q, s)));
    for (double v : scale)
        ASSERT_GT(v, 0.0);
    for (int32_t b = 1; b <= rebuilt->BarCount(); ++b) {
        const TResultatenStaaf *x = summed.GetBar(b), *y = rebuilt->GetBar(b);
        ASSERT_TRUE(x && y) << b;
        for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
            for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s)
                EXPECT_NEAR(x->At(q, s), y->At(q, s), 1e-12 * scale[family(q)]) << "bar " << b << " quantity " << q;
    }
    // The clamped foot: reactions and rotations; the other nodes carry no record in either.
    ASSERT_EQ(summed.NodeCount(), rebuilt->NodeCount());
    for (int32_t n = 1; n <= rebuilt->NodeCount(); ++n) {
        const TResultatenKnoop *x = summed.GetNode(n), *y = rebuilt->GetNode(n);
        ASSERT_EQ(x != nullptr, y != nullptr) << n;
        if (!x)
            continue;
        for (int k = 0; k < TResultatenKnoop::ValueCount; ++k)
            EXPECT_NEAR(x->At(k), y->At(k), 1e-12 * (1.0 + std::fabs(y->At(k)))) << "node " << n << " value " << k;
    }
    EXPECT_NE(NodeValue(summed, 1, TResultatenKnoop::PosReactionX), 0.0);
}

// The column of BuildColumn with a node force, a trapezoidal line load and a wind force in three groups.
void LoadColumnInThreeGroups(TRekenhart& core)
{
    BuildColumn(core);
    core.AddNodeForce(3, 1, 10.0, -40.0, 0, 0, 0, 0, 0, 0, 0);
    for (int32_t e = 1; e <= 2; ++e)
        core.AddLineLoad(e, 2, 1, 0, 0, 2.0, 3.0, 0, 0, 0, 0, {});
    core.AddNodeForce(2, 3, -7.0, 0, 0, 0, 0, 0, 0, 0, 0);
    SetGroup(core, 0, "G", gkPlain, 1, 1);
    SetGroup(core, 1, "Q", gkPlain, 2, 1);
    SetGroup(core, 2, "W", gkPlain, 3, 1);
}

TEST(TRekenhartRunStaticTest, SuperposedCombinationEqualsTheSeriesOfItsWorkColumn)
{
    // A first-order combination is stored as the factored sum of its stored load-case series. After the
    // run the work column still holds the last combination (its summed displacements and its scaled
    // element loads): the series built from it must match the stored one in every value, to rounding.
    TRecordingMessageUi ui;
    TStoreGuard guard(2, 3, 0, 0);
    TRekenhart core(3, 0);
    LoadColumnInThreeGroups(core);
    TCombinatie c;
    c.Name = "ULS";
    c.MaxFactor[0] = 1.35, c.PsiFactor[0] = 1.0;
    c.MaxFactor[1] = 1.5, c.PsiFactor[1] = 0.7;
    c.MaxFactor[2] = -1.5, c.PsiFactor[2] = 0.6; // a negative factor turns the wind round
    core.AddCombination(c);

    ASSERT_TRUE(core.RunStatic(false));
    ExpectWorkColumnGivesStoredSeries(core, 1, "ULS");
}

TEST(TRekenhartRunStaticTest, TheWorkColumnEndsHoldingTheLastOfSeveralCombinations)
{
    // The combinations before the last are only summed; the last one still loads the work column.
    TRecordingMessageUi ui;
    TStoreGuard guard(2, 3, 0, 0);
    TRekenhart core(3, 0);
    LoadColumnInThreeGroups(core);
    for (int k = 0; k < 3; ++k) {
        TCombinatie c;
        c.Name = "C" + std::to_string(k + 1);
        c.MaxFactor[0] = 1.2 + 0.1 * k, c.PsiFactor[0] = 1.0;
        c.MaxFactor[1] = 1.5 - 0.5 * k, c.PsiFactor[1] = 1.0;
        c.MaxFactor[2] = k == 1 ? 1.5 : -1.5, c.PsiFactor[2] = 0.6;
        core.AddCombination(c);
    }

    ASSERT_TRUE(core.RunStatic(false));
    ASSERT_EQ(ModelResults->CombinationResults().Count(), 3);
    EXPECT_TRUE(ui.Shown.empty());
    ExpectWorkColumnGivesStoredSeries(core, 3, "C3");
}

TEST(TRekenhartRunStaticTest, SeparateGroupExpandsIntoCopiesThatMergeIntoOneEnvelope)
{
    TRecordingMessageUi ui;
    TStoreGuard guard(2, 3, 0, 0);
    constexpr double G = 4.0;
    const double Hs[] = {10.0, 20.0, -5.0};
    TRekenhart core(4, 0);
    BuildColumn(core);
    core.AddNodeForce(3, 1, G, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int32_t k = 0; k < 3; ++k)
        core.AddNodeForce(3, 2 + k, Hs[k], 0, 0, 0, 0, 0, 0, 0, 0);
    SetGroup(core, 0, "G", gkPlain, 1, 1);
    SetGroup(core, 1, "W", gkSeparate, 2, 3);
    TCombinatie c;
    c.Name = "C";
    c.MaxFactor[0] = 1.0, c.PsiFactor[0] = 1.0;
    c.MaxFactor[1] = 1.5, c.PsiFactor[1] = 1.0, c.GroupModes[1] = gkSeparate;
    core.AddCombination(c);

    ASSERT_TRUE(core.RunStatic(false));
    EXPECT_TRUE(ui.Shown.empty());
    EXPECT_EQ(core.CombinationCount(), 3);
    for (int32_t k = 1; k <= 3; ++k)
        EXPECT_EQ(core.GetCombination(k).SubCaseIndex[1], 1 + k);
    ASSERT_EQ(ModelResults->CombinationResults().Count(), 1);
    const TResultatenReeks* e = ModelResults->CombinationResults().GetSeries(1, true);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetName(), "C");
    ASSERT_TRUE(e->IsEnvelope());
    const double flex = kL * kL * kL / (3 * kEI);
    EXPECT_NEAR(Sway(*e, 2, 11), (G + 1.5 * -5.0) * flex, 1e-9);
    EXPECT_NEAR(Sway(*e, 2, 11, true), (G + 1.5 * 20.0) * flex, 1e-9);
    // The base moment envelope: H L at the fixed base (sign as the reaction carries it).
    const double m1 = NodeValue(*e, 1, TResultatenKnoop::PosMomentX + 2);
    const double m2 = NodeValue(*e, 1, TResultatenKnoop::PosMomentX + 2, true);
    EXPECT_NEAR(std::min(std::fabs(m1), std::fabs(m2)), std::fabs(G - 7.5) * kL, 1e-6);
    EXPECT_NEAR(std::max(std::fabs(m1), std::fabs(m2)), (G + 30.0) * kL, 1e-6);
}

TEST(TRekenhartRunStaticTest, FaultyModelsEndTheRunBeforeAnythingIsStored)
{
    struct TCase {
        const char* What;
        bool Support;
        bool Bars;
        int Second;
    };
    const TCase cases[] = {
        {"no support", false, true, MsgNoSupports},
        {"no bars", true, false, MsgNoElements},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.What);
        TRecordingMessageUi ui;
        TStoreGuard guard(2, 3, 0, 0);
        TRekenhart core(1, 0);
        core.AddNode(0, 0, 0, 0);
        core.AddNode(0, kL, 0, 0);
        if (t.Support)
            FixAll(core, 1);
        if (t.Bars)
            Frame(core, 1, 2, Prismatic(kA, kI));
        core.AddNodeForce(2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
        SetGroup(core, 0, "G", gkPlain, 1, 1);
        TCombinatie c;
        c.Name = "C";
        c.MaxFactor[0] = 1.0, c.PsiFactor[0] = 1.0;
        core.AddCombination(c);
        EXPECT_FALSE(core.RunStatic(false));
        EXPECT_TRUE(ui.WasShown(MsgModelFaulty));
        ASSERT_EQ(ui.Shown.size(), 1u);
        EXPECT_NE(ui.Shown[0].Text.find(GetLanguageText(0, t.Second, CurrentLanguage)), std::string::npos);
        EXPECT_EQ(ModelResults->CombinationResults().Count(), 0);
    }
}

} // namespace
} // namespace veltrik::test
