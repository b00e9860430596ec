#include "analysis/TResultatenLastenReeksen.h"

#include <gtest/gtest.h>

#include "ResultsStructureFixture.h"
#include "ResultsTestSupport.h"
#include "analysis/CalculationStatus.h"
#include "analysis/ResultTexts.h"
#include "base/Real48.h"

namespace veltrik {
namespace {

using test::FlatSeries;

class SeriesCollections : public test::ResultsStructure {};

std::vector<std::string> Names(const TResultatenLastenReeksen& c)
{
    std::vector<std::string> names;
    for (int32_t i = 1; i <= c.Count(); ++i)
        names.push_back(c.GetSeries(i, false)->GetName());
    return names;
}

TEST_F(SeriesCollections, MergingSameNamedNeighboursLeavesOneEnvelopePerRun)
{
    TResultatenLastenReeksen c;
    c.SetCount(4, true);
    c.SetSeries(1, FlatSeries("A", 1, 1, 1.0));
    c.SetSeries(2, FlatSeries("A", 1, 1, 3.0));
    c.SetSeries(3, FlatSeries("B", 1, 1, 5.0));
    c.SetSeries(4, FlatSeries("A", 1, 1, 7.0));
    TRecordingStatusDisplay window;
    TCalculationStatus shown(&window);
    c.MergeSameNamedSeries(&shown);
    ASSERT_EQ(Names(c), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_TRUE(c.IsEnvelopeSeries(1));
    EXPECT_EQ(c.GetSeries(1, false)->GetBar(1)->GetN(1), 1.0);
    EXPECT_EQ(c.GetSeries(1, false)->GetBarMax(1)->GetN(1), 3.0);
    EXPECT_FALSE(c.IsEnvelopeSeries(2));
    EXPECT_FALSE(c.IsEnvelopeSeries(3));
    EXPECT_EQ(c.GetSeries(3, false)->GetBar(1)->GetN(1), 7.0);
    // The progress row counted the series: the last one was 4 of 4.
    EXPECT_EQ(window.Text(TStatusItem::HuiCom), "4");
    EXPECT_EQ(window.Text(TStatusItem::TotCom), "4");
    EXPECT_EQ(window.BarPosition(TStatusBar::ProgressBar1), 75);
    EXPECT_TRUE(window.SecondAreaShown);

    TResultatenLastenReeksen triple;
    triple.SetCount(3, true);
    for (int32_t i = 1; i <= 3; ++i)
        triple.SetSeries(i, FlatSeries("C", 1, 0, i));
    triple.MergeSameNamedSeries(nullptr);
    ASSERT_EQ(triple.Count(), 1);
    EXPECT_EQ(triple.GetSeries(1, false)->GetBarMax(1)->GetMz(5), 3.0);
}

TEST_F(SeriesCollections, ShowingAPlainSeriesWritesTheSamePairThreeTimes)
{
    BuildFrame(3, 2);
    BarTable[1]->Mirrored = 1;
    NodeTable[2]->NodeType = 1; // hinged: its moments are not listed
    InitializeModelResults().AllocateWorkArrays(false);
    TResultatenLastenReeksen c;
    c.SetCount(1, true);
    auto series = FlatSeries("LC1", 2, 3, 0.0);
    series->GetBar(1)->SetVy(4, 10.0);
    series->GetBar(2)->SetVy(4, 10.0);
    series->GetBar(2)->SetMy(7, -3.0);
    series->GetBar(2)->SetDisplacement2(11, 0.004);
    series->GetNode(1)->SetReactionY(5.0);
    series->GetNode(2)->SetReactionZ(2.0);
    series->GetNode(2)->SetMomentX(9.0);
    series->GetNode(3)->SetMomentZ(-1.5);
    TResultatenReeks* shown = series.get();
    c.SetSeries(1, std::move(series));
    c.ShowSeries(1, nullptr);

    EXPECT_EQ(CurrentResultSeries, shown);
    EXPECT_EQ(c.GetName(), "LC1");
    const double* mirrored = BarResultBlock(1);
    const double* plain = BarResultBlock(2);
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        // Position 65 + 11 r + 4: Vy, row r, station 4.
        EXPECT_EQ(mirrored[65 + 11 * r + 4], 10.0);
        EXPECT_EQ(plain[65 + 11 * r + 4], -10.0);
        EXPECT_EQ(plain[263 + 11 * r + 7], -3.0);
        EXPECT_EQ(plain[1693 + 11 * r + 11], 0.004);
    }
    ASSERT_EQ(NodeResultCount, 3);
    const auto& entries = *NodeResultBlocks;
    EXPECT_EQ(entries[0].Key, 2); // node 1, RY
    EXPECT_EQ(entries[1].Key, 6 + 3); // node 2, RZ; its MX is not listed
    EXPECT_EQ(entries[2].Key, 12 + 6); // node 3, MZ
    for (const auto& pair : entries[0].Pairs) {
        EXPECT_EQ(Real48ToDouble(pair[0]), 5.0);
        EXPECT_EQ(Real48ToDouble(pair[1]), 5.0);
    }
}

TEST_F(SeriesCollections, ShowingAnEnvelopePutsMinimaInEvenRowsAndTurnsShearOfUnmirroredBars)
{
    BuildFrame(2, 1);
    InitializeModelResults().AllocateWorkArrays(false);
    TResultatenLastenReeksen c;
    c.SetCount(1, true);
    auto series = FlatSeries("E", 1, 2, 0.0);
    series->SetEnvelope(true);
    series->SetBarMax(1, test::FlatBar(0.0));
    series->SetNodeMax(1, test::FlatNode(0.0));
    series->GetBar(1)->SetN(2, -4.0);
    series->GetBarMax(1)->SetN(2, 6.0);
    series->GetBar(1)->SetVz(2, -1.0);
    series->GetBarMax(1)->SetVz(2, 8.0);
    series->GetNode(1)->SetReactionX(-2.0);
    series->GetNodeMax(1)->SetReactionX(3.0);
    c.SetSeries(1, std::move(series));
    c.ShowSeries(1, nullptr);
    const double* block = BarResultBlock(1);
    for (int pair = 0; pair < 3; ++pair) {
        EXPECT_EQ(block[-1 + 11 * (2 * pair) + 2], -4.0);
        EXPECT_EQ(block[-1 + 11 * (2 * pair + 1) + 2], 6.0);
        // Vz of a bar that is not mirrored: [-8, 1].
        EXPECT_EQ(block[131 + 11 * (2 * pair) + 2], -8.0);
        EXPECT_EQ(block[131 + 11 * (2 * pair + 1) + 2], 1.0);
    }
    ASSERT_EQ(NodeResultCount, 1);
    EXPECT_EQ(Real48ToDouble((*NodeResultBlocks)[0].Pairs[3][0]), -2.0);
    EXPECT_EQ(Real48ToDouble((*NodeResultBlocks)[0].Pairs[3][1]), 3.0);
}

TEST_F(SeriesCollections, MoreThanFiveThousandReactionComponentsAreAllListed)
{
    // 1001 rigid nodes with six non-zero components each: 6006 entries, beyond the 5000 of a fixed table.
    BuildFrame(1001, 1);
    InitializeModelResults().AllocateWorkArrays(false);
    TResultatenLastenReeksen c;
    c.SetCount(1, true);
    c.SetSeries(1, FlatSeries("Many", 1, 1001, 2.0));
    c.ShowSeries(1, nullptr);
    ASSERT_EQ(NodeResultCount, 6006);
    ASSERT_EQ(static_cast<int32_t>(NodeResultBlocks->size()), NodeResultCount);
    EXPECT_EQ(NodeResultBlocks->back().Key, 6 * 1000 + 6);
}

TEST_F(SeriesCollections, ShowSeriesGuards)
{
    BuildFrame(3, 2);
    InitializeModelResults().AllocateWorkArrays(false);
    TResultatenLastenReeksen c;
    auto loose = FlatSeries("Loose", 2, 3, 1.0);
    // An empty collection shows nothing, not even a series handed in.
    c.ShowSeries(0, loose.get());
    EXPECT_EQ(CurrentResultSeries, nullptr);

    c.SetCount(1, true);
    c.SetSeries(1, FlatSeries("Own", 2, 3, 2.0));
    c.ShowSeries(0, nullptr);
    EXPECT_EQ(CurrentResultSeries, nullptr);
    EXPECT_TRUE(Ui.Shown.empty());
    c.ShowSeries(0, loose.get());
    EXPECT_EQ(CurrentResultSeries, loose.get());
    EXPECT_EQ(BarResultBlock(1)[1], 1.0);

    // A series of another structure is refused and the arrays keep what they held.
    c.SetSeries(1, FlatSeries("Other", 5, 3, 9.0));
    c.ShowSeries(1, nullptr);
    EXPECT_TRUE(Ui.WasShown(MsgSeriesDoesNotFitStructure));
    EXPECT_EQ(CurrentResultSeries, loose.get());
    EXPECT_EQ(BarResultBlock(1)[1], 1.0);

    // Freeing the series shown clears the reference to it.
    loose.reset();
    EXPECT_EQ(CurrentResultSeries, nullptr);
}

TEST_F(SeriesCollections, LoadDesignForcesTakesMinimaOrMaximaPerForce)
{
    BuildFrame(2, 1);
    TResultatenCombinaties c;
    EXPECT_TRUE(c.LoadDesignForces(1, 0)); // nothing to load
    c.SetCount(2, true);
    c.SetSeries(1, FlatSeries("Plain", 1, 0, 2.0));
    auto envelope = FlatSeries("Env", 1, 0, -1.0);
    envelope->SetEnvelope(true);
    envelope->SetBarMax(1, test::FlatBar(5.0));
    c.SetSeries(2, std::move(envelope));

    EXPECT_FALSE(c.LoadDesignForces(1, 0));
    EXPECT_TRUE(Ui.WasShown(MsgWorkBlocksMissing));
    InitializeModelResults().AllocateWorkArrays(false);
    EXPECT_FALSE(c.LoadDesignForces(3, 0));

    ASSERT_TRUE(c.LoadDesignForces(1, 0));
    const double* work = BarWorkBlock(1);
    for (int32_t base : BarWorkForceBase)
        EXPECT_EQ(work[base + 6], 2.0);

    ASSERT_TRUE(c.LoadDesignForces(2, 63));
    for (int32_t base : BarWorkForceBase)
        EXPECT_EQ(work[base + 6], 5.0);
    EXPECT_EQ(BarResultBlock(1)[1627 + 6], 5.0);

    // Bit 5 is N, bit 1 My: N and My from the maxima, the rest from the minima; the displacements follow My.
    ASSERT_TRUE(c.LoadDesignForces(2, 0b100010));
    const double expected[6] = {5.0, -1.0, -1.0, -1.0, 5.0, -1.0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(work[BarWorkForceBase[k] + 1], expected[k]) << k;
    EXPECT_EQ(BarResultBlock(1)[1759 + 11], 5.0);
}

TEST_F(SeriesCollections, DeleteHandsTheSeriesOverAndAssignCopiesDeeply)
{
    TResultatenLastenReeksen c;
    c.SetCount(3, true);
    for (int32_t i = 1; i <= 3; ++i)
        c.SetSeries(i, FlatSeries("S" + std::to_string(i), 1, 0, i));
    std::unique_ptr<TResultatenReeks> removed = c.Delete(2);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->GetName(), "S2");
    EXPECT_EQ(Names(c), (std::vector<std::string>{"S1", "S3"}));
    EXPECT_EQ(c.Delete(0), nullptr);

    TResultatenLastenReeksen copy;
    copy.Assign(c);
    c.GetSeries(1, false)->GetBar(1)->SetN(1, 100.0);
    EXPECT_EQ(copy.GetSeries(1, false)->GetBar(1)->GetN(1), 1.0);
    EXPECT_EQ(Names(copy), (std::vector<std::string>{"S1", "S3"}));

    EXPECT_EQ(c.GetSeries(3, true), nullptr);
    EXPECT_TRUE(Ui.WasShown(MsgResultIndexOutOfRange));
    Ui.Clear();
    EXPECT_EQ(c.GetSeries(3, false), nullptr);
    c.SetSeries(0, FlatSeries("X", 1, 0, 0));
    EXPECT_TRUE(Ui.WasShown(MsgResultIndexOutOfRange));
}

TEST_F(SeriesCollections, LocateResultSeriesCountsLimitStatesThenLoadCasesThenCombinations)
{
    BuildFrame(2, 1);
    TResultaten& results = InitializeModelResults();
    results.AllocateWorkArrays(false);
    results.LimitStateResults().SetCount(2, true);
    results.LoadCaseResults().SetCount(3, true);
    results.CombinationResults().SetCount(1, true);
    for (int32_t i = 1; i <= 3; ++i)
        results.LoadCaseResults().SetSeries(i, FlatSeries("LC" + std::to_string(i), 1, 0, i));
    results.CombinationResults().SetSeries(1, FlatSeries("C1", 1, 0, 7.0));
    struct Case {
        int32_t number;
        TResultatenLastenReeksen* collection;
        int32_t index;
    } cases[] = {
        {1, &results.LimitStateResults(), 1},
        {3, &results.LoadCaseResults(), 1},
        {5, &results.LoadCaseResults(), 3},
        {6, &results.CombinationResults(), 1},
        {9, &results.DynamicResults(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        TResultatenLastenReeksen* collection = nullptr;
        int32_t index = 0;
        LocateResultSeries(c.number, collection, index, results, false);
        EXPECT_EQ(collection, c.collection);
        EXPECT_EQ(index, c.index);
    }
    TResultatenLastenReeksen* collection = nullptr;
    int32_t index = 0;
    LocateResultSeries(6, collection, index, results, true);
    EXPECT_EQ(CurrentResultSeries, results.CombinationResults().GetSeries(1, false));
    EXPECT_EQ(BarResultBlock(1)[1], 7.0);
}

} // namespace
} // namespace veltrik
