#pragma once
// Conversion between the cylinder and the cube compressive strength of concrete (N/mm²), as the concrete
// codes that work with cube strength need it, and the flag that reinforcement design results exist.

namespace veltrik {

// Concrete design code number of DIN 1045, whose cube strengths are the classes 15, 25, 35, 45 and 55.
constexpr int ConcreteCodeDin1045 = 7;

double CylinderToCubeStrength(double fck);
double CubeToCylinderStrength(double cube);
// The cube strength that names a concrete class beside its cylinder strength ("C30/37"): the classes of
// EN 1992-1-1 Table 3.1 by the cylinder strength rounded to an integer, any other fck + 5.
double ConcreteCubeStrength(double fck);

// True while reinforcement design results of the live structure are present.
extern bool ReinforcementDesignDone;

}  // namespace veltrik
