// Verifying the connection assignments after a geometry edit, on a model at the tables' capacity: 16000
// bars, 200 of whose nodes carry an assigned portal knee (column and beam), none of them changed by the
// edit.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "SectionBars.h"
#include "connections/library/TJointLibrary.h"
#include "connections/recognition/JointRecognisers.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TSectie.h"
#include "model/TableEditing.h"
#include "platform/Folders.h"
#include "platform/PreferenceFolder.h"

namespace {

using namespace veltrik;

constexpr int kKnees = 200;
constexpr double kKneeSpacing = 20; // m

using bench::SectionBar;

void BuildModel()
{
    ResetStructureModel();
    TJointLibrary& library = dynamic_cast<TJointLibrary&>(AnalyseModel->ConnectionLibrary());
    for (int i = 0; i < kKnees; ++i) {
        const double x = i * kKneeSpacing;
        const int32_t foot = AddModelNode(x, 0, 0), knee = AddModelNode(x, 4, 0), end = AddModelNode(x + 6, 4, 0);
        const int32_t column = SectionBar(foot, knee, shape::kIorH, {200, 200, 9, 15, 18});
        const int32_t beam = SectionBar(knee, end, shape::kIorH, {150, 300, 7.1, 10.7, 15});
        recognition::TJointOut joint;
        if (!recognition::TestNoeud22(knee, column, beam, joint))
            std::abort();
        const int32_t index = library.StoreProjectEntry("Knee " + std::to_string(i), "", joint.get());
        const uint32_t handle = ConnectionIdHandle(library.ProjectEntry(index)->GetId());
        SetReferenceAtNode(*BarTable[column], knee, handle);
        SetReferenceAtNode(*BarTable[beam], knee, handle);
    }
    // The rest of the tables: a line of nodes away from the knees, bars to the next and the next but one.
    const int32_t first = NodeCount + 1;
    while (NodeCount < MaxNodes)
        AddModelNode((NodeCount - first) * 0.5, -10, 0);
    for (int32_t step = 1; BarCount < MaxBars; ++step)
        for (int32_t n = first; n + step <= NodeCount && BarCount < MaxBars; ++n) {
            auto* bar = new TBarRecord();
            bar->StartNode = n;
            bar->EndNode = n + step;
            BarTable[++BarCount] = bar;
        }
}

void BM_RevalidateConnectionAssignments(benchmark::State& state)
{
    const std::string folder = MakeTempFolder("bench-connections-");
    PreferenceFolder = folder;
    const TConnectionLibraryFactory previous =
        SetConnectionLibraryFactory([] { return std::make_unique<TJointLibrary>(); });
    BuildModel();
    for (auto _ : state)
        RevalidateConnectionAssignments();
    // Every assignment must have survived: the benchmark times the check, not the clearing.
    int assigned = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        assigned += BarTable[b]->EndConnection != 0 || BarTable[b]->StartConnection != 0;
    state.counters["assigned bar ends"] = assigned;
    state.counters["bars"] = BarCount;
    ResetStructureModel();
    SetConnectionLibraryFactory(previous);
    PreferenceFolder.clear();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_RevalidateConnectionAssignments)->Unit(benchmark::kMillisecond);

} // namespace
