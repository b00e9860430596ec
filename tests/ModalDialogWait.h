#pragma once
// Driving a modal dialog that a command opens inside its own event loop: the test cannot step in between,
// so a timer looks for the dialog while the opener runs.

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace veltrik::test {

// Lets Open show a modal dialog and runs Act on it once it is up (waiting through other event loops that
// may run first; a modal window already open, such as the dialog Open belongs to, is not it); a window Act
// left open is cancelled or closed, so that a failing test ends instead of waiting. Act gets nullptr when
// none came within WaitMs, or when Open returned without one.
inline void WithModalDialog(const std::function<void(QWidget*)>& Act, const std::function<void()>& Open, int WaitMs)
{
    constexpr int kPollMs = 20;
    auto* poll = new QTimer;
    auto done = std::make_shared<bool>(false);
    auto waited = std::make_shared<int>(0);
    const int polls = WaitMs / kPollMs;
    QWidget* const before = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, [poll, done, waited, polls, Act, before] {
        if (*done)
            return;
        QWidget* w = QApplication::activeModalWidget();
        if (w == before)
            w = nullptr;
        if (!w && ++*waited < polls)
            return;
        *done = true;
        poll->stop();
        Act(w);
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            d->reject();
        else if (w && w->isVisible())
            w->close();
    });
    poll->start(kPollMs);
    Open();
    QApplication::processEvents();
    if (!*done) {
        *done = true;
        poll->stop();
        Act(nullptr);
    }
    poll->deleteLater();
}

} // namespace veltrik::test
