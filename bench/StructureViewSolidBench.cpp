// The solid views on the largest model (16000 bars, every one an IPE 300): the rendered view of window 1
// (shaded faces into its bitmap) and the hidden-line drawing, each a full redraw into an off-screen picture
// the size of a full-HD window, in the free 3D view.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "LargeModel.h"
#include "base/DrawingDevice.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/StructureModel.h"
#include "model/TInstellingen.h"
#include "platform/forms/QtCanvas.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/SupportSymbols.h"
#include "views/TRendering.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"

namespace {

using namespace veltrik;

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

constexpr int kWidth = 1920, kHeight = 1080;

void SetUpSolidModel()
{
    Application();
    bench::BuildLargeModel();
    InitializeStructureModel();
    ResetProgramWindows();
    SetViewDefaults();
    InstallViewLink();
    RegisterSymbolPictures();
    StartDrawingDevice();
    // IPE 300 on every bar: b 150, h 300, tw 7.1, tf 10.7, r 15.
    TFixedSectionRecord ipe{};
    byteimage::Put<TFixedSectionRecord::kSize, int16_t>(ipe.Bytes, TFixedSectionRecord::kShape, 4);
    const double dims[] = {150, 300, 7.1, 10.7, 15};
    for (int k = 1; k <= 5; ++k)
        SetRecordDimension(ipe, k, dims[k - 1]);
    byteimage::PutShortString(ipe.Bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength, "IPE 300");
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Section = ipe;
    WindowRects[1] = WindowRects[2] = WindowRects[3] = {0, 0, kWidth, kHeight};
    CurrentView = 1;
    SetViewProjectionType(1, 1);
    SetViewAngles(1, 30, 15);
    SetUpViewTransform(1);
    ModelViewState.DisplayOptions[3 * doFullDrawing] = 1;
    ZoomAll(1, false, 1);
    ZoomToFit(1, false, 1);
}

void Redraw(QImage& picture)
{
    picture.fill(Qt::white);
    QPainter painter(&picture);
    TQtCanvas canvas(painter);
    DevSetCanvas(&canvas);
    TStructureViewPass pass;
    pass.Rect = {0, 0, kWidth, kHeight};
    DrawStructureView(pass);
    DeviceCanvas = nullptr;
}

void BM_RenderedView(benchmark::State& state)
{
    SetUpSolidModel();
    Instellingen->DrawHiddenLines = 1;
    Instellingen->SetRenderedView(1);
    QImage lines(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    QImage shaded(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    for (auto _ : state) {
        shaded.fill(Qt::white);
        TRenderBitmap bits{shaded.width(), shaded.height(), shaded.bytesPerLine() / 4,
                           reinterpret_cast<uint32_t*>(shaded.bits())};
        TRendering renderer;
        renderer.SetBitmap(&bits);
        renderer.SetLightDirection({20, 30, 10});
        ActiveRendering = &renderer;
        Redraw(lines);
        ActiveRendering = nullptr;
        benchmark::DoNotOptimize(shaded.constBits());
    }
    Instellingen->SetRenderedView(0);
}
BENCHMARK(BM_RenderedView)->Unit(benchmark::kMillisecond);

void BM_HiddenLineView(benchmark::State& state)
{
    SetUpSolidModel();
    Instellingen->DrawHiddenLines = 0;
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    for (auto _ : state) {
        Redraw(picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    Instellingen->DrawHiddenLines = 1;
}
BENCHMARK(BM_HiddenLineView)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// For comparison: the same redraw with the sections not drawn (bars as lines).
void BM_LineView(benchmark::State& state)
{
    SetUpSolidModel();
    ModelViewState.DisplayOptions[3 * doFullDrawing] = 0;
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    for (auto _ : state) {
        Redraw(picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_LineView)->Unit(benchmark::kMillisecond);

} // namespace
