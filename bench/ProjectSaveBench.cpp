// Saving the largest model through the Save command, backup and all: the plain project file (written
// with results) and the packed one (a wrapped ZIP archive with the picture). The file lies in a private
// temporary folder, so the figures include the flushes to the disk that every save makes.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "LargeModel.h"
#include "analysis/ResultsState.h"
#include "files/SaveCommands.h"
#include "model/FileState.h"
#include "model/StructureModel.h"
#include "platform/Folders.h"
#include "platform/PreferenceFolder.h"
#include "project/TGeometryCollection.h"

using namespace veltrik;

namespace {

const std::string& ProjectFolder()
{
    static const std::string folder = MakeTempFolder("bench-save-");
    return folder;
}

void SaveLargeProject(benchmark::State& state, bool packed)
{
    bench::TSilentUi ui;
    IMessageUi* previous = SetMessageUi(&ui);
    PreferenceFolder = ProjectFolder();
    InitializeStructureModel();
    InitProjectStructures();
    bench::BuildLargeModel();
    ResultsAvailable = !packed;
    CurrentFileName = ProjectFolder() + (packed ? "packed.hqx" : "plain.hqx");
    HasFileName = true;
    WriteProjectFile(CurrentFileName, !packed);
    for (auto _ : state) {
        if (!SaveProject(!packed))
            state.SkipWithError("the save failed");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(CurrentFileName));
    ResultsAvailable = false;
    FreeProjectStructures();
    FinalizeStructureModel();
    ClearPreferenceFolder();
    SetMessageUi(previous);
}

void BM_SavePlainProject(benchmark::State& state)
{
    SaveLargeProject(state, false);
}
BENCHMARK(BM_SavePlainProject)->Unit(benchmark::kMillisecond);

void BM_SavePackedProject(benchmark::State& state)
{
    SaveLargeProject(state, true);
}
BENCHMARK(BM_SavePackedProject)->Unit(benchmark::kMillisecond);

} // namespace
