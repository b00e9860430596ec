#pragma once
// The planes the structure views draw in: each view's projection type, whether a drawing grid is active,
// and the world point of a point of a view's plane. The one conversion that the views, the mouse input
// and the making of nodes share.

#include "base/GeometryMath.h"

namespace veltrik {

// The projection type of view 1..3: 1 the free 3D view, 2..6 plane views.
int ViewProjectionType(int View);
// Grids: the simple drawing grid is on while the model's grids are off; a model grid is active when the
// grids are on and one of them is active.
bool SimpleGridActive();
bool AnyGridActive();

// The world point of plane point Q of View: the plane views put the depth they do not show (or the active
// grid's level in its place) as the third coordinate; a free 3D view needs an active grid (without one the
// point is the origin). GridFlag is handed to the view's grid projection.
void PlanePointToWorld(int View, const TPoint2D& Q, bool GridFlag, TVector3& P);

} // namespace veltrik
