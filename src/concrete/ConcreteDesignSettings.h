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
extern bool LimitConcreteStressRare;
extern bool RareStressAfterCreep;
extern bool LimitConcreteStressQuasiPermanent;
extern bool QuasiPermanentStressAfterCreep;
extern bool CheckAccidentalEccentricity;
extern int16_t CrackEnvironment;

// Takes fck, fyk and the cover and sets every value that follows from them, as accepting the concrete
// settings does; the concrete code number follows the national code mode first.
void ApplyConcreteDesignValues(double Fck, double Fyk, double Cover);
// Back to the values of a program start (tests).
void ResetConcreteDesignSettings();

} // namespace veltrik
