#pragma once
// What the mouse does to the live structure in view 1 of the active structure window: a bar drawn from one
// screen point to another (ends on nodes, on bars or free in the drawing plane), the Shift angle lock of
// the rubber line, and a drag of the selected nodes.

#include <cstdint>
#include <string>
#include <vector>

#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

// The node and bar tables hold at most this many usable entries: a new bar may need two nodes and one bar.
constexpr int32_t MaxNodeCountForNewBar = 15998;
constexpr int32_t MaxBarCountForNewBar = 15999;

enum class TDrawBarResult {
    Added,   // the bar is in the model (split bars included)
    Beeped,  // both ends on one node, or an end without a node
    Full,    // the tables are full: message 145, nothing made
    Nothing, // the ends lie together, or (with object snapping in a plane view) an end did not snap
    NoDrawingPlane // a free end in the free view, which has no plane to put it in: said why
};

// Says why a bar drawn in the free view got no free end: the active grid's plane is seen edge-on (text
// 1231), or there is no plane to draw on at all (text 1230): the free view draws bars between nodes and
// bars only, and new nodes are drawn in the plane view at the drawing depth.
void SayWhyNoFreeEnd();

// Shift while drawing locks the end by the angle of the line from Start against the horizontal: up to 15°
// horizontal, between 30° and 60° the 45° diagonal, above 75° vertical; other angles stay free, as does
// an end straight above or below the start.
TPoint LockRubberAngle(TPoint Start, TPoint End);

// Draws a bar in view 1 from pixel Start to pixel End. An end near a visible node takes that node; an end on
// a visible bar gets a new node there and splits the bar; a free end gets a new node in the drawing plane
// when PlaneUsable, on the drawing grid's nearest point in a plane view while a grid is in use; without
// a plane a free end makes nothing and is said why. Ends that lie together (a click) make nothing and
// beep: one node twice, or no node at all. Records undo step 1 before it changes anything; stores the
// live structure into the active structure afterwards.
// With Shift the line is held, as the rubber line showed it, to the horizontal, the vertical or a 45 degree
// diagonal of view 1 (LockPlaneAngle) unless the end is on a node. An end on a bar lies where the drawn
// line crosses the bar (a held line that misses the bar ends free; an unheld one takes the bar's point
// under the mouse).
TDrawBarResult DrawBarFromScreen(TPoint Start, TPoint End, bool PlaneUsable, bool BarsOnlyBetweenNodes,
                                 bool Shift = false);
// The ends of a bar drawn in view 1 from pixel Start to pixel End, as DrawBarFromScreen takes them before
// it makes anything: the node near each end (0 when none), else the bar under it (0 when none or with
// BarsOnlyBetweenNodes), the plane points of view 1 the two ends get (the end held by Shift and put where
// the line crosses its bar) and their pixels.
struct TDrawnBarEnds {
    int32_t StartNode = 0, StartBar = 0, EndNode = 0, EndBar = 0;
    TPoint2D StartPlane, EndPlane;
    TPoint Start, End;
};
TDrawnBarEnds ResolveDrawnBarEnds(TPoint Start, TPoint End, bool BarsOnlyBetweenNodes, bool Shift);
// The plane point End held against Start as LockRubberAngle holds pixels, exactly: within 15 degrees of the
// horizontal the horizontal, beyond 75 degrees the vertical, between 30 and 60 degrees the 45 degree
// diagonal through half the sum of the two offsets; other directions and an end straight above or below
// stay.
TPoint2D LockPlaneAngle(const TPoint2D& Start, const TPoint2D& End);
// Where the line from Start through End (plane points of view 1) crosses bar Bar strictly between its
// ends, ahead of Start; false for a line parallel to the bar (within a thousandth of a radian), one that
// crosses the bar's line off the bar, or one that starts on the bar.
bool DrawnLineCrossesBar(const TPoint2D& Start, const TPoint2D& End, int32_t Bar, TPoint2D& Crossing);
// The plane point of view 1 that a free bar end at Pixel gets: rounded to the drawing grid in a plane view
// while a grid is in use, else the plane point under the pixel.
void FreeEndPlanePoint(TPoint Pixel, TPoint2D& Plane);

// The point a bar end drawn at Pixel of view 1 takes without object snapping, as DrawBarFromScreen
// resolves it: a visible node near the pixel gives its own point; an end on a visible bar (unless bars
// end only at nodes) the bar's point under the pixel; a free end the point of the drawing plane (on the
// drawing grid while one is in use) when PlaneUsable. False, both outputs unchanged, when the end takes
// no point (a free end without a drawing plane, a bar seen end-on). Plane is the point's place in view 1.
bool BarEndPoint(TPoint Pixel, bool PlaneUsable, bool BarsOnlyBetweenNodes, TPoint2D& Plane, TVector3& World);

// The free view works on the plane of the active grid: the world point on that plane under Pixel of
// view 1 (on the drawing grid's nearest point while one is in use; false, World unchanged, without an
// active grid), and the pixel of that point. In a plane view the pixel stays as it is.
bool GridWorldPoint(TPoint Pixel, TVector3& World);
TPoint GridScreenPoint(TPoint Pixel);

// One end of a bar drawn with object snapping: the node or bar it snapped to (0 when none), and its
// world point; Snapped false when the snap found no point at all. Kind tells what it took (TSnapKind: a
// node, a point on a bar, a bar's midpoint, the foot of the perpendicular) and Angle the snapped bar's
// screen angle, for the marker beside the cross-hair.
struct TSnappedEnd {
    bool Snapped = false;
    int32_t Node = 0;
    int32_t Bar = 0;
    TVector3 World;
    TPoint Pixel;
    int32_t Kind = 0;
    double Angle = 0;
};

// Where the mouse at Pixel of view 1 goes with object snapping, for a bar end and for a drag alike: a
// visible node near it (a selected one only with ToSelected), else a point of a visible bar near it (not
// with NodesOnly), else in a plane view the drawing grid's nearest point while a grid is in use and the
// point of the drawing plane under it otherwise; the free view takes the point of the active grid's plane.
// A free point takes the grid as a bar end without object snapping does, so that the marker, the readout
// and the node made all have the one point. A point on a bar goes to the bar's midpoint near it, and with
// From to the foot of the perpendicular from From near it. From, when given, is where the line to this
// point starts: a bar is snapped where that line crosses it, and with Shift the line's direction is
// locked. Snapped false when no point is found; Pixel is the pixel of the point found.
TSnappedEnd SnapStructurePoint(TPoint Pixel, const TSnappedEnd* From, bool Shift, bool NodesOnly, bool ToSelected);

// Draws a bar between two snapped ends: an end on a node takes it, an end on a bar gets a new node there
// and splits the bar, a free end gets a new node at its world point when PlaneUsable. Nothing is made
// (and nothing sounds) when an end did not snap while there is a drawing plane; ends that lie together
// (a click) make nothing and beep; without a drawing plane (the free view) an end that did not snap or a
// free end is said why. The same refusals, undo step and bookkeeping as DrawBarFromScreen.
TDrawBarResult DrawSnappedBar(const TSnappedEnd& Start, const TSnappedEnd& End, bool PlaneUsable);

// The part of a snapped world displacement D that a drag in a view of projection Type may make: X in
// types 1, 3, 5 and 6, Y in types 1 to 4, Z in types 1, 2, 4, 5 and 6.
TVector3 DisplacementInViewAxes(const TVector3& D, int Type);

// Moves every node selected in view 1 or before the press by the world displacement Move (undo step 5
// and the bookkeeping of MoveSelectedNodesInPlane).
void MoveSelectedNodes(const TVector3& Move, const std::vector<uint8_t>& SelectedBefore);

// The two lines of the distance hint beside the cursor: for each of the view's two axes "d" + axis name +
// " = " + the distance along it as a length in the user's unit, in ascending order. For plane points of a
// view of projection Type 2..6; for world points (type 1) the axes follow the active grid orientation
// (0: X and Z, 1: X and Y, 2: Y and Z).
void DistanceHintTexts(const TPoint2D& A, const TPoint2D& B, int Type, std::string& Line1, std::string& Line2);
void DistanceHintTexts3D(const TVector3& A, const TVector3& B, int GridOrientation, std::string& Line1,
                         std::string& Line2);

// Moves every node that is selected in view 1 or was selected before the press (SelectedBefore, indexed by
// node number, may be empty) by the plane displacement D of view 1's projection; undo step 5, chain nodes
// placed again, landed nodes merged, the structure stored and the results discarded.
void MoveSelectedNodesInPlane(const TPoint2D& D, const std::vector<uint8_t>& SelectedBefore);

} // namespace veltrik
