#pragma once
// Two bars that cross without a common node: a node at the crossing and two pieces of each bar that meet
// there, with the loads of the undo snapshot, end releases and tapered heights carried over. The caller
// takes the undo snapshot first and afterwards deletes each bar whose two pieces were made.

#include <cstdint>

#include "base/GeometryMath.h"

namespace veltrik {

// What the cut made: whether the bars cross inside both, and per bar whether both of its pieces were
// made (a piece whose nodes coincide, or that another bar already joins, is not made; such a bar must
// stay).
struct TCutResult {
    bool Crossing = false;
    bool PiecesA = false;
    bool PiecesB = false;
};

// P lies on segment A1A2 and on segment B1B2 (sum of distances to the ends within 1e-5 of the length).
bool PointOnBothSegments(const TVector3& A1, const TVector3& A2, const TVector3& B1, const TVector3& B2,
                         const TVector3& P);

// True when BarA and BarB cross inside both; unless CheckOnly, also makes the node at the crossing (an
// existing node within the length resolution is reused) and the pieces. BarA and BarB stay. The pieces
// take their bar's loads as the undo snapshot holds them, or with LoadsFromUndo false as the bar holds
// them now.
bool CutTwoBarsAtIntersection(int32_t BarA, int32_t BarB, bool CheckOnly);
TCutResult CutTwoBarsAtIntersectionReport(int32_t BarA, int32_t BarB, bool CheckOnly, bool LoadsFromUndo = true);

} // namespace veltrik
