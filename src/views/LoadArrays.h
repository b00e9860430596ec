#pragma once
// The loads of one load group gathered per node and per bar before they are drawn: working copies of the
// load items in small arrays, in which loads that would be drawn on top of each other are merged into
// one. Bar loads fall into 19 kind classes, each with its merge rule and its symbol. Also the clean-up
// that removes bar loads lying outside their bar after the bar was shortened.

#include <array>
#include <cstdint>
#include <vector>

#include "model/StructureTables.h"

namespace veltrik {

// A working copy of a node load item: kind and the three components (kN, kNm or m).
struct TNodeLoadEntry {
    char Kind = 'p';
    double C1 = 0, C2 = 0, C3 = 0;
};
// A working copy of a bar load item: kind and V1..V5 (start distance, free end distance, values).
struct TBarLoadEntry {
    char Kind = 0;
    double V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0;
};
TNodeLoadEntry NodeLoadEntryOf(const TNodeLoadItemData& Item);
TBarLoadEntry BarLoadEntryOf(const TBarLoadItemData& Item);

using TArrayPuntLast = std::vector<TNodeLoadEntry>;
using TArrayStaafLast = std::vector<TBarLoadEntry>;
constexpr int BarLoadClassCount = 19;
// Classes 1..19 (entry 0 unused).
using TBarLoadClasses = std::array<TArrayStaafLast, BarLoadClassCount + 1>;

// The class of a bar load kind: 1 'p', 2 'P', 3 'm', 4 'M', 5..13 'X' 'Y' 'Z' 'x' 'y' 'z' 'U' 'V' 'W',
// 14..17 't' 'e' 'E' 'S', 18 'A', 19 'F'; 0 for any other kind.
int BarLoadClassOf(char Kind);

void AccumulateNodeLoad(TNodeLoadEntry& Sum, const TNodeLoadEntry& Item);
// Exactly the same direction of (C1, C2, C3), or both zero.
bool SameNodeLoadDirection(const TNodeLoadEntry& A, const TNodeLoadEntry& B);
// The same position V1 and exactly the same direction of (V3, V4, V5).
bool SameBarPointLoad(const TBarLoadEntry& A, const TBarLoadEntry& B);
// The same V1 and V2.
bool SameLoadRange(const TBarLoadEntry& A, const TBarLoadEntry& B);

// Adds Item's force to the first entry of the same direction, or appends it as a new 'p' entry.
void AddNodePointLoad(TArrayPuntLast& Arr, const TNodeLoadEntry& Item);
// Merges Item into its class by the class's rule, or appends a copy; other kinds are ignored.
void AddBarLoadToClass(TBarLoadClasses& Classes, const TBarLoadEntry& Item);

// Unlinks and frees the Position-th item (1-based) of a bar chain.
void DeleteBarLoadItem(int32_t Position, TBarLoadItem*& Head);
// Removes from every bar chain the line loads with no loaded length left and the point loads and
// moments beyond the bar (see the .cpp); returns the number removed.
int32_t RemoveLoadsOutsideBars();

} // namespace veltrik
