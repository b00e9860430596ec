// The questions and messages of a design run on a real X desktop: each one that shows while the run's
// progress window is up comes above that window in the window manager's stacking, has the keyboard focus,
// and the Return key typed from outside the program answers it. The test starts its own X server and
// window manager, once with the window manager's own settings and once each with settings a user may have
// chosen (new windows get no focus; the focus follows the mouse, new windows open under it), and runs the
// design runs on it in a program of its own: this test program again, on the X platform, running the
// tests ProgressWindowStackingOnX.* (which skip anywhere else).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MainWindowStart.h"
#include "ProgramDialogStandIns.h"
#include "TestEnvironment.h"
#include "UserMaterialLibrary.h"
#include "XDesktop.h"
#include "analysis/TResultaten.h"
#include "analysis/forms/TCalculationDialogBase.h"
#include "base/forms/TProgressForm.h"
#include "design/forms/TDesignWorkflowDialog.h"
#include "design/forms/Tq7_HalbekBetonAnalyseDlg.h"
#include "design/forms/Tq7_HalbekHoutAnalyseDlg.h"
#include "design/forms/Tq7_HalbekStaalAnalyseDlg.h"
#include "files/FileCommandSettings.h"
#include "files/NewModel.h"
#include "files/OpenCommands.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/ProjectTestSupport.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "mainwindow/CodeMenus.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TMainform.h"
#include "model/FileState.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"
#include "platform/forms/QtDialogStacking.h"
#include "platform/forms/QtMessageUi.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"

namespace veltrik {
namespace {

// Set in the environment of the program the outer test starts on its X desktop.
constexpr char kOnXDesktop[] = "VELTRIK_PROGRESS_STACKING_ON_X";

// ---- On the X desktop: the design runs, with every message box watched from outside the program. -----

// The X window ids of an X property of the root window ("window id # 0x..., 0x...").
std::vector<unsigned long> RootWindowList(const char* Property)
{
    QProcess xprop;
    xprop.start(QStandardPaths::findExecutable("xprop"), {"-root", QString::fromLatin1(Property)});
    if (!xprop.waitForFinished(5000))
        return {};
    const QString text = QString::fromUtf8(xprop.readAllStandardOutput());
    const qsizetype hash = text.indexOf('#');
    std::vector<unsigned long> ids;
    if (hash < 0)
        return ids;
    for (const QString& id : text.mid(hash + 1).split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const unsigned long value = id.trimmed().toULong(&ok, 0);
        if (ok)
            ids.push_back(value);
    }
    return ids;
}

// The X window of a window as it is now (the platform may have made it again since the widget learnt its id).
unsigned long XWindowOf(const QWidget* W)
{
    return W->windowHandle() ? static_cast<unsigned long>(W->windowHandle()->winId()) : 0;
}

// The runs' progress windows on the screen.
std::vector<QWidget*> ProgressWindows()
{
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (qobject_cast<TCalculationDialogBase*>(w) || qobject_cast<TProgressForm*>(w)))
            windows.push_back(w);
    return windows;
}

// One message box as the window manager showed it.
struct TSeenBox {
    std::string Text;
    bool DuringProgress = false; // a progress window was up when it showed
    bool Above = false;          // above every progress window in the window manager's stacking
    bool Focused = false;        // the window manager's active window
    bool AnsweredByKey = false;  // the Return key typed from outside the program closed it
};

// Looks at every message box of the program from outside it: where the window manager stacks it and
// whether it has the focus, then types Return. A box that does not come above with the focus within the
// wait is recorded and closed, so that the run ends.
class TBoxWatcher : public QObject {
public:
    TBoxWatcher()
    {
        connect(&FTimer, &QTimer::timeout, this, [this] { Look(); });
        FTimer.start(100);
    }
    // The boxes seen so far, the last one answered when the key closed it.
    const std::vector<TSeenBox>& Boxes()
    {
        NoteAnswer();
        return Seen;
    }

private:
    // A box that the window manager has not stacked and focused by then is judged as it stands. A loaded
    // machine can take seconds to map a window and hand it the focus, so the wait is generous: it costs
    // time only when a box does stay under.
    static constexpr qint64 kWaitMs = 45000;

    void NoteAnswer()
    {
        if (FBox || !FKeySent)
            return;
        if (!Seen.empty())
            Seen.back().AnsweredByKey = true;
        FKeySent = false;
    }
    void Look()
    {
        if (!FBox) {
            NoteAnswer();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box != FLast) {
                    FBox = FLast = box;
                    Seen.push_back({box->text().toStdString(), !ProgressWindows().empty()});
                    FClock.start();
                    return;
                }
            return;
        }
        TSeenBox& seen = Seen.back();
        if (FKeySent) {
            if (FClock.elapsed() > kWaitMs && FBox->isVisible())
                Close();
            return;
        }
        const std::vector<unsigned long> stacking = RootWindowList("_NET_CLIENT_LIST_STACKING");
        const auto place = [&stacking](const QWidget* w) {
            return std::find(stacking.begin(), stacking.end(), XWindowOf(w)) - stacking.begin();
        };
        const auto boxPlace = place(FBox);
        seen.Above = boxPlace < static_cast<std::ptrdiff_t>(stacking.size());
        for (QWidget* progress : ProgressWindows())
            seen.Above = seen.Above && place(progress) < boxPlace;
        const std::vector<unsigned long> active = RootWindowList("_NET_ACTIVE_WINDOW");
        seen.Focused = !active.empty() && active.front() == XWindowOf(FBox);
        if (seen.Above && seen.Focused) {
            SaveScreen();
            // Typed into the window that has the focus, as the user's key is.
            QProcess::execute(QStandardPaths::findExecutable("xdotool"), {"key", "Return"});
            FKeySent = true;
            FClock.restart();
            return;
        }
        if (FClock.elapsed() > kWaitMs)
            Close();
    }
    // The screen as the box came up, for a look by eye (with VELTRIK_SCREENSHOT_DIR naming a folder).
    void SaveScreen() const
    {
        const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        static int shot = 0;
        // The root window read by the server in one piece: xwd's picture, put together window by window,
        // shows the windows over the main window black although they are painted.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QString("%1/x11-box-above-progress-%2.png").arg(folder).arg(++shot));
    }
    void Close()
    {
        FKeySent = false;
        if (FBox)
            FBox->reject();
        FBox = nullptr;
    }

    std::vector<TSeenBox> Seen;
    QTimer FTimer;
    QPointer<QMessageBox> FBox;
    QPointer<QMessageBox> FLast;
    bool FKeySent = false;
    QElapsedTimer FClock;
};

// The program as it starts on the desktop: its main window with an example project, the Qt message layer
// and the stacking of dialogs above progress windows.
class ProgressWindowStackingOnX : public test::TProjectFixture {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(kOnXDesktop))
            GTEST_SKIP() << "runs on the X desktop that ProgressWindowStacking.* starts";
        TProjectFixture::SetUp();
        FPrevious = SetMessageUi(&FMessages);
        InstallDialogStacking();
        Window = test::StartMainWindow(Dir.File("matbib.tvm"));
        Window->resize(1100, 760);
        Window->show();
        QApplication::processEvents();
        Watcher = std::make_unique<TBoxWatcher>();
    }
    void TearDown() override
    {
        if (!Window)
            return;
        Watcher.reset();
        FreeProjectStructures();
        Window->RemoveLinks();
        Window.reset();
        test::TakeBackProgramDialogs();
        RemoveDialogStacking();
        SetMessageUi(FPrevious);
        TProjectFixture::TearDown();
    }

    // An example project, with one combination of the engineer's own that the generation by code does not
    // make: the run asks whether to keep it while it makes the combinations.
    void Open(const char* Example)
    {
        const std::string copy = Dir.File(Example);
        std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/examples/" + Example, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        CurrentFileName = copy;
        ASSERT_TRUE(LoadCurrentProjectFile());
        ASSERT_TRUE(CurrentCombinaties && CurrentCombinaties->Count() > 0);
        const TCombinatie* first = nullptr;
        for (int32_t k = 1; k <= CurrentCombinaties->Count() && !first; ++k)
            if (CurrentCombinaties->GetCombination(k)->Kind == ckUltimate)
                first = CurrentCombinaties->GetCombination(k);
        ASSERT_NE(first, nullptr);
        auto own = std::make_unique<TCombinatie>();
        own->Assign(*first);
        own->Name = "Own 1";
        own->MaxFactor[0] = 1.23;
        CurrentCombinaties->AddCombination(std::move(own), false, false, false);
    }

    // The design dialog Execute opens, run with "Bereken" in its current settings, every message box of the
    // run watched; the boxes seen.
    template <typename TDialog> std::vector<TSeenBox> Run(const std::function<void(TDialog&)>& Prepare = {})
    {
        const size_t before = Watcher->Boxes().size();
        QTimer::singleShot(0, [Prepare] {
            auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (Prepare)
                Prepare(*dialog);
            dialog->Button4->click();
        });
        TDialog::Execute(1, Window.get());
        const std::vector<TSeenBox>& seen = Watcher->Boxes();
        return {seen.begin() + static_cast<std::ptrdiff_t>(before), seen.end()};
    }

    static void ExpectEveryBoxOfTheRunAboveWithTheFocus(const std::vector<TSeenBox>& Seen,
                                                        const std::vector<const char*>& Asked)
    {
        std::string list;
        for (const TSeenBox& box : Seen)
            list += "\n  " + box.Text + (box.DuringProgress ? " (progress window up)" : "") +
                    (box.Above ? " above" : "") + (box.Focused ? " focused" : "") +
                    (box.AnsweredByKey ? " answered" : "");
        for (const char* text : Asked)
            EXPECT_TRUE(std::any_of(
                Seen.begin(), Seen.end(),
                [text](const TSeenBox& b) { return b.DuringProgress && b.Text.find(text) != std::string::npos; }))
                << "no box \"" << text << "\" while the progress window was up; the boxes:" << list;
        for (const TSeenBox& box : Seen) {
            if (!box.DuringProgress)
                continue;
            SCOPED_TRACE(box.Text);
            EXPECT_TRUE(box.Above) << "under the progress window";
            EXPECT_TRUE(box.Focused) << "without the keyboard focus";
            EXPECT_TRUE(box.AnsweredByKey) << "the Return key did not answer it";
        }
    }

    std::unique_ptr<TMainform> Window;
    // Watches from the first window on: opening a project may ask something too.
    std::unique_ptr<TBoxWatcher> Watcher;

private:
    TQtMessageUi FMessages;
    IMessageUi* FPrevious = nullptr;
};

constexpr const char* kKeepOwnCombinations = "not made again by the generation by code";

TEST_F(ProgressWindowStackingOnX, TheConcreteDesignRunAsksAboveItsProgressWindow)
{
    Open("portal.hqx");
    ExpectEveryBoxOfTheRunAboveWithTheFocus(Run<Tq7_HalbekBetonAnalyseDlg>(), {kKeepOwnCombinations});
}

TEST_F(ProgressWindowStackingOnX, TheTimberDesignRunAsksAboveItsProgressWindow)
{
    Open("portal.hqx");
    // The bars keep their sections ("Huidige profielen").
    const auto currentSections = [](Tq7_HalbekHoutAnalyseDlg& Dialog) {
        Dialog.PageIndex1->setCurrentIndex(0);
        Dialog.RadioButton1->setChecked(true);
    };
    ExpectEveryBoxOfTheRunAboveWithTheFocus(Run<Tq7_HalbekHoutAnalyseDlg>(currentSections), {kKeepOwnCombinations});
}

// What F3 opens on a frame whose bars still want a section: the buckling lengths of a spatial frame are
// kept as entered, and the run says so while its progress window shows the buckling-length phase.
TEST_F(ProgressWindowStackingOnX, TheBucklingLengthsOfASpatialFrameSayAboveTheProgressWindow)
{
    Open("spatial-frame.hqx");
    ExpectEveryBoxOfTheRunAboveWithTheFocus(Run<Tq7_HalbekStaalAnalyseDlg>(),
                                            {kKeepOwnCombinations, "does not lie in one plane XY"});
}

// ---- Outside: the X desktops, one per window manager setting. ------------------------------------------

struct TWindowManagerSetting {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Changes; // element, its value in the focus and placement
};

// The window manager's configuration with the setting's changes, written into Folder; empty when the
// window manager's own configuration is to be used as it is.
QString WriteConfiguration(const TWindowManagerSetting& Setting, const std::string& Folder)
{
    if (Setting.Changes.empty())
        return {};
    QString text;
    if (QFile shipped("/etc/xdg/openbox/rc.xml"); shipped.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(shipped.readAll());
    else
        text = "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n<focus>\n"
               "<focusNew>yes</focusNew>\n<followMouse>no</followMouse>\n<underMouse>no</underMouse>\n</focus>\n"
               "<placement>\n<policy>Smart</policy>\n</placement>\n</openbox_config>\n";
    for (const auto& [element, value] : Setting.Changes) {
        const QString open = QString("<%1>").arg(element), close = QString("</%1>").arg(element);
        const qsizetype from = text.indexOf(open);
        const qsizetype to = text.indexOf(close, from);
        if (from < 0 || to < 0)
            return {};
        text.replace(from + open.size(), to - from - open.size(), QString::fromLatin1(value));
    }
    const QString file = QString::fromStdString(Folder) + "rc.xml";
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(text.toUtf8());
    return file;
}

TEST(ProgressWindowStacking, TheQuestionsOfARunComeAboveItsProgressWindowWithTheFocus)
{
    if (qEnvironmentVariableIsSet(kOnXDesktop))
        GTEST_SKIP() << "already on the X desktop";
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed: the test on a real X desktop cannot run";

    const TWindowManagerSetting settings[] = {
        {"the window manager's own settings", {}},
        {"new windows get no focus", {{"focusNew", "no"}}},
        {"the focus follows the mouse, new windows open under it",
         {{"followMouse", "yes"}, {"underMouse", "yes"}, {"policy", "UnderMouse"}}},
    };
    for (const TWindowManagerSetting& setting : settings) {
        SCOPED_TRACE(setting.Name);
        test::TTempFolder home;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home.File("config"))));
        QStringList arguments;
        if (!setting.Changes.empty()) {
            const QString configuration = WriteConfiguration(setting, home.Path);
            ASSERT_FALSE(configuration.isEmpty()) << "the window manager's configuration could not be written";
            arguments = {"--config-file", configuration};
        }
        test::TXDesktop desktop;
        VELTRIK_START_X_DESKTOP(desktop, home.Path, arguments);
        ASSERT_TRUE(desktop.HasWindowManager()) << "no window manager is installed: the stacking cannot be judged";
        QProcessEnvironment extra;
        extra.insert(kOnXDesktop, "1");
        desktop.StartProgram({"--gtest_filter=ProgressWindowStackingOnX.*"}, QCoreApplication::applicationFilePath(),
                             extra);
        EXPECT_EQ(desktop.WaitForProgram(300000), 0) << "the runs on the X desktop failed (their output is above)";
    }
}

} // namespace
} // namespace veltrik
