// The help window of the program as a user meets it on an X11 desktop: the program started in Dutch on its
// own X server (with a window manager when one is installed), keys sent from outside by xdotool, windows
// found by their titles and the screen read back. Skipped, with the reason, where Xvfb or xdotool is missing.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <string>

#include "TestEnvironment.h"
#include "XDesktop.h"

namespace veltrik {
namespace {

using test::MissingDesktopTool;
using test::TXDesktop;
using test::WriteStartSettings;

// A start in Dutch, with a material library of the user's own, on a copy of the shipped portal.
void PrepareDutchStart(const test::TTempFolder& Home, QString& Project)
{
    ASSERT_NO_FATAL_FAILURE(WriteStartSettings(Home.File("config/veltrik"), 1));
    Project = QString::fromStdString(Home.File("portal.hqx"));
    ASSERT_TRUE(QFile::copy(VELTRIK_DATA "/examples/portal.hqx", Project));
}

// Whether window Id becomes the active window within Seconds (a window blocked by a modal dialog hands the
// activation to the dialog).
bool WaitForActive(TXDesktop& Desktop, const QString& Id, int Seconds)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < Seconds * 1000) {
        if (Desktop.Tool({"getactivewindow"}) == Id)
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Whether the pictures differ inside the rectangle of window Id.
bool ChangedInWindow(TXDesktop& Desktop, const QString& Id, const QImage& Before, const QImage& After)
{
    int x = 0, y = 0;
    for (const QString& line : Desktop.Tool({"getwindowgeometry", Id}).split('\n'))
        if (const qsizetype at = line.indexOf("Position: "); at >= 0) {
            const QStringList xy = line.mid(at + 10).section(' ', 0, 0).split(',');
            if (xy.size() == 2) {
                x = xy[0].toInt();
                y = xy[1].toInt();
            }
        }
    const QSize size = Desktop.WindowSize(Id);
    for (int j = std::max(0, y); j < std::min(Before.height(), y + size.height()); ++j)
        for (int i = std::max(0, x); i < std::min(Before.width(), x + size.width()); ++i)
            if (Before.pixel(i, j) != After.pixel(i, j))
                return true;
    return false;
}

// "Handleiding..." (F1 in the main window) opens the help at its contents; F1 in a dialog opens it at the
// dialog's own page, in a window that can be read and scrolled while the dialog is open and that stays when
// the dialog closes.
TEST(HelpWindowOnX, F1OpensTheContentsAndInADialogItsOwnPage)
{
    if (const std::string missing = MissingDesktopTool(); !missing.empty())
        GTEST_SKIP() << missing << " is not there: the test on a real X server cannot run";
    test::TTempFolder home;
    QString project;
    ASSERT_NO_FATAL_FAILURE(PrepareDutchStart(home, project));

    TXDesktop desktop;
    ASSERT_TRUE(desktop.Start(home.Path)) << "Xvfb did not start";
    desktop.StartProgram({project});
    const QString main = desktop.WaitForWindow("Halbek", 60);
    ASSERT_FALSE(main.isEmpty()) << "no main window";
    // The structure window opens normal, so its caption does not join the main window's: the project is
    // open once its portal is drawn.
    ASSERT_FALSE(desktop.WaitForDrawnLine(200, 60).isNull()) << "the project was not opened";

    // F1 in the main window: the contents.
    desktop.Tool({"windowactivate", "--sync", main});
    desktop.Key("F1");
    const QString contents = desktop.WaitForWindow("^Veltrik - Help$", 60);
    ASSERT_FALSE(contents.isEmpty()) << "F1 in the main window opened no help";
    const QImage contentsScreen = desktop.SettledScreen();

    // "Toon" > "Gegevens algemeen...": the fourth menu's first item, by the keyboard.
    desktop.Tool({"windowactivate", "--sync", main});
    desktop.Key("alt+a");
    for (int menu = 1; menu < 4; ++menu)
        desktop.Key("Right");
    desktop.Key("Return");
    const QString dialog = desktop.WaitForWindow("^Toon gegevens$", 60);
    ASSERT_FALSE(dialog.isEmpty()) << "the data display dialog did not open";

    desktop.Tool({"windowactivate", "--sync", dialog});
    desktop.Key("F1");
    const QString topic = desktop.WaitForWindow("^Veltrik - Help - Toon gegevens$", 60);
    ASSERT_FALSE(topic.isEmpty()) << "F1 in the dialog did not open its page";
    EXPECT_TRUE(desktop.WaitForNoWindow("^Veltrik - Help$", 10)) << "a second help window";
    const QImage shown = desktop.SettledScreen();

    // The page can be scrolled while the dialog is open: the dialog does not block it.
    desktop.Tool({"windowactivate", topic});
    EXPECT_TRUE(WaitForActive(desktop, topic, 10)) << "the help window cannot be used beside the dialog";
    const QImage active = desktop.SettledScreen();
    desktop.Key("Next");
    const QImage scrolled = desktop.SettledScreen();
    EXPECT_EQ(desktop.Tool({"getactivewindow"}).toStdString(), topic.toStdString());
    EXPECT_TRUE(ChangedInWindow(desktop, topic, active, scrolled)) << "the help window took no keys beside the dialog";

    // Maximised by a double click on its title bar (the window manager's), and back.
    QImage maximised;
    if (desktop.HasWindowManager()) {
        const QSize normal = desktop.WindowSize(topic);
        desktop.ClickIn(topic, {normal.width() / 2, -8}, 2);
        maximised = desktop.SettledScreen();
        EXPECT_GT(desktop.WindowSize(topic).width(), normal.width()) << "the help window cannot be maximised";
        desktop.ClickIn(topic, {normal.width() / 2, -8}, 2);
        desktop.SettledScreen();
    }

    // The dialog closes; its help stays.
    desktop.Tool({"windowactivate", "--sync", dialog});
    desktop.Key("Escape");
    EXPECT_TRUE(desktop.WaitForNoWindow("^Toon gegevens$", 60)) << "the dialog did not close";
    EXPECT_FALSE(desktop.WaitForWindow("^Veltrik - Help - Toon gegevens$", 10).isEmpty())
        << "the help window closed with the dialog";

    if (const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !shots.isEmpty()) {
        contentsScreen.save(shots + "/help-1-contents.png");
        shown.save(shots + "/help-2-dialog-topic.png");
        scrolled.save(shots + "/help-3-scrolled.png");
        if (!maximised.isNull())
            maximised.save(shots + "/help-4-maximised.png");
    }
    EXPECT_TRUE(desktop.ProgramRuns());
}

} // namespace
} // namespace veltrik
