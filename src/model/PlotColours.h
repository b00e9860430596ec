#pragma once
// The colours of coloured result diagrams: sixteen bands from the lowest (blue) to the highest (red)
// value, and the grey outline of a coloured diagram. Colour settings the preferences keep.

#include <array>

#include "platform/GraphicsTypes.h"

namespace veltrik {

constexpr int PlotColourCount = 16;
// Bands 1..16 (entry 0 unused), palette-relative colour values.
extern std::array<TColor, PlotColourCount + 1> PlotColours;
extern TColor PlotOutlineColour;
// The defaults: blue through cyan, green and yellow to red; grey outline.
void ResetPlotColours();

} // namespace veltrik
