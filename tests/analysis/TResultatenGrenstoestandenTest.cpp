#include "analysis/TResultatenGrenstoestanden.h"

#include <gtest/gtest.h>

#include "ResultsStructureFixture.h"
#include "ResultsTestSupport.h"
#include "analysis/CalculationStatus.h"
#include "base/Real48.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/TCombinaties.h"

namespace veltrik {
namespace {

using test::FlatSeries;
using test::I32;
using test::U8;

class LimitStates : public test::ResultsStructure {};

TEST_F(LimitStates, HasEnvelopeFollowsTheFlagsOfTheFiveGroups)
{
    TResultatenGrenstoestanden ls;
    ls.SetFlags(true, false, true, true, false);
    struct Case {
        uint8_t kind, type;
        bool expected;
    } cases[] = {
        {1, 2, true}, {1, 0, true}, {1, 5, true}, {1, 3, false}, {0, 0, true}, {0, 1, true},
        {0, 4, false}, {0, 2, false}, {2, 0, false}, {6, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ls.HasEnvelope(c.kind, c.type), c.expected) << int(c.kind) << "," << int(c.type);
    ls.SetFlags(false, true, false, false, true);
    EXPECT_TRUE(ls.HasEnvelope(1, 3));
    EXPECT_FALSE(ls.HasEnvelope(1, 2));
    EXPECT_TRUE(ls.HasEnvelope(0, 4));
}

TEST_F(LimitStates, FindEnvelopeTakesTheLastMatchingSlotAndClearResetsTheKinds)
{
    TResultatenGrenstoestanden ls;
    ls.SetCount(2, true);
    ls.SetSeries(1, FlatSeries("SLS", 1, 0, 1.0));
    ls.SetSeries(2, FlatSeries("ULS", 1, 0, 2.0));
    ls.SetSlot(1, 0, 0);
    ls.SetSlot(2, 1, 2);
    EXPECT_EQ(ls.FindEnvelope(0, 0)->GetName(), "SLS");
    EXPECT_EQ(ls.FindEnvelope(1, 2)->GetName(), "ULS");
    EXPECT_EQ(ls.FindEnvelope(1, 3), nullptr);
    ls.Clear();
    EXPECT_FALSE(ls.HasSeries());
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(ls.SlotKind(i), 2);
    EXPECT_EQ(ls.SlotType(2), 2); // the types stay
}

std::string Bytes(std::initializer_list<uint8_t> values)
{
    std::string bytes;
    for (uint8_t v : values)
        bytes += U8(v);
    return bytes;
}

std::string LimitStateBytes(const TResultatenGrenstoestanden& ls)
{
    return test::BlockBytes([&](BlockFile& f) { ls.SaveToFile(f); });
}

TEST_F(LimitStates, StoredCollectionsReadBackAndOlderVersionsReadTheirFields)
{
    TResultatenGrenstoestanden ls;
    ls.SetCount(1, true);
    ls.SetSeries(1, FlatSeries("ULS", 1, 1, 3.0));
    ls.SetFlags(true, true, false, true, true);
    for (int i = 1; i <= 5; ++i)
        ls.SetSlot(i, i % 2, i);
    const std::string bytes = LimitStateBytes(ls);
    EXPECT_EQ(bytes.substr(bytes.size() - 15), U8(1) + U8(1) + U8(0) + U8(1) + U8(1) + U8(1) + U8(0) + U8(1) +
                                                    U8(0) + U8(1) + U8(1) + U8(2) + U8(3) + U8(4) + U8(5));
    TResultatenGrenstoestanden back;
    test::ReadBlockBytes(bytes, [&](BlockFile& f) { back.LoadFromFile(f, 107); });
    EXPECT_EQ(LimitStateBytes(back), bytes);

    // An empty collection in the older layouts: flags characteristic, (frequent), quasi-permanent, ULS,
    // (seismic), then three or five kind bytes and as many type bytes.
    struct Case {
        int32_t version;
        std::string block;
        bool frequent, seismic;
        uint8_t kind3, kind4, type3;
    } cases[] = {
        {102, I32(0) + Bytes({1, 1, 1}) + Bytes({1, 0, 0}) + Bytes({2, 0, 3}), false, false, 0, 2, 3},
        {104, I32(0) + Bytes({1, 1, 1, 1}) + Bytes({1, 0, 1}) + Bytes({2, 0, 3}), false, true, 1, 2, 3},
        {106, I32(0) + Bytes({1, 1, 1, 1, 1}) + Bytes({0, 0, 0}) + Bytes({2, 4, 4}), true, true, 0, 2, 4},
        {107, I32(0) + Bytes({0, 1, 0, 0, 1}) + Bytes({1, 0, 0, 0, 0}) + Bytes({2, 2, 4, 0, 3}), true, true, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        TResultatenGrenstoestanden old;
        EXPECT_EQ(test::ReadBlockBytes(c.block + "tail", [&](BlockFile& f) { old.LoadFromFile(f, c.version); }),
                  static_cast<int64_t>(c.block.size()));
        EXPECT_EQ(old.SlsFrequent(), c.frequent);
        EXPECT_EQ(old.UlsSeismic(), c.seismic);
        EXPECT_EQ(old.SlotKind(3), c.kind3);
        EXPECT_EQ(old.SlotKind(4), c.kind4);
        EXPECT_EQ(old.SlotType(3), c.type3);
    }
}

// An envelope of one bar and one node: every bar value and the node's RX run from Low to High.
std::unique_ptr<TResultatenReeks> Range(const std::string& name, double low, double high)
{
    auto series = FlatSeries(name, 1, 1, low);
    if (low == high)
        return series;
    series->SetEnvelope(true);
    series->SetBarMax(1, test::FlatBar(high));
    series->SetNodeMax(1, test::FlatNode(high));
    return series;
}

TEST_F(LimitStates, ShowEnvelopesWritesThreeLimitStatesSideBySide)
{
    BuildFrame(2, 1);
    InitializeModelResults().AllocateWorkArrays(false);
    TResultatenGrenstoestanden ls;
    // Slot order as the combinations first met the groups.
    ls.SetCount(5, true);
    ls.SetSeries(1, Range("ULS", -10, 20));
    ls.SetSeries(2, Range("SLS char", 3, 3)); // one combination: plain
    ls.SetSeries(3, Range("SLS quasi", -1, 2));
    ls.SetSeries(4, Range("Seismic", -30, 15));
    ls.SetSeries(5, Range("SLS freq", -99, 99));
    ls.SetSlot(1, 1, 2);
    ls.SetSlot(2, 0, 0);
    ls.SetSlot(3, 0, 1);
    ls.SetSlot(4, 1, 3);
    ls.SetSlot(5, 0, 4);
    ls.SetFlags(true, true, true, true, true);
    TResultatenReeks* shown = nullptr;
    CurrentResultSeries = shown;
    ls.ShowEnvelopes();
    const double* block = BarResultBlock(1);
    // Rows of Vz (base 131) at station 5: char (3, 3), quasi (-1, 2), ULS widened by seismic (-30, 20).
    const double expected[6] = {3, 3, -1, 2, -30, 20};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(block[131 + 11 * r + 5], expected[r]) << r;
    EXPECT_EQ(CurrentResultSeries, nullptr);
    ASSERT_EQ(NodeResultCount, 6); // every component of node 1 is not zero
    const TNodeReactionEntry& rx = (*NodeResultBlocks)[0];
    EXPECT_EQ(rx.Key, 1);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(Real48ToDouble(rx.Pairs[p][0]), expected[2 * p]);
        EXPECT_EQ(Real48ToDouble(rx.Pairs[p][1]), expected[2 * p + 1]);
    }
    EXPECT_EQ(Real48ToDouble(rx.Pairs[3][0]), 0.0);
    EXPECT_EQ(Real48ToDouble(rx.Pairs[3][1]), 0.0);

    // Without the ULS envelope (flag off), pair 3 is the seismic range widened from 0.
    ls.SetFlags(true, true, true, false, true);
    ls.ShowEnvelopes();
    EXPECT_EQ(block[131 + 11 * 4 + 5], -30.0);
    EXPECT_EQ(block[131 + 11 * 5 + 5], 15.0);
}

TEST_F(LimitStates, OnlyTheFrequentEnvelopeShowsNothingAndAnEmptyCollectionLeavesTheArrays)
{
    BuildFrame(2, 1);
    InitializeModelResults().AllocateWorkArrays(false);
    BarResultBlock(1)[1] = 42.0;
    TResultatenGrenstoestanden ls;
    ls.ShowEnvelopes();
    EXPECT_EQ(BarResultBlock(1)[1], 42.0);

    ls.SetCount(1, true);
    ls.SetSeries(1, Range("SLS freq", -5, 5));
    ls.SetSlot(1, 0, 4);
    ls.SetFlags(false, true, false, false, false);
    ls.ShowEnvelopes();
    EXPECT_EQ(BarResultBlock(1)[1], 0.0);
    EXPECT_EQ(NodeResultCount, 0);
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

std::unique_ptr<TCombinatie> Combination(const std::string& name, uint8_t kind, uint8_t limitState)
{
    auto c = std::make_unique<TCombinatie>();
    c->Name = name;
    c->Kind = kind;
    c->LimitState = limitState;
    return c;
}

TEST_F(LimitStates, CollectFromCombinationsGroupsByLimitStateInOrderOfFirstAppearance)
{
    struct Entry {
        const char* name;
        uint8_t kind, type;
        double value; // every bar value and the node's values of its result series
    } entries[] = {
        {"SLS 1", ckServiceability, lsCharacteristic, 4.0},
        {"ULS 1", ckUltimate, lsFundamental, 10.0},
        {"ULS 2", ckUltimate, lsFundamental, -6.0},
        {"SLS QP", ckServiceability, lsQuasiPermanent, 2.0},
        {"EQ 1", ckUltimate, lsSeismic, 30.0},
        {"ULS 3", ckUltimate, lsFundamental, 8.0},
        {"Unclassified", ckUnclassified, lsFundamental, 99.0},
        {"Group 1", ckLoadGroup, lsFundamental, 99.0},
        {"Fire", ckUltimate, lsFire, 99.0},
        {"Without results", ckUltimate, lsFundamental, 99.0},
    };
    TCombinaties combinations;
    ASSERT_TRUE(combinations.SetCapacity(10));
    TResultatenCombinaties results;
    results.SetCount(9, true); // the last combination has no series
    int32_t q = 0;
    for (const Entry& e : entries) {
        ++q;
        combinations.SetCombination(q, Combination(e.name, e.kind, e.type));
        if (q <= 9)
            results.SetSeries(q, FlatSeries(e.name, 1, 1, e.value));
    }
    TResultatenGrenstoestanden ls;
    TRecordingStatusDisplay window;
    TCalculationStatus status(&window);
    ls.CollectFromCombinations(combinations, results, &status);

    ASSERT_EQ(ls.Count(), 4);
    EXPECT_TRUE(ls.SlsCharacteristic());
    EXPECT_TRUE(ls.Uls());
    EXPECT_TRUE(ls.SlsQuasiPermanent());
    EXPECT_TRUE(ls.UlsSeismic());
    EXPECT_FALSE(ls.SlsFrequent());
    const uint8_t kinds[5] = {0, 1, 0, 1, 2};
    const uint8_t types[4] = {0, 2, 1, 3};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(ls.SlotKind(i), kinds[i - 1]) << i;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ls.SlotType(i), types[i - 1]) << i;
    EXPECT_EQ(ls.GetSeries(1, false)->GetName(), ResultCaption(2, SteelCodeId, false));
    EXPECT_EQ(ls.GetSeries(2, false)->GetName(), ResultCaption(1, SteelCodeId, false));

    // Met once: a plain copy. Met three times: the envelope of 10, -6 and 8.
    const TResultatenReeks* sls = ls.FindEnvelope(0, 0);
    ASSERT_NE(sls, nullptr);
    EXPECT_FALSE(sls->IsEnvelope());
    EXPECT_EQ(sls->GetBar(1)->GetMy(6), 4.0);
    const TResultatenReeks* uls = ls.FindEnvelope(1, 2);
    ASSERT_NE(uls, nullptr);
    ASSERT_TRUE(uls->IsEnvelope());
    EXPECT_EQ(uls->GetBar(1)->GetMy(6), -6.0);
    EXPECT_EQ(uls->GetBarMax(1)->GetMy(6), 10.0);
    EXPECT_EQ(uls->GetNode(1)->GetReactionZ(), -6.0);
    EXPECT_EQ(uls->GetNodeMax(1)->GetReactionZ(), 10.0);
    // The copies are the envelopes' own.
    EXPECT_EQ(results.GetSeries(2, false)->GetBar(1)->GetMy(6), 10.0);
    EXPECT_FALSE(results.IsEnvelopeSeries(2));
    EXPECT_EQ(window.Text(TStatusItem::TotCom), "10");
    EXPECT_EQ(window.BarPosition(TStatusBar::ProgressBar1), 90);

    // Only the first three combinations with results: one SLS, one ULS envelope of two.
    results.SetCount(3, false);
    ls.CollectFromCombinations(combinations, results, nullptr);
    ASSERT_EQ(ls.Count(), 2);
    EXPECT_FALSE(ls.UlsSeismic());
    EXPECT_EQ(ls.FindEnvelope(1, 2)->GetBarMax(1)->GetN(1), 10.0);

    // No results at all: empty, every flag clear.
    TResultatenCombinaties none;
    ls.CollectFromCombinations(combinations, none, nullptr);
    EXPECT_FALSE(ls.HasSeries());
    EXPECT_FALSE(ls.Uls());
    EXPECT_FALSE(ls.SlsCharacteristic());
}

// A combination that loads nothing keeps no node (a series holds a node only where it has a reaction): its
// supports bear zero, and the envelope takes that zero as a bound wherever the combination stands. A bearing
// pressed with 99 kN in one combination and 36 kN in another lies between -99 and 0 with the empty one among
// them (the forces on the support are negative), not between -99 and -36.
TEST_F(LimitStates, AnEmptyCombinationGivesItsSupportsAZeroBound)
{
    struct TCase {
        const char* Name;
        int Empty; // the place of the empty combination, 1..3
    };
    for (const TCase& c : {TCase{"empty first", 1}, TCase{"empty between", 2}, TCase{"empty last", 3}}) {
        SCOPED_TRACE(c.Name);
        TCombinaties combinations;
        ASSERT_TRUE(combinations.SetCapacity(3));
        TResultatenCombinaties results;
        results.SetCount(3, true);
        const double pressed[] = {-99.0, -36.0};
        int filled = 0;
        for (int32_t q = 1; q <= 3; ++q) {
            const std::string name = "ULS " + std::to_string(q);
            combinations.SetCombination(q, Combination(name.c_str(), ckUltimate, lsFundamental));
            if (q == c.Empty) {
                auto empty = FlatSeries(name, 1, 1, 0.0);
                empty->SetNode(1, nullptr);
                results.SetSeries(q, std::move(empty));
            } else {
                results.SetSeries(q, FlatSeries(name, 1, 1, pressed[filled++]));
            }
        }
        TResultatenGrenstoestanden ls;
        ls.CollectFromCombinations(combinations, results, nullptr);
        const TResultatenReeks* uls = ls.FindEnvelope(1, 2);
        ASSERT_NE(uls, nullptr);
        ASSERT_TRUE(uls->IsEnvelope());
        ASSERT_NE(uls->GetNode(1), nullptr);
        ASSERT_NE(uls->GetNodeMax(1), nullptr);
        EXPECT_EQ(uls->GetNode(1)->GetReactionY(), -99.0);
        EXPECT_EQ(uls->GetNodeMax(1)->GetReactionY(), 0.0);
    }
}

} // namespace
} // namespace veltrik
