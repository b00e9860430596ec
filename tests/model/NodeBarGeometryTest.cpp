#include "model/NodeBarGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EditingFixtures.h"
#include "model/BarGeometry.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"

namespace veltrik {
namespace {

class NodeBarGeometryTest : public test::EditingFixture {
protected:
    static void ExpectNode(int32_t n, double x, double y, double z)
    {
        SCOPED_TRACE("node " + std::to_string(n));
        EXPECT_NEAR(NodeTable[n]->X, x, 1e-9);
        EXPECT_NEAR(NodeTable[n]->Y, y, 1e-9);
        EXPECT_NEAR(NodeTable[n]->Z, z, 1e-9);
    }
};

TEST_F(NodeBarGeometryTest, SlopeTangentTreatsNearVerticalAsInfinite)
{
    EXPECT_EQ(SlopeTangent(1.5707963267949), 1e30);
    EXPECT_EQ(SlopeTangent(-1.5707963267949 + 5e-6), -1e30);
    EXPECT_NEAR(SlopeTangent(std::atan(0.75)), 0.75, 1e-12);
    // pi is reversed to 0, angles up to pi turn by +pi, beyond by -pi.
    EXPECT_EQ(ReversedPlanDirection(3.1415926535898), 0.0);
    EXPECT_NEAR(ReversedPlanDirection(0.5), 0.5 + 3.1415926535898, 1e-12);
    EXPECT_NEAR(ReversedPlanDirection(4.0), 4.0 - 3.1415926535898, 1e-12);
}

TEST_F(NodeBarGeometryTest, SetBarLengthZeroRemovesTheBarAndMergesItsEndNode)
{
    AddModelNode(0, 0, 0);
    AddModelNode(6, 0, 0);
    AddModelNode(6, 4, 0);
    NewBar(1, 2);
    NewBar(2, 3);
    SetBarLength(1, 0);
    EXPECT_EQ(UndoActionCode, 25);
    ASSERT_EQ(BarCount, 1);
    ASSERT_EQ(NodeCount, 2);
    // Node 2 went into node 1; node 3 moved down to number 2.
    EXPECT_EQ(BarTable[1]->StartNode, 1);
    EXPECT_EQ(BarTable[1]->EndNode, 2);
    ExpectNode(1, 0, 0, 0);
    ExpectNode(2, 6, 4, 0);
    EXPECT_EQ(NodeTable[1]->Selected[0], 1);
}

TEST_F(NodeBarGeometryTest, SetBarLengthMovesTheEndNodeAlongTheBar)
{
    AddModelNode(1, 1, 0);
    AddModelNode(4, 5, 0); // 3-4-5 triangle: length 5
    NewBar(1, 2);
    SetBarLength(1, 10);
    ExpectNode(1, 1, 1, 0);
    ExpectNode(2, 1 + 6, 1 + 8, 0);
    EXPECT_NEAR(BarLength(1), 10, 1e-9);
}

TEST_F(NodeBarGeometryTest, LengthTypedAsProjectionIsTheHorizontalLength)
{
    const double t30 = std::tan(30.0 * M_PI / 180.0);
    AddModelNode(0, 0, 0);
    AddModelNode(4, 4 * t30, 0);
    NewBar(1, 2);
    TBarGeometryState s = ReadBarGeometryFromStart(1);
    EXPECT_NEAR(s.Slope, 30.0 * M_PI / 180.0, 1e-12);
    s.Length = 5;
    s.Projection = true;
    UndoActionCode = 25;
    SaveUndoSnapshot();
    ApplyBarGeometry(s, -1);
    // 5 / cos 30° = 5.773503 m; the horizontal run is the 5 typed.
    EXPECT_NEAR(BarLength(1), 5 / std::cos(30.0 * M_PI / 180.0), 1e-9);
    ExpectNode(2, 5, 5 * t30, 0);
}

TEST_F(NodeBarGeometryTest, DoubleClickNearTheEndNodeMovesTheStartNode)
{
    AddModelNode(0, 0, 0);
    AddModelNode(3, 4, 0);
    NewBar(1, 2);
    const TPoint nearEnd{NodeTable[2]->ScreenPoint[0][0] + 2, NodeTable[2]->ScreenPoint[0][1]};
    TBarGeometryState s = ReadBarGeometry(1, nearEnd);
    EXPECT_EQ(s.MovingEnd, 2);
    // Seen from the end node the bar points down and back.
    EXPECT_NEAR(s.Slope, -std::atan2(4.0, 3.0), 1e-12);
    EXPECT_NEAR(std::fabs(s.Direction), M_PI, 1e-9);
    const TPoint nearStart{NodeTable[1]->ScreenPoint[0][0], NodeTable[1]->ScreenPoint[0][1]};
    EXPECT_EQ(ReadBarGeometry(1, nearStart).MovingEnd, 1);

    s.Length = 10;
    UndoActionCode = 25;
    SaveUndoSnapshot();
    ApplyBarGeometry(s, -1);
    ExpectNode(2, 3, 4, 0);
    ExpectNode(1, 3 - 6, 4 - 8, 0);
}

TEST_F(NodeBarGeometryTest, NodeMovedOntoABarSplitsItOnlyWhenItLiesOnIt)
{
    struct Case {
        const char* name;
        double y;
        int32_t bars;
    };
    const Case cases[] = {{"0.005 m off the bar", 0.005, 3}, {"on the bar", 0.0, 3}, {"0.02 m off", 0.02, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        AddModelNode(2, 3, 0);
        AddModelNode(2, 6, 0);
        NewBar(1, 2);
        NewBar(3, 4);
        NodeTable[3]->Y = c.y;
        ApplyNodeMove(3, -1);
        EXPECT_EQ(BarCount, c.bars);
        EXPECT_EQ(NodeCount, 4);
        if (c.bars == 3) {
            double total = 0;
            for (int32_t b = 1; b <= BarCount; ++b)
                total += BarLength(b);
            // The pieces run to the moved node: hypot(2, y) + hypot(4, y), and the other bar 6 - y long.
            EXPECT_NEAR(total, std::hypot(2.0, c.y) + std::hypot(4.0, c.y) + (6 - c.y), 1e-9);
        }
    }
}

TEST_F(NodeBarGeometryTest, MoveNodeOntoMergesWithTheOtherNode)
{
    AddModelNode(0, 0, 0);
    AddModelNode(5, 0, 0);
    AddModelNode(5, 3, 0);
    AddModelNode(0.2, 3, 0);
    NewBar(1, 2);
    NewBar(3, 4);
    MoveNodeOnto(4, 1);
    EXPECT_EQ(UndoActionCode, 24);
    ASSERT_EQ(NodeCount, 3);
    ASSERT_EQ(BarCount, 2);
    // Bar 3-4 now ends at node 1 and runs from the lower number: 1-3.
    EXPECT_EQ(BarTable[2]->StartNode, 1);
    EXPECT_EQ(BarTable[2]->EndNode, 3);
    // Merged with a named node: nothing becomes selected.
    EXPECT_EQ(NodeTable[1]->Selected[0], 0);
}

TEST_F(NodeBarGeometryTest, MergeCoincidentNodeUsesTheMillimetreTolerance)
{
    AddModelNode(0, 0, 0);
    AddModelNode(0.0009, -0.0009, 0.0009);
    EXPECT_TRUE(MergeCoincidentNode(2, -1));
    EXPECT_EQ(NodeCount, 1);
    AddModelNode(0.001, 0, 0);
    EXPECT_FALSE(MergeCoincidentNode(2, -1));
    EXPECT_EQ(NodeCount, 2);
}

} // namespace
} // namespace veltrik
