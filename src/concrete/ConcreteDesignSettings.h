#pragma once
// The concrete design settings in force for the live structure (stresses and moduli in N/mm², lengths
// in mm), and the values derived from the characteristic strengths when the settings are accepted.

#include <cstdint>

namespace veltrik {

extern double ConcreteFck;
extern double ConcreteFcd;
extern double ConcretePartialFactor;
extern double ConcreteModulus;
extern double CreepCoefficient;
extern double AccidentalEccentricity;
extern double MaxConcreteStressRare;
extern double MaxConcreteStressQuasiPermanent;
extern double ConcreteShearContribution; // %
extern double ReinforcementFyk;
extern double ReinforcementFyd;
extern double ShearReinforcementFyk;
extern double ShearReinforcementFyd;
extern double ReinforcementPartialFactor;
extern double ReinforcementModulus;
extern double MinReinforcementRatio;
extern double MaxReinforcementRatio;
extern double SteelStressLimitFactor; // a factor of fyk
extern double ConcreteCover;
// The mean tensile strength the reinforcement run derives before it designs (N/mm²).
extern double ConcreteFctm;
extern bool LimitConcreteStressRare;
extern bool RareStressAfterCreep;
extern bool LimitConcreteStressQuasiPermanent;
extern bool QuasiPermanentStressAfterCreep;
extern bool CheckAccidentalEccentricity;
extern int16_t CrackEnvironment;

// Takes fck, fyk and the cover and sets every value that follows from them, as accepting the concrete
// settings does; the concrete code number follows the national code mode first.
void ApplyConcreteDesignValues(double Fck, double Fyk, double Cover);
// The mean tensile strength by concrete code: (0.06 fck + 0.6) / 0.7 under B.A.E.L. 91 (code 2),
// (0.05 fck + 1.05) x 0.98 under NEN 6720 (code 9), 2.12 ln(1 + fcm / 10) above C50/60 under EN 1992-1-1
// (code 10, Table 3.1), and 0.3 fck^(2/3) otherwise.
double ConcreteMeanTensileStrength(int16_t Code, double Fck);
// Back to the values of a program start (tests).
void ResetConcreteDesignSettings();

} // namespace veltrik
