// The analysis driver end to end: from the tables to published results, and the ways a run stops.

#include "AnalysisDriverFixture.h"
#include "RunWindowFixtures.h"
#include "EnglishTexts.h"
#include "codes/CheckFixtures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "mainwindow/AnalysisFeed.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/TResultatenGrenstoestanden.h"
#include "base/BlockFile.h"
#include "codes/MomentDiagram.h"
#include "files/ProjectFile.h"
#include "mainwindow/AnalysisRunChecks.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/MainFormRefresh.h"
#include "base/LanguageTable.h"
#include "model/SelectionCounts.h"
#include "model/NationalCodeDefaults.h"
#include "model/FileState.h"
#include "model/TCombinationGenerator.h"
#include "base/MessageTexts.h"
#include "design/DesignRunProgress.h"
#include <functional>
#include "platform/RunMonitor.h"

namespace veltrik::test {

namespace {

constexpr double E = 2.1e8;   // kN/m2
constexpr double I = 8e-5;    // m4 (8e7 mm4)
constexpr double L = 4.0;     // m
constexpr double P = 10.0;    // kN
constexpr double W = 2.0;     // kN/m: stored weight 200
constexpr double Tol = 1e-6;

// A cantilever of two bars along x, fixed at x = 0: its tip is node 3.
void BuildCantilever()
{
    AddModelNode(0, 0, 0);
    AddModelNode(L / 2, 0, 0);
    AddModelNode(L, 0, 0);
    Fix(1);
    TTestSection s;
    s.G = W * 100;
    AddBar(1, 2, s);
    AddBar(2, 3, s);
}

} // namespace

TEST_F(AnalysisDriverTest, CantileverUnderSelfWeightAndTipLoadGivesTheClosedFormDeflections)
{
    BuildCantilever();
    AddNodeLoad(3, 1, 'p', 0, P, 0); // 10 kN downwards
    LoadGroupTable[1].SetName("Q");
    AddCombination("G", {{0, 1.0}});
    AddCombination("G + 1.5 Q", {{0, 1.0}, {1, 1.5}});

    RunAnalysis(Headless());

    ASSERT_TRUE(ResultsAvailable);
    EXPECT_FALSE(CheckResultsAvailable);
    ASSERT_EQ(ModelResults->CombinationResults().Count(), 2);
    // Cantilever tip: w L^4 / (8 E I) under a uniform load, P L^3 / (3 E I) under a tip load.
    const double selfWeight = W * std::pow(L, 4) / (8 * E * I);
    const double tipLoad = P * std::pow(L, 3) / (3 * E * I);
    EXPECT_NEAR(BarDisplacementY(1, 2, 11), -selfWeight, Tol);
    EXPECT_NEAR(BarDisplacementY(2, 2, 11), -(selfWeight + 1.5 * tipLoad), Tol);
    // The support carries the whole load; a reaction is the force of the structure on its support.
    EXPECT_NEAR(ReactionY(2, 1), -(W * L + 1.5 * P), 1e-6);
    EXPECT_GE(AnalyseModel->SeriesNameCount(), 2);
    EXPECT_TRUE(Ui.Shown.empty());
}

// The simplest beam as the support buttons make it: a pin (x, y, z) and a roller (y, z) in the plane XY,
// five restrained freedoms; the run holds the sixth, the beam's turn about its own axis, with its
// temporary springs. Under its self weight w: w L / 2 at each support and w L^2 / 8 at midspan.
TEST_F(AnalysisDriverTest, ABeamOnAPinAndARollerIsAnalysed)
{
    constexpr double span = 6.0;
    AddModelNode(0, 0, 0);
    AddModelNode(span, 0, 0);
    for (int k : {0, 1, 2})
        NodeTable[1]->Support[static_cast<size_t>(k)] = SupportRestrained;
    for (int k : {1, 2})
        NodeTable[2]->Support[static_cast<size_t>(k)] = SupportRestrained;
    TTestSection s;
    s.G = W * 100;
    AddBar(1, 2, s);
    AddCombination("G", {{0, 1.0}});

    RunAnalysis(Headless());

    ASSERT_TRUE(ResultsAvailable);
    EXPECT_TRUE(Ui.Shown.empty());
    const TResultatenStaaf* bar = CombinationSeriesOf(1).GetBar(1);
    ASSERT_NE(bar, nullptr);
    const double midspan = std::max(std::fabs(bar->GetMy(6)), std::fabs(bar->GetMz(6)));
    EXPECT_NEAR(midspan, W * span * span / 8, 1e-6);
    EXPECT_NEAR(std::fabs(ReactionY(1, 1)), W * span / 2, 1e-6);
    EXPECT_NEAR(std::fabs(ReactionY(1, 2)), W * span / 2, 1e-6);
    // The temporary springs are gone after the run.
    EXPECT_EQ(NodeTable[1]->Support[3], 0.0);
    EXPECT_EQ(NodeTable[2]->Support[3], 0.0);
}

namespace {

// A bar of 6 m on a hinge and a roller, IPE 300 (A 53.81 cm2, Iy 8356 cm4, 42.2 kg/m), and the EN 1990
// factors of its groups: self weight "G", imposed load "Imposed" (category B).
constexpr double kBeamSpan = 6.0;
constexpr double kBeamIpeWeight = 42.2 * 9.80665 / 1000; // kN/m
void BuildIpeBeamOnHingeAndRoller()
{
    AddModelNode(0, 0, 0);
    AddModelNode(kBeamSpan, 0, 0);
    for (int k : {0, 1, 2})
        NodeTable[1]->Support[static_cast<size_t>(k)] = SupportRestrained;
    for (int k : {1, 2})
        NodeTable[2]->Support[static_cast<size_t>(k)] = SupportRestrained;
    TTestSection s;
    s.Name = "IPE 300";
    s.A = 5381;
    s.Iy = 8.356e7;
    s.Iz = 6.04e6;
    s.G = kBeamIpeWeight * 100;
    AddBar(1, 2, s);
    const auto group = [](int32_t g, const char* name, double gammaMax, double gammaMin, double serviceMin,
                          double psi0, double psi1, double psi2) {
        LastCC& e = LoadGroupTable[g];
        e.SetName(name);
        e.GammaUnfavourable = gammaMax;
        e.GammaFavourable = gammaMin;
        e.ServiceFactor = 1.0;
        e.ExtraFactor = serviceMin;
        e.Psi0 = psi0;
        e.Psi1 = psi1;
        e.Psi2 = psi2;
    };
    group(0, "G", 1.35, 1.0, 1.0, 1.0, 1.0, 1.0);
    group(1, "Imposed", 1.5, 0.0, 0.0, 0.7, 0.5, 0.3);
}

// The largest midspan moment of all combination series (both bounds of an envelope).
double LargestMidspanMoment()
{
    double largest = 0.0;
    const TResultatenLastenReeksen& series = ModelResults->CombinationResults();
    for (int32_t i = 1; i <= series.Count(); ++i)
        if (const TResultatenReeks* s = series.GetSeries(i, false))
            for (const TResultatenStaaf* bar : {s->GetBar(1), s->IsEnvelope() ? s->GetBarMax(1) : nullptr})
                if (bar)
                    largest = std::max({largest, std::fabs(bar->GetMy(6)), std::fabs(bar->GetMz(6))});
    return largest;
}

} // namespace

// The combinations were made by code while the bar carried its self weight alone (as a design run makes
// them at its start); then 10 kN/m imposed. No way into a run leaves the imposed load out in silence: the
// combinations made by code are made again, with a word naming the group, and the run then gives by hand
// M_Ed = (1.35 g + 1.5 q) L^2 / 8 = 70.0 kNm (not 1.35 g L^2 / 8 = 2.5 kNm).
TEST_F(AnalysisDriverTest, ARunMakesTheCombinationsMadeByCodeAgainForALoadedGroupTheyLeaveOut)
{
    constexpr double q = 10.0;
    const double handMoment = (1.35 * kBeamIpeWeight + 1.5 * q) * kBeamSpan * kBeamSpan / 8;
    ASSERT_NEAR(handMoment, 70.0, 0.05);
    InstallAnalysisDriver();
    struct TCase {
        const char* Name;
        std::function<void()> Run;
    };
    const TCase cases[] = {
        {"F9, through the analysis dialog", [] { RunAnalysisCommand(false); }},
        {"a member check or design run missing its analysis", [] { RunAnalysisForDesign(nullptr); }},
        {"a run without the dialog", [] { RunAnalysis(Headless()); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        ResetNationalCodeDefaults();
        Ui.Clear();
        SetAnalysisTypeDialogHook([](TAnalysisTypeChoice&) { return true; });
        BuildIpeBeamOnHingeAndRoller();
        TCombinationGenerator(*CurrentCombinaties).RegenerateDefault();
        const auto ownFactors = AddCombination("Own check", {{0, 1.1}}).MaxFactor;
        AddBarLoad(1, 1, 'Y', 0, 0, q, q); // downwards, as the self weight

        c.Run();

        ASSERT_TRUE(ResultsAvailable);
        EXPECT_TRUE(Ui.WasShown(mtxLoadGroupsRemade));
        EXPECT_FALSE(Ui.WasShown(mtxLoadGroupsLeftOut));
        EXPECT_TRUE(Ui.TextWasShown("\"Imposed\""));
        EXPECT_NEAR(LargestMidspanMoment(), handMoment, 1e-3 * handMoment);
        // The engineer's combination stays as it was.
        int32_t owns = 0;
        for (const auto& comb : CurrentCombinaties->StaticCombinations)
            if (comb->Name == "Own check") {
                ++owns;
                EXPECT_EQ(comb->MaxFactor, ownFactors);
            }
        EXPECT_EQ(owns, 1);
        // The next run finds nothing left out and says nothing.
        Ui.Clear();
        RunAnalysis(Headless());
        EXPECT_TRUE(Ui.Shown.empty());
    }
    SetAnalysisTypeDialogHook(nullptr);
    ResetNationalCodeDefaults();
}

// A beam of two spans of 4 m on a pin and two rollers under q = 10 kN/m on each span apart: loaded both
// spans, the supports carry 3qL/8 = 15, 5qL/4 = 50, 15 kN; one span, 7qL/16 = 17.5, 5qL/8 = 25 kN and the far
// end is lifted by qL/16 = 2.5 kN. The envelope of the ultimate combinations, with one that loads nothing,
// holds every support's force between its bounds by hand (a support pressed down bears a negative force):
// the end supports between -17.5 and +2.5 kN, the middle one between -50 and 0 (the empty combination).
// The bounds go to the reaction display as the pair (least, greatest) of every support.
TEST_F(AnalysisDriverTest, TheReactionEnvelopeOfATwoSpanBeamUnderPatternLoadsByHand)
{
    constexpr double span = 4.0, q = 10.0;
    for (double x : {0.0, span, 2 * span})
        AddModelNode(x, 0, 0);
    for (int k : {0, 1, 2})
        NodeTable[1]->Support[static_cast<size_t>(k)] = SupportRestrained;
    for (int32_t n : {2, 3})
        for (int k : {1, 2})
            NodeTable[n]->Support[static_cast<size_t>(k)] = SupportRestrained;
    AddBar(1, 2);
    AddBar(2, 3);
    AddBarLoad(1, 1, 'Y', 0, 0, q, q);
    AddBarLoad(2, 2, 'Y', 0, 0, q, q);
    AddCombination("both spans", {{1, 1.0}, {2, 1.0}});
    AddCombination("span 1", {{1, 1.0}});
    AddCombination("span 2", {{2, 1.0}});
    AddCombination("nothing", {});

    RunAnalysis(Headless());

    ASSERT_TRUE(ResultsAvailable);
    struct TCase {
        int32_t Series, Node;
        double Force; // on the support
    };
    const TCase single[] = {
        {1, 1, -15}, {1, 2, -50}, {1, 3, -15}, {2, 1, -17.5}, {2, 2, -25}, {2, 3, 2.5},
        {3, 1, 2.5}, {3, 2, -25}, {3, 3, -17.5}, {4, 1, 0},   {4, 2, 0},   {4, 3, 0},
    };
    for (const TCase& c : single) {
        SCOPED_TRACE("combination " + std::to_string(c.Series) + ", node " + std::to_string(c.Node));
        const TResultatenKnoop* n = CombinationSeriesOf(c.Series).GetNode(c.Node);
        EXPECT_NEAR(n ? n->GetReactionY() : 0.0, c.Force, 1e-6);
    }
    TResultatenGrenstoestanden& limitStates = ModelResults->LimitStateResults();
    TResultatenReeks* uls = limitStates.FindEnvelope(ckUltimate, lsFundamental);
    ASSERT_NE(uls, nullptr);
    ASSERT_TRUE(uls->IsEnvelope());
    struct TBounds {
        int32_t Node;
        double Least, Greatest;
    };
    const TBounds bounds[] = {{1, -17.5, 2.5}, {2, -50, 0}, {3, -17.5, 2.5}};
    limitStates.ShowSeries(0, uls);
    ASSERT_NE(NodeResultBlocks, nullptr);
    for (const TBounds& b : bounds) {
        SCOPED_TRACE("node " + std::to_string(b.Node));
        ASSERT_NE(uls->GetNode(b.Node), nullptr);
        ASSERT_NE(uls->GetNodeMax(b.Node), nullptr);
        EXPECT_NEAR(uls->GetNode(b.Node)->GetReactionY(), b.Least, 1e-6);
        EXPECT_NEAR(uls->GetNodeMax(b.Node)->GetReactionY(), b.Greatest, 1e-6);
        const auto entry = std::find_if(NodeResultBlocks->begin(), NodeResultBlocks->end(),
                                        [&](const TNodeReactionEntry& e) { return e.Key == 6 * (b.Node - 1) + 2; });
        ASSERT_NE(entry, NodeResultBlocks->end());
        EXPECT_NEAR(Real48ToDouble(entry->Pairs[0][0]), b.Least, 1e-6);
        EXPECT_NEAR(Real48ToDouble(entry->Pairs[0][1]), b.Greatest, 1e-6);
    }
}

// With the engineer's own combinations alone nothing is made for them: the run goes on, and says which
// groups it leaves out.
TEST_F(AnalysisDriverTest, WithTheEngineersCombinationsAloneTheRunNamesTheGroupsItLeavesOut)
{
    ResetNationalCodeDefaults();
    BuildIpeBeamOnHingeAndRoller();
    AddCombination("Own check", {{0, 1.0}});
    AddBarLoad(1, 1, 'Y', 0, 0, 10, 10);

    RunAnalysis(Headless());

    ASSERT_TRUE(ResultsAvailable);
    EXPECT_TRUE(Ui.WasShown(mtxLoadGroupsLeftOut));
    EXPECT_TRUE(Ui.TextWasShown("\"Imposed\""));
    ASSERT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_NEAR(LargestMidspanMoment(), kBeamIpeWeight * kBeamSpan * kBeamSpan / 8, 1e-6);
    ResetNationalCodeDefaults();
}

// Only a run in the command's own status window lets the window have its events between the steps before
// the feed and between listing and showing the series; a run for a caller with its own progress or a
// hidden status never does (the caller may hold data that an event must not see). The passes change no
// number.
TEST_F(AnalysisDriverTest, OnlyARunInItsOwnStatusWindowPassesEventsBetweenItsSteps)
{
    struct TCountingMonitor : TRecordingRunMonitor {
        int Passes = 0;
        void ProcessEvents() override { ++Passes; }
    };
    BuildCantilever();
    AddNodeLoad(3, 1, 'p', 0, P, 0);
    LoadGroupTable[1].SetName("Q");
    AddCombination("G + 1.5 Q", {{0, 1.0}, {1, 1.5}});

    TAnalysisRequest own;
    own.NoDialog = true;
    own.KeepViews = true;
    TAnalysisRequest quiet = own;
    quiet.QuietStatus = true;
    struct TCase {
        const char* Name;
        TAnalysisRequest Request;
        bool Passes;
    };
    const TCase cases[] = {{"hidden", Headless(), false}, {"quiet", quiet, false}, {"own window", own, true}};
    double tip[3] = {};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(cases[k].Name);
        TCountingMonitor monitor;
        RunAnalysis(cases[k].Request);
        ASSERT_TRUE(ResultsAvailable);
        if (cases[k].Passes)
            EXPECT_GE(monitor.Passes, 2);
        else
            EXPECT_EQ(monitor.Passes, 0);
        tip[k] = BarDisplacementY(1, 2, 11);
    }
    EXPECT_EQ(tip[2], tip[0]);
    EXPECT_EQ(tip[1], tip[0]);
    EXPECT_NEAR(tip[0], -(W * std::pow(L, 4) / (8 * E * I) + 1.5 * P * std::pow(L, 3) / (3 * E * I)), Tol);
}

// The window has its events during a run: a "New" or a second "Analyseer" given meanwhile is not taken, so
// the run still reads and publishes for the model it started with. After the run the commands work again.
TEST_F(AnalysisDriverTest, CommandsGivenWhileARunPassesEventsAreNotTaken)
{
    struct TCommandingMonitor : TRecordingRunMonitor {
        int Passes = 0;
        void ProcessEvents() override
        {
            ++Passes;
            ExecuteMenuCommand(129, 1); // "New": would free the tables the run reads
            ExecuteMenuCommand(133, 1); // "Analyseer": would start a run inside the run
        }
    };
    BuildCantilever();
    AddNodeLoad(3, 1, 'p', 0, P, 0);
    LoadGroupTable[1].SetName("Q");
    AddCombination("G + 1.5 Q", {{0, 1.0}, {1, 1.5}});
    int dialogs = 0;
    SetAnalysisTypeDialogHook([&dialogs](TAnalysisTypeChoice&) {
        ++dialogs;
        return true;
    });
    TAnalysisRequest own;
    own.NoDialog = true;
    own.KeepViews = true;
    {
        TCommandingMonitor monitor;
        RunAnalysis(own);
        EXPECT_GE(monitor.Passes, 2);
    }
    SetAnalysisTypeDialogHook(nullptr);
    EXPECT_FALSE(AnalysisRunInProgress());
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(NodeCount, 3);
    ASSERT_EQ(BarCount, 2);
    ASSERT_TRUE(ResultsAvailable);
    EXPECT_NEAR(BarDisplacementY(1, 2, 11),
                -(W * std::pow(L, 4) / (8 * E * I) + 1.5 * P * std::pow(L, 3) / (3 * E * I)), Tol);
    ModelChanged = false; // "New" asks nothing
    ExecuteMenuCommand(129, 1);
    EXPECT_EQ(NodeCount, 0);
}

// A command's run in its own status window shows that window and keeps the program's windows disabled while
// the core lets events through; they are enabled again however the run ends. A hidden run and a run for a
// caller's progress dialog leave the own window unseen; only the hidden one leaves the windows alone.
TEST_F(AnalysisDriverTest, ARunInItsOwnStatusWindowShowsItAndDisablesTheWindowsMeanwhile)
{
    TRecordingStatusDisplay dialog;
    TAnalysisRequest own;
    own.NoDialog = true;
    own.KeepViews = true;
    TAnalysisRequest forwarded = own;
    forwarded.StatusMode = 2;
    forwarded.ProgressForm = &dialog;
    struct TCase {
        const char* Name;
        TAnalysisRequest Request;
        bool Stop;
        bool OwnWindow;
        bool Disables;
    };
    const TCase cases[] = {
        {"own window", own, false, true, true},
        {"own window, stopped", own, true, true, true},
        {"hidden", Headless(), false, false, false},
        {"forwarded", forwarded, false, false, true},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.Name);
        Reset();
        InitializeModelResults();
        BuildCantilever();
        AddNodeLoad(3, 1, 'p', 0, P, 0);
        LoadGroupTable[1].SetName("Q");
        AddCombination("G + 1.5 Q", {{0, 1.0}, {1, 1.5}});
        TWindowStateLink link;
        TStatusWindowLog log;
        log.StopAtEvent = t.Stop;
        {
            TWatchingStatusWindowMaker maker(log, link);
            RunAnalysis(t.Request);
        }
        EXPECT_EQ(ResultsAvailable, !t.Stop);
        EXPECT_TRUE(link.Enabled);
        EXPECT_FALSE(log.Visible);
        if (t.OwnWindow) {
            EXPECT_GE(log.Shown, 1);
        } else {
            EXPECT_EQ(log.Shown, 0);
        }
        if (t.Disables) {
            ASSERT_GE(link.Changes.size(), 2u);
            EXPECT_FALSE(link.Changes.front());
            EXPECT_TRUE(link.Changes.back());
        } else {
            EXPECT_TRUE(link.Changes.empty());
        }
        if (t.OwnWindow) {
            // The core wrote to its window with the windows disabled.
            EXPECT_NE(std::find(log.EnabledSeen.begin(), log.EnabledSeen.end(), false), log.EnabledSeen.end());
        }
    }
}

TEST_F(AnalysisDriverTest, BarWithoutStiffnessStopsTheFeedWithoutARun)
{
    BuildCantilever();
    TTestSection broken;
    broken.It = 0;
    WriteSection(*BarTable[2], broken);
    AddCombination("G", {{0, 1.0}});

    RunAnalysis(Headless());

    EXPECT_TRUE(Ui.WasShown(204));
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_EQ(ModelResults->CombinationResults().Count(), 0);
    // The bar the message names is the one shown selected, with its end nodes and nothing else.
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_EQ(BarTable[b]->Selected[0] != 0, b == 2) << "bar " << b;
    const TBarRecord& bar = *BarTable[2];
    for (int32_t n = 1; n <= NodeCount; ++n)
        EXPECT_EQ(NodeTable[n]->Selected[0] != 0, n == bar.StartNode || n == bar.EndNode) << "node " << n;
    EXPECT_EQ(SelectedBarCounts[0], 1);
}

TEST_F(AnalysisDriverTest, CombinationsThatDoNotPairWithTheirSeriesLeaveBothFlagsFalse)
{
    BuildCantilever();
    AddCombination("G", {{0, 1.0}});
    // A combination of unknown limit state is never handed to the core: one series short.
    AddCombination("read from text", {{0, 1.0}}, ckUnclassified);

    EXPECT_THROW(RunAnalysis(Headless()), std::runtime_error);

    EXPECT_FALSE(ResultsAvailable);
    EXPECT_FALSE(CheckResultsAvailable);
    EXPECT_EQ(ModelResults->CombinationResults().Count(), 0);
}

TEST_F(AnalysisDriverTest, MenuCommandReportsAFailedRunInsteadOfThrowing)
{
    BuildCantilever();
    AddCombination("G", {{0, 1.0}});
    AddCombination("read from text", {{0, 1.0}}, ckUnclassified);
    SetAnalysisTypeDialogHook([](TAnalysisTypeChoice&) { return true; });

    EXPECT_NO_THROW(RunAnalysisCommand(false));

    EXPECT_FALSE(ResultsAvailable);
    ASSERT_FALSE(Ui.Shown.empty());
}

TEST_F(AnalysisDriverTest, WithoutCombinationsTheUserMayHaveThemMade)
{
    struct TCase {
        const char* Name;
        int Answer;
        bool Runs;
    };
    for (const TCase& c : {TCase{"no", mrNo, false}, TCase{"yes", mrYes, true}}) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        Ui.Clear();
        BuildCantilever();
        Ui.Answer(c.Answer);
        RunAnalysis(Headless());
        EXPECT_TRUE(Ui.WasShown(302));
        EXPECT_EQ(ResultsAvailable, c.Runs);
        EXPECT_EQ(CurrentCombinaties->Count() > 0, c.Runs);
    }
}

TEST_F(AnalysisDriverTest, CancelInTheDialogChangesNothing)
{
    BuildCantilever();
    AddCombination("G", {{0, 1.0}});
    ResultsAvailable = true;
    bool asked = false;
    SetAnalysisTypeDialogHook([&asked](TAnalysisTypeChoice& c) {
        asked = true;
        EXPECT_EQ(c.Page, 0);
        return false;
    });
    TAnalysisRequest menu;
    menu.KeepViews = true;

    RunAnalysis(menu);

    EXPECT_TRUE(asked);
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_EQ(ModelResults->CombinationResults().Count(), 0);
    EXPECT_EQ(AnalyseModel->QuasiHinges(), true);
}

TEST_F(AnalysisDriverTest, DialogChoicesReachTheRun)
{
    BuildCantilever();
    AddNodeLoad(3, 1, 'p', 0, P, 0);
    AddCombination("Q", {{1, 1.0}});
    SetAnalysisTypeDialogHook([](TAnalysisTypeChoice& c) {
        c.SecondOrder = false;
        c.QuasiHinges = false;
        c.ConnectionClassification = true;
        return true;
    });
    TAnalysisRequest menu;
    menu.KeepViews = true;

    RunAnalysis(menu);

    ASSERT_TRUE(ResultsAvailable);
    EXPECT_FALSE(AnalyseModel->QuasiHinges());
    EXPECT_TRUE(AnalyseModel->ConnectionClassification());
    EXPECT_NEAR(BarDisplacementY(1, 2, 11), -P * std::pow(L, 3) / (3 * E * I), Tol);
}

// A second-order run of a column loaded beyond its buckling load cannot succeed (the stiffness becomes
// negative). Its boxes say so, and the first-order results the user ran before stay, still first order; a
// model without earlier results has none afterwards, as before.
TEST_F(AnalysisDriverTest, FailedSecondOrderRunKeepsTheFirstOrderResultsTheUserHad)
{
    // A cantilever column of 4 m fixed at its foot: Pcr = pi^2 E I / (2 L)^2 = 2590.6 kN; 4000 kN on its
    // head and 10 kN sideways.
    const TEnglishTexts english;
    const double pcr = std::numbers::pi * std::numbers::pi * E * I / (4 * L * L);
    const double H = 10.0;
    for (bool earlierRun : {true, false}) {
        SCOPED_TRACE(earlierRun ? "first-order results before" : "no results before");
        Reset();
        InitializeModelResults();
        Ui.Shown.clear();
        AddModelNode(0, 0, 0);
        AddModelNode(0, L / 2, 0);
        AddModelNode(0, L, 0);
        Fix(1);
        AddBar(1, 2);
        AddBar(2, 3);
        AddNodeLoad(3, 1, 'p', H, 1.5 * pcr, 0);
        AddCombination("Q", {{1, 1.0}});
        bool secondOrder = false;
        SetAnalysisTypeDialogHook([&secondOrder](TAnalysisTypeChoice& c) {
            c.SecondOrder = secondOrder;
            return true;
        });
        TAnalysisRequest menu;
        menu.KeepViews = true;
        if (earlierRun) {
            RunAnalysis(menu);
            ASSERT_TRUE(ResultsAvailable);
            ASSERT_TRUE(Ui.Shown.empty());
        }

        secondOrder = true;
        RunAnalysis(menu);

        ASSERT_FALSE(Ui.Shown.empty());
        for (const TMessageRequest& box : Ui.Shown)
            EXPECT_FALSE(box.Text.empty()) << box.Number;
        if (!earlierRun) {
            EXPECT_FALSE(ResultsAvailable);
            continue;
        }
        ASSERT_TRUE(ResultsAvailable);
        EXPECT_FALSE(ResultsSecondOrder);
        EXPECT_FALSE(ModelResults->IsSecondOrder());
        ASSERT_EQ(ModelResults->CombinationResults().Count(), 1);
        // The head's first-order sway of a cantilever: H L^3 / (3 E I).
        const TResultatenStaaf* head = CombinationSeriesOf(1).GetBar(2);
        ASSERT_NE(head, nullptr);
        EXPECT_NEAR(head->GetDisplacement1(11), H * std::pow(L, 3) / (3 * E * I), 1e-6);
        EXPECT_NE(CurrentResultSeries, nullptr);
    }
}

// A simply supported beam of 6 m, bar 1 from node 1 (held, and against turning about its axis) to node 2.
void BuildPeakTestBeam()
{
    AddModelNode(0, 0, 0);
    AddModelNode(6, 0, 0);
    for (int k : {0, 1, 2, 3})
        NodeTable[1]->Support[static_cast<size_t>(k)] = SupportRestrained;
    for (int k : {1, 2, 3})
        NodeTable[2]->Support[static_cast<size_t>(k)] = SupportRestrained;
    AddBar(1, 2);
}

// A point load between two of a bar's eleven stations: the stations miss the peak under it. A simply
// supported beam of 6 m with 10 kN down and 4 kN along z at 2.1 m (between the stations at 1.8 and 2.4 m):
// under the load P a b / L = 10 x 2.1 x 3.9 / 6 = 13.65 kNm (and 4 x 2.1 x 3.9 / 6 = 5.46 kNm about the
// other axis), at the stations 10 x 3.9 x 1.8 / 6 = 11.7 and 10 x 2.1 x 3.6 / 6 = 12.6 kNm. The member
// checks take the shear as the moment's slope (dM_y/dx = V_z, dM_z/dx = V_y); with it the peak between the
// stations is found where it is.
TEST_F(AnalysisDriverTest, ThePeakUnderAPointLoadBetweenStationsFollowsFromTheStationsMomentsAndShears)
{
    BuildPeakTestBeam();
    AddBarLoad(1, 1, 'p', 2.1, 0, 0, 10, 4);
    AddCombination("Q", {{1, 1.0}});

    RunAnalysis(Headless());

    ASSERT_TRUE(ResultsAvailable);
    const TResultatenStaaf* bar = CombinationSeriesOf(1).GetBar(1);
    ASSERT_NE(bar, nullptr);
    const double d = 0.6;
    // Away from the load the slopes are the shears.
    for (int s : {1, 2, 6, 9}) {
        SCOPED_TRACE(s);
        EXPECT_NEAR((bar->GetMy(s + 1) - bar->GetMy(s)) / d, bar->GetVz(s), 1e-6);
        EXPECT_NEAR((bar->GetMz(s + 1) - bar->GetMz(s)) / d, bar->GetVy(s), 1e-6);
    }
    const TSegmentExtreme y = SegmentExtreme(bar->GetMy(4), bar->GetVz(4), bar->GetMy(5), bar->GetVz(5), d, true);
    const TSegmentExtreme z = SegmentExtreme(bar->GetMz(4), bar->GetVy(4), bar->GetMz(5), bar->GetVy(5), d, true);
    ASSERT_TRUE(y.Found);
    ASSERT_TRUE(z.Found);
    EXPECT_NEAR(y.At, 0.3, 1e-6);
    EXPECT_NEAR(z.At, 0.3, 1e-6);
    const double moments[2] = {std::fabs(y.Moment), std::fabs(z.Moment)};
    EXPECT_NEAR(std::max(moments[0], moments[1]), 13.65, 1e-6);
    EXPECT_NEAR(std::min(moments[0], moments[1]), 5.46, 1e-6);
    EXPECT_NEAR(std::max(std::fabs(bar->GetMy(5)), std::fabs(bar->GetMz(5))), 12.6, 1e-6);
}

// The largest of a bar's two moment peaks in stretch K of Peaks: its moment and its place.
TStretchPeak LargerPeakOf(const TBarStretchPeaks& Peaks, int K)
{
    TStretchPeak larger;
    for (const auto& moment : Peaks)
        for (const TStretchPeak& p : {moment[static_cast<size_t>(K - 1)].Lower, moment[static_cast<size_t>(K - 1)].Upper})
            if (p.Found && (!larger.Found || std::fabs(p.Moment) > std::fabs(larger.Moment)))
                larger = p;
    return larger;
}

// Two point loads between the same two stations and a uniform load: the calculation hands each result the
// loads it put on the bar, and the peak between the stations follows from them, exactly, for a combination,
// for the member checks' work arrays and for the labels. The beam of 6 m: 10 kN/m (group 1) and 20 kN at
// 2.1 and 2.3 m (group 2), between the stations at 1.8 and 2.4 m. By hand, group 2: R_A = 20 (3.9 + 3.7) /
// 6 = 25.333, M(2.3) = 25.333 x 2.3 - 20 x 0.2 = 54.2667 kNm. 1.35 x group 1 + 1.5 x group 2: the shear 1.35 (30 - 10 x) + 1.5 (25.333 - 40) = -12.55
// just after 2.3 m and 17.45 just before: the peak under the load, 1.35 x 5 x 2.3 x 3.7 + 1.5 x 54.2667 =
// 138.8425 kNm (at 2.4 m: 137.52). The stations' tangents alone would give a kink above it.
TEST_F(AnalysisDriverTest, TheLoadsOnABarGiveTheTruePeakBetweenStationsUnderSeveralPointLoads)
{
    BuildPeakTestBeam();
    AddBarLoad(1, 1, 'Y', 0, 0, 10, 10);
    AddBarLoad(1, 2, 'p', 2.1, 0, 0, 20);
    AddBarLoad(1, 2, 'p', 2.3, 0, 0, 20);
    AddCombination("ULS", {{1, 1.35}, {2, 1.5}});

    RunAnalysis(Headless());

    ASSERT_TRUE(ResultsAvailable);
    const auto peakOf = [](const TResultatenReeks& Series) {
        TBarStretchPeaks peaks;
        EXPECT_TRUE(Series.StretchPeaksOf(1, peaks));
        return LargerPeakOf(peaks, 4);
    };
    const TResultatenReeks& combination = CombinationSeriesOf(1);
    ASSERT_NE(combination.BarLoadsOf(1), nullptr);
    const TStretchPeak p = peakOf(combination);
    ASSERT_TRUE(p.Found);
    EXPECT_NEAR(std::fabs(p.Moment), 138.8425, 1e-4);
    EXPECT_NEAR(p.At, 0.5, 1e-6);
    // The stations' moments and shears alone give the kink of the tangents, above the true peak.
    const TResultatenStaaf* bar = combination.GetBar(1);
    const bool y = std::fabs(bar->GetMy(5)) > std::fabs(bar->GetMz(5));
    const TSegmentExtreme kink = y ? SegmentExtreme(bar->GetMy(4), bar->GetVz(4), bar->GetMy(5), bar->GetVz(5), 0.6, true)
                                   : SegmentExtreme(bar->GetMz(4), bar->GetVy(4), bar->GetMz(5), bar->GetVy(5), 0.6, true);
    ASSERT_TRUE(kink.Found);
    EXPECT_GT(std::fabs(kink.Moment), 138.8425 + 0.1);

    // The member checks read the combination's peak, and so do the labels of the combination shown.
    ASSERT_TRUE(ModelResults->CombinationResults().LoadDesignForces(1, 0));
    ASSERT_EQ(WorkPeaksFromLoads.size(), 2u);
    EXPECT_TRUE(WorkPeaksFromLoads[1]);
    const TStretchPeak& work = WorkStretchPeaks[1][y ? 0 : 1][3];
    ASSERT_TRUE(work.Found);
    EXPECT_NEAR(std::fabs(work.Moment), 138.8425, 1e-4);
    ModelResults->CombinationResults().ShowSeries(1);
    ASSERT_EQ(ShownPeaksFromLoads.size(), 2u);
    EXPECT_TRUE(ShownPeaksFromLoads[1]);
    EXPECT_NEAR(std::fabs(LargerPeakOf(DisplayStretchPeaks[1][0], 4).Moment), 138.8425, 1e-4);
}


// The same beam (10 kN at 2.1 m in group 1, 8 kN at 4.5 m in group 2) in envelopes: the envelope keeps the
// peaks its results had between the stations, for the member checks (in the work arrays, per bound taken)
// and the labels (in the display arrays).
// The ultimate limit state's envelope of 1.35 x group 1 and 1.5 x group 2 (folded, exact): 1.35 x 13.65 =
// 18.4275 kNm at 2.1 m (the stations 4 and 5 give 1.35 x 12.6 = 17.01 at most) and 1.5 x 8 x 4.5 x 1.5 / 6 =
// 13.5 kNm at 4.5 m (stations 8 and 9: 12.6 at most).
// One combination of 1.35 x group 2 with group 1 as a load pattern (1.5 or 0): a sum. The pattern's load
// bends the beam one way only, so the pattern is 1.5 times its diagram everywhere and the sum is one
// diagram, whose top is exact. At 2.1 m 1.5 x 13.65 = 20.475 of the pattern and, of group 2 (whose moment
// is 2x before its load), 1.35 x 2 x 2.1 = 5.67: 26.145 kNm (the stations 25.38 at most). At 4.5 m 1.35 x
// 8 x 4.5 x 1.5 / 6 = 12.15 of group 2 and 1.5 x 10 x 2.1 x 1.5 / 6 = 7.875 of the pattern: 20.025 kNm
// (the stations 20.79 at station 8 reach it: no peak between).
TEST_F(AnalysisDriverTest, AnEnvelopeKeepsThePeaksOfItsResultsBetweenStationsForTheChecksAndTheLabels)
{
    struct Case {
        const char* Name;
        bool Pattern;
        std::vector<std::pair<int, double>> Peaks; // stretch, |moment|
    };
    for (const Case& c : {Case{"the limit state", false, {{4, 18.4275}, {8, 13.5}}},
                          Case{"a load pattern", true, {{4, 26.145}}}}) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        BuildPeakTestBeam();
        AddBarLoad(1, 1, 'p', 2.1, 0, 0, 10);
        AddBarLoad(1, 2, 'p', 4.5, 0, 0, 8);
        if (c.Pattern) {
            LoadGroupKinds[1] = 2;
            TCombinatie& comb = AddCombination("ULS", {{1, 1.5}, {2, 1.35}});
            comb.MinFactor[1] = 0.0;
            comb.GroupModes[1] = gmPattern;
        } else {
            AddCombination("A", {{1, 1.35}});
            AddCombination("B", {{2, 1.5}});
        }

        RunAnalysis(Headless());

        ASSERT_TRUE(ResultsAvailable);
        const TResultatenReeks* envelope = nullptr;
        if (c.Pattern) {
            ASSERT_EQ(ModelResults->CombinationResults().Count(), 1);
            envelope = &CombinationSeriesOf(1);
        } else {
            ASSERT_GE(ModelResults->LimitStateResults().Count(), 1);
            envelope = ModelResults->LimitStateResults().GetSeries(1, false);
        }
        ASSERT_NE(envelope, nullptr);
        ASSERT_TRUE(envelope->IsEnvelope());
        TBarStretchPeaks peaks;
        ASSERT_TRUE(envelope->StretchPeaksOf(1, peaks));
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(k);
            const TStretchPeak p = LargerPeakOf(peaks, k);
            const auto expected = std::find_if(c.Peaks.begin(), c.Peaks.end(), [k](const auto& e) { return e.first == k; });
            ASSERT_EQ(p.Found, expected != c.Peaks.end());
            if (!p.Found)
                continue;
            EXPECT_NEAR(std::fabs(p.Moment), expected->second, 1e-6);
            EXPECT_NEAR(p.At, 0.3, 1e-6);
        }
        if (c.Pattern) {
            // The member checks' sub-cases take each bound in turn: one of them the bound with the peak.
            double largest = 0;
            for (int32_t j = 0; j < 64; ++j) {
                ASSERT_TRUE(ModelResults->CombinationResults().LoadDesignForces(1, j));
                ASSERT_EQ(WorkStretchPeaks.size(), 2u);
                for (const auto& moment : WorkStretchPeaks[1])
                    if (moment[3].Found)
                        largest = std::max(largest, std::fabs(moment[3].Moment));
            }
            EXPECT_NEAR(largest, 26.145, 1e-6);
            ModelResults->CombinationResults().ShowSeries(1);
        } else {
            ModelResults->LimitStateResults().ShowSeries(1);
        }
        // The labels' peaks of the series shown.
        ASSERT_EQ(DisplayStretchPeaks.size(), 2u);
        for (const auto& [k, moment] : c.Peaks)
            EXPECT_NEAR(std::fabs(LargerPeakOf(DisplayStretchPeaks[1][0], k).Moment), moment, 1e-6) << k;
    }
}

// A load pattern whose items are two point loads between the same two stations, added to a combination with
// a uniform load: each bound of the pattern and of the sum follows one diagram whose loads are known, and
// its peak is exact. The beam of 6 m: 10 kN at 2.0 and 10 kN at 2.3 m (group 1, a pattern at 1.5 or 0) and
// 4 kN/m (group 2, 1.35). By hand the upper bound takes both loads: 1.35 x 2 x (6 - x) + 1.5 (M_1 + M_2)
// with M_1 = 3.333 (6 - x) after 2.0 m, M_2 = 6.1667 x before 2.3 m; the shear 3.78 + 1.5 (-3.333 + 6.1667) >
// 0 just before 2.3 m and 3.78 - 1.5 x 7.1667 < 0 just after: the peak under the load, 1.35 x 2 x 2.3 x 3.7 +
// 1.5 (3.3333 x 3.7 + 6.1667 x 2.3) = 22.977 + 39.775 = 62.752 kNm (the station at 2.4 m: 62.028).
TEST_F(AnalysisDriverTest, ALoadPatternOfSeveralPointLoadsInAStretchGivesTheTruePeak)
{
    BuildPeakTestBeam();
    AddBarLoad(1, 1, 'p', 2.0, 0, 0, 10);
    AddBarLoad(1, 1, 'p', 2.3, 0, 0, 10);
    AddBarLoad(1, 2, 'Y', 0, 0, 4, 4);
    LoadGroupKinds[1] = 2;
    TCombinatie& comb = AddCombination("ULS", {{1, 1.5}, {2, 1.35}});
    comb.MinFactor[1] = 0.0;
    comb.GroupModes[1] = gmPattern;

    RunAnalysis(Headless());

    ASSERT_TRUE(ResultsAvailable);
    ASSERT_EQ(ModelResults->CombinationResults().Count(), 1);
    const TResultatenReeks& envelope = CombinationSeriesOf(1);
    ASSERT_TRUE(envelope.IsEnvelope());
    TBarStretchPeaks peaks;
    ASSERT_TRUE(envelope.StretchPeaksOf(1, peaks));
    const TStretchPeak p = LargerPeakOf(peaks, 4);
    ASSERT_TRUE(p.Found);
    EXPECT_NEAR(std::fabs(p.Moment), 62.752, 2e-3);
    EXPECT_NEAR(p.At, 0.5, 1e-6);
}

// A one-bay steel portal: HEA 200 posts of h = 4 m on fixed feet, an IPE 300 beam of L = 6 m, the self
// weight (group 0: 42.3 and 42.2 kg/m, 0.415 and 0.414 kN/m), 10 kN/m imposed on the beam (group 1) and
// 20 kN of wind at the top of the left post (group 2).
namespace portal {
constexpr double h = 4, L = 6, q = 10, H = 20;
constexpr double IcMm4 = 3692e4, IbMm4 = 8356e4;
constexpr double BeamWeight = 0.414;

void Build()
{
    TTestSection post;
    post.Name = "HEA 200", post.A = 5383, post.Iy = IcMm4, post.Iz = 1336e4, post.Wy = 388.6e3, post.G = 41.5;
    TTestSection beam;
    beam.Name = "IPE 300", beam.A = 5381, beam.Iy = IbMm4, beam.Iz = 603.8e4, beam.Wy = 557.1e3, beam.G = 41.4;
    AddModelNode(0, 0, 0);
    AddModelNode(0, h, 0);
    AddModelNode(L, h, 0);
    AddModelNode(L, 0, 0);
    Fix(1);
    Fix(4);
    AddBar(1, 2, post);
    AddBar(2, 3, beam);
    AddBar(3, 4, post);
    AddBarLoad(2, 1, 'Y', 0, 0, q, q); // downwards, as the weight
    AddNodeLoad(2, 2, 'p', H, 0, 0);
}

// The largest span moment of the portal under w on the beam and Hw at the top, by slope deflection (the
// posts' axial shortening left out). With kc = 2 E Ic / h and kb = 2 E Ib / L: the load on the beam alone
// turns the joints by theta = F / (2 kc + kb), F = w L^2 / 12, and leaves Ms = F 2 kc / (2 kc + kb) at both
// ends; the wind alone turns both joints by theta = r psi, r = 3 kc / (2 kc + 3 kb), the posts' chords by
// psi = Hw h / (2 kc (6 - 3 r)), and puts Mw = 3 kb theta at the beam's ends, opposite in sense. The span
// M(x) = Ml + (Mr - Ml) x / L + w x (L - x) / 2 with Ml = -Ms + Mw, Mr = -Ms - Mw has its top at
// x = L / 2 - 2 Mw / (w L).
TStretchPeak SpanTop(double w, double Hw)
{
    const double kc = 2 * IcMm4 / h, kb = 2 * IbMm4 / L, F = w * L * L / 12;
    const double Ms = F * 2 * kc / (2 * kc + kb);
    const double r = 3 * kc / (2 * kc + 3 * kb), psi = Hw * h / (2 * kc * (6 - 3 * r)), Mw = 3 * kb * r * psi;
    const double x = L / 2 - 2 * Mw / (w * L);
    const double Ml = -Ms + Mw, Mr = -Ms - Mw;
    return {true, static_cast<float>(x), Ml + (Mr - Ml) * x / L + w * x * (L - x) / 2};
}

// The top of the parabola through the beam's moments at stations S - 1, S and S + 1 (0.6 m apart): the
// span moment under a uniform load is a parabola, whose top the three stations fix.
TStretchPeak ParabolaTop(const TResultatenStaaf& Beam, int S)
{
    const double d = L / 10, m0 = Beam.GetMy(S - 1), m1 = Beam.GetMy(S), m2 = Beam.GetMy(S + 1);
    const double a = (m0 - 2 * m1 + m2) / (2 * d * d), b = (m2 - m0) / (2 * d); // m1 + b u + a u^2
    const double u = -b / (2 * a);
    return {true, static_cast<float>((S - 1) * d + u), m1 + b * u + a * u * u};
}
} // namespace portal

// The one-bay portal's ultimate envelope keeps the span moment between stations whatever combinations it
// folds: first 1.35 G + 1.5 Q + 0.9 W alone, then the set of the fundamental combinations twice over, once
// with the imposed load as a pattern, "1.00 x (1.50 ~ 0.00)" (every combination then takes the group as a
// pattern), as a second generation of the set makes it. By hand (SpanTop) w = 1.35 x 0.414 + 1.5 x 10 =
// 15.559 kN/m and Hw = 0.9 x 20 = 18 kN give 44.35 kNm at x = 2.653 m; the posts' shortening, which the
// run keeps, adds 0.06 kNm. The stations at 2.4 and 3.0 m give 43.91 and 43.47 kNm. The envelope, its labels
// and the member checks of every combination take the top at its place, between stations 5 and 6.
TEST_F(AnalysisDriverTest, APortalsEnvelopeKeepsTheSpanMomentBetweenStationsOfEveryCombinationSet)
{
    const double w = 1.35 * portal::BeamWeight + 1.5 * portal::q;
    const TStretchPeak hand = portal::SpanTop(w, 0.9 * portal::H);
    ASSERT_NEAR(hand.Moment, 44.35, 0.005);
    ASSERT_NEAR(hand.At, 2.653, 0.0005);

    // The combination alone: its stations, and its own top between them.
    portal::Build();
    AddCombination("1.35 G + 1.5 Q + 0.9 W", {{0, 1.35}, {1, 1.5}, {2, 0.9}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    const TResultatenStaaf* beam = CombinationSeriesOf(1).GetBar(2);
    ASSERT_NE(beam, nullptr);
    // The loads reach the frame: the feet carry the loads on the beam and the posts' own weight.
    EXPECT_NEAR(std::fabs(ReactionY(1, 1) + ReactionY(1, 4)), w * portal::L + 1.35 * 0.415 * 2 * portal::h, 1e-6);
    const TStretchPeak top = portal::ParabolaTop(*beam, 5);
    EXPECT_NEAR(std::fabs(top.Moment), hand.Moment, 0.1);
    EXPECT_NEAR(top.At, hand.At, 0.005);
    EXPECT_GT(std::fabs(top.Moment), std::max(std::fabs(beam->GetMy(5)), std::fabs(beam->GetMy(6))) + 0.4);
    TBarStretchPeaks own;
    ASSERT_TRUE(CombinationSeriesOf(1).StretchPeaksOf(2, own));
    EXPECT_NEAR(LargerPeakOf(own, 5).Moment, top.Moment, 1e-6 * std::fabs(top.Moment));

    struct TSet {
        const char* Name;
        bool Doubled;
    };
    for (const TSet set : {TSet{"the set", false}, TSet{"the set twice, the second with a pattern", true}}) {
        SCOPED_TRACE(set.Name);
        Reset();
        InitializeModelResults();
        portal::Build();
        LoadGroupKinds[1] = 2;
        const auto add = [&](const std::string& name, double g, double qMax, double wind, bool pattern) {
            TCombinatie& c = AddCombination(name, {{0, g}, {1, qMax}, {2, wind}});
            if (!pattern)
                return;
            c.MinFactor[1] = 0.0;
            c.GroupModes[1] = gmPattern;
        };
        for (const bool pattern : {false, true}) {
            if (pattern && !set.Doubled)
                continue;
            add("ULS 1", 1.35, 1.5, 0.9, pattern);
            add("ULS 2", 1.35, 1.05, 1.5, pattern);
            add("ULS 3", 1.0, 0.0, 1.5, false);
        }
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        const TResultatenReeks* uls = ModelResults->LimitStateResults().FindEnvelope(ckUltimate, lsFundamental);
        ASSERT_NE(uls, nullptr);
        ASSERT_TRUE(uls->IsEnvelope());
        TBarStretchPeaks peaks;
        ASSERT_TRUE(uls->StretchPeaksOf(2, peaks));
        const TStretchPeak peak = LargerPeakOf(peaks, 5);
        ASSERT_TRUE(peak.Found);
        EXPECT_NEAR(peak.Moment, top.Moment, 1e-6 * std::fabs(top.Moment));
        EXPECT_NEAR(2.4 + peak.At, top.At, 1e-4);

        // The labels of the envelope shown.
        ModelResults->LimitStateResults().ShowEnvelopes();
        ASSERT_GT(DisplayStretchPeaks.size(), 2u);
        double labelled = 0;
        for (const auto& pair : DisplayStretchPeaks[2])
            labelled = std::max(labelled, std::fabs(LargerPeakOf(pair, 5).Moment));
        EXPECT_NEAR(labelled, std::fabs(top.Moment), 1e-6 * std::fabs(top.Moment));

        // The member checks of the beam, over every combination and each of an envelope's bounds, check the
        // top at its place: 0.253 m past station 5, under that station's number.
        // The check reads the beam's section as the section tables give it (the run took the same values).
        BarTable[2]->Section = TableIpe300();
        TTestNorm check(2);
        int32_t place = 0;
        double checked = 0;
        check.Rules[2] = [&](TTestNorm& n) {
            if (n.Between && std::fabs(n.My) > checked) {
                checked = std::fabs(n.My);
                place = n.Position;
            }
            return static_cast<long double>(std::fabs(n.My) * 1e-9);
        };
        TResultatenCombinaties& combinations = ModelResults->CombinationResults();
        for (int32_t c = 1; c <= combinations.Count(); ++c)
            for (int32_t j = 0; j < (combinations.IsEnvelopeSeries(c) ? 64 : 1); ++j) {
                ASSERT_TRUE(combinations.LoadDesignForces(c, j));
                check.CheckAllPositions(combinations.GetSeries(c, false)->GetName());
            }
        EXPECT_NEAR(checked * 1e-6, std::fabs(top.Moment), 1e-6 * std::fabs(top.Moment));
        EXPECT_EQ(place, 5);
        // Station 5's ratio is that of the top (the beam's end, under more wind, governs the bar).
        EXPECT_NEAR(StationSectionRatio(2, 5), std::fabs(top.Moment) * 1e-3, 1e-8);
        EXPECT_GT(check.GoverningRatio[2], StationSectionRatio(2, 5));
    }
}

// Snow and wind groups go by one name in the loads palette's list and in the list of result series: the
// name of their entry ("Snow 1", "Wind 4"; "Sneeuw 1" in Dutch), or the number of an entry without one.
TEST_F(AnalysisDriverTest, LoadGroupsGoByOneNameInTheLoadsListAndTheResultsList)
{
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    const int language = CurrentLanguage;
    const struct {
        int Language;
        std::vector<std::string> Names; // groups 3 to 8
    } cases[] = {{lngEnglish, {"Snow 1", "Snow 2", "Wind 1", "Wind 2", "Wind 3", "Wind 4"}},
                 {lngDutch, {"Sneeuw 1", "Sneeuw 2", "Wind 1", "Wind 2", "Wind 3", "Wind 4"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Reset();
        InitializeModelResults();
        CurrentLanguage = c.Language;
        InitLoadGroupDefaults(1, nullptr);
        BuildCantilever();
        for (int g = 3; g <= 8; ++g)
            AddNodeLoad(3, g, 'p', g, 0, 0);
        LoadGroupTable[8].Name[0] = 0; // an entry without a name
        CurrentCombinaties->AddLoadGroupCombinations();

        RunAnalysis(Headless());

        ASSERT_TRUE(ResultsAvailable);
        const std::vector<std::string> loadsList = LoadGroupListEntries();
        std::vector<std::string> seriesList;
        for (int32_t i = 1; i <= AnalyseModel->SeriesNameCount(); ++i)
            seriesList.push_back(AnalyseModel->GetSeriesName(i));
        for (int g = 3; g <= 8; ++g) {
            SCOPED_TRACE(g);
            const std::string expected = g == 8 ? "8" : c.Names[static_cast<size_t>(g - 3)];
            EXPECT_EQ(loadsList[static_cast<size_t>(g)], expected);
            EXPECT_NE(std::find(seriesList.begin(), seriesList.end(), expected), seriesList.end());
        }
    }
    CurrentLanguage = language;
}

TEST_F(AnalysisDriverTest, ScratchAndUnitLoadRunsPublishNothing)
{
    for (bool unitLoad : {false, true}) {
        SCOPED_TRACE(unitLoad ? "unit load" : "scratch");
        Reset();
        InitializeModelResults();
        BuildCantilever();
        AddCombination("G", {{0, 1.0}});
        TAnalysisRequest r = Headless();
        r.ScratchRun = !unitLoad;
        if (unitLoad) {
            r.UnitLoadNode = 3;
            r.UnitLoadY = -2.0;
        }
        RunAnalysis(r);
        EXPECT_FALSE(ResultsAvailable);
        EXPECT_EQ(ModelResults->LimitStateResults().Count(), 0);
        ASSERT_EQ(ModelResults->CombinationResults().Count(), 1);
        if (unitLoad) { // a unit force along -y at the tip: P L^3 / (3 E I) with P = 1
            EXPECT_NEAR(BarDisplacementY(1, 2, 11), -std::pow(L, 3) / (3 * E * I), Tol);
        }
    }
}

TEST_F(AnalysisDriverTest, ThirtyOneAlternatingItemsAlreadyOverflowThePatternCount)
{
    struct TCase {
        int Items;
        bool Overflow;
    };
    for (const TCase& c : {TCase{30, false}, TCase{31, true}, TCase{32, true}}) {
        SCOPED_TRACE(c.Items);
        Reset();
        BuildCantilever();
        for (int k = 0; k < c.Items; ++k)
            AddNodeLoad(3, 1, 'p', 0, 1, 0);
        TCombinatie& comb = AddCombination("Q", {{1, 1.5}});
        comb.MinFactor[1] = 0.0;
        comb.GroupModes[1] = gmPattern;
        bool moving = false;
        bool overflow = false;
        PatternCasesForCore(CountAlternatingLoadCases(*CurrentCombinaties, moving), overflow);
        EXPECT_EQ(overflow, c.Overflow);
    }
}

} // namespace veltrik::test

namespace veltrik::test {

namespace {

double SumOfReactions(int32_t Series, int Component)
{
    double sum = 0.0;
    const TResultatenReeks& s = AnalysisDriverTest::CombinationSeriesOf(Series);
    for (int32_t n = 1; n <= s.NodeCount(); ++n)
        if (const TResultatenKnoop* k = s.GetNode(n))
            sum += k->GetReactionComponent(Component);
    return sum;
}

} // namespace

TEST_F(AnalysisDriverTest, TwoStoreyFrameIsPublishedAndKeptThroughTheProjectFile)
{
    // Two storeys of 3.5 m, one bay of 6 m, fixed bases.
    const double X[] = {0, 6, 0, 6, 0, 6}, Y[] = {0, 0, 3.5, 3.5, 7, 7};
    for (int k = 0; k < 6; ++k)
        AddModelNode(X[k], Y[k], 0);
    Fix(1);
    Fix(2);
    TTestSection s;
    s.G = 200; // 2 kN/m
    for (auto [a, b] : {std::pair{1, 3}, {3, 5}, {2, 4}, {4, 6}, {3, 4}, {5, 6}})
        AddBar(a, b, s);
    const double totalLength = 4 * 3.5 + 2 * 6;
    LoadGroupTable[1].SetName("Wind");
    AddNodeLoad(3, 1, 'p', 4, 0, 0);
    AddNodeLoad(5, 1, 'p', 6, 0, 0);
    LoadGroupTable[2].SetName("Vloer");
    AddBarLoad(5, 2, 'Y', 0, 0, 5, 5);
    AddBarLoad(6, 2, 'Y', 0, 0, 3, 3);
    AddCombination("1.35 G + 1.5 W", {{0, 1.35}, {1, 1.5}});
    TCombinatie& floors = AddCombination("1.35 G + 1.5 Q", {{0, 1.35}, {2, 1.5}});
    floors.MinFactor[2] = 0.0;
    floors.GroupModes[2] = gmSeparate;
    AddCombination("G + W", {{0, 1.0}, {1, 1.0}}, ckServiceability, lsCharacteristic);

    RunAnalysisWithoutDialog();

    ASSERT_TRUE(ResultsAvailable);
    EXPECT_FALSE(CheckResultsAvailable);
    ASSERT_EQ(ModelResults->CombinationResults().Count(), 3);
    EXPECT_GE(ModelResults->LimitStateResults().Count(), 2);
    EXPECT_TRUE(ModelResults->CombinationResults().IsEnvelopeSeries(2)); // the floors one at a time
    EXPECT_FALSE(ModelResults->CombinationResults().IsEnvelopeSeries(1));
    EXPECT_GE(AnalyseModel->SeriesNameCount(), 3);
    // Equilibrium of "G + W": the supports take the 10 kN of wind and the whole self weight.
    EXPECT_NEAR(SumOfReactions(3, 1), 10.0, 1e-6);
    EXPECT_NEAR(SumOfReactions(3, 2), -2.0 * totalLength, 1e-6);
    const double storedMoment = CombinationSeriesOf(1).GetBar(1)->GetMz(1);
    EXPECT_NE(storedMoment, 0.0);
    EXPECT_TRUE(Ui.Shown.empty());

    const std::string path = Folder.File("frame.hbk");
    WriteProjectContainerFile(path, true);
    FreeProjectStructures();
    ResetStructureModel();
    InitProjectStructures();
    ResultsAvailable = false;
    BlockFile F;
    F.OpenRead(path);
    ReadProjectContainer(F, true, false);
    F.Close();

    ASSERT_TRUE(ResultsAvailable);
    ASSERT_EQ(ModelResults->CombinationResults().Count(), 3);
    EXPECT_DOUBLE_EQ(CombinationSeriesOf(1).GetBar(1)->GetMz(1), storedMoment);
    EXPECT_NEAR(SumOfReactions(3, 2), -2.0 * totalLength, 1e-6);
}

} // namespace veltrik::test

namespace veltrik::test {

// A train-load group whose combinations treat it as a moving load but which has no crane-runway path:
// its bar loads are one load case of their own and act only where the group acts, not in the next group.
TEST_F(AnalysisDriverTest, ATrainLoadGroupWithoutAPathKeepsItsBarLoadsToItself)
{
    for (int order : {0, 1}) {
        SCOPED_TRACE(order);
        Reset();
        BuildPortal();
        LoadGroupExcluded[0] = 1;
        AddBarLoad(2, 1, 'Y', 0, 0, 10, 10); // 10 kN/m down on the beam
        AddNodeLoad(2, 2, 'p', 10, 0, 0);    // 10 kN sideways at the top of the left post
        TCombinatie& train = AddCombination("T", {{1, 1.0}});
        train.MinFactor[1] = 0.0;
        train.GroupModes[1] = gmTrainLoad;
        AddCombination("H", {{2, 1.0}});
        RunInOrderWithoutMessages(order);
        ASSERT_TRUE(ResultsAvailable);
        // The symmetric portal carries the 60 kN of the beam half on each foot (in second order within what
        // the deformed columns shift); the sideways load gives no vertical resultant, and both feet
        // together take its 10 kN.
        const double tolerance = order == 0 ? 1e-6 : 0.05;
        EXPECT_NEAR(ReactionY(1, 1), -30.0, tolerance);
        EXPECT_NEAR(ReactionY(1, 4), -30.0, tolerance);
        EXPECT_NEAR(ReactionY(2, 1) + ReactionY(2, 4), 0.0, 1e-6);
        const TResultatenKnoop* left = CombinationSeriesOf(2).GetNode(1);
        const TResultatenKnoop* right = CombinationSeriesOf(2).GetNode(4);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        EXPECT_NEAR(left->GetReactionX() + right->GetReactionX(), 10.0, 1e-6);
    }
    LoadGroupExcluded[0] = 0;
    AnalyseModel->SetAnalysisOrder(0);
}

// A portal whose live load is a pattern group (each load on or off), run in first and then in second
// order: both runs end with results and without a message, with the load on the beam, at the nodes,
// with a second pattern group, with a combination that takes the group at one factor, with the
// combinations the generator makes, and with a frame that has it all: six items in the group, a hinge, a
// sprung foot, a second group taken separately, favourable factors and the sway imperfection.
TEST_F(AnalysisDriverTest, APortalWithAPatternGroupRunsInFirstAndSecondOrder)
{
    enum TVariant { BarLoads, NodeLoads, EqualFactors, TwoGroups, Generated, Everything };
    for (TVariant variant : {BarLoads, NodeLoads, EqualFactors, TwoGroups, Generated, Everything}) {
        SCOPED_TRACE(variant);
        Reset();
        TTestSection s;
        s.G = 100;
        BuildPortal(s);
        AddNodeLoad(2, 1, 'p', 10, 0, 0);
        if (variant == BarLoads) {
            AddBarLoad(2, 2, 'Y', 0, 0, -5, -5);
            AddBarLoad(1, 2, 'Y', 0, 0, -5, -5);
        } else {
            AddNodeLoad(2, 2, 'p', 0, -50, 0);
            AddNodeLoad(3, 2, 'p', 0, -50, 0);
        }
        LoadGroupKinds[2] = 2;
        TCombinatie& comb = AddCombination("ULS", {{0, 1.2}, {1, 1.5}, {2, 1.5}});
        comb.MinFactor[2] = 0.0;
        comb.GroupModes[2] = gmPattern;
        if (variant == EqualFactors) {
            TCombinatie& c2 = AddCombination("SLS", {{0, 1.0}, {1, 1.0}, {2, 1.0}});
            c2.GroupModes[2] = gmPattern;
        }
        if (variant == TwoGroups) {
            AddNodeLoad(3, 3, 'p', 0, -20, 0);
            LoadGroupKinds[3] = 2;
            comb.MaxFactor[3] = 1.5;
            comb.GroupModes[3] = gmPattern;
        }
        if (variant == Everything) {
            NodeTable[4]->Support[1] = 1e5; // a sprung foot
            BarTable[2]->BendingReleaseY[0] = BarTable[2]->BendingReleaseZ[0] = 0.0;
            AddBarLoad(1, 2, 'Y', 0, 0, -1, -1);
            AddBarLoad(3, 2, 'Y', 0, 0, -1, -1);
            AddBarLoad(2, 2, 'Y', 0, 0, -5, -5);
            AddNodeLoad(2, 2, 'p', 3, 0, 0);
            AddNodeLoad(3, 3, 'p', 0, -20, 0);
            AddBarLoad(1, 3, 'Y', 0, 0, -2, -2);
            LoadGroupKinds[3] = 2;
            comb.MaxFactor[0] = 1.35, comb.MinFactor[0] = 1.0;
            comb.MaxFactor[3] = 1.5, comb.MinFactor[3] = 0.0;
            comb.GroupModes[3] = gmSeparate;
            TCombinatie& c2 = AddCombination("SLS", {{0, 1.0}, {1, 1.0}, {2, 1.0}, {3, 1.0}});
            c2.GroupModes[2] = gmPattern;
        }
        if (variant == Generated) {
            CurrentCombinaties->StaticCombinations.clear();
            LoadGroupTable[0].GammaUnfavourable = 1.35;
            LoadGroupTable[0].GammaFavourable = LoadGroupTable[0].ServiceFactor = LoadGroupTable[0].ExtraFactor = 1.0;
            for (int g : {1, 2}) {
                LastCC& e = LoadGroupTable[g];
                e.GammaUnfavourable = 1.5, e.GammaFavourable = 0.0, e.ServiceFactor = 1.0, e.ExtraFactor = 0.0;
                e.Psi0 = 0.7, e.Psi1 = 0.5, e.Psi2 = 0.3;
            }
            TCombinationGenerator gen(*CurrentCombinaties);
            gen.Generate(TGenerationOptions{});
        }
        for (int order : {0, 1}) {
            AnalyseModel->SetSwayImperfection(variant == Everything ? 1 : 0);
            RunInOrderWithoutMessages(order);
            EXPECT_TRUE(ResultsAvailable) << "order " << order;
        }
    }
    AnalyseModel->SetSwayImperfection(0);
}

} // namespace veltrik::test

#include <array>

#include "input/LoadGroupDialogData.h"
#include "model/LoadGroupCoverage.h"
#include "model/LoadGroupUserInput.h"

namespace veltrik::test {

namespace threespan {

// A beam of three equal spans of 6 m on four supports, weightless, with 10 kN/m on every span in one
// imposed load group ("Imposed load", EN 1990: 1.5 unfavourable, 0 favourable).
constexpr double Span = 6.0, q = 10.0, gammaQ = 1.5;

void Build()
{
    for (int k = 0; k < 4; ++k)
        AddModelNode(Span * k, 0, 0);
    Fix(1, false);
    for (int n = 2; n <= 4; ++n)
        for (int k : {1, 2})
            NodeTable[n]->Support[static_cast<size_t>(k)] = SupportRestrained;
    for (int b = 1; b <= 3; ++b) {
        AddBar(b, b + 1);
        AddBarLoad(b, 1, 'Y', 0, 0, q, q);
    }
    LastCC& g = LoadGroupTable[0];
    g.GammaUnfavourable = 1.35, g.GammaFavourable = 1.0, g.ServiceFactor = 1.0, g.ExtraFactor = 1.0;
    LastCC& e = LoadGroupTable[1];
    e.SetName("Imposed load");
    e.GammaUnfavourable = gammaQ, e.GammaFavourable = 0.0, e.ServiceFactor = 1.0, e.ExtraFactor = 0.0;
    e.Psi0 = 0.7, e.Psi1 = 0.5, e.Psi2 = 0.3;
    SteelCodeId = 0;
}

// The sagging moment (kNm) at x in span s (0..2) with span loads w (kN/m): the three-moment equation for
// equal spans and a constant EI, ends pinned: M(i-1) + 4 M(i) + M(i+1) = -(w left + w right) Span^2 / 4 at the
// two inner supports; then the span's own parabola between its end moments.
double HandMoment(const std::array<double, 3>& w, int s, double x)
{
    const double r1 = -(w[0] + w[1]) * Span * Span / 4, r2 = -(w[1] + w[2]) * Span * Span / 4;
    const double M[4] = {0.0, (4 * r1 - r2) / 15, (4 * r2 - r1) / 15, 0.0};
    return w[static_cast<size_t>(s)] * x * (Span - x) / 2 + M[s] * (1 - x / Span) + M[s + 1] * x / Span;
}

struct TBounds {
    double Least = 1e30, Most = -1e30;
};

// The least and greatest sagging moment at station k (1..11) of span s over the ultimate load patterns:
// every span loaded (always together), or each span loaded or not (all combinations).
TBounds HandEnvelope(bool Patterns, int s, int k)
{
    TBounds b;
    const double x = Span * (k - 1) / 10, w = gammaQ * q;
    for (int p = Patterns ? 0 : 7; p < 8; ++p) {
        const std::array<double, 3> loads{p & 1 ? w : 0.0, p & 2 ? w : 0.0, p & 4 ? w : 0.0};
        const double m = HandMoment(loads, s, x);
        b.Least = std::min(b.Least, m);
        b.Most = std::max(b.Most, m);
    }
    return b;
}

// The ultimate envelope of the run at every station of the three spans against the hand values.
void ExpectEnvelope(bool Patterns)
{
    ASSERT_TRUE(ResultsAvailable);
    const TResultatenReeks* uls = ModelResults->LimitStateResults().FindEnvelope(ckUltimate, lsFundamental);
    ASSERT_NE(uls, nullptr);
    // Which moment the beam bends in, and its sign, from the middle of the first span.
    const TResultatenStaaf* first = uls->GetBarMax(1) ? uls->GetBarMax(1) : uls->GetBar(1);
    ASSERT_NE(first, nullptr);
    const bool y = std::fabs(first->GetMy(6)) > std::fabs(first->GetMz(6));
    const auto moment = [y](const TResultatenStaaf* b, int k) { return y ? b->GetMy(k) : b->GetMz(k); };
    const TResultatenStaaf* a = uls->GetBar(1);
    const TResultatenStaaf* z = uls->GetBarMax(1) ? uls->GetBarMax(1) : a;
    const double sign = std::fabs(moment(a, 6)) > std::fabs(moment(z, 6)) ? (moment(a, 6) > 0 ? 1 : -1)
                                                                          : (moment(z, 6) > 0 ? 1 : -1);
    for (int s = 0; s < 3; ++s) {
        const TResultatenStaaf* least = uls->GetBar(s + 1);
        const TResultatenStaaf* most = uls->GetBarMax(s + 1) ? uls->GetBarMax(s + 1) : least;
        ASSERT_NE(least, nullptr);
        for (int k = 1; k <= 11; ++k) {
            SCOPED_TRACE("span " + std::to_string(s + 1) + " station " + std::to_string(k));
            const TBounds hand = HandEnvelope(Patterns, s, k);
            const double m1 = sign * moment(least, k), m2 = sign * moment(most, k);
            EXPECT_NEAR(std::min(m1, m2), hand.Least, 0.01);
            EXPECT_NEAR(std::max(m1, m2), hand.Most, 0.01);
        }
    }
}

} // namespace threespan

// The kind of a load group holds in every combination, whenever it is set: a beam of three spans with its
// imposed load generated as one kind and then set to the other carries the loads the way the kind now set
// asks, in the run and after the file is saved and read.
TEST_F(AnalysisDriverTest, TheKindOfALoadGroupHoldsInTheRunWhateverItWasGeneratedWith)
{
    using namespace threespan;
    // The hand values of the three spans under 15 kN/m.
    ASSERT_NEAR(HandEnvelope(false, 1, 6).Most, 13.5, 1e-9);
    ASSERT_NEAR(HandEnvelope(true, 1, 6).Most, 40.5, 1e-9);
    ASSERT_NEAR(HandEnvelope(false, 0, 11).Least, -54.0, 1e-9);
    ASSERT_NEAR(HandEnvelope(true, 0, 11).Least, -63.0, 1e-9);
    double endSpan = 0;
    for (double x = 0; x <= Span; x += 1e-4)
        endSpan = std::max(endSpan, HandMoment({15, 0, 15}, 0, x));
    ASSERT_NEAR(endSpan, 54.7, 0.05);

    const auto expectEnvelope = [](bool Patterns) { ExpectEnvelope(Patterns); };
    const auto modesOfGroup = [] {
        std::vector<int> modes;
        for (const auto& c : CurrentCombinaties->StaticCombinations)
            if (c && c->Kind != ckLoadGroup && c->MaxFactor[1] != 0.0)
                modes.push_back(c->GroupModes[1]);
        return modes;
    };
    const auto saveAndRead = [this](const std::string& name) {
        const std::string path = Folder.File(name);
        WriteProjectContainerFile(path, true);
        FreeProjectStructures();
        ResetStructureModel();
        InitProjectStructures();
        ResultsAvailable = false;
        BlockFile F;
        F.OpenRead(path);
        ReadProjectContainer(F, true, false);
        F.Close();
    };

    struct TCase {
        const char* Name;
        int16_t Generated, SetTo;
        bool Patterns;
        int Mode;
    };
    for (const TCase c : {TCase{"made always together, set to all combinations", 1, 2, true, gmPattern},
                          TCase{"made all combinations, set to always together", 2, 1, false, gmWhole}}) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        Build();
        LoadGroupKinds[1] = c.Generated;
        TCombinationGenerator(*CurrentCombinaties).Generate(TGenerationOptions{});
        // No combination in which nothing acts (the weightless beam's self weight alone).
        CurrentCombinaties->UpdateUsedLoadGroups();
        for (const auto& k : CurrentCombinaties->StaticCombinations)
            if (k->Kind != ckLoadGroup)
                EXPECT_FALSE(CurrentCombinaties->IsEmptyCombination(*k)) << k->Name;
        RunAnalysis(Headless());
        expectEnvelope(c.Generated == 2);

        // The load-group dialog sets the other kind.
        Ui.Clear();
        TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
        d.Rows[1].Kind = c.SetTo;
        ASSERT_TRUE(ApplyLoadGroupDialogData(d));
        EXPECT_TRUE(Ui.WasShown(lktCombinationsFollowKind));
        EXPECT_FALSE(Ui.WasShown(lktGenerateForKind));
        for (int mode : modesOfGroup())
            EXPECT_EQ(mode, c.Mode);
        RunAnalysis(Headless());
        expectEnvelope(c.Patterns);

        // Saved and read again: the kind and the combinations' modes stay, and so do the results.
        Ui.Clear();
        saveAndRead(std::string("beam-") + std::to_string(c.SetTo) + ".hbk");
        EXPECT_EQ(LoadGroupKinds[1], c.SetTo);
        for (int mode : modesOfGroup())
            EXPECT_EQ(mode, c.Mode);
        expectEnvelope(c.Patterns);
    }
}

} // namespace veltrik::test

#include <filesystem>

#include "FileTestHelpers.h"
#include "files/CombinationFile.h"
#include "files/OpenCommands.h"
#include "files/TKeptProject.h"
#include "model/UndoSnapshot.h"
#include "platform/PreferenceFolder.h"

namespace veltrik::test {

namespace threespan {

// The modes of the imposed load in the combinations that give it a factor (its own combination aside).
std::vector<int> ModesOfGroup()
{
    std::vector<int> modes;
    for (const auto& c : CurrentCombinaties->StaticCombinations)
        if (c && c->Kind != ckLoadGroup && c->MaxFactor[1] != 0.0)
            modes.push_back(c->GroupModes[1]);
    return modes;
}

int TimesShown(const TRecordingMessageUi& Ui, int Number)
{
    return static_cast<int>(std::count_if(Ui.Shown.begin(), Ui.Shown.end(),
                                          [Number](const TMessageRequest& m) { return m.Number == Number; }));
}

// The beam with its combinations made for kind Made (the kind the file keeps, in the table of the code
// family in force, as the load-group dialog sets it).
void BuildMadeFor(int16_t Made)
{
    Build();
    LoadGroupKinds[1] = Made;
    if (int16_t* family = LiveFamilyLoadGroupKinds())
        family[1] = Made;
    TCombinationGenerator(*CurrentCombinaties).Generate(TGenerationOptions{});
}

// The kind set to Now the way a build did that left the combinations as they were.
void SetKindLeavingTheCombinations(int16_t Now)
{
    LoadGroupKinds[1] = Now;
    if (int16_t* family = LiveFamilyLoadGroupKinds())
        family[1] = Now;
}

} // namespace threespan

// Combinations made for a load group's former kind and kept so in a file (or a combination file) take the
// group as its kind says whichever way they are read; the engineer is told once, the results read with them
// are set aside and F9 gives the envelope of the kind. A file whose combinations follow the kinds is read as
// it stands, results and all, and written again bit for bit.
TEST_F(AnalysisDriverTest, CombinationsReadWithAFormerKindFollowTheKindOnEveryReadingPath)
{
    using namespace threespan;
    enum TPath { ProjectRead, OpenCommand, SwapFile, KeptProject, CombinationFile, CombinationText };
    struct TCase {
        const char* Name;
        TPath Path;
        int16_t Made, Now;
        bool Patterns;
        int Mode;
    };
    const TCase cases[] = {
        {"read, made together, now all combinations", ProjectRead, 1, 2, true, gmPattern},
        {"read, made all combinations, now together", ProjectRead, 2, 1, false, gmWhole},
        {"open, made together, now all combinations", OpenCommand, 1, 2, true, gmPattern},
        {"open, made all combinations, now together", OpenCommand, 2, 1, false, gmWhole},
        {"swap file, made together, now all combinations", SwapFile, 1, 2, true, gmPattern},
        {"kept project, made together, now all combinations", KeptProject, 1, 2, true, gmPattern},
        {"combination file, made together, now all combinations", CombinationFile, 1, 2, true, gmPattern},
        {"combination file, made all combinations, now together", CombinationFile, 2, 1, false, gmWhole},
        {"combination text, made together, now all combinations", CombinationText, 1, 2, true, gmPattern},
    };
    const std::string savedFolder = PreferenceFolder;
    PreferenceFolder = Folder.Path;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        BuildMadeFor(c.Made);
        RunAnalysis(Headless());
        SetKindLeavingTheCombinations(c.Now);
        ASSERT_TRUE(ResultsAvailable);
        const std::string path = Folder.File("stale.hqx");
        int message = lktReadCombinationsFollowKind;
        Ui.Clear();
        switch (c.Path) {
        case ProjectRead: {
            WriteProjectContainerFile(path, true);
            FreeProjectStructures();
            ResetStructureModel();
            InitProjectStructures();
            ResultsAvailable = false;
            BlockFile F;
            F.OpenRead(path);
            ReadProjectContainer(F, true, false);
            F.Close();
            break;
        }
        case OpenCommand:
            WriteProjectContainerFile(path, true);
            ASSERT_TRUE(LoadProjectFile(path));
            EXPECT_TRUE(ModelChanged) << "the project is no longer what the file holds";
            break;
        case SwapFile:
            WriteProjectContainerFile(SwapFileName(), true);
            RestoreProjectFromSwapFile(path);
            break;
        case KeptProject: {
            TKeptProject kept;
            kept.Restore(path);
            break;
        }
        case CombinationFile:
            message = lktCombinationFileFollowsKind;
            SaveCombinationFile(Folder.File("stale.tvc"), *CurrentCombinaties);
            ASSERT_TRUE(ReadCombinationFile(Folder.File("stale.tvc"), *CurrentCombinaties));
            DiscardResults(1, -1); // as the combinations window does after a read
            break;
        case CombinationText:
            message = lktCombinationFileFollowsKind;
            SaveCombinationText(Folder.File("stale.txt"), *CurrentCombinaties, {0, 1});
            ASSERT_TRUE(ReadCombinationText(Folder.File("stale.txt"), *CurrentCombinaties, {0, 1}));
            DiscardResults(1, -1);
            break;
        }
        EXPECT_EQ(TimesShown(Ui, message), 1);
        EXPECT_EQ(LoadGroupKinds[1], c.Now);
        EXPECT_FALSE(ResultsAvailable) << "results of the former combinations are set aside";
        EXPECT_FALSE(MemberChecksDone);
        const std::vector<int> modes = ModesOfGroup();
        ASSERT_FALSE(modes.empty());
        for (int mode : modes)
            EXPECT_EQ(mode, c.Mode);
        RunAnalysis(Headless());
        ExpectEnvelope(c.Patterns);
    }

    // A file whose combinations follow the kinds: read as it stands, without a word, and written again bit for
    // bit, results and all.
    for (int16_t kind : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(kind);
        Reset();
        InitializeModelResults();
        BuildMadeFor(kind);
        RunAnalysis(Headless());
        const std::string path = Folder.File("in-line.hqx"), again = Folder.File("again.hqx");
        WriteProjectContainerFile(path, true);
        Ui.Clear();
        ASSERT_TRUE(LoadProjectFile(path));
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;
        EXPECT_TRUE(ResultsAvailable);
        EXPECT_FALSE(ModelChanged);
        ExpectEnvelope(kind == 2);
        WriteProjectContainerFile(again, true);
        EXPECT_TRUE(ReadAll(path) == ReadAll(again));
    }
    std::error_code ec;
    std::filesystem::remove(SwapFileName(), ec);
    PreferenceFolder = savedFolder;
}

// The load groups are the project's: a kind set in the load-group dialog with either structure live holds in
// the combinations of both, the other structure's results computed with the former combinations go, and F9
// there gives the envelope of the kind. Undo gives both structures the former kind back.
TEST_F(AnalysisDriverTest, AKindSetInTheDialogHoldsInEveryStructureOfTheProject)
{
    using namespace threespan;
    struct TCase {
        const char* Name;
        int32_t Live;
        int16_t Made, SetTo;
        int Mode, FormerMode;
    };
    const TCase cases[] = {
        {"first live, together to all combinations", 1, 1, 2, gmPattern, gmWhole},
        {"second live, together to all combinations", 2, 1, 2, gmPattern, gmWhole},
        {"first live, all combinations to together", 1, 2, 1, gmWhole, gmPattern},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        TGeometryCollection& project = GetGeometryCollection();
        BuildMadeFor(c.Made);
        RunAnalysis(Headless());
        project.AddStructure("Structure 2");
        project.SwitchTo(2, false);
        BuildMadeFor(c.Made);
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        project.SwitchTo(c.Live, false);
        const int32_t other = 3 - c.Live;

        Ui.Clear();
        UndoActionCode = 0;
        TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
        d.Rows[1].Kind = c.SetTo;
        ASSERT_TRUE(ApplyLoadGroupDialogData(d));
        EXPECT_EQ(TimesShown(Ui, lktCombinationsFollowKind), 1);
        EXPECT_FALSE(Ui.WasShown(lktGenerateForKind));
        for (int mode : ModesOfGroup())
            EXPECT_EQ(mode, c.Mode);

        project.SwitchTo(other, false);
        EXPECT_EQ(LoadGroupKinds[1], c.SetTo);
        EXPECT_FALSE(ResultsAvailable) << "computed with the former combinations";
        const std::vector<int> modes = ModesOfGroup();
        ASSERT_FALSE(modes.empty());
        for (int mode : modes)
            EXPECT_EQ(mode, c.Mode);
        RunAnalysis(Headless());
        ExpectEnvelope(c.SetTo == 2);

        // Undo in the structure where the kind was set: the former kind, in both structures.
        project.SwitchTo(c.Live, false);
        ExecuteMenuCommand(130, 1); // Edit > Undo
        EXPECT_EQ(LoadGroupKinds[1], c.Made);
        for (int mode : ModesOfGroup())
            EXPECT_EQ(mode, c.FormerMode);
        project.SwitchTo(other, false);
        for (int mode : ModesOfGroup())
            EXPECT_EQ(mode, c.FormerMode);
        RunAnalysis(Headless());
        ExpectEnvelope(c.Made == 2);
    }
}

} // namespace veltrik::test

#include <functional>

#include "input/CombinationCommands.h"
#include "input/CombinationGenerationSettings.h"
#include "model/ShownResults.h"

namespace veltrik::test {

// The load groups are the project's: a change of what the results rest on (a factor, a mass factor, a kind, a
// group switched off) in the load-group dialog sets aside the results and checks of every structure, the one
// that is not live as well as the live one. Undo gives both of them back, with the combinations they were
// computed for (the envelope of before, to the hand values); Redo sets them aside again. Results computed after
// the change (the other structure analysed again meanwhile) rest on the load groups that Undo takes away: they
// go, and nothing is given back.
TEST_F(AnalysisDriverTest, ALoadGroupChangeSetsAsideTheResultsOfEveryStructureInOneUndoStep)
{
    using namespace threespan;
    struct TLedger {
        bool Results = false, Checks = false;
        bool operator==(const TLedger&) const = default;
    };
    // What happens between OK and Undo.
    enum TMeanwhile { Nothing, TheOtherShown, TheOtherAnalysed, AStructureAdded };
    struct TCase {
        const char* Name;
        int32_t Live;
        std::function<void(TLoadGroupRow&)> Change;
        TMeanwhile Meanwhile;
    };
    const auto factor = [](TLoadGroupRow& r) { r.Factors[0] = 1.35; };
    const TCase cases[] = {
        {"unfavourable factor, first live", 1, factor, Nothing},
        {"mass factor, second live", 2, [](TLoadGroupRow& r) { r.MassFactor = 0.5; }, Nothing},
        {"kind, first live, the other shown meanwhile", 1, [](TLoadGroupRow& r) { r.Kind = 2; }, TheOtherShown},
        {"switched off, second live", 2, [](TLoadGroupRow& r) { r.SwitchedOff = true; }, Nothing},
        {"factor, the other analysed again meanwhile", 1, factor, TheOtherAnalysed},
        {"factor, second live, a third structure added meanwhile", 2, factor, AStructureAdded},
    };
    const TLedger none{false, false}, both{true, true};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        TGeometryCollection& project = GetGeometryCollection();
        BuildMadeFor(1);
        RunAnalysis(Headless());
        MemberChecksDone = true; // as a check run leaves it
        project.AddStructure("Structure 2");
        BuildMadeFor(1);
        RunAnalysis(Headless());
        MemberChecksDone = true;
        project.SwitchTo(c.Live, false);
        const int32_t other = 3 - c.Live;
        const size_t combinations = CurrentCombinaties->StaticCombinations.size();
        // The ledger of structure S: results and checks, as the project holds them.
        const auto ledger = [&project](int32_t S) {
            if (S == project.ActiveIndex())
                return TLedger{ResultsAvailable, MemberChecksDone};
            const TGeometry* g = project.GetGeometry(S);
            return TLedger{g->HasResults(), g->HasMemberCheckResults()};
        };
        ASSERT_EQ(ledger(1), both);
        ASSERT_EQ(ledger(2), both);

        UndoActionCode = 0;
        TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
        c.Change(d.Rows[1]);
        ASSERT_TRUE(ApplyLoadGroupDialogData(d));
        EXPECT_EQ(ledger(c.Live), none) << "after OK, live";
        EXPECT_EQ(ledger(other), none) << "after OK, the other structure: computed with the former load groups";

        if (c.Meanwhile == TheOtherShown || c.Meanwhile == TheOtherAnalysed) {
            project.SwitchTo(other, false);
            if (c.Meanwhile == TheOtherAnalysed) {
                RunAnalysis(Headless());
                ASSERT_TRUE(ResultsAvailable);
            }
            project.SwitchTo(c.Live, false);
        }
        if (c.Meanwhile == AStructureAdded) {
            project.AddStructure("Structure 3");
            project.SwitchTo(c.Live, false);
        }
        ExecuteMenuCommand(130, 1); // Edit > Undo
        if (c.Meanwhile == TheOtherAnalysed || c.Meanwhile == AStructureAdded) {
            // The results no longer belong to the project on the other side of the step: nothing comes back,
            // and what was computed with the factor undone goes.
            EXPECT_EQ(LoadGroupTable[1].GammaUnfavourable, gammaQ);
            EXPECT_EQ(ledger(c.Live), none) << "after Undo, live";
            EXPECT_EQ(ledger(other), none) << "after Undo, the other structure";
            continue;
        }
        EXPECT_EQ(ledger(c.Live), both) << "after Undo, live";
        EXPECT_EQ(ledger(other), both) << "after Undo, the other structure";
        for (int32_t s : {other, c.Live}) {
            SCOPED_TRACE("structure " + std::to_string(s));
            project.SwitchTo(s, false);
            EXPECT_EQ(CurrentCombinaties->StaticCombinations.size(), combinations);
            for (int mode : ModesOfGroup())
                EXPECT_EQ(mode, gmWhole);
            ExpectEnvelope(false);
        }

        ExecuteMenuCommand(130, 1); // Edit > Redo
        EXPECT_EQ(ledger(c.Live), none) << "after Redo, live";
        EXPECT_EQ(ledger(other), none) << "after Redo, the other structure";
        ExecuteMenuCommand(130, 1); // Edit > Undo again
        EXPECT_EQ(ledger(c.Live), both) << "after Undo again, live";
        EXPECT_EQ(ledger(other), both) << "after Undo again, the other structure";
        ExpectEnvelope(false);
    }
}

namespace braced {

// A braced frame of one bay: columns of 4 m on fixed feet at x = 0 (node 1) and x = 6 m (node 5), a beam of
// 6 m hinged onto both column heads and running on to a cantilever of 2 m (node 6), and a brace from the left
// foot to the right head, hinged there. Weightless; 10 kN/m over the whole beam, each bar's load one item of
// the imposed load group ("Imposed load", EN 1990: 1.5 unfavourable, 0 favourable). The beam is hinged to the
// left column, so the left column carries the beam's left reaction whatever the stiffnesses: moments about
// the right head, (30 x 4.5 + 30 x 1.5 - 20 x 1) / 6 = 160 / 6 kN with every load; 180 / 6 kN with the span
// alone (the cantilever unloaded), which a pattern of the loads gives.
constexpr double q = 10.0, Span = 6.0, Cantilever = 2.0;
constexpr double WholeGroupReaction = 160.0 / 6.0; // kN
constexpr double TotalLoad = q * (Span + Cantilever);
// The run stiffens each hinge to a rotational spring of almost nothing and holds the freedoms nothing holds
// with springs of its own: a force is held to a hundredth of a kN.
constexpr double kHandTolerance = 0.01;

void Build()
{
    AddModelNode(0, 0, 0);
    AddModelNode(0, 4, 0);
    AddModelNode(Span / 2, 4, 0);
    AddModelNode(Span, 4, 0);
    AddModelNode(Span, 0, 0);
    AddModelNode(Span + Cantilever, 4, 0);
    Fix(1);
    Fix(5);
    const auto hinge = [](int32_t Bar, int End) {
        BarTable[Bar]->BendingReleaseY[End] = BarTable[Bar]->BendingReleaseZ[End] = 0.0;
    };
    AddBar(1, 2);           // 1 left column
    hinge(AddBar(2, 3), 0); // 2 beam, hinged onto the left head
    AddBar(3, 4);           // 3 beam
    AddBar(4, 6);           // 4 cantilever
    hinge(AddBar(5, 4), 1); // 5 right column, hinged under the beam
    hinge(AddBar(1, 4), 1); // 6 brace
    for (int32_t b : {2, 3, 4})
        AddBarLoad(b, 1, 'Y', 0, 0, q, q);
    LastCC& g = LoadGroupTable[0];
    g.GammaUnfavourable = 1.35, g.GammaFavourable = 1.0, g.ServiceFactor = 1.0, g.ExtraFactor = 1.0;
    LastCC& e = LoadGroupTable[1];
    e.SetName("Imposed load");
    e.GammaUnfavourable = 1.5, e.GammaFavourable = 0.0, e.ServiceFactor = 1.0, e.ExtraFactor = 0.0;
    e.Psi0 = 0.7, e.Psi1 = 0.5, e.Psi2 = 0.3;
    SteelCodeId = 0;
}

double Magnitude(double A, double B)
{
    return std::hypot(A, B);
}

} // namespace braced

// The braced frame whose imposed load was made as "all combinations" (each load at either factor) and then set
// to "always together" in the load-group dialog: after F9 every combination is one load case of the whole group,
// not a pattern. The left column carries the whole group's reaction at the combination's factor (the factor
// read from the sum of the vertical reactions: every load of the group at it), 40 kN in the fundamental
// combination where a pattern would give 45 kN, and the forces at the left head balance (the column's axial
// force is the beam's shear there, and the other way round).
TEST_F(AnalysisDriverTest, ABracedFrameSetToAlwaysTogetherCarriesTheWholeGroupInTheLeftColumn)
{
    using namespace braced;
    ASSERT_NEAR(WholeGroupReaction, (30 * 4.5 + 30 * 1.5 - 20 * 1) / Span, 1e-12);
    Build();
    LoadGroupKinds[1] = 2;
    if (int16_t* family = LiveFamilyLoadGroupKinds())
        family[1] = 2;
    TCombinationGenerator(*CurrentCombinaties).Generate(TGenerationOptions{});
    TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
    d.Rows[1].Kind = 1;
    ASSERT_TRUE(ApplyLoadGroupDialogData(d));
    Ui.Clear();
    RunAnalysis(Headless()); // F9
    ASSERT_TRUE(ResultsAvailable);

    const int32_t count = ModelResults->CombinationResults().Count();
    ASSERT_GT(count, 0);
    bool fundamental = false;
    for (int32_t i = 1; i <= count; ++i) {
        const TResultatenReeks& series = CombinationSeriesOf(i);
        SCOPED_TRACE(series.GetName());
        const TResultatenStaaf* column = series.GetBar(1);
        const TResultatenStaaf* beam = series.GetBar(2);
        ASSERT_NE(column, nullptr);
        ASSERT_NE(beam, nullptr);
        EXPECT_EQ(series.GetBarMax(1), nullptr) << "one load case, not a pattern's bounds";
        const TResultatenKnoop* left = series.GetNode(1);
        const TResultatenKnoop* right = series.GetNode(5);
        if (!left || !right) {
            // The weightless frame's own combination of the self weight: nothing acts.
            EXPECT_NEAR(column->GetN(1), 0.0, 1e-9);
            continue;
        }
        // The factor the group acts with: the vertical reactions carry every load at it.
        const double factor = std::fabs(left->GetReactionY() + right->GetReactionY()) / TotalLoad;
        EXPECT_NEAR(std::fabs(column->GetN(1)), factor * WholeGroupReaction, kHandTolerance);
        EXPECT_NEAR(std::fabs(column->GetN(11)), factor * WholeGroupReaction, kHandTolerance);
        // At the left head: the column's axial force against the beam's shear, the column's shear against
        // the beam's axial force; the hinge leaves the beam no moment there.
        EXPECT_NEAR(std::fabs(column->GetN(11)), Magnitude(beam->GetVy(1), beam->GetVz(1)), 1e-6);
        EXPECT_NEAR(Magnitude(column->GetVy(11), column->GetVz(11)), std::fabs(beam->GetN(1)), 1e-6);
        EXPECT_NEAR(Magnitude(beam->GetMy(1), beam->GetMz(1)), 0.0, 1e-6);
        if (std::fabs(factor - 1.5) < 1e-3) {
            fundamental = true;
            EXPECT_NEAR(std::fabs(column->GetN(1)), 40.0, kHandTolerance);
        }
    }
    EXPECT_TRUE(fundamental) << "a combination with the whole group at 1.5";
}

// "Generate by code again" and the run that makes the program's combinations again for a loaded group that no
// combination held take the options the engineer chose in the generation dialog: combinations made by EN 1990
// (6.10a) and (6.10b) with xi 0.85 or 0.9 come back so, not by (6.10). What is made equals what the dialog's
// generation makes with those options, on either path.
TEST_F(AnalysisDriverTest, CombinationsMadeAgainByCodeKeepTheOptionsTheEngineerChose)
{
    using namespace threespan;
    enum TPath { RunWithALoadedGroupLeftOut, GenerateAgainForAKind };
    struct TCase {
        const char* Name;
        TPath Path;
        int32_t Eq;
        double Ksi;
    };
    // The factors of every fundamental combination, in order.
    const auto fundamentals = [](const TCombinaties& C) {
        std::vector<std::array<double, 6>> f;
        for (const auto& k : C.StaticCombinations)
            if (k && k->Kind == ckUltimate && k->LimitState == lsFundamental)
                f.push_back({k->MaxFactor[0], k->MaxFactor[1], k->MaxFactor[2], k->MinFactor[1], k->MinFactor[2],
                             k->PsiFactor[2]});
        std::sort(f.begin(), f.end());
        return f;
    };
    const TCase cases[] = {
        {"F9, (6.10a) and (6.10b), xi 0.85", RunWithALoadedGroupLeftOut, 1, 0.85},
        {"F9, (6.10a) and (6.10b), xi 0.9", RunWithALoadedGroupLeftOut, 1, 0.9},
        {"F9, (6.10)", RunWithALoadedGroupLeftOut, 0, 0.85},
        {"a kind set, generated again, (6.10a) and (6.10b), xi 0.9", GenerateAgainForAKind, 1, 0.9},
        {"a kind set, generated again, (6.10)", GenerateAgainForAKind, 0, 0.85},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        Build();
        SetKindLeavingTheCombinations(1);
        // A wind load in a second group.
        LoadGroupTable[2].SetName("Wind");
        LoadGroupTable[2].GammaUnfavourable = 1.5, LoadGroupTable[2].GammaFavourable = 0.0;
        LoadGroupTable[2].ServiceFactor = 1.0, LoadGroupTable[2].ExtraFactor = 0.0;
        LoadGroupTable[2].Psi0 = 0.6, LoadGroupTable[2].Psi1 = 0.2, LoadGroupTable[2].Psi2 = 0.0;
        if (c.Path == GenerateAgainForAKind)
            AddBarLoad(2, 2, 'Y', 0, 0, 2.0, 2.0);
        // The dialog's choices, kept as the dialog keeps them.
        TGenerationDialogSettings chosen;
        chosen.Eq = c.Eq;
        chosen.Ksi = c.Ksi;
        SaveGenerationSettings(PreferenceFolder + ProgramIniName, chosen, true);
        ASSERT_TRUE(GenerationEquationsOffered());
        GenerateCombinationsCommand(GenerationOptionsFrom(chosen, true));
        Ui.Clear();
        if (c.Path == RunWithALoadedGroupLeftOut) {
            // The wind load put in after the combinations were made: no combination holds its group.
            AddBarLoad(2, 2, 'Y', 0, 0, 2.0, 2.0);
            RunAnalysis(Headless()); // F9
            EXPECT_TRUE(Ui.WasShown(mtxLoadGroupsRemade));
            ASSERT_TRUE(ResultsAvailable);
        } else {
            // The imposed load made seismic: the combinations cannot take it so, and the program offers to
            // generate them again.
            TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
            d.Rows[1].Kind = 4;
            Ui.Answer(mrYes);
            ASSERT_TRUE(ApplyLoadGroupDialogData(d));
            EXPECT_TRUE(Ui.WasShown(lktGenerateForKind));
        }

        TCombinaties fresh;
        TCombinationGenerator(fresh).Generate(GenerationOptionsFrom(chosen, true));
        const auto made = fundamentals(*CurrentCombinaties), expected = fundamentals(fresh);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(made, expected);
        // Under (6.10b) the permanent actions carry xi x 1.35 where a variable action leads.
        const bool reduced =
            std::any_of(made.begin(), made.end(), [&](const auto& f) { return std::fabs(f[0] - c.Ksi * 1.35) < 1e-9; });
        EXPECT_EQ(reduced, c.Eq == 1);
    }
    SetKindLeavingTheCombinations(1);
}

} // namespace veltrik::test
