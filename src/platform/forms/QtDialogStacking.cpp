#include "platform/forms/QtDialogStacking.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace veltrik {

namespace {

// The property that marks a window that goes with the dialogs.
constexpr char kGoesWithTheDialogs[] = "GoesWithTheDialogs";

// What a modal window had of its own before it was put above a floating window.
struct TOwnStacking {
    QPointer<QWidget> Window;
    QPointer<QWindow> TransientParent;
    Qt::WindowFlags Flags;
};

struct TStackingState {
    // The program's windows in the order they last showed, the newest last.
    std::vector<QPointer<QWidget>> ShowOrder;
    std::vector<TOwnStacking> Changed;
};

TStackingState& State()
{
    static TStackingState state;
    return state;
}

// Menus, tips and the desktop are no windows a dialog belongs to or above.
bool IsOrdinaryWindow(const QWidget* W)
{
    if (!W || !W->isWindow())
        return false;
    switch (W->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

bool IsModalWindow(const QWidget* W)
{
    return W->isModal() || W->testAttribute(Qt::WA_ShowModal);
}

Qt::WindowFlags FlagsInForce(const QWidget* W)
{
    return W->windowHandle() ? W->windowHandle()->flags() : W->windowFlags();
}

bool HasOwner(const QWidget* W)
{
    return W->parentWidget() || (W->windowHandle() && W->windowHandle()->transientParent());
}

// The visible ordinary windows, the newest shown last; windows shown before the order was kept count as
// older than all others.
std::vector<QWidget*> VisibleWindowsOldestFirst()
{
    std::vector<QPointer<QWidget>>& order = State().ShowOrder;
    order.erase(std::remove_if(order.begin(), order.end(), [](const QPointer<QWidget>& w) { return !w; }),
                order.end());
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && IsOrdinaryWindow(w) &&
            std::find(order.begin(), order.end(), w) == order.end())
            windows.push_back(w);
    for (const QPointer<QWidget>& w : order)
        if (w->isVisible() && IsOrdinaryWindow(w))
            windows.push_back(w);
    return windows;
}

// Whether Window belongs to Owner, directly or through its own owners (the help window of a modal dialog
// does). A window never goes above one it owns: the two would each stack above the other.
bool BelongsTo(const QWidget* Window, const QWidget* Owner)
{
    constexpr int kDeepestOwners = 64; // a bound, should the owners ever go round in a circle
    int depth = 0;
    for (const QWidget* w = Window->parentWidget(); w && depth < kDeepestOwners; w = w->parentWidget(), ++depth)
        if (w == Owner)
            return true;
    const QWindow* owner = Owner->windowHandle();
    if (!owner || !Window->windowHandle())
        return false;
    depth = 0;
    for (const QWindow* w = Window->windowHandle()->transientParent(); w && depth < kDeepestOwners;
         w = w->transientParent(), ++depth)
        if (w == owner)
            return true;
    return false;
}

// While a floating window is up: the newest visible floating or modal window other than Except and the
// windows Except owns.
QWidget* NewestOwner(const QWidget* Except)
{
    const std::vector<QWidget*> windows = VisibleWindowsOldestFirst();
    const bool floating = std::any_of(windows.begin(), windows.end(),
                                      [Except](QWidget* w) { return w != Except && FloatsAboveOtherWindows(w); });
    if (!floating)
        return nullptr;
    for (auto at = windows.rbegin(); at != windows.rend(); ++at)
        if (*at != Except && (FloatsAboveOtherWindows(*at) || IsModalWindow(*at)) && !(Except && BelongsTo(*at, Except)))
            return *at;
    return nullptr;
}

void Forget(QWidget* W)
{
    std::vector<QPointer<QWidget>>& order = State().ShowOrder;
    order.erase(std::remove_if(order.begin(), order.end(),
                               [W](const QPointer<QWidget>& w) { return !w || w == W; }),
                order.end());
}

void PutAbove(QWidget* W, QWidget* Owner)
{
    QWindow* handle = W->windowHandle();
    QWindow* owner = Owner->windowHandle();
    if (!handle || !owner)
        return;
    std::vector<TOwnStacking>& changed = State().Changed;
    const auto known = std::find_if(changed.begin(), changed.end(), [W](const TOwnStacking& c) { return c.Window == W; });
    if (known == changed.end())
        changed.push_back({W, handle->transientParent(), handle->flags()});
    handle->setTransientParent(owner);
    // Where the owner stays on top of other windows, its dialog must too: not every window manager
    // lifts a transient into its owner's layer.
    if (owner->flags() & Qt::WindowStaysOnTopHint)
        handle->setFlags(handle->flags() | Qt::WindowStaysOnTopHint);
    W->raise();
    // Granted once the window is mapped: the window manager may not give a new window the focus itself.
    W->activateWindow();
}

void PutBack(QWidget* W)
{
    std::vector<TOwnStacking>& changed = State().Changed;
    const auto known = std::find_if(changed.begin(), changed.end(), [W](const TOwnStacking& c) { return c.Window == W; });
    if (known == changed.end())
        return;
    if (QWindow* handle = W->windowHandle()) {
        handle->setTransientParent(known->TransientParent);
        handle->setFlags(known->Flags);
    }
    changed.erase(known);
}

class TStackingFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type type = Event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || !Watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(Watched);
        if (!IsOrdinaryWindow(w))
            return false;
        if (type == QEvent::Hide) {
            Forget(w);
            PutBack(w);
            return false;
        }
        // The show event comes before the window is mapped: owner and flags still reach the window manager.
        Forget(w);
        State().ShowOrder.emplace_back(w);
        if (!IsModalWindow(w))
            return false;
        if (QWidget* owner = NewestOwner(w))
            PutAbove(w, owner);
        return false;
    }
};

QPointer<TStackingFilter>& Filter()
{
    static QPointer<TStackingFilter> filter;
    return filter;
}

} // namespace

void InstallDialogStacking()
{
    if (Filter() || !qApp)
        return;
    Filter() = new TStackingFilter(qApp);
    qApp->installEventFilter(Filter());
}

void RemoveDialogStacking()
{
    if (!Filter())
        return;
    qApp->removeEventFilter(Filter());
    delete Filter();
    State() = TStackingState{};
}

bool FloatsAboveOtherWindows(const QWidget* Window)
{
    if (!IsOrdinaryWindow(Window) || !Window->isVisible() || Window->property(kGoesWithTheDialogs).toBool())
        return false;
    if (FlagsInForce(Window) & Qt::WindowStaysOnTopHint)
        return true;
    switch (Window->windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::Drawer:
    case Qt::SplashScreen:
        return !HasOwner(Window);
    default:
        return false;
    }
}

void LetGoWithTheDialogs(QWidget* Window)
{
    Window->setProperty(kGoesWithTheDialogs, true);
}

QWidget* DialogOwnerWindow()
{
    if (QWidget* owner = NewestOwner(nullptr))
        return owner;
    // A modal window takes every input of the program: what it asks belongs above it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

TWindowSteppedAside::TWindowSteppedAside(QWidget* Window) : FWindow(Window), FWasVisible(Window && Window->isVisible())
{
    if (FWasVisible)
        // QWidget's own hide: a dialog's hide would also end the event loop of its modal showing.
        FWindow->QWidget::setVisible(false);
}

TWindowSteppedAside::~TWindowSteppedAside()
{
    if (!FWindow || !FWasVisible)
        return;
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
}

} // namespace veltrik
