// Writing and reading the model block of a structure at the capacity of the tables: 16000 nodes and
// 16000 bars, every node with a point load and every bar with two line loads.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "base/BlockFile.h"
#include "base/Real48.h"
#include "files/ModelBlock.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

using namespace veltrik;

namespace {

// Messages of the read go nowhere: the benchmark measures the block, not the message layer.
class TSilentUi : public IMessageUi {
public:
    int Show(const TMessageRequest&) override { return mrOk; }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
};

void BuildLargeModel()
{
    FreeModelTables();
    ResetNationalCodeDefaults();
    ResetModelBlockSettings();
    Instellingen = std::make_unique<TInstellingen>();
    constexpr int32_t kColumns = 160; // a grid of 160 x 100 nodes in the X-Y plane
    for (int32_t i = 0; i < MaxNodes; ++i) {
        auto* n = new TNodeRecord();
        n->X = 3.0 * (i % kColumns);
        n->Y = 2.5 * (i / kColumns);
        TNodeLoadItemData load{};
        load.Kind = 'p';
        load.ValueY = DoubleToReal48(-10.0 - i % 7);
        AppendToChain(n->LoadChain[i % 5], load);
        NodeTable[++NodeCount] = n;
    }
    for (int32_t i = 1; i <= MaxBars; ++i) {
        auto* b = new TBarRecord();
        b->StartNode = i;
        b->EndNode = i % MaxNodes + 1;
        for (int g : {0, 1}) {
            TBarLoadItemData load{};
            load.Kind = 'z';
            load.Value1 = DoubleToReal48(-2.0 * (g + 1));
            load.Value3 = load.Value1;
            AppendToChain(b->LoadChain[g], load);
        }
        BarTable[++BarCount] = b;
    }
}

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
