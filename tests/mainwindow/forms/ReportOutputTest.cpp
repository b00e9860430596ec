// Reports as a new user makes them with the three-storey example, in one run of the program: the
// calculation report as RTF, its preview with a PDF of it, RTF again, and the preview of the active window
// with its PDF, on a machine without a printer. The RTF is read by an independent reader when one is
// installed ("unrtf").

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QDialog>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "ProgramDialogStandIns.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/LanguageTable.h"
#include "base/forms/TPreviewForm.h"
#include "files/FileCommandSettings.h"
#include "files/NewModel.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/ProjectTestSupport.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "mainwindow/CodeMenus.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TDlgPrint_Halbek.h"
#include "mainwindow/forms/TMainform.h"
#include "model/FileState.h"
#include "model/StructureModel.h"
#include "model/TCombinaties.h"
#include "model/TPlotOptions.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/ScreenFonts.h"
#include "platform/forms/QtCanvas.h"
#include "platform/forms/QtPrinter.h"
#include "project/TGeometryCollection.h"
#include "report/MaterialEstimate.h"
#include "report/ReportProject.h"
#include "views/ProgramWindows.h"

namespace veltrik {
namespace {

// The text of an RTF file as the independent reader gives it; empty when the reader is not installed.
std::string IndependentRtfText(const std::string& File)
{
    const std::string command = "unrtf --text '" + File + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

bool HasIndependentRtfReader()
{
    return std::system("command -v unrtf > /dev/null 2>&1") == 0;
}

std::string CommandOutput(const std::string& Command)
{
    std::string text;
    FILE* pipe = popen(Command.c_str(), "r");
    if (!pipe)
        return text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

// The pages of an RTF file as a word processor lays them out, each page's text; empty when no word processor
// ("soffice") or PDF reader ("pdftotext") is installed. Its settings go into Folder, so that it runs beside
// any other.
std::vector<std::string> LaidOutPages(const std::string& Rtf, const std::string& Folder)
{
    if (std::system("command -v soffice > /dev/null 2>&1 && command -v pdftotext > /dev/null 2>&1") != 0)
        return {};
    const std::filesystem::path rtf(Rtf);
    const std::string pdf = Folder + "/" + rtf.stem().string() + ".pdf";
    std::filesystem::remove(pdf);
    std::system(("soffice -env:UserInstallation=file://" + Folder + "/office --headless --convert-to pdf --outdir '" +
                 Folder + "' '" + Rtf + "' > /dev/null 2>&1").c_str());
    std::vector<std::string> pages;
    std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    for (size_t at = 0; at <= text.size();) {
        const size_t end = text.find('\f', at);
        pages.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}

class ReportOutput : public test::TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        FFonts = ScreenFonts();
        InstallQtScreenFonts();
        Window = test::StartMainWindow("");
        Window->resize(1100, 760);
        Window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        Window->RemoveLinks();
        Window.reset();
        test::TakeBackProgramDialogs();
        SetScreenFonts(FFonts);
        TProjectFixture::TearDown();
    }
    static void WithModal(const std::function<void(QWidget*)>& Act, const std::function<void()>& Open)
    {
        test::WithModalDialog(Act, Open, 5000);
    }
    void Shot(QWidget* Of, const QString& Name) const
    {
        const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
        QApplication::processEvents();
        Of->grab().save((folder.isEmpty() ? Scratch.path() : folder) + "/report-output-" + Name + ".png");
    }
    // The shipped three-storey frame (15 bars), opened through the menu.
    void OpenTheExample(TScriptedFileDialogs& Files)
    {
        Files.Choose(VELTRIK_DATA "/examples/three-storey-frame.hqx");
        Window->MenuClick("ID_12902");
        ASSERT_EQ(BarCount, 15);
    }
    // The analysis run from the menu, its dialog confirmed.
    void Analyse()
    {
        WithModal([](QWidget* d) {
            ASSERT_NE(d, nullptr);
            if (auto* ok = d->findChild<QPushButton*>("Button1"))
                QTest::mouseClick(ok, Qt::LeftButton);
        }, [this] { Window->MenuClick("ID_13301"); });
        ASSERT_TRUE(ResultsAvailable);
    }
    // The preview window's pages as a PDF, and the number of pages it shows.
    void PdfOfPreview(QWidget* Preview, const std::string& File, const QString& Name)
    {
        auto* form = dynamic_cast<TPreviewForm*>(Preview);
        ASSERT_NE(form, nullptr) << (Preview ? Preview->objectName().toStdString() : std::string("no window"));
        Shot(form, Name);
        form->ExportPdfTo(File);
    }

    std::unique_ptr<TMainform> Window;
    TRecordingMessageUi Messages;
    QTemporaryDir Scratch;

private:
    std::vector<std::string> FFonts;
};

TEST_F(ReportOutput, RtfPreviewRtfAndPdfInOneRunWithoutAPrinter)
{
    TScriptedFileDialogs files;
    ASSERT_NO_FATAL_FAILURE(OpenTheExample(files));
    const int32_t combinations = CurrentCombinaties->Count();
    ASSERT_GT(combinations, 3);
    ASSERT_NO_FATAL_FAILURE(Analyse());

    // The documents go beside the screenshots when those are kept, to be looked at.
    const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    const std::string dir = (shots.isEmpty() ? Scratch.path() : shots).toStdString() + "/";
    for (const char* name : {"first.rtf", "second.rtf"})
        std::filesystem::remove(dir + name);
    WithModal([&](QWidget* w) {
        auto* d = qobject_cast<TDlgPrint_Halbek*>(w);
        ASSERT_NE(d, nullptr);
        // The dialog opens on something to print, in fonts the system has.
        EXPECT_GT(d->findChild<QComboBox*>("FontBox")->count(), 0);
        EXPECT_TRUE(d->findChild<QCheckBox*>("CheckBox15")->isChecked());
        EXPECT_TRUE(d->findChild<QCheckBox*>("CheckBox2")->isChecked());
        // The report's diagrams are drawn as the screen draws them, value labels included.
        EXPECT_EQ(d->Work().PlotSettings.Bytes, PlotOptions.Bytes);
        d->findChild<QCheckBox*>("CheckBox18")->setChecked(true); // the load descent as well
        Shot(d, "print-dialog");

        files.Choose(dir + "first.rtf", 1);
        d->ExportRtf();
        WithModal([&](QWidget* p) { PdfOfPreview(p, dir + "report.pdf", "report-preview"); }, [d] { d->Preview(); });
        files.Choose(dir + "second.rtf", 1);
        d->ExportRtf();
        d->Print(); // no printer: the dialog's print offers a file, the stand-in cancels
    }, [this] { Window->MenuClick("ID_12915"); });

    // "Vb": the active window's page, shown and saved as PDF, with no printer.
    WithModal([&](QWidget* p) { PdfOfPreview(p, dir + "window.pdf", "window-preview"); },
              [this] { Window->Button("ToolButton16")->click(); });

    EXPECT_EQ(CurrentCombinaties->Count(), combinations);
    for (const auto& m : Messages.Shown)
        ADD_FAILURE() << "message: " << m.Text;
    for (const char* pdf : {"report.pdf", "window.pdf"})
        EXPECT_GT(std::filesystem::file_size(dir + pdf), 1000u) << pdf;
    for (const char* name : {"first.rtf", "second.rtf"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(dir + name));
        if (!HasIndependentRtfReader())
            continue;
        const std::string text = IndependentRtfText(dir + name);
        // Every combination of the example by name, in the combination table.
        for (int32_t i = 1; i <= combinations; ++i)
            EXPECT_NE(text.find(CurrentCombinaties->GetCombination(i)->Name), std::string::npos) << i;
    }
    if (!HasIndependentRtfReader())
        GTEST_SKIP() << "unrtf is not installed: the RTF was not read back independently";
}


// The whole report of the example, every part chosen, as RTF and laid out by a word processor, the way the
// engineer reads it before he signs: no heading stands alone at the foot of a page, and a table begins on the
// page of its heading with its column captions.
TEST_F(ReportOutput, HeadingsStayWithWhatFollowsThemOnThePage)
{
    TScriptedFileDialogs files;
    ASSERT_NO_FATAL_FAILURE(OpenTheExample(files));
    ASSERT_NO_FATAL_FAILURE(Analyse());
    // Laid out for the system's printer, as in the program.
    TQtPrinter printer;
    IPrinter* previous = SetPrinter(&printer);
    const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    const std::string dir = (shots.isEmpty() ? Scratch.path() : shots).toStdString();
    const std::string rtf = dir + "/whole.rtf";
    std::filesystem::remove(rtf);
    WithModal([&](QWidget* w) {
        auto* d = qobject_cast<TDlgPrint_Halbek*>(w);
        ASSERT_NE(d, nullptr);
        for (const char* box : {"CheckBox15", "CheckBox1", "CheckBox25", "CheckBox2", "CheckBox18", "CheckBox3",
                                "CheckBox5", "CheckBox6", "CheckBox8", "CheckBox9"})
            if (auto* b = d->findChild<QCheckBox*>(box); b && b->isEnabled())
                b->setChecked(true);
        // Normal force and moment diagrams of the first series and of the first ultimate combination.
        for (const int32_t q : {5, 8}) {
            d->ChooseQuantity(q);
            auto* list = d->findChild<QListWidget*>("CheckListBox2");
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < list->count(); ++i)
                if (i == 0 || list->item(i)->text() == "ULS 1")
                    list->item(i)->setCheckState(Qt::Checked);
        }
        files.Choose(rtf, 1);
        d->ExportRtf();
        WithModal([&](QWidget* p) { PdfOfPreview(p, dir + "/whole-printed.pdf", "whole-preview"); },
                  [d] { d->Preview(); });
    }, [this] { Window->MenuClick("ID_12915"); });
    SetPrinter(previous);
    for (const auto& m : Messages.Shown)
        ADD_FAILURE() << "message: " << m.Text;
    ASSERT_TRUE(std::filesystem::exists(rtf));

    // The printed quantities say which structure they leave out, in a sentence wider than the page: it goes on
    // on the next line instead of running off the paper.
    std::vector<std::string> leftOut;
    TEstimateGrid grid;
    CollectQuantityEstimate(1, grid, {true}, ReportProject(), &leftOut);
    ASSERT_EQ(leftOut.size(), 1u);
    if (std::system("command -v pdftotext > /dev/null 2>&1") == 0) {
        const auto words = [](const std::string& Text) {
            std::string out;
            std::istringstream in(Text);
            for (std::string w; in >> w;)
                out += (out.empty() ? "" : " ") + w;
            return out;
        };
        const std::string printed = words(CommandOutput("pdftotext '" + dir + "/whole-printed.pdf' - 2>/dev/null"));
        // Pages whose text a PDF reader cannot read say nothing of how it is laid out.
        if (printed.find(GetLanguageText(0, 629, CurrentLanguage)) != std::string::npos)
            EXPECT_NE(printed.find(words(leftOut[0])), std::string::npos) << printed;
    }

    const std::vector<std::string> pages = LaidOutPages(rtf, Scratch.path().toStdString());
    if (pages.empty())
        GTEST_SKIP() << "no word processor to lay the RTF out (soffice, pdftotext)";
    // No page ends in a heading or in the line that heads a table: its last line above the footer's version
    // line is none of theirs.
    const auto text = [](int n) { return GetLanguageText(0, n, CurrentLanguage); };
    const std::string structure = ReportProject().Info(1).Name + ": ";
    const std::vector<std::string> headings{structure + text(233), structure + GetLanguageText(701, 0, CurrentLanguage),
                                            text(7504) + " - ", text(610), text(611), text(612), text(20452)};
    for (size_t p = 0; p < pages.size(); ++p) {
        std::vector<std::string> lines;
        std::string line;
        for (std::istringstream in(pages[p]); std::getline(in, line);)
            if (line.find_first_not_of(' ') != std::string::npos)
                lines.push_back(line.substr(line.find_first_not_of(' ')));
        ASSERT_GE(lines.size(), 2u) << "page " << p + 1;
        const std::string& last = lines[lines.size() - 2];
        for (const std::string& h : headings)
            EXPECT_NE(last.rfind(h, 0), 0u) << "page " << p + 1 << " ends in the heading \"" << last << "\"";
    }
    // The combinations' table begins on the page of its heading, under its column captions.
    const std::string combinations = text(233);
    bool tableSeen = false;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::string& page = pages[p];
        const size_t heading = page.find(": " + combinations);
        if (heading == std::string::npos)
            continue;
        tableSeen = true;
        // The column captions and the first combination follow the heading on its page.
        const size_t captions = page.find(text(629), heading);
        EXPECT_NE(captions, std::string::npos);
        const std::string first = CurrentCombinaties->GetCombination(1)->Name;
        EXPECT_NE(page.find(first, captions == std::string::npos ? heading : captions), std::string::npos);
    }
    EXPECT_TRUE(tableSeen);
}

} // namespace
} // namespace veltrik
