#pragma once
// An X desktop of the test's own: an X server (Xvfb) on a display number it picks itself, a window manager
// (openbox) when one is installed, a program started on it, and the tools that act and look from outside
// the program (xdotool, xprop, xwd). The tests that use it skip, with the reason, where Xvfb or a tool they
// need is not installed.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// Starts Desktop (TXDesktop::Start's arguments after it), or skips the test with the reason where no desktop
// came up after fresh tries: the machine's desktop, not the program, failed then.
#define VELTRIK_START_X_DESKTOP(Desktop, ...)                                                                          \
    if (!(Desktop).Start(__VA_ARGS__))                                                                                 \
    GTEST_SKIP() << "no X desktop came up on this machine after fresh tries:\n" << (Desktop).Failure()

namespace veltrik::test {

// An X screen dump (xwd) of 24 or 32 bits per pixel as an image.
inline QImage ReadXwd(const QByteArray& Bytes)
{
    constexpr int kHeaderFields = 25;
    if (Bytes.size() < kHeaderFields * 4)
        return {};
    const auto field = [&Bytes](int i) {
        const auto* p = reinterpret_cast<const uint8_t*>(Bytes.constData()) + 4 * i;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    };
    const uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5);
    const uint32_t byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12);
    const uint32_t redMask = field(14), greenMask = field(15), blueMask = field(16), colours = field(19);
    constexpr uint32_t kZPixmap = 2;
    if (format != kZPixmap || (bitsPerPixel != 32 && bitsPerPixel != 24) || width == 0 || height == 0)
        return {};
    const qsizetype pixels = qsizetype(headerSize) + qsizetype(colours) * 12;
    if (Bytes.size() < pixels + qsizetype(bytesPerLine) * height)
        return {};
    const auto shift = [](uint32_t mask) {
        int s = 0;
        while (mask && !(mask & 1u)) {
            mask >>= 1;
            ++s;
        }
        return s;
    };
    QImage image(int(width), int(height), QImage::Format_RGB32);
    const auto* data = reinterpret_cast<const uint8_t*>(Bytes.constData()) + pixels;
    const uint32_t step = bitsPerPixel / 8;
    for (uint32_t y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = data + qsizetype(y) * bytesPerLine + qsizetype(x) * step;
            uint32_t v = 0;
            for (uint32_t k = 0; k < step; ++k)
                v |= byteOrder == 0 ? uint32_t(p[k]) << (8 * k) : uint32_t(p[k]) << (8 * (step - 1 - k));
            line[x] = qRgb(int((v & redMask) >> shift(redMask)), int((v & greenMask) >> shift(greenMask)),
                           int((v & blueMask) >> shift(blueMask)));
        }
    }
    return image;
}

// The tools a test on its own X desktop needs; empty when all are there, else the missing one.
inline std::string MissingDesktopTool()
{
    if (!QFileInfo::exists(VELTRIK_PROGRAM))
        return "the program";
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    return {};
}

// The settings of a start in Language (1 Dutch, 4 English) with a material library of the user's own, one
// without materials, written into the program's preference folder Preferences.
inline void WriteStartSettings(const std::string& Preferences, int Language)
{
    const QString preferences = QString::fromStdString(Preferences);
    ASSERT_TRUE(QDir().mkpath(preferences));
    QFile ini(preferences + "/Halbek.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\r\nLanguage=" + QByteArray::number(Language) + "\r\n");
    QFile library(preferences + "/matbib.tvm");
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    QByteArray bytes(2 + 64 + 2 + 4 + 4, '\0');
    bytes[0] = char(550 & 0xff); // the newer layout, no materials
    bytes[1] = char(550 >> 8);
    bytes[68] = 1;
    library.write(bytes);
}

class TXDesktop {
public:
    ~TXDesktop()
    {
        Stop(FProgram);
        StopPair();
    }

    // The X server on a display number it picks itself, and a window manager when there is one, given
    // WindowManagerArguments (a configuration of its own). Once it runs, it has taken over the screen.
    // A desktop that does not come up is taken down and a fresh server and manager are started, up to three
    // pairs: a busy machine must not fail a test for the desktop it runs on. Sixteen desktops started at
    // once, round after round, left about one window manager in four hundred unable to open the display it
    // was given, also where a client had just opened it and on display numbers drawn at random; it ends at
    // once, saying "Failed to open the display" in its own log. Why the pairs that failed did is in Failure().
    bool Start(const std::string& Home, const QStringList& WindowManagerArguments = {})
    {
        FHome = QString::fromStdString(Home);
        for (int attempt = 1; attempt <= kDesktopAttempts; ++attempt) {
            if (StartPair(attempt, WindowManagerArguments))
                return true;
            StopPair();
        }
        return false;
    }
    // Whether a window manager runs and has taken over the screen: it manages the windows shown from now on.
    bool HasWindowManager() const { return FWindowManagerReady && FWindowManager.state() == QProcess::Running; }
    // What went wrong with the desktops that did not come up, with the end of the server's and the manager's
    // output; empty when the first came up.
    const std::string& Failure() const { return FFailure; }
    // Whether the window manager that is installed took over the screen; where none is installed, there is
    // nothing to wait for.
    bool HasInstalledWindowManager() const
    {
        return QStandardPaths::findExecutable("openbox").isEmpty() || HasWindowManager();
    }

    // The program (the program by default) with these arguments, its output going to the test's.
    void StartProgram(const QStringList& Arguments, const QString& Program = QStringLiteral(VELTRIK_PROGRAM),
                      const QProcessEnvironment& Extra = {})
    {
        QProcessEnvironment environment = FEnvironment;
        for (const QString& key : Extra.keys())
            environment.insert(key, Extra.value(key));
        FProgram.setProcessEnvironment(environment);
        FProgram.setProcessChannelMode(QProcess::ForwardedChannels);
        FProgram.start(Program, Arguments);
        FProgram.waitForStarted(10000);
    }
    // The program's exit code once it ended, waiting up to Ms; -1 (and the program ended) when it did not.
    int WaitForProgram(int Ms)
    {
        if (FProgram.waitForFinished(Ms) && FProgram.exitStatus() == QProcess::NormalExit)
            return FProgram.exitCode();
        FProgram.kill();
        FProgram.waitForFinished(3000);
        return -1;
    }
    bool ProgramRuns() const { return FProgram.state() == QProcess::Running; }

    // xdotool with these arguments; its output.
    QString Tool(const QStringList& Arguments, int Wait = 10000) { return Run("xdotool", Arguments, Wait); }

    // A tool of the X desktop (xdotool, xprop) with these arguments, on this desktop; its output.
    QString Run(const char* Name, const QStringList& Arguments, int Wait = 10000) const
    {
        QProcess tool;
        tool.setProcessEnvironment(FEnvironment);
        tool.start(QStandardPaths::findExecutable(QString::fromLatin1(Name)), Arguments);
        if (!tool.waitForFinished(Wait))
            tool.kill();
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // The first visible window whose name contains Name, waiting up to Seconds.
    QString WaitForWindow(const QString& Name, int Seconds)
    {
        for (int pass = 0; pass < Seconds * 4 && ProgramRuns(); ++pass) {
            const QString found = Tool({"search", "--onlyvisible", "--name", Name});
            if (!found.isEmpty())
                return found.split('\n').first();
            QThread::msleep(250);
        }
        return {};
    }

    // The screen as the server holds it. xwd's picture of the root window is put together window by window
    // and shows a window stacked over a large one (a dialog over a maximised window) black although it is
    // painted: the server's own screen file is read where there is one.
    QImage Screen()
    {
        if (QFile file(FFramebuffer + "/Xvfb_screen0"); !FFramebuffer.isEmpty() && file.open(QIODevice::ReadOnly)) {
            const QImage image = ReadXwd(file.readAll());
            if (!image.isNull())
                return image;
        }
        QProcess dump;
        dump.setProcessEnvironment(FEnvironment);
        dump.start(QStandardPaths::findExecutable("xwd"), {"-root", "-silent"});
        if (!dump.waitForFinished(10000))
            return {};
        return ReadXwd(dump.readAllStandardOutput());
    }

    // Whether Image shows a drawn horizontal line at least Length pixels long: dark, with light pixels four rows
    // above and below its middle (a structure's beam, not the edge of a dark area or of the screen).
    static bool ShowsDrawnLine(const QImage& Image, int Length)
    {
        const auto dark = [&Image](int x, int y) {
            const QRgb c = Image.pixel(x, y);
            return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
        };
        for (int y = 4; y + 4 < Image.height(); ++y)
            for (int x = 0, start = -1; x <= Image.width(); ++x) {
                const bool d = x < Image.width() && dark(x, y);
                if (d && start < 0)
                    start = x;
                if (d || start < 0)
                    continue;
                const int middle = (start + x - 1) / 2;
                if (x - start >= Length && !dark(middle, y - 4) && !dark(middle, y + 4))
                    return true;
                start = -1;
            }
        return false;
    }
    // The screen once it has settled showing a drawn line at least Length pixels long (a structure opened and
    // drawn), waiting up to Seconds; a null image when it shows none by then.
    QImage WaitForDrawnLine(int Length, int Seconds)
    {
        QElapsedTimer waited;
        waited.start();
        do {
            const QImage screen = SettledScreen();
            if (ShowsDrawnLine(screen, Length))
                return screen;
            QThread::msleep(250);
        } while (waited.elapsed() < Seconds * 1000 && ProgramRuns());
        return {};
    }

    // Waits up to Seconds until no visible window's name contains Name; whether none is left.
    bool WaitForNoWindow(const QString& Name, int Seconds)
    {
        for (int pass = 0; pass < Seconds * 4 && ProgramRuns(); ++pass) {
            if (Tool({"search", "--onlyvisible", "--name", Name}).isEmpty())
                return true;
            QThread::msleep(250);
        }
        return false;
    }

    // The screen once two pictures in a row agree: the program has drawn what it will draw.
    QImage SettledScreen()
    {
        QImage last = Screen();
        for (int pass = 0; pass < 40; ++pass) {
            QThread::msleep(250);
            QImage now = Screen();
            if (now == last)
                return now;
            last = now;
        }
        return last;
    }

    // A left drag through the middle to To, the screen read before the button is let go.
    QImage DragReadingTheEnd(QPoint From, QPoint To)
    {
        Tool({"mousemove", QString::number(From.x()), QString::number(From.y())});
        QThread::msleep(150);
        Tool({"mousedown", "1"});
        QThread::msleep(150);
        const QPoint mid = (From + To) / 2;
        Tool({"mousemove", QString::number(mid.x()), QString::number(mid.y())});
        QThread::msleep(150);
        Tool({"mousemove", QString::number(To.x()), QString::number(To.y())});
        const QImage end = SettledScreen();
        Tool({"mouseup", "1"});
        QThread::msleep(200);
        return end;
    }

    // A click at At inside the window Id (its own coordinates); Count clicks in a row make a double click.
    void ClickIn(const QString& Id, QPoint At, int Count = 1)
    {
        Tool({"mousemove", "--window", Id, QString::number(At.x()), QString::number(At.y())});
        QThread::msleep(300);
        Tool({"click", "--repeat", QString::number(Count), "--delay", "80", "1"});
        QThread::msleep(200);
    }
    // The size of window Id.
    QSize WindowSize(const QString& Id)
    {
        QSize size;
        for (const QString& line : Tool({"getwindowgeometry", Id}).split('\n'))
            if (const qsizetype at = line.indexOf("Geometry: "); at >= 0) {
                const QStringList wh = line.mid(at + 10).trimmed().split('x');
                if (wh.size() == 2)
                    size = QSize(wh[0].toInt(), wh[1].toInt());
            }
        return size;
    }
    void Click(QPoint At, int Button = 1)
    {
        Tool({"mousemove", QString::number(At.x()), QString::number(At.y())});
        QThread::msleep(100);
        Tool({"click", QString::number(Button)});
        QThread::msleep(200);
    }
    void Key(const QString& Keys)
    {
        Tool({"key", Keys});
        QThread::msleep(200);
    }

private:
    static constexpr int kDesktopAttempts = 3;

    // One server and, where one is installed, its window manager; whether both came up. Their output goes
    // to files of the test's folder, so that a pipe nobody reads never stalls them.
    bool StartPair(int Attempt, const QStringList& WindowManagerArguments)
    {
        const QString tag = QString::number(Attempt);
        // The server keeps its screen in a file the pictures are read from (see Screen); it draws no
        // pointer into it, as a picture of the screen taken by the server never shows one.
        FFramebuffer = FHome + "framebuffer" + tag;
        QDir().mkpath(FFramebuffer);
        FServerLog = FHome + "xserver" + tag + ".log";
        FServer.setStandardErrorFile(FServerLog);
        FServer.start(QStandardPaths::findExecutable("Xvfb"),
                      {"-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp", "-fbdir", FFramebuffer,
                       "-nocursor"});
        // A loaded machine can take many seconds to bring the server up: wait up to 30 s for its number.
        QByteArray number;
        for (int pass = 0; pass < 300 && !number.contains('\n') && FServer.state() != QProcess::NotRunning; ++pass) {
            FServer.waitForReadyRead(100);
            number += FServer.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            Fail(Attempt, "the X server gave no display number within 30 s", FServerLog);
            return false;
        }
        FDisplay = ":" + QString::fromLatin1(number.trimmed());
        FEnvironment = QProcessEnvironment::systemEnvironment();
        FEnvironment.insert("DISPLAY", FDisplay);
        FEnvironment.insert("QT_QPA_PLATFORM", "xcb");
        FEnvironment.insert("XDG_CONFIG_HOME", FHome + "config");
        FEnvironment.insert("XDG_RUNTIME_DIR", FHome);
        FEnvironment.insert("HOME", FHome);
        // A session manager of the machine's own desktop is none of this desktop's business.
        FEnvironment.remove("SESSION_MANAGER");
        // A window manager that cannot open the display gives up at once: first a client must open it.
        if (!WaitForConnection()) {
            Fail(Attempt, "no client could open the display within 30 s", FServerLog);
            return false;
        }
        const QString wm = QStandardPaths::findExecutable("openbox");
        if (wm.isEmpty())
            return true;
        FWindowManagerLog = FHome + "windowmanager" + tag + ".log";
        FWindowManager.setProcessEnvironment(FEnvironment);
        FWindowManager.setStandardOutputFile(FWindowManagerLog);
        FWindowManager.setStandardErrorFile(FWindowManagerLog, QIODevice::Append);
        FWindowManager.start(wm, WindowManagerArguments);
        FWindowManager.waitForStarted(30000);
        FWindowManagerReady = WaitForWindowManager();
        if (!FWindowManagerReady)
            Fail(Attempt,
                 FWindowManager.state() == QProcess::NotRunning
                     ? "the window manager ended (exit code " + std::to_string(FWindowManager.exitCode()) + ")"
                     : "the window manager did not take over the screen within 45 s",
                 FWindowManagerLog);
        return FWindowManagerReady;
    }
    static void Stop(QProcess& Process)
    {
        if (Process.state() == QProcess::NotRunning)
            return;
        Process.terminate();
        if (!Process.waitForFinished(3000))
            Process.kill();
        Process.waitForFinished(3000);
    }
    void StopPair()
    {
        Stop(FWindowManager);
        Stop(FServer);
        FWindowManagerReady = false;
    }
    // Whether a client opens the display within 30 s (where xprop is installed to try it).
    bool WaitForConnection()
    {
        const QString xprop = QStandardPaths::findExecutable("xprop");
        if (xprop.isEmpty())
            return true;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000 && FServer.state() != QProcess::NotRunning) {
            QProcess probe;
            probe.setProcessEnvironment(FEnvironment);
            probe.start(xprop, {"-root", "-len", "1", "_NET_SUPPORTING_WM_CHECK"});
            if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                return true;
            probe.kill();
            probe.waitForFinished(1000);
            FServer.waitForFinished(100);
        }
        return false;
    }
    void Fail(int Attempt, const std::string& What, const QString& Log)
    {
        QByteArray tail;
        // The window manager writes why it gave up into its own log under the desktop's home.
        for (const QString& path : {Log, FHome + ".cache/openbox/openbox.log"}) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                tail += file.readAll().right(400);
        }
        FFailure += "desktop " + std::to_string(Attempt) + " on display " + FDisplay.toStdString() + ": " + What +
                    "; its output ends: " + tail.toStdString() + "\n";
    }

    // Until the window manager announces itself on the root window, which it does once it manages the
    // screen's windows; whether it did. A loaded machine can take many seconds to start it: up to 45 s,
    // or until it gives up.
    bool WaitForWindowManager()
    {
        if (QStandardPaths::findExecutable("xprop").isEmpty()) {
            return !FWindowManager.waitForFinished(1000);
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 45000) {
            if (Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
                return true;
            // Waiting for its end both sleeps and notices a manager that gave up.
            if (FWindowManager.waitForFinished(100) || FWindowManager.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }

    QProcess FServer, FWindowManager, FProgram;
    bool FWindowManagerReady = false;
    QString FHome, FDisplay, FFramebuffer, FServerLog, FWindowManagerLog;
    std::string FFailure;
    QProcessEnvironment FEnvironment;
};

} // namespace veltrik::test
