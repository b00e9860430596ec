// The results and loads views on the largest model (16000 nodes, 16000 bars): a full redraw of view 3
// with the moment diagram of a series, without and with value labels and coloured, and of view 2 with
// the loads of a load group, each into an off-screen picture the size of a full-HD window.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>

#include "LargeModel.h"
#include "OffscreenApplication.h"
#include "StructureViewFixture.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "base/DrawingDevice.h"
#include "base/UnitTable.h"
#include "model/ShownResults.h"
#include "model/StructureModel.h"
#include "model/TPlotOptions.h"
#include "platform/forms/QtCanvas.h"
#include "views/LoadSymbols.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/SupportSymbols.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"

namespace {

using namespace veltrik;

constexpr int kWidth = 1920, kHeight = 1080;

// The large model fitted into view 1 as a front view, with a series whose moments My run as a parabola
// over every bar (a sign change in each), shown as result kind 7.
void SetUpResults(bool Labels, bool Colouring)
{
    OffscreenApplication();
    bench::BuildLargeModel();
    InitializeStructureModel();
    ResetProgramWindows();
    SetViewDefaults();
    InstallViewLink();
    RegisterSymbolPictures();
    RegisterLoadAndResultPictures();
    StartDrawingDevice();
    // The units as a new project has them, so that value labels read as numbers an engineer sees.
    ResetUnitTable();
    SetDefaultUnits();
    LoadUnitLabels();
    WindowRects[1] = WindowRects[2] = WindowRects[3] = {0, 0, kWidth, kHeight};
    CurrentView = 1;
    SetViewProjectionType(1, 3);
    SetUpViewTransform(1);
    ModelViewState.MaxDisplacementPoints = 40;
    ModelViewState.MaxLoadPoints = ModelViewState.MaxReactionPoints = 20;
    ModelViewState.DisplayOptions[39] = 1;
    TextLineHeight = 18;
    ZoomAll(1, false, 1);
    ZoomToFit(1, false, 1);

    AllocateResultWorkArrays(BarCount);
    for (int32_t b = 1; b <= BarCount; ++b)
        for (int r = 0; r < 6; ++r)
            for (int k = 1; k <= 11; ++k) {
                const double x = (k - 1) / 10.0;
                BarResultBlock(b)[BarResultPosition(brqMy, r, k)] = (3 * x / 8 - x * x / 2) * (10 + b % 13);
            }
    TResultaten& results = InitializeModelResults();
    results.LoadCaseResults().SetCount(1, true);
    results.LoadCaseResults().SetSeries(1, std::make_unique<TResultatenReeks>());
    ResultsAvailable = true;
    ShownResultKind = 7;
    const int o = PlotSlotOffset(7);
    PlotOptions.SetW(o + 0, 2);
    PlotOptions.SetW(o + 2, 1);
    PlotOptions.SetW(o + 4, Labels ? 1 : 0);
    PlotOptions.SetW(o + 8, Colouring ? 1 : 0);
}

void Redraw(QImage& picture, int View)
{
    picture.fill(Qt::white);
    QPainter painter(&picture);
    TQtCanvas canvas(painter);
    DevSetCanvas(&canvas);
    TStructureViewPass pass;
    pass.View = View;
    pass.Rect = {0, 0, kWidth, kHeight};
    DrawStructureView(pass);
    DeviceCanvas = nullptr;
}

void BM_MomentDiagramRedraw(benchmark::State& state)
{
    SetUpResults(state.range(0) != 0, state.range(1) != 0);
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    for (auto _ : state) {
        Redraw(picture, 3);
        benchmark::DoNotOptimize(picture.constBits());
    }
    bench::KeepPicture(picture, QString("MomentDiagramRedraw_%1_%2").arg(state.range(0)).arg(state.range(1)));
}
BENCHMARK(BM_MomentDiagramRedraw)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"labels", "coloured"})
    ->Unit(benchmark::kMillisecond);

void BM_LoadGroupRedraw(benchmark::State& state)
{
    SetUpResults(false, false);
    CurrentLoadGroup = 1;
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    for (auto _ : state) {
        Redraw(picture, 2);
        benchmark::DoNotOptimize(picture.constBits());
    }
    bench::KeepPicture(picture, "LoadGroupRedraw");
}
BENCHMARK(BM_LoadGroupRedraw)->Unit(benchmark::kMillisecond);

} // namespace
