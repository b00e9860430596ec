#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QMimeData>
#include <QDropEvent>
#include <QUrl>

#include <fstream>
#include <iterator>

#include "files/ProjectTestSupport.h"
#include "base/forms/TPreviewOpenDialog.h"
#include "base/WrappedArchive.h"
#include "platform/ZipArchive.h"
#include "platform/WmfPlayer.h"
#include "base/forms/WindowForms.h"
#include "base/DrawingDevice.h"
#include "base/UnitTable.h"
#include "mainwindow/forms/TMainform.h"
#include "mainwindow/forms/TStructureWindow.h"
#include "model/OutlineSectionHelpers.h"
#include "model/SelectionCounts.h"
#include "model/TInstellingen.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"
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

    // A right-button drag zooms to its rectangle: the scale drops.
    const double before = ViewScale(1, 3);
    QTest::mousePress(View, Qt::RightButton, {}, QPoint(a.X - 10, a.Y - 100));
    QTest::mouseMove(View, QPoint(a.X + 100, a.Y + 10));
    QTest::mouseRelease(View, Qt::RightButton, {}, QPoint(a.X + 100, a.Y + 10));
    EXPECT_LT(ViewScale(1, 3), before / 2);
    // Page Down zooms out by two; the arrows pan by 10 pixels.
    const double zoomed = ViewScale(1, 3);
    QTest::keyClick(View, Qt::Key_PageDown);
    EXPECT_DOUBLE_EQ(ViewScale(1, 3), 2 * zoomed);
    const TPoint o = ViewOrigin(1, 3);
    QTest::keyClick(View, Qt::Key_Right);
    EXPECT_EQ(ViewOrigin(1, 3).X, o.X + 10);
    // A middle-button drag pans by the drag.
    QTest::mousePress(View, Qt::MiddleButton, {}, QPoint(300, 300));
    QTest::mouseMove(View, QPoint(330, 280));
    QTest::mouseRelease(View, Qt::MiddleButton, {}, QPoint(330, 280));
    EXPECT_EQ(ViewOrigin(1, 3), (TPoint{o.X + 40, o.Y - 20}));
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
    // A free post beside the frame, Shift locking a steep line to the vertical: two new nodes, one bar.
    const TPoint base{PixelOf(6).X + 40, PixelOf(6).Y};
    drag(base, {base.X + 8, base.Y - 120}, Qt::ShiftModifier);
    ASSERT_EQ(NodeCount, 9);
    EXPECT_DOUBLE_EQ(NodeTable[9]->X, NodeTable[8]->X);
    EXPECT_GT(NodeTable[9]->Y, NodeTable[8]->Y + 1);
    EXPECT_EQ(BarCount, 8);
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
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(File))});
    // What a drop on the window hands over.
    EXPECT_TRUE(view->OpenDroppedFile(&data));
    QApplication::processEvents();
    EXPECT_EQ(NodeCount, 6);
    EXPECT_EQ(RecentFiles, (std::vector<std::string>{"/elsewhere/a.hqx"}));
    // A file that is not there changes nothing.
    Window->OpenFileByName(Dir.File("missing.hqx"));
    EXPECT_EQ(NodeCount, 6);
}

} // namespace
} // namespace veltrik
