#pragma once
// The moment diagram of a bar as the checks hold it: the values at its 11 stations, the tenths of its
// length (station 1 at the start, 11 at the end).

#include <array>
#include <utility>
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

// The unbraced segment of a bar of length L that holds Position (1..11), in station numbers: the whole bar
// when the restraint spacing Lb is not below L (or not given), else the piece between the restraints at
// multiples of Lb from the start (the last piece ends at the bar's end).
std::pair<double, double> UnbracedSegment(double L, double Lb, int32_t Position);

// The moment gradient factor C_b = 12.5 M_max / (2.5 M_max + 3 M_A + 4 M_B + 3 M_C) (AISC 360-10 F1-1 with
// R_m = 1) of the segment First..Last (station numbers): M_max the largest |M| along it, M_A, M_B and M_C
// the diagram's values at its quarter, middle and three-quarter points; at most 3, and 1 without moments.
double MomentGradientFactorOf(const TStationMoments& M, double First, double Last);

// The diagram of force Force (of the work block: 4 M_y, 5 M_z) of the member that holds Bar (the bars in
// line of MemberChainBars) at the member's 11 tenths, from the work block's stations of its bars: a
// member's moment factors follow from its whole diagram, however many bars draw it. Lengths in m, Offset
// where Bar starts along the member. The bar's own diagram where the member is the bar alone.
struct TMemberDiagram {
    double Length = 0, Offset = 0, BarLength = 0;
    TStationMoments M{};
};
TMemberDiagram MemberMomentDiagram(int32_t Bar, int Force = 4);
// The lengths of that member alone (M all 0).
TMemberDiagram MemberGeometry(int32_t Bar);
// The member's station (1..11) nearest to station BarStation of its bar.
int32_t MemberStation(const TMemberDiagram& Member, int32_t BarStation);

} // namespace veltrik
