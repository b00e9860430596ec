#pragma once
// How the steel bars are used after a member check: how many bars, or how many check positions, fall
// into each tenth of utilisation, for the section check, the stability check and both together.

#include <array>
#include <cstdint>

namespace veltrik {

constexpr int UtilisationClassCount = 11; // 0-10 %, ..., 90-100 %, above 100 %

struct TUtilisationCounts {
    using TTable = std::array<int32_t, UtilisationClassCount>; // index class - 1
    TTable PositionSection{}, PositionStability{}, PositionCombined{};
    TTable BarSection{}, BarStability{}, BarCombined{};
};

// The class 1..11 of a ratio (1.0 = 100 %): p = ratio x 100 rounded half to even, or truncated with
// Truncate; p from 0 to 100 falls into class trunc(p / 10) + 1 (so 100 % is class 11), above 100 into
// class 11; 0 for p below 0 (no check, not computable).
int UtilisationClass(double Ratio, bool Truncate = false);

// Counts the steel bars (material kind 1) of the live structure from their station ratios. A bar's
// largest ratios start at 0, so a steel bar without any check counts once in class 1 per bar. The
// per-bar stability class truncates.
TUtilisationCounts CountUtilisation();

} // namespace veltrik
