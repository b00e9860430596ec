// The program as a user meets it on an X11 desktop: started on its own X server (Xvfb, with a window
// manager when one is installed), with mouse and keys sent from outside the program by xdotool, and the
// screen read back as pictures. Skipped, with the reason, where Xvfb or xdotool is not installed.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointF>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "XDesktop.h"
#include "base/BlockFile.h"
#include "files/OpenCommands.h"
#include "files/ProjectFile.h"
#include "files/ProjectTestSupport.h"
#include "model/StructureTables.h"

namespace veltrik {
namespace {

using test::MissingDesktopTool;
using test::TXDesktop;
using test::WriteStartSettings;

bool IsDark(QRgb c)
{
    return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
}

// Whether the dark run X1..X2 of row Y is a drawn line, not the edge of a dark area (a title bar): light
// above and below it, in its middle or in a quarter of its length, as a column can cross a beam there.
bool IsDrawnLine(const QImage& Image, int Y, int X1, int X2)
{
    if (Y < 4 || Y + 4 >= Image.height())
        return false;
    for (const int at : {(X1 + X2) / 2, (3 * X1 + X2) / 4})
        if (!IsDark(Image.pixel(at, Y - 4)) && !IsDark(Image.pixel(at, Y + 4)))
            return true;
    return false;
}

// A horizontal run of dark pixels in row Y.
struct TRun {
    int Y = -1, X1 = 0, X2 = -1;
    int Length() const { return X2 - X1 + 1; }
};

// The horizontal lines drawn in the image, row by row: a thick line gives a run in each of its rows.
std::vector<TRun> DrawnLines(const QImage& Image)
{
    std::vector<TRun> lines;
    for (int y = 0; y < Image.height(); ++y) {
        int start = -1;
        for (int x = 0; x <= Image.width(); ++x) {
            const bool dark = x < Image.width() && IsDark(Image.pixel(x, y));
            if (dark && start < 0)
                start = x;
            if (!dark && start >= 0) {
                if (IsDrawnLine(Image, y, start, x - 1))
                    lines.push_back({y, start, x - 1});
                start = -1;
            }
        }
    }
    return lines;
}

// The longest drawn horizontal line: in a fitted portal frame, its beams.
TRun LongestDarkRun(const QImage& Image)
{
    TRun best;
    for (const TRun& line : DrawnLines(Image))
        if (line.Length() > best.Length())
            best = line;
    return best;
}

// The horizontal lines at least MinLength long, one per line (the rows of a thick line count once).
std::vector<TRun> LongDarkRuns(const QImage& Image, int MinLength)
{
    std::vector<TRun> runs;
    for (const TRun& line : DrawnLines(Image))
        if (line.Length() >= MinLength && (runs.empty() || line.Y > runs.back().Y + 2))
            runs.push_back(line);
    return runs;
}

// The screen once the opened structure is drawn fitted: its longest dark line is MinLength long. The
// main window comes up before the project is read and its window fitted, and on a busy machine a pause
// in between can look like a settled screen; the last screen is given back if the wait runs out.
QImage FittedScreen(TXDesktop& Desktop, int MinLength, int Seconds = 60)
{
    QElapsedTimer waited;
    waited.start();
    QImage screen = Desktop.SettledScreen();
    while (LongestDarkRun(screen).Length() <= MinLength && waited.elapsed() < Seconds * 1000) {
        QThread::msleep(500);
        screen = Desktop.SettledScreen();
    }
    return screen;
}

// Until the program has saved Project again after Written: its time changed and the file has stayed the
// same for half a second (the save writes a new file and renames it). A loaded machine can take its time.
bool WaitForSave(const std::string& Project, const QDateTime& Written, int Seconds = 90)
{
    const QString path = QString::fromStdString(Project);
    QElapsedTimer waited;
    waited.start();
    QFileInfo last(path);
    while (waited.elapsed() < Seconds * 1000) {
        QThread::msleep(500);
        QFileInfo now(path);
        now.refresh();
        if (now.exists() && now.lastModified() != Written && now.lastModified() == last.lastModified() &&
            now.size() == last.size())
            return true;
        last = now;
    }
    return false;
}

// A copy of a shipped example opened in English at the program's start, drawn fitted on the screen.
struct TOpenedExample {
    std::string Project;
    QDateTime Written;
    QImage Screen;
};
void StartOnExample(const test::TTempFolder& Home, TXDesktop& Desktop, const QString& Name, TOpenedExample& Opened)
{
    const QString preferences = QString::fromStdString(Home.File("config/veltrik"));
    ASSERT_TRUE(QDir().mkpath(preferences));
    {
        QFile ini(preferences + "/Halbek.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Settings]\r\nLanguage=4\r\n");
    }
    Opened.Project = Home.File(Name.toStdString());
    ASSERT_TRUE(QFile::copy(VELTRIK_DATA "/examples/" + Name, QString::fromStdString(Opened.Project)));
    Opened.Written = QFileInfo(QString::fromStdString(Opened.Project)).lastModified();

    ASSERT_TRUE(Desktop.Start(Home.Path)) << "Xvfb did not start";
    Desktop.StartProgram({QString::fromStdString(Opened.Project)});
    ASSERT_FALSE(Desktop.WaitForWindow("Halbek", 60).isEmpty()) << "no main window";
    Opened.Screen = FittedScreen(Desktop, 300);
    ASSERT_GT(LongestDarkRun(Opened.Screen).Length(), 300) << "the structure is not fitted on the screen";
}

// The centre of the blue outline of the grid marker within Radius of P, if one is drawn there.
std::optional<QPointF> GridMarkerNear(const QImage& Image, QPoint P, int Radius)
{
    QRect box;
    for (int dy = -Radius; dy <= Radius; ++dy)
        for (int dx = -Radius; dx <= Radius; ++dx) {
            const QPoint q = P + QPoint(dx, dy);
            if (!Image.rect().contains(q))
                continue;
            const QRgb c = Image.pixel(q);
            if (qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60)
                box |= QRect(q, QSize(1, 1));
        }
    if (box.isEmpty())
        return std::nullopt;
    return QPointF((box.left() + box.right()) / 2.0, (box.top() + box.bottom()) / 2.0);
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

// The rectangle of the pixels of exactly this colour (empty when there are none).
QRect AreaOfColour(const QImage& Image, QRgb Colour, int MaxWidth = INT32_MAX)
{
    QRect area;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if ((Image.pixel(x, y) & 0xffffff) == (Colour & 0xffffff))
                area |= QRect(x, y, 1, 1);
    if (area.isEmpty() || area.width() <= MaxWidth)
        return area;
    // Only the pixels within MaxWidth of the leftmost.
    QRect left;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x < area.left() + MaxWidth; ++x)
            if ((Image.pixel(x, y) & 0xffffff) == (Colour & 0xffffff))
                left |= QRect(x, y, 1, 1);
    return left;
}

// How many dark pixels a row holds within Reach of x: a plain line crossing it gives 1 or 2, a bar drawn
// selected (three pixels wide) 3 or more.
int DarkAcross(const QImage& Image, QPoint P, int Reach)
{
    int dark = 0;
    for (int dx = -Reach; dx <= Reach; ++dx)
        if (Image.rect().contains(P + QPoint(dx, 0)) && IsDark(Image.pixel(P + QPoint(dx, 0))))
            ++dark;
    return dark;
}

// A first start in English, with a material library of the user's own, in the home folder Home.
void PrepareFirstStart(const test::TTempFolder& Home)
{
    WriteStartSettings(Home.File("config/veltrik"), 4);
}

TEST(RealXEvents, TheViewsMenuUndoAndRedoFollowTheMouseAndKeysOfTheDesktop)
{
    if (const std::string missing = MissingDesktopTool(); !missing.empty())
        GTEST_SKIP() << missing << " is not there: the test on a real X server cannot run";

    // A first start in English, with a material library of the user's own, on a copy of the portal.
    test::TTempFolder home;
    ASSERT_NO_FATAL_FAILURE(PrepareFirstStart(home));
    const QString project = QString::fromStdString(home.File("portal.hqx"));
    ASSERT_TRUE(QFile::copy(VELTRIK_DATA "/examples/portal.hqx", project));

    TXDesktop desktop;
    VELTRIK_START_X_DESKTOP(desktop, home.Path);
    desktop.StartProgram({project});
    const QString main = desktop.WaitForWindow("Halbek", 60);
    ASSERT_FALSE(main.isEmpty()) << "no main window";

    // Opened, the portal is fitted in a window of a useful size: its beams form a long dark line.
    const QImage opened = FittedScreen(desktop, 300);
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
bool IsAreaGrey(QRgb c)
{
    return qRed(c) == 128 && qGreen(c) == 128 && qBlue(c) == 128;
}

// A first start: the structure window opens normal, as the default layout has it, at its place in the free
// area of the main window and of a size to work in: the area shows beside it, but only as a margin. Then a
// project is opened by a double click in the Open dialog, and F9 at once analyses it: the keyboard is with the
// main window after the dialog and the read window close, also where the window manager hands it back
// unnoticed. Several rounds, since the hand-over races with the read window.
TEST(RealXEvents, TheFirstWindowOpensNormalInTheAreaAndF9WorksRightAfterTheOpenDialog)
{
    if (const std::string missing = MissingDesktopTool(); !missing.empty())
        GTEST_SKIP() << missing << " is not there: the test on a real X server cannot run";
    test::TTempFolder home;
    ASSERT_NO_FATAL_FAILURE(PrepareFirstStart(home));
    // The project alone in its folder: the first entry of the dialog's list.
    const QString folder = QString::fromStdString(home.File("projects"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(VELTRIK_DATA "/examples/portal.hqx", folder + "/portal.hqx"));

    TXDesktop desktop;
    VELTRIK_START_X_DESKTOP(desktop, home.Path);
    desktop.StartProgram({});
    const QString main = desktop.WaitForWindow("Halbek", 60);
    ASSERT_FALSE(main.isEmpty()) << "no main window";
    const QImage started = desktop.SettledScreen();
    ASSERT_FALSE(started.isNull());
    qsizetype grey = 0;
    for (int y = 0; y < started.height(); ++y)
        for (int x = 0; x < started.width(); ++x)
            grey += IsAreaGrey(started.pixel(x, y));
    EXPECT_GT(grey, 5000) << "the first structure window fills the area: it opens maximised, not normal";
    EXPECT_LT(grey, started.width() * started.height() / 4) << "the first structure window leaves the area bare";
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
        const QString open = desktop.WaitForWindow("Open", 60);
        ASSERT_FALSE(open.isEmpty()) << "no Open dialog";
        desktop.Tool({"type", "--delay", "20", folder + "/"});
        desktop.Key("Return");
        // The dialog lists the folder, then the click selects its one project: each drawn before the next step.
        desktop.SettledScreen();
        desktop.ClickIn(open, {160, 70});
        desktop.SettledScreen();
        desktop.ClickIn(open, {160, 70}, 2);
        ASSERT_TRUE(desktop.WaitForNoWindow("Open", 60)) << "the project was not opened";
        // The structure window is normal: its caption does not join the main window's; the portal is drawn.
        ASSERT_FALSE(desktop.WaitForDrawnLine(200, 60).isNull()) << "the project was not drawn";
        desktop.Key("F9");
        const QString analyse = desktop.WaitForWindow("Analyse", 60);
        EXPECT_FALSE(analyse.isEmpty()) << "F9 did nothing right after the Open dialog";
        if (analyse.isEmpty())
            break;
        if (const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !shots.isEmpty() && round == 1) {
            started.save(shots + "/x11-5-first-start.png");
            desktop.SettledScreen().save(shots + "/x11-6-f9-after-open.png");
        }
        desktop.Key("Escape");
        ASSERT_TRUE(desktop.WaitForNoWindow("Analyse", 60));
    }
    EXPECT_TRUE(desktop.ProgramRuns());
}

// The project is read back in this process, as the program wrote it.
class RealXEventsDrawing : public test::TProjectFixture {
protected:
    // Project read as the program opens it (a saved project is an archive that holds the project file), in
    // place of the model held.
    static void ReadSavedProject(const std::string& Project)
    {
        ResetAll();
        TProjectWorkFile work(Project);
        BlockFile F;
        F.OpenRead(work.WorkName);
        ASSERT_EQ(ReadProjectContainer(F, true, false), TProjectReadResult::Read);
        F.Close();
    }

    // The node and bar counts of the shipped three-storey frame, read from the example as shipped.
    static void ShippedFrameCounts(int32_t& Nodes, int32_t& Bars)
    {
        ASSERT_NO_FATAL_FAILURE(ReadSavedProject(std::string(VELTRIK_DATA) + "/examples/three-storey-frame.hqx"));
        Nodes = NodeCount;
        Bars = BarCount;
    }
};

// Where the shipped three-storey frame (two bays of 6 m, storeys of 3.5 m) lies on the screen: its three
// floors are the long dark lines, the lowest at y = 3.5 m, each from x = 0 to x = 12 m.
struct TFrameOnScreen {
    std::vector<TRun> Floors;
    double Scale = 0; // pixels per metre
    QPointF Origin;
    // The screen point of (x; y) m, and the pixel it falls on.
    QPointF Exact(double x, double y) const { return QPointF(Origin.x() + x * Scale, Origin.y() - y * Scale); }
    QPoint At(double x, double y) const
    {
        return QPoint(int(std::lround(Origin.x() + x * Scale)), int(std::lround(Origin.y() - y * Scale)));
    }
};
void FindFrame(const QImage& Screen, TFrameOnScreen& Frame)
{
    const TRun longest = LongestDarkRun(Screen);
    Frame.Floors = LongDarkRuns(Screen, longest.Length() - 4);
    ASSERT_EQ(Frame.Floors.size(), 3u);
    Frame.Scale = (Frame.Floors.back().X2 - Frame.Floors.back().X1) / 12.0;
    Frame.Origin = QPointF(Frame.Floors.back().X1, Frame.Floors.back().Y + 3.5 * Frame.Scale);
}

// The program started on a copy of the shipped three-storey frame with the draw-bars tool taken: a click in
// an empty bay gives the view the keys, then "a".
struct TDrawingOnTheFrame {
    test::TTempFolder Home;
    TXDesktop Desktop;
    TOpenedExample Example;
    TFrameOnScreen Frame;

    void Start()
    {
        ASSERT_NO_FATAL_FAILURE(StartOnExample(Home, Desktop, "three-storey-frame.hqx", Example));
        ASSERT_NO_FATAL_FAILURE(FindFrame(Example.Screen, Frame));
        Desktop.Click(Frame.At(3, 5.25));
        Desktop.Key("a");
    }
};

// The shipped three-storey frame, opened as a user opens it: object snapping on (as in a fresh program),
// the 1 m drawing grid shown. A bar drawn with the mouse from a few pixels beside one grid point to a few
// pixels beside another takes the two grid points: the grid marker stands on the grid point while the
// button is held, and the nodes saved are that point exactly, not the point under the mouse (a node at
// x = 602 cm, y = 399.8 cm where the marker showed 600, 400).
TEST_F(RealXEventsDrawing, ABarDrawnWithObjectSnappingEndsWhereTheGridMarkerStood)
{
    if (const std::string missing = MissingDesktopTool(); !missing.empty())
        GTEST_SKIP() << missing << " is not there: the test on a real X server cannot run";

    test::TTempFolder home;
    TXDesktop desktop;
    TOpenedExample example;
    ASSERT_NO_FATAL_FAILURE(StartOnExample(home, desktop, "three-storey-frame.hqx", example));
    const std::string& project = example.Project;
    const QDateTime& written = example.Written;
    const QImage& opened = example.Screen;

    // The screen's scale and place, from the floors.
    TFrameOnScreen frame;
    ASSERT_NO_FATAL_FAILURE(FindFrame(opened, frame));
    ASSERT_NEAR(frame.Floors.front().Y, frame.Origin.y() - 10.5 * frame.Scale, 3)
        << "the roof is not where the scale puts it";
    const auto pixel = [&frame](double x, double y) { return frame.Exact(x, y); };
    auto whole = [](QPointF p) { return QPoint(int(std::lround(p.x())), int(std::lround(p.y()))); };

    // The view takes the keys: a click in an empty bay, then "a" for the draw-bars tool.
    desktop.Click(whole(pixel(3, 5.25)));
    desktop.Key("a");
    // From 0.2 m beside the grid point (1, 9) to 0.2 m beside (5, 9), between the floors at 7 and 10.5 m
    // and 1 m from the columns: nothing but the grid is near.
    const QPoint from = whole(pixel(1.18, 9.2)), to = whole(pixel(4.8, 8.83));
    const QImage held = desktop.DragReadingTheEnd(from, to);
    const std::optional<QPointF> marker = GridMarkerNear(held, whole(pixel(5, 9)), 20);
    ASSERT_TRUE(marker.has_value()) << "no grid marker near the end";
    EXPECT_NEAR(marker->x(), pixel(5, 9).x(), 2.0) << "the marker is not on the grid point";
    EXPECT_NEAR(marker->y(), pixel(5, 9).y(), 2.0) << "the marker is not on the grid point";

    desktop.Key("ctrl+s");
    ASSERT_TRUE(WaitForSave(project, written)) << "the project was not saved";
    if (const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !shots.isEmpty())
        held.save(shots + "/x11-5-bar-on-the-grid.png");
    EXPECT_TRUE(desktop.ProgramRuns());

    ASSERT_NO_FATAL_FAILURE(ReadSavedProject(project));
    ASSERT_EQ(NodeCount, 14) << "the drawn bar was not saved with two new nodes";
    const TBarRecord& bar = *BarTable[BarCount];
    struct End {
        const char* Name;
        int32_t Node;
        double X, Y;
    };
    for (const End& e : {End{"start", bar.StartNode, 1, 9}, End{"end", bar.EndNode, 5, 9}}) {
        SCOPED_TRACE(e.Name);
        ASSERT_GT(e.Node, 12);
        EXPECT_NEAR(NodeTable[e.Node]->X, e.X, 1e-9);
        EXPECT_NEAR(NodeTable[e.Node]->Y, e.Y, 1e-9);
        EXPECT_NEAR(NodeTable[e.Node]->Z, 0, 1e-9);
    }
}

// The draw-bars tool on the shipped three-storey frame, object snapping on as in a fresh program: a bar
// dragged from one node to another, then clicks (no drag) on two nodes. A click draws nothing: no bar to
// where an earlier drag ended or the pointer was before it came into the window, and no new node. Saved
// and read back, the project holds the frame and the one bar dragged.
TEST_F(RealXEventsDrawing, ClicksOnNodesWithTheDrawBarsToolDrawNothing)
{
    if (const std::string missing = MissingDesktopTool(); !missing.empty())
        GTEST_SKIP() << missing << " is not there: the test on a real X server cannot run";

    int32_t shippedNodes = 0, shippedBars = 0;
    ASSERT_NO_FATAL_FAILURE(ShippedFrameCounts(shippedNodes, shippedBars));
    ResetAll();

    TDrawingOnTheFrame drawing;
    ASSERT_NO_FATAL_FAILURE(drawing.Start());
    TXDesktop& desktop = drawing.Desktop;
    const TOpenedExample& example = drawing.Example;
    const auto node = [&drawing](double x, double y) { return drawing.Frame.At(x, y); };
    desktop.DragReadingTheEnd(node(0, 7), node(6, 10.5));
    const QImage before = desktop.SettledScreen();
    // Clicks on the nodes at (12; 3.5) and (6; 3.5) m.
    desktop.Click(node(12, 3.5));
    desktop.Click(node(6, 3.5));
    const QImage after = desktop.SettledScreen();
    if (const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !shots.isEmpty())
        after.save(shots + "/x11-clicks-with-the-draw-bars-tool.png");
    // Nothing is drawn on the line from the first clicked node to the end of the drag (a quarter along
    // it lies in an empty bay).
    ASSERT_FALSE(DrawnNear(before, node(10.5, 5.25), 3));
    EXPECT_FALSE(DrawnNear(after, node(10.5, 5.25), 3));

    desktop.Key("ctrl+s");
    ASSERT_TRUE(WaitForSave(example.Project, example.Written)) << "the project was not saved";
    EXPECT_TRUE(desktop.ProgramRuns());

    ASSERT_NO_FATAL_FAILURE(ReadSavedProject(example.Project));
    EXPECT_EQ(NodeCount, shippedNodes) << "a click made a node";
    ASSERT_EQ(BarCount, shippedBars + 1) << "the dragged bar, and nothing from the clicks";
    const TBarRecord& bar = *BarTable[BarCount];
    const auto at = [](int32_t n, double x, double y) {
        return std::fabs(NodeTable[n]->X - x) < 1e-9 && std::fabs(NodeTable[n]->Y - y) < 1e-9;
    };
    EXPECT_TRUE((at(bar.StartNode, 0, 7) && at(bar.EndNode, 6, 10.5)) ||
                (at(bar.StartNode, 6, 10.5) && at(bar.EndNode, 0, 7)));
}

// The red pixels of the snap markers within the rectangle Area.
int RedPixelsIn(const QImage& Image, const QRect& Area)
{
    int red = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (Image.rect().contains(x, y)) {
                const QRgb c = Image.pixel(x, y);
                if (qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60)
                    ++red;
            }
    return red;
}

// The shipped three-storey frame with the draw-bars tool and object snapping on, as a user draws: the
// mouse resting 3 pixels beside the node at (6; 7) m puts the cross-hair on the node with the red ring of
// a node snap. A bar dragged from the node at (0; 7) m to 0.2 m beside the middle of the roof beam from
// (0; 10.5) to (6; 10.5) m shows, while the button is held, the red mark of a middle snap (the figure 1/2
// to the lower right of the point) at the beam's middle, and ends there: |2.8/6 - 0.5| = 0.033 lies within
// 5 % of the beam's length from its middle (the foot of the perpendicular from the start, x = 0, is 47 %
// away). Saved and read back, the new node lies at (3; 10.5) m and the beam is split there.
TEST_F(RealXEventsDrawing, TheSnapMarkerShowsWhereABarEndsAndABeamsMiddleTakesIt)
{
    if (const std::string missing = MissingDesktopTool(); !missing.empty())
        GTEST_SKIP() << missing << " is not there: the test on a real X server cannot run";
    int32_t shippedNodes = 0, shippedBars = 0;
    ASSERT_NO_FATAL_FAILURE(ShippedFrameCounts(shippedNodes, shippedBars));
    ResetAll();

    TDrawingOnTheFrame drawing;
    ASSERT_NO_FATAL_FAILURE(drawing.Start());
    TXDesktop& desktop = drawing.Desktop;
    const TOpenedExample& example = drawing.Example;
    const auto at = [&drawing](double x, double y) { return drawing.Frame.At(x, y); };
    const QPoint node = at(6, 7);
    const QRect ring(node - QPoint(6, 6), node + QPoint(6, 6));
    const QImage away = desktop.SettledScreen();
    ASSERT_EQ(RedPixelsIn(away, ring), 0) << "red at the node before the mouse came near";
    desktop.Tool({"mousemove", QString::number(node.x() + 3), QString::number(node.y() - 2)});
    const QImage resting = desktop.SettledScreen();
    EXPECT_GE(RedPixelsIn(resting, ring), 12) << "no ring of a node snap on the node";

    const QPoint middle = at(3, 10.5);
    const QRect half(middle + QPoint(1, 1), middle + QPoint(13, 23));
    ASSERT_EQ(RedPixelsIn(resting, half), 0);
    const QImage held = desktop.DragReadingTheEnd(at(0, 7), at(2.8, 10.5));
    if (const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !shots.isEmpty()) {
        resting.save(shots + "/x11-snap-ring-on-a-node.png");
        held.save(shots + "/x11-snap-to-a-beams-middle.png");
    }
    EXPECT_GE(RedPixelsIn(held, half), 15) << "no mark of a middle snap at the beam's middle";

    desktop.Key("ctrl+s");
    ASSERT_TRUE(WaitForSave(example.Project, example.Written)) << "the project was not saved";
    EXPECT_TRUE(desktop.ProgramRuns());
    ASSERT_NO_FATAL_FAILURE(ReadSavedProject(example.Project));
    ASSERT_EQ(NodeCount, shippedNodes + 1) << "one new node, at the beam's middle";
    EXPECT_NEAR(NodeTable[NodeCount]->X, 3, 1e-9);
    EXPECT_NEAR(NodeTable[NodeCount]->Y, 10.5, 1e-9);
    EXPECT_NEAR(NodeTable[NodeCount]->Z, 0, 1e-9);
    EXPECT_EQ(BarCount, shippedBars + 2) << "the new bar, and the beam split in two";
    int touching = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        touching += BarTable[b]->StartNode == NodeCount || BarTable[b]->EndNode == NodeCount;
    EXPECT_EQ(touching, 3);
}

// The shipped spatial frame (2 x 2 bays of 6 m and 5 m, storeys of 3.5 m) opens in the front view, where
// the three nodes of a column line (z = 0, 5 and 10 m) share a pixel. A box dragged to the left around the
// middle floor node takes the nodes on that pixel and nothing else: "Hinge" in the boundary-conditions
// dialog, which acts on every selected node, pins those three and leaves the clamps of the column feet below
// (the floor nodes are free: "Free" would change nothing, and a change is what is saved). A box dragged to
// the right also takes the bars with one end in it, and with them their other ends: the columns below the
// node are drawn selected down to the feet.
TEST_F(RealXEventsDrawing, ABoxAroundAFloorNodeTakesWhatItEnclosesAndShowsWhatItTakes)
{
    if (const std::string missing = MissingDesktopTool(); !missing.empty())
        GTEST_SKIP() << missing << " is not there: the test on a real X server cannot run";
    if (QStandardPaths::findExecutable("xwininfo").isEmpty())
        GTEST_SKIP() << "xwininfo is not there: the dialog cannot be found on the screen";

    test::TTempFolder home;
    TXDesktop desktop;
    TOpenedExample example;
    ASSERT_NO_FATAL_FAILURE(StartOnExample(home, desktop, "spatial-frame.hqx", example));
    const std::string& project = example.Project;
    const QDateTime& written = example.Written;
    const QImage& opened = example.Screen;

    // The two floors (y = 3.5 m and 7 m, each 12 m long) are the long dark lines; the feet stand 3.5 m
    // below the lower one.
    const TRun longest = LongestDarkRun(opened);
    const std::vector<TRun> floors = LongDarkRuns(opened, longest.Length() - 4);
    ASSERT_EQ(floors.size(), 2u);
    const int storey = floors.back().Y - floors.front().Y;
    const QPoint node((floors.back().X1 + floors.back().X2) / 2, floors.back().Y);
    const QPoint columnBelow = node + QPoint(0, storey / 2), foot = node + QPoint(0, storey);
    ASSERT_EQ(DarkAcross(opened, columnBelow, 4), 1) << "no plain column below the middle floor node";

    // A box dragged to the left, 20 pixels around the node, from an empty place to an empty place.
    const QPoint corner(20, 20);
    desktop.DragReadingTheEnd(node + corner, node - corner);
    const QImage window = desktop.SettledScreen();
    EXPECT_EQ(DarkAcross(window, columnBelow, 4), 1) << "the column below is drawn selected";

    // "Hinge" in the boundary-conditions dialog (the middle button of the geometry palette's second row,
    // below its blue title) applied with a double click, then saved.
    // The step bar's width: the title bar of the active structure window, normal beside it, has that blue too.
    constexpr int kStepBarWidth = 111;
    const QRect title = AreaOfColour(window, qRgb(48, 140, 198), kStepBarWidth);
    ASSERT_FALSE(title.isEmpty()) << "no geometry palette";
    desktop.Click(QPoint(title.left() + 50, title.bottom() + 54));
    const QString dialog = desktop.WaitForWindow("Boundary conditions", 60);
    ASSERT_FALSE(dialog.isEmpty()) << "the boundary-conditions dialog did not open";
    QPoint client;
    int width = 0;
    for (const QString& line : desktop.Run("xwininfo", {"-id", dialog}).split('\n')) {
        if (line.contains("Absolute upper-left X:"))
            client.setX(line.section(':', 1).trimmed().toInt());
        if (line.contains("Absolute upper-left Y:"))
            client.setY(line.section(':', 1).trimmed().toInt());
        if (line.contains("Width:"))
            width = line.section(':', 1).trimmed().toInt();
    }
    ASSERT_GT(width, 0);
    // The second kind, "Hinge", in the middle of the dialog's top row ("Free" at its left, "Fixed" at its
    // right).
    const QPoint hinge = client + QPoint(width / 2, 30);
    desktop.Tool({"mousemove", QString::number(hinge.x()), QString::number(hinge.y())});
    QThread::msleep(150);
    desktop.Tool({"click", "--repeat", "2", "--delay", "80", "1"});
    QThread::msleep(500);
    desktop.Key("ctrl+s");
    ASSERT_TRUE(WaitForSave(project, written)) << "the project was not saved";

    // A box dragged to the right around the same node: the columns below it are drawn selected to the
    // feet, which the rule of such a box takes with them.
    desktop.Click(node + QPoint(storey / 2, storey / 2)); // an empty place: nothing selected
    desktop.DragReadingTheEnd(node - corner, node + corner);
    const QImage crossing = desktop.SettledScreen();
    EXPECT_GE(DarkAcross(crossing, columnBelow, 4), 3) << "the column below is not drawn selected";
    EXPECT_GE(DarkAcross(crossing, foot - QPoint(0, 6), 4), 3) << "the selected column does not reach the foot";
    if (const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !shots.isEmpty()) {
        window.save(shots + "/x11-7-box-to-the-left.png");
        crossing.save(shots + "/x11-8-box-to-the-right.png");
    }
    EXPECT_TRUE(desktop.ProgramRuns());

    // What the dialog acted on, as saved: the three nodes on the floor node's pixel (x = 6 m, y = 3.5 m)
    // and the two bars between them; every foot keeps its clamp.
    ASSERT_NO_FATAL_FAILURE(ReadSavedProject(project));
    ASSERT_EQ(NodeCount, 27);
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeRecord& r = *NodeTable[n];
        SCOPED_TRACE("node " + std::to_string(n));
        const bool onThePixel = std::abs(r.X - 6) < 1e-9 && std::abs(r.Y - 3.5) < 1e-9;
        EXPECT_EQ(r.Selected[0] != 0, onThePixel);
        if (onThePixel) {
            for (int k = 0; k < 3; ++k)
                EXPECT_NE(r.Support[k], 0) << "a node in the box is not pinned";
        }
        if (std::abs(r.Y) < 1e-9) {
            for (int k = 0; k < 6; ++k)
                EXPECT_NE(r.Support[k], 0) << "the foot lost a restraint";
        }
    }
    int selectedBars = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Selected[0]) {
            ++selectedBars;
            EXPECT_NEAR(NodeTable[BarTable[b]->StartNode]->X, 6, 1e-9);
            EXPECT_NEAR(NodeTable[BarTable[b]->StartNode]->Y, 3.5, 1e-9);
            EXPECT_NEAR(NodeTable[BarTable[b]->EndNode]->Y, 3.5, 1e-9);
        }
    EXPECT_EQ(selectedBars, 2);
}

// The combinations window, opened from the Edit menu, closed and opened again, opens where it was: the
// window manager's frame does not move it up by its title bar each time.
TEST(RealXEvents, TheCombinationsWindowOpensWhereItWasClosed)
{
    if (const std::string missing = MissingDesktopTool(); !missing.empty())
        GTEST_SKIP() << missing << " is not there: the test on a real X server cannot run";
    test::TTempFolder home;
    TXDesktop desktop;
    TOpenedExample opened;
    ASSERT_NO_FATAL_FAILURE(StartOnExample(home, desktop, "portal.hqx", opened));
    if (!desktop.HasWindowManager())
        GTEST_SKIP() << "no window manager: no frame to count";
    const QString main = desktop.WaitForWindow("Halbek", 60);
    const QSize size = desktop.WindowSize(main);
    const auto position = [&desktop](const QString& Id) {
        for (const QString& line : desktop.Tool({"getwindowgeometry", Id}).split('\n'))
            if (const qsizetype at = line.indexOf("Position: "); at >= 0) {
                const QStringList xy = line.mid(at + 10).section(' ', 0, 0).split(',');
                if (xy.size() == 2)
                    return QPoint(xy[0].toInt(), xy[1].toInt());
            }
        return QPoint(-1, -1);
    };
    std::vector<QPoint> places;
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        desktop.ClickIn(main, {size.width() / 2, size.height() / 2});
        // "File", on to "Edit", and up from its top to "Combinations...", third from the bottom.
        desktop.Key("alt+f");
        desktop.SettledScreen();
        desktop.Key("Right");
        desktop.SettledScreen();
        for (int up = 0; up < 3; ++up)
            desktop.Key("Up");
        desktop.Key("Return");
        const QString window = desktop.WaitForWindow("Combinations", 60);
        ASSERT_FALSE(window.isEmpty()) << "the combinations window did not open";
        desktop.SettledScreen();
        places.push_back(position(window));
        desktop.Key("Escape");
        ASSERT_TRUE(desktop.WaitForNoWindow("Combinations", 60));
    }
    for (size_t k = 1; k < places.size(); ++k)
        EXPECT_LE((places[k] - places[0]).manhattanLength(), 1) << places[k].y() << " against " << places[0].y();
}

} // namespace
} // namespace veltrik
