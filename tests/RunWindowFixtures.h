#pragma once
// The windows around a calculation run, recorded: the main window's link tells whether the program's windows
// are enabled, and the core's own status window tells whether it was shown and what the windows' state was
// while the run wrote to it or let events through.

#include <memory>
#include <string>
#include <vector>

#include "analysis/CalculationStatus.h"
#include "base/MainWindowLink.h"

namespace veltrik::test {

// The main window's side of a run: whether its windows are enabled, and every change asked for.
struct TWindowStateLink : IMainWindowLink {
    TWindowStateLink() { SetMainWindowLink(this); }
    ~TWindowStateLink() override { SetMainWindowLink(nullptr); }
    TWindowStateLink(const TWindowStateLink&) = delete;
    TWindowStateLink& operator=(const TWindowStateLink&) = delete;
    void SetTopLevelWindowsEnabled(bool Enabled_, bool MainWindowOnly) override
    {
        Enabled = Enabled_;
        Changes.push_back(Enabled_);
        AllWindows = AllWindows && !MainWindowOnly;
    }
    bool Enabled = true;
    bool AllWindows = true;
    std::vector<bool> Changes;
};

// What the core's own status window saw; the window itself goes with the core.
struct TStatusWindowLog {
    int Shown = 0;
    bool Visible = false;
    bool StopAtEvent = false;       // the user presses stop at the first event pass of the run
    std::vector<bool> EnabledSeen;  // the windows' state at every text and event pass of the window
};

class TWatchingStatusWindow : public TRecordingStatusDisplay {
public:
    TWatchingStatusWindow(TCalculationStatus& Owner, TStatusWindowLog& Log, const TWindowStateLink& Link)
        : FOwner(Owner), FLog(Log), FLink(Link)
    {
    }
    void SetText(TStatusItem Item, const std::string& Text) override
    {
        TRecordingStatusDisplay::SetText(Item, Text);
        FLog.EnabledSeen.push_back(FLink.Enabled);
    }
    void ProcessEvents() override
    {
        TRecordingStatusDisplay::ProcessEvents();
        FLog.EnabledSeen.push_back(FLink.Enabled);
        if (FLog.StopAtEvent && !FLink.Enabled) {
            FLog.StopAtEvent = false;
            FOwner.Stop();
        }
    }
    void SetVisible(bool Visible) override
    {
        FLog.Shown += Visible ? 1 : 0;
        FLog.Visible = Visible;
    }

private:
    TCalculationStatus& FOwner;
    TStatusWindowLog& FLog;
    const TWindowStateLink& FLink;
};

struct TWatchingStatusWindowMaker : IStatusWindowMaker {
    TWatchingStatusWindowMaker(TStatusWindowLog& Log, const TWindowStateLink& Link) : FLog(Log), FLink(Link)
    {
        FPrevious = SetStatusWindowMaker(this);
    }
    ~TWatchingStatusWindowMaker() override { SetStatusWindowMaker(FPrevious); }
    TWatchingStatusWindowMaker(const TWatchingStatusWindowMaker&) = delete;
    TWatchingStatusWindowMaker& operator=(const TWatchingStatusWindowMaker&) = delete;
    std::unique_ptr<IStatusDisplay> MakeStatusWindow(TCalculationStatus& Owner) override
    {
        return std::make_unique<TWatchingStatusWindow>(Owner, FLog, FLink);
    }

private:
    TStatusWindowLog& FLog;
    const TWindowStateLink& FLink;
    IStatusWindowMaker* FPrevious = nullptr;
};

} // namespace veltrik::test
