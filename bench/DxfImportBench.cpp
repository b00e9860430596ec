// Importing a DXF drawing of 16000 lines on a grid (90 x 90 points 500 mm apart, each line from a point to
// its neighbour), the split pass included, into an empty structure; and the longest the program goes
// without letting its events through meanwhile ("max_event_gap_ms", from the start of the import to its end).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/UnitTable.h"
#include "exchange/DxfImport.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "platform/RunMonitor.h"

namespace {

using namespace veltrik;
using Clock = std::chrono::steady_clock;

constexpr int kPoints = 90;
constexpr int kLines = 16000;
constexpr double kSpacing = 500; // mm

class TGapMonitor : public IRunMonitor {
public:
    void Start() { FLast = Clock::now(); }
    void ProcessEvents() override { Pass(); }
    void Pass()
    {
        const auto now = Clock::now();
        MaxGap = std::max(MaxGap, std::chrono::duration<double, std::milli>(now - FLast).count());
        FLast = now;
    }
    double MaxGap = 0;

private:
    Clock::time_point FLast;
};

std::string GridDrawing()
{
    std::string s = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    char buf[256];
    int lines = 0;
    auto line = [&](int i1, int j1, int i2, int j2) {
        if (lines++ >= kLines)
            return;
        std::snprintf(buf, sizeof buf,
                      "  0\r\nLINE\r\n  8\r\nGrid\r\n 10\r\n%.1f\r\n 20\r\n%.1f\r\n 30\r\n0.0\r\n 11\r\n%.1f\r\n 21\r\n"
                      "%.1f\r\n 31\r\n0.0\r\n",
                      i1 * kSpacing, j1 * kSpacing, i2 * kSpacing, j2 * kSpacing);
        s += buf;
    };
    for (int j = 0; j < kPoints; ++j)
        for (int i = 0; i + 1 < kPoints; ++i)
            line(i, j, i + 1, j);
    for (int i = 0; i < kPoints; ++i)
        for (int j = 0; j + 1 < kPoints; ++j)
            line(i, j, i, j + 1);
    return s + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

void BM_DxfImportGrid(benchmark::State& state)
{
    const std::string file = (std::filesystem::temp_directory_path() / "veltrik-bench-grid.dxf").string();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << GridDrawing();
    }
    ResetUnitTable();
    SetDefaultUnits();
    UnitTable[1].Choice = 1; // mm
    UnitTable[1].Decimals = 0;
    LoadUnitLabels();
    TDxfImportHost host;
    host.ChooseLayers = [](TDxfLayerChoice&) { return true; };
    SetDxfImportHost(host);
    TGapMonitor monitor;
    IRunMonitor* previous = SetRunMonitor(&monitor);
    double maxGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetStructureModel();
        state.ResumeTiming();
        monitor.Start();
        const bool imported = ImportDxf(file);
        monitor.Pass();
        benchmark::DoNotOptimize(imported);
        if (!imported || BarCount != kLines)
            state.SkipWithError("the drawing was not imported whole");
        maxGap = std::max(maxGap, monitor.MaxGap);
        monitor.MaxGap = 0;
    }
    state.counters["max_event_gap_ms"] = maxGap;
    state.counters["nodes"] = NodeCount;
    state.counters["bars"] = BarCount;
    SetRunMonitor(previous);
    SetDxfImportHost({});
    ResetStructureModel();
    std::filesystem::remove(file);
}
BENCHMARK(BM_DxfImportGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
