#include "platform/RunMonitor.h"

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {
TServiceSlot<IRunMonitor> Slot;
}  // namespace

IRunMonitor& RunMonitor() { return Slot.Get(); }

IRunMonitor* SetRunMonitor(IRunMonitor* monitor) { return Slot.Set(monitor); }

TRecordingRunMonitor::TRecordingRunMonitor() : FPrevious(SetRunMonitor(this)) {}
TRecordingRunMonitor::~TRecordingRunMonitor() { SetRunMonitor(FPrevious); }

}  // namespace veltrik
