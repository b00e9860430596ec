#include "concrete/BarDesignPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace veltrik {

namespace {

constexpr uint8_t kAllInOrder = 255;

// What the workers share: the next job to take, the stations designed, the first fault.
struct TPoolState {
    explicit TPoolState(size_t Jobs) : StationsOfJob(std::make_unique<std::atomic<int32_t>[]>(Jobs)) {}
    std::atomic<size_t> Next{0};
    std::atomic<int64_t> StationsDone{0};
    std::atomic<int32_t> LastStarted{-1};
    std::unique_ptr<std::atomic<int32_t>[]> StationsOfJob;
    std::atomic<bool> Stop{false};
    std::mutex Lock;
    std::condition_variable Finished;
    int Running = 0;
    std::exception_ptr Fault;
};

void Work(const TStationDesignSettings& Settings, const std::vector<TBarDesignJob>& Jobs, TPoolState& Pool)
{
    try {
        for (size_t j = Pool.Next++; j < Jobs.size() && !Pool.Stop; j = Pool.Next++) {
            const TBarDesignJob& job = Jobs[j];
            *job.State = kAllInOrder;
            Pool.LastStarted.store(static_cast<int32_t>(j));
            TBarStationDesigner designer(job.Settings ? *job.Settings : Settings, job.Input, job.Block, *job.State);
            for (int s = 1; s <= kStationCount; ++s) {
                designer.DesignStation(s);
                Pool.StationsOfJob[j].store(s);
                ++Pool.StationsDone;
            }
            designer.FinishBar();
        }
    } catch (...) {
        std::lock_guard<std::mutex> guard(Pool.Lock);
        if (!Pool.Fault)
            Pool.Fault = std::current_exception();
        Pool.Stop = true;
    }
    std::lock_guard<std::mutex> guard(Pool.Lock);
    --Pool.Running;
    Pool.Finished.notify_all();
}

TBarDesignProgress Snapshot(const TPoolState& Pool)
{
    TBarDesignProgress p;
    p.StationsDone = Pool.StationsDone.load();
    p.LastStartedJob = Pool.LastStarted.load();
    if (p.LastStartedJob >= 0)
        p.StationsOfLastJob = Pool.StationsOfJob[static_cast<size_t>(p.LastStartedJob)].load();
    return p;
}

} // namespace

int DefaultBarDesignThreads()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void DesignBarsInParallel(const TStationDesignSettings& Settings, const std::vector<TBarDesignJob>& Jobs, int Threads,
                          const TBarDesignProgressSink& Progress)
{
    if (Jobs.empty())
        return;
    const size_t workers =
        std::min(Jobs.size(), static_cast<size_t>(Threads >= 1 ? Threads : DefaultBarDesignThreads()));
    TPoolState pool(Jobs.size());
    std::vector<std::thread> threads;
    threads.reserve(workers);
    {
        std::lock_guard<std::mutex> guard(pool.Lock);
        pool.Running = static_cast<int>(workers);
    }
    try {
        for (size_t w = 0; w < workers; ++w)
            threads.emplace_back(Work, std::cref(Settings), std::cref(Jobs), std::ref(pool));
    } catch (const std::system_error&) {
        // Fewer threads than asked: those that run take the jobs.
    }
    {
        std::lock_guard<std::mutex> guard(pool.Lock);
        pool.Running -= static_cast<int>(workers - threads.size());
        if (threads.empty())
            pool.Running = 1;
    }
    if (threads.empty())
        Work(Settings, Jobs, pool); // no thread at all: the jobs are designed here
    {
        std::unique_lock<std::mutex> guard(pool.Lock);
        while (pool.Running > 0) {
            pool.Finished.wait_for(guard, std::chrono::milliseconds(kBarDesignProgressInterval));
            if (Progress && pool.Running > 0) {
                guard.unlock();
                Progress(Snapshot(pool));
                guard.lock();
            }
        }
    }
    for (std::thread& t : threads)
        t.join();
    if (pool.Fault)
        std::rethrow_exception(pool.Fault);
    if (Progress)
        Progress(Snapshot(pool));
}

} // namespace veltrik
