#pragma once
// The member check of one steel bar to the French CM 66 (check code 7): stresses against the elastic
// limit sigma_e with the plastic adaptation coefficient psi of the shape in bending and 1 / 1.54 in shear,
// flexural buckling with the coefficient k, buckling with bending with the amplification coefficients k1
// and kf, and lateral-torsional buckling (deversement) with C, D, sigma_d, lambda_0 and k_d.
//
// Units inside the check as in the base: N, mm, Nmm, N/mm². The governing records keep forces in kN and
// moments in kNm.

#include "codes/CM66Family.h"

namespace veltrik {

namespace cm66 {

// The CM 66 buckling coefficient of slenderness Lambda: sigma_k = pi² E / lambda², r = sigma_e / sigma_k,
// m = 0.5 + 0.65 r, k = m + sqrt(m² - r).
double BucklingCoefficient(double Lambda, double E, double SigmaE);

// C of one stretch between lateral restraints with the end-fixity factor K from its end moments Ma (start)
// and Mb (end), kNm: a uniform moment or none by the closed forms, otherwise the table by the ratio of the
// smaller to the larger end moment in quarters.
double MomentCoefficientTable(double K, double Mb, double Ma);

} // namespace cm66

// What each check of a position found (units as inside the check).
class TCM66BDetailResultatenPos : public TCheckDetail {
public:
    double TensionNp = 0, TensionA = 0;
    double CompressionNp = 0, CompressionA = 0;
    // About y (index 0) and z (index 1).
    struct TBending {
        double Mp = 0, W = 0, Psi = 0;
    };
    TBending Bending[2];
    double ShearYVp = 0, ShearYA = 0; // V_z
    double ShearZVp = 0, ShearZA = 0; // V_y
    struct TBendingAxial {
        double Mp = 0, Np = 0, Psi = 0, W = 0, A = 0;
    };
    TBendingAxial BendingAxial[2];
    double BiaxialMpY = 0, BiaxialMpZ = 0, BiaxialPsiY = 0, BiaxialPsiZ = 0, BiaxialNp = 0, BiaxialWY = 0,
           BiaxialWZ = 0, BiaxialA = 0;
    struct TBuckling {
        double K = 0, Np = 0, SigmaK = 0, Sigma = 0, LambdaGeom = 0, Lambda = 0, N = 0;
    };
    TBuckling Buckling[2];
    struct TBucklingBending {
        double K1 = 0, Kf = 0, SigmaK = 0, Sigma = 0, SigmaF = 0, Np = 0, LambdaGeom = 0, Lambda = 0, Mu = 0,
               N = 0, My = 0, Mz = 0, MEnd1 = 0, Mm = 0, MEnd2 = 0;
    };
    TBucklingBending BucklingBending[2];
    uint8_t BucklingBiaxialWithKd = 0;
    double BucklingBiaxialK1Y = 0, BucklingBiaxialKfY = 0, BucklingBiaxialK1Z = 0, BucklingBiaxialKfZ = 0,
           BucklingBiaxialSigma = 0, BucklingBiaxialSigmaKY = 0, BucklingBiaxialSigmaFY = 0,
           BucklingBiaxialSigmaKZ = 0, BucklingBiaxialSigmaFZ = 0, BucklingBiaxialLambdaZ = 0,
           BucklingBiaxialLambdaY = 0, BucklingBiaxialMuY = 0, BucklingBiaxialMuZ = 0, BucklingBiaxialN = 0,
           BucklingBiaxialMy = 0, BucklingBiaxialMz = 0, BucklingBiaxialMmY = 0, BucklingBiaxialMmZ = 0,
           BucklingBiaxialKd = 0;
    double LateralTorsionalC = 0, LateralTorsionalD = 0, LateralTorsionalB = 0, LateralTorsionalL = 0,
           LateralTorsionalJ = 0, LateralTorsionalIy = 0, LateralTorsionalIz = 0, LateralTorsionalLambda0 = 0,
           LateralTorsionalSigmaD = 0, LateralTorsionalSigmaK = 0, LateralTorsionalSigmaF = 0,
           LateralTorsionalK0 = 0, LateralTorsionalKd = 0, LateralTorsionalPsi = 0, LateralTorsionalMy = 0;
};

// Rows of RecheckValues: the bar-wide moments and forces the stability re-check takes back.
constexpr int kCM66BRecheckRows = 19;

class TCM66BNorm : public TCM66FamilyNorm {
public:
    explicit TCM66BNorm(int32_t BarNo);
    const char* ClassName() const override { return "TCM66BNorm"; }
    std::unique_ptr<TCheckNorm> Clone() const override { return std::unique_ptr<TCheckNorm>(new TCM66BNorm(*this)); }

    long double CheckTension(TCheckDetail& Detail) override;
    long double CheckCompression(TCheckDetail& Detail) override;
    long double CheckBendingY(TCheckDetail& Detail) override;
    long double CheckBendingZ(TCheckDetail& Detail) override;
    long double CheckShearY(TCheckDetail& Detail) override; // V_y (check 4)
    long double CheckShearZ(TCheckDetail& Detail) override; // V_z (check 5)
    long double CheckTorsion(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearAxialY(TCheckDetail& Detail) override;
    long double CheckBendingShearAxialZ(TCheckDetail& Detail) override;
    long double CheckBendingAxialY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingAxialZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBiaxialBending(TCheckDetail& Detail) override;
    long double CheckFlexuralBucklingY(TCheckDetail& Detail) override;
    long double CheckFlexuralBucklingZ(TCheckDetail& Detail) override;
    long double CheckBucklingBendingY(TCheckDetail& Detail) override;
    long double CheckBucklingBendingZ(TCheckDetail& Detail) override;
    long double CheckBucklingBiaxial(TCheckDetail& Detail) override;
    long double CheckTorsionalStability(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsionalFlexuralBuckling(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBuckling(TCheckDetail& Detail) override;
    long double CheckLateralTorsionalBucklingAxial(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBucklingBiaxial(TCheckDetail&) override { return NoSuchCheck; }

    void KeepGoverning(TCheckDetail& Detail) override;
    void PreparePosition() override;
    void StoreStabilityDetail(int K) override;
    void PrepareStabilityRecheck(int K) override;
    // Restraint spacings longer than the lateral-torsional length are shortened to it (message 489), then
    // the stability checks run again from the forces kept per position.
    void CheckBar() override;
    void LoadFromStream(BlockFile& F, int32_t Version) override;
    void SaveToStream(BlockFile& F, int32_t Version, bool Flag) override;
    std::unique_ptr<TCheckDetail> NewDetail() const override;
    // Opens the result dialog: Kind 1 on the section checks, 2 on the buckling checks.
    void ShowResultDialog(int Kind);

    // psi of the shape about y and z.
    double PlasticAdaptationY() const;
    double PlasticAdaptationZ() const;
    // The slenderness for buckling about y (z) after the wall rule; the plain one goes to LambdaY (LambdaZ).
    double WallSlendernessY();
    // C of the current position from the bar's M_y diagram.
    double MomentCoefficientC() const;

    TCM66Governing<4> GovTension, GovCompression;
    TCM66Governing<5> GovBendingY, GovBendingZ;
    TCM66Governing<4> GovShearY; // check 5, V_z
    TCM66Governing<4> GovShearZ; // check 4, V_y
    TCM66Governing<8> GovBendingAxialY, GovBendingAxialZ;
    TCM66Governing<12> GovBiaxial;
    TCM66Governing<13> GovBucklingY, GovBucklingZ;
    TCM66Governing<23> GovBucklingBendingY, GovBucklingBendingZ;
    TCM66Governing<21> GovBucklingBiaxial;
    uint8_t GovBucklingBiaxialWithKd = 0;
    TCM66Governing<19> GovLateralTorsional;
    double RecheckValues[kCM66BRecheckRows][StationCount + 1] = {};
    // The M_y diagram of the case each stability check kept at each station (by the check's index 0..9),
    // which its moment coefficient reads again (memory only).
    TMemberMoments KeptDiagram[StabilityCheckCount][StationCount + 1] = {};
    // With it the areas under the M_y and M_z diagrams of that case (kNm x mm).
    double KeptArea[2][StabilityCheckCount][StationCount + 1] = {};

private:
    double WallSlenderness(bool Y);
    // k1 and kf of one direction (Y) at the compression stress Sigma.
    struct TAmplification {
        double Lambda = 0, SigmaK = 0, Mu = 0, K1 = 0, Kf = 0;
    };
    TAmplification Amplification(bool Y, double Sigma);
    long double FlexuralBuckling(bool Y, TCM66BDetailResultatenPos::TBuckling& d);
    long double BucklingBending(bool Y, TCM66BDetailResultatenPos::TBucklingBending& d);
    // The lateral-torsional values of the spacing for the sign of My; WithRisk false where the beam cannot
    // buckle sideways (a flange held all along, or sigma_d at least psi sigma_e): k_d is then 1.
    struct TLateralValues {
        bool WithRisk = false;
        double L = 0, C = 0, D = 1, B = 1, SigmaD = 0, Psi = 1, Lambda0 = 0, K0 = 0, SigmaK0 = 0, Kd = 1;
    };
    TLateralValues LateralValues() const;
    void KeepStabilityRecord(const TCM66BDetailResultatenPos& d, int Check, bool ForcesOfDetail);
};

// The forms install the dialog that shows a check object's results.
using TCM66BResultDialogHook = void (*)(TCM66BNorm& Check, int Kind);
TCM66BResultDialogHook SetCM66BResultDialogHook(TCM66BResultDialogHook Hook);

} // namespace veltrik
