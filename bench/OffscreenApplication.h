#pragma once
// The application object of the benches that drive windows, on the offscreen platform.

#include <QApplication>
#include <QByteArray>

inline QApplication& OffscreenApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own globals go before the static objects of this program are destroyed, and
    // an application object destroyed after them crashes the program on exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
