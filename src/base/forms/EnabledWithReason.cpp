#include "base/forms/EnabledWithReason.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace veltrik {

namespace {

// The tip a control had before a reason was put on it.
constexpr char kPlainTipProperty[] = "veltrikPlainTip";

// A click on a grey control that says why it is grey shows that reason at once: the tip alone comes only
// once the pointer rests on the control.
class TReasonOnClick : public QObject {
public:
    explicit TReasonOnClick(QWidget* Control) : QObject(Control) { Control->installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* control = qobject_cast<QWidget*>(Watched);
        if (Event->type() != QEvent::MouseButtonRelease || !control || control->isEnabled() ||
            control->statusTip().isEmpty())
            return false;
        QToolTip::showText(static_cast<QMouseEvent*>(Event)->globalPosition().toPoint(), control->toolTip(), control);
        return false;
    }
};

void ApplyTip(QWidget* Control)
{
    const QString plain = Control->property(kPlainTipProperty).toString();
    const QString reason = Control->statusTip();
    Control->setToolTip(reason.isEmpty() ? plain : plain.isEmpty() ? reason : plain + "\n" + reason);
}

} // namespace

void SetEnabledWithReason(QWidget* Control, bool Enabled, const std::string& Reason)
{
    if (!Control)
        return;
    if (!Control->property(kPlainTipProperty).isValid()) {
        Control->setProperty(kPlainTipProperty, Control->toolTip());
        new TReasonOnClick(Control);
    }
    Control->setEnabled(Enabled);
    Control->setStatusTip(Enabled ? QString() : QString::fromStdString(Reason));
    ApplyTip(Control);
}

void SetEnabledWithReason(QAction* Item, bool Enabled, const std::string& Reason)
{
    if (!Item)
        return;
    Item->setEnabled(Enabled);
    const QString reason = Enabled ? QString() : QString::fromStdString(Reason);
    Item->setToolTip(reason);
    Item->setStatusTip(reason);
}

void SetPlainTip(QWidget* Control, const QString& Tip)
{
    if (!Control)
        return;
    if (!Control->property(kPlainTipProperty).isValid()) {
        Control->setToolTip(Tip);
        return;
    }
    Control->setProperty(kPlainTipProperty, Tip);
    ApplyTip(Control);
}

std::string GreyReason(const QWidget* Control)
{
    return Control && !Control->isEnabled() ? Control->statusTip().toStdString() : std::string();
}

std::string GreyReason(const QAction* Item)
{
    return Item && !Item->isEnabled() ? Item->statusTip().toStdString() : std::string();
}

} // namespace veltrik
