#include "mainwindow/forms/TDlgPrint_Halbek.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "EnglishTexts.h"
#include "../../model/ModelFixture.h"
#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/UnitTable.h"
#include "files/ReportSettings.h"
#include "mainwindow/PrintDialogRun.h"
#include "model/ShownResults.h"
#include "model/TCombinaties.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/ScreenFonts.h"
#include "project/TGeometryCollection.h"
#include "report/ReportProject.h"

namespace veltrik {
namespace {

void Screenshot(QWidget& W, const QString& Name)
{
    const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    W.show();
    QApplication::processEvents();
    if (!folder.isEmpty())
        W.grab().save(folder + "/" + Name + ".png");
}

// One structure, live.
class TOneStructure : public IReportProject {
public:
    int32_t Count() const override { return 1; }
    TReportStructureInfo Info(int32_t) const override { return {"Hal", 1, 1, 0, false}; }
    int32_t ActiveIndex() const override { return 1; }
};

class PrintDialog : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The project exists before the dialog, as in the program (made on first use, it starts a new model).
        GetGeometryCollection();
        LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
        ASSERT_TRUE(LoadLanguageTable());
        FLanguage = CurrentLanguage;
        CurrentLanguage = lngEnglish;
        ResetUnitTable();
        SetDefaultUnits();
        LoadUnitLabels();
        ResetReportSettings();
        SetScreenFonts({"Courier", "Helvetica", "Arial"});
        ReportFontIndex = 2;
        ReportFontSize = 10;
        PageMargins = {25, 15, 15, 15};
        series.Names = {"ULS 1", "ULS 2", "Omhullende UGT"};
        series.Marks = {0, 0, EnvelopeSeriesMark};
        FProject = SetReportProject(&project);
    }
    void TearDown() override
    {
        SetReportProject(FProject);
        ResultsAvailable = false;
        ShownResultKind = 0;
        CurrentLanguage = FLanguage;
        ResetReportSettings();
        SetScreenFonts({});
        ModelFixture::TearDown();
    }
    static void Click(QListWidget* list, int row, bool on)
    {
        list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    TPrintSeriesList series;
    TOneStructure project;
    IReportProject* FProject = nullptr;
    TRecordingMessageUi ui;
    int FLanguage = 0;
};

TEST_F(PrintDialog, WithoutResultsThePlotCannotBeChosen)
{
    GeneralReportOptions.PrintPlots = 1;
    ShownResultKind = 0; // outside 1..22: the dialog opens on "Dx"
    TDlgPrint_Halbek d(nullptr, &series);
    auto* plot = d.findChild<QCheckBox*>("CheckBox25");
    EXPECT_FALSE(plot->isEnabled());
    EXPECT_FALSE(plot->isChecked());
    EXPECT_EQ(d.CurrentQuantity(), 1);
    EXPECT_TRUE(d.findChild<QToolButton*>("ID_1001")->isChecked());
    QTest::mouseClick(d.findChild<QPushButton*>("ID_999"), Qt::LeftButton);
    EXPECT_EQ(GeneralReportOptions.PrintPlots, 0);
}

// A first report of a structure whose results were discarded: the combinations are input, so the dialog
// offers their table whenever the structure has combinations, and the choice stands on OK.
TEST_F(PrintDialog, AFirstReportOffersTheCombinationsWithoutResults)
{
    for (const bool combinations : {false, true}) {
        SCOPED_TRACE(combinations ? "with combinations" : "without combinations");
        ResetReportSettings();
        CurrentCombinaties->Clear(false);
        if (combinations) {
            auto c = std::make_unique<TCombinatie>();
            TCombinaties::ResetCombination(*c);
            c->Name = "ULS 1";
            c->MaxFactor[0] = c->MinFactor[0] = 1.35;
            CurrentCombinaties->StaticCombinations.push_back(std::move(c));
        }
        ASSERT_FALSE(ResultsAvailable);
        TDlgPrint_Halbek d(nullptr, &series);
        auto* box = d.findChild<QCheckBox*>("CheckBox2");
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->isChecked(), combinations);
        if (combinations) {
            d.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
            Screenshot(d, "print-dialog-first-report-without-results");
        }
        QTest::mouseClick(d.findChild<QPushButton*>("ID_999"), Qt::LeftButton);
        EXPECT_EQ(GeneralReportOptions.PrintCombinations, combinations ? 1 : 0);
    }
    CurrentCombinaties->Clear(false);
}

TEST_F(PrintDialog, SeriesListsFollowTheirQuantitysRules)
{
    ResultsAvailable = true;
    ShownResultKind = 22;
    TDlgPrint_Halbek d(nullptr, &series);
    EXPECT_TRUE(d.findChild<QCheckBox*>("CheckBox25")->isEnabled());
    d.findChild<QCheckBox*>("CheckBox25")->setChecked(true);
    auto* list = d.findChild<QListWidget*>("CheckListBox2");
    ASSERT_EQ(list->count(), 3);
    // "R min" mirrors "R max" for the non-envelope entries, not for the envelope.
    d.ChooseQuantity(21);
    Click(list, 0, true);
    Click(list, 2, true);
    EXPECT_EQ(d.Work().SeriesLists[20], (std::vector<uint8_t>{1, 0, 1}));
    EXPECT_EQ(d.Work().SeriesLists[21], (std::vector<uint8_t>{1, 0, 0}));
    d.ChooseQuantity(22);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    Click(list, 1, true);
    EXPECT_EQ(d.Work().SeriesLists[20][1], 1);

    // "knik" shows its one-entry list, and only the first flag is kept.
    d.ChooseQuantity(15);
    auto* one = d.findChild<QListWidget*>("CheckListBox2Fictief");
    EXPECT_FALSE(one->isHidden());
    EXPECT_TRUE(list->isHidden());
    ASSERT_EQ(one->count(), 1);
    EXPECT_EQ(one->item(0)->text().toStdString(), "All load combinations") << "in the chosen language";
    Click(one, 0, true);
    EXPECT_EQ(d.Work().SeriesLists[14], (std::vector<uint8_t>{1, 0, 0}));

    // "Dxyz" never takes an envelope.
    d.ChooseQuantity(20);
    EXPECT_FALSE(list->item(2)->flags() & Qt::ItemIsEnabled);
    QTest::mouseClick(d.findChild<QPushButton*>("Button10"), Qt::LeftButton);
    EXPECT_EQ(d.Work().SeriesLists[19], (std::vector<uint8_t>{1, 1, 0}));

    // Cancel keeps the lists as they were; what a run applied stays.
    d.findChild<QLineEdit*>("Edit2")->setText("31");
    d.ApplyControls();
    QTest::mouseClick(d.findChild<QPushButton*>("ID_102"), Qt::LeftButton);
    EXPECT_TRUE(PlotSelections[20].empty());
    EXPECT_EQ(PageMargins[0], 31);
}

TEST_F(PrintDialog, RtfExportAddsItsExtensionBeforeAskingAndKeepsTheTypedFile)
{
    test::TEnglishTexts english;
    test::TTempFolder dir;
    test::WriteAll(dir.File("report.doc"), "the engineer's letter");
    test::WriteAll(dir.File("report.rtf"), "an older report");
    TScriptedFileDialogs dialogs;
    dialogs.Choose(dir.File("report.doc"), 1);
    ui.Answer(mrYes);
    TDlgPrint_Halbek d(nullptr, &series);
    d.RtfBody = [](TRtfDocument& w, const TRtfReportRequest& r) {
        w.WriteLine("stand-in report of " + std::to_string(r.Report.SeriesNames.size()) + " series");
    };
    d.findChild<QLineEdit*>("EditKLa")->setText("a{b}");
    d.ExportRtf();
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_FALSE(dialogs.Requests[0].ConfirmOverwrite);
    EXPECT_EQ(dialogs.Requests[0].Filter, "Rich Text Format (Word >2000)|*.RTF|Rich Text Format|*.RTF");
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_NE(ui.Shown[0].Text.find("report.rtf"), std::string::npos) << ui.Shown[0].Text;
    EXPECT_EQ(ui.Shown[0].Text.find("report.doc"), std::string::npos);
    EXPECT_EQ(test::ReadAll(dir.File("report.doc")), "the engineer's letter");
    const std::string rtf = test::ReadAll(dir.File("report.rtf"));
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("stand-in report of 3 series"), std::string::npos);
    EXPECT_NE(rtf.find("{\\footer"), std::string::npos);

    // Declining the question keeps the old report.
    test::WriteAll(dir.File("report.rtf"), "an older report");
    dialogs.Choose(dir.File("report.doc"), 2);
    ui.Answer(mrNo);
    d.ExportRtf();
    EXPECT_EQ(test::ReadAll(dir.File("report.rtf")), "an older report");
}

TEST_F(PrintDialog, SettingsFileSavesAndLoadsThroughTheDialog)
{
    test::TTempFolder dir;
    test::WriteAll(dir.File("setup.ini"), "[Old]\nKept=1\n");
    TScriptedFileDialogs dialogs;
    TDlgPrint_Halbek d(nullptr, &series);
    d.findChild<QLineEdit*>("Edit3")->setText("22");
    dialogs.Choose(dir.File("setup.ini"));
    d.SaveSettingsFile();
    const std::string saved = test::ReadAll(dir.File("setup.ini"));
    EXPECT_EQ(saved.find("[Old]"), std::string::npos) << "the file starts from nothing";
    EXPECT_NE(saved.find("MargeBM=22"), std::string::npos);
    PageMargins[2] = 5;
    dialogs.Choose(dir.File("setup.ini"));
    d.LoadSettingsFile();
    EXPECT_EQ(PageMargins[2], 22);
    EXPECT_EQ(d.findChild<QLineEdit*>("Edit3")->text(), "22");
}

// Print settings that cannot be saved (a folder in the file's place, a folder that is not there) say that the
// file was NOT saved and why, in the chosen language, and leave nothing in the folder.
TEST_F(PrintDialog, SettingsThatCannotBeSavedSayWhyInTheChosenLanguage)
{
    test::TEnglishTexts texts;
    CurrentLanguage = lngDutch;
    test::TTempFolder dir;
    std::filesystem::create_directory(dir.File("setup.ini"));
    const struct {
        const char* Name;
        std::string Target;
        std::string Reason;
    } cases[] = {
        {"a folder in the file's place", dir.File("setup.ini"),
         MessageText(mtxOpenedIsAFolder, {dir.File("setup.ini")})},
        {"a folder that is not there", dir.File("gone/setup.ini"),
         MessageText(mtxSaveFolderMissing, {dir.File("gone")})},
    };
    TScriptedFileDialogs dialogs;
    TDlgPrint_Halbek d(nullptr, &series);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ui.Clear();
        dialogs.Choose(c.Target);
        d.SaveSettingsFile();
        ASSERT_EQ(ui.Shown.size(), 1u);
        EXPECT_NE(ui.Shown[0].Text.find(MessageText(mtxFileNotSavedBecause, {c.Target, c.Reason})), std::string::npos)
            << ui.Shown[0].Text;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("setup.ini")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("gone")));
}

TEST_F(PrintDialog, Pages)
{
    ResultsAvailable = true;
    GeneralReportOptions.PrintPlots = 1;
    GeneralReportOptions.PrintLoads = 1;
    GeneralReportOptions.PrintGeometry = 1;
    PlotSelections[0] = {1, 0, 1};
    PageHeader.Fields[0] = {1, {}, 4, 1, {}};
    PageHeader.Fields[2] = {1, {}, 3, 1, {}};
    TDlgPrint_Halbek d(nullptr, &series);
    EXPECT_FALSE(d.findChild<QToolButton*>("ID_1021")->isHidden());
    EXPECT_TRUE(d.findChild<QToolButton*>("ID_1020")->isHidden());
    for (int p = 0; p < d.Pages->count(); ++p) {
        d.Pages->setCurrentIndex(p);
        Screenshot(d, QStringLiteral("print-dialog-page%1").arg(p + 1));
    }
}

} // namespace
} // namespace veltrik
