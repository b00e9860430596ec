#pragma once
// The concrete codes, the design context of one reinforcement run and the uniaxial stress-strain laws of
// concrete and reinforcing steel. Units: stresses in N/mm², strains in per mille, compression positive.
//
// Every routine of the section core reads its material values from a TConcreteDesignContext that the
// caller fills once (ConcreteContextFromSettings) and hands down, so that bars can be designed on several
// threads at once: nothing here writes a global.

#include <cstdint>

namespace veltrik {

// Concrete code numbers (the design branches on them).
namespace concretecode {
constexpr int16_t kEnv1992 = 1;
constexpr int16_t kBael91 = 2;
constexpr int16_t kDin1045E = 3;
constexpr int16_t kNbnB15 = 4;
constexpr int16_t kNvnEnv1992 = 5;
constexpr int16_t kAci318 = 6;
constexpr int16_t kDin1045 = 7;
constexpr int16_t kBs8110 = 8;
constexpr int16_t kNen6720 = 9;
constexpr int16_t kEn1992 = 10;
constexpr int16_t kEhe = 11;
constexpr int16_t kStoredClasses = 35; // strengths as "K" classes; no menu entry
} // namespace concretecode

// The national annex of EN 1992-1-1 whose plateau is 0.85 fcd.
constexpr int16_t kAnnexBelgium = 1;

// Law letters: 'U' design law (linear rise to the plateau), 'V' its rising branch without plateau,
// 'G' linear service law. Either case is accepted; any other letter gives 0.
constexpr char kDesignLaw = 'U';
constexpr char kRisingLaw = 'V';
constexpr char kServiceLaw = 'G';

struct TConcreteDesignContext {
    int16_t DesignCodeNumber = concretecode::kEn1992;
    int16_t DesignCodeVariant = -1;
    double ConcreteFck = 30.0;
    double ConcreteFcd = 20.0;
    double ConcreteModulus = 33000.0;
    double ConcreteFctm = 2.9;
    double ReinforcementFyk = 500.0;
    double ReinforcementFyd = 500.0 / 1.15;
    double ReinforcementModulus = 200000.0;
    double ModularRatio = 200000.0 / 33000.0;
    double ConcreteCover = 35.0;
    double MinReinforcementRatio = 0.0015;
    double MaxReinforcementRatio = 0.04;
    // Strain limits (per mille).
    double ConcreteStrainC3 = 1.75;
    double ConcreteUltimateStrain = 3.5;
    double ReinforcementYieldStrain = 500.0 / 1.15 / 200.0;
    // The active structure is a concrete slab: rectangles get bars on the top and bottom faces only.
    bool ConcreteSlab = false;
};

// A context copied from the concrete design settings of the live structure, with its strain limits set and
// ConcreteSlab from the active structure.
TConcreteDesignContext ConcreteContextFromSettings();

// Whether the active structure is a concrete slab. The projects live above the design, so the program installs
// the question at start-up; until then (tests, headless runs) no structure is a slab.
using TActiveSlabQuery = bool (*)();
void SetActiveStructureIsSlab(TActiveSlabQuery Query);
bool ActiveStructureIsSlab();

// Strain at the end of the rising branch, from the code and fck.
void UpdateConcreteStrainC3(TConcreteDesignContext& ctx);
// Ultimate compression strain, from the code and fck.
void UpdateConcreteUltimateStrain(TConcreteDesignContext& ctx);
// fyd / Es in per mille.
void UpdateReinforcementYieldStrain(TConcreteDesignContext& ctx);
// The three above, in the order a design run sets them.
void UpdateStrainLimits(TConcreteDesignContext& ctx);

// k of the plateau k * fcd by code (and annex under EN 1992-1-1).
double ConcreteDesignStrengthFactor(const TConcreteDesignContext& ctx);

// Concrete stress (positive = compression) of a strain in per mille.
double ConcreteStress(const TConcreteDesignContext& ctx, char Law, double Strain);
// Steel stress with the sign of the strain.
double SteelStress(const TConcreteDesignContext& ctx, char Law, double Strain);

// |A - B| <= 1e-6.
bool NearlyEqual(double A, double B);
// |Value| <= Tolerance.
bool IsWithin(double Value, double Tolerance);

} // namespace veltrik
