#pragma once
// Turning a mouse pixel of a structure view into a model point: an existing node close to the cursor, a
// point on a bar close to it (its midpoint, or the foot of the perpendicular from the previous point), a
// point of the drawing grid, or the point of the drawing plane under the cursor. The caller draws a marker
// at the returned pixel and moves the mouse pointer there (this layer knows no screen).

#include <cstdint>

#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

// What the point was snapped to.
enum TSnapKind : int32_t { SnapFree = 0, SnapNode = 1, SnapOnBar = 2, SnapBarMidpoint = 3, SnapPerpendicularFoot = 4 };

// The arguments of SnapMousePoint, in the order the structure window passes them.
struct TSnapArgs {
    int View = 1;
    TPoint Mouse;             // in and out: the cursor pixel; on return the pixel of the chosen point
    bool AngleLock = false;   // lock the direction from the previous point
    bool LockAllowed = false; // the lock may move the point itself
    bool ExactOnly = false;   // nodes only on an exact pixel, no bars
    TPoint PrevPixel;         // the previous point of the drawing action
    TPoint2D PrevPlanePoint;
    TVector3 PrevWorldPoint;
    TPoint2D ViewPoint;          // out (in with KeepPlanePoint): the point in the view's plane
    int32_t SnappedNode = 0;     // out
    int32_t SnappedBar = 0;      // out
    bool Found = false;          // out: a world point was determined
    TVector3 WorldPoint;         // out
    bool FromMouse = false;      // a bar snap takes the cursor's own plane point rather than ViewPoint
    int32_t SnapKind = SnapFree; // out
    double BarAngle = 0;         // out: the screen angle of the snapped bar
    bool KeepPlanePoint = false;
    bool SnapExtras = false;  // allow midpoint and perpendicular-foot snaps
    bool ToSelected = false;  // nodes and bars selected in the view may be snapped to
    bool ToUnselected = true; // and those not selected
    bool GridRound = false;   // free points go to the drawing grid
    bool NoBars = false;
};

void SnapMousePoint(TSnapArgs& a);

// The direction from Prev to P locked by the angle Alpha (rad, 0..pi/2) of the cursor from the previous
// point: up to 15 degrees horizontal, between 30 and 60 degrees diagonal, above 75 degrees vertical.
void AngleLockPoint(const TPoint2D& Prev, TPoint2D& P, double Alpha);

// The crossing of the lines P1P2 and Q1Q2 in the plane; false for parallel lines. Inside tells whether it
// lies strictly within both segments.
bool IntersectPlaneLines(const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& Q1, const TPoint2D& Q2,
                         TPoint2D& Crossing, bool& Inside);

} // namespace veltrik
