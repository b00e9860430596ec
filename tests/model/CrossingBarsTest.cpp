// Cutting two crossing bars at their crossing.

#include "EditingFixtures.h"

#include "base/UnitTable.h"
#include "model/BarSectionRecord.h"
#include "model/CrossingBars.h"
#include "model/UndoSnapshot.h"

namespace veltrik::test {
namespace {

class CrossingBarsTest : public EditingFixture {
protected:
    // Bar 1 from (0,0) to (4,0), bar 2 from (2,-2) to (2,2): they cross at (2,0).
    void Cross()
    {
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        AddModelNode(2, -2, 0);
        AddModelNode(2, 2, 0);
        NewBar(1, 2);
        NewBar(3, 4);
    }
    static void Snapshot()
    {
        UndoActionCode = 4;
        SaveUndoSnapshot();
    }
};

TEST_F(CrossingBarsTest, BarsThatOnlyTouchAreNotCut)
{
    struct Case {
        const char* name;
        TVector3 b1, b2;
    };
    const Case cases[] = {
        {"common end point", {4, 0, 0}, {6, 3, 0}},
        {"one ends on the other", {2, 0, 0}, {2, 3, 0}},
        {"apart", {2, 0.5, 0}, {2, 3, 0}},
        {"skew in space", {2, -1, 1}, {2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        AddModelNode(c.b1);
        AddModelNode(c.b2);
        NewBar(1, 2);
        NewBar(3, 4);
        EXPECT_FALSE(CutTwoBarsAtIntersection(1, 2, false));
        EXPECT_EQ(NodeCount, 4);
        EXPECT_EQ(BarCount, 2);
    }
}

TEST_F(CrossingBarsTest, CheckOnlyChangesNothing)
{
    Cross();
    EXPECT_TRUE(CutTwoBarsAtIntersection(1, 2, true));
    EXPECT_EQ(NodeCount, 4);
    EXPECT_EQ(BarCount, 2);
}

TEST_F(CrossingBarsTest, PiecesKeepOuterReleasesAndTaperAndMeetRigidly)
{
    Cross();
    TBarRecord& a = *BarTable[1];
    a.BendingReleaseY[0] = a.BendingReleaseZ[0] = 0;
    a.BendingReleaseY[1] = a.BendingReleaseZ[1] = 0;
    a.TorsionRelease[1] = 9;
    a.StartConnection = 3;
    a.EndConnection = 4;
    a.Tapered = 1;
    a.TaperStart = 400;
    a.TaperEnd = 200;
    SetRecordDimension(a.Section, 2, 400); // shape 0: height in dimension 2
    BarTable[2]->TieRod = 1;
    Snapshot();
    const TCutResult r = CutTwoBarsAtIntersectionReport(1, 2, false);
    ASSERT_TRUE(r.Crossing);
    EXPECT_TRUE(r.PiecesA);
    EXPECT_TRUE(r.PiecesB);
    ASSERT_EQ(NodeCount, 5);
    EXPECT_EQ(NodeTable[5]->X, 2);
    ASSERT_EQ(BarCount, 6);
    // Bar 1's pieces: 3 = 1->5, 4 = 2->5 (stored from its far end).
    const TBarRecord& p1 = *BarTable[3];
    const TBarRecord& p2 = *BarTable[4];
    EXPECT_EQ(p1.StartNode, 1);
    EXPECT_EQ(p2.StartNode, 2);
    EXPECT_EQ(p1.BendingReleaseY[0], 0);
    EXPECT_EQ(p1.BendingReleaseZ[1], RigidEndSpring);
    EXPECT_EQ(p2.BendingReleaseY[0], 0);
    EXPECT_EQ(p2.BendingReleaseZ[1], RigidEndSpring);
    EXPECT_EQ(p1.StartConnection, 3u);
    EXPECT_EQ(p1.EndConnection, 0u);
    EXPECT_EQ(p2.StartConnection, 4u);
    EXPECT_EQ(p2.EndConnection, 0u);
    EXPECT_DOUBLE_EQ(p1.TaperStart, 400);
    EXPECT_DOUBLE_EQ(p1.TaperEnd, 300); // the heights meet at the mean
    EXPECT_DOUBLE_EQ(p2.TaperStart, 200);
    EXPECT_DOUBLE_EQ(p2.TaperEnd, 300);
    EXPECT_NEAR(RecordDimension(p1.Section, 2), 400, 1e-9);
    EXPECT_NEAR(RecordDimension(p2.Section, 2), 300, 1e-9); // its end nearer to the bar's start: the cut
    EXPECT_EQ(BarTable[5]->TieRod, 0);
    EXPECT_EQ(BarTable[6]->TieRod, 0);
    // The two original bars stay for the caller to delete.
    EXPECT_EQ(BarTable[1]->EndNode, 2);
}

TEST_F(CrossingBarsTest, LoadsOfTheSnapshotGoToThePieces)
{
    Cross();
    AddBarLoad(1, 1, BarItem('p', 1, -1, 0, -10, 0, 1));
    AddBarLoad(1, 1, BarItem('Y', 0, 0, -2, -2, 0, 2));
    Snapshot();
    ASSERT_TRUE(CutTwoBarsAtIntersection(1, 2, false));
    const auto first = BarLoads(3, 1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(LoadValue(first[0], 1), 1, 1e-12);
    EXPECT_NEAR(LoadValue(first[1], 2), 0, 1e-12);
    const auto second = BarLoads(4, 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].Kind, 'Y');
}

TEST_F(CrossingBarsTest, ACutAtAnEndNodeWithinTheResolutionKeepsThatBar)
{
    UnitTable[1].Factor = 1.0;
    UnitTable[1].Decimals = 2; // 0.01 m
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(3.996, -2, 0);
    AddModelNode(3.996, 2, 0);
    NewBar(1, 2);
    NewBar(3, 4);
    Snapshot();
    const TCutResult r = CutTwoBarsAtIntersectionReport(1, 2, false);
    EXPECT_TRUE(r.Crossing);
    EXPECT_FALSE(r.PiecesA); // the crossing is node 2: bar 1 has only one piece, itself
    EXPECT_TRUE(r.PiecesB);
    UnitTable[1] = TUnitEntry{};
}

} // namespace
} // namespace veltrik::test
