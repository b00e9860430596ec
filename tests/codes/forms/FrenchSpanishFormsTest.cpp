// The EA-95 and CM 66 result dialogs on an IPE 300 beam-column of 6 m (N -100 kN, M_y 50 kNm, S235):
// buttons and tabs select the notes, the labels show the governing ratios ("? %", "0%", ">1000%"), a zero
// length is refused, edited lengths re-check the bar and, confirmed, the bars of its design type scaled by
// their length, and EA-95 asks instead of re-checking a bar beyond its range; the CM 66 - AD 80 dialog
// edits C_m with the lengths and hands both only to the bars checked to its code. The re-check over all
// combinations is a stand-in that runs the bar's object over the one fixture combination.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "analysis/ResultWorkArrays.h"
#include "base/DialogTestState.h"
#include "base/UnitTable.h"
#include "codes/CM66BNorm.h"
#include "codes/CM66Norm.h"
#include "codes/EA95Norm.h"
#include "codes/RolledSections.h"
#include "codes/SteelResultDialogs.h"
#include "codes/forms/ResultFormHelpers.h"
#include "codes/forms/TCM66BForm.h"
#include "codes/forms/TCM66Form.h"
#include "codes/forms/TEA95Form.h"
#include "design/DesignCommands.h"
#include "mainwindow/MainWindowServices.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/TInstellingen.h"

namespace veltrik::test {
namespace {

class FrenchSpanishFormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        PrepareResultDialog();
        std::copy(std::begin(SteelPartialFactors), std::end(SteelPartialFactors), FFactors);
        SteelPartialFactors[0] = 1.0;
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        FBar = Bar(1, 2, Ipe300());
        BarTable[FBar]->LateralFactorK = 1;
        AllocateResultWorkArrays(BarCount);
        SetForces(FBar);
        FPrevious = RecordRechecks(Rechecked);
    }
    void TearDown() override
    {
        SetRecheckBarHook(FPrevious);
        std::copy(std::begin(FFactors), std::end(FFactors), SteelPartialFactors);
        ResetDialogState();
        CheckFixture::TearDown();
    }
    static void SetForces(int32_t b)
    {
        SetForceAllStations(b, 0, -100);
        SetForceAllStations(b, 4, 50);
    }
    // A bar twice as long of the same design type (2) as the first.
    int32_t TwiceAsLong()
    {
        AddModelNode(18, 0, 0);
        const int32_t twice = Bar(2, 3, Ipe300());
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

private:
    double FFactors[3] = {};
};

TEST_F(FrenchSpanishFormTest, EA95ButtonsLabelsAndNotes)
{
    TEA95Norm* norm = SixMetreCheck<TEA95Norm>(FBar, scEA95);
    norm->GoverningRatio[13] = NotComputable;
    TEA95Form f;
    f.Norm = norm;
    f.SelectPage(1);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle().toStdString(), "Spaanse norm : EA-95");
    EXPECT_EQ(Label(f, "lDB"), "? %");
    EXPECT_EQ(Label(f, "lAT"), "0%");
    // Bending about y: 50e6 / (557.1e3 x 235) = 38 %; lateral-torsional at 6 m with the standard's G = 81 000
    // N/mm²: 50 / 75.27 = 66 %.
    EXPECT_EQ(Label(f, "lBY"), "38%");
    EXPECT_EQ(Label(f, "lKS"), "66%");
    EXPECT_EQ(f.Buttons["SpeedButton2"]->text().toStdString(), "Mz + Vy");
    EXPECT_EQ(f.Buttons["KBNS"]->text().toStdString(), "Knik door My en Mz");
    EXPECT_EQ(f.findChild<QLabel*>("Label8")->text().toStdString(), "l  (z'>0)=");
    EXPECT_FALSE(f.elg->isVisibleTo(&f));
    const struct {
        const char* Button;
        int Detail;
        const char* Title;
    } cases[] = {{"AZ", 5, "<60>"}, {"SpeedButton3", 12, "<157>"}, {"T", 7, "<151>"}, {"DB", 11, "<148>"}};
    for (const auto& c : cases) {
        QTest::mouseClick(f.Buttons[c.Button], Qt::LeftButton);
        EXPECT_EQ(f.Detail, c.Detail) << c.Button;
        EXPECT_NE(Note(f).find(std::string("\"") + c.Title + "\""), std::string::npos) << c.Button;
    }
    f.PageControl1->setCurrentWidget(f.Tabsheet2);
    EXPECT_EQ(f.Detail, 20);
    QTest::mouseClick(f.Buttons["KS"], Qt::LeftButton);
    EXPECT_NE(Note(f).find("\"<75>\""), std::string::npos);
    Shot(f, "TEA95Form_stability");
}

TEST_F(FrenchSpanishFormTest, EA95LengthsAreRefusedOrHandedOverScaled)
{
    const int32_t twice = TwiceAsLong();
    TEA95Norm* norm = SixMetreCheck<TEA95Norm>(FBar, scEA95);
    TEA95Norm* other = SixMetreCheck<TEA95Norm>(twice, scEA95);
    TRecordingMessageUi messages;
    messages.Answer(mrYes);
    TEA95Form f;
    f.Norm = norm;
    f.SelectPage(2);
    f.show();
    Type(f.elmaxPos, "0");
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(messages.Beeps, 1);
    EXPECT_TRUE(Rechecked.empty());
    EXPECT_EQ(norm->L1Pos, 6000);
    Type(f.elmaxPos, FormatQuantity(10001, 3.0));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar, FBar, twice})); // the hand-over includes this bar
    EXPECT_EQ(norm->L1Pos, 3000);
    EXPECT_EQ(other->L1Pos, 6000);
    EXPECT_EQ(other->Ly, 12000);
    // At 3 m: 50 / (0.7925 x 150.32) = 42 %.
    EXPECT_EQ(Label(f, "lKS"), "42%");
}

TEST_F(FrenchSpanishFormTest, EA95AsksInsteadOfRecheckingABarBeyondItsRange)
{
    // The question names the program by its edition, as the American dialogs' question does.
    struct TQuestionText : TNumberedTextLink {
        std::string GetMessageText(int number) override
        {
            return number == 144 ? "Veltrik checks again" : TNumberedTextLink::GetMessageText(number);
        }
    } question;
    TEA95Norm* norm = SixMetreCheck<TEA95Norm>(FBar, scEA95);
    norm->GoverningRatio[15] = 10;
    MemberChecksDone = true;
    TRecordingMessageUi messages;
    messages.Answer(mrYes);
    TEA95Form f;
    f.Norm = norm;
    f.SelectPage(2);
    f.show();
    QApplication::processEvents();
    EXPECT_FALSE(f.RecheckAllowed);
    EXPECT_EQ(Label(f, "lKZ"), "1000%");
    Type(f.ely, FormatQuantity(10001, 5.0));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_TRUE(messages.TextWasShown(ApplyEditionName("Veltrik checks again")));
    EXPECT_TRUE(Rechecked.empty());
    EXPECT_EQ(norm->Ly, 5000); // the value is set all the same
    EXPECT_FALSE(MemberChecksDone);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);

    // 9.99 lets the bar be re-checked.
    TEA95Norm* fresh = SixMetreCheck<TEA95Norm>(FBar, scEA95);
    fresh->GoverningRatio[15] = 9.99;
    TEA95Form g;
    g.Norm = fresh;
    g.show();
    QApplication::processEvents();
    EXPECT_TRUE(g.RecheckAllowed);
}

// Beyond the code's range the bar is not re-checked, whatever the answer to the question; its lengths still
// go to the bars of its design type, scaled by their length (twice as long: twice the lengths) and not
// re-checked either.
TEST_F(FrenchSpanishFormTest, EA95BeyondItsRangeStillHandsTheLengthsToItsDesignType)
{
    const int32_t twice = TwiceAsLong();
    for (int answer : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(answer);
        BarCheckList.clear();
        Rechecked.clear();
        TEA95Norm* norm = SixMetreCheck<TEA95Norm>(FBar, scEA95);
        TEA95Norm* other = SixMetreCheck<TEA95Norm>(twice, scEA95);
        norm->GoverningRatio[15] = 10;
        MemberChecksDone = true;
        TRecordingMessageUi messages;
        messages.Answer(answer); // no re-check beyond the range: go on?
        messages.Answer(mrYes);  // the lengths to design type 2?
        TEA95Form f;
        f.Norm = norm;
        f.SelectPage(2);
        f.show();
        QApplication::processEvents();
        Type(f.ely, FormatQuantity(10001, 5.0));
        QTest::mouseClick(f.Panel2, Qt::LeftButton);
        EXPECT_EQ(messages.Shown.size(), 2u);
        EXPECT_TRUE(messages.TextWasShown("<49>"));
        EXPECT_TRUE(Rechecked.empty());
        EXPECT_EQ(norm->Ly, 5000);
        EXPECT_EQ(other->Ly, 10000);
        EXPECT_EQ(other->L1Pos, 12000);
        EXPECT_EQ(BarTable[twice]->BucklingLengthY, 10.0);
        EXPECT_EQ(f.isVisible(), answer == mrNo);
        EXPECT_EQ(MemberChecksDone, answer == mrNo);
    }
}

TEST_F(FrenchSpanishFormTest, CM66LabelsNotesAndTheMomentCoefficient)
{
    const int32_t twice = TwiceAsLong();
    TCM66BNorm* norm = SixMetreCheck<TCM66BNorm>(FBar, scCM66);
    TCM66BNorm* other = SixMetreCheck<TCM66BNorm>(twice, scCM66);
    norm->GoverningRatio[16] = 200000;
    norm->GoverningRatio[17] = 50;
    norm->GoverningRatio[9] = NotComputable;
    TRecordingMessageUi messages;
    messages.Answer(mrYes);
    TCM66BForm f;
    f.Norm = norm;
    f.SelectPage(2);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle().toStdString(), "Franse norm : CM 66");
    EXPECT_EQ(Label(f, "lKBNS"), ">1000%");
    EXPECT_EQ(Label(f, "lKBNZ"), "5000%");
    EXPECT_EQ(Label(f, "lBNS"), "? %");
    EXPECT_EQ(f.Buttons["KBNS"]->text().toStdString(), "Knik door My en N");
    EXPECT_EQ(f.Buttons["SpeedButton2"]->text().toStdString(), "Mz + N");
    EXPECT_TRUE(f.elg->isVisibleTo(&f));
    EXPECT_FALSE(f.CmEdit->isVisibleTo(&f));
    EXPECT_EQ(f.CmEdit->text().toStdString(), FormatQuantity(10000, 1.0));
    QTest::mouseClick(f.Buttons["KDBN"], Qt::LeftButton);
    EXPECT_EQ(f.Detail, 24);
    EXPECT_NE(Note(f).find("\"<136>\""), std::string::npos);
    QTest::mouseClick(f.Buttons["KS"], Qt::LeftButton);
    EXPECT_EQ(f.Detail, 23);
    EXPECT_NE(Note(f).find("\"<75>\""), std::string::npos);
    Shot(f, "TCM66BForm_stability");

    // A zero spacing is refused; a valid one goes to both bars, twice as long for the longer, C_m unscaled.
    Type(f.elmaxNeg, "0");
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(messages.Beeps, 1);
    EXPECT_TRUE(Rechecked.empty());
    f.CmEdit->setText(QString::fromStdString(FormatQuantity(10000, 0.85)));
    Type(f.elmaxNeg, FormatQuantity(10001, 2.0));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar, FBar, twice})); // the hand-over includes this bar
    EXPECT_EQ(norm->L1Neg, 2000);
    EXPECT_EQ(other->L1Neg, 4000);
    EXPECT_EQ(other->Lz, 12000);
    EXPECT_DOUBLE_EQ(norm->Cm, 0.85);
    EXPECT_DOUBLE_EQ(other->Cm, 0.85);
    EXPECT_FALSE(f.Panel2->isEnabled());
}

TEST_F(FrenchSpanishFormTest, TheCheckObjectsOpenTheirDialogs)
{
    static int kind = 0;
    TEA95Norm* ea = SixMetreCheck<TEA95Norm>(FBar, scEA95);
    (void)ea;
    const TEA95ResultDialogHook previous = SetEA95ResultDialogHook([](TEA95Norm&, int Kind) { kind = Kind; });
    ShowBucklingCheckDialog(FBar);
    EXPECT_EQ(kind, 2);
    // With another code in force the EA-95 object opens nothing.
    kind = 0;
    SteelCheckCode = scCM66;
    ShowSectionCheckDialog(FBar);
    EXPECT_EQ(kind, 0);
    SetEA95ResultDialogHook(previous);
}

TEST_F(FrenchSpanishFormTest, CM66AD80LabelsCaptionsAndNotes)
{
    TCM66Norm* norm = SixMetreCheck<TCM66Norm>(FBar, scCM66AD80);
    norm->GoverningRatio[9] = NotComputable;
    norm->GoverningRatio[13] = NoSuchCheck;
    norm->GoverningRatio[3] = 0.856;
    TCM66Form f;
    f.Norm = norm;
    f.SelectPage(1);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle().toStdString(), "Franse norm : CM 66 - AD 80");
    EXPECT_EQ(f.objectName().toStdString(), "TCM66FORM");
    EXPECT_EQ(Label(f, "lBNS"), "? %");
    EXPECT_EQ(Label(f, "lDB"), "0%");
    EXPECT_EQ(Label(f, "lBZ"), "86%");
    // Compact IPE 300 in S235: 50e6 / (628.4e3 x 235) = 34 %.
    EXPECT_EQ(Label(f, "lBY"), "34%");
    EXPECT_EQ(f.lfy->text().toStdString(), FormatQuantity(10041, 235.0));
    EXPECT_EQ(f.Buttons["T"]->text().toStdString(), "My + N");
    EXPECT_EQ(f.Buttons["SpeedButton2"]->text().toStdString(), "Mz + N");
    EXPECT_EQ(f.Buttons["BNDS"]->text().toStdString(), "My + Vz + N");
    EXPECT_EQ(f.Buttons["BNDZ"]->text().toStdString(), "Mz + Vy + N");
    EXPECT_EQ(f.Buttons["AZ"]->text().toStdString(), "Afschuiving Z");
    EXPECT_EQ(f.Buttons["KSDB"]->text().toStdString(), "Kipstabiliteit + My en Mz");
    EXPECT_EQ(f.findChild<QLineEdit*>("elgpos"), f.elgpos);
    EXPECT_EQ(f.findChild<QLineEdit*>("elgneg"), f.elgneg);
    EXPECT_NE(f.findChild<QToolButton*>("SpeedButton3"), nullptr);
    // The stability page is hidden behind the section page: whether a control is shown is its own flag.
    EXPECT_TRUE(f.elg->isHidden());
    EXPECT_FALSE(f.CmEdit->isHidden());
    EXPECT_EQ(f.CmEdit->text().toStdString(), FormatQuantity(10000, 1.0));
    EXPECT_EQ(f.findChild<QLabel*>("Label15")->text().toStdString(), "l  (z'<0)=");
    // Details and the notes they draw: the first shear button shows check 5 (title 60).
    const struct {
        const char* Button;
        int Detail;
        const char* Title;
    } cases[] = {{"AZ", 5, "<60>"}, {"AY", 6, "<59>"}, {"T", 7, "<111>"}, {"SpeedButton2", 8, "<112>"},
                 {"BNDS", 9, "<61>"}, {"BNDZ", 10, "<70>"}, {"DB", 11, "<73>"}};
    for (const auto& c : cases) {
        QTest::mouseClick(f.Buttons[c.Button], Qt::LeftButton);
        EXPECT_EQ(f.Detail, c.Detail) << c.Button;
        EXPECT_NE(Note(f).find(std::string("\"") + c.Title + "\""), std::string::npos) << c.Button;
    }
    Shot(f, "TCM66Form_section");
    f.PageControl1->setCurrentWidget(f.Tabsheet2);
    EXPECT_EQ(f.Detail, 20);
    QTest::mouseClick(f.Buttons["KSDB"], Qt::LeftButton);
    EXPECT_EQ(f.Detail, 24);
    EXPECT_NE(Note(f).find("\"<118>\""), std::string::npos);
    // Back on the section page the button that is down there draws its note again.
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    EXPECT_EQ(f.Detail, 11);
}

TEST_F(FrenchSpanishFormTest, CM66AD80LengthsAndMomentCoefficientGoOnlyToItsOwnBars)
{
    const int32_t twice = TwiceAsLong();
    // Two more bars of design type 2: one checked to CM 66 (another class of the family), one without a
    // check object; both are skipped.
    AddModelNode(24, 0, 0);
    AddModelNode(30, 0, 0);
    const int32_t family = Bar(3, 4, Ipe300());
    const int32_t bare = Bar(4, 5, Ipe300());
    for (int32_t b : {family, bare})
        BarTable[b]->DesignType = 2;
    AllocateResultWorkArrays(BarCount);
    for (int32_t b : {FBar, twice, family, bare})
        SetForces(b);
    TCM66BNorm* cousin = SixMetreCheck<TCM66BNorm>(family, scCM66);
    TCM66Norm* norm = SixMetreCheck<TCM66Norm>(FBar, scCM66AD80);
    TCM66Norm* other = SixMetreCheck<TCM66Norm>(twice, scCM66AD80);
    BarTable[FBar]->LateralLength = 2.5;
    TRecordingMessageUi messages;
    messages.Answer(mrYes);
    TCM66Form f;
    f.Norm = norm;
    f.SelectPage(2);
    f.show();
    Shot(f, "TCM66Form_stability");

    // A zero C_m is refused like a zero length: nothing applied, nothing re-checked.
    Type(f.CmEdit, "0");
    Type(f.elgneg, FormatQuantity(10001, 2.0));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(messages.Beeps, 1);
    EXPECT_TRUE(Rechecked.empty());
    EXPECT_EQ(norm->L1Neg, 6000);
    EXPECT_EQ(norm->Cm, 1.0);

    Type(f.CmEdit, FormatQuantity(10000, 0.85));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar, FBar, twice})); // the hand-over includes this bar
    EXPECT_EQ(norm->L1Neg, 2000);
    EXPECT_EQ(other->L1Neg, 4000);
    EXPECT_EQ(other->Lz, 12000);
    EXPECT_DOUBLE_EQ(norm->Cm, 0.85);
    EXPECT_DOUBLE_EQ(other->Cm, 0.85);
    EXPECT_EQ(cousin->L1Neg, 6000);
    EXPECT_EQ(cousin->Cm, 1.0);
    // The bar's lateral-torsional length belongs to the other codes: it stays.
    EXPECT_EQ(BarTable[FBar]->LateralLength, 2.5);
    EXPECT_FALSE(f.Panel2->isEnabled());
}

TEST_F(FrenchSpanishFormTest, CM66AD80OkWithPendingEditsAsksOnce)
{
    const int32_t twice = TwiceAsLong();
    TCM66Norm* norm = SixMetreCheck<TCM66Norm>(FBar, scCM66AD80);
    TCM66Norm* other = SixMetreCheck<TCM66Norm>(twice, scCM66AD80);
    TRecordingMessageUi messages;
    messages.Answer(mrNo);
    TCM66Form f;
    f.Norm = norm;
    f.SelectPage(2);
    f.show();
    Type(f.ely, FormatQuantity(10001, 3.0));
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    // OK re-checks this bar and asks once; No changes only this bar.
    EXPECT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(norm->Ly, 3000);
    EXPECT_EQ(other->Ly, 6000);
    EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar}));
}

TEST_F(FrenchSpanishFormTest, TheAdditifDialogOpensOnlyForItsOwnClass)
{
    static int kind = 0;
    const TCM66ResultDialogHook previous = SetCM66ResultDialogHook([](TCM66Norm&, int Kind) { kind = Kind; });
    SixMetreCheck<TCM66Norm>(FBar, scCM66AD80);
    ShowBucklingCheckDialog(FBar);
    EXPECT_EQ(kind, 2);
    ShowSectionCheckDialog(FBar);
    EXPECT_EQ(kind, 1);
    // An object of the sister code left on the bar opens nothing under the additif.
    kind = 0;
    BarCheckList.clear();
    SixMetreCheck<TCM66BNorm>(FBar, scCM66);
    SteelCheckCode = scCM66AD80;
    ShowSectionCheckDialog(FBar);
    EXPECT_EQ(kind, 0);
    SetCM66ResultDialogHook(previous);
}

// With VELTRIK_XDOTOOL_SHOT naming a folder, the dialog waits (at most a minute each) under a real X server
// for an outside click on "My + Vz + N", then on the tab of the stability checks and "Kipstabiliteit + My en
// Mz", and leaves a picture of each there.
TEST_F(FrenchSpanishFormTest, CM66AD80ShownForOutsideClicks)
{
    const char* folder = std::getenv("VELTRIK_XDOTOOL_SHOT");
    if (!folder)
        GTEST_SKIP() << "no folder for the pictures";
    TCM66Norm* norm = SixMetreCheck<TCM66Norm>(FBar, scCM66AD80);
    norm->GoverningRatio[9] = NotComputable;
    norm->GoverningRatio[13] = NoSuchCheck;
    norm->GoverningRatio[3] = 0.856;
    TCM66Form f;
    f.Norm = norm;
    f.SelectPage(1);
    f.move(0, 0);
    f.show();
    const auto waitFor = [&](QToolButton* b, const char* picture) {
        bool clicked = false;
        const QMetaObject::Connection c = QObject::connect(b, &QToolButton::clicked, [&] { clicked = true; });
        QElapsedTimer wait;
        wait.start();
        while (!clicked && wait.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QObject::disconnect(c);
        EXPECT_TRUE(clicked) << picture;
        QApplication::processEvents();
        f.grab().save(QString::fromUtf8(folder) + "/" + picture);
    };
    waitFor(f.Buttons["BNDS"], "TCM66Form_x_section.png");
    waitFor(f.Buttons["KSDB"], "TCM66Form_x_stability.png");
}

} // namespace
} // namespace veltrik::test
