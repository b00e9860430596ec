#include "files/CoordinateRounding.h"

#include <gtest/gtest.h>

#include "ModelTableFixtures.h"
#include "model/StructureTables.h"

namespace veltrik {
namespace {

class CoordinateRounding : public ::testing::Test {
protected:
    void SetUp() override { FreeModelTables(); }
    void TearDown() override { FreeModelTables(); }
    static int32_t Node(double x, double y, double z) { return AddModelNode(x, y, z); }
    static void Bar(int32_t a, int32_t b) { test::AppendBarRecord(a, b); }
};

TEST(RoundToDecimals, RoundsHalvesToEven)
{
    struct Case {
        int32_t decimals;
        double x, expected;
    } cases[] = {
        {0, 2.5, 2.0},    {0, 3.5, 4.0},  {0, -2.5, -2.0},     {-3, 7.4, 7.0},
        {2, 1.234, 1.23}, {6, 3e-9, 0.0}, {6, 6.0000004, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.decimals, c.x), c.expected);
    }
}

TEST_F(CoordinateRounding, ANearlyHorizontalBeamBecomesHorizontal)
{
    const int32_t a = Node(0, 0, 0);
    const int32_t b = Node(6, 0, 3e-9); // 6 m across: a millionth is 6e-6, six decimals
    Bar(a, b);
    EXPECT_TRUE(BarEndsAxisAligned(a, b, 6));
    SnapNodeCoordinates();
    EXPECT_EQ(NodeTable[b]->Z, 0.0);
    EXPECT_EQ(NodeTable[b]->X, 6.0);
}

TEST_F(CoordinateRounding, SlopingBarsAndLooseNodesKeepTheirCoordinates)
{
    const int32_t a = Node(0, 0, 0.0000001);
    const int32_t b = Node(4, 3, 0.0000002);
    Bar(a, b);
    const int32_t loose = Node(2.00000004, 1, 0);
    SnapNodeCoordinates();
    EXPECT_EQ(NodeTable[a]->Z, 0.0000001);
    EXPECT_EQ(NodeTable[b]->Z, 0.0000002);
    EXPECT_EQ(NodeTable[loose]->X, 2.00000004);
}

TEST_F(CoordinateRounding, AStructureLargerThanAMillionMetresRoundsToWholeMetresHalvesToEven)
{
    const int32_t a = Node(2.5, 0, 0);
    const int32_t b = Node(3.5, 0, 0);
    const int32_t c = Node(2e6, 0, 0);
    Bar(a, b);
    Bar(b, c);
    SnapNodeCoordinates();
    EXPECT_EQ(NodeTable[a]->X, 2.0);
    EXPECT_EQ(NodeTable[b]->X, 4.0);
}

// A node is rounded when any of its bars is axis-parallel, whatever the order of its bars in the table and
// of the bars of other nodes before it; the end of a bar numbered before it counts as much as the start.
TEST_F(CoordinateRounding, EachNodeLooksAtAllItsOwnBars)
{
    const int32_t foot = Node(0, 0, 0);
    const int32_t top = Node(0, 4.00000003, 0);       // a column and a brace
    const int32_t far = Node(6.00000002, 4, 0);       // the beam's end, and the brace's
    const int32_t brace = Node(3.00000001, 2.5, 0.2); // only on sloping bars
    Bar(foot, far);  // sloping
    Bar(brace, top); // sloping
    Bar(far, top);   // the beam, numbered after the sloping bars of both its ends
    Bar(foot, top);
    Bar(foot, brace);
    SnapNodeCoordinates();
    EXPECT_EQ(NodeTable[top]->Y, 4.0);
    EXPECT_EQ(NodeTable[far]->X, 6.0);
    EXPECT_EQ(NodeTable[brace]->X, 3.00000001);
}

TEST_F(CoordinateRounding, NodesAtOnePointAndAnEmptyModelAreLeftAlone)
{
    SnapNodeCoordinates(); // no nodes
    const int32_t a = Node(1.00000001, 1, 1);
    const int32_t b = Node(1.00000001, 1, 1);
    Bar(a, b);
    SnapNodeCoordinates();
    EXPECT_EQ(NodeTable[a]->X, 1.00000001);
}

} // namespace
} // namespace veltrik
