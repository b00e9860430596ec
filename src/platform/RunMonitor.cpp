#include "platform/RunMonitor.h"

namespace veltrik {

namespace {
IRunMonitor* g_Monitor = nullptr;
IRunMonitor& SilentMonitor()
{
    static IRunMonitor m;
    return m;
}
}  // namespace

IRunMonitor& RunMonitor() { return g_Monitor ? *g_Monitor : SilentMonitor(); }

IRunMonitor* SetRunMonitor(IRunMonitor* monitor)
{
    IRunMonitor* previous = g_Monitor;
    g_Monitor = monitor;
    return previous;
}

TRecordingRunMonitor::TRecordingRunMonitor() : FPrevious(SetRunMonitor(this)) {}
TRecordingRunMonitor::~TRecordingRunMonitor() { SetRunMonitor(FPrevious); }

}  // namespace veltrik
