// Reinforcement design of 300 x 500 concrete bars with hand-filled biaxial envelopes (all 16 combinations
// run), EN 1992-1-1 defaults: the ultimate design with minimum steel and stirrups, and every check on.
// Bars are independent: the threaded variant gives each worker its own designer and must produce the
// same rows and status bytes bit for bit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "concrete/BarDesignPool.h"

namespace veltrik {
namespace {

TStationDesignSettings Settings(bool everyCheck)
{
    TStationDesignSettings s;
    TConcreteDesignContext& c = s.Ctx;
    c.DesignCodeNumber = 10;
    c.ConcreteFck = 30;
    c.ConcreteFcd = 20;
    c.ConcreteModulus = 22000.0 * std::pow(3.8, 0.3);
    c.ConcreteFctm = 0.3 * std::pow(30.0, 2.0 / 3.0);
    c.ReinforcementFyk = 500;
    c.ReinforcementFyd = 500 / 1.15;
    c.ModularRatio = 200000 / c.ConcreteModulus;
    c.ConcreteCover = 50;
    UpdateStrainLimits(c);
    s.StirrupFywd = 500 / 1.15;
    s.CheckRare = s.CheckQuasiPermanent = s.CheckSlender = everyCheck;
    s.CreepRare = s.CreepQuasiPermanent = everyCheck;
    s.CreepCoefficient = 2.0;
    s.StressLimitRare = 18;
    s.StressLimitQuasiPermanent = 13.5;
    return s;
}

// Envelopes that differ from bar to bar, so no two bars are the same design.
std::vector<double> Blocks(int bars)
{
    std::vector<double> all(static_cast<size_t>(bars) * 2090, 0.0);
    for (int b = 0; b < bars; ++b) {
        double* block = all.data() + static_cast<size_t>(b) * 2090;
        const double f = 1 + (b % 37) / 37.0;
        for (int s = 1; s <= 11; ++s) {
            const double x = (s - 1) / 10.0;
            const double my = f * 160 * 4 * x * (1 - x) - 20 * f, mz = f * 30 * (x - 0.5);
            for (int set = 0; set < 3; ++set) {
                const double k = set == 2 ? 1.0 : (set == 0 ? 0.7 : 0.5);
                auto put = [&](int q, double lo, double hi) {
                    block[11 * (q + 2 * set) + s - 1] = k * lo;
                    block[11 * (q + 2 * set + 1) + s - 1] = k * hi;
                };
                put(rebarrow::kN, -400 * f, -50 * f);
                put(rebarrow::kMy, my - 30, my);
                put(rebarrow::kMz, mz - 10, mz + 10);
                put(rebarrow::kVz, -120 * f * (1 - 2 * x) - 10, 120 * f * (1 - 2 * x) + 10);
                put(rebarrow::kVy, -20, 20);
                put(rebarrow::kMt, -3, 4);
            }
        }
    }
    return all;
}

// The run's own pool: every bar by one worker with a designer of its own.
void DesignAll(const TStationDesignSettings& settings, std::vector<double>& blocks, std::vector<uint8_t>& states,
               int threads)
{
    TConcreteBarInput bar;
    bar.Shape = 1;
    bar.Dims = {300, 500};
    bar.RecordArea = 150000;
    bar.BucklingLengthY = bar.BucklingLengthZ = 6.0;
    std::vector<TBarDesignJob> jobs(states.size());
    for (size_t b = 0; b < jobs.size(); ++b) {
        jobs[b].Input = bar;
        jobs[b].Block = blocks.data() + b * 2090;
        jobs[b].State = &states[b];
    }
    DesignBarsInParallel(settings, jobs, threads);
}

void Design(benchmark::State& state, bool everyCheck)
{
    const int bars = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    const TStationDesignSettings settings = Settings(everyCheck);
    const std::vector<double> start = Blocks(bars);
    std::vector<double> blocks;
    std::vector<uint8_t> states(bars);
    for (auto _ : state) {
        blocks = start;
        DesignAll(settings, blocks, states, threads);
        benchmark::DoNotOptimize(blocks.data());
    }
    // One thread and several give the same rows and status bytes (checked on the smaller runs only: the
    // large one would take minutes on one thread).
    if (threads == 1 || bars > 2000) {
        state.counters["bars/s"] = benchmark::Counter(bars, benchmark::Counter::kIsIterationInvariantRate);
        return;
    }
    std::vector<double> single = start;
    std::vector<uint8_t> singleStates(bars);
    DesignAll(settings, single, singleStates, 1);
    if (std::memcmp(single.data(), blocks.data(), single.size() * sizeof(double)) != 0 || singleStates != states)
        state.SkipWithError("threaded design differs from the single-thread design");
    state.counters["bars/s"] = benchmark::Counter(bars, benchmark::Counter::kIsIterationInvariantRate);
}

void UltimateMinimumAndStirrups(benchmark::State& state) { Design(state, false); }
void EveryCheck(benchmark::State& state) { Design(state, true); }

// The goals are for 16000 bars on 8 cores: under 5 s for the ultimate design with minimum steel and
// stirrups, under 20 s with every check, and 8 threads at least 6 times as fast as one.
BENCHMARK(UltimateMinimumAndStirrups)
    ->Args({400, 1})
    ->Args({400, 8})
    ->Args({16000, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(EveryCheck)->Args({400, 1})->Args({400, 8})->Args({16000, 8})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace veltrik
