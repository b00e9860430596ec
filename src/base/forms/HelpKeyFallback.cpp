#include "base/forms/HelpKeyFallback.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "base/ContextHelp.h"
#include "base/LanguageTable.h"

namespace veltrik {

namespace {

bool IsHelpKey(const QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(Event);
    return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;
}

// The window whose help F1 in Window asks for: a list that drops down from a field belongs to the window of
// that field.
const QWidget* HelpWindowOf(const QWidget* Window)
{
    while (Window->windowType() == Qt::Popup && Window->parentWidget())
        Window = Window->parentWidget()->window();
    return Window;
}

// Sees F1 as it reaches a window, the last stop of a key that nothing below took: the window is given the key
// with its own filters and handlers first, and when neither took it nor asked for help, its page opens.
class THelpKeyFallback : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event == FResending || !IsHelpKey(Event) || !Watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(Watched);
        if (!window->isWindow())
            return false;
        const unsigned asked = HelpRequestCount();
        QPointer<QWidget> alive(window);
        Event->accept();
        QEvent* const outer = FResending;
        FResending = Event;
        const bool delivered = QCoreApplication::sendEvent(window, Event);
        FResending = outer;
        const bool answered = (delivered && Event->isAccepted()) || HelpRequestCount() != asked;
        if (!answered && alive)
            ShowHelpFor(HelpWindowOf(alive)->objectName().toStdString(), CurrentLanguage);
        Event->accept();
        return true;
    }

private:
    // The key being handed to its window (F1 in a box that window opens meanwhile is another key).
    QEvent* FResending = nullptr;
};

QPointer<THelpKeyFallback>& Filter()
{
    static QPointer<THelpKeyFallback> filter;
    return filter;
}

} // namespace

void InstallHelpKeyFallback()
{
    if (Filter() || !qApp)
        return;
    Filter() = new THelpKeyFallback(qApp);
    qApp->installEventFilter(Filter());
}

void RemoveHelpKeyFallback()
{
    if (!Filter())
        return;
    qApp->removeEventFilter(Filter());
    delete Filter();
}

} // namespace veltrik
