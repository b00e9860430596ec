// The main window's structure optimiser on the shipped spatial example: what it leaves holds its target
// when the structure is analysed and checked again, or the bar is named; and what it says it did.

#include "OptimiserRunFixture.h"
#include "mainwindow/AnalysisDriverFixture.h"

#include "EnglishTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BlockFile.h"
#include "codes/SectionOptimiser.h"
#include "codes/TCheckNorm.h"
#include "design/StructureOptimisationRun.h"
#include "design/SteelTimberDesignRun.h"
#include "files/ProjectFile.h"
#include "library/LibraryFiles.h"
#include "model/BarSectionRecord.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik::test {
namespace {

class StructureOptimisationRunTest : public OptimiserRunFixture {
protected:
    // The shipped spatial frame (HEA 200 columns, IPE 300 beams), analysed (F9) and checked (F3).
    void OpenCheckedSpatialFrame()
    {
        OpenExample("spatial-frame.hqx");
        ASSERT_EQ(BarCount, 42);
        AnalyseAndCheck();
    }
    static void AnalyseAndCheck()
    {
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        MemberChecksDone = false;
        CalculateSteelAndTimber(nullptr);
        ASSERT_TRUE(MemberChecksDone);
    }
    static TOptimisationRunServices F9AndF3()
    {
        TOptimisationRunServices s;
        s.Analyse = [] { RunAnalysis(Headless()); };
        s.Check = [] { CalculateSteelAndTimber(nullptr); };
        return s;
    }
    static std::string Name(int32_t Bar) { return SectionDisplayName(BarTable[Bar]->Section, " "); }
    static double Ratio(uint8_t Criterion, int32_t Bar)
    {
        double section = 0, stability = 0;
        CheckedBarRatios(Bar, section, stability);
        return Criterion == ocSection ? section : Criterion == ocStability ? stability : std::max(section, stability);
    }
};

// Under the forces of one analysis, the section a search picks for a bar holds its target when the members
// are checked again with those forces: the trials are checked as the member check checks them. (Judged on
// the forces each station kept for its section check, the cross beams 16, 17, 20 and 21 went down to
// IPE 100 and read 118.5 and 123.8 % in their stability check.)
TEST_F(StructureOptimisationRunTest, ASearchPicksSectionsThatTheCheckPassesUnderTheSameForces)
{
    OpenCheckedSpatialFrame();
    ASSERT_TRUE(OptimiseStructure(ocBoth, osAll, {}, true, false, false, 1.0));
    int32_t changed = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        changed += Name(b) != (b <= 9 || (b >= 22 && b <= 30) ? "HEA 200" : "IPE 300");
    EXPECT_GT(changed, 20);
    // The same forces: the member check again, without a new analysis.
    MemberChecksDone = false;
    CalculateSteelAndTimber(nullptr);
    ASSERT_TRUE(MemberChecksDone);
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_LE(Ratio(ocBoth, b), 1.0) << "bar " << b << " " << Name(b);
}

// Every kind of target and scope: after the run a fresh analysis and member check of what it left holds the
// target for every bar in scope, or the run named the bar; bars out of scope keep their sections.
TEST_F(StructureOptimisationRunTest, AFreshAnalysisAndCheckOfTheResultHoldsTheTargetOrNamesTheBar)
{
    struct TCase {
        const char* Name;
        uint8_t Criterion;
        uint8_t Scope;
        double Target;
    };
    const TCase cases[] = {
        {"section and stability, all bars", ocBoth, osAll, 1.0},
        {"section, all bars", ocSection, osAll, 1.0},
        {"stability, all bars", ocStability, osAll, 1.0},
        {"section and stability, the selected columns, 80 %", ocBoth, osSelected, 0.8},
        {"section, the selected columns", ocSection, osSelected, 1.0},
        {"stability, the selected columns, 90 %", ocStability, osSelected, 0.9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenCheckedSpatialFrame();
        // The columns of the first floor are the selection.
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->Selected[0] = b <= 9 ? 1 : 0;
        std::vector<std::string> before;
        for (int32_t b = 1; b <= BarCount; ++b)
            before.push_back(Name(b));
        TOptimisationRunRequest request;
        request.Criterion = c.Criterion;
        request.Scope = c.Scope;
        request.Target = c.Target;
        const TOptimisationRunOutcome outcome = RunStructureOptimisation(request, F9AndF3());
        ASSERT_TRUE(outcome.Changed);
        EXPECT_TRUE(outcome.Checked);
        EXPECT_FALSE(outcome.Changes.empty());
        std::vector<int32_t> named;
        for (const TBarOverTarget& o : outcome.OverTarget)
            named.push_back(o.Bar);
        // The example's own case: every bar is brought under 100 %.
        if (c.Criterion == ocBoth && c.Scope == osAll)
            EXPECT_TRUE(named.empty());
        // A fresh F9 and F3 of the sections left.
        DiscardResults(-1, -1);
        AnalyseAndCheck();
        for (int32_t b = 1; b <= BarCount; ++b) {
            SCOPED_TRACE("bar " + std::to_string(b) + " " + Name(b));
            if (c.Scope == osSelected && b > 9) {
                EXPECT_EQ(Name(b), before[static_cast<size_t>(b - 1)]);
                continue;
            }
            if (std::find(named.begin(), named.end(), b) == named.end())
                EXPECT_LE(Ratio(c.Criterion, b), c.Target + 1e-9);
        }
    }
}

// A run on the section criterion alone leaves bars that the full check fails, since it never looks at their
// buckling: the summary names every bar in scope that a fresh analysis and full member check of the shipped
// spatial frame finds above the target, and says what the criterion left out.
TEST_F(StructureOptimisationRunTest, TheSummaryNamesEveryBarTheFullCheckFindsAboveTheTarget)
{
    TEnglishTexts english;
    OpenExample("spatial-frame.hqx");
    AnalyseAndCheck();
    TOptimisationRunRequest request;
    request.Criterion = ocSection;
    const TOptimisationRunOutcome outcome = RunStructureOptimisation(request, F9AndF3());
    ASSERT_TRUE(outcome.Changed);
    ASSERT_TRUE(outcome.Checked);
    EXPECT_EQ(outcome.Criterion, ocSection);
    // A fresh F9 and F3 of the sections left: the bars above 100 % by the full check.
    DiscardResults(-1, -1);
    AnalyseAndCheck();
    std::vector<int32_t> failing, named;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (FindBarCheck(b) && Ratio(ocBoth, b) > 1.0 + 1e-9)
            failing.push_back(b);
    for (const TBarOverTarget& o : outcome.OverTarget) {
        named.push_back(o.Bar);
        EXPECT_NEAR(o.Ratio, Ratio(ocBoth, o.Bar), 1e-6 * o.Ratio) << "bar " << o.Bar;
        EXPECT_NEAR(o.Ratio, std::max(o.Section, o.Stability), 1e-12);
    }
    EXPECT_FALSE(failing.empty()) << "the section criterion passes bars that buckle";
    EXPECT_EQ(named, failing);
    // Each bar that got another section carries the ratios of its new section after the last check.
    for (const TSectionChange& c : outcome.Changes) {
        EXPECT_GE(c.Section, 0.0) << "bar " << c.Bar;
        EXPECT_GE(c.Stability, 0.0) << "bar " << c.Bar;
    }
    const std::string summary = OptimisationSummaryText(outcome, 1.0);
    EXPECT_NE(summary.find("Above the target of 100.0 % by the full check (section and stability)"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("stability, which the criterion left out"), std::string::npos) << summary;
    EXPECT_NE(summary.find("leaves the stability checks (buckling, lateral-torsional buckling) out"),
              std::string::npos)
        << summary;
}

// A first search that was stopped (or found nothing) keeps nothing: the sections it had already given go
// back, and nothing is analysed.
TEST_F(StructureOptimisationRunTest, AStoppedFirstSearchLeavesTheBarsAsTheyWere)
{
    BuildPortal();
    const std::string before = Name(2);
    int analyses = 0;
    TOptimisationRunServices s;
    s.Analyse = [&analyses] { ++analyses; };
    s.Check = [&analyses] { ++analyses; };
    s.Optimise = [](const TOptimisationRunRequest&) {
        WriteSection(*BarTable[2], TTestSection{.Name = "HEA 100", .Shape = 4, .Dims = {100, 96, 5, 8}});
        return false;
    };
    for (bool replace : {true, false}) {
        TOptimisationRunRequest request;
        request.ReplaceAutomatically = replace;
        const TOptimisationRunOutcome outcome = RunStructureOptimisation(request, s);
        EXPECT_FALSE(outcome.Changed);
        EXPECT_EQ(Name(2), before) << replace;
    }
    EXPECT_EQ(analyses, 0);
}

TEST(OptimisationSummary, ChangesGroupedBySectionsAndTheBarsAboveTheTarget)
{
    TEnglishTexts english;
    EXPECT_EQ(BarListText({12, 3, 5, 6, 7, 8, 9, 20, 21}), "3, 5-9, 12, 20, 21");
    EXPECT_EQ(BarListText({}), "");
    TOptimisationRunOutcome outcome;
    outcome.Changed = true;
    outcome.Checked = true;
    outcome.Rounds = 3;
    outcome.Changes = {{16, "IPE 300", "IPE 120"}, {17, "IPE 300", "IPE 120"}, {8, "HEA 200", "HEA 140"},
                       {20, "IPE 300", "IPE 120"}};
    outcome.OverTarget = {{8, 1.084}};
    EXPECT_EQ(OptimisationSummaryText(outcome, 1.0),
              "Sections after the optimisation (3 rounds of analysis and member checks):\n"
              "IPE 300 \xE2\x86\x92 IPE 120: bars 16, 17, 20\n"
              "HEA 200 \xE2\x86\x92 HEA 140: bar 8\n\n"
              "Above the target of 100.0 % after the last check:\n"
              "bar 8: 108.4 %");
    // With the checks of the last round standing, each changed bar is named with the check that governs
    // its new section and its ratio; a bar without a check standing keeps its number alone.
    outcome.Changes = {{16, "IPE 300", "IPE 120", 0.912, 0.871},
                       {17, "IPE 300", "IPE 120", 0.654, 0.978},
                       {8, "HEA 200", "HEA 140"},
                       {20, "IPE 300", "IPE 120", 0.5, 0.5}};
    outcome.OverTarget.clear();
    EXPECT_EQ(OptimisationSummaryText(outcome, 1.0),
              "Sections after the optimisation (3 rounds of analysis and member checks):\n"
              "IPE 300 \xE2\x86\x92 IPE 120: bars 16 (section 91.2 %), 17 (stability 97.8 %), 20 (section 50.0 %)\n"
              "HEA 200 \xE2\x86\x92 HEA 140: bar 8");
    {
        const int kept = CurrentLanguage;
        CurrentLanguage = lngFrench;
        const std::string french = OptimisationSummaryText(outcome, 1.0);
        CurrentLanguage = kept;
        EXPECT_NE(french.find("16 (section 91.2 %), 17 (stabilité 97.8 %)"), std::string::npos) << french;
    }
    outcome.Changes.clear();
    outcome.OverTarget.clear();
    EXPECT_EQ(OptimisationSummaryText(outcome, 1.0), "No bar got another section.");
    // A run on one ratio names the bars the full check finds above the target, and what the criterion left
    // out where that fails.
    struct TCase {
        uint8_t Criterion;
        const char* Expected;
    };
    const TCase cases[] = {
        {ocSection, "No bar got another section.\n\n"
                    "Above the target of 100.0 % by the full check (section and stability) after the last check:\n"
                    "bar 4: 263.0 % (263.0 % stability, which the criterion left out)\n"
                    "bar 9: 121.0 %\n\n"
                    "The criterion of this run, the utilisation of the section, leaves the stability checks "
                    "(buckling, lateral-torsional buckling) out."},
        {ocStability, "No bar got another section.\n\n"
                      "Above the target of 100.0 % by the full check (section and stability) after the last check:\n"
                      "bar 4: 263.0 %\n"
                      "bar 9: 121.0 % (121.0 % section, which the criterion left out)\n\n"
                      "The criterion of this run, the stability, leaves the section checks out."},
    };
    for (const TCase& c : cases) {
        outcome.Criterion = c.Criterion;
        outcome.OverTarget = {{4, 2.63, 0.8, 2.63}, {9, 1.21, 1.21, 0.9}};
        EXPECT_EQ(OptimisationSummaryText(outcome, 1.0), c.Expected);
    }
}

// The shipped examples open in the fixture as the Open command opens them, the packed ones unpacked: the
// three-storey frame (packed) is analysed without a word, as is the spatial frame (bare).
TEST_F(StructureOptimisationRunTest, TheFixtureAnalysesTheShippedExamplesPackedOrNot)
{
    for (const char* name : {"three-storey-frame.hqx", "spatial-frame.hqx"}) {
        SCOPED_TRACE(name);
        Ui.Shown.clear();
        OpenExample(name);
        EXPECT_GT(BarCount, 0);
        RunAnalysis(Headless());
        EXPECT_TRUE(ResultsAvailable);
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << "message " << m.Number << ": " << m.Text;
    }
}

} // namespace
} // namespace veltrik::test
