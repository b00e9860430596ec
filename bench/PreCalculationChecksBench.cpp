// The checks that precede every analysis, on a model at the tables' capacity without a fault: 16000
// nodes on a grid (0.5 m apart) joined by 16000 rigid bars, one node fixed, one point load per node.

#include <benchmark/benchmark.h>

#include "design/PreCalculationChecks.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace {

using namespace veltrik;

constexpr int kColumns = 160; // nodes per row; 100 rows
constexpr double kSpacing = 0.5; // m

void BuildModel()
{
    ResetStructureModel();
    for (int i = 0; i < MaxNodes; ++i)
        AddModelNode((i % kColumns) * kSpacing, (i / kColumns) * kSpacing, 0);
    auto addBar = [](int32_t a, int32_t b) {
        auto* bar = new TBarRecord();
        bar->StartNode = a;
        bar->EndNode = b;
        BarTable[++BarCount] = bar;
    };
    // Horizontal bars along every row, then vertical bars up to the tables' capacity.
    for (int32_t i = 1; i <= MaxNodes; ++i)
        if (i % kColumns != 0)
            addBar(i, i + 1);
    for (int32_t i = 1; i + kColumns <= MaxNodes && BarCount < MaxBars; ++i)
        addBar(i, i + kColumns);
    for (int k = 0; k < 6; ++k)
        NodeTable[1]->Support[k] = SupportRestrained;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        TNodeLoadItemData item{};
        item.Kind = 'p';
        AppendToChain(NodeTable[n]->LoadChain[0], item);
    }
}

void BM_RunPreCalculationChecks(benchmark::State& state)
{
    BuildModel();
    TRecordingMessageUi messages;
    for (auto _ : state) {
        const bool ok = RunPreCalculationChecks(true);
        if (!ok || !messages.Shown.empty())
            state.SkipWithError("the model was refused");
        benchmark::DoNotOptimize(ok);
    }
    state.counters["nodes"] = NodeCount;
    state.counters["bars"] = BarCount;
    FreeModelTables();
}
BENCHMARK(BM_RunPreCalculationChecks)->Unit(benchmark::kMillisecond);

} // namespace
