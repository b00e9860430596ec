// The solid views on the largest model (16000 bars, every one an IPE 300): the rendered view of window 1
// (shaded faces into its bitmap) and the hidden-line drawing, each a full redraw into an off-screen picture
// the size of a full-HD window, in the free 3D view.

#include <benchmark/benchmark.h>

#include <QImage>

#include "StructureViewFixture.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/TInstellingen.h"
#include "views/TRendering.h"

namespace {

using namespace veltrik;
using bench::kPictureHeight;
using bench::kPictureWidth;

void SetUpSolidModel()
{
    bench::SetUpLargeModelViews(1);
    // IPE 300 on every bar: b 150, h 300, tw 7.1, tf 10.7, r 15.
    TFixedSectionRecord ipe{};
    byteimage::Put<TFixedSectionRecord::kSize, int16_t>(ipe.Bytes, TFixedSectionRecord::kShape, 4);
    const double dims[] = {150, 300, 7.1, 10.7, 15};
    for (int k = 1; k <= 5; ++k)
        SetRecordDimension(ipe, k, dims[k - 1]);
    byteimage::PutShortString(ipe.Bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength, "IPE 300");
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Section = ipe;
    SetViewAngles(1, 30, 15);
    SetUpViewTransform(1);
    ModelViewState.DisplayOptions[3 * doFullDrawing] = 1;
    bench::FitView1();
}

void BM_RenderedView(benchmark::State& state)
{
    SetUpSolidModel();
    Instellingen->DrawHiddenLines = 1;
    Instellingen->SetRenderedView(1);
    QImage lines(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QImage shaded(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    auto redraw = [&] {
        shaded.fill(Qt::white);
        TRenderBitmap bits{shaded.width(), shaded.height(), shaded.bytesPerLine() / 4,
                           reinterpret_cast<uint32_t*>(shaded.bits())};
        TRendering renderer;
        renderer.SetBitmap(&bits);
        renderer.SetLightDirection({20, 30, 10});
        ActiveRendering = &renderer;
        bench::Redraw(lines);
        ActiveRendering = nullptr;
    };
    // The window's first picture also pays for the first touch of its memory; the figure is a redraw.
    redraw();
    for (auto _ : state) {
        redraw();
        benchmark::DoNotOptimize(shaded.constBits());
    }
    Instellingen->SetRenderedView(0);
    bench::KeepPicture(shaded, "RenderedView");
}
BENCHMARK(BM_RenderedView)->Unit(benchmark::kMillisecond);

void BM_HiddenLineView(benchmark::State& state)
{
    SetUpSolidModel();
    Instellingen->DrawHiddenLines = 0;
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    bench::Redraw(picture); // as above: the figure is a redraw
    for (auto _ : state) {
        bench::Redraw(picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    Instellingen->DrawHiddenLines = 1;
    bench::KeepPicture(picture, "HiddenLineView");
}
BENCHMARK(BM_HiddenLineView)->Unit(benchmark::kMillisecond);

// For comparison: the same redraw with the sections not drawn (bars as lines).
void BM_LineView(benchmark::State& state)
{
    SetUpSolidModel();
    ModelViewState.DisplayOptions[3 * doFullDrawing] = 0;
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        bench::Redraw(picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_LineView)->Unit(benchmark::kMillisecond);

} // namespace
