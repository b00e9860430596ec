#pragma once
// Transient figures over a finished structure view and the cursor readout: the dotted cross-hair, the
// snap marker, the grid marker, the rubber-band line, the zoom rectangle, the marks of picked points and
// the outline of dragged bars. Each figure sets the not-XOR pen, so that drawing it twice at the same
// place removes it, and gives back the pen and brush it found. The readout writes the cursor's
// coordinates and its distance from the last point into the structure window's status line.

#include <cstdint>
#include <functional>
#include <string>

#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

// Whether one of the main window's two zoom tools is down (installed by the main window).
extern std::function<bool()> ZoomToolDown;

// Snap kinds: 0 none, 1 node, 2 on a bar, 3 middle of a bar, 4 perpendicular foot.
void DrawCursorCrosshair(TPoint P, const TRect& R, int SnapKind, double BarAngle);
void DrawSnapMarker(TPoint P, int SnapKind, double BarAngle);
// The grid marker: a blue square 9 pixels wide round the grid point P that a free end at the mouse takes.
void DrawGridMarker(TPoint P);
// The line through P1 and P2, cut to R.
void DrawLineThroughPoints(TPoint P1, TPoint P2, const TRect& R);
void DrawRubberBandLine(TPoint P1, TPoint P2);
void DrawZoomRectangle(TPoint P1, TPoint P2);
void DrawPickedPointMarks(TPoint P1, TPoint P2, TPoint P3);
// The bar's line in view 1 with its selected end nodes moved by To - From (the caller sets the pen).
void DrawDraggedBar(int32_t Bar, TPoint From, TPoint To);
bool PointInViewArea(TPoint P);

// The status line: the two labels of the first structure window; installed by that window.
extern std::function<void(const std::string& Label1, const std::string& Label2)> ReadoutHook;
extern TPoint2D LastReadoutPlanePoint;
extern TVector3 LastReadoutWorldPoint;
void ClearCoordinateReadout();
void ShowCursorPlanePosition(const TPoint2D& P);
void ShowCursorWorldPosition(const TVector3& W);
void ShowCursorPlaneDelta(const TPoint2D& Start, const TPoint2D& Current);
void ShowCursorWorldDelta(int Mode, const TVector3& Start, const TVector3& Current);
// The texts last written (tests).
const std::string& ReadoutLabel(int N);

} // namespace veltrik
