// The section sketches of the analysis step on the largest model (16000 nodes, 16000 plane-frame bars,
// four sections, steel with check results): the sketches alone and the whole redraw of the view that
// shows them, into an off-screen picture the size of a full-HD window.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "LargeModel.h"
#include "OffscreenApplication.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "model/FileState.h"
#include "model/StructureModel.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"
#include "platform/forms/QtCanvas.h"
#include "project/TGeometryCollection.h"
#include "views/LoadSymbols.h"
#include "views/ProgramWindows.h"
#include "views/SectionSketches.h"
#include "views/StructureDrawing.h"
#include "views/SupportSymbols.h"
#include "views/ViewProjection.h"
#include "views/ViewZoom.h"

namespace {

using namespace veltrik;

constexpr int kWidth = 1920, kHeight = 1080;

TFixedSectionRecord Section(int i)
{
    TSectie s;
    s.SetGroupName("RECT");
    s.SetName("R" + std::to_string(100 + 50 * i));
    s.SetShape(shape::kRectangle);
    s.SetDimension(1, 100 + 50 * i);
    s.SetDimension(2, 200 + 100 * i);
    s.GetMaterial().SetName("S235");
    s.GetMaterial().SetKind(1);
    return s.ToFixedRecord();
}

// The large model with four sections, every bar checked (every tenth failing), view 1 fitted.
void SetUp()
{
    OffscreenApplication();
    // The project first: it makes an empty structure live.
    Instellingen = std::make_unique<TInstellingen>();
    InitializeStructureModel();
    InitProjectStructures();
    bench::BuildLargeModel();
    ResetProgramWindows();
    SetViewDefaults();
    InstallViewLink();
    RegisterSymbolPictures();
    RegisterLoadAndResultPictures();
    StartDrawingDevice();
    const TFixedSectionRecord sections[] = {Section(0), Section(1), Section(2), Section(3)};
    for (int32_t b = 1; b <= BarCount; ++b) {
        BarTable[b]->Section = sections[b % 4];
        BarTable[b]->Visible = 1;
    }
    AllocateResultWorkArrays(BarCount);
    for (int32_t b = 1; b <= BarCount; ++b)
        BarResultBlock(b)[659 + 6] = b % 10 == 0 ? 1.2 : 0.8;
    ResultsAvailable = true;
    MemberChecksDone = true;
    WindowRects[1] = WindowRects[2] = WindowRects[3] = {0, 0, kWidth, kHeight};
    CurrentView = 1;
    SetViewProjectionType(1, 3);
    SetUpViewTransform(1);
    ZoomAll(1, false, 1);
    ZoomToFit(1, false, 1);
    for (int32_t n = 1; n <= NodeCount; ++n) {
        NodeTable[n]->ScreenPoint[2][0] = NodeTable[n]->ScreenPoint[0][0];
        NodeTable[n]->ScreenPoint[2][1] = NodeTable[n]->ScreenPoint[0][1];
    }
}

void BM_SectionSketches(benchmark::State& state)
{
    SetUp();
    ClearSketchOutlines();
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        TQtCanvas canvas(painter);
        DevSetCanvas(&canvas);
        DrawSectionSketches(-1);
        DeviceCanvas = nullptr;
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_SectionSketches)->Unit(benchmark::kMillisecond);

// The design view printed as it is on the screen: the structure, its sketches and the legends.
void BM_RedrawDesignViewWithSketches(benchmark::State& state)
{
    SetUp();
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        TQtCanvas canvas(painter);
        DevSetCanvas(&canvas);
        TStructureViewPass pass;
        pass.View = 3;
        pass.OnScreen = false;
        pass.SizingWhenPrinting = true;
        pass.Rect = {0, 0, kWidth, kHeight};
        DrawStructureView(pass);
        DeviceCanvas = nullptr;
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_RedrawDesignViewWithSketches)->Unit(benchmark::kMillisecond);

} // namespace
