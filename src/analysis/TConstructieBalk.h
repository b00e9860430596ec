#pragma once
// The abstract two-node bar element of the calculation core. It holds what the frame bar, the truss bar
// and the spring share: end nodes, end points and length, local axes and rigid end offsets, section and
// material values at both ends, the 12 x 12 stiffness and mass matrices in global axes, and per load case
// the temperature record and the span lines (the particular solution of the loads inside the span with
// both ends held, at the 11 stations).
//
// Conventions: global Y is vertical; units m, kN, kN/m2, t/m3, rad; freedoms 1-3 translations and 4-6
// rotations of the start node, 7-12 the same of the end node. LocalAxes rows are the local x, y, z axes
// in global components. Load case numbers are 1-based; every per-load-case store has one spare entry
// N + 1 that the core uses as its work column.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/ElementLoads.h"
#include "analysis/TElementStationForces.h"
#include "analysis/TMatrix1212.h"
#include "analysis/Vec3.h"

namespace veltrik {

struct TKnoop;
class TVeerElement;
class TRaamwerkStaaf;
class TExtraDoorbuigingVoorLast;

// Which span-line behaviour a class has: the frame bar takes the clamped particular solution, the truss
// bar the simply supported one for the loads where the two differ, the spring carries no loads.
enum class TElementKind { ekFrame, ekTruss, ekSpring };

class TConstructieBalk {
public:
    virtual ~TConstructieBalk() = default;
    TConstructieBalk(const TConstructieBalk&) = delete;
    TConstructieBalk& operator=(const TConstructieBalk&) = delete;

    // --- Virtual operations -------------------------------------------------------------------------
    // Equivalent end loads (global axes) of one line load; also adds its span lines and temperatures.
    virtual void LineLoadVector(int LoadCase, uint8_t GlobalAxes, const TLineLoadValues& Load, TEndVector& EndLoads);
    // The same for one point load.
    virtual void PointLoadVector(int LoadCase, uint8_t GlobalAxes, const TPointLoadValues& Load, TEndVector& EndLoads);
    virtual void BuildStiffnessMatrix(bool ApplyOffsets) = 0;
    virtual TMatrix1212& StiffnessMatrix(bool Rebuild) = 0;
    // Rebuilds and returns the consistent mass matrix in global axes (Flag is ignored; callers pass 1).
    virtual TMatrix1212& MassMatrix(uint8_t Flag);
    // Internal forces and fibre stresses of a load case at the 11 stations from the twelve end
    // displacements of the nodes (global axes).
    virtual void ComputeSectionForces(int LoadCase, TElementStationForces& Stations,
                                      const TEndVector& EndDisplacements);
    // The stiffness between the element ends in local axes, as the section forces need it; leaves the
    // stored global matrix alone.
    virtual void LocalStiffness(TMatrix1212& K) const = 0;
    // The same as this class's ComputeSectionForces from the element's local stiffness K (LocalStiffness),
    // for a caller that takes the forces of one element for many sets of end displacements.
    void SectionForcesFromLocalStiffness(int LoadCase, TElementStationForces& Stations, const TEndVector& d,
                                         const TMatrix1212& K);
    // What those forces take from the element besides the end displacements and K: its axes (computed
    // afresh), and the load case's end offsets, restrained temperature strains and span lines. Taken once,
    // they serve every set of end displacements of the load case (SectionForcesFromLoads), with the values
    // SectionForcesFromLocalStiffness gives.
    struct TSectionForceLoads {
        TVec3 eA, eB, eAl, eBl; // end offsets, global and local
        double Restrained[3] = {};
        TStationRow X1{}, F2{}, Y2{}, Y3{}, Z2{}, Z3{};
    };
    TSectionForceLoads SectionForceLoads(int LoadCase);
    // The compression of a frame bar as the second-order iteration takes it: minus the mean of the axial
    // force at both ends, the value ComputeSectionForces gives there to the last bit. It reads only what the
    // axial force needs (the frame bar's axial terms couple its two axial freedoms alone), so that a pass
    // over every bar does not build all stations of every bar for one number.
    double MeanAxialCompression(int LoadCase, const TEndVector& EndDisplacements);
    void SectionForcesFromLoads(const TSectionForceLoads& Loads, TElementStationForces& Stations, const TEndVector& d,
                                const TMatrix1212& K) const;
    virtual void ComputeDisplacementLine(int LoadCase, const TVec3& TranslationA, const TVec3& TranslationB,
                                         const TVec3& RotationA, const TVec3& RotationB,
                                         std::array<TVec3, StationCount>& Line) = 0;
    virtual bool IsActiveInLoadCase(int LoadCase) const = 0;
    virtual bool HasStiffness() const = 0;
    virtual void SetLoadCaseCount(int N);

    virtual TElementKind Kind() const = 0;

    // --- Non-virtual services -------------------------------------------------------------------------
    TKnoop* GetNodeA() const { return NodeA; }
    TKnoop* GetNodeB() const { return NodeB; }
    void GetNodeACoordinates(TVec3& P) const;
    void GetNodeBCoordinates(TVec3& P) const;
    // The solver node the start (end) hangs on: the far node of a release spring when there is one.
    TKnoop* ConnectedStartNode() const;
    TKnoop* ConnectedEndNode() const;

    void ComputeLocalAxes();

    // Span lines by direction ('X', 'Y', 'Z', 'F') and derivative order. Lines that exist: X0, X1, F2,
    // Y0, Y2, Y3, Z0, Z2, Z3. A line whose flag is not set reads as zeros; F2 has no flag.
    void GetSpanLine(int LoadCase, char Direction, int Order, TStationRow& Row) const;
    void AddSpanLine(int LoadCase, char Letter, const TStationRow& Values, int Order);
    void AddPolynomialSpanLines(int LoadCase, char Direction, const TExtraDoorbuigingVoorLast& Polynomial);
    // x = uniform change, y = difference bending about local y, z = difference bending about local z.
    void GetLoadCaseTemperatures(int LoadCase, TVec3& T) const;
    void AddLoadCaseTemperature(int LoadCase, const TVec3& Temperatures);
    void ClearLoadCase(int LoadCase);
    void ClearSpareLoadCase();

    // Turns the stiffness between the element ends into the stiffness between the nodes for the rigid
    // end offsets.
    void ApplyEndOffsets();

    double TotalMass() const;
    double MaxStiffnessDiagonal() const;
    // The axial compression of the second-order analysis (compression positive).
    void SetSecondOrderAxialForce(double N) { AxialCompression = N; }

    // Station abscissa x = (i - 1) L / 10 for the 0-based station index i - 1.
    double StationX(int index) const { return static_cast<double>(index) / 10.0 * Length; }

    // --- Data -----------------------------------------------------------------------------------------
    TKnoop* NodeA = nullptr; // not owned
    TKnoop* NodeB = nullptr;
    TMatrix1212 Stiffness;
    TMatrix1212 Mass;
    double AreaStart = 0.0, AreaEnd = 0.0;
    double InertiaYStart = 0.0, InertiaYEnd = 0.0; // about local y: bending in the local x-z plane
    double InertiaZStart = 0.0, InertiaZEnd = 0.0; // about local z: bending in the local x-y plane
    double TorsionStart = 0.0, TorsionEnd = 0.0;
    double Density = 0.0; // t/m3
    double ThermalExpansion = 0.0;
    double ElasticModulus = 0.0;
    double ShearModulus = 0.0;
    double ModulusYStart = 0.0, ModulusYEnd = 0.0; // first extreme fibre, used for the stresses
    double ModulusZStart = 0.0, ModulusZEnd = 0.0;
    double ModulusY2Start = 0.0, ModulusY2End = 0.0; // second extreme fibre
    double ModulusZ2Start = 0.0, ModulusZ2End = 0.0;
    TVec3 StartPoint, EndPoint;                            // node coordinates plus the end offset
    std::array<double, 2> OffsetX{}, OffsetY{}, OffsetZ{}; // global offset components, [0] start, [1] end
    double Length = 0.0;
    double AxisAngle = 0.0;
    TVec3 ReferencePoint; // stored; the axis rule does not use it
    TAxes3 LocalAxes;
    double HorizontalProjection = 0.0;
    double AxesDeterminant = 1.0;
    double EccentricityY = 0.0, EccentricityZ = 0.0;
    int32_t LoadCaseCount = 0;
    double AxialCompression = 0.0;       // positive in compression
    // The local bending planes in which the compression acts on the stiffness and the loads: bit 1 the x-y
    // plane, bit 2 the x-z plane. A frame bar of a spatial structure takes both; one of a plane frame only
    // the plane of the frame, so that its second-order run stays in that plane as its first-order run
    // does (a pitched rafter, held out of the plane by its torsion alone, would else buckle sideways in a
    // model that was never meant to hold it there).
    uint8_t GeometricPlanes = 3;
    // False while the second-order iteration only wants the end loads of a bar load at a new compression:
    // the span lines and temperatures of the load case are then left as they are.
    bool RecordLoadShapes = true;
    TVeerElement* StartSpring = nullptr; // not owned
    TVeerElement* EndSpring = nullptr;
    std::vector<TRaamwerkStaaf*> Pieces; // not owned

protected:
    TConstructieBalk(TKnoop* NodeA, TKnoop* NodeB, int LoadCaseCount, const TVec3& ReferencePoint, double AxisAngle,
                     double EccentricityY, double EccentricityZ);

    // The 20 section and material values of a bar, in the frame bar's argument order.
    void SetSectionValues(double areaStart, double areaEnd, double inertiaYStart, double inertiaYEnd,
                          double inertiaZStart, double inertiaZEnd, double torsionStart, double torsionEnd,
                          double elasticModulus, double shearModulus, double thermalExpansion, double density,
                          double modulusYStart, double modulusY2Start, double modulusYEnd, double modulusY2End,
                          double modulusZStart, double modulusZ2Start, double modulusZEnd, double modulusZ2End);


    double MeanArea() const { return (AreaStart + AreaEnd) / 2.0; }
    // Section values interpolated linearly between the ends at the station fraction t.
    double AreaAt(double t) const { return AreaStart + (AreaEnd - AreaStart) * t; }
    double TorsionAt(double t) const { return TorsionStart + (TorsionEnd - TorsionStart) * t; }
    double InertiaYAt(double t) const { return InertiaYStart + (InertiaYEnd - InertiaYStart) * t; }
    double InertiaZAt(double t) const { return InertiaZStart + (InertiaZEnd - InertiaZStart) * t; }

    // The taper of one bending plane as the load routines see it: end inertias within 2 % of each other
    // count as prismatic (0).
    static double TaperOf(double InertiaStart, double InertiaEnd);
    // Whether station `index` (0-based, at x) takes the piece after a polynomial's switch position a.
    static bool UsesSecondPiece(int index, double x, double a);
    // The second-order factor of the clamping moments of a plane's transverse load.
    double SecondOrderLoadFactor(double MeanInertia) const;

    // Local end loads (four triples) turned into global axes.
    void EndLoadsToGlobal(const TEndVector& Local, TEndVector& Global) const;
    // Straight line between the node translations plus optional transverse span lines.
    void StraightDisplacementLine(int LoadCase, bool AddTransverseSpanLines, const TVec3& TranslationA,
                                  const TVec3& TranslationB, std::array<TVec3, StationCount>& Line) const;

private:
    // Per load case: temperature record, eight flags and nine span lines.
    struct TLoadCaseStore {
        TVec3 Temperature;
        std::array<bool, 8> Flags{};
        std::array<TStationRow, 9> Lines{};
        // Made per bar and load case, by the ten thousand in a run: from a pool of slots.
        static void* operator new(std::size_t Size);
        static void operator delete(void* Store, std::size_t Size) noexcept;
    };
    // Index of a span line and of its flag (-1 for F2 and for combinations that do not exist).
    static int LineIndex(char Letter, int Order);
    static int FlagIndex(int Line);
    TLoadCaseStore& Store(int LoadCase);
    const TLoadCaseStore& Store(int LoadCase) const;

    // N + 1 entries; load case k at index k - 1. Most load cases of a bar carry nothing on it (the
    // iteration columns of a modal run, a wind case on the beams): a store is made on its first write,
    // and an absent one reads as zeros.
    std::vector<std::unique_ptr<TLoadCaseStore>> FLoadCases;
};

} // namespace veltrik
