#pragma once
// The member check of one steel bar to the Spanish EA-95 (check code 4): stresses under factored actions
// against the design strength sigma_u = f_y / gamma, flexural buckling by the omega method and the
// lateral-torsional check with its table of reduced critical stresses.
//
// Units inside the check as in the base: N, mm, Nmm, N/mm². The governing records keep forces in kN and
// moments in kNm, lengths in mm.

#include <array>
#include <cstdint>

#include "codes/TCheckNorm.h"

namespace veltrik {

namespace ea95 {

// The buckling coefficient omega of slenderness Lambda for a steel of characteristic yield strength Fy
// (columns below 255, from 255 to below 355, and from 355 N/mm²), linear between the rows of ten; 1 below
// 20 and 0 above 250 (the checks stop at 250 first).
double BucklingCoefficient(double Lambda, double Fy);

// The ratio of the reduced to the ideal critical stress of lateral-torsional buckling for the ideal stress
// SigmaCr, by the same steel columns: 1 below 192 N/mm², linear between the rows. Beyond the table's end
// (9999 N/mm²) the reduced stress stays at that of the last row, so the factor falls as F_last 9999 / SigmaCr.
double InelasticLateralFactor(double SigmaCr, double Fy);

// The ideal critical stress at which the table ends.
constexpr double kLastCriticalStress = 9999.0;

} // namespace ea95

// What each check of a position found (units as inside the check).
class TEA95DetailResultatenPos : public TCheckDetail {
public:
    double TensionA = 0;
    double CompressionA = 0;
    double BendingYW = 0;
    double BendingZW = 0;
    double ShearYTau = 0; // V_z / A_vz of check 5
    double ShearZTau = 0; // V_y / A_vy of check 4
    double BendingShearYTau = 0, BendingShearYSigma = 0;
    double BendingShearZTau = 0, BendingShearZSigma = 0;
    double AxialBiaxialA = 0, AxialBiaxialWy = 0, AxialBiaxialWz = 0;
    double BendingAxialYTau = 0, BendingAxialYSigma = 0;
    double BendingAxialZTau = 0, BendingAxialZSigma = 0;
    double BiaxialTauZ = 0, BiaxialTauY = 0, BiaxialSigma = 0;
    double BucklingYLambda = 0, BucklingYOmega = 0, BucklingYN = 0;
    double BucklingZLambda = 0, BucklingZOmega = 0, BucklingZN = 0;
    double BucklingBiaxialLambdaY = 0, BucklingBiaxialLambdaZ = 0;
    double BucklingBiaxialOmega = 0, BucklingBiaxialOmegaY = 0, BucklingBiaxialOmegaZ = 0;
    double BucklingBiaxialReserved = 0;
    double BucklingBiaxialN = 0, BucklingBiaxialMy = 0, BucklingBiaxialMz = 0;
    double LateralTorsionalMcr = 0, LateralTorsionalFactor = 0, LateralTorsionalL = 0, LateralTorsionalMy = 0;
};

// The governing case of one check: its position, the larger section class there and its values in the
// order the note and the model file know them.
template <int Count> struct TEA95Governing {
    uint8_t Position = 0;
    uint8_t SectionClass = 0;
    std::array<double, Count> V{};
};

class TEA95Norm : public TCheckNorm {
public:
    explicit TEA95Norm(int32_t BarNo);
    const char* ClassName() const override { return "TEA95Norm"; }
    std::unique_ptr<TCheckNorm> Clone() const override { return std::unique_ptr<TCheckNorm>(new TEA95Norm(*this)); }

    long double CheckTension(TCheckDetail& Detail) override;
    long double CheckCompression(TCheckDetail& Detail) override;
    long double CheckBendingY(TCheckDetail& Detail) override;
    long double CheckBendingZ(TCheckDetail& Detail) override;
    long double CheckShearY(TCheckDetail& Detail) override; // V_y (check 4)
    long double CheckShearZ(TCheckDetail& Detail) override; // V_z (check 5)
    long double CheckTorsion(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearY(TCheckDetail& Detail) override;
    long double CheckBendingShearZ(TCheckDetail& Detail) override;
    long double CheckBendingShearAxialY(TCheckDetail& Detail) override;
    long double CheckBendingShearAxialZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingAxialY(TCheckDetail& Detail) override;
    long double CheckBendingAxialZ(TCheckDetail& Detail) override;
    long double CheckBiaxialBending(TCheckDetail& Detail) override;
    long double CheckFlexuralBucklingY(TCheckDetail& Detail) override;
    long double CheckFlexuralBucklingZ(TCheckDetail& Detail) override;
    long double CheckBucklingBendingY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBendingZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBiaxial(TCheckDetail& Detail) override;
    long double CheckTorsionalStability(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsionalFlexuralBuckling(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBuckling(TCheckDetail& Detail) override;
    long double CheckLateralTorsionalBucklingAxial(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBucklingBiaxial(TCheckDetail&) override { return NoSuchCheck; }

    void KeepGoverning(TCheckDetail& Detail) override;
    void PreparePosition() override;
    TGradeFamily GradeFamily() const override { return TGradeFamily::EA95; }
    void StoreStabilityDetail(int K) override;
    void PrepareStabilityRecheck(int K) override;
    // The stability checks again with the lengths the engineer edited, from the forces kept per position.
    void CheckBar() override;
    void LoadFromStream(BlockFile& F, int32_t Version) override;
    void SaveToStream(BlockFile& F, int32_t Version, bool Flag) override;
    std::unique_ptr<TCheckDetail> NewDetail() const override;
    // Opens the result dialog: Kind 1 on the section checks, 2 on the buckling checks.
    void ShowResultDialog(int Kind);

    // The fabrication kind of the section: 0 rolled, 1 cold-formed, 2 welded.
    int FabricationKind() const;
    int Shape() const;

    TEA95Governing<3> GovTension, GovCompression, GovBendingY, GovBendingZ;
    TEA95Governing<3> GovShearY; // check 5, V_z
    TEA95Governing<3> GovShearZ; // check 4, V_y
    TEA95Governing<5> GovBendingShearY, GovBendingShearZ;
    TEA95Governing<7> GovAxialBiaxial;
    TEA95Governing<6> GovBendingAxialY, GovBendingAxialZ;
    TEA95Governing<9> GovBiaxial;
    TEA95Governing<6> GovBucklingY, GovBucklingZ;
    TEA95Governing<12> GovBucklingBiaxial;
    TEA95Governing<11> GovLateral;

private:
    uint8_t LargerClass() const;
    long double FlexuralBuckling(double Lambda, double& LambdaOut, double& Omega, double& NOut);
    // Keeps the governing records of the stability checks from the detail record's values.
    void KeepStabilityRecords(const TEA95DetailResultatenPos& d, int Check, bool ForcesOfDetail);
};

// The forms install the dialog that shows a check object's results.
using TEA95ResultDialogHook = void (*)(TEA95Norm& Check, int Kind);
TEA95ResultDialogHook SetEA95ResultDialogHook(TEA95ResultDialogHook Hook);

} // namespace veltrik
