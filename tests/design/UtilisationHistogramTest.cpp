// The classes of the utilisation histogram and the counts of the steel bars.

#include "DesignFixture.h"

#include "analysis/ResultWorkArrays.h"
#include "design/UtilisationHistogram.h"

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
