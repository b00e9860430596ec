#pragma once
// From the drawing plane of a structure view to the model: the world point of a plane point, a new node
// there or on a bar, and the point of a bar under a plane point. View 1's projection type decides the
// drawing plane of new nodes.

#include <cstdint>

#include "base/GeometryMath.h"
#include "views/ViewPlanes.h"

namespace veltrik {

// The drawing plane of new nodes (view 1).
void DrawingPlaneToWorld(const TPoint2D& Q, TVector3& P);

// The point of Bar under plane point Q of View (1 unless given): at the fraction of the bar that Q's plane
// distance from the start node makes of the bar's plane length (not clamped). False, P unchanged, for a bar
// seen end-on (plane length below 1e-9).
bool PointOnBarFromPlanePoint(const TPoint2D& Q, int32_t Bar, TVector3& P);
bool PointOnBarInView(const TPoint2D& Q, int32_t Bar, int View, TVector3& P, double GridLevel, int GridOrientation);

// New nodes (their numbers; 0 when none was made): at plane point Q of view 1; on Bar under Q (a bar seen
// end-on gives none).
int32_t AddNodeAtPlanePoint(const TPoint2D& Q);
int32_t AddNodeOnBar(const TPoint2D& Q, int32_t Bar);
// Moves Node onto Bar under Q (view 1) and projects it into the views again; nothing for a bar seen end-on.
bool PlaceNodeOnBar(int32_t Node, const TPoint2D& Q, int32_t Bar);

} // namespace veltrik
