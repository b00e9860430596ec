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
    // Shows the busy cursor over the program (true) or the normal cursor again (false); calls nest.
    virtual void SetBusyCursor(bool busy) {}
};


IRunMonitor& RunMonitor();
IRunMonitor* SetRunMonitor(IRunMonitor* monitor);  // not owned; nullptr restores the silent monitor

// The busy cursor for the life of the object.
class TBusyCursor {
public:
    TBusyCursor() { RunMonitor().SetBusyCursor(true); }
    ~TBusyCursor() { RunMonitor().SetBusyCursor(false); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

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
    void SetBusyCursor(bool busy) override
    {
        BusyDepth += busy ? 1 : -1;
        BusyRequests += busy ? 1 : 0;
    }

    std::string LastStatus;
    int StatusCount = 0;
    int LastPosition = 0;
    int LastMaximum = 0;
    int StopAfter = -1;
    int ContinueCalls = 0;
    int BusyDepth = 0;    // busy-cursor requests not yet ended
    int BusyRequests = 0; // every request

private:
    IRunMonitor* FPrevious;
};

}  // namespace veltrik
