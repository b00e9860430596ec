#include "platform/forms/QtTitleFit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

namespace veltrik {

namespace {

// Room the window manager's frame takes beside the title: its buttons and margins.
constexpr int kTitleBarRoom = 160;

// A message box sizes itself to its text as it shows, and fixes that size: a title longer than its text
// ("Assistant: two-post frame with cantilevers" over "Cancel the assistant?") is widened through its row of
// buttons, which the box's own sizing then takes as the least width of its contents.
void FitMessageBoxTitle(QMessageBox& Box, int Needed, bool Showing)
{
    auto* buttons = Box.findChild<QDialogButtonBox*>();
    if (!buttons)
        return;
    const QMargins margins = Box.layout() ? Box.layout()->contentsMargins() : QMargins();
    buttons->setMinimumWidth(std::max(buttons->minimumWidth(), Needed - margins.left() - margins.right()));
    // Shown already, with its size fixed: a new title widens it at once.
    if (!Showing && Box.width() < Needed)
        Box.setFixedWidth(Needed);
}

// Showing: the window is about to show (else its title changed while it shows).
void FitTitle(QWidget& Window, bool Showing)
{
    if (Window.windowTitle().isEmpty())
        return;
    const int needed = TitleWidth(Window);
    if (auto* box = qobject_cast<QMessageBox*>(&Window)) {
        FitMessageBoxTitle(*box, needed, Showing);
        return;
    }
    // A dialog of a fixed width keeps it.
    if (Window.minimumWidth() >= needed || Window.maximumWidth() < needed)
        return;
    Window.setMinimumWidth(needed);
}

class TTitleFit : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type type = Event->type();
        if ((type == QEvent::Show || type == QEvent::WindowTitleChange) && Watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(Watched);
            if (window->isWindow() && qobject_cast<QDialog*>(window) && (type == QEvent::Show || window->isVisible()))
                FitTitle(*window, type == QEvent::Show);
        }
        return false;
    }
};

QPointer<TTitleFit>& Installed()
{
    static QPointer<TTitleFit> fit;
    return fit;
}

} // namespace

int TitleWidth(const QWidget& Window)
{
    QFont title = Window.font();
    title.setBold(true);
    // The title bar shows the program's name after the window's own title ("... \u2014 Halbek"), as the
    // platform adds it to every title once the program has a display name of its own.
    QString shown = Window.windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (program != QCoreApplication::applicationName() && !shown.endsWith(program))
        shown += QStringLiteral(" \u2014 ") + program;
    return QFontMetrics(title).horizontalAdvance(shown) + kTitleBarRoom;
}

void InstallTitleFit()
{
    if (Installed() || !qApp)
        return;
    Installed() = new TTitleFit;
    qApp->installEventFilter(Installed());
}

void RemoveTitleFit()
{
    delete Installed().data();
}

} // namespace veltrik
