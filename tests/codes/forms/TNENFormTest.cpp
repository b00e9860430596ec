// The NEN 6770/6771 result dialog on an IPE 300 beam of 6 m under a uniform load (M = 64.9 kNm at
// mid-span) and 20 kN compression: buttons and pages select the notes, the labels show the governing
// ratios, a resize draws the note again, edited lengths re-check the bar and, confirmed, the bars of its
// design type scaled by their length, and the RTF button writes the bar's note. The re-check over all
// combinations is a stand-in that runs the bar's object over the one fixture combination.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "analysis/ResultWorkArrays.h"
#include "base/DialogTestState.h"
#include "base/UnitTable.h"
#include "codes/CheckFixtures.h"
#include "codes/CheckReportRtf.h"
#include "codes/NLNorm.h"
#include "codes/SteelResultDialogs.h"
#include "codes/forms/CheckResultDialogs.h"
#include "codes/forms/ResultFormHelpers.h"
#include "codes/forms/TNENForm.h"
#include "design/DesignCommands.h"
#include "model/TInstellingen.h"

namespace veltrik::test {
namespace {

class TNENFormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        PrepareResultDialog();
        FCode = SteelCheckCode;
        SteelCheckCode = scNEN;
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        FBar = Bar(1, 2, TableIpe300());
        AllocateResultWorkArrays(BarCount);
        SetForces(FBar);
        auto c = std::make_unique<TNLNorm>(FBar);
        c->SetBucklingLengths(6000, 6000);
        c->SetLateralBucklingLength(6000);
        c->SetRestraintSpacingPositive(6000);
        c->SetRestraintSpacingNegative(6000);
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
        for (int s = 1; s <= StationCount; ++s) {
            const double x = (s - 1) / 10.0;
            SetStationForce(b, 0, s, -20);
            SetStationForce(b, 2, s, 43.27 * (1 - 2 * x));
            SetStationForce(b, 4, s, 4 * 64.9 * x * (1 - x));
        }
    }

    int32_t FBar = 0;
    TNLNorm* FNorm = nullptr;
    std::vector<int32_t> Rechecked;
    TRecheckBarHook FPrevious;

private:
    uint8_t FCode = 0;
};

// Counts the paint events of a widget.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        Paints += e->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(TNENFormTest, ButtonsAndPagesSelectTheNotesAndLabelsShowTheRatios)
{
    FNorm->GoverningRatio[13] = NotComputable;
    BarTable[FBar]->RotationAngle = 3.1415926535898 / 2;
    TNENForm f;
    f.Norm = FNorm;
    f.SelectPage(1);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle().toStdString(), "Nederlandse norm : NEN 6770 - NEN 6771");
    EXPECT_EQ(Label(f, "lDB"), "? %");
    // No tension anywhere: 0 %.
    EXPECT_EQ(Label(f, "lAT"), "0%");
    // Bending about y: 64.9 / (628.4e3 x 235 / 1e6 = 147.7) = 44 %; lateral-torsional buckling 100 %.
    EXPECT_EQ(Label(f, "lBY"), "44%");
    EXPECT_EQ(Label(f, "lKS"), "100%");
    // The stored rotation is in radians, shown in degrees.
    EXPECT_EQ(f.lOr->text().toStdString(), "90.0");
    EXPECT_EQ(f.Buttons["BY"]->text().toStdString(), "Buiging Y");
    EXPECT_EQ(f.Buttons["AZ"]->text().toStdString(), "Afschuiving Z");
    EXPECT_EQ(f.Buttons["BNDS"]->text().toStdString(), "Samengestelde buiging Y");
    EXPECT_EQ(f.Buttons["KDBN"]->text().toStdString(), "Knik door My en Mz");
    EXPECT_EQ(f.Buttons["T"]->toolTip().toStdString(), "\xC2\xA7 11.2.5");
    EXPECT_EQ(f.findChild<QLabel*>("Label11")->text().toStdString(), "l  (z'>0)=");
    EXPECT_EQ(f.findChild<QLabel*>("Label3")->text().toStdString(), "y;buc");
    // Five lengths, all shown; the last keeps its capital; no optimal-section button.
    EXPECT_EQ(f.findChild<QLineEdit*>("ElmaxNeg"), f.ElmaxNeg);
    for (QLineEdit* e : {f.ely, f.elz, f.elg, f.elmaxPos, f.ElmaxNeg})
        EXPECT_FALSE(e->isHidden());
    EXPECT_EQ(f.findChild<QToolButton*>("SpeedButton1"), nullptr);
    Shot(f, "TNENForm_section");

    const struct {
        const char* Button;
        int Detail;
        const char* Title;
    } cases[] = {{"AD", 2, "<56>"}, {"AZ", 5, "<60>"}, {"T", 7, "<74>"}, {"BNDZ", 9, "<70>"}, {"DB", 10, "<73>"}};
    for (const auto& c : cases) {
        QTest::mouseClick(f.Buttons[c.Button], Qt::LeftButton);
        EXPECT_EQ(f.Detail, c.Detail) << c.Button;
        EXPECT_NE(Note(f).find(std::string("\"") + c.Title), std::string::npos) << c.Button;
    }
    // The stability page shows the note of its button that is down, and back.
    f.PageControl1->setCurrentWidget(f.Tabsheet2);
    EXPECT_EQ(f.Detail, 20);
    const struct {
        const char* Button;
        int Detail;
        const char* Title;
    } stability[] = {{"KZ", 21, "<79>"}, {"KDBN", 25, "<136>"}, {"TS", 22, "<81>"}, {"TKS", 23, "<80>"}, {"K", 24, "<75>"}};
    for (const auto& c : stability) {
        QTest::mouseClick(f.Buttons[c.Button], Qt::LeftButton);
        EXPECT_EQ(f.Detail, c.Detail) << c.Button;
        EXPECT_NE(Note(f).find(std::string("\"") + c.Title), std::string::npos) << c.Button;
    }
    Shot(f, "TNENForm_stability");
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    EXPECT_EQ(f.Detail, 10);

    // A resize draws the note again at the new size.
    TPaintCounter counter;
    f.PaintBox1->installEventFilter(&counter);
    const int width = f.PaintBox1->width();
    f.resize(f.width() + 120, f.height() + 60);
    QApplication::processEvents();
    EXPECT_GT(f.PaintBox1->width(), width);
    EXPECT_GT(counter.Paints, 0);
    f.PaintBox1->removeEventFilter(&counter);
}

// At the dialog's own size a long note (buckling with biaxial bending and its lateral-torsional derivation)
// does not fit: the note box grows to the note's height and scrolls, so its last line can be read; a shorter
// note scrolls no further than it reaches.
TEST_F(TNENFormTest, ALongNoteScrollsToItsLastLine)
{
    TNENForm f;
    f.Norm = FNorm;
    f.SelectPage(2);
    f.show();
    QApplication::processEvents();
    QTest::mouseClick(f.Buttons["KDBN"], Qt::LeftButton);
    ASSERT_EQ(f.Detail, 25);
    const auto settled = [&f] {
        for (int i = 0; i < 5; ++i) {
            f.PaintBox1->repaint();
            QApplication::processEvents();
        }
    };
    settled();
    QScrollBar* bar = f.NoteScroll->verticalScrollBar();
    const int noteHeight = f.PaintBox1->minimumHeight();
    EXPECT_GT(noteHeight, f.NoteScroll->viewport()->height());
    EXPECT_GE(f.PaintBox1->height(), noteHeight);
    EXPECT_GE(bar->maximum() + f.NoteScroll->viewport()->height(), noteHeight);
    Shot(f, "TNENForm_long_note");

    // Another note: the box takes that note's height, and scrolls only as far as it needs.
    f.SelectPage(1);
    QTest::mouseClick(f.Buttons["AT"], Qt::LeftButton);
    settled();
    EXPECT_LT(f.PaintBox1->minimumHeight(), noteHeight);
    EXPECT_EQ(bar->maximum(), std::max(0, f.PaintBox1->minimumHeight() - f.NoteScroll->viewport()->height()));
}

TEST_F(TNENFormTest, LengthsGoToTheBarsOfTheDesignTypeScaledByTheirLength)
{
    // A bar twice as long of the same design type, and a concrete bar of that type without a check.
    AddModelNode(18, 0, 0);
    const int32_t twice = Bar(2, 3, TableIpe300());
    AddModelNode(24, 0, 0);
    const int32_t concrete = Bar(3, 4, SectionRecord(1, {300, 500}, kConcreteKind));
    for (int32_t b : {FBar, twice, concrete})
        BarTable[b]->DesignType = 2;
    AllocateResultWorkArrays(BarCount);
    SetForces(FBar);
    SetForces(twice);
    BarCheckList.push_back(std::make_unique<TNLNorm>(twice));
    auto* other = dynamic_cast<TNLNorm*>(FindBarCheck(twice));
    ASSERT_NE(other, nullptr);

    TRecordingMessageUi messages;
    messages.Answer(mrYes);
    TNENForm f;
    f.Norm = FNorm;
    f.SelectPage(2);
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    // A length that is no number: a beep and the focus on it, nothing applied.
    Type(f.elg, "abc");
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    // (The number test beeps as well as the refusal.)
    EXPECT_GE(messages.Beeps, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.elg);
    EXPECT_EQ(f.elg->selectedText().toStdString(), "abc");
    EXPECT_TRUE(Rechecked.empty());
    // OK with a zero length beeps too and hands nothing over.
    messages.Clear();
    Type(f.elg, "0");
    f.Button1Click();
    EXPECT_EQ(messages.Beeps, 1);
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_TRUE(Rechecked.empty());

    Type(f.elg, FormatQuantity(10001, 6.0));
    Type(f.elmaxPos, FormatQuantity(10001, 3.0));
    Type(f.ElmaxNeg, FormatQuantity(10001, 2.5));
    Type(f.ely, FormatQuantity(10001, 5.0));
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar, FBar, twice}));
    EXPECT_EQ(FNorm->L1Pos, 3000);
    EXPECT_EQ(FNorm->L1Neg, 2500);
    // Twice the length: twice the typed lengths.
    EXPECT_EQ(other->L1Pos, 6000);
    EXPECT_EQ(other->L1Neg, 5000);
    EXPECT_EQ(other->Ly, 10000);
    EXPECT_EQ(other->Lg, 12000);
    // The concrete bar of the design type has no check object and is left out.
    EXPECT_EQ(FindBarCheck(concrete), nullptr);
    // Restrained at 3 m the beam buckles laterally less than at 6 m (100 %).
    EXPECT_LT(FNorm->GoverningRatio[21], 0.9);
    EXPECT_FALSE(f.Panel2->isEnabled());
}

TEST_F(TNENFormTest, TheCheckObjectOpensItsDialogOnTheAskedPage)
{
    int kind = 0;
    static int* seen = nullptr;
    seen = &kind;
    const TNLResultDialogHook previous = SetNLResultDialogHook([](TNLNorm&, int Kind) { *seen = Kind; });
    ShowBucklingCheckDialog(FBar);
    EXPECT_EQ(kind, 2);
    ShowSectionCheckDialog(FBar);
    EXPECT_EQ(kind, 1);
    // A bar whose object is of another code opens nothing.
    SteelCheckCode = scBS5950;
    kind = 0;
    ShowSectionCheckDialog(FBar);
    EXPECT_EQ(kind, 0);
    SetNLResultDialogHook(previous);
}

TEST_F(TNENFormTest, TheRtfButtonWritesTheBarsNote)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("veltrik_nen_rtf_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // An older file of that name is replaced, not appended to.
    std::ofstream(dir / "nota.rtf") << "old";
    SetCheckReportSaveDialog([&](QWidget*, TCheckReportSaveChoice& c) {
        c.FileName = (dir / "nota.rtf").string();
        return true;
    });
    TNENForm f;
    f.Norm = FNorm;
    f.findChild<QToolButton*>("SpeedButton14")->click();
    SetCheckReportSaveDialog(nullptr);
    std::ifstream in(dir / "nota.rtf", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u) << bytes.substr(0, 100);
    // The groups close: every brace that is not escaped is matched.
    int depth = 0, least = 1;
    const size_t last = bytes.rfind('}');
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\\') {
            ++i;
            continue;
        }
        depth += bytes[i] == '{' ? 1 : bytes[i] == '}' ? -1 : 0;
        if (i < last)
            least = std::min(least, depth);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_GE(least, 1);
    // The NEN note: the lateral-torsional buckling detail and not the message of a missing check.
    EXPECT_NE(bytes.find("<75>"), std::string::npos);
    EXPECT_EQ(bytes.find("<396>"), std::string::npos);
    fs::remove_all(dir);
}

} // namespace
} // namespace veltrik::test
