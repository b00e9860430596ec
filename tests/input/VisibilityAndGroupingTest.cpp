#include "input/VisibilityAndGrouping.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "ModelTableFixtures.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"

namespace veltrik::test {
namespace {

class VisibilityAndGroupingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        MemberGroupCounter() = 0;
    }
    void TearDown() override
    {
        ResetStructureModel();
        MemberGroupCounter() = 0;
    }
    static void Select(int32_t Bar, int View = 1) { BarTable[Bar]->Selected[View - 1] = 1; }
};

TEST_F(VisibilityAndGroupingTest, HidingKeepsNodesThatVisibleBarsUse)
{
    for (int i = 0; i < 3; ++i)
        AddModelNode(i, 0, 0);
    const int32_t a = AppendBarRecord(1, 2), b = AppendBarRecord(2, 3);
    Select(a, 2);
    NodeTable[1]->Selected[1] = NodeTable[2]->Selected[1] = 1;
    HideSelected(2);
    EXPECT_EQ(BarTable[a]->Visible, 0);
    EXPECT_EQ(BarTable[a]->Selected[1], 0);
    EXPECT_EQ(NodeTable[1]->Visible, 0);
    EXPECT_EQ(NodeTable[1]->Selected[1], 0);
    EXPECT_EQ(NodeTable[2]->Visible, 1); // bar b still uses it
    EXPECT_EQ(NodeTable[2]->Selected[1], 1);
    EXPECT_EQ(BarTable[b]->Visible, 1);
    ShowAllElements();
    EXPECT_EQ(BarTable[a]->Visible, 1);
    EXPECT_EQ(NodeTable[1]->Visible, 1);
}

TEST_F(VisibilityAndGroupingTest, ShowingOnlyTheSelectionHidesItsUnselectedEndNodes)
{
    for (int i = 0; i < 3; ++i)
        AddModelNode(i, 0, 0);
    const int32_t a = AppendBarRecord(1, 2), b = AppendBarRecord(2, 3);
    Select(a, 3);
    HideUnselected(3);
    EXPECT_EQ(BarTable[a]->Visible, 1);
    EXPECT_EQ(BarTable[b]->Visible, 0);
    EXPECT_EQ(NodeTable[1]->Visible, 0);
    EXPECT_EQ(NodeTable[2]->Visible, 0);
}

TEST_F(VisibilityAndGroupingTest, BarsInLineFormOneMember)
{
    // Three bars end to end along a sloping line, one at an angle, one on the line beyond the others.
    for (int i = 0; i <= 3; ++i)
        AddModelNode(2.0 * i, 1.0 * i, 0.5);
    AddModelNode(6, 5, 0.5);
    AddModelNode(10, 5, 0.5);
    AddModelNode(12, 6, 0.5);
    const int32_t b1 = AppendBarRecord(1, 2), b2 = AppendBarRecord(2, 3), b3 = AppendBarRecord(3, 4);
    const int32_t angled = AppendBarRecord(4, 5);
    const int32_t beyond = AppendBarRecord(6, 7);
    const int32_t unselected = AppendBarRecord(1, 4);
    BarTable[unselected]->MemberNumber = 77;
    for (int32_t b : {b1, b2, b3, angled, beyond})
        Select(b);
    GroupSelectedBars();
    EXPECT_EQ(BarTable[b1]->MemberNumber, 1);
    EXPECT_EQ(BarTable[b2]->MemberNumber, 1);
    EXPECT_EQ(BarTable[b3]->MemberNumber, 1);
    EXPECT_EQ(BarTable[beyond]->MemberNumber, 1); // the line is unbounded
    EXPECT_EQ(BarTable[angled]->MemberNumber, 2);
    EXPECT_EQ(BarTable[unselected]->MemberNumber, 77);
    EXPECT_EQ(MemberGroupCounter(), 2);
}

TEST_F(VisibilityAndGroupingTest, NodeOnBarLineAcrossAnAxisTheBarDoesNotRunAlong)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(7, 0.0009, 0);
    AddModelNode(7, 0.0011, 0);
    AppendBarRecord(1, 2);
    EXPECT_TRUE(NodeOnBarLine(3, 1));
    EXPECT_FALSE(NodeOnBarLine(4, 1));
}

TEST_F(VisibilityAndGroupingTest, UngroupingHandsOutNewNumbersAndReusesFreeOnesAtTheLimit)
{
    for (int i = 0; i < 4; ++i)
        AddModelNode(i, 0, 0);
    for (int i = 1; i <= 3; ++i)
        AppendBarRecord(i, i + 1);
    MemberGroupCounter() = 5;
    Select(1);
    Select(3);
    UngroupSelectedBars();
    EXPECT_EQ(BarTable[1]->MemberNumber, 6);
    EXPECT_EQ(BarTable[3]->MemberNumber, 7);
    EXPECT_EQ(MemberGroupCounter(), 7);

    // At 32767 the counter cannot grow: each bar in turn takes the smallest number no bar uses.
    MemberGroupCounter() = INT16_MAX;
    BarTable[1]->MemberNumber = 1;
    BarTable[2]->MemberNumber = 3;
    BarTable[3]->MemberNumber = 4;
    BarTable[2]->Selected[0] = 0;
    UngroupSelectedBars();
    EXPECT_EQ(BarTable[1]->MemberNumber, 2);
    EXPECT_EQ(BarTable[3]->MemberNumber, 1);
    EXPECT_EQ(BarTable[2]->MemberNumber, 3);
    EXPECT_EQ(MemberGroupCounter(), INT16_MAX);
}

} // namespace
} // namespace veltrik::test
