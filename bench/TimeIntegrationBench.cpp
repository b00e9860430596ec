// The time integration of the dynamic portal as the example holds it (two 4 m HEA 200 columns on fixed
// feet, a 6 m IPE 300 beam, the frame's weight its mass, 10 kN along x at the left head) with its six modes
// and its two dynamic combinations: "Ramp", the load raised in 1000 steps over 0.8 s and held to 1.6 s, and
// "Sudden", the load at once and held to 1.6 s. Both histories over 1.6 s at 0.0001 s (16 000 steps) and at
// 0.00005 s (32 000 steps): the run's time grows with the steps, not with their square. Feeding the frame
// and its modal analysis are outside the measured time.

#include <benchmark/benchmark.h>

#include <memory>

#include "PlaneFrameCore.h"
#include "analysis/TRekenhart.h"
#include "analysis/TResultaten.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "model/TCombinatie.h"
#include "platform/Messages.h"

namespace {

using namespace veltrik;
using namespace veltrik::bench;

constexpr double kDuration = 1.6, kRamp = 0.8;

std::unique_ptr<TRekenhart> ModalPortal()
{
    auto core = std::make_unique<TRekenhart>(1, 0);
    core->SetDynamic(true);
    core->SetTimeIntegrationFollows(true);
    core->AddNode(0, 0, 0, 0);
    core->AddNode(0, 4, 0, 0);
    core->AddNode(6, 4, 0, 0);
    core->AddNode(6, 0, 0, 0);
    AddBar(*core, 1, 2, Section(5.38e-3, 3.692e-5));
    AddBar(*core, 4, 3, Section(5.38e-3, 3.692e-5));
    AddBar(*core, 2, 3, Section(5.381e-3, 8.356e-5));
    for (int32_t foot : {1, 4})
        core->AddSupport(foot, false, -1, -1, -1, -1, -1, -1, false);
    for (int32_t head : {2, 3}) // a plane frame: the heads held out of its plane
        core->AddSupport(head, false, 0, 0, -1, -1, -1, 0, false);
    core->AddNodeForce(2, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0);
    TLayoutBelastingsGroep group;
    group.Name = "Sideways";
    group.CaseCount = 1;
    group.FirstCase = group.LastCase = 1;
    core->SetLoadGroupLayout(1, group);
    TLayoutBelastingsGeval loadCase;
    loadCase.Name = group.Name;
    loadCase.LoadGroup = 1;
    core->SetLoadCaseLayout(1, loadCase);
    core->OwnStatus().SetHidden();
    if (!core->RunModal(6, 40, 1e-6))
        return nullptr;
    TCombinatie ramp, sudden;
    for (TCombinatie* c : {&ramp, &sudden}) {
        TCombinaties::ResetCombination(*c);
        c->Kind = ckDynamic;
    }
    ramp.Name = "Ramp";
    constexpr int kSteps = 1000;
    for (int i = 0; i <= kSteps; ++i)
        ramp.DynamicCoefficients[1].AddInterval(static_cast<double>(i) / kSteps, kRamp / (kSteps + 1),
                                                kRamp * i / (kSteps + 1));
    ramp.DynamicCoefficients[1].AddInterval(1.0, kDuration - kRamp, kRamp);
    sudden.Name = "Sudden";
    sudden.DynamicCoefficients[1].AddInterval(1.0, kDuration, 0.0);
    core->AddDynamicCombination(ramp);
    core->AddDynamicCombination(sudden);
    return core;
}

// Arg: the time step in units of 0.00001 s.
void BM_DynamicPortalHistories(benchmark::State& state)
{
    TRecordingMessageUi ui; // the run's messages are not shown
    const double step = state.range(0) * 1e-5;
    int32_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        InitializeModelResults().Clear(ClearResults, true, true, true);
        BarCount = 3;
        NodeCount = 4;
        auto core = ModalPortal();
        if (!core) {
            state.SkipWithError("the modal analysis failed");
            break;
        }
        state.ResumeTiming();
        if (!core->RunTimeIntegration(kDuration, step))
            state.SkipWithError("the time integration failed");
        steps = core->TimeStepCount();
        state.PauseTiming();
        core.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
    InitializeModelResults().Clear(ClearResults, true, true, true);
    BarCount = NodeCount = 0;
}
BENCHMARK(BM_DynamicPortalHistories)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
