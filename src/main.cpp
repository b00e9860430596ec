// Veltrik: start-up. Until the main window of the program is built, an empty window stands in its place.

#include <QApplication>
#include <QMainWindow>

#include "base/TPrintPreviewBox.h"
#include "base/forms/TPreviewForm.h"
#include "files/FileCommandSettings.h"
#include "files/forms/TDlgID_10000.h"
#include "files/forms/TDlgID_202_Halbek.h"
#include "files/forms/TInlezenBestandHqDlg.h"
#include "files/forms/TQtFileDialogs.h"
#include "platform/FileDialogs.h"
#include "platform/PreferenceFolder.h"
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
    veltrik::InstallPreviewWindow();
    veltrik::InstallUnitsDialog();
    veltrik::InitPreferenceFolder();
    veltrik::TQtFileDialogs fileDialogs;
    veltrik::SetFileDialogs(&fileDialogs);
    veltrik::InstallSaveChangesDialog();
    veltrik::InstallProjectReadProgressWindow();
    veltrik::ReadFileCommandSettings();

    QMainWindow window;
    window.setObjectName("Mainform");
    window.setWindowTitle("Veltrik");
    window.resize(1024, 700);
    window.show();
    const int result = QApplication::exec();
    veltrik::SetFileDialogs(nullptr);
    veltrik::ClearPreferenceFolder();
    veltrik::SetPreviewWindowShow(nullptr);
    veltrik::SetPrinter(nullptr);
    veltrik::SetDesktop(nullptr);
    veltrik::SetRunMonitor(nullptr);
    veltrik::SetMessageUi(nullptr);
    return result;
}
