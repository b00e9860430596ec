#pragma once
// The member-design settings, checks and runs the main window starts. The windows among them live with the
// forms, which install them at start-up; without them (tests, runs without windows) the timber settings
// report that they are missing and the others do nothing.

#include <cstdint>
#include <functional>

#include "design/BucklingLengthRun.h"
// The design runs of the analysis menu and the analysis palette, and the re-check of one bar.
#include "design/ReinforcementDesignRun.h"
#include "design/SteelTimberDesignRun.h"

namespace veltrik {

void ShowSteelSettingsDialog();
// The timber settings dialog, installed by the forms layer at start-up.
void SetTimberSettingsDialogHook(std::function<int()> Hook);
void ShowTimberSettingsDialog();
void ShowStructureErrorsDialog();
void SelectMostLoadedBars();
// The reinforcement sketch window, installed by the forms layer at start-up.
void SetReinforcementSketchHook(std::function<void()> Hook);
void ShowReinforcementSketch();
// The optimisation dialog and the histogram of load levels (both need member-check results), the link
// with the connection program for the selected bars and the connection library.
void ShowOptimisationDialog();
void ShowLoadLevelHistogram();
// The two windows of those commands, installed by the forms at start-up (without them nothing opens).
void SetOptimisationDialogHooks(std::function<void()> Optimisation, std::function<void()> Histogram);
void ShowConnectionLink();
// The link window installs itself here at start-up.
void SetConnectionLinkHook(std::function<void()> Show);
void ShowConnectionLibrary();
// The connection library window, installed by the forms at start-up.
void SetConnectionLibraryHook(std::function<void()> Hook);

} // namespace veltrik
