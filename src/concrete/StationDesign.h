#pragma once
// Reinforcement design of one concrete bar, station by station: the longitudinal steel of the four faces
// from the 16 force combinations of the station envelopes (ultimate limit state, service stresses,
// slender columns, minimum steel) and the stirrups and torsion steel, under the concrete code in force
// (DIN 1045 with its own shear-stress method).
//
// The design reads the envelope rows of the bar's result block (190 rows of 11 stations) and writes only
// its reinforcement rows and the bar's design status byte. A result of -1 marks a station without a
// solution; a cleared status bit tells which step failed. Nothing here writes a global, so that bars can
// be designed on several threads, each with its own designer.
//
// Units: section lengths in mm, bar lengths in m, areas in mm², stirrups in mm² per metre, forces in kN,
// moments in kNm, stresses in N/mm²; N is positive in compression inside the design.

#include <array>
#include <cstdint>

#include "concrete/ConcreteMaterialLaws.h"
#include "concrete/TConcreteSection.h"

namespace veltrik {

// Rows of the result block (row r at station s is element 11 r + s - 1).
namespace rebarrow {
constexpr int kN = 0; // + 0/1 characteristic, 2/3 quasi-permanent, 4/5 ultimate (lower, upper)
constexpr int kVy = 6;
constexpr int kVz = 12;
constexpr int kMt = 18;
constexpr int kMy = 24;
constexpr int kMz = 30;
constexpr int kFirstDesign = 60; // 60..63: steel of result faces 1..4 from the ultimate design alone
constexpr int kFinal = 66;       // 66..69: final steel of result faces 1..4
constexpr int kStirrups = 72;    // 72 plane 2 (Vy), 73 plane 1 (Vz)
constexpr int kShearOnly = 74;   // 74 plane 2, 75 plane 1: without minimum, plus the torsion stirrups
constexpr int kCotTheta = 78;    // 78 plane 1, 79 plane 2
constexpr int kRowsPerBlock = 190;
} // namespace rebarrow

constexpr int kStationCount = 11;
constexpr double kNoSolution = -1.0;

// Model face f (left 1, top 2, right 3, bottom 4) is stored as result face FaceOrder[f].
constexpr std::array<int, 5> FaceOrder = {0, 3, 1, 2, 4};

// Bits of the design status byte (a set bit: the check holds).
namespace rebarstate {
constexpr uint8_t kUltimate = 1;
constexpr uint8_t kServiceRare = 2;
constexpr uint8_t kServiceQuasiPermanent = 3;
constexpr uint8_t kSlenderColumn = 4;
constexpr uint8_t kShear = 5;
constexpr uint8_t kDesigned = 6;
} // namespace rebarstate

bool IsStatusBitSet(uint8_t Flags, int Bit);
void ClearStatusBit(uint8_t& Flags, int Bit);

// True when the value is the no-solution marker.
bool IsNoSolution(double Value);
// False when rows 66-69 or 72-73 hold the marker at any station.
bool IsBarReinforcementValid(const double* Block);
// A concrete bar the run does not design: -1 in rows 60-77 of every station, bit 6 cleared.
void MarkBarNotDesigned(double* Block, uint8_t& RebarState);

// My, Mz and N of force combination i (1..16) of a station from the envelope rows base + 0 (lower) and
// base + 1 (upper): My and N negated (N compression positive), Mz as stored. False when the combination is
// skipped because a value it takes from the lower row equals the upper one (the upper combination covers
// it).
bool StationCombinationForces(const double* Block, int Station, int Base, int I, double& My, double& Mz, double& N);
// The minimum eccentricity (m) of a compressed section of depth DepthMm (mm) in the direction it bends, by
// EN 1992-1-1 6.1(4): the ultimate design takes at least N e0 as its moment.
double MinimumEccentricityEN1992(double DepthMm);

// The design settings in force besides the material context.
struct TStationDesignSettings {
    TConcreteDesignContext Ctx;
    double ConcreteGammaC = 1.5;
    double StirrupFywk = 500.0;
    double StirrupFywd = 500.0 / 1.15;
    double ShearContribution = 100.0;      // % of the concrete shear resistance counted
    double AccidentalEccentricity = 20.0;  // mm
    double StressLimitRare = 18.0;
    double StressLimitQuasiPermanent = 13.5;
    double SteelStressFactor = 0.8; // of fyk
    double CreepCoefficient = 0.0;
    bool CheckRare = false;
    bool CreepRare = false;
    bool CheckQuasiPermanent = false;
    bool CreepQuasiPermanent = false;
    bool CheckSlender = false;
    int CrackClass = 0;
    // The area of the bar's section (mm²) where the settings are made for one bar; 0 where they are not:
    // the rules that need it take the bounding rectangle.
    double SectionArea = 0;
};

// The settings of the live structure as the design run makes them current: derived strengths, modulus of
// the steel (210000 under DIN 1045), mean tensile strength and strain limits.
TStationDesignSettings StationDesignSettingsFromGlobals();
struct TBarConcrete;
// Settings made for a bar of that concrete: its fck with what follows from it (fcd, fctm, strain
// limits), its modulus, and the concrete stress limits as the same fractions of its fck as the settings'
// limits are of theirs. Concrete of the settings' own class leaves Settings as they are.
TStationDesignSettings WithBarConcrete(TStationDesignSettings Settings, const TBarConcrete& Concrete);
struct TFixedSectionRecord;
// The settings in force, made for the concrete of the section's material.
TStationDesignSettings StationDesignSettingsForSection(const TFixedSectionRecord& Section);

// What the design needs of one concrete bar.
struct TConcreteBarInput {
    int Shape = 1;
    TSectionDimensions Dims{};
    bool Tapered = false;
    double TaperStart = 0; // mm
    double TaperEnd = 0;
    double BucklingLengthY = 0; // m; negative: that factor times the member length about the axis
    double BucklingLengthZ = 0;
    double MemberLengthY = 0; // m
    double MemberLengthZ = 0;
    double RecordArea = 0;     // area of the section record
    double TorsionModulus = 0; // mm³, the elastic torsion modulus of the section (DIN 1045 shear stresses)
};

class TBarStationDesigner {
public:
    // Block: the bar's result block (2090 doubles); RebarState: its status byte (the caller sets 255).
    TBarStationDesigner(const TStationDesignSettings& Settings, const TConcreteBarInput& Bar, double* Block,
                        uint8_t& RebarState);

    // The whole bar: every station, and under DIN 1045 the shear-stress, zone, stirrup and torsion steps.
    void DesignBar();
    // The same in its two parts, for a run that reports progress per station: one station (with its
    // DIN 1045 shear stresses), then, after all eleven, the DIN 1045 zone, stirrup and torsion steps.
    void DesignStation(int Station);
    void FinishBar();

    // Longitudinal steel of a station, ending with its stirrups (except under DIN 1045).
    void DesignSectionReinforcement(int Station);
    // Mode 1 characteristic, 2 quasi-permanent; false when the service stresses cannot be kept.
    bool DesignServiceReinforcement(int Mode, int Station, double SteelStressLimit);
    bool CheckSlenderColumnStation(int Station);
    bool DesignSecondOrderCase(int Station, double N, double MyP, double Mz, char Axis);
    double GetBucklingLengthAtAngle(double Angle) const;
    void DesignStationStirrups(int Station);

    // DIN 1045.
    void ComputeStationShearStress(int Station);
    void GetShearZones(int Plane, int& ZoneNegative, int& ZonePositive);
    double ShearWidthForPlane(int Station, int Plane);
    bool CheckShearTorsionStresses(int Station, int Plane);
    double ComputeStirrupArea(int Zone, double Tau, double Width) const;
    void DesignTorsionReinforcement(int Station);
    double ShearStress(bool& Admissible, double V, double StrainTop, double StrainBottom, double AsT, double AsC);
    double ShearLimitTau03() const;
    double ShearLimitTau02() const;
    double ShearLimitTau012() const;

    // Formulae of the stirrup design (kN, mm, mm²/m) for the code in force; Ac is the concrete area.
    double ConcreteShearResistance(double V, double N, double M, double Asl, double bw, double d, double Ac) const;
    bool ExceedsStrutResistance(double V, double N, double bw, double d, double CotTheta, double Ac) const;
    double StrutCotangent(double V, double N, double T, double bw, double d, double Wt, double Ac) const;
    double ShearStirrups(double V, double N, double M, double As, double h, double bw, double CotTheta,
                         double Ac) const;
    double ShearStirrupsWithMinimum(double V, double N, double M, double As, double h, double bw, double CotTheta,
                                    double Ac) const;
    bool ShearTorsionInteraction(double V, double N, double T, double h, double bw, double Wt, double t,
                                 double CotTheta, double Ac) const;
    // The torsion wall of a plane: thickness, enclosed area and perimeter of its centre line.
    void TorsionWall(double h, double b, double& t, double& Ak, double& uk) const;

    TConcreteSection Section;
    // The values of the last second-order case, for the report (the creep factor K-phi is taken as 1).
    struct TSecondOrderValues {
        double Slenderness = 0;
        double Limit = 0;
        double K2 = 0;
        double E2 = 0;     // m
        double Moment = 0; // kNm, the resultant the section was designed for
        double PhiEf = 0;  // the effective creep ratio taken
        double KPhi = 1;   // the creep factor of the curvature
    };
    TSecondOrderValues LastSecondOrder;

private:
    double& Row(int R, int Station) { return FBlock[11 * R + Station - 1]; }
    double StationDepth(int Station) const;
    void Build(int Station, double Angle);
    bool IsCircular() const;
    // The forces of combination I (1..16) of the rows from Base at the station, with the section built for
    // their bending direction Theta; false where the combination is left out.
    bool BuildForCombination(int Station, int Base, int I, double& My, double& Mz, double& N, double& Theta);
    // The share of each face (1..4) in the station's final steel (rows 66-69), returning that steel's total;
    // with no steel yet, the default split of a nominal total of 1.
    double FinalSteelFractions(int Station, std::array<double, 5>& Fraction);
    void SetDefaultFractions();
    void SetLengthFractions();
    void CombineUniaxialFractions(const double (&Table)[9][5], int A, int B);
    void ShearDimensions(double& h, double& b) const;
    int EnvelopeBase() const;
    void ClearBit(int Bit);
    bool IncreaseReinforcementForStresses(double& As, double N, double M, double ConcreteLimit, double SteelLimit);
    void ComputeBiaxialFaceFractions(std::array<double, 5>& F, double N, double MyP, double Mz, int Station);
    // DIN 1045 elastic section helpers.
    double CrackedNeutralAxis(double AsT, double AsC) const;
    void CrackedSecondMoment(double& I, double& Centroid, double AsT, double AsC, double X) const;
    double FirstMomentPerWidth(double Level, double X, double Centroid, double AsT, double AsC) const;
    double ShearStressAtLevel(double V, double Level, double X, double AsT, double AsC) const;
    double WidthAt(double Depth) const;
    double ConcreteAbove(double Depth, double& FirstMoment) const;

    TStationDesignSettings FSettings;
    TConcreteDesignContext FCtx; // its modular ratio changes per step
    TConcreteBarInput FBar;
    double* FBlock;
    uint8_t& FState;
    double FSectionArea = 0; // of the last section built
};

} // namespace veltrik
