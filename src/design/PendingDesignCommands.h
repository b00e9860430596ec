#pragma once
// The member-design settings, checks and runs the main window starts. Those not in this build yet report
// so through the message layer and do nothing else.

#include <cstdint>
#include <functional>

#include "design/BucklingLengthRun.h"

namespace veltrik {

// The design runs of the analysis menu and the analysis palette (the three arguments 0: every bar of
// the live structure, with its own dialog).
void CalculateReinforcement(int32_t Bar, int32_t Group, int32_t Mode);
void CalculateSteelAndTimber(int32_t Bar, int32_t Group, int32_t Mode);
void ShowSteelSettingsDialog();
// The timber settings dialog, installed by the forms layer at start-up.
void SetTimberSettingsDialogHook(std::function<int()> Hook);
void ShowTimberSettingsDialog();
void ShowStructureErrorsDialog();
void SelectMostLoadedBars();
// Re-runs the check of one bar over all ultimate-limit-state combinations after its section or lengths
// changed, replacing its stored results; an error is raised to the caller. Until the design run is in
// this build a stand-in may be installed (tests); without one the call reports that it is missing.
void RecheckBarAllCombinations(int32_t Bar);
using TRecheckBarHook = std::function<void(int32_t Bar)>;
TRecheckBarHook SetRecheckBarHook(TRecheckBarHook Hook);
void ShowMaterialEstimate();
void ShowReinforcementSketch();
// The optimisation dialog and the histogram of load levels (both need member-check results), the link
// with the connection program for the selected bars and the connection library.
void ShowOptimisationDialog();
void ShowLoadLevelHistogram();
void ShowConnectionLink();
void ShowConnectionLibrary();

} // namespace veltrik
