#pragma once
// Conversion between the cylinder and the cube compressive strength of concrete (N/mm²), as the concrete
// codes that work with cube strength need it, and the flag that reinforcement design results exist.

#include <string>

namespace veltrik {

// Concrete design code number of DIN 1045, whose cube strengths are the classes 15, 25, 35, 45 and 55.
constexpr int ConcreteCodeDin1045 = 7;

double CylinderToCubeStrength(double fck);
double CubeToCylinderStrength(double cube);
// The cube strength that names a concrete class beside its cylinder strength ("C30/37"): the classes of
// EN 1992-1-1 Table 3.1 by the cylinder strength rounded to an integer, any other fck + 5.
double ConcreteCubeStrength(double fck);
// The secant modulus Ecm of EN 1992-1-1 Table 3.1 (N/mm²): 22 (fcm / 10)^0.3 kN/mm² with fcm = fck + 8, in
// whole kN/mm² as the table gives it (C40/50: 35 000); 0 for fcm <= 0.
double En1992SecantModulus(double fck);

// The strength class a name holds ("C30/37", "R C30/37", "C 30 / 37"): fck and, where the name gives it,
// fck,cube in N/mm²; 0 where the name holds no class.
struct TConcreteClassName {
    double Fck = 0;
    double FckCube = 0;
};
TConcreteClassName ConcreteClassOfName(const std::string& Name);
// fck alone (0 where the name holds no class).
double FckOfClassName(const std::string& Name);

// True while reinforcement design results of the live structure are present.
extern bool ReinforcementDesignDone;

}  // namespace veltrik
