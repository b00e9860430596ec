// Veltrik: start-up. Until the main window of the program is built, an empty window stands in its place;
// the start-up already reads the preferences (writing the defaults on a first start), opens the project
// named on the command line (the restart after a change of the preferences passes one), writes the
// preferences at the end and restarts the program when a preference command asked for it.

#include <QApplication>
#include <QMainWindow>

#include "analysis/TResultaten.h"
#include "analysis/forms/TStatusRekenhartForm.h"
#include "base/LanguageTable.h"
#include "base/TPrintPreviewBox.h"
#include "base/forms/TPreviewForm.h"
#include "files/FileCommandSettings.h"
#include "files/OpenCommands.h"
#include "files/PreferenceCommands.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/SaveCommands.h"
#include "files/forms/TDlgID_10000.h"
#include "files/forms/TDlgID_202_Halbek.h"
#include "files/forms/TInlezenBestandHqDlg.h"
#include "files/forms/TQtFileDialogs.h"
#include "model/FileState.h"
#include "model/StructureModel.h"
#include "platform/FileDialogs.h"
#include "platform/PreferenceFolder.h"
#include "platform/Process.h"
#include "project/TGeometryCollection.h"
#include "platform/forms/QtDesktop.h"
#include "platform/forms/QtMessageUi.h"
#include "platform/forms/QtPrinter.h"
#include "platform/forms/QtRunMonitor.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veltrik");
    veltrik::TQtMessageUi messageUi;
    veltrik::SetMessageUi(&messageUi);
    veltrik::TQtRunMonitor runMonitor;
    veltrik::SetRunMonitor(&runMonitor);
    veltrik::TQtDesktop desktop;
    veltrik::SetDesktop(&desktop);
    veltrik::TQtPrinter printer;
    veltrik::SetPrinter(&printer);
    veltrik::TQtStatusWindowMaker statusWindows;
    veltrik::SetStatusWindowMaker(&statusWindows);
    veltrik::InstallPreviewWindow();
    veltrik::InstallUnitsDialog();
    veltrik::InitPreferenceFolder();
    veltrik::TQtFileDialogs fileDialogs;
    veltrik::SetFileDialogs(&fileDialogs);
    veltrik::InstallSaveChangesDialog();
    veltrik::InstallProjectReadProgressWindow();
    veltrik::ReadFileCommandSettings();
    veltrik::LanguageTableFileName = veltrik::DefaultLanguageTableFileName();
    veltrik::LoadLanguageTable();
    veltrik::InitializeStructureModel();
    veltrik::InitializeModelResults();
    veltrik::InitPreferencesFileName();
    veltrik::ReadPreferencesFile();
    veltrik::InitProjectStructures();
    veltrik::RemoveSaveLeftovers("");

    QMainWindow window;
    window.setObjectName("Mainform");
    window.setWindowTitle("Veltrik");
    window.resize(1024, 700);
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        veltrik::CurrentFileName = arguments.at(1).toStdString();
        veltrik::LoadCurrentProjectFile();
    }
    const int result = QApplication::exec();
    veltrik::WritePreferencesFile();
    veltrik::RunPendingPreferenceRestart(veltrik::StartDetached);
    veltrik::FreeProjectStructures();
    veltrik::FinalizeModelResults();
    veltrik::FinalizeStructureModel();
    veltrik::SetFileDialogs(nullptr);
    veltrik::ClearPreferenceFolder();
    veltrik::SetPreviewWindowShow(nullptr);
    veltrik::SetPrinter(nullptr);
    veltrik::SetStatusWindowMaker(nullptr);
    veltrik::SetDesktop(nullptr);
    veltrik::SetRunMonitor(nullptr);
    veltrik::SetMessageUi(nullptr);
    return result;
}
