// The modal analysis of the plane frame of the calculation-core benchmarks (15 201 nodes, 15 580 bars):
// RunModal for 10 modes (18 iteration vectors) with the parameter dialog's defaults (10 iterations,
// accuracy 0.1) and with a tight accuracy, including the storage of the mode series with section forces
// and reactions. Feeding the frame is outside the measured time.

#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/TRekenhart.h"
#include "analysis/TResultaten.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"
#include "PlaneFrameCore.h"

namespace {

using namespace veltrik;
using namespace veltrik::bench;

void BM_RunModalPlaneFrame(benchmark::State& state)
{
    TRecordingMessageUi ui; // the run's messages are not shown
    InitializeModelResults();
    const double accuracy = state.range(0) == 0 ? 0.1 : 1e-4;
    double lowest = 0, tenth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ModelResults->Clear(ClearResults, true, true, true);
        auto core = std::make_unique<TRekenhart>(kLoadCases, 0);
        core->SetDynamic(true);
        FeedPlaneFrame(*core);
        BarCount = core->ElementCount();
        NodeCount = core->NodeCount();
        state.ResumeTiming();
        if (!core->RunModal(10, 10, accuracy))
            state.SkipWithError("the modal analysis failed");
        lowest = core->GetModeFrequency(1);
        tenth = core->GetModeFrequency(10);
        state.PauseTiming();
        core.reset();
        state.ResumeTiming();
    }
    state.counters["f1_Hz"] = lowest;
    state.counters["f10_Hz"] = tenth;
    ModelResults->Clear(ClearResults, true, true, true);
    BarCount = NodeCount = 0;
}
BENCHMARK(BM_RunModalPlaneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
