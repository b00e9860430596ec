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
#include "codes/forms/ResultFormHelpers.h"
#include "codes/forms/TAmericanForm.h"
#include "design/PendingDesignCommands.h"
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
        ResetDialogState();
        SetDefaultUnits();
        LoadUnitLabels();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
        FBar = Member(15 * 12 * kInch, WSection(kW14x90));
        AllocateResultWorkArrays(BarCount);
        SetForces(FBar);
        FPrevious = SetRecheckBarHook([this](int32_t b) {
            Rechecked.push_back(b);
            if (TCheckNorm* check = FindBarCheck(b))
                check->CheckAllPositions("C1");
        });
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
                          {"TAMSForm", scAISCLRFD, "Amerikaanse norm", "Knik door My en Mz", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TCheckNorm* norm = k.code == scAISC360 ? static_cast<TCheckNorm*>(Checked<TAISCNorm>(FBar, k.code))
                                               : Checked<TAMSNorm>(FBar, k.code);
        norm->GoverningRatio[3] = NotComputable;
        std::unique_ptr<TAmericanForm> f;
        if (k.code == scAISC360)
            f = std::make_unique<TAISCForm>();
        else
            f = std::make_unique<TAMSForm>();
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
    AddModelNode(0, 5, 0);
    const int32_t otherCode = Bar(1, 4, WSection(kW14x90));
    BarTable[otherCode]->DesignType = 2;
    AllocateResultWorkArrays(BarCount);
    SetForces(FBar);
    SetForces(twice);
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
    // Twice as long, twice the lengths; the untouched spacing goes as it was shown (whole centimetres).
    EXPECT_NEAR(other->L1Pos, 4000, 1e-6);
    EXPECT_NEAR(other->Ly, 4000, 1e-6);
    EXPECT_NEAR(other->L1Neg, 2 * TextToQuantity(10001, f.elmaxNeg->text().toStdString()) * 1000, 1e-6);
    EXPECT_EQ(foreign->Ly, foreignLy);
    EXPECT_FALSE(f.Panel2->isEnabled());
    // A shorter buckling length about y lowers the buckling ratio the label shows.
    EXPECT_GT(norm->GoverningRatio[14], 0);
}

TEST_F(AmericanFormTest, AnExceededLimitAsksAndYesDiscardsTheResultsOnceClosed)
{
    for (uint8_t code : {scAISC360, scAISCLRFD}) {
        SCOPED_TRACE(int(code));
        TCheckNorm* norm = code == scAISC360 ? static_cast<TCheckNorm*>(Checked<TAISCNorm>(FBar, code))
                                             : Checked<TAMSNorm>(FBar, code);
        norm->GoverningRatio[15] = 10;
        MemberChecksDone = true;
        Rechecked.clear();
        TRecordingMessageUi messages;
        messages.Answer(mrYes);
        std::unique_ptr<TAmericanForm> f;
        if (code == scAISC360)
            f = std::make_unique<TAISCForm>();
        else
            f = std::make_unique<TAMSForm>();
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

} // namespace
} // namespace veltrik::test
