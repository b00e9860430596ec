// Veltrik: start-up. Until the main window of the program is built, an empty window stands in its place.

#include <QApplication>
#include <QMainWindow>

#include "platform/forms/QtMessageUi.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veltrik");
    veltrik::TQtMessageUi messageUi;
    veltrik::SetMessageUi(&messageUi);

    QMainWindow window;
    window.setObjectName("Mainform");
    window.setWindowTitle("Veltrik");
    window.resize(1024, 700);
    window.show();
    const int result = QApplication::exec();
    veltrik::SetMessageUi(nullptr);
    return result;
}
