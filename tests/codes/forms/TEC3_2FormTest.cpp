// The EN 1993-1-1 result dialog on the HE 200 A beam-column (N = -500 kN, My = 40 kNm at the begin falling
// to 0, L = 4 m, S235, gamma_M = 1): the buttons and tabs select the notes, the labels show the governing
// ratios, edited lengths re-check the bar (and, confirmed, its group) and zero lengths are refused. The
// re-check over all combinations is a stand-in that runs the bar's object over the one fixture combination.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "DutchWords.h"
#include "EnglishTexts.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "PrintedNoteText.h"
#include "base/TPreviewDocument.h"
#include "base/TPrintPreviewBox.h"
#include "codes/forms/CheckResultDialogs.h"
#include "base/DialogTestState.h"
#include "base/UnitTable.h"
#include "codes/CheckFixtures.h"
#include "codes/EC3_2Norm.h"
#include "codes/TEC5Norm.h"
#include "codes/TimberFixtures.h"
#include "codes/PrintEC3_2Norm.h"
#include "codes/forms/TEC3_2Form.h"
#include "codes/forms/ResultFormHelpers.h"
#include "design/DesignCommands.h"
#include "model/FileState.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"
#include "platform/forms/QtCanvas.h"
#include "platform/forms/QtMetafile.h"
#include "platform/forms/QtPrinter.h"
#include "base/DrawingDevice.h"
#include "files/ReportSettings.h"
#include <QImage>

namespace veltrik::test {
namespace {

using Rec = TFixedSectionRecord;

TFixedSectionRecord Hea200()
{
    TFixedSectionRecord r = SectionRecord(4, {200, 190, 6.5, 10, 18});
    r.Bytes[Rec::kCompute] = 0;
    byteimage::PutShortString(r.Bytes, Rec::kGroupName, Rec::kGroupNameLength, "HE");
    byteimage::PutShortString(r.Bytes, Rec::kName, Rec::kNameLength, "200 A");
    PutRecordReal(r, Rec::kA, 5383);
    const double props[13] = {3692e4, 388.6e3, 429.5e3, 82.8, 1808, 1336e4, 133.6e3,
                              203.8e3, 49.8, 4000, 0, 20.98e4, 108.0e9};
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, Rec::kProperties + 6 * k, props[k]);
    r.Bytes[Rec::kImposedClassY] = 1;
    r.Bytes[Rec::kImposedClassZ] = 1;
    return r;
}

class TEC3_2FormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        PrepareResultDialog();
        std::copy(std::begin(SteelPartialFactors), std::end(SteelPartialFactors), FFactors);
        SteelPartialFactors[0] = SteelPartialFactors[1] = 1.0;
        SetSteelCheckClassOverride(scEN1993, nullptr);
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        FBar = Bar(1, 2, Hea200());
        BarTable[FBar]->LateralFactorK = 1.0;
        BarTable[FBar]->LateralFactorKw = 1.0;
        AllocateResultWorkArrays(BarCount);
        SetForces(FBar);
        auto c = std::make_unique<TEC3_2Norm>(FBar);
        c->InteractionMethod = 2;
        c->CheckAllPositions("C1");
        FNorm = c.get();
        BarCheckList.push_back(std::move(c));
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
        SetForceAllStations(b, 0, -500);
        for (int s = 1; s <= StationCount; ++s)
            SetStationForce(b, 4, s, 40 * (11 - s) / 10.0);
    }
    std::string Percent(int check) const
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.0f%%", FNorm->GoverningRatio[check] * 100);
        return buffer;
    }

    int32_t FBar = 0;
    TEC3_2Norm* FNorm = nullptr;
    std::vector<int32_t> Rechecked;
    TRecheckBarHook FPrevious;

private:
    double FFactors[3] = {};
};

TEST_F(TEC3_2FormTest, ButtonsAndTabsSelectTheNotesAndLabelsShowTheRatios)
{
    FNorm->GoverningRatio[6] = NotComputable;
    TEC3_2Form f;
    f.Norm = FNorm;
    f.SelectPage(1);
    f.show();
    QApplication::processEvents();
    // Flexural buckling about z: 500 / 794.3 = 63 %; bending about y: 40 / 100.93 = 40 %.
    EXPECT_EQ(Label(f, "lKZ"), "63%");
    EXPECT_EQ(Label(f, "lBY"), "40%");
    EXPECT_EQ(Label(f, "lT"), "? %");
    EXPECT_EQ(Label(f, "lAT"), Percent(0)); // no tension: the check governs with 0
    FNorm->GoverningRatio[0] = NoSuchCheck;
    f.FillResultLabels();
    EXPECT_EQ(Label(f, "lAT"), "0%");
    EXPECT_EQ(f.Buttons["BY"]->text().toStdString(), "Buiging Y");
    EXPECT_EQ(f.Buttons["BDZ"]->text().toStdString(), "Buiging Z + VY");
    for (const char* b : {"BDS", "BDZ"})
        EXPECT_EQ(f.Buttons[b]->toolTip().toStdString(), "\xC2\xA7 11.3.1") << b;
    Shot(f, "TEC3_2Form_section");

    const struct {
        const char* Button;
        int Detail;
        const char* Title;
    } cases[] = {{"AD", 2, "<56>"}, {"AZ", 5, "<60>"}, {"AY", 6, "<59>"}, {"BNDS", 8, "<106>"}, {"BDS", 11, "<972>"}};
    for (const auto& c : cases) {
        QTest::mouseClick(f.Buttons[c.Button], Qt::LeftButton);
        EXPECT_EQ(f.Detail, c.Detail) << c.Button;
        EXPECT_NE(Note(f).find(std::string("\"") + c.Title + "\""), std::string::npos) << c.Button;
    }
    // The stability tab re-selects the note of its button that is down, and back.
    f.PageControl1->setCurrentWidget(f.Tabsheet2);
    EXPECT_EQ(f.Detail, 20);
    QTest::mouseClick(f.Buttons["KS"], Qt::LeftButton);
    EXPECT_EQ(f.Detail, 24);
    EXPECT_NE(Note(f).find("\"<899>\""), std::string::npos);
    Shot(f, "TEC3_2Form_stability");
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    EXPECT_EQ(f.Detail, 11);
    // The set-up runs on the first activation only.
    f.hide();
    f.Buttons["BY"]->setText("changed");
    f.show();
    EXPECT_EQ(f.Buttons["BY"]->text().toStdString(), "changed");
}

// In English the buttons name their checks in English, the local axis names put into the captions the
// language gave, and no Dutch word is left anywhere on the dialog.
TEST_F(TEC3_2FormTest, InEnglishTheDialogNamesItsChecksInEnglish)
{
    TEnglishTexts english;
    TTranslatedWindows translated;
    TEC3_2Form f;
    f.Norm = FNorm;
    f.SelectPage(1);
    f.show();
    QApplication::processEvents();
    const struct {
        const char* Button;
        const char* Caption;
    } cases[] = {{"BY", "Bending Y"},
                 {"AZ", "Shear Z"},
                 {"BDS", "Bending Y + VZ"},
                 {"BDZ", "Bending Z + VY"},
                 {"KZ", "Buckling Z"},
                 {"KSBN", "Buckling Y-axis M + N"}};
    for (const auto& c : cases)
        EXPECT_EQ(f.Buttons[c.Button]->text().toStdString(), c.Caption) << c.Button;
    for (const std::string& t : DutchTextsOf(&f))
        ADD_FAILURE() << "Dutch on the dialog: " << t;
    Shot(f, "TEC3_2Form_english");
}

TEST_F(TEC3_2FormTest, EditedLengthsRecheckTheBarAndAZeroLengthIsRefused)
{
    TRecordingMessageUi messages;
    TEC3_2Form f;
    f.Norm = FNorm;
    f.SelectPage(2);
    f.show();
    QApplication::processEvents();
    EXPECT_FALSE(f.Panel2->isEnabled());
    const std::string before = Label(f, "lKZ");
    // A zero length: a beep, the focus on the edit, the check object keeps its lengths.
    Type(f.elz, "0");
    EXPECT_TRUE(f.LengthsEdited);
    EXPECT_TRUE(f.Panel2->isEnabled());
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(messages.Beeps, 1);
    EXPECT_TRUE(Rechecked.empty());
    EXPECT_EQ(FNorm->Lz, 4000);
    EXPECT_EQ(Label(f, "lKZ"), before);
    // Lz = 2 m: lambda_z = 2000 / 49.8 / 93.9 = 0.4277, curve c (alpha 0.49): Phi = 0.6473, chi = 0.8826
    // → N_b,z,Rd = 0.8826 × 5383 × 235 = 1116.5 kN, 500 / 1116.5 = 45 %.
    Type(f.elz, FormatQuantity(10001, 2.0));
    f.ID_k->setChecked(false);
    QTest::mouseClick(f.Panel2, Qt::LeftButton);
    EXPECT_EQ(Rechecked, std::vector<int32_t>{FBar});
    EXPECT_EQ(FNorm->Lz, 2000);
    EXPECT_NEAR(FNorm->GovFlexuralBucklingZ.NbRd, 1116.5, 0.3);
    EXPECT_EQ(Label(f, "lKZ"), Percent(15));
    EXPECT_EQ(Label(f, "lKZ"), "45%");
    EXPECT_EQ(BarTable[FBar]->LateralFactorK, 0.5);
    EXPECT_FALSE(f.Panel2->isEnabled());
    EXPECT_FALSE(f.LengthsEdited);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(TEC3_2FormTest, GroupHandOverReachesOnlyBarsCheckedToThisCode)
{
    // A steel, a concrete and a timber bar in group 7 with the beam-column; the concrete bar has no check
    // object, the timber bar a timber one.
    AddModelNode(8, 0, 0);
    AddModelNode(12, 0, 0);
    const int32_t steel = Bar(2, 3, Hea200());
    const int32_t concrete = Bar(3, 4, SectionRecord(1, {300, 500}, kConcreteKind));
    AddModelNode(14, 0, 0);
    const int32_t timber = Bar(4, 5, TimberRectangle(100, 200));
    for (int32_t b : {FBar, steel, concrete, timber})
        BarTable[b]->MemberNumber = 7;
    AllocateResultWorkArrays(BarCount);
    SetForces(FBar);
    SetForces(steel);
    BarCheckList.push_back(std::make_unique<TEC3_2Norm>(steel));
    BarCheckList.push_back(std::make_unique<TEC5Norm>(timber));
    auto* other = dynamic_cast<TEC3_2Norm*>(FindBarCheck(steel));
    ASSERT_NE(other, nullptr);

    TRecordingMessageUi messages;
    {
        // "Herbereken": this bar, then on Yes the bars of its material kind.
        messages.Answer(mrYes);
        TEC3_2Form f;
        f.Norm = FNorm;
        f.SelectPage(2);
        f.show();
        Type(f.ely, FormatQuantity(10001, 3.0));
        QTest::mouseClick(f.Panel2, Qt::LeftButton);
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar, FBar, steel}));
        // Scaled by the bar lengths (4 m each): 3 m.
        EXPECT_EQ(other->Ly, 3000);
        EXPECT_EQ(FindBarCheck(concrete), nullptr);
    }
    Rechecked.clear();
    messages.Clear();
    {
        // OK with edited lengths: every bar of the group, without the material test; the concrete and timber
        // bars are passed over.
        messages.Answer(mrYes);
        TEC3_2Form f;
        f.Norm = FNorm;
        f.SelectPage(2);
        f.show();
        Type(f.elg, FormatQuantity(10001, 2.0));
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        // This bar takes the edits and is checked again, then one group question: the group's bars (this one
        // among them) are checked with them. The closing asks nothing more.
        EXPECT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(Rechecked, (std::vector<int32_t>{FBar, FBar, steel}));
        EXPECT_EQ(other->Lg, 2000);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
}

TEST_F(TEC3_2FormTest, ClosingAppliesEditedLengthsWithoutAGroupQuestion)
{
    TRecordingMessageUi messages;
    {
        TEC3_2Form f;
        f.Norm = FNorm;
        f.SelectPage(2);
        f.show();
        Type(f.ely, FormatQuantity(10001, 1.0));
        f.ID_kw->click();
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    }
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(Rechecked, std::vector<int32_t>{FBar});
    EXPECT_EQ(FNorm->Ly, 1000);
    EXPECT_EQ(BarTable[FBar]->LateralFactorKw, 0.5);
    // Closing without edits does nothing more.
    Rechecked.clear();
    {
        TEC3_2Form f;
        f.Norm = FNorm;
        f.show();
        f.reject();
    }
    EXPECT_TRUE(Rechecked.empty());
}

// An edit the engineer did not touch keeps the length it showed, not its rounded text: with lengths in whole
// centimetres, z' of 4163.7 mm reads "416", and typing only y' must leave z' at 4163.7 mm (not 4160 mm).
TEST_F(TEC3_2FormTest, TypingOneLengthLeavesTheOthersAsTheyWereNotAsTheyRead)
{
    UnitTable[10001 - kFirstQuantityCode].Choice = 2; // cm
    UnitTable[10001 - kFirstQuantityCode].Decimals = 0;
    LoadUnitLabels();
    FNorm->SetBucklingLengths(4000, 4163.7);
    TRecordingMessageUi messages;
    {
        TEC3_2Form f;
        f.Norm = FNorm;
        f.SelectPage(2);
        f.show();
        EXPECT_EQ(f.elz->text().toStdString(), "416");
        Type(f.ely, "300");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    }
    EXPECT_NEAR(FNorm->Ly, 3000, 1e-9);
    EXPECT_NEAR(FNorm->Lz, 4163.7, 1e-9);
    SetDefaultUnits();
    LoadUnitLabels();
}

TEST_F(TEC3_2FormTest, TheBucklingLengthButtonFillsTheEditsWithoutChangingTheBar)
{
    const TBarBucklingLengthsHook previous = SetBarBucklingLengthsHook([](int32_t, double& ly, double& lz) {
        ly = 2.8;
        lz = 1.4;
        return true;
    });
    const double storedLy = BarTable[FBar]->BucklingLengthY;
    TEC3_2Form f;
    f.Norm = FNorm;
    f.SelectPage(2);
    f.show();
    QTest::mouseClick(f.BendingLengthButton, Qt::LeftButton);
    EXPECT_EQ(f.ely->text().toStdString(), FormatQuantity(10001, 2.8));
    EXPECT_EQ(f.elz->text().toStdString(), FormatQuantity(10001, 1.4));
    EXPECT_TRUE(f.Panel2->isEnabled());
    EXPECT_EQ(FNorm->Ly, 4000);
    EXPECT_EQ(BarTable[FBar]->BucklingLengthY, storedLy);
    EXPECT_TRUE(Rechecked.empty());
    // Detail buttons of the combined checks: notes of slots 7, 8 and 23.
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    for (const auto& [button, detail] : std::vector<std::pair<const char*, int>>{{"BDS", 11}, {"BDZ", 12}}) {
        QTest::mouseClick(f.Buttons[button], Qt::LeftButton);
        EXPECT_EQ(f.Detail, detail);
        EXPECT_EQ(TEC3_2Form::NoteOfDetail(detail), detail - 4);
    }
    f.PageControl1->setCurrentWidget(f.Tabsheet2);
    QTest::mouseClick(f.Buttons["KSDBN"], Qt::LeftButton);
    EXPECT_EQ(f.Detail, 25);
    EXPECT_NE(Note(f).find("\"<902>\""), std::string::npos);
    Shot(f, "TEC3_2Form_check23");
    f.ely->setText(QString::fromStdString(FormatQuantity(10001, 4.0)));
    f.elz->setText(QString::fromStdString(FormatQuantity(10001, 4.0)));
    SetBarBucklingLengthsHook(previous);
}

TEST_F(TEC3_2FormTest, APrintedNotePageOnAQtCanvas)
{
    // A page of 800 × 1600 pixels at screen resolution, margins 40, part A and part B of the bar's note
    // (tall enough for both without a page break).
    QImage page(800, 1600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    TQtCanvas canvas(painter);
    TPrintEC3_2Norm w(FNorm, &canvas, 1.0, 800, 1600, 40, 40, 40, 40, "Arial", 12);
    w.PrintStrengthNote(FBar, false);
    const int32_t afterA = w.NextLineY();
    // The report goes on where the note reached.
    w.CursorY = afterA;
    w.CursorX = w.LineStartX;
    w.PrintStabilityNote(FBar, false);
    painter.end();
    EXPECT_GT(afterA, 40);
    EXPECT_GT(w.NextLineY(), afterA);
    EXPECT_LT(w.NextLineY(), 1600 - 40);
    if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR"))
        page.save(QString::fromUtf8(shots) + "/EC3_2_note_page.png");
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST_F(TEC3_2FormTest, TheRtfAndPreviewButtonsWriteAndShowTheBarsNote)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("veltrik_ec3_rtf_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "nota.doc") << "word";
    SetCheckReportSaveDialog([&](QWidget*, TCheckReportSaveChoice& c) {
        c.FileName = (dir / "nota.doc").string();
        return true;
    });
    TEC3_2Form f;
    f.Norm = FNorm;
    auto* rtf = f.findChild<QToolButton*>("SpeedButton14");
    ASSERT_NE(rtf, nullptr);
    rtf->click();
    std::ifstream in(dir / "nota.rtf", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
    // The EN note of the bar: both pages with their headings, not the message of a missing check.
    EXPECT_EQ(Count(bytes, "\\brdrt\\brdrs\\brdrw10\\brsp113"), 2u) << bytes.substr(0, 400);
    EXPECT_EQ(bytes.find("<396>"), std::string::npos);
    std::ifstream doc(dir / "nota.doc");
    std::string word;
    doc >> word;
    EXPECT_EQ(word, "word");
    SetCheckReportSaveDialog(nullptr);

    // An A4 page of a 600 dpi printer and the report font, as the program sets them at start.
    class TA4Printer : public TQtPrinter {
    public:
        TA4Printer() { FPrevious = SetPrinter(this); }
        ~TA4Printer() override { SetPrinter(FPrevious); }
        bool PageSize(int32_t& width, int32_t& height) override
        {
            width = 4960;
            height = 7016;
            return true;
        }
        int32_t DotsPerInchX() override { return 600; }

    private:
        IPrinter* FPrevious;
    } printer;
    StartDrawingDevice();
    ResetReportSettings();
    ReportFontIndex = DefaultFontIndex();
    ReportFontSize = 10;
    PageMargins = {20, 15, 15, 15}; // mm: room under the print area for the footer's version line
    int32_t pages = 0;
    std::string printed;
    // The texts of the page frame in English: its version line is looked for below.
    const test::TEnglishTexts english;
    // Analysis and member-check results are there, as the check run leaves them.
    ResultsAvailable = MemberChecksDone = true;
    SetPreviewWindowShow([&](TPreviewDocument& d) {
        pages = d.PageCount();
        printed = PrintedPagesText(d, dir.string());
        const QString folder = qEnvironmentVariable("VELTRIK_PREVIEW_IMAGES");
        for (int32_t p = 0; p < pages && !folder.isEmpty(); ++p) {
            QImage image(1240, 1754, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            StretchDrawMetafile(painter, *d.Pages[p], QRectF(0, 0, 1240, 1754));
            painter.end();
            image.save(folder + QString("/EC3_2-check-report-page%1.png").arg(p + 1));
        }
    });
    f.findChild<QToolButton*>("SpeedButton2")->click();
    SetPreviewWindowShow(nullptr);
    ResultsAvailable = MemberChecksDone = false;
    ResetReportSettings();
    ResetDrawingDevice();
    // Strength and stability note of one bar: a few pages, with every figure of its RTF.
    EXPECT_GE(pages, 1);
    EXPECT_LE(pages, 6);
    EXPECT_EQ(FiguresNotPrinted(bytes, printed), "") << "printed:\n" << printed;
    // The note breaks its pages itself past the first: each of them carries the report's version line
    // under its footer once, as the first page does (it stood there twice, in two sizes, which a PDF
    // reader gives back as words of both lines: "Veltrik 2.0 Veltrik version version 2.0"). The
    // program's name stands nowhere else on the pages.
    EXPECT_GE(pages, 3);
    EXPECT_EQ(test::CountPerPage(printed, "Veltrik"), std::vector<size_t>(static_cast<size_t>(pages), 1u)) << printed;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
} // namespace veltrik::test
