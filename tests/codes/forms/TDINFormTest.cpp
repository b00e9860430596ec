// The DIN 18800 result dialog on the HE 200 A beam-column (N = -300 kN, M_y 40 -> 0 kNm, L = 4 m, S235):
// buttons and tabs select the notes, the labels show the governing ratios, and edited lengths re-check the
// bar and, confirmed, the DIN bars of its design category, scaled by their length. The re-check over all
// combinations is a stand-in that runs the bar's object over the one fixture combination.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "analysis/ResultWorkArrays.h"
#include "base/DialogTestState.h"
#include "base/UnitTable.h"
#include "codes/DINFixtures.h"
#include "codes/DINNorm.h"
#include "codes/SteelResultDialogs.h"
#include "codes/forms/ResultFormHelpers.h"
#include "codes/forms/TDINForm.h"
#include "design/DesignCommands.h"
#include "model/TInstellingen.h"

namespace veltrik::test {
namespace {

class TDINFormTest : public DINFixture {
protected:
    void SetUp() override
    {
        DINFixture::SetUp();
        PrepareResultDialog();
        FBar = Member(4, TableHea200());
        AllocateResultWorkArrays(BarCount);
        SetForces(FBar);
        auto c = std::make_unique<TDINNorm>(FBar);
        c->SetBucklingLengths(4000, 4000);
        c->SetRestraintSpacingPositive(4000);
        c->SetRestraintSpacingNegative(4000);
        c->CheckAllPositions("C1");
        FNorm = c.get();
        BarCheckList.push_back(std::move(c));
        FPrevious = RecordRechecks(Rechecked);
    }
    void TearDown() override
    {
        SetRecheckBarHook(FPrevious);
        ResetDialogState();
        DINFixture::TearDown();
    }
    static void SetForces(int32_t b)
    {
        SetForceAllStations(b, 0, -300);
        for (int s = 1; s <= StationCount; ++s)
            SetStationForce(b, 4, s, 40.0 * (11 - s) / 10);
    }

    int32_t FBar = 0;
    TDINNorm* FNorm = nullptr;
    std::vector<int32_t> Rechecked;
    TRecheckBarHook FPrevious;
};

TEST_F(TDINFormTest, ButtonsAndTabsSelectTheNotesAndLabelsShowTheRatios)
{
    FNorm->GoverningRatio[13] = NotComputable;
    FNorm->GoverningRatio[0] = NoSuchCheck;
    FNorm->GoverningRatio[3] = 0.5;
    TDINForm f;
    f.Norm = FNorm;
    f.SelectPage(1);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle().toStdString(), "Duitse norm : DIN 18800");
    EXPECT_EQ(Label(f, "lDB"), "? %");
    EXPECT_EQ(Label(f, "lAT"), "0%");
    EXPECT_EQ(Label(f, "lBZ"), "50%");
    // Bending about y with the 240 N/mm² of S235 in DIN 18800-1: 40 / (429.5e3 x 218.18) = 40 / 93.71 = 43 %;
    // buckling with bending y 0.723 (the check's hand value).
    EXPECT_EQ(Label(f, "lBY"), "43%");
    EXPECT_EQ(Label(f, "lKBNS"), "72%");
    EXPECT_EQ(f.Buttons["BY"]->text().toStdString(), "Buiging Y");
    EXPECT_EQ(f.Buttons["AZ"]->text().toStdString(), "Afschuiving Z");
    EXPECT_EQ(f.Buttons["BNDZ"]->text().toStdString(), "Samengestelde buiging Y + Vz");
    EXPECT_EQ(f.Buttons["DB"]->text().toStdString(), "Samengestelde buiging Z + Vy");
    EXPECT_EQ(f.Buttons["KZ"]->text().toStdString(), "Knik My Mz N");
    EXPECT_EQ(f.Buttons["TKS"]->text().toStdString(), "Kipstabiliteit My N");
    EXPECT_EQ(f.findChild<QLabel*>("Label23")->text().toStdString(), "l  (z'>0)=");
    EXPECT_EQ(f.findChild<QLabel*>("Label2")->text().toStdString(), "l  (z'<0)=");
    EXPECT_NE(f.findChild<QToolButton*>("SpeedButton5"), nullptr);
    Shot(f, "TDINForm_section");

    const struct {
        const char* Button;
        int Detail;
        const char* Title;
    } cases[] = {{"AD", 2, "<56>"}, {"AZ", 5, "<60>"}, {"AY", 6, "<59>"}, {"T", 7, "<111>"},
                 {"BNDZ", 9, "<109>"}, {"SpeedButton1", 11, "<113>"}};
    for (const auto& c : cases) {
        QTest::mouseClick(f.Buttons[c.Button], Qt::LeftButton);
        EXPECT_EQ(f.Detail, c.Detail) << c.Button;
        EXPECT_NE(Note(f).find(std::string("\"") + c.Title + "\""), std::string::npos) << c.Button;
    }
    f.PageControl1->setCurrentWidget(f.Tabsheet2);
    EXPECT_EQ(f.Detail, 20);
    QTest::mouseClick(f.Buttons["SpeedButton3"], Qt::LeftButton);
    EXPECT_EQ(f.Detail, 22);
    EXPECT_NE(Note(f).find("\"0.723\""), std::string::npos) << Note(f);
    Shot(f, "TDINForm_stability");
    QTest::mouseClick(f.Buttons["K"], Qt::LeftButton);
    EXPECT_EQ(f.Detail, 27);
    EXPECT_NE(Note(f).find("\"<118>\""), std::string::npos);
}

TEST_F(TDINFormTest, ZeroIsRefusedAndLengthsGoOnlyToTheDinBarsOfTheCategory)
{
    // A bar three times as long with a DIN object, a steel bar without an object and a concrete bar, all of
    // the same design category.
    AddModelNode(16, 0, 0);
    const int32_t thrice = Bar(2, 3, TableHea200());
    AddModelNode(20, 0, 0);
    const int32_t bare = Bar(3, 4, TableHea200());
    AddModelNode(24, 0, 0);
    const int32_t concrete = Bar(4, 5, SectionRecord(1, {300, 500}, kConcreteKind));
    for (int32_t b : {FBar, thrice, bare, concrete})
        BarTable[b]->DesignType = 2;
    AllocateResultWorkArrays(BarCount);
    SetForces(FBar);
    SetForces(thrice);
    // The steel bar without an object comes first in the table walk after the shown bar: the hand-over
    // must not end there.
    BarCheckList.push_back(std::make_unique<TDINNorm>(thrice));
    auto* other = dynamic_cast<TDINNorm*>(FindBarCheck(thrice));
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(FindBarCheck(bare), nullptr);

    TRecordingMessageUi messages;
    messages.Answer(mrYes);
    TDINForm f;
    f.Norm = FNorm;
    f.SelectPage(2);
    f.show();
    Type(f.ely, "0");
    EXPECT_TRUE(f.Panel2->isEnabled());
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(messages.Beeps, 1);
    EXPECT_TRUE(Rechecked.empty());
    EXPECT_EQ(FNorm->Ly, 4000);
    Type(f.ely, FormatQuantity(10001, 3.0));
    Type(f.elmaxNeg, FormatQuantity(10001, 2.0));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar, FBar, thrice}));
    EXPECT_EQ(FNorm->Ly, 3000);
    EXPECT_EQ(FNorm->L1Neg, 2000);
    // Three times the length: three times the typed lengths.
    EXPECT_EQ(other->Ly, 9000);
    EXPECT_EQ(other->L1Neg, 6000);
    EXPECT_EQ(other->L1Pos, 12000);
    EXPECT_GT(other->GoverningRatio[16], 0);
    EXPECT_FALSE(f.Panel2->isEnabled());
}

TEST_F(TDINFormTest, ABarWithoutDesignCategoryIsNotAsked)
{
    TRecordingMessageUi messages;
    TDINForm f;
    f.Norm = FNorm;
    f.SelectPage(2);
    f.show();
    Type(f.elz, FormatQuantity(10001, 2.0));
    // Closing with an edited length re-checks first.
    f.accept();
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar}));
    EXPECT_EQ(FNorm->Lz, 2000);
}

TEST_F(TDINFormTest, TheCheckObjectOpensItsDialogOnTheAskedPage)
{
    static int* seen = nullptr;
    int kind = 0;
    seen = &kind;
    SteelCheckCode = scDIN;
    const TDINResultDialogHook previous = SetDINResultDialogHook([](TDINNorm&, int Kind) { *seen = Kind; });
    ShowBucklingCheckDialog(FBar);
    EXPECT_EQ(kind, 2);
    ShowSectionCheckDialog(FBar);
    EXPECT_EQ(kind, 1);
    SetDINResultDialogHook(previous);
}

} // namespace
} // namespace veltrik::test
