#pragma once
// The two framed boxes in the lower corners of a structure window of a project: the legend of a repeated
// frame (how many frames it stands for, the width each carries) or of a concrete slab (its width), and the
// red warning that the structure's governing relative deflection exceeds its limit L/n.

#include <cstdint>

#include "platform/GraphicsTypes.h"

namespace veltrik {

// WindowKind: the program window drawn (1..3). FlagA: the analysis step is the main window's current
// workflow step; otherwise FlagB tells whether it applies. LegendRect: the legend box, empty without one.
// StructureIndex -1: the active structure.
void DrawStructureLegends(int32_t WindowKind, bool FlagA, bool FlagB, TRect& LegendRect, int32_t StructureIndex);
// The legend of a structure of type 2 or 3 with its lower left corner at (Left, Bottom); other types draw
// nothing and leave Box as it was.
void DrawStructureLegendBox(int32_t Left, int32_t Bottom, int32_t StructureType, TRect& Box, double Width,
                            int32_t Count, int32_t WindowKind = 1);
// The deflection warning with its lower right corner at (Right, Bottom), lifted above the legend when it
// would reach into it.
void DrawDeflectionWarningBox(int32_t Right, int32_t Bottom, int32_t LegendRight, int32_t LegendTop, double Limit);

} // namespace veltrik
