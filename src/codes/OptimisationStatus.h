#pragma once
// What the section optimiser asks of its status window: progress, a status text and the user's stop
// request. The program installs its window; without one the optimiser runs on a plain state that never
// stops by itself.

#include <cstdint>
#include <string>

namespace veltrik {

class ICalculationDialog;

class IOptimisationStatus {
public:
    virtual ~IOptimisationStatus() = default;
    // While a steel or timber design run lasts, the optimiser reports into the run's progress dialog
    // (not owned) instead of a window of its own; the run detaches before the dialog goes.
    virtual void AttachToAnalysisDialog(ICalculationDialog* /*Dialog*/) {}
    virtual void DetachFromAnalysisDialog() {}
    // Texts, progress and the stop request go through the analysis progress dialog.
    virtual bool IsAttached() const = 0;
    virtual void SetStopped(bool Value) = 0;
    // Lets pending window messages through when attached.
    virtual bool IsStopped() = 0;
    virtual void SetText(const std::string& Text) = 0;
    virtual void SetProgress(int32_t Value) = 0;
    // The own window, shown and hidden by the optimiser when not attached.
    virtual void ShowWindow() {}
    virtual void HideWindow() {}
    // Lets pending window messages through.
    virtual void ProcessEvents() {}
};

// The text as the window shows it: a leading "INF" (an infinite ratio) becomes "1000"; an "INF" elsewhere
// stays.
std::string OptimisationStatusText(const std::string& Text);

// The state of a status without a window.
class TOptimisationStatusState : public IOptimisationStatus {
public:
    bool IsAttached() const override { return false; }
    void SetStopped(bool Value) override { Stopped = Value; }
    bool IsStopped() override { return Stopped; }
    void SetText(const std::string& Value) override { Text = OptimisationStatusText(Value); }
    void SetProgress(int32_t Value) override { Progress = Value; }
    // Showing activates the window, which clears an earlier stop request.
    void ShowWindow() override
    {
        Shown = true;
        Stopped = false;
    }
    void HideWindow() override { Shown = false; }

    bool Stopped = false;
    std::string Text = "-";
    int32_t Progress = 0;
    bool Shown = false;
};

// The status the optimiser writes to: the installed one, else a plain state of its own.
IOptimisationStatus& OptimisationStatus();
// Installs Status (not owned; nullptr: the plain state); returns the one installed before.
IOptimisationStatus* SetOptimisationStatus(IOptimisationStatus* Status);

} // namespace veltrik
