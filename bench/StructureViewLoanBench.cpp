// Painting a structure window that is not the active one, on the largest model (16000 nodes, 16000 bars):
// the window borrows the live model (its structure and view state become live), draws view 1 into a
// full-HD picture and gives the model back. The whole should stay under 100 ms; the structure check does
// not run again for a structure that did not change (the inactive paint does not check at all).

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "LargeModel.h"
#include "OffscreenApplication.h"
#include "base/DrawingDevice.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/forms/QtCanvas.h"
#include "project/TGeometryCollection.h"
#include "project/TLiveModelLoan.h"
#include "project/TStructureW.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/SupportSymbols.h"
#include "views/ViewProjection.h"
#include "views/ViewZoom.h"

namespace {

using namespace veltrik;

constexpr int kWidth = 1920, kHeight = 1080;

void FitView1()
{
    WindowRects[1] = WindowRects[2] = WindowRects[3] = {0, 0, kWidth, kHeight};
    CurrentView = 1;
    SetViewDefaults();
    SetViewProjectionType(1, 3);
    SetUpViewTransform(1);
    ZoomAll(1, false, 1);
    ZoomToFit(1, false, 1);
}

void BM_PaintInactiveLargeStructure(benchmark::State& state)
{
    OffscreenApplication();
    bench::TSilentUi ui;
    IMessageUi* previous = SetMessageUi(&ui);
    InitializeStructureModel();
    ResetProgramWindows();
    InstallViewLink();
    RegisterSymbolPictures();
    StartDrawingDevice();
    InitProjectStructures();
    TGeometryCollection& project = GetGeometryCollection();
    // Structure 1 is the large one, fitted in its window; structure 2, small, is the active one.
    bench::BuildLargeModel();
    FitView1();
    project.ActiveWindow()->GetScreensettings().SaveFromGlobals(BarTable, BarCount, false, false);
    project.AddStructure(DefaultStructureName(2));
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    FitView1();
    TStructureW& inactive = *project.GetWindow(1);
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    for (auto _ : state) {
        const TLiveModelLoan loan(inactive);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        TQtCanvas canvas(painter);
        DevSetCanvas(&canvas);
        ProjectView(1);
        TStructureViewPass pass;
        pass.Rect = {0, 0, kWidth, kHeight};
        DrawStructureView(pass);
        DeviceCanvas = nullptr;
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["nodes_drawn"] = project.GetGeometry(1)->NodeCount();
    state.counters["active"] = project.ActiveIndex();
    FreeProjectStructures();
    FinalizeStructureModel();
    SetMessageUi(previous);
}
BENCHMARK(BM_PaintInactiveLargeStructure)->Unit(benchmark::kMillisecond);

} // namespace
