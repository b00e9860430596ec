#pragma once
// The most loaded bars of a result quantity: before the report prints an item for the governing bars
// only, it ranks the bars by one or more quantities of the current result series and marks the first N
// of each. An item code is a quantity number 1..19 itself (below 100), or group × 100 + mask, where bit j
// of the mask (bit 1 the least significant) chooses the j-th quantity of the group:
//   1 deformation: dx, dy, dz          2 forces: N, Vz, Vy, My, Mz, Tx
//   3 stresses: sigma y-, sigma y+, sigma z-, sigma z+
//   4 reinforcement: Ay, Az, Awz, Awy  5 checks: section ratio, stability ratio

#include <array>
#include <cstdint>
#include <vector>

namespace veltrik {

// The running extreme of the station helpers.
extern double GoverningValue;

using TStationSeries = std::array<double, 11>;
void GoverningMaxAbs(const TStationSeries& Values); // GoverningValue := |x| when |x| > GoverningValue
void GoverningMax(const TStationSeries& Values);    // GoverningValue := x when x > GoverningValue
void GoverningMin(const TStationSeries& Values);    // GoverningValue := x when x < GoverningValue

// A value and the bar it belongs to.
struct TBarExtreme {
    double Value = 0;
    int32_t Bar = 0;
};
// Quicksort ascending by value over Pairs[Low..High] (middle pivot).
void SortBarExtremes(std::vector<TBarExtreme>& Pairs, int32_t Low, int32_t High);
// Reverses Pairs[0..High].
void ReverseBarExtremes(std::vector<TBarExtreme>& Pairs, int32_t High);
// Bit J (1 the least significant) of Value.
bool IsCodeBitSet(int32_t Value, int32_t J);
// The quantity numbers an item code asks for, in order.
std::vector<int> GoverningQuantities(int32_t Code);

// Marks, for every quantity of Code, the N bars with the governing value of result series Series (0 the
// current one). OnlyVisible: only the bars visible now take part, and the marks are their Visible flags
// (every other bar ends hidden); else every bar takes part and the marks are the report marks. Marks of
// one call accumulate; the report marks are not cleared first. VisibilityMode becomes 2.
void MarkGoverningBars(int32_t Code, int32_t Series, int32_t N, bool OnlyVisible);

} // namespace veltrik
