// The program as a user meets it on an X11 desktop: started on its own X server (Xvfb, with a window
// manager when one is installed), with mouse and keys sent from outside the program by xdotool, and the
// screen read back as pictures. Skipped, with the reason, where Xvfb or xdotool is not installed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

#include <cstdlib>
#include <string>

#include "TestEnvironment.h"
#include "XDesktop.h"

namespace veltrik {
namespace {

using test::TXDesktop;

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

TEST(RealXEvents, TheViewsMenuUndoAndRedoFollowTheMouseAndKeysOfTheDesktop)
{
    if (!QFileInfo::exists(VELTRIK_PROGRAM))
        GTEST_SKIP() << "the program is not built";
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed: the test on a real X server cannot run";

    // A first start in English, with a material library of the user's own, on a copy of the portal.
    test::TTempFolder home;
    const QString preferences = QString::fromStdString(home.File("config/veltrik"));
    ASSERT_TRUE(QDir().mkpath(preferences));
    {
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

} // namespace
} // namespace veltrik
