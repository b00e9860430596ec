#include "input/forms/TDlgID_300_Halbek.h"
#include "input/forms/TDlgID_302_Halbek.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <vector>

#include "DialogDriving.h"
#include "base/DialogTestState.h"
#include "mainwindow/OneStoreyFrameReference.h"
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

// Every kind button shows a picture of its own, so that the kinds can be told apart at a glance.
TEST_F(SupportHingeDialogsTest, EveryKindButtonShowsItsOwnPicture)
{
    const auto pictures = [](QWidget* d, int first, int last) {
        std::vector<QImage> images;
        for (int k = first; k <= last; ++k) {
            auto* b = qobject_cast<QPushButton*>(Item(d, k));
            EXPECT_NE(b, nullptr) << k;
            if (!b)
                continue;
            EXPECT_FALSE(b->icon().isNull()) << k;
            images.push_back(b->icon().pixmap(b->iconSize()).toImage());
        }
        for (size_t i = 0; i < images.size(); ++i)
            for (size_t j = i + 1; j < images.size(); ++j)
                EXPECT_NE(images[i], images[j]) << first + static_cast<int>(i) << " " << first + static_cast<int>(j);
    };
    NodeTable[1]->Selected[0] = 1;
    TDlgID_300_Halbek supports;
    pictures(&supports, 3, 7);
    BarTable[1]->Selected[0] = 1;
    TDlgID_302_Halbek hinges;
    pictures(&hinges, 4, 7);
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

// In a spatial structure the dialog shows all six freedoms: a node held only along z (what the plane
// dialog's "Free" leaves behind) is no kind, and no button is pressed rather than "Free".
TEST_F(SupportHingeDialogsTest, ASpatialNodeHeldAlongZAloneShowsNoKind)
{
    AddModelNode(0, 0, 3); // the structure leaves the plane XY
    NodeTable[2]->Selected[0] = 1;
    NodeTable[2]->Support[2] = -1;
    test::WhenShown([](QWidget* d) {
        ASSERT_NE(d, nullptr);
        for (int kind = skFree; kind <= skRollerHorizontal; ++kind)
            EXPECT_FALSE(qobject_cast<QPushButton*>(Item(d, kind))->isChecked()) << kind;
        EXPECT_FALSE(qobject_cast<QPushButton*>(Item(d, 1))->isEnabled());
        ClickItem(d, 3);
        EXPECT_TRUE(qobject_cast<QPushButton*>(Item(d, 3))->isChecked());
        ClickItem(d, 1);
    });
    EXPECT_EQ(ShowSupportsDialog(), mrOk);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(NodeTable[2]->Support[i], 0.0) << i;
}

class SpatialFrameSupportsTest : public test::AnalysisDriverTest {
protected:
    void SetUp() override
    {
        test::AnalysisDriverTest::SetUp();
        test::ResetDialogState();
    }
    void TearDown() override
    {
        test::ResetDialogState();
        test::AnalysisDriverTest::TearDown();
    }
    static int ChooseKind(int Kind)
    {
        test::WhenShown([Kind](QWidget* d) {
            ASSERT_NE(d, nullptr);
            ClickItem(d, Kind);
            ClickItem(d, 1);
        });
        return ShowSupportsDialog();
    }
};

// A one-storey spatial frame on clamped feet: its four tops, selected together, are given "Fixed" and then
// "Free". Free, they hold nothing: under 10 kN along x at a top corner the tops carry no reaction and the
// feet carry what the independent stiffness calculation of the frame with free tops gives: at foot 1 a
// moment of 0.70 kNm about z and a vertical reaction of 0.40 kN. Tops still held along z would take part of
// the frame's twist: 0.24 kN at each top, and at foot 1 0.80 kNm and 0.22 kN.
TEST_F(SpatialFrameSupportsTest, TopsSetFixedAndThenFreeHoldNothing)
{
    using namespace test::one_storey_frame;
    BuildFrame();
    for (int32_t top = 5; top <= 8; ++top)
        NodeTable[top]->Selected[0] = 1;
    ASSERT_EQ(ChooseKind(skClamped), mrOk);
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(NodeTable[5]->Support[i], -1.0) << i;
    ASSERT_EQ(ChooseKind(skFree), mrOk);
    for (int32_t top = 5; top <= 8; ++top)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(NodeTable[top]->Support[i], 0.0) << top << " " << i;

    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    for (const auto& m : Ui.Shown)
        ADD_FAILURE() << m.Number << " " << m.Text;
    const TResultatenReeks& wind = CombinationSeriesOf(2);
    // A node without a support has no reaction record; one that holds anything would have one.
    for (int32_t top = 5; top <= 8; ++top) {
        const TResultatenKnoop* r = wind.GetNode(top);
        if (!r)
            continue;
        for (double v : {r->GetReactionX(), r->GetReactionY(), r->GetReactionZ(), r->GetMomentX(), r->GetMomentY(),
                         r->GetMomentZ()})
            EXPECT_NEAR(v, 0.0, 1e-9) << "top " << top;
    }
    // A reaction is the force of the structure on its support: the negative of the support's end force on
    // the column.
    const TReference w = SolveReference(false, false);
    EXPECT_NEAR(-w.EndForces[0][5], -0.70, 0.005);
    EXPECT_NEAR(-w.EndForces[0][1], 0.40, 0.005);
    double shear = 0;
    for (int32_t foot = 1; foot <= 4; ++foot) {
        SCOPED_TRACE(foot);
        const std::array<double, 12>& e = w.EndForces[static_cast<size_t>(foot - 1)];
        const TResultatenKnoop* r = wind.GetNode(foot);
        ASSERT_NE(r, nullptr);
        const double got[6] = {r->GetReactionX(), r->GetReactionY(), r->GetReactionZ(),
                               r->GetMomentX(),   r->GetMomentY(),   r->GetMomentZ()};
        for (size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(got[k], -e[k], 1e-6 * kCornerLoad * kStorey) << "component " << k;
        shear += r->GetReactionX();
    }
    EXPECT_NEAR(shear, kCornerLoad, 1e-9);
}

} // namespace
} // namespace veltrik
