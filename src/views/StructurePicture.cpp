#include "views/StructurePicture.h"

#include <cmath>

#include "base/DrawingDevice.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/ViewPlanes.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"

namespace veltrik {

namespace {

constexpr int32_t kScrollBar = 15;
constexpr int32_t kLabelGap = 10;
constexpr int kGeometryFitMode = 1;
// A view without a window yet (a project saved before any window was shown): a picture of this size.
constexpr TRect kDefaultViewRect{0, 0, 655, 495};

TRect ViewRect()
{
    const TRect r = WindowRects[1];
    return r.IsEmpty() ? kDefaultViewRect : r;
}

void ProjectViewOne()
{
    if (AnalyseModel)
        AnalyseModel->CenterViewOnNodes(1);
    for (int32_t n = 1; n <= NodeCount; ++n)
        ProjectNodeToView(1, *NodeTable[n]);
    UpdateNodeScreenPositions(1);
}

// Everything the picture changes, put back when it goes out of scope.
class TPictureState {
public:
    TPictureState(ICanvas& Canvas, const TStructurePictureOptions& Options) : FOptions(Options)
    {
        FType = ViewProjectionType(1);
        FScale = ViewScale(1, FType);
        FOrigin = ViewOrigin(1, FType);
        FRect = WindowRects[1];
        WindowRects[1] = ViewRect();
        DevGetCanvas(FCanvas);
        FDeviceScale = DeviceScale;
        FDeviceOrigin = DeviceOrigin;
        FClipRect = GlobalClipRect;
        FClipRegion = GlobalClipRegion;
        DeviceCanvas = &Canvas;
        DeviceScale = 1;
        DeviceOrigin = {};
        GlobalClipRect = NoClipRect;
        FAxes = ModelViewState.GlobalAxesShown;
        FGrid = ModelViewState.GridVisible;
        ModelViewState.GlobalAxesShown = 0;
        ModelViewState.GridVisible = 0;
        if (Instellingen && Options.SwitchRenderedModeOff) {
            FRendered = Instellingen->GetRenderedView();
            Instellingen->SetRenderedView(0);
        }
    }
    ~TPictureState()
    {
        if (DeviceCanvas)
            DeviceCanvas->SetClipRegion(nullptr);
        DeviceCanvas = FCanvas;
        DeviceScale = FDeviceScale;
        DeviceOrigin = FDeviceOrigin;
        GlobalClipRect = FClipRect;
        GlobalClipRegion = FClipRegion;
        if (Instellingen && FOptions.SwitchRenderedModeOff)
            Instellingen->SetRenderedView(FRendered);
        ModelViewState.GlobalAxesShown = FAxes;
        ModelViewState.GridVisible = FGrid;
        WindowRects[1] = FRect;
        if (!FOptions.KeepViewZoom)
            return;
        SetViewScale(1, FType, FScale);
        SetViewOrigin(1, FType, FOrigin);
        ProjectViewOne();
    }
    TPictureState(const TPictureState&) = delete;
    TPictureState& operator=(const TPictureState&) = delete;

private:
    TStructurePictureOptions FOptions;
    int FType = 1;
    double FScale = 0;
    TPoint FOrigin;
    TRect FRect;
    ICanvas* FCanvas = nullptr;
    double FDeviceScale = 1;
    TPoint FDeviceOrigin;
    TRect FClipRect;
    TRegion FClipRegion;
    uint8_t FAxes = 0, FGrid = 0, FRendered = 0;
};

} // namespace

TSize StructurePictureSize()
{
    const TRect r = ViewRect();
    return {r.Width() - kScrollBar, r.Height() - kScrollBar + 2 * TextLineHeight};
}

void DrawStructurePicture(ICanvas& Canvas, const TStructurePictureOptions& Options)
{
    const TPictureState state(Canvas, Options);
    // The drawing moves down by two text lines and a gap: room for the label above it.
    DevSetOrigin(0, -(2 * TextLineHeight + kLabelGap));
    ProjectViewOne();
    // Fitted with the geometry view's margin: fitted edge to edge, the structure would lose its right and
    // bottom edges to the scroll bars' strips and the room for the label.
    ZoomToFit(1, false, kGeometryFitMode);
    TStructureViewPass pass;
    pass.View = 1;
    pass.OnScreen = false;
    pass.Rect = WindowRects[1];
    DrawStructureView(pass);
}

} // namespace veltrik
