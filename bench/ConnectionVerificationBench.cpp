// The moment tab of the node verification window: 200 assigned portal knees checked against 50 ultimate
// combinations. The rows are built once when the window opens (the model cannot change while it is
// shown); every paint draws the kept rows. Both steps are measured.

#include <benchmark/benchmark.h>

#include <memory>

#include "SectionBars.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "connections/library/TJointLibrary.h"
#include "connections/link/VerificationTables.h"
#include "connections/recognition/JointRecognisers.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TSectie.h"
#include "model/TableEditing.h"
#include "platform/Folders.h"
#include "platform/PreferenceFolder.h"
#include "platform/RecordingCanvas.h"

namespace {

using namespace veltrik;

constexpr int kKnees = 200;
constexpr int kCombinations = 50;

int32_t KneeBar(int32_t a, int32_t b, std::initializer_list<double> dims)
{
    return bench::SectionBar(a, b, shape::kIorH, dims);
}

void BuildModel()
{
    ResetStructureModel();
    TJointLibrary& library = dynamic_cast<TJointLibrary&>(AnalyseModel->ConnectionLibrary());
    for (int i = 0; i < kKnees; ++i) {
        const double x = i * 20.0;
        const int32_t foot = AddModelNode(x, 0, 0), knee = AddModelNode(x, 4, 0), end = AddModelNode(x + 6, 4, 0);
        const int32_t column = KneeBar(foot, knee, {200, 200, 9, 15, 18});
        const int32_t beam = KneeBar(knee, end, {150, 300, 7.1, 10.7, 15});
        recognition::TJointOut joint;
        if (!recognition::TestNoeud22(knee, column, beam, joint))
            std::abort();
        for (int c = 0; c < joint->ConnectionCount(); ++c) {
            TConnexion& con = *joint->GetConnection(c);
            con.SetMRdPositive(150);
            con.SetMRdNegative(-150);
            con.SetVRdPositive(100);
            con.SetVRdNegative(-100);
            con.SetNRdPositive(1000);
            con.SetNRdNegative(-1000);
        }
        const int32_t index = library.StoreProjectEntry("N" + std::to_string(i + 1), "", joint.get());
        const uint32_t handle = ConnectionIdHandle(library.ProjectEntry(index)->GetId());
        SetReferenceAtNode(*BarTable[column], knee, handle);
        SetReferenceAtNode(*BarTable[beam], knee, handle);
    }
    ModelResults = std::make_shared<TResultaten>();
    CurrentCombinaties->StaticCombinations.clear();
    ModelResults->CombinationResults().SetCount(kCombinations, true);
    for (int k = 0; k < kCombinations; ++k) {
        const std::string name = "ULS " + std::to_string(k + 1);
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = name;
        c->Kind = ckUltimate;
        CurrentCombinaties->StaticCombinations.push_back(std::move(c));
        auto series = std::make_unique<TResultatenReeks>(name, false);
        series->SetBarCount(BarCount);
        for (int32_t b = 1; b <= BarCount; ++b) {
            auto r = std::make_unique<TResultatenStaaf>();
            for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s) {
                r->Set(brqN, s, -10.0 - k);
                r->Set(brqMy, s, 30.0 + k);
                r->Set(brqVz, s, 10.0 + 0.1 * k);
            }
            series->SetBar(b, std::move(r));
        }
        ModelResults->CombinationResults().SetSeries(k + 1, std::move(series));
    }
}

struct TSetUp {
    TSetUp()
    {
        PreferenceFolder = MakeTempFolder("bench-verification-");
        Previous = SetConnectionLibraryFactory([] { return std::make_unique<TJointLibrary>(); });
        BuildModel();
    }
    TConnectionLibraryFactory Previous;
};

TSetUp& Model()
{
    static TSetUp setUp;
    return setUp;
}

void BM_BuildMomentRows(benchmark::State& state)
{
    Model();
    for (auto _ : state) {
        auto rows = BuildVerificationRows(TVerificationTable::Moment);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_BuildMomentRows)->Unit(benchmark::kMillisecond);

void BM_PaintMomentTab(benchmark::State& state)
{
    Model();
    const auto rows = BuildVerificationRows(TVerificationTable::Moment);
    if (rows.size() != kKnees)
        std::abort();
    TRecordingCanvas canvas;
    for (auto _ : state) {
        canvas.Clear();
        TTableDrawing d;
        d.Canvas = &canvas;
        d.Width = 718;
        d.Height = VerificationTableHeight(TVerificationTable::Moment, 1.0);
        benchmark::DoNotOptimize(DrawVerificationTable(TVerificationTable::Moment, rows, d));
    }
}
BENCHMARK(BM_PaintMomentTab)->Unit(benchmark::kMillisecond);

} // namespace
