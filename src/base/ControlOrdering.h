#pragma once
// Re-ordering rows (or columns) of dialog controls by a key, such as the axis names the user chose: the
// rows keep their inner layout and move as wholes onto the same set of places, in key order, and the
// tab order follows the places. This holds the decision; the dialog moves its controls.

#include <array>
#include <string>
#include <vector>

namespace veltrik {

constexpr int kMaxControlsPerRow = 10;
constexpr int kNoTabOrder = -1;

// One row (or column) of controls.
struct THulpRecord {
    int RowNr = 0;    // 1-based place of the row in the caller's list
    std::string Key;  // what the rows are sorted by
    int Position = 0; // where the row's first control sits (its top, or its left for columns)
    std::array<int, kMaxControlsPerRow> TabOrders{}; // of the row's controls; kNoTabOrder for none
};

// A place a row moves to: its position and the tab orders its controls take (kNoTabOrder: keep).
struct TRowPlace {
    int Position = 0;
    std::array<int, kMaxControlsPerRow> TabOrders{};
};

// For every row, in the order given, the place it moves to. Keys sort ascending byte by byte (case
// counts); the places sort by position, ascending, or descending when DescendingPositions is set; equal
// keys and equal positions keep their order. The row with the i-th key takes the i-th place.
std::vector<TRowPlace> OrderRowPlaces(const std::vector<THulpRecord>& rows, bool descendingPositions);

} // namespace veltrik
