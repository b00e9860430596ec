#pragma once
// The sheet of the reinforcement sketch window: the member groups of the chosen structures one below the
// other, each structure live while it is drawn; and the same sketches printed through the report.

#include <cstdint>
#include <vector>

#include "platform/Canvas.h"

namespace veltrik {

// The choice of the window: every structure, the checked ones, the active one or the active one's
// selected bars.
enum class TSketchScope { AllStructures = 1, CheckedStructures = 2, SelectedBars = 3, ActiveStructure = 4 };

struct TSketchSheetChoice {
    TSketchScope Scope = TSketchScope::ActiveStructure;
    std::vector<bool> Checked; // per structure of the project, for CheckedStructures
};

// Whether structure Index (1-based) is drawn; Active the active structure's number.
bool SketchStructureDrawn(const TSketchSheetChoice& Choice, int32_t Index, int32_t Active);

// Draws the sheet on Canvas through the device; Extent: the sheet height, raised to what it needs. The
// live structure and view 1's projection are put back also when a drawing fails.
void DrawReinforcementSheet(const TSketchSheetChoice& Choice, ICanvas& Canvas, int32_t& Extent);

// The sketches of the chosen structures through the report, in a preview or straight to the printer.
void PrintReinforcementSheet(const TSketchSheetChoice& Choice, bool DirectToPrinter);

} // namespace veltrik
