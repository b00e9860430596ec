// Veltrik: start-up. A second start with a file name and "/TEKLA" first offers the file to a running
// copy and ends when one takes it. Otherwise the program makes its main window, shows the splash (which
// waits for the language at a first start), reads the language table, the settings and the preferences,
// starts the project's first structure, opens the file named on the command line, and runs until the
// main window closes; then it writes the preferences and restarts when a preference command asked for it.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>

#include <filesystem>

#include "analysis/TResultaten.h"
#include "analysis/forms/TStatusRekenhartForm.h"
#include "analysis/forms/TModalForms.h"
#include "analysis/forms/TBendingLengthForm.h"
#include "base/LanguageTable.h"
#include "base/StandardButtonTexts.h"
#include "base/TPrintPreviewBox.h"
#include "base/forms/HelpKeyFallback.h"
#include "base/forms/TPreviewForm.h"
#include "base/forms/WindowTranslation.h"
#include "codes/SteelSectionRoutinesEN2003.h"
#include "concrete/BarReinforcementValidity.h"
#include "design/forms/TBendingLengthFormInfo.h"
#include "codes/forms/SteelSettingsDialogs.h"
#include "codes/forms/TEC3_2Form.h"
#include "input/forms/InputDialogs.h"
#include "codes/forms/CheckResultDialogs.h"
#include "codes/forms/SteelCheckDialogs.h"
#include "codes/forms/TimberCheckDialogs.h"
#include "files/FileCommandSettings.h"
#include "files/NewModel.h"
#include "files/OpenCommands.h"
#include "files/PreferenceCommands.h"
#include "files/PreferenceDefaults.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "files/forms/TDlgID_10000.h"
#include "files/forms/TDlgID_202_Halbek.h"
#include "analysis/forms/TCalculationHalbekDlg.h"
#include "design/forms/DesignRunWindows.h"
#include "design/forms/TDesignWorkflowDialog.h"
#include "design/forms/TDlgID_5101.h"
#include "design/forms/PreCalculationDialogs.h"
#include "design/forms/TSelectMeestBelastDlg.h"
#include "mainwindow/RtfReport.h"
#include "platform/StandardButtonCaptions.h"
#include "platform/forms/QtDialogStacking.h"
#include "platform/forms/QtTitleFit.h"
#include "platform/forms/QtMetafile.h"
#include "views/forms/ViewClipboardCopyForm.h"
#include "files/forms/TInlezenBestandHqDlg.h"
#include "files/forms/TQtFileDialogs.h"
#include "library/ShippedLibraries.h"
#include "mainwindow/UserLibrarySeeding.h"
#include "analysis/forms/TDlgID_402.h"
#include "input/PlotOptionsEditing.h"
#include "mainwindow/InterProcessCommands.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/StartupState.h"
#include "mainwindow/CodeMenus.h"
#include "files/ReportSettings.h"
#include "mainwindow/forms/TDlgPrint_Halbek.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TMainform.h"
#include "mainwindow/forms/TSplash.h"
#include "model/FileState.h"
#include "model/StructureModel.h"
#include "model/TInstellingen.h"
#include "platform/FileDialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/Process.h"
#include "platform/forms/QtTextCollator.h"
#include "platform/forms/QtDesktop.h"
#include "platform/forms/QtHelpViewer.h"
#include "platform/forms/QtMousePointer.h"
#include "platform/forms/QtMessageUi.h"
#include "platform/forms/QtCanvas.h"
#include "platform/forms/QtPrinter.h"
#include "platform/forms/QtRunMonitor.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"

namespace {

// The longest wait for the language of a first start, so that a splash that cannot be answered (no screen
// input) never holds the program: ten minutes.
constexpr int SplashWaitLimitMs = 10 * 60 * 1000;
// "The file was not found."
constexpr int kFileNotFoundText = 703;

} // namespace

int main(int argc, char* argv[])
{
    using namespace veltrik;
    const TCommandLine line = ParseCommandLine(argc, argv);
    if (line.Tekla) {
        IntegrationMode = true;
        IntegrationStart = true;
        // The window that takes the file brings itself to the front.
        if (HandOverToRunningInstance(line.FileName) > 0)
            return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Veltrik");
    QApplication::setApplicationDisplayName("Halbek");
    // The fonts of the system, numbered: the preferences' defaults and the report's font list read them.
    InstallQtScreenFonts();
    TQtMessageUi messageUi;
    SetMessageUi(&messageUi);
    InstallStandardButtonTexts();
    TQtRunMonitor runMonitor;
    SetRunMonitor(&runMonitor);
    TQtDesktop desktop;
    SetDesktop(&desktop);
    TQtMousePointer mousePointer;
    SetMousePointer(&mousePointer);
    TQtTextCollator collator;
    SetTextCollator(&collator);
    TQtPrinter printer;
    SetPrinter(&printer);
    TQtStatusWindowMaker statusWindows;
    SetStatusWindowMaker(&statusWindows);
    TQtModalForms modalForms;
    SetModalForms(&modalForms);
    // F1, "Help" > "Handleiding..." and the help buttons open the help window.
    TQtHelpViewer helpViewer;
    SetHelpViewer(&helpViewer);
    // F1 in a window that does not answer it itself opens that window's page.
    InstallHelpKeyFallback();
    InstallProgramDialogs();
    // The windows take the chosen language's texts as they first show.
    InstallWindowTranslation();
    // Messages and dialogs of a run open above its progress window, with the keyboard focus.
    InstallDialogStacking();
    // Dialogs show their titles whole.
    InstallTitleFit();
    InitPreferenceFolder();
    TQtFileDialogs fileDialogs;
    SetFileDialogs(&fileDialogs);

    auto window = std::make_unique<TMainform>();
    window->InstallLinks();
    fileDialogs.PreviewPaint = [form = window.get()](TPreviewOpenDialog* Sender) { form->OpenDialog2Paint(Sender); };
    try {
        SeedUserLibraries();
    } catch (const std::exception&) {
        // The connection program's user libraries stay as they are; the program itself does not need them.
    }
    ProgramFileDate = QFileInfo(QApplication::applicationFilePath()).lastModified().date().toString("dd-MM-yyyy").toStdString();

    {
        TSplash splash;
        splash.ID_0->hide();
        splash.show();
        splash.raise();
        splash.ClearReady();
        splash.SelectLanguage(ReadLanguageSetting());
        splash.WaitUntilReady(SplashWaitLimitMs);
        if (CurrentLanguage < 1 || CurrentLanguage > 6)
            CurrentLanguage = lngEnglish;

        ReadFileCommandSettings();
        ReadRtfPageSize();
        LanguageTableFileName = DefaultLanguageTableFileName();
        if (!LoadLanguageTable()) {
            ShowMessage("Translation file (" + LanguageTableFileName + ") cannot be found.");
            return 1;
        }
        InitializeStructureModel();
        InitializeModelResults();
        InitPreferencesFileName();
        ReadDragSetting();
        try {
            ReadPreferencesFile();
        } catch (const std::exception&) {
            // The reader says itself what it cannot read; anything else it meets leaves the defaults in
            // force, and the program starts all the same.
            SetPreferenceDefaults(true);
            ShowMessage("Problem in preferences file.");
        }
        window->ApplyLanguageAndSettings();
        // A missing or damaged standard library is said once; the program works on without it.
        ReportShippedLibraries();
        ReadDesignCodeSetting();
        window->setWindowTitle(MainWindowCaption);
        InitProjectStructures();
        RemoveSaveLeftovers("");
        ResetModelState();
        UpdateStructureCaptions();
        splash.close();
    }

    window->show();
    window->StartCommandServer();
    UpdateMainFormControls();
    if (!line.FileName.empty()) {
        std::error_code ec;
        const std::string named = std::filesystem::absolute(line.FileName, ec).lexically_normal().string();
        if (std::filesystem::is_regular_file(line.FileName, ec)) {
            CurrentFileName = named;
            LoadCurrentProjectFile();
        } else {
            // A name that leads nowhere says so, with the folder it was looked for in.
            ShowMessageBox(GetLanguageText(0, kFileNotFoundText, CurrentLanguage) + "\n" + named, "Veltrik",
                           TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, kFileNotFoundText);
        }
    }
    if (line.Tekla) {
        if (Instellingen)
            Instellingen->SavedFileName.clear();
        ShownResultKind = 7;
        UpdateMainFormControls();
        window->PrepareIntegrationView();
        window->ActivateViewWindow(1);
        ExecuteMenuCommand(131, 4);
    }
    if (line.ZoomAll) {
        ExecuteMenuCommand(131, 4);
        ZoomAllStart = true;
    }
    UpdateMainFormControls();

    const int result = QApplication::exec();
    WritePreferencesFile();
    RunPendingPreferenceRestart(StartDetached);
    FreeProjectStructures();
    window->RemoveLinks();
    window.reset();
    try {
        WriteRtfPageSize();
    } catch (const std::exception&) {
        // The program ends: an ini that cannot be written keeps its old page size.
    }
    FinalizeModelResults();
    FinalizeStructureModel();
    SetFileDialogs(nullptr);
    ClearPreferenceFolder();
    SetPreviewWindowShow(nullptr);
    SetPrinter(nullptr);
    SetStatusWindowMaker(nullptr);
    SetModalForms(nullptr);
    SetHelpViewer(nullptr);
    UninstallTimberCheckDialogs();
    UninstallSteelCheckDialogs();
    SetDesktop(nullptr);
    SetMousePointer(nullptr);
    SetTextCollator(nullptr);
    SetRunMonitor(nullptr);
    SetMessageUi(nullptr);
    SetStandardButtonCaptions({});
    return result;
}
