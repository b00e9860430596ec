// The nonlinear static run of combinations: P-delta of a cantilever column against the closed form, the
// sway imperfection as equivalent horizontal forces, a tension-only X-brace against the bay without its
// slack diagonal, a no-uplift support lifting off, and the stiffness system brought back afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "BeamColumnReference.h"
#include "RekenhartTestSupport.h"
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

// IPE 300 about its strong axis.
constexpr double kA = 5.38e-3, kI = 8.356e-5, kL = 5.0;
constexpr double kEI = kSteelE * kI;

void PlainGroup(TRekenhart& core, int32_t g, int32_t c)
{
    TLayoutBelastingsGroep layout;
    layout.Name = "G" + std::to_string(g);
    layout.CaseCount = 1;
    layout.FirstCase = layout.LastCase = c;
    core.SetLoadGroupLayout(g, layout);
    TLayoutBelastingsGeval caseLayout;
    caseLayout.Name = layout.Name;
    caseLayout.LoadGroup = g;
    core.SetLoadCaseLayout(c, caseLayout);
}

// Group g as a pattern group of the load cases 1..count (each case on or off).
void PatternGroup(TRekenhart& core, int32_t g, int32_t count)
{
    TLayoutBelastingsGroep patterns;
    patterns.Name = "W";
    patterns.Kind = gkPatterns;
    patterns.CaseCount = count;
    patterns.FirstCase = 1;
    patterns.LastCase = count;
    core.SetLoadGroupLayout(g, patterns);
}

void AddCombination(TRekenhart& core, const std::string& name, const std::vector<double>& factors)
{
    TCombinatie c;
    c.Name = name;
    for (size_t g = 0; g < factors.size(); ++g)
        c.MaxFactor[g] = factors[g], c.PsiFactor[g] = 1.0;
    core.AddCombination(c);
}

// Second order with eight passes at most and axial forces settled to 1e-6.
void SetSecondOrder(TRekenhart& core)
{
    core.SetSecondOrder(true);
    core.SetMaxIterations(8);
    core.SetNormalForceAccuracy(1e-6);
}

const TResultatenReeks& Combination(int32_t index)
{
    const TResultatenReeks* s = ModelResults->CombinationResults().GetSeries(index, true);
    if (!s)
        throw std::runtime_error("no combination series");
    return *s;
}

// A cantilever column of `bars` frame bars standing on node 1, loaded at the top by H sideways and P down.
void BuildColumn(TRekenhart& core, int bars, double H, double P)
{
    for (int k = 0; k <= bars; ++k)
        core.AddNode(0, kL * k / bars, 0, 0);
    FixAll(core, 1);
    for (int k = 1; k <= bars; ++k)
        Frame(core, k, k + 1, Prismatic(kA, kI));
    core.AddNodeForce(bars + 1, 1, H, -P, 0, 0, 0, 0, 0, 0, 0);
    PlainGroup(core, 0, 1);
    AddCombination(core, "ULS", {1.0});
}

TEST(TRekenhartIterationTest, SecondOrderSwayOfACantileverColumnMatchesTheClosedForm)
{
    TRecordingMessageUi ui;
    TStoreGuard guard(8, 9, 0, 0);
    const double pcr = std::numbers::pi * std::numbers::pi * kEI / (4 * kL * kL);
    ASSERT_NEAR(0.5 * pcr, 865.9, 0.1);
    const double H = 10.0, P = 0.5 * pcr;
    TRekenhart core(1, 0);
    BuildColumn(core, 8, H, P);
    core.SetSecondOrder(true);
    core.SetMaxIterations(8);
    core.SetNormalForceAccuracy(1e-6);
    ASSERT_TRUE(core.RunStatic(false));
    EXPECT_TRUE(ui.Shown.empty());

    // Beam-column: sway (H L^3 / 3EI) 3 (tan u - u) / u^3 with u = L sqrt(P / EI); the amplified first-order
    // sway (H L^3 / 3EI) / (1 - P / Pcr) is a close upper estimate.
    const double u = kL * std::sqrt(P / kEI);
    const double first = H * kL * kL * kL / (3 * kEI);
    const double exact = first * 3 * (std::tan(u) - u) / (u * u * u);
    const double amplified = first / (1 - P / pcr);
    EXPECT_NEAR(exact, 0.04716, 0.00001);
    EXPECT_NEAR(amplified, 0.04749, 0.00001);
    const double sway = Combination(1).GetBar(8)->GetDisplacement1(11);
    EXPECT_NEAR(sway, exact, 0.005 * exact);
    EXPECT_NEAR(sway, amplified, 0.01 * amplified);
    // Base moment H L + P delta.
    const double m = Combination(1).GetNode(1)->At(TResultatenKnoop::PosMomentX + 2);
    EXPECT_NEAR(std::fabs(m), H * kL + P * sway, 0.002 * (H * kL + P * sway));
    EXPECT_NEAR(std::fabs(m), 90.84, 0.5);
    EXPECT_TRUE(core.OwnStatus().CollectedMessages().empty());
}

// A column of a frame in the plane XY, ten times weaker across the plane than in it, under half its
// in-plane buckling load (five times its buckling load across the plane) and H in the plane. Told the
// frame's plane, the run takes the compression in that plane alone and the sway is the beam-column's
// closed form (H L^3 / 3EI) 3 (tan u - u) / u^3, u = L sqrt(P / EI), whichever way the section is turned;
// told nothing, the column buckles across the plane and the run says the structure loses its stability.
TEST(TRekenhartIterationTest, AFrameInItsPlaneTakesTheCompressionInThatPlaneAlone)
{
    const double pcr = std::numbers::pi * std::numbers::pi * kEI / (4 * kL * kL);
    const double H = 10.0, P = 0.5 * pcr;
    const double u = kL * std::sqrt(P / kEI);
    const double exact = H * kL * kL * kL / (3 * kEI) * 3 * (std::tan(u) - u) / (u * u * u);
    struct TCase {
        const char* Name;
        double Angle;
        bool PlaneGiven;
    };
    // A vertical bar at angle 0 has its local y across the plane: it bends in the plane about local y.
    for (const TCase& c : {TCase{"angle 0, in its plane", 0.0, true},
                           TCase{"turned a quarter, in its plane", std::numbers::pi / 2, true},
                           TCase{"angle 0, in space", 0.0, false}}) {
        SCOPED_TRACE(c.Name);
        TRecordingMessageUi ui;
        TStoreGuard guard(8, 9, 0, 0);
        TRekenhart core(1, 0);
        const int bars = 8;
        for (int k = 0; k <= bars; ++k)
            core.AddNode(0, kL * k / bars, 0, 0);
        FixAll(core, 1);
        TRekenhart::TBarSection s = Prismatic(kA, kI);
        const bool turned = c.Angle != 0.0;
        (turned ? s.IyStart : s.IzStart) = kI / 10;
        (turned ? s.IyEnd : s.IzEnd) = kI / 10;
        for (int k = 1; k <= bars; ++k) {
            int32_t a = k, b = k + 1;
            core.AddFrameBar(k, k + 1, c.Angle, 0.0, 0.0, s, false, kNoSprings, false, kNoSprings, a, b, {});
            core.AddEdge(a, b);
        }
        core.AddNodeForce(bars + 1, 1, H, -P, 0, 0, 0, 0, 0, 0, 0);
        PlainGroup(core, 0, 1);
        AddCombination(core, "ULS", {1.0});
        SetSecondOrder(core);
        if (c.PlaneGiven)
            core.SetSecondOrderPlane({0.0, 0.0, 1.0});
        const bool ran = core.RunStatic(false);
        EXPECT_EQ(ran, c.PlaneGiven);
        EXPECT_EQ(ui.WasShown(MsgInstabilitySpatial), !c.PlaneGiven);
        EXPECT_FALSE(ui.WasShown(MsgNegativePivot));
        if (ran) {
            EXPECT_TRUE(ui.Shown.empty());
            EXPECT_NEAR(Combination(1).GetBar(bars)->GetDisplacement1(11), exact, 0.005 * exact);
        }
    }
}

// A portal whose beam is far stiffer than its columns holds their heads square: each column of height h
// is two cantilevers of h / 2 back to back, and its sway under a shear V and an axial force P is
// V h^3 / (12 EI) 3 (tan m - m) / m^3 with m = (h / 2) sqrt(P / EI). The P-delta moments raise the beam's
// shear and so move the columns' axial forces a little: the run goes on after its first second-order
// pass, and solves those passes with the factor of the first. The columns are given a large area: their
// shortening would tilt the beam and add to the sway.
void BuildStiffBeamPortal(TRekenhart& core, double H, double P)
{
    const int bars = 16;
    for (int column = 0; column < 2; ++column)
        for (int k = 0; k <= bars; ++k)
            core.AddNode(6.0 * column, kL * k / bars, 0, 0);
    FixAll(core, 1);
    FixAll(core, bars + 2);
    for (int32_t n = 2; n <= 2 * (bars + 1); ++n)
        if (n != bars + 2)
            core.AddSupport(n, false, 0, 0, -1, -1, -1, 0, false); // held out of the plane
    for (int column = 0; column < 2; ++column)
        for (int k = 1; k <= bars; ++k)
            Frame(core, column * (bars + 1) + k, column * (bars + 1) + k + 1, Prismatic(100 * kA, kI));
    Frame(core, bars + 1, 2 * (bars + 1), Prismatic(100 * kA, 1e4 * kI));
    core.AddNodeForce(bars + 1, 1, H, -P, 0, 0, 0, 0, 0, 0, 0);
    core.AddNodeForce(2 * (bars + 1), 1, 0, -P, 0, 0, 0, 0, 0, 0, 0);
    PlainGroup(core, 0, 1);
    AddCombination(core, "ULS", {1.0});
    SetSecondOrder(core);
}

TEST(TRekenhartIterationTest, SecondOrderSwayOfAPortalWithAStiffBeamMatchesTheClosedForm)
{
    TRecordingMessageUi ui;
    TStoreGuard guard(33, 34, 0, 0);
    const double pcr = std::numbers::pi * std::numbers::pi * kEI / (kL * kL); // fixed foot, guided head
    const double H = 20.0, P = 0.4 * pcr;
    const double m = kL / 2 * std::sqrt(P / kEI);
    const double first = H / 2 * kL * kL * kL / (12 * kEI);
    const double exact = first * 3 * (std::tan(m) - m) / (m * m * m);
    EXPECT_NEAR(exact / first, 1.6576, 0.0001); // about 1 / (1 - P / Pcr)

    // Left column head, left foot moment, right foot axial force.
    auto results = [] {
        const TResultatenReeks& c = Combination(1);
        return std::array<double, 3>{c.GetBar(16)->GetDisplacement1(11),
                                     c.GetNode(1)->At(TResultatenKnoop::PosMomentX + 2), c.GetBar(17)->GetN(1)};
    };
    TRekenhart core(1, 0);
    BuildStiffBeamPortal(core, H, P);
    ASSERT_TRUE(core.RunStatic(false));
    EXPECT_TRUE(ui.Shown.empty());
    const std::array<double, 3> refined = results();
    EXPECT_NEAR(refined[0], exact, 0.001 * exact);
    // The feet share H h + 2 P sway, each taking half at its foot and half at its head.
    EXPECT_NEAR(std::fabs(refined[1]), (H * kL + 2 * P * refined[0]) / 4, 0.01 * (H * kL + 2 * P * refined[0]) / 4);

    // A core that keeps its factors for later loads factorises every pass: the same numbers.
    TBandFactorCache cache;
    TRekenhart factorised(1, 0);
    factorised.SetFactorCache(&cache);
    BuildStiffBeamPortal(factorised, H, P);
    ASSERT_TRUE(factorised.RunStatic(false));
    const std::array<double, 3> direct = results();
    for (size_t k = 0; k < direct.size(); ++k)
        EXPECT_NEAR(refined[k], direct[k], 1e-9 * std::fabs(direct[k])) << k;
    EXPECT_TRUE(ui.Shown.empty());
}

TEST(TRekenhartIterationTest, SecondOrderBeyondTheBucklingLoadFails)
{
    TRecordingMessageUi ui;
    TStoreGuard guard(8, 9, 0, 0);
    const double pcr = std::numbers::pi * std::numbers::pi * kEI / (4 * kL * kL);
    TRekenhart core(1, 0);
    BuildColumn(core, 8, 10.0, 1.5 * pcr);
    core.SetSecondOrder(true);
    core.SetMaxIterations(8);
    core.SetNormalForceAccuracy(1e-6);
    EXPECT_FALSE(core.RunStatic(false));
    // The first-order system stands: the run says that the axial forces take the structure's stability,
    // not that its supports are wanting.
    EXPECT_TRUE(ui.WasShown(MsgInstabilitySpatial));
    EXPECT_FALSE(ui.WasShown(MsgNegativePivot));
}

// A column loaded along its axis alone beyond its buckling load: nothing in the loads pushes it sideways,
// yet the run must say that it buckles, also where its first solve starts from an earlier factor; below the
// buckling load it stands, straight, with its force.
TEST(TRekenhartIterationTest, SecondOrderOfAStraightColumnBeyondBucklingFails)
{
    const double pcr = std::numbers::pi * std::numbers::pi * kEI / (4 * kL * kL);
    for (double share : {0.9, 1.5}) {
        SCOPED_TRACE(share);
        TRecordingMessageUi ui;
        TStoreGuard guard(8, 9, 0, 0);
        TRekenhart core(1, 0);
        BuildColumn(core, 8, 0.0, share * pcr);
        SetSecondOrder(core);
        const bool ok = core.RunStatic(false);
        EXPECT_EQ(ok, share < 1.0);
        EXPECT_EQ(ui.WasShown(MsgInstabilitySpatial), share > 1.0);
        EXPECT_FALSE(ui.WasShown(MsgNegativePivot));
        if (ok) {
            EXPECT_NEAR(Combination(1).GetBar(1)->GetN(1), -share * pcr, 1e-6 * pcr);
            EXPECT_NEAR(Combination(1).GetBar(8)->GetDisplacement1(11), 0.0, 1e-12);
        }
    }
}

// Combinations of one second-order run start from the state the one before left, its factor and its bars'
// compressions: each must still give what it gives alone. A column carries P at its top (group 1) and wind
// along its height (group 2); the second combination keeps the compression of the first (its bars keep their
// stiffness, their wind goes in at that compression), the third lowers it.
TEST(TRekenhartIterationTest, EachCombinationOfASecondOrderRunGivesWhatItGivesAlone)
{
    const double pcr = std::numbers::pi * std::numbers::pi * kEI / (4 * kL * kL);
    const std::vector<std::vector<double>> factors = {{1.0, 1.0}, {1.0, 0.5}, {0.8, 1.0}};
    // The wind as a line load on every bar, or as its share in a point force inside every bar.
    auto run = [&](const std::vector<std::vector<double>>& combinations, bool pointLoads) {
        TRecordingMessageUi ui;
        TStoreGuard guard(8, 9, 0, 0);
        TRekenhart core(2, 0);
        for (int k = 0; k <= 8; ++k)
            core.AddNode(0, kL * k / 8, 0, 0);
        FixAll(core, 1);
        for (int k = 1; k <= 8; ++k) {
            Frame(core, k, k + 1, Prismatic(kA, kI));
            if (pointLoads)
                core.AddPointLoadOnBar(k, 2, 1, 0.3 * kL / 8, 0.3 * kL / 8, 0.3 * kL / 8, 4.0 * kL / 8, 0, 0, 0, 0, 0);
            else
                core.AddLineLoad(k, 2, 1, 0, 0, 4.0, 4.0, 0, 0, 0, 0, {});
        }
        core.AddNodeForce(9, 1, 0, -0.5 * pcr, 0, 0, 0, 0, 0, 0, 0);
        PlainGroup(core, 0, 1);
        PlainGroup(core, 1, 2);
        for (const auto& f : combinations)
            AddCombination(core, "C" + std::to_string(f[0]) + "/" + std::to_string(f[1]), f);
        SetSecondOrder(core);
        EXPECT_TRUE(core.RunStatic(false));
        EXPECT_TRUE(ui.Shown.empty());
        std::vector<std::array<double, 3>> results;
        for (int32_t c = 1; c <= static_cast<int32_t>(combinations.size()); ++c)
            results.push_back({Combination(c).GetBar(8)->GetDisplacement1(11), Combination(c).GetBar(1)->GetMy(1),
                               Combination(c).GetBar(4)->GetMy(6)});
        return results;
    };
    for (const bool pointLoads : {false, true}) {
        SCOPED_TRACE(pointLoads ? "point loads" : "line loads");
        const auto together = run(factors, pointLoads);
        ASSERT_EQ(together.size(), factors.size());
        for (size_t c = 0; c < factors.size(); ++c) {
            SCOPED_TRACE(c);
            const auto alone = run({factors[c]}, pointLoads);
            for (size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(together[c][k], alone[0][k], 1e-9 * std::fabs(alone[0][k])) << k;
        }
        // The wind at half its value sways the column by about half as much, a little more than half of the
        // first-order sway w L^4 / (8 EI) amplified.
        EXPECT_NEAR(together[1][0] / together[0][0], 0.5, 1e-9);
        EXPECT_GT(std::fabs(together[0][0]), 4.0 * std::pow(kL, 4) / (8 * kEI));
    }
}

TEST(TRekenhartIterationTest, EveryBoxOfAFailingSecondOrderRunSaysWhatFailed)
{
    // The boxes an engineer meets when a column is loaded beyond its buckling load: the negative bar
    // stiffness (with the element's number) and the failed solution; none of them may come up empty.
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    const int32_t language = CurrentLanguage;
    for (int32_t shownIn : {lngEnglish, lngDutch}) {
        CurrentLanguage = shownIn;
        TRecordingMessageUi ui;
        TStoreGuard guard(8, 9, 0, 0);
        const double pcr = std::numbers::pi * std::numbers::pi * kEI / (4 * kL * kL);
        TRekenhart core(1, 0);
        BuildColumn(core, 8, 10.0, 1.5 * pcr);
        core.SetSecondOrder(true);
        core.SetMaxIterations(8);
        core.SetNormalForceAccuracy(1e-6);
        EXPECT_FALSE(core.RunStatic(false));
        ASSERT_FALSE(ui.Shown.empty());
        for (const TMessageRequest& box : ui.Shown) {
            SCOPED_TRACE(box.Number);
            EXPECT_FALSE(box.Text.empty());
            EXPECT_EQ(box.Text.find("%d"), std::string::npos);
        }
        // The texts a second-order run shows in its other boxes and notes, with the places of the values
        // they are formatted with: the element, the load group's number and name.
        const struct {
            int Number;
            std::vector<std::string> Places;
        } texts[] = {{MsgNegativeBarStiffness, {"%d"}},
                     {MsgNegativeBarStiffnessCaption, {}},
                     {MsgIterationLimitGroup, {"%d", "%s"}},
                     {MsgIterating, {}},
                     {MsgIterationPass, {}},
                     {MsgTooManyCases, {"%d", "%s", "%d"}},
                     {MsgRunException, {}}};
        for (const auto& t : texts) {
            SCOPED_TRACE(t.Number);
            std::string text = GetLanguageText(0, t.Number, shownIn);
            EXPECT_FALSE(text.empty());
            for (const std::string& place : t.Places) {
                const size_t at = text.find(place);
                ASSERT_NE(at, std::string::npos) << place;
                text.erase(0, at + place.size());
            }
        }
    }
    CurrentLanguage = language;
}

TEST(TRekenhartIterationTest, SwayImperfectionAddsHorizontalForcesOnTheSideOfTheSway)
{
    // 100 kN down with 0.005: 0.5 kN sideways at the top, on the side of the first-order sway.
    for (double H : {1.0, -1.0}) {
        SCOPED_TRACE(H);
        TRecordingMessageUi ui;
        TStoreGuard guard(2, 3, 0, 0);
        TRekenhart core(1, 0);
        BuildColumn(core, 2, H, 100.0);
        core.SetImperfection(true, 0.005, 0.005);
        ASSERT_TRUE(core.RunStatic(false));
        const double expected = (H + std::copysign(0.5, H)) * kL * kL * kL / (3 * kEI);
        EXPECT_NEAR(Combination(1).GetBar(2)->GetDisplacement1(11), expected, 1e-9);
        EXPECT_NEAR(std::fabs(Combination(1).GetNode(1)->At(TResultatenKnoop::PosReactionX)), 1.5, 1e-6);
        EXPECT_EQ(core.CurrentImperfectionX(), 0.0); // taken out again after the combination
    }
}

// A bay 4 m wide and 4 m high on two clamped feet with a beam on top and two crossing diagonals. Diagonals:
// 1 the one from node 1 to node 4, 2 from node 2 to node 3, 3 both; tension-only when asked.
void BuildBay(TRekenhart& core, int diagonals, bool tensionOnly, bool bothDirections)
{
    core.AddNode(0, 0, 0, 0);
    core.AddNode(4, 0, 0, 0);
    core.AddNode(0, 4, 0, 0);
    core.AddNode(4, 4, 0, 0);
    FixAll(core, 1);
    FixAll(core, 2);
    const auto frame = Prismatic(kA, 1e-6), brace = Prismatic(1e-3, 1e-9);
    Frame(core, 1, 3, frame);
    Frame(core, 2, 4, frame);
    Frame(core, 3, 4, frame);
    if (diagonals & 1)
        Truss(core, 1, 4, brace, tensionOnly);
    if (diagonals & 2)
        Truss(core, 2, 3, brace, tensionOnly);
    core.AddNodeForce(3, 1, 50, 0, 0, 0, 0, 0, 0, 0, 0);
    PlainGroup(core, 0, 1);
    AddCombination(core, "Right", {1.0});
    if (bothDirections)
        AddCombination(core, "Left", {-1.0});
}

TEST(TRekenhartIterationTest, TensionOnlyBraceDropsItsCompressedDiagonal)
{
    // Each combination of the braced bay equals a run of the bay with only its stretched diagonal.
    std::vector<double> sway(2), reaction(2);
    for (int k = 0; k < 2; ++k) {
        TRecordingMessageUi ui;
        TStoreGuard guard(3, 4, 0, 0);
        TRekenhart alone(1, 0);
        BuildBay(alone, k == 0 ? 1 : 2, false, false);
        if (k == 1) {
            TCombinatie& c = alone.GetCombination(1);
            c.MaxFactor[0] = -1.0;
        }
        ASSERT_TRUE(alone.RunStatic(false));
        sway[k] = Combination(1).GetBar(3)->GetDisplacement1(1);
        ASSERT_NE(sway[k], 0.0);
        reaction[k] = Combination(1).GetNode(1)->At(TResultatenKnoop::PosReactionX + 1);
    }

    TRecordingMessageUi ui;
    TStoreGuard guard(3, 4, 0, 0);
    TRekenhart core(1, 0);
    BuildBay(core, 3, true, true);
    TRekenhart fresh(1, 0);
    BuildBay(fresh, 3, true, false);
    ASSERT_TRUE(core.RunStatic(false));
    EXPECT_TRUE(ui.Shown.empty());
    ASSERT_EQ(ModelResults->CombinationResults().Count(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Combination(k + 1).GetBar(3)->GetDisplacement1(1), sway[k], 1e-6 * std::fabs(sway[k]));
        EXPECT_NEAR(Combination(k + 1).GetNode(1)->At(TResultatenKnoop::PosReactionX + 1), reaction[k],
                    1e-6 * (1 + std::fabs(reaction[k])));
    }
    // Both diagonals are back in K: it equals a freshly assembled system term by term.
    ASSERT_TRUE(SolveAll(fresh));
    TSymmmMatrix& K = core.StiffnessSystem();
    TSymmmMatrix& F = fresh.StiffnessSystem();
    const size_t terms = static_cast<size_t>(K.RowCount()) * K.BandWidth();
    ASSERT_EQ(terms, static_cast<size_t>(F.RowCount()) * F.BandWidth());
    for (size_t t = 0; t < terms; ++t)
        ASSERT_NEAR(K.BandData()[t], F.BandData()[t], 1e-9 * (1.0 + std::fabs(F.BandData()[t]))) << t;
}

TEST(TRekenhartIterationTest, TensionOnlyDiagonalCarriesForceInTheCasesThatStretchIt)
{
    // The bay with both tension-only diagonals, pushed right in load case 1 and left in load case 2. Each
    // diagonal is zero only where it is compressed. Hand value: the diagonals (EA/L cos²45 = 18,562 kN/m)
    // are over 200 times stiffer in sway than the slender posts, so the stretched one takes nearly all of
    // the 50 kN: N = 50 / cos 45° = 70.71 kN, within 1 %.
    const double expected = 50.0 * std::numbers::sqrt2;
    auto build = [](TRekenhart& core, bool combinations) {
        BuildBay(core, 3, true, false);
        core.AddNodeForce(3, 2, -50, 0, 0, 0, 0, 0, 0, 0, 0);
        PlainGroup(core, 1, 2);
        if (combinations)
            AddCombination(core, "Left", {0.0, 1.0});
    };
    // Bar 4 runs from node 1 to node 4 (stretched by a push to the right), bar 5 from node 2 to node 3.
    struct Row {
        int32_t Bar, Case;
        bool Stretched;
    };
    const Row rows[] = {{4, 1, true}, {5, 1, false}, {4, 2, false}, {5, 2, true}};

    // Load cases of a solved system: every bar is in, the compressed one reads zero.
    {
        TRecordingMessageUi ui;
        TRekenhart core(2, 0);
        build(core, false);
        ASSERT_TRUE(SolveAll(core));
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "bar " << row.Bar << " case " << row.Case);
            TElementStationForces f{};
            core.ElementSectionForces(row.Bar, row.Case, f);
            if (row.Stretched)
                EXPECT_GT(f[0][svN], 0.0);
            else
                for (const auto& station : f)
                    EXPECT_EQ(station[svN], 0.0);
        }
    }

    // The static run: the combinations "Right" and "Left" drop the compressed diagonal, and the stored
    // series show the stretched one at the hand value along its whole length.
    TRecordingMessageUi ui;
    TStoreGuard guard(5, 4, 0, 0);
    TRekenhart core(2, 0);
    build(core, true);
    ASSERT_TRUE(core.RunStatic(false));
    ASSERT_EQ(ModelResults->CombinationResults().Count(), 2);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "bar " << row.Bar << " combination " << row.Case);
        const TResultatenStaaf* bar = Combination(row.Case).GetBar(row.Bar);
        ASSERT_NE(bar, nullptr);
        for (int32_t s : {1, 6, 11})
            if (row.Stretched)
                EXPECT_NEAR(bar->GetN(s), expected, 0.01 * expected);
            else
                EXPECT_EQ(bar->GetN(s), 0.0);
    }
}

// Wind from both sides as one load case at +1 and -1. With one tension-only diagonal no load case
// compresses it, yet the combination at -1 does: its forces and displacements must both be those of the
// bay without it. Hand values (H = 50 kN, bay 4 x 4 m):
// - stretched diagonal: truss sway by virtual work, H (2 Ld / EAd + h / EAp [+ L / EAb]) with the
//   diagonal carrying H sqrt 2 and a post H; the beam carries H only when the load at node 3 must reach
//   the diagonal's top at node 4 (push to the right); in parallel with the portal's bending stiffness;
// - no diagonal: the fixed-base portal with equal columns and beam (slope deflection, joint rotation
//   0.6 psi): sway H h^3 / (16.8 E Ic).
TEST(TRekenhartIterationTest, OneSidedDiagonalUnderWindFromBothSidesTakesOneConsistentState)
{
    constexpr double H = 50.0, h = 4.0, Ic = 1e-6;
    const double EAd = kSteelE * 1e-3, EAp = kSteelE * kA, Ld = h * std::numbers::sqrt2;
    const double portalStiffness = 16.8 * kSteelE * Ic / (h * h * h);
    const double rightTruss = 1.0 / (2 * Ld / EAd + h / EAp + h / EAp), leftTruss = 1.0 / (2 * Ld / EAd + h / EAp);
    const double right = H / (rightTruss + portalStiffness), left = H / (leftTruss + portalStiffness);
    const double bare = H / portalStiffness;
    // The diagonal's share of the storey shear, H sqrt 2 when the portal took none.
    const double rightForce = H * std::numbers::sqrt2 * rightTruss / (rightTruss + portalStiffness);
    const double leftForce = H * std::numbers::sqrt2 * leftTruss / (leftTruss + portalStiffness);
    struct Row {
        const char* name;
        int diagonals;
        int32_t combination;
        double sway, bar4, bar5; // bar 4 runs 1 -> 4, bar 5 2 -> 3 (only with both diagonals)
    };
    const Row rows[] = {
        {"X, right", 3, 1, right, rightForce, 0.0},
        {"X, left", 3, 2, -left, 0.0, leftForce},
        {"one diagonal, stretched", 1, 1, right, rightForce, 0.0},
        {"one diagonal, compressed", 1, 2, -bare, 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TRecordingMessageUi ui;
        TStoreGuard guard(row.diagonals == 3 ? 5 : 4, 4, 0, 0);
        TRekenhart core(1, 0);
        BuildBay(core, row.diagonals, true, true);
        ASSERT_TRUE(core.RunStatic(false));
        const TResultatenReeks& c = Combination(row.combination);
        EXPECT_NEAR(c.GetBar(3)->GetDisplacement1(1), row.sway, 5e-3 * std::fabs(row.sway));
        // Exactly one diagonal carries force, and only where the sway stretches it.
        const double expected[2] = {row.bar4, row.bar5};
        for (int32_t bar = 4; bar <= (row.diagonals == 3 ? 5 : 4); ++bar) {
            const TResultatenStaaf* r = c.GetBar(bar);
            ASSERT_NE(r, nullptr) << bar;
            EXPECT_NEAR(r->GetN(6), expected[bar - 4], 5e-3 * rightForce) << bar;
        }
    }
}

TEST(TRekenhartIterationTest, NoUpliftSupportLiftsOffAndTheClampCarriesTheLoad)
{
    // A cantilever of 4 m propped at its tip by a support that cannot pull: lifted by 10 kN it lets go,
    // pushed down by 10 kN it carries it all.
    constexpr double F = 10.0, L = 4.0;
    TRecordingMessageUi ui;
    TStoreGuard guard(2, 3, 0, 0);
    TRekenhart core(1, 0);
    core.AddNode(0, 0, 0, 0);
    core.AddNode(L / 2, 0, 0, 0);
    core.AddNode(L, 0, 0, 0);
    FixAll(core, 1);
    core.AddSupport(3, true, 0, -1, 0, 0, 0, 0, false);
    Frame(core, 1, 2, Prismatic(kA, kI));
    Frame(core, 2, 3, Prismatic(kA, kI));
    core.AddNodeForce(3, 1, 0, F, 0, 0, 0, 0, 0, 0, 0);
    PlainGroup(core, 0, 1);
    AddCombination(core, "Up", {1.0});
    AddCombination(core, "Down", {-1.0});
    ASSERT_TRUE(core.RunStatic(false));
    EXPECT_TRUE(ui.Shown.empty());
    // Lifted: a free cantilever, F L^3 / 3EI up; the prop shows no reaction, the clamp F and F L.
    const TResultatenReeks& up = Combination(1);
    EXPECT_NEAR(up.GetBar(2)->GetDisplacement2(11), F * L * L * L / (3 * kEI), 1e-6 * F * L * L * L / (3 * kEI));
    EXPECT_EQ(up.GetNode(3), nullptr);
    EXPECT_NEAR(std::fabs(up.GetNode(1)->At(TResultatenKnoop::PosReactionX + 1)), F, 1e-6);
    EXPECT_NEAR(std::fabs(up.GetNode(1)->At(TResultatenKnoop::PosMomentX + 2)), F * L, 1e-6);
    // Pushed down: the prop takes it all and the tip does not move.
    const TResultatenReeks& down = Combination(2);
    EXPECT_NEAR(down.GetBar(2)->GetDisplacement2(11), 0.0, 1e-9);
    ASSERT_NE(down.GetNode(3), nullptr);
    EXPECT_NEAR(std::fabs(down.GetNode(3)->At(TResultatenKnoop::PosReactionX + 1)), F, 1e-6);
}

TEST(TRekenhartIterationTest, AnAlternatingSupportEndsAtThePassLimitWithOneNote)
{
    // A tip support that may neither pull nor push, under an upward load: held, it pulls and is released;
    // released, the tip rises and it engages again. With the status window hidden nobody can press stop.
    TRecordingMessageUi ui;
    TStoreGuard guard(1, 2, 0, 0);
    TRekenhart core(1, 0);
    core.OwnStatus().SetHidden();
    core.AddNode(0, 0, 0, 0);
    core.AddNode(4, 0, 0, 0);
    FixAll(core, 1);
    core.AddSupport(2, true, 0, -1, 0, 0, 0, 0, true);
    Frame(core, 1, 2, Prismatic(kA, kI));
    core.AddNodeForce(2, 1, 0, 10, 0, 0, 0, 0, 0, 0, 0);
    PlainGroup(core, 0, 1);
    AddCombination(core, "Up", {1.0});
    ASSERT_TRUE(core.RunStatic(false));
    const std::string notes = core.OwnStatus().CollectedMessages();
    EXPECT_FALSE(notes.empty());
    EXPECT_EQ(notes.find("\n\r"), std::string::npos); // one note
    EXPECT_EQ(ModelResults->CombinationResults().Count(), 1);
}

// Answers stop from the moment the run reaches a step: the second progress area shown by the building of
// variant load cases, or the main bar set back to 0 for the expansion of the combinations.
class TStopAtStep : public TCalculationStatus {
public:
    explicit TStopAtStep(bool variants) : FVariants(variants) {}
    void ShowSecondArea(bool Show) override
    {
        FStopped = FStopped || (FVariants && Show);
        TCalculationStatus::ShowSecondArea(Show);
    }
    void SetBarPosition(TStatusBar Bar, int Position) override
    {
        FStopped = FStopped || (!FVariants && Bar == TStatusBar::Progress && Position == 0);
        TCalculationStatus::SetBarPosition(Bar, Position);
    }
    bool ContinueRun() override { return !FStopped && TCalculationStatus::ContinueRun(); }
    bool Stopped() const { return FStopped; }

private:
    bool FVariants;
    bool FStopped = false;
};

TEST(TRekenhartIterationTest, AStopWhileVariantsAreBuiltOrCombinationsExpandedFailsTheRun)
{
    // Variants of a pattern group are built one by one only when the run iterates (second order here);
    // the expansion is stopped in a first-order run.
    for (bool variants : {true, false}) {
        SCOPED_TRACE(variants);
        TRecordingMessageUi ui;
        TStoreGuard guard(2, 3, 0, 0);
        TRekenhart core(2, 0);
        TStopAtStep stopper(variants);
        core.SetStatusForm(&stopper);
        BuildColumn(core, 2, 10.0, 100.0);
        core.AddNodeForce(3, 2, 5.0, 0, 0, 0, 0, 0, 0, 0, 0);
        PatternGroup(core, 0, 2);
        core.GetCombination(1).GroupModes[0] = gkPatterns;
        core.GetCombination(1).MinFactor[0] = 0.0;
        core.SetSecondOrder(variants);
        core.SetMaxIterations(8);
        EXPECT_FALSE(core.RunStatic(false));
        EXPECT_TRUE(stopper.Stopped());
        ASSERT_EQ(ui.Shown.size(), 1u);
        EXPECT_EQ(ui.Shown[0].Number, MsgCalculationStopped);
        EXPECT_EQ(ModelResults->CombinationResults().Count(), 0);
    }
}

// A column whose two load cases (H sideways, P down at the top) act in on/off patterns, in second order.
// The caller reserves the room for the variants; a room counted too small (none, or fewer than the four
// patterns) must not let the variants run past it: the core makes the room it builds. The envelope is the
// worst of the four patterns, each analysed on its own as a plain combination.
TEST(TRekenhartIterationTest, PatternVariantsInSecondOrderFitWhateverRoomTheCallerCounted)
{
    const double H = 10.0, P = 400.0;
    auto build = [&](TRekenhart& core, bool patterns) {
        for (int k = 0; k <= 4; ++k)
            core.AddNode(0, kL * k / 4, 0, 0);
        FixAll(core, 1);
        for (int k = 1; k <= 4; ++k)
            Frame(core, k, k + 1, Prismatic(kA, kI));
        core.AddNodeForce(5, 1, H, 0, 0, 0, 0, 0, 0, 0, 0);
        core.AddNodeForce(5, 2, 0, -P, 0, 0, 0, 0, 0, 0, 0);
        SetSecondOrder(core);
        if (!patterns) {
            PlainGroup(core, 0, 1);
            PlainGroup(core, 1, 2);
            AddCombination(core, "none", {0.0, 0.0});
            AddCombination(core, "H", {1.0, 0.0});
            AddCombination(core, "P", {0.0, 1.0});
            AddCombination(core, "H + P", {1.0, 1.0});
            return;
        }
        PatternGroup(core, 0, 2);
        for (int32_t c : {1, 2}) {
            TLayoutBelastingsGeval caseLayout;
            caseLayout.Name = "W";
            core.SetLoadCaseLayout(c, caseLayout);
        }
        TCombinatie w;
        w.Name = "ULS";
        w.MaxFactor[0] = 1.0, w.MinFactor[0] = 0.0, w.PsiFactor[0] = 1.0;
        w.GroupModes[0] = gkPatterns;
        core.AddCombination(w);
    };
    // The top's sway and the base moment of the four patterns on their own.
    TRecordingMessageUi ui;
    TStoreGuard guard(4, 5, 0, 0);
    double sway[4], moment[4];
    {
        TRekenhart core(2, 0);
        build(core, false);
        ASSERT_TRUE(core.RunStatic(false));
        for (int32_t i = 0; i < 4; ++i) {
            sway[i] = Combination(i + 1).GetBar(4)->GetDisplacement1(11);
            moment[i] = Combination(i + 1).GetBar(1)->GetMz(1);
        }
    }
    // H alone sways H L^3 / 3EI; P makes it sway more; P alone on the straight column not at all.
    EXPECT_NEAR(sway[1], H * kL * kL * kL / (3 * kEI), 1e-3 * sway[1]);
    EXPECT_GT(sway[3], 1.1 * sway[1]);
    EXPECT_NEAR(sway[2], 0.0, 1e-9);
    ASSERT_TRUE(ui.Shown.empty());
    for (int32_t room : {0, 2, 4}) {
        SCOPED_TRACE(room);
        TRekenhart core(2, room);
        build(core, true);
        ASSERT_TRUE(core.RunStatic(false));
        EXPECT_TRUE(ui.Shown.empty());
        ASSERT_EQ(ModelResults->CombinationResults().Count(), 1);
        const TResultatenReeks& envelope = Combination(1);
        ASSERT_TRUE(envelope.IsEnvelope());
        EXPECT_NEAR(envelope.GetBarMax(4)->GetDisplacement1(11), *std::max_element(sway, sway + 4), 1e-9);
        EXPECT_NEAR(envelope.GetBar(4)->GetDisplacement1(11), *std::min_element(sway, sway + 4), 1e-9);
        EXPECT_NEAR(envelope.GetBarMax(1)->GetMz(1), *std::max_element(moment, moment + 4), 1e-6);
        EXPECT_NEAR(envelope.GetBar(1)->GetMz(1), *std::min_element(moment, moment + 4), 1e-6);
    }
}

// A portal whose right foot stands on a spring that cannot pull, with a tension-only diagonal from that
// foot to the top of the left post. Case 1 pushes the top to the right and lifts the right post, so the
// foot lets go and the diagonal is compressed; case 2 loads both posts down.
void BuildLiftingPortal(TRekenhart& core, bool lift, bool gravity)
{
    core.AddNode(0, 0, 0, 0);
    core.AddNode(4, 0, 0, 0);
    core.AddNode(0, 4, 0, 0);
    core.AddNode(4, 4, 0, 0);
    FixAll(core, 1);
    core.AddSupport(2, true, -1, 1e4, -1, -1, -1, 0, false);
    const auto frame = Prismatic(kA, kI);
    Frame(core, 1, 3, frame);
    Frame(core, 2, 4, frame);
    Frame(core, 3, 4, frame);
    Truss(core, 2, 3, Prismatic(1e-3, 1e-9), true);
    core.AddNodeForce(3, 1, 50, 0, 0, 0, 0, 0, 0, 0, 0);
    core.AddNodeForce(4, 1, 0, 100, 0, 0, 0, 0, 0, 0, 0);
    core.AddNodeForce(3, 2, 5, -200, 0, 0, 0, 0, 0, 0, 0);
    core.AddNodeForce(4, 2, 0, -200, 0, 0, 0, 0, 0, 0, 0);
    PlainGroup(core, 0, 1);
    PlainGroup(core, 1, 2);
    if (lift)
        AddCombination(core, "Lift", {1.0, 0.0});
    if (gravity)
        AddCombination(core, "Gravity", {0.0, 1.0});
    SetSecondOrder(core);
}

TEST(TRekenhartIterationTest, AfterSwitchingSupportAndBraceInSecondOrderTheSystemIsAsAssembled)
{
    TRecordingMessageUi ui;
    TStoreGuard guard(4, 4, 0, 0);
    TRekenhart alone(2, 0);
    BuildLiftingPortal(alone, false, true);
    ASSERT_TRUE(alone.RunStatic(false));
    const double gravitySway = Combination(1).GetBar(3)->GetDisplacement1(1);
    const double gravityReaction = Combination(1).GetNode(2)->At(TResultatenKnoop::PosReactionX + 1);
    ASSERT_NE(gravitySway, 0.0);

    TRekenhart core(2, 0);
    BuildLiftingPortal(core, true, true);
    TRekenhart fresh(2, 0);
    BuildLiftingPortal(fresh, false, false);
    ASSERT_TRUE(core.RunStatic(false));
    EXPECT_TRUE(ui.Shown.empty());
    // Lift: the right foot has let go and the diagonal carries nothing.
    const TResultatenReeks& lift = Combination(1);
    const TResultatenKnoop* foot = lift.GetNode(2);
    ASSERT_NE(foot, nullptr); // it still holds sideways
    EXPECT_EQ(foot->At(TResultatenKnoop::PosReactionX + 1), 0.0);
    EXPECT_GT(lift.GetBar(2)->GetDisplacement2(1), 1e-4); // risen off its spring
    EXPECT_EQ(lift.GetBar(4)->GetN(1), 0.0);
    // Gravity after it equals its own run.
    const TResultatenReeks& gravity = Combination(2);
    EXPECT_NEAR(gravity.GetBar(3)->GetDisplacement1(1), gravitySway, 1e-9 * (1 + std::fabs(gravitySway)));
    EXPECT_NEAR(gravity.GetNode(2)->At(TResultatenKnoop::PosReactionX + 1), gravityReaction, 1e-6);
    // And the band is the first-order band, entry by entry.
    ASSERT_TRUE(SolveAll(fresh));
    TSymmmMatrix& K = core.StiffnessSystem();
    TSymmmMatrix& F = fresh.StiffnessSystem();
    const size_t terms = static_cast<size_t>(K.RowCount()) * K.BandWidth();
    ASSERT_EQ(terms, static_cast<size_t>(F.RowCount()) * F.BandWidth());
    for (size_t t = 0; t < terms; ++t)
        ASSERT_NEAR(K.BandData()[t], F.BandData()[t], 1e-9 * (1.0 + std::fabs(F.BandData()[t]))) << t;
}

// A lateral line load on a compressed column. The axial force amplifies the column's moments, never the load
// the column carries to its supports: the lateral reactions add up to q L in second order as in first.
//  - Clamped at both ends (the head held sideways and against turning, free to shorten), one bar: the end
//    moments are q L^2 / 12 psi(u), psi = 3 (tan u - u) / (u^2 tan u), u = (L / 2) sqrt(P / EI). With
//    L = 5 m, EI = 17548 kNm2, P = 0.3 pi^2 EI / L^2 = 2078.3 kN: u = 0.8604, psi = 1.0531 and, for
//    q = 4 kN/m, M = 8.333 x 1.0531 = 8.776 kNm at both ends; each end takes q L / 2 = 10 kN.
//  - A cantilever (P = 0.3 of its buckling load pi^2 EI / (4 L^2), 519.56 kN, k L = 0.8604): the exact
//    beam-column w = A + B x + C cos kx + D sin kx + q x^2 / (2P) with w(0) = w'(0) = 0, no moment and no
//    transverse force at the head gives B = -qL/P, D = qL/(Pk), C = (q/(Pk^2) - D sin kL) / cos kL, A = -C:
//    head sway 25.12 mm (17.81 first order), base moment q L^2 / 2 + P delta = 63.05 kNm (50.0 first
//    order). One bar or eight.
TEST(TRekenhartIterationTest, ALineLoadOnACompressedColumnKeepsItsTotalAndTakesTheBeamColumnMoments)
{
    const double q = 4.0;
    struct TCase {
        const char* Name;
        bool HeadGuided; // held sideways and against turning: clamped at both ends
        int Bars;
        double P, BaseMoment, EndShare;
    };
    const double pe = std::numbers::pi * std::numbers::pi * kEI / (kL * kL);
    const double guidedP = 0.3 * pe, cantileverP = 0.3 * pe / 4;
    // Clamped both ends: the closed form above.
    const double u = kL / 2 * std::sqrt(guidedP / kEI);
    const double psi = 3 * (std::tan(u) - u) / (u * u * std::tan(u));
    const double clampedMoment = q * kL * kL / 12 * psi;
    ASSERT_NEAR(clampedMoment, 8.776, 0.001);
    // Cantilever: the exact beam-column.
    const double k = std::sqrt(cantileverP / kEI), kLength = k * kL;
    const double B = -q * kL / cantileverP, D = q * kL / (cantileverP * k);
    const double C = (q / (cantileverP * k * k) - D * std::sin(kLength)) / std::cos(kLength), A = -C;
    const double delta = A + B * kL + C * std::cos(kLength) + D * std::sin(kLength) + q * kL * kL / (2 * cantileverP);
    const double cantileverMoment = q * kL * kL / 2 + cantileverP * delta;
    ASSERT_NEAR(delta, 0.02512, 0.00001);
    ASSERT_NEAR(cantileverMoment, 63.05, 0.01);
    for (const TCase& c : {TCase{"clamped at both ends, one bar", true, 1, guidedP, clampedMoment, 0.5},
                           TCase{"cantilever, one bar", false, 1, cantileverP, cantileverMoment, 1.0},
                           TCase{"cantilever, eight bars", false, 8, cantileverP, cantileverMoment, 1.0}}) {
        SCOPED_TRACE(c.Name);
        TRecordingMessageUi ui;
        TStoreGuard guard(c.Bars, c.Bars + 1, 0, 0);
        TRekenhart core(1, 0);
        for (int n = 0; n <= c.Bars; ++n)
            core.AddNode(0, kL * n / c.Bars, 0, 0);
        FixAll(core, 1);
        const int32_t head = c.Bars + 1;
        if (c.HeadGuided)
            core.AddSupport(head, false, -1, 0, -1, -1, -1, -1, false);
        for (int n = 1; n <= c.Bars; ++n) {
            Frame(core, n, n + 1, Prismatic(kA, kI));
            core.AddLineLoad(n, 1, 1, 0, 0, q, q, 0, 0, 0, 0, {});
        }
        core.AddNodeForce(head, 1, 0, -c.P, 0, 0, 0, 0, 0, 0, 0);
        PlainGroup(core, 0, 1);
        AddCombination(core, "ULS", {1.0});
        SetSecondOrder(core);
        ASSERT_TRUE(core.RunStatic(false));
        EXPECT_TRUE(ui.Shown.empty());

        const TResultatenReeks& r = Combination(1);
        const double baseRx = r.GetNode(1)->At(TResultatenKnoop::PosReactionX);
        const double headRx = c.HeadGuided ? r.GetNode(head)->At(TResultatenKnoop::PosReactionX) : 0.0;
        EXPECT_NEAR(std::fabs(baseRx + headRx), q * kL, 1e-9 * q * kL);
        EXPECT_NEAR(std::fabs(baseRx), c.EndShare * q * kL, 1e-9 * q * kL);
        // The bar's own shear at its foot is the reaction: the shear line keeps the load's total too.
        EXPECT_NEAR(std::fabs(r.GetBar(1)->GetVz(1)), std::fabs(baseRx), 1e-6 * q * kL);
        // The moments of the beam-column, at the foot from the support and from the bar.
        const double base = std::fabs(r.GetNode(1)->At(TResultatenKnoop::PosMomentX + 2));
        EXPECT_NEAR(base, c.BaseMoment, 0.005 * c.BaseMoment);
        EXPECT_NEAR(std::fabs(r.GetBar(1)->GetMy(1)), base, 1e-6 * base);
        if (c.HeadGuided) {
            const double top = std::fabs(r.GetNode(head)->At(TResultatenKnoop::PosMomentX + 2));
            EXPECT_NEAR(top, c.BaseMoment, 0.005 * c.BaseMoment);
        } else {
            EXPECT_NEAR(r.GetBar(c.Bars)->GetDisplacement1(11), delta, 0.005 * delta);
        }
    }
}

// A column along Y standing on node 1, held sideways at its head and free to shorten there, compressed by
// P at its head, clamped or pinned at each end, its bars at `angle`; `load` puts the loads across it on
// the column of `bars` bars. What the run gives at the ends and at the height `at` (a node of the division
// or a station of the bar that holds it), and the sideways reactions together.
struct TCompressedColumn {
    double Base = 0.0, Head = 0.0, At = 0.0, DeflectionAt = 0.0, Reactions = 0.0;
};
TCompressedColumn RunCompressedColumn(int bars, bool clampedBase, bool clampedHead, double P, double at, double angle,
                                      const std::function<void(TRekenhart&)>& load)
{
    TRecordingMessageUi ui;
    TStoreGuard guard(bars, bars + 1, 0, 0);
    TRekenhart core(1, 0);
    for (int n = 0; n <= bars; ++n)
        core.AddNode(0, kL * n / bars, 0, 0);
    const int32_t head = bars + 1;
    core.AddSupport(1, false, -1, -1, -1, -1, -1, clampedBase ? -1 : 0, false);
    core.AddSupport(head, false, -1, 0, -1, -1, -1, clampedHead ? -1 : 0, false);
    for (int n = 1; n <= bars; ++n) {
        int32_t start = n, end = n + 1;
        core.AddFrameBar(n, n + 1, angle, 0.0, 0.0, Prismatic(kA, kI), false, kNoSprings, false, kNoSprings, start, end,
                         {});
        core.AddEdge(start, end);
    }
    load(core);
    core.AddNodeForce(head, 1, 0, -P, 0, 0, 0, 0, 0, 0, 0);
    PlainGroup(core, 0, 1);
    AddCombination(core, "ULS", {1.0});
    SetSecondOrder(core);
    TCompressedColumn r;
    if (!core.RunStatic(false)) {
        ADD_FAILURE() << "the run failed";
        return r;
    }
    EXPECT_TRUE(ui.Shown.empty());
    const double l = kL / bars, onNode = std::round(at / l);
    int32_t bar = static_cast<int32_t>(onNode), station = 11;
    if (std::fabs(at - onNode * l) > 1e-9) {
        bar = static_cast<int32_t>(std::floor(at / l)) + 1;
        station = static_cast<int32_t>(std::lround((at - (bar - 1) * l) / l * 10)) + 1;
        EXPECT_NEAR((bar - 1) * l + (station - 1) * l / 10, at, 1e-9) << "read on a station";
    }
    const TResultatenReeks& s = Combination(1);
    r.Base = std::fabs(s.GetNode(1)->At(TResultatenKnoop::PosMomentX + 2));
    r.Head = std::fabs(s.GetNode(head)->At(TResultatenKnoop::PosMomentX + 2));
    // The bar bends about local y at angle 0 and about local z turned a quarter; the other is 0.
    r.At = std::hypot(s.GetBar(bar)->GetMy(station), s.GetBar(bar)->GetMz(station));
    r.DeflectionAt = std::fabs(s.GetBar(bar)->GetDisplacement1(station));
    r.Reactions =
        s.GetNode(1)->At(TResultatenKnoop::PosReactionX) + s.GetNode(head)->At(TResultatenKnoop::PosReactionX);
    return r;
}

// The sideways point force Q at the height a: on a node where the division puts one there (as the load on
// the start of the bar above it), else inside the bar that holds it.
void PutPointLoad(TRekenhart& core, int bars, double a, double Q, double M = 0.0)
{
    const double l = kL / bars;
    const double onNode = std::round(a / l);
    const bool node = std::fabs(a - onNode * l) < 1e-9;
    const int32_t bar = node ? static_cast<int32_t>(onNode) + 1 : static_cast<int32_t>(std::floor(a / l)) + 1;
    const double x = node ? 0.0 : a - (bar - 1) * l;
    core.AddPointLoadOnBar(bar, 1, 1, x, x, x, Q, 0, 0, 0, 0, M);
}

// A sideways load growing linearly from q1 at the height s to q2 at e, on each bar of the division as the
// share of it that bar holds.
void PutStretch(TRekenhart& core, int bars, double s, double e, double q1, double q2)
{
    const double l = kL / bars;
    const auto q = [&](double y) { return q1 + (q2 - q1) * (y - s) / (e - s); };
    for (int n = 1; n <= bars; ++n) {
        const double y0 = (n - 1) * l, y1 = n * l, from = std::max(s, y0), to = std::min(e, y1);
        if (to - from > 1e-12)
            core.AddLineLoad(n, 1, 1, from - y0, y1 - to, q(from), q(to), 0, 0, 0, 0, {});
    }
}

struct TPointLoadedColumn {
    double Base = 0.0, Head = 0.0, AtLoad = 0.0, DeflectionAtLoad = 0.0;
};
TPointLoadedColumn RunPointLoadedColumn(int bars, bool clampedBase, bool clampedHead, double a, double Q, double P,
                                        double angle = 0.0)
{
    const TCompressedColumn c = RunCompressedColumn(bars, clampedBase, clampedHead, P, a, angle,
                                                    [&](TRekenhart& core) { PutPointLoad(core, bars, a, Q); });
    // The column carries Q to its supports in second order as in first.
    EXPECT_NEAR(std::fabs(c.Reactions), std::fabs(Q), 1e-9 * std::fabs(Q));
    return {c.Base, c.Head, c.At, c.DeflectionAt};
}

// A point load inside a compressed bar gets the beam-column's moments, as a line load does. Three bars, the
// load at midspan in the middle of the second, against Timoshenko and Gere's closed forms with
// u = (L / 2) sqrt(P / EI):
//  - pinned at both ends: midspan moment Q L / 4 tan(u) / u and deflection Q L^3 / (48 EI) 3 (tan u - u) / u^3
//    (the bar's equation E I w'''' + P w'' = 0 on each half, w = w'' = 0 at the ends, w' = 0 at midspan
//    and the shear Q / 2 there). u = 1: P = 4 EI / L^2 = 2807.6 kN, 0.41 of the Euler load; tan(1) = 1.5574.
//  - clamped at both ends: end and midspan moments Q L / 8 2 (1 - cos u) / (u sin u) (each half a bar of
//    L / 2 held square at both ends under the shear Q / 2: (Q / 2k) tan(kL/4)). u = 1.5: P = 9 EI / L^2,
//    0.23 of the clamped bar's buckling load; the factor is 1.2421.
//  - no compression: the first-order Q L / 4 and Q L / 8.
// Each with the bars at angle 0 and turned a quarter, so that both bending planes of the bar are held. With
// the clamping moments of the load left at their first-order values the clamped bar's moment at the load
// comes out 1.3 % short; with the moments inside the bars taken as the line between their end moments,
// 9 % (clamped) and 5 % (pinned).
TEST(TRekenhartIterationTest, APointLoadInsideACompressedBarTakesTheBeamColumnMoments)
{
    const double Q = 20.0;
    const auto compression = [](double u) { return 4 * u * u * kEI / (kL * kL); };
    const auto pinnedFactor = [](double u) { return std::tan(u) / u; };
    const auto clampedFactor = [](double u) { return 2 * (1 - std::cos(u)) / (u * std::sin(u)); };
    ASSERT_NEAR(pinnedFactor(1.0), 1.557408, 1e-6);
    ASSERT_NEAR(clampedFactor(1.5), 1.242129, 1e-6);
    struct TCase {
        const char* Name;
        bool Clamped;
        double u;
    };
    for (const double angle : {0.0, std::numbers::pi / 2})
        for (const TCase& c :
             {TCase{"pinned", false, 1.0}, TCase{"clamped", true, 1.5}, TCase{"pinned, no compression", false, 0.0},
              TCase{"clamped, no compression", true, 0.0}}) {
            SCOPED_TRACE(std::string(c.Name) + (angle != 0.0 ? ", turned" : ""));
            const double u = c.u, P = compression(u);
            const TPointLoadedColumn r = RunPointLoadedColumn(3, c.Clamped, c.Clamped, kL / 2, Q, P, angle);
            if (c.Clamped) {
                const double M = Q * kL / 8 * (u > 0 ? clampedFactor(u) : 1.0);
                EXPECT_NEAR(r.Base, M, 0.005 * M);
                EXPECT_NEAR(r.Head, M, 0.005 * M);
                EXPECT_NEAR(r.AtLoad, M, 0.005 * M);
            } else {
                const double M = Q * kL / 4 * (u > 0 ? pinnedFactor(u) : 1.0);
                const double w = Q * kL * kL * kL / (48 * kEI) * (u > 0 ? 3 * (std::tan(u) - u) / (u * u * u) : 1.0);
                EXPECT_NEAR(r.AtLoad, M, 0.005 * M);
                EXPECT_NEAR(r.DeflectionAtLoad, w, 0.005 * w);
            }
        }
}

// Off the centre the load inside a bar gives what a fine division with the load on a node gives (which
// holds the beam-column to a fraction of a per mille), and both the exact beam-column: a column clamped at
// its foot and pinned at its head, compressed to 0.4 of its pinned Euler load, the load at 0.3 L inside the
// first of two bars (at 0.6 of its length) and on a node of forty. With the clamping moments of the load
// left at their first-order values the two bars' moments at the foot and at the load come out 0.7 % and
// 1.6 % short.
TEST(TRekenhartIterationTest, AnOffCentrePointLoadInsideACompressedBarMatchesAFineDivision)
{
    const double Q = 20.0, a = 0.3 * kL;
    const double P = 0.4 * std::numbers::pi * std::numbers::pi * kEI / (kL * kL);
    const TPointLoadedColumn coarse = RunPointLoadedColumn(2, true, false, a, Q, P);
    const TPointLoadedColumn fine = RunPointLoadedColumn(40, true, false, a, Q, P);
    const TBeamColumn exact(kL, kEI, P, a, Q, 0.0, true, false);
    const double base = std::fabs(exact.Moment(0.0)), atLoad = std::fabs(exact.Moment(a));
    const double w = std::fabs(exact.Deflection(a));
    EXPECT_NEAR(fine.Base, base, 0.001 * base);
    EXPECT_NEAR(fine.AtLoad, atLoad, 0.001 * atLoad);
    EXPECT_NEAR(fine.DeflectionAtLoad, w, 0.001 * w);
    EXPECT_NEAR(coarse.Base, fine.Base, 0.005 * fine.Base);
    EXPECT_NEAR(coarse.AtLoad, fine.AtLoad, 0.005 * fine.AtLoad);
    EXPECT_NEAR(coarse.DeflectionAtLoad, fine.DeflectionAtLoad, 0.005 * fine.DeflectionAtLoad);
    EXPECT_NEAR(coarse.Head, 0.0, 1e-6 * base);
}

// Every kind of load across a compressed bar, inside one of two bars, gives what a division into forty
// bars gives with the same loads on them: a point force and a point moment (there on a node), a uniform load
// over the length, a trapezoid on a stretch, and a difference of temperature across the section (whose
// clamped bar stays straight, so that the compression adds nothing to its clamping moments). The column of
// the test above, clamped at its foot and pinned at its head, at 0.4 of its pinned Euler load; read at the
// foot and at 0.2 L, a station of the lower bar and a node of the fine division.
TEST(TRekenhartIterationTest, EveryKindOfBarLoadOnACompressedBarMatchesAFineDivision)
{
    const double P = 0.4 * std::numbers::pi * std::numbers::pi * kEI / (kL * kL), at = 0.2 * kL;
    struct TKind {
        const char* Name;
        std::function<void(TRekenhart&, int, bool)> Put; // the core, its bars, the bars turned
    };
    const TKind kinds[] = {
        {"point force at 0.3 L", [](TRekenhart& core, int bars, bool) { PutPointLoad(core, bars, 0.3 * kL, 20.0); }},
        {"point moment at 0.3 L",
         [](TRekenhart& core, int bars, bool) { PutPointLoad(core, bars, 0.3 * kL, 0.0, 10.0); }},
        {"uniform over the length",
         [](TRekenhart& core, int bars, bool) { PutStretch(core, bars, 0.0, kL, 4.0, 4.0); }},
        {"trapezoid from 0.1 L to 0.4 L",
         [](TRekenhart& core, int bars, bool) { PutStretch(core, bars, 0.1 * kL, 0.4 * kL, 2.0, 12.0); }},
        {"temperature difference across the section",
         [](TRekenhart& core, int bars, bool turned) {
             // Bending about local y at angle 0, about local z turned a quarter.
             for (int n = 1; n <= bars; ++n)
                 core.AddTemperatureLoad(n, 1, 0.0, turned ? 20.0 : 0.0, turned ? 0.0 : 20.0);
         }},
    };
    for (const double angle : {0.0, std::numbers::pi / 2})
        for (const TKind& kind : kinds) {
            SCOPED_TRACE(std::string(kind.Name) + (angle != 0.0 ? ", turned" : ""));
            const auto run = [&](int bars) {
                return RunCompressedColumn(bars, true, false, P, at, angle,
                                           [&](TRekenhart& core) { kind.Put(core, bars, angle != 0.0); });
            };
            const TCompressedColumn coarse = run(2), fine = run(40);
            // Moments to 0.5 % of the larger one: the one at 0.2 L is near its turning point for some loads.
            const double scale = std::max(fine.Base, fine.At);
            ASSERT_GT(scale, 1.0);
            EXPECT_NEAR(coarse.Base, fine.Base, 0.005 * scale);
            EXPECT_NEAR(coarse.At, fine.At, 0.005 * scale);
            EXPECT_NEAR(coarse.DeflectionAt, fine.DeflectionAt, 0.005 * fine.DeflectionAt);
            EXPECT_NEAR(coarse.Reactions, fine.Reactions, 1e-6 * (1.0 + std::fabs(fine.Reactions)));
        }
}

// Equal and opposite end moments M0 bend a pinned bar into single curvature; an axial force P changes the
// moment at midspan to M0 / cos(u) in compression and M0 / cosh(u) in tension, u = (L / 2) sqrt(|P| / EI)
// (the bar's equation E I w'' = -M0 - P w with w = 0 at both ends). One bar, read at its middle station:
// with u = 0.5 the compression gives sec(0.5) = 1.1395 (the bar's geometric stiffness and its bow to 0.3 %;
// the line between the end moments alone would stay at M0, 12 % short). A bar in tension keeps that line,
// above the exact 0.8868 M0: the cubic bow would overstate the relief of a large tension.
TEST(TRekenhartIterationTest, TheCompressionActsOnTheBowOfABarBetweenItsEnds)
{
    const double M0 = 10.0, u = 0.5, P = 4 * u * u * kEI / (kL * kL);
    ASSERT_NEAR(1 / std::cos(u), 1.139494, 1e-6);
    ASSERT_NEAR(1 / std::cosh(u), 0.886819, 1e-6);
    for (const double angle : {0.0, std::numbers::pi / 2}) {
        SCOPED_TRACE(angle);
        const auto run = [&](double compression) {
            return RunCompressedColumn(1, false, false, compression, kL / 2, angle, [&](TRekenhart& core) {
                core.AddNodeForce(1, 1, 0, 0, 0, 0, 0, M0, 0, 0, 0);
                core.AddNodeForce(2, 1, 0, 0, 0, 0, 0, -M0, 0, 0, 0);
            });
        };
        const TCompressedColumn compressed = run(P), stretched = run(-P);
        EXPECT_NEAR(compressed.At, M0 / std::cos(u), 0.005 * M0 / std::cos(u));
        EXPECT_NEAR(stretched.At, M0, 1e-6 * M0);
    }
}

} // namespace
} // namespace veltrik::test
