#pragma once
// The section forces of one element in one load case: 11 station records (station 1 at the start,
// station 11 at the end, one every tenth of the length) of six internal forces and four fibre stresses.

#include <array>

namespace veltrik {

enum TStationValue : int {
    svN = 0,   // normal force, tension positive (kN)
    svVy,      // shear force along local y (kN)
    svVz,      // shear force along local z (kN)
    svMt,      // torsional moment (kNm)
    svMy,      // bending moment about local y (kNm)
    svMz,      // bending moment about local z (kNm)
    svStress7, // N/A - My/Wy (kN/m2)
    svStress8, // N/A + My/Wy
    svStress9, // N/A + Mz/Wz
    svStress10 // N/A - Mz/Wz
};

using TStationForceRecord = std::array<double, 10>;
using TElementStationForces = std::array<TStationForceRecord, 11>;

} // namespace veltrik
