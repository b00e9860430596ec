#pragma once
// Splitting a bar at a node and reversing a bar, with the loads, end conditions and tapered heights that
// follow. No undo snapshot is taken here.

#include <cstdint>

namespace veltrik {

struct TBarRecord;

// Replaces Bar by the pieces from its start node to Node and from Node to its end node, made with Bar as
// template; each piece keeps Bar's end values at the end it shares with Bar and is rigid at Node, tapered
// heights are interpolated, and Bar's loads and their load descent go to the pieces. Bar is removed when at
// least one piece was made. Discard drops the results for each piece.
void SplitBarAtNode(int32_t Bar, int32_t Node, bool Discard);
// The split of an import: the piece from Bar's start node takes Bar's number and the other piece comes
// last, so that no other bar changes its number, and both pieces keep Bar's buckling and lateral-torsional
// lengths, factors and their basis; the results stay. False when the two pieces could not both be made:
// then the split was made as SplitBarAtNode makes it (when at all).
bool SplitBarAtNodeKeepingNumber(int32_t Bar, int32_t Node);
// The end values of the newest bar, a piece just cut from Bar (see SplitBarAtNode).
void FixSplitPiece(int32_t Bar);
// The ends of a piece cut from Bar (split, cut at a crossing, division). An end at an end of Bar takes
// Bar's six releases there (torsion, bending, axial, shear) and its connection; an end inside Bar is a
// continuous joint: every release rigid and no connection, whatever Bar's own ends are, so that the pieces
// carry what the whole bar carried.
void TakeBarEndReleases(const TBarRecord& Bar, int BarEnd, TBarRecord& Piece, int PieceEnd);
void MakePieceEndContinuous(TBarRecord& Piece, int PieceEnd);

// A bar just drawn that runs along existing bars is not laid over them: a bar whose stretch it shares with
// one end inside is split at that end, and the drawn bar is cut at the ends of the bars along it, each
// piece made with it as template where no bar runs yet. A drawn bar that repeats an existing one goes.
// Without this two bars lay over each other and the stretch counted twice in the stiffness. The drawn bar
// is the one between nodes A and B; true when bars were changed.
bool ResolveNewBarOverlaps(int32_t A, int32_t B);

// Runs Bar the other way: end nodes, end values, mirroring, rotation and loads.
void ReverseBar(int32_t Bar);

} // namespace veltrik
