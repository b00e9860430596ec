#pragma once
// The per-bar result block of the first-edition Eurocode 3 engine (ENV 1993-1-1, check code 0): for each of
// its sixteen checks the governing case over the combinations checked so far (ratio, station, combination,
// classes and the values of that case), and the engine's state: the table of blocks, the working copy and
// the few values that one station's checks share.
//
// Every real of a block is held as a six-byte real, as it is stored: an assignment rounds through that form,
// a value that is not finite or is 2^127 (about 1.7e38) or more raises EOverflow, and one below 2^-128
// (about 2.9e-39) becomes 0. Units: N, Nmm, mm, mm², mm³, N/mm²; the normal force of the tension group is
// stored as -N (negative), that of the compression and buckling groups positive for compression.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Real48.h"

namespace veltrik {

// One real of a block: assigned as a double, kept as its six-byte form.
class TBlockReal {
public:
    TBlockReal() = default;
    TBlockReal& operator=(double x)
    {
        FValue = DoubleToReal48(x);
        return *this;
    }
    operator double() const { return Real48ToDouble(FValue); }
    const Real48& Stored() const { return FValue; }
    void SetStored(const Real48& r) { FValue = r; }
    bool operator==(const TBlockReal&) const = default;

private:
    Real48 FValue{};
};

// Groups 1 to 6: ratio, station, combination, class and three values.
struct TSteelCheckGroup3 {
    TBlockReal Ratio;
    int32_t Station = 0;
    int32_t Combination = 0;
    int32_t Class = 0;
    TBlockReal Value[3]; // tension: A, -N, N_t,Rd; compression: A_eff, N, N_c,Rd; bending: W, M, M_c,Rd; shear: A_v, V,
                         // V_pl,Rd
    bool operator==(const TSteelCheckGroup3&) const = default;
};

// Groups 7 and 8, bending with shear: A_v, V, V_pl,Rd, rho, W_pl, M, M_V,Rd.
struct TSteelBendingShearGroup {
    TBlockReal Ratio;
    int32_t Station = 0;
    int32_t Combination = 0;
    int32_t Class = 0;
    TBlockReal Av, V, VplRd, Rho, Wpl, M, MVRd;
    bool operator==(const TSteelBendingShearGroup&) const = default;
};

// Group 9, bending with axial force.
struct TSteelAxialBendingGroup {
    TBlockReal Ratio;
    int32_t Station = 0;
    int32_t Combination = 0;
    int32_t ClassY = 0;
    int32_t ClassZ = 0;
    TBlockReal Area, N, NRd, ENy, ENz, Wy, My, MyRd, Wz, Mz, MzRd;
    bool operator==(const TSteelAxialBendingGroup&) const = default;
};

// Group 10, bending with axial force and shear. ClassZ is never stored: the file repeats group 9's ClassZ
// in its place.
struct TSteelAxialBendingShearGroup {
    TBlockReal Ratio;
    int32_t Station = 0;
    int32_t Combination = 0;
    int32_t Class = 0;
    int32_t ClassZ = 0;
    TBlockReal Area, N, NRd, ENy, ENz, Avy, Vy, VplyRd, RhoY, Avz, Vz, VplzRd, RhoZ, WplY, My, MVyRd, WplZ, Mz, MVzRd;
    bool operator==(const TSteelAxialBendingShearGroup&) const = default;
};

// Group 11, torsion; the reserved fields stay 0.
struct TSteelTorsionGroup {
    TBlockReal Ratio;
    int32_t Station = 0;
    int32_t Combination = 0;
    int32_t Reserved = 0;
    TBlockReal ReservedReal, Wt, Mt, MtRd;
    TBlockReal ReservedTail[7];
    bool operator==(const TSteelTorsionGroup&) const = default;
};

// Groups 12 and 13, flexural buckling about y and z.
struct TSteelBucklingGroup {
    TBlockReal Ratio;
    int32_t Station = 0;
    int32_t Combination = 0;
    int32_t Class = 0;
    TBlockReal Aeff, Alpha, LambdaRel, Chi, N, NbRd;
    bool operator==(const TSteelBucklingGroup&) const = default;
};

// Group 14, lateral-torsional buckling.
struct TSteelLateralTorsionalGroup {
    TBlockReal Ratio;
    int32_t Station = 0;
    int32_t Combination = 0;
    int32_t ClassY = 0;
    TBlockReal C1, LambdaLT, ChiLT, AlphaLT, Mcr, BetaWWplY, My, MbRd;
    bool operator==(const TSteelLateralTorsionalGroup&) const = default;
};

// The values of a buckling interaction case (groups 15 and 16).
struct TSteelInteractionValues {
    TBlockReal Aeff, AlphaY, AlphaZ, LambdaRelY, LambdaRelZ, MuY, KY, MuZ, KZ, ChiY, ChiZ, ENy, ENz, N, NbMinRd, Wy, My,
        MyRd, Wz, Mz, MzRd;
    bool operator==(const TSteelInteractionValues&) const = default;
};

// Group 15, flexural buckling with bending.
struct TSteelBucklingInteractionGroup {
    TBlockReal Ratio;
    int32_t Station = 0;
    int32_t Combination = 0;
    int32_t ClassY = 0;
    int32_t ClassZ = 0;
    TSteelInteractionValues Values;
    bool operator==(const TSteelBucklingInteractionGroup&) const = default;
};

// Group 16, lateral-torsional buckling with axial force: the ratio is followed first by the
// lateral-torsional values, then by station, combination and classes. KLT is always 1.
struct TSteelLtbInteractionGroup {
    TBlockReal Ratio, ChiLT, KLT, C1, LambdaLT, Mcr, AlphaLT;
    int32_t Station = 0;
    int32_t Combination = 0;
    int32_t ClassY = 0;
    int32_t ClassZ = 0;
    TSteelInteractionValues Values; // MyRd is M_b,y,Rd here
    bool operator==(const TSteelLtbInteractionGroup&) const = default;
};

struct TSteelResultBlock {
    TBlockReal DesignYieldStrength; // f_y used at the station checked last
    TSteelCheckGroup3 TensionGroup;
    TSteelCheckGroup3 CompressionGroup;
    TSteelCheckGroup3 BendingYGroup;
    TSteelCheckGroup3 BendingZGroup;
    TSteelCheckGroup3 ShearZGroup;
    TSteelCheckGroup3 ShearYGroup;
    TSteelBendingShearGroup BendingShearYGroup;
    TSteelBendingShearGroup BendingShearZGroup;
    TSteelAxialBendingGroup AxialBendingGroup;
    TSteelAxialBendingShearGroup AxialBendingShearGroup;
    TSteelTorsionGroup TorsionGroup;
    TSteelBucklingGroup BucklingYGroup;
    TSteelBucklingGroup BucklingZGroup;
    TSteelLateralTorsionalGroup LateralTorsionalGroup;
    TSteelBucklingInteractionGroup BucklingInteractionGroup;
    TSteelLtbInteractionGroup LtbInteractionGroup;
    bool operator==(const TSteelResultBlock&) const = default;
};

// The stored image of a block: 1102 bytes of six-byte reals and int32s. See SteelResultBlock.cpp for which
// field stands where and which fields the image has no place for.
constexpr size_t SteelResultRecordSize = 1102;
using TSteelResultRecordImage = std::array<uint8_t, SteelResultRecordSize>;
TSteelResultRecordImage SteelResultRecordImage(const TSteelResultBlock& Block);
// Reads the image into Block; the fields the image has no place for keep their values.
void ReadSteelResultRecordImage(const TSteelResultRecordImage& Image, TSteelResultBlock& Block);

// One entry per possible bar (index = bar number; entry 0 unused); empty or the bar's block.
constexpr int32_t SteelResultTableSize = 16000;
using TSteelResultTable = std::array<std::unique_ptr<TSteelResultBlock>, SteelResultTableSize + 1>;

// The state of the first-edition engine, in one place with one reset.
struct TSteelDesignState {
    std::unique_ptr<TSteelResultTable> SteelResultTable; // nullptr until the first run or a read
    TSteelResultBlock SteelWorkBlock;
    int32_t SteelCombination = 0;
    double SteelC1 = 0;
    double SteelEndMomentRatioY = 0;
    double SteelEndMomentRatioZ = 0;
    // A design run with check code 0 has said once that it skips fire combinations.
    bool FireCombinationsReported = false;
    // Per bar (at its number) and check group (the section groups 1..11 at 0..10, the stability groups 1..5
    // at 11..15): the place, in mm from the start node, of the governing case where it lies between two
    // stations, so that the note names the place whose forces it shows; below 0 at its own station. Memory
    // only: a block read from a file names its stations.
    // The member's M_y diagram (at its tenths) that the last stability run of bar MemberDiagramBar took C1
    // from, for combination MemberDiagramCombination: what a check of the same forces reads again.
    int32_t MemberDiagramBar = 0;
    int32_t MemberDiagramCombination = -1;
    std::array<double, 11> MemberDiagram{};
    static constexpr int CheckGroupCount = 16;
    std::vector<std::array<double, CheckGroupCount>> CheckPlaces;
};
// The place kept in SteelDesign.CheckPlaces for group Group (0..15) of Bar; -1 where none is kept.
double SteelCheckPlace(int32_t Bar, int Group);
extern TSteelDesignState SteelDesign;
// Back to the state at program start: no table, a zero working block.
void ResetSteelDesignState();

// Every field of the working copy := 0.
void ResetSteelCheckBlock();

} // namespace veltrik
