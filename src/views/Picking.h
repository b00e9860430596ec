#pragma once
// Picking nodes and bars of the current view with a click or a dragged rectangle, with the Shift
// (toggle), Alt (whole member) and Ctrl (whole design category) rules. Selection is held per view; after a
// pick the flags of view 1 are copied into views 2 and 3.

#include <cstdint>

#include "platform/GraphicsTypes.h"
#include "platform/Region.h"

namespace veltrik {

// The pick band of a bar in View: the polygon about 5 to 6 pixels either side of its screen segment, in
// device pixels.
TRegion BarPickBand(int View, int32_t Bar);
// Whether Pixel (drawing units of the screen) lies in the bar's pick band.
bool BarBandHolds(int View, int32_t Bar, TPoint Pixel);

// The node the view draws hit by a click at Pixel (within 3 pixels, the last in node order), 0 when none.
int32_t NodeAtPixel(int View, TPoint Pixel);
// The bar the view draws hit at Pixel (the last in bar order whose band holds it), 0 when none.
int32_t BarAtPixel(int View, TPoint Pixel);

void SelectNode(int View, int32_t Node, bool Toggle);
void SelectBar(int View, int32_t Bar, bool Toggle, bool WithMember, bool WithGroup);

// Selects by click (Press and Release within 3 pixels) or rectangle; returns the last node or bar
// handled (0 when none).
void PickAndSelect(int32_t& NodeHit, int32_t& BarHit, bool Toggle, bool WithMember, bool WithGroup, TPoint Release,
                   TPoint Press);
// The same, but a click selects the object already found: HitKind 0 nothing, 1 node HitNode, 2..4 bar
// HitBar.
void SelectHitOrRectangle(int32_t& NodeHit, int32_t& BarHit, bool Toggle, bool WithMember, bool WithGroup,
                          TPoint Release, TPoint Press, int32_t HitBar, int32_t HitNode, uint8_t HitKind);
// Recounts the selection of view 1 into all three counts and repaints the structure view.
void RecountSelectionAndRepaint();
// Deselects every node and bar in the three views and zeroes their selection counts.
void ClearSelection();

} // namespace veltrik
