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
        EXPECT_EQ(help->parentWidget(), dialog);
        EXPECT_TRUE(help->isWindow());
        EXPECT_TRUE(help->isVisible());

        close(dialog);
        ASSERT_FALSE(help.isNull()) << "the help window went with the dialog";
        EXPECT_EQ(help->parentWidget(), nullptr);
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
    ASSERT_EQ(help->parentWidget(), &first);

    QDialog second(&first);
    second.setWindowModality(Qt::ApplicationModal);
    second.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &second);
    EXPECT_EQ(help->parentWidget(), &second);
    EXPECT_TRUE(help->isWindow());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->source().fragment(), "Section360");

    second.hide();
    QApplication::processEvents();
    ASSERT_FALSE(help.isNull());
    EXPECT_EQ(help->parentWidget(), &first);
    EXPECT_TRUE(help->isVisible());

    first.hide();
    QApplication::processEvents();
    ASSERT_FALSE(help.isNull());
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_TRUE(help->isVisible());

    // A hidden help window stays where it is when a dialog shows.
    help->hide();
    QDialog third;
    third.setWindowModality(Qt::ApplicationModal);
    third.show();
    EXPECT_EQ(help->parentWidget(), nullptr);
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
    EXPECT_EQ(help->parentWidget(), &onTop);
    EXPECT_TRUE(help->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(help->isVisible());

    // A box belongs to the window the message layer gives it: the dialog, never the help above it.
    ASSERT_EQ(DialogOwnerWindow(), &onTop);
    QDialog box(DialogOwnerWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QApplication::processEvents();
    ASSERT_FALSE(help.isNull());
    EXPECT_EQ(help->parentWidget(), &box);
    EXPECT_TRUE(help->windowFlags() & Qt::WindowStaysOnTopHint) << "the box above the dialog stays on top too";
    ASSERT_TRUE(box.windowHandle() && help->windowHandle());
    EXPECT_NE(box.windowHandle()->transientParent(), help->windowHandle()) << "the box went above its own help";
    EXPECT_EQ(help->windowHandle()->transientParent(), box.windowHandle());

    box.hide();
    QApplication::processEvents();
    EXPECT_EQ(help->parentWidget(), &onTop);
    onTop.hide();
    QApplication::processEvents();
    ASSERT_FALSE(help.isNull());
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_FALSE(help->windowFlags() & Qt::WindowStaysOnTopHint) << "the help stays on top on its own";
    EXPECT_TRUE(help->isVisible());
    RemoveDialogStacking();
}

} // namespace
} // namespace veltrik
