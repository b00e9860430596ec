#pragma once
// The concrete design settings in force for the live structure (stresses and moduli in N/mm², lengths
// in mm), and the values derived from the characteristic strengths when the settings are accepted.

#include <array>
#include <cstdint>
#include <string>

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
// The concrete code number that follows the national code mode (modes 0 and 3 give 1, 1 and 4 give 9, 2
// gives 10; any other mode leaves it).
void SetConcreteCodeOfNationalMode();
// The mean tensile strength by concrete code: (0.06 fck + 0.6) / 0.7 under B.A.E.L. 91 (code 2),
// (0.05 fck + 1.05) x 0.98 under NEN 6720 (code 9), 2.12 ln(1 + fcm / 10) above C50/60 under EN 1992-1-1
// (code 10, Table 3.1), and 0.3 fck^(2/3) otherwise.
double ConcreteMeanTensileStrength(int16_t Code, double Fck);
// The concrete a bar is designed, checked, drawn, counted and reported in: the strength class that its
// section's material names ("C30/37", a concrete of kind 2) with the material's own modulus, as the
// analysis takes it; a material that names no class takes the class of the settings.
struct TBarConcrete {
    bool FromMaterial = false;
    double Fck = 0;       // N/mm², cylinder strength (the settings': as they hold it)
    double FckCube = 0;   // N/mm²
    double Ecm = 0;       // N/mm²
    double DesignFck = 0; // the fck the code in force works with: the cube strength under the cube codes (8, 9)
    std::string ClassName; // "C30/37"
};
struct TFixedSectionRecord;
TBarConcrete ConcreteOfSection(const TFixedSectionRecord& Section);
// The bar's concrete; the settings' for a bar number that names no bar.
TBarConcrete ConcreteOfBar(int32_t Bar);
// The class of the settings in force.
TBarConcrete SettingsConcrete();

// Back to the values of a program start (tests).
void ResetConcreteDesignSettings();

// What the user sets in the concrete and reinforcement settings, as one value that a structure keeps
// while another is live; the design values (fcd, fyd, fywd) follow from it when it is put in force.
struct TConcreteSettingValues {
    double Fck = 25.0;
    double PartialFactor = 1.5;
    double Modulus = 0.0;
    double Creep = 0.0;
    double Eccentricity = 20.0;
    double StressRare = 15.0;
    double StressQuasiPermanent = 11.25;
    double ShearContribution = 100.0;
    double Fyk = 500.0;
    double ShearFyk = 500.0;
    double SteelPartialFactor = 1.15;
    double SteelModulus = 200000.0;
    double MinRatio = 0.0015;
    double MaxRatio = 0.04;
    double SteelStressFactor = 0.8;
    double Cover = 35.0;
    bool LimitRare = true;
    bool RareAfterCreep = true;
    bool LimitQuasiPermanent = true;
    bool QuasiPermanentAfterCreep = true;
    bool CheckEccentricity = true;
    int16_t Crack = 0;
    bool operator==(const TConcreteSettingValues&) const = default;
};
// The values in force.
TConcreteSettingValues CurrentConcreteSettings();
// Puts Values in force with the design strengths that follow from them (the concrete code is left).
void PutConcreteSettings(const TConcreteSettingValues& Values);

// The concrete part of the model file's design settings: nine doubles, five doubles, four flag bytes and
// one, and an int16, in this order: fck, gamma c, fyk, fywk, gamma s, Ecm, rho min, rho max, cover; the
// eccentricity, the creep coefficient, the concrete shear share (%), the rare and the quasi-permanent
// stress limits; the rare limit on, after creep, the quasi-permanent limit on, after creep; the slender
// column check on; the crack class. (The order the preferences defaults follow.) The steel stress factor
// and Es have no place there and stay as they are.
struct TStoredConcreteSettings {
    std::array<double, 9> A{};
    std::array<double, 5> B{};
    std::array<uint8_t, 4> Flags{};
    uint8_t Flag5 = 0;
    int16_t Setting = 0;
};
TStoredConcreteSettings StoredConcreteSettings(const TConcreteSettingValues& Values);
// False (Values untouched) for stored settings that cannot be real ones, as a file that never held them
// (zero strengths or partial factors).
bool ReadStoredConcreteSettings(const TStoredConcreteSettings& Stored, TConcreteSettingValues& Values);

} // namespace veltrik
