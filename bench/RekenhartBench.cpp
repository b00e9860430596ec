// The calculation core on two large models: a plane frame of 20 bays x 20 storeys (6 m, 3.5 m, fixed
// bases) with every member cut into 19 bars (15 201 nodes, 15 580 bars), run step by step as the static
// run does it (feeding, numbering, band, assembly, factorisation and solution of three load cases,
// storing); and the factorisation alone, side by side with LAPACK's banded Cholesky (xPBTRF) on the same
// band, for that frame and for a 20 x 20 x 25 node lattice (half-bandwidth about 2150).

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "analysis/BandCholesky.h"
#include "analysis/TRekenhart.h"
#include "analysis/TResultaten.h"
#include "model/StructureTables.h"
#include "platform/Lapack.h"
#include "PlaneFrameCore.h"

namespace {

using namespace veltrik;
using namespace veltrik::bench;
using TClock = std::chrono::steady_clock;

// A 20 x 20 x 25 node lattice of frame bars, fixed at its base.
void FeedLattice(TRekenhart& core)
{
    constexpr int nx = 20, ny = 25, nz = 20;
    const auto s = Section(1e-2, 2e-4);
    auto id = [](int i, int j, int k) { return (j * nz + k) * nx + i + 1; };
    for (int j = 0; j < ny; ++j)
        for (int k = 0; k < nz; ++k)
            for (int i = 0; i < nx; ++i)
                core.AddNode(4.0 * i, 3.5 * j, 4.0 * k, 0);
    for (int j = 0; j < ny; ++j)
        for (int k = 0; k < nz; ++k)
            for (int i = 0; i < nx; ++i) {
                if (i + 1 < nx)
                    AddBar(core, id(i, j, k), id(i + 1, j, k), s);
                if (k + 1 < nz)
                    AddBar(core, id(i, j, k), id(i, j, k + 1), s);
                if (j + 1 < ny)
                    AddBar(core, id(i, j, k), id(i, j + 1, k), s);
            }
    for (int k = 0; k < nz; ++k)
        for (int i = 0; i < nx; ++i)
            core.AddSupport(id(i, 0, k), false, -1, -1, -1, -1, -1, -1, false);
    core.AddNodeForce(id(nx - 1, ny - 1, nz - 1), 1, 10, 0, 0, 0, 0, 0, 0, 0, 0);
}

double Milliseconds(TClock::time_point from)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - from).count();
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_PlaneFrameSteps(benchmark::State& state)
{
    InitializeModelResults();
    double feed = 0, number = 0, assemble = 0, solve = 0, store = 0, width = 0;
    for (auto _ : state) {
        auto t = TClock::now();
        auto core = std::make_unique<TRekenhart>(kLoadCases, 0);
        FeedPlaneFrame(*core);
        core->FixUnconnectedNodes();
        feed += Milliseconds(t);

        t = TClock::now();
        core->RenumberNodes();
        core->ComputeBandwidth();
        number += Milliseconds(t);

        t = TClock::now();
        core->SizeStiffnessSystem();
        core->AssembleSystem();
        assemble += Milliseconds(t);

        t = TClock::now();
        if (!core->FactoriseAndSolve(true, 0, 0))
            state.SkipWithError("the frame did not solve");
        solve += Milliseconds(t);

        t = TClock::now();
        BarCount = core->ElementCount();
        NodeCount = core->NodeCount();
        ModelResults->LoadCaseResults().SetCount(kLoadCases, true);
        core->StoreLoadCaseResults(1, kLoadCases);
        store += Milliseconds(t);
        width = core->BandWidth();
        ModelResults->LoadCaseResults().SetCount(0, true);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["feed_ms"] = feed / n;
    state.counters["renumber_band_ms"] = number / n;
    state.counters["assemble_ms"] = assemble / n;
    state.counters["factorise_solve_ms"] = solve / n;
    state.counters["store_ms"] = store / n;
    state.counters["half_bandwidth"] = width;
    state.counters["peak_MB"] = PeakMegabytes();
    BarCount = NodeCount = 0;
}
BENCHMARK(BM_PlaneFrameSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

// An assembled band of each model, kept for the factorisation benchmarks.
struct TAssembled {
    std::unique_ptr<TRekenhart> Core;
    int32_t N = 0, W = 0;
    std::vector<double> Work;

    explicit TAssembled(bool lattice)
    {
        Core = std::make_unique<TRekenhart>(kLoadCases, 0);
        if (lattice)
            FeedLattice(*Core);
        else
            FeedPlaneFrame(*Core);
        Core->RenumberNodes();
        Core->ComputeBandwidth();
        Core->SizeStiffnessSystem();
        Core->AssembleSystem();
        N = Core->StiffnessSystem().RowCount();
        W = Core->StiffnessSystem().BandWidth();
        Work.resize(static_cast<size_t>(N) * W);
    }
    void Reset() { std::memcpy(Work.data(), Core->StiffnessSystem().BandData(), sizeof(double) * Work.size()); }
};

TAssembled& Model(int which)
{
    static std::unique_ptr<TAssembled> models[2];
    if (!models[which]) {
        models[1 - which].reset(); // one large band at a time
        models[which] = std::make_unique<TAssembled>(which == 1);
        // One untimed factorisation first: whichever benchmark ran first otherwise paid for the BLAS
        // library's first buffers and the band's first pass through memory, and the side-by-side ratio
        // depended on the order of the runs.
        TAssembled& m = *models[which];
        m.Reset();
        FactoriseBand(m.Work.data(), m.N, m.W, [](int32_t) { return true; });
    }
    return *models[which];
}

void BM_FactoriseCore(benchmark::State& state)
{
    TAssembled& m = Model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        m.Reset();
        state.ResumeTiming();
        const TBandFactorOutcome out = FactoriseBand(m.Work.data(), m.N, m.W, [](int32_t) { return true; });
        if (out.Result != TBandFactorResult::Ok)
            state.SkipWithError("not positive definite");
    }
    state.counters["equations"] = m.N;
    state.counters["half_bandwidth"] = m.W;
}

void BM_FactoriseLapack(benchmark::State& state)
{
    TAssembled& m = Model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        m.Reset();
        state.ResumeTiming();
        if (lapack::Pbtrf(m.N, m.W - 1, m.Work.data(), m.W) != 0)
            state.SkipWithError("not positive definite");
    }
    state.counters["equations"] = m.N;
    state.counters["half_bandwidth"] = m.W;
}

// Argument 0: the plane frame; 1: the lattice. Each model's two runs follow each other.
BENCHMARK(BM_FactoriseCore)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FactoriseLapack)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FactoriseCore)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FactoriseLapack)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
