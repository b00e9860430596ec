#pragma once
// The relative deflection of a member: its deflection against the straight line between its held ends,
// divided by its reference length, reported as L/n. The members are the deflection bar groups of a
// structure. Direction 1 measures the drift along global X over the group's height, direction 2 the
// deflection along global Y over its span. Values are read from the result work arrays of the series
// shown; set 1 and 2 are its maximum and minimum.

#include <cstdint>
#include <functional>
#include <string>

#include "base/GeometryMath.h"

namespace veltrik {

class TStavenGroeperenDoorbuiging;

// A relative deflection, or none: a bar outside every group, a group without a held end, or groups
// never computed have no relative deflection, which the searches skip rather than read as a value.
struct TRelativeDeflection {
    bool Applicable = false;
    double Value = 0.0; // signed; positive when the station moved further than the chord
};

// The deflection bar groups of structure Structure of the project (-1 the active one); nullptr when it
// has none. Installed by the project.
using TDeflectionGroupsLookup = std::function<TStavenGroeperenDoorbuiging*(int32_t Structure)>;
void SetDeflectionGroupsLookup(TDeflectionGroupsLookup Lookup);
// The live structure's groups made again where they were made once and an edit has changed the structure
// since (a search that asks for the relative deflections; never a drawing).
void RefreshDeflectionGroups();

// The station point of the bar displaced by set Set: Mode 0 all components, 1 X only, 2 Y only, 3 Z only.
TVector3 BarStationPoint(int32_t Bar, int32_t Set, int32_t Station, int32_t Mode);
// The relative deflection at a station in direction 1 or 2; ReferenceLength the group's height (1) or
// span (2), 0 when shorter than about 1.745 % of its chord (under 1°), in which case the value is 0.
TRelativeDeflection GroupRelativeDeflection(int32_t Bar, int32_t Set, int32_t Station, int32_t Direction,
                                            int32_t Structure, double& ReferenceLength);
TRelativeDeflection BarRelativeDeflection(int32_t Bar, int32_t Set, int32_t Station, int32_t Direction);
// The largest |BarRelativeDeflection| along the bar, at its stations or between them (its deflection line
// peaks between two stations as often as at one); 0 when none applies.
double MaxBarRelativeDeflection(int32_t Bar, int32_t Set, int32_t Direction);
// The largest length of the displacement vector along the bar, at its stations or between them (at least 0).
double MaxStationDisplacement(int32_t Bar, int32_t Set);
// The displacement component Direction (1 X, 2 Y, 3 Z) at Position along the bar, in stations (1..11, fractions
// between them on the bar's deflection line).
double DisplacementAlongBar(int32_t Bar, int32_t Set, double Position, int32_t Direction);

// The governing relative deflection over the serviceability combinations of limit-state type LimitState.
struct TMaxRelativeDeflection {
    double LargestDisplacement = 0.0; // over every bar, station and combination searched (m)
    double N = 10000.0;               // L/n
    int32_t Bar = -1;
    int32_t Station = 0;   // the station nearest the peak
    double Position = 0.0; // the peak itself, in stations (1..11, fractions between)
    int32_t Combination = -1;
    int32_t Set = 0;
    int32_t Direction = 0;
    double ReferenceLength = 0.0;
};
// False (n 10000) when no combination of the type exists or nothing governs. The series shown before is
// shown again afterwards.
bool FindMaxRelativeDeflection(uint8_t LimitState, TMaxRelativeDeflection& Result);

// The displacement vector of the station (or, for Station -1, of the station with the largest measure:
// Mode 0 the vector length, 1..3 |X|, |Y|, |Z|, the other components then 0).
TVector3 StationDisplacementVector(int32_t Bar, int32_t Set, int32_t Station, int32_t Mode);
// |V| laid along the station's displacement vector; a station without displacement gives the zero vector.
TVector3 SplitAlongDisplacement(int32_t Bar, int32_t Set, int32_t Station, double V);

} // namespace veltrik
