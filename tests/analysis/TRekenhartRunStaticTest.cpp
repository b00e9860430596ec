// The static run of the calculation core: first-order combinations by superposition, the expansion of a
// group whose load cases act one at a time into copies that merge into one envelope, and the checks that
// end a run before anything is stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RekenhartTestSupport.h"
#include "RunWindowFixtures.h"
#include "analysis/BandFactorCache.h"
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

// Loads of the column: a plain group G in case 1 and a group W whose cases 2 and 3 act one at a time.
// Variant 0 and 1 are two different sets of loads in the same cases.
void LoadColumnForReload(TRekenhart& core, int variant)
{
    const double f = variant == 0 ? 1.0 : -2.5;
    core.AddNodeForce(3, 1, 4.0 * f, -3.0, 0, 0, 0, 0, 0, 0, 0);
    core.AddLineLoad(variant == 0 ? 1 : 2, 2, 1, 0, 0, 2.0 * f, 2.0 * f, 0, 0, 0.3, 0.7, {});
    core.AddPointLoadOnBar(1, 3, 0, 1.0, 1.0, 1.0, 0, 5.0 * f, 1.5, 0, 0, 0);
    SetGroup(core, 0, "G", gkPlain, 1, 1);
    SetGroup(core, 1, "W", gkSeparate, 2, 2);
}

void AddReloadCombinations(TRekenhart& core)
{
    TCombinatie c;
    c.Name = "C";
    c.MaxFactor[0] = 1.35, c.PsiFactor[0] = 1.0;
    c.MaxFactor[1] = 1.5, c.PsiFactor[1] = 0.6, c.GroupModes[1] = gkSeparate;
    core.AddCombination(c);
    TCombinatie g;
    g.Name = "G alone";
    g.MaxFactor[0] = 1.0, g.PsiFactor[0] = 1.0;
    core.AddCombination(g);
}

// Every stored value of the combination series, bit for bit (and the same records missing).
void ExpectSameCombinationBits(const std::vector<std::unique_ptr<TResultatenReeks>>& want)
{
    ASSERT_EQ(ModelResults->CombinationResults().Count(), static_cast<int32_t>(want.size()));
    for (size_t k = 0; k < want.size(); ++k) {
        const TResultatenReeks* got = ModelResults->CombinationResults().GetSeries(static_cast<int32_t>(k + 1), true);
        ASSERT_TRUE(got);
        const TResultatenReeks& w = *want[k];
        EXPECT_EQ(got->GetName(), w.GetName());
        ASSERT_EQ(got->IsEnvelope(), w.IsEnvelope());
        for (int32_t b = 1; b <= 2; ++b)
            for (bool high : {false, true}) {
                const TResultatenStaaf* x = high ? got->GetBarMax(b) : got->GetBar(b);
                const TResultatenStaaf* y = high ? w.GetBarMax(b) : w.GetBar(b);
                ASSERT_EQ(x == nullptr, y == nullptr) << k << " bar " << b;
                if (x) {
                    EXPECT_EQ(0, std::memcmp(x, y, sizeof(TResultatenStaaf))) << k << " bar " << b << " " << high;
                }
            }
        for (int32_t n = 1; n <= 3; ++n)
            for (bool high : {false, true}) {
                const TResultatenKnoop* x = high ? got->GetNodeMax(n) : got->GetNode(n);
                const TResultatenKnoop* y = high ? w.GetNodeMax(n) : w.GetNode(n);
                ASSERT_EQ(x == nullptr, y == nullptr) << k << " node " << n;
                for (int v = 0; x && v < TResultatenKnoop::ValueCount; ++v)
                    EXPECT_EQ(std::bit_cast<uint64_t>(x->At(v)), std::bit_cast<uint64_t>(y->At(v))) << k << " " << n;
            }
    }
}

std::vector<std::unique_ptr<TResultatenReeks>> CopyCombinationSeries()
{
    std::vector<std::unique_ptr<TResultatenReeks>> out;
    for (int32_t k = 1; k <= ModelResults->CombinationResults().Count(); ++k) {
        auto copy = std::make_unique<TResultatenReeks>("", false);
        copy->Assign(*ModelResults->CombinationResults().GetSeries(k, true));
        out.push_back(std::move(copy));
    }
    return out;
}

TEST(TRekenhartRunStaticTest, NewLoadsOnAKeptCoreGiveTheBitsOfAFreshCore)
{
    TRecordingMessageUi ui;
    TStoreGuard guard(2, 3, 0, 0);
    // The reference: a core of its own for each set of loads.
    std::vector<std::unique_ptr<TResultatenReeks>> fresh[2];
    for (int variant : {0, 1}) {
        TRekenhart core(3, 0);
        BuildColumn(core);
        LoadColumnForReload(core, variant);
        AddReloadCombinations(core);
        ASSERT_TRUE(core.RunStatic(false));
        fresh[variant] = CopyCombinationSeries();
    }
    ASSERT_EQ(fresh[1].size(), 2u);
    ASSERT_TRUE(fresh[1][0]->IsEnvelope()); // W's two cases merge into one envelope

    // A core whose run handed K to its factor (no factor cache) has no K left: it refuses new loads
    // instead of factorising a zero band.
    {
        TRekenhart released(3, 0);
        BuildColumn(released);
        LoadColumnForReload(released, 0);
        AddReloadCombinations(released);
        ASSERT_TRUE(released.RunStatic(false));
        released.ClearLoads();
        LoadColumnForReload(released, 1);
        EXPECT_FALSE(released.SolveNewLoads());
    }

    // The member runs keep their core with a factor cache, so K stays for the next loads.
    TBandFactorCache cache;
    TRekenhart kept(3, 0);
    kept.SetFactorCache(&cache);
    BuildColumn(kept);
    LoadColumnForReload(kept, 0);
    AddReloadCombinations(kept);
    ASSERT_TRUE(kept.RunStatic(false));
    ExpectSameCombinationBits(fresh[0]);
    for (int variant : {1, 0}) {
        SCOPED_TRACE(variant);
        ModelResults->CombinationResults().SetCount(0, true);
        kept.ClearLoads();
        LoadColumnForReload(kept, variant);
        ASSERT_TRUE(kept.SolveNewLoads());
        ExpectSameCombinationBits(fresh[variant]);
        EXPECT_EQ(ModelResults->LoadCaseResults().Count(), 0);
    }

    // Only the bars asked for: bar 2's values as before, no other bar, no node.
    const std::vector<int32_t> only{2};
    kept.SetStoredBars(&only);
    kept.ClearLoads();
    LoadColumnForReload(kept, 1);
    ASSERT_TRUE(kept.SolveNewLoads());
    const TResultatenReeks* c = ModelResults->CombinationResults().GetSeries(2, true);
    ASSERT_TRUE(c && c->GetBar(2));
    EXPECT_EQ(0, std::memcmp(c->GetBar(2), fresh[1][1]->GetBar(2), sizeof(TResultatenStaaf)));
    EXPECT_EQ(c->GetBar(1), nullptr);
    for (int32_t n = 1; n <= 3; ++n)
        EXPECT_EQ(c->GetNode(n), nullptr);
    kept.SetStoredBars(nullptr);
    EXPECT_TRUE(ui.Shown.empty());
}

TEST(TRekenhartRunStaticTest, AKeptCoreRefusesLoadsThatLayOutOtherCases)
{
    // New loads that leave a group without loads (or lay a group out otherwise) no longer fit the
    // combinations the first run expanded: the core solves nothing and stores nothing.
    TRecordingMessageUi ui;
    TStoreGuard guard(2, 3, 0, 0);
    TRekenhart kept(3, 0);
    BuildColumn(kept);
    LoadColumnForReload(kept, 0);
    AddReloadCombinations(kept);
    ASSERT_TRUE(kept.RunStatic(false));

    ModelResults->CombinationResults().SetCount(0, true);
    kept.ClearLoads();
    kept.AddNodeForce(3, 1, 4.0, 0, 0, 0, 0, 0, 0, 0, 0);
    SetGroup(kept, 0, "G", gkPlain, 1, 1); // W has no loads now
    EXPECT_FALSE(kept.SolveNewLoads());
    EXPECT_EQ(ModelResults->CombinationResults().Count(), 0);

    kept.ClearLoads();
    kept.AddNodeForce(3, 1, 4.0, 0, 0, 0, 0, 0, 0, 0, 0);
    kept.AddNodeForce(3, 2, 4.0, 0, 0, 0, 0, 0, 0, 0, 0);
    SetGroup(kept, 0, "G", gkPlain, 1, 1);
    SetGroup(kept, 1, "W", gkSeparate, 2, 1); // one case where there were two
    EXPECT_FALSE(kept.SolveNewLoads());

    // A prescribed settlement changes K: not a change of loads alone.
    kept.ClearLoads();
    LoadColumnForReload(kept, 0);
    kept.AddNodeForce(1, 1, 0, 0, 0, 0, 0, 0, 0.001, 0, 0);
    EXPECT_FALSE(kept.SolveNewLoads());
    EXPECT_TRUE(ui.Shown.empty());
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

// While a static run lets the window have its events, the user must not edit or close the model: the main
// window and the program's other windows are disabled for the run, at every exit enabled again, whether the
// run ended, failed its checks or was stopped. The own status window shows the run; a hidden run shows
// nothing and disables nothing, a run that forwards to the caller's progress dialog does not show the own
// window but still keeps the windows disabled.
TEST(TRekenhartRunStaticTest, WindowsAreDisabledForTheRunAndEnabledAtEveryExit)
{
    enum class TStatus { Own, Hidden, Forwarded };
    struct TCase {
        const char* What;
        TStatus Status;
        bool Support;
        bool Stop;
        bool Result;
    };
    const TCase cases[] = {
        {"own window, normal end", TStatus::Own, true, false, true},
        {"own window, no support", TStatus::Own, false, false, false},
        {"own window, stopped", TStatus::Own, true, true, false},
        {"hidden", TStatus::Hidden, true, false, true},
        {"forwarded to the caller's dialog", TStatus::Forwarded, true, false, true},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.What);
        TRecordingMessageUi ui;
        TStoreGuard guard(2, 3, 0, 0);
        TWindowStateLink link;
        TStatusWindowLog log;
        log.StopAtEvent = t.Stop;
        TWatchingStatusWindowMaker maker(log, link);
        TRecordingStatusDisplay dialog;
        {
            TRekenhart core(1, 0);
            if (t.Status == TStatus::Hidden)
                core.OwnStatus().SetHidden();
            if (t.Status == TStatus::Forwarded)
                core.OwnStatus().ForwardToCalculationDlg(&dialog);
            core.AddNode(0, 0, 0, 0);
            core.AddNode(0, kL / 2, 0, 0);
            core.AddNode(0, kL, 0, 0);
            if (t.Support)
                FixAll(core, 1);
            Frame(core, 1, 2, Prismatic(kA, kI));
            Frame(core, 2, 3, Prismatic(kA, kI));
            core.AddNodeForce(3, 1, 10.0, 0, 0, 0, 0, 0, 0, 0, 0);
            SetGroup(core, 0, "G", gkPlain, 1, 1);
            TCombinatie c;
            c.Name = "C";
            c.MaxFactor[0] = 1.0, c.PsiFactor[0] = 1.0;
            core.AddCombination(c);

            EXPECT_EQ(core.RunStatic(false), t.Result);
            EXPECT_TRUE(link.Enabled);
            if (t.Status == TStatus::Hidden) {
                EXPECT_TRUE(link.Changes.empty());
            } else {
                ASSERT_GE(link.Changes.size(), 2u);
                EXPECT_FALSE(link.Changes.front());
                EXPECT_TRUE(link.Changes.back());
                EXPECT_TRUE(link.AllWindows);
            }
            if (t.Status == TStatus::Own) {
                EXPECT_GE(log.Shown, 1); // again after the message of a stopped run
            } else {
                EXPECT_EQ(log.Shown, 0);
            }
            EXPECT_EQ(log.Visible, t.Status == TStatus::Own);
        }
        EXPECT_FALSE(log.Visible); // the core hides its window when it goes
        if (t.Status == TStatus::Own && t.Support) {
            // The window wrote the run's texts, and let events through, with the windows disabled.
            ASSERT_FALSE(log.EnabledSeen.empty());
            EXPECT_FALSE(log.EnabledSeen.front());
        }
        if (t.Stop) {
            EXPECT_TRUE(ui.WasShown(MsgCalculationStopped));
        } else if (t.Support) {
            EXPECT_TRUE(ui.Shown.empty());
        }
    }
}

} // namespace
} // namespace veltrik::test
