#pragma once
// The progress dialog of the workflow's one-button design runs ("Analyse..."): the phase of the whole run
// with its overall percentage, and the calculation dialog that the analysis, the buckling lengths and the
// design runs write into. The forms install a factory that makes the real dialog; without one a dialog
// that shows nothing and remembers the phases stands in (tests and runs without a window system).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/CalculationStatus.h"

namespace veltrik {

class IWorkflowProgress {
public:
    virtual ~IWorkflowProgress() = default;
    // The dialog the analysis and the design runs report into.
    virtual ICalculationDialog& Dialog() = 0;
    // Text other than "-1" names the phase; Position other than -1 is the overall percentage.
    virtual void SetPhase(int Position, const std::string& Text) = 0;
    virtual void Show() = 0;
};

// The stand-in: every call to SetPhase is kept in Phases.
class TWorkflowProgressLog : public IWorkflowProgress, public ICalculationDialog {
public:
    ICalculationDialog& Dialog() override { return *this; }
    void SetPhase(int Position, const std::string& Text) override { Phases.emplace_back(Position, Text); }
    void Show() override {}

    void SetText(TStatusItem, const std::string&) override {}
    std::string Text(TStatusItem) const override { return {}; }
    void SetBarPosition(TStatusBar, int) override {}
    int BarPosition(TStatusBar) const override { return 0; }
    void ShowSecondArea(bool) override {}
    bool CheckStop() override { return true; }
    void SetStop(bool) override {}
    void SetBarCounter(int, int, int) override {}

    std::vector<std::pair<int, std::string>> Phases;
};

using TWorkflowProgressFactory = std::function<std::unique_ptr<IWorkflowProgress>()>;
// Installs the factory (empty: the stand-in); returns the previous one.
TWorkflowProgressFactory SetWorkflowProgressFactory(TWorkflowProgressFactory Factory);
std::unique_ptr<IWorkflowProgress> CreateWorkflowProgress();

} // namespace veltrik
