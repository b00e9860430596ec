#pragma once
// The moment diagram of a bar as the checks hold it: the values at its 11 stations, the tenths of its
// length (station 1 at the start, 11 at the end).

#include <array>
#include <cstdint>

#include "analysis/StretchMoments.h"

namespace veltrik {

using TStationMoments = std::array<double, 11>;

// The moment at Station (1..11, fractional between stations) by the cubic through the four nearest
// stations: exact for the diagrams of end moments, uniform and linearly varying loads, where a straight
// line between two stations would miss the curvature (by q L² / 800 under a uniform load q).
double DiagramMomentAt(const TStationMoments& M, double Station);

// The station numbers of the quarter points of the bar.
constexpr double kQuarterStation = 3.5;
constexpr double kMidStation = 6.0;
constexpr double kThreeQuarterStation = 8.5;

} // namespace veltrik
