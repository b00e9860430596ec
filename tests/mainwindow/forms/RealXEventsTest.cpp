// The program as a user meets it on an X11 desktop: started on its own X server (Xvfb, with a window
// manager when one is installed), with mouse and keys sent from outside the program by xdotool, and the
// screen read back as pictures. Skipped, with the reason, where Xvfb or xdotool is not installed.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "TestEnvironment.h"

namespace veltrik {
namespace {

// An X screen dump (xwd) of 24 or 32 bits per pixel as an image.
QImage ReadXwd(const QByteArray& Bytes)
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

bool IsDark(QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }

// The longest horizontal run of dark pixels: in a fitted portal frame, its beams.
struct TRun {
    int Y = -1, X1 = 0, X2 = -1;
    int Length() const { return X2 - X1 + 1; }
};
TRun LongestDarkRun(const QImage& Image)
{
    TRun best;
    for (int y = 0; y < Image.height(); ++y) {
        int start = -1;
        for (int x = 0; x <= Image.width(); ++x) {
            const bool dark = x < Image.width() && IsDark(Image.pixel(x, y));
            if (dark && start < 0)
                start = x;
            if (!dark && start >= 0) {
                // A drawn line, not the edge of a dark area (a title bar): light above and below it.
                const int mid = (start + x - 1) / 2;
                const bool line = y >= 4 && y + 4 < Image.height() && !IsDark(Image.pixel(mid, y - 4)) &&
                                  !IsDark(Image.pixel(mid, y + 4));
                if (line && x - start > best.Length())
                    best = {y, start, x - 1};
                start = -1;
            }
        }
    }
    return best;
}

// The rectangle of pixels that differ between two pictures of the same size.
QRect ChangedArea(const QImage& A, const QImage& B)
{
    QRect area;
    for (int y = 0; y < A.height() && y < B.height(); ++y)
        for (int x = 0; x < A.width() && x < B.width(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

// Something drawn within Radius of the point (the view's background is white; a selected bar may be
// drawn in colour).
bool DrawnNear(const QImage& Image, QPoint P, int Radius)
{
    for (int dy = -Radius; dy <= Radius; ++dy)
        for (int dx = -Radius; dx <= Radius; ++dx) {
            const QPoint q = P + QPoint(dx, dy);
            if (!Image.rect().contains(q))
                continue;
            const QRgb c = Image.pixel(q);
            if (qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200)
                return true;
        }
    return false;
}

class TXDesktop {
public:
    ~TXDesktop()
    {
        for (QProcess* p : {&FProgram, &FWindowManager, &FServer}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(3000);
        }
    }

    // The X server on a display number it picks itself, and a window manager when there is one.
    bool Start(const std::string& Home)
    {
        FServer.start(QStandardPaths::findExecutable("Xvfb"),
                      {"-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp"});
        // A loaded machine can take many seconds to bring the server up: wait up to 30 s for its number.
        QByteArray number;
        for (int pass = 0; pass < 300 && !number.contains('\n'); ++pass) {
            FServer.waitForReadyRead(100);
            number += FServer.readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return false;
        FDisplay = ":" + QString::fromLatin1(number.trimmed());
        FEnvironment = QProcessEnvironment::systemEnvironment();
        FEnvironment.insert("DISPLAY", FDisplay);
        FEnvironment.insert("QT_QPA_PLATFORM", "xcb");
        FEnvironment.insert("XDG_CONFIG_HOME", QString::fromStdString(Home + "config"));
        FEnvironment.insert("XDG_RUNTIME_DIR", QString::fromStdString(Home));
        FEnvironment.insert("HOME", QString::fromStdString(Home));
        if (const QString wm = QStandardPaths::findExecutable("openbox"); !wm.isEmpty()) {
            FWindowManager.setProcessEnvironment(FEnvironment);
            FWindowManager.start(wm, {});
            FWindowManager.waitForStarted(5000);
        }
        return true;
    }

    void StartProgram(const QStringList& Arguments)
    {
        FProgram.setProcessEnvironment(FEnvironment);
        FProgram.setProcessChannelMode(QProcess::ForwardedChannels);
        FProgram.start(VELTRIK_PROGRAM, Arguments);
        FProgram.waitForStarted(10000);
    }
    bool ProgramRuns() const { return FProgram.state() == QProcess::Running; }

    // xdotool with these arguments; its output.
    QString Tool(const QStringList& Arguments, int Wait = 10000)
    {
        QProcess tool;
        tool.setProcessEnvironment(FEnvironment);
        tool.start(QStandardPaths::findExecutable("xdotool"), Arguments);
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

    QImage Screen()
    {
        QProcess dump;
        dump.setProcessEnvironment(FEnvironment);
        dump.start(QStandardPaths::findExecutable("xwd"), {"-root", "-silent"});
        if (!dump.waitForFinished(10000))
            return {};
        return ReadXwd(dump.readAllStandardOutput());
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

private:
    QProcess FServer, FWindowManager, FProgram;
    QString FDisplay;
    QProcessEnvironment FEnvironment;
};

// The tools the tests on a real X server need; empty when all are there, else the missing one.
std::string MissingTool()
{
    if (!QFileInfo::exists(VELTRIK_PROGRAM))
        return "the program";
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    return {};
}

// A first start in English, with a material library of the user's own, in the home folder Home.
void PrepareFirstStart(const test::TTempFolder& Home)
{
    const QString preferences = QString::fromStdString(Home.File("config/veltrik"));
    ASSERT_TRUE(QDir().mkpath(preferences));
    QFile ini(preferences + "/Halbek.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\r\nLanguage=4\r\n");
    QFile library(preferences + "/matbib.tvm");
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    QByteArray bytes(2 + 64 + 2 + 4 + 4, '\0');
    bytes[0] = char(550 & 0xff); // the newer layout, no materials
    bytes[1] = char(550 >> 8);
    bytes[68] = 1;
    library.write(bytes);
}

TEST(RealXEvents, TheViewsMenuUndoAndRedoFollowTheMouseAndKeysOfTheDesktop)
{
    if (const std::string missing = MissingTool(); !missing.empty())
        GTEST_SKIP() << missing << " is not there: the test on a real X server cannot run";

    // A first start in English, with a material library of the user's own, on a copy of the portal.
    test::TTempFolder home;
    ASSERT_NO_FATAL_FAILURE(PrepareFirstStart(home));
    const QString project = QString::fromStdString(home.File("portal.hqx"));
    ASSERT_TRUE(QFile::copy(VELTRIK_DATA "/examples/portal.hqx", project));

    TXDesktop desktop;
    ASSERT_TRUE(desktop.Start(home.Path)) << "Xvfb did not start";
    desktop.StartProgram({project});
    const QString main = desktop.WaitForWindow("Halbek", 60);
    ASSERT_FALSE(main.isEmpty()) << "no main window";

    // Opened, the portal is fitted in a window of a useful size: its beams form a long dark line.
    const QImage opened = desktop.SettledScreen();
    ASSERT_FALSE(opened.isNull());
    const TRun beams = LongestDarkRun(opened);
    ASSERT_GT(beams.Length(), 300) << "the structure is not fitted on the screen";
    // The middle of the left beam, away from the nodes.
    const QPoint beam(beams.X1 + beams.Length() / 4, beams.Y);

    // A left click selects the beam; a right click opens the view's own short menu at the pointer, not
    // the main window's tool-bar menu.
    desktop.Click(beam);
    const QImage selected = desktop.SettledScreen();
    desktop.Click(beam, 3);
    const QImage menu = desktop.SettledScreen();
    const QRect popup = ChangedArea(selected, menu);
    ASSERT_FALSE(popup.isEmpty()) << "no menu opened";
    EXPECT_LE(std::abs(popup.top() - beam.y()), 40);
    EXPECT_LT(popup.height(), 200) << "a long menu opened: the tool-bar menu, not the view's";
    desktop.Key("Escape");
    const QImage closed = desktop.SettledScreen();
    EXPECT_TRUE(ChangedArea(selected, closed).isEmpty() || ChangedArea(selected, closed).height() < 40);

    // Delete removes the beam; Undo brings it back and Undo again takes it away: the view follows each.
    desktop.Key("Delete");
    const QImage deleted = desktop.SettledScreen();
    EXPECT_FALSE(DrawnNear(deleted, beam, 1)) << "the deleted beam is still drawn";
    desktop.Key("ctrl+z");
    const QImage undone = desktop.SettledScreen();
    EXPECT_TRUE(DrawnNear(undone, beam, 3)) << "the view did not follow the undo";
    desktop.Key("ctrl+z");
    const QImage redone = desktop.SettledScreen();
    EXPECT_FALSE(DrawnNear(redone, beam, 1)) << "the view did not follow the redo";
    if (const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !shots.isEmpty()) {
        opened.save(shots + "/x11-1-opened.png");
        menu.save(shots + "/x11-2-view-menu.png");
        deleted.save(shots + "/x11-3-deleted.png");
        undone.save(shots + "/x11-4-undone.png");
    }
    EXPECT_TRUE(desktop.ProgramRuns());
}

// The colour of the MDI area behind the structure windows.
bool IsAreaGrey(QRgb c) { return qRed(c) == 128 && qGreen(c) == 128 && qBlue(c) == 128; }

// A first start: the structure window fills the free area of the main window. Then a project is opened by a
// double click in the Open dialog, and F9 at once analyses it: the keyboard is with the main window after
// the dialog and the read window close, also where the window manager hands it back unnoticed. Several
// rounds, since the hand-over races with the read window.
TEST(RealXEvents, TheFirstWindowFillsTheAreaAndF9WorksRightAfterTheOpenDialog)
{
    if (const std::string missing = MissingTool(); !missing.empty())
        GTEST_SKIP() << missing << " is not there: the test on a real X server cannot run";
    test::TTempFolder home;
    ASSERT_NO_FATAL_FAILURE(PrepareFirstStart(home));
    // The project alone in its folder: the first entry of the dialog's list.
    const QString folder = QString::fromStdString(home.File("projects"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(VELTRIK_DATA "/examples/portal.hqx", folder + "/portal.hqx"));

    TXDesktop desktop;
    ASSERT_TRUE(desktop.Start(home.Path)) << "Xvfb did not start";
    desktop.StartProgram({});
    const QString main = desktop.WaitForWindow("Halbek", 60);
    ASSERT_FALSE(main.isEmpty()) << "no main window";
    const QImage started = desktop.SettledScreen();
    ASSERT_FALSE(started.isNull());
    qsizetype grey = 0;
    for (int y = 0; y < started.height(); ++y)
        for (int x = 0; x < started.width(); ++x)
            grey += IsAreaGrey(started.pixel(x, y));
    EXPECT_LT(grey, 5000) << "the first structure window leaves the main window's area bare";
    const QSize size = desktop.WindowSize(main);
    ASSERT_TRUE(size.isValid());
    const QPoint middle(size.width() / 2, size.height() / 2);

    constexpr int kRounds = 3;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A click in the structure window, then "File", "Open...".
        desktop.ClickIn(main, middle);
        desktop.Key("alt+f");
        desktop.Key("o");
        const QString open = desktop.WaitForWindow("Open", 30);
        ASSERT_FALSE(open.isEmpty()) << "no Open dialog";
        desktop.Tool({"type", "--delay", "20", folder + "/"});
        desktop.Key("Return");
        QThread::msleep(1000);
        desktop.ClickIn(open, {160, 70});
        QThread::msleep(1500);
        desktop.ClickIn(open, {160, 70}, 2);
        ASSERT_TRUE(desktop.WaitForNoWindow("Open", 30)) << "the project was not opened";
        ASSERT_FALSE(desktop.WaitForWindow("portal.hqx", 30).isEmpty());
        desktop.SettledScreen();
        desktop.Key("F9");
        const QString analyse = desktop.WaitForWindow("Analyse", 15);
        EXPECT_FALSE(analyse.isEmpty()) << "F9 did nothing right after the Open dialog";
        if (analyse.isEmpty())
            break;
        if (const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !shots.isEmpty() && round == 1) {
            started.save(shots + "/x11-5-first-start.png");
            desktop.SettledScreen().save(shots + "/x11-6-f9-after-open.png");
        }
        desktop.Key("Escape");
        ASSERT_TRUE(desktop.WaitForNoWindow("Analyse", 15));
    }
    EXPECT_TRUE(desktop.ProgramRuns());
}

} // namespace
} // namespace veltrik
