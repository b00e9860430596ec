#include "design/MostLoadedBars.h"

#include <gtest/gtest.h>

#include <vector>

#include "DesignFixture.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "model/FileState.h"
#include "model/SelectionCounts.h"

namespace veltrik::test {
namespace {

// Six bars in a row (nodes 1..7), every station of My of bar b holding MyOf[b] in the lower copy and
// its negative in the upper one.
class MostLoadedBarsTest : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        for (int i = 0; i <= 6; ++i)
            AddModelNode(i, 0, 0);
        for (int i = 1; i <= 6; ++i)
            AddSectionBar(i, i + 1);
        AllocateResultWorkArrays(BarCount);
        ResultsAvailable = true;
    }
    void TearDown() override
    {
        FreeResultWorkArrays();
        ResultsAvailable = false;
        MemberChecksDone = false;
        DesignFixture::TearDown();
    }
    static void Set(int32_t Bar, TBarResultQuantity Q, double Lower, double Upper)
    {
        for (int s = 1; s <= 11; ++s) {
            BarResultBlock(Bar)[BarResultPosition(Q, 0, s)] = Lower;
            BarResultBlock(Bar)[BarResultPosition(Q, 1, s)] = Upper;
        }
    }
    static std::vector<int32_t> Selected(int View = 1)
    {
        std::vector<int32_t> bars;
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b]->Selected[View - 1])
                bars.push_back(b);
        return bars;
    }
};

TEST_F(MostLoadedBarsTest, TheLargestMomentsComeFirstWithTheirEndNodes)
{
    const double my[7] = {0, 10, -50, 30, 5, -40, 20};
    for (int32_t b = 1; b <= 6; ++b)
        Set(b, brqMy, my[b] * 0.5, my[b]);
    NodeTable[7]->Selected[0] = 1; // ends only an unselected bar: deselected
    TMostLoadedChoice c;
    c.Count = 3;
    RunMostLoadedSelection(c, 1, 1);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2, 3, 5}));
    EXPECT_EQ(SelectedBarCounts[0], 3);
    EXPECT_EQ(SelectedNodeCounts[0], 5); // nodes 2, 3, 4, 5 and 6
    EXPECT_EQ(NodeTable[7]->Selected[0], 0);
    EXPECT_EQ(NodeTable[1]->Selected[0], 0);
}

TEST_F(MostLoadedBarsTest, EqualValuesKeepTheOrderTheQuicksortLeaves)
{
    // All six at 0: the sort leaves (3 4 1 2 5 6)... reversed, the first two are bars 6 and 5? Worked by
    // hand for six equal entries: the middle-pivot partitions give 4 5 6 1 2 3 ascending.
    std::vector<TRankEntry> e;
    for (int32_t b = 1; b <= 4; ++b)
        e.push_back({0.0, b});
    SortRankEntries(e, 0, 3);
    std::vector<int32_t> order;
    for (const auto& x : e)
        order.push_back(x.Bar);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 4, 1, 2}));
    // The run reverses that order: with four bars and nothing known, bars 2 and 1 come first.
    ResetStructureModel();
    for (int i = 0; i <= 4; ++i)
        AddModelNode(i, 0, 0);
    for (int i = 1; i <= 4; ++i)
        AddSectionBar(i, i + 1);
    AllocateResultWorkArrays(BarCount);
    TMostLoadedChoice c;
    c.Count = 2;
    RunMostLoadedSelection(c, 2, 1);
    EXPECT_EQ(Selected(2), (std::vector<int32_t>{1, 2}));
}

TEST_F(MostLoadedBarsTest, LimitsTakeTheStoredUnits)
{
    // Stresses typed in N/mm² and stored in kN/m²; ratios typed in % and stored as fractions.
    EXPECT_DOUBLE_EQ(MostLoadedLimit(11, "150"), TextToQuantity(10041, "150") * 1000.0);
    EXPECT_DOUBLE_EQ(MostLoadedLimit(14, "90"), 0.9);
    EXPECT_DOUBLE_EQ(MostLoadedLimit(7, ""), 0.0);
    EXPECT_EQ(MostLoadedUnitLabel(15), "%");
    EXPECT_EQ(MostLoadedUnitLabel(0), "");

    // Check ratios of the steel bars: above 90 %.
    MemberChecksDone = true;
    for (int32_t b = 1; b <= 6; ++b) {
        TFixedSectionRecord& s = BarTable[b]->Section;
        byteimage::Put(s.Bytes, TFixedSectionRecord::kShape, int16_t{1});
        byteimage::Put(s.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind, int16_t{1});
    }
    const double ratio[7] = {0, 0.5, 0.95, -2.0, 0.91, 0.3, 0.9};
    for (int32_t b = 1; b <= 6; ++b)
        BarResultBlock(b)[659 + 6] = ratio[b];
    TMostLoadedChoice c;
    c.Quantity = 14;
    c.Mode = 2;
    c.Limit = MostLoadedLimit(14, "90");
    RunMostLoadedSelection(c, 1, 1);
    // A station that could not be computed (-2) counts with its magnitude.
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2, 3, 4}));
}

TEST_F(MostLoadedBarsTest, SmallestNormalForceAndNegativeLimits)
{
    const double n[7] = {0, -100, 20, -300, 50, 0, -5};
    for (int32_t b = 1; b <= 6; ++b)
        Set(b, brqN, n[b], n[b] + 10);
    TMostLoadedChoice c;
    c.Quantity = 4;
    c.Mode = 3;
    c.Limit = -50;
    RunMostLoadedSelection(c, 1, 1);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{1, 3}));
    // "max" unchecked: by number from the most negative.
    c.Mode = 2;
    c.MaxFirst = false;
    c.Count = 2;
    RunMostLoadedSelection(c, 1, 1);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{1, 3}));
    // With ">" and a negative limit the bars without a value (0) are taken too.
    c = {};
    c.Quantity = 5; // no Vz anywhere
    c.Mode = 2;
    c.Limit = -1;
    RunMostLoadedSelection(c, 1, 1);
    EXPECT_EQ(Selected().size(), 6u);
}

TEST_F(MostLoadedBarsTest, CandidatesFromTheSelectionAndHiddenBarsShown)
{
    const double my[7] = {0, 10, 50, 30, 5, 40, 20};
    for (int32_t b = 1; b <= 6; ++b)
        Set(b, brqMy, my[b], my[b]);
    for (int32_t b : {1, 3, 4})
        BarTable[b]->Selected[0] = 1;
    BarTable[3]->Visible = 0;
    NodeTable[3]->Visible = 0;
    TMostLoadedChoice c;
    c.Candidates = TMostLoadedCandidates::CurrentSelection;
    c.Count = 10; // cut to the three candidates
    RunMostLoadedSelection(c, 1, 1);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{1, 3, 4}));
    c.Count = 1;
    RunMostLoadedSelection(c, 1, 1);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{3}));
    EXPECT_EQ(BarTable[3]->Visible, 1);
    EXPECT_EQ(NodeTable[3]->Visible, 1);
    EXPECT_EQ(NodeTable[4]->Visible, 1);
    // "Bijkomende selectie" adds to what was selected.
    c.Candidates = TMostLoadedCandidates::AllBars;
    c.NewSelection = false;
    RunMostLoadedSelection(c, 1, 1);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2, 3}));
}

} // namespace
} // namespace veltrik::test
