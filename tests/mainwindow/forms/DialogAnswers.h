#pragma once
// Answering the modal windows a menu command shows inside its own event loops, which the test cannot step
// in between: a timer looks for each as it comes while the command runs.

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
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

// Answers W, a modal window of a design run, as an engineer who runs it as it stands: a design dialog's
// "Bereken" on the sections the bars have, the optimiser's start with the sections replaced at once (both
// "Button4"), any other window's OK ("Button1"), or closed. The answer comes after this returns: a run it starts
// shows its own dialogs, which the looking timer must be free to see.
inline void RunEachDesignDialog(QWidget* W)
{
    const std::string name = W->objectName().toStdString();
    const auto click = [](QPushButton* b) {
        if (b)
            QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
    };
    if (name.rfind("q7_Halbek", 0) == 0) {
        if (auto* current = W->findChild<QRadioButton*>("RadioButton1"))
            current->click();
        click(W->findChild<QPushButton*>("Button4"));
    } else if (name == "ID_700") {
        W->findChild<QRadioButton*>("ID_60")->click();
        click(W->findChild<QPushButton*>("Button4"));
    } else if (auto* ok = W->findChild<QPushButton*>("Button1")) {
        click(ok);
    } else if (auto* d = qobject_cast<QDialog*>(W)) {
        QTimer::singleShot(0, d, [d] { d->reject(); });
    }
}

} // namespace veltrik::test
