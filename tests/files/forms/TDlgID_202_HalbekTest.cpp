#include "files/forms/TDlgID_202_Halbek.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/DialogTestState.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

constexpr int kNotAnInteger = 128;

class TUnitsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetDialogState();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngDutch;
        FBefore = UnitTableToBlock();
    }
    void TearDown() override
    {
        SetUnitsDialogHook(nullptr);
        SetUnitsChangedHook(nullptr);
        test::ResetDialogState();
    }

    QLineEdit* Edit(TDlgID_202_Halbek& d, int item) { return qobject_cast<QLineEdit*>(d.DialogItem(item)); }
    QComboBox* List(TDlgID_202_Halbek& d, int item) { return qobject_cast<QComboBox*>(d.DialogItem(item)); }
    // Types Text over the field's contents, as the user does.
    void Type(TDlgID_202_Halbek& d, int item, const char* text)
    {
        QLineEdit* e = Edit(d, item);
        ASSERT_NE(e, nullptr) << item;
        e->selectAll();
        if (*text == '\0')
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, text);
    }
    void Click(TDlgID_202_Halbek& d, int item)
    {
        auto* b = qobject_cast<QPushButton*>(d.DialogItem(item));
        ASSERT_NE(b, nullptr) << item;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    TRecordingMessageUi FMessages;
    TUnitTableBlock FBefore{};
};

TEST_F(TUnitsDialogTest, OpensWithTheCurrentUnitsDecimalsAndTexts)
{
    UnitTable[1].Decimals = 5;
    UnitTable[0].Decimals = 6;
    UnitTable[41].Choice = 8;
    LoadUnitLabels();
    TDlgID_202_Halbek d;
    EXPECT_EQ(d.windowTitle(), "Eenheden en aantal decimalen");
    EXPECT_EQ(qobject_cast<QLabel*>(d.DialogItem(13))->text(), "Puntlast - kracht");
    EXPECT_EQ(qobject_cast<QPushButton*>(d.DialogItem(2))->text(), "Annuleer");
    EXPECT_EQ(Edit(d, 85)->text(), "5");
    EXPECT_EQ(Edit(d, 112)->text(), "6");
    EXPECT_EQ(List(d, 6)->count(), 5);
    EXPECT_EQ(List(d, 6)->itemText(3), "in.");
    EXPECT_EQ(List(d, 69)->count(), 20);
    EXPECT_EQ(List(d, 69)->currentText(), "N/mm²");
    EXPECT_EQ(List(d, 12)->itemText(0), "°");
    EXPECT_FALSE(List(d, 6)->isEditable());

    CurrentLanguage = lngEnglish;
    TDlgID_202_Halbek english;
    EXPECT_EQ(english.windowTitle(), "Units and number of decimals");
    EXPECT_EQ(qobject_cast<QLabel*>(english.DialogItem(113))->text(), "Other");
}

TEST_F(TUnitsDialogTest, OkStoresChoicesAndDecimals)
{
    TDlgID_202_Halbek d;
    d.show();
    List(d, 6)->setCurrentIndex(3); // length in inches
    List(d, 24)->setCurrentIndex(8); // moments in kip-ft
    Type(d, 85, "3");
    Type(d, 86, "");  // an empty field means no decimals
    Type(d, 112, "4");
    Click(d, 1);

    EXPECT_EQ(d.result(), mrOk);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(UnitTable[1].Choice, 4);
    EXPECT_EQ(UnitTable[1].Label, "in.");
    EXPECT_EQ(UnitTable[1].Decimals, 3);
    EXPECT_EQ(UnitTable[2].Decimals, 0);
    EXPECT_EQ(UnitTable[13].Choice, 9);
    EXPECT_EQ(UnitTable[13].Label, "kip-ft");
    EXPECT_EQ(UnitTable[0].Decimals, 4);
    // 2.54 m = 100 in.; 1 kip-ft = 1.35581795 kNm
    EXPECT_EQ(FormatQuantity(10001, 2.54L), "100.000");
    EXPECT_EQ(FormatQuantity(10013, 1.35581795L), "1.0");
    EXPECT_TRUE(FMessages.Shown.empty());
}

TEST_F(TUnitsDialogTest, OutOfRangeDecimalsBeepAndKeepTheLastGoodValue)
{
    TDlgID_202_Halbek d;
    d.show();
    Type(d, 85, "3");
    EXPECT_EQ(FMessages.Beeps, 0);
    Type(d, 85, "9");
    EXPECT_EQ(FMessages.Beeps, 1);
    Type(d, 87, "-2");
    EXPECT_EQ(FMessages.Beeps, 2); // "-" passes as 0, "-2" does not
    Click(d, 1);

    EXPECT_EQ(d.result(), mrOk);
    EXPECT_EQ(UnitTable[1].Decimals, 3);
    EXPECT_EQ(UnitTable[3].Decimals, 0);
    EXPECT_TRUE(FMessages.Shown.empty());
}

TEST_F(TUnitsDialogTest, TextThatIsNoIntegerIsRefusedOnceAtTheFirstBadField)
{
    TDlgID_202_Halbek d;
    d.show();
    QApplication::setActiveWindow(&d);
    List(d, 6)->setCurrentIndex(4);
    Type(d, 97, "x");
    Type(d, 86, "2,5");
    Click(d, 1);

    ASSERT_EQ(FMessages.Shown.size(), 1u);
    EXPECT_EQ(FMessages.Shown[0].Number, kNotAnInteger);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.focusWidget(), d.DialogItem(86));
    EXPECT_EQ(UnitTableToBlock(), FBefore);

    Type(d, 86, "1");
    Type(d, 97, "2");
    Click(d, 1);
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_EQ(UnitTable[1].Label, "ft");
    EXPECT_EQ(UnitTable[2].Decimals, 1);
    EXPECT_EQ(UnitTable[25].Decimals, 2);
}

TEST_F(TUnitsDialogTest, CancelEscapeAndClosingChangeNothing)
{
    enum { kCancel, kEscape, kClose };
    for (int how : {kCancel, kEscape, kClose}) {
        SCOPED_TRACE(how);
        TDlgID_202_Halbek d;
        d.show();
        List(d, 6)->setCurrentIndex(4);
        Type(d, 85, "6");
        if (how == kCancel)
            Click(d, 2);
        else if (how == kEscape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        EXPECT_EQ(d.result(), mrCancel);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(UnitTableToBlock(), FBefore);
    }
}

TEST_F(TUnitsDialogTest, ShowUnitsDialogOpensItModallyAndRefreshesAfterOk)
{
    InstallUnitsDialog();
    int refreshed = 0;
    SetUnitsChangedHook([&] { ++refreshed; });
    for (int button : {2, 1}) {
        SCOPED_TRACE(button);
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TDlgID_202_Halbek*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            List(*d, 48)->setCurrentIndex(1); // section dimensions in cm
            Click(*d, button);
        });
        EXPECT_EQ(ShowUnitsDialog(), button == 1 ? mrOk : mrCancel);
    }
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(UnitTable[30].Label, "cm");
}

} // namespace
} // namespace veltrik
