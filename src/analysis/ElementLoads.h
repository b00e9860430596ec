#pragma once
// The values of one line load and one point load as the calculation core hands them to an element,
// and the twelve-value vectors of end loads, end displacements and station rows the elements exchange.

#include <array>

#include "analysis/Vec3.h"

namespace veltrik {

// Twelve values in freedom order: translations X, Y, Z and rotations about X, Y, Z of the start node,
// then the same of the end node. Index 0 is freedom 1.
using TEndVector = std::array<double, 12>;

// One value at each of the 11 stations x = (i - 1) L / 10; index 0 is station 1 (the start).
using TStationRow = std::array<double, 11>;
constexpr int StationCount = 11;

// A partial trapezoidal line load: forces per length along x, y, z at the start and the end of the
// loaded stretch [StartOffset, Length - EndOffset], temperatures, and distributed moments.
struct TLineLoadValues {
    double StartOffset = 0.0; // a: from the element start to the start of the loaded stretch (m)
    double EndOffset = 0.0;   // b: from the end of the loaded stretch to the element end (m)
    double QxStart = 0.0, QxEnd = 0.0;
    double QyStart = 0.0, QyEnd = 0.0;
    double QzStart = 0.0, QzEnd = 0.0;
    double TemperatureChange = 0.0;      // uniform change (K)
    double TemperatureDifferenceZ = 0.0; // between the extreme fibres, bends about local z
    double TemperatureDifferenceY = 0.0; // between the extreme fibres, bends about local y
    TVec3 MomentStart;                   // distributed moment at the start of the stretch (kNm/m)
    TVec3 MomentEnd;
};

// A point force and moment on an element. X1 places the axial and torsion terms, X2 the bending in the
// local x-y plane, X3 the bending in the local x-z plane (the callers pass one distance for all three).
// A positive moment component turns in the negative sense of the right-hand rule about its axis.
struct TPointLoadValues {
    double X1 = 0.0;
    double X2 = 0.0;
    double X3 = 0.0;
    double Fx = 0.0, Fy = 0.0, Fz = 0.0;
    double Mx = 0.0, My = 0.0, Mz = 0.0;
};

} // namespace veltrik
