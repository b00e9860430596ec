#include "mainwindow/forms/TGreyCommandKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <QWindow>

#include <string>

#include "base/forms/EnabledWithReason.h"
#include "platform/Messages.h"

namespace veltrik {

TGreyCommandKeys::TGreyCommandKeys(QWidget* Window, std::function<void()> Refresh)
    : QObject(Window), FWindow(Window), FRefresh(std::move(Refresh))
{
    QApplication::instance()->installEventFilter(this);
}

bool TGreyCommandKeys::ForWindow(QObject* Watched) const
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    if (auto* window = qobject_cast<QWindow*>(Watched))
        return window == FWindow->windowHandle();
    auto* widget = qobject_cast<QWidget*>(Watched);
    return widget && widget->window() == FWindow && FWindow->isEnabled();
}

bool TGreyCommandKeys::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type type = Event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !ForWindow(Watched))
        return false;
    auto* key = static_cast<QKeyEvent*>(Event);
    if (key->isAutoRepeat() || key->key() == Qt::Key_unknown || key->key() == Qt::Key_Control ||
        key->key() == Qt::Key_Shift || key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta)
        return false;
    // The look-up of the shortcuts comes after this: it finds the states the model gives now.
    if (type == QEvent::ShortcutOverride) {
        if (FRefresh)
            FRefresh();
        return false;
    }
    // A key that reaches a window as a plain key press matched no enabled command. A grey command
    // with this key that gives a reason says it.
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : FWindow->findChildren<QAction*>()) {
        if (action->shortcut() != pressed || action->isEnabled())
            continue;
        const std::string reason = GreyReason(action);
        if (reason.empty())
            continue;
        std::string caption = action->text().remove('&').toStdString();
        ShowMessageBox(reason, caption.empty() ? "Veltrik" : caption, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return true;
    }
    return false;
}

} // namespace veltrik
