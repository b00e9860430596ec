// The help window of the program as a user meets it on an X11 desktop: the program started in Dutch on its
// own X server (with a window manager when one is installed), keys sent from outside by xdotool, windows
// found by their titles and the screen read back. Skipped, with the reason, where Xvfb or xdotool is missing.
// The help beside the section library runs in a program of its own on the desktop: this test program again,
// on the X platform, running the tests HelpBesideModalDialogsOnX.* (which skip anywhere else), so that it can
// see where the dialogs' controls and the page's links are while the window manager and xdotool act on them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "XDesktop.h"
#include "base/LanguageTable.h"
#include "design/forms/TDlgID_401.h"
#include "files/ProjectTestSupport.h"
#include "design/forms/Tq7_HalbekStaalAnalyseDlg.h"
#include "model/TPlotOptions.h"
#include "platform/Folders.h"
#include "platform/HelpViewer.h"
#include "platform/forms/QtDialogStacking.h"
#include "platform/forms/QtHelpViewer.h"
#include "platform/forms/QtMessageUi.h"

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

// Asks the window manager to make window Id the active window; whether it is within Seconds (a window blocked
// by a modal dialog hands the activation to the dialog). A window manager still busy with a window just shown
// may pass over the request: it is asked again every few seconds, as a user clicks again.
bool ActivatedWithin(TXDesktop& Desktop, const QString& Id, int Seconds)
{
    constexpr int kAskAgainMs = 3000;
    QElapsedTimer waited, asked;
    waited.start();
    Desktop.Tool({"windowactivate", Id});
    asked.start();
    while (waited.elapsed() < Seconds * 1000) {
        if (Desktop.Tool({"getactivewindow"}) == Id)
            return true;
        if (asked.elapsed() > kAskAgainMs) {
            Desktop.Tool({"windowactivate", Id});
            asked.restart();
        }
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
    // Without the window manager that is installed, no window could be activated: the desktop is started
    // again until it has taken over the screen.
    VELTRIK_START_X_DESKTOP(desktop, home.Path);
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
    EXPECT_TRUE(ActivatedWithin(desktop, topic, 10)) << "the help window cannot be used beside the dialog";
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

// ---- On the X desktop: the help of a dialog beside the section library the dialog opens. ---------------

// Set in the environment of the program the outer test starts on its X desktop.
constexpr char kHelpOnXDesktop[] = "VELTRIK_HELP_BESIDE_DIALOGS_ON_X";

// xdotool with these arguments, acting on the X server as the user's mouse and keys do.
void XTool(const QStringList& Arguments)
{
    QProcess::execute(QStandardPaths::findExecutable("xdotool"), Arguments);
}

// Lets the program work until Done holds or Ms have passed; whether it holds.
bool WorkUntil(const std::function<bool()>& Done, int Ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!Done()) {
        if (clock.elapsed() > Ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

bool Exposed(const QWidget* W)
{
    return W && W->isVisible() && W->windowHandle() && W->windowHandle()->isExposed();
}

// The window manager asked to make W the active window; whether the program took it as its active window
// (a window blocked by a modal dialog hands the activation on to that dialog). A window manager still busy
// with a window just shown may pass over the request: it is asked again, as a user clicks again.
bool ActivatedByTheWindowManager(QWidget* W)
{
    constexpr int kAsks = 3;
    for (int ask = 0; ask < kAsks; ++ask) {
        XTool({"windowactivate", QString::number(W->windowHandle()->winId())});
        if (WorkUntil([W] { return QApplication::activeWindow() == W; }, 5000))
            return true;
    }
    return false;
}

// A left click of the X pointer at Local in W.
void ClickIn(QWidget* W, QPoint Local)
{
    const QPoint at = W->mapToGlobal(Local);
    XTool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    XTool({"click", "1"});
}

// A link of the page shown whole in the browser's view: its target and its middle in the view.
bool LinkInView(const QTextBrowser& Browser, QString& Target, QPoint& At)
{
    const QRect view = Browser.viewport()->rect().adjusted(0, 10, 0, -10);
    for (QTextBlock block = Browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString href = f.charFormat().anchorHref();
            if (!f.charFormat().isAnchor() || !href.startsWith('#') || href.mid(1) == Browser.source().fragment())
                continue;
            QTextCursor from(Browser.document()), to(Browser.document());
            from.setPosition(f.position());
            to.setPosition(f.position() + f.length());
            const QRect first = Browser.cursorRect(from), last = Browser.cursorRect(to);
            if (first.top() != last.top() || !view.contains(first.center()) || !view.contains(last.center()))
                continue;
            Target = href.mid(1);
            At = QPoint((first.left() + last.left()) / 2, first.center().y());
            return true;
        }
    return false;
}

// The screen as the server shows it, for a look by eye (with VELTRIK_SCREENSHOT_DIR naming a folder).
void SaveScreen(const char* Name)
{
    const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QString("%1/%2.png").arg(folder, Name));
}

// The program as it runs on the desktop: the help viewer, the stacking of dialogs, the section library
// beside the program, in Dutch.
class HelpBesideModalDialogsOnX : public test::TProjectFixture {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(kHelpOnXDesktop))
            GTEST_SKIP()
                << "runs on the X desktop that HelpWindowOnX.TheHelpOfADialogCanBeUsedBesideTheModalDialogs starts";
        TProjectFixture::SetUp();
        FFolder = ProgramFolder();
        SetProgramFolder(std::filesystem::path(VELTRIK_PROFBANK).parent_path().string() + "/");
        FPreviousHelp = SetHelpViewer(&Help);
        FPreviousMessages = SetMessageUi(&FMessages);
        InstallDialogStacking();
        CurrentLanguage = lngDutch;
    }
    void TearDown() override
    {
        if (!qEnvironmentVariableIsSet(kHelpOnXDesktop))
            return;
        RemoveDialogStacking();
        SetMessageUi(FPreviousMessages);
        SetHelpViewer(FPreviousHelp);
        SetProgramFolder(FFolder);
        TProjectFixture::TearDown();
    }

    TQtHelpViewer Help;

private:
    std::string FFolder;
    IHelpViewer* FPreviousHelp = nullptr;
    TQtMessageUi FMessages;
    IMessageUi* FPreviousMessages = nullptr;
};

// F1 in the steel design dialog opens its page; "Kies profiel" then opens the section library, a modal dialog
// of its own above the design dialog. While the library is open, the help window takes the activation the
// window manager gives it, its page scrolls by the keys and the mouse wheel, and a click on a link follows it;
// once the library is closed, the page still scrolls beside the design dialog, and once that closes, the help
// stays open.
TEST_F(HelpBesideModalDialogsOnX, TheHelpOfTheSteelDesignDialogCanBeUsedWhileTheSectionLibraryIsOpen)
{
    Tq7_HalbekStaalAnalyseDlg dialog;
    struct TSeen {
        bool Opened = false, LibraryShown = false, Activated = false, Keys = false, Wheel = false, Link = false,
             AfterLibrary = false;
        QString Target;
    } seen;
    QPointer<QTextBrowser> help;
    const auto scrolled = [&help](int Before) { return help && help->verticalScrollBar()->value() != Before; };

    // Back in the design dialog once the library has closed: the help goes with the dialog again.
    const auto afterLibrary = [&] {
        if (help && WorkUntil([&] { return Help.Owner() == &dialog && Exposed(help); })) {
            help->verticalScrollBar()->setValue(help->verticalScrollBar()->maximum() / 2);
            const int before = help->verticalScrollBar()->value();
            if (ActivatedByTheWindowManager(help)) {
                XTool({"key", "Next"});
                seen.AfterLibrary = WorkUntil([&] { return scrolled(before); }, 5000);
            }
        }
        dialog.reject();
    };
    // The section library, once it shows.
    QTimer library;
    QObject::connect(&library, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != "DLLKeuzeSectieForm" || !Exposed(modal))
            return;
        library.stop();
        seen.LibraryShown = true;
        help = Help.Window();
        if (WorkUntil([&help] { return Exposed(help); })) {
            seen.Activated = ActivatedByTheWindowManager(help);
            int before = help->verticalScrollBar()->value();
            XTool({"key", "Prior"});
            seen.Keys = WorkUntil([&] { return scrolled(before); }, 5000);
            before = help->verticalScrollBar()->value();
            const QPoint at = help->viewport()->mapToGlobal(help->viewport()->rect().center());
            XTool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
            XTool({"click", "5"}); // the wheel turned down
            seen.Wheel = WorkUntil([&] { return scrolled(before); }, 5000);
            QPoint link;
            if (LinkInView(*help, seen.Target, link)) {
                ClickIn(help->viewport(), link);
                seen.Link = WorkUntil([&] { return help->source().fragment() == seen.Target; }, 5000);
            }
            SaveScreen("help-beside-the-section-library");
        }
        QTimer::singleShot(0, &dialog, afterLibrary);
        if (auto* cancel = modal->findChild<QPushButton*>("BitBtn2"))
            cancel->click();
    });
    // A library that never shows ends the test instead of holding it.
    QTimer::singleShot(90000, &dialog, [&] {
        if (seen.LibraryShown)
            return;
        library.stop();
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &dialog)
            modal->close();
        dialog.reject();
    });

    QTimer::singleShot(0, &dialog, [&] {
        if (!WorkUntil([&dialog] { return Exposed(&dialog) && QApplication::activeWindow() == &dialog; })) {
            ADD_FAILURE() << "the design dialog did not come up with the focus";
            dialog.reject();
            return;
        }
        XTool({"key", "F1"});
        seen.Opened =
            WorkUntil([this] { return Exposed(Help.Window()); }) && Help.Window()->source().fragment() == "Section420";
        SaveScreen("help-beside-the-steel-design-dialog");
        library.start(50);
        ClickIn(dialog.Button1, dialog.Button1->rect().center());
    });
    dialog.exec();

    EXPECT_TRUE(seen.Opened) << "F1 in the design dialog did not open its page";
    ASSERT_TRUE(seen.LibraryShown) << "\"Kies profiel\" did not open the section library";
    EXPECT_TRUE(seen.Activated) << "the help window could not be activated beside the section library";
    EXPECT_TRUE(seen.Keys) << "the help window took no keys beside the section library";
    EXPECT_TRUE(seen.Wheel) << "the help window took no mouse wheel beside the section library";
    EXPECT_TRUE(seen.Link) << "a click on the link to " << seen.Target.toStdString() << " was not followed";
    EXPECT_TRUE(seen.AfterLibrary) << "the help window took no keys beside the design dialog after the library";
    ASSERT_FALSE(help.isNull()) << "the help window went with the dialogs";
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(Help.Owner(), nullptr);
}

// The X windows of the program's windows as the window manager stacks them, the lowest first.
std::vector<unsigned long> WindowManagerStacking()
{
    QProcess xprop;
    xprop.start(QStandardPaths::findExecutable("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    if (!xprop.waitForFinished(5000))
        return {};
    const QString text = QString::fromUtf8(xprop.readAllStandardOutput());
    std::vector<unsigned long> ids;
    const qsizetype hash = text.indexOf('#');
    if (hash < 0)
        return ids;
    for (const QString& id : text.mid(hash + 1).split(',', Qt::SkipEmptyParts))
        ids.push_back(id.trimmed().toULong(nullptr, 0));
    return ids;
}

// Whether the window manager stacks Upper above Lower.
bool StackedAbove(const QWidget* Upper, const QWidget* Lower)
{
    const std::vector<unsigned long> stacking = WindowManagerStacking();
    const auto place = [&stacking](const QWidget* w) {
        return std::find(stacking.begin(), stacking.end(), static_cast<unsigned long>(w->windowHandle()->winId())) -
               stacking.begin();
    };
    const auto upper = place(Upper), lower = place(Lower);
    return upper < static_cast<std::ptrdiff_t>(stacking.size()) && lower < upper;
}

// The shown message box of the program, if any.
QMessageBox* ShownBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

// The plot-data dialog stays on top of the other windows: F1 in it opens its page above it, where it can be
// read, not under it. A refusal the dialog then shows (a number of screen points that is no whole number)
// comes above the dialog with the help beside it, and is answered by the key; the help stays open above the
// dialog.
TEST_F(HelpBesideModalDialogsOnX, TheHelpOfADialogThatStaysOnTopOpensAboveIt)
{
    TPlotOptions options;
    TDlgID_401 dialog(options);
    QTextBrowser* help = Help.Window();
    bool opened = false, above = false, refused = false, helpBesideTheBox = false, answered = false, stillAbove = false;
    // Once the box is answered: the help above the dialog still.
    const auto afterTheBox = [&] {
        answered = WorkUntil([] { return !ShownBox(); }, 10000);
        if (QMessageBox* left = ShownBox())
            left->reject();
        stillAbove = answered && WorkUntil([&] { return Exposed(help) && StackedAbove(help, &dialog); }, 10000);
        dialog.reject();
    };
    // The refusal, once it shows (it waits for its answer inside the click on OK).
    QTimer refusal;
    QObject::connect(&refusal, &QTimer::timeout, [&] {
        QMessageBox* box = ShownBox();
        if (!Exposed(box))
            return;
        refusal.stop();
        refused = true;
        helpBesideTheBox = WorkUntil([&] { return Exposed(help) && StackedAbove(box, &dialog); }, 10000);
        SaveScreen("help-beside-a-refusal-of-the-plot-data-dialog");
        if (ActivatedByTheWindowManager(box))
            XTool({"key", "Return"});
        QTimer::singleShot(0, &dialog, afterTheBox);
    });
    QTimer::singleShot(0, &dialog, [&] {
        if (!WorkUntil([&dialog] { return Exposed(&dialog) && QApplication::activeWindow() == &dialog; })) {
            dialog.reject();
            return;
        }
        XTool({"key", "F1"});
        opened = WorkUntil([help] { return Exposed(help); }) && help->source().fragment() == "Section470";
        above = opened && WorkUntil([&] { return StackedAbove(help, &dialog); }, 10000);
        SaveScreen("help-above-the-plot-data-dialog");
        auto* points = dialog.findChild<QLineEdit*>(DialogItemName(33));
        auto* ok = dialog.findChild<QPushButton*>(DialogItemName(1));
        if (!points || !ok || !ActivatedByTheWindowManager(&dialog)) {
            dialog.reject();
            return;
        }
        ClickIn(points, points->rect().center());
        XTool({"key", "ctrl+a"});
        XTool({"type", "abc"});
        WorkUntil([points] { return points->text() == "abc"; }, 5000);
        refusal.start(50);
        ClickIn(ok, ok->rect().center());
    });
    // A dialog that does not end by itself ends the test instead of holding it.
    QTimer::singleShot(120000, &dialog, [&] {
        refusal.stop();
        if (QMessageBox* box = ShownBox())
            box->reject();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(opened) << "F1 in the plot-data dialog did not open its page";
    EXPECT_TRUE(above) << "the help opened under the dialog that asked for it";
    EXPECT_TRUE(refused) << "no refusal of a number of screen points that is no whole number";
    EXPECT_TRUE(helpBesideTheBox) << "the refusal or the help did not show above the dialog";
    EXPECT_TRUE(answered) << "the Return key did not answer the refusal";
    EXPECT_TRUE(stillAbove) << "the help did not stay open above the dialog after the refusal";
}

// ---- Outside: the X desktop. -----------------------------------------------------------------------------

TEST(HelpWindowOnX, TheHelpOfADialogCanBeUsedBesideTheModalDialogs)
{
    if (qEnvironmentVariableIsSet(kHelpOnXDesktop))
        GTEST_SKIP() << "already on the X desktop";
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed: the test on a real X desktop cannot run";
    test::TTempFolder home;
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home.File("config"))));
    TXDesktop desktop;
    VELTRIK_START_X_DESKTOP(desktop, home.Path);
    ASSERT_TRUE(desktop.HasWindowManager()) << "no window manager is installed";
    QProcessEnvironment extra;
    extra.insert(kHelpOnXDesktop, "1");
    desktop.StartProgram({"--gtest_filter=HelpBesideModalDialogsOnX.*"}, QCoreApplication::applicationFilePath(),
                         extra);
    EXPECT_EQ(desktop.WaitForProgram(300000), 0) << "the help on the X desktop failed (its output is above)";
}

} // namespace
} // namespace veltrik
