#pragma once
// The moment diagram of a bar as the checks hold it: the values at its 11 stations, the tenths of its
// length (station 1 at the start, 11 at the end).

#include <array>
#include <cstdint>

namespace veltrik {

using TStationMoments = std::array<double, 11>;

// The moment at Station (1..11, fractional between stations) by the cubic through the four nearest
// stations: exact for the diagrams of end moments, uniform and linearly varying loads, where a straight
// line between two stations would miss the curvature (by q L² / 800 under a uniform load q).
double DiagramMomentAt(const TStationMoments& M, double Station);

// The largest moment strictly between two neighbouring stations that the stations themselves miss: at a
// point load between them (where the diagram has a kink) or at the top of a curved stretch. Ma, Mb are the
// moments at the two stations, Sa, Sb the slopes dM/dx there (the shear force with the sign that makes it
// the slope), D the distance between them. With a point load between the stations (PointLoadBetween) the
// two tangents meet at the kink: that is the peak of a point load alone, and above the peak of a point load
// with a distributed load of the same sense (a curve that bends one way lies below its tangents). Otherwise
// the cubic with those end values and slopes, exact for distributed loads that vary linearly. Slopes that do
// not fit the moments (their mean slope outside the two) give nothing.
struct TSegmentExtreme {
    bool Found = false; // larger in magnitude than both stations
    double At = 0;      // distance from the first station, 0 < At < D
    double Moment = 0;
};
TSegmentExtreme SegmentExtreme(double Ma, double Sa, double Mb, double Sb, double D, bool PointLoadBetween);

// Per stretch between stations s and s + 1 (index s - 1): whether a point load of any load group of Bar lies
// inside it, where the moment diagram has a kink.
std::array<bool, 10> PointLoadStretches(int32_t Bar);

// The station numbers of the quarter points of the bar.
constexpr double kQuarterStation = 3.5;
constexpr double kMidStation = 6.0;
constexpr double kThreeQuarterStation = 8.5;

} // namespace veltrik
