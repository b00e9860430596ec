#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QLabel>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QToolButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/Real48.h"
#include "concrete/BarReinforcementValidity.h"
#include "model/BarGeometry.h"
#include "model/BarReinforcement.h"
#include "model/ByteImage.h"
#include "model/ComputedLengths.h"
#include "model/ConcreteStrength.h"
#include "files/PreferenceDefaults.h"
#include "files/Preferences.h"
#include "files/ProjectTestSupport.h"
#include "base/forms/TPreviewOpenDialog.h"
#include "base/WrappedArchive.h"
#include "platform/HelpViewer.h"
#include "platform/ZipArchive.h"
#include "platform/WmfPlayer.h"
#include "base/forms/WindowForms.h"
#include "base/DrawingDevice.h"
#include "base/UnitTable.h"
#include "mainwindow/forms/TMainform.h"
#include "ModalDialogWait.h"
#include "design/forms/TDlgKnikKip.h"
#include "mainwindow/forms/TStructureWindow.h"
#include "model/OutlineSectionHelpers.h"
#include "project/TGeometryCollection.h"
#include "project/StructureActions.h"
#include "input/StructureWindowCommands.h"
#include "project/TGeometry.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/TAnalyseModel.h"
#include "model/TDiafragma.h"
#include "model/TSectie.h"
#include "model/TRaster.h"
#include "model/TRasterList.h"
#include "model/FileState.h"
#include "model/SelectionCounts.h"
#include "model/TInstellingen.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"
#include "platform/MousePointer.h"
#include "platform/forms/QtMousePointer.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"
#include "platform/FileDialogs.h"
#include "platform/Metafile.h"
#include "platform/WmfWriter.h"
#include "WmfTestReader.h"
#include "platform/forms/QtCanvas.h"
#include "platform/forms/QtMetafile.h"
#include "views/CursorOverlays.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/SupportSymbols.h"
#include "views/ViewPlanes.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"
#include "views/forms/THintVoorMuisCoordinaten.h"
#include "views/forms/TMouseEventScrollBar.h"
#include "views/forms/TStructureViewWidget.h"
#include "views/StructurePicture.h"
#include "files/NewModel.h"

namespace veltrik {
namespace {
using namespace test;

// A picture that is not uniform, so that an exclusive-or figure leaves a trace if it does not undo.
QImage Pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, ((x + y) * 5) % 256));
    return image;
}

// Draws F twice onto Image through the device layer.
template <typename F> void DrawTwice(QImage& image, F draw)
{
    for (int pass = 0; pass < 2; ++pass) {
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        ResetDrawingDevice();
        StartDrawingDevice();
        DevSetCanvas(&canvas);
        draw();
        ResetDrawingDevice();
    }
}

TEST(StructureViewColours, StoredColoursHoldBlueInTheHighByte)
{
    EXPECT_EQ(ToQColor(0x0000FF), QColor(Qt::red));
    EXPECT_EQ(ToQColor(0xFF0000), QColor(Qt::blue));
    EXPECT_EQ(ToQColor(0x800080), QColor(128, 0, 128));
    EXPECT_EQ(ToQColor(HiddenElementColour), QColor(192, 192, 192));
}

TEST(StructureViewOverlays, AFigureDrawnTwiceIsGone)
{
    const QImage original = Pattern(300, 200);
    struct Case {
        const char* Name;
        std::function<void()> Draw;
    };
    const Case cases[] = {
        {"cross-hair", [] { DrawCursorCrosshair({120, 80}, {0, 0, 300, 200}, 0, 0); }},
        {"zoom rectangle", [] { DrawZoomRectangle({20, 30}, {220, 150}); }},
        {"rubber band", [] { DrawRubberBandLine({10, 10}, {250, 170}); }},
        {"picked points", [] { DrawPickedPointMarks({50, 50}, {90, 60}, {50, 50}); }},
        {"grid marker", [] { DrawGridMarker({150, 100}); }},
    };
    for (const Case& c : cases) {
        QImage image = original;
        DrawTwice(image, c.Draw);
        EXPECT_EQ(image, original) << c.Name;
        // Once drawn, it shows.
        QImage once = original;
        {
            QPainter painter(&once);
            TQtCanvas canvas(painter);
            StartDrawingDevice();
            DevSetCanvas(&canvas);
            c.Draw();
            ResetDrawingDevice();
        }
        EXPECT_NE(once, original) << c.Name;
    }
}

TEST(StructureViewOverlays, TheGridMarkerIsAWholeSquareOutline)
{
    // Drawn once on white: the 32 pixels of a square 9 pixels wide round the point turn blue, the corners
    // too (a side drawn over another would cancel them), and nothing else changes.
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        StartDrawingDevice();
        DevSetCanvas(&canvas);
        DrawGridMarker({30, 20});
        ResetDrawingDevice();
    }
    int changed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool outline = (std::abs(x - 30) == 4 && std::abs(y - 20) <= 4) ||
                                 (std::abs(y - 20) == 4 && std::abs(x - 30) <= 4);
            const QRgb want = outline ? qRgb(0, 0, 255) : qRgb(255, 255, 255);
            if (image.pixel(x, y) != want)
                ADD_FAILURE() << "pixel " << x << ", " << y;
            changed += image.pixel(x, y) != qRgb(255, 255, 255);
        }
    EXPECT_EQ(changed, 32);
}

TEST(StructureViewOverlays, TheCoordinateHintDrawnTwiceIsGone)
{
    QImage image = Pattern(300, 200);
    const QImage original = image;
    THintVoorMuisCoordinaten hint;
    EXPECT_FALSE(hint.IsShown());
    hint.SetHint({150, 100}, {100, 50}, "x = 1.000", "y = 2.500");
    EXPECT_TRUE(hint.IsShown());
    const QFont font = QApplication::font();
    hint.Redraw(image, font);
    EXPECT_NE(image, original);
    hint.Redraw(image, font);
    EXPECT_EQ(image, original);
    // Anchor up and left: the box starts 2 right of and 2 below the cursor; anchor down and right: it
    // ends 2 left of and above it.
    const TRect below = THintVoorMuisCoordinaten::BoxFor(font, "a", "b", {150, 100}, {100, 50});
    EXPECT_EQ(below.Left, 152);
    EXPECT_EQ(below.Top, 102);
    const TRect above = THintVoorMuisCoordinaten::BoxFor(font, "a", "b", {150, 100}, {200, 150});
    EXPECT_EQ(above.Right, 148);
    EXPECT_EQ(above.Bottom, 98);
    hint.Reset();
    EXPECT_FALSE(hint.IsShown());
}

TEST(StructureViewScrollBar, APressIsReportedOnceAfterTheOrdinaryHandling)
{
    QWidget panel;
    panel.resize(200, 16);
    TMouseEventScrollBar bar(Qt::Horizontal, &panel);
    bar.setRange(0, 360);
    int reports = 0;
    bar.SetOnBarMouseDown([&](TMouseEventScrollBar* sender) {
        EXPECT_EQ(sender, &bar);
        ++reports;
    });
    panel.show();
    QApplication::processEvents();
    EXPECT_EQ(bar.width(), panel.width()); // fills its parent
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(100, 8));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(100, 8));
    EXPECT_EQ(reports, 1);
    panel.resize(300, 16);
    QApplication::processEvents();
    EXPECT_EQ(bar.width(), 300);
}

class StructureWindowTest : public TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        ResetProgramWindows();
        Window = std::make_unique<TMainform>();
        Window->InstallLinks();
        GetGeometryCollection().Reset();
        Window->ApplyLanguageAndSettings();
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // lengths in m with three decimals
        UnitTable[1].Decimals = 3;
        LoadUnitLabels();
        Window->resize(1000, 700);
        Window->show();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        Window->RemoveLinks();
        Window.reset();
        TProjectFixture::TearDown();
    }
    // A portal frame 6 m wide and 4 m high with a clamped and a pinned foot and a 3 m bay beside it,
    // saved as a project and opened again.
    void OpenFrame()
    {
        TScriptedFileDialogs dialogs;
        const int32_t a = AddModelNode(0, 0, 0), b = AddModelNode(0, 4, 0), c = AddModelNode(6, 4, 0),
                      d = AddModelNode(6, 0, 0), e = AddModelNode(9, 4, 0), f = AddModelNode(9, 0, 0);
        AppendBarRecord(a, b);
        AppendBarRecord(b, c);
        AppendBarRecord(c, d);
        AppendBarRecord(c, e);
        AppendBarRecord(e, f);
        for (int i = 0; i < 3; ++i)
            NodeTable[a]->Support[i] = -1;
        NodeTable[a]->Support[5] = -1;
        NodeTable[d]->Support[0] = NodeTable[d]->Support[1] = -1;
        NodeTable[f]->Support[1] = -1;
        BarTable[2]->BendingReleaseY[1] = BarTable[2]->BendingReleaseZ[1] = 0;
        ModelViewState.DisplayOptions[3 * doNodeNumbers] = 1;
        ModelViewState.DisplayOptions[3 * doBarNumbers] = 1;
        ModelViewState.DisplayOptions[3 * doSupports] = 1;
        ModelViewState.DisplayOptions[3 * doHinges] = 1;
        ModelViewState.GlobalAxesShown = 1;
        ModelChanged = true;
        File = Dir.File("frame.hqx");
        dialogs.Choose(File, 0);
        Window->MenuClick("ID_12906");
        Window->MenuClick("ID_12903");
        ASSERT_EQ(NodeCount, 0);
        dialogs.Choose(File);
        Window->MenuClick("ID_12902");
        ASSERT_EQ(NodeCount, 6);
        QApplication::processEvents();
        View = qobject_cast<TStructureViewWidget*>(WindowForms[1].data());
        ASSERT_NE(View, nullptr);
        // A window of a workable size.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(View->parentWidget()))
            sub->resize(760, 520);
        QApplication::processEvents();
        ASSERT_TRUE(View->IsActiveView());
        View->setFocus();
        QTest::keyClick(View, Qt::Key_Home);
        QApplication::processEvents();
    }
    TPoint PixelOf(int32_t n) const { return {NodeTable[n]->ScreenPoint[0][0], NodeTable[n]->ScreenPoint[0][1]}; }
    void Save(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
        View->window()->grab().save((folder.isEmpty() ? Scratch.path() : folder) + "/" + name);
    }

    std::unique_ptr<TMainform> Window;
    TStructureViewWidget* View = nullptr;
    std::string File;
    QTemporaryDir Scratch;
};

TEST_F(StructureWindowTest, FitZoomPanTurnAndPickWithTheMouse)
{
    OpenFrame();
    // Fitted: the frame spans the window less its margins, centred.
    const TRect r = WindowRects[1];
    const TPoint a = PixelOf(1), f = PixelOf(6);
    EXPECT_NEAR((a.X + f.X) / 2.0, (r.Left + r.Right) / 2.0, 3);
    EXPECT_GT(f.X - a.X, (r.Right - r.Left) / 2);
    Save("structure-front-white.png");

    // Click on node 2: it alone is selected; a drag to the right over the left column takes bar 1.
    QTest::mouseClick(View, Qt::LeftButton, {}, QPoint(PixelOf(2).X, PixelOf(2).Y));
    EXPECT_EQ(NodeTable[2]->Selected[0], 1);
    EXPECT_EQ(SelectedNodeCounts[0], 1);
    EXPECT_EQ(SelectedBarCounts[0], 0);
    const TPoint top = PixelOf(2), foot = PixelOf(1);
    QTest::mousePress(View, Qt::LeftButton, {}, QPoint(top.X - 20, top.Y - 20));
    QTest::mouseMove(View, QPoint(foot.X + 20, foot.Y + 5));
    QTest::mouseRelease(View, Qt::LeftButton, {}, QPoint(foot.X + 20, foot.Y + 5));
    EXPECT_EQ(BarTable[1]->Selected[0], 1);
    EXPECT_EQ(BarTable[1]->Selected[2], 1); // view 3 follows view 1
    EXPECT_EQ(SelectedBarCounts[0], 2);     // the column and, crossing, the beam from node 2
    // Shift-click on the column deselects it.
    const TPoint mid{(top.X + foot.X) / 2, (top.Y + foot.Y) / 2};
    QTest::mouseClick(View, Qt::LeftButton, Qt::ShiftModifier, QPoint(mid.X, mid.Y));
    EXPECT_EQ(BarTable[1]->Selected[0], 0);

    // The cross-hair and the readout follow the mouse.
    QTest::mouseMove(View, QPoint(a.X, a.Y));
    QApplication::processEvents();
    EXPECT_FALSE(View->StatusText().isEmpty());
    EXPECT_TRUE(View->StatusText().contains("x = 0.000")) << View->StatusText().toStdString();
    // Both readout labels in the views' standard size.
    for (const char* name : {"StatusLabel", "StatusLabel2"}) {
        const QLabel* label = View->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->font().pointSize(), StandardFontSize) << name;
    }

    // The zoom-window tool zooms to the rectangle of the next left drag and ends: the scale drops.
    const double before = ViewScale(1, 3);
    Window->ToolButtonStradClick(17);
    ASSERT_TRUE(Window->Button("ToolButton17")->isChecked());
    QTest::mousePress(View, Qt::LeftButton, {}, QPoint(a.X - 10, a.Y - 100));
    QTest::mouseMove(View, QPoint(a.X + 100, a.Y + 10));
    QTest::mouseRelease(View, Qt::LeftButton, {}, QPoint(a.X + 100, a.Y + 10));
    EXPECT_LT(ViewScale(1, 3), before / 2);
    EXPECT_FALSE(Window->Button("ToolButton17")->isChecked());
    EXPECT_EQ(NodeTable[1]->Selected[0], 0) << "the tool's drag selects nothing";
    // Page Down zooms out by two; the arrows scroll by 10 pixels (Right moves the picture left).
    const double zoomed = ViewScale(1, 3);
    QTest::keyClick(View, Qt::Key_PageDown);
    EXPECT_DOUBLE_EQ(ViewScale(1, 3), 2 * zoomed);
    const TPoint o = ViewOrigin(1, 3);
    QTest::keyClick(View, Qt::Key_Right);
    EXPECT_EQ(ViewOrigin(1, 3).X, o.X - 10);
    QTest::keyClick(View, Qt::Key_Up);
    EXPECT_EQ(ViewOrigin(1, 3).Y, o.Y + 10);
    // A middle-button drag pans by the drag.
    QTest::mousePress(View, Qt::MiddleButton, {}, QPoint(300, 300));
    QTest::mouseMove(View, QPoint(330, 280));
    QTest::mouseRelease(View, Qt::MiddleButton, {}, QPoint(330, 280));
    EXPECT_EQ(ViewOrigin(1, 3), (TPoint{o.X + 20, o.Y - 10}));
    // The pan tool pans with the next left drag and ends.
    Window->ToolButtonStradClick(19);
    const TPoint o2 = ViewOrigin(1, 3);
    QTest::mousePress(View, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(View, QPoint(310, 320));
    QTest::mouseRelease(View, Qt::LeftButton, {}, QPoint(310, 320));
    EXPECT_EQ(ViewOrigin(1, 3), (TPoint{o2.X + 10, o2.Y + 20}));
    EXPECT_FALSE(Window->Button("ToolButton19")->isChecked());
    QTest::keyClick(View, Qt::Key_Home);

    // The free view: its rotation bar turns it.
    SetViewProjectionType(1, 1);
    View->Activate();
    QTest::keyClick(View, Qt::Key_Home);
    QApplication::processEvents();
    ASSERT_TRUE(View->RotationBar()->isVisible());
    View->RotationBar()->setValue(180 + 60);
    EXPECT_DOUBLE_EQ(ViewRotation(1), 60);
    View->ElevationBar()->setValue(90 - 25);
    EXPECT_DOUBLE_EQ(ViewElevation(1), 25);
    QTest::keyClick(View, Qt::Key_Home);
    QApplication::processEvents();
    Save("structure-3d-white.png");
    Instellingen->SetBlackBackground(1, 1);
    View->Invalidate();
    QApplication::processEvents();
    Save("structure-3d-black.png");
    // A black background is the white picture inverted: the corner pixel is black.
    EXPECT_EQ(View->Picture().pixel(2, View->Picture().height() - 2), qRgb(0, 0, 0));

    SetViewProjectionType(1, 5);
    View->Activate();
    QTest::keyClick(View, Qt::Key_Home);
    QApplication::processEvents();
    Save("structure-plan-black.png");
    Instellingen->SetBlackBackground(1, 0);
    View->Invalidate();
    QApplication::processEvents();
    Save("structure-plan-white.png");
}

TEST_F(StructureWindowTest, DrawBarsAndDragNodesWithTheMouse)
{
    OpenFrame();
    Instellingen->SnapToObjects = 0; // the plain handlers
    auto drag = [this](TPoint from, TPoint to, Qt::KeyboardModifiers m = {}) {
        QTest::mouseMove(View, QPoint(from.X, from.Y));
        QTest::mousePress(View, Qt::LeftButton, m, QPoint(from.X, from.Y));
        QTest::mouseMove(View, QPoint((from.X + to.X) / 2, (from.Y + to.Y) / 2));
        QTest::mouseMove(View, QPoint(to.X, to.Y));
        QTest::mouseRelease(View, Qt::LeftButton, m, QPoint(to.X, to.Y));
        QApplication::processEvents();
    };
    // Drawing bars: from the clamped foot to the middle of the beam splits the beam, in one undo step.
    Window->PaletteClick("ButtonGeo02");
    const TPoint beamMiddle{(PixelOf(2).X + PixelOf(3).X) / 2, PixelOf(2).Y};
    drag(PixelOf(1), beamMiddle);
    EXPECT_EQ(UndoActionCode, 1);
    ASSERT_EQ(NodeCount, 7);
    EXPECT_NEAR(NodeTable[7]->X, 3, 0.05);
    EXPECT_NEAR(NodeTable[7]->Y, 4, 1e-9);
    EXPECT_EQ(BarCount, 7);
    // Both ends on one node: a beep, nothing drawn.
    TRecordingMessageUi ui;
    drag(PixelOf(4), {PixelOf(4).X + 2, PixelOf(4).Y + 1});
    EXPECT_EQ(ui.Beeps, 1);
    EXPECT_EQ(BarCount, 7);
    // The distance hint follows the rubber line while cursor distances are shown, and goes with the release.
    Instellingen->ShowCursorDistances = 1;
    QTest::mousePress(View, Qt::LeftButton, {}, QPoint(PixelOf(1).X, PixelOf(1).Y));
    QTest::mouseMove(View, QPoint(PixelOf(1).X + 50, PixelOf(1).Y - 30));
    EXPECT_TRUE(View->DistanceHintText().startsWith("dx = ")) << View->DistanceHintText().toStdString();
    EXPECT_TRUE(View->DistanceHintText().contains("\ndy = "));
    QTest::keyClick(View, Qt::Key_Escape);
    QTest::mouseRelease(View, Qt::LeftButton, {}, QPoint(PixelOf(1).X + 50, PixelOf(1).Y - 30));
    EXPECT_TRUE(View->DistanceHintText().isEmpty());
    Instellingen->ShowCursorDistances = 0;
    ASSERT_EQ(BarCount, 8);
    TakeUndoStep(); // the bar of that drag
    ASSERT_EQ(BarCount, 7);
    // A free post beside the frame, Shift locking a steep line to the vertical: two new nodes, one bar.
    const TPoint base{PixelOf(6).X + 40, PixelOf(6).Y};
    drag(base, {base.X + 8, base.Y - 120}, Qt::ShiftModifier);
    ASSERT_EQ(NodeCount, 9);
    EXPECT_DOUBLE_EQ(NodeTable[9]->X, NodeTable[8]->X);
    EXPECT_GT(NodeTable[9]->Y, NodeTable[8]->Y + 1);
    EXPECT_EQ(BarCount, 8);
    // A cantilever held horizontal from the top of the left column, the press two pixels above the node:
    // the line is held from the node itself, so its end has the node's height exactly (no drawing grid
    // to round it there).
    const uint8_t gridOn = ModelViewState.SimpleGridOn;
    ModelViewState.SimpleGridOn = 0;
    // While the button is held the distance hint already measures to that end: no height difference.
    Instellingen->ShowCursorDistances = 1;
    const QPoint press(PixelOf(2).X + 1, PixelOf(2).Y - 2), held(PixelOf(2).X - 120, PixelOf(2).Y - 9);
    QTest::mouseMove(View, press);
    QTest::mousePress(View, Qt::LeftButton, Qt::ShiftModifier, press);
    for (const QPoint at : {QPoint(PixelOf(2).X - 60, PixelOf(2).Y - 5), held}) {
        // Moves with Shift held (QTest's moves carry no keys).
        QMouseEvent move(QEvent::MouseMove, at, View->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::ShiftModifier);
        QApplication::sendEvent(View, &move);
    }
    EXPECT_TRUE(View->DistanceHintText().contains(
        QString::fromStdString("dy = " + FormatQuantityShort(10001, 0.0))))
        << View->DistanceHintText().toStdString();
    QTest::mouseRelease(View, Qt::LeftButton, Qt::ShiftModifier, held);
    QApplication::processEvents();
    Instellingen->ShowCursorDistances = 0;
    ASSERT_EQ(NodeCount, 10);
    EXPECT_EQ(NodeTable[10]->Y, NodeTable[2]->Y);
    EXPECT_LT(NodeTable[10]->X, -1);
    EXPECT_EQ(BarCount, 9);
    ModelViewState.SimpleGridOn = gridOn;
    Save("structure-drawn-with-the-mouse.png");

    // The selection tool: a drag of 3 pixels moves nothing, 4 pixels moves the earlier selection along.
    Window->PaletteClick("ButtonGeo01");
    QTest::mouseClick(View, Qt::LeftButton, {}, QPoint(PixelOf(3).X, PixelOf(3).Y));
    ASSERT_EQ(NodeTable[3]->Selected[0], 1);
    UndoActionCode = 0;
    drag(PixelOf(5), {PixelOf(5).X + 3, PixelOf(5).Y});
    EXPECT_EQ(UndoActionCode, 0);
    EXPECT_DOUBLE_EQ(NodeTable[5]->X, 9);
    drag(PixelOf(3), {PixelOf(3).X + 4, PixelOf(3).Y}); // node 5 was selected before this press
    EXPECT_EQ(UndoActionCode, 5);
    EXPECT_GT(NodeTable[3]->X, 6);
    EXPECT_NEAR(NodeTable[5]->X - 9, NodeTable[3]->X - 6, 1e-9);
    EXPECT_DOUBLE_EQ(NodeTable[3]->Y, 4);
}

TEST_F(StructureWindowTest, FOneInTheStructureWindowOpensTheProgramsHelp)
{
    OpenFrame();
    const int kept = CurrentLanguage;
    CurrentLanguage = lngDutch;
    TRecordingHelpViewer viewer;
    Window->activateWindow();
    View->setFocus();
    QTest::keyClick(View, Qt::Key_F1);
    QApplication::processEvents();
    CurrentLanguage = kept;
    // The structure window has no page of its own: F1 opens the contents of the program's help.
    ASSERT_EQ(viewer.Requests.size(), 1u);
    EXPECT_TRUE(viewer.Requests[0].Topic.empty());
}

TEST_F(StructureWindowTest, CtrlWheelZoomsAboutTheMouseDownToThePickTolerance)
{
    OpenFrame();
    const int type = ViewProjectionType(1);
    auto wheel = [this](TPoint at, int delta) {
        QWheelEvent event(QPointF(at.X, at.Y), QPointF(View->mapToGlobal(QPoint(at.X, at.Y))), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View, &event);
    };
    const TPoint at = PixelOf(3);
    const double scale = ViewScale(1, type);
    wheel(at, 120); // in
    EXPECT_NEAR(ViewScale(1, type), scale / 1.2, 1e-12);
    EXPECT_NEAR(PixelOf(3).X, at.X, 1);
    EXPECT_NEAR(PixelOf(3).Y, at.Y, 1);
    wheel(at, -120); // out
    wheel(at, -120);
    EXPECT_NEAR(ViewScale(1, type), scale * 1.2, 1e-12);
    EXPECT_NEAR(PixelOf(3).X, at.X, 1);
    EXPECT_NEAR(PixelOf(3).Y, at.Y, 1);
    // At the pick tolerance neither way zooms.
    SetViewScale(1, type, ModelExtentTolerance());
    wheel(at, 120);
    wheel(at, -120);
    EXPECT_DOUBLE_EQ(ViewScale(1, type), ModelExtentTolerance());
}

TEST_F(StructureWindowTest, ThePlainWheelZoomsAPlaneViewAndTiltsOnlyTheFreeView)
{
    OpenFrame();
    ASSERT_EQ(ViewProjectionType(1), 3); // the 2D view
    auto wheel = [this](TPoint at, int delta) {
        QWheelEvent event(QPointF(at.X, at.Y), QPointF(View->mapToGlobal(QPoint(at.X, at.Y))), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View, &event);
    };
    const TPoint at = PixelOf(3);
    const double scale = ViewScale(1, 3);
    const double elevation = ViewElevation(1);
    wheel(at, 120); // in: 1.2 times as large, about the mouse
    EXPECT_NEAR(ViewScale(1, 3), scale / 1.2, 1e-12 * scale);
    EXPECT_NEAR(PixelOf(3).X, at.X, 1);
    EXPECT_NEAR(PixelOf(3).Y, at.Y, 1);
    wheel(at, -120);
    EXPECT_NEAR(ViewScale(1, 3), scale, 1e-12 * scale);
    EXPECT_DOUBLE_EQ(ViewElevation(1), elevation) << "the hidden free view is not turned";
    // In the free view the plain wheel tilts and leaves the scale.
    SetViewProjectionType(1, 1);
    View->Activate();
    const double freeScale = ViewScale(1, 1);
    wheel({200, 200}, -120);
    EXPECT_DOUBLE_EQ(ViewScale(1, 1), freeScale);
    EXPECT_DOUBLE_EQ(ViewElevation(1), elevation - 5);
}

// With the draw-bars tool a bar goes from the press to the release: a click (press and release, no drag)
// ends where it starts and draws nothing, whatever the pointer did before: after a bar was dragged, after
// the pointer came straight from elsewhere (a palette button) onto the point, after a move over it. On a
// node (the same node twice), on a bar or in an empty bay (no node to join) the beep says no bar was
// drawn; no node, no bar, no undo step, no message.
TEST_F(StructureWindowTest, AClickWithTheDrawBarsToolDrawsNothingAndBeeps)
{
    const struct {
        const char* Name;
        uint8_t Snap;
        bool MoveOntoTheNodeFirst;
    } cases[] = {
        {"object snapping, straight from elsewhere", 1, false},
        {"object snapping, moved over the node", 1, true},
        {"plain, straight from elsewhere", 0, false},
        {"plain, moved over the node", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case on the frame as saved: the project of the case before is closed unchanged.
        ModelChanged = false;
        Window->MenuClick("ID_12903");
        ASSERT_EQ(NodeCount, 0);
        OpenFrame();
        Instellingen->SnapToObjects = c.Snap;
        Window->PaletteClick("ButtonGeo02");
        // A bar dragged between two nodes leaves its end behind in the window.
        QTest::mouseMove(View, QPoint(PixelOf(1).X, PixelOf(1).Y));
        QTest::mousePress(View, Qt::LeftButton, {}, QPoint(PixelOf(1).X, PixelOf(1).Y));
        QTest::mouseMove(View, QPoint((PixelOf(1).X + PixelOf(3).X) / 2, (PixelOf(1).Y + PixelOf(3).Y) / 2));
        QTest::mouseMove(View, QPoint(PixelOf(3).X, PixelOf(3).Y));
        QTest::mouseRelease(View, Qt::LeftButton, {}, QPoint(PixelOf(3).X, PixelOf(3).Y));
        QApplication::processEvents();
        ASSERT_EQ(BarCount, 6);
        ASSERT_EQ(NodeCount, 6);
        UndoActionCode = 0;
        TRecordingMessageUi ui;
        // Nodes 5 and 4, the empty bay's middle (3; 2) m, the left column's middle (0; 2) m.
        const QPoint clicks[] = {{PixelOf(5).X, PixelOf(5).Y},
                                 {PixelOf(4).X, PixelOf(4).Y},
                                 {(PixelOf(1).X + PixelOf(3).X) / 2, (PixelOf(1).Y + PixelOf(3).Y) / 2},
                                 {PixelOf(1).X, (PixelOf(1).Y + PixelOf(2).Y) / 2}};
        int beeps = 0;
        for (const QPoint& at : clicks) {
            if (c.MoveOntoTheNodeFirst)
                QTest::mouseMove(View, at);
            QTest::mousePress(View, Qt::LeftButton, {}, at);
            QTest::mouseRelease(View, Qt::LeftButton, {}, at);
            QApplication::processEvents();
            EXPECT_EQ(ui.Beeps, ++beeps) << "the click at " << at.x() << ", " << at.y();
        }
        EXPECT_EQ(BarCount, 6);
        EXPECT_EQ(NodeCount, 6);
        EXPECT_EQ(UndoActionCode, 0);
        EXPECT_TRUE(ui.Shown.empty());
    }
}

TEST_F(StructureWindowTest, DrawAndDragWithObjectSnapping)
{
    OpenFrame();
    Instellingen->SnapToObjects = 1;
    ASSERT_TRUE(Instellingen->SnapActive(1));
    auto drag = [this](TPoint from, TPoint to) {
        QTest::mouseMove(View, QPoint(from.X, from.Y));
        QTest::mousePress(View, Qt::LeftButton, {}, QPoint(from.X, from.Y));
        QTest::mouseMove(View, QPoint((from.X + to.X) / 2, (from.Y + to.Y) / 2));
        QTest::mouseMove(View, QPoint(to.X, to.Y));
        QTest::mouseRelease(View, Qt::LeftButton, {}, QPoint(to.X, to.Y));
        QApplication::processEvents();
    };
    Window->PaletteClick("ButtonGeo02");
    // Between two nodes near the mouse: the ends snap onto them, no new node.
    drag({PixelOf(2).X + 3, PixelOf(2).Y + 2}, {PixelOf(4).X - 2, PixelOf(4).Y - 3});
    ASSERT_EQ(BarCount, 6);
    EXPECT_EQ(NodeCount, 6);
    EXPECT_TRUE((BarTable[6]->StartNode == 2 && BarTable[6]->EndNode == 4) ||
                (BarTable[6]->StartNode == 4 && BarTable[6]->EndNode == 2));
    // An end that snapped onto the middle of the beam gets a node there and splits it.
    const TPoint beam{(PixelOf(2).X + PixelOf(3).X) / 2 + 7, PixelOf(2).Y + 2};
    drag(PixelOf(1), beam);
    ASSERT_EQ(NodeCount, 7);
    EXPECT_NEAR(NodeTable[7]->Y, 4, 1e-9) << "on the beam's line";
    EXPECT_EQ(BarCount, 8);

    // The selection tool in the XY view: a node dragged onto the middle of a bar that lies 2 m behind
    // moves by the snapped displacement in X and Y (the drag itself leaves Z; the node then lies on the
    // bar on screen, and the bar is split at it, which puts it on the bar).
    const int32_t b1 = AddModelNode(3, 6, 2), b2 = AddModelNode(3, 8, 2);
    int32_t behind = 0;
    ASSERT_TRUE(AddBar(b1, b2, 0, behind, true));
    ProjectAllViews();
    View->Invalidate();
    QApplication::processEvents();
    Window->PaletteClick("ButtonGeo01");
    ASSERT_EQ(ViewProjectionType(1), 3);
    const TNodeRecord* moved = NodeTable[5];
    const int32_t barsBefore = BarCount;
    drag(PixelOf(5), {PixelOf(b1).X, (PixelOf(b1).Y + PixelOf(b2).Y) / 2});
    EXPECT_EQ(UndoActionCode, 5);
    int found = 0;
    for (int32_t n = 1; n <= NodeCount; ++n)
        found += NodeTable[n] == moved;
    ASSERT_EQ(found, 1);
    EXPECT_DOUBLE_EQ(moved->X, 3);
    EXPECT_NEAR(moved->Y, 7, 0.05);
    EXPECT_EQ(BarCount, barsBefore + 1);

    // In the free view without a grid a press in empty space snaps to nothing and starts no bar.
    SetViewProjectionType(1, 1);
    View->Activate();
    QTest::keyClick(View, Qt::Key_Home);
    QApplication::processEvents();
    Window->PaletteClick("ButtonGeo02");
    const int32_t bars = BarCount, nodes = NodeCount;
    UndoActionCode = 0;
    drag({20, 20}, {60, 30});
    EXPECT_EQ(BarCount, bars);
    EXPECT_EQ(NodeCount, nodes);
    EXPECT_EQ(UndoActionCode, 0);
}

TEST_F(StructureWindowTest, AnInactiveWindowPaintsItsOwnStructureOnLoan)
{
    OpenFrame();
    TGeometryCollection& project = GetGeometryCollection();
    auto* first = dynamic_cast<TStructureWindow*>(project.GetWindow(1));
    ASSERT_NE(first, nullptr);
    // A second structure: a single bar, drawn in its own window.
    project.AddStructure("Tweede");
    ASSERT_EQ(project.ActiveIndex(), 2);
    AddModelNode(0, 0, 0);
    AddModelNode(5, 2, 0);
    int32_t bar = 0;
    ASSERT_TRUE(AddBar(1, 2, 0, bar, true));
    auto* second = dynamic_cast<TStructureWindow*>(project.GetWindow(2));
    ASSERT_NE(second, nullptr);
    if (auto* sub = second->SubWindow())
        sub->resize(400, 300);
    QApplication::processEvents();
    QTest::keyClick(second->View(), Qt::Key_Home);
    // The first structure active again.
    project.SwitchTo(1, false);
    QApplication::processEvents();
    ASSERT_EQ(project.ActiveIndex(), 1);
    ASSERT_EQ(NodeCount, 6);
    const double scale = ViewScale(1, ViewProjectionType(1));
    const TPoint origin = ViewOrigin(1, ViewProjectionType(1));
    const TPoint pixel = PixelOf(3);

    // Painting the second window borrows its structure and gives the first back.
    const QImage picture = second->View()->grab().toImage();
    EXPECT_EQ(project.ActiveIndex(), 1);
    EXPECT_EQ(NodeCount, 6);
    EXPECT_EQ(BarCount, 5);
    EXPECT_DOUBLE_EQ(ViewScale(1, ViewProjectionType(1)), scale);
    EXPECT_EQ(ViewOrigin(1, ViewProjectionType(1)), origin);
    EXPECT_EQ(PixelOf(3), pixel);
    EXPECT_EQ(WindowForms[1], first->View());
    EXPECT_TRUE(first->View()->IsActiveView());
    // It shows its bar: dark pixels on the white picture.
    int dark = 0;
    for (int y = 0; y < picture.height() - 20; ++y)
        for (int x = 0; x < picture.width() - 20; ++x)
            dark += qGray(picture.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);
    Save("structure-two-windows.png");
    const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    picture.save((folder.isEmpty() ? Scratch.path() : folder) + "/structure-inactive-window.png");
}

TEST_F(StructureWindowTest, DesignStartsAskWhenTheStructureCheckFoundAFault)
{
    OpenFrame();
    TGeometryCollection& project = GetGeometryCollection();
    TStructureW* window = project.ActiveWindow();
    ASSERT_NE(window, nullptr);
    window->GetScreensettings().SetLineCount(2);
    window->GetScreensettings().SetLine(1, "first");
    window->GetScreensettings().SetLine(2, "second");
    int opened = 0;
    SetDesignDialogHook([&](TDesignStart Kind, int32_t StructureKind) {
        ++opened;
        EXPECT_EQ(Kind, TDesignStart::Steel);
        EXPECT_EQ(StructureKind, SingleStructure);
        EXPECT_EQ(window->GetScreensettings().LineCount(), 1) << "the run's line while the dialog is open";
        return false;
    });
    TRecordingMessageUi ui;
    // A sound structure: no question; a cancelled dialog puts the lines back.
    ExecuteStructureAction(window, "StartStaalberekening");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ui.Shown.empty());
    EXPECT_EQ(window->GetScreensettings().LineCount(), 2);
    // A node in the middle of the beam that does not split it: the check asks; Yes stops the run.
    AddModelNode(3, 4, 0);
    ui.Answer(mrYes);
    ExecuteStructureAction(window, "StartStaalberekening");
    EXPECT_EQ(opened, 1);
    ASSERT_FALSE(ui.Shown.empty());
    ASSERT_EQ(window->GetScreensettings().LineCount(), 1);
    EXPECT_EQ(window->GetScreensettings().GetLine(1), "[STR]751[\\STR]");
    // No goes on with the run.
    ui.Answer(mrNo);
    ExecuteStructureAction(window, "StartStaalberekening");
    EXPECT_EQ(opened, 2);
    SetDesignDialogHook({});
}

TEST_F(StructureWindowTest, TheRenderedViewKeepsTheBackgroundItChanged)
{
    OpenFrame();
    TStructureW* window = GetGeometryCollection().ActiveWindow();
    Instellingen->SetBlackBackground(1, 0);
    Window->ToolButtonStradClick(30);
    EXPECT_EQ(Instellingen->GetRenderedView(), 1);
    EXPECT_EQ(Instellingen->GetBlackBackground(1), 1);
    EXPECT_TRUE(Window->Button("ToolButton30")->isChecked());
    Window->ToolButtonStradClick(30);
    EXPECT_EQ(Instellingen->GetRenderedView(), 0);
    EXPECT_EQ(Instellingen->GetBlackBackground(1), 0);
    EXPECT_FALSE(Window->Button("ToolButton30")->isChecked());
    // In the free view a turn with the rendered view on shows bare lines, rendered again on release.
    Window->ToolButtonStradClick(29);
    ASSERT_EQ(ViewProjectionType(1), 1);
    Window->ToolButtonStradClick(30);
    ASSERT_EQ(Instellingen->GetRenderedView(), 1);
    View->RotationBar()->setValue(View->RotationBar()->value() + 20);
    EXPECT_EQ(Instellingen->GetRenderedView(), 0);
    QTest::mouseRelease(View->RotationBar(), Qt::LeftButton);
    EXPECT_EQ(Instellingen->GetRenderedView(), 1);
    Window->ToolButtonStradClick(30);
    // The 3D view twice: the second changes nothing, not even the stored screen settings.
    TScreensettings& settings = window->GetScreensettings();
    settings.SaveFromGlobals(BarTable, BarCount, false, false);
    const double before = ViewRotation(1);
    Window->ToolButtonStradClick(29);
    EXPECT_EQ(ViewProjectionType(1), 1);
    EXPECT_DOUBLE_EQ(ViewRotation(1), before);
}

// Records the object name of every modal dialog that opens and closes it.
class TModalRecorder {
public:
    TModalRecorder()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                Opened.push_back(std::string(modal->metaObject()->className()));
                modal->close();
            }
        });
        FTimer.start(10);
    }
    std::vector<std::string> Opened;

private:
    QTimer FTimer;
};

class StructureWindowEditingTest : public StructureWindowTest {
protected:
    TStructureView* StructureView() const { return qobject_cast<TStructureView*>(View); }
    void DoubleClickAt(TPoint press, TPoint release)
    {
        const QPoint p(press.X, press.Y), r(release.X, release.Y);
        QTest::mousePress(View, Qt::LeftButton, {}, p);
        QTest::mouseRelease(View, Qt::LeftButton, {}, r);
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(r), QPointF(View->mapToGlobal(r)), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(View, &second);
        QTest::mouseRelease(View, Qt::LeftButton, {}, r);
        QApplication::processEvents();
    }
    void RightClick(TPoint at, TPoint release)
    {
        QTest::mousePress(View, Qt::RightButton, {}, QPoint(at.X, at.Y));
        QTest::mouseMove(View, QPoint(release.X, release.Y));
        QTest::mouseRelease(View, Qt::RightButton, {}, QPoint(release.X, release.Y));
        QApplication::processEvents();
    }
    QAction* MenuItem(const char* menu, const char* item) const
    {
        auto* m = View->findChild<QMenu*>(menu);
        return m ? m->findChild<QAction*>(item) : nullptr;
    }
    void CloseMenus()
    {
        for (auto* m : View->findChildren<QMenu*>())
            m->hide();
    }
};

TEST_F(StructureWindowEditingTest, ARightClickInTheViewOpensTheViewsMenuNotTheToolBarMenu)
{
    OpenFrame();
    auto* toolbarMenu = Window->findChild<QMenu*>("PopupMenuToolbar");
    auto* menu1 = View->findChild<QMenu*>("PopupMenu1");
    ASSERT_NE(toolbarMenu, nullptr);
    ASSERT_NE(menu1, nullptr);
    // The order of X11: the press, the context-menu event, the release.
    const QPoint at(PixelOf(2).X + 40, PixelOf(2).Y);
    QTest::mousePress(View, Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, View->mapToGlobal(at));
    QApplication::sendEvent(View, &event);
    QTest::mouseRelease(View, Qt::RightButton, {}, at);
    QApplication::processEvents();
    EXPECT_FALSE(toolbarMenu->isVisible());
    EXPECT_TRUE(menu1->isVisible());
    toolbarMenu->hide();
    CloseMenus();
}

// The buckling and lateral-torsional lengths of the bars selected in the geometry step, through the view's
// menu: the dialog shows the lengths the bars hold (those "Buckling lengths..." computed among them), OK
// writes the row the engineer set into every selected bar and no other, a row whose values differ between
// the bars and that was not touched stays as each bar had it, and the member checks made with the old
// lengths are cleared.
TEST_F(StructureWindowEditingTest, TheViewsMenuSetsTheBucklingLengthsOfTheSelectedBars)
{
    OpenFrame();
    ASSERT_NE(StructureView(), nullptr);
    // Columns 1 and 3 and the short column 5: computed in-plane lengths of 5.6 m, 5.6 m and 2.0 m, and
    // out-of-plane lengths that differ.
    const double inPlane[] = {5.6, 0, 5.6, 0, 2.0};
    const double outOfPlane[] = {3.0, 0, 4.5, 0, 1.5};
    for (int32_t b = 1; b <= 5; ++b) {
        BarTable[b]->BucklingLengthY = inPlane[b - 1];
        BarTable[b]->BucklingLengthZ = outOfPlane[b - 1];
        BarTable[b]->LateralLengthPositive = BarTable[b]->LateralLengthNegative = -1.0;
        BarTable[b]->LengthBasis = 0;
    }
    auto* menu1 = View->findChild<QMenu*>("PopupMenu1");
    ASSERT_NE(menu1, nullptr);
    QAction* lengths = MenuItem("PopupMenu1", "KnikKiplengtes1");
    ASSERT_NE(lengths, nullptr);
    const TPoint empty{PixelOf(2).X + 40, PixelOf(2).Y + 60};
    // Nothing selected: nothing to set.
    RightClick(empty, empty);
    ASSERT_TRUE(menu1->isVisible());
    EXPECT_FALSE(lengths->isEnabled());
    CloseMenus();
    const auto middle = [this](int32_t n1, int32_t n2) {
        return QPoint((PixelOf(n1).X + PixelOf(n2).X) / 2, (PixelOf(n1).Y + PixelOf(n2).Y) / 2);
    };
    QTest::mouseClick(View, Qt::LeftButton, Qt::ShiftModifier, middle(1, 2));
    QTest::mouseClick(View, Qt::LeftButton, Qt::ShiftModifier, middle(3, 4));
    ASSERT_EQ(SelectedBarCounts[0], 2);
    ASSERT_TRUE(BarTable[1]->Selected[0] && BarTable[3]->Selected[0]);
    MemberChecksDone = true;
    ModelChanged = false;
    RightClick(empty, empty);
    ASSERT_TRUE(menu1->isVisible());
    ASSERT_TRUE(lengths->isEnabled());
    QString shown, mixedShown;
    bool outOfPlaneMixed = false, opened = false;
    WithModalDialog(
        [&](QWidget* w) {
            auto* dialog = qobject_cast<TDlgKnikKip*>(w);
            ASSERT_NE(dialog, nullptr);
            opened = true;
            shown = dialog->findChild<QLineEdit*>("KnikYEdit")->text();
            mixedShown = dialog->findChild<QLineEdit*>("KnikZEdit")->text();
            outOfPlaneMixed = dialog->IsMixed(1, 0);
            // In the plane: 70 % of the system length.
            QTest::mouseClick(dialog->findChild<QRadioButton*>("KnikYRadio2"), Qt::LeftButton);
            QLineEdit* percent = dialog->findChild<QLineEdit*>("KnikYEdit2");
            ASSERT_TRUE(percent->isEnabled());
            percent->selectAll();
            QTest::keyClicks(percent, "70");
            QTest::mouseClick(dialog->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        },
        [&] { QTest::mouseClick(menu1, Qt::LeftButton, {}, menu1->actionGeometry(lengths).center()); }, 5000);
    ASSERT_TRUE(opened);
    EXPECT_EQ(shown, "5.600");
    // The first bar's value, drawn as one the bars do not share.
    EXPECT_EQ(mixedShown, "3.000");
    EXPECT_TRUE(outOfPlaneMixed);
    for (int32_t b = 1; b <= 5; ++b) {
        SCOPED_TRACE(b);
        const bool selected = b == 1 || b == 3;
        EXPECT_DOUBLE_EQ(BarTable[b]->BucklingLengthY, selected ? -0.7 : inPlane[b - 1]);
        EXPECT_DOUBLE_EQ(BarTable[b]->BucklingLengthZ, outOfPlane[b - 1]);
        EXPECT_DOUBLE_EQ(BarTable[b]->LateralLengthPositive, -1.0);
        // The in-plane length of the chosen bars is the engineer's now: no run computes it over again.
        EXPECT_EQ(BarTable[b]->LengthBasis, selected ? EnteredLengthY : 0);
    }
    EXPECT_FALSE(MemberChecksDone);
    EXPECT_TRUE(ModelChanged);
    EXPECT_EQ(UndoAvailable, 1);
    EXPECT_EQ(UndoActionCode, 28);
    // Cancel writes nothing.
    MemberChecksDone = true;
    RightClick(empty, empty);
    WithModalDialog(
        [&](QWidget* w) {
            auto* dialog = qobject_cast<TDlgKnikKip*>(w);
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(dialog->findChild<QRadioButton*>("KnikZRadio1"), Qt::LeftButton);
            QLineEdit* edit = dialog->findChild<QLineEdit*>("KnikZEdit");
            edit->selectAll();
            QTest::keyClicks(edit, "9");
            QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        },
        [&] { QTest::mouseClick(menu1, Qt::LeftButton, {}, menu1->actionGeometry(lengths).center()); }, 5000);
    EXPECT_DOUBLE_EQ(BarTable[1]->BucklingLengthZ, 3.0);
    EXPECT_DOUBLE_EQ(BarTable[3]->BucklingLengthZ, 4.5);
    EXPECT_TRUE(MemberChecksDone);
    MemberChecksDone = false;
    CloseMenus();
}

TEST_F(StructureWindowEditingTest, UndoAndALoadDialogsOkShowTheChangedModelAtOnce)
{
    OpenFrame();
    const QImage whole = View->grab().toImage();
    QTest::mouseClick(View, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(PixelOf(5).X, (PixelOf(5).Y + PixelOf(6).Y) / 2));
    ASSERT_EQ(SelectedBarCounts[0], 1);
    QTest::keyClick(View, Qt::Key_Delete);
    ASSERT_EQ(BarCount, 4);
    QApplication::processEvents();
    const QImage without = View->grab().toImage();
    EXPECT_NE(without, whole);
    // Undo from the menu: the picture is drawn again from the model, with the bar back.
    Window->MenuClick("ID_13001");
    QApplication::processEvents();
    ASSERT_EQ(BarCount, 5);
    const QImage undone = View->grab().toImage();
    EXPECT_NE(undone, without);
    // A load dialog ends with a redraw of the loads view through the main window: a new picture too.
    const QImage kept = View->grab().toImage();
    AppendBarRecord(1, 3); // changed behind the view's back
    MainWindowLink().RedrawWindow(1);
    EXPECT_NE(View->grab().toImage(), kept);
}

// The edit menu's undo item names what Ctrl+Z will do, with the action's name, after any language switch:
// the translation of the menus must not leave the plain caption where Ctrl+Z redoes.
TEST_F(StructureWindowEditingTest, TheUndoItemNamesWhatCtrlZDoesAfterALanguageSwitch)
{
    OpenFrame();
    QAction* undo = Window->Action("ID_13001");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QTest::mouseClick(View, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(PixelOf(5).X, (PixelOf(5).Y + PixelOf(6).Y) / 2));
    ASSERT_EQ(SelectedBarCounts[0], 1);
    QTest::keyClick(View, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(BarCount, 4);
    // Undo 2: the bar deletion (action 2).
    const auto caption = [](int language, bool redo) {
        const int kept = CurrentLanguage;
        CurrentLanguage = language;
        const std::string text = GetIndexedText(500, redo ? 3 : 2) + GetIndexedText(501, 2);
        CurrentLanguage = kept;
        return QString::fromStdString(text);
    };
    EXPECT_EQ(caption(lngEnglish, false), "Undo delete bars");
    EXPECT_EQ(caption(lngEnglish, true), "Redo delete bars");
    EXPECT_EQ(undo->text(), caption(lngEnglish, false));
    const struct {
        const char* Step;
        bool Redo;       // after the step Ctrl+Z redoes the deletion
        int32_t Bars;    // bars after the step
    } steps[] = {{"undone", true, 5}, {"redone", false, 4}, {"undone again", true, 5}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Step);
        Window->MenuClick("ID_13001");
        QApplication::processEvents();
        ASSERT_EQ(BarCount, step.Bars);
        EXPECT_EQ(undo->text(), caption(lngEnglish, step.Redo));
        for (const int language : {lngFrench, lngDutch, lngEnglish}) {
            SCOPED_TRACE(language);
            Window->taalkeuze1Click(language);
            EXPECT_EQ(undo->text(), caption(language, step.Redo));
            EXPECT_TRUE(undo->isEnabled());
        }
        EXPECT_EQ(BarCount, step.Bars) << "a language switch leaves the model alone";
    }
}

TEST_F(StructureWindowTest, AnOpenedStructureIsFittedInTheDefaultLayoutsWindow)
{
    // The default layout: the structure window opens normal, inside the main window's free area and of a
    // size to work in, and the structure is fitted in it without a key press.
    const TPreferences kept = Prefs;
    // The fixture made its window before the main window had a size, so that window fills the area; the
    // project is made anew, as at a first start, with its window made by the default layout.
    QApplication::processEvents();
    FreeProjectStructures();
    Prefs.MainWidth = Window->width();
    Prefs.MainHeight = Window->height();
    SetDefaultWindowLayout();
    InitProjectStructures();
    TScriptedFileDialogs dialogs;
    const int32_t a = AddModelNode(100, 0, 0), b = AddModelNode(100, 40, 0), c = AddModelNode(160, 40, 0);
    AppendBarRecord(a, b);
    AppendBarRecord(b, c);
    ModelChanged = true;
    File = Dir.File("far.hqx");
    dialogs.Choose(File, 0);
    Window->MenuClick("ID_12906");
    Window->MenuClick("ID_12903");
    dialogs.Choose(File);
    Window->MenuClick("ID_12902");
    ASSERT_EQ(NodeCount, 3);
    QApplication::processEvents();
    View = qobject_cast<TStructureViewWidget*>(WindowForms[1].data());
    ASSERT_NE(View, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(View->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->isMaximized());
    ASSERT_NE(sub->mdiArea(), nullptr);
    EXPECT_TRUE(sub->mdiArea()->viewport()->rect().contains(sub->geometry()));
    EXPECT_GT(View->width(), 600);
    for (int32_t n = 1; n <= NodeCount; ++n) {
        SCOPED_TRACE(n);
        const TPoint p = PixelOf(n);
        EXPECT_TRUE(View->rect().contains(QPoint(p.X, p.Y)));
    }
    Prefs = kept;
}

TEST_F(StructureWindowEditingTest, RightButtonClicksOpenTheMenuAndDragsZoom)
{
    OpenFrame();
    ASSERT_NE(StructureView(), nullptr);
    auto* menu1 = View->findChild<QMenu*>("PopupMenu1");
    ASSERT_NE(menu1, nullptr);
    const TPoint at{300, 250};
    const double scale = ViewScale(1, 3);
    struct Case {
        int Dx, Dy;
        bool Menu;
    } cases[] = {{0, 0, true}, {3, 0, true}, {3, 3, true}, {4, 0, false}, {0, -4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Dx) + "," + std::to_string(c.Dy));
        SetViewScale(1, 3, scale);
        RightClick(at, {at.X + c.Dx, at.Y + c.Dy});
        EXPECT_EQ(menu1->isVisible(), c.Menu);
        EXPECT_FALSE(View->IsDragging());
        CloseMenus();
    }
    // A drag of 100 pixels down doubles the scale about the press point: its world point stays.
    SetViewScale(1, 3, scale);
    UpdateViewWorldWindow(1, 3);
    TPoint2D before, after;
    ScreenToViewPlane(1, at, before);
    QTest::mousePress(View, Qt::RightButton, {}, QPoint(at.X, at.Y));
    QTest::mouseMove(View, QPoint(at.X, at.Y + 50));
    EXPECT_TRUE(View->IsDragging());
    QTest::mouseMove(View, QPoint(at.X, at.Y + 100));
    QTest::mouseRelease(View, Qt::RightButton, {}, QPoint(at.X, at.Y + 100));
    EXPECT_NEAR(ViewScale(1, 3), 2 * scale, 1e-12);
    ScreenToViewPlane(1, at, after);
    EXPECT_NEAR(after.x, before.x, 2 * ViewScale(1, 3));
    EXPECT_NEAR(after.y, before.y, 2 * ViewScale(1, 3));
    EXPECT_FALSE(menu1->isVisible());
    // In the results step a right click opens no menu.
    Window->StradStaticTextClick(4);
    RightClick(at, at);
    EXPECT_FALSE(menu1->isVisible());
    EXPECT_FALSE(View->findChild<QMenu*>("PopupMenu2")->isVisible());
}

TEST_F(StructureWindowEditingTest, CopyAndPasteThroughThePopupMenus)
{
    TStructureClipboard::ForgetHeldSection();
    OpenFrame();
    // Bar 2 (the beam) gets a section of its own; copied onto the right column.
    auto s = std::make_unique<TSectie>();
    s->SetGroupName("HEA");
    s->SetName("HEA 200");
    s->SetShape(shape::kRectangle);
    s->SetDimension(1, 200);
    s->SetDimension(2, 190);
    s->SetArea(5380);
    BarTable[2]->Section = s->ToFixedRecord();
    TSectie* raw = s.release();
    BarTable[2]->SectionObject = raw;
    AnalyseModel->AddSection(raw, 2, true);
    const TPoint beam{(PixelOf(2).X + PixelOf(3).X) / 2, PixelOf(2).Y};
    QTest::mouseClick(View, Qt::LeftButton, {}, QPoint(beam.X, beam.Y));
    ASSERT_EQ(SelectedBarCounts[0], 1);
    RightClick(beam, beam);
    ASSERT_TRUE(MenuItem("PopupMenu1", "Kopieersectie1")->isEnabled());
    EXPECT_FALSE(MenuItem("PopupMenu1", "Plakkensectie1")->isEnabled());
    MenuItem("PopupMenu1", "Kopieersectie1")->trigger();
    CloseMenus();
    const TPoint column{PixelOf(3).X, (PixelOf(3).Y + PixelOf(4).Y) / 2};
    QTest::mouseClick(View, Qt::LeftButton, {}, QPoint(column.X, column.Y));
    ASSERT_EQ(BarTable[3]->Selected[0], 1);
    RightClick(column, column);
    QAction* paste = MenuItem("PopupMenu1", "Plakkensectie1");
    ASSERT_TRUE(paste->isEnabled());
    EXPECT_TRUE(paste->text().endsWith(" - HEA 200")) << paste->text().toStdString();
    Save("structure-popup-menu.png");
    paste->trigger();
    CloseMenus();
    EXPECT_EQ(UndoActionCode, 13);
    ASSERT_NE(BarTable[3]->SectionObject, nullptr);
    EXPECT_EQ(BarTable[3]->SectionObject->GetName(), "HEA 200");
    // Activating the window again keeps the held section, as a clipboard keeps it ...
    GetGeometryCollection().ActiveWindow()->FormActivate();
    EXPECT_EQ(StructureView()->Clipboard.Flags(), 1);
    // ... and so does another structure's window, with its own bars: its beam gets the section.
    TGeometryCollection& project = GetGeometryCollection();
    project.AddStructure("Tweede");
    AddModelNode(0, 0, 0);
    AddModelNode(5, 0, 0);
    int32_t bar = 0;
    ASSERT_TRUE(AddBar(1, 2, 0, bar, true));
    auto* second = dynamic_cast<TStructureWindow*>(project.GetWindow(2));
    ASSERT_NE(second, nullptr);
    second->FormActivate();
    QApplication::processEvents();
    BarTable[bar]->Selected[0] = 1;
    SelectedBarCounts[0] = 1;
    EXPECT_EQ(second->View()->Clipboard.Flags(), 1);
    second->View()->Clipboard.PasteSection();
    ASSERT_NE(BarTable[bar]->SectionObject, nullptr);
    EXPECT_EQ(BarTable[bar]->SectionObject->GetName(), "HEA 200");
    EXPECT_DOUBLE_EQ(BarTable[bar]->SectionObject->GetArea(), 5380);
    TStructureClipboard::ForgetHeldSection();
}

TEST_F(StructureWindowEditingTest, DoubleClicksOpenWhatThePressPicked)
{
    OpenFrame();
    TModalRecorder modals;
    const TPoint node2 = PixelOf(2);
    struct Case {
        TPoint Release;
        bool Opens;
    } cases[] = {{{node2.X + 2, node2.Y + 1}, true}, {{node2.X + 3, node2.Y + 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Opens ? "2 + 1 pixels" : "3 + 1 pixels");
        modals.Opened.clear();
        DoubleClickAt(node2, c.Release);
        EXPECT_EQ(!modals.Opened.empty(), c.Opens) << (modals.Opened.empty() ? "" : modals.Opened.front());
        if (c.Opens) {
            EXPECT_EQ(modals.Opened.front(), "veltrik::TDlgID_250");
        }
    }
    // A diaphragm selected in the geometry step opens in the diaphragm form.
    auto* d = new TDiafragma();
    d->AddNode(1);
    d->AddNode(2);
    d->AddNode(3);
    AnalyseModel->Diaphragms().AddDiaphragm(d);
    modals.Opened.clear();
    // Inside the triangle of nodes 1, 2 and 3, away from its bars: the press selects the diaphragm.
    const TPoint inside{PixelOf(1).X + (PixelOf(3).X - PixelOf(1).X) / 6, PixelOf(1).Y + (PixelOf(2).Y - PixelOf(1).Y) * 3 / 4};
    DoubleClickAt(inside, inside);
    EXPECT_TRUE(d->Selected());
    ASSERT_FALSE(modals.Opened.empty());
    EXPECT_EQ(modals.Opened.back(), "veltrik::TDiafragmaForm");
    // In the loads step a node without loads in the current group opens nothing.
    Window->StradStaticTextClick(2);
    modals.Opened.clear();
    DoubleClickAt(PixelOf(5), PixelOf(5));
    EXPECT_TRUE(modals.Opened.empty());
}

TEST_F(StructureWindowEditingTest, AConcreteBarsMarkerTellsWhatFailedAndItsDoubleClickOpensItsDialogs)
{
    OpenFrame();
    // The beam (bar 2) becomes a 300 x 500 concrete rectangle whose stirrup design failed at a station.
    using R = TFixedSectionRecord;
    TFixedSectionRecord& section = BarTable[2]->Section;
    byteimage::Put(section.Bytes, R::kShape, int16_t{1});
    byteimage::Put(section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{2});
    byteimage::PutReal48(section.Bytes, R::kDimensions, DoubleToReal48(300));
    byteimage::PutReal48(section.Bytes, R::kDimensions + 6, DoubleToReal48(500));
    IBarReinforcementResults* previous = SetBarReinforcementResults(nullptr);
    InstallBarReinforcementValidity();
    AllocateResultWorkArrays(BarCount);
    double* block = BarResultBlock(2);
    for (int k = 1; k <= 11; ++k) {
        block[11 * 66 + k - 1] = 300; // steel of the four faces, stirrups of both planes
        block[11 * 67 + k - 1] = 300;
        block[11 * 68 + k - 1] = 300;
        block[11 * 69 + k - 1] = 600;
        block[11 * 72 + k - 1] = 300;
        block[11 * 73 + k - 1] = 300;
    }
    block[11 * 73 + 4] = -1;
    BarTable[2]->RebarState = 255 - 16;
    ResultsAvailable = true;
    ReinforcementDesignDone = true;
    ShownResultKind = 16;
    AnalyseModel->SetReinforcementRecordCount(BarCount);
    struct TCleanUp {
        IBarReinforcementResults* Previous;
        ~TCleanUp()
        {
            ResultsAvailable = false;
            ReinforcementDesignDone = false;
            ShownResultKind = 0;
            FreeResultWorkArrays();
            SetBarReinforcementResults(Previous);
        }
    } cleanUp{previous};

    // The results view draws the warning picture on the beam and keeps it as the window's marker.
    Window->StradStaticTextClick(4);
    View->Invalidate();
    View->repaint();
    QApplication::processEvents();
    TStructureW* window = GetGeometryCollection().ActiveWindow();
    const TPoint mid{(NodeTable[2]->ScreenPoint[2][0] + NodeTable[3]->ScreenPoint[2][0]) / 2,
                     (NodeTable[2]->ScreenPoint[2][1] + NodeTable[3]->ScreenPoint[2][1]) / 2};
    int32_t index = -1;
    ASSERT_TRUE(window->HintRectAt(mid.X, mid.Y, index));
    EXPECT_EQ(window->HintRectKind(index), 255 - 16);
    // Resting on it shows what failed; away from it the hint goes.
    QTest::mouseMove(View, QPoint(mid.X, mid.Y));
    QTest::mouseMove(View, QPoint(mid.X + 1, mid.Y));
    EXPECT_EQ(StructureView()->MarkerHintText().toStdString(), GetLanguageText(0, 371, CurrentLanguage));
    Save("structure-marker-hint.png");
    auto* hint = View->findChild<QLabel*>("MarkerHintWindow");
    ASSERT_NE(hint, nullptr);
    EXPECT_LE(hint->width(), 200);
    const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    hint->grab().save((folder.isEmpty() ? Scratch.path() : folder) + "/structure-marker-hint-window.png");
    QTest::mouseMove(View, QPoint(mid.X, mid.Y + 40));
    EXPECT_TRUE(StructureView()->MarkerHintText().isEmpty());
    // A move the window ignores (the one after a double click that opened a dialog) acts on nothing, but
    // the hint still follows it.
    View->IgnoreNextClick(1);
    QTest::mouseMove(View, QPoint(mid.X, mid.Y));
    EXPECT_EQ(StructureView()->MarkerHintText().toStdString(), GetLanguageText(0, 371, CurrentLanguage));
    QTest::mouseMove(View, QPoint(mid.X, mid.Y + 40));
    EXPECT_TRUE(StructureView()->MarkerHintText().isEmpty());

    // With a valid design, a double click on the beam opens its reinforcement in the analysis step and
    // its column buckling check in the results step; a steel bar opens nothing.
    block[11 * 73 + 4] = 300;
    BarTable[2]->RebarState = 255;
    TReinforcementRecord before{};
    AnalyseModel->GetReinforcementRecord(2, before);
    TModalRecorder modals;
    const TPoint beam{(PixelOf(2).X + PixelOf(3).X) / 2, PixelOf(2).Y};
    struct TCase {
        int Step;
        TPoint At;
        const char* Opens;
    } cases[] = {{3, beam, "veltrik::TWapeningsDlg"},
                 {4, beam, "veltrik::TDlgBetonKnik"},
                 {3, {PixelOf(1).X, (PixelOf(1).Y + PixelOf(2).Y) / 2}, nullptr}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Step) + (c.Opens ? c.Opens : " steel"));
        Window->StradStaticTextClick(c.Step);
        QApplication::processEvents();
        modals.Opened.clear();
        DoubleClickAt(c.At, c.At);
        if (c.Opens)
            EXPECT_EQ(modals.Opened, std::vector<std::string>{c.Opens});
        else
            EXPECT_TRUE(modals.Opened.empty());
    }
    // Closed without OK: the record stays.
    TReinforcementRecord after{};
    AnalyseModel->GetReinforcementRecord(2, after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(StructureWindowEditingTest, ARectangleBegunInsideADiaphragmTakesItWithWhatItHolds)
{
    OpenFrame();
    auto* d = new TDiafragma();
    for (int32_t n : {1, 2, 3})
        d->AddNode(n);
    AnalyseModel->Diaphragms().AddDiaphragm(d);
    const auto drag = [this](TPoint From, TPoint To, Qt::KeyboardModifiers Keys) {
        QTest::mousePress(View, Qt::LeftButton, Keys, QPoint(From.X, From.Y));
        QTest::mouseMove(View, QPoint((From.X + To.X) / 2, (From.Y + To.Y) / 2));
        QTest::mouseMove(View, QPoint(To.X, To.Y));
        QTest::mouseRelease(View, Qt::LeftButton, Keys, QPoint(To.X, To.Y));
    };
    // Inside the triangle of nodes 1, 2 and 3, away from its bars, out beyond the foot of the middle
    // column: the rectangle takes that foot, and the diaphragm where it began, as a click there would.
    const TPoint inside{PixelOf(1).X + (PixelOf(3).X - PixelOf(1).X) / 6,
                        PixelOf(1).Y + (PixelOf(2).Y - PixelOf(1).Y) * 3 / 4};
    const TPoint beyondFoot{PixelOf(4).X + 20, PixelOf(4).Y + 20};
    drag(inside, beyondFoot, {});
    EXPECT_TRUE(d->Selected());
    EXPECT_EQ(NodeTable[4]->Selected[0], 1);
    EXPECT_EQ(NodeTable[1]->Selected[0], 0);
    // Begun in the bay beside it, which has no diaphragm: the press let the diaphragm go.
    const TPoint bay{(PixelOf(4).X + PixelOf(6).X) / 2, (PixelOf(4).Y + PixelOf(5).Y) / 2};
    drag(bay, beyondFoot, {});
    EXPECT_FALSE(d->Selected());
    // With Shift the rectangle toggles the diaphragm and adds to the selection.
    drag(inside, beyondFoot, Qt::ShiftModifier);
    EXPECT_TRUE(d->Selected());
    drag(inside, beyondFoot, Qt::ShiftModifier);
    EXPECT_FALSE(d->Selected());
}

TEST_F(StructureWindowEditingTest, KeysAndTheWheel)
{
    OpenFrame();
    // A in the results step takes the draw-bars tool of the geometry palette.
    Window->StradStaticTextClick(4);
    QTest::keyClick(View, Qt::Key_A);
    EXPECT_EQ(Window->GetCurrentStep(), 1);
    EXPECT_EQ(Window->StepBar().GetCurrentTool(), 12);
    QTest::keyClick(View, Qt::Key_P);
    EXPECT_EQ(Window->StepBar().GetCurrentTool(), 11);
    // Delete in step 1 removes the selected bars and both selected diaphragms.
    for (int i = 0; i < 3; ++i) {
        auto* d = new TDiafragma();
        for (int32_t n : {1, 2, 3})
            d->AddNode(n);
        AnalyseModel->Diaphragms().AddDiaphragm(d);
    }
    AnalyseModel->Diaphragm(1)->SetSelected(true);
    AnalyseModel->Diaphragm(3)->SetSelected(true);
    QTest::mouseClick(View, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(PixelOf(5).X, (PixelOf(5).Y + PixelOf(6).Y) / 2));
    ASSERT_EQ(SelectedBarCounts[0], 1);
    QTest::keyClick(View, Qt::Key_Delete);
    EXPECT_EQ(AnalyseModel->DiaphragmCount(), 1);
    EXPECT_EQ(BarCount, 4);
    EXPECT_EQ(UndoActionCode, 2);
    // Ctrl with the arrows turns the free view by the scroll bars; the plain wheel tilts it by 5.
    SetViewProjectionType(1, 1);
    View->Activate();
    const int rotation = View->RotationBar()->value(), elevation = View->ElevationBar()->value();
    QTest::keyClick(View, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(View->RotationBar()->value(), rotation + 10);
    QTest::keyClick(View, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(View->ElevationBar()->value(), elevation - 10);
    QWheelEvent down(QPointF(200, 200), QPointF(View->mapToGlobal(QPoint(200, 200))), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View, &down);
    EXPECT_EQ(View->ElevationBar()->value(), elevation - 5);
    EXPECT_DOUBLE_EQ(ViewElevation(1), 90 - (elevation - 5));
}

TEST_F(StructureWindowEditingTest, ADroppedProjectOpensByItsExactExtension)
{
    OpenFrame();
    const std::string other = Dir.File("other.hq!");
    const std::string capitals = Dir.File("CAPS.HQX");
    std::filesystem::copy_file(File, other);
    std::filesystem::copy_file(File, capitals);
    const std::string notes = Dir.File("notes.txt");
    std::ofstream(notes) << "not a project";
    StructureView()->DropFiles({capitals});
    EXPECT_EQ(CurrentFileName, File) << "capitals are not a project's extension";
    ModelChanged = false;
    StructureView()->DropFiles({notes, other});
    EXPECT_NE(CurrentFileName.find("other"), std::string::npos) << CurrentFileName;
    EXPECT_EQ(NodeCount, 6);
    // A damaged project: a message, and the open project stays.
    const std::string bad = Dir.File("bad.hqx");
    std::ofstream(bad, std::ios::binary) << "not a project at all";
    const std::string open = CurrentFileName;
    ModelChanged = false;
    TRecordingMessageUi ui;
    StructureView()->DropFiles({bad});
    EXPECT_FALSE(ui.Shown.empty());
    EXPECT_EQ(CurrentFileName, open);
    EXPECT_EQ(NodeCount, 6);
}

TEST_F(StructureWindowTest, OffScreenDrawingsShowWhatTheScreenShows)
{
    OpenFrame();
    QApplication::processEvents();
    const QImage screen = View->Picture();
    ASSERT_FALSE(screen.isNull());
    const TRect rect = WindowRects[1];

    // The same view drawn off screen onto an image of the same size.
    auto drawOffScreen = [&](ICanvas& canvas) {
        ResetDrawingDevice();
        StartDrawingDevice();
        DevSetCanvas(&canvas);
        TStructureViewPass pass;
        pass.View = 1;
        pass.OnScreen = false;
        pass.Rect = rect;
        DevClipRect({0, 0, screen.width(), screen.height()});
        DrawStructureView(pass);
        canvas.SetClipRegion(nullptr);
        ResetDrawingDevice();
    };
    QImage offScreen(screen.size(), QImage::Format_RGB32);
    offScreen.fill(Qt::white);
    {
        QPainter painter(&offScreen);
        TQtCanvas canvas(painter);
        drawOffScreen(canvas);
    }
    EXPECT_EQ(offScreen, screen);

    // Through the metafile writer's recording, played back onto an image.
    TMetafile picture(screen.width(), screen.height(), 96);
    {
        TMetafileCanvas canvas(picture, QtTextMeasure());
        drawOffScreen(canvas);
    }
    ASSERT_FALSE(picture.Calls.empty());
    QImage played(screen.size(), QImage::Format_RGB32);
    played.fill(Qt::white);
    {
        QPainter painter(&played);
        TQtCanvas canvas(painter);
        ReplayCanvasCalls(picture.Calls, canvas);
    }
    EXPECT_EQ(played, screen);

    // Written as a Windows metafile: the lines, texts and the support pictures are all there.
    {
        TWmfWriter wmf(screen.width(), screen.height(), 96, QtTextMeasure(), QtBitmapDecoder());
        drawOffScreen(wmf);
        const TWmfFile file = ReadWmf(AsString(wmf.PlaceableBytes()));
        auto count = [&](uint16_t function) {
            return std::count_if(file.Records.begin(), file.Records.end(),
                                 [&](const TWmfRecord& r) { return r.Function == function; });
        };
        EXPECT_GE(count(0x0213), 5);       // LineTo: at least the five bars
        EXPECT_GE(count(0x0521) + count(0x0A32), 11); // TextOut or ExtTextOut: six node and five bar numbers
        EXPECT_GE(count(0x0F43), 3);       // StretchDIB: the clamped and pinned supports and the hinge ring
    }

    // And onto a PDF page.
    const QString pdf = QString::fromStdString(Dir.File("view.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        QPainter painter(&writer);
        TQtCanvas canvas(painter);
        drawOffScreen(canvas);
    }
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST_F(StructureWindowTest, TheRenderedViewShowsTheLabelOfARepeatedFrame)
{
    OpenFrame();
    TGeometry& structure = *GetGeometryCollection().ActiveGeometry();
    structure.StructureKind = 2; // a frame repeated 4 times at 5 m
    structure.RepeatCount = 4;
    structure.RepeatSpacing = 5.0;
    for (int32_t b = 1; b <= 5; ++b)
        BarTable[b]->Section = test::MakeShape(4, {150, 300, 7.1, 10.7, 15})->ToFixedRecord();
    ModelViewState.DisplayOptions[3 * doFullDrawing] = 1;
    auto redraw = [&] {
        RepeatingStructureLabelRect = {};
        View->Invalidate();
        View->repaint();
        QApplication::processEvents();
        return View->Picture();
    };
    const QImage lines = redraw();
    const TRect plain = RepeatingStructureLabelRect;
    ASSERT_GT(plain.Right - plain.Left, 20);
    Instellingen->SetRenderedView(1);
    const QImage shaded = redraw();
    Save("solid-shaded-label.png");
    Instellingen->SetRenderedView(0);
    // The same box in the same place, framed in black on white, with its texts, over the shaded picture.
    EXPECT_EQ(RepeatingStructureLabelRect, plain);
    const QRect box(plain.Left, plain.Top, plain.Right - plain.Left, plain.Bottom - plain.Top);
    EXPECT_EQ(qGray(shaded.pixel(box.left(), box.center().y())), 0);
    EXPECT_EQ(qGray(shaded.pixel(box.center().x(), box.top())), 0);
    int differ = 0, dark = 0;
    for (int y = box.top(); y < box.bottom(); ++y)
        for (int x = box.left(); x < box.right(); ++x) {
            differ += shaded.pixel(x, y) != lines.pixel(x, y);
            dark += qGray(shaded.pixel(x, y)) < 128;
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(dark, 2 * box.width() + 40); // the frame and the texts
}

TEST_F(StructureWindowTest, FrameInWireHiddenLineAndShadedStyle)
{
    OpenFrame();
    // IPE 300 columns, a rectangular hollow beam, a tapered rafter over the bay, and a free 3D view.
    for (int32_t b : {1, 3, 5})
        BarTable[b]->Section = test::MakeShape(4, {150, 300, 7.1, 10.7, 15})->ToFixedRecord();
    BarTable[2]->Section = test::MakeShape(9, {200, 300, 10, 10})->ToFixedRecord();
    BarTable[4]->Section = test::MakeShape(4, {150, 300, 7.1, 10.7, 15})->ToFixedRecord();
    BarTable[4]->Tapered = 1;
    BarTable[4]->TaperStart = 600;
    BarTable[4]->TaperEnd = 300;
    ModelViewState.DisplayOptions[3 * doFullDrawing] = 1;
    ModelViewState.DisplayOptions[3 * doNodeNumbers] = 0;
    ModelViewState.DisplayOptions[3 * doBarNumbers] = 0;
    SetViewProjectionType(1, 1);
    SetViewAngles(1, 35, 20);
    SetUpViewTransform(1);
    ProjectView(1);
    ZoomToFit(1, false, 0);
    auto redraw = [&] {
        View->Invalidate();
        View->repaint();
        QApplication::processEvents();
        return View->Picture();
    };
    auto greys = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                n += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 100 && qRed(p) <= 220;
            }
        return n;
    };
    auto dark = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) < 80;
        return n;
    };
    Instellingen->DrawHiddenLines = 1;
    const QImage wire = redraw();
    Save("solid-wire.png");
    Instellingen->DrawHiddenLines = 0;
    const QImage hidden = redraw();
    Save("solid-hidden-lines.png");
    Instellingen->DrawHiddenLines = 1;
    Instellingen->SetRenderedView(1);
    const QImage shaded = redraw();
    Save("solid-shaded.png");
    Instellingen->SetRenderedView(0);
    EXPECT_GT(dark(wire), dark(hidden));
    EXPECT_GT(dark(hidden), 500);
    EXPECT_GT(greys(shaded), 2000);
    EXPECT_LT(greys(wire), greys(shaded) / 10);
}

TEST_F(StructureWindowTest, SavedProjectCarriesItsPictureAndTheOpenDialogShowsIt)
{
    OpenFrame();
    // The saved archive holds the picture of view 1 beside the project.
    std::vector<uint8_t> picture;
    {
        TZipReader archive(File, IsZipFile(File) ? 0 : kWrappedArchiveHeaderSize);
        const auto& names = archive.EntryNames();
        const auto it = std::find(names.begin(), names.end(), "frame.wmf");
        ASSERT_NE(it, names.end());
        const std::string extracted = Dir.File("extracted.wmf");
        archive.Extract(static_cast<int32_t>(it - names.begin()), extracted);
        std::ifstream in(extracted, std::ios::binary);
        picture.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const TWmfFile wmf = ReadWmf(AsString(picture));
    // The size of view 1's window when it was saved, two text lines taller for the label.
    EXPECT_GT(wmf.Right, 200);
    EXPECT_GT(wmf.Bottom, 200);
    EXPECT_GE(std::count_if(wmf.Records.begin(), wmf.Records.end(), [](const TWmfRecord& r) { return r.Function == 0x0213; }), 5);

    {
        QImage played(wmf.Right, wmf.Bottom, QImage::Format_RGB32);
        played.fill(Qt::white);
        QPainter painter(&played);
        TQtCanvas canvas(painter);
        EXPECT_TRUE(PlayWmf(picture, canvas, {0, 0, wmf.Right, wmf.Bottom}));
        painter.end();
        // The support symbols are bitmaps in the picture: each shows where it was put.
        int bitmaps = 0;
        for (const TWmfRecord& r : wmf.Records) {
            if (r.Function != 0x0F43)
                continue;
            ++bitmaps;
            const QRect at(r.S(10), r.S(9), r.S(8), r.S(7));
            int dark = 0;
            for (int y = at.top(); y <= at.bottom(); ++y)
                for (int x = at.left(); x <= at.right(); ++x)
                    dark += played.rect().contains(x, y) && qGray(played.pixel(x, y)) < 100;
            EXPECT_GT(dark, 2) << at.x() << "," << at.y();
        }
        EXPECT_GE(bitmaps, 3);
        const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
        played.save((folder.isEmpty() ? Scratch.path() : folder) + "/project-picture.png");
    }

    // The open dialog shows it without reading the model.
    TPreviewOpenDialog dialog;
    dialog.OnPaint = [this](TPreviewOpenDialog* d) { Window->OpenDialog2Paint(d); };
    dialog.resize(900, 500);
    dialog.setDirectory(QString::fromStdString(Dir.Path));
    dialog.show();
    QApplication::processEvents();
    dialog.selectFile(QString::fromStdString(File));
    emit dialog.currentChanged(QString::fromStdString(File));
    QApplication::processEvents();
    ASSERT_EQ(dialog.FileName().toStdString(), File);
    FreeModelTables(true);
    dialog.PaintPreview();
    EXPECT_EQ(NodeCount, 0);
    dialog.PaintBox()->repaint();
    QApplication::processEvents();
    auto darkPixels = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) < 100;
        return n;
    };
    const QImage shown = dialog.PaintBox()->grab().toImage();
    EXPECT_GT(darkPixels(shown), 30);
    {
        const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
        dialog.grab().save((folder.isEmpty() ? Scratch.path() : folder) + "/open-dialog-preview.png");
    }
    dialog.close();
}

TEST_F(StructureWindowTest, OpenDialogDrawsTheFirstStructureOfAnArchiveWithoutPicture)
{
    OpenFrame();
    const std::string container = Dir.File("container.bin");
    {
        BlockFile F;
        F.OpenWrite(container);
        WriteProjectContainer(F, false);
        F.Close();
    }
    const std::string archive = Dir.File("nopicture.hqx");
    CreateZipArchive(archive, {{"nopicture.hqx", container}});
    WrapArchiveFile(archive);
    FreeModelTables(true);
    TPreviewOpenDialog dialog;
    dialog.OnPaint = [this](TPreviewOpenDialog* d) { Window->OpenDialog2Paint(d); };
    dialog.resize(900, 500);
    dialog.setDirectory(QString::fromStdString(Dir.Path));
    dialog.show();
    QApplication::processEvents();
    dialog.selectFile(QString::fromStdString(archive));
    emit dialog.currentChanged(QString::fromStdString(archive));
    QApplication::processEvents();
    dialog.PaintPreview();
    dialog.PaintBox()->repaint();
    const QImage shown = dialog.PaintBox()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            dark += qGray(shown.pixel(x, y)) < 100;
    EXPECT_GT(dark, 30);
    EXPECT_EQ(NodeCount, 0); // what the preview read is gone again
    EXPECT_FALSE(ModelChanged);
    dialog.close();
}

TEST_F(StructureWindowTest, DroppedProjectIsOpenedAndLeavesTheRecentList)
{
    OpenFrame();
    Window->MenuClick("ID_12903"); // close: an empty project
    ASSERT_EQ(NodeCount, 0);
    RecentFiles = {"/elsewhere/a.hqx", File};
    auto* view = qobject_cast<TStructureView*>(WindowForms[1].data());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->acceptDrops());
    // What a drop on the window hands over.
    view->DropFiles({File});
    QApplication::processEvents();
    EXPECT_EQ(NodeCount, 6);
    EXPECT_EQ(RecentFiles, (std::vector<std::string>{"/elsewhere/a.hqx"}));
    // A file that is not there changes nothing.
    Window->OpenFileByName(Dir.File("missing.hqx"));
    EXPECT_EQ(NodeCount, 6);
}

TEST_F(StructureWindowEditingTest, ADragShowsTheMovedBarsUntilTheRelease)
{
    OpenFrame();
    Instellingen->SnapToObjects = 0;
    Instellingen->ShowCursorDistances = 1;
    Window->PaletteClick("ButtonGeo01");
    // Node 5 selected before the press on node 3: the drag moves both.
    QTest::mouseClick(View, Qt::LeftButton, {}, QPoint(PixelOf(5).X, PixelOf(5).Y));
    ASSERT_EQ(NodeTable[5]->Selected[0], 1);
    const TPoint from = PixelOf(3), foot = PixelOf(4);
    QTest::mouseMove(View, QPoint(from.X, from.Y));
    QTest::mousePress(View, Qt::LeftButton, {}, QPoint(from.X, from.Y));
    EXPECT_EQ(NodeTable[5]->Selected[0], 0) << "the press without Shift starts a new selection";
    QTest::mouseMove(View, QPoint(from.X + 2, from.Y + 1));
    EXPECT_NE(View->cursor().shape(), Qt::BlankCursor) << "3 pixels: no move yet";
    const QImage before = View->Picture().copy();
    // 40 pixels to the right: the moved column from node 3 to its foot shows; the earlier selection is
    // selected again and the distance hint tells the displacement.
    QTest::mouseMove(View, QPoint(from.X + 40, from.Y));
    EXPECT_EQ(View->cursor().shape(), Qt::BlankCursor);
    EXPECT_EQ(NodeTable[5]->Selected[0], 1);
    EXPECT_EQ(NodeTable[5]->Selected[2], 1);
    EXPECT_TRUE(View->DistanceHintText().startsWith("dx = ")) << View->DistanceHintText().toStdString();
    const QImage at40 = View->Picture().copy();
    const QPoint onImage((from.X + 40 + foot.X) / 2, (from.Y + foot.Y) / 2);
    EXPECT_LT(qGray(at40.pixel(onImage)), 128) << "the column's image";
    EXPECT_GT(qGray(before.pixel(onImage)), 128);
    Save("structure-dragging.png");
    // Further and back again: the image drawn a second time is gone, nothing else changed.
    QTest::mouseMove(View, QPoint(from.X + 60, from.Y));
    EXPECT_NE(View->Picture(), at40);
    QTest::mouseMove(View, QPoint(from.X + 40, from.Y));
    EXPECT_EQ(View->Picture(), at40);
    EXPECT_DOUBLE_EQ(NodeTable[3]->X, 6) << "nothing moves before the release";
    QTest::mouseRelease(View, Qt::LeftButton, {}, QPoint(from.X + 40, from.Y));
    QApplication::processEvents();
    EXPECT_EQ(UndoActionCode, 5);
    EXPECT_GT(NodeTable[3]->X, 6.5);
    EXPECT_NEAR(NodeTable[5]->X - 9, NodeTable[3]->X - 6, 1e-9);
    EXPECT_EQ(View->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(View->DistanceHintText().isEmpty());
    Instellingen->ShowCursorDistances = 0;
}

TEST_F(StructureWindowEditingTest, WhileBarsAreDrawnTheReadoutShowsThePointABarEndTakes)
{
    OpenFrame();
    Instellingen->SnapToObjects = 0; // free ends land on the 1 m drawing grid
    ModelViewState.SimpleGridOn = 1;
    for (int i = 0; i < 3; ++i)
        ModelViewState.GridStep[i] = 1.0;
    ASSERT_EQ(ViewProjectionType(1), 3);
    Window->PaletteClick("ButtonGeo02");
    auto pixel = [](double x, double y) {
        TPoint p;
        ViewPlaneToScreen(1, {x, y}, p);
        return QPoint(p.X, p.Y);
    };
    auto readoutAt = [this](QPoint at) {
        QTest::mouseMove(View, at + QPoint(30, 30));
        QTest::mouseMove(View, at);
        return View->StatusText().toStdString();
    };
    auto shows = [](const std::string& text, double x, double y) {
        return text.find("x = " + FormatQuantityShort(10001, x)) != std::string::npos &&
               text.find("y = " + FormatQuantityShort(10001, y)) != std::string::npos;
    };
    struct Case {
        const char* Name;
        double X, Y;         // where the mouse is
        double UsedX, UsedY; // the point the bar end takes
    } cases[] = {
        {"a free end: the grid point", 2.3, 1.2, 2, 1},
        {"near node 3: the node", 6.04, 3.96, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string text = readoutAt(pixel(c.X, c.Y));
        EXPECT_TRUE(shows(text, c.UsedX, c.UsedY)) << text;
        EXPECT_FALSE(shows(text, c.X, c.Y)) << text;
    }
    // The selection tool shows the cursor itself (to the pixel), not a grid point.
    Window->PaletteClick("ButtonGeo01");
    const std::string text = readoutAt(pixel(2.3, 1.2));
    EXPECT_FALSE(shows(text, 2, 1)) << text;
}

TEST_F(StructureWindowEditingTest, TheFreeViewWithoutAGridDrawsFromNodeToNodeAndSaysWhyElse)
{
    OpenFrame();
    TRecordingMessageUi ui;
    // A node moved out of the frame's plane with the node dialog: node 3 at (6, 4, 5).
    NodeTable[3]->Z = 5;
    struct Case {
        bool Snapping;
        int32_t From;
        double Length; // from the node to (6, 4, 5)
    } cases[] = {{false, 1, std::sqrt(36.0 + 16.0 + 25.0)}, {true, 6, std::sqrt(9.0 + 16.0 + 25.0)}};
    auto drag = [this](TPoint a, TPoint b) {
        QTest::mouseMove(View, QPoint(a.X, a.Y));
        QTest::mousePress(View, Qt::LeftButton, {}, QPoint(a.X, a.Y));
        QTest::mouseMove(View, QPoint((a.X + b.X) / 2, (a.Y + b.Y) / 2));
        QTest::mouseMove(View, QPoint(b.X, b.Y));
        QTest::mouseRelease(View, Qt::LeftButton, {}, QPoint(b.X, b.Y));
        QApplication::processEvents();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Snapping ? "with object snapping" : "without object snapping");
        Instellingen->SnapToObjects = c.Snapping ? 1 : 0;
        SetViewProjectionType(1, 1);
        View->Activate();
        QTest::keyClick(View, Qt::Key_Home);
        QApplication::processEvents();
        Window->PaletteClick("ButtonGeo02");
        // From a node into empty space: no bar, no node, and the user is told why.
        const int32_t nodes = NodeCount, bars = BarCount;
        ui.Clear();
        const TPoint from = PixelOf(2);
        drag(from, {from.X + 60, from.Y + 90});
        EXPECT_TRUE(ui.WasShown(1230));
        EXPECT_EQ(NodeCount, nodes);
        EXPECT_EQ(BarCount, bars);
        // From a node to node 3: a bar out of the frame's plane, and nothing to say.
        ui.Clear();
        drag(PixelOf(c.From), PixelOf(3));
        EXPECT_TRUE(ui.Shown.empty());
        ASSERT_EQ(BarCount, bars + 1);
        const TBarRecord& bar = *BarTable[BarCount];
        EXPECT_EQ(std::min(bar.StartNode, bar.EndNode), std::min(c.From, 3));
        EXPECT_EQ(std::max(bar.StartNode, bar.EndNode), std::max(c.From, 3));
        EXPECT_NEAR(BarLength(BarCount), c.Length, 1e-9);
        EXPECT_EQ(NodeCount, nodes);
    }
    Instellingen->SnapToObjects = 0;
}

TEST_F(StructureWindowEditingTest, TheFreeViewDrawsAndDragsOnTheActiveGrid)
{
    OpenFrame();
    Instellingen->SnapToObjects = 0;
    // A floor grid at the beams' level with points every metre.
    auto* floor = new TRaster;
    floor->Name = "Floor";
    for (int i = 0; i <= 9; ++i)
        floor->XPositions.push_back(i);
    floor->YPositions = {4};
    floor->ZPositions = {0, 1, 2, 3};
    floor->Orientation = 0;
    floor->Level = 4;
    floor->Active = floor->Visible = true;
    AnalyseModel->Grids().AddGrid(floor);
    AnalyseModel->SetWorkOnGrids(1);
    Instellingen->WorkOnActiveGrid = 1;
    SetViewProjectionType(1, 1);
    View->Activate();
    View->RotationBar()->setValue(180 + 30);
    View->ElevationBar()->setValue(90 - 30);
    QTest::keyClick(View, Qt::Key_Home);
    QApplication::processEvents();
    auto pixel = [](const TVector3& w) {
        TPoint2D plane;
        double depth = 0;
        ProjectPointToView(1, w, plane, depth);
        TPoint p;
        ViewPlaneToScreen(1, plane, p);
        return QPoint(p.X, p.Y);
    };
    auto drag = [this](QPoint a, QPoint b) {
        QTest::mouseMove(View, a);
        QTest::mousePress(View, Qt::LeftButton, {}, a);
        QTest::mouseMove(View, (a + b) / 2);
        QTest::mouseMove(View, b);
        QTest::mouseRelease(View, Qt::LeftButton, {}, b);
        QApplication::processEvents();
    };
    // The second readout shows over the first while the mouse works on the grid with a tool of the step;
    // the mouse on it puts it away.
    auto* panel2 = View->findChild<QWidget*>("StatusPanel2");
    ASSERT_NE(panel2, nullptr);
    Window->PaletteClick("ButtonGeo02");
    QTest::mouseMove(View, pixel({2, 4, 1}));
    EXPECT_TRUE(panel2->isVisible());
    QTest::mouseMove(panel2, QPoint(5, 5));
    EXPECT_FALSE(panel2->isVisible());

    // Two free ends: two new nodes on grid points of the floor, one bar, undo step 1.
    drag(pixel({1, 4, 2}), pixel({3, 4, 2}));
    ASSERT_EQ(NodeCount, 8);
    ASSERT_EQ(BarCount, 6);
    EXPECT_EQ(UndoActionCode, 1);
    for (const auto& [n, x] : {std::pair{7, 1.0}, std::pair{8, 3.0}}) {
        EXPECT_NEAR(NodeTable[n]->X, x, 1e-9);
        EXPECT_NEAR(NodeTable[n]->Y, 4, 1e-9);
        EXPECT_NEAR(NodeTable[n]->Z, 2, 1e-9);
    }
    Save("structure-drawn-on-the-grid.png");

    // The selection tool drags node 3 over the floor from one grid point to another.
    Window->PaletteClick("ButtonGeo01");
    QTest::mouseMove(View, pixel({5, 4, 3}));
    EXPECT_TRUE(panel2->isVisible());
    EXPECT_TRUE(panel2->findChild<QLabel*>("StatusLabel2")->text().contains("x = 5.000"))
        << panel2->findChild<QLabel*>("StatusLabel2")->text().toStdString();
    Save("structure-grid-readout.png");
    drag(pixel({6, 4, 0}), pixel({7, 4, 1}));
    EXPECT_EQ(UndoActionCode, 5);
    EXPECT_NEAR(NodeTable[3]->X, 7, 1e-9);
    EXPECT_NEAR(NodeTable[3]->Y, 4, 1e-9);
    EXPECT_NEAR(NodeTable[3]->Z, 1, 1e-9);

    // Looking along the floor there is no drawing plane: free ends make nothing; the second readout goes.
    View->ElevationBar()->setValue(90);
    QApplication::processEvents();
    Window->PaletteClick("ButtonGeo02");
    const int32_t nodes = NodeCount, bars = BarCount;
    drag({30, 30}, {90, 50});
    EXPECT_EQ(NodeCount, nodes);
    EXPECT_EQ(BarCount, bars);
    EXPECT_FALSE(panel2->isVisible());
    // A plane view shows the second readout neither.
    View->ElevationBar()->setValue(60);
    SetViewProjectionType(1, 3);
    View->Activate();
    QTest::mouseMove(View, QPoint(200, 200));
    EXPECT_FALSE(panel2->isVisible());
    Instellingen->WorkOnActiveGrid = 0;
    AnalyseModel->SetWorkOnGrids(0);
}

// The window pixel of a world point in view 1.
QPoint WorldPixel(const TVector3& W)
{
    TPoint2D plane;
    double depth = 0;
    ProjectPointToView(1, W, plane, depth);
    TPoint p;
    ViewPlaneToScreen(1, plane, p);
    return QPoint(p.X, p.Y);
}

TPoint AsPoint(const QPoint& P) { return {P.x(), P.y()}; }

TEST_F(StructureWindowEditingTest, TheGridMarkerShowsTheGridPointAFreeBarEndTakes)
{
    OpenFrame();
    Instellingen->SnapToObjects = 0;
    ASSERT_EQ(ViewProjectionType(1), 3); // the front view: u = x, v = y
    ModelViewState.DrawingPlane[2] = 0;
    Window->PaletteClick("ButtonGeo02");
    auto move = [this](QPoint p) {
        // Also from a neighbouring pixel, so that the move is not dropped as no move at all.
        QTest::mouseMove(View, p + QPoint(1, 0));
        QTest::mouseMove(View, p);
    };
    // The marked point is the grid point nearest to the mouse (halves of the spacing away are not used:
    // each mouse point lies at least 0.1 m from a boundary between two grid points).
    struct Case {
        double Spacing, X, Y, GridX, GridY;
    };
    const Case cases[] = {
        {1.0, 2.3, 1.8, 2, 2},
        {1.0, 7.6, 2.4, 8, 2},
        {0.5, 2.3, 1.8, 2.5, 2},
        {0.5, 0.7, 3.2, 0.5, 3},
        {2.0, 4.9, 0.7, 4, 0},
    };
    ModelViewState.SimpleGridOn = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Spacing) + " " + std::to_string(c.X) + " " + std::to_string(c.Y));
        ModelViewState.GridStep[0] = ModelViewState.GridStep[1] = ModelViewState.GridStep[2] = c.Spacing;
        move(WorldPixel({c.X, c.Y, 0}));
        ASSERT_TRUE(View->GridMarkerShown());
        EXPECT_EQ(View->GridMarkerPoint(), AsPoint(WorldPixel({c.GridX, c.GridY, 0})));
    }
    ModelViewState.GridStep[0] = ModelViewState.GridStep[1] = ModelViewState.GridStep[2] = 1.0;

    // Without a drawing grid there is no grid point: nothing is marked.
    const QPoint a = WorldPixel({2.3, 1.8, 0}), b = WorldPixel({7.6, 2.4, 0});
    ModelViewState.SimpleGridOn = 0;
    move(a);
    EXPECT_FALSE(View->GridMarkerShown());
    const QImage bare = View->Picture().copy();
    // With the grid the marker shows; moved away and back, the picture is as it was (the marker drawn a
    // second time at the old point is gone); with the grid off again it goes and leaves the bare picture.
    ModelViewState.SimpleGridOn = 1;
    move(a);
    ASSERT_TRUE(View->GridMarkerShown());
    const QImage marked = View->Picture().copy();
    EXPECT_NE(marked, bare);
    const TPoint m = View->GridMarkerPoint();
    EXPECT_NE(marked.pixel(m.X - 4, m.Y - 4), bare.pixel(m.X - 4, m.Y - 4)) << "a corner of the square";
    move(b);
    EXPECT_EQ(View->GridMarkerPoint(), AsPoint(WorldPixel({8, 2, 0})));
    EXPECT_EQ(View->Picture().pixel(m.X - 4, m.Y - 4), bare.pixel(m.X - 4, m.Y - 4));
    move(a);
    EXPECT_EQ(View->Picture(), marked);
    ModelViewState.SimpleGridOn = 0;
    move(a);
    EXPECT_FALSE(View->GridMarkerShown());
    EXPECT_EQ(View->Picture(), bare);

    // While a bar is drawn the marker follows the end of the rubber line; the bar's free ends take the
    // points that were marked.
    ModelViewState.SimpleGridOn = 1;
    move(a);
    QTest::mousePress(View, Qt::LeftButton, {}, a);
    QTest::mouseMove(View, (a + b) / 2);
    QTest::mouseMove(View, b);
    EXPECT_EQ(View->GridMarkerPoint(), AsPoint(WorldPixel({8, 2, 0})));
    Save("structure-grid-marker-rubber-line.png");
    QTest::mouseRelease(View, Qt::LeftButton, {}, b);
    QApplication::processEvents();
    ASSERT_EQ(NodeCount, 8);
    EXPECT_EQ(BarCount, 6);
    for (const auto& [n, x] : {std::pair{7, 2.0}, std::pair{8, 8.0}}) {
        EXPECT_DOUBLE_EQ(NodeTable[n]->X, x);
        EXPECT_DOUBLE_EQ(NodeTable[n]->Y, 2);
        EXPECT_DOUBLE_EQ(NodeTable[n]->Z, 0);
    }
    // The new picture starts without it; the next move marks again, and leaving the view removes it.
    EXPECT_FALSE(View->GridMarkerShown());
    move(WorldPixel({3.1, 2.9, 0}));
    EXPECT_EQ(View->GridMarkerPoint(), AsPoint(WorldPixel({3, 3, 0})));
    Save("structure-grid-marker.png");
    const QImage withMarker = View->Picture().copy();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(View, &leave);
    EXPECT_FALSE(View->GridMarkerShown());
    EXPECT_NE(View->Picture().pixel(View->GridMarkerPoint().X + 4, View->GridMarkerPoint().Y),
              withMarker.pixel(View->GridMarkerPoint().X + 4, View->GridMarkerPoint().Y));

    // With object snapping the end of the rubber line is marked while it lies free: on the grid point it
    // takes, as without object snapping; not while it snaps onto a node.
    Instellingen->SnapToObjects = 1;
    const QPoint c = WorldPixel({4.6, 1.2, 0}), nearNode3 = WorldPixel({6, 4, 0}) + QPoint(2, 1);
    move(a);
    QTest::mousePress(View, Qt::LeftButton, {}, a);
    QTest::mouseMove(View, (a + c) / 2);
    QTest::mouseMove(View, c);
    ASSERT_TRUE(View->GridMarkerShown());
    EXPECT_EQ(View->GridMarkerPoint(), AsPoint(WorldPixel({5, 1, 0})));
    QTest::mouseMove(View, nearNode3);
    EXPECT_FALSE(View->GridMarkerShown());
    QTest::mouseRelease(View, Qt::LeftButton, {}, nearNode3);
    QApplication::processEvents();
    EXPECT_EQ(BarCount, 7);
    Instellingen->SnapToObjects = 0;
}

TEST_F(StructureWindowEditingTest, TheGridMarkerShowsOnlyWhereTheMouseDrawsOnAGrid)
{
    OpenFrame();
    ModelViewState.SimpleGridOn = 1;
    ModelViewState.GridStep[0] = ModelViewState.GridStep[1] = ModelViewState.GridStep[2] = 1.0;
    auto* floor = new TRaster;
    floor->Name = "Floor";
    for (int i = 0; i <= 9; ++i)
        floor->XPositions.push_back(i);
    floor->YPositions = {4};
    floor->ZPositions = {0, 1, 2, 3};
    floor->Orientation = 0;
    floor->Level = 4;
    floor->Active = floor->Visible = true;
    AnalyseModel->Grids().AddGrid(floor);
    auto frontView = [this] {
        AnalyseModel->SetWorkOnGrids(0);
        Instellingen->WorkOnActiveGrid = 0;
        SetViewProjectionType(1, 3);
        View->Activate();
        QTest::keyClick(View, Qt::Key_Home);
        QApplication::processEvents();
    };
    // The free view, turned so that it looks down on the floor grid at an angle, or along it.
    auto freeView = [this](bool onGrid, int elevation) {
        AnalyseModel->SetWorkOnGrids(onGrid ? 1 : 0);
        Instellingen->WorkOnActiveGrid = onGrid ? 1 : 0;
        SetViewProjectionType(1, 1);
        View->Activate();
        View->RotationBar()->setValue(180 + 30);
        View->ElevationBar()->setValue(90 - elevation);
        QTest::keyClick(View, Qt::Key_Home);
        QApplication::processEvents();
    };
    struct Case {
        const char* Name;
        std::function<void()> Setup;
        int Step;
        const char* Tool;
        int Snap;
        TVector3 Mouse;
        bool Shown;
        TVector3 Marked; // when shown
    };
    const Case cases[] = {
        {"front view, draw bars", frontView, 1, "ButtonGeo02", 0, {2.3, 1.8, 0}, true, {2, 2, 0}},
        {"front view, selection tool", frontView, 1, "ButtonGeo01", 0, {2.3, 1.8, 0}, false, {}},
        {"front view, loads step", frontView, 2, nullptr, 0, {2.3, 1.8, 0}, false, {}},
        {"front view, loads step with snapping", frontView, 2, nullptr, 1, {2.3, 1.8, 0}, false, {}},
        // With snapping a free point takes the grid point, as without; on a node it is the node.
        {"front view, selection tool with snapping", frontView, 1, "ButtonGeo01", 1, {2.3, 1.8, 0}, true, {2, 2, 0}},
        {"front view, draw bars with snapping", frontView, 1, "ButtonGeo02", 1, {2.3, 1.8, 0}, true, {2, 2, 0}},
        {"front view, snapping onto node 3", frontView, 1, "ButtonGeo02", 1, {6, 4, 0}, false, {}},
        {"free view on the floor grid", [&] { freeView(true, 30); }, 1, "ButtonGeo02", 0, {2.2, 4, 1.1}, true,
         {2, 4, 1}},
        {"free view without work on the grid", [&] { freeView(false, 30); }, 1, "ButtonGeo02", 0, {2.2, 4, 1.1},
         false, {}},
        {"free view along the floor grid", [&] { freeView(true, 0); }, 1, "ButtonGeo02", 0, {2.2, 4, 1.1}, false,
         {}},
        {"free view, snapping onto node 3", [&] { freeView(true, 30); }, 1, "ButtonGeo02", 1, {6, 4, 0}, true,
         {6, 4, 0}},
        {"free view, selection tool with snapping", [&] { freeView(true, 30); }, 1, "ButtonGeo01", 1,
         {2.2, 4, 1.1}, true, {2, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Window->StradStaticTextClick(c.Step);
        ASSERT_EQ(Window->GetCurrentStep(), c.Step);
        if (c.Tool)
            Window->PaletteClick(c.Tool);
        Instellingen->SnapToObjects = static_cast<uint8_t>(c.Snap);
        c.Setup();
        const QPoint p = WorldPixel(c.Mouse);
        QTest::mouseMove(View, p + QPoint(1, 1));
        QTest::mouseMove(View, p);
        EXPECT_EQ(View->GridMarkerShown(), c.Shown);
        if (c.Shown && View->GridMarkerShown()) {
            EXPECT_EQ(View->GridMarkerPoint(), AsPoint(WorldPixel(c.Marked)));
        }
    }
    Save("structure-grid-marker-free-view.png");

    // Dragging node 3 over the floor grid marks the grid point it goes to; it lands there.
    Window->StradStaticTextClick(1);
    Window->PaletteClick("ButtonGeo01");
    Instellingen->SnapToObjects = 0;
    freeView(true, 30);
    const QPoint node3 = WorldPixel({6, 4, 0}), target = WorldPixel({7.2, 4, 0.9});
    QTest::mouseMove(View, node3);
    QTest::mousePress(View, Qt::LeftButton, {}, node3);
    QTest::mouseMove(View, (node3 + target) / 2);
    QTest::mouseMove(View, target);
    ASSERT_TRUE(View->GridMarkerShown());
    EXPECT_EQ(View->GridMarkerPoint(), AsPoint(WorldPixel({7, 4, 1})));
    QTest::mouseRelease(View, Qt::LeftButton, {}, target);
    QApplication::processEvents();
    EXPECT_NEAR(NodeTable[3]->X, 7, 1e-9);
    EXPECT_NEAR(NodeTable[3]->Z, 1, 1e-9);
    // A plane view drags by the plain mouse displacement, which takes no grid point: nothing is marked.
    frontView();
    const QPoint node5 = WorldPixel({9, 4, 0});
    QTest::mouseMove(View, node5);
    QTest::mousePress(View, Qt::LeftButton, {}, node5);
    QTest::mouseMove(View, node5 + QPoint(20, 10));
    QTest::mouseMove(View, node5 + QPoint(40, 20));
    EXPECT_FALSE(View->GridMarkerShown());
    QTest::mouseRelease(View, Qt::LeftButton, {}, node5 + QPoint(40, 20));
    QApplication::processEvents();
    // A zoom tool waiting for its drag marks nothing.
    Window->StradStaticTextClick(1);
    Window->PaletteClick("ButtonGeo02");
    Instellingen->SnapToObjects = 0;
    frontView();
    Window->ToolButtonStradClick(17);
    ASSERT_TRUE(Window->Button("ToolButton17")->isChecked());
    QTest::mouseMove(View, WorldPixel({2.3, 1.8, 0}));
    EXPECT_FALSE(View->GridMarkerShown());
    Window->ToolButtonStradClick(17);
    Instellingen->WorkOnActiveGrid = 0;
    AnalyseModel->SetWorkOnGrids(0);
}

TEST_F(StructureWindowEditingTest, TheWindButtonOpensTheGeneratorOnTheSelectedFrame)
{
    OpenFrame();
    Window->StradStaticTextClick(2);
    CurrentLoadGroup = 5;
    // The left bay selected in the loads view: the Eurocode-family generator opens on its contour.
    for (int32_t b : {1, 2, 3})
        BarTable[b]->Selected[1] = 1;
    SelectedBarCounts[1] = 3;
    Window->UpdateControls();
    QToolButton* wind = Window->Button("ButtonLoa07");
    ASSERT_NE(wind, nullptr);
    bool downWhileOpen = false;
    TModalRecorder modals;
    QTimer::singleShot(0, [&] { downWhileOpen = wind->isChecked(); });
    Window->PaletteClick("ButtonLoa07");
    ASSERT_EQ(modals.Opened, std::vector<std::string>{"veltrik::TWindGeneratorForm"});
    EXPECT_TRUE(downWhileOpen);
    EXPECT_FALSE(wind->isChecked());
    // Nothing selected: text 641 and no dialog.
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Selected[1] = 0;
    modals.Opened.clear();
    TRecordingMessageUi ui;
    Window->PaletteClick("ButtonLoa07");
    EXPECT_TRUE(modals.Opened.empty());
    EXPECT_TRUE(ui.TextWasShown(GetLanguageText(0, 641, CurrentLanguage)));
    EXPECT_FALSE(wind->isChecked());
}

TEST_F(StructureWindowEditingTest, StructureWindowsShareTheirSizePositionAndState)
{
    const TPreferences kept = Prefs;
    OpenFrame();
    TGeometryCollection& project = GetGeometryCollection();
    auto* first = dynamic_cast<TStructureWindow*>(project.GetWindow(1));
    ASSERT_NE(first, nullptr);
    QMdiSubWindow* sub = first->SubWindow();
    sub->showNormal(); // the windows open maximised by default
    sub->setGeometry(30, 20, 600, 400);
    QApplication::processEvents();
    EXPECT_EQ(Prefs.WindowPos[0][0], 30);
    EXPECT_EQ(Prefs.WindowPos[0][1], 20);
    EXPECT_EQ(Prefs.WindowSize[0][0], 600);
    EXPECT_EQ(Prefs.WindowSize[0][1], 400);
    EXPECT_EQ(Prefs.WindowStates[1], 0);
    // Minimised: state 1, the normal size and position stay.
    sub->showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(Prefs.WindowStates[1], 1);
    EXPECT_EQ(Prefs.WindowSize[0][0], 600);
    EXPECT_EQ(Prefs.WindowPos[0][0], 30);
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(Prefs.WindowStates[1], 0);
    // A new structure's window opens with the shared size and position.
    project.AddStructure("Tweede");
    auto* second = dynamic_cast<TStructureWindow*>(project.GetWindow(2));
    ASSERT_NE(second, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(second->SubWindow()->size(), QSize(600, 400));
    EXPECT_EQ(second->SubWindow()->pos(), QPoint(30, 20));
    Prefs = kept;
}

TEST_F(StructureWindowEditingTest, TheRepeatingStructuresLabelOpensItsValues)
{
    OpenFrame();
    TGeometry* geometry = GetGeometryCollection().ActiveGeometry();
    ASSERT_NE(geometry, nullptr);
    geometry->StructureKind = RepeatingStructure;
    geometry->RepeatCount = 4;
    geometry->RepeatSpacing = 6;
    View->Invalidate();
    View->repaint();
    QApplication::processEvents();
    // The view draws the label in the lower left corner and keeps its place.
    const TRect label = RepeatingStructureLabelRect;
    ASSERT_GT(label.Right, label.Left);
    ASSERT_GT(label.Bottom, label.Top);
    EXPECT_LT(label.Left, View->width() / 2);
    EXPECT_GT(label.Top, View->height() / 2);
    Save("structure-repeating-label.png");
    TModalRecorder modals;
    const TPoint inside{(label.Left + label.Right) / 2, (label.Top + label.Bottom) / 2};
    DoubleClickAt(inside, {inside.X + 2, inside.Y + 1});
    EXPECT_EQ(modals.Opened, std::vector<std::string>{"veltrik::THerhalendeStructuurLabelDlg"});
    // Moved 3 + 1 pixels the double click is not on the label: nothing opens there.
    modals.Opened.clear();
    DoubleClickAt(inside, {inside.X + 3, inside.Y + 1});
    EXPECT_TRUE(std::find(modals.Opened.begin(), modals.Opened.end(), "veltrik::THerhalendeStructuurLabelDlg") ==
                modals.Opened.end());
    geometry->StructureKind = SingleStructure;
}


// Takes the pointer moves the window asks for, in place of the display, for as long as it lives.
class TRecordingPointer : public IMousePointer {
public:
    TRecordingPointer() { FPrevious = SetMousePointer(this); }
    ~TRecordingPointer() override { SetMousePointer(FPrevious); }
    void MoveTo(const TPoint& Screen) override { Moves.push_back(Screen); }
    std::vector<TPoint> Moves;

private:
    IMousePointer* FPrevious = nullptr;
};

TEST_F(StructureWindowEditingTest, WithObjectSnappingThePointerGoesOntoTheSnappedPoint)
{
    OpenFrame();
    ASSERT_EQ(ViewProjectionType(1), 3);
    Instellingen->SnapToObjects = 1;
    Instellingen->SnapDistance = 10;
    ASSERT_TRUE(Instellingen->SnapActive(1));
    TRecordingPointer pointer;
    auto screen = [this](TPoint p) {
        const QPoint g = View->mapToGlobal(QPoint(p.X, p.Y));
        return TPoint{g.x(), g.y()};
    };
    auto hover = [&](TPoint at) {
        pointer.Moves.clear();
        QTest::mouseMove(View, QPoint(at.X, at.Y));
        QApplication::processEvents();
    };
    const TPoint node1 = PixelOf(1), node2 = PixelOf(2), node3 = PixelOf(3);
    ASSERT_EQ(node2.Y, node3.Y) << "the beam lies level on the screen";
    const int quarter = node2.X + (node3.X - node2.X) / 4;
    // Where the pointer goes from a mouse position, for both tools of the geometry step: onto a node within
    // the snap distance (9 pixels off snaps, 10 does not; below the clamped foot no bar is near), onto the
    // beam's line at the mouse's own x, and nowhere in empty space or on the snapped point itself.
    struct Case {
        const char* Name;
        TPoint Mouse;
        bool Moves;
        TPoint Expected;
    };
    const Case cases[] = {
        {"9 pixels beside node 1", {node1.X + 9, node1.Y + 5}, true, node1},
        {"10 pixels beside node 1", {node1.X + 10, node1.Y + 5}, false, {}},
        {"on node 3 itself", node3, false, {}},
        {"on the beam", {quarter, node2.Y}, false, {}},
        {"4 pixels under the beam", {quarter, node2.Y + 4}, true, {quarter, node2.Y}},
        {"in empty space", {quarter, (node2.Y + node1.Y) / 2}, false, {}},
    };
    for (const char* tool : {"ButtonGeo01", "ButtonGeo02"}) {
        Window->PaletteClick(tool);
        for (const Case& c : cases) {
            hover({c.Mouse.X + 40, c.Mouse.Y + 40}); // a move from elsewhere first
            hover(c.Mouse);
            if (!c.Moves) {
                EXPECT_TRUE(pointer.Moves.empty()) << tool << ": " << c.Name;
                continue;
            }
            ASSERT_EQ(pointer.Moves.size(), 1u) << tool << ": " << c.Name;
            EXPECT_EQ(pointer.Moves[0].X, screen(c.Expected).X) << tool << ": " << c.Name;
            EXPECT_NEAR(pointer.Moves[0].Y, screen(c.Expected).Y, 1) << tool << ": " << c.Name;
        }
    }

    // The move that the pointer itself makes arrives where it was sent and does not send it again, even
    // when that pixel snaps a pixel beside itself; the next move of the mouse is followed again.
    hover({node3.X + 6, node3.Y + 6});
    ASSERT_EQ(pointer.Moves.size(), 1u);
    const QPoint sent = View->mapFromGlobal(QPoint(pointer.Moves[0].X, pointer.Moves[0].Y));
    hover({sent.x(), sent.y()});
    EXPECT_TRUE(pointer.Moves.empty());
    hover({node3.X - 7, node3.Y + 3});
    EXPECT_EQ(pointer.Moves.size(), 1u);

    // While a bar is drawn the end follows the snap, and the pointer with it: from node 1 towards node 3.
    Window->PaletteClick("ButtonGeo02");
    hover(PixelOf(1));
    QTest::mousePress(View, Qt::LeftButton, {}, QPoint(PixelOf(1).X, PixelOf(1).Y));
    pointer.Moves.clear();
    QTest::mouseMove(View, QPoint(node3.X - 6, node3.Y + 8));
    ASSERT_EQ(pointer.Moves.size(), 1u);
    EXPECT_EQ(pointer.Moves[0], screen(node3));
    QTest::mouseRelease(View, Qt::LeftButton, {}, QPoint(node3.X - 6, node3.Y + 8));
    QApplication::processEvents();
    EXPECT_EQ(BarTable[BarCount]->EndNode, 3);

    // A node dragged with the selection tool: the hidden pointer goes where the drag snapped.
    Window->PaletteClick("ButtonGeo01");
    const TPoint node5 = PixelOf(5);
    hover(node5);
    QTest::mousePress(View, Qt::LeftButton, {}, QPoint(node5.X, node5.Y));
    pointer.Moves.clear();
    const TPoint node4 = PixelOf(4), nearNode4{node4.X + 5, node4.Y - 7};
    QTest::mouseMove(View, QPoint(nearNode4.X, nearNode4.Y));
    ASSERT_EQ(pointer.Moves.size(), 1u);
    EXPECT_EQ(pointer.Moves[0], screen(node4));
    QTest::mouseRelease(View, Qt::LeftButton, {}, QPoint(nearNode4.X, nearNode4.Y));
    QApplication::processEvents();
    pointer.Moves.clear();

    // On the drawing grid a free point takes the grid point: the marker shows it, and the pointer stays
    // where the mouse put it, also while a bar is drawn (sent to the nearest grid point at every move, it
    // could not be moved by less than half a grid step).
    ModelViewState.SimpleGridOn = 1;
    ModelViewState.GridStep[0] = ModelViewState.GridStep[1] = ModelViewState.GridStep[2] = 1.0;
    for (const char* tool : {"ButtonGeo01", "ButtonGeo02"}) {
        Window->PaletteClick(tool);
        hover(AsPoint(WorldPixel({2.3, 1.8, 0}) + QPoint(40, 40)));
        hover(AsPoint(WorldPixel({2.3, 1.8, 0})));
        EXPECT_TRUE(pointer.Moves.empty()) << tool;
        ASSERT_TRUE(View->GridMarkerShown()) << tool;
        EXPECT_EQ(View->GridMarkerPoint(), AsPoint(WorldPixel({2, 2, 0}))) << tool;
    }
    QTest::mousePress(View, Qt::LeftButton, {}, WorldPixel({2.3, 1.8, 0}));
    pointer.Moves.clear();
    QTest::mouseMove(View, WorldPixel({3.2, 1.9, 0}));
    QTest::mouseMove(View, WorldPixel({4.3, 2.2, 0}));
    EXPECT_TRUE(pointer.Moves.empty());
    EXPECT_EQ(View->GridMarkerPoint(), AsPoint(WorldPixel({4, 2, 0})));
    QTest::mouseRelease(View, Qt::LeftButton, {}, WorldPixel({4.3, 2.2, 0}));
    QApplication::processEvents();
    const TBarRecord& drawn = *BarTable[BarCount];
    EXPECT_NEAR(NodeTable[drawn.StartNode]->X, 2, 1e-9);
    EXPECT_NEAR(NodeTable[drawn.EndNode]->X, 4, 1e-9);
    EXPECT_NEAR(NodeTable[drawn.EndNode]->Y, 2, 1e-9);
    ModelViewState.SimpleGridOn = 0;
    pointer.Moves.clear();

    // Without object snapping the pointer stays where the mouse put it.
    Instellingen->SnapToObjects = 0;
    for (const char* tool : {"ButtonGeo01", "ButtonGeo02"}) {
        Window->PaletteClick(tool);
        hover({PixelOf(3).X + 5, PixelOf(3).Y + 5});
        EXPECT_TRUE(pointer.Moves.empty()) << tool;
    }
}

TEST(MousePointerLayer, OnADisplayThatKeepsThePointerToItselfNothingHappens)
{
    // The tests run on the off-screen platform, where no program places the pointer: the layer of the
    // running program asks nothing there, and the stand-in of a headless run does nothing either.
    ASSERT_EQ(QGuiApplication::platformName(), QString("offscreen"));
    EXPECT_FALSE(TQtMousePointer::Movable());
    const QPoint before = QCursor::pos();
    TQtMousePointer qt;
    qt.MoveTo({before.x() + 37, before.y() + 23});
    EXPECT_EQ(QCursor::pos(), before);
    MousePointer().MoveTo({5, 5});
    EXPECT_EQ(QCursor::pos(), before);
}

TEST_F(StructureWindowEditingTest, TheCrossHairFollowsTheMouseAndARefreshRemovesIt)
{
    OpenFrame();
    Instellingen->SnapToObjects = 0;
    Window->PaletteClick("ButtonGeo01");
    // Away from the frame, in the bay's empty middle.
    const TPoint at{(PixelOf(1).X + PixelOf(4).X) / 2 + 3, (PixelOf(1).Y + PixelOf(2).Y) / 2 + 2};
    QTest::mouseMove(View, QPoint(at.X - 30, at.Y - 20));
    Window->UpdateControls();
    QTest::mouseMove(View, QPoint(at.X, at.Y));
    ASSERT_TRUE(View->CrosshairShown());
    EXPECT_EQ(View->CrosshairPoint(), at);
    const QImage with = View->Picture().copy();
    View->setCursor(Qt::BlankCursor);
    Window->UpdateControls();
    EXPECT_FALSE(View->CrosshairShown());
    EXPECT_EQ(View->cursor().shape(), Qt::CrossCursor) << "the refresh gives the window the cross pointer";
    const QImage without = View->Picture().copy();
    // The cross-hair is the difference: lines through the mouse along the row and the column, nothing else.
    ASSERT_EQ(with.size(), without.size());
    int onRow = 0, onColumn = 0, elsewhere = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            if (y == at.Y)
                ++onRow;
            else if (x == at.X)
                ++onColumn;
            else
                ++elsewhere;
        }
    EXPECT_GT(onRow, with.width() / 4);
    EXPECT_GT(onColumn, with.height() / 4);
    EXPECT_EQ(elsewhere, 0);
    // The next moves draw it again where the mouse is.
    QTest::mouseMove(View, QPoint(at.X + 11, at.Y - 7));
    QTest::mouseMove(View, QPoint(at.X, at.Y));
    EXPECT_EQ(View->Picture(), with);

    // With the pan tool down the refresh leaves the pointer as it is, and still removes the cross-hair.
    auto* pan = Window->findChild<QToolButton*>("ToolButton19");
    ASSERT_NE(pan, nullptr);
    pan->setChecked(true);
    View->setCursor(Qt::OpenHandCursor);
    Window->UpdateControls();
    EXPECT_EQ(View->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_FALSE(View->CrosshairShown());
    EXPECT_EQ(View->Picture(), without);
    pan->setChecked(false);
}

} // namespace
} // namespace veltrik
