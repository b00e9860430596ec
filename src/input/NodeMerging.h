#pragma once
// After the selected nodes were dragged in view 1: a dragged node that lands on another node (within 3
// pixels) becomes that node, bars that became zero-length or duplicates go, and a dragged node that lands
// on a bar splits it.

#include <cstdint>

#include "platform/GraphicsTypes.h"

namespace veltrik {

// Half the width of the band around a bar in which a pixel lies on the bar (pixels).
constexpr double BarBandHalfWidth = 5.0;

// Whether Pixel lies in the band around Bar's segment in View (by its end nodes' pixels).
bool PixelOnBarInView(int View, int32_t Bar, const TPoint& Pixel);

// Merges, deletes and splits as described above; acts on the nodes selected in view 1. The merged node's
// own loads, and the loads of the bars deleted, go.
void MergeDraggedNodes();

} // namespace veltrik
