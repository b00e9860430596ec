// The structure views on the largest model (16000 nodes, 16000 bars): a full redraw of view 1 into an
// off-screen picture the size of a full-HD window, zooming, panning and turning with their re-projection
// and redraw, and a click pick. Qt runs on the offscreen platform; the application object is made once.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include "StructureViewFixture.h"
#include "platform/forms/QtCanvas.h"
#include "views/Picking.h"

namespace {

using namespace veltrik;
using bench::KeepPicture;
using bench::Redraw;
constexpr int kWidth = bench::kViewWidth, kHeight = bench::kViewHeight;

// The large model, view 1 as a front view (or the free view) fitted into the window.
void SetUpViews(int Type, bool NodeNumbers)
{
    bench::SetUpLargeModelViews(Type);
    ModelViewState.DisplayOptions[3 * doNodeNumbers] = NodeNumbers ? 1 : 0;
    ModelViewState.DisplayOptions[3 * doSupports] = 1;
    ModelViewState.DisplayOptions[3 * doHinges] = 1;
    bench::FitView1();
}

void BM_RedrawView1(benchmark::State& state)
{
    SetUpViews(3, state.range(0) != 0);
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    for (auto _ : state) {
        Redraw(picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    KeepPicture(picture, QString("RedrawView1_%1").arg(state.range(0)));
}
BENCHMARK(BM_RedrawView1)->Arg(0)->Arg(1)->ArgName("node_numbers")->Unit(benchmark::kMillisecond);

void BM_ZoomAndRedraw(benchmark::State& state)
{
    SetUpViews(3, false);
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    bool in = true;
    for (auto _ : state) {
        if (in)
            ZoomIn();
        else
            ZoomOut();
        in = !in;
        Redraw(picture);
    }
}
BENCHMARK(BM_ZoomAndRedraw)->Unit(benchmark::kMillisecond);

void BM_PanAndRedraw(benchmark::State& state)
{
    SetUpViews(3, false);
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    int32_t step = 10;
    for (auto _ : state) {
        PanView({step, 0});
        step = -step;
        Redraw(picture);
    }
}
BENCHMARK(BM_PanAndRedraw)->Unit(benchmark::kMillisecond);

void BM_TurnAndRedraw(benchmark::State& state)
{
    SetUpViews(1, false);
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    int32_t position = 200;
    for (auto _ : state) {
        ApplyViewRotationScroll(1, position);
        position = position == 200 ? 201 : 200;
        Redraw(picture);
    }
}
BENCHMARK(BM_TurnAndRedraw)->Unit(benchmark::kMillisecond);

// The canvas alone: the 16000 node numbers of the large frame written at the places of its nodes, in the
// font and colour the views use, as measuring and then writing each.
void BM_NumberLabels(benchmark::State& state)
{
    SetUpViews(3, true);
    QImage picture(kWidth - 15, kHeight - 15, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        TQtCanvas canvas(painter);
        canvas.SetBackgroundMode(TBackgroundMode::Transparent);
        canvas.SetFontName("Arial");
        canvas.SetFontSize(-10);
        canvas.SetFontColor(clBlack);
        for (int32_t n = 1; n <= NodeCount; ++n) {
            const std::string label = std::to_string(n);
            const int32_t x = NodeTable[n]->ScreenPoint[0][0], y = NodeTable[n]->ScreenPoint[0][1];
            canvas.TextOut(x - canvas.TextExtent(label).Cx, y, label, TTextAnchor::Baseline);
        }
    }
    KeepPicture(picture, "NumberLabels");
}
BENCHMARK(BM_NumberLabels)->Unit(benchmark::kMillisecond);

void BM_ClickPick(benchmark::State& state)
{
    SetUpViews(3, false);
    // Half-way along bar 8000, away from its nodes.
    const TBarRecord* b = BarTable[8000];
    const TPoint s{NodeTable[b->StartNode]->ScreenPoint[0][0], NodeTable[b->StartNode]->ScreenPoint[0][1]};
    const TPoint e{NodeTable[b->EndNode]->ScreenPoint[0][0], NodeTable[b->EndNode]->ScreenPoint[0][1]};
    const TPoint at{(s.X + e.X) / 2, (s.Y + e.Y) / 2};
    for (auto _ : state) {
        int32_t node = 0, bar = 0;
        PickAndSelect(node, bar, true, false, false, at, at);
        benchmark::DoNotOptimize(bar);
    }
}
BENCHMARK(BM_ClickPick)->Unit(benchmark::kMicrosecond);

} // namespace
