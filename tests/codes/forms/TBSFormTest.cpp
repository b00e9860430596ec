// The BS 5950 result dialog on the UB 457x191x67 beam-column (N = -200 kN, M_y = 150 kNm, L = 6 m, S275):
// buttons and tabs select the notes, the labels show the governing ratios, and edited lengths re-check the
// bar and, confirmed, the bars of its design type, scaled by their length. The re-check over all
// combinations is a stand-in that runs the bar's object over the one fixture combination.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

#include "analysis/ResultWorkArrays.h"
#include "base/DialogTestState.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "codes/BSNorm.h"
#include "codes/BSFixtures.h"
#include "codes/forms/TBSForm.h"
#include "codes/forms/ResultFormHelpers.h"
#include "codes/SteelResultDialogs.h"
#include "design/DesignCommands.h"
#include "model/NationalCodeDefaults.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

class TBSFormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        PrepareResultDialog();
        FillSteelGradeRecord("S275", SteelGradeTable[0], 275, 430, 265, 410);
        FCode = SteelCheckCode;
        SteelCheckCode = scBS5950;
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        FBar = Bar(1, 2, BSUb457());
        AllocateResultWorkArrays(BarCount);
        SetForces(FBar);
        auto c = std::make_unique<TBSNorm>(FBar);
        c->SetBucklingLengths(6000, 6000);
        c->CheckAllPositions("C1");
        FNorm = c.get();
        BarCheckList.push_back(std::move(c));
        FPrevious = RecordRechecks(Rechecked);
    }
    void TearDown() override
    {
        SetRecheckBarHook(FPrevious);
        SteelCheckCode = FCode;
        ResetDialogState();
        CheckFixture::TearDown();
    }
    static void SetForces(int32_t b)
    {
        SetForceAllStations(b, 0, -200);
        SetForceAllStations(b, 4, 150);
    }

    int32_t FBar = 0;
    TBSNorm* FNorm = nullptr;
    std::vector<int32_t> Rechecked;
    TRecheckBarHook FPrevious;

private:
    uint8_t FCode = 0;
};

TEST_F(TBSFormTest, ButtonsAndTabsSelectTheNotesAndLabelsShowTheRatios)
{
    FNorm->GoverningRatio[13] = NotComputable;
    FNorm->GoverningRatio[0] = NoSuchCheck;
    TBSForm f;
    f.Norm = FNorm;
    f.SelectPage(1);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(Label(f, "lDB"), "? %");
    EXPECT_EQ(Label(f, "lAT"), "0%");
    // Bending about y: 150 / min(275 x 1470e3, 1.2 x 275 x 1300e3) = 150 / 404.25 = 37 %.
    EXPECT_EQ(Label(f, "lBY"), "37%");
    // Lateral-torsional buckling: 150 / 158.9 = 94 % (the label of button K is lKS).
    EXPECT_EQ(Label(f, "lKS"), "94%");
    EXPECT_EQ(f.Buttons["BY"]->text().toStdString(), "Buiging Y");
    EXPECT_EQ(f.Buttons["AZ"]->text().toStdString(), "Afschuiving Z");
    EXPECT_EQ(f.Buttons["BDS"]->text().toStdString(), "My+ Vz");
    EXPECT_EQ(f.Buttons["BDZ"]->text().toStdString(), "Mz + Vy");
    EXPECT_EQ(f.Buttons["KDBN"]->text().toStdString(), "Knik door My en Mz");
    EXPECT_EQ(f.Buttons["KSDBN"]->text().toStdString(), "Kipstabiliteit + My en Mz");
    EXPECT_EQ(f.findChild<QLabel*>("Label11")->text().toStdString(), "l  (z'>0)=");
    EXPECT_EQ(f.findChild<QLabel*>("Label20")->text().toStdString(), "l  (z'<0)=");
    EXPECT_FALSE(f.elg->isVisibleTo(&f));
    Shot(f, "TBSForm_section");

    const struct {
        const char* Button;
        int Detail;
        const char* Title;
    } cases[] = {{"AD", 2, "<56>"}, {"AZ", 5, "<60>"}, {"AY", 6, "<59>"}, {"BDS", 11, "<157>"}, {"DB", 10, "<73>"}};
    for (const auto& c : cases) {
        QTest::mouseClick(f.Buttons[c.Button], Qt::LeftButton);
        EXPECT_EQ(f.Detail, c.Detail) << c.Button;
        EXPECT_NE(Note(f).find(std::string("\"") + c.Title + "\""), std::string::npos) << c.Button;
    }
    // The stability tab re-selects the note of its button that is down, and back.
    f.PageControl1->setCurrentWidget(f.Tabsheet2);
    EXPECT_EQ(f.Detail, 20);
    QTest::mouseClick(f.Buttons["K"], Qt::LeftButton);
    EXPECT_EQ(f.Detail, 24);
    EXPECT_NE(Note(f).find("\"<75>\""), std::string::npos);
    Shot(f, "TBSForm_stability");
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    EXPECT_EQ(f.Detail, 10);
}

// The dialog names the code the combinations follow: a BS 5950 check on combinations made by EN 1990
// says so beside the bar's data.
TEST_F(TBSFormTest, TheDialogNamesTheCodeTheCombinationsFollow)
{
    const uint8_t savedId = SteelCodeId;
    for (const auto& [id, name] : {std::pair<uint8_t, std::string>{0, "EN 1990 (EU)"}, {6, "BS (UK)"}}) {
        SCOPED_TRACE(name);
        SteelCodeId = id;
        TBSForm f;
        f.Norm = FNorm;
        f.SelectPage(1);
        f.show();
        QApplication::processEvents();
        const std::string text = f.lCombinationCode->text().toStdString();
        EXPECT_EQ(text, GetIndexedText(20459 / 50, 20459 % 50) + " " + name);
        if (id == 0)
            Shot(f, "TBSForm_combination_code");
    }
    SteelCodeId = savedId;
}

TEST_F(TBSFormTest, LengthsGoToTheBarsOfTheDesignTypeScaledByTheirLength)
{
    // A bar twice as long of the same design type, and a concrete bar of that type without a check.
    AddModelNode(18, 0, 0);
    const int32_t twice = Bar(2, 3, BSUb457());
    AddModelNode(24, 0, 0);
    const int32_t concrete = Bar(3, 4, SectionRecord(1, {300, 500}, kConcreteKind));
    for (int32_t b : {FBar, twice, concrete})
        BarTable[b]->DesignType = 2;
    AllocateResultWorkArrays(BarCount);
    SetForces(FBar);
    SetForces(twice);
    BarCheckList.push_back(std::make_unique<TBSNorm>(twice));
    auto* other = dynamic_cast<TBSNorm*>(FindBarCheck(twice));
    ASSERT_NE(other, nullptr);

    TRecordingMessageUi messages;
    messages.Answer(mrYes);
    TBSForm f;
    f.Norm = FNorm;
    f.SelectPage(2);
    f.show();
    // A zero length: a beep, nothing applied.
    Type(f.elmaxPos, "0");
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(messages.Beeps, 1);
    EXPECT_TRUE(Rechecked.empty());
    Type(f.elmaxPos, FormatQuantity(10001, 3.0));
    Type(f.ely, FormatQuantity(10001, 5.0));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar, FBar, twice}));
    EXPECT_EQ(FNorm->L1Pos, 3000);
    // Twice the length: twice the typed lengths.
    EXPECT_EQ(other->L1Pos, 6000);
    EXPECT_EQ(other->Ly, 10000);
    EXPECT_EQ(FindBarCheck(concrete), nullptr);
    // The re-checked beam restrained at 3 m buckles laterally less: a smaller ratio than 94 %.
    EXPECT_LT(FNorm->GoverningRatio[21], 0.9);
    EXPECT_FALSE(f.Panel2->isEnabled());
}

TEST_F(TBSFormTest, TheCheckObjectOpensItsDialogOnTheAskedPage)
{
    int kind = 0;
    static int* seen = nullptr;
    seen = &kind;
    const TBSResultDialogHook previous = SetBSResultDialogHook([](TBSNorm&, int Kind) { *seen = Kind; });
    ShowBucklingCheckDialog(FBar);
    EXPECT_EQ(kind, 2);
    // A bar whose object is of another code opens nothing.
    SteelCheckCode = scEN1993;
    kind = 0;
    ShowSectionCheckDialog(FBar);
    EXPECT_EQ(kind, 0);
    SetBSResultDialogHook(previous);
}

} // namespace
} // namespace veltrik::test
