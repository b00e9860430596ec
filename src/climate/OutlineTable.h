#pragma once
// The outline of the frame being loaded, shared by the snow and wind generators: one straight row per
// bar of the frame chain, in the frame's vertical plane (X along the frame, Y up, metres). Only one
// generation runs at a time, so one global table serves them all.

#include <array>
#include <cstddef>
#include <cstdint>

namespace veltrik {

constexpr int32_t OutlineCapacity = 80;

struct TOutlineRow {
    double X1 = 0, Y1 = 0; // start
    double X2 = 0, Y2 = 0; // end
    int32_t PointCount = 0;
    std::array<double, 10> PointValues{};
    std::array<double, 10> PointPositions{};
};

struct TOutlineTable {
    std::array<double, 4> Header{1.0, 1.0, 1.0, 1.0}; // not read by the snow generators
    int32_t HeaderCount = 1;
    std::array<TOutlineRow, OutlineCapacity + 1> Rows{}; // rows 1..80; entry 0 unused
    int32_t OutlineCount = 0;

    TOutlineRow& Row(int32_t i) { return Rows[static_cast<size_t>(i)]; }
    const TOutlineRow& Row(int32_t i) const { return Rows[static_cast<size_t>(i)]; }
};

extern TOutlineTable OutlineTable;

// Length of a row; 0 when its squared length is below 1e-4.
double OutlineRowLengthOf(const TOutlineRow& Row);
// Direction in degrees in (-180, 180]; 200 for a row shorter than 0.01 (no direction).
double OutlineRowAngle(const TOutlineRow& Row);
// Slope of a row in degrees: +90 or -90 for a vertical row (by the direction of its height change), else
// the arc tangent of its rise over its run.
double OutlineRowSlope(const TOutlineRow& Row);
// How the roof rules read the slope of row K of OutlineTable as a neighbour: NoNeighbourRow when it does
// not exist, BackwardsRow when it runs backwards (X2 < X1), else its slope.
constexpr double NoNeighbourRow = 1000;
constexpr double BackwardsRow = 500;
double OutlineNeighbourSlope(int32_t K);
// Rows 1..80 cleared; header and count untouched.
void ClearOutlineRows(TOutlineTable& Table);
// Consecutive rows within 1 degree of the first row of their run become one row.
void MergeCollinearRows(TOutlineTable& Table);
// Header 1, 1, 1, 1 and 1, rows cleared, no rows in use.
void ResetOutlineTable(TOutlineTable& Table);

} // namespace veltrik
