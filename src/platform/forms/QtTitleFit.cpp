#include "platform/forms/QtTitleFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>

#include <algorithm>

namespace veltrik {

namespace {

// Room the window manager's frame takes beside the title: its buttons and margins.
constexpr int kTitleBarRoom = 160;

void FitTitle(QWidget& Window)
{
    if (Window.windowTitle().isEmpty())
        return;
    const int needed = TitleWidth(Window);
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
                FitTitle(*window);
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
    return QFontMetrics(title).horizontalAdvance(Window.windowTitle()) + kTitleBarRoom;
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
