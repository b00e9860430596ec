// The DSTV export and import of a structure at the tables' capacity: 16000 nodes on a grid and 16000 bars,
// each bar a member of its own, in the three versions. The import reads the export's file into an empty
// structure.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

#include "exchange/dstv/DstvExport.h"
#include "exchange/dstv/DstvImport.h"
#include "model/BarGeometry.h"
#include "model/BarOrientation.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"

namespace {

using namespace veltrik;

constexpr int kColumns = 160;

void BuildModel()
{
    ResetStructureModel();
    MemberGroupCounter() = 0;
    for (int i = 0; i < MaxNodes; ++i)
        AddModelNode((i % kColumns) * 0.5, (i / kColumns) * 0.5, 0);
    int32_t b = 0;
    for (int i = 1; i <= MaxNodes && BarCount < MaxBars; ++i)
        if (i % kColumns != 0)
            AddBar(i, i + 1, 0, b, true);
    for (int i = 1; i + kColumns <= MaxNodes && BarCount < MaxBars; ++i)
        AddBar(i, i + kColumns, 0, b, true);
    // Each bar's orientation point as the model keeps it (DSTV-2000 writes it).
    for (int32_t bar = 1; bar <= BarCount; ++bar) {
        TBarRecord& r = *BarTable[bar];
        const TVector3 p = ComputeOrientationPoint(NodePoint(r.StartNode), NodePoint(r.EndNode), r.RotationAngle);
        r.OrientationPoint[0] = p.x;
        r.OrientationPoint[1] = p.y;
        r.OrientationPoint[2] = p.z;
    }
}

void BM_DstvExport(benchmark::State& state)
{
    BuildModel();
    const auto version = static_cast<TDstvVersion>(state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = version == TDstvVersion::StepSteel ? StepSteelFileText("model.stp")
                                 : version == TDstvVersion::Dstv99  ? Dstv99FileText("model.stp")
                                                                    : Dstv2000FileText("model.stp", "2026-12-15T00:00:00");
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    ResetStructureModel();
    MemberGroupCounter() = 0;
}
BENCHMARK(BM_DstvExport)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DstvImport(benchmark::State& state)
{
    BuildModel();
    const auto version = static_cast<TDstvVersion>(state.range(0));
    const std::string text = version == TDstvVersion::StepSteel ? StepSteelFileText("model.stp")
                             : version == TDstvVersion::Dstv99  ? Dstv99FileText("model.stp")
                                                                : Dstv2000FileText("model.stp", "2026-12-15T00:00:00");
    const std::string file = "dstv-import-bench.stp";
    std::ofstream(file, std::ios::binary) << text;
    for (auto _ : state) {
        state.PauseTiming();
        ResetStructureModel();
        MemberGroupCounter() = 0;
        state.ResumeTiming();
        ImportDstvFile(file, version);
    }
    state.counters["bars"] = static_cast<double>(BarCount);
    state.counters["nodes"] = static_cast<double>(NodeCount);
    std::remove(file.c_str());
    ResetStructureModel();
    MemberGroupCounter() = 0;
}
BENCHMARK(BM_DstvImport)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
