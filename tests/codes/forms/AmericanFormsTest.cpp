// The result dialogs of the American codes on a W14x90 beam-column of 15 ft (N -1500 kN, M_y 0 to 200 kNm,
// F_y 50 ksi): one table row per code gives caption, buttons and check class; the labels show the governing
// ratios, edited lengths re-check the bar and, confirmed, the bars of its design type scaled by their
// length (bars checked to another code are left alone), and a bar whose slenderness limit is exceeded is not
// re-checked: the engineer is asked, and on Yes the results are discarded once the dialog has closed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "analysis/ResultWorkArrays.h"
#include "base/DialogTestState.h"
#include "base/UnitTable.h"
#include "codes/AISCFixtures.h"
#include "codes/AMSNorm.h"
#include "codes/NSR10Norm.h"
#include "codes/SteelResultDialogs.h"
#include "codes/forms/ResultFormHelpers.h"
#include "codes/forms/TAmericanForm.h"
#include "design/DesignCommands.h"
#include "model/BarGeometry.h"
#include "model/FileState.h"
#include "model/TInstellingen.h"

namespace veltrik::test {
namespace {

class AmericanFormTest : public AISCFixture {
protected:
    void SetUp() override
    {
        AISCFixture::SetUp();
        PrepareResultDialog();
        FBar = Member(15 * 12 * kInch, WSection(kW14x90));
        AllocateResultWorkArrays(BarCount);
        SetForces(FBar);
        FPrevious = RecordRechecks(Rechecked);
    }
    void TearDown() override
    {
        SetRecheckBarHook(FPrevious);
        ResetDialogState();
        AISCFixture::TearDown();
    }
    static void SetForces(int32_t b)
    {
        SetForceAllStations(b, 0, -1500);
        for (int s = 1; s <= StationCount; ++s)
            SetStationForce(b, 4, s, 20.0 * (s - 1));
    }
    template <class Check> Check* Checked(int32_t b, uint8_t code)
    {
        SteelCheckCode = code;
        auto c = std::make_unique<Check>(b);
        const double L = BarLength(b) * 1000;
        c->SetBucklingLengths(L, L);
        c->L1Pos = c->L1Neg = L;
        c->CheckAllPositions("C1");
        Check* raw = c.get();
        BarCheckList.push_back(std::move(c));
        return raw;
    }
    // A third bar of the design type of the first two, as long as the first, beside them.
    int32_t ThirdOfTheDesignType()
    {
        AddModelNode(0, 5, 0);
        const int32_t third = Bar(1, 4, WSection(kW14x90));
        BarTable[third]->DesignType = 2;
        AllocateResultWorkArrays(BarCount);
        for (int32_t b = 1; b <= BarCount; ++b)
            SetForces(b);
        return third;
    }
    // The bar checked to the code, and the code's dialog.
    TCheckNorm* CheckedOfCode(int32_t b, uint8_t code)
    {
        if (code == scAISC360)
            return Checked<TAISCNorm>(b, code);
        if (code == scNSR10)
            return Checked<TNSR10Norm>(b, code);
        return Checked<TAMSNorm>(b, code);
    }
    static std::unique_ptr<TAmericanForm> FormOfCode(uint8_t code)
    {
        if (code == scAISC360)
            return std::make_unique<TAISCForm>();
        if (code == scNSR10)
            return std::make_unique<TNSR10Form>();
        return std::make_unique<TAMSForm>();
    }
    // A bar twice as long of the same design type (2) as the first.
    int32_t TwiceAsLong()
    {
        AddModelNode(3 * 15 * 12 * kInch / 1000, 0, 0);
        const int32_t twice = Bar(2, 3, WSection(kW14x90));
        for (int32_t b : {FBar, twice})
            BarTable[b]->DesignType = 2;
        AllocateResultWorkArrays(BarCount);
        SetForces(FBar);
        SetForces(twice);
        return twice;
    }

    int32_t FBar = 0;
    std::vector<int32_t> Rechecked;
    TRecheckBarHook FPrevious;
};

TEST_F(AmericanFormTest, OneTableRowPerCodeGivesCaptionButtonsAndLabels)
{
    // Bending about y at the end: 200 kNm over 0.9 F_y Z_x = 0.9 x 50 ksi x 157 in³ (Z_x governs 1.5 S_x).
    const double handBending = 200e6 / (0.9 * kFyA992 * 157 * kInch * kInch * kInch);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.0f%%", handBending * 100);
    struct Case {
        const char* name;
        uint8_t code;
        const char* caption;
        const char* kdbn;
        bool torsion;
    };
    const Case cases[] = {{"TAISCForm", scAISC360, "ANSI/AISC 360-10", "Knik (Buiging + druk)", true},
                          {"TNSR10Form", scNSR10, "NSR-10", "Knik (Buiging + druk)", true},
                          {"TAMSForm", scAISCLRFD, "Amerikaanse norm", "Knik door My en Mz", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TCheckNorm* norm = CheckedOfCode(FBar, k.code);
        norm->GoverningRatio[3] = NotComputable;
        std::unique_ptr<TAmericanForm> f = FormOfCode(k.code);
        f->Norm = norm;
        f->SelectPage(2);
        f->show();
        QApplication::processEvents();
        EXPECT_EQ(f->objectName().toStdString(), k.name);
        EXPECT_EQ(f->windowTitle().toStdString(), k.caption);
        EXPECT_EQ(f->property("HelpContext").toInt(), 100);
        EXPECT_EQ(f->Buttons["KDBN"]->text().toStdString(), k.kdbn);
        EXPECT_EQ(f->Buttons["KY"]->text().toStdString(), "Knik Y");
        EXPECT_EQ(f->Buttons.count("Torsion") == 1, k.torsion);
        EXPECT_EQ(f->Buttons.count("TS") == 1, k.torsion);
        if (k.code == scAISCLRFD) {
            EXPECT_EQ(Label(*f, "lBY"), expected);
        }
        EXPECT_EQ(Label(*f, "lBZ"), "? %");
        EXPECT_EQ(f->findChild<QLabel*>("Label8")->text().toStdString(), "l   (z'>0)=");
        EXPECT_NE(f->findChild<QLineEdit*>("elgpos"), nullptr);
        EXPECT_NE(f->findChild<QLineEdit*>("elgneg"), nullptr);
        EXPECT_FALSE(f->elg->isVisibleTo(f.get()));
        EXPECT_TRUE(f->RecheckAllowed);
        // The buttons select their details; the other page shows its own.
        QTest::mouseClick(f->Buttons["KS"], Qt::LeftButton);
        EXPECT_EQ(f->Detail, 23);
        f->PageControl1->setCurrentWidget(f->TabSheet1);
        EXPECT_EQ(f->Detail, 1);
        QTest::mouseClick(f->Buttons["AY"], Qt::LeftButton);
        EXPECT_EQ(f->NoteOf(f->Detail), 5);
        f->PageControl1->setCurrentWidget(f->Tabsheet2);
        Shot(*f, k.name);
        // VELTRIK_DEMO_SECONDS keeps each dialog open that long, to look at it.
        if (const char* seconds = std::getenv("VELTRIK_DEMO_SECONDS"))
            QTest::qWait(1000 * std::atoi(seconds));
        f->hide();
        RemoveBarCheck(FBar);
    }
}

TEST_F(AmericanFormTest, EditedLengthsRecheckAndGoScaledToTheBarsOfTheDesignType)
{
    const int32_t twice = TwiceAsLong();
    const int32_t otherCode = ThirdOfTheDesignType();
    TAMSNorm* norm = Checked<TAMSNorm>(FBar, scAISCLRFD);
    TAMSNorm* other = Checked<TAMSNorm>(twice, scAISCLRFD);
    // A bar of the design type checked to another code takes nothing.
    TAISCNorm* foreign = Checked<TAISCNorm>(otherCode, scAISC360);
    const double foreignLy = foreign->Ly;
    SteelCheckCode = scAISCLRFD;
    TRecordingMessageUi messages;
    messages.Answer(mrYes);
    TAMSForm f;
    f.Norm = norm;
    f.SelectPage(2);
    f.show();
    QApplication::processEvents();
    const double L = BarLength(FBar);
    EXPECT_EQ(f.elmaxNeg->text().toStdString(), FormatQuantity(10001, L));
    Type(f.elmaxPos, "0");
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(messages.Beeps, 1);
    EXPECT_TRUE(Rechecked.empty());
    Type(f.elmaxPos, FormatQuantity(10001, 2.0));
    Type(f.ely, FormatQuantity(10001, 2.0));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar, FBar, twice}));
    EXPECT_NEAR(norm->L1Pos, 2000, 1e-6);
    EXPECT_NEAR(norm->Ly, 2000, 1e-6);
    // Twice as long, twice the lengths; the untouched spacing goes as the bar had it, not as its rounded text.
    EXPECT_NEAR(other->L1Pos, 4000, 1e-6);
    EXPECT_NEAR(other->Ly, 4000, 1e-6);
    EXPECT_NEAR(other->L1Neg, 2 * L * 1000, 1e-6);
    EXPECT_EQ(foreign->Ly, foreignLy);
    EXPECT_FALSE(f.Panel2->isEnabled());
    // A shorter buckling length about y lowers the buckling ratio the label shows.
    EXPECT_GT(norm->GoverningRatio[14], 0);
}

TEST_F(AmericanFormTest, AnExceededLimitAsksAndYesDiscardsTheResultsOnceClosed)
{
    for (uint8_t code : {scAISC360, scNSR10, scAISCLRFD}) {
        SCOPED_TRACE(int(code));
        TCheckNorm* norm = CheckedOfCode(FBar, code);
        norm->GoverningRatio[15] = 10;
        MemberChecksDone = true;
        Rechecked.clear();
        TRecordingMessageUi messages;
        messages.Answer(mrYes);
        std::unique_ptr<TAmericanForm> f = FormOfCode(code);
        TAmericanForm* form = f.get();
        bool wasRefused = false;
        QTimer::singleShot(0, [&] {
            wasRefused = !form->RecheckAllowed;
            EXPECT_EQ(Label(*form, "lKZ"), "1000%");
            Type(form->ely, FormatQuantity(10001, 2.0));
            QTest::mouseClick(form->Panel2, Qt::LeftButton);
            // Still open while the results hold its check object, had the answer been No.
        });
        ShowAmericanResultDialog(*form, *norm, 2);
        EXPECT_TRUE(wasRefused);
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_TRUE(messages.TextWasShown("<144>"));
        EXPECT_TRUE(Rechecked.empty());
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_TRUE(form->DiscardResults);
        // The results are gone: no check object is left and the checks count as not done.
        EXPECT_FALSE(MemberChecksDone);
        EXPECT_EQ(FindBarCheck(FBar), nullptr);
    }
}

// Beyond a limit the bar is not re-checked, but its lengths still go to the bars of its design type, scaled
// by their length and not re-checked either; after Yes the question comes once, and the lengths stay in the
// bar table when the results are cleared.
TEST_F(AmericanFormTest, AnExceededLimitStillHandsTheLengthsToTheDesignType)
{
    const int32_t twice = TwiceAsLong();
    for (uint8_t code : {scAISC360, scNSR10, scAISCLRFD}) {
        for (int answer : {int(mrNo), int(mrYes)}) {
            SCOPED_TRACE(int(code));
            SCOPED_TRACE(answer);
            BarCheckList.clear();
            Rechecked.clear();
            TCheckNorm* norm = CheckedOfCode(FBar, code);
            CheckedOfCode(twice, code);
            norm->GoverningRatio[15] = 10;
            MemberChecksDone = true;
            TRecordingMessageUi messages;
            messages.Answer(answer);
            messages.Answer(mrYes);
            std::unique_ptr<TAmericanForm> f = FormOfCode(code);
            TAmericanForm* form = f.get();
            QTimer::singleShot(0, [&] {
                Type(form->ely, FormatQuantity(10001, 2.0));
                QTest::mouseClick(form->Panel2, Qt::LeftButton);
                // After No the dialog stays open; it closes here without a second recompute.
                if (form->isVisible()) {
                    form->Panel2->setEnabled(false);
                    form->reject();
                }
            });
            ShowAmericanResultDialog(*form, *norm, 2);
            EXPECT_EQ(messages.Shown.size(), 2u);
            EXPECT_TRUE(messages.TextWasShown("<49>"));
            EXPECT_TRUE(Rechecked.empty());
            EXPECT_NEAR(BarTable[FBar]->BucklingLengthY, 2.0, 1e-12);
            EXPECT_NEAR(BarTable[twice]->BucklingLengthY, 4.0, 1e-12);
            EXPECT_EQ(MemberChecksDone, answer == mrNo);
        }
    }
}

TEST_F(AmericanFormTest, NoStopsNothingButTheRecheck)
{
    TAMSNorm* norm = Checked<TAMSNorm>(FBar, scAISCLRFD);
    norm->GoverningRatio[21] = 10;
    MemberChecksDone = true;
    TRecordingMessageUi messages;
    messages.Answer(mrNo);
    TAMSForm f;
    f.Norm = norm;
    f.SelectPage(2);
    f.show();
    QApplication::processEvents();
    Type(f.ely, FormatQuantity(10001, 2.0));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_NEAR(norm->Ly, 2000, 1e-9); // the lengths are stored all the same
    EXPECT_TRUE(Rechecked.empty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.DiscardResults);
    EXPECT_TRUE(MemberChecksDone);
    EXPECT_EQ(FindBarCheck(FBar), norm);
}

// The NSR-10 row: the buttons draw the NSR-10 note (the W14x90 flange is noncompact: F.2.6.3-1), the labels
// read "? %" and "0%", a zero length is refused, and edited lengths go to the NSR-10 bars of the design type
// only: an ANSI/AISC 360-10 object there (a class the NSR-10 class derives from) is left alone. The re-check
// clears the flag bytes of the object.
TEST_F(AmericanFormTest, NSR10DialogDrawsItsNoteAndHandsLengthsToItsOwnBarsOnly)
{
    const int32_t twice = TwiceAsLong();
    const int32_t american = ThirdOfTheDesignType();
    TAISCNorm* foreign = Checked<TAISCNorm>(american, scAISC360);
    TNSR10Norm* other = Checked<TNSR10Norm>(twice, scNSR10);
    TNSR10Norm* norm = Checked<TNSR10Norm>(FBar, scNSR10);
    const double foreignLy = foreign->Ly;
    norm->GoverningRatio[13] = NotComputable;
    norm->ReservedFlags[4] = true;
    TRecordingMessageUi messages;
    messages.Answer(mrYes);
    TNSR10Form f;
    f.Norm = norm;
    f.SelectPage(1);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(Label(f, "lDB"), "? %");
    EXPECT_EQ(Label(f, "lAT"), "0%"); // no tension: ratio 0
    EXPECT_EQ(Label(f, "lTM"), "0%"); // no torsion check of an I shape: -1
    // The buttons draw the NSR-10 note: the shear page with its Title F clause, the torsion page.
    const struct {
        const char* Button;
        int Detail;
        const char* Piece;
    } cases[] = {{"AZ", 5, "(F.2.7.2-1)"}, {"BY", 3, "(F.2.6.3-1)"}, {"Torsion", 7, "\"<74>\""}, {"AT", 1, "\"<55>\""}};
    for (const auto& c : cases) {
        QTest::mouseClick(f.Buttons[c.Button], Qt::LeftButton);
        EXPECT_EQ(f.Detail, c.Detail) << c.Button;
        EXPECT_NE(Note(f).find(c.Piece), std::string::npos) << c.Button << Note(f);
    }
    Shot(f, "TNSR10Form_section");
    f.PageControl1->setCurrentWidget(f.Tabsheet2);
    EXPECT_EQ(f.Detail, 20);
    Type(f.elmaxNeg, "0");
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(messages.Beeps, 1);
    EXPECT_TRUE(Rechecked.empty());
    Type(f.elmaxNeg, FormatQuantity(10001, 2.0));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar, FBar, twice}));
    EXPECT_NEAR(norm->L1Neg, 2000, 1e-6);
    EXPECT_NEAR(other->L1Neg, 4000, 1e-6); // twice as long
    EXPECT_EQ(foreign->Ly, foreignLy);
    EXPECT_FALSE(norm->ReservedFlags[4]);
    Shot(f, "TNSR10Form_stability");
    f.hide();

    // The opener of code 13 shows the dialog for an NSR-10 object only, on the page of its kind.
    static int shownKind = 0;
    const TNSR10ResultDialogHook previous = SetNSR10ResultDialogHook([](TNSR10Norm&, int Kind) { shownKind = Kind; });
    SteelCheckCode = scNSR10;
    ShowBucklingCheckDialog(american);
    EXPECT_EQ(shownKind, 0);
    ShowSectionCheckDialog(FBar);
    EXPECT_EQ(shownKind, 1);
    SetNSR10ResultDialogHook(previous);
}

} // namespace
} // namespace veltrik::test
