#pragma once
// The member check of one bar against one steel or timber design code. A code class fills in the 24
// checks and its own bookkeeping of governing cases; this base owns what every code shares: the bar's
// section, lengths and restraint spacings, the design forces of the position being checked, the
// per-station governing ratios and forces, the governing value of each check over the bar with the
// combination that produced it, the order of the checks at one position, and the stored base part.
//
// Ratios: >= 0 the unity ratio; NoSuchCheck (-1) the code has no such check; NotComputable (-2) the check
// failed or gave more than 1e10; NotChecked (-1e30) nothing checked yet. The larger value governs, so
// NotChecked < NotComputable < NoSuchCheck < any ratio, and neither negative value ever reads as a pass:
// IsPassingRatio is true only for a real ratio of at most 1.
//
// Units inside the object: mm, N, Nmm, N/mm². The bar table keeps lengths in m, the work blocks kN and
// kNm; the factors 1000 and 1e6 are applied where values cross.
//
// Check numbers 0..13 are section checks, 14..23 stability checks; check 4 is the shear check with Vy,
// check 5 the one with Vz.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "codes/BetweenStationPlaces.h"
#include "model/CodeSteelGrades.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

class BlockFile;
struct TOptimisationSetting;

constexpr int CheckCount = 24;
constexpr int SectionCheckCount = 14;
constexpr int StabilityCheckCount = 10;
constexpr int FirstStabilityCheck = 14;
constexpr int StationCount = 11;

constexpr double NoSuchCheck = -1.0;
constexpr double NotComputable = -2.0;
constexpr double NotChecked = -1e30;
// Ratios strictly above this cannot be computed sensibly.
constexpr double LargestRatio = 1e10;

// Station arrays of a bar's BarResultBlocks block (element base + station, s = 1..11) in which a code keeps
// the forces of the case that last raised a station's stability ratio, for a later re-check of the
// stability checks alone (CheckPosition mode 2). One code is in force per run, so the codes share the
// elements; what each holds is the code's. The first-edition steel codes use:
//   N of check 14: 725, N of check 15: 736, N of check 19: 747, N of check 20: 758,
//   check 18: N 802, M_y 813, M_z 824; M_y of check 21: 857.
namespace stabilitystation {
constexpr int32_t BucklingYN = 725;
constexpr int32_t BucklingZN = 736;
constexpr int32_t TorsionalN = 747;
constexpr int32_t TorsionalFlexuralN = 758;
constexpr int32_t BiaxialN = 802;
constexpr int32_t BiaxialMy = 813;
constexpr int32_t BiaxialMz = 824;
constexpr int32_t LateralMy = 857;
} // namespace stabilitystation

// Check 4 is the shear check with Vy and check 5 the one with Vz, but stored forms and calculation notes
// take them the other way round: stored item k and note k hold check SwapShearChecks(k). The one mapping
// every stream and note uses.
constexpr int SwapShearChecks(int K)
{
    return K == 4 ? 5 : K == 5 ? 4 : K;
}

// A real ratio (not one of the negative marks) of at most 1.
bool IsPassingRatio(double Ratio);

// Intermediate values of one check for the code's note and dialog. A code derives its own record.
class TCheckDetail {
public:
    virtual ~TCheckDetail() = default;
};

// The two national options of the EN 1993-1-1 check (the interaction method and the second option); 0 leaves
// an option as it is.
struct TEN1993Options {
    int32_t InteractionMethod = 0;
    int32_t SecondOption = 0;
};

// a / b and the square root, raising EZeroDivide or EInvalidOp where a zero divisor or a negative radicand
// would trap in the arithmetic the formulas were written for; the check loop turns that into NotComputable.
double CheckDivide(double a, double b);
double CheckRoot(double a);

// NotComputable for a ratio above 1e10 (strictly) or one that is not a number; the ratio otherwise.
long double ClampRatio(long double R);

// The plate thickness that sets a steel section's yield strength (the thickest plate, or the wall), by the
// section's shape; Default for shapes without a rule. HMax is the largest height of a tapered bar.
double PlateThicknessForYield(const TFixedSectionRecord& Section, double HMax, double Default);

class TCheckNorm {
public:
    // Steps of the base set-up: the section of bar BarNo, its lengths (a stored buckling length of 0
    // becomes -1, once the member length), station ratios cleared and every governing ratio NotChecked.
    explicit TCheckNorm(int32_t BarNo);
    virtual ~TCheckNorm() = default;
    TCheckNorm& operator=(const TCheckNorm&) = delete;

    // The class name the class table and the model file know the code by ("TEC3_2Norm", ...).
    virtual const char* ClassName() const = 0;
    // A copy of the whole object, its memory-only values too (what an undo step keeps of a check);
    // nullptr for a class that cannot be copied. A class derived from a code's class gives its own.
    virtual std::unique_ptr<TCheckNorm> Clone() const { return nullptr; }

    // The 24 checks at the current position: the unity ratio, NoSuchCheck when the code has none. They may
    // throw; the check loop turns that into NotComputable.
    virtual long double CheckTension(TCheckDetail& Detail) = 0;
    virtual long double CheckCompression(TCheckDetail& Detail) = 0;
    virtual long double CheckBendingY(TCheckDetail& Detail) = 0;
    virtual long double CheckBendingZ(TCheckDetail& Detail) = 0;
    virtual long double CheckShearY(TCheckDetail& Detail) = 0;
    virtual long double CheckShearZ(TCheckDetail& Detail) = 0;
    virtual long double CheckTorsion(TCheckDetail& Detail) = 0;
    virtual long double CheckBendingShearY(TCheckDetail& Detail) = 0;
    virtual long double CheckBendingShearZ(TCheckDetail& Detail) = 0;
    virtual long double CheckBendingShearAxialY(TCheckDetail& Detail) = 0;
    virtual long double CheckBendingShearAxialZ(TCheckDetail& Detail) = 0;
    virtual long double CheckBendingAxialY(TCheckDetail& Detail) = 0;
    virtual long double CheckBendingAxialZ(TCheckDetail& Detail) = 0;
    virtual long double CheckBiaxialBending(TCheckDetail& Detail) = 0;
    virtual long double CheckFlexuralBucklingY(TCheckDetail& Detail) = 0;
    virtual long double CheckFlexuralBucklingZ(TCheckDetail& Detail) = 0;
    virtual long double CheckBucklingBendingY(TCheckDetail& Detail) = 0;
    virtual long double CheckBucklingBendingZ(TCheckDetail& Detail) = 0;
    virtual long double CheckBucklingBiaxial(TCheckDetail& Detail) = 0;
    virtual long double CheckTorsionalStability(TCheckDetail& Detail) = 0;
    virtual long double CheckTorsionalFlexuralBuckling(TCheckDetail& Detail) = 0;
    virtual long double CheckLateralTorsionalBuckling(TCheckDetail& Detail) = 0;
    virtual long double CheckLateralTorsionalBucklingAxial(TCheckDetail& Detail) = 0;
    virtual long double CheckLateralTorsionalBucklingBiaxial(TCheckDetail& Detail) = 0;

    // For each check whose ratio at this position governs by the code's rule: GoverningRatio and the
    // code's own governing details.
    virtual void KeepGoverning(TCheckDetail& Detail) = 0;
    // Section values of the current position, then the three operations below.
    virtual void PreparePosition();
    virtual void ComputeEffectiveSection();
    virtual void ClassifySection();
    virtual void DetermineYieldStrength();
    // The family of grades the code reads: the European codes read the model's grade table as it stands,
    // every other code its own standard's grades, found by the name of the section's grade row or of its
    // material.
    virtual TGradeFamily GradeFamily() const { return TGradeFamily::European; }
    // The station value of stability check 14 + K rose at the current position.
    virtual void StoreStabilityDetail(int K) = 0;
    // Before stability check 14 + K is run again alone (CheckPosition mode 2): the forces StoreStabilityDetail
    // kept for the current position back into the position's forces. The base keeps none.
    virtual void PrepareStabilityRecheck(int K);
    // Re-checks the stability checks of a bar whose forces are known; the base sets the ten governing
    // stability ratios to NotChecked, a code adds its walk over the positions.
    virtual void CheckBar();
    // The whole object; a code calls the base part first.
    virtual void LoadFromStream(BlockFile& F, int32_t Version) = 0;
    virtual void SaveToStream(BlockFile& F, int32_t Version, bool Flag) = 0;
    // The national choice SteelCheckCountry and the options of the code in force, set by the run on the
    // objects of codes 9 to 11 before each combination; the base has none.
    virtual void SetNationalChoice(int32_t /*Country*/, const TEN1993Options& /*Options*/) {}
    // The detail record of the code (a plain one in the base).
    virtual std::unique_ptr<TCheckDetail> NewDetail() const;
    // GoverningRatio of stability check 14 + K, or section check K, with the tie-break increment added to
    // a ratio >= 0; negative marks unchanged; a K outside the checks gives NoSuchCheck.
    virtual long double GoverningStabilityRatio(int K) const;
    virtual long double GoverningSectionRatio(int K) const;

    // Runs the checks at position P. Mode 0 takes the forces from the work block, mode 1 the stored
    // governing forces of the station. Mode 2 runs the stability checks alone, from the station's governing
    // stability forces, each after PrepareStabilityRecheck of its index and PreparePosition; the section
    // ratios are left as they are. SectionMax and StabilityMax: the largest ratios (0 when none is
    // positive, NotComputable when no check of the group gave a ratio and one failed).
    void CheckPosition(int32_t P, double& SectionMax, TCheckDetail& Detail, int Mode, double& StabilityMax);
    // Checks positions 1..11 for the combination in the bar's work block; Caption names it. Where the
    // moment between two stations is larger than at both (a point load between them, the top of a curved
    // stretch), that place is checked too, under the nearer station's number.
    void CheckAllPositions(const std::string& Caption);
    void SetSection(const TFixedSectionRecord& Source, double BarLengthM);
    void SetBucklingLengths(double NewLy, double NewLz);
    void SetLateralBucklingLength(double NewLg);
    void SetRestraintSpacingPositive(double L1);
    void SetRestraintSpacingNegative(double L1);
    bool UpdateStationSectionRatio(int32_t Station, double R);
    bool UpdateStationStabilityRatio(int32_t Station, double R);
    void ClearStationSectionRatios();
    void ClearStationStabilityRatios();
    void ResetForRecheck();
    // The caption of position P (0: the check name alone, with a capital).
    std::string PositionCaption(int32_t P, const std::string& CheckName) const;
    // The caption of the governing case of check Check whose record holds position P: the place whose
    // forces that case read (a place between two stations by its own distance from a node, never by the
    // station it counts for) and the combination in GoverningCaption. A place not known (a check object
    // read from a file, a record at another position) is that of station P.
    std::string GoverningPositionCaption(int Check, int32_t P) const;
    // The place, in mm from the start node, of the forces of the governing case of check Check at position
    // P; that of station P where no other place is known.
    double GoverningPlace(int Check, int32_t P) const;
    void PrepareFromWorkBlock();
    void PrepareFromGoverning(bool SectionForces);
    void SaveBaseToStream(BlockFile& F, int32_t Version, bool Flag) const;
    // V at the current position of the station array that starts at Base + 1 in the bar's result block
    // (nothing without result blocks or outside the positions 1..11).
    void PutStationValue(int32_t Base, double V) const;
    // The value PutStationValue left there; 0 without result blocks or outside the positions 1..11.
    double GetStationValue(int32_t Base) const;
    // Where a code keeps, at the current position, the forces of its flexural buckling (checks 14, 15: N),
    // biaxial buckling (check 18: N, My, Mz) and lateral-torsional buckling (check 21: My) for a re-check.
    struct TStabilityForceStations {
        int32_t BucklingYN = stabilitystation::BucklingYN;
        int32_t BucklingZN = stabilitystation::BucklingZN;
        int32_t BiaxialN = stabilitystation::BiaxialN;
        int32_t BiaxialMy = stabilitystation::BiaxialMy;
        int32_t BiaxialMz = stabilitystation::BiaxialMz;
        int32_t LateralMy = stabilitystation::LateralMy;
    };
    // Keeps (StoreStabilityDetail) or takes back (PrepareStabilityRecheck) those forces of stability check
    // 14 + K; the other checks keep nothing here.
    void KeepStabilityForces(int K, const TStabilityForceStations& At);
    void TakeBackStabilityForces(int K, const TStabilityForceStations& At);
    // The section optimiser's search for this bar (SectionOptimiser.cpp): the section of its library family,
    // or the stepped parametric section, that comes closest below Target; the result in OptimalSection.
    // False when no larger or smaller section was left to try.
    bool EstimateOptimalSection(uint8_t Criterion, const TOptimisationSetting& Setting, bool& AskUp, bool& AskDown,
                                double Target);
    void LoadBaseFromStream(BlockFile& F, int32_t Version);
    // The rule by which the ratio of check K at this position governs: it is larger than the governing one
    // and that is not NotComputable, or it is NotComputable itself (a check that could not be computed stays
    // the bar's result whatever comes later). When it governs, GoverningRatio[K] takes it and true returns.
    bool TakeGoverning(int K);

    // Per stability check 14 + k, the largest ratio at each station (index 1..11; 0 unused).
    double StationStabilityRatio[StabilityCheckCount][StationCount + 1] = {};
    int32_t Position = 1;
    // Set while a place between two stations is checked: its forces (kN, kNm, in the order of the work
    // block: N, Vy, Vz, Mt, My, Mz) replace those of station Position.
    bool Between = false;
    double BetweenForce[6] = {};
    // Whether the forces of the position were read from the work block (PrepareFromWorkBlock), the
    // combination being checked, rather than kept from a governing one (PrepareFromGoverning).
    bool ForcesFromWorkBlock = false;
    // Its distance from the start node (mm).
    double BetweenAt = 0;
    double N = 0, Vy = 0, Vz = 0, Mt = 0, My = 0, Mz = 0;
    double MyStart = 0, MyMid = 0, MyEnd = 0, MyMaxAbs = 0;
    // The largest |M_z| along the bar in the combination of the position's forces (Nmm; memory only, 0 when
    // not known): the member checks of EN 1993-1-1 6.3.3(4) take it with the largest M_y, wherever each lies.
    double MzMaxAbs = 0;
    // M_y at the quarter and three-quarter points of the bar in the same combination (Nmm): what the moment
    // factor of lateral-torsional buckling reads besides the ends and the middle.
    double MyQuarter = 0, MyThreeQuarter = 0;
    double MzStart = 0, MzMid = 0, MzEnd = 0;
    double MyArea = 0, MzArea = 0;
    // The M_y diagram of the member that holds the bar (its bars in line, MemberChainBars) in the
    // combination whose forces are checked: what a moment factor of lateral-torsional buckling reads, so that
    // a member drawn as several bars takes the factor of its whole diagram. Moments in Nmm, the largest of
    // them with the peaks between the bar's stations, the member's length in mm. Not Known for forces kept
    // from a stored form, which keep no diagram.
    // Diagram holds the moments at the member's tenths, Offset where the bar starts along the member (mm).
    struct TMemberMoments {
        double Start = 0, Quarter = 0, Mid = 0, ThreeQuarter = 0, End = 0, MaxAbs = 0, Length = 0;
        bool Known = false;
        double Area = 0; // under the diagram, kNm x mm as MyArea
        double Offset = 0;
        // The largest |M_z| at the stations of the member's bars (Nmm), which EN 1993-1-1 6.3.3(4) takes.
        double MzMaxAbs = 0;
        double Diagram[StationCount] = {};
    };
    TMemberMoments MemberMy;
    // The bar's own length (mm) while a TMemberDiagramView reads the member's diagram; 0 otherwise.
    double MemberViewBarLength = 0;
    // The station (1..11) of the member nearest to the current position while a TMemberDiagramView reads
    // the member's diagram; the position itself otherwise.
    int32_t MemberViewPosition() const;
    // While it lives, the bar's M_y diagram (MyStart, MyQuarter, MyMid, MyThreeQuarter, MyEnd, MyMaxAbs, MyArea) and
    // its length L read those of the member, where the bar is one of several in line and the restraint
    // spacing of the sign of M_y spans the member: the moment factor of lateral-torsional buckling then
    // follows from the member's whole diagram, as for a member drawn as one bar. Put back after.
    class TMemberDiagramView {
    public:
        explicit TMemberDiagramView(TCheckNorm& Check);
        ~TMemberDiagramView();
        TMemberDiagramView(const TMemberDiagramView&) = delete;
        TMemberDiagramView& operator=(const TMemberDiagramView&) = delete;

    private:
        TCheckNorm& Check;
        bool Active = false;
        double Kept[8] = {};
    };
    // Per station (1..11) the six forces N, Vy, Vz, Mt, My, Mz and MyStart, MyEnd, MzStart, MzEnd of the
    // combination that governs the section (stability) checks there.
    double SectionGoverningForce[6][StationCount + 1] = {};
    double SectionGoverningEndMoment[4][StationCount + 1] = {};
    double StabilityGoverningForce[6][StationCount + 1] = {};
    double StabilityGoverningEndMoment[4][StationCount + 1] = {};
    // Per station, the rest of the M_y diagram of the same combinations (its middle, quarter points and
    // largest value, and the member's diagram), so that forces checked again read the diagram they came
    // with, never the middle moment of another combination. Memory only: not Known after a stored form.
    struct TKeptDiagram {
        double MyMid = 0, MyQuarter = 0, MyThreeQuarter = 0, MyMaxAbs = 0, MzMaxAbs = 0;
        TMemberMoments Member;
        bool Known = false;
    };
    TKeptDiagram SectionGoverningDiagram[StationCount + 1] = {};
    TKeptDiagram StabilityGoverningDiagram[StationCount + 1] = {};
    double GoverningRatio[CheckCount] = {};
    std::string GoverningCaption[CheckCount];
    // The place (mm from the start node) whose forces the governing case of each check read, and per
    // stability check and station that of the case StoreStabilityDetail kept there (the forces a stability
    // re-check of the stations reads again); negative where not known (a stored form keeps no places).
    double GoverningCasePlace[CheckCount] = {};
    double StabilityDetailPlace[StabilityCheckCount][StationCount + 1] = {};
    double A = 0, Aeff = 0, Iy = 0, Iz = 0, It = 0, Iw = 0, Avy = 0, Avz = 0;
    double B = 0, H = 0, Tf = 0, Tw = 0, R = 0, HMax = 0;
    double WplY = 0, WelY = 0, WeffY = 0, WplZ = 0, WelZ = 0, WeffZ = 0;
    double AvySection = 0, AvyShape = 0, AvyEff = 0, AvzSection = 0, AvzShape = 0, AvzEff = 0;
    double WtPl = 0, Wt = 0, WtCopy = 0;
    double SectionConst1 = 0, SectionConst2 = 0, SectionConst3 = 0;
    double TorsionBlend = 0, TorsionParameter = 0;
    double Fy = 0, Fu = 0, FyDivGammaM0 = 0, FyDivGammaM1 = 0, Fyd = 0, FuFactored = 0;
    int32_t ClassY = 0, ClassZ = 0;
    double ENy = 0, ENz = 0;
    double GammaM0 = 1.0, GammaM1 = 1.0;
    double CentroidZ = 0, CentroidY = 0;
    TFixedSectionRecord Section;
    TFixedSectionRecord OptimalSection;
    double L = 0;
    bool Tapered = false;
    double G = 0, E = 0;
    double Ly = 0, Lz = 0;
    double LambdaY = 0, LambdaZ = 0, LambdaRelY = 0, LambdaRelZ = 0, Lambda1 = 0;
    double AlphaY = 0, AlphaZ = 0;
    double AuxValue1 = 0, AuxValue2 = 0;
    double Lg = 0, L1Pos = 0, L1Neg = 0;
    bool HasSection = false;
    int32_t BarNo = 0;
    double Ratio[CheckCount] = {};

    // Fy, Fyd, E and G of the grade of the code's own family that the grade row's name or the material's
    // name stands for, at plate thickness t; false (nothing set) when the family knows neither name.
    bool TakeCodeGrade(const std::string& RowName, double t);

protected:
    // For Clone: every value, the station tables and governing cases included.
    TCheckNorm(const TCheckNorm&) = default;

private:
    // One position of CheckAllPositions: its checks, station ratios and governing values.
    void CheckOnePosition(int32_t P, const std::string& Caption);
    // The places between stations of the work block's combination whose moment is larger than at both
    // stations, with their forces.
    // The place (mm from the start node) of the forces being checked at position P.
    double CheckedPlace(int32_t P) const;
    // The caption of position P naming the place Place (mm from the start node): the node at the two end
    // stations, else the distance from the start node up to station 5 and from the end node past it.
    std::string PlaceCaption(int32_t P, double Place, const std::string& CheckName) const;
    void ForgetPlaces();
    std::vector<TBetweenStationPlace> PlacesBetweenStations() const;
    long double RunCheck(int K, TCheckDetail& Detail);
    void RunCheckInto(int K, TCheckDetail& Detail, double& Max);
    void KeepGoverningForces(double (&Force)[6][StationCount + 1], double (&EndMoment)[4][StationCount + 1],
                             TKeptDiagram (&Diagram)[StationCount + 1]);
    // MemberMy of the combination in the work block; Places, the bar's places between stations.
    TMemberMoments MemberMomentsOfWorkBlock(const std::vector<TBetweenStationPlace>& Places) const;
    // Set while CheckAllPositions checks one combination: MemberMy holds its diagram already.
    bool MemberMyTaken = false;
    bool UpdateStationRatio(int Row, int32_t Station, double R);
    void ClearStationRatios(int Row);
};

// One check object per checked bar (owned), found by bar number.
extern std::vector<std::unique_ptr<TCheckNorm>> BarCheckList;
TCheckNorm* FindBarCheck(int32_t BarNo);
// Removes and frees the object of the bar, if any.
void RemoveBarCheck(int32_t BarNo);

// CheckPosition at positions 1..11 in mode 0 (Mode false) or 1 on Check; the largest ratios, NotComputable
// where a position could not be checked. Touches neither the station tables nor the governing values.
void ComputeGoverningRatios(double& SectionMax, double& StabilityMax, bool Mode, TCheckNorm& Check);
// Text in a message box with an OK button.
void ShowCheckMessage(const std::string& Text);
// A grade that the code in force does not know: said once a check run, naming the grade, that the
// values of the model's grade table are taken for it.
void NoticeUnknownSteelGrade(const std::string& GradeName);
// Forgets the grades told of (at the start of a check run).
void ResetSteelGradeNotices();

// Where a bar's buckling lengths come from, for its note: the buckling-length run for an unbraced or a
// braced structure, or the engineer.
std::string BucklingLengthSourceText(int32_t Bar);

} // namespace veltrik
