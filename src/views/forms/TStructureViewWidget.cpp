#include "views/forms/TStructureViewWidget.h"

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
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "platform/forms/QtCanvas.h"
#include "views/CursorOverlays.h"
#include "views/Picking.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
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

} // namespace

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
    OnPicture([&] {
        TStructureViewPass pass;
        pass.View = view;
        pass.OnScreen = true;
        pass.Inverted = black;
        pass.Rect = {0, 0, width(), height()};
        DevClipRect({0, 0, w, h});
        DrawStructureView(pass);
        DeviceCanvas->SetClipRegion(nullptr);
    });
    if (black)
        FPicture.invertPixels();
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
        FDrag = TDrag::Select;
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
    if (drag == TDrag::Select) {
        const Qt::KeyboardModifiers m = Event->modifiers();
        int32_t node = 0, bar = 0;
        PickAndSelect(node, bar, m & Qt::ShiftModifier, m & Qt::AltModifier, m & Qt::ControlModifier, release, FPress);
        RecountSelectionAndRepaint();
        MainWindowLink().UpdateControls();
    } else if (drag == TDrag::Zoom) {
        TRect r;
        RectFromPoints(FPress, release, r);
        ZoomToRect(r);
        Invalidate();
    }
    update();
}

void TStructureViewWidget::wheelEvent(QWheelEvent* Event)
{
    if (!IsActiveView())
        return;
    CurrentView = 1;
    if (Event->angleDelta().y() > 0) {
        if (ViewScale(1, ViewProjectionType(1)) > ModelExtentTolerance())
            ZoomIn();
    } else if (Event->angleDelta().y() < 0) {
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
