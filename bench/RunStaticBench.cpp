// The static run on the plane frame of the core benchmarks with 3 load groups and 10 combinations: from
// the fed core to the merged combination series, in first order (superposition) and in second order (each
// combination solved and iterated). The frame is held out of its plane at every node.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "PlaneFrameCore.h"
#include "analysis/TRekenhart.h"
#include "analysis/TResultaten.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "platform/Messages.h"

namespace {

using namespace veltrik;
using namespace veltrik::bench;

constexpr int kCombinations = 10;

std::unique_ptr<TRekenhart> FedCore(bool secondOrder)
{
    auto core = std::make_unique<TRekenhart>(kLoadCases, 0);
    FeedPlaneFrame(*core);
    // A plane frame: every node above the feet is held out of its plane (z, rx, ry), as it would be
    // braced; free, the 70 m posts would buckle sideways under their own floors in second order.
    for (int32_t n = kBays + 2; n <= core->NodeCount(); ++n)
        core->AddSupport(n, false, 0, 0, -1, -1, -1, 0, false);
    for (int32_t g = 0; g < kLoadCases; ++g) {
        TLayoutBelastingsGroep layout;
        layout.Name = "G" + std::to_string(g + 1);
        layout.CaseCount = 1;
        layout.FirstCase = layout.LastCase = g + 1;
        core->SetLoadGroupLayout(g, layout);
        TLayoutBelastingsGeval caseLayout;
        caseLayout.Name = layout.Name;
        caseLayout.LoadGroup = g;
        core->SetLoadCaseLayout(g + 1, caseLayout);
    }
    for (int k = 0; k < kCombinations; ++k) {
        TCombinatie c;
        c.Name = "C" + std::to_string(k + 1);
        c.MaxFactor[0] = 1.2 + 0.015 * k, c.PsiFactor[0] = 1.0;
        c.MaxFactor[1] = 1.5 - 0.1 * k, c.PsiFactor[1] = 1.0;
        c.MaxFactor[2] = k % 2 ? 1.5 : -1.5, c.PsiFactor[2] = 0.6;
        core->AddCombination(c);
    }
    core->SetSecondOrder(secondOrder);
    core->SetMaxIterations(8);
    core->SetNormalForceAccuracy(1e-6);
    core->OwnStatus().SetHidden();
    return core;
}

// One untimed run of the fed core, in seconds of CPU time (0 when it failed).
double TimedRun(bool SecondOrder)
{
    auto core = FedCore(SecondOrder);
    BarCount = core->ElementCount();
    NodeCount = core->NodeCount();
    const std::clock_t start = std::clock();
    const bool ok = core->RunStatic(false);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    ModelResults->CombinationResults().SetCount(0, true);
    return ok ? seconds : 0.0;
}

void BM_RunStatic(benchmark::State& state)
{
    const bool secondOrder = state.range(0) != 0;
    InitializeModelResults();
    TRecordingMessageUi ui;
    // Second order is measured against a first-order run of the same process right before it, so that the
    // ratio the goal names stands in the output.
    const double firstOrder = secondOrder ? TimedRun(false) : 0.0;
    double cpu = 0.0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto core = FedCore(secondOrder);
        BarCount = core->ElementCount();
        NodeCount = core->NodeCount();
        state.ResumeTiming();
        const std::clock_t start = std::clock();
        const bool ok = core->RunStatic(false);
        cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        ++runs;
        state.PauseTiming();
        if (!ok) {
            const std::string number = ui.Shown.empty() ? "none" : std::to_string(ui.Shown.front().Number);
            state.SkipWithError(("the run failed with message " + number).c_str());
            break;
        }
        ModelResults->CombinationResults().SetCount(0, true);
        core.reset();
        state.ResumeTiming();
    }
    state.counters["combinations"] = kCombinations;
    if (secondOrder && firstOrder > 0.0 && runs > 0) {
        state.counters["first_order_s"] = firstOrder;
        state.counters["second_to_first"] = cpu / runs / firstOrder;
    }
    BarCount = NodeCount = 0;
}
// Argument 0: first order; 1: second order.
BENCHMARK(BM_RunStatic)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RunStatic)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
