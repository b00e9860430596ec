// The classes of the utilisation histogram and the counts of the steel bars.

#include "DesignFixture.h"

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "design/DesignStatus.h"
#include "design/TOptimalisatieControle.h"
#include "design/UtilisationHistogram.h"
#include "model/FileState.h"
#include "views/SectionSketches.h"

namespace veltrik::test {

namespace {

using R = TFixedSectionRecord;

void SetKind(int32_t Bar, int16_t Kind)
{
    byteimage::Put(BarTable[Bar]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, Kind);
}

class UtilisationHistogram : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        BuildPortal();
        for (int32_t b = 1; b <= BarCount; ++b)
            SetKind(b, 1);
        AllocateResultWorkArrays(BarCount);
        for (int32_t b = 1; b <= BarCount; ++b)
            Fill(b, -1.0, -1.0); // no check anywhere
    }
    void TearDown() override
    {
        FreeResultWorkArrays();
        DesignFixture::TearDown();
    }
    static void Fill(int32_t Bar, double Section, double Stability)
    {
        for (int s = 1; s <= 11; ++s) {
            BarResultBlock(Bar)[BarSectionRatioBase + s] = Section;
            BarResultBlock(Bar)[BarStabilityRatioBase + s] = Stability;
        }
    }
};

} // namespace

TEST(UtilisationClasses, TenthsOfTheRatioWithOneHundredPercentAbove)
{
    struct TCase {
        double Ratio;
        bool Truncate;
        int Class;
    } cases[] = {
        {0.094, false, 1}, {0.096, false, 2}, // 9.6 rounds to 10
        {0.099, true, 1},  {0.099, false, 2}, // truncated 9 stays in the first tenth
        {0.0, false, 1},   {0.995, false, 11}, {0.994, false, 10},
        {1.0, false, 11},  {1.7, false, 11},   {-1.0, false, 0},
        {-2.0, false, 0},  {0.125, false, 2},  // 12.5 rounds half to even: 12
        {0.155, false, 2},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(UtilisationClass(c.Ratio, c.Truncate), c.Class) << c.Ratio << (c.Truncate ? " truncated" : "");
}

TEST_F(UtilisationHistogram, PositionsAndBarsOfTheSteelBarsOnly)
{
    // Bar 1: sections 0.094 everywhere, one position 0.096; stability 0.099 at most.
    Fill(1, 0.094, 0.05);
    BarResultBlock(1)[BarSectionRatioBase + 3] = 0.096;
    BarResultBlock(1)[BarStabilityRatioBase + 7] = 0.099;
    // Bar 2: the section ratio 1.0 (the last bar of the chart) and no stability check.
    Fill(2, 1.0, -1.0);
    // Bar 3: timber, not counted.
    SetKind(3, 3);
    Fill(3, 0.5, 0.5);
    const TUtilisationCounts c = CountUtilisation();
    EXPECT_EQ(c.PositionSection[0], 10);
    EXPECT_EQ(c.PositionSection[1], 1);
    EXPECT_EQ(c.PositionSection[10], 11);
    EXPECT_EQ(c.PositionStability[0], 10);
    EXPECT_EQ(c.PositionStability[1], 1); // 9.9 rounds to 10 per position
    // Per bar: bar 1's largest stability 0.099 truncates into class 1, but as the larger ratio of the
    // combined chart (0.099 > 0.096) it rounds into class 2.
    EXPECT_EQ(c.BarStability[0], 2);      // bar 1, and bar 2 without a stability check (0)
    EXPECT_EQ(c.BarSection[1], 1);        // 0.096
    EXPECT_EQ(c.BarSection[10], 1);
    EXPECT_EQ(c.BarCombined[1], 1);
    EXPECT_EQ(c.BarCombined[10], 1);
    int total = 0;
    for (const int32_t n : c.BarCombined)
        total += n;
    EXPECT_EQ(total, 2);
}

TEST_F(UtilisationHistogram, SteelBarsWithoutChecksCountOnceInTheFirstClassAndNoSteelCountsNothing)
{
    TUtilisationCounts c = CountUtilisation();
    for (const auto* t : {&c.BarSection, &c.BarStability, &c.BarCombined})
        EXPECT_EQ((*t)[0], 3);
    for (const auto* t : {&c.PositionSection, &c.PositionStability, &c.PositionCombined})
        for (const int32_t n : *t)
            EXPECT_EQ(n, 0);
    for (int32_t b = 1; b <= BarCount; ++b)
        SetKind(b, 2);
    c = CountUtilisation();
    for (const auto* t : {&c.BarSection, &c.BarStability, &c.BarCombined, &c.PositionCombined})
        for (const int32_t n : *t)
            EXPECT_EQ(n, 0);
}

} // namespace veltrik::test

namespace veltrik::test {

// A concrete bar holds its designed reinforcement where a steel or timber bar holds its check ratios (the
// design rows share those places): 120.81 and 475.32 there are areas, not 12081 % and 47532 %. No overview
// of the checks takes them for ratios: the histogram, the design verdict, the history of a design run (whose
// rounds would all fail on them) and the marks of the section sketches.
TEST_F(UtilisationHistogram, AConcreteBarsReinforcementIsNoCheckRatioAnywhere)
{
    Fill(1, 0.40, 0.55); // steel, checked
    Fill(2, 0.20, 0.30); // steel, checked
    SetKind(3, 2);       // concrete, its reinforcement in the shared places
    Fill(3, 120.81, 475.32);
    MemberChecksDone = true;
    ResultsAvailable = true;
    struct TCase {
        const char* Name;
        double Bar1, Bar3; // what the overview reads of bar 1 (steel) and bar 3 (concrete)
        double Want1, Want3;
    };
    TOptimalisatieControle history;
    history.AddSnapshot(BarCount);
    const TCase cases[] = {
        {"histogram: largest stability class", double(CountUtilisation().BarStability[5]), 0, 1, 0},
        {"history of a design run: MaxRatio", history.Round(0)[0].MaxRatio, history.Round(0)[2].MaxRatio, 0.55, 0},
        {"section sketches: largest ratio", LargestBarCheckRatio(1), LargestBarCheckRatio(3), 0.55, 0},
        {"the ratios' places", double(BarHoldsCheckRatios(1)), double(BarHoldsCheckRatios(3)), 1, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_DOUBLE_EQ(c.Bar1, c.Want1);
        EXPECT_DOUBLE_EQ(c.Bar3, c.Want3);
    }
    // Nothing above 100 % in the histogram: the concrete bar is not counted at all.
    const TUtilisationCounts counts = CountUtilisation();
    EXPECT_EQ(counts.BarCombined[10], 0);
    EXPECT_EQ(counts.PositionCombined[10], 0);
    // The round of the run does not fail on the concrete bar: the mean of the steel ratios over all three
    // bars, (0.55 + 0.30 + 0) / 3.
    EXPECT_NEAR(history.RoundScore(0, BarCount), (0.55 + 0.30) / 3, 1e-12);
    // The steel bars pass on their ratios; a concrete bar is judged by its reinforcement, never by these.
    EXPECT_TRUE(BarPassesDesign(1));
    EXPECT_FALSE(BarPassesDesign(3)); // no reinforcement design has run
    MemberChecksDone = false;
    ResultsAvailable = false;
}

} // namespace veltrik::test
