#pragma once
// The runway paths of moving-load groups (kind 9): the chains of bars along which a set of wheels (a
// crane or a train) travels, one list of paths per load group, with the copy the one level of undo keeps.
// Every array belongs to its path record; copies are deep.

#include <cstdint>
#include <vector>

#include "model/StructureTables.h"

namespace veltrik {

// One runway path.
struct TKraanbaanPad {
    std::vector<int32_t> EntryNodes; // per bar of the path: the node at which the path enters it
    std::vector<int32_t> Bars;       // the bars in travel order
    // Per wheel: three force values and three moment values.
    std::vector<double> Force1, Force2, Force3;
    std::vector<double> Moment1, Moment2, Moment3;
    std::vector<double> Spacings; // per wheel: its distance behind the previous wheel (entry 0 unused)
    std::vector<char> WheelKinds; // per wheel: 'P' (bar axes) or 'p' (global axes)
    int32_t Positions = 0;        // number of positions of the moving load along the path
    double StartDistance = 0.0;   // free distance at the start of the path (m)
    double EndDistance = 0.0;     // free distance at the end of the path (m)

    int32_t WheelCount() const { return static_cast<int32_t>(WheelKinds.size()); }
    bool operator==(const TKraanbaanPad&) const = default;
};

// Per load group 0..50 its paths; a table may hold fewer groups than 51.
using TCraneRunwayPathTable = std::vector<std::vector<TKraanbaanPad>>;

extern TCraneRunwayPathTable CraneRunwayPaths;     // the live paths of the structure being edited
extern TCraneRunwayPathTable UndoCraneRunwayPaths; // the copy taken with the undo snapshot
extern TCraneRunwayPathTable SwapCraneRunwayPaths; // scratch while undo exchanges live and undo copy

// Empties the three tables.
void ClearCraneRunwayPaths();
// The paths of Group in the live table; an empty list for a group beyond the table.
const std::vector<TKraanbaanPad>& CraneRunwayPathsOf(int32_t Group);

// The entry nodes and bars of Path, in path order. With EntryNodes null nothing is filled.
void CraneRunwayPathToLists(const TKraanbaanPad& Path, std::vector<int32_t>* EntryNodes, std::vector<int32_t>* Bars);
// Where wheel Wheel (1-based) stands relative to the first wheel: minus the sum of the spacings of
// wheels 2..Wheel, so behind it; 0 for Wheel <= 1.
double CraneRunwayPathOffset(const TKraanbaanPad& Path, int32_t Wheel);
// The sum of the 3D lengths of the path's bars (m).
double CraneRunwayPathLength(const TKraanbaanPad& Path);
// The bar holding the point at distance X from the start of the path, and the point's distance from that
// bar's start node, clamped to the bar. A point beyond the path's end lies at the end of the last bar.
// A path without bars locates nothing: Bar 0 and Distance 0, and callers skip the wheel.
void LocateOnCraneRunwayPath(const std::vector<int32_t>& EntryNodes, const std::vector<int32_t>& Bars, double& Distance,
                             int32_t& Bar, double X);

// Whether path PathIndex (0-based) of Group in the live table lists Bar; false when either is missing.
bool PathContainsBar(int32_t Bar, int32_t PathIndex, int32_t Group);
// Removes from Group the first path that lists Bar (live table / undo copy); the later paths move up.
void RemoveCraneRunwayPath(int32_t Bar, int32_t Group);
void RemoveUndoCraneRunwayPath(int32_t Bar, int32_t Group);
void RemoveCraneRunwayPathFrom(TCraneRunwayPathTable& Table, int32_t Bar, int32_t Group);
// After bar (node) N left its table: every bar (entry-node) number above N in the live paths drops by one.
void LowerCraneRunwayPathBars(int32_t Bar);
void LowerCraneRunwayPathNodes(int32_t Node);

// Target becomes an element-by-element copy of Source (as many groups and paths, no array shared).
void CopyCraneRunwayPaths(const TCraneRunwayPathTable& Source, TCraneRunwayPathTable& Target);
// The undo snapshot: live to undo.
void CopyCraneRunwayPathsToUndo();
// An undo step: live to swap, undo to live, swap to undo, so live and undo paths change places.
void SwapCraneRunwayPathTables();

// Where the first wheel stands at position S (1..N) of a path of length P with free distances A and B:
// A + (P - A - B)(S - 1)/(N - 1); a moving load of one position stands at A.
double FirstWheelDistance(const TKraanbaanPad& Path, double PathLength, int32_t S);

} // namespace veltrik
