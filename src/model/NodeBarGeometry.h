#pragma once
// Retyping the geometry of one node or one bar, and the repair that follows every such change: member
// chains are put straight again, loads follow the new lengths, coincident nodes merge, bars that became
// zero-length go, and bars that now pass through the moved node are split there. The node and bar dialogs
// fill the state below from their fields; the model check runs the same steps headless (MoveNodeOnto,
// SetBarLength).

#include <cstdint>

#include "platform/GraphicsTypes.h"

namespace veltrik {

// Nodes this close on every axis are one node (m).
constexpr double CoincidentNodeTolerance = 0.001;
// A bar shorter than this after an edit is deleted (m).
constexpr double ZeroLengthBar = 1e-5;
// A node this close to a bar's line (m) lies on the bar and splits it.
constexpr double NodeOnBarDistance = 0.01;
// The slope of a vertical bar as the dialogs hold it, and the tangent that stands for infinity.
constexpr double VerticalSlope = 1.5707963267949;
constexpr double InfiniteTangent = 1e30;

// The tangent of a slope angle; within 1e-5 of +-VerticalSlope it is +-InfiniteTangent.
double SlopeTangent(double Slope);

// Merges node N into the first node that coincides with it (only Other when Other >= 0): the bars of N
// end at that node (reversed when their end number fell below their start), N's loads go and N leaves
// the table. With Other < 0 the surviving node becomes selected. True when a merge took place.
bool MergeCoincidentNode(int32_t N, int32_t Other);

// The node dialog's apply step: node N has its new coordinates (or, with Other > 0, takes those of node
// Other); chains, views, point loads, merging, zero-length bars and splits follow.
void ApplyNodeMove(int32_t N, int32_t Other);

// What the bar dialog knows of its bar: the length L, slope out of the x-z plane with its tangent, plan
// direction, from which end they are measured (MovingEnd 1: the end node moves, 2: the start node moves),
// whether L was typed as the horizontal projection, and the mirror state and roll read at creation.
struct TBarGeometryState {
    int32_t Bar = 0;
    double Length = 0;
    double Slope = 0;
    double Tangent = 0;
    double Direction = 0;
    int MovingEnd = 1;
    bool Projection = false;
    uint8_t Mirror = 0;
    double Rotation = 0;
};

// The state of bar B as the dialog opens it after a double click at Click (a pixel of view 1): the end
// nearer the click stays put when it is the end node (then slope and direction are seen from it).
TBarGeometryState ReadBarGeometry(int32_t B, const TPoint& Click);
// The same seen from the start node (the end node moves).
TBarGeometryState ReadBarGeometryFromStart(int32_t B);
// The direction seen from the other end: 0 when within 1e-5 of pi, else turned by pi into -pi..pi.
double ReversedPlanDirection(double Direction);

// The bar dialog's apply step. Length >= 0 overrides the state's length and makes the end node move; -1
// takes the state as it stands. The caller has taken the undo snapshot (the load transfer reads the old
// geometry from it).
void ApplyBarGeometry(TBarGeometryState State, double Length);

// The headless entry points: undo action 24 / 25 with its snapshot, then the apply step. SetBarLength(B, 0)
// moves B's end node onto its start node, which removes the bar.
void MoveNodeOnto(int32_t N, int32_t M);
void SetBarLength(int32_t B, double L);

} // namespace veltrik
