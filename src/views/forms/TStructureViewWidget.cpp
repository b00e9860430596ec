#include "views/forms/TStructureViewWidget.h"

#include <cmath>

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
#include "input/StructureMouseEditing.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "platform/forms/QtCanvas.h"
#include "views/CursorOverlays.h"
#include "views/Picking.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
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

TStructureViewWidget::TStructureViewWidget(QWidget* Parent) : QWidget(Parent)
{
    StartViews();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);

    FStatusPanel = new QWidget(this);
    auto* status = new QHBoxLayout(FStatusPanel);
    status->setContentsMargins(2, 0, 2, 0);
    FStatus1 = new QLabel(FStatusPanel);
    FStatus1->setObjectName("StatusLabel");
    FStatus2 = new QLabel("StatusLabel2", FStatusPanel);
    FStatus2->setObjectName("StatusLabel2");
    FStatus2->hide(); // both labels carry the same readout; the second one is the window's spare
    status->addWidget(FStatus1);
    status->addWidget(FStatus2);
    FStatusPanel->setAutoFillBackground(true);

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
        if (IsActiveView() && v != ModelViewState.ScrollHorizontal[0])
            ApplyViewRotationScroll(1, v);
    });
    connect(FElevation, &QScrollBar::valueChanged, this, [this](int v) {
        if (IsActiveView() && v != ModelViewState.ScrollVertical[0])
            ApplyViewElevationScroll(1, v);
    });
    auto takeFocus = [this](TMouseEventScrollBar*) { setFocus(); };
    FRotation->SetOnBarMouseDown(takeFocus);
    FElevation->SetOnBarMouseDown(takeFocus);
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
    for (int p = 1; p <= 6; ++p)
        if (ViewScale(1, p) != 0)
            UpdateViewWorldWindow(1, p);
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
    FCrosshairShown = false;
    FZoomRectShown = false;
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

void TStructureViewWidget::resizeEvent(QResizeEvent*)
{
    if (IsActiveView()) {
        for (int w = 1; w <= 3; ++w)
            WindowRects[static_cast<size_t>(w)] = {0, 0, width(), height()};
        LayoutViewArea(1, 0, TextLineHeight, true);
    }
    PlaceBars();
    Invalidate();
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
    ProjectView(1);
    const bool black = Instellingen && Instellingen->GetBlackBackground(view);
    // The rendered view of view 1 fills its faces into a bitmap of its own, which then stands for the
    // whole picture; the lines drawn meanwhile are not shown.
    const bool rendered = view == 1 && Instellingen && Instellingen->GetRenderedView() != 0;
    QImage shaded;
    TRenderBitmap shadedBits;
    TRendering renderer;
    // The renderer lives only for this picture, also when the drawing fails.
    struct TRendererReset {
        ~TRendererReset() { ActiveRendering = nullptr; }
    } rendererReset;
    if (rendered) {
        shaded = QImage(w, h, QImage::Format_RGB32);
        shaded.fill(Qt::white);
        shadedBits = {w, h, shaded.bytesPerLine() / 4, reinterpret_cast<uint32_t*>(shaded.bits())};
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
        DevClipRect({0, 0, w, h});
        // While the view is dragged along, bars are drawn as lines only.
        SolidDrawingSuspended = FDrag == TDrag::Pan;
        DrawStructureView(pass);
        SolidDrawingSuspended = false;
        DeviceCanvas->SetClipRegion(nullptr);
    });
    if (rendered) {
        ActiveRendering = nullptr;
        FPicture = std::move(shaded);
    } else if (black) {
        FPicture.invertPixels();
    }
    FDirty = false;
}

void TStructureViewWidget::PaintInactive(QPainter& Painter) { Painter.fillRect(rect(), Qt::white); }

void TStructureViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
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
    OnPicture([&] { DrawCursorCrosshair(P, {0, 0, width(), height()}, 0, 0); });
}

void TStructureViewWidget::ToggleZoomRect()
{
    OnPicture([&] { DrawZoomRectangle(FPress, FZoomRectEnd); });
}

void TStructureViewWidget::FollowCursor(TPoint P)
{
    if (FDirty)
        Compose();
    if (FCrosshairShown)
        ToggleCrosshair(FCrosshair);
    FCrosshair = P;
    FCrosshairShown = PointInViewArea(P);
    if (FCrosshairShown)
        ToggleCrosshair(P);
    TPoint2D plane;
    ScreenToViewPlane(1, P, plane);
    if (ViewProjectionType(1) != 1)
        ShowCursorPlanePosition(plane);
    else
        ClearCoordinateReadout();
    update();
}

void TStructureViewWidget::IgnoreNextClick(uint8_t Value)
{
    if (Value == 1)
        FIgnoreNextMouse = true;
}

void TStructureViewWidget::mousePressEvent(QMouseEvent* Event)
{
    FIgnoreNextMouse = false;
    if (!IsActiveView())
        return;
    FPress = FLast = ToPoint(Event->position().toPoint());
    switch (Event->button()) {
    case Qt::LeftButton:
        PressLeft(Event);
        break;
    case Qt::RightButton:
        FDrag = TDrag::Zoom;
        break;
    case Qt::MiddleButton:
        FDrag = TDrag::Pan;
        break;
    default:
        FDrag = TDrag::None;
        break;
    }
}

void TStructureViewWidget::mouseMoveEvent(QMouseEvent* Event)
{
    if (FIgnoreNextMouse) {
        FIgnoreNextMouse = false;
        FDrag = TDrag::None;
        return;
    }
    if (!IsActiveView())
        return;
    const TPoint p = ToPoint(Event->position().toPoint());
    if (FDrag == TDrag::Pan) {
        PanView({p.X - FLast.X, p.Y - FLast.Y});
        FLast = p;
        return;
    }
    if (FDrag == TDrag::DrawBar) {
        const TPoint end = (Event->modifiers() & Qt::ShiftModifier) ? LockRubberAngle(FPress, p) : p;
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
        FRubberShown = true;
        ToggleRubberLine();
        if (ViewProjectionType(1) != 1) {
            TPoint2D a, b;
            ScreenToViewPlane(1, FPress, a);
            ScreenToViewPlane(1, end, b);
            ShowCursorPlaneDelta(a, b);
        }
        update();
        return;
    }
    if (FDrag == TDrag::Select || FDrag == TDrag::Zoom) {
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
}

void TStructureViewWidget::mouseReleaseEvent(QMouseEvent* Event)
{
    if (FIgnoreNextMouse) {
        FIgnoreNextMouse = false;
        FDrag = TDrag::None;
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
    if (drag == TDrag::DrawBar) {
        if (FRubberShown) {
            ToggleRubberLine();
            FRubberShown = false;
        }
        const TPoint end = (Event->modifiers() & Qt::ShiftModifier) ? LockRubberAngle(FPress, release) : release;
        // Free ends need a drawing plane: the plane views have one; the free view draws between nodes and bars.
        const bool planeUsable = ViewProjectionType(1) != 1;
        const bool nodesOnly = ViewProjectionType(1) == 1 && Instellingen && Instellingen->BarsOnlyBetweenNodes;
        DrawBarFromScreen(FPress, end, planeUsable, nodesOnly);
        ProjectAllViews();
        RecountSelectionAndRepaint();
        MainWindowLink().UpdateControls();
        Invalidate();
    } else if (drag == TDrag::Select) {
        ReleaseSelection(Event, release);
    } else if (drag == TDrag::Zoom) {
        TRect r;
        RectFromPoints(FPress, release, r);
        ZoomToRect(r);
        Invalidate();
    }
    update();
}

void TStructureViewWidget::ToggleRubberLine()
{
    OnPicture([&] { DrawRubberBandLine(FPress, FRubberEnd); });
}

void TStructureViewWidget::PressLeft(QMouseEvent* Event)
{
    FPickedNode = FPickedBar = 0;
    const bool geometryStep = MainWindowLink().GetCurrentStep() == 1;
    if (geometryStep && CurrentTool() == 12) {
        FDrag = TDrag::DrawBar;
        FRubberShown = false;
        return;
    }
    FDrag = TDrag::Select;
    if (!geometryStep || CurrentTool() != 11 || Event->type() == QEvent::MouseButtonDblClick)
        return;
    // The selection before the press moves along when the picked object is dragged.
    FSelectedBefore.assign(static_cast<size_t>(NodeCount) + 1, 0);
    for (int32_t n = 1; n <= NodeCount; ++n)
        FSelectedBefore[static_cast<size_t>(n)] = NodeTable[n]->Selected[0];
    const Qt::KeyboardModifiers m = Event->modifiers();
    PickAndSelect(FPickedNode, FPickedBar, m & Qt::ShiftModifier, m & Qt::AltModifier, m & Qt::ControlModifier, FPress,
                  FPress);
    FLast = ToPoint(Event->position().toPoint());
}

void TStructureViewWidget::ReleaseSelection(QMouseEvent* Event, TPoint Release)
{
    const Qt::KeyboardModifiers m = Event->modifiers();
    const TPoint mouseDown = FLast;
    const int moved = std::abs(Release.X - mouseDown.X) + std::abs(Release.Y - mouseDown.Y);
    const bool picked = FPickedNode || FPickedBar;
    if (picked && moved > 3 && MainWindowLink().GetCurrentStep() == 1 && ViewProjectionType(1) != 1 &&
        (!Instellingen || Instellingen->DragEnabled)) {
        TPoint2D a, b;
        ScreenToViewPlane(1, mouseDown, a);
        TPoint end = Release;
        if (m & Qt::ShiftModifier) {
            // Shift keeps the drag on the axis of its larger screen component.
            if (std::abs(end.X - mouseDown.X) >= std::abs(end.Y - mouseDown.Y))
                end.Y = mouseDown.Y;
            else
                end.X = mouseDown.X;
        }
        ScreenToViewPlane(1, end, b);
        MoveSelectedNodesInPlane({b.x - a.x, b.y - a.y}, FSelectedBefore);
        RecountSelectionAndRepaint();
        Invalidate();
    } else if (picked || moved < 4) {
        if (!picked) {
            int32_t node = 0, bar = 0;
            PickAndSelect(node, bar, m & Qt::ShiftModifier, m & Qt::AltModifier, m & Qt::ControlModifier, Release,
                          mouseDown);
        }
        RecountSelectionAndRepaint();
    } else {
        int32_t node = 0, bar = 0;
        PickAndSelect(node, bar, m & Qt::ShiftModifier, m & Qt::AltModifier, m & Qt::ControlModifier, Release,
                      mouseDown);
        RecountSelectionAndRepaint();
    }
    FPickedNode = FPickedBar = 0;
    MainWindowLink().UpdateControls();
}

void TStructureViewWidget::wheelEvent(QWheelEvent* Event)
{
    if (!IsActiveView())
        return;
    CurrentView = 1;
    const int delta = Event->angleDelta().y();
    if ((Event->modifiers() & Qt::ControlModifier) && delta != 0) {
        // Ctrl zooms about the mouse: the world point under it stays put. No zoom once the scale (metres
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
        return;
    }
    if (delta > 0) {
        if (ViewScale(1, ViewProjectionType(1)) > ModelExtentTolerance())
            ZoomIn();
    } else if (delta < 0) {
        ZoomOut();
    }
}

void TStructureViewWidget::keyPressEvent(QKeyEvent* Event)
{
    if (!IsActiveView()) {
        QWidget::keyPressEvent(Event);
        return;
    }
    CurrentView = 1;
    switch (Event->key()) {
    case Qt::Key_Home:
        ZoomAll(1, true, MainWindowLink().GetCurrentStep());
        break;
    case Qt::Key_PageUp:
        ZoomIn();
        break;
    case Qt::Key_PageDown:
        ZoomOut();
        break;
    case Qt::Key_Left:
        PanView({-kPanStep, 0});
        break;
    case Qt::Key_Right:
        PanView({kPanStep, 0});
        break;
    case Qt::Key_Up:
        PanView({0, -kPanStep});
        break;
    case Qt::Key_Down:
        PanView({0, kPanStep});
        break;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
}

void TStructureViewWidget::leaveEvent(QEvent*)
{
    if (FCrosshairShown && IsActiveView()) {
        ToggleCrosshair(FCrosshair);
        FCrosshairShown = false;
        update();
    }
}

} // namespace veltrik
