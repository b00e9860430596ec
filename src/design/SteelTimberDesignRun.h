#pragma once
// The steel and timber design run: every steel and timber bar checked against the code in force over
// all ultimate-limit-state combinations (an envelope combination in each of its 64 design sub-cases),
// running the analysis first when results are missing; and the re-check of one bar after its check
// parameters or section changed.

#include <cstdint>
#include <functional>

namespace veltrik {

class IDesignRunProgress;

// The run. ProgressOwner nullptr: the run shows its own window and starts a missing analysis as the
// menu does; otherwise the progress goes to the caller's window. Envelopes read from a file
// (EnvelopesLackPeaks) are analysed again first in the same way. A run while the results of an earlier one
// stand (MemberChecksDone) only beeps.
// UnsetLengths (the member-check command, which no design dialog's length run precedes): the checkable steel
// and timber columns whose buckling length in the plane nobody set have it computed before the checks, as the
// design dialogs compute it, and the engineer is told after the checks; what was computed and what was kept
// is written there.
struct TUnsetColumnLengths;
void CalculateSteelAndTimber(IDesignRunProgress* ProgressOwner = nullptr, TUnsetColumnLengths* UnsetLengths = nullptr);

// Whether an ultimate combination's results are an envelope read from a file without the moment peaks
// between its stations that a check must see (a file of an earlier build holds the stations only): the
// check waits for a new analysis.
bool EnvelopesLackPeaks();

// Whether the live combinations hold a fundamental ultimate combination: without one the run checks
// nothing and says so.
bool HasFundamentalUltimateCombinations();

// Re-checks bar Bar (0: every bar) over all ultimate combinations, silently. When a combination fails,
// the others are still checked, then the re-checked bars' station ratios are set to "not computable"
// (-2) and the first error is raised to the caller.
void RecheckBarAllCombinations(int32_t Bar);
// Makes the section optimiser judge its trial sections by this re-check (the program does at start-up).
void InstallOptimiserBarRecheck();
// Tests may install a stand-in for the re-check; nullptr restores the run's own.
using TRecheckBarHook = std::function<void(int32_t Bar)>;
TRecheckBarHook SetRecheckBarHook(TRecheckBarHook Hook);

// The critical-temperature method of the fire check, read at the start of every run through the reader
// the main window installs (its ini file); 1 without one.
extern int32_t CriticalTemperatureMethod;
void SetCriticalTemperatureReader(std::function<int32_t()> Reader);

// What the run drives: loading the design forces of a combination's sub-case into the work arrays
// (false when they cannot be loaded), and the steel and the timber check of a combination for every bar
// (0) or one bar. The defaults are the results model and the check engines; tests may install others
// (an empty member restores its default).
struct TDesignEngines {
    std::function<bool(int32_t Combination, int32_t Subcase)> LoadSubcase;
    std::function<void(int32_t Combination, int32_t Bar)> Steel;
    std::function<void(int32_t Combination, int32_t Bar)> Timber;
};
TDesignEngines SetDesignEngines(TDesignEngines Engines);

// Zeroes the per-station check values of every steel or timber bar that a check accepts.
void ClearCheckRatios();
// Clears the per-station check values and the governing results of bar Bar (0: every bar) that the
// steel or timber check accepts.
void ResetBarCheckResults(int32_t Bar);

// The design sub-cases of an envelope combination: bits 5..0 take N, Vy, Vz, Mt, My and Mz from the upper
// (set) or the lower (clear) bound.
constexpr int32_t DesignSubcaseCount = 64;

} // namespace veltrik
