#include "platform/forms/QtHelpViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWindow>

#include <fstream>
#include <functional>

#include "TestEnvironment.h"
#include "platform/forms/QtDialogStacking.h"

namespace veltrik {
namespace {

void WritePage(const test::TTempFolder& Folder)
{
    std::ofstream(Folder.File("help.html")) << "<html><head><title>Help</title></head><body>"
                                               "<h1 id=\"Section1\">Start</h1>"
                                               "<p style=\"height:2000px\"></p><h2 id=\"Section360\">Loads</h2>"
                                               "</body></html>";
}

// Whether the help window goes with Owner (nullptr: is a window of its own): the window system has it as the
// owner's window, so that the owner, when modal, does not block it.
::testing::AssertionResult GoesWith(TQtHelpViewer& Viewer, const QWidget* Owner)
{
    QWindow* own = Viewer.Window()->windowHandle();
    const QWindow* expected = Owner ? Owner->windowHandle() : nullptr;
    if (Viewer.Owner() != Owner)
        return ::testing::AssertionFailure() << "the viewer has another owner";
    if (!own || own->transientParent() != expected)
        return ::testing::AssertionFailure() << "the window system has another owner";
    if (Viewer.Window()->parentWidget())
        return ::testing::AssertionFailure() << "the help window is a child of a widget, which would take it down";
    return ::testing::AssertionSuccess();
}

// Counts the events of one type that reach a widget.
struct TEventCount : QObject {
    TEventCount(QWidget* W, QEvent::Type Type) : FType(Type) { W->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* Event) override
    {
        Count += Event->type() == FType;
        return false;
    }
    int Count = 0;

private:
    QEvent::Type FType;
};

TEST(QtHelpViewerTest, OpensAtAnExistingTopicOnly)
{
    test::TTempFolder folder;
    WritePage(folder);
    TQtHelpViewer viewer;
    EXPECT_TRUE(viewer.ShowTopic(folder.File("help.html"), "Section360"));
    EXPECT_EQ(viewer.Window()->source().fragment(), "Section360");
    EXPECT_TRUE(viewer.Window()->isVisible());
    // The title names the topic, as the window may stay open beside the window it was asked from.
    EXPECT_EQ(viewer.Window()->windowTitle(), "Help - Loads");
    // An open help window does not keep the program running once the main window is closed.
    EXPECT_FALSE(viewer.Window()->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(viewer.ShowTopic(folder.File("help.html"), "Section36"));
    EXPECT_TRUE(viewer.ShowContents(folder.File("help.html")));
    EXPECT_EQ(viewer.Window()->windowTitle(), "Help");
    EXPECT_FALSE(viewer.ShowContents(folder.File("missing.html")));
    EXPECT_FALSE(viewer.ShowTopic(folder.File("missing.html"), "Section1"));
}

// A modal dialog blocks every window that is not its own: the help it asks for belongs to it while it is
// open, and stays open on its own once the dialog is closed or destroyed.
TEST(QtHelpViewerTest, HelpAskedFromAModalDialogIsItsOwnAndOutlivesIt)
{
    test::TTempFolder folder;
    WritePage(folder);
    const std::pair<const char*, std::function<void(QDialog*&)>> closings[] = {
        {"hidden", [](QDialog*& d) { d->hide(); }},
        {"destroyed", [](QDialog*& d) { delete d; d = nullptr; }},
    };
    for (const auto& [how, close] : closings) {
        SCOPED_TRACE(how);
        TQtHelpViewer viewer;
        auto* dialog = new QDialog;
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        ASSERT_EQ(QApplication::activeModalWidget(), dialog);
        ASSERT_TRUE(viewer.ShowTopic(folder.File("help.html"), "Section360"));
        const QPointer<QTextBrowser> help = viewer.Window();
        EXPECT_TRUE(GoesWith(viewer, dialog));
        EXPECT_TRUE(help->isWindow());
        EXPECT_TRUE(help->isVisible());

        close(dialog);
        ASSERT_FALSE(help.isNull()) << "the help window went with the dialog";
        EXPECT_TRUE(GoesWith(viewer, nullptr));
        EXPECT_TRUE(help->isVisible());
        // Asked again without a dialog, the same window shows the page.
        EXPECT_TRUE(viewer.ShowContents(folder.File("help.html")));
        EXPECT_EQ(viewer.Window(), help.data());
        delete dialog;
    }
}

// A modal dialog opened on top of the one that asked for the help (the section library from a design dialog)
// blocks that one and all it owns: the open help goes with the dialog on top, so that it can still be
// scrolled and followed, and back to the one below when that closes.
TEST(QtHelpViewerTest, OpenHelpGoesWithTheModalDialogOnTop)
{
    test::TTempFolder folder;
    WritePage(folder);
    TQtHelpViewer viewer;
    QDialog first;
    first.setWindowModality(Qt::ApplicationModal);
    first.show();
    ASSERT_TRUE(viewer.ShowTopic(folder.File("help.html"), "Section360"));
    const QPointer<QTextBrowser> help = viewer.Window();
    ASSERT_TRUE(GoesWith(viewer, &first));

    // It changes owner without being hidden and shown again: a window manager may miss a window shown again
    // at once, which would then vanish.
    TEventCount hidden(help, QEvent::Hide);

    QDialog second(&first);
    second.setWindowModality(Qt::ApplicationModal);
    second.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &second);
    EXPECT_TRUE(GoesWith(viewer, &second));
    EXPECT_TRUE(help->isWindow());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->source().fragment(), "Section360");

    second.hide();
    QApplication::processEvents();
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(GoesWith(viewer, &first));
    EXPECT_TRUE(help->isVisible());

    first.hide();
    QApplication::processEvents();
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(GoesWith(viewer, nullptr));
    EXPECT_TRUE(help->isVisible());

    EXPECT_EQ(hidden.Count, 0) << "the help window was hidden to change its owner";

    // A hidden help window stays where it is when a dialog shows.
    help->hide();
    QDialog third;
    third.setWindowModality(Qt::ApplicationModal);
    third.show();
    EXPECT_TRUE(GoesWith(viewer, nullptr));
    third.hide();
}

// A dialog that stays on top of the other windows (the plot data, the standard structures) would cover the
// help it asks for: the help stays on top with it while it belongs to it, and on its own again once it is
// closed. A box that the dialog shows then takes the help, with the stacking of dialogs above floating windows
// in force, without either window going above the other in a circle.
TEST(QtHelpViewerTest, TheHelpOfADialogThatStaysOnTopStaysOnTopWithIt)
{
    test::TTempFolder folder;
    WritePage(folder);
    InstallDialogStacking();
    TQtHelpViewer viewer;
    QDialog onTop;
    onTop.setWindowFlag(Qt::WindowStaysOnTopHint);
    onTop.setWindowModality(Qt::ApplicationModal);
    onTop.show();
    ASSERT_TRUE(viewer.ShowTopic(folder.File("help.html"), "Section360"));
    const QPointer<QTextBrowser> help = viewer.Window();
    EXPECT_TRUE(GoesWith(viewer, &onTop));
    EXPECT_TRUE(help->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(help->windowHandle()->flags() & Qt::WindowStaysOnTopHint) << "not told to the window system";
    EXPECT_TRUE(help->isVisible());
    TEventCount hidden(help, QEvent::Hide);

    // A box belongs to the window the message layer gives it: the dialog, never the help above it.
    ASSERT_EQ(DialogOwnerWindow(), &onTop);
    QDialog box(DialogOwnerWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QApplication::processEvents();
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(GoesWith(viewer, &box));
    EXPECT_TRUE(help->windowFlags() & Qt::WindowStaysOnTopHint) << "the box above the dialog stays on top too";
    ASSERT_TRUE(box.windowHandle() && help->windowHandle());
    EXPECT_NE(box.windowHandle()->transientParent(), help->windowHandle()) << "the box went above its own help";
    EXPECT_EQ(help->windowHandle()->transientParent(), box.windowHandle());

    box.hide();
    QApplication::processEvents();
    EXPECT_TRUE(GoesWith(viewer, &onTop));
    onTop.hide();
    QApplication::processEvents();
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(GoesWith(viewer, nullptr));
    EXPECT_FALSE(help->windowFlags() & Qt::WindowStaysOnTopHint) << "the help stays on top on its own";
    EXPECT_FALSE(help->windowHandle()->flags() & Qt::WindowStaysOnTopHint) << "not told to the window system";
    EXPECT_EQ(hidden.Count, 0) << "the help window was hidden to change its owner";
    EXPECT_TRUE(help->isVisible());
    RemoveDialogStacking();
}

} // namespace
} // namespace veltrik
