#include "views/forms/TStructureViewWidget.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "base/DrawingDevice.h"
#include "base/MainWindowLink.h"
#include "base/forms/WindowForms.h"
#include "files/Preferences.h"
#include "analysis/ResultsState.h"
#include "input/StructureMouseEditing.h"
#include "input/StructureWindowCommands.h"
#include "model/FileState.h"
#include "model/ShownResults.h"
#include "model/TAnalyseModel.h"
#include "model/TDiafragma.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TConnectionLibrary.h"
#include "model/TInstellingen.h"
#include "platform/MousePointer.h"
#include "platform/ScreenFonts.h"
#include "platform/forms/QtCanvas.h"
#include "project/TStructureW.h"
#include "views/CursorOverlays.h"
#include "views/DrawingPlaneUse.h"
#include "views/Picking.h"
#include "views/ResultDiagrams.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/StructureLegends.h"
#include "views/BarSolid.h"
#include "views/TRendering.h"
#include "views/LoadSymbols.h"
#include "views/SupportSymbols.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"
#include "views/forms/TMouseEventScrollBar.h"

namespace veltrik {

namespace {

// The structure window whose views are live.
QPointer<TStructureViewWidget> ActiveWidget;
// The scroll bars' width and the arrow keys' step.
constexpr int kBar = 15;
// The light of the rendered view, in world axes.
constexpr TVector3 kRenderLight{20, 30, 10};
constexpr int kPanStep = 10;
// The workflow step that shows the results.
constexpr int kResultsStep = 4;

void StartViews()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // The drawing device starts at scale 1 without a clip rectangle.
    if (DeviceScale == 0)
        StartDrawingDevice();
    InstallViewLink();
    RegisterSymbolPictures();
    RegisterLoadAndResultPictures();
    ViewInvalidateHook = [](int32_t) {
        if (ActiveWidget)
            ActiveWidget->Invalidate();
    };
}

TPoint ToPoint(const QPoint& p) { return {p.x(), p.y()}; }

int CurrentTool() { return TStructureViewWidget::CurrentToolHook ? TStructureViewWidget::CurrentToolHook() : 11; }

} // namespace

std::function<int()> TStructureViewWidget::CurrentToolHook;
std::function<bool(int)> TStructureViewWidget::ToolButtonDownHook;
std::function<void(int)> TStructureViewWidget::ReleaseToolButtonHook;

TStructureViewWidget::TStructureViewWidget(QWidget* Parent) : QWidget(Parent)
{
    StartViews();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    // The view shows its own menus on the release of a right click that did not move. On X11 the
    // context-menu event comes with the press and would otherwise travel up to the main window, which
    // answers it with its tool-bar menu; the view keeps the event to itself.
    setContextMenuPolicy(Qt::PreventContextMenu);

    FStatusPanel = new QWidget(this);
    auto* status = new QHBoxLayout(FStatusPanel);
    status->setContentsMargins(2, 0, 2, 0);
    FStatus1 = new QLabel(FStatusPanel);
    FStatus1->setObjectName("StatusLabel");
    status->addWidget(FStatus1);
    FStatusPanel->setAutoFillBackground(true);
    // The second readout lies over the first in the free view while the mouse draws on the active grid;
    // the mouse moving onto it puts it away.
    FStatusPanel2 = new QWidget(FStatusPanel);
    FStatusPanel2->setObjectName("StatusPanel2");
    FStatusPanel2->setGeometry(104, 0, 193, 17);
    FStatusPanel2->setAutoFillBackground(true);
    FStatusPanel2->setBackgroundRole(QPalette::Base);
    FStatus2 = new QLabel("StatusLabel2", FStatusPanel2);
    FStatus2->setObjectName("StatusLabel2");
    FStatus2->setGeometry(0, 0, 193, 17);
    for (QWidget* w : {FStatusPanel2, static_cast<QWidget*>(FStatus2)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    FStatusPanel2->hide();

    FHorizontalPanel = new QWidget(this);
    FRotation = new TMouseEventScrollBar(Qt::Horizontal, FHorizontalPanel);
    FRotation->setObjectName("RotationScrollBar");
    FRotation->setRange(0, 360);
    FRotation->setPageStep(30);
    FVerticalPanel = new QWidget(this);
    FElevation = new TMouseEventScrollBar(Qt::Vertical, FVerticalPanel);
    FElevation->setObjectName("ElevationScrollBar");
    FElevation->setRange(0, 180);
    FElevation->setPageStep(30);
    connect(FRotation, &QScrollBar::valueChanged, this, [this](int v) {
        if (!IsActiveView() || v == ModelViewState.ScrollHorizontal[0])
            return;
        BareLinesWhileTurning();
        ApplyViewRotationScroll(1, v);
        FStatusPanel2->hide();
        FStatus1->show();
    });
    connect(FElevation, &QScrollBar::valueChanged, this, [this](int v) {
        if (!IsActiveView() || v == ModelViewState.ScrollVertical[0])
            return;
        BareLinesWhileTurning();
        ApplyViewElevationScroll(1, v);
    });
    auto takeFocus = [this](TMouseEventScrollBar*) { setFocus(); };
    FRotation->SetOnBarMouseDown(takeFocus);
    FElevation->SetOnBarMouseDown(takeFocus);
    auto released = [this](TMouseEventScrollBar*) { RenderAgainAfterTurning(); };
    FRotation->SetOnBarMouseUp(released);
    FElevation->SetOnBarMouseUp(released);
    PlaceBars();
}

TStructureViewWidget::~TStructureViewWidget()
{
    if (ActiveWidget == this) {
        ReadoutHook = {};
        ActiveWidget = nullptr;
    }
}

bool TStructureViewWidget::IsActiveView() const { return ActiveWidget == this; }

void TStructureViewWidget::ReleaseActiveView()
{
    // The coordinate readout goes with the views: a window released and then closed must not be written to.
    ReadoutHook = {};
    ActiveWidget = nullptr;
}

int TStructureViewWidget::ShownView()
{
    const int step = MainWindowLink().GetCurrentStep();
    return step <= 1 ? 1 : step == 2 ? 2 : 3;
}

void TStructureViewWidget::Activate()
{
    ActiveWidget = this;
    CurrentView = 1;
    for (int w = 1; w <= 3; ++w) {
        WindowForms[static_cast<size_t>(w)] = this;
        WindowRects[static_cast<size_t>(w)] = {0, 0, width(), height()};
    }
    ReadoutHook = [this](const std::string& a, const std::string& b) {
        // The readout is written in the views' standard font and size.
        QFont font = FStatus1->font();
        const std::vector<std::string>& fonts = ScreenFonts();
        const int index = DefaultFontIndex();
        if (index >= 0 && index < static_cast<int>(fonts.size()))
            font.setFamily(QString::fromStdString(fonts[static_cast<size_t>(index)]));
        font.setPointSize(StandardFontSize);
        FStatus1->setFont(font);
        FStatus2->setFont(font);
        FStatus1->setText(QString::fromStdString(a).replace('\t', "  "));
        FStatus2->setText(QString::fromStdString(b));
    };
    for (int v = 1; v <= 3; ++v) {
        if (ViewProjectionType(v) < 1 || ViewProjectionType(v) > 6)
            SetViewDefaults();
        SetUpViewTransform(v);
    }
    ProjectAllViews();
    if (TextLineHeight == 0) {
        // The margins of the first fit count in text lines; measure one before the first redraw does.
        QFont font = this->font();
        if (Prefs.ScreenFontSize > 0)
            font.setPointSize(Prefs.ScreenFontSize);
        TextLineHeight = QFontMetrics(font).height() + 5;
    }
    // A world window of no extent is made from the zoom; one that frames a part of the world is kept, since
    // the next picture shows that part in the room of the step (a project just read, a structure whose
    // window was laid out in another step).
    for (int p = 1; p <= 6; ++p) {
        const TWorldWindow kept = ViewWorldWindow(1, p);
        if (ViewScale(1, p) != 0 && !(kept.Right > kept.Left && kept.Top > kept.Bottom))
            UpdateViewWorldWindow(1, p);
    }
    if (ViewScale(1, ViewProjectionType(1)) == 0) {
        ZoomAll(1, false, 1);
        ZoomToFit(1, false, 1); // the first fit starts from no scale at all
    }
    LastReadoutPlanePoint = {1e300, 1e300};
    LastReadoutWorldPoint = {1e300, 1e300, 1e300};
    ClearCoordinateReadout();
    const QSignalBlocker b1(FRotation), b2(FElevation);
    FRotation->setValue(RotationScrollPosition(1));
    FElevation->setValue(ElevationScrollPosition(1));
    PlaceBars();
    Invalidate();
}

void TStructureViewWidget::Invalidate()
{
    FDirty = true;
    FDistanceHint.Reset(); // the next picture is drawn without it
    FCrosshairShown = false;
    FZoomRectShown = false;
    FDragImageShown = false;
    FGridMarkerShown = false;
    update();
}

QString TStructureViewWidget::StatusText() const { return FStatus1->text(); }

void TStructureViewWidget::PlaceBars()
{
    const int w = width(), h = height();
    const bool free = ViewProjectionType(1) == 1;
    FStatusPanel->setGeometry(0, 1, std::max(0, std::min(400, w - 63)), 16);
    FHorizontalPanel->setGeometry(49, h - kBar, std::max(0, w - 63), 16);
    FVerticalPanel->setGeometry(w - kBar, -1, 16, std::max(0, h - 13));
    FHorizontalPanel->setVisible(free);
    FVerticalPanel->setVisible(free);
}

namespace {
bool g_FrameWholeWhileTiling = false;
} // namespace

void TStructureViewWidget::FrameWholeWhileTiling(bool On)
{
    g_FrameWholeWhileTiling = On;
}

void TStructureViewWidget::resizeEvent(QResizeEvent*)
{
    // Tiled, a window keeps its whole structure as large as its tile allows; resized otherwise, it keeps the
    // part of the world it showed.
    const bool whole = g_FrameWholeWhileTiling;
    if (IsActiveView()) {
        if (whole)
            FrameWholeStructure(1);
        for (int w = 1; w <= 3; ++w)
            WindowRects[static_cast<size_t>(w)] = {0, 0, width(), height()};
        LayoutViewArea(1, 0, TextLineHeight, true);
    } else if (ActiveWidget) {
        // A window tiled or resized while another is active lays out its own view too: kept at the old size,
        // its structure would stand cut at the new edge, and under the colour legend once it is activated.
        // While windows are being switched no view is live, and the window coming in lays itself out.
        LayOutInactive(whole);
    }
    PlaceBars();
    Invalidate();
}

void TStructureViewWidget::LayOutLent(bool Whole)
{
    const auto forms = WindowForms;
    const auto rects = WindowRects;
    for (int w = 1; w <= 3; ++w) {
        WindowForms[static_cast<size_t>(w)] = this;
        WindowRects[static_cast<size_t>(w)] = {0, 0, width(), height()};
    }
    const bool fitted =
        ViewProjectionType(1) >= 1 && ViewProjectionType(1) <= 6 && ViewScale(1, ViewProjectionType(1)) != 0;
    if (fitted) {
        SetUpViewTransform(1);
        ProjectView(1);
        if (Whole)
            FrameWholeStructure(1);
        LayoutViewArea(1, 0, TextLineHeight, true);
    }
    WindowForms = forms;
    WindowRects = rects;
}

template <typename F> void TStructureViewWidget::OnPicture(F draw)
{
    if (FPicture.isNull())
        return;
    QPainter painter(&FPicture);
    TQtCanvas canvas(painter);
    ICanvas* kept = nullptr;
    DevGetCanvas(kept);
    const double scale = DeviceScale;
    const TPoint origin = DeviceOrigin;
    const TRect clip = GlobalClipRect;
    const TRegion clipRegion = GlobalClipRegion;
    DeviceCanvas = &canvas;
    DeviceScale = 1;
    DeviceOrigin = {};
    GlobalClipRect = NoClipRect;
    draw();
    DeviceCanvas = kept;
    DeviceScale = scale;
    DeviceOrigin = origin;
    GlobalClipRect = clip;
    GlobalClipRegion = clipRegion;
}

void TStructureViewWidget::Compose()
{
    const int w = std::max(1, width() - kBar), h = std::max(1, height() - kBar);
    if (FPicture.size() != QSize(w, h))
        FPicture = QImage(w, h, QImage::Format_RGB32);
    FPicture.fill(Qt::white);
    const int view = ShownView();
    // Each step keeps its own room round the structure (the loads' arrows, the section sketches of the
    // design step, the result diagrams), and a coloured diagram the room of its legend at the right edge:
    // when the step or the legend changes, the view shows the same part of the structure in the room it
    // has now, so that neither the sketches nor the legend cover a bar or a value.
    // The part of the world a room shows is kept as the view's world window: a step left and taken again
    // shows the zoom it had, and a project saved and read again keeps it with the zoom, for the step it
    // opens in as for the one it was zoomed in.
    const int step = MainWindowLink().GetCurrentStep();
    const bool legend = step == kResultsStep && ResultsAvailable && ResultKindColoured(ShownResultKind);
    const int fit = 2 * step + (legend ? 1 : 0);
    // A window painted with its structure lent keeps to the same rooms: the step and the kind shown are
    // the same for every window, and one laid out for another room would show its structure under the legend.
    if (IsActiveView() || FLent) {
        if (fit != FFittedFor) {
            const bool first = FFittedFor == kNotYetFitted; // the first picture shows the fit the window was given
            // After a zoom in the room left, its world window is the whole window's; it becomes the part the
            // room showed. Read with a project, the world windows are the parts kept.
            if (FFittedFor == kFramedByFile)
                FrameShownWorld(fit, true); // a file that keeps no world window: the zoom it keeps
            else if (!first)
                FrameShownWorld(FFittedFor, false);
            FFittedFor = fit;
            if (!first)
                LayoutViewArea(1, 0, TextLineHeight, true);
        }
        FrameShownWorld(fit, false);
    }
    ProjectView(1);
    const bool black = Instellingen && Instellingen->GetBlackBackground(view);
    // The rendered view of view 1 fills its faces into a bitmap of its own, which then stands for the
    // whole picture; the lines drawn meanwhile are not shown.
    const bool rendered = view == 1 && Instellingen && Instellingen->GetRenderedView() != 0;
    TRenderBitmap shadedBits;
    TRendering renderer;
    // The renderer lives only for this picture, also when the drawing fails.
    struct TRendererReset {
        ~TRendererReset() { ActiveRendering = nullptr; }
    } rendererReset;
    if (!rendered) {
        FShaded = QImage();
    } else {
        if (FShaded.size() != QSize(w, h))
            FShaded = QImage(w, h, QImage::Format_RGB32);
        FShaded.fill(Qt::white);
        shadedBits = {w, h, FShaded.bytesPerLine() / 4, reinterpret_cast<uint32_t*>(FShaded.bits())};
        renderer.SetBitmap(&shadedBits);
        renderer.SetLightDirection(kRenderLight);
        ActiveRendering = &renderer;
    }
    OnPicture([&] {
        TStructureViewPass pass;
        pass.View = view;
        pass.OnScreen = true;
        pass.Inverted = black;
        pass.Rect = {0, 0, width(), height()};
        pass.Markers = ResultMarkerSink();
        DevClipRect({0, 0, w, h});
        // While the view is dragged along, bars are drawn as lines only.
        SolidDrawingSuspended = FDrag == TDrag::Pan;
        DrawStructureView(pass);
        SolidDrawingSuspended = false;
        DeviceCanvas->SetClipRegion(nullptr);
    });
    if (rendered) {
        ActiveRendering = nullptr;
        FPicture.swap(FShaded);
        // The label of a repeated frame or slab stands over the shaded bars as over the lines, and keeps
        // its place for the double click.
        OnPicture([&] {
            DevClipRect({0, 0, w, h});
            TRect legend;
            DrawStructureLegends(view, true, false, legend, -1);
            RepeatingStructureLabelRect = legend;
            DeviceCanvas->SetClipRegion(nullptr);
        });
    } else if (black) {
        FPicture.invertPixels();
    }
    FDirty = false;
}

void TStructureViewWidget::FrameShownWorld(int Fit, bool OnlyEmpty)
{
    if (Fit <= 0)
        return;
    const TRect room = FittingRectFor(1, Fit / 2, Fit % 2 != 0, TextLineHeight);
    if (room.Right <= room.Left || room.Bottom <= room.Top)
        return;
    for (int p = 1; p <= 6; ++p) {
        if (ViewScale(1, p) == 0)
            continue;
        const TWorldWindow kept = ViewWorldWindow(1, p);
        const bool empty = !(kept.Right > kept.Left && kept.Top > kept.Bottom);
        if (OnlyEmpty ? empty : !WorldWindowFramesView(1, p, room))
            FrameWorldWindow(1, p, room);
    }
}

void TStructureViewWidget::FrameFromWorldWindows()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* view = qobject_cast<TStructureViewWidget*>(w)) {
            view->FFittedFor = kFramedByFile;
            view->Invalidate();
        }
}

void TStructureViewWidget::FrameActiveView()
{
    if (ActiveWidget && ActiveWidget->FFittedFor > 0)
        ActiveWidget->FrameShownWorld(ActiveWidget->FFittedFor, false);
}

void TStructureViewWidget::PaintInactive(QPainter& Painter)
{
    Painter.fillRect(rect(), Qt::white);
}

void TStructureViewWidget::PaintLent(QPainter& Painter)
{
    const auto forms = WindowForms;
    const auto rects = WindowRects;
    for (int w = 1; w <= 3; ++w) {
        WindowForms[static_cast<size_t>(w)] = this;
        WindowRects[static_cast<size_t>(w)] = {0, 0, width(), height()};
    }
    for (int v = 1; v <= 3; ++v) {
        if (ViewProjectionType(v) < 1 || ViewProjectionType(v) > 6)
            SetViewDefaults();
        SetUpViewTransform(v);
    }
    if (ViewScale(1, ViewProjectionType(1)) == 0) {
        ZoomAll(1, false, 1);
        ZoomToFit(1, false, 1);
    }
    ResetEditState();
    {
        // Cleared also when the drawing throws.
        struct TLentPaint {
            bool& Lent;
            ~TLentPaint() { Lent = false; }
        } lent{FLent};
        FLent = true;
        Compose();
    }
    WindowForms = forms;
    WindowRects = rects;
    Painter.drawImage(0, 0, FPicture);
    Painter.fillRect(QRect(width() - kBar, 0, kBar, height()), palette().window());
    Painter.fillRect(QRect(0, height() - kBar, width(), kBar), palette().window());
}

void TStructureViewWidget::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange)
        return;
    QWidget::changeEvent(Event);
}

void TStructureViewWidget::HoldAll(bool Hold)
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* view = qobject_cast<TStructureViewWidget*>(w);
        if (!view)
            continue;
        // The picture is taken before anything of the project is put aside, so that it is the project's.
        view->FHeld = Hold && view->isVisible() ? view->grab() : QPixmap();
        if (!Hold)
            view->Invalidate();
    }
}

void TStructureViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FHeld.isNull()) {
        painter.drawPixmap(0, 0, FHeld);
        return;
    }
    if (!IsActiveView()) {
        PaintInactive(painter);
        return;
    }
    if (FDirty)
        Compose();
    painter.drawImage(0, 0, FPicture);
    // The strips of the scroll bars (the bars lie over them in the free view) and the square between them.
    painter.fillRect(QRect(width() - kBar, 0, kBar, height()), palette().window());
    painter.fillRect(QRect(0, height() - kBar, width(), kBar), palette().window());
    painter.fillRect(QRect(width() - kBar, height() - kBar, kBar, kBar), palette().button());
}

void TStructureViewWidget::ToggleCrosshair(TPoint P)
{
    OnPicture([&] { DrawCursorCrosshair(P, {0, 0, width(), height()}, FCrosshairKind, FCrosshairAngle); });
}

void TStructureViewWidget::EraseCrosshair()
{
    // A picture that is made again shows no cross-hair anyway.
    if (FCrosshairShown && !FDirty) {
        ToggleCrosshair(FCrosshair);
        update();
    }
    FCrosshairShown = false;
    FCrosshair = {-1, -1};
}

void TStructureViewWidget::PointerToSnap(TPoint Mouse, TPoint Snapped)
{
    if (Mouse == FPointerSentTo) {
        FPointerSentTo = {-1, -1};
        return;
    }
    if (Snapped == Mouse || !PointInViewArea(Snapped))
        return;
    FPointerSentTo = Snapped;
    const QPoint screen = mapToGlobal(QPoint(Snapped.X, Snapped.Y));
    MousePointer().MoveTo({screen.x(), screen.y()});
}

void TStructureViewWidget::ToggleZoomRect()
{
    OnPicture([&] { DrawZoomRectangle(FPress, FZoomRectEnd); });
}

namespace {
bool SnapInForce();
TSnappedEnd SnapEnd(TPoint Mouse, const TSnappedEnd* From, bool Shift);
} // namespace

void TStructureViewWidget::FollowCursor(TPoint P)
{
    if (FDirty)
        Compose();
    if (FCrosshairShown)
        ToggleCrosshair(FCrosshair);
    const bool drawing = MainWindowLink().GetCurrentStep() == 1 && CurrentTool() == 12;
    // With object snapping the draw-bars tool's cross-hair stands on the point a press there would start
    // a bar at, with the marker of what it snapped to (a node, a bar, its midpoint).
    FCrosshairKind = 0;
    FCrosshairAngle = 0;
    if (drawing && SnapInForce() && PointInViewArea(P)) {
        const TSnappedEnd s = SnapEnd(P, nullptr, false);
        if (s.Snapped && (s.Node || s.Bar)) {
            P = s.Pixel;
            FCrosshairKind = s.Kind;
            FCrosshairAngle = s.Angle;
        }
    }
    FCrosshair = P;
    FCrosshairShown = PointInViewArea(P);
    if (FCrosshairShown)
        ToggleCrosshair(P);
    TPoint2D plane;
    ScreenToViewPlane(1, P, plane);
    TVector3 onGrid, used;
    // While bars are drawn the readout shows the point a bar end would take there (a node, a point of a
    // bar, the drawing grid's point), not the bare cursor.
    const bool resolved = drawing && UsedBarEnd(P, nullptr, false, plane, used);
    if (ViewProjectionType(1) != 1)
        ShowCursorPlanePosition(plane);
    else if (resolved)
        ShowCursorWorldPosition(used);
    else if (CanDrawInView() && GridWorldPoint(P, onGrid))
        ShowCursorWorldPosition(onGrid); // the point of the active grid's plane under the mouse
    else
        ClearCoordinateReadout();
    update();
}


void TStructureViewWidget::BareLinesWhileTurning()
{
    // In the geometry step the structure turns as bare lines; the rendered flag comes back at the release.
    if (MainWindowLink().GetCurrentStep() != 1 || !Instellingen)
        return;
    if (FFirstScroll)
        FSavedRendered = Instellingen->GetRenderedView() != 0;
    FFirstScroll = false;
    Instellingen->SetRenderedView(0);
}

void TStructureViewWidget::RenderAgainAfterTurning()
{
    if (MainWindowLink().GetCurrentStep() == 1 && Instellingen && ToolButtonDownHook && ToolButtonDownHook(30)) {
        Instellingen->SetRenderedView(FSavedRendered ? 1 : 0);
        Invalidate();
    }
    FFirstScroll = true;
}

void TStructureViewWidget::IgnoreNextClick(uint8_t Value)
{
    if (Value == 1)
        FIgnoreNextMouse = true;
}

void TStructureViewWidget::ResetEditState()
{
    FDrag = TDrag::None;
    FZoomDragging = false;
    FPickedNode = FPickedBar = 0;
    FPress = FRelease = FLast = {-1, -1};
    FSelectedBefore.clear();
    FBarSelectedBefore.clear();
    FMoveStarted = FDragImageShown = false;
    FRubberShown = FZoomRectShown = FCrosshairShown = FGridMarkerShown = false;
    FPointerSentTo = {-1, -1};
}

namespace {

bool ToolDown(int button)
{
    return TStructureViewWidget::ToolButtonDownHook && TStructureViewWidget::ToolButtonDownHook(button);
}

void EndTool(int button)
{
    if (TStructureViewWidget::ReleaseToolButtonHook)
        TStructureViewWidget::ReleaseToolButtonHook(button);
}

constexpr int kZoomWindowButton = 17;
constexpr int kPanButton = 19;
// A right drag zooms once the mouse left this square about the press point.
constexpr int kDragStart = 3;

// Object snapping is in force: "Snap naar objecten" on and the view not rendered.
bool SnapInForce() { return Instellingen && Instellingen->SnapActive(1); }

// Bars end only at nodes in the free view when the settings say so.
bool NodesOnlyInView() { return ViewProjectionType(1) == 1 && Instellingen && Instellingen->BarsOnlyBetweenNodes; }

TSnappedEnd SnapEnd(TPoint Mouse, const TSnappedEnd* From, bool Shift)
{
    return SnapStructurePoint(Mouse, From, Shift, NodesOnlyInView(), true);
}

// The snapped ends of a selection drag from Down to Mouse: the press and the mouse snapped in view 1, the
// mouse with the angle lock against the press and not onto the selection that moves.
bool SnapDrag(TPoint Down, TPoint Mouse, bool Shift, TSnappedEnd& From, TSnappedEnd& To)
{
    From = SnapEnd(Down, nullptr, false);
    To = SnapStructurePoint(Mouse, &From, Shift, false, false);
    return From.Snapped && To.Snapped;
}

// The mouse pointer is moved onto a node or a bar it snapped to; a grid point is shown by the grid marker
// and leaves the pointer where the mouse put it (a pointer sent to the nearest grid point at every move
// could not be moved by less than half a grid step).
TPoint PointerTarget(TPoint Mouse, const TSnappedEnd& S)
{
    return S.Snapped && (S.Node || S.Bar) ? S.Pixel : Mouse;
}

// Shift keeps a drag on the axis of its larger screen component.
TPoint AlongLargerComponent(TPoint Down, TPoint P)
{
    if (std::abs(P.X - Down.X) >= std::abs(P.Y - Down.Y))
        return {P.X, Down.Y};
    return {Down.X, P.Y};
}

// The readout's pair of world axes for a drag on the active grid (1 X and Y, 2 Y and Z, 3 X and Z).
int ReadoutMode(int Orientation) { return Orientation == 1 ? 1 : Orientation == 2 ? 2 : 3; }

} // namespace

bool TStructureViewWidget::UsedBarEnd(TPoint P, const TSnappedEnd* From, bool Shift, TPoint2D& Plane,
                                      TVector3& World) const
{
    if (!SnapInForce())
        return BarEndPoint(P, CanDrawInView(), NodesOnlyInView(), Plane, World);
    const TSnappedEnd e = SnapEnd(P, From, Shift);
    if (!e.Snapped)
        return false;
    World = e.World;
    double depth = 0;
    ProjectPointToView(1, World, Plane, depth);
    return true;
}

bool TStructureViewWidget::DragAllowed() const
{
    return (FPickedNode || FPickedBar) && MainWindowLink().GetCurrentStep() == 1 && CurrentTool() == 11 &&
           (!Instellingen || Instellingen->DragEnabled) && CanDrawInView();
}

TPoint TStructureViewWidget::DragEndPixel(TPoint Mouse, bool Shift, TPoint* Snapped) const
{
    if (SnapInForce()) {
        TSnappedEnd from, to;
        if (!SnapDrag(FLast, Mouse, Shift, from, to))
            return FDragImageShown ? FDragEnd : FLast;
        if (Snapped)
            *Snapped = PointerTarget(Mouse, to);
        // The image moves by the snapped displacement from the snapped press.
        return {FLast.X + to.Pixel.X - from.Pixel.X, FLast.Y + to.Pixel.Y - from.Pixel.Y};
    }
    const TPoint p = Shift ? AlongLargerComponent(FLast, Mouse) : Mouse;
    return ViewProjectionType(1) == 1 ? GridScreenPoint(p) : p;
}

void TStructureViewWidget::ToggleDraggedBars()
{
    const TPoint from = ViewProjectionType(1) == 1 && !SnapInForce() ? GridScreenPoint(FLast) : FLast;
    OnPicture([&] {
        DeviceCanvas->SetPenMode(TPenMode::NotXor);
        DeviceCanvas->SetPenStyle(TPenStyle::Solid);
        DeviceCanvas->SetPenColor(clBlack);
        DeviceCanvas->SetPenWidth(1);
        for (int32_t b = 1; b <= BarCount; ++b) {
            const TBarRecord& bar = *BarTable[b];
            if (bar.Visible && (NodeTable[bar.StartNode]->Selected[0] || NodeTable[bar.EndNode]->Selected[0]))
                DrawDraggedBar(b, from, FDragEnd);
        }
    });
}

void TStructureViewWidget::ShowDragDistance(TPoint End)
{
    const bool hint = Instellingen && Instellingen->ShowCursorDistances;
    std::string l1, l2;
    if (ViewProjectionType(1) != 1) {
        TPoint2D a, b;
        ScreenToViewPlane(1, FLast, a);
        ScreenToViewPlane(1, End, b);
        ShowCursorPlaneDelta(a, b);
        if (hint)
            DistanceHintTexts(a, b, ViewProjectionType(1), l1, l2);
    } else {
        TVector3 a, b;
        if (!GridWorldPoint(FLast, a) || !GridWorldPoint(End, b))
            return;
        const int orientation = AnalyseModel->ActiveGridOrientation();
        ShowCursorWorldDelta(ReadoutMode(orientation), a, b);
        if (hint)
            DistanceHintTexts3D(a, b, orientation, l1, l2);
    }
    if (hint)
        ShowDistanceHint(End, FLast, l1, l2);
}

void TStructureViewWidget::MoveDragImage(TPoint End)
{
    if (FDirty)
        Compose();
    if (FDragImageShown && End.X == FDragEnd.X && End.Y == FDragEnd.Y)
        return;
    if (FDragImageShown)
        ToggleDraggedBars();
    if (FCrosshairShown)
        ToggleCrosshair(FCrosshair);
    FCrosshairKind = 0; // the dragged image shows where the selection goes
    FCrosshairAngle = 0;
    FDragEnd = End;
    ToggleDraggedBars();
    FDragImageShown = true;
    FCrosshair = End;
    FCrosshairShown = PointInViewArea(End);
    if (FCrosshairShown)
        ToggleCrosshair(End);
    ShowDragDistance(End);
    update();
}

void TStructureViewWidget::UpdateStatusPanel2()
{
    // The tools are numbered by step: 11 and 12 exist only in the geometry step.
    const int tool = CurrentTool();
    const bool shown = ViewProjectionType(1) == 1 && CanDrawInView() && (tool == 11 || tool == 12);
    FStatusPanel2->setVisible(shown);
    // Both labels carry the same readout: the one underneath would show its start beside the other.
    FStatus1->setVisible(!shown);
}

namespace {

// A drawing grid is in use: the simple grid, or the model's grids with one of them active.
bool DrawingGridInUse() { return SimpleGridActive() || AnyGridActive(); }

// A snapped point lies on the grid when it took neither a node nor a bar and the grid gave it: the drawing
// grid of a plane view, or the active grid's plane of the free view while one can draw on it.
bool SnappedOnGrid(const TSnappedEnd& S)
{
    if (!S.Snapped || S.Node || S.Bar)
        return false;
    return ViewProjectionType(1) == 1 ? CanDrawInView() : DrawingGridInUse();
}

} // namespace

void TStructureViewWidget::ToggleGridMarker()
{
    OnPicture([&] { DrawGridMarker(FGridMarker); });
}

void TStructureViewWidget::MoveGridMarker(TPoint P)
{
    if (FGridMarkerShown && P == FGridMarker)
        return;
    if (FDirty)
        Compose();
    if (FGridMarkerShown)
        ToggleGridMarker();
    FGridMarker = P;
    FGridMarkerShown = true;
    ToggleGridMarker();
    update();
}

void TStructureViewWidget::HideGridMarker()
{
    if (!FGridMarkerShown)
        return;
    ToggleGridMarker();
    FGridMarkerShown = false;
    update();
}

void TStructureViewWidget::ShowGridMarker(const TPoint2D& Plane)
{
    TPoint p = FGridMarker;
    ViewPlaneToScreen(1, Plane, p);
    MoveGridMarker(p);
}

void TStructureViewWidget::MarkGridPoint(const TVector3& World)
{
    TPoint2D plane;
    double depth = 0;
    ProjectPointToView(1, World, plane, depth);
    ShowGridMarker(plane);
}

TPoint TStructureViewWidget::FollowGridMarker(TPoint Mouse)
{
    // Only the geometry step draws, and not while a zoom or pan tool waits for its drag.
    const bool drawing = MainWindowLink().GetCurrentStep() == 1 && !ToolDown(kZoomWindowButton) &&
                         !ToolDown(kPanButton) && PointInViewArea(Mouse);
    if (!drawing) {
        HideGridMarker();
        return Mouse;
    }
    const bool freeView = ViewProjectionType(1) == 1;
    const bool drawBars = CurrentTool() == 12;
    if (SnapInForce()) {
        // The mouse snapped as a press would snap it: marked while it lies on the grid; with the
        // draw-bars tool in the free view every snapped point on the drawing plane is.
        const TSnappedEnd s = SnapEnd(Mouse, nullptr, false);
        if (SnappedOnGrid(s) || (drawBars && freeView && s.Snapped && CanDrawInView()))
            MarkGridPoint(s.World);
        else
            HideGridMarker();
        return PointerTarget(Mouse, s);
    }
    // Without snapping only the draw-bars tool marks where a bar would start.
    if (drawBars)
        MarkFreeEnd(Mouse);
    else
        HideGridMarker();
    return Mouse;
}

void TStructureViewWidget::MarkFreeEnd(TPoint End)
{
    // A free end takes the drawing grid's point in a plane view; in the free view the end is the point of
    // the active grid under it.
    TVector3 world;
    TPoint2D plane;
    if (ViewProjectionType(1) != 1 && DrawingGridInUse()) {
        FreeEndPlanePoint(End, plane);
        ShowGridMarker(plane);
    } else if (ViewProjectionType(1) == 1 && CanDrawInView() && GridWorldPoint(End, world)) {
        MarkGridPoint(world);
    } else {
        HideGridMarker();
    }
}

void TStructureViewWidget::MarkRubberEnd(TPoint End, const TSnappedEnd& Snapped)
{
    if (SnapInForce()) {
        if (SnappedOnGrid(Snapped))
            MarkGridPoint(Snapped.World);
        else
            HideGridMarker();
        return;
    }
    MarkFreeEnd(End);
}

void TStructureViewWidget::MarkDragEnd(TPoint Mouse, bool Shift)
{
    if (SnapInForce()) {
        TSnappedEnd from, to;
        if (!SnapDrag(FLast, Mouse, Shift, from, to))
            to = TSnappedEnd();
        if (SnappedOnGrid(to))
            MarkGridPoint(to.World);
        else
            HideGridMarker();
        return;
    }
    // The free view drags from one point of the active grid to another. A plane view drags by the plain
    // displacement of the mouse, which takes no grid point, so nothing is marked there.
    TVector3 world;
    if (ViewProjectionType(1) == 1 && GridWorldPoint(Shift ? AlongLargerComponent(FLast, Mouse) : Mouse, world))
        MarkGridPoint(world);
    else
        HideGridMarker();
}

bool TStructureViewWidget::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseMove && (Watched == FStatusPanel2 || Watched == FStatus2)) {
        FStatusPanel2->hide();
        FStatus1->show();
    }
    return QWidget::eventFilter(Watched, Event);
}

void TStructureViewWidget::mousePressEvent(QMouseEvent* Event)
{
    FIgnoreNextMouse = false;
    if (!IsActiveView())
        return;
    const TPoint p = ToPoint(Event->position().toPoint());
    switch (Event->button()) {
    case Qt::LeftButton:
        FPress = FLast = p;
        if (ToolDown(kZoomWindowButton)) {
            FDrag = TDrag::ZoomWindow;
            return;
        }
        if (ToolDown(kPanButton)) {
            FDrag = TDrag::PanTool;
            return;
        }
        PressLeft(Event);
        break;
    case Qt::RightButton: {
        // Remembered for a zoom drag; nothing else happens yet.
        FLast = p;
        const int type = ViewProjectionType(1);
        FStartScale = ViewScale(1, type);
        FOriginAtPress = ViewOrigin(1, type);
        FZoomDragging = false;
        FDrag = TDrag::RightPress;
        break;
    }
    case Qt::MiddleButton:
        FLast = p;
        FDrag = TDrag::Pan;
        break;
    default:
        FDrag = TDrag::None;
        break;
    }
}

void TStructureViewWidget::mouseDoubleClickEvent(QMouseEvent* Event)
{
    FIgnoreNextMouse = false;
    if (!IsActiveView())
        return;
    if (Event->button() != Qt::LeftButton) {
        mousePressEvent(Event);
        return;
    }
    // The second press of a double click neither picks nor drags: the double click acts on what the
    // first press picked, with its press and release points.
    FDrag = TDrag::None;
    DoubleClick();
}

void TStructureViewWidget::MoveRight(TPoint p)
{
    if (!FZoomDragging && std::abs(p.X - FLast.X) <= kDragStart && std::abs(p.Y - FLast.Y) <= kDragStart)
        return;
    if (!FZoomDragging) {
        FFirstScroll = true;
        BareLinesWhileTurning(); // the zoom drag shows bare lines too
    }
    FZoomDragging = true;
    // Dragging down zooms out, up zooms in, about the press point: 100 pixels change the scale by one
    // start scale.
    const double factor = (p.Y - FLast.Y) / 100.0 + 1;
    const double scale = FStartScale * factor;
    if (!(scale < MaxViewScale && scale > ModelExtentTolerance()))
        return;
    const int type = ViewProjectionType(1);
    SetViewScale(1, type, scale);
    MarkViewChanged();
    SetViewOrigin(1, type,
                  {static_cast<int32_t>(std::lround(FLast.X + (FOriginAtPress.X - FLast.X) / factor)),
                   static_cast<int32_t>(std::lround(FLast.Y + (FOriginAtPress.Y - FLast.Y) / factor))});
    UpdateViewWorldWindow(1, type);
    UpdateNodeScreenPositions(1);
    Invalidate();
}

void TStructureViewWidget::mouseMoveEvent(QMouseEvent* Event)
{
    if (FIgnoreNextMouse) {
        FIgnoreNextMouse = false;
        FDrag = TDrag::None;
        // The move acts on nothing, but the result-marker hint and the status panel still follow it.
        if (IsActiveView()) {
            UpdateStatusPanel2();
            HoverAt(ToPoint(Event->position().toPoint()));
        }
        return;
    }
    if (!IsActiveView())
        return;
    const TPoint p = ToPoint(Event->position().toPoint());
    UpdateStatusPanel2();
    if (FDrag == TDrag::RightPress) {
        MoveRight(p);
        return;
    }
    if (FDrag == TDrag::Pan || FDrag == TDrag::PanTool) {
        if (p.X == FLast.X && p.Y == FLast.Y)
            return;
        PanView({p.X - FLast.X, p.Y - FLast.Y});
        FLast = p;
        return;
    }
    if (FDrag == TDrag::DrawBar) {
        const bool shift = Event->modifiers() & Qt::ShiftModifier;
        TPoint end = shift ? LockRubberAngle(FPress, p) : p;
        if (ViewProjectionType(1) == 1 && CanDrawInView() && !SnapInForce())
            end = GridScreenPoint(end); // a free end lies on the active grid
        TSnappedEnd to;
        if (SnapInForce()) {
            to = SnapEnd(p, &FBarStart, shift);
            if (to.Snapped) {
                FEndSnapped = true;
                FLastSnappedMouse = p;
                end = to.Pixel;
                PointerToSnap(p, PointerTarget(p, to));
            }
        }
        if (FRubberShown && end.X == FRubberEnd.X && end.Y == FRubberEnd.Y)
            return;
        if (FDirty)
            Compose();
        if (FCrosshairShown) {
            ToggleCrosshair(FCrosshair);
            FCrosshairShown = false;
        }
        if (FRubberShown)
            ToggleRubberLine();
        FRubberEnd = end;
        FRubberKind = to.Snapped ? to.Kind : 0;
        FRubberAngle = to.Angle;
        FRubberShown = true;
        ToggleRubberLine();
        MarkRubberEnd(end, to);
        if (ViewProjectionType(1) != 1) {
            // The readout and the hint measure between the points the bar will get.
            TPoint2D a, b;
            ScreenToViewPlane(1, FPress, a);
            ScreenToViewPlane(1, end, b);
            if (!SnapInForce()) {
                // As the release will take them: the end held from the start node and put on its bar.
                const TDrawnBarEnds ends = ResolveDrawnBarEnds(FPress, p, NodesOnlyInView(), shift);
                a = ends.StartPlane;
                b = ends.EndPlane;
            } else if (to.Snapped) {
                double depth = 0;
                ProjectPointToView(1, FBarStart.World, a, depth);
                ProjectPointToView(1, to.World, b, depth);
            }
            ShowCursorPlaneDelta(a, b);
            if (Instellingen && Instellingen->ShowCursorDistances) {
                std::string l1, l2;
                DistanceHintTexts(a, b, ViewProjectionType(1), l1, l2);
                ShowDistanceHint(end, FPress, l1, l2);
            }
        } else if (CanDrawInView()) {
            TVector3 a, b;
            if (GridWorldPoint(FPress, a) && GridWorldPoint(end, b)) {
                const int orientation = AnalyseModel->ActiveGridOrientation();
                ShowCursorWorldDelta(ReadoutMode(orientation), a, b);
                if (Instellingen && Instellingen->ShowCursorDistances) {
                    std::string l1, l2;
                    DistanceHintTexts3D(a, b, orientation, l1, l2);
                    ShowDistanceHint(end, FPress, l1, l2);
                }
            }
        }
        update();
        return;
    }
    if (FDrag == TDrag::Select && DragAllowed()) {
        const bool shift = Event->modifiers() & Qt::ShiftModifier;
        if (!FMoveStarted && std::abs(p.X - FLast.X) + std::abs(p.Y - FLast.Y) > kDragStart) {
            // The move starts: the earlier selection moves along with what the press picked; the image of
            // the moved bars shows where they go, so the mouse cursor hides.
            FMoveStarted = true;
            setCursor(Qt::BlankCursor);
            if (FZoomRectShown) {
                ToggleZoomRect();
                FZoomRectShown = false;
            }
            if (FCrosshairShown) {
                ToggleCrosshair(FCrosshair);
                FCrosshairShown = false;
            }
            for (int32_t n = 1; n <= NodeCount && static_cast<size_t>(n) < FSelectedBefore.size(); ++n)
                if (FSelectedBefore[static_cast<size_t>(n)])
                    NodeTable[n]->Selected[0] = 1;
            for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) < FBarSelectedBefore.size(); ++b)
                if (FBarSelectedBefore[static_cast<size_t>(b)])
                    BarTable[b]->Selected[0] = 1;
            TStructureW::CopySelectionToOtherViews(0);
            Invalidate();
        }
        if (FMoveStarted) {
            TPoint snapped = p;
            MoveDragImage(DragEndPixel(p, shift, &snapped));
            MarkDragEnd(p, shift);
            PointerToSnap(p, snapped);
            return;
        }
    }
    if (FDrag == TDrag::Select || FDrag == TDrag::ZoomWindow) {
        if (FDirty)
            Compose();
        if (FCrosshairShown) {
            ToggleCrosshair(FCrosshair);
            FCrosshairShown = false;
        }
        if (FZoomRectShown)
            ToggleZoomRect();
        FZoomRectEnd = p;
        FZoomRectShown = true;
        ToggleZoomRect();
        update();
        return;
    }
    FollowCursor(p);
    const TPoint snapped = FollowGridMarker(p);
    HoverAt(p);
    PointerToSnap(p, snapped);
}

void TStructureViewWidget::ReleaseRight(QMouseEvent* Event, TPoint Release)
{
    if (FZoomDragging) {
        FZoomDragging = false;
        RenderAgainAfterTurning();
        Invalidate();
        return;
    }
    const int step = MainWindowLink().GetCurrentStep();
    if ((step == 1 || step == 2) && RightClickNotMoved(FLast, Release))
        ShowPopupMenu(Event->globalPosition().toPoint());
}

void TStructureViewWidget::mouseReleaseEvent(QMouseEvent* Event)
{
    if (FIgnoreNextMouse) {
        FIgnoreNextMouse = false;
        FDrag = TDrag::None;
        FZoomDragging = false;
        if (MainWindowLink().GetCurrentStep() == 1)
            RevalidateConnectionAssignments();
        return;
    }
    if (!IsActiveView())
        return;
    const TPoint release = ToPoint(Event->position().toPoint());
    if (FZoomRectShown) {
        ToggleZoomRect();
        FZoomRectShown = false;
    }
    const TDrag drag = FDrag;
    FDrag = TDrag::None;
    if (drag == TDrag::Pan)
        Invalidate(); // the sections, left out while the view moved
    if (Event->button() == Qt::LeftButton) {
        FRelease = release;
        if (FUnsnappedBarPress && !ClickNotMoved(FPress, release))
            SayWhyNoFreeEnd();
        FUnsnappedBarPress = false;
    }
    switch (drag) {
    case TDrag::DrawBar: {
        HideDistanceHint();
        // The rubber line shows only once the end has left the start.
        const bool endShown = FRubberShown;
        if (FRubberShown) {
            ToggleRubberLine();
            FRubberShown = false;
        }
        const bool shift = Event->modifiers() & Qt::ShiftModifier;
        // Free ends need a drawing plane: the plane views have one; the free view the active grid's plane
        // while it is usable, else it draws between nodes and bars only.
        const bool planeUsable = CanDrawInView();
        if (!endShown) {
            // A click, or a drag that never left its start, ends where it starts: no bar, and the beep
            // says so (the end never takes an earlier bar's end or where the pointer was before).
            if (SnapInForce())
                DrawSnappedBar(FBarStart, FBarStart, planeUsable);
            else
                DrawBarFromScreen(FPress, FPress, planeUsable, NodesOnlyInView());
        } else if (SnapInForce()) {
            // The start is the point the press snapped to, where the rubber line starts (snapped again from
            // its pixel it could take a node beside that point); the end is snapped again where it last
            // snapped.
            const TSnappedEnd end = SnapEnd(FEndSnapped ? FLastSnappedMouse : FRubberEnd, &FBarStart, shift);
            DrawSnappedBar(FBarStart, end, planeUsable);
        } else {
            // Shift holds the line's direction unless the end is on a node.
            DrawBarFromScreen(FPress, release, planeUsable, NodesOnlyInView(), shift);
        }
        ProjectAllViews();
        RecountSelectionAndRepaint();
        MainWindowLink().UpdateControls();
        Invalidate();
        break;
    }
    case TDrag::Select:
        ReleaseSelection(Event, release);
        break;
    case TDrag::RightPress:
        ReleaseRight(Event, release);
        break;
    case TDrag::ZoomWindow: {
        // A rectangle narrower or lower than the zoom accepts changes nothing, but the tool ends.
        if (release.X != FPress.X && release.Y != FPress.Y) {
            TRect r;
            RectFromPoints(FPress, release, r);
            ZoomToRect(r);
            UpdateNodeScreenPositions(1);
            Invalidate();
        }
        EndTool(kZoomWindowButton);
        break;
    }
    case TDrag::PanTool:
        EndTool(kPanButton);
        break;
    default:
        break;
    }
    // Every geometry edit ends with the connection assignments checked again.
    if (MainWindowLink().GetCurrentStep() == 1)
        RevalidateConnectionAssignments();
    update();
}

void TStructureViewWidget::ShowDistanceHint(TPoint Cursor, TPoint Anchor, const std::string& Line1,
                                            const std::string& Line2)
{
    if (FPicture.isNull())
        return;
    if (FDistanceHint.IsShown())
        FDistanceHint.Redraw(FPicture, font());
    FHintLine1 = QString::fromStdString(Line1);
    FHintLine2 = QString::fromStdString(Line2);
    FDistanceHint.SetHint(Cursor, Anchor, FHintLine1, FHintLine2);
    FDistanceHint.Draw(FPicture, font(), FHintLine1, FHintLine2, Cursor, Anchor);
}

void TStructureViewWidget::HideDistanceHint()
{
    if (FDistanceHint.IsShown() && !FPicture.isNull())
        FDistanceHint.Redraw(FPicture, font());
    FDistanceHint.Reset();
}

void TStructureViewWidget::ToggleRubberLine()
{
    OnPicture([&] {
        DrawRubberBandLine(FPress, FRubberEnd);
        DrawSnapMarker(FRubberEnd, FRubberKind, FRubberAngle);
    });
}

void TStructureViewWidget::PressLeft(QMouseEvent* Event)
{
    FPickedNode = FPickedBar = 0;
    FMoveStarted = false;
    FUnsnappedBarPress = false;
    const int step = MainWindowLink().GetCurrentStep();
    const bool geometryStep = step == 1;
    if (geometryStep && CurrentTool() == 12) {
        FRubberShown = false;
        FEndSnapped = false;
        if (SnapInForce()) {
            // Only a press that snaps starts a bar; the rubber line starts at the snapped point. In the free
            // view without a drawing plane a drag from such a press is said why at its release.
            const TSnappedEnd start = SnapEnd(FPress, nullptr, false);
            if (!start.Snapped) {
                FDrag = TDrag::None;
                FUnsnappedBarPress = !CanDrawInView();
                return;
            }
            FBarStart = start;
            FPress = start.Pixel;
        } else if (ViewProjectionType(1) == 1 && CanDrawInView()) {
            FPress = GridScreenPoint(FPress); // the bar starts on the active grid
        }
        // Until the mouse moves, the bar would end where it starts: never at an end of an earlier bar or
        // wherever the pointer last was before it came into the window (a palette button, say).
        FRubberEnd = FPress;
        FRubberKind = 0;
        FDrag = TDrag::DrawBar;
        return;
    }
    FDrag = TDrag::Select;
    const Qt::KeyboardModifiers m = Event->modifiers();
    if (!geometryStep) {
        // The loads and analysis steps, and the results step with results, pick at the press; a press
        // without Shift starts a new selection.
        if (!(m & Qt::ShiftModifier))
            ClearSelection();
        if (step == 2 || step == 3 || (step == 4 && ResultsAvailable))
            PickAndSelect(FPickedNode, FPickedBar, m & Qt::ShiftModifier, m & Qt::AltModifier,
                          m & Qt::ControlModifier, FPress, FPress);
        return;
    }
    if (CurrentTool() != 11)
        return;
    // The selection before the press moves along when the picked object is dragged.
    FSelectedBefore.assign(static_cast<size_t>(NodeCount) + 1, 0);
    for (int32_t n = 1; n <= NodeCount; ++n)
        FSelectedBefore[static_cast<size_t>(n)] = NodeTable[n]->Selected[0];
    FBarSelectedBefore.assign(static_cast<size_t>(BarCount) + 1, 0);
    for (int32_t b = 1; b <= BarCount; ++b)
        FBarSelectedBefore[static_cast<size_t>(b)] = BarTable[b]->Selected[0];
    FMoveStarted = false;
    if (!(m & Qt::ShiftModifier)) {
        ClearSelection();
        for (int32_t d = 1; AnalyseModel && d <= AnalyseModel->DiaphragmCount(); ++d)
            AnalyseModel->Diaphragm(d)->SetSelected(false);
    }
    PickAndSelect(FPickedNode, FPickedBar, m & Qt::ShiftModifier, m & Qt::AltModifier, m & Qt::ControlModifier, FPress,
                  FPress);
    FLast = ToPoint(Event->position().toPoint());
}

void TStructureViewWidget::SelectDiaphragmAt(TPoint P, bool Shift)
{
    if (!AnalyseModel)
        return;
    // The regions in window pixels: the device at scale 1 without an origin while they are made.
    const double scale = DeviceScale;
    const TPoint origin = DeviceOrigin;
    DeviceScale = 1;
    DeviceOrigin = {};
    std::vector<std::optional<TRegion>> regions;
    for (int32_t d = 1; d <= AnalyseModel->DiaphragmCount(); ++d)
        regions.push_back(AnalyseModel->Diaphragm(d)->Region(1));
    DeviceScale = scale;
    DeviceOrigin = origin;
    for (int32_t d = 1; d <= AnalyseModel->DiaphragmCount(); ++d) {
        TDiafragma* diaphragm = AnalyseModel->Diaphragm(d);
        const std::optional<TRegion>& region = regions[static_cast<size_t>(d - 1)];
        if (!region || !region->Contains(P.X, P.Y))
            continue;
        diaphragm->SetSelected(Shift ? !diaphragm->Selected() : true);
        Invalidate();
        return;
    }
}

void TStructureViewWidget::ReleaseSelection(QMouseEvent* Event, TPoint Release)
{
    const Qt::KeyboardModifiers m = Event->modifiers();
    const TPoint mouseDown = FLast;
    const int moved = std::abs(Release.X - mouseDown.X) + std::abs(Release.Y - mouseDown.Y);
    const bool picked = FPickedNode || FPickedBar;
    const int step = MainWindowLink().GetCurrentStep();
    if (step == 4 && !ResultsAvailable) {
        MainWindowLink().UpdateControls();
        return;
    }
    // A drag of what the press picked moves it with the earlier selection once the mouse went more than 3
    // pixels from the press (also when the release comes without the moves before it).
    const bool dragged = DragAllowed() && (FMoveStarted || moved > 3) && !(Release == mouseDown);
    if (FMoveStarted) {
        setCursor(Qt::CrossCursor);
        HideDistanceHint();
    }
    FMoveStarted = false;
    const bool shift = m & Qt::ShiftModifier;
    if (dragged) {
        for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) < FBarSelectedBefore.size(); ++b)
            if (FBarSelectedBefore[static_cast<size_t>(b)])
                BarTable[b]->Selected[0] = 1;
        TStructureW::CopySelectionToOtherViews(0);
    }
    if (dragged && SnapInForce()) {
        // The snapped displacement, only along the axes the view shows.
        TSnappedEnd from, to;
        if (SnapDrag(mouseDown, Release, shift, from, to)) {
            const TVector3 d{to.World.x - from.World.x, to.World.y - from.World.y, to.World.z - from.World.z};
            MoveSelectedNodes(DisplacementInViewAxes(d, ViewProjectionType(1)), FSelectedBefore);
        }
        RecountSelectionAndRepaint();
        Invalidate();
    } else if (dragged && ViewProjectionType(1) == 1) {
        // The free view moves on the plane of the active grid: the difference of the two points on it.
        TVector3 a, b;
        const TPoint end = shift ? AlongLargerComponent(mouseDown, Release) : Release;
        if (GridWorldPoint(mouseDown, a) && GridWorldPoint(end, b))
            MoveSelectedNodes({b.x - a.x, b.y - a.y, b.z - a.z}, FSelectedBefore);
        RecountSelectionAndRepaint();
        Invalidate();
    } else if (dragged) {
        TPoint2D a, b;
        ScreenToViewPlane(1, mouseDown, a);
        ScreenToViewPlane(1, shift ? AlongLargerComponent(mouseDown, Release) : Release, b);
        MoveSelectedNodesInPlane({b.x - a.x, b.y - a.y}, FSelectedBefore);
        RecountSelectionAndRepaint();
        Invalidate();
    } else if (picked || moved < 4) {
        if (!picked && step == 1)
            SelectDiaphragmAt(mouseDown, m & Qt::ShiftModifier);
        else if (!picked) {
            int32_t node = 0, bar = 0;
            PickAndSelect(node, bar, m & Qt::ShiftModifier, m & Qt::AltModifier, m & Qt::ControlModifier, Release,
                          mouseDown);
        }
        RecountSelectionAndRepaint();
    } else {
        // A rectangle begun inside a diaphragm on nothing else takes the diaphragm too, as a click there does.
        if (!picked && step == 1)
            SelectDiaphragmAt(mouseDown, shift);
        int32_t node = 0, bar = 0;
        PickAndSelect(node, bar, m & Qt::ShiftModifier, m & Qt::AltModifier, m & Qt::ControlModifier, Release,
                      mouseDown);
        RecountSelectionAndRepaint();
    }
    MainWindowLink().UpdateControls();
}

void TStructureViewWidget::wheelEvent(QWheelEvent* Event)
{
    if (!IsActiveView())
        return;
    CurrentView = 1;
    const int delta = Event->angleDelta().y();
    if (delta == 0)
        return;
    // Ctrl with the wheel zooms; so does the plain wheel in a plane view, which has no elevation to tilt
    // (its tilt would only turn the hidden free view unseen).
    if ((Event->modifiers() & Qt::ControlModifier) || ViewProjectionType(1) != 1) {
        // The zoom is about the mouse: the world point under it stays put. No zoom once the scale (metres
        // per pixel) has come down to the pick tolerance.
        const int type = ViewProjectionType(1);
        const double scale = ViewScale(1, type);
        if (scale <= ModelExtentTolerance())
            return;
        const double f = delta < 0 ? 1.2 : 1 / 1.2;
        const QPoint m = Event->position().toPoint();
        const TPoint o = ViewOrigin(1, type);
        SetViewScale(1, type, scale * f);
        SetViewOrigin(1, type,
                      {static_cast<int32_t>(std::lround(m.x() + (o.X - m.x()) / f)),
                       static_cast<int32_t>(std::lround(m.y() + (o.Y - m.y()) / f))});
        UpdateViewWorldWindow(1, type);
        UpdateNodeScreenPositions(1);
        Invalidate();
        MarkViewChanged();
        return;
    }
    // The plain wheel tilts the view: down raises the elevation bar by 5, up lowers it.
    FElevation->setValue(FElevation->value() + (delta < 0 ? 5 : -5));
    RenderAgainAfterTurning();
    Invalidate();
    Event->accept();
}

void TStructureViewWidget::keyPressEvent(QKeyEvent* Event)
{
    if (!IsActiveView()) {
        QWidget::keyPressEvent(Event);
        return;
    }
    ShiftKeyState = (Event->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    if (KeyCommand(Event))
        return;
    CurrentView = 1;
    const bool ctrl = Event->modifiers() & Qt::ControlModifier;
    switch (Event->key()) {
    case Qt::Key_Home:
        ZoomAll(1, true, MainWindowLink().GetCurrentStep());
        MarkViewChanged();
        break;
    case Qt::Key_PageUp:
        ZoomIn();
        break;
    case Qt::Key_PageDown:
        ZoomOut();
        break;
    // The arrows move the picture the other way round, as a scroll of the view; with Ctrl they turn it.
    case Qt::Key_Left:
        if (ctrl)
            FRotation->setValue(FRotation->value() - kPanStep);
        else
            PanView({kPanStep, 0});
        break;
    case Qt::Key_Right:
        if (ctrl)
            FRotation->setValue(FRotation->value() + kPanStep);
        else
            PanView({-kPanStep, 0});
        break;
    case Qt::Key_Up:
        if (ctrl)
            FElevation->setValue(FElevation->value() - kPanStep);
        else
            PanView({0, kPanStep});
        break;
    case Qt::Key_Down:
        if (ctrl)
            FElevation->setValue(FElevation->value() + kPanStep);
        else
            PanView({0, -kPanStep});
        break;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    Invalidate();
    MainWindowLink().UpdateControls();
}

void TStructureViewWidget::keyReleaseEvent(QKeyEvent* Event)
{
    ShiftKeyState = (Event->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    if (IsActiveView() && MainWindowLink().GetCurrentStep() == 1)
        RevalidateConnectionAssignments();
    QWidget::keyReleaseEvent(Event);
}

void TStructureViewWidget::leaveEvent(QEvent*)
{
    HoverAt({-1, -1});
    if (IsActiveView())
        HideGridMarker();
    if (FCrosshairShown && IsActiveView()) {
        ToggleCrosshair(FCrosshair);
        FCrosshairShown = false;
        update();
    }
}

} // namespace veltrik
