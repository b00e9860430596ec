#pragma once
// The entry points around the automatic buckling lengths: the command for all or the selected bars, and
// the lengths of one bar computed without changing it.

#include <array>
#include <cstdint>
#include <functional>

namespace veltrik {

class ICalculationDialog;

// Which bars (0 all, 1 the selected ones) and which kind of structure (1 unbraced with a first-order
// analysis, 2 braced and/or second order); -1 for either asks the user. FromDesignRun: the node supports
// are relaxed for the run and the progress goes to Dialog. False when the user cancelled or a member's
// analysis gave no results (the design runs then treat the analysis as failed). A structure whose nodes
// do not all lie at one z keeps the user's lengths, with a message, and gives true.
bool RunBucklingLengthCalculation(int32_t Choice, int32_t Mode, bool FromDesignRun = false,
                                  ICalculationDialog* Dialog = nullptr);

// The automatic buckling lengths (m) of the bar about y and z; the bar's stored lengths are unchanged.
// False when none were computed (a structure that leaves the plane XY: with a message).
bool ComputeBarBucklingLengths(int32_t Bar, double& Ly, double& Lz);

// The lengths the buckling-length run computed (not those the engineer entered) computed again, in the kind
// of structure each was computed for, when the frame or the axial forces of the results changed since the
// last run: true when it ran. The design runs call it before they check.
bool RefreshComputedBucklingLengths();

// A stand-in for the computation, for tests of the dialogs that show its lengths (empty: none).
using TBarBucklingLengthsHook = std::function<bool(int32_t Bar, double& Ly, double& Lz)>;
TBarBucklingLengthsHook SetBarBucklingLengthsHook(TBarBucklingLengthsHook Hook);

// The choice dialog of the command: true on OK with Choice and Mode filled. Installed by the forms;
// without one the command is cancelled.
using TBucklingChoiceDialogHook = std::function<bool(int32_t& Choice, int32_t& Mode)>;
void SetBucklingChoiceDialogHook(TBucklingChoiceDialogHook Hook);

// 3..7 from a node's support values for X, Y and rotation Z: 4 X and Y held, 5 all three, 6 only Y,
// 7 only X, 3 every other combination.
int32_t NodeSupportKind(const std::array<double, 6>& Support);

} // namespace veltrik
