#pragma once
// The status of a long calculation and its stop button. The calculation writes its phase, counts and
// progress only through ICalculationStatus; TCalculationStatus implements it over one window (the Qt
// status window, or a recording stand-in in tests), can be hidden, can forward everything to the progress
// dialog that a caller already shows, and collects the messages of the run for one box at the end.

#include <memory>
#include <string>

namespace veltrik {

// The labels the calculation writes.
enum class TStatusItem { StatusLabel, VglLabel, BBLabel, HuiCom, TotCom, SteunPt, TweedeOrdeLabel };
// Its two progress bars: the main bar and the bar of the second area.
enum class TStatusBar { Progress, ProgressBar1 };

// What one window of a calculation shows.
class IStatusDisplay {
public:
    virtual ~IStatusDisplay() = default;
    virtual void SetText(TStatusItem Item, const std::string& Text) = 0;
    virtual std::string Text(TStatusItem Item) const = 0;
    virtual void SetBarPosition(TStatusBar Bar, int Position) = 0;
    virtual int BarPosition(TStatusBar Bar) const = 0;
    // The second area holds the current item, the total, the state changes and the accuracy rows.
    virtual void ShowSecondArea(bool Show) = 0;
    // Lets pending window messages through, so that a click on the stop button is taken.
    virtual void ProcessEvents() {}
    virtual void SetVisible(bool Visible) {}
};

// The progress dialogs of the runs that call the analysis (the design runs, the buckling-length
// calculation): a status display with a stop flag and a bar counter of their own.
class ICalculationDialog : public IStatusDisplay {
public:
    // Lets pending messages through and returns the continue flag.
    virtual bool CheckStop() = 0;
    virtual void SetStop(bool Continue) = 0;
    // "Bar Current of Total" with the bar counter's progress; Current -1 empties the counter.
    virtual void SetBarCounter(int Current, int Total, int Position) = 0;
    // Text other than "-1": the bar counter's line; Position other than -1: its progress bar.
    virtual void SetBarProgress(int /*Position*/, const std::string& /*Text*/) {}
};

// What the calculation core asks of its status window.
class ICalculationStatus {
public:
    virtual ~ICalculationStatus() = default;
    // False once the user pressed stop; a hidden status never stops the run.
    virtual bool ContinueRun() = 0;
    virtual void ShowSecondArea(bool Show) = 0;
    virtual void SetText(TStatusItem Item, const std::string& Text) = 0;
    virtual void SetBarPosition(TStatusBar Bar, int Position) = 0;
    virtual void ProcessEvents() = 0;
    virtual void AddMessage(const std::string& Text) = 0;
    virtual void ShowCollectedMessages() = 0;
};

class TCalculationStatus : public ICalculationStatus {
public:
    // Window: the status window to write to (not owned; nullptr runs without a window).
    explicit TCalculationStatus(IStatusDisplay* Window = nullptr) : FWindow(Window) {}
    // The window this status writes to (not owned).
    void SetWindow(IStatusDisplay* Window) { FWindow = Window; }

    bool ContinueRun() override;
    void ShowSecondArea(bool Show) override;
    void SetText(TStatusItem Item, const std::string& Text) override;
    std::string Text(TStatusItem Item) const;
    void SetBarPosition(TStatusBar Bar, int Position) override;
    int BarPosition(TStatusBar Bar) const;
    void ProcessEvents() override;
    // Appends Text, separated from earlier messages by line feed and carriage return.
    void AddMessage(const std::string& Text) override;
    // One box with the collected text when there is any; then the text is empty.
    void ShowCollectedMessages() override;
    const std::string& CollectedMessages() const { return FMessages; }

    // Everything goes to Dialog from now on (not owned; it outlives the run).
    void ForwardToBendingLengthForm(ICalculationDialog* Form);
    void ForwardToCalculationDlg(ICalculationDialog* Dialog);
    // The window is never shown and never stops the run.
    void SetHidden();
    bool IsForwardingToBendingLengthForm() const { return FMode == TMode::BendingLength; }
    bool IsForwardingToCalculationDlg() const { return FMode == TMode::CalculationDlg; }
    bool IsHidden() const { return FHidden; }

    // Shows / hides the own window (never while forwarding or hidden).
    void ShowWindow();
    void HideWindow();

    // The stop button: the run ends at its next check, and the program's windows are enabled again.
    void Stop();

private:
    enum class TMode { None, BendingLength, CalculationDlg };
    IStatusDisplay* Target() const;

    IStatusDisplay* FWindow;
    ICalculationDialog* FDialog = nullptr;
    TMode FMode = TMode::None;
    bool FHidden = false;
    bool FContinue = true;
    std::string FMessages;
};

// Records what a calculation wrote; CheckStop answers false from the (StopAfter + 1)-th call on (never
// when StopAfter < 0).
class TRecordingStatusDisplay : public ICalculationDialog {
public:
    void SetText(TStatusItem Item, const std::string& Text) override { FTexts[static_cast<int>(Item)] = Text; }
    std::string Text(TStatusItem Item) const override { return FTexts[static_cast<int>(Item)]; }
    void SetBarPosition(TStatusBar Bar, int Position) override { FBars[static_cast<int>(Bar)] = Position; }
    int BarPosition(TStatusBar Bar) const override { return FBars[static_cast<int>(Bar)]; }
    void ShowSecondArea(bool Show) override { SecondAreaShown = Show; ++SecondAreaCalls; }
    void ProcessEvents() override { ++EventPasses; }
    void SetVisible(bool Visible) override { this->Visible = Visible; }
    bool CheckStop() override
    {
        ++EventPasses;
        if (StopAfter >= 0 && ++CheckCalls > StopAfter)
            Continue = false;
        return Continue;
    }
    void SetStop(bool Flag) override { Continue = Flag; }
    void SetBarCounter(int Current, int Total, int Position) override
    {
        CounterCurrent = Current;
        CounterTotal = Total;
        CounterPosition = Position;
    }

    bool SecondAreaShown = false;
    int SecondAreaCalls = 0;
    int EventPasses = 0;
    bool Visible = false;
    bool Continue = true;
    int StopAfter = -1;
    int CheckCalls = 0;
    int CounterCurrent = 0, CounterTotal = 0, CounterPosition = 0;

private:
    std::string FTexts[7];
    int FBars[2]{};
};

// The status window of the calculation core: the program installs a maker of its Qt window; without
// one the core runs without a window.
class IStatusWindowMaker {
public:
    virtual ~IStatusWindowMaker() = default;
    // A new window whose stop button calls Owner.Stop(); nullptr: no window.
    virtual std::unique_ptr<IStatusDisplay> MakeStatusWindow(TCalculationStatus& Owner) { return nullptr; }
};
IStatusWindowMaker& StatusWindowMaker();
IStatusWindowMaker* SetStatusWindowMaker(IStatusWindowMaker* Maker); // not owned; nullptr: none

// Keeps the main window and the program's other top-level windows disabled while a calculation runs, and
// enables them again at every exit of the scope (a stop button enables them at once, earlier).
class TDisabledWindows {
public:
    explicit TDisabledWindows(bool Disable = true);
    ~TDisabledWindows();
    TDisabledWindows(const TDisabledWindows&) = delete;
    TDisabledWindows& operator=(const TDisabledWindows&) = delete;

private:
    bool FDisabled;
};

} // namespace veltrik
