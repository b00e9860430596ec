#pragma once
// Answering the modal windows a menu command shows inside its own event loops, which the test cannot step
// in between: a timer looks for each as it comes while the command runs.

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace veltrik::test {

// Runs Command while a timer looks every 20 ms for the modal window on top and hands each new one to Answer
// once. One still there Patience looks after it was answered is cancelled: a window that stays after its
// answer would hold the test.
inline void AnswerModalWindows(const std::function<void()>& Command, const std::function<void(QWidget*)>& Answer,
                               int Patience)
{
    QPointer<QWidget> last;
    int waited = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (w == last) {
            if (++waited > Patience)
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
            return;
        }
        last = w;
        waited = 0;
        Answer(w);
    });
    poll.start();
    Command();
    QApplication::processEvents();
    poll.stop();
}

// Runs Command and confirms every dialog it shows with its OK button ("Button1"), in the order they come;
// Look sees each one first. The names of the dialogs, in that order; one without an OK button is cancelled
// and named with a leading "!". A dialog that stays after its OK is cancelled after 5 s.
inline std::vector<std::string> ConfirmEveryDialog(const std::function<void()>& Command,
                                                   const std::function<void(QWidget*)>& Look = nullptr)
{
    std::vector<std::string> names;
    AnswerModalWindows(
        Command,
        [&](QWidget* w) {
            auto* ok = w->findChild<QPushButton*>("Button1");
            names.push_back((ok ? "" : "!") + w->objectName().toStdString());
            if (Look)
                Look(w);
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        },
        250);
    return names;
}

} // namespace veltrik::test
