#pragma once
// The reinforcement design of many concrete bars on several threads. Bars are independent: each writes
// only its own result block and status byte, so each is designed whole by one worker with a designer
// (section model and design context) of its own, and the rows come out the same bit for bit whatever the
// number of workers. The calling thread does not design: it reports the progress while the workers run.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "concrete/StationDesign.h"

namespace veltrik {

// One bar to design: what the design needs of it (read before the workers start), its result block and
// its status byte (set to 255 by the pool before the bar's first station); settings of its own where its
// concrete is not the settings' class (the pool's settings otherwise).
struct TBarDesignJob {
    TConcreteBarInput Input;
    std::optional<TStationDesignSettings> Settings;
    double* Block = nullptr;
    uint8_t* State = nullptr;
};

// What the calling thread sees while the workers run: the stations designed so far over all bars, the
// index of the job started last (-1 before the first) and the stations of that job designed so far.
struct TBarDesignProgress {
    int64_t StationsDone = 0;
    int32_t LastStartedJob = -1;
    int32_t StationsOfLastJob = 0;
};
using TBarDesignProgressSink = std::function<void(const TBarDesignProgress&)>;

// The interval at which the calling thread reports at the latest (milliseconds).
constexpr int kBarDesignProgressInterval = 50;

// The workers the pool uses when none are asked for: one per hardware thread (at least one).
int DefaultBarDesignThreads();

// Designs every job with Threads workers (at most one per job; below 1 the default). Progress, when set,
// is called on the calling thread at least every kBarDesignProgressInterval ms and once at the end. A
// fault raised while designing a bar stops the other workers after their current bar and is raised again
// on the calling thread.
void DesignBarsInParallel(const TStationDesignSettings& Settings, const std::vector<TBarDesignJob>& Jobs,
                          int Threads = 0, const TBarDesignProgressSink& Progress = {});

} // namespace veltrik
