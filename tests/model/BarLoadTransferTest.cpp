// Loads following their bar through splits, reversals and length changes.

#include "EditingFixtures.h"

#include "model/BarSplitting.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"

namespace veltrik::test {
namespace {

class BarLoadTransferTest : public EditingFixture {
protected:
    // A bar from (0,0,0) to (L,0,0), nodes 1 and 2.
    int32_t Bar(double L)
    {
        AddModelNode(0, 0, 0);
        AddModelNode(L, 0, 0);
        return NewBar(1, 2);
    }
    // The values V1..V4 of the only item of group 1 of a bar.
    static std::array<double, 4> Values(int32_t bar)
    {
        const auto items = BarLoads(bar, 1);
        EXPECT_EQ(items.size(), 1u);
        if (items.empty())
            return {};
        return {LoadValue(items[0], 1), LoadValue(items[0], 2), LoadValue(items[0], 3), LoadValue(items[0], 4)};
    }
};

void ExpectValues(const std::array<double, 4>& got, const std::array<double, 4>& want)
{
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << "V" << i + 1;
}

TEST_F(BarLoadTransferTest, SplitClipsDistributedLoadsToEachPiece)
{
    struct Case {
        const char* name;
        char kind;
        std::array<double, 4> load; // a, b, q1, q2 on a 10 m bar split at 5 m
        std::array<double, 4> first, second;
    };
    const Case cases[] = {
        {"partial uniform", 'Y', {2, 2, -3, -3}, {2, 0, -3, -3}, {0, 2, -3, -3}},
        {"linear over the whole bar", 'Y', {0, 0, 0, 10}, {0, 0, 0, 5}, {0, 0, 5, 10}},
        {"partial linear", 'X', {1, 3, 2, 8}, {1, 0, 2, 6}, {0, 3, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        const int32_t b = Bar(10);
        AddBarLoad(b, 1, BarItem(c.kind, c.load[0], c.load[1], c.load[2], c.load[3], 0.5, 1));
        SplitBarAtNode(b, AddModelNode(5, 0, 0), false);
        ASSERT_EQ(BarCount, 2);
        // Piece 1 runs 1->3 (0..5); piece 2 is stored 2->3, against the bar: from 10 back to 5.
        ExpectValues(Values(1), c.first);
        const auto& s = c.second;
        ExpectValues(Values(2), {s[1], s[0], s[3], s[2]});
        EXPECT_NEAR(LoadValue(BarLoads(2, 1)[0], 5), 0.5, 1e-12);
        ExpectLoadDescentWithItems();
    }
}

TEST_F(BarLoadTransferTest, APieceRunningAgainstTheBarTurnsLocalLoads)
{
    const int32_t b = Bar(10);
    AddBarLoad(b, 1, BarItem('U', 6, 1, 2, 4, 0, 1));
    AddBarLoad(b, 2, BarItem('P', 7, -1, 3, 4, 5, 2));
    AddBarLoad(b, 2, BarItem('p', 8, -1, 3, 4, 5, 3));
    SplitBarAtNode(b, AddModelNode(5, 0, 0), false);
    // Piece 2 = 2->3 runs from x = 10 to 5: U from 6 to 9 with 2..4 becomes a = 1, b = 1, -4..-3 on it.
    ExpectValues(Values(2), {1, 1, -4, -2});
    const auto g2 = BarLoads(2, 2);
    ASSERT_EQ(g2.size(), 2u);
    EXPECT_NEAR(LoadValue(g2[0], 1), 3, 1e-9);
    EXPECT_NEAR(LoadValue(g2[0], 3), -3, 1e-9);
    EXPECT_NEAR(LoadValue(g2[0], 4), -4, 1e-9);
    EXPECT_NEAR(LoadValue(g2[0], 5), 5, 1e-9); // not vertical: kept
    EXPECT_NEAR(LoadValue(g2[1], 1), 2, 1e-9);
    EXPECT_NEAR(LoadValue(g2[1], 3), 3, 1e-9); // a global force keeps its components
    EXPECT_TRUE(BarLoads(1, 2).empty());
    ExpectLoadDescentWithItems();
}

TEST_F(BarLoadTransferTest, DistributedLoadEndingAtTheSplitStaysOffTheNextPiece)
{
    const int32_t b = Bar(10);
    AddBarLoad(b, 1, BarItem('Y', 0, 5, -1, -1, 0, 1));
    AddBarLoad(b, 1, BarItem('E', 0, 0, 12, 0, 0, 2));
    SplitBarAtNode(b, AddModelNode(5, 0, 0), false);
    EXPECT_EQ(BarLoads(1, 1).size(), 2u);
    const auto second = BarLoads(2, 1);
    ASSERT_EQ(second.size(), 1u); // only the whole-bar load
    EXPECT_EQ(second[0].Kind, 'E');
    EXPECT_NEAR(LoadValue(second[0], 3), 12, 1e-12);
    ExpectLoadDescentWithItems();
}

TEST_F(BarLoadTransferTest, UndoLoadsGoToThePiecesWithTheirOwnSignRules)
{
    // A vertical bar from y = 0 to 6; the piece from the top node down runs against it.
    AddModelNode(0, 0, 0);
    AddModelNode(0, 6, 0);
    const int32_t b = NewBar(1, 2);
    AddBarLoad(b, 1, BarItem('e', 0, 0, 4, 0, 0, 1));
    AddBarLoad(b, 1, BarItem('E', 0, 0, 4, 0, 0, 2));
    AddBarLoad(b, 1, BarItem('W', 0, 0, 1, 2, 0, 3));
    UndoActionCode = 4;
    SaveUndoSnapshot();
    BarTable[b]->ClearChains(); // the live chain is not read
    const int32_t n = AddModelNode(0, 3, 0);
    int32_t piece = 0;
    ASSERT_TRUE(AddBar(n, 2, b, piece, false)); // stored 2->3: from y = 6 down to 3
    CarryUndoBarLoadsToPiece(b, piece);
    const auto items = BarLoads(piece, 1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NEAR(LoadValue(items[0], 3), -4, 1e-12); // e always turns
    EXPECT_NEAR(LoadValue(items[1], 3), -4, 1e-12); // E turns on a vertical bar
    EXPECT_NEAR(LoadValue(items[2], 3), 2, 1e-12);  // W does not turn here
    EXPECT_NEAR(LoadValue(items[2], 4), 1.5, 1e-12);
    // Each carried item has the load descent the snapshot held for it.
    BarTable[b]->ClearChains();
    AnalyseModel->LoadDescent().ClearBarChainEntries(b, 1);
    ExpectLoadDescentWithItems();
}

TEST_F(BarLoadTransferTest, RelativePointLoadsFollowALengthChange)
{
    const int32_t b = Bar(4);
    AddBarLoad(b, 1, BarItem('p', 1, 0.25, 0, -1, 0, 1));
    AddBarLoad(b, 1, BarItem('p', 3.5, -1, 0, -1, 0, 2));
    AddBarLoad(b, 1, BarItem('Y', 1, 1, -1, -1, 0, 3));
    NodeTable[2]->X = 8;
    UpdateBarPointLoadPositions(b);
    auto items = BarLoads(b, 1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NEAR(LoadValue(items[0], 1), 2, 1e-12);
    EXPECT_NEAR(LoadValue(items[1], 1), 3.5, 1e-12);
    // Shortened to 1.5 m: the absolute load at 3.5 m and the distributed load with a + b = 2 m lie beyond.
    NodeTable[2]->X = 1.5;
    UpdateBarPointLoadPositions(b);
    items = BarLoads(b, 1);
    ASSERT_EQ(items.size(), 1u); // only the relative load, now at 0.375 m
    EXPECT_EQ(items[0].Tag, 1);
    EXPECT_NEAR(LoadValue(items[0], 1), 0.375, 1e-12);
    ExpectLoadDescentWithItems();
}

TEST_F(BarLoadTransferTest, ReversedBarKeepsRelativePointLoadsInPlaceThroughALengthChange)
{
    // A 4 m bar from node 1 (x = 0) to node 2 (x = 4): a force at L/4 (1 m from node 1), a moment at
    // 3L/4 and a force at 3 m given in metres.
    const int32_t b = Bar(4);
    AddBarLoad(b, 1, BarItem('P', 1, 0.25, 0, -1, 0, 1));
    AddBarLoad(b, 1, BarItem('m', 3, 0.75, 0, 0, 2, 2));
    AddBarLoad(b, 1, BarItem('p', 3, -1, 0, -1, 0, 3));
    ReverseBar(b); // now from node 2 to node 1
    auto items = BarLoads(b, 1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NEAR(LoadValue(items[0], 1), 3, 1e-12);
    EXPECT_NEAR(LoadValue(items[0], 2), 0.75, 1e-12);
    EXPECT_NEAR(LoadValue(items[1], 1), 1, 1e-12);
    EXPECT_NEAR(LoadValue(items[1], 2), 0.25, 1e-12);
    EXPECT_EQ(LoadValue(items[2], 2), AbsolutePointPosition);
    // Node 2 moves to x = 8 (bar 8 m): the loads given as fractions stay at their fractions counted from
    // node 1: x = 2 (6 m from the new start) and x = 6 (2 m); the one in metres keeps 1 m from the start.
    NodeTable[2]->X = 8;
    UpdateBarPointLoadPositions(b);
    items = BarLoads(b, 1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NEAR(LoadValue(items[0], 1), 6, 1e-12);
    EXPECT_NEAR(LoadValue(items[1], 1), 2, 1e-12);
    EXPECT_NEAR(LoadValue(items[2], 1), 1, 1e-12);
    // Reversed once more, every load is back where it was entered.
    ReverseBar(b);
    items = BarLoads(b, 1);
    EXPECT_NEAR(LoadValue(items[0], 1), 2, 1e-12);
    EXPECT_NEAR(LoadValue(items[0], 2), 0.25, 1e-12);
    EXPECT_NEAR(LoadValue(items[1], 2), 0.75, 1e-12);
}

TEST_F(BarLoadTransferTest, BarDialogLengthChangeKeepsPartialLoadsAtTheEndThatStayed)
{
    const int32_t b = Bar(10);
    AddBarLoad(b, 1, BarItem('Y', 1, 1, -2, -2, 0, 1));
    AddBarLoad(b, 1, BarItem('Y', 0, 0, -5, -5, 0, 2));
    AddBarLoad(b, 1, BarItem('Y', 0, 1, 0, 9, 0, 3));
    UndoActionCode = 25;
    SaveUndoSnapshot();
    NodeTable[1]->X = 2; // the start node moves: 8 m
    AdjustBarLoadsAfterLengthChange(b, 10);
    const auto items = BarLoads(b, 1);
    ASSERT_EQ(items.size(), 3u);
    ExpectValues({LoadValue(items[0], 1), LoadValue(items[0], 2), LoadValue(items[0], 3), LoadValue(items[0], 4)},
                 {0, 1, -2, -2});
    ExpectValues({LoadValue(items[1], 1), LoadValue(items[1], 2), LoadValue(items[1], 3), LoadValue(items[1], 4)},
                 {0, 0, -5, -5});
    // Linear 0..9 over 0..9 m: 2 m lost at the start, the start intensity moves along the slope to 2.
    ExpectValues({LoadValue(items[2], 1), LoadValue(items[2], 2), LoadValue(items[2], 3), LoadValue(items[2], 4)},
                 {0, 1, 2, 9});
}

TEST_F(BarLoadTransferTest, DeleteLoadsOfSelectionTakesTheCurrentGroupOfTheSecondSelection)
{
    const int32_t b = Bar(4);
    AddBarLoad(b, 1, BarItem('p', 1, -1, 0, -1, 0, 1));
    AddBarLoad(b, 2, BarItem('p', 1, -1, 0, -1, 0, 2));
    AppendToChain(NodeTable[1]->LoadChain[1], NodeItem('p', 1, 0, 0));
    NodeTable[1]->Mass = 250;
    NodeTable[2]->Mass = 100;
    LoadGroupKinds[2] = 4;
    CurrentLoadGroup = 2;
    BarTable[b]->Selected[1] = 1;
    NodeTable[1]->Selected[1] = 1;
    DeleteLoadsOfSelection();
    EXPECT_EQ(BarLoads(b, 2).size(), 0u);
    EXPECT_EQ(BarLoads(b, 1).size(), 1u);
    EXPECT_EQ(NodeTable[1]->LoadChain[1], nullptr);
    EXPECT_EQ(NodeTable[1]->Mass, 0);
    EXPECT_EQ(NodeTable[2]->Mass, 100);
    ExpectLoadDescentWithItems();
    DeleteAllLoads();
    EXPECT_EQ(BarLoads(b, 1).size(), 0u);
    CurrentLoadGroup = 0;
}

// What a change of the structure's kind would delete, so that it asks first: any load item of a group 1..50,
// and an added node mass while a mass group exists (DeleteAllLoads clears it then). After DeleteAllLoads
// nothing is left to ask about.
TEST_F(BarLoadTransferTest, AnyLoadToDeleteSeesWhatDeleteAllLoadsTakes)
{
    struct TKindsBack {
        std::array<int16_t, LoadGroupTableSize> Kinds;
        TKindsBack() { std::copy(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), Kinds.begin()); }
        ~TKindsBack() { std::copy(Kinds.begin(), Kinds.end(), std::begin(LoadGroupKinds)); }
    } back;
    struct TCase {
        const char* Name;
        int Group;      // load group of the item, 0 for none
        bool OnBar;     // the item on the bar, else on node 1
        double Mass;    // added mass of node 2
        int16_t Kind;   // kind of group 7
        bool Something; // something would go
    };
    const TCase cases[] = {
        {"nothing", 0, false, 0, 1, false},
        {"a node load", 1, false, 0, 1, true},
        {"a bar load of group 50", 50, true, 0, 1, true},
        {"a node mass without a mass group", 0, false, 250, 1, false},
        {"a node mass with a mass group", 0, false, 250, 4, true},
        {"a node mass with a group of kind 5", 0, false, 250, 5, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        std::fill(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), int16_t{1});
        const int32_t b = Bar(4);
        LoadGroupKinds[7] = c.Kind;
        NodeTable[2]->Mass = c.Mass;
        if (c.Group != 0 && c.OnBar)
            AddBarLoad(b, c.Group, BarItem('p', 1, -1, 0, -1, 0, 1));
        else if (c.Group != 0)
            AppendToChain(NodeTable[1]->LoadChain[static_cast<size_t>(c.Group - 1)], NodeItem('p', 1, 0, 0));
        EXPECT_EQ(AnyLoadToDelete(), c.Something);
        DeleteAllLoads();
        EXPECT_FALSE(AnyLoadToDelete());
        EXPECT_EQ(NodeTable[2]->Mass, c.Something && c.Group == 0 ? 0 : c.Mass);
    }
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

class MemberLoadTransferTest : public EditingFixture {
protected:
    // A member of two bars along x: 1 = (0..4), 2 = (4..9); the node between them moves to x = 3.
    void Member()
    {
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        AddModelNode(9, 0, 0);
        NewBar(1, 2);
        NewBar(2, 3);
        BarTable[1]->MemberNumber = BarTable[2]->MemberNumber = 5;
        BarTable[1]->Selected[0] = BarTable[2]->Selected[0] = 1;
    }
    static void MoveInnerNode()
    {
        UndoActionCode = 25;
        SaveUndoSnapshot();
        NodeTable[2]->X = 3;
        AdjustMemberLoadsAfterLengthChange(1, 4);
        AdjustMemberLoadsAfterLengthChange(2, 5);
    }
};

TEST_F(MemberLoadTransferTest, WhatTheShortenedBarLosesGoesToItsNeighbour)
{
    Member();
    EXPECT_TRUE(InSelectedMember(1, BarCount));
    AddBarLoad(1, 1, BarItem('Y', 1, 0.5, -2, -2, 0, 1));  // x = 1 .. 3.5
    AddBarLoad(1, 1, BarItem('p', 3.8, -1, 0, -10, 0, 2)); // x = 3.8
    AddBarLoad(2, 1, BarItem('Y', 0, 0, -3, -3, 0, 3));    // x = 4 .. 9
    MoveInnerNode();
    const auto first = BarLoads(1, 1);
    ASSERT_EQ(first.size(), 1u);
    ExpectValues({LoadValue(first[0], 1), LoadValue(first[0], 2), LoadValue(first[0], 3), LoadValue(first[0], 4)},
                 {1, 0, -2, -2}); // x = 1 .. 3
    const auto second = BarLoads(2, 1);
    ASSERT_EQ(second.size(), 3u);
    // Bar 2 now runs from x = 3: its own load keeps x = 4 .. 9, the handed-on part covers x = 3 .. 3.5,
    // the point load stays at x = 3.8.
    ExpectValues({LoadValue(second[0], 1), LoadValue(second[0], 2), LoadValue(second[0], 3), LoadValue(second[0], 4)},
                 {1, 0, -3, -3});
    ExpectValues({LoadValue(second[1], 1), LoadValue(second[1], 2), LoadValue(second[1], 3), LoadValue(second[1], 4)},
                 {0, 5.5, -2, -2});
    EXPECT_EQ(second[2].Kind, 'p');
    EXPECT_NEAR(LoadValue(second[2], 1), 0.8, 1e-12);
    EXPECT_EQ(LoadValue(second[2], 2), -1.0);
    ExpectLoadDescentWithItems();
}

TEST_F(MemberLoadTransferTest, ALoadOnTheWholeMemberFollowsTheBars)
{
    Member();
    AddBarLoad(1, 1, BarItem('Y', 0, 0, -3, -3, 0, 1));
    AddBarLoad(2, 1, BarItem('Y', 0, 0, -3, -3, 0, 2));
    MoveInnerNode();
    ASSERT_EQ(BarLoads(1, 1).size(), 1u);
    ASSERT_EQ(BarLoads(2, 1).size(), 1u);
    EXPECT_EQ(LoadValue(BarLoads(1, 1)[0], 2), 0);
    EXPECT_EQ(LoadValue(BarLoads(2, 1)[0], 1), 0);
}

TEST_F(MemberLoadTransferTest, ContinuingPiecesOfOneLoadAreJoined)
{
    AddModelNode(0, 0, 0);
    AddModelNode(10, 0, 0);
    NewBar(1, 2);
    AddBarLoad(1, 1, BarItem('Y', 0, 6, 1, 3, 0, 1)); // 1..3 over x = 0..4
    AddBarLoad(1, 1, BarItem('Y', 4, 2, 3, 5, 0, 2)); // 3..5 over x = 4..8: same slope
    AddBarLoad(1, 1, BarItem('Z', 8, 0, 5, 5, 0, 3));
    MergeContinuingLoads(1, 1);
    const auto items = BarLoads(1, 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].Kind, 'Y');
    EXPECT_NEAR(LoadValue(items[1], 1), 0, 1e-12);
    EXPECT_NEAR(LoadValue(items[1], 2), 2, 1e-12);
    EXPECT_NEAR(LoadValue(items[1], 3), 1, 1e-12);
    EXPECT_NEAR(LoadValue(items[1], 4), 5, 1e-12);
    EXPECT_EQ(items[1].Tag, 1);
    // The joined load carries the load descent of the later item of the chain.
    TBelastingLastendaling r;
    AnalyseModel->LoadDescent().BarEntry(1, 1, 2)->GetRecord(1, r);
    EXPECT_EQ(r.Name, "item 2");
}

} // namespace
} // namespace veltrik::test
