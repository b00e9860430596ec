#pragma once
// The calculation core of one analysis run. The analysis driver creates it for a known number of load
// cases, feeds it nodes, bar elements, graph edges, supports, loads per load case, the layouts of load
// groups and load cases, combinations and run options; the core then numbers the nodes for a narrow band,
// assembles the banded stiffness system with penalty supports, factorises it once by Cholesky, solves
// every load case and stores displacements, reactions and section forces in ModelResults.
//
// Numbering: nodes and elements are 1-based in the order they were added; nodes and pieces the core makes
// itself come after the model's. Load cases 1..N, and column N + 1 is the work column in which the runs
// build and solve each combination. Each node has six equations (ux, uy, uz, rx, ry, rz) at
// DofIndex(node, direction) = 6 (p - 1) + direction for renumbered position p.
//
// Units: m, kN, kN/m2, tonnes; a node's mass in kg; the Weight of a bar is a specific weight (kN/m3).

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/BandCholesky.h"
#include "analysis/CalculationStatus.h"
#include "analysis/RekenhartTypes.h"
#include "analysis/TElementStationForces.h"
#include "analysis/TKnoop.h"
#include "analysis/TRandvoorwaarde.h"
#include "analysis/TSymmmMatrix.h"
#include "analysis/Vec3.h"

namespace veltrik {

class TBandFactorCache;
class TConstructieBalk;
class TCombinatie;
class TMatrix;
struct TBandRows;
class TMatrix1212;
class TPiecewiseExactStep;
class TResultatenReeks;

// Numbered texts of the core.
constexpr int MsgZeroPivot = 187; // + 188
constexpr int MsgZeroPivotAdvice = 188;
constexpr int MsgNegativePivot = 189; // + 190
constexpr int MsgNegativePivotAdvice = 190;
constexpr int MsgCalculationStopped = 191;
constexpr int MsgForwardSubstitution = 192;
constexpr int MsgBackSubstitution = 193;
constexpr int MsgUnknownReaction = 194;
constexpr int MsgAssemblingSystem = 199;
constexpr int MsgIndexOutOfRange = 200;
constexpr int MsgBuildingVariants = 208;
constexpr int MsgModelFaulty = 179; // + 140, 141 or 142
constexpr int MsgNoElements = 140;
constexpr int MsgNoSupports = 141;
constexpr int MsgNoStiffness = 142;
constexpr int MsgSolving = 183;
constexpr int MsgStoringCombination = 185;
constexpr int MsgCombinationNumber = 186;
constexpr int MsgStoringLoadCases = 210;
constexpr int MsgTooManyCasesButton = 227;
constexpr int MsgTooManyCases = 272;
constexpr int MsgTooManyCasesCaption = 273;
constexpr int MsgVariantsFailed = 274;
constexpr int MsgRunException = 339;
constexpr int MsgTooManyPatterns = 351; // + 352, caption 353
constexpr int MsgTooManyPatternsAdvice = 352;
constexpr int MsgTooManyPatternsCaption = 353;
constexpr int MsgExpandingCombinations = 386;
constexpr int MsgIterationLimit = 165;      // + ": " + 354
constexpr int MsgIterationLimitGroup = 354; // the load group that did not settle
constexpr int MsgIterating = 195;
constexpr int MsgIterationPass = 197;
constexpr int MsgNegativeBarStiffness = 357; // caption 358
constexpr int MsgNegativeBarStiffnessCaption = 358;
// Loss of stability in a second-order run: a plane frame in its plane, a spatial structure; what lost it.
constexpr int MsgInstabilityInPlane = 33173;
constexpr int MsgInstabilitySpatial = 33174;
constexpr int MsgInstabilityCombination = 33175; // "%s (%s)"
constexpr int MsgInstabilityLoadGroup = 33176;   // "%s (%s)"
// The dynamic runs.
constexpr int MsgModesNotVectorCount = 209;
constexpr int MsgNotDynamic = 387;
constexpr int MsgModeName = 388; // "%d"
constexpr int MsgModalIteration = 389; // "%d"
constexpr int MsgNegativeModalMass = 390; // caption 391
constexpr int MsgNegativeModalMassCaption = 391;
constexpr int MsgModalMassNotPositive = 33177; // "%s" iteration, "%s" vector
constexpr int MsgTimeIntegration = 426;
constexpr int MsgModalConverged = 809;
constexpr int MsgModalNotConverged = 810;
constexpr int MsgHarmonicRange = 811;
constexpr int MsgNoModes = 812;
// The frequency table holds the iteration vectors of at most 40 modes.
constexpr int32_t MaxModeCount = 40;
constexpr int32_t MaxIterationVectors = 48;
// 2 pi as the dynamic runs use it.
constexpr double TwoPi = 6.2831853071796;
// Passes of the iteration of one-sided supports and tension-only bars without second order.
constexpr int32_t MaxContactPasses = 100;
// A second-order pass solved with the factor of an earlier pass refines until what is left of its error
// is below the first part of the largest displacement, or until its steps reach the rounding below the
// second (a frame of 90 000 equations: about 5e-11, as in its direct solution); else it factorises anew.
constexpr double RefinementTolerance = 1e-13;
constexpr double RefinementRoundingLimit = 1e-9;
constexpr int32_t MaxRefinementSteps = 8;
// The size of the disturbance of a second-order iteration's first start from an earlier factor, relative to
// the largest displacement (see IterateLoadCase); and the shrinking of the steps of such a start above which
// the next iteration factorises its own K rather than start from that factor again.
constexpr double RefinementProbe = 1e-4;
constexpr double FactorReuseRatio = 0.02;
// Such a start only has to give the axial forces of the next pass: it is refined to this tolerance, and to
// the full one should no axial force move after it.
constexpr double FirstStartTolerance = 1e-7;
// A group with more load cases than this cannot have all its on/off patterns iterated.
constexpr int32_t MaxIteratedPatternCases = 8;

// Load groups 0..51.
constexpr int32_t CoreLoadGroupCount = 52;
// Pieces of a bar cut for a dynamic run.
constexpr int32_t PiecesPerSplitBar = 10;
// A fixed direction adds this many times the largest diagonal term of the elements.
constexpr double PenaltyFactor = 1e10;
// A prescribed translation on a fixed direction uses P / this.
constexpr double PrescribedTranslationDivisor = 100000.0;
// Stiffness of the rigid springs of a released end (times the bar's largest diagonal term) and of a
// coupling spring.
constexpr double RigidEndSpringFactor = 100000.0;
constexpr double CouplingSpringStiffness = 1e7;
// The weight of a bar is a specific weight; its mass density is Weight / g.
constexpr double GravityAcceleration = 9.80665;

class TRekenhart {
public:
    TRekenhart(int32_t LoadCaseCount, int32_t VariantCount);
    ~TRekenhart();
    TRekenhart(const TRekenhart&) = delete;
    TRekenhart& operator=(const TRekenhart&) = delete;

    // --- Structure input -----------------------------------------------------------------------------
    void AddNode(double X, double Y, double Z, double Mass);
    void AddEdge(int32_t NodeA, int32_t NodeB);
    void AddNodeForce(int32_t Node, int32_t LoadCase, double FX, double FY, double FZ, double MX, double MY, double MZ,
                      double UX, double UY, double UZ);
    void AddLineLoad(int32_t Element, int32_t LoadCase, uint8_t Kind, double a, double b, double qxA, double qxB,
                     double qyA, double qyB, double qzA, double qzB, const std::array<double, 6>& Moments);
    void AddPointLoadOnBar(int32_t Element, int32_t LoadCase, uint8_t Kind, double x1, double x2, double x3, double Fx,
                           double Fy, double Fz, double Mx, double My, double Mz);
    void AddTemperatureLoad(int32_t Element, int32_t Case, double T1, double T2, double T3);
    // Per direction: -1 fixed, > 0 a spring of that stiffness, anything else free.
    void AddSupport(int32_t Node, bool NoUplift, double X, double Y, double Z, double RX, double RY, double RZ,
                    bool NoPressure);
    void FixUnconnectedNodes();

    // Section values per end; the moduli as first fibre, second fibre at the start, then at the end. e1,
    // e2 in mm; Angle in rad; spring values ux, uy, uz, rx, ry, rz with -1 rigid; Orientation relative to
    // the start node. StartOut / EndOut: the nodes between which the driver adds the bar's edge (left as
    // they were when the bar has no bending or torsion stiffness at all).
    struct TBarSection {
        double AStart = 0, AEnd = 0, IyStart = 0, IyEnd = 0, IzStart = 0, IzEnd = 0, ItStart = 0, ItEnd = 0;
        double WyStart = 0, WyStart2 = 0, WyEnd = 0, WyEnd2 = 0, WzStart = 0, WzStart2 = 0, WzEnd = 0, WzEnd2 = 0;
        double E = 0, Nu = 0, Alpha = 0, Weight = 0;
    };
    void AddFrameBar(int32_t StartNode, int32_t EndNode, double Angle, double e1, double e2, const TBarSection& S,
                     bool ReleasedStart, const std::array<double, 6>& SpringsStart, bool ReleasedEnd,
                     const std::array<double, 6>& SpringsEnd, int32_t& StartOut, int32_t& EndOut,
                     const TVec3& Orientation);
    void AddTrussBar(int32_t StartNode, int32_t EndNode, double Angle, const TBarSection& S, bool TensionOnly,
                     int32_t& StartOut, int32_t& EndOut, const TVec3& Orientation);
    // A diaphragm's coupling of two nodes and its edge; nothing for a node outside the list. Flags:
    // translation along X, Y, Z, rotation about X, Y, Z of the model's axes; the pair moves as one rigid
    // body in the flagged freedoms, each relation held by a spring of 1e7 (TKoppelVeer).
    void AddSpring(int32_t NodeA, int32_t NodeB, const std::array<bool, 6>& Flags);
    // A very stiff frame bar between the two nodes, and its edge.
    void AddRigidLink(int32_t NodeA, int32_t NodeB);

    // A copy of the combination (kind 5 is not taken).
    void AddCombination(const TCombinatie& Combination);
    void ClearExpandedFlags();
    int32_t CombinationCount() const { return static_cast<int32_t>(FCombinations.size()); }
    TCombinatie& GetCombination(int32_t Index) const { return *FCombinations[Index - 1]; }

    // --- Options -------------------------------------------------------------------------------------
    void SetSecondOrder(bool Flag) { FSecondOrder = Flag; }
    // The normal of the plane of a plane frame (zero for a spatial structure): the frame bars then take the
    // geometric stiffness of their compression in that plane only, as the frame is loaded and analysed.
    void SetSecondOrderPlane(const TVec3& Normal) { FSecondOrderPlane = Normal; }
    void SetMaxIterations(int32_t Count) { FMaxIterations = Count; }
    void SetNormalForceAccuracy(double Value) { FNormalForceAccuracy = Value; }
    void SetImperfection(bool Flag, double FX, double FZ);
    void SetTooManyPatterns(bool Flag) { FTooManyPatterns = Flag; }
    bool SetDynamic(bool Flag) { return FDynamic = Flag; }
    void SetSplitBars(bool Flag);
    // The freedoms (translations x, y, z, rotations x, y, z) that every node of the run holds besides its
    // own supports, as a plane frame's dynamic run holds those out of its plane. The caller gives its own
    // nodes these supports; the nodes the core adds itself (a released bar end's node, the inner nodes of a
    // cut bar) take them from here, so that no such node swings out of the plane the others are held in.
    // Set before the bars are added.
    void SetHeldFreedoms(const std::array<bool, 6>& Held) { FHeldFreedoms = Held; }
    bool SetSilent(bool Flag) { return FSilent = Flag; }
    // A factor kept across runs of one structure (not owned; nullptr: every solve factorises).
    void SetFactorCache(TBandFactorCache* Cache) { FFactorCache = Cache; }
    // Only these bars' results are stored, and no node results (not owned; nullptr: everything). For a
    // caller that reads a few bars of each series and nothing else.
    void SetStoredBars(const std::vector<int32_t>* Bars) { FStoredBars = Bars; }
    ICalculationStatus& GetStatusForm() const { return *FStatus; }
    // The status the core reports to from now on (not owned); nullptr: its own again.
    void SetStatusForm(ICalculationStatus* Form) { FStatus = Form ? Form : FOwnStatus.get(); }
    TCalculationStatus& OwnStatus() const { return *FOwnStatus; }

    bool SecondOrder() const { return FSecondOrder; }
    int32_t MaxIterations() const { return FMaxIterations; }
    double NormalForceAccuracy() const { return FNormalForceAccuracy; }
    bool Imperfection() const { return FImperfection; }
    double ImperfectionX() const { return FImperfectionX; }
    bool Dynamic() const { return FDynamic; }
    bool SplitBars() const { return FSplitBars; }
    int32_t PiecesPerBar() const { return FPiecesPerBar; }
    bool Silent() const { return FSilent; }
    // Which element carries the results of each bar of the table (index = bar number). Without a map bar b
    // is element b; a bar mapped to 0 is no element (a rigid link) and gets empty results.
    void SetBarElements(std::vector<int32_t> Map) { FBarElements = std::move(Map); }
    int32_t ElementOfBar(int32_t Bar) const
    {
        if (FBarElements.empty())
            return Bar;
        return Bar >= 1 && static_cast<size_t>(Bar) < FBarElements.size() ? FBarElements[static_cast<size_t>(Bar)] : 0;
    }
    bool SolutionValid() const { return FSolutionValid; }

    // --- Checks --------------------------------------------------------------------------------------
    bool AllElementsHaveLength() const;
    bool AllElementsHaveStiffness() const;

    // --- Layouts -------------------------------------------------------------------------------------
    // Outside 1..N + 1 (0..51): text 200, nothing stored; the getters throw std::out_of_range.
    void SetLoadCaseLayout(int32_t Case, const TLayoutBelastingsGeval& Layout);
    TLayoutBelastingsGeval GetLoadCaseLayout(int32_t Case) const;
    void SetLoadGroupLayout(int32_t Group, const TLayoutBelastingsGroep& Layout);
    TLayoutBelastingsGroep GetLoadGroupLayout(int32_t Group) const;
    // The load sets of a group of CaseCount n: kind 5 n sets with X on one case; else 2^n on/off
    // patterns (digit 0 X, digit 1 Y, first case the lowest digit), or one set all Y when X equals Y.
    std::unique_ptr<TLastenSetList> BuildLoadSets(int32_t Group, double X, double Y) const;

    // --- Numbering and band --------------------------------------------------------------------------
    void RenumberNodes();
    int32_t NodeEquationIndex(int32_t Node) const { return FPosition[Node - 1]; }
    // Equation of direction 1..6 of a node.
    int32_t DofIndex(int32_t Node, int Direction) const { return 6 * (FPosition[Node - 1] - 1) + Direction; }
    void ComputeBandwidth();
    int32_t BandWidth() const { return FBandWidth; }
    // The twelve equations of an element: its start node's six, then its end node's.
    std::array<int32_t, 12> ElementEquations(const TConstructieBalk& Element) const;
    static void AssembleElementMatrix(TSymmmMatrix& System, const TMatrix1212& Me, const std::array<int32_t, 12>& Eq);
    // Sizes the stiffness system to 6 x node count rows, the half-bandwidth and N + 1 columns, zeroed.
    bool SizeStiffnessSystem();

    // --- Assembly ------------------------------------------------------------------------------------
    bool AssembleSystem();
    // A pass of the status window's events once the checkpoint interval has gone by since the last
    // one: for the long loops over the core's own arrays, which nothing done in the window reaches. A loop
    // over many small items gives the item's number: the clock is looked at for every 64th only.
    void PassEventsWhenDue(size_t Item = 0);
    double Penalty() const { return FPenalty; }

    // --- Solution ------------------------------------------------------------------------------------
    bool FactoriseAndSolve(bool AllCases, int32_t FirstCase, int32_t LastCase);
    // While set, the next factorisations may take the stiffness band itself for the factor instead of a
    // copy: for runs that read K no more once it is factorised. The stiffness band then reads zero until
    // the system is assembled again.
    void SetStiffnessReleasable(bool Flag) { FStiffnessReleasable = Flag; }
    // Releasable for the life of the object, off again after it.
    class TReleasableStiffness {
    public:
        TReleasableStiffness(TRekenhart& Core, bool Flag) : FCore(Core) { Core.SetStiffnessReleasable(Flag); }
        ~TReleasableStiffness() { FCore.SetStiffnessReleasable(false); }
        TReleasableStiffness(const TReleasableStiffness&) = delete;
        TReleasableStiffness& operator=(const TReleasableStiffness&) = delete;

    private:
        TRekenhart& FCore;
    };
    double GetNodeUx(int32_t Node, int32_t Case) const { return Solution(Node, 1, Case); }
    double GetNodeUy(int32_t Node, int32_t Case) const { return Solution(Node, 2, Case); }
    double GetNodeUz(int32_t Node, int32_t Case) const { return Solution(Node, 3, Case); }
    double GetNodeRx(int32_t Node, int32_t Case) const { return Solution(Node, 4, Case); }
    double GetNodeRy(int32_t Node, int32_t Case) const { return Solution(Node, 5, Case); }
    double GetNodeRz(int32_t Node, int32_t Case) const { return Solution(Node, 6, Case); }
    TVec3 GetNodeTranslation(int32_t Node, int32_t Case) const;
    TVec3 GetNodeRotation(int32_t Node, int32_t Case) const;
    // Component "RX", "RY", "RZ", "MX", "MY" or "MZ"; 0 for a node without support.
    double GetReaction(int32_t Node, const std::string& Component, int32_t Case) const;
    double ReactionForDisplacement(int32_t Node, const std::string& Component, double Value);
    // Element: element-list position.
    void ElementSectionForces(int32_t Element, int32_t Case, TElementStationForces& Stations);
    void ElementForcesFromEndDisplacements(int32_t Element, TElementStationForces& Stations,
                                           const std::array<double, 12>& EndDisplacements);
    void ElementDisplacements(int32_t Element, int32_t Case, std::array<TVec3, 11>& Points);

    // --- Storing results -----------------------------------------------------------------------------
    // Columns up to KeepThrough that already hold a series keep it: nothing their series is built from
    // has changed since it was stored.
    bool StoreLoadCaseResults(int32_t First, int32_t Last, int32_t KeepThrough = 0);
    void StoreCombinationResults(int32_t Index, const std::string& Name);
    // First order: whether combination W is the factored sum of its stored load-case series, which the
    // work column would give up to rounding. Not where that sum would differ from what the work column
    // gives (variant groups, tension-only bars, a load case not stored), nor for a combination with a
    // factor on a variant group, whose loads the work column must build.
    bool CanSuperposeCombination(const TCombinatie& W);
    // Stores combination Index as that sum; false, storing nothing, where it cannot be.
    bool StoreSuperposedCombination(int32_t Index, const TCombinatie& W);

    // --- Variant load cases --------------------------------------------------------------------------
    void AddLoadCases(int32_t Count);
    bool MakeVariantLoadCases(bool Iterate, int32_t Group, double X, double Y, int32_t& Counter, bool Regenerate);
    void MakeGroupEnvelope(int32_t Group, bool Regenerate, double X, double Y);
    // Frees the line and point loads of Case (the nodal forces stay).
    void ClearLoadCaseLoads(int32_t Case);

    // --- Static run --------------------------------------------------------------------------------------
    // Checks, numbers, assembles and solves every load case, stores them, builds the variant load cases
    // and forms every combination into ModelResults. False after the message of the failing step.
    bool RunStatic(bool QuasiStatic);
    // A core kept after a completed static run, for runs of the same structure that differ in their loads
    // alone: ClearLoads empties every load case, the caller feeds the new loads, and SolveNewLoads solves
    // and stores them as RunStatic would, without numbering, assembling or factorising K again. False,
    // with nothing stored, where the run is not a plain first-order one (variants, iteration, dynamic
    // groups, a combination that is not the sum of its load cases): such a run needs a core of its own.
    void ClearLoads();
    bool SolveNewLoads();
    // Gives every combination copy one column per load group and inserts the copies its separate and
    // variant groups ask for. Always true.
    bool ExpandCombinations();
    // A nonlinear effect is on: second order, imperfection, a compressed tension-only bar or a lifted
    // no-uplift support in some load case.
    bool NeedsIteration() const;
    // A combination whose negative factor compresses a tension-only bar or lifts a no-uplift support that
    // every load case alone keeps stretched or pressed.
    bool CombinationTurnsOneSidedElements() const;
    // A nonlinear effect may come on: second order, imperfection, a tension-only bar or a no-uplift support.
    // Without one no load case or combination is iterated.
    bool MayNeedIteration() const;
    // The responses of the combination's multimodal and harmonic groups added to its series.
    void AddDynamicContributions(const TCombinatie& W, int32_t Index);

    // --- Modal analysis ----------------------------------------------------------------------------------
    // The lowest ModeCount (1..40) modes by subspace iteration with q = min(2p, p + 8) vectors; they end
    // in solution columns 1..p at unit modal mass, lowest first, and in the dynamic results of
    // ModelResults. False when a system cannot be sized or K cannot be factorised.
    bool RunModal(int32_t ModeCount, int32_t MaxIterations, double Accuracy);
    // A fingerprint of the assembled stiffness band and mass rows (before K is factorised); never 0.
    uint64_t StructureStamp();
    // Scales modes 1..p to unit modal mass; true and nothing done once the modes are final or when the
    // core is not dynamic. False (after text 390) at a negative modal mass.
    bool NormaliseModes();
    bool StoreModeDisplacements(int32_t First, int32_t Last);
    void ComputeParticipation();
    void ComputeModalStiffness();
    void StoreAuxiliaryNodeModes();
    // Influence coefficient of equation Dof for a seismic direction (1 x, 2 z, 3 y).
    double DirectionUnitCoefficient(int32_t Direction, int32_t Dof) const;
    // Frequency (Hz) of computed mode 1..p, lowest first; 0 outside.
    double GetModeFrequency(int32_t Mode) const;
    bool ModalDone() const { return FModalDone; }
    int32_t ModeCount() const { return FModeCount; }
    static int32_t IterationVectorCount(int32_t ModeCount) { return std::min(2 * ModeCount, ModeCount + 8); }
    // Modes stored by an earlier run are reused only when no time integration follows: it needs the
    // modes and frequencies in the core.
    void SetTimeIntegrationFollows(bool Flag) { FTimeIntegrationFollows = Flag; }
    // The layout of a load group as the driver fed it (the modal run renames the layouts).
    TLayoutBelastingsGroep FedLoadGroupLayout(int32_t Group) const;

    // --- Time integration ----------------------------------------------------------------------------
    // A dynamic combination whose time functions the time integration runs; every one fed gives one
    // time history, in the order fed.
    void AddDynamicCombination(const TCombinatie& Combination);
    int32_t DynamicCombinationCount() const { return static_cast<int32_t>(FDynamicCombinations.size()); }
    // Undamped modal superposition: under the load of each dynamic combination fed (each load group times
    // its time function) one history each, its envelope named after the combination; without one, under
    // a sine load on one load group (asked in two prompts). True also when the user stops; false, with nothing
    // run or stored, for a time step that is not above 0 or a duration below 0.
    bool RunTimeIntegration(double Duration, double TimeStep);
    static int32_t StepCount(double Duration, double TimeStep);
    void BuildSineLoadHistory(double Duration, double TimeStep);
    // The modal loads at every step of a dynamic combination: sum over the groups of f_g(t) phi_r^T P_g.
    void BuildCombinationLoadHistory(const TCombinatie& Combination, double Duration, double TimeStep);
    // The modal loads phi_r^T P of the load group's load as fed (zeros for a group without load cases;
    // empty before the modes).
    void ModalGroupLoad(int32_t LoadGroup, std::vector<double>& Vector) const;
    // The modal loads phi_r^T P(t) of the load group's load at Amplitude sin(2 pi Frequency t).
    void ModalLoadVector(int32_t LoadGroup, std::vector<double>& Vector, double Frequency, double Amplitude,
                         double Time);
    // What the supports of a time history take beyond the sum of the modes' reactions under the load
    // group's load as fed, whose modal loads ModalLoads holds: the load on each supported direction less the
    // modes' share of it, P_s - sum_j p_j (M phi_j)_s (one value per support row of the run; empty when the
    // run keeps none).
    void SupportGroupLoad(int32_t LoadGroup, const std::vector<double>& ModalLoads, std::vector<double>& Vector) const;
    double ModalCoordinate(int32_t Mode, int32_t Step) const;
    int32_t TimeStepCount() const;
    double TimeStep() const { return FStoredTimeStep; }
    // Damping ratio of the time integration (0 unless a caller sets it).
    void SetTimeIntegrationDamping(double Xi) { FTimeDamping = Xi; }

    // --- Response spectrum ---------------------------------------------------------------------------
    void AddMultimodalCombination(const TCombinatie& Combination);
    int32_t MultimodalCombinationCount() const { return static_cast<int32_t>(FMultimodalCombinations.size()); }
    // Raises std::runtime_error (text 812) when the modes are not computed.
    bool RunMultimodalSpectrum();
    double DirectionCosine(int32_t CombinationIndex, int32_t Direction, int32_t Dof) const;
    // Sum of the element masses (tonnes) and the node masses.
    double TotalMass() const;

    // --- Harmonic analysis ---------------------------------------------------------------------------
    // LoadCase -1 asks every input in prompts.
    void RunFourierAnalysis(int32_t LoadGroup, int32_t LoadCase);
    double MaxHarmonicLoadFrequency() const;
    bool CheckHarmonicRange(double& Limit) const;

    // --- Nonlinear iteration of one load case ----------------------------------------------------------
    // Solves Case again until supports, tension-only bars, imperfection and second order settle; the
    // system stays modified for the caller to store and restore. False when stopped or a solve failed.
    bool IterateLoadCase(int32_t Case);
    // One pass of checks; Switched tells whether a support or a tension-only bar changed K.
    bool CheckIteration(int32_t Pass, int32_t& SupportCount, int32_t& TrussCount, int32_t Case, bool& Switched);
    // Solves Case for K as it stands with the factor left in the factor band by an earlier pass of the same
    // iteration, or of an earlier combination's; false when that factor no longer serves (Case then holds no
    // solution).
    // Ratio: in, the shrinking of the steps that an earlier refinement with the same factor showed (0: none
    // known); out, the shrinking this refinement showed (as given when it took a single step). Probe: the
    // start is disturbed first (see IterateLoadCase).
    bool RefineWithEarlierFactor(int32_t Case, double& Ratio, bool Probe = false,
                                 double Tolerance = RefinementTolerance);
    void ActivateAllSupports(int32_t Case);
    void ActivateAllTrussBars(int32_t Case);
    // Switch supports whose y reaction has the forbidden sign, and tension-only bars, in K and the
    // right-hand side of Case; Count follows the items switched off. True when something switched.
    bool UpdateOneSidedSupports(int32_t& Count, int32_t Case);
    bool UpdateTensionOnlyTrussBars(int32_t& Count, int32_t Case);
    bool TrussBarInTension(TConstructieBalk& Bar, int32_t Case, bool Reactivating);
    // Along the bar's axis: the elongation (m) and its stress E e / L (MPa) in Case.
    double TrussBarElongation(const TConstructieBalk& Bar, int32_t Case) const;
    double TrussBarElongationStress(const TConstructieBalk& Bar, int32_t Case) const;
    // One update of the frame bars' axial forces and geometric stiffness. True when a bar changed.
    bool SecondOrderStep(int32_t Case);
    // True when the system factorises once the geometric stiffness of the frame bars' compression is
    // taken out of a copy of it: a failed factorisation of the iterated system is then a loss of stability.
    bool FactorisesWithoutGeometricStiffness();
    // Tells why a factorisation of the iteration of Case failed (nothing for a run the user stopped).
    void ReportFailedIteration(int32_t Case);
    // Equivalent horizontal forces of the sway imperfection, to the side of the mean sway of Case.
    void ApplyImperfectionLoads(int32_t Case);
    double CurrentImperfectionX() const { return FCurrentImperfectionX; }

    // --- Links, lookups and restore steps ------------------------------------------------------------
    bool FindPieceGroup(int32_t Element, int32_t& Row) const;
    TRandvoorwaarde* FindSupport(int32_t Node) const;
    void CopyLineLoadsToPieces();
    void ResetAxialForces();
    void ApplySupportSprings(int32_t LoadCase);
    void AddInactiveTrussBars(int32_t LoadCase);
    void ApplyImperfectionForces(int32_t LoadCase);
    void RemoveGeometricStiffness(int32_t LoadCase);
    // Adds Me (an element's matrix or its negative) into the stiffness band and keeps the saved y
    // diagonals of the supports in step with it.
    void AddElementMatrixToSystem(const TConstructieBalk& Element, const TMatrix1212& Me);
    // The stiffness of a frame bar is linear in its compression: K(P) = K(0) + P G. G (global axes, end
    // offsets applied) and the diagonal of K(0), taken once per bar, so that a second-order pass
    // changes the band by (P - P before) G without building the bar's matrix anew.
    struct TUnitGeometricStiffness {
        std::array<double, 144> G{}; // row by row
        std::array<double, 12> Diagonal{};
        bool Known = false;
        double At(int Row, int Col) const { return G[static_cast<size_t>(12 * (Row - 1) + Col - 1)]; }
    };
    const TUnitGeometricStiffness& UnitGeometricStiffness(size_t Slot);
    // Sets the compression of frame bar Slot (from 0) to P and changes the band with it.
    void SetCompressionInSystem(size_t Slot, double P);

    // --- State ---------------------------------------------------------------------------------------
    int32_t NodeCount() const { return static_cast<int32_t>(FNodes.size()); }
    int32_t ElementCount() const { return static_cast<int32_t>(FElements.size()); }
    int32_t SecondElementCount() const { return static_cast<int32_t>(FSecondElements.size()); }
    int32_t LoadCaseCount() const { return FLoadCaseCount; }
    int32_t VariantCount() const { return FVariantCount; }
    int32_t StoredCount() const { return FStoredCount; }
    int32_t WorkColumn() const { return FLoadCaseCount + 1; }
    int32_t EdgeCount() const { return static_cast<int32_t>(FEdges.size()); }
    int32_t CreatedNodeCount() const { return static_cast<int32_t>(FCreatedNodes.size()); }
    int32_t SupportCount() const { return static_cast<int32_t>(FSupports.size()); }
    const TKnoop& GetNode(int32_t Node) const { return *FNodes[Node - 1]; }
    TConstructieBalk& GetElement(int32_t Element) const { return *FElements[Element - 1]; }
    // Position 1-based in the second element list.
    TConstructieBalk& GetSecondElement(int32_t Position) const { return *FSecondElements[Position - 1]; }
    TRandvoorwaarde& GetSupport(int32_t Index) const { return *FSupports[Index - 1]; }
    const std::vector<std::array<int32_t, PiecesPerSplitBar>>& SplitMap() const { return FSplitMap; }
    // The renumbered order: node numbers by position.
    const std::vector<int32_t>& RenumberedOrder() const { return FOrder; }
    const std::vector<TKnoopKracht>& NodeForces(int32_t Case) const { return FNodeForces[Case]; }
    const std::vector<TLijnLast>& LineLoads(int32_t Case) const { return FLineLoads[Case]; }
    const std::vector<TPuntLastopLijn>& PointLoads(int32_t Case) const { return FPointLoads[Case]; }
    TSymmmMatrix& StiffnessSystem() { return FSystem; }
    TSymmmMatrix& FactorSystem() { return FFactor; }
    // M as a band, built from its non-zero rows (the analysis keeps only those); empty before a dynamic
    // assembly.
    TSymmmMatrix& MassSystem();
    // The element a line load addresses (n >= 1 the element list, else position -n - 1 of the second).
    TConstructieBalk& LoadElement(int32_t Number) const;

private:
    // The one-step recurrence of Mode at the running time step and damping (a still one for a mode without
    // frequency).
    TPiecewiseExactStep ModeStep(int32_t Mode) const;
    // The number of one of this core's nodes; std::out_of_range for another node.
    int32_t NodeNumber(const TKnoop* Node) const
    {
        if (!Node || Node->Owner != this)
            throw std::out_of_range("node of another structure");
        return Node->Number;
    }
    TVec3 NodePoint(int32_t Node) const;
    // The list of a load case; a case outside 1..N + 1 throws std::out_of_range.
    template <class T> std::vector<T>& CaseList(std::vector<std::vector<T>>& Lists, int32_t Case)
    {
        if (Case < 1 || Case >= static_cast<int32_t>(Lists.size()))
            throw std::out_of_range("load case out of range");
        return Lists[Case];
    }
    TConstructieBalk& ElementAt(int32_t Element) const;
    // The reaction of support S of Node in Direction 0..5 (RX .. MZ) for Case, as GetReaction gives it.
    double SupportReaction(const TRandvoorwaarde& S, int32_t Node, int Direction, int32_t Case) const;
    double Solution(int32_t Node, int Direction, int32_t Case) const
    {
        if (Node < 1 || Node > NodeCount() || FPosition.empty())
            return 0.0;
        return FFactor.GetRhs(DofIndex(Node, Direction), Case);
    }
    void ShowCoreMessage(int Number, const std::string& Text) const;
    std::string CoreText(int Number) const;
    void AppendElement(std::unique_ptr<TConstructieBalk> Element, bool Second);
    int32_t AppendCreatedNode(const TVec3& P);
    // The support of a node (first in the list), or nullptr; the map is built on first use.
    void IndexSupports() const;
    void ApplyLineLoad(TConstructieBalk& Element, int32_t Case, const TLijnLast& Load, std::array<double, 12>& F);
    void ApplyPointLoad(TConstructieBalk& Element, int32_t Case, const TPuntLastopLijn& Load,
                        std::array<double, 12>& F);
    void AddToRhs(const TConstructieBalk& Element, int32_t Case, const std::array<double, 12>& F);
    // The right-hand side of load case c from its node forces, quasi-static loads, line and point loads.
    void AssembleLoadCase(int32_t c);
    std::unique_ptr<TResultatenReeks> BuildSeries(int32_t Column, const std::string& Name, bool Guarded);
    // The stored load-case series of a first-order combination with their factors, in group order; false
    // where the combination is not their sum.
    bool SuperposedTerms(const TCombinatie& W, std::vector<std::pair<const TResultatenReeks*, double>>& Terms);
    // The dynamic runs.
    // Work block 0 .. 2 of the modal run, of Size values (the contents of a block kept are not cleared).
    std::vector<double, TLargeBlockAllocator<double>>& ModalWork(int Block, size_t Size);
    // The node positions of every element (MassOnly: of the elements that carry mass, springs carry none).
    std::vector<std::array<int32_t, 2>> NodeCouples(bool MassOnly) const;
    // The non-zero entries of K, read from its band before it is factorised.
    std::shared_ptr<TBandRows> StiffnessRowsOfBand();
    std::vector<const TKnoop*> NodePointers() const;
    std::vector<const TKnoop*> AuxNodePointers() const;
    std::vector<const TKnoop*> OrderPointers() const;
    void CopySolutionToLastColumn(int32_t Column);
    void StoreModeSectionForces();
    void StoreModeReactions();
    void StoreEffectiveLoadVectors();
    // The response-spectrum envelope a combination takes for its multimodal groups (the spectrum run
    // first when its results are missing), with the quasi-static correction when the run asks for it.
    std::unique_ptr<TResultatenReeks> MultimodalContribution();
    // The support reactions of one component of a steady harmonic response at Omega (rad/s): Coefficients
    // (j - 1) times mode j plus LoadShare times the load Load (one value per equation). MassModes holds
    // M Phi row after row (N x n). The reaction a mode series carries holds that mode's own inertia at the
    // supports (omega_j^2 M phi_j); the response moves at Omega, so its supports feel Omega^2 M u.
    void SetHarmonicReactions(TResultatenReeks& Series, const std::vector<double>& MassModes,
                              const std::vector<double>& Coefficients, double Omega, const std::vector<double>& Load,
                              double LoadShare) const;
    // Every supported direction of the model's supports: its node, its direction (0-based) and its equation.
    struct TSupportRow {
        int32_t Node;
        int Direction;
        int32_t Equation;
    };
    std::vector<TSupportRow> SupportRows() const;
    // M times the N x n values Rows (row after row, n columns); empty without the mass rows of N equations.
    std::vector<double> MassTimes(const std::vector<double>& Rows, int32_t n) const;

    std::unique_ptr<TCalculationStatus> FOwnStatus;
    std::unique_ptr<IStatusDisplay> FStatusWindow;
    ICalculationStatus* FStatus = nullptr;

    TSymmmMatrix FSystem;
    TSymmmMatrix FFactor;
    TSymmmMatrix FMass; // the band that MassSystem() shows

    std::vector<std::unique_ptr<TKnoop>> FNodes;
    std::vector<int32_t> FCreatedNodes;
    std::vector<int32_t> FOrder;    // node numbers by renumbered position
    std::vector<int32_t> FPosition; // renumbered position by node (index node - 1)
    std::vector<std::unique_ptr<TConstructieBalk>> FElements;
    std::vector<std::unique_ptr<TConstructieBalk>> FSecondElements;
    std::vector<TZijde> FEdges;
    std::vector<std::unique_ptr<TRandvoorwaarde>> FSupports;
    mutable std::vector<TRandvoorwaarde*> FSupportOfNode; // first support per node (index node - 1)
    mutable size_t FIndexedSupports = 0;

    int32_t FBandWidth = 0;
    int32_t FCurrentElement = 0;
    double FPenalty = 0.0;
    double FImperfectionX = 0.0, FImperfectionZ = 0.0;
    double FCurrentImperfectionX = 0.0, FCurrentImperfectionZ = 0.0; // applied to the case being iterated
    int32_t FCurrentCombination = 0;
    std::string FCurrentCombinationName;
    // While a second-order iteration solves, a failed factorisation is reported by the iteration, which
    // can tell a loss of stability from a mechanism; the result of the last factorisation.
    bool FHoldPivotMessages = false;
    TBandFactorResult FLastFactorResult = TBandFactorResult::Ok;

    int32_t FLoadCaseCount = 0;
    int32_t FVariantCount = 0;
    int32_t FStoredCount = 0;

    std::array<TLayoutBelastingsGroep, CoreLoadGroupCount> FGroupLayouts;
    std::array<std::unique_ptr<TLastenSetList>, CoreLoadGroupCount> FGroupLoadSets;
    std::vector<TLayoutBelastingsGeval> FCaseLayouts;   // index = case, 1..N + 1
    std::vector<std::vector<TKnoopKracht>> FNodeForces; // index = case, 1..N + 1
    std::vector<std::vector<TLijnLast>> FLineLoads;
    std::vector<std::vector<TPuntLastopLijn>> FPointLoads;
    std::vector<std::unique_ptr<TCombinatie>> FCombinations;
    std::vector<std::array<int32_t, PiecesPerSplitBar>> FSplitMap;
    std::unordered_map<int32_t, int32_t> FSplitRowOfElement; // first piece's element number to its row

    bool FSecondOrder = false;
    TVec3 FSecondOrderPlane{};
    int32_t FMaxIterations = 0;
    double FNormalForceAccuracy = 0.0;
    // The equivalent end loads (global axes) that the loads of each frame bar put into the case being
    // iterated at the bar's present compression, once a second-order pass has put them in: the next pass
    // takes them out from here instead of working every load out again. Emptied when an iteration starts.
    std::vector<std::array<double, 12>> FSecondOrderEndLoads;
    std::vector<char> FSecondOrderEndLoadsKnown;
    // The passes leave the span lines of a bar whose compression they change as they were (they need only
    // the axial line, which the compression does not change); the iteration records them anew at the end.
    std::vector<char> FSecondOrderShapesStale;
    std::vector<TUnitGeometricStiffness> FUnitGeometric;
    // The factor band holds the factor of a positive definite K of an earlier second-order iteration of this
    // run, which the next may start from, and how fast the last start from it converged (0: none yet).
    bool FRunFactor = false;
    double FRunFactorRatio = 0.0;
    // The band still holds the geometric stiffness of the frame bars' compressions of the last combination:
    // the next one starts from there, as its bars will take compressions much like them, and the band is
    // brought back to first order once after the last.
    bool FGeometricStiffnessInBand = false;
    // The positions in FLineLoads / FPointLoads of the iterated case's loads, by element (index 0 unused).
    std::vector<std::vector<size_t>> FLineLoadsOfElement, FPointLoadsOfElement;
    void IndexIteratedLoads(int32_t Case);
    void RecordStaleLoadShapes(int32_t Case);
    bool FImperfection = false;
    bool FTooManyPatterns = false;
    bool FDynamic = false;
    bool FSplitBars = false;
    int32_t FPiecesPerBar = 1;
    std::array<bool, 6> FHeldFreedoms{};
    bool FSilent = false;
    TBandFactorCache* FFactorCache = nullptr;
    const std::vector<int32_t>* FStoredBars = nullptr;
    // The group layouts the combinations were expanded with, kept by ClearLoads: new loads are solved in
    // this core only when they lay out the same load cases.
    std::array<TLayoutBelastingsGroep, CoreLoadGroupCount> FSolvedLayouts;
    bool FStiffnessReleasable = false;
    // K was handed to the factor: the band reads zero until the next assembly.
    bool FStiffnessReleased = false;
    // Set while SolveNewLoads solves: K is the one the kept factor was made or matched for.
    bool FStiffnessUnchanged = false;
    std::vector<int32_t> FBarElements;
    bool FSolutionValid = false;
    bool FModesPresent = false;
    std::chrono::steady_clock::time_point FLastEventPass{};
    bool FQuasiStatic = false;

    // Modal analysis.
    std::shared_ptr<TBandRows> FMassRows; // the non-zero entries of M, once assembled
    std::shared_ptr<TBandRows> FStiffnessRows; // those of K, taken before K is factorised in place
    std::array<std::vector<double, TLargeBlockAllocator<double>>, 3> FModalWork;
    bool FModalDone = false;
    bool FTimeIntegrationFollows = false;
    int32_t FModeCount = 0;       // p
    int32_t FIterationCount = 0;  // q
    std::array<double, MaxIterationVectors> FFrequencyTable{}; // entry j (index j - 1) of iteration vector j
    std::vector<double> FModeScales;
    std::array<TLayoutBelastingsGroep, CoreLoadGroupCount> FFedGroupLayouts;
    bool FFedLayoutsSaved = false;
    // Time integration.
    std::vector<std::vector<double>> FModalLoadHistory;
    // The support rows of the running time integration, (M phi_j) at each of them (row after row, one
    // value per mode) and, at every step, what they take beyond the modes' reactions (SupportGroupLoad).
    std::vector<TSupportRow> FHistorySupports;
    std::vector<double> FHistorySupportInertia;
    std::vector<std::vector<double>> FSupportLoadHistory;
    std::vector<std::vector<double>> FModalCoordinates;
    bool FTimeHistoryDone = false;
    double FStoredDuration = 0.0;
    double FStoredTimeStep = 0.0;
    double FRunningTimeStep = 0.0;
    double FTimeDamping = 0.0;
    std::vector<std::unique_ptr<TCombinatie>> FDynamicCombinations;
    // Response spectrum.
    std::vector<std::unique_ptr<TCombinatie>> FMultimodalCombinations;
};

} // namespace veltrik
