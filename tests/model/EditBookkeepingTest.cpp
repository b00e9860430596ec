#include "model/EditBookkeeping.h"

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "TestEnvironment.h"
#include "model/UndoSnapshot.h"

namespace veltrik {
namespace {

class ChainNodes : public test::ModelFixture {
protected:
    // A straight member of bars 1-2-3-4 along x (nodes at 0, 1, 3, 6), member number 1, and its old
    // positions in the snapshot.
    void SetUp() override
    {
        ModelFixture::SetUp();
        for (double x : {0.0, 1.0, 3.0, 6.0})
            AddNode(x);
        for (int i = 1; i <= 3; ++i)
            BarTable[AddBar(i, i + 1, nullptr)]->MemberNumber = 1;
        UndoActionCode = 1;
        SaveUndoSnapshot();
    }
};

TEST_F(ChainNodes, InteriorNodesKeepTheirFractionWhenOneEndMoves)
{
    // Node 4 is moved (and selected) to (6, 3, 0): the chain now runs from (0,0,0) to (6,3,0).
    NodeTable[4]->Selected[0] = 1;
    NodeTable[4]->Y = 3;
    RepositionChainNodes(0, 0);
    // Fractions 1/6 and 3/6 of the old length, on the new line.
    EXPECT_DOUBLE_EQ(NodeTable[2]->X, 1.0);
    EXPECT_DOUBLE_EQ(NodeTable[2]->Y, 0.5);
    EXPECT_DOUBLE_EQ(NodeTable[3]->X, 3.0);
    EXPECT_DOUBLE_EQ(NodeTable[3]->Y, 1.5);
    EXPECT_FALSE(AnyNodeFlagged());
}

TEST_F(ChainNodes, TheFixedNodeAndTheSkippedMemberStayPut)
{
    NodeTable[4]->Selected[0] = 1;
    NodeTable[4]->Y = 3;
    RepositionChainNodes(2, 0);
    EXPECT_EQ(NodeTable[2]->Y, 0.0);
    EXPECT_DOUBLE_EQ(NodeTable[3]->Y, 1.5);

    NodeTable[3]->Y = 0;
    RepositionChainNodes(0, 1);
    EXPECT_EQ(NodeTable[2]->Y, 0.0);
    EXPECT_EQ(NodeTable[3]->Y, 0.0);
}

TEST_F(ChainNodes, ChainsThatLeadBackToEachOtherEndTheirWork)
{
    // Node 2 is interior to member 3 (1-2-6) and to member 2 (3-2-5); node 3 is interior to member 1
    // (2-3-4). Moving node 1 reaches node 2, node 2 reaches node 3 and node 3 reaches node 2 again.
    ResetStructureModel();
    for (double x : {0.0, 1.0, 2.0, 3.0, 4.0, 5.0})
        AddNode(x);
    struct Bar {
        int32_t a, b, member;
    } bars[] = {{1, 2, 3}, {2, 6, 3}, {2, 3, 1}, {3, 4, 1}, {3, 2, 2}, {2, 5, 2}};
    for (const auto& b : bars)
        BarTable[AddBar(b.a, b.b, nullptr)]->MemberNumber = b.member;
    UndoActionCode = 1;
    SaveUndoSnapshot();
    NodeTable[1]->Selected[0] = 1;
    NodeTable[1]->Z = 1;
    RepositionChainNodes(0, 0); // must come back
    EXPECT_FALSE(AnyNodeFlagged());
}

} // namespace
} // namespace veltrik
