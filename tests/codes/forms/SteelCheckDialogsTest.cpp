// The two result dialogs of the first-edition Eurocode 3 check on an IPE beam: which rows they list and
// which check a click selects, stale ratios while lengths and end factors are edited, and that Annuleer
// gives the bar back its lengths, factors and ratios; the openers by steel code.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <cstdlib>

#include "codes/CheckFixtures.h"
#include "model/ComputedLengths.h"
#include <QImage>
#include <QPainter>
#include "analysis/ResultsState.h"
#include "base/TPreviewDocument.h"
#include "base/TPrintPreviewBox.h"
#include "platform/forms/QtMetafile.h"
#include "platform/forms/QtPrinter.h"
#include "base/DrawingDevice.h"
#include "files/ReportSettings.h"
#include "base/DialogTestState.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/SteelResultBlock.h"
#include "codes/SteelResultDialogs.h"
#include "codes/forms/CheckResultDialogs.h"
#include "codes/forms/SteelCheckDialogs.h"
#include "TestEnvironment.h"
#include "codes/forms/CheckDialogButtons.h"
#include "codes/forms/CheckReportPrinting.h"
#include "codes/forms/TCheckListBox.h"
#include "design/DesignCommands.h"
#include "model/ComputedLengths.h"
#include "model/NationalCodeDefaults.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"

namespace veltrik::test {
namespace {

class SteelCheckDialogsTest : public CheckFixture {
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
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        Bar(1, 2, IpeSection());
        TBarRecord& b = *BarTable[1];
        b.BucklingLengthY = b.BucklingLengthZ = 6;
        b.LateralLengthPositive = b.LateralLengthNegative = 6;
        b.LateralFactorK = 1;
        b.LateralFactorKw = 0.5;
        AddCombination("ULS 1");
        SteelDesign.SteelResultTable = std::make_unique<TSteelResultTable>();
        (*SteelDesign.SteelResultTable)[1] = std::make_unique<TSteelResultBlock>();
        TSteelResultBlock& r = *(*SteelDesign.SteelResultTable)[1];
        r.DesignYieldStrength = 235;
        const auto head = [](auto& g, double ratio) {
            g.Ratio = ratio;
            g.Station = 6;
            g.Combination = 1;
        };
        head(r.CompressionGroup, 0.3);
        head(r.BendingYGroup, 0.7);
        head(r.BendingShearYGroup, 0.5);
        head(r.BucklingYGroup, 0.4);
        head(r.LateralTorsionalGroup, 0.8);
        Rechecks = 0;
        FPrevious = SetRecheckBarHook([this](int32_t bar) {
            ++Rechecks;
            // The stand-in engine: the ratio follows the spacing the bar now has.
            (*SteelDesign.SteelResultTable)[bar]->LateralTorsionalGroup.Ratio = BarTable[bar]->LateralLengthPositive / 7.5;
        });
    }
    void TearDown() override
    {
        SetRecheckBarHook(FPrevious);
        SteelCheckTexts = TSteelCheckTextState{};
        SteelDesign.SteelResultTable.reset();
        ResetDialogState();
        CheckFixture::TearDown();
    }
    static void Type(TMyDialog& d, int item, const std::string& text)
    {
        auto* e = qobject_cast<QLineEdit*>(d.DialogItem(item));
        ASSERT_NE(e, nullptr) << item;
        e->setText(QString::fromStdString(text));
        emit e->textEdited(e->text());
    }
    // A check box's click area ends with its text: click() rather than a mouse click at the widget's centre.
    static void Click(TMyDialog& d, int item) { qobject_cast<QAbstractButton*>(d.DialogItem(item))->click(); }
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
    static std::string Length(double m) { return FormatQuantity(10001, m); }
    int Rechecks = 0;
    TRecheckBarHook FPrevious;
};

TEST_F(SteelCheckDialogsTest, TheSectionDialogRowsAndClicks)
{
    TDlgID_5004 d(1);
    d.resize(640, 520);
    d.show();
    QApplication::processEvents();
    EXPECT_NE(d.windowTitle().toStdString().find("1 (knoop 1 - knoop 2)"), std::string::npos);
    EXPECT_NE(Text(d, 5).find(FormatQuantityShort(10041, 235)), std::string::npos);
    EXPECT_EQ(SteelCheckTexts.GoverningCheckKind, 3); // bending about y, 70 %
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 3);
    // The detail names the combination whose forces the check read.
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[2], "Combinatie : ULS 1");
    EXPECT_FALSE(SteelCheckTexts.CheckKindLabels[1].empty());
    Shot(d, "TDlgID_5004");
    // A box 242 units high has rows of (242 - 12) div 23 = 10, row r drawn from y = 10 r: y = 55 is on row 5,
    // check 7.
    d.ID_6->setFixedHeight(242);
    d.ClickList(55);
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 7);
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[3].rfind("Vz = ", 0), 0u);
    d.ClickList(15); // row 1: tension, without a governing case
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 1);
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[1], GetIndexedText(460, 1));
    d.ClickList(5); // above the first row: nothing changes
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 1);
    d.ClickList(10 * 8 + 1); // row 8 is the heading below the checks: nothing changes
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 1);
}

// A mouse click on the text of a check row details that check, in both dialogs: the heading names the
// check whose label was clicked, never the one on the row below.
TEST_F(SteelCheckDialogsTest, AClickOnARowDetailsTheCheckOfThatRow)
{
    struct Case {
        const char* dialog;
        std::vector<int> kinds; // in row order
        int divisor;
    };
    const Case cases[] = {{"section", {1, 2, 3, 5, 7, 9, 10}, 23}, {"stability", {1, 2, 3, 4, 5}, 16}};
    for (const Case& c : cases) {
        std::unique_ptr<TMyDialog> d;
        TCheckListBox* list = nullptr;
        if (std::string(c.dialog) == "section") {
            auto* s = new TDlgID_5004(1);
            list = s->ID_6;
            d.reset(s);
        } else {
            auto* s = new TDlgID_5005(1);
            list = s->ID_20;
            d.reset(s);
        }
        d->show();
        QApplication::processEvents();
        const int h = (list->height() - 12) / c.divisor;
        ASSERT_GT(h, 4) << c.dialog;
        for (size_t row = 1; row <= c.kinds.size(); ++row) {
            QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(40, static_cast<int>(row) * h + h / 2));
            EXPECT_EQ(SteelCheckTexts.CheckDetailKind, c.kinds[row - 1]) << c.dialog << " row " << row;
        }
        d->close();
    }
}

TEST_F(SteelCheckDialogsTest, StaleRatiosRecheckAndAnnuleerRestoresLengthsAndFactors)
{
    TDlgID_5005 d(1);
    d.show();
    EXPECT_EQ(SteelCheckTexts.GoverningCheckKind, 3);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(d.DialogItem(17))->isChecked());  // k 1
    EXPECT_FALSE(qobject_cast<QCheckBox*>(d.DialogItem(18))->isChecked()); // kw 0.5
    EXPECT_FALSE(d.DialogItem(19)->isEnabled());
    Shot(d, "TDlgID_5005");
    // 0.005 m off the opening spacing: not stale; 0.02 m: stale.
    Type(d, 11, Length(6.005));
    EXPECT_FALSE(d.Stale());
    Type(d, 11, Length(6.02));
    EXPECT_TRUE(d.Stale());
    EXPECT_EQ(SteelCheckTexts.CheckRatioLines[3], "? %");
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 0);
    d.ClickList(40); // a click on the stale list does nothing
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 0);
    // Recheck with a 3 m spacing and both ends free to warp: written into the bar, checked again.
    Type(d, 11, Length(3));
    Click(d, 18);
    Click(d, 19);
    EXPECT_FALSE(d.Stale());
    EXPECT_EQ(Rechecks, 1);
    EXPECT_EQ(double(BarTable[1]->LateralLengthPositive), 3.0);
    EXPECT_EQ(double(BarTable[1]->LateralFactorKw), 1.0);
    EXPECT_NEAR(double((*SteelDesign.SteelResultTable)[1]->LateralTorsionalGroup.Ratio), 0.4, 1e-9);
    // Annuleer: the opening values go back and the bar is checked again with them.
    Click(d, 2);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(double(BarTable[1]->LateralLengthPositive), 6.0);
    EXPECT_EQ(double(BarTable[1]->LateralFactorKw), 0.5);
    EXPECT_EQ(Rechecks, 2);
    EXPECT_NEAR(double((*SteelDesign.SteelResultTable)[1]->LateralTorsionalGroup.Ratio), 0.8, 1e-9);
}

// A length given as a factor names the length the check multiplies: "%L" the straight chain of bars, which
// goes on through a free, rigid node into a bar in line (12 m, while the bar is 6 m), "%G" the bar's member
// (here the bar alone). A length in metres needs no second value. Typing another factor shows its length.
TEST_F(SteelCheckDialogsTest, AFactorShowsTheLengthItStandsFor)
{
    AddModelNode(12, 0, 0);
    Bar(2, 3, IpeSection());
    BarTable[1]->MemberNumber = 3;
    BarTable[2]->MemberNumber = 4;
    TBarRecord& b = *BarTable[1];
    b.BucklingLengthZ = -1;
    b.LateralLengthPositive = -0.5;
    b.LateralLengthNegative = -1;
    b.LengthBasis = 0b1100; // the restraint spacings on the member
    TDlgID_5005 d(1);
    d.show();
    const auto inUse = [&d](int k) {
        auto* l = d.findChild<QLabel*>(QStringLiteral("LengthInUse%1").arg(k));
        return l ? l->text().toStdString() : std::string("(none)");
    };
    const auto is = [](double m) { return "= " + FormatQuantity(10001, m) + " " + UnitTable[10001 - kFirstQuantityCode].Label; };
    struct TCase {
        int Kind;
        const char* Unit;
        std::string Shown;
    };
    const TCase cases[] = {
        {1, "", ""},          // 6 m as given
        {2, "%L", is(12)},    // once the chain of both bars
        {3, "%G", is(3)},     // half the member of bar 1 alone
        {4, "%G", is(6)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        if (*c.Unit) {
            EXPECT_EQ(Text(d, c.Kind == 1 ? 12 : c.Kind == 2 ? 13 : c.Kind == 3 ? 16 : 26), c.Unit);
        }
        EXPECT_EQ(inUse(c.Kind), c.Shown);
    }
    EXPECT_NE(Text(d, 5).find(FormatQuantity(10001, 6)), std::string::npos) << "the bar itself is 6 m";
    Shot(d, "TDlgID_5005-lengths-in-use");
    Type(d, 10, "50");
    EXPECT_EQ(inUse(2), is(6));
}

// The dialog says where the lengths the check used come from: entered, or computed by the buckling-length
// run for an unbraced or a braced structure.
TEST_F(SteelCheckDialogsTest, TheLengthsSayWhereTheyComeFrom)
{
    const struct {
        int32_t Basis;
        int Text;
    } cases[] = {{0, 32503}, {ComputedInPlaneLength, 32501}, {ComputedInPlaneLength | ComputedBracedLength, 32502}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        BarTable[1]->LengthBasis = c.Basis;
        TDlgID_5005 d(1);
        d.show();
        auto* source = d.findChild<QLabel*>(QStringLiteral("LengthSource"));
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->text().toStdString(), "(" + GetLanguageText(0, c.Text, CurrentLanguage) + ")");
    }
}

TEST_F(SteelCheckDialogsTest, OkWritesLengthsFactorsAndOneUndoStep)
{
    TDlgID_5005 d(1);
    d.show();
    Type(d, 9, "150");
    EXPECT_EQ(double(BarTable[1]->BucklingLengthY), 6.0); // typing changes the bar only on OK or recheck
    Click(d, 17);                                          // k 1 -> 0.5
    Click(d, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(UndoActionCode, 28);
    EXPECT_EQ(double(BarTable[1]->LateralFactorK), 0.5);
    EXPECT_EQ(Rechecks, 1);
    // Without a unit caption beginning with "%" the number is a length in the length unit.
    EXPECT_NEAR(double(BarTable[1]->BucklingLengthY), 150 * UnitTable[1].Factor, 1e-9);
}

TEST_F(SteelCheckDialogsTest, OpenersFollowTheSteelCode)
{
    int section = 0, stability = 0;
    SetEnvSteelCheckDialogOpeners([&](int32_t b) { return section = b; }, [&](int32_t b) { return stability = b; });
    const uint8_t code = SteelCheckCode;
    SteelCheckCode = 0;
    ShowSectionCheckDialog(1);
    EXPECT_EQ(section, 1);
    EXPECT_EQ(SteelCheckTexts.CheckDialogBar, 1);
    ShowBucklingCheckDialog(1);
    EXPECT_EQ(stability, 1);
    // Code 9 with no check object for the bar, and a code whose dialogs are not built: nothing opens.
    section = stability = 0;
    for (uint8_t c : {uint8_t{9}, uint8_t{5}}) {
        SteelCheckCode = c;
        ShowSectionCheckDialog(1);
        ShowBucklingCheckDialog(1);
    }
    EXPECT_EQ(section, 0);
    EXPECT_EQ(stability, 0);
    SteelCheckCode = code;
    SetEnvSteelCheckDialogOpeners(nullptr, nullptr);
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

// The button of both dialogs saves the bar's note under the name the save dialog gives, with ".rtf";
// the filter choice is remembered program-wide and a cancelled dialog writes nothing.
TEST_F(SteelCheckDialogsTest, TheRtfButtonSavesTheNoteUnderTheChosenName)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("veltrik_dlg_rtf_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<bool> offered;
    std::string answer;
    SetCheckReportSaveDialog([&](QWidget*, TCheckReportSaveChoice& c) {
        offered.push_back(c.FirstFilter);
        c.FileName = answer;
        c.FirstFilter = false;
        return !answer.empty();
    });
    // The program starts on the plain RTF filter ("Rich Text Format"), the second one.
    EXPECT_FALSE(RtfFirstFilterChosen);
    RtfFirstFilterChosen = true;
    {
        TDlgID_5004 d(1);
        auto* button = d.findChild<QToolButton*>("SpeedButtonRtf");
        ASSERT_NE(button, nullptr);
        answer = (dir / "nota.RTF.doc").string();
        button->click();
        EXPECT_TRUE(fs::exists(dir / "nota.RTF.rtf"));
        answer.clear();
        button->click();
    }
    {
        TDlgID_5005 d(1);
        auto* button = d.findChild<QToolButton*>("SpeedButtonRtf");
        ASSERT_NE(button, nullptr);
        answer = (dir / "stab").string();
        button->click();
        EXPECT_TRUE(fs::exists(dir / "stab.rtf"));
    }
    EXPECT_EQ(offered, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(RtfFirstFilterChosen);
    SetCheckReportSaveDialog(nullptr);
    RtfFirstFilterChosen = false;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// Both dialogs print the bar's check pages on the preview as the RTF they save has them: every figure of
// the RTF is on the printed pages.
TEST_F(SteelCheckDialogsTest, ThePreviewButtonShowsTheBarsCheckPages)
{
    SteelCheckCode = scEC3;
    TTempFolder folder;
    TCheckReportPrinting printing(folder.Path);
    printing.AlsoLookAt = [](TPreviewDocument& document) {
        const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR");
        QImage image(1240, 1754, QImage::Format_RGB32);
        for (int32_t p = 0; p < document.PageCount(); ++p) {
            image.fill(Qt::white);
            QPainter painter(&image);
            StretchDrawMetafile(painter, *document.Pages[p], QRectF(0, 0, 1240, 1754));
            painter.end();
            if (shots)
                image.save(QString::fromUtf8(shots) + QString("/check-pages-%1.png").arg(p + 1));
        }
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 500);
    };
    for (const bool stability : {false, true}) {
        SCOPED_TRACE(stability ? "stability dialog" : "section dialog");
        std::unique_ptr<TMyDialog> d;
        if (stability)
            d = std::make_unique<TDlgID_5005>(1);
        else
            d = std::make_unique<TDlgID_5004>(1);
        auto* print = d->findChild<QToolButton*>("SpeedButton1");
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(print->isEnabled());
        ASSERT_NO_FATAL_FAILURE(printing.ExpectPrintedAsSaved(print, d->findChild<QToolButton*>("SpeedButtonRtf")));
        // Strength and stability page of the bar with every check's detail.
        EXPECT_GE(printing.Pages, 1);
    }
}

// In English the print and note buttons below the check list speak English too.
TEST_F(SteelCheckDialogsTest, TheButtonsBelowTheListSpeakTheChosenLanguage)
{
    CurrentLanguage = lngEnglish;
    TDlgID_5004 section(1);
    ExpectCheckDialogButtonsInEnglish(section);
    TDlgID_5005 stability(1);
    ExpectCheckDialogButtonsInEnglish(stability);
    CurrentLanguage = lngDutch;
}

TEST_F(SteelCheckDialogsTest, FOneOpensTheHelpOfBothDialogs)
{
    TDlgID_5004 section(1);
    ExpectFOneOpensTheHelpOfTheButton(section);
    TDlgID_5005 stability(1);
    ExpectFOneOpensTheHelpOfTheButton(stability);
}

} // namespace
} // namespace veltrik::test
