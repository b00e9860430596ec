#pragma once
// A quantity that varies smoothly along a bar and is known at its 11 stations (the tenths of its length):
// its value between the stations and its extremes along the whole bar. A bar's displacements follow its
// deflection line, a quartic between loads under a uniform load and a cubic without one, so the quartic
// through the five stations nearest a stretch is that line there (and follows it to a few parts in ten
// thousand across a point load); the stations alone miss a peak that lies between them (by about 1 % at
// the top of a beam's deflection line when the top falls halfway between two stations).

#include <array>

#include "analysis/StretchMoments.h"

namespace veltrik {

using TStationCurve = std::array<double, 11>;

// The value at Position, in stations (1 the start, 11 the end, fractions between).
double StationCurveAt(const TStationCurve& Values, double Position);

// The value largest in magnitude along the bar and where it lies (in stations); the first such station
// when nothing between the stations passes them. BetweenStations false reads the stations alone: the bounds
// of an envelope take each station from any of its results, so they follow no one line between them.
struct TCurvePeak {
    double Value = 0;
    double Position = 1;
};
TCurvePeak LargestAlongBar(const TStationCurve& Values, bool BetweenStations = true);
// The same of the length of a vector whose three components follow such curves.
TCurvePeak LargestLengthAlongBar(const TStationCurve& X, const TStationCurve& Y, const TStationCurve& Z,
                                 bool BetweenStations = true);

// The extremes of the curve strictly between stations Stretch and Stretch + 1 (Stretch 1..10) that pass
// both stations: the largest above (Upper) and the least below (Lower), with their places as distances (m)
// from the first station of the stretch; StretchLength is the distance between two stations (m).
TStretchPeaks CurveStretchPeaks(const TStationCurve& Values, int Stretch, double StretchLength);

} // namespace veltrik
