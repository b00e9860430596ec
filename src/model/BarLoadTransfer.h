#pragma once
// Loads that follow their bar through an edit: a distributed load is clipped to the part of the bar that
// still carries it, a point load keeps its place, a load on a reversed bar describes the same action seen
// from the other end, and the load-descent entry of each item stays with the item. Also the bulk deletion
// of loads.
//
// Bar load items by kind character: point kinds "p", "P" (force) and "m", "M" (moment) with V1 the
// position from the start node, V2 the relative position (or -1 for an absolute one) and V3..V5 the
// components; whole-bar kinds "E", "S", "e", "t" with the value in V3; every other kind is distributed over
// [a, L - b] with V1 = a, V2 = b, V3 = q1, V4 = q2 and V5 carried along.

#include <cstdint>

namespace veltrik {

struct TBarLoadItemData;

// A point load stored at an absolute position.
constexpr double AbsolutePointPosition = -1.0;

bool IsPointLoadKind(char kind);
bool IsWholeBarLoadKind(char kind);

// Appends to Piece (a bar just made from part of Bar, whose chains are empty) every load of Bar that lies
// on it, in Piece's own direction and span, each with a copy of its load-descent entry. A point load on the
// boundary between two pieces goes to the piece that ends there along Bar (the first piece), once.
void CarryBarLoadsToPiece(int32_t Bar, int32_t Piece);
// The same with Bar's loads and load descent as the undo snapshot holds them; on a reversed piece "e"
// always changes sign and "U", "V", "W" never do.
void CarryUndoBarLoadsToPiece(int32_t Bar, int32_t Piece);

// Bar was reversed in place: each of its loads is rewritten to describe the same action from the new start.
void ReverseBarLoads(int32_t Bar);

// After a node moved: point loads with a relative position move with the bar's new length; every load
// that now lies beyond the bar goes.
void UpdateBarPointLoadPositions(int32_t Bar);
// After the bar dialog changed Bar's length (the undo snapshot holds the old end nodes): relative point
// loads follow, partial distributed loads keep their place at the end that stayed, loads beyond the bar go.
void AdjustBarLoadsAfterLengthChange(int32_t Bar, double OldLength);

// The bar dialog changed the length of Bar, a bar of a member (bars sharing a member number, end to end):
// the part of a load that Bar no longer carries is handed to the member's neighbouring bar at the moved
// node, so that the member as a whole keeps its loading. Called for each changed bar of the member, the
// lowest-numbered first.
void AdjustMemberLoadsAfterLengthChange(int32_t Bar, double OldLength);
// Whether Bar belongs to a member with a selected bar: another bar among 1..Count with Bar's member number
// is selected, or Bar is selected and shares its member number with another bar.
bool InSelectedMember(int32_t Bar, int32_t Count);
// Joins pairs of distributed loads of one kind on Bar that continue one another with the same intensity and
// slope into one load.
void MergeContinuingLoads(int32_t Group, int32_t Bar);

// Removes item Item (1-based) of Bar's chain of Group; the load-descent entries behind it move up.
void DeleteBarLoadItem(int32_t Bar, int32_t Group, int32_t Item);

// The loads of CurrentLoadGroup of every node and bar with the second selection flag / of every group.
void DeleteLoadsOfSelection();
void DeleteAllLoads();
// Something that DeleteAllLoads would delete: a load item of a group 1..50 on a node or a bar, or a node's
// added mass while a load group of a mass kind (4 or 5) exists.
bool AnyLoadToDelete();

// Values V1..V5 of an item as doubles, and written back.
double LoadValue(const TBarLoadItemData& item, int k);
void SetLoadValue(TBarLoadItemData& item, int k, double value);

} // namespace veltrik
