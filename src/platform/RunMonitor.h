#pragma once
// Long runs report status and progress here and ask whether to go on. Everything runs on the
// user-interface thread; the Qt monitor lets pending events through at every check point.

#include <string>

namespace veltrik {

class IRunMonitor {
public:
    virtual ~IRunMonitor() = default;
    virtual void SetStatus(const std::string& text) {}
    virtual void SetProgress(int position, int maximum) {}
    // Lets pending user-interface events through.
    virtual void ProcessEvents() {}
    // False when the user asked to stop the run.
    virtual bool ContinueRun() { return true; }
};

IRunMonitor& RunMonitor();
IRunMonitor* SetRunMonitor(IRunMonitor* monitor);  // not owned; nullptr restores the silent monitor

// Records what a run reported; stops the run after StopAfter calls of ContinueRun (never when < 0).
class TRecordingRunMonitor : public IRunMonitor {
public:
    TRecordingRunMonitor();
    ~TRecordingRunMonitor() override;
    TRecordingRunMonitor(const TRecordingRunMonitor&) = delete;
    TRecordingRunMonitor& operator=(const TRecordingRunMonitor&) = delete;

    void SetStatus(const std::string& text) override { LastStatus = text; ++StatusCount; }
    void SetProgress(int position, int maximum) override { LastPosition = position; LastMaximum = maximum; }
    bool ContinueRun() override { return StopAfter < 0 || ++ContinueCalls <= StopAfter; }

    std::string LastStatus;
    int StatusCount = 0;
    int LastPosition = 0;
    int LastMaximum = 0;
    int StopAfter = -1;
    int ContinueCalls = 0;

private:
    IRunMonitor* FPrevious;
};

}  // namespace veltrik
