#pragma once
// Keys that reach the main window while the toolkit counts no window of the program as active.
//
// The window manager can hand the keyboard back to the main window without the toolkit taking note: when a
// file dialog closes, the main window is given the focus while the modal "reading file" window already
// blocks it, so the toolkit passes the focus on to that window; that window is gone before the hand-over
// completes, and the main window keeps the keyboard without being the active window. Keys then still
// arrive at the main window, but its shortcuts (F9, Ctrl+S, Ctrl+Z) look for the active window and stay
// silent until the user clicks somewhere. A key that arrives is proof that the keyboard is with the main
// window: it becomes the active window before its shortcuts are looked up.

#include <QObject>

class QWidget;

namespace veltrik {

class TKeyboardActivation : public QObject {
public:
    // Watches the key events of the whole program for Window, and lives as long as Window.
    explicit TKeyboardActivation(QWidget* Window);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* FWindow;
};

} // namespace veltrik
