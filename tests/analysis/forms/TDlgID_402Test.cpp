#include "analysis/forms/TDlgID_402.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "analysis/ResultsState.h"
#include "files/Preferences.h"
#include "mainwindow/ResultsTable.h"
#include "model/FileState.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/StructureModel.h"
#include "platform/Messages.h"

namespace veltrik::test {

namespace {

class PlotChoiceDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        ResetPreferences();
        FSavedKind = ShownResultKind;
        FSavedPoints = PlotMaxDeflectionPoints;
        ShownResultKind = 7;
        // Kind 7 (My): the ULS fundamental and SLS characteristic envelopes, first order.
        Record.SetW(static_cast<size_t>(PlotSlotOffset(7)), 110);
        Record.SetW(static_cast<size_t>(PlotSlotOffset(7) + 2), 1);
    }
    void TearDown() override
    {
        ShownResultKind = FSavedKind;
        PlotMaxDeflectionPoints = FSavedPoints;
        ResetPreferences();
        ResetStructureModel();
    }
    template <class T> static T* Item(TDlgID_402& d, int n)
    {
        return d.findChild<T*>(QStringLiteral("ID_%1").arg(n));
    }
    static int16_t WorkField(const TDlgID_402& d, int32_t Kind, int Offset)
    {
        return d.WorkRecord().W(static_cast<size_t>(PlotSlotOffset(Kind) + Offset));
    }

    TPlotOptions Record;
    TRecordingMessageUi Ui;

private:
    int32_t FSavedKind = 7;
    int32_t FSavedPoints = 50;
};

} // namespace

TEST_F(PlotChoiceDialog, OpensOnTheShownKindAndSwitchesKindByItsButtons)
{
    ShownResultKind = 18;
    TDlgID_402 d(Record);
    EXPECT_EQ(d.SelectedKind(), 18);
    EXPECT_TRUE(Item<QToolButton>(d, 48)->isChecked());
    EXPECT_FALSE(Item<QCheckBox>(d, 35)->isHidden());
    EXPECT_TRUE(Item<QCheckBox>(d, 38)->isHidden());
    Item<QToolButton>(d, 49)->click();
    EXPECT_EQ(d.SelectedKind(), 19);
    EXPECT_TRUE(Item<QToolButton>(d, 49)->isChecked());
    Item<QToolButton>(d, 49)->click(); // already pressed: nothing changes
    EXPECT_EQ(d.SelectedKind(), 19);
}

TEST_F(PlotChoiceDialog, EnvelopeDigitsShowAndToggleTheFirstOrderEnvelopes)
{
    TDlgID_402 d(Record);
    ASSERT_EQ(d.SelectedKind(), 7);
    EXPECT_TRUE(Item<QCheckBox>(d, 38)->isChecked());
    EXPECT_TRUE(Item<QCheckBox>(d, 39)->isChecked());
    EXPECT_FALSE(Item<QCheckBox>(d, 40)->isChecked());
    Item<QCheckBox>(d, 40)->click();
    EXPECT_EQ(WorkField(d, 7, TDlgID_402::EnvelopeDigitsField), 111);
    EXPECT_TRUE(Item<QCheckBox>(d, 40)->isChecked());
    Item<QCheckBox>(d, 38)->click();
    EXPECT_EQ(WorkField(d, 7, TDlgID_402::EnvelopeDigitsField), 11);
    // Second order on a force kind: the ULS box, greyed SLS box.
    EXPECT_TRUE(Item<QCheckBox>(d, 42)->isEnabled());
    EXPECT_FALSE(Item<QCheckBox>(d, 43)->isEnabled());
    EXPECT_FALSE(Item<QCheckBox>(d, 43)->isChecked());
    Item<QCheckBox>(d, 42)->click();
    EXPECT_EQ(WorkField(d, 7, TDlgID_402::SecondOrderField), 2);
    EXPECT_TRUE(Item<QCheckBox>(d, 42)->isChecked());
    // A displacement kind greys the first-order ULS and the second-order ULS boxes.
    Item<QToolButton>(d, 4)->click();
    EXPECT_EQ(d.SelectedKind(), 2);
    EXPECT_FALSE(Item<QCheckBox>(d, 38)->isEnabled());
    EXPECT_FALSE(Item<QCheckBox>(d, 42)->isEnabled());
    EXPECT_FALSE(Item<QCheckBox>(d, 42)->isChecked());
    EXPECT_TRUE(Item<QCheckBox>(d, 43)->isEnabled());
}

TEST_F(PlotChoiceDialog, TheScaleBasisAndTheColouringSwitch)
{
    TDlgID_402 d(Record);
    Item<QRadioButton>(d, 26)->click();
    EXPECT_EQ(WorkField(d, 7, TDlgID_402::ScaleModeField), 2);
    EXPECT_TRUE(Item<QCheckBox>(d, 22)->isChecked());
    Item<QCheckBox>(d, 22)->click();
    EXPECT_EQ(WorkField(d, 7, TDlgID_402::ScaleModeField), 0);
    EXPECT_FALSE(Item<QCheckBox>(d, 22)->isChecked());
    EXPECT_TRUE(Item<QRadioButton>(d, 26)->isChecked()); // until the items are rebuilt
    // A displacement kind offers the relative deflection; its label chooses it too.
    Item<QToolButton>(d, 4)->click();
    QTest::mouseClick(Item<QLabel>(d, 29), Qt::LeftButton);
    EXPECT_EQ(WorkField(d, 2, TDlgID_402::ScaleModeField), 3);
    EXPECT_TRUE(Item<QRadioButton>(d, 28)->isChecked());
}

TEST_F(PlotChoiceDialog, OkTakesOnlyAWholeNumberOfScreenPoints)
{
    struct TCase {
        const char* Text;
        bool Closes;
        int32_t Points;
    };
    for (const TCase& c : {TCase{"12abc", false, 50}, TCase{"-5", true, -5}, TCase{"", true, 0}, TCase{"+", true, 0}}) {
        SCOPED_TRACE(c.Text);
        PlotMaxDeflectionPoints = 50;
        Ui.Clear();
        TDlgID_402 d(Record);
        d.show();
        Item<QLineEdit>(d, 33)->setText(c.Text);
        Item<QPushButton>(d, 1)->click();
        EXPECT_EQ(d.isVisible(), !c.Closes);
        EXPECT_EQ(Ui.WasShown(128), !c.Closes);
        EXPECT_EQ(PlotMaxDeflectionPoints, c.Points);
    }
}

TEST_F(PlotChoiceDialog, OkHandsTheRecordBackAndChoosesTheTableKind)
{
    ResultsTableMode() = 1;
    SelectedBarCounts[2] = 0;
    ResV() = 1;
    ModelChanged = false;
    {
        TDlgID_402 d(Record);
        Item<QToolButton>(d, 6)->click(); // kind 4, N
        Item<QCheckBox>(d, 31)->click();
        Item<QPushButton>(d, 2)->click(); // Annuleer
    }
    EXPECT_EQ(ShownResultKind, 7);
    EXPECT_EQ(Record.W(static_cast<size_t>(PlotSlotOffset(4) + TDlgID_402::HatchingField)), 0);
    EXPECT_FALSE(ModelChanged);
    {
        TDlgID_402 d(Record);
        Item<QToolButton>(d, 6)->click();
        Item<QCheckBox>(d, 31)->click();
        Item<QPushButton>(d, 1)->click();
        EXPECT_TRUE(d.Accepted());
    }
    EXPECT_EQ(ShownResultKind, 4);
    EXPECT_EQ(Record.W(static_cast<size_t>(PlotSlotOffset(4) + TDlgID_402::HatchingField)), 1);
    EXPECT_EQ(ResV(), 2); // bar end forces
    EXPECT_TRUE(ModelChanged);
    // OK on another kind with every option as it stands changes nothing the project saves: the kind shown
    // is no part of the file.
    ModelChanged = false;
    const TPlotOptions kept = Record;
    {
        TDlgID_402 d(Record);
        Item<QToolButton>(d, 6)->click();
        Item<QPushButton>(d, 1)->click();
        EXPECT_TRUE(d.Accepted());
    }
    EXPECT_TRUE(Record == kept);
    EXPECT_FALSE(ModelChanged);
}

} // namespace veltrik::test
