#pragma once
// Bars drawn as straight prisms of their sections: the outline at both ends placed by the bar's local axes
// and insertion point, and the lines or faces between them, in one of three styles: wire (every edge),
// hidden lines removed (the visible lines of the bar's own prism), or shaded through the solid renderer of
// the redraw. The same routine draws the small section outlines and local-axis symbols that show a bar's
// orientation along its length.

#include <cstdint>

#include "base/GeometryMath.h"

namespace veltrik {

// Draws bar Bar in View by its display options, the hidden-line setting and the rendered mode. Shaded
// faces go into ActiveRendering (TRendering.h); while no renderer is installed (printing, the picture of
// a project, views 2 and 3) the rendered mode draws as wire.
void DrawBarSolid(int View, int32_t Bar);

// A perspective eye beyond the plane of either end of the bar: the angle at an end node between the bar
// and the eye exceeds a right angle (with 0.01 rad to spare).
bool EyeBeyondBarEnd(int View, int32_t Bar);

// The local offset (dz, dy) of the insertion point Code (1..9 as on a numeric keypad, 5 the centroid) of
// a section W wide and H high (m).
void InsertionPointOffset(int Code, double W, double H, double& dz, double& dy);

// Forgets the section outlines built for earlier bars: every redraw of the model starts with it, so that
// an edited section is drawn as it now is.
void ClearSolidOutlineCache();

// Set while a mouse drag runs in the first structure window: the bars are then drawn as lines only.
extern bool SolidDrawingSuspended;

} // namespace veltrik
