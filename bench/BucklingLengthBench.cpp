// The buckling-length run over a plane frame of 10 bays by 10 storeys (bays 6 m, storeys 3.5 m, fixed
// bases), each member in four bars: 210 members, one first-order analysis of the whole frame each.

#include <benchmark/benchmark.h>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/Real48.h"
#include "design/BucklingLengthRun.h"
#include "design/TBendingLength.h"
#include "mainwindow/AnalysisDriver.h"
#include "model/ByteImage.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"
#include "project/TGeometryCollection.h"

namespace {

using namespace veltrik;

constexpr int kBays = 10, kStoreys = 10, kBarsPerMember = 4;
constexpr double kBay = 6.0, kStorey = 3.5;

void WriteSection(TBarRecord& Bar)
{
    using R = TFixedSectionRecord;
    auto& b = Bar.Section.Bytes;
    b.fill(0);
    byteimage::PutShortString(b, R::kName, R::kNameLength, "HEA 300");
    byteimage::PutReal48(b, R::kA, DoubleToReal48(11250));
    const auto property = [&b](int index, double v) {
        byteimage::PutReal48(b, R::kProperties + 6 * static_cast<size_t>(index), DoubleToReal48(v));
    };
    property(0, 1.826e8);
    property(1, 1.26e6);
    property(5, 6.31e7);
    property(6, 4.21e5);
    property(11, 8.5e5);
    const size_t material = R::kMaterial + TFixedMaterialRecord::kValues;
    byteimage::PutReal48(b, material, DoubleToReal48(2.1e8));
    byteimage::PutReal48(b, material + 6, DoubleToReal48(0.3));
    byteimage::PutReal48(b, material + 18, DoubleToReal48(1.2e-5));
}

// A member of four bars from node A to node B; the inner nodes are new.
void AddMember(int32_t A, int32_t B)
{
    const TNodeRecord a = *NodeTable[A], b = *NodeTable[B];
    int32_t previous = A;
    for (int k = 1; k <= kBarsPerMember; ++k) {
        const double f = static_cast<double>(k) / kBarsPerMember;
        const int32_t next = k == kBarsPerMember ? B : AddModelNode(a.X + f * (b.X - a.X), a.Y + f * (b.Y - a.Y), 0);
        int32_t bar = 0;
        AddBar(previous, next, 0, bar, false);
        WriteSection(*BarTable[bar]);
        previous = next;
    }
}

void BuildFrame()
{
    ResetStructureModel();
    GetGeometryCollection().Reset();
    InitializeModelResults();
    auto grid = [](int i, int j) { return 1 + j * (kBays + 1) + i; };
    for (int j = 0; j <= kStoreys; ++j)
        for (int i = 0; i <= kBays; ++i)
            AddModelNode(kBay * i, kStorey * j, 0);
    for (int i = 0; i <= kBays; ++i)
        for (int k = 0; k < 6; ++k)
            NodeTable[grid(i, 0)]->Support[static_cast<size_t>(k)] = SupportRestrained;
    for (int j = 0; j < kStoreys; ++j)
        for (int i = 0; i <= kBays; ++i)
            AddMember(grid(i, j), grid(i, j + 1));
    for (int j = 1; j <= kStoreys; ++j)
        for (int i = 0; i < kBays; ++i)
            AddMember(grid(i, j), grid(i + 1, j));
    auto c = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*c);
    c->Name.assign(1, 'G'); // not = "G": GCC 12 reports a false -Wrestrict for it
    c->MaxFactor[0] = c->MinFactor[0] = 1.0;
    CurrentCombinaties->StaticCombinations.push_back(std::move(c));
}

void BM_BucklingLengthRun(benchmark::State& state)
{
    TRecordingMessageUi ui;
    InstallAnalysisDriver();
    BuildFrame();
    for (auto _ : state) {
        if (!RunBucklingLengthCalculation(0, 1)) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    state.counters["bars"] = BarCount;
    state.counters["messages"] = static_cast<double>(ui.Shown.size());
    // The tables and results go before the program's static objects.
    FinalizeModelResults();
    FreeResultWorkArrays();
    CurrentResultSeries = nullptr;
    ResetStructureModel();
    FreeProjectStructures();
}
BENCHMARK(BM_BucklingLengthRun)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same run as the buckling-length command makes it, with (argument 1) and without (0) the fed core
// and factorisation the member runs share: the second is the reference figure of a core per member.
void BM_BucklingLengthMembers(benchmark::State& state)
{
    TRecordingMessageUi ui;
    InstallAnalysisDriver();
    BuildFrame();
    int32_t factorisations = 0, reuses = 0;
    for (auto _ : state) {
        TBendingLength run;
        run.UseCallerDialog(nullptr);
        run.RunMemberAnalysis(true);
        run.SetSelectionMode(0);
        run.SetShareFactorisation(state.range(0) != 0);
        if (!run.Run(1, true, true, false, nullptr, false)) {
            state.SkipWithError("the run failed");
            break;
        }
        factorisations = run.MemberFactorisations();
        reuses = run.MemberFactorReuses();
    }
    state.counters["factorisations"] = factorisations;
    state.counters["reuses"] = reuses;
    state.counters["messages"] = static_cast<double>(ui.Shown.size());
    FinalizeModelResults();
    FreeResultWorkArrays();
    CurrentResultSeries = nullptr;
    ResetStructureModel();
    FreeProjectStructures();
}
BENCHMARK(BM_BucklingLengthMembers)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
