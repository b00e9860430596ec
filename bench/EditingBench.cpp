// Snapping a mouse position and deleting every bar, on a model at the tables' capacity: 16000 nodes on a
// grid of 16000 bars, each with a line load and a point load that carry load descent.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "base/ViewLink.h"
#include "model/ModelBlockSettings.h"
#include "input/MouseSnapping.h"
#include "model/BarLoadTransfer.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/TableEditing.h"
#include "model/TableRemoval.h"

namespace {

using namespace veltrik;

constexpr int kColumns = 160;    // nodes per row; 100 rows
constexpr double kSpacing = 0.5; // m

// A front view of 0.01 m per pixel.
class TFrontView : public IViewLink {
public:
    TPoint2D ProjectToViewPlane(int, const TVector3& w) override { return {w.x, w.y}; }
    void ViewPlaneToScreen(int, const TPoint2D& p, TPoint& pixel) override
    {
        pixel = {static_cast<int32_t>(std::nearbyint(p.x / 0.01)) + 20,
                 1000 - static_cast<int32_t>(std::nearbyint(p.y / 0.01))};
    }
    void ScreenToViewPlane(int, const TPoint& pixel, TPoint2D& p) override
    {
        p = {(pixel.X - 20) * 0.01, (1000 - pixel.Y) * 0.01};
    }
};

TBarLoadItemData Item(char kind, double v1, double v2, double v3, double v4)
{
    TBarLoadItemData item{};
    item.Kind = kind;
    SetLoadValue(item, 1, v1);
    SetLoadValue(item, 2, v2);
    SetLoadValue(item, 3, v3);
    SetLoadValue(item, 4, v4);
    SetLoadValue(item, 5, 0);
    return item;
}

void BuildModel(bool selectAll)
{
    ResetStructureModel();
    for (int i = 0; i < MaxNodes; ++i)
        AddModelNode((i % kColumns) * kSpacing, (i / kColumns) * kSpacing, 0);
    // Horizontal bars along every row, then vertical bars up to the tables' capacity.
    for (int i = 1; i <= MaxNodes && BarCount < MaxBars; ++i)
        if (i % kColumns != 0) {
            int32_t b = 0;
            AddBar(i, i + 1, 0, b, false);
        }
    for (int i = 1; i + kColumns <= MaxNodes && BarCount < MaxBars; ++i) {
        int32_t b = 0;
        AddBar(i, i + kColumns, 0, b, false);
    }
    Tlastenklasse& store = AnalyseModel->LoadDescent();
    for (int32_t b = 1; b <= BarCount; ++b) {
        AppendToChain(BarTable[b]->LoadChain[0], Item('Y', 0, 0, -5, -5));
        AppendToChain(BarTable[b]->LoadChain[1], Item('p', 0.25, -1, 0, -10));
        BarTable[b]->Selected[0] = selectAll ? 1 : 0;
    }
    store.SyncBars(-1, -1, -1);
    store.SyncNodes(-1, -1, -1);
    for (int32_t b = 1; b <= BarCount; ++b)
        for (int32_t g = 1; g <= 2; ++g) {
            auto e = std::make_unique<TLastendaling>();
            e->SetCount(1);
            store.SetBarEntry(b, g, 1, std::move(e));
        }
}

void BM_SnapMousePoint(benchmark::State& state)
{
    TFrontView view;
    SetViewLink(&view);
    InitializeStructureModel();
    BuildModel(false);
    ModelViewState.ViewProjectionTypes[0] = 3;
    Instellingen->SnapDistance = 10;
    for (auto _ : state) {
        TSnapArgs a;
        a.Mouse = {20 + 4000, 1000 - 2500 + 3}; // near a bar in the middle, away from nodes
        SnapMousePoint(a);
        benchmark::DoNotOptimize(a.WorldPoint);
    }
    state.counters["bars"] = BarCount;
    ResetStructureModel();
    SetViewLink(nullptr);
}
BENCHMARK(BM_SnapMousePoint)->Unit(benchmark::kMillisecond);

void BM_DeleteSelectedBars(benchmark::State& state)
{
    InitializeStructureModel();
    for (auto _ : state) {
        state.PauseTiming();
        BuildModel(true);
        state.ResumeTiming();
        DeleteSelectedBars();
        benchmark::DoNotOptimize(BarCount);
    }
    ResetStructureModel();
}
BENCHMARK(BM_DeleteSelectedBars)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
