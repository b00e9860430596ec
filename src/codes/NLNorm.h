#pragma once
// The member check of one steel bar to NEN 6770 (strength of sections: 11.2.1 to 11.3.2) and NEN 6771
// (flexural buckling, buckling with biaxial bending, torsional and lateral-torsional buckling), check
// code 1. Both material factors are 1.0: f_y;d = f_y.
//
// Units inside the check as in the base: N, mm, Nmm, N/mm². The governing fields keep forces in kN and
// moments and moment capacities in kNm; everything else as computed.

#include <cstdint>

#include "codes/TCheckNorm.h"

namespace veltrik {

namespace nen677x {

// The reduction factor of a buckling curve: Phi = 0.5 (1 + alpha (lambda - 0.2) + lambda²),
// omega = 1 / (Phi + sqrt(Phi² - lambda²)); Capped limits it to 1. Throws on an arithmetic failure.
double BucklingReduction(double LambdaRel, double Alpha, bool Capped);

} // namespace nen677x

// The values of the lateral buckling derivation of one position (check 18, check 21 and the factor of
// check 20).
struct TNLLateralBuckling {
    double AlphaKip = 0, Kred = 0, S = 0, Beta = 0, MEnd = 0, Q = 0, C1 = 0, C2 = 0, L1 = 0, C = 0, Mke = 0, Mud = 0,
           LambdaRel = 0, AlphaK = 0, OmegaKip = 0;
    bool Considered = false;
};

struct TNLBendingDetail {
    double Mud = 0, W = 0;
};
struct TNLBendingAxialYDetail {
    double A1 = 0, AV = 0, AHollow = 0, APrime = 0, Aw = 0, RhoV = 0, RhoPrime = 0, MV = 0, NV = 0, Vpl = 0, Npl = 0,
           Mpl = 0;
};
struct TNLBendingAxialZDetail {
    double A1 = 0, AHollow = 0, APrime = 0, RhoPrime = 0, MV = 0, NV = 0, Vpl = 0, Npl = 0, Mpl = 0;
};
struct TNLBiaxialDetail {
    double A1 = 0, AV = 0, Ay = 0, Az = 0, APrimeY = 0, APrimeZ = 0, RhoV = 0, RhoPrime1 = 0, RhoPrime2 = 0, MNy = 0,
           MNz = 0, MVy = 0, MVz = 0, NVy = 0, NVz = 0, Mply = 0, Mplz = 0, Vply = 0, Vplz = 0, Npl = 0, ExpY = 0,
           ExpZ = 0, FactorY = 0, FactorZ = 0, Aw = 0;
    int32_t Class = 0;
};
struct TNLBucklingDetail {
    double Omega = 0, Ncud = 0, Ncsd = 0;
};

// What each check of a position found, for the governing fields (units as inside the check). A value the
// check does not reach for the section at hand stays 0.
class TNLDetailResultatenPos : public TCheckDetail {
public:
    double TensionNtud = 0;
    double CompressionNcud = 0, CompressionA = 0;
    TNLBendingDetail BendingY, BendingZ;
    double ShearZVud = 0, ShearZAv = 0;
    double ShearYVud = 0, ShearYAv = 0;
    double TorsionTud = 0, TorsionMwrud = 0, TorsionMwlud = 0, TorsionWwl = 0, TorsionWwr = 0;
    TNLBendingAxialYDetail BendingAxialY;
    TNLBendingAxialZDetail BendingAxialZ;
    TNLBiaxialDetail Biaxial;
    TNLBucklingDetail BucklingY, BucklingZ;
    // Buckling with biaxial bending: the lateral buckling variant (LtbForm) or the compact one.
    struct TBucklingBiaxial {
        uint8_t LtbForm = 0;
        double Ncud = 0, Muy = 0, Muz = 0, OmegaY = 0, OmegaZ = 0, OmegaKip = 0, NEy = 0, NEz = 0, ny = 0, nz = 0,
               ChiZ = 0, ChiY = 0, MyMin = 0, MyMax = 0, MyMid = 0, MzMin = 0, MzMax = 0, MzMid = 0, MyEq = 0, MzEq = 0,
               ey = 0, AlphaY = 0, LambdaRelY = 0, LambdaY0 = 0, ez = 0, AlphaZ = 0, LambdaRelZ = 0, LambdaZ0 = 0,
               N = 0, My = 0, Mz = 0, Uc1 = 0, Uc2 = 0, L1 = 0, My1 = 0, My6 = 0, My11 = 0;
        TNLLateralBuckling Ltb;
    } BucklingBiaxial;
    double TorsStabOmega = 0, TorsStabNcud = 0, TorsStabNcsd = 0;
    struct TTorsFlex {
        double Omega = 0, Ncud = 0, Ncsd = 0, OmegaKip = 0, My = 0, R1 = 0, R2 = 0, R3 = 0;
        TNLBendingDetail BendingY;
        TNLBendingAxialYDetail BendingAxialY;
        TNLBiaxialDetail Biaxial;
    } TorsFlex;
    // The lateral buckling factor of check 20.
    TNLLateralBuckling LateralFactor;
    struct TLtb {
        double My = 0, My1 = 0, My11 = 0;
        TNLLateralBuckling Ltb;
    } Ltb;
};

// The checks that keep a governing record, in the order KeepGoverning visits them.
constexpr int kNLGoverningChecks[] = {0, 1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 18, 19, 20, 21};

class TNLNorm : public TCheckNorm {
public:
    explicit TNLNorm(int32_t BarNo);
    const char* ClassName() const override { return "TNLNorm"; }
    std::unique_ptr<TCheckNorm> Clone() const override { return std::unique_ptr<TCheckNorm>(new TNLNorm(*this)); }

    long double CheckTension(TCheckDetail& Detail) override;
    long double CheckCompression(TCheckDetail& Detail) override;
    long double CheckBendingY(TCheckDetail& Detail) override;
    long double CheckBendingZ(TCheckDetail& Detail) override;
    long double CheckShearY(TCheckDetail& Detail) override;
    long double CheckShearZ(TCheckDetail& Detail) override;
    long double CheckTorsion(TCheckDetail& Detail) override;
    long double CheckBendingShearY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearAxialY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearAxialZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingAxialY(TCheckDetail& Detail) override;
    long double CheckBendingAxialZ(TCheckDetail& Detail) override;
    long double CheckBiaxialBending(TCheckDetail& Detail) override;
    long double CheckFlexuralBucklingY(TCheckDetail& Detail) override;
    long double CheckFlexuralBucklingZ(TCheckDetail& Detail) override;
    long double CheckBucklingBendingY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBendingZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBiaxial(TCheckDetail& Detail) override;
    long double CheckTorsionalStability(TCheckDetail& Detail) override;
    long double CheckTorsionalFlexuralBuckling(TCheckDetail& Detail) override;
    long double CheckLateralTorsionalBuckling(TCheckDetail& Detail) override;
    long double CheckLateralTorsionalBucklingAxial(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBucklingBiaxial(TCheckDetail&) override { return NoSuchCheck; }

    void KeepGoverning(TCheckDetail& Detail) override;
    void PreparePosition() override;
    void StoreStabilityDetail(int K) override;
    void LoadFromStream(BlockFile& F, int32_t Version) override;
    void SaveToStream(BlockFile& F, int32_t Version, bool Flag) override;
    std::unique_ptr<TCheckDetail> NewDetail() const override;

    // The checks 2, 11 and 13 with M in place of M_y (Nmm), so that check 20 can take an enlarged moment.
    long double BendingRatioY(TNLBendingDetail& Detail, double M) const;
    long double BendingAxialRatioY(TNLBendingAxialYDetail& Detail, double M) const;
    long double BiaxialBendingRatio(TNLBiaxialDetail& Detail, double M) const;
    // Shape 4, or a general shape with equal flanges.
    bool IsDoublySymmetricI() const;
    // omega_kip of the position for check 20: 0 when lateral buckling is not considered for the section.
    double LateralBucklingFactor(TNLLateralBuckling& Out) const;
    // Opens the result dialog: Kind 1 on the section checks, 2 on the buckling checks.
    void ShowResultDialog(int Kind);

    int Shape() const;
    int FabricationKind() const;
    // True for the rolled I and H families IPE, HEA, HEB and HEM.
    bool IsRolledIFamily() const;
    double Dim(int K) const; // dimension dK (1..10) of the section record

    // Set by LoadFromStream and cleared by the next check of the bar: what the block does not carry (the
    // further values and the tails of the biaxial buckling and torsional-flexural records) is then 0 and
    // must not be shown as a derivation.
    bool ReadFromFile = false;

    // Governing fields (the names the note and the dialog read). Positions, classes and flags are bytes.
    uint8_t TensionPosition = 0;
    double TensionNtud = 0, TensionA = 0, TensionFyd = 0, TensionNtsd = 0;

    uint8_t CompressionPosition = 0, CompressionClass = 0;
    double CompressionNcud = 0, CompressionA = 0, CompressionFyd = 0, CompressionNcsd = 0;
    double CompressionMy = 0, CompressionMz = 0;

    uint8_t BendingYPosition = 0, BendingYClass = 0;
    double BendingYMud = 0, BendingYW = 0, BendingYFyd = 0, BendingYeN = 0, BendingYMysd = 0, BendingYNsd = 0;
    uint8_t BendingZPosition = 0, BendingZClass = 0;
    double BendingZMud = 0, BendingZW = 0, BendingZFyd = 0, BendingZeN = 0, BendingZMzsd = 0, BendingZNsd = 0;

    uint8_t ShearZPosition = 0, ShearZClass = 0;
    double ShearZVud = 0, ShearZAv = 0, ShearZFyd = 0, ShearZVsd = 0;
    double ShearZNsd = 0, ShearZMz = 0;
    uint8_t ShearYPosition = 0, ShearYClass = 0;
    double ShearYVud = 0, ShearYAv = 0, ShearYFyd = 0, ShearYVsd = 0;
    double ShearYNsd = 0, ShearYMy = 0;

    uint8_t TorsionPosition = 0, TorsionClass = 0;
    double TorsionTud = 0, TorsionMwrud = 0, TorsionMwlud = 0, TorsionWwr = 0, TorsionWwl = 0, TorsionAlphaT = 0,
           TorsionBetaT = 0, TorsionFyd = 0, TorsionL = 0, TorsionIt = 0, TorsionIw = 0, TorsionE = 0, TorsionG = 0,
           TorsionMxsd = 0;
    double TorsionNsd = 0, TorsionMy = 0, TorsionMz = 0;

    uint8_t BendingAxialYPosition = 0, BendingAxialYClass = 0;
    double BendingAxialYa1 = 0, BendingAxialYa2 = 0, BendingAxialYa3 = 0, BendingAxialYa4 = 0, BendingAxialYFyd = 0,
           BendingAxialYeN = 0, BendingAxialYAw = 0, BendingAxialYRho = 0, BendingAxialYq = 0, BendingAxialYMVud = 0,
           BendingAxialYNVud = 0, BendingAxialYVud = 0, BendingAxialYNud = 0, BendingAxialYMud = 0, BendingAxialYh = 0,
           BendingAxialYA = 0, BendingAxialYNsd = 0, BendingAxialYMysd = 0, BendingAxialYVzsd = 0;

    uint8_t BendingAxialZPosition = 0, BendingAxialZClass = 0;
    double BendingAxialZa1 = 0, BendingAxialZa3 = 0, BendingAxialZa4 = 0, BendingAxialZFyd = 0, BendingAxialZeN = 0,
           BendingAxialZq = 0, BendingAxialZMVud = 0, BendingAxialZNVud = 0, BendingAxialZVud = 0,
           BendingAxialZNud = 0, BendingAxialZMud = 0, BendingAxialZh = 0, BendingAxialZA = 0, BendingAxialZNsd = 0,
           BendingAxialZMzsd = 0, BendingAxialZVysd = 0;

    uint8_t BiaxialPosition = 0, BiaxialClass = 0;
    double BiaxialA1 = 0, BiaxialA2 = 0, BiaxialA3y = 0, BiaxialA3z = 0, BiaxialA4y = 0, BiaxialA4z = 0,
           BiaxialFyd = 0, BiaxialRho = 0, BiaxialReserved1 = 0, BiaxialReserved2 = 0, BiaxialQ = 0, BiaxialQ2 = 0,
           BiaxialMVyud = 0, BiaxialMVzud = 0, BiaxialMNVyud = 0, BiaxialMNVzud = 0, BiaxialNVyud = 0,
           BiaxialNVzud = 0, BiaxialAw = 0, BiaxialA = 0, BiaxialMzud = 0, BiaxialMyud = 0, BiaxialVyud = 0,
           BiaxialVzud = 0, BiaxialNud = 0, BiaxialAlpha1 = 0, BiaxialAlpha2 = 0, BiaxialBeta0 = 0, BiaxialBeta1 = 0,
           BiaxialH = 0, BiaxialeNy = 0, BiaxialeNz = 0, BiaxialNsd = 0, BiaxialMysd = 0, BiaxialMzsd = 0,
           BiaxialVysd = 0, BiaxialVzsd = 0;

    // Flexural buckling about y and z: N_c;u;d (kN), omega, lambda_rel, buckling length, Euler force (kN),
    // slenderness, lambda_E, radius of gyration, I, A, N (kN); the further M (kNm).
    uint8_t BucklingYPosition = 0, BucklingYClass = 0;
    double BucklingYNcud = 0, BucklingYOmega = 0, BucklingYLambdaRel = 0, BucklingYL = 0, BucklingYFE = 0,
           BucklingYLambda = 0, BucklingYLambdaE = 0, BucklingYi = 0, BucklingYI = 0, BucklingYA = 0,
           BucklingYNcsd = 0;
    double BucklingYMy = 0;
    uint8_t BucklingZPosition = 0, BucklingZClass = 0;
    double BucklingZNcud = 0, BucklingZOmega = 0, BucklingZLambdaRel = 0, BucklingZL = 0, BucklingZFE = 0,
           BucklingZLambda = 0, BucklingZLambdaE = 0, BucklingZi = 0, BucklingZI = 0, BucklingZA = 0,
           BucklingZNcsd = 0;
    double BucklingZMz = 0;

    uint8_t BucklingBiaxialPosition = 0, BucklingBiaxialClass = 0, BucklingBiaxialLtbForm = 0;
    double BucklingBiaxialNcsd = 0, BucklingBiaxialMysd = 0, BucklingBiaxialMzsd = 0, BucklingBiaxialNcud = 0,
           BucklingBiaxialMyud = 0, BucklingBiaxialMzud = 0, BucklingBiaxialUc1 = 0, BucklingBiaxialUc2 = 0,
           BucklingBiaxialOmegaKip = 0, BucklingBiaxialFyE = 0, BucklingBiaxialFzE = 0, BucklingBiaxialNy = 0,
           BucklingBiaxialNz = 0, BucklingBiaxialChiZ = 0, BucklingBiaxialChiY = 0, BucklingBiaxialMy1sd = 0,
           BucklingBiaxialMy2sd = 0, BucklingBiaxialMymidsd = 0, BucklingBiaxialMz1sd = 0, BucklingBiaxialMz2sd = 0,
           BucklingBiaxialMzmidsd = 0, BucklingBiaxialMyequsd = 0, BucklingBiaxialMzequsd = 0,
           BucklingBiaxialEyStar = 0, BucklingBiaxialAlphaY = 0, BucklingBiaxialLambdaRelY = 0,
           BucklingBiaxialLambdaY0 = 0, BucklingBiaxialEzStar = 0, BucklingBiaxialAlphaZ = 0,
           BucklingBiaxialLambdaRelZ = 0, BucklingBiaxialLambdaZ0 = 0, BucklingBiaxialOmegaYBuc = 0,
           BucklingBiaxialOmegaZBuc = 0;
    // Not in the block.
    double BucklingBiaxialLambdaRel = 0, BucklingBiaxialL1 = 0, BucklingBiaxialH = 0, BucklingBiaxialM1 = 0,
           BucklingBiaxialMmid = 0, BucklingBiaxialM2 = 0, BucklingBiaxialMke = 0, BucklingBiaxialKred = 0,
           BucklingBiaxialIz = 0, BucklingBiaxialIt = 0, BucklingBiaxialLg = 0, BucklingBiaxialC = 0,
           BucklingBiaxialS = 0, BucklingBiaxialC1 = 0, BucklingBiaxialC2 = 0, BucklingBiaxialAlpha = 0;

    uint8_t TorsStabPosition = 0, TorsStabClass = 0;
    double TorsStabNcud = 0, TorsStabOmega = 0, TorsStabLambdaRel = 0, TorsStabNE = 0, TorsStabNcsd = 0;
    double TorsStabMy = 0, TorsStabMz = 0;

    uint8_t TorsFlexPosition = 0, TorsFlexClass = 0;
    double TorsFlexNcud = 0, TorsFlexOmegaTk = 0, TorsFlexLambdaTk = 0, TorsFlexFEtk = 0, TorsFlexNsd = 0;
    // Not in the block.
    double TorsFlexMy = 0, TorsFlexMz = 0;
    double TorsFlexOmegaKip = 0, TorsFlexMysd = 0, TorsFlexUc1123 = 0, TorsFlexUc1131 = 0, TorsFlexUc1132 = 0,
           TorsFlexVysd = 0, TorsFlexVzsd = 0, TorsFlexeNy = 0, TorsFlexeNz = 0, TorsFlexA = 0, TorsFlexL1 = 0,
           TorsFlexH = 0, TorsFlexIz = 0, TorsFlexIt = 0, TorsFlexLg = 0, TorsFlexM1 = 0, TorsFlexMmid = 0,
           TorsFlexM2 = 0;
    double TorsFlexMyud1123 = 0, TorsFlexWy1123 = 0;
    double TorsFlexA1_1131 = 0, TorsFlexA2_1131 = 0, TorsFlexA3_1131 = 0, TorsFlexA4_1131 = 0, TorsFlexP1131 = 0,
           TorsFlexQ1131 = 0, TorsFlexMVyud1131 = 0, TorsFlexNVud1131 = 0, TorsFlexNud1131 = 0,
           TorsFlexVzud1131 = 0, TorsFlexMyud1131 = 0, TorsFlexAw1131 = 0;
    double TorsFlexA1_1132 = 0, TorsFlexA2_1132 = 0, TorsFlexA3y1132 = 0, TorsFlexA3z1132 = 0,
           TorsFlexA4y1132 = 0, TorsFlexA4z1132 = 0, TorsFlexP1132 = 0, TorsFlexReserved1 = 0,
           TorsFlexReserved2 = 0, TorsFlexQ1132 = 0, TorsFlexQ2_1132 = 0, TorsFlexAw1132 = 0,
           TorsFlexMVyud1132 = 0, TorsFlexMVzud1132 = 0, TorsFlexMNVyud1132 = 0, TorsFlexMNVzud1132 = 0,
           TorsFlexNVyud1132 = 0, TorsFlexNVzud1132 = 0, TorsFlexMyud1132 = 0, TorsFlexMzud1132 = 0,
           TorsFlexVyud1132 = 0, TorsFlexVzud1132 = 0, TorsFlexNud1132 = 0, TorsFlexAlpha1 = 0, TorsFlexAlpha2 = 0,
           TorsFlexBeta0 = 0, TorsFlexBeta1 = 0;
    double TorsFlexLambdaRel = 0, TorsFlexMke = 0, TorsFlexKred = 0, TorsFlexC = 0, TorsFlexC1 = 0, TorsFlexC2 = 0,
           TorsFlexAlpha = 0, TorsFlexS = 0, TorsFlexMyudKip = 0;

    uint8_t LtbPosition = 0, LtbClass = 0, LtbFlag = 0;
    double LtbMyud = 0, LtbOmegaKip = 0, LtbLambdaRel = 0, LtbL1 = 0, LtbA = 0, LtbH = 0, LtbFyd = 0,
           LtbReserved1 = 0, LtbReserved2 = 0, LtbReserved3 = 0, LtbMmid = 0, LtbM1 = 0, LtbM2 = 0, LtbMke = 0,
           LtbKred = 0, LtbG = 0, LtbIz = 0, LtbIt = 0, LtbLg = 0, LtbC = 0, LtbS = 0, LtbC1 = 0, LtbC2 = 0,
           LtbAlpha = 0, LtbMysd = 0;
    double LtbNsd = 0;

    // Per position (1..11) the forces the biaxial buckling check last kept: M_z1, M_z11, M_z6, M_y, M_z, N.
    double StoredMz1[StationCount + 1] = {}, StoredMz11[StationCount + 1] = {}, StoredMz6[StationCount + 1] = {},
           StoredMy[StationCount + 1] = {}, StoredMz[StationCount + 1] = {}, StoredN[StationCount + 1] = {};

private:
    // Modulus, shear areas and axial capacity selected by the class about an axis.
    double ModulusY(int Class) const;
    double ModulusZ(int Class) const;
    double ShearAreaY(int Class) const; // for V_y
    double ShearAreaZ(int Class) const; // for V_z
    double AxialCapacity(int Class) const;
    // N_c;u;d of the buckling checks: A f_y, the smaller with A_eff where the class is 4.
    double CompressionCapacity(int Class) const;
    // The lateral buckling derivation; QOverBarLength selects the span of q (check 21) and how q counts.
    TNLLateralBuckling LateralBuckling(bool QOverBarLength, double SignMoment) const;
    long double FlexuralBuckling(TNLBucklingDetail& Out, double LambdaRel, double Alpha, int Class) const;
    void KeepOne(int K, const TNLDetailResultatenPos& d);
};

// The dialog that shows a bar's NEN result (installed by the forms): Kind 1 the section checks, 2 the
// stability checks. Returns the hook it replaces.
using TNLResultDialogHook = void (*)(TNLNorm& Check, int Kind);
TNLResultDialogHook SetNLResultDialogHook(TNLResultDialogHook Hook);

} // namespace veltrik
