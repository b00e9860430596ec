#pragma once
// The check of a steel lighting column to NBN EN 40-3-3 (check code 8): a tubular pole of circular or
// octagonal section, closed or weakened by a door opening that may be stiffened. One check only, the
// interaction of the two bending moments and the torsion moment against the bending and torsion
// resistances of the pole section (check 13); axial and shear forces are not checked. The check works with
// characteristic values: fy (kept in Fyd) and E are the material's, every resistance is divided by gamma_M0.
//
// The pole is a circular hollow section (shape 11) or a lighting-pole section (shape 12, see
// model/LightingPoleSection.h).

#include <array>
#include <cstdint>

#include "codes/TCheckNorm.h"

namespace veltrik {

namespace nbn4033 {

// The values of check 13 at one position, in the order the governing record keeps them.
enum TPoleValue {
    pvPoleRadius,
    pvPoleThickness,
    pvTorsionMoment,
    pvResultantMoment,
    pvBendingResistance,
    pvTorsionResistance,
    pvBendingFactor,
    pvTorsionBucklingFactor,
    pvOpeningBendingFactor,
    pvOpeningTorsionFactor,
    pvTorsionShapeFactor,
    pvStiffenedBendingFactor,
    pvTorsionTableFactor,
    pvClosedModulus,
    pvBendingResistanceY,
    pvBendingResistanceZ,
    pvModulusY,
    pvModulusZ,
    pvLocalBucklingFactor,
    pvShapeCoefficient,
    pvStiffenedModulusY,
    pvStiffenedModulusZ,
    pvStiffenerFactor,
    pvStiffenerArea,
    pvWallSlenderness,
    pvEffectiveLength,
    pvStiffenerRatioY,
    pvStiffenerRatioZ,
    pvOpeningAngle,
    pvPoleCode,
    pvOpeningMoY,
    pvOpeningMY,
    pvOpeningMoZ,
    pvOpeningMZ,
    pvRing2Radius,
    pvRing2Thickness,
    pvRing2WallSlenderness,
    pvRing2BendingFactor,
    pvRing2OpeningBendingFactor,
    pvRing2LocalBucklingFactor,
    pvRing2ModulusY,
    pvRing2ModulusZ,
    pvCount
};
static_assert(pvCount == 42);
using TPoleBlock = std::array<double, pvCount>;

// The pole as the check reads it: the decoded section and the position's moments (Nmm), with the
// material values (fy, E in N/mm²), gamma_M0 and the bar length L (mm).
struct TPoleCheckInput {
    double R = 0, t = 0;
    int Code = 10;
    double q = 0;
    // Dimensions 4 to 10 of a lighting-pole section (index 4..10; 0..3 unused).
    std::array<double, 11> Dim{};
    double Fy = 0, E = 0, Gamma = 1, L = 0;
    double My = 0, Mz = 0, Mt = 0;
};

// The interaction ratio and the block of values. Throws on an arithmetic fault (a zero divisor, the root
// or a fractional power of a negative number, a value that is not finite); Block is then unchanged.
long double PoleCheck(const TPoleCheckInput& In, TPoleBlock& Block);

// Helpers of the check (lengths in mm, angles in radians).
// phi_1 of the wall slenderness x.
double PoleBendingFactor(double x, bool Circular);
// phi_5; 0 where a denominator vanishes.
double PoleTorsionFactor(double R, double g, double q);
// The width of the octagon's flat beside the opening, or the whole face width where that flat is short.
double PoleFlatWidth(double R, double t, double q);
// phi_7 from its table by the rounded 10 R / g; 0 outside the table.
double PoleTorsionTableFactor(double R, double g, double q);
// m_0 of the stiffener's buckling (kind 4: or that of the stiffened wall, the larger). n is a length in the
// units of g (the stiffener's radius of gyration): g / n is its slenderness over the opening.
double StiffenerBucklingFactor(int Kind, double t, double tw, double R, double n, double g, double Fy, double E);
// The opening distances of a stiffened opening of Kind 1..4 (0 for other kinds).
struct TOpeningDistances {
    double MoY = 0, MY = 0, MoZ = 0, MZ = 0;
};
TOpeningDistances OpeningDistances(int Kind, double R, double t, double q, const std::array<double, 11>& Dim);

} // namespace nbn4033

// What check 13 found at one position (the other checks of the code write nothing).
class TNBN4033DetailResultatenPos : public TCheckDetail {
public:
    nbn4033::TPoleBlock Block{};
};

// The governing records in stored order, with the check each keeps and its number of doubles.
constexpr int kNBN4033RecordCount = 16;
constexpr int kNBN4033RecordCheck[kNBN4033RecordCount] = {0, 1, 2, 3, 5, 4, 7, 8, 9, 11, 12, 13, 14, 15, 18, 21};
constexpr int kNBN4033RecordDoubles[kNBN4033RecordCount] = {3, 3, 3, 3, 3, 3, 5, 5, 7, 6, 6, 48, 6, 6, 12, 11};
constexpr int kNBN4033PoleRecord = 11;
// The record of check 18 keeps twelve doubles of which the model file stores all but this one.
constexpr int kNBN4033BiaxialRecord = 14;
constexpr int kNBN4033UnstoredDouble = 3;
// Offsets of the forces and fy behind the 42 pole values of record 12.
enum TNBN4033PoleTail { ptN = nbn4033::pvCount, ptMy, ptMz, ptVy, ptVz, ptFy };
// Bytes of the code's part of the stream, after the base part.
constexpr int kNBN4033StreamBytes = 1064;

struct TNBN4033Governing {
    uint8_t Position = 0;
    uint8_t SectionClass = 0;
    std::array<double, 48> V{};
};

class TNBN4033Norm : public TCheckNorm {
public:
    explicit TNBN4033Norm(int32_t BarNo);
    const char* ClassName() const override { return "TNBN4033Norm"; }
    std::unique_ptr<TCheckNorm> Clone() const override { return std::unique_ptr<TCheckNorm>(new TNBN4033Norm(*this)); }

    long double CheckTension(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckCompression(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckShearY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckShearZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsion(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearAxialY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearAxialZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingAxialY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingAxialZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBiaxialBending(TCheckDetail& Detail) override;
    long double CheckFlexuralBucklingY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckFlexuralBucklingZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBendingY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBendingZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBiaxial(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsionalStability(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsionalFlexuralBuckling(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBuckling(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBucklingAxial(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBucklingBiaxial(TCheckDetail&) override { return NoSuchCheck; }

    void KeepGoverning(TCheckDetail& Detail) override;
    void PreparePosition() override;
    void DetermineYieldStrength() override;
    void StoreStabilityDetail(int) override {}
    // The stability checks again over the bar: this code has none, so each keeps -1 with the record of the
    // first position, its forces those of the detail record (none).
    void CheckBar() override;
    void LoadFromStream(BlockFile& F, int32_t Version) override;
    void SaveToStream(BlockFile& F, int32_t Version, bool Flag) override;
    std::unique_ptr<TCheckDetail> NewDetail() const override;

    // Opens the result dialog (always on the interaction check, whatever Kind asks).
    void ShowResultDialog(int Kind);
    // The pole at the current position as the check reads it; false when the bar's section is neither a
    // circular hollow section nor a lighting-pole section.
    bool ReadPole(nbn4033::TPoleCheckInput& In) const;

    TNBN4033Governing Records[kNBN4033RecordCount];
};

// The forms install the dialog that shows a check object's results.
using TNBN4033ResultDialogHook = void (*)(TNBN4033Norm& Check, int Kind);
TNBN4033ResultDialogHook SetNBN4033ResultDialogHook(TNBN4033ResultDialogHook Hook);

} // namespace veltrik
