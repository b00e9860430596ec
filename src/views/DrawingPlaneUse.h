#pragma once
// Whether the mouse can place nodes in view 1: the plane views always have a drawing plane; the free view
// works on the plane of the active grid, and only while that plane is not seen edge-on.

#include <cstdint>

namespace veltrik {

// Whether the plane of a grid of Orientation (0 horizontal, 1 X-Y, 2 Y-Z; -1 none) is seen other than
// edge-on, from the positions of the free view's scroll bars: E of the elevation bar (90 - elevation,
// 0..180) and R of the rotation bar (rotation + 180, 0..360). A position out of its range and no grid
// answer false; within a degree of edge-on (both ends of each range included) false as well.
bool GridPlaneNotEdgeOn(int32_t E, int32_t R, int Orientation);
// The same for the active grid and the stored scroll-bar positions of View.
bool ActiveGridPlaneNotEdgeOn(int View);
// Whether view 1 has a drawing plane for new and moved nodes: a plane view always; the free view when the
// mouse works on the active grid, its plane is not seen edge-on, the grids are switched on and exactly
// one grid is active.
bool CanDrawInView();

} // namespace veltrik
