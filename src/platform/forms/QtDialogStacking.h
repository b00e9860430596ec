#pragma once
// Dialogs above the windows that float over the program. A progress window stays on top of the other
// windows, and a window without an owner floats above the windows of its program; a message, a question
// or any modal dialog that a run opens while such a window is up would otherwise open underneath it, and
// the program would wait for an answer that nobody can see. While a floating window is up, every modal
// window that shows becomes a transient of the newest floating or modal window (the window managers keep
// a transient above its owner), stays on top where that window does, is raised and gets the keyboard focus.
// Hidden again, it gets its own owner and flags back.

#include <QPointer>
#include <QWidget>

namespace veltrik {

// Installs the application-wide stacking (once; the program does at start-up).
void InstallDialogStacking();
void RemoveDialogStacking();

// A visible window that floats above the program's ordinary windows: one that stays on top, or a
// dialog or tool window without an owner of its own (the window managers keep those above every
// window of their program). A window that goes with the dialogs never does.
bool FloatsAboveOtherWindows(const QWidget* Window);

// Marks Window as one that goes with the modal dialogs of its own accord, owned by the dialog on top and
// staying on top with it (the help window): it is no window of its own to put dialogs above, and no message
// box becomes its own (the two would each own the other).
void LetGoWithTheDialogs(QWidget* Window);

// The window a new message box or question belongs to: while a floating window is up, the newest
// visible floating or modal window; otherwise the modal window on top, else the active window while it
// shows, else none.
QWidget* DialogOwnerWindow();

// Hides a window for its own life and shows it again, raised and active, when it ends: a window that
// steps aside while another one runs. A modal dialog keeps its own event loop meanwhile (hiding it the
// usual way would end that loop and close it behind the user's back).
class TWindowSteppedAside {
public:
    explicit TWindowSteppedAside(QWidget* Window);
    ~TWindowSteppedAside();
    TWindowSteppedAside(const TWindowSteppedAside&) = delete;
    TWindowSteppedAside& operator=(const TWindowSteppedAside&) = delete;

private:
    QPointer<QWidget> FWindow;
    bool FWasVisible = false;
};

} // namespace veltrik
