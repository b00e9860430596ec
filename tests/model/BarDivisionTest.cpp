// Dividing selected bars into equal pieces.

#include "EditingFixtures.h"

#include "model/BarDivision.h"
#include "model/BarSectionRecord.h"
#include "model/UndoSnapshot.h"

namespace veltrik::test {
namespace {

class BarDivisionTest : public EditingFixture {};

TEST_F(BarDivisionTest, ABarInThreeGivesTwoNodesAndThreeBars)
{
    AddModelNode(0, 0, 0);
    AddModelNode(6, 3, 0);
    const int32_t b = NewBar(1, 2);
    BarTable[b]->Selected[0] = 1;
    BarTable[b]->BendingReleaseY[0] = BarTable[b]->BendingReleaseZ[0] = 0; // a hinge at the start
    BarTable[b]->EndConnection = 8;
    BarTable[b]->TieRod = 1;
    DivideSelectedBars(3);
    ASSERT_EQ(NodeCount, 4);
    EXPECT_EQ(NodeTable[1]->X, 0);
    EXPECT_EQ(NodeTable[2]->X, 6);
    EXPECT_NEAR(NodeTable[3]->X, 2, 1e-12);
    EXPECT_NEAR(NodeTable[3]->Y, 1, 1e-12);
    EXPECT_NEAR(NodeTable[4]->X, 4, 1e-12);
    ASSERT_EQ(BarCount, 3);
    // Pieces 1->3, 3->4, 2->4 (the last stored from node 2, against the bar).
    EXPECT_EQ(BarTable[1]->StartNode, 1);
    EXPECT_EQ(BarTable[1]->EndNode, 3);
    EXPECT_EQ(BarTable[3]->StartNode, 2);
    EXPECT_EQ(BarTable[1]->BendingReleaseY[0], 0);
    EXPECT_EQ(BarTable[1]->BendingReleaseZ[0], 0);
    EXPECT_EQ(BarTable[1]->BendingReleaseY[1], RigidEndSpring);
    EXPECT_EQ(BarTable[2]->BendingReleaseY[0], RigidEndSpring);
    EXPECT_EQ(BarTable[2]->BendingReleaseZ[1], RigidEndSpring);
    EXPECT_EQ(BarTable[3]->StartConnection, 8u); // the outer end of the last piece is its start
    EXPECT_EQ(BarTable[3]->EndConnection, 0u);
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(BarTable[i]->TieRod, 0);
    EXPECT_EQ(UndoActionCode, 3);
    EXPECT_EQ(Window.Redraws, (std::vector<int>{1, 2}));
}

TEST_F(BarDivisionTest, TaperedHeightsAreInterpolatedPieceByPiece)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    const int32_t b = NewBar(1, 2);
    BarTable[b]->Tapered = 1;
    BarTable[b]->TaperStart = 0.4;
    BarTable[b]->TaperEnd = 0.2;
    BarTable[b]->Selected[0] = 1;
    DivideSelectedBars(2);
    ASSERT_EQ(BarCount, 2);
    // Piece 1 = 1->3 from 0.4 to 0.3; piece 2 = 2->3 stored from the bar's end: 0.2 to 0.3.
    EXPECT_NEAR(BarTable[1]->TaperStart, 0.4, 1e-12);
    EXPECT_NEAR(BarTable[1]->TaperEnd, 0.3, 1e-12);
    EXPECT_NEAR(BarTable[2]->TaperStart, 0.2, 1e-12);
    EXPECT_NEAR(BarTable[2]->TaperEnd, 0.3, 1e-12);
    EXPECT_NEAR(RecordDimension(BarTable[1]->Section, 2), 0.4, 1e-9);
    EXPECT_NEAR(RecordDimension(BarTable[2]->Section, 2), 0.3, 1e-9); // the height at its end at prev
}

TEST_F(BarDivisionTest, ADiaphragmBoundedByTheBarIsBoundedByItsPieces)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(4, 0, 4);
    AddModelNode(0, 0, 4);
    for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 4}, std::pair{1, 4}})
        NewBar(a, b);
    auto* d = new TDiafragma();
    for (int32_t b = 1; b <= 4; ++b)
        d->AddBar(b);
    AnalyseModel->Diaphragms().AddDiaphragm(d);
    ASSERT_TRUE(d->CheckBarLoop(&AnalyseModel->Diaphragms()));
    BarTable[1]->Selected[0] = 1;
    DivideSelectedBars(2);
    ASSERT_EQ(AnalyseModel->DiaphragmCount(), 1);
    TDiafragma* after = AnalyseModel->Diaphragm(1);
    EXPECT_EQ(after->BarCount(), 5);
    EXPECT_EQ(after->NodeCount(), 5);
    EXPECT_TRUE(after->ContainsNode(5));
    EXPECT_FALSE(after->ContainsBar(6));
    EXPECT_TRUE(after->IsPlanarPolygon());
}

TEST_F(BarDivisionTest, NearlyFullTablesStopOnceAndLoseNoBar)
{
    // Two selected bars; the tables have room for the pieces of the first only.
    for (int32_t i = 0; i < MaxNodes - 5; ++i)
        AddModelNode(i, 0, 0);
    NewBar(1, 2);
    NewBar(3, 4);
    BarTable[1]->Selected[0] = BarTable[2]->Selected[0] = 1;
    DivideSelectedBars(4); // 3 nodes for the first bar leave 2, too few for the second
    EXPECT_EQ(Messages.Shown.size(), 1u);
    EXPECT_TRUE(Messages.WasShown(MsgTableFull));
    ASSERT_EQ(BarCount, 5);
    EXPECT_EQ(BarTable[1]->StartNode, 3); // the second bar, whole
    EXPECT_EQ(BarTable[1]->EndNode, 4);
    EXPECT_EQ(BarTable[1]->Selected[0], 1);
    EXPECT_EQ(NodeCount, MaxNodes - 2);
}

} // namespace
} // namespace veltrik::test
