#include "mainwindow/forms/TKeyboardActivation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace veltrik {

TKeyboardActivation::TKeyboardActivation(QWidget* Window) : QObject(Window), FWindow(Window)
{
    QApplication::instance()->installEventFilter(this);
}

bool TKeyboardActivation::eventFilter(QObject* Watched, QEvent* Event)
{
    // The toolkit asks the receiver of a key whether it overrides a shortcut before it looks the key up
    // among the shortcuts: the window is made active here, in time for that look-up.
    if (Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress)
        return false;
    if (QApplication::activeWindow() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false; // the toolkit knows where the keyboard is
    QWidget* receiver = qobject_cast<QWidget*>(Watched);
    if (auto* window = qobject_cast<QWindow*>(Watched); window && window == FWindow->windowHandle())
        receiver = FWindow;
    if (!receiver || receiver->window() != FWindow || !FWindow->isVisible() || !FWindow->isEnabled())
        return false;
    QApplication::setActiveWindow(FWindow);
    return false;
}

} // namespace veltrik
