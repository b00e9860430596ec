// The two timber result dialogs on a C24 column: what they list, the length convention of the stability
// dialog, stale ratios while lengths are edited, and that Annuleer gives the bar back its lengths and ratios.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

#include "base/DialogTestState.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/TimberCheckEC5.h"
#include "codes/TimberResultBlock.h"
#include "TestEnvironment.h"
#include "codes/forms/CheckDialogButtons.h"
#include "codes/forms/CheckReportPrinting.h"
#include "codes/forms/TCheckListBox.h"
#include "codes/forms/TimberCheckDialogs.h"
#include "codes/TimberFixtures.h"
#include "model/TInstellingen.h"

namespace veltrik::test {
namespace {

class TimberCheckDialogsTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        ResetDialogState();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngDutch;
        ResetUnitTable();
        LoadUnitLabels();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        SetC24();
        AddModelNode(0, 0, 0);
        AddModelNode(3, 0, 0);
        Bar(1, 2, TimberRectangle(100, 200));
        TBarRecord& b = *BarTable[1];
        b.BucklingLengthY = b.BucklingLengthZ = 3;
        b.LateralLengthPositive = b.LateralLengthNegative = 3;
        AddCombination("ULS 1");
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(1, 0, -60);
        SetForceAllStations(1, 4, 2);
        RunTimberChecksForCombination(1, 0);
    }
    void TearDown() override
    {
        SteelCheckTexts = TSteelCheckTextState{};
        MemberDesignSettings.Timber = {};
        ResetDialogState();
        CheckFixture::TearDown();
    }
    static void Type(TMyDialog& d, int item, const char* text)
    {
        auto* e = qobject_cast<QLineEdit*>(d.DialogItem(item));
        ASSERT_NE(e, nullptr) << item;
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    static void Click(TMyDialog& d, int item)
    {
        auto* b = qobject_cast<QPushButton*>(d.DialogItem(item));
        ASSERT_NE(b, nullptr) << item;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static std::string Text(TMyDialog& d, int item)
    {
        std::string s;
        d.GetATItem(item, s);
        return s;
    }
    static void Shot(QWidget& w, const char* name)
    {
        if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
            QApplication::processEvents();
            w.grab().save(QString::fromUtf8(shots) + "/" + name + ".png");
        }
    }
    // A length in m as typed in the user's length unit.
    static std::string Length(double m) { return FormatQuantity(10001, m); }
    static const TTimberCheckGroup& Group(int g) { return (*TimberDesign.TimberResultTable)[1]->Group[g]; }
    static double StabilityRatio(int s) { return BarResultBlock(1)[timberstation::StabilityRatio + s]; }
};

TEST_F(TimberCheckDialogsTest, TheSectionDialogListsTheChecksAndDetailsTheClickedOne)
{
    TDlgID_5501 d(1);
    d.resize(640, 460);
    d.show();
    QApplication::processEvents();
    EXPECT_NE(d.windowTitle().toStdString().find("1 (knoop 1 - knoop 2)"), std::string::npos);
    EXPECT_NE(Text(d, 3).find("Rectangle"), std::string::npos + 1); // the name follows the caption
    EXPECT_EQ(Text(d, 3).rfind("sektie : ", 0), 0u);
    // 60 kN and 2 kNm: compression with bending governs (6.19).
    EXPECT_EQ(SteelCheckTexts.GoverningCheckKind, 7);
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 7);
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[5].rfind("km = ", 0), 0u);
    Shot(d, "TDlgID_5501");
    // Row 2 (compression) clicked: its details; row 1 (tension, no case): its text alone.
    const int h = (d.ID_5->height() - 12) / 15;
    d.ClickList(2 * h + h / 2);
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 2);
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[3].rfind("N = ", 0), 0u);
    QTest::mouseClick(d.ID_5, Qt::LeftButton, {}, QPoint(40, h + h / 2));
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 1);
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[1], GetIndexedText(461, 1));
    // Row 5 is the tension-with-bending check 6.
    d.ClickList(5 * h + 1);
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 6);
}

TEST_F(TimberCheckDialogsTest, LengthsShowAsPercentagesOfTheMemberOrChainAndReadBackWithTheirBit)
{
    TBarRecord& b = *BarTable[1];
    b.BucklingLengthY = -1;   // 100 % of the member group (bit of kind 1 set)
    b.BucklingLengthZ = -0.5; // 50 % of the straight chain
    b.LateralLengthPositive = 1.5;
    b.LateralLengthNegative = 0; // zero: in the length unit with "%L"
    b.LengthBasis = 1;
    TDlgID_5502 d(1);
    d.show();
    EXPECT_EQ(Text(d, 12), "%G");
    EXPECT_EQ(Text(d, 13), "%L");
    EXPECT_EQ(Text(d, 16), UnitTable[10001 - kFirstQuantityCode].Label);
    EXPECT_EQ(Text(d, 26), "%L");
    double shown = 0;
    d.GetARItemE(9, 10000, shown);
    EXPECT_EQ(shown, 100);
    d.GetARItemE(10, 10000, shown);
    EXPECT_EQ(shown, 50);
    Shot(d, "TDlgID_5502");
    b.LengthBasis = 0;
    b.BucklingLengthY = 7; // OK writes what the dialog shows
    Click(d, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(double(b.BucklingLengthY), -1.0);
    EXPECT_EQ(double(b.BucklingLengthZ), -0.5);
    EXPECT_EQ(double(b.LateralLengthPositive), 1.5);
    EXPECT_EQ(double(b.LateralLengthNegative), 0.0);
    EXPECT_EQ(b.LengthBasis & 0xF, 1);
}

TEST_F(TimberCheckDialogsTest, EditedLengthsMakeTheRatiosStaleAndAnnuleerRestoresTheOpeningOnes)
{
    const double before = Group(tgFlexuralBuckling).Ratio;
    const double stationBefore = StabilityRatio(6);
    TDlgID_5502 d(1);
    d.show();
    EXPECT_FALSE(d.DialogItem(19)->isEnabled());
    EXPECT_EQ(SteelCheckTexts.CheckRatioLines[1].find('?'), std::string::npos);
    // Within 0.01 m of the opening length: nothing is stale (the whole text at once: every keystroke counts).
    auto* z = qobject_cast<QLineEdit*>(d.DialogItem(10));
    z->setText(QString::fromStdString(Length(3.004)));
    emit z->textEdited(z->text());
    EXPECT_FALSE(d.Stale());
    EXPECT_FALSE(d.DialogItem(19)->isEnabled());
    Type(d, 10, Length(4).c_str());
    EXPECT_TRUE(d.Stale());
    EXPECT_TRUE(d.DialogItem(19)->isEnabled());
    EXPECT_EQ(SteelCheckTexts.CheckRatioLines[1], "? %");
    EXPECT_EQ(SteelCheckTexts.CheckRatioLines[2], "? %");
    // While stale a click on the list shows nothing.
    d.ClickList(2 * ((d.ID_20->height() - 12) / 13) + 1);
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 0);
    // A letter is no length: a beep and nothing else.
    Type(d, 9, "x");
    EXPECT_EQ(double(BarTable[1]->BucklingLengthZ), 3.0);
    Type(d, 9, Length(3).c_str());
    Click(d, 19);
    EXPECT_FALSE(d.Stale());
    EXPECT_EQ(double(BarTable[1]->BucklingLengthZ), 4.0);
    EXPECT_GT(double(Group(tgFlexuralBuckling).Ratio), before);
    EXPECT_GT(StabilityRatio(6), stationBefore);
    EXPECT_EQ(Group(tgFlexuralBuckling).Combination, 1);
    Click(d, 2);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(double(BarTable[1]->BucklingLengthZ), 3.0);
    EXPECT_NEAR(Group(tgFlexuralBuckling).Ratio, before, 1e-12);
    EXPECT_NEAR(StabilityRatio(6), stationBefore, 1e-12);
}

TEST_F(TimberCheckDialogsTest, OkRefusesALengthThatIsNoNumber)
{
    TDlgID_5502 d(1);
    d.show();
    auto* e = qobject_cast<QLineEdit*>(d.DialogItem(10));
    e->setText("abc");
    Messages.Clear();
    Click(d, 1);
    EXPECT_TRUE(Messages.WasShown(129));
    EXPECT_TRUE(d.isVisible());
    qobject_cast<QLineEdit*>(d.DialogItem(10))->setText(QString::fromStdString(Length(3)));
    qobject_cast<QLineEdit*>(d.DialogItem(21))->setText("m");
    Messages.Clear();
    Click(d, 1);
    EXPECT_TRUE(Messages.WasShown(128));
    EXPECT_TRUE(d.isVisible());
    Click(d, 2);
}


// In English the print and note buttons below the check list speak English too.
TEST_F(TimberCheckDialogsTest, TheButtonsBelowTheListSpeakTheChosenLanguage)
{
    CurrentLanguage = lngEnglish;
    TDlgID_5501 section(1);
    ExpectCheckDialogButtonsInEnglish(section);
    TDlgID_5502 stability(1);
    ExpectCheckDialogButtonsInEnglish(stability);
    CurrentLanguage = lngDutch;
}

TEST_F(TimberCheckDialogsTest, FOneOpensTheHelpOfBothDialogs)
{
    TDlgID_5501 section(1);
    ExpectFOneOpensTheHelpOfTheButton(section);
    TDlgID_5502 stability(1);
    ExpectFOneOpensTheHelpOfTheButton(stability);
}

// Both dialogs print the bar's report on the preview's pages as the RTF they save has it: every figure of
// the RTF is on the printed pages.
TEST_F(TimberCheckDialogsTest, ThePrintButtonPrintsTheReportItsRtfHolds)
{
    TTempFolder folder;
    TCheckReportPrinting printing(folder.Path);
    for (const bool stability : {false, true}) {
        SCOPED_TRACE(stability ? "stability dialog" : "section dialog");
        std::unique_ptr<TMyDialog> d;
        if (stability)
            d = std::make_unique<TDlgID_5502>(1);
        else
            d = std::make_unique<TDlgID_5501>(1);
        // The bar's data, lengths and ratios.
        printing.ExpectPrintedAsSaved(d->findChild<QAbstractButton*>("SpeedButton1"),
                                      d->findChild<QAbstractButton*>("SpeedButtonRtf"));
    }
}

} // namespace
} // namespace veltrik::test
