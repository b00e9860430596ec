// Dialogs above the windows that float over the program: while a progress window (or another window that
// the window managers keep above the program's windows) is up, a modal window that shows becomes its
// transient, stays on top where it does and gets its own owner back when it hides; a message box belongs to
// the window on top; and a window that steps aside for another one comes back, its modal showing intact.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

#include "platform/Messages.h"
#include "platform/forms/QtDialogStacking.h"
#include "platform/forms/QtMessageUi.h"

namespace veltrik {
namespace {

// The program's stacking for one test, with a main window shown.
class DialogStacking : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallDialogStacking();
        Main.setObjectName("Main");
        Main.resize(400, 300);
        Main.show();
        QApplication::processEvents();
    }
    void TearDown() override { RemoveDialogStacking(); }

    static std::unique_ptr<QDialog> Floating(Qt::WindowFlags Flags)
    {
        auto w = std::make_unique<QDialog>(nullptr, Flags);
        w->setObjectName("Floating");
        w->resize(200, 80);
        w->show();
        QApplication::processEvents();
        return w;
    }
    // A modal dialog of the main window, shown (as a question's box shows it) without its own event loop.
    std::unique_ptr<QDialog> ShowModal(QWidget* Parent)
    {
        auto d = std::make_unique<QDialog>(Parent);
        d->setWindowModality(Qt::ApplicationModal);
        d->show();
        QApplication::processEvents();
        return d;
    }

    QWidget Main;
};

struct TFloatingCase {
    const char* Name;
    Qt::WindowFlags Flags;
    bool StaysOnTop;
};

TEST_F(DialogStacking, AModalWindowShownWhileAWindowFloatsOverTheProgramGoesAboveItAndGetsItsOwnerBack)
{
    const TFloatingCase cases[] = {
        {"a progress window that stays on top", Qt::Tool | Qt::WindowStaysOnTopHint, true},
        {"a progress dialog without an owner", Qt::Dialog, false},
        {"a tool window without an owner", Qt::Tool, false},
    };
    for (const TFloatingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<QDialog> progress = Floating(c.Flags);
        ASSERT_TRUE(FloatsAboveOtherWindows(progress.get()));
        const std::unique_ptr<QDialog> box = ShowModal(&Main);
        ASSERT_NE(box->windowHandle(), nullptr);
        EXPECT_EQ(box->windowHandle()->transientParent(), progress->windowHandle());
        EXPECT_EQ(bool(box->windowHandle()->flags() & Qt::WindowStaysOnTopHint), c.StaysOnTop);

        // Hidden, the box is the main window's again and keeps its own flags.
        box->hide();
        QApplication::processEvents();
        EXPECT_EQ(box->windowHandle()->transientParent(), Main.windowHandle());
        EXPECT_FALSE(box->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        progress->hide();
    }
}

TEST_F(DialogStacking, OnlyModalWindowsAreMovedAndOnlyWhileSomethingFloats)
{
    {
        SCOPED_TRACE("nothing floats: the dialog stays with its own owner");
        const std::unique_ptr<QDialog> box = ShowModal(&Main);
        EXPECT_EQ(box->windowHandle()->transientParent(), Main.windowHandle());
        EXPECT_EQ(DialogOwnerWindow(), box.get()) << "the modal window on top owns a new message";
    }
    const std::unique_ptr<QDialog> progress = Floating(Qt::Tool | Qt::WindowStaysOnTopHint);
    {
        SCOPED_TRACE("a window that is not modal keeps its owner");
        QDialog palette(&Main);
        palette.show();
        QApplication::processEvents();
        EXPECT_EQ(palette.windowHandle()->transientParent(), Main.windowHandle());
        EXPECT_FALSE(palette.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    }
    {
        SCOPED_TRACE("a second question above the first, both above the progress window");
        const std::unique_ptr<QDialog> first = ShowModal(&Main);
        const std::unique_ptr<QDialog> second = ShowModal(&Main);
        EXPECT_EQ(first->windowHandle()->transientParent(), progress->windowHandle());
        EXPECT_EQ(second->windowHandle()->transientParent(), first->windowHandle());
        EXPECT_TRUE(second->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(DialogOwnerWindow(), second.get());
    }
    EXPECT_EQ(DialogOwnerWindow(), progress.get());
}

TEST_F(DialogStacking, AMessageBelongsToTheProgressWindowAndSurvivesItsOwnerClosing)
{
    TQtMessageUi qt;
    IMessageUi* previous = SetMessageUi(&qt);
    std::unique_ptr<QDialog> progress = Floating(Qt::Tool | Qt::WindowStaysOnTopHint);
    progress->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(progress.get()));

    QPointer<QWidget> shownOwner;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownOwner = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(ShowMessageBox("The structure does not lie in one plane XY."), mrOk);
    EXPECT_EQ(shownOwner.data(), progress.get());

    // The run ends its progress window while a question waits (the owner takes the box with it): the
    // question counts as cancelled, and nothing is freed twice.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()), nullptr);
        progress.reset();
    });
    EXPECT_EQ(ShowMessageBox("Keep them with their factors?", "Veltrik", TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}),
              mrCancel);
    SetMessageUi(previous);
}

TEST_F(DialogStacking, AModalWindowThatStepsAsideComesBackStillInItsOwnShowing)
{
    QDialog window(&Main);
    bool hiddenMeanwhile = false, backAfter = false;
    QWidget* modalAfter = nullptr;
    QTimer::singleShot(0, [&] {
        {
            TWindowSteppedAside aside(&window);
            QDialog other(&Main);
            QTimer::singleShot(0, [&] {
                hiddenMeanwhile = !window.isVisible();
                other.reject();
            });
            other.exec();
        }
        backAfter = window.isVisible();
        modalAfter = QApplication::activeModalWidget();
        // Had the window's own showing ended, this would come after it and change nothing.
        QTimer::singleShot(0, &window, &QDialog::accept);
    });
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(backAfter);
    EXPECT_EQ(modalAfter, &window);
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "a closed window still blocks the program";

    // The main window takes a click again.
    QPushButton button("Press", &Main);
    button.setGeometry(10, 10, 100, 30);
    button.show();
    int pressed = 0;
    QObject::connect(&button, &QPushButton::clicked, [&pressed] { ++pressed; });
    QApplication::processEvents();
    QTest::mouseClick(Main.windowHandle(), Qt::LeftButton, {}, QPoint(40, 25));
    EXPECT_EQ(pressed, 1);
}

} // namespace
} // namespace veltrik
