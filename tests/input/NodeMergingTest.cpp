// Dragged nodes that land on nodes or bars.

#include "InputFixture.h"

#include "input/NodeMerging.h"

namespace veltrik::test {
namespace {

class NodeMergingTest : public InputFixture {};

TEST_F(NodeMergingTest, ADraggedNodeOnAnotherMergesAndCleansUpTheBars)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(4, 0.02, 0); // 2 pixels above node 2: dragged there
    AddModelNode(0, 2, 0);
    NewBar(1, 2);
    NewBar(2, 3); // becomes zero-length
    NewBar(1, 3); // becomes a duplicate of bar 1
    NewBar(3, 4);
    AddBarLoad(4, 1, BarItem('p', 1, -1, 0, -5, 0, 4));
    AppendToChain(NodeTable[3]->LoadChain[0], NodeItem('p', 1, 0, 0));
    NodeTable[3]->Selected[0] = 1;
    BarTable[3]->Selected[0] = 1;
    MergeDraggedNodes();
    ASSERT_EQ(NodeCount, 3);
    EXPECT_EQ(NodeTable[2]->Selected[0], 1);        // the surviving node keeps the selection
    EXPECT_EQ(NodeTable[2]->LoadChain[0], nullptr); // the merged node's loads went
    EXPECT_EQ(NodeTable[3]->Y, 2);
    ASSERT_EQ(BarCount, 2);
    EXPECT_EQ(BarTable[1]->StartNode, 1);
    EXPECT_EQ(BarTable[1]->EndNode, 2);
    EXPECT_EQ(BarTable[1]->Selected[0], 1);
    EXPECT_EQ(BarTable[2]->StartNode, 2);
    EXPECT_EQ(BarTable[2]->EndNode, 3);
    EXPECT_EQ(BarLoads(2, 1).size(), 1u);
    for (int32_t i = 1; i <= NodeCount; ++i)
        EXPECT_EQ(NodeTable[i]->WorkFlag, 0);
    for (int32_t i = 1; i <= BarCount; ++i)
        EXPECT_EQ(BarTable[i]->WorkFlag, 0);
    ExpectLoadDescentWithItems();
}

// In a view along z a node 2 m behind another shows at the same pixel: dragged there, it stays a node of
// its own.
TEST_F(NodeMergingTest, ANodeBehindAnotherOnTheScreenIsNotMerged)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(3.99, 0.01, -2); // dragged onto node 2's pixel, 2 m behind it
    AddModelNode(4, 2, -2);
    NewBar(1, 2);
    NewBar(3, 4);
    NodeTable[3]->Selected[0] = 1;
    MergeDraggedNodes();
    ASSERT_EQ(NodeCount, 4);
    EXPECT_EQ(NodeTable[3]->Z, -2);
    EXPECT_EQ(NodeTable[3]->Y, 0.01);
    // Nor is it pulled onto bar 1 next to its end, which it covers on the screen: no bar is split.
    EXPECT_EQ(NodeTable[3]->X, 3.99);
    ASSERT_EQ(BarCount, 2);
    EXPECT_EQ(BarTable[1]->StartNode, 1);
    EXPECT_EQ(BarTable[1]->EndNode, 2);
    // The same node in front (z 0) is merged, as before.
    NodeTable[3]->Z = 0;
    NodeTable[3]->Selected[0] = 1;
    MergeDraggedNodes();
    EXPECT_EQ(NodeCount, 3);
}

TEST_F(NodeMergingTest, ADraggedNodeOnABarSplitsIt)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(2, 0.02, 0);
    AddModelNode(2, 2, 0);
    NewBar(1, 2);
    NewBar(3, 4);
    AddBarLoad(1, 1, BarItem('Y', 0, 0, -3, -3, 0, 1));
    NodeTable[3]->Selected[0] = 1;
    MergeDraggedNodes();
    ASSERT_EQ(BarCount, 3);
    EXPECT_NEAR(NodeTable[3]->Y, 0, 1e-12);
    EXPECT_NEAR(NodeTable[3]->X, 2, 1e-3);
    EXPECT_EQ(BarTable[2]->StartNode, 1);
    EXPECT_EQ(BarTable[2]->EndNode, 3);
    EXPECT_EQ(BarTable[3]->StartNode, 2);
    EXPECT_EQ(BarTable[3]->EndNode, 3);
    EXPECT_EQ(BarLoads(2, 1).size(), 1u);
    EXPECT_EQ(BarLoads(3, 1).size(), 1u);
    ExpectLoadDescentWithItems();
}

} // namespace
} // namespace veltrik::test
