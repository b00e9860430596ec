#include "input/forms/TDlgID_300_Halbek.h"
#include "input/forms/TDlgID_302_Halbek.h"

#include <gtest/gtest.h>

#include "DialogDriving.h"
#include "base/DialogTestState.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::ClickItem;
using test::Item;

class SupportHingeDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetDialogState();
        ResetStructureModel();
        AddModelNode(4, 0, 0);
        AddModelNode(0, 0, 0);
        int32_t bar = 0;
        ASSERT_TRUE(AddBar(1, 2, 0, bar, false)); // drawn from right to left
    }
    void TearDown() override
    {
        ResetStructureModel();
        test::ResetDialogState();
    }
    TRecordingMessageUi Messages;
};

TEST_F(SupportHingeDialogsTest, SupportKindShownAndOkEnabledByAKind)
{
    NodeTable[1]->Selected[0] = 1;
    NodeTable[1]->Support[0] = -1;
    NodeTable[1]->Support[1] = 3000; // a spring: free
    NodeTable[1]->OneSided[0] = 1;
    test::WhenShown([](QWidget* d) {
        ASSERT_NE(d, nullptr);
        auto* ok = qobject_cast<QPushButton*>(Item(d, 1));
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_TRUE(qobject_cast<QPushButton*>(Item(d, 7))->isChecked());
        EXPECT_FALSE(qobject_cast<QPushButton*>(Item(d, 3))->isChecked());
        ClickItem(d, 5);
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_TRUE(qobject_cast<QPushButton*>(Item(d, 5))->isChecked());
        EXPECT_FALSE(qobject_cast<QPushButton*>(Item(d, 7))->isChecked());
        ClickItem(d, 1);
    });
    EXPECT_EQ(ShowSupportsDialog(), mrOk);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(NodeTable[1]->Support[i], -1.0) << i;
        EXPECT_EQ(NodeTable[1]->OneSided[i], 0) << i;
    }
    EXPECT_EQ(NodeTable[2]->Support[0], 0.0);
}

TEST_F(SupportHingeDialogsTest, SupportDialogWithoutNodesChangesNothing)
{
    UndoActionCode = 0;
    test::WhenShown([](QWidget* d) {
        EXPECT_TRUE(qobject_cast<QPushButton*>(Item(d, 3))->isChecked());
        ClickItem(d, 4);
        ClickItem(d, 1);
    });
    EXPECT_EQ(ShowSupportsDialog(), mrOk);
    EXPECT_EQ(UndoActionCode, 0);
    EXPECT_EQ(NodeTable[1]->Support[0], 0.0);
}

TEST_F(SupportHingeDialogsTest, CancelLeavesTheNodes)
{
    NodeTable[1]->Selected[0] = 1;
    test::WhenShown([](QWidget* d) {
        ClickItem(d, 5);
        ClickItem(d, 2);
    });
    EXPECT_EQ(ShowSupportsDialog(), mrCancel);
    EXPECT_EQ(NodeTable[1]->Support[0], 0.0);
}

TEST_F(SupportHingeDialogsTest, LeftHingeOfABarDrawnRightToLeftIsAtItsEndNode)
{
    BarTable[1]->Selected[0] = 1;
    test::WhenShown([](QWidget* d) {
        EXPECT_TRUE(qobject_cast<QPushButton*>(Item(d, 4))->isChecked());
        EXPECT_FALSE(qobject_cast<QPushButton*>(Item(d, 1))->isEnabled());
        ClickItem(d, 5);
        EXPECT_TRUE(qobject_cast<QPushButton*>(Item(d, 5))->isChecked());
        EXPECT_FALSE(qobject_cast<QPushButton*>(Item(d, 4))->isChecked());
        ClickItem(d, 1);
    });
    EXPECT_EQ(ShowHingesDialog(), mrOk);
    const TBarRecord& b = *BarTable[1];
    EXPECT_EQ(b.BendingReleaseY[1], 0.0);
    EXPECT_EQ(b.BendingReleaseZ[1], 0.0);
    EXPECT_EQ(b.ConnectionKind[1], 3);
    EXPECT_EQ(b.BendingReleaseY[0], RigidEndSpring);
    EXPECT_EQ(UndoActionCode, 12);
}

TEST_F(SupportHingeDialogsTest, DoubleClickOnAKindAppliesAndCloses)
{
    NodeTable[2]->Selected[0] = 1;
    test::WhenShown([](QWidget* d) {
        auto* b = qobject_cast<QPushButton*>(Item(d, 4));
        QTest::mouseDClick(b, Qt::LeftButton);
        if (b->isVisible())
            QTest::mouseRelease(b, Qt::LeftButton);
    });
    EXPECT_EQ(ShowSupportsDialog(), mrOk);
    EXPECT_EQ(NodeTable[2]->Support[0], -1.0);
    EXPECT_EQ(NodeTable[2]->Support[5], 0.0);
}

} // namespace
} // namespace veltrik
