// The multi-structure project on the largest model (16000 nodes and 16000 bars with their loads): switching
// the live structure between two such structures of a project of 20, and the structure check of one of
// them. A switch should stay under 100 ms, the check under 1 s.

#include <benchmark/benchmark.h>

#include "LargeModel.h"
#include "model/StructureModel.h"
#include "project/TControleerStructuur.h"
#include "project/TGeometryCollection.h"

using namespace veltrik;

namespace {

void BM_SwitchBetweenLargeStructures(benchmark::State& state)
{
    bench::TSilentUi ui;
    IMessageUi* previous = SetMessageUi(&ui);
    InitializeStructureModel();
    InitProjectStructures();
    TGeometryCollection& project = GetGeometryCollection();
    bench::BuildLargeModel();
    project.AddStructure(DefaultStructureName(2));
    bench::BuildLargeModel();
    for (int32_t i = 3; i <= MaxStructures; ++i)
        project.AppendStructure(DefaultStructureName(i));
    int32_t target = 1;
    for (auto _ : state) {
        project.SwitchTo(target, false);
        target = 3 - target;
    }
    state.counters["nodes"] = NodeCount;
    state.counters["structures"] = project.Count();
    FreeProjectStructures();
    FinalizeStructureModel();
    SetMessageUi(previous);
}
BENCHMARK(BM_SwitchBetweenLargeStructures)->Unit(benchmark::kMillisecond);

// The check of the live structure; with Faults every hundredth bar skips a node, which then lies on it.
void CheckLargeStructure(benchmark::State& state, bool Faults)
{
    bench::TSilentUi ui;
    IMessageUi* previous = SetMessageUi(&ui);
    InitializeStructureModel();
    InitProjectStructures();
    TGeometryCollection& project = GetGeometryCollection();
    bench::BuildLargeModel();
    if (Faults)
        for (int32_t b = 1; b + 1 < BarCount; b += 100)
            BarTable[b]->EndNode = b + 2;
    TControleerStructuur check(project.ActiveGeometry());
    for (auto _ : state) {
        check.Clear();
        benchmark::DoNotOptimize(check.Check());
    }
    state.counters["markers"] = check.MarkerCount();
    FreeProjectStructures();
    FinalizeStructureModel();
    SetMessageUi(previous);
}

void BM_CheckLargeStructure(benchmark::State& state)
{
    CheckLargeStructure(state, false);
}
BENCHMARK(BM_CheckLargeStructure)->Unit(benchmark::kMillisecond);

void BM_CheckLargeStructureWithFaults(benchmark::State& state)
{
    CheckLargeStructure(state, true);
}
BENCHMARK(BM_CheckLargeStructureWithFaults)->Unit(benchmark::kMillisecond);

// A repeated check, as every paint of the live window makes one: the markers are re-validated first.
void BM_RecheckLargeStructureWithFaults(benchmark::State& state)
{
    bench::TSilentUi ui;
    IMessageUi* previous = SetMessageUi(&ui);
    InitializeStructureModel();
    InitProjectStructures();
    TGeometryCollection& project = GetGeometryCollection();
    bench::BuildLargeModel();
    for (int32_t b = 1; b + 1 < BarCount; b += 100)
        BarTable[b]->EndNode = b + 2;
    TControleerStructuur check(project.ActiveGeometry());
    check.Check();
    for (auto _ : state)
        benchmark::DoNotOptimize(check.Check());
    state.counters["markers"] = check.MarkerCount();
    FreeProjectStructures();
    FinalizeStructureModel();
    SetMessageUi(previous);
}
BENCHMARK(BM_RecheckLargeStructureWithFaults)->Unit(benchmark::kMillisecond);

} // namespace
