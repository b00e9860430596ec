#pragma once
// Which part of the world a structure view shows: fitting the structure into the view's drawing
// rectangle with a margin for what the workflow step draws, zooming by two, panning, zooming to a dragged
// rectangle, keeping the zoom when the window is resized, and turning the free view by its two scroll
// bars. Everything changed is the view state of views/ViewProjection.h.

#include <cstdint>

#include "platform/GraphicsTypes.h"

namespace veltrik {

// The margin of the drawing rectangle for a workflow step (1 geometry, 2 loads, 3 analysis, 4 results)
// with Unit pixels per text line; 0 for other modes.
int32_t FitMargin(int View, int Mode, int32_t Unit);
// The rectangle a fit of View fills for a workflow step: the window rectangle less the colour legend's
// room while a coloured result diagram is shown (step 4), inset by FitMargin.
TRect FittingRect(int View, int Mode, int32_t Unit);
// The same with the legend's room taken (Legend) or not, whatever is shown now.
TRect FittingRectFor(int View, int Mode, bool Legend, int32_t Unit);
// Insets R by DX and DY, but never by more than a third of its width or height.
void InsetRectLimited(TRect& R, int32_t DX, int32_t DY);
// Recomputes the world window of one projection type from the window rectangle, origin and scale.
void UpdateViewWorldWindow(int View, int Projection);
// Fits every visible node (and the grids when any is active or shown) into the view's rectangle.
void ZoomToFit(int View, bool Repaint, int Mode);
// Recentres the view on the nodes, re-projects them and fits.
void ZoomAll(int View, bool Repaint, int Mode);
// The current view by two about its window centre; no limit is applied.
void ZoomIn();
void ZoomOut();
void PanView(TPoint Delta);
// Shows the pixel rectangle R of the current view as large as possible; a rectangle less than 6 pixels
// wide or high is ignored.
void ZoomToRect(TRect R);
// After the window rectangle changed: refits projection type Projection (0: all six) so that it keeps
// showing its world window.
void LayoutViewArea(int View, int Projection, int32_t Margin, bool NoMainRefresh);
// Before a window is made narrower or lower (windows tiled side by side): a view that shows its whole
// structure keeps only the structure as its world window, so that the structure fills the smaller room as far
// as it goes (the empty strips beside it in a wide window, kept, would shrink it to a sliver in a narrow one);
// a view zoomed in on a part keeps that part. Only the projection type shown is concerned.
void FrameWholeStructure(int View);
// The world window as the part of the world the engineer frames: LayoutViewArea into R shows projection type
// P of View as it is shown now (its scale, and its origin to a pixel). False for a view never fitted or a
// world window of no extent.
bool WorldWindowFramesView(int View, int P, const TRect& R);
// The world window of type P becomes the part of the world that R shows at the view's scale and origin, so
// that a layout into R shows the view as it is, and one into another rectangle shows that part there.
void FrameWorldWindow(int View, int P, const TRect& R);

// The scroll bars of the free view: rotation 0..360 (position = rotation + 180), elevation 0..180
// (position = 90 - elevation).
int32_t RotationScrollPosition(int View);
int32_t ElevationScrollPosition(int View);
void ApplyViewRotationScroll(int View, int32_t Position);
void ApplyViewElevationScroll(int View, int32_t Position);

// Passes view V's direction on to the other two views (when the views are coupled): a free view hands its
// type, matrix and scroll positions over; a plane view only its type and matrix, and only to a view of
// another type.
void SyncCoupledViews(int V);

} // namespace veltrik
