#pragma once
// The member-design settings, checks and runs the main window starts. Those not in this build yet report
// so through the message layer and do nothing else.

#include <cstdint>

namespace veltrik {

// The design runs of the analysis menu and the analysis palette (the three arguments 0: every bar of
// the live structure, with its own dialog).
void CalculateReinforcement(int32_t Bar, int32_t Group, int32_t Mode);
void CalculateSteelAndTimber(int32_t Bar, int32_t Group, int32_t Mode);
void ShowSteelSettingsDialog();
void ShowTimberSettingsDialog();
void ShowStructureErrorsDialog();
void RunBucklingLengthCalculation(int32_t Bar, int32_t Direction, int32_t Mode);
// The automatic buckling lengths (m) of the bar about y and z, computed without changing the bar; false
// when none were computed.
bool ComputeBarBucklingLengths(int32_t Bar, double& Ly, double& Lz);
void SelectMostLoadedBars();
void ShowMaterialEstimate();
void ShowReinforcementSketch();
// The optimisation dialog and the histogram of load levels (both need member-check results), the link
// with the connection program for the selected bars and the connection library.
void ShowOptimisationDialog();
void ShowLoadLevelHistogram();
void ShowConnectionLink();
void ShowConnectionLibrary();

} // namespace veltrik
