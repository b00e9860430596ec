// The buckling-length dialogs: the lengths of several bars with their three ways of entry, a concrete
// bar's lengths with the automatic computation, and the choice of the buckling-length command.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <memory>

#include "DutchWords.h"
#include "EnglishTexts.h"
#include "ModelTableFixtures.h"
#include "analysis/ResultsState.h"
#include "base/UnitTable.h"
#include "design/BucklingLengthRun.h"
#include "design/forms/TBendingLengthFormInfo.h"
#include "design/forms/TDlgBetonKnik.h"
#include "design/forms/TDlgKnikKip.h"
#include "design/forms/TID_700.h"
#include "model/ByteImage.h"
#include "model/ComputedLengths.h"
#include "model/ConcreteStrength.h"
#include "model/MemberLength.h"
#include "model/OptionBits.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TFixedSectionRecord.h"
#include "model/TableEditing.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "platform/forms/HelpKeyChecks.h"

namespace veltrik::test {

namespace {

constexpr QuantityCode kNumber = 10000, kLength = 10001;

void Shot(QWidget& w, const char* name)
{
    if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(shots) + "/" + name + ".png");
    }
}

class BucklingLengthDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        SetDefaultUnits();
        LoadUnitLabels();
        // Three separate bars of 4, 6 and 5 m, each its own member.
        const double lengths[3] = {4, 6, 5};
        for (int k = 0; k < 3; ++k) {
            const int32_t a = AddModelNode(10.0 * k, 0, 0), b = AddModelNode(10.0 * k, lengths[k], 0);
            const int32_t bar = AppendBarRecord(a, b);
            BarTable[bar]->MemberNumber = bar;
        }
    }
    void TearDown() override { ResetStructureModel(); }
    static std::string Text(QLineEdit* e) { return e->text().toStdString(); }
    // Bars 1 to 3 selected, their y lengths mixed (the first two at 0.7 times their system length, the third
    // at 5.0 m), their z lengths 2.5 m each.
    static void MixedRowOfThreeBars()
    {
        BarTable[1]->BucklingLengthY = -0.7;
        BarTable[2]->BucklingLengthY = -0.7;
        BarTable[3]->BucklingLengthY = 5.0;
        for (int32_t b = 1; b <= 3; ++b) {
            BarTable[b]->BucklingLengthZ = 2.5;
            BarTable[b]->Selected[0] = 1;
        }
    }
    TRecordingMessageUi Ui;
};

} // namespace

TEST_F(BucklingLengthDialogsTest, AMixedRowOfThreeBarsIsLeftAsItWasByOk)
{
    MixedRowOfThreeBars();
    TDlgKnikKip f;
    f.LoadFromBars();
    f.show();
    // Row y: every way differs between the bars; the first bar's values in the inactive colour.
    for (int w = 0; w < 3; ++w)
        EXPECT_TRUE(f.IsMixed(0, w)) << w;
    EXPECT_TRUE(f.Radio[0][0]->isChecked());
    EXPECT_EQ(Text(f.Edit[0][0]), FormatQuantity(kLength, 2.8));
    EXPECT_EQ(Text(f.Edit[0][1]), FormatQuantity(kNumber, 70));
    EXPECT_NE(f.Edit[0][0]->palette().color(QPalette::Base), f.palette().color(QPalette::Base));
    EXPECT_TRUE(f.Edit[0][0]->isEnabled());
    EXPECT_FALSE(f.Edit[0][1]->isEnabled());
    // Row z: 2.5 m everywhere agrees as an absolute length only.
    EXPECT_FALSE(f.IsMixed(1, 0));
    EXPECT_TRUE(f.Radio[1][0]->isChecked());
    Shot(f, "TDlgKnikKip_mixed");
    f.ApplyToBars();
    EXPECT_EQ(BarTable[1]->BucklingLengthY, -0.7);
    EXPECT_EQ(BarTable[2]->BucklingLengthY, -0.7);
    EXPECT_EQ(BarTable[3]->BucklingLengthY, 5.0);
    EXPECT_EQ(BarTable[3]->BucklingLengthZ, 2.5);
    // Clicking the group radio of row y makes its edit count: 100 % of each bar's group.
    QTest::mouseClick(f.Radio[0][2], Qt::LeftButton);
    EXPECT_FALSE(f.IsMixed(0, 2));
    f.Edit[0][2]->setText(QString::fromStdString(FormatQuantity(kNumber, 100)));
    f.ApplyToBars();
    for (int32_t b = 1; b <= 3; ++b) {
        EXPECT_EQ(BarTable[b]->BucklingLengthY, -1.0);
        EXPECT_TRUE(IsOptionBitSet(BarTable[b]->LengthBasis, 1));
        EXPECT_FALSE(IsOptionBitSet(BarTable[b]->LengthBasis, 2));
    }
}

TEST_F(BucklingLengthDialogsTest, ClickingTheCheckedRadioOfAMixedRowAppliesItsValueToEveryBar)
{
    MixedRowOfThreeBars();
    TDlgKnikKip f;
    f.LoadFromBars();
    f.show();
    ASSERT_TRUE(f.Radio[0][0]->isChecked());
    QTest::mouseClick(f.Radio[0][0], Qt::LeftButton);
    EXPECT_TRUE(f.Radio[0][0]->isChecked());
    EXPECT_FALSE(f.IsMixed(0, 0));
    EXPECT_TRUE(f.ApplyToBars());
    // The first bar's 0.7 x 4 m, as the edit shows it, now for all three; z was not touched.
    for (int32_t b = 1; b <= 3; ++b) {
        EXPECT_NEAR(BarTable[b]->BucklingLengthY, 2.8, 1e-9) << b;
        EXPECT_FALSE(IsOptionBitSet(BarTable[b]->LengthBasis, 1)) << b;
        EXPECT_EQ(BarTable[b]->BucklingLengthZ, 2.5) << b;
    }
}

TEST_F(BucklingLengthDialogsTest, OneBarsFactorIsShownInAllThreeWaysAndReadBackWithItsBit)
{
    // -0.5 on the system length (4 m): 50 %, 2 m, and 2 m of the member group.
    BarTable[1]->BucklingLengthY = -0.5;
    BarTable[1]->LateralLengthPositive = 1.25;
    TDlgKnikKip f;
    f.SetTargetBar(1);
    f.LoadFromBars();
    EXPECT_TRUE(f.Radio[0][1]->isChecked());
    EXPECT_EQ(Text(f.Edit[0][1]), FormatQuantity(kNumber, 50));
    EXPECT_EQ(Text(f.Edit[0][0]), FormatQuantity(kLength, 0.5 * MemberLength(1, 1, 0)));
    EXPECT_EQ(Text(f.Edit[0][2]), FormatQuantity(kNumber, 100 * 2.0 / MemberLength(1, 1, 1)));
    EXPECT_FALSE(f.IsMixed(0, 1));
    // The group radio with 80 in its edit: -0.8 with the bit of the length set.
    f.Radio[0][2]->setChecked(true);
    f.Edit[0][2]->setText(QString::fromStdString(FormatQuantity(kNumber, 80)));
    double ly = 0, lz = 0, lp = 0, ln = 0;
    int32_t mask = 0x30;
    f.ReadValues(ly, lz, mask, lp, ln);
    EXPECT_DOUBLE_EQ(ly, -0.8);
    EXPECT_TRUE(IsOptionBitSet(mask, 1));
    EXPECT_EQ(mask & 0x30, 0x30); // bits above the four lengths stay
    EXPECT_DOUBLE_EQ(lp, 1.25);
    // The bar itself is unchanged by reading.
    EXPECT_EQ(BarTable[1]->BucklingLengthY, -0.5);
}

TEST_F(BucklingLengthDialogsTest, ConcreteDialogShowsAStoredZeroAsPercentAndCancelKeepsTheBar)
{
    BarTable[2]->BucklingLengthY = 0.0;
    BarTable[2]->BucklingLengthZ = -0.5;
    SetOptionBit(BarTable[2]->LengthBasis, 2, true);
    const TBarBucklingLengthsHook previous = SetBarBucklingLengthsHook([](int32_t, double& ly, double& lz) {
        ly = 4.2;
        lz = 3.1;
        return true;
    });
    {
        TDlgBetonKnik f(2);
        f.show();
        auto* y = f.findChild<QLineEdit*>("ID_9");
        auto* z = f.findChild<QLineEdit*>("ID_10");
        auto* uy = f.findChild<QLabel*>("ID_12");
        auto* uz = f.findChild<QLabel*>("ID_13");
        ASSERT_TRUE(y && z && uy && uz);
        EXPECT_EQ(Text(y), FormatQuantity(kLength, 0.0));
        EXPECT_EQ(uy->text().toStdString(), "%L");
        EXPECT_EQ(Text(z), FormatQuantity(kNumber, 50));
        EXPECT_EQ(uz->text().toStdString(), "%G");
        Shot(f, "TDlgBetonKnik");
        QTest::mouseClick(f.BendingLengthButton, Qt::LeftButton);
        EXPECT_EQ(Text(y), FormatQuantity(kLength, 4.2));
        EXPECT_EQ(Text(z), FormatQuantity(kLength, 3.1));
        EXPECT_NE(uz->text().toStdString().front(), '%');
        QTest::mouseClick(f.findChild<QPushButton*>("ID_2"), Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(BarTable[2]->BucklingLengthY, 0.0);
    EXPECT_EQ(BarTable[2]->BucklingLengthZ, -0.5);
    {
        // OK after the computation stores absolute lengths; the option bits stay.
        TDlgBetonKnik f(2);
        f.show();
        QTest::mouseClick(f.BendingLengthButton, Qt::LeftButton);
        QTest::mouseClick(f.findChild<QPushButton*>("ID_1"), Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_NEAR(BarTable[2]->BucklingLengthY, 4.2, 1e-9);
    EXPECT_NEAR(BarTable[2]->BucklingLengthZ, 3.1, 1e-9);
    EXPECT_TRUE(IsOptionBitSet(BarTable[2]->LengthBasis, 2));
    {
        // Confirming a stored 0 shown as 0 %L stores -0 / 100, which reads as 0 again.
        BarTable[2]->BucklingLengthY = 0.0;
        TDlgBetonKnik f(2);
        f.show();
        QTest::mouseClick(f.findChild<QPushButton*>("ID_1"), Qt::LeftButton);
    }
    EXPECT_EQ(BarTable[2]->BucklingLengthY, 0.0);
    SetBarBucklingLengthsHook(previous);
}

// A buckling length the engineer gives is his, also at 100 % of the system length, which reads as the -1 of
// a bar whose length nobody set: the dialog marks it, so that F2 keeps it rather than compute it. OK with
// the length as shown gives nothing and marks nothing.
TEST_F(BucklingLengthDialogsTest, ALengthTheEngineerGivesIsHisEvenAtTheSystemLength)
{
    struct TCase {
        const char* Name;
        double Before;      // the bar's length about y before the dialog
        const char* Typed;  // the percentage typed, or nullptr: OK as shown
        std::function<void(const char*)> Give;
    };
    const auto lengthsDialog = [](const char* Typed) {
        TDlgKnikKip f;
        f.SetTargetBar(1);
        f.LoadFromBars();
        f.show();
        ASSERT_TRUE(f.Radio[0][1]->isChecked()) << "a factor shows as a percentage of the system length";
        if (Typed) {
            QTest::mouseClick(f.Radio[0][1], Qt::LeftButton);
            f.Edit[0][1]->setText(Typed);
        }
        f.ApplyToBars();
    };
    const auto concreteDialog = [](const char* Typed) {
        TDlgBetonKnik f(1);
        f.show();
        auto* y = f.findChild<QLineEdit*>("ID_9");
        ASSERT_NE(y, nullptr);
        if (Typed)
            y->setText(Typed);
        QTest::mouseClick(f.findChild<QPushButton*>("ID_1"), Qt::LeftButton);
        ASSERT_EQ(f.result(), QDialog::Accepted);
    };
    const TCase cases[] = {
        {"the lengths dialog, 100 % typed over 100 %", -1.0, "100", lengthsDialog},
        {"the lengths dialog, from 70 % to 100 %", -0.7, "100", lengthsDialog},
        {"the lengths dialog, OK as shown", -1.0, nullptr, lengthsDialog},
        {"the concrete bar's dialog, from 70 % to 100 %", -0.7, "100", concreteDialog},
        {"the concrete bar's dialog, OK as shown", -1.0, nullptr, concreteDialog},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        BarTable[1]->BucklingLengthY = c.Before;
        BarTable[1]->LengthBasis = 0;
        const bool setBefore = !BucklingLengthSetByNobody(1, 0);
        c.Give(c.Typed);
        EXPECT_EQ(BarTable[1]->BucklingLengthY, c.Typed ? -1.0 : c.Before);
        EXPECT_EQ(BarTable[1]->LengthBasis & EnteredLengthY, c.Typed ? EnteredLengthY : 0);
        EXPECT_EQ(BarTable[1]->LengthBasis & EnteredLengthZ, 0) << "the other length was not given";
        EXPECT_EQ(!BucklingLengthSetByNobody(1, 0), c.Typed != nullptr || setBefore);
    }
}

// The concrete bar's dialog speaks the chosen language: its caption, the captions before the section and
// the length, the two length captions with the axis names and the buttons come from its numbered texts.
TEST_F(BucklingLengthDialogsTest, TheConcreteDialogSpeaksTheChosenLanguage)
{
    TEnglishTexts texts;
    TTranslatedWindows translated;
    const std::string length = FormatQuantityShort(kLength, 6.0) + " " + UnitTable[1].Label;
    const struct {
        int Language;
        const char* Caption;
        std::string Length;
        const char* AboutY;
        const char* Cancel;
    } cases[] = {
        {lngEnglish, "Buckling check bar 2 (node 3 - node 4) :", "length : " + length,
         "buckling length about the y' axis :", "Cancel"},
        {lngDutch, "Knikkontrole staaf 2 (knoop 3 - knoop 4) :", "lengte : " + length, "kniklengte rond y'-as :",
         "Annuleer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        CurrentLanguage = c.Language;
        TDlgBetonKnik f(2);
        f.show();
        EXPECT_EQ(f.windowTitle().toStdString(), c.Caption);
        EXPECT_EQ(f.findChild<QLabel*>("ID_5")->text().toStdString(), c.Length);
        EXPECT_EQ(f.findChild<QLabel*>("ID_8")->text().toStdString(), c.AboutY);
        EXPECT_EQ(f.findChild<QPushButton*>("ID_2")->text().toStdString(), c.Cancel);
        if (c.Language == lngEnglish) {
            EXPECT_EQ(f.findChild<QLabel*>("ID_4")->text().toStdString().rfind("section : ", 0), 0u);
            for (const std::string& t : DutchTextsOf(&f))
                ADD_FAILURE() << "Dutch on the dialog: " << t;
            Shot(f, "TDlgBetonKnik_english");
        }
    }
}

// The concrete dialog says which forces OK designs for: the limit-state envelopes, whatever series the main
// window shows, where a reinforcement design stands for a designable concrete bar; else that OK stores only
// the lengths. In the language chosen.
TEST_F(BucklingLengthDialogsTest, TheConcreteDialogSaysWhichForcesItDesignsFor)
{
    TEnglishTexts texts;
    // Bar 2 a concrete rectangle (shape 1): one the reinforcement design takes.
    byteimage::Put(BarTable[2]->Section.Bytes, TFixedSectionRecord::kShape, int16_t{1});
    byteimage::Put(BarTable[2]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                   int16_t{2});
    const bool keptDone = ReinforcementDesignDone, keptResults = ResultsAvailable;
    const int keptLanguage = CurrentLanguage;
    const struct {
        bool Designed;
        int32_t Bar;
        int Language;
        const char* Start;
    } cases[] = {
        {true, 2, lngFrench, "OK recalcule le ferraillage de cette barre pour l'enveloppe"},
        {true, 2, lngDutch, "OK berekent de wapening van deze staaf opnieuw voor de omhullende"},
        {true, 2, lngEnglish, "OK designs this bar's reinforcement again for the envelope"},
        {false, 2, lngFrench, "OK enregistre seulement les longueurs de flambement"},
        {true, 1, lngEnglish, "OK stores the buckling lengths only"}, // bar 1 is no concrete bar
        {false, 2, lngEnglish, "OK stores the buckling lengths only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Start);
        ReinforcementDesignDone = ResultsAvailable = c.Designed;
        CurrentLanguage = c.Language;
        TDlgBetonKnik f(c.Bar);
        f.show();
        auto* forces = f.findChild<QLabel*>("ForcesLabel");
        ASSERT_NE(forces, nullptr);
        EXPECT_TRUE(forces->isVisible());
        EXPECT_EQ(forces->text().toStdString().rfind(c.Start, 0), 0u) << forces->text().toStdString();
        if (c.Language == lngFrench && c.Designed)
            Shot(f, "TDlgBetonKnik_forces_fr");
        f.reject();
    }
    ReinforcementDesignDone = keptDone;
    ResultsAvailable = keptResults;
    CurrentLanguage = keptLanguage;
}

TEST_F(BucklingLengthDialogsTest, AnInvalidLengthKeepsTheConcreteDialogOpen)
{
    TDlgBetonKnik f(1);
    f.show();
    auto* y = f.findChild<QLineEdit*>("ID_9");
    y->setText("x1");
    QTest::mouseClick(f.findChild<QPushButton*>("ID_1"), Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    ASSERT_FALSE(Ui.Shown.empty());
    EXPECT_EQ(Ui.Shown.back().Number, 129);
    EXPECT_EQ(BarTable[1]->BucklingLengthY, -1.0);
}

TEST_F(BucklingLengthDialogsTest, ChoiceOfTheCommand)
{
    {
        TBendingLengthFormInfo f;
        EXPECT_FALSE(f.RadioButton2->isEnabled()); // nothing selected
        EXPECT_EQ(f.BarChoice(), 0);
        EXPECT_EQ(f.ModeChoice(), 1);
    }
    BarTable[2]->Selected[0] = 1;
    TBendingLengthFormInfo f;
    ASSERT_TRUE(f.RadioButton2->isEnabled());
    f.RadioButton2->setChecked(true);
    f.RadioButton4->setChecked(true);
    EXPECT_EQ(f.BarChoice(), 1);
    EXPECT_EQ(f.ModeChoice(), 2);
    f.show();
    QApplication::processEvents();
    // In the middle of the screen, whatever window asked.
    ASSERT_NE(f.screen(), nullptr);
    const QPoint middle = f.screen()->availableGeometry().center();
    EXPECT_LE((f.frameGeometry().center() - middle).manhattanLength(), 10);
    Shot(f, "TBendingLengthFormInfo");
}

// F1 in the buckling-length dialogs and the optimisation wizard asks for the page its help button asks for,
// from whichever field has the focus, and closes nothing.
TEST_F(BucklingLengthDialogsTest, FOneInTheLengthAndOptimisationDialogsOpensThePageOfTheirHelpButton)
{
    const int keptLanguage = CurrentLanguage;
    CurrentLanguage = 1;
    BarTable[1]->Selected[0] = 1;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
    };
    const Case cases[] = {
        {"lengths", [] {
             auto d = std::make_unique<TDlgKnikKip>();
             d->LoadFromBars();
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"command choice", [] { return std::unique_ptr<QDialog>(std::make_unique<TBendingLengthFormInfo>()); }},
        {"optimisation", [] { return std::unique_ptr<QDialog>(std::make_unique<TID_700>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> d = c.make();
        ASSERT_NO_FATAL_FAILURE(ExpectFOneOpensTheHelpOfTheButton(*d));
    }
    CurrentLanguage = keptLanguage;
}

} // namespace veltrik::test
