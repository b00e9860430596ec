#include "concrete/BarDesignPool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace veltrik {
namespace {

// EN 1992-1-1, C30/37, B500, bars 50 from the faces, with every check on, so that the service, slender
// column and stirrup steps all run.
TStationDesignSettings EveryCheck()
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
    s.CheckRare = s.CheckQuasiPermanent = s.CheckSlender = true;
    s.CreepRare = s.CreepQuasiPermanent = true;
    s.CreepCoefficient = 2.0;
    return s;
}

// Bars whose envelopes differ from bar to bar; every fifth bar is loaded beyond its section, so that
// failed stations (-1 and cleared bits) are among the rows compared.
struct TBars {
    explicit TBars(int Count) : Blocks(static_cast<size_t>(Count) * 2090, 0.0), States(static_cast<size_t>(Count), 0)
    {
        for (int b = 0; b < Count; ++b) {
            double* block = Blocks.data() + static_cast<size_t>(b) * 2090;
            const double f = b % 5 == 4 ? 40.0 : 1 + (b % 7) / 7.0;
            for (int s = 1; s <= 11; ++s) {
                const double x = (s - 1) / 10.0;
                for (int set = 0; set < 3; ++set) {
                    const double k = set == 2 ? 1.0 : 0.6;
                    auto put = [&](int q, double lo, double hi) {
                        block[11 * (q + 2 * set) + s - 1] = k * lo;
                        block[11 * (q + 2 * set + 1) + s - 1] = k * hi;
                    };
                    put(rebarrow::kN, -300 * f, -40 * f);
                    put(rebarrow::kMy, f * 100 * 4 * x * (1 - x) - 30, f * 120 * 4 * x * (1 - x));
                    put(rebarrow::kMz, -10 * f, 15 * f);
                    put(rebarrow::kVz, -90 * f, 90 * f);
                    put(rebarrow::kVy, -15, 15);
                    put(rebarrow::kMt, -2, 3);
                }
            }
        }
    }
    std::vector<TBarDesignJob> Jobs()
    {
        TConcreteBarInput bar;
        bar.Shape = 1;
        bar.Dims = {300, 500};
        bar.RecordArea = 150000;
        bar.BucklingLengthY = bar.BucklingLengthZ = 7.0;
        std::vector<TBarDesignJob> jobs(States.size());
        for (size_t b = 0; b < jobs.size(); ++b) {
            jobs[b].Input = bar;
            jobs[b].Block = Blocks.data() + b * 2090;
            jobs[b].State = &States[b];
        }
        return jobs;
    }
    std::vector<double> Blocks;
    std::vector<uint8_t> States;
};

TEST(BarDesignPool, AnyNumberOfWorkersGivesTheRowsOfOneDesignerPerBar)
{
    constexpr int kBars = 24;
    const TStationDesignSettings settings = EveryCheck();
    // The reference: each bar by a designer of its own, one after the other.
    TBars reference(kBars);
    for (TBarDesignJob& job : reference.Jobs()) {
        *job.State = 255;
        TBarStationDesigner(settings, job.Input, job.Block, *job.State).DesignBar();
    }
    int failed = 0;
    for (uint8_t s : reference.States)
        failed += s != 255;
    ASSERT_GT(failed, 0) << "the overloaded bars must fail somewhere";
    ASSERT_LT(failed, kBars);

    for (int threads : {1, 3, 8, 64}) {
        SCOPED_TRACE(threads);
        TBars bars(kBars);
        DesignBarsInParallel(settings, bars.Jobs(), threads);
        EXPECT_EQ(std::memcmp(bars.Blocks.data(), reference.Blocks.data(), bars.Blocks.size() * sizeof(double)), 0);
        EXPECT_EQ(bars.States, reference.States);
    }
}

TEST(BarDesignPool, ProgressComesFromTheCallingThreadAndEndsWithEveryStation)
{
    TBars bars(16);
    std::vector<TBarDesignProgress> seen;
    const auto caller = std::this_thread::get_id();
    bool elsewhere = false;
    DesignBarsInParallel(EveryCheck(), bars.Jobs(), 4, [&](const TBarDesignProgress& p) {
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
        seen.push_back(p);
    });
    EXPECT_FALSE(elsewhere);
    ASSERT_FALSE(seen.empty());
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i - 1].StationsDone, seen[i].StationsDone);
    EXPECT_EQ(seen.back().StationsDone, 16 * 11);
    EXPECT_GE(seen.back().LastStartedJob, 0);
    EXPECT_EQ(seen.back().StationsOfLastJob, 11);
    // Nothing to design: no worker and no progress.
    seen.clear();
    DesignBarsInParallel(EveryCheck(), {}, 4, [&](const TBarDesignProgress& p) { seen.push_back(p); });
    EXPECT_TRUE(seen.empty());
}

} // namespace
} // namespace veltrik
