#include "model/PlotColours.h"

namespace veltrik {

namespace {

constexpr std::array<TColor, PlotColourCount + 1> kDefaultPlotColours = {
    0,          0x02FF0000, 0x02FF7800, 0x02FFA000, 0x02FFD200, 0x02FFFF00, 0x02D2FF00, 0x02A0FF00, 0x0250FF00,
    0x0200FF50, 0x0200FFA0, 0x0200FFD2, 0x0200FFFF, 0x0200D2FF, 0x0200A0FF, 0x020078FF, 0x020000FF};
constexpr TColor kDefaultOutline = 0x808080;

} // namespace

std::array<TColor, PlotColourCount + 1> PlotColours = kDefaultPlotColours;
TColor PlotOutlineColour = kDefaultOutline;

void ResetPlotColours()
{
    PlotColours = kDefaultPlotColours;
    PlotOutlineColour = kDefaultOutline;
}

} // namespace veltrik
