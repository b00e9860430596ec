#include "design/forms/TSelectMeestBelastDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ModelTableFixtures.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "model/FileState.h"
#include "model/SelectionCounts.h"
#include "model/StructureModel.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"

namespace veltrik::test {
namespace {

class TSelectMeestBelastDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        // The project makes its first structure live, empty, the first time it is asked for.
        GetGeometryCollection().Reset();
        GetGeometryCollection();
        for (int i = 0; i <= 6; ++i)
            AddModelNode(i, 0, 0);
        for (int i = 1; i <= 6; ++i)
            AppendBarRecord(i, i + 1);
        AllocateResultWorkArrays(BarCount);
        ResultsAvailable = true;
        CurrentView = 1;
        const double my[7] = {0, 10, -50, 30, 5, -40, 20};
        for (int32_t b = 1; b <= 6; ++b)
            for (int s = 1; s <= 11; ++s)
                BarResultBlock(b)[BarResultPosition(brqMy, 1, s)] = my[b];
    }
    void TearDown() override
    {
        FreeResultWorkArrays();
        ResultsAvailable = false;
        ResetStructureModel();
        GetGeometryCollection().Reset();
    }
    TRecordingMessageUi Messages;
};

TEST_F(TSelectMeestBelastDlgTest, DefaultsTakeTheLargestMomentsByNumber)
{
    TSelectMeestBelastDlg d;
    EXPECT_TRUE(d.RadioButton1->isChecked());
    EXPECT_TRUE(d.RadioButton3->isChecked());
    EXPECT_EQ(d.SelectedQuantity(), 7);
    EXPECT_FALSE(d.RadioButton2->isEnabled()); // no bar hidden
    EXPECT_FALSE(d.RadioButton27->isEnabled()); // none selected
    EXPECT_FALSE(d.Quantity[14]->isEnabled());  // no check ratios
    EXPECT_TRUE(d.Edit1->isEnabled());
    EXPECT_FALSE(d.Edit2->isEnabled());
    d.adjustSize();
    d.grab().save("/tmp/veltrik_meestbelast.png");
    d.Edit1->setText("2.5"); // halves to even: 2
    d.Button1Click();
    EXPECT_EQ(BarTable[2]->Selected[0], 1);
    EXPECT_EQ(BarTable[5]->Selected[0], 1);
    EXPECT_EQ(SelectedBarCounts[0], 2);
    EXPECT_EQ(SelectedNodeCounts[0], 4);
}

TEST_F(TSelectMeestBelastDlgTest, ACountThatIsNoNumberChangesNothing)
{
    BarTable[1]->Selected[0] = 1;
    TSelectMeestBelastDlg d;
    d.Edit1->setText("abc");
    d.Button1Click();
    EXPECT_FALSE(Messages.Shown.empty());
    EXPECT_EQ(BarTable[1]->Selected[0], 1);
}

TEST_F(TSelectMeestBelastDlgTest, TheLimitEditsFollowTheirButtonsAndTheUnitTheQuantity)
{
    TSelectMeestBelastDlg d;
    d.RadioButton25->setChecked(true);
    EXPECT_FALSE(d.RadioButton24->isChecked());
    EXPECT_TRUE(d.Edit2->isEnabled());
    EXPECT_FALSE(d.Edit1->isEnabled());
    MemberChecksDone = true;
    TSelectMeestBelastDlg e;
    e.Quantity[15]->setChecked(true);
    EXPECT_EQ(e.LabelEenh1->text(), "%");
    EXPECT_FALSE(e.ComboBox1->isEnabled());
    MemberChecksDone = false;
}

} // namespace
} // namespace veltrik::test
