// Building the element stiffness matrices and line-load vectors of a model of 100 000 frame bars, as the
// calculation core does at every assembly.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "analysis/TKnoop.h"
#include "analysis/TRaamwerkStaaf.h"

namespace {

using namespace veltrik;

constexpr int kBars = 100000;

struct TModel {
    std::vector<TKnoop> Nodes;
    std::vector<std::unique_ptr<TRaamwerkStaaf>> Bars;

    TModel()
    {
        // A grid of skew bars; every fourth one tapered.
        Nodes.resize(kBars + 1);
        for (int i = 0; i <= kBars; ++i) {
            Nodes[i].X = 3.0 * (i % 100);
            Nodes[i].Y = 0.7 * (i / 100 % 10) + 0.4 * (i % 3);
            Nodes[i].Z = 2.5 * (i / 1000) + 0.3 * (i % 7);
        }
        Bars.reserve(kBars);
        for (int i = 0; i < kBars; ++i) {
            const double taper = i % 4 == 0 ? 1.8 : 1.0;
            Bars.push_back(std::make_unique<TRaamwerkStaaf>(&Nodes[i], &Nodes[i + 1], TVec3{}, 0.1 * (i % 5), 0.0, 0.0,
                                                            0.01, 0.01 * taper, 2e-4, 2e-4 * taper, 5e-5, 5e-5 * taper,
                                                            1e-6, 1e-6, 2.1e8, 8.1e7, 1.2e-5, 7.85, 1e-3, 1e-3, 1e-3,
                                                            1e-3, 4e-4, 4e-4, 4e-4, 4e-4, 2));
        }
    }
};

TModel& Model()
{
    static TModel model; // built on first use, inside the benchmark run
    return model;
}

void BM_StiffnessMatrices(benchmark::State& state)
{
    TModel& model = Model();
    for (auto _ : state)
        for (auto& bar : model.Bars)
            benchmark::DoNotOptimize(bar->StiffnessMatrix(true).At(1, 1));
    state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_StiffnessMatrices)->Unit(benchmark::kMillisecond);

void BM_UniformLineLoadVectors(benchmark::State& state)
{
    TModel& model = Model();
    TLineLoadValues load;
    load.QyStart = load.QyEnd = -12.0;
    TEndVector end;
    for (auto _ : state)
        for (auto& bar : model.Bars) {
            bar->ClearLoadCase(1);
            bar->LineLoadVector(1, 1, load, end);
            benchmark::DoNotOptimize(end[1]);
        }
    state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_UniformLineLoadVectors)->Unit(benchmark::kMillisecond);

void BM_StiffnessAndLoadVector(benchmark::State& state)
{
    TModel& model = Model();
    TLineLoadValues load;
    load.StartOffset = 0.5;
    load.EndOffset = 0.25;
    load.QyStart = -8.0;
    load.QyEnd = -14.0;
    TEndVector end;
    for (auto _ : state)
        for (auto& bar : model.Bars) {
            benchmark::DoNotOptimize(bar->StiffnessMatrix(true).At(1, 1));
            bar->ClearLoadCase(1);
            bar->LineLoadVector(1, 1, load, end);
            benchmark::DoNotOptimize(end[1]);
        }
    state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_StiffnessAndLoadVector)->Unit(benchmark::kMillisecond);

} // namespace
