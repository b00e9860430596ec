#include "views/forms/ViewClipboardCopyForm.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <optional>
#include <string>

#include "base/DrawingDevice.h"
#include "exchange/QbpExchangeText.h"
#include "model/ModelBlockSettings.h"
#include "platform/forms/QtCanvas.h"
#include "platform/forms/QtClipboard.h"
#include "views/ViewCommands.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/ViewClipboardCopy.h"

namespace veltrik {

namespace {

// The scroll bars along the right and the bottom edge of a structure view (pixels).
constexpr int32_t kScrollBar = 15;

// The device state a drawing changes, put back on every way out.
class TDeviceStateGuard {
public:
    TDeviceStateGuard()
        : FScale(DeviceScale), FOrigin(DeviceOrigin), FClip(GlobalClipRect), FRegion(GlobalClipRegion),
          FGridVisible(ModelViewState.GridVisible)
    {
        DevGetCanvas(FCanvas);
    }
    ~TDeviceStateGuard()
    {
        DeviceCanvas = FCanvas;
        DeviceScale = FScale;
        DeviceOrigin = FOrigin;
        GlobalClipRect = FClip;
        GlobalClipRegion = FRegion;
        ModelViewState.GridVisible = FGridVisible;
    }
    TDeviceStateGuard(const TDeviceStateGuard&) = delete;
    TDeviceStateGuard& operator=(const TDeviceStateGuard&) = delete;

private:
    ICanvas* FCanvas = nullptr;
    double FScale;
    TPoint FOrigin;
    TRect FClip;
    TRegion FRegion;
    uint8_t FGridVisible;
};

void DrawOn(QPaintDevice& Device, const TViewCopyPlan& Plan)
{
    QPainter painter(&Device);
    TQtCanvas canvas(painter);
    TDeviceStateGuard guard;
    DeviceCanvas = &canvas;
    DeviceScale = 1;
    GlobalClipRect = NoClipRect;
    // The drawing grid stays out of the pictures.
    ModelViewState.GridVisible = 0;
    DevSetOrigin(0, -Plan.ShiftDown);
    TStructureViewPass pass;
    pass.View = Plan.View;
    pass.OnScreen = false;
    pass.SizingWhenPrinting = Plan.DesignDrawing;
    pass.Rect = {0, 0, Plan.Width, Plan.Height};
    DrawStructureView(pass);
    DevSetOrigin(0, 0);
}

} // namespace

void CopyActiveViewToClipboard()
{
    const int32_t view = CurrentView >= 1 && CurrentView <= 3 ? CurrentView : 1;
    const TRect& client = WindowRects[static_cast<size_t>(view)];
    const TViewCopyPlan plan =
        PlanViewCopy(client.Right - client.Left, client.Bottom - client.Top, kScrollBar, kScrollBar);
    if (plan.Width <= 0 || plan.Height <= 0)
        return;
    QImage picture(plan.Width, plan.Height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QByteArray svg;
    QBuffer svgBuffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&svgBuffer);
    generator.setSize(QSize(plan.Width, plan.Height));
    generator.setViewBox(QRect(0, 0, plan.Width, plan.Height));
    if (plan.View != 0) {
        DrawOn(generator, plan);
        DrawOn(picture, plan);
    }
    std::optional<std::string> text;
    if (plan.ExchangeText) {
        std::string qbp = WriteQbpClipboardText();
        if (!qbp.empty())
            text = std::move(qbp);
    }
    PutPictureOnClipboard(picture, svg, text);
}

void InstallViewCopy()
{
    SetViewCopyHook(&CopyActiveViewToClipboard);
}

} // namespace veltrik
