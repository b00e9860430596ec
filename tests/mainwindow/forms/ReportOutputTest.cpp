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
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "ProgramDialogStandIns.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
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
#include "project/TGeometryCollection.h"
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
    files.Choose(VELTRIK_DATA "/examples/three-storey-frame.hqx");
    Window->MenuClick("ID_12902");
    ASSERT_EQ(BarCount, 15);
    const int32_t combinations = CurrentCombinaties->Count();
    ASSERT_GT(combinations, 3);
    WithModal([](QWidget* d) {
        ASSERT_NE(d, nullptr);
        if (auto* ok = d->findChild<QPushButton*>("Button1"))
            QTest::mouseClick(ok, Qt::LeftButton);
    }, [this] { Window->MenuClick("ID_13301"); });
    ASSERT_TRUE(ResultsAvailable);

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

} // namespace
} // namespace veltrik
