// Writing and reading the model block of a structure at the capacity of the tables: 16000 nodes and
// 16000 bars, every node with a point load and every bar with two line loads.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "LargeModel.h"
#include "base/BlockFile.h"
#include "files/ModelBlock.h"
#include "platform/Folders.h"

using namespace veltrik;

namespace {

using bench::BuildLargeModel;
using bench::TSilentUi;

const std::string& BlockPath()
{
    static const std::string path = MakeTempFolder("bench-model-") + "large.tv3";
    return path;
}

void BM_WriteModelBlock(benchmark::State& state)
{
    TSilentUi ui;
    IMessageUi* previous = SetMessageUi(&ui);
    BuildLargeModel();
    for (auto _ : state) {
        BlockFile f;
        f.OpenWrite(BlockPath());
        WriteModelBlock(f, false, true);
        f.Close();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(BlockPath()));
    SetMessageUi(previous);
}
BENCHMARK(BM_WriteModelBlock)->Unit(benchmark::kMillisecond);

void BM_ReadModelBlock(benchmark::State& state)
{
    TSilentUi ui;
    IMessageUi* previous = SetMessageUi(&ui);
    BuildLargeModel();
    {
        BlockFile f;
        f.OpenWrite(BlockPath());
        WriteModelBlock(f, false, true);
    }
    for (auto _ : state) {
        BlockFile f;
        f.OpenRead(BlockPath());
        if (ReadModelBlock(f) != TModelBlockStatus::Read)
            state.SkipWithError("the block did not read");
    }
    state.counters["nodes"] = NodeCount;
    state.counters["bars"] = BarCount;
    SetMessageUi(previous);
    FreeModelTables();
}
BENCHMARK(BM_ReadModelBlock)->Unit(benchmark::kMillisecond);

} // namespace
