// The structure window as the engineer reads it: a printed window (File > Print window, its preview)
// carries what the window shows, for every result kind, and the window looks as before afterwards; the
// palette offers both bounds of an envelope however its series came to be drawn; the open dialog leaves
// the window its drawing, caption and zoom; a legend or a label covers nothing the engineer reads, on the
// screen and on the printed page, whose labels, legend and caption read as legibly as the screen's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "A4Printer.h"
#include "DialogAnswers.h"
#include "MainWindowStart.h"
#include "MeasuredPage.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenReeks.h"
#include "base/DrawingDevice.h"
#include "base/forms/TPreviewOpenDialog.h"
#include "base/TPreviewDocument.h"
#include "base/TPrintPreviewBox.h"
#include "base/forms/WindowForms.h"
#include "files/OpenCommands.h"
#include "files/forms/TQtFileDialogs.h"
#include "base/RtfDocument.h"
#include "files/PrintSettingsFile.h"
#include "files/SaveCommands.h"
#include "mainwindow/PrintDialogRun.h"
#include "mainwindow/ProjectReport.h"
#include "mainwindow/ReportCommands.h"
#include "mainwindow/forms/TStructureWindow.h"
#include "mainwindow/AnalysisDriverFixture.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/PlotColours.h"
#include "model/TInstellingen.h"
#include "model/TPlotOptions.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "platform/Messages.h"
#include "platform/Metafile.h"
#include "platform/Printer.h"
#include "platform/RecordingCanvas.h"
#include "views/ProgramWindows.h"
#include "views/ResultDiagrams.h"
#include "views/SectionSketches.h"
#include "views/StructureDrawing.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"
#include "project/StructureActions.h"
#include "project/TGeometryCollection.h"
#include "views/forms/TStructureViewWidget.h"

namespace veltrik {
namespace {

using namespace test;

// A printer that keeps what is printed on it: a page of A4 at 600 dots per inch.
class TKeepingPrinter : public TA4Printer {
public:
    TRecordingCanvas Page;
    int Documents = 0;
    bool PrintDialog(const TPrintDialogOptions&, TPrintChoice&) override { return true; }
    bool SetupDialog() override { return false; }
    // Every document starts on a fresh page, as a printer's does: no pen, brush or font of the one before.
    ICanvas& BeginDoc(const std::string&) override
    {
        ++Documents;
        Page = TRecordingCanvas();
        return Page;
    }
    ICanvas& NewPage() override { return Page; }
    void EndDoc() override {}
    void AbortDoc() override {}
    void DrawMetafile(const TMetafile&, const TRect&) override {}
};

std::set<std::string> TextsOf(const TRecordingCanvas& Canvas)
{
    std::set<std::string> texts;
    for (const TCanvasCall& c : Canvas.Calls)
        if ((c.Kind == TCanvasCall::TextOut || c.Kind == TCanvasCall::AngledTextOut ||
             c.Kind == TCanvasCall::RotatedTextOut) &&
            !c.Text.empty())
            texts.insert(c.Text);
    return texts;
}

void BuildDenseFrame(TMainform& Window);

class ResultWindowsWhole : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        FPrinter = SetPrinter(&Printer);
    }
    void TearDown() override
    {
        SetPrinter(FPrinter);
        TMainWindowFixture::TearDown();
    }
    TStructureViewWidget* View() const { return qobject_cast<TStructureViewWidget*>(WindowForms[1].data()); }
    // The example with its saved results, or without one the dense frame of six bays and eight storeys, analysed.
    void OpenAnalysed(const char* Example)
    {
        if (Example) {
            ModelChanged = false;
            OpenExampleCopy(Example);
            return;
        }
        BuildDenseFrame(*Window);
        Messages.Answer(mrYes);
        ConfirmEveryDialog([this] { Window->MenuClick("ID_13301"); });
    }
    QToolButton* ResultButton(int N) const
    {
        return Window->findChild<QToolButton*>(QString("ButtonRes%1").arg(N, 2, 10, QChar('0')));
    }
    // The window's picture, composed anew.
    QImage Picture() const
    {
        TStructureViewWidget* view = View();
        view->Invalidate();
        view->repaint();
        return view->Picture();
    }
    // What the window draws, onto a recording canvas, as its paint draws it.
    std::vector<TCanvasCall> ScreenCalls() const
    {
        TRecordingCanvas canvas;
        DrawScreenOn(canvas);
        return canvas.Calls;
    }
    void DrawScreenOn(ICanvas& canvas) const
    {
        const TStructureViewWidget* view = View();
        ICanvas* kept = nullptr;
        DevGetCanvas(kept);
        const double scale = DeviceScale;
        const TPoint origin = DeviceOrigin;
        const TRect clip = GlobalClipRect;
        DeviceCanvas = &canvas;
        DeviceScale = 1;
        DeviceOrigin = {};
        GlobalClipRect = NoClipRect;
        TStructureViewPass pass;
        pass.View = TStructureViewWidget::ShownView();
        pass.OnScreen = true;
        pass.Rect = {0, 0, view->width(), view->height()};
        DevClipRect({0, 0, view->width() - 15, view->height() - 15});
        DrawStructureView(pass);
        DeviceCanvas = kept;
        DeviceScale = scale;
        DeviceOrigin = origin;
        GlobalClipRect = clip;
    }
    std::set<std::string> ScreenTexts() const
    {
        TRecordingCanvas canvas;
        canvas.Calls = ScreenCalls();
        return TextsOf(canvas);
    }
    // Every result button the palette offers now, pressed in turn: the preview's page and the printed page
    // carry every text the window draws, and the window is the same picture afterwards.
    void PrintEveryResultKind(const char* Arrival, int LeastKinds = 8)
    {
        int kinds = 0;
        for (int n : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21, 22, 23, 24, 25}) {
            QToolButton* button = ResultButton(n);
            if (!button || button->isHidden() || !button->isEnabled() || !button->isVisibleTo(Window.get()))
                continue;
            SCOPED_TRACE(testing::Message() << Arrival << ", " << button->objectName().toStdString());
            QTest::mouseClick(button, Qt::LeftButton);
            QApplication::processEvents();
            ++kinds;
            const std::set<std::string> screen = ScreenTexts();
            const QImage before = Picture();
            TModelViewState stateBefore = ModelViewState;
            const auto rectsBefore = WindowRects;

            TRecordingCanvas preview;
            PrintActiveWindow(true, &preview, 96, 794, 1123);
            PrintActiveWindow();
            for (const auto& [name, page] :
                 {std::pair<const char*, const TRecordingCanvas*>{"preview", &preview}, {"printer", &Printer.Page}}) {
                const std::set<std::string> printed = TextsOf(*page);
                for (const std::string& text : screen)
                    EXPECT_TRUE(printed.count(text)) << name << " lacks \"" << text << "\"";
            }
            EXPECT_EQ(std::memcmp(&stateBefore, &ModelViewState, sizeof stateBefore), 0) << "the views' zooms";
            EXPECT_EQ(WindowRects, rectsBefore);
            EXPECT_TRUE(Picture() == before) << "the window's picture";
        }
        EXPECT_GE(kinds, LeastKinds) << Arrival;
    }
    void ChooseSeries(const std::string& Name)
    {
        auto* list = Window->findChild<QComboBox*>("ButtonRes03");
        const int at = list->findText(QString::fromStdString(Name), Qt::MatchStartsWith);
        ASSERT_GE(at, 0) << Name;
        list->setCurrentIndex(at);
        emit list->activated(at);
        QApplication::processEvents();
    }
    // The palette offers the second bound exactly when the series drawn is an envelope.
    void ExpectBoundsOfShownSeries(const char* Arrival, bool Envelope)
    {
        SCOPED_TRACE(Arrival);
        ASSERT_TRUE(ResultsAvailable);
        ASSERT_NE(CurrentResultSeries, nullptr);
        EXPECT_EQ(CurrentResultSeries->IsEnvelope(), Envelope) << CurrentResultSeries->GetName();
        EXPECT_EQ(!ResultButton(13)->isHidden(), Envelope);
        EXPECT_EQ(ResultButton(13)->isEnabled(), Envelope);
        EXPECT_EQ(ResultButton(6)->isEnabled(), !Envelope) << "combined displacements";
    }

    TRecordingMessageUi Messages;
    TKeepingPrinter Printer;
    IPrinter* FPrinter = nullptr;
};

TEST_F(ResultWindowsWhole, APrintedResultsWindowShowsWhatTheWindowShowsAndTheWindowStaysAsItWas)
{
    // Opened with its results and member checks.
    OpenExampleCopy("portal.hqx");
    ASSERT_TRUE(ResultsAvailable);
    PrintEveryResultKind("portal opened with its results");

    // The dynamic example after its time integration, on the ramp's envelope.
    ModelChanged = false;
    OpenExampleCopy("dynamic-portal.hqx");
    Messages.Answer(mrYes);
    ConfirmEveryDialog([this] { Window->MenuClick("ID_13315"); });
    ASSERT_TRUE(ResultsAvailable);
    ChooseSeries("Ramp (undamped)");
    PrintEveryResultKind("dynamic portal, ramp");
    ChooseSeries("Mode 1 :");
    PrintEveryResultKind("dynamic portal, first mode", 1);
    EXPECT_EQ(Printer.Documents > 0, true);
}

TEST_F(ResultWindowsWhole, TheSecondBoundIsOfferedWithTheFirstHoweverTheEnvelopeIsShown)
{
    struct TCase {
        const char* Name;
        const char* Example;
        const char* Command; // the analysis run, or none: the file's own results
        const char* Series;  // chosen in the list afterwards, or none
        bool Envelope;
    };
    const TCase cases[] = {
        {"three-storey frame analysed: its limit state first", "three-storey-frame.hqx", "ID_13301", nullptr, true},
        {"three-storey frame, a combination chosen", "three-storey-frame.hqx", "ID_13301", "Wind 1", false},
        {"three-storey frame, the limit state chosen again", "three-storey-frame.hqx", "ID_13301", "ULS fundamental",
         true},
        {"dynamic portal, a mode chosen", "dynamic-portal.hqx", "ID_13301", "Mode 1 :", false},
        {"dynamic portal, the ramp's history", "dynamic-portal.hqx", "ID_13315", "Ramp (undamped)", true},
        {"portal opened with its results", "portal.hqx", nullptr, nullptr, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelChanged = false; // the results of the case before are not saved
        OpenExampleCopy(c.Example);
        if (c.Command) {
            Messages.Answer(mrYes);
            ConfirmEveryDialog([this, &c] { Window->MenuClick(c.Command); });
        }
        if (c.Series)
            ChooseSeries(c.Series);
        // Reactions pressed once: the bound the palette offers next to it is there at once.
        QTest::mouseClick(ResultButton(12), Qt::LeftButton);
        QApplication::processEvents();
        ExpectBoundsOfShownSeries(c.Name, c.Envelope);
        if (!c.Envelope)
            continue;
        QTest::mouseClick(ResultButton(13), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(ShownResultKind, 22);
    }
}

// File > Open with its real dialog, another project previewed in it, then Cancel: while the dialog shows,
// the window keeps the project's drawing and caption (the previewed file passes through the tables), and
// the project comes back at the zoom the user left it.
TEST_F(ResultWindowsWhole, TheOpenDialogLeavesTheWindowItsDrawingCaptionAndZoom)
{
    OpenExampleCopy("portal.hqx");
    Window->SetCurrentStep(1);
    QApplication::processEvents(); // the views fitted round the structure read
    CurrentView = 1;
    ZoomIn();
    QApplication::processEvents();
    QWidget* sub = View()->parentWidget();
    ASSERT_NE(sub, nullptr);
    const QImage before = View()->grab().toImage();
    const QString caption = sub->windowTitle();
    ASSERT_TRUE(caption.contains("portal.hqx")) << caption.toStdString();
    const TModelViewState state = ModelViewState;

    TQtFileDialogs dialogs;
    dialogs.PreviewPaint = [this](TPreviewOpenDialog* Sender) { Window->OpenDialog2Paint(Sender); };
    IFileDialogs* previous = SetFileDialogs(&dialogs);
    const std::string other = std::string(VELTRIK_DATA) + "/examples/three-storey-frame.hqx";
    int looks = 0;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TPreviewOpenDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        look.stop();
        dialog->selectFile(QString::fromStdString(other));
        QApplication::processEvents();
        dialog->PaintPreview();
        View()->repaint();
        EXPECT_TRUE(View()->Held());
        EXPECT_TRUE(View()->grab().toImage() == before) << "the drawing while the dialog shows";
        EXPECT_EQ(sub->windowTitle(), caption);
        ++looks;
        dialog->reject();
    });
    look.start();
    Window->MenuClick("ID_12902");
    QApplication::processEvents();
    SetFileDialogs(previous);
    ASSERT_EQ(looks, 1);
    EXPECT_FALSE(View()->Held());
    EXPECT_EQ(sub->windowTitle(), caption);
    EXPECT_EQ(std::memcmp(&state, &ModelViewState, sizeof state), 0) << "the zoom";
    View()->Invalidate();
    View()->repaint();
    EXPECT_TRUE(View()->grab().toImage() == before);
}

// What covers what on the screen: the colour legend of a check diagram stands clear of the frame (the
// right eaves and their percentages), and the section labels of a dense frame's design drawing, with the
// labels along the bars or level, stand clear of each other and inside the window.
TEST_F(ResultWindowsWhole, NeitherTheLegendNorALabelCoversWhatTheEngineerReads)
{
    OpenExampleCopy("portal.hqx");
    // The portal fitted to the window (the example opens at the zoom it was saved with).
    QApplication::processEvents();
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Home);
    QTest::mouseClick(ResultButton(20), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(ShownResultKind, 14);
    Picture();
    const int32_t legendLeft = View()->width() - 15 - ColourLegendRoom;
    for (int32_t n = 1; n <= NodeCount; ++n)
        EXPECT_LT(NodeTable[n]->ScreenPoint[0][0], legendLeft) << "node " << n << " under the legend";
    // The reactions: no value is written over a line of the drawing (a bar, a support, an arrow, an arc).
    QTest::mouseClick(ResultButton(12), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(ShownResultKind, 21);
    Picture();
    {
        const std::vector<TCanvasCall> calls = ScreenCalls();
        TRecordingCanvas measure;
        std::vector<TPoint> ends;
        for (const TCanvasCall& c : calls)
            if ((c.Kind == TCanvasCall::MoveTo || c.Kind == TCanvasCall::LineTo) && c.Args.size() >= 2)
                ends.push_back({int32_t(c.Args[0]), int32_t(c.Args[1])});
        int values = 0;
        for (const TCanvasCall& c : calls) {
            if (c.Kind != TCanvasCall::TextOut || c.Args.size() < 2 || c.Text.find(" = ") == std::string::npos)
                continue;
            ++values;
            const TSize size = measure.TextExtent(c.Text);
            const int32_t x = int32_t(c.Args[0]), y = int32_t(c.Args[1]);
            // The text's box, whatever its anchor: within a line of its point.
            const TRect box{x, y - size.Cy + 2, x + size.Cx, y - 1};
            for (const TPoint& p : ends)
                EXPECT_FALSE(p.X > box.Left && p.X < box.Right && p.Y > box.Top && p.Y < box.Bottom)
                    << c.Text << " is written over a line at " << p.X << "," << p.Y;
        }
        EXPECT_GE(values, 6) << "the values of the three feet";
    }

    ModelChanged = false;
    OpenExampleCopy("three-storey-frame.hqx");
    ConfirmEveryDialog([this] { Window->MenuClick("ID_13301"); });
    ASSERT_TRUE(ResultsAvailable);
    if (auto* sub = qobject_cast<QWidget*>(View()->parentWidget()))
        sub->showNormal(), sub->resize(420, 340);
    Window->SetCurrentStep(3);
    QApplication::processEvents();
    // The frame fitted to the small window (the example opens at the zoom it was saved with).
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Home);
    QApplication::processEvents();
    for (const uint8_t slope : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(slope ? "labels along the bars" : "level labels");
        Instellingen->InfoAlongBarSlope = slope;
        Picture();
        TRecordingCanvas measure;
        std::vector<TRect> labels;
        const TRect inside{0, 18, View()->width() - 15, View()->height() - 15};
        for (const TCanvasCall& c : ScreenCalls()) {
            if ((c.Kind != TCanvasCall::TextOut && c.Kind != TCanvasCall::AngledTextOut) ||
                (c.Text.rfind("IPE", 0) != 0 && c.Text.rfind("HEA", 0) != 0) || c.Args.size() < 2)
                continue;
            const TSize size = measure.TextExtent(c.Text);
            const int32_t x = int32_t(c.Args[0]), y = int32_t(c.Args[1]);
            // A level label by its baseline; one along a bar (upright or level here) centred on its point, its
            // glyphs below the run turned with it.
            const bool upright = c.Kind == TCanvasCall::AngledTextOut && c.Args.size() >= 3 && c.Args[2] == 900;
            const TRect box = c.Kind == TCanvasCall::TextOut ? TRect{x, y - size.Cy, x + size.Cx, y}
                              : upright                      ? TRect{x, y - size.Cx / 2, x + size.Cy, y + size.Cx / 2}
                                                             : TRect{x - size.Cx / 2, y, x + size.Cx / 2, y + size.Cy};
            labels.push_back(box);
            EXPECT_GE(box.Top, inside.Top - size.Cy) << c.Text << " above the window";
        }
        EXPECT_EQ(labels.size(), size_t(BarCount)) << "every bar's section is named";
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const TRect& a = labels[i];
                const TRect& b = labels[j];
                EXPECT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom)
                    << "labels " << i << " and " << j << " overlap";
            }
    }
    Instellingen->InfoAlongBarSlope = 0;
}

// A printer whose pages measure text as paper does: A4 at 600 dots per inch.
class TMeasuringPrinter : public TA4Printer {
public:
    TMeasuredPage Page{600};
    bool PrintDialog(const TPrintDialogOptions&, TPrintChoice&) override { return true; }
    bool SetupDialog() override { return false; }
    ICanvas& BeginDoc(const std::string&) override
    {
        Page.Clear();
        return Page;
    }
    ICanvas& NewPage() override { return Page; }
    void EndDoc() override {}
    void AbortDoc() override {}
    void DrawMetafile(const TMetafile&, const TRect&) override {}
};

// What an engineer reads off a page or the screen, legibly: no two value labels over each other, no label
// written across a line of the structure, the axes (black) or a label's tie (silver) nor, for a reaction,
// across its arrow; every text and every band of the legend whole inside the part of the page it is drawn
// in; every text on the paper.
void ExpectLegible(const TMeasuredPage& Page, const TRect& Paper, const char* Where, bool ClearOfLines = true)
{
    SCOPED_TRACE(Where);
    // The numbers and the reaction values ("5: Rx = 3.8"), whose blocks stand beside each other.
    std::vector<TWrittenText> values = Page.Values();
    for (const TWrittenText& t : Page.Texts)
        if (t.Text.find(" = ") != std::string::npos && t.Text.find("(x = ") == std::string::npos)
            values.push_back(t);
    // A cell's top and foot hold no ink of a number: the glyphs of two labels a line apart do not meet.
    const auto ink = [](TRect b) {
        const int32_t dy = std::max<int32_t>(1, (b.Bottom - b.Top) / 5), dx = std::max<int32_t>(1, (b.Bottom - b.Top) / 16);
        return TRect{b.Left + dx, b.Top + dy, b.Right - dx, b.Bottom - dy};
    };
    int overlaps = 0;
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j)
            if (BoxesOverlap(ink(values[i].Box), ink(values[j].Box)) && overlaps++ < 5)
                ADD_FAILURE() << "\"" << values[i].Text << "\" and \"" << values[j].Text << "\" are written over each other";
    EXPECT_EQ(overlaps, 0);
    int crossed = 0;
    for (const TWrittenText& t : Page.Texts) {
        if (!ClearOfLines)
            break;
        const bool value = t.Text.find_first_of("0123456789") != std::string::npos &&
                           t.Text.find_first_not_of("0123456789.,-+ ()=xX/") == std::string::npos;
        const bool reaction = t.Text.find(" = ") != std::string::npos && t.Text.find("(x = ") == std::string::npos;
        if (!value && !reaction)
            continue;
        for (const TDrawnLine& l : Page.Lines)
            if (!(l.A == l.B) && (reaction || l.Colour == clBlack || l.Colour == clSilver) && LineCrossesBox(l, ink(t.Box), 0) && crossed++ < 5)
                ADD_FAILURE() << "\"" << t.Text << "\" is written across a line from " << l.A.X << "," << l.A.Y << " to "
                              << l.B.X << "," << l.B.Y;
    }
    EXPECT_EQ(crossed, 0);
    for (const TWrittenText& t : Page.Texts) {
        EXPECT_FALSE(t.Clipped()) << "\"" << t.Text << "\" is cut off";
        EXPECT_FALSE(CutByClip(t.Box, Paper)) << "\"" << t.Text << "\" runs off the paper";
    }
    for (const TFilledBox& f : Page.Fills)
        EXPECT_FALSE(f.Clipped()) << "a filled box at " << f.Box.Left << "," << f.Box.Top << " is cut off";
}

// Every value label of a diagram stands near the point it labels, where it is read as that point's: its box
// within ten lines of text of the point, however far it had to move from where it was meant.
void ExpectNearTheirPoints(const std::vector<TWrittenValueLabel>& Labels, const char* Where)
{
    SCOPED_TRACE(Where);
    constexpr double kMostLinesAway = 10;
    int far = 0;
    for (const TWrittenValueLabel& l : Labels) {
        const double dx = std::max({l.Box.Left - l.Point.X, 0, l.Point.X - l.Box.Right});
        const double dy = std::max({l.Box.Top - l.Point.Y, 0, l.Point.Y - l.Box.Bottom});
        if (std::hypot(dx, dy) > kMostLinesAway * l.LineHeight && far++ < 5)
            ADD_FAILURE() << "\"" << l.Text << "\" stands " << std::hypot(dx, dy) / l.LineHeight
                          << " lines from its point " << l.Point.X << "," << l.Point.Y;
    }
    EXPECT_EQ(far, 0);
}

// Frames of many bars, coloured diagrams and a mode with the long caption, shown in a wide window, on the
// screen, in the preview and on the printer: the labels stand apart and clear of the structure, the legend is
// whole and the caption stays on the paper in its box.
TEST_F(ResultWindowsWhole, ThePrintedPageReadsAsLegiblyAsTheScreen)
{
    struct TCase {
        const char* Name;
        const char* Example;
        const char* Command; // the analysis run, or none: the file's own results
        const char* Series;  // chosen in the list afterwards, or none
        int Button;
        int Projection = 0; // the view's projection type, or 0: as the example opens
        // Bars crossing everywhere (a spatial frame seen in 3D, the stacked supports of a front view on paper):
        // the labels stand apart, but where no room is left near a point one crosses a line or stands off.
        bool Crowded = false;
    };
    const TCase cases[] = {
        {"three-storey frame, bending moments", "three-storey-frame.hqx", "ID_13301", nullptr, 9},
        {"three-storey frame, normal forces", "three-storey-frame.hqx", "ID_13301", nullptr, 7},
        {"three-storey frame, reactions", "three-storey-frame.hqx", "ID_13301", nullptr, 12},
        {"spatial frame, bending moments, front", "spatial-frame.hqx", nullptr, nullptr, 9, 3},
        {"spatial frame, bending moments, free", "spatial-frame.hqx", nullptr, nullptr, 9, 1, true},
        {"spatial frame, bending moments, side", "spatial-frame.hqx", nullptr, nullptr, 9, 2},
        {"spatial frame, bending moments, plan", "spatial-frame.hqx", nullptr, nullptr, 9, 5},
        {"spatial frame, bending moments, back", "spatial-frame.hqx", nullptr, nullptr, 9, 4},
        {"spatial frame, bending moments, below", "spatial-frame.hqx", nullptr, nullptr, 9, 6},
        {"spatial frame, reactions, front", "spatial-frame.hqx", nullptr, nullptr, 12, 3},
        {"spatial frame, normal forces, front", "spatial-frame.hqx", nullptr, nullptr, 7, 3},
        {"portal, displacements x coloured", "portal.hqx", nullptr, nullptr, 4},
        {"portal, the stability check", "portal.hqx", nullptr, nullptr, 21},
        {"dynamic portal, first mode", "dynamic-portal.hqx", "ID_13301", "Mode 1 :", 4},
        {"dynamic portal, the ramp's envelope", "dynamic-portal.hqx", "ID_13315", "Ramp (undamped)", 9},
    };
    TMeasuringPrinter printer;
    SetPrinter(&printer);
    Window->resize(1500, 800);
    QApplication::processEvents();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelChanged = false;
        OpenExampleCopy(c.Example);
        if (c.Command) {
            Messages.Answer(mrYes);
            ConfirmEveryDialog([this, &c] { Window->MenuClick(c.Command); });
        }
        ASSERT_TRUE(ResultsAvailable);
        if (c.Series)
            ChooseSeries(c.Series);
        if (auto* sub = qobject_cast<QWidget*>(View()->parentWidget()))
            sub->showMaximized();
        QApplication::processEvents();
        if (c.Projection == 1 || c.Projection == 3) {
            ExecuteStructureAction(GetGeometryCollection().ActiveWindow(), c.Projection == 1 ? "Zicht3D" : "Zicht2D");
        } else if (c.Projection != 0) {
            SetViewProjectionType(3, c.Projection);
            SetUpViewTransform(3);
            ProjectAllViews();
        }
        QApplication::processEvents();
        // The structure fitted to the window (an example opens at the zoom it was saved with).
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_Home);
        QApplication::processEvents();
        QToolButton* button = ResultButton(c.Button);
        ASSERT_TRUE(button && button->isEnabled()) << c.Button;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        Picture();

        std::vector<TWrittenValueLabel> labels;
        WrittenValueLabels = &labels;
        TMeasuredPage screen(96);
        DrawScreenOn(screen);
        ExpectLegible(screen, {0, 0, View()->width(), View()->height()}, "on the screen", !c.Crowded);
        ExpectNearTheirPoints(labels, "on the screen");
        const size_t reactions = std::count_if(screen.Texts.begin(), screen.Texts.end(),
                                               [](const TWrittenText& t) { return t.Text.find(" = ") != std::string::npos; });
        EXPECT_GE(screen.Values().size() + reactions, 3u) << "the window labels its values";

        TMeasuredPage preview(96);
        PrintActiveWindow(true, &preview, 96, 794, 1123);
        ExpectLegible(preview, {0, 0, 794, 1123}, "in the preview", !c.Crowded);
        if (!c.Crowded)
            ExpectNearTheirPoints(labels, "in the preview");
        labels.clear();
        PrintActiveWindow();
        WrittenValueLabels = nullptr;
        ExpectLegible(printer.Page, {0, 0, 4960, 7016}, "on the printer", !c.Crowded);
        if (!c.Crowded)
            ExpectNearTheirPoints(labels, "on the printer");
        // The structure window's caption heads the page whole, on as many lines as it needs, with the project
        // named by its file.
        const QWidget* printed = View()->parentWidget();
        ASSERT_NE(printed, nullptr);
        const std::string caption = PrintedWindowCaption(printed->windowTitle().toStdString());
        EXPECT_EQ(caption.find(std::filesystem::path(CurrentFileName).parent_path().string()), std::string::npos);
        for (const TMeasuredPage* page : {&preview, &printer.Page}) {
            std::string title;
            for (const TWrittenText& t : page->Texts) {
                const std::string longer = title.empty() ? t.Text : title + " " + t.Text;
                if (caption.rfind(longer, 0) != 0)
                    break;
                title = longer;
            }
            EXPECT_EQ(title, caption);
        }
    }
    SetPrinter(&Printer);
}

// The distance from point P to box B, from a point to the segment A-C, and from B to that segment (0 where they
// meet); from a point to the whole straight line through A and C.
double PointToBox(TPoint P, const TRect& B)
{
    return std::hypot(double(std::max({B.Left - P.X, 0, P.X - B.Right})),
                      double(std::max({B.Top - P.Y, 0, P.Y - B.Bottom})));
}
double PointToSegment(double X, double Y, TPoint A, TPoint C)
{
    const double dx = C.X - A.X, dy = C.Y - A.Y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((X - A.X) * dx + (Y - A.Y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(X - (A.X + t * dx), Y - (A.Y + t * dy));
}
double BoxToSegment(const TRect& B, TPoint A, TPoint C)
{
    if (LineCrossesBox({A, C}, B, 0))
        return 0;
    double d = std::min(PointToBox(A, B), PointToBox(C, B));
    for (const auto& [x, y] : {std::pair{B.Left, B.Top}, {B.Right, B.Top}, {B.Left, B.Bottom}, {B.Right, B.Bottom}})
        d = std::min(d, PointToSegment(x, y, A, C));
    return d;
}
double PointToLine(TPoint P, TPoint A, TPoint C)
{
    const double dx = C.X - A.X, dy = C.Y - A.Y, l = std::hypot(dx, dy);
    return l > 0 ? std::fabs(dx * (P.Y - A.Y) - dy * (P.X - A.X)) / l
                 : std::hypot(double(P.X - A.X), double(P.Y - A.Y));
}

// Every value label stands next to the point it labels, within two lines of text, and nearer that point than
// to any bar of another member (a bar off the straight line of its own that does not meet it at the point
// labelled): else it is read as that member's value.
void ExpectBesideTheirOwnMembers(const std::vector<TWrittenValueLabel>& Labels, const std::vector<TLabelledBar>& Bars,
                                 const char* Where)
{
    SCOPED_TRACE(Where);
    std::map<int32_t, TLabelledBar> byNumber;
    for (const TLabelledBar& b : Bars)
        byNumber[b.Bar] = b;
    int far = 0, beside = 0;
    for (const TWrittenValueLabel& l : Labels) {
        const double own = PointToBox(l.Point, l.Box);
        if (own > 2.0 * l.LineHeight && far++ < 5)
            ADD_FAILURE() << "\"" << l.Text << "\" stands " << own / l.LineHeight << " lines from its point";
        ASSERT_EQ(byNumber.count(l.Bar), 1u) << l.Text;
        const TLabelledBar& mine = byNumber[l.Bar];
        for (const TLabelledBar& b : Bars) {
            const bool sameLine = PointToLine(b.A, mine.A, mine.B) <= 1.5 && PointToLine(b.B, mine.A, mine.B) <= 1.5;
            const bool meets = PointToSegment(l.Axis.X, l.Axis.Y, b.A, b.B) <= 2.0;
            if (!sameLine && !meets && BoxToSegment(l.Box, b.A, b.B) < own && beside++ < 5)
                ADD_FAILURE() << "\"" << l.Text << "\" of bar " << l.Bar << " stands nearer bar " << b.Bar
                              << " than its point";
        }
    }
    EXPECT_EQ(far, 0);
    EXPECT_EQ(beside, 0);
    // Two labels on one line stand a narrow letter apart at least: "-13.6" just before "-11.3" reads as one
    // number.
    int joined = 0;
    for (size_t i = 0; i < Labels.size(); ++i)
        for (size_t j = i + 1; j < Labels.size(); ++j) {
            const TRect &a = Labels[i].Box, &b = Labels[j].Box;
            const int32_t gap = std::max(a.Left - b.Right, b.Left - a.Right);
            if (a.Top < b.Bottom && b.Top < a.Bottom && gap < Labels[i].LineHeight / 4 && joined++ < 5)
                ADD_FAILURE() << "\"" << Labels[i].Text << "\" and \"" << Labels[j].Text << "\" stand " << gap
                              << " apart on one line " << a.Left << "," << a.Top << "," << a.Right << "," << a.Bottom
                              << " " << b.Left << "," << b.Top << "," << b.Right << "," << b.Bottom;
        }
    EXPECT_EQ(joined, 0);
}

// The value a label reads, as a number (NaN for a text of another kind).
double LabelValue(const std::string& Text)
{
    try {
        size_t used = 0;
        const double v = std::stod(Text, &used);
        return used > 0 ? v : std::nan("");
    } catch (...) {
        return std::nan("");
    }
}

// A plane frame of six bays of 5 m and eight storeys of 3.5 m on clamped feet, as the multi-storey assistant
// builds it: columns HEA 200, beams IPE 300; 10 kN/m on every beam and 10 kN sideways at the left of every
// floor, in one load group with its combination; analysed.
void BuildDenseFrame(TMainform& Window)
{
    ModelChanged = false;
    Window.MenuClick("ID_12901");
    constexpr int kBays = 6, kStoreys = 8;
    int32_t node[kStoreys + 1][kBays + 1] = {};
    for (int l = 0; l <= kStoreys; ++l)
        for (int c = 0; c <= kBays; ++c)
            node[l][c] = AddModelNode(5.0 * c, 3.5 * l, 0);
    for (int c = 0; c <= kBays; ++c)
        Fix(node[0][c]);
    TSektieBibliotheek catalogue(CurrentLanguage);
    catalogue.LoadFromFile(true, std::string(VELTRIK_DATA) + "/Section_Library.mvl");
    const auto section = [&catalogue](const char* Group, const char* Name) {
        const int group = catalogue.FindGroup(Group);
        const TSectie* s = group >= 0 ? catalogue.FindSection(group, Name) : nullptr;
        EXPECT_NE(s, nullptr) << Name;
        return s ? s->ToFixedRecord() : TFixedSectionRecord{};
    };
    const TFixedSectionRecord column = section("HEA", "HEA 200"), beam = section("IPE", "IPE 300");
    for (int l = 1; l <= kStoreys; ++l)
        for (int c = 0; c <= kBays; ++c)
            BarTable[AppendBarRecord(node[l - 1][c], node[l][c])]->Section = column;
    for (int l = 1; l <= kStoreys; ++l) {
        for (int c = 0; c < kBays; ++c) {
            const int32_t b = AppendBarRecord(node[l][c], node[l][c + 1]);
            BarTable[b]->Section = beam;
            AddBarLoad(b, 2, 'y', 0, 0, 10, 10);
        }
        AddNodeLoad(node[l][0], 2, 'p', 10, 0, 0);
    }
    AnalyseModel->RebuildSectionUsage(true);
    CurrentCombinaties->AddLoadGroupCombinations();
    ModelChanged = false;
}

// The labels of a dense frame's diagrams, on the printed page and in the preview as on the screen: each stands
// next to its own point, never beside another column or beam, over no other text and across no bar; where
// the page has no room for them all, the smaller values are left out and the governing one stands.
TEST_F(ResultWindowsWhole, ADenseFramesLabelsStandBesideTheirOwnPointsOrAreLeftOut)
{
    struct TCase {
        const char* Name;
        const char* Example; // none: the frame of eight storeys and six bays
        int Button;
        int Projection = 0;
    };
    const TCase cases[] = {
        {"dense frame, bending moments", nullptr, 9},
        {"dense frame, normal forces", nullptr, 7},
        {"dense frame, shear forces", nullptr, 8},
        {"spatial frame, bending moments, front", "spatial-frame.hqx", 9, 3},
        {"spatial frame, normal forces, front", "spatial-frame.hqx", 7, 3},
    };
    TMeasuringPrinter printer;
    SetPrinter(&printer);
    Window->resize(1500, 800);
    QApplication::processEvents();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenAnalysed(c.Example);
        ASSERT_TRUE(ResultsAvailable);
        if (auto* sub = qobject_cast<QWidget*>(View()->parentWidget()))
            sub->showMaximized();
        QApplication::processEvents();
        if (c.Projection == 3)
            ExecuteStructureAction(GetGeometryCollection().ActiveWindow(), "Zicht2D");
        QApplication::processEvents();
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_Home);
        QApplication::processEvents();
        QToolButton* button = ResultButton(c.Button);
        ASSERT_TRUE(button && button->isEnabled()) << c.Button;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        Picture();

        std::vector<TWrittenValueLabel> labels;
        std::vector<TLabelledBar> bars;
        WrittenValueLabels = &labels;
        LabelledBars = &bars;
        TMeasuredPage screen(96);
        DrawScreenOn(screen);
        ExpectLegible(screen, {0, 0, View()->width(), View()->height()}, "on the screen");
        ExpectBesideTheirOwnMembers(labels, bars, "on the screen");
        double largest = 0;
        for (const TWrittenValueLabel& l : labels)
            if (std::isfinite(LabelValue(l.Text)))
                largest = std::max(largest, std::fabs(LabelValue(l.Text)));
        EXPECT_GT(largest, 0) << "the window labels its values";
        const auto pages = {std::pair<const char*, TMeasuredPage*>{"in the preview", nullptr},
                            {"on the printer", &printer.Page}};
        for (const auto& [where, page] : pages) {
            labels.clear();
            bars.clear();
            TMeasuredPage preview(96);
            if (page)
                PrintActiveWindow();
            else
                PrintActiveWindow(true, &preview, 96, 794, 1123);
            const TMeasuredPage& printed = page ? *page : preview;
            ExpectLegible(printed, page ? TRect{0, 0, 4960, 7016} : TRect{0, 0, 794, 1123}, where);
            ExpectBesideTheirOwnMembers(labels, bars, where);
            // The governing value stands on the paper too, and not only it.
            double printedLargest = 0;
            for (const TWrittenValueLabel& l : labels)
                if (std::isfinite(LabelValue(l.Text)))
                    printedLargest = std::max(printedLargest, std::fabs(LabelValue(l.Text)));
            EXPECT_EQ(printedLargest, largest) << where;
            EXPECT_GE(labels.size(), 6u) << where;
        }
        WrittenValueLabels = nullptr;
        LabelledBars = nullptr;
    }
    SetPrinter(&Printer);
}

// The labels and margins above count in the views' line height, which the structure window measures in its own
// font when it first shows. A start after a drawing that measured it on another canvas (a picture of the design
// view, a page) measures it again, and so lays out its window as a first start does.
TEST_F(ResultWindowsWhole, AStartAfterADrawingElsewhereMeasuresTheViewsLineHeightAgain)
{
    const int32_t own = TextLineHeight;
    ASSERT_GT(own, 0) << "the shown window measured it";
    FreeProjectStructures();
    Window->RemoveLinks();
    Window.reset();
    ResetAll();
    TextLineHeight = own + 7; // as a canvas of another resolution gave it
    Window = StartMainWindow(Dir.File("matbib.tvm"));
    Window->resize(1100, 760);
    Window->show();
    QApplication::processEvents();
    EXPECT_EQ(TextLineHeight, own);
}

// What a printed page, a preview window and a report picture are titled by: the page by the window's caption
// with the project named by its file, not by the folder it lies in; the preview windows by what they show, not
// by the program file; the report's design drawing by the sections it shows; the reaction plots by the units
// of forces and moments both.
TEST_F(ResultWindowsWhole, PagesPreviewsAndReportPicturesAreTitledByWhatTheyHold)
{
    OpenExampleCopy("portal.hqx");
    ASSERT_TRUE(ResultsAvailable);
    QApplication::processEvents();
    const std::string folder = std::filesystem::path(CurrentFileName).parent_path().string();
    ASSERT_FALSE(folder.empty());
    TMeasuringPrinter printer;
    SetPrinter(&printer);
    PrintActiveWindow();
    SetPrinter(&Printer);
    std::string title;
    for (const TWrittenText& t : printer.Page.Texts)
        title += t.Text + " ";
    EXPECT_EQ(title.find(folder), std::string::npos) << title;
    EXPECT_EQ(title.rfind("portal.hqx : ", 0), 0u) << title;

    std::vector<std::string> captions;
    const TPreviewWindowShow previous =
        SetPreviewWindowShow([&captions](TPreviewDocument& Document) { captions.push_back(Document.Caption); });
    PreviewActiveWindow(false);
    TPrintSettingsWork work;
    work.StructureChoice.PrintAllStructures = 1;
    work.Content.PrintGeometry = 1;
    work.Content.PrintPlots = 1;
    work.StructureChoice.PrintDimensions = 1;
    const TPrintSeriesList series = BuildPrintSeriesList();
    RunPrintedReport(work, series, false, nullptr);
    SetPreviewWindowShow(previous);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0].rfind("portal.hqx : ", 0), 0u) << captions[0];
    EXPECT_EQ(captions[0].find(folder), std::string::npos) << captions[0];
    EXPECT_EQ(captions[1], "Calculation report");

    // The report's pictures: the design drawing and the reactions of every series.
    for (int kind : {21, 22})
        work.SeriesLists[static_cast<size_t>(kind - 1)].assign(series.Names.size(), 1);
    const TProjectReportRequest request = MakePrintRequest(work, series, false);
    std::vector<std::string> titles;
    WalkReportPictures(
        {request.Options, request.ProjectOptions, request.SeriesNames, request.DrawingSeries}, 1, false,
        [](int32_t, int32_t) {},
        [&titles](int32_t, int32_t, const std::string& Title, bool) { titles.push_back(Title); });
    const auto count = [&titles](const std::string& Part) {
        return std::count_if(titles.begin(), titles.end(),
                             [&Part](const std::string& t) { return t.find(Part) != std::string::npos; });
    };
    EXPECT_EQ(count("Sections of the bars"), 1);
    EXPECT_EQ(count(": Analysis"), 0);
    EXPECT_GE(count("eactions (kN, kNm)"), 1);
    EXPECT_EQ(count("(kN)"), 0);
}

// A printer that keeps where each page began among the texts and fills its page recorded.
class TPagedMeasuringPrinter : public TMeasuringPrinter {
public:
    std::vector<std::pair<size_t, size_t>> PageStarts; // texts, fills
    std::vector<size_t> LineStarts;
    ICanvas& BeginDoc(const std::string& Title) override
    {
        ICanvas& c = TMeasuringPrinter::BeginDoc(Title);
        PageStarts.assign(1, {0, 0});
        LineStarts.assign(1, 0);
        return c;
    }
    ICanvas& NewPage() override
    {
        PageStarts.push_back({Page.Texts.size(), Page.Fills.size()});
        LineStarts.push_back(Page.Lines.size());
        return Page;
    }
};

// A printer that paints its pages as the paper shows them (A4 at 600 dots per inch, in greys), for a look at
// a printed page.
class TPaintingPrinter : public TA4Printer {
public:
    std::vector<std::unique_ptr<QImage>> Pages;
    ~TPaintingPrinter() override { Finish(); }
    bool PrintDialog(const TPrintDialogOptions&, TPrintChoice&) override { return true; }
    bool SetupDialog() override { return false; }
    ICanvas& BeginDoc(const std::string&) override
    {
        Finish();
        Pages.clear();
        return Start();
    }
    ICanvas& NewPage() override { return Start(); }
    void EndDoc() override { Finish(); }
    void AbortDoc() override { Finish(); }
    void DrawMetafile(const TMetafile&, const TRect&) override {}

private:
    ICanvas& Start()
    {
        Finish();
        Pages.push_back(std::make_unique<QImage>(4960, 7016, QImage::Format_Grayscale8));
        QImage& page = *Pages.back();
        page.fill(Qt::white);
        const int perMetre = static_cast<int>(std::lround(600 / 0.0254));
        page.setDotsPerMeterX(perMetre);
        page.setDotsPerMeterY(perMetre);
        FPainter.begin(&page);
        FCanvas.emplace(FPainter);
        return *FCanvas;
    }
    void Finish()
    {
        FCanvas.reset();
        if (FPainter.isActive())
            FPainter.end();
    }
    QPainter FPainter;
    std::optional<TQtCanvas> FCanvas;
};

// The calculation report's coloured plots, as the print dialog's "Colours" gives them: each page's legend
// paints its colour bands, and no bar's value stands under the legend, which is laid out beside the structure.
TEST_F(ResultWindowsWhole, TheReportsColouredPlotsPaintTheirLegendsBesideTheStructure)
{
    OpenExampleCopy("spatial-frame.hqx");
    ASSERT_TRUE(ResultsAvailable);
    TPrintSettingsWork work;
    work.PlotSettings = PlotOptions;
    for (int kind : {4, 7}) {
        const size_t slot = static_cast<size_t>(PlotSlotOffset(kind));
        work.PlotSettings.SetW(slot + 4, 1); // value labels
        work.PlotSettings.SetW(slot + 8, 1); // coloured to the maximum
    }
    work.StructureChoice.PrintAllStructures = 1;
    work.Content.PrintPlots = 1;
    const TPrintSeriesList series = BuildPrintSeriesList();
    for (int kind : {4, 7})
        work.SeriesLists[static_cast<size_t>(kind - 1)].assign(series.Names.size(), 1);
    TPagedMeasuringPrinter printer;
    SetPrinter(&printer);
    RunPrintedReport(work, series, true, nullptr);
    SetPrinter(&Printer);
    ASSERT_GE(printer.PageStarts.size(), 2u);
    int legends = 0;
    for (size_t p = 0; p < printer.PageStarts.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const size_t textEnd =
            p + 1 < printer.PageStarts.size() ? printer.PageStarts[p + 1].first : printer.Page.Texts.size();
        const size_t fillEnd =
            p + 1 < printer.PageStarts.size() ? printer.PageStarts[p + 1].second : printer.Page.Fills.size();
        // The bands of a legend: fills of the plot colours, one under the other.
        std::vector<TRect> bands;
        for (size_t f = printer.PageStarts[p].second; f < fillEnd; ++f) {
            const TFilledBox& fill = printer.Page.Fills[f];
            if (std::none_of(PlotColours.begin() + 1, PlotColours.end(),
                             [&fill](TColor c) { return (c & 0x00FFFFFF) == (fill.Colour & 0x00FFFFFF); }))
                continue;
            EXPECT_TRUE(fill.Painted) << "a colour band of the legend is left unpainted";
            bands.push_back(fill.Box);
        }
        if (bands.empty())
            continue;
        legends += static_cast<int>(bands.size()) / PlotColourCount;
        TRect legend = bands.front();
        for (const TRect& b : bands)
            legend = {std::min(legend.Left, b.Left), std::min(legend.Top, b.Top), std::max(legend.Right, b.Right),
                      std::max(legend.Bottom, b.Bottom)};
        for (size_t t = printer.PageStarts[p].first; t < textEnd; ++t) {
            const TWrittenText& text = printer.Page.Texts[t];
            const bool value = text.Text.find_first_of("0123456789") != std::string::npos &&
                               text.Text.find_first_not_of("0123456789.,-+ ()=xX/") == std::string::npos;
            // The legend's own class edges stand left of its bands; a diagram's value would stand on them.
            if (value)
                EXPECT_FALSE(BoxesOverlap(text.Box, legend)) << "\"" << text.Text << "\" stands on the legend";
        }
    }
    EXPECT_GE(legends, 2) << "the coloured plots carry their legends";
}

// The report's drawing of the sections, of a spatial frame seen from the front where the bars along the depth
// stand behind one another: every name stands once where it belongs and none is written over another.
TEST_F(ResultWindowsWhole, TheReportsSectionsDrawingWritesNoNameOverAnother)
{
    OpenExampleCopy("spatial-frame.hqx");
    ASSERT_TRUE(ResultsAvailable);
    TPrintSettingsWork work;
    work.StructureChoice.PrintAllStructures = 1;
    work.StructureChoice.PrintDimensions = 1;
    TPagedMeasuringPrinter printer;
    SetPrinter(&printer);
    RunPrintedReport(work, BuildPrintSeriesList(), true, nullptr);
    SetPrinter(&Printer);
    std::vector<TWrittenText> names;
    bool sectionsPage = false;
    for (size_t p = 0; p < printer.PageStarts.size(); ++p) {
        const size_t end =
            p + 1 < printer.PageStarts.size() ? printer.PageStarts[p + 1].first : printer.Page.Texts.size();
        for (size_t t = printer.PageStarts[p].first; t < end; ++t) {
            const TWrittenText& text = printer.Page.Texts[t];
            sectionsPage = sectionsPage || text.Text.find("Sections of the bars") != std::string::npos;
            if (text.Text.rfind("HEA", 0) == 0 || text.Text.rfind("IPE", 0) == 0)
                names.push_back(text);
        }
    }
    ASSERT_TRUE(sectionsPage);
    EXPECT_GE(names.size(), 2u);
    const auto ink = [](TRect b) {
        const int32_t dy = std::max<int32_t>(1, (b.Bottom - b.Top) / 5);
        return TRect{b.Left, b.Top + dy, b.Right, b.Bottom - dy};
    };
    int over = 0;
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            if (BoxesOverlap(ink(names[i].Box), ink(names[j].Box)) && over++ < 5)
                ADD_FAILURE() << "\"" << names[i].Text << "\" and \"" << names[j].Text
                              << "\" are written over each other";
    EXPECT_EQ(over, 0);
}

// The sketches of the sections of one drawing, with the texts and the lines drawn with them (device pixels):
// each sketch stands beside its own bar, nearer it than any other, across no line and over no text or other
// sketch; with NamesClearOfLines the names that tell the sections stand across no line either. Each bar is
// sketched once.
void ExpectSketchesBesideTheirOwnBars(const std::vector<TSectionSketchPlace>& Places,
                                      const std::vector<TWrittenText>& Texts, const std::vector<TDrawnLine>& Lines,
                                      const char* Where, bool NamesClearOfLines)
{
    SCOPED_TRACE(Where);
    std::set<int32_t> sketched;
    for (const TSectionSketchPlace& s : Places)
        EXPECT_TRUE(sketched.insert(s.Bar).second) << "bar " << s.Bar << " is sketched twice";
    EXPECT_EQ(static_cast<int32_t>(sketched.size()), BarCount);
    // A cell's top and foot hold no ink.
    const auto ink = [](TRect b) {
        const int32_t dy = std::max<int32_t>(1, (b.Bottom - b.Top) / 5);
        return TRect{b.Left, b.Top + dy, b.Right, b.Bottom - dy};
    };
    int drawn = 0, crossed = 0, covered = 0, stray = 0, empty = 0;
    for (size_t i = 0; i < Places.size(); ++i) {
        const TSectionSketchPlace& s = Places[i];
        if (!s.Drawn)
            continue;
        ++drawn;
        const TRect box = s.Box;
        // The sketch's own outline lies inside its box; any other line that reaches into the box crosses it.
        const TRect around{box.Left - 2, box.Top - 2, box.Right + 2, box.Bottom + 2};
        const auto inside = [&around](TPoint p) {
            return p.X >= around.Left && p.X <= around.Right && p.Y >= around.Top && p.Y <= around.Bottom;
        };
        int outline = 0;
        for (const TDrawnLine& l : Lines) {
            if (l.A == l.B)
                continue;
            if (inside(l.A) && inside(l.B))
                ++outline;
            else if (LineCrossesBox(l, box, 1) && crossed++ < 5)
                ADD_FAILURE() << "the sketch of bar " << s.Bar << " lies across the line from " << l.A.X << "," << l.A.Y
                              << " to " << l.B.X << "," << l.B.Y;
        }
        if (outline < 3 && empty++ < 5)
            ADD_FAILURE() << "no sketch is drawn in the box of bar " << s.Bar;
        for (const TWrittenText& t : Texts)
            if (BoxesOverlap(ink(t.Box), box) && covered++ < 5)
                ADD_FAILURE() << "the sketch of bar " << s.Bar << " lies over \"" << t.Text << "\"";
        for (size_t j = i + 1; j < Places.size(); ++j)
            if (Places[j].Drawn && BoxesOverlap(Places[j].Box, box) && covered++ < 5)
                ADD_FAILURE() << "the sketches of bars " << s.Bar << " and " << Places[j].Bar << " overlap";
        // Beside its own bar: no further off than its own size, and nearer it than any bar off its line.
        const double own = BoxToSegment(box, s.A, s.B);
        if (own > std::max(box.Right - box.Left, box.Bottom - box.Top) && stray++ < 5)
            ADD_FAILURE() << "the sketch of bar " << s.Bar << " stands " << own << " off its bar";
        for (const TSectionSketchPlace& o : Places) {
            const bool sameLine = PointToLine(o.A, s.A, s.B) <= 3 && PointToLine(o.B, s.A, s.B) <= 3;
            if (o.Bar != s.Bar && !sameLine && BoxToSegment(box, o.A, o.B) <= own && stray++ < 5)
                ADD_FAILURE() << "the sketch of bar " << s.Bar << " stands as near bar " << o.Bar << " as its own";
        }
    }
    EXPECT_EQ(crossed, 0);
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(empty, 0);
    EXPECT_GE(drawn, 2) << "the drawing sketches the sections where there is room";
    int names = 0, named = 0;
    for (const TWrittenText& t : Texts) {
        if (t.Text.rfind("HEA", 0) != 0 && t.Text.rfind("IPE", 0) != 0)
            continue;
        ++names;
        for (const TDrawnLine& l : Lines)
            if (NamesClearOfLines && !(l.A == l.B) && LineCrossesBox(l, ink(t.Box), 0) && named++ < 5)
                ADD_FAILURE() << "\"" << t.Text << "\" is written across the line from " << l.A.X << "," << l.A.Y
                              << " to " << l.B.X << "," << l.B.Y;
    }
    EXPECT_EQ(named, 0);
    EXPECT_GE(names, 2) << "the names tell the sections";
}

// The report's drawing of the sections, and the design step's window, of a plane frame of many bays and
// storeys and of a spatial frame seen from the front, where bars stand behind one another: the sketches stand
// beside their own bars or are left out, on the paper as on the screen.
TEST_F(ResultWindowsWhole, TheSectionSketchesStandBesideTheirOwnBarsOrAreLeftOut)
{
    struct TCase {
        const char* Name;
        const char* Example; // none: the frame of eight storeys and six bays
        const char* Shot;    // the picture of the page, in the screenshot folder when one is named
        // The names written along the bars, the sketches turned with them. Along the columns of the dense
        // frame a name is about as long as a storey is high: no room is left beside its column, and it is
        // written all the same, along the column.
        uint8_t AlongBars = 0;
    };
    const TCase cases[] = {
        {"dense frame", nullptr, "sections-dense-frame.png"},
        {"dense frame, names along the bars", nullptr, "sections-dense-frame-along.png", 1},
        {"spatial frame, front", "spatial-frame.hqx", "sections-spatial-frame.png"},
    };
    Window->resize(1500, 800);
    QApplication::processEvents();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Instellingen->InfoAlongBarSlope = c.AlongBars;
        OpenAnalysed(c.Example);
        ASSERT_TRUE(ResultsAvailable);
        TPrintSettingsWork work;
        work.StructureChoice.PrintAllStructures = 1;
        work.StructureChoice.PrintDimensions = 1;
        std::vector<TSectionSketchPlace> places;
        SectionSketchPlaces = &places;
        TPagedMeasuringPrinter printer;
        SetPrinter(&printer);
        RunPrintedReport(work, BuildPrintSeriesList(), true, nullptr);
        SetPrinter(&Printer);
        SectionSketchPlaces = nullptr;

        const auto end = [&printer](size_t p, size_t Total, bool Lines) {
            return p + 1 < printer.PageStarts.size()
                       ? (Lines ? printer.LineStarts[p + 1] : printer.PageStarts[p + 1].first)
                       : Total;
        };
        size_t page = printer.PageStarts.size();
        for (size_t p = 0; p < printer.PageStarts.size() && page == printer.PageStarts.size(); ++p)
            for (size_t t = printer.PageStarts[p].first; t < end(p, printer.Page.Texts.size(), false); ++t)
                if (printer.Page.Texts[t].Text.find("Sections of the bars") != std::string::npos)
                    page = p;
        ASSERT_LT(page, printer.PageStarts.size());
        const std::vector<TWrittenText> texts(printer.Page.Texts.begin() + printer.PageStarts[page].first,
                                              printer.Page.Texts.begin() + end(page, printer.Page.Texts.size(), false));
        const std::vector<TDrawnLine> lines(printer.Page.Lines.begin() + printer.LineStarts[page],
                                            printer.Page.Lines.begin() + end(page, printer.Page.Lines.size(), true));
        ExpectSketchesBesideTheirOwnBars(places, texts, lines, "on the report's page", !c.AlongBars);
        if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
            TPaintingPrinter painter;
            SetPrinter(&painter);
            RunPrintedReport(work, BuildPrintSeriesList(), true, nullptr);
            SetPrinter(&Printer);
            ASSERT_GT(painter.Pages.size(), page);
            painter.Pages[page]->save(QString::fromStdString(std::string(shots) + "/" + c.Shot));
        }

        // The design step's window, fitted to the structure, draws them by the same rule.
        if (auto* sub = qobject_cast<QWidget*>(View()->parentWidget()))
            sub->showMaximized();
        Window->SetCurrentStep(3);
        QApplication::processEvents();
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_Home);
        QApplication::processEvents();
        const QImage shown = Picture();
        if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR"))
            shown.save(QString::fromStdString(std::string(shots) + "/screen-" + c.Shot));
        places.clear();
        SectionSketchPlaces = &places;
        TMeasuredPage screen(96);
        DrawScreenOn(screen);
        SectionSketchPlaces = nullptr;
        ExpectSketchesBesideTheirOwnBars(places, screen.Texts, screen.Lines, "on the screen", !c.AlongBars);
        Window->SetCurrentStep(2);
        QApplication::processEvents();
    }
    Instellingen->InfoAlongBarSlope = 0;
}

// A report lays its pictures out on the page: afterwards the active structure's window shows the same part
// of the structure at the same zoom, whichever way the report went out, and prints the page it printed before.
TEST_F(ResultWindowsWhole, AReportGivesTheWindowItsViewBack)
{
    OpenExampleCopy("portal.hqx");
    ASSERT_TRUE(ResultsAvailable);
    if (auto* sub = qobject_cast<QWidget*>(View()->parentWidget()))
        sub->showNormal(), sub->resize(520, 400);
    CurrentView = 1;
    ZoomIn();
    QApplication::processEvents();
    TPrintSettingsWork work;
    work.StructureChoice.PrintAllStructures = 1;
    work.Content.PrintGeometry = 1;
    work.Content.PrintLoads = 1;
    work.Content.PrintLoadGroups[0] = 1;
    work.Content.PrintPlots = 1;
    work.StructureChoice.PrintDimensions = 1;
    const TPrintSeriesList series = BuildPrintSeriesList();
    struct TWay {
        const char* Name;
        std::function<void()> Run;
    };
    const TWay ways[] = {
        {"RTF", [&] { EXPECT_EQ(ExportRtfReport(Dir.File("report.rtf"), work, series), TRtfSave::Saved); }},
        {"printer", [&] { RunPrintedReport(work, series, true, nullptr); }},
    };
    // The window printed as a first print prints it; after a report it prints the same page.
    const auto printedWindow = [this] {
        PrintActiveWindow();
        std::vector<std::string> calls;
        for (const TCanvasCall& c : Printer.Page.Calls)
            calls.push_back(c.Describe());
        return calls;
    };
    const std::vector<std::string> firstPrint = printedWindow();
    ASSERT_FALSE(firstPrint.empty());
    for (const TWay& way : ways) {
        SCOPED_TRACE(way.Name);
        const QImage before = Picture();
        const TModelViewState state = ModelViewState;
        const auto rects = WindowRects;
        way.Run();
        QApplication::processEvents();
        EXPECT_EQ(std::memcmp(&state, &ModelViewState, sizeof state), 0) << "the views' zooms";
        EXPECT_EQ(WindowRects, rects);
        EXPECT_TRUE(Picture() == before) << "the window's picture";
        EXPECT_TRUE(printedWindow() == firstPrint) << "the window printed afterwards";
    }
}

// Five structure windows tiled side by side (Window > Tile vertically) are each laid out in the narrow room
// they get, the active one and those painted with their structure lent alike: the whole structure stands inside
// the window and clear of the colour legend, the diagrams' labels beside their own points, whole and over no
// bar or other label, and the reactions' legend line reads whole. Kept at the wide window's size, the windows
// behind showed their structure cut at the new edge and, once activated, under the legend.
TEST_F(ResultWindowsWhole, WindowsTiledSideBySideShowTheirWholeStructureWithLabelsBesideTheirPoints)
{
    Window->resize(1600, 1000);
    QApplication::processEvents();
    TGeometryCollection& project = GetGeometryCollection();
    // The example's three storeys of two bays, and the multi-storey assistant's frame of eight storeys and six
    // bays.
    for (const bool dense : {false, true}) {
        SCOPED_TRACE(dense ? "eight storeys, six bays" : "three storeys, two bays");
        if (dense) {
            BuildDenseFrame(*Window);
        } else {
            OpenExampleCopy("three-storey-frame.hqx");
        }
        constexpr int32_t kWindows = 5;
        for (int32_t s = 2; s <= kWindows; ++s)
            project.CopyStructure(1, s, "Frame " + std::to_string(s));
        Window->FillStructureList();
        const auto choose = [this](int32_t Structure) {
            QComboBox* list = Window->StructureList();
            list->setCurrentIndex(Structure - 1);
            emit list->activated(Structure - 1);
            QApplication::processEvents();
            ASSERT_EQ(GetGeometryCollection().ActiveIndex(), Structure);
        };
        SetSaveChangesDialog([] { return static_cast<int>(mrNo); });
        for (int32_t s = 1; s <= kWindows; ++s) {
            choose(s);
            ConfirmEveryDialog([this] { Window->MenuClick("ID_13301"); });
            ASSERT_TRUE(ResultsAvailable) << "structure " << s;
        }
        SetSaveChangesDialog({});
        Window->MenuClick("ID_13413");
        QApplication::processEvents();
        std::map<int32_t, TStructureView*> views;
        for (TStructureView* v : Window->findChildren<TStructureView*>())
            views[v->Number] = v;
        ASSERT_EQ(views.size(), size_t(kWindows));
        for (const auto& [number, view] : views)
            ASSERT_LT(view->width(), 320) << "tiled side by side";

        // Where a window draws: inside its client area less the scroll bars, and left of the legend. The frame
        // fills the room it is given (a third of the narrow width at least, what the room round it leaves), and
        // its diagrams, drawn smaller with that room, stay inside the window with their labels.
        const auto expectInsideRoom = [](const std::vector<TLabelledBar>& Bars,
                                         const std::vector<TWrittenValueLabel>& Labels, const QWidget* View,
                                         bool Legend) {
            const int32_t right = View->width() - 15 - (Legend ? ColourLegendRoom : 0), bottom = View->height() - 15;
            EXPECT_GE(Bars.size(), 15u) << "every bar of the frame is drawn";
            int32_t left = right, rightmost = 0;
            for (const TLabelledBar& b : Bars)
                for (const TPoint& p : {b.A, b.B}) {
                    EXPECT_TRUE(p.X >= 0 && p.X <= right && p.Y >= 0 && p.Y <= bottom)
                        << "bar " << b.Bar << " at " << p.X << "," << p.Y << ", the room ends at " << right << ","
                        << bottom;
                    left = std::min(left, p.X);
                    rightmost = std::max(rightmost, p.X);
                }
            EXPECT_GE(rightmost - left, 0.3 * right) << "the frame's width in a room of " << right;
            // No ordinate reaches further than the margin the window keeps beside the frame.
            const int32_t margin = std::min(left, right - rightmost);
            for (const TWrittenValueLabel& l : Labels)
                EXPECT_LE(std::hypot(double(l.Point.X - l.Axis.X), double(l.Point.Y - l.Axis.Y)), margin + 1.0)
                    << "the ordinate of \"" << l.Text << "\" beside a margin of " << margin;
            for (const TWrittenValueLabel& l : Labels)
                EXPECT_TRUE(l.Point.X >= 0 && l.Point.X <= right && l.Point.Y >= 0 && l.Point.Y <= bottom)
                    << "the diagram's point of \"" << l.Text << "\" at " << l.Point.X << "," << l.Point.Y;
        };
        struct TCase {
            const char* Name;
            int Button;
            bool Legend;
        };
        const TCase cases[] = {
            {"bending moments", 9, true}, {"normal forces", 7, true}, {"shear forces", 8, true},
            {"displacements X", 4, true}, {"reactions", 12, false},
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            QTest::mouseClick(ResultButton(c.Button), Qt::LeftButton);
            QApplication::processEvents();
            // Painted while another window is the active one: with its own structure lent.
            for (const auto& [number, view] : views) {
                if (number == project.ActiveIndex())
                    continue;
                SCOPED_TRACE("window behind, structure " + std::to_string(number));
                std::vector<TWrittenValueLabel> labels;
                std::vector<TLabelledBar> bars;
                WrittenValueLabels = c.Legend ? &labels : nullptr;
                LabelledBars = c.Legend ? &bars : nullptr;
                view->grab();
                WrittenValueLabels = nullptr;
                LabelledBars = nullptr;
                if (c.Legend) {
                    expectInsideRoom(bars, labels, view, c.Legend);
                    ExpectBesideTheirOwnMembers(labels, bars, "painted behind");
                }
            }
            // Each window activated in turn.
            for (int32_t s = 1; s <= kWindows; ++s) {
                SCOPED_TRACE("structure " + std::to_string(s));
                choose(s);
                Picture();
                std::vector<TWrittenValueLabel> labels;
                std::vector<TLabelledBar> bars;
                WrittenValueLabels = &labels;
                LabelledBars = &bars;
                TMeasuredPage screen(96);
                DrawScreenOn(screen);
                WrittenValueLabels = nullptr;
                LabelledBars = nullptr;
                if (c.Legend) {
                    expectInsideRoom(bars, labels, View(), c.Legend);
                    ExpectBesideTheirOwnMembers(labels, bars, "active");
                    // Six bays in a third of a narrow tile leave a displacement's labels no room: left out there.
                    if (!dense || c.Button != 4)
                        EXPECT_FALSE(labels.empty()) << "the governing values are labelled";
                } else {
                    for (int32_t n = 1; n <= NodeCount; ++n)
                        EXPECT_TRUE(NodeTable[n]->ScreenPoint[2][0] >= 0 &&
                                    NodeTable[n]->ScreenPoint[2][0] <= View()->width() - 15)
                            << "node " << n;
                }
                ExpectLegible(screen, {0, 0, View()->width() - 15, View()->height() - 15}, "active");
                if (HasFailure())
                    return;
            }
        }
    }
}

} // namespace
} // namespace veltrik
