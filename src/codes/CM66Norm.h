#pragma once
// The member check of one steel bar to CM 66 with its additif 80 (check code 3): plastic design of compact
// sections (the plastic modulus where the plastic adaptation rule allows it), plastic moments reduced for
// axial and shear force, flexural buckling by the European buckling curves, buckling with bending with the
// moment coefficient C_m, and lateral-torsional buckling with C1, the C2 term c and chi_LT.
//
// Units inside the check as in the base: N, mm, Nmm, N/mm². The governing records keep forces in kN and
// moments in kNm.

#include "codes/CM66Family.h"

namespace veltrik {

// What each check of a position found (units as inside the check).
class TCM66DetailResultatenPos : public TCheckDetail {
public:
    double TensionNp = 0;
    double CompressionNp = 0, CompressionA = 0;
    // About y (index 0) and z (index 1).
    struct TBending {
        double Mp = 0, W = 0, Psi = 0;
    };
    TBending Bending[2];
    double ShearYVp = 0, ShearYA = 0; // V_z
    double ShearZVp = 0, ShearZA = 0; // V_y
    struct TBendingAxial {
        double A0 = 0, Mp = 0, Np = 0, MN = 0, WebArea = 0, Psi = 0;
    };
    TBendingAxial BendingAxial[2];
    struct TBendingAxialShear {
        double A0 = 0, Np = 0, Mp = 0, Vp = 0, MN = 0, Mpw = 0, Psi = 0;
    };
    TBendingAxialShear BendingAxialShear[2];
    double BiaxialMNy = 0, BiaxialMNz = 0, BiaxialMpy = 0, BiaxialMpz = 0, BiaxialA0z = 0, BiaxialA0y = 0,
           BiaxialAlpha = 0, BiaxialBeta = 0, BiaxialPsiY = 0, BiaxialPsiZ = 0, BiaxialNp = 0;
    struct TBuckling {
        double K = 0, Np = 0, Alpha = 0, N = 0;
    };
    TBuckling Buckling[2];
    // The lateral-torsional values the three lateral checks share.
    struct TLateral {
        double N = 0, Hs = 0, Eta = -1, C1 = 0, C = 0, Mcr = 0, ChiLT = 1;
        int32_t Zeta = 0;
    };
    double BucklingBendingK = 0, BucklingBendingNp = 0, BucklingBendingMpy = 0, BucklingBendingMpz = 0,
           BucklingBendingKmy = 0, BucklingBendingKmz = 0, BucklingBendingPsiY = 0, BucklingBendingPsiZ = 0,
           BucklingBendingMy = 0, BucklingBendingMyBegin = 0, BucklingBendingMyMid = 0, BucklingBendingMyEnd = 0;
    TLateral BucklingBendingLateral;
    double LateralTorsionalMp = 0, LateralTorsionalMb = 0, LateralTorsionalPsi = 0, LateralTorsionalMy = 0,
           LateralTorsionalMyBegin = 0, LateralTorsionalMyMid = 0, LateralTorsionalMyEnd = 0;
    TLateral LateralTorsional;
    double LateralBiaxialMpy = 0, LateralBiaxialLambdaLT = 0, LateralBiaxialL = 0, LateralBiaxialMb = 0,
           LateralBiaxialMpz = 0, LateralBiaxialExpY = 0, LateralBiaxialExpZ = 0, LateralBiaxialPsiY = 0,
           LateralBiaxialPsiZ = 0, LateralBiaxialMy = 0, LateralBiaxialMz = 0, LateralBiaxialN = 0;
    TLateral LateralBiaxial;
};

// Rows of RecheckValues: the bar-wide moments the stability re-check takes back.
constexpr int kCM66RecheckRows = 9;

class TCM66Norm : public TCM66FamilyNorm {
public:
    explicit TCM66Norm(int32_t BarNo);
    const char* ClassName() const override { return "TCM66Norm"; }
    std::unique_ptr<TCheckNorm> Clone() const override { return std::unique_ptr<TCheckNorm>(new TCM66Norm(*this)); }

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
    long double CheckBendingAxialY(TCheckDetail& Detail) override;
    long double CheckBendingAxialZ(TCheckDetail& Detail) override;
    long double CheckBiaxialBending(TCheckDetail& Detail) override;
    long double CheckFlexuralBucklingY(TCheckDetail& Detail) override;
    long double CheckFlexuralBucklingZ(TCheckDetail& Detail) override;
    long double CheckBucklingBendingY(TCheckDetail& Detail) override;
    long double CheckBucklingBendingZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBiaxial(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsionalStability(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsionalFlexuralBuckling(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBuckling(TCheckDetail& Detail) override;
    long double CheckLateralTorsionalBucklingAxial(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBucklingBiaxial(TCheckDetail& Detail) override;

    void KeepGoverning(TCheckDetail& Detail) override;
    void PreparePosition() override;
    void StoreStabilityDetail(int K) override;
    void PrepareStabilityRecheck(int K) override;
    void CheckBar() override;
    void LoadFromStream(BlockFile& F, int32_t Version) override;
    void SaveToStream(BlockFile& F, int32_t Version, bool Flag) override;
    std::unique_ptr<TCheckDetail> NewDetail() const override;
    // Opens the result dialog: Kind 1 on the section checks, 2 on the buckling checks.
    void ShowResultDialog(int Kind);

    // psi_y of the section at the current position (PlasticAdaptationAD80), 0 where the plastic modulus
    // applies; about z always 0.
    double PlasticFactorY() const;
    double PlasticFactorZ() const { return 0; }
    // The plastic moments: psi_y W_el,y f_y, or W_pl,y f_y where psi_y is 0; W_pl,z f_y.
    double PlasticMomentY() const;
    double PlasticMomentZ() const;

    TCM66Governing<4> GovTension, GovCompression;
    TCM66Governing<5> GovBendingY, GovBendingZ;
    TCM66Governing<4> GovShearY; // check 5, V_z
    TCM66Governing<4> GovShearZ; // check 4, V_y
    TCM66Governing<8> GovBendingAxialY;
    TCM66Governing<9> GovBendingAxialZ;
    TCM66Governing<10> GovBendingAxialShearY, GovBendingAxialShearZ;
    TCM66Governing<14> GovBiaxial;
    TCM66Governing<10> GovBucklingY, GovBucklingZ;
    TCM66Governing<28> GovBucklingBending;
    TCM66Governing<21> GovLateralTorsional;
    TCM66Governing<20> GovLateralTorsionalBiaxial;
    double RecheckValues[kCM66RecheckRows][StationCount + 1] = {};

private:
    // a0 = min(0.5 Av / A, 0.25).
    double ShareA0(double Av) const;
    // M_N of Mp reduced for n = |N| / N_p with the share a0: Mp (1 - n) / (1 - a0) above a0.
    static double ReducedMoment(double Mp, double n, double a0);
    // The same for a rectangle: Mp (1 - n²).
    static double RectangleMoment(double Mp, double n);
    // The same about z of an I section with the web share aw: Mp (1 - ((n - aw) / (1 - aw))²) above aw.
    static double WebMoment(double Mp, double n, double aw);
    long double BendingAxialShearRatio(bool Y, TCM66DetailResultatenPos::TBendingAxialShear& d);
    long double FlexuralBuckling(bool Y, TCM66DetailResultatenPos::TBuckling& d);
    // C1, c, M_cr and chi_LT of the current position for the restraint spacing Lg and the moment Mp.
    TCM66DetailResultatenPos::TLateral Lateral(double Mp) const;
    bool HasLateralRule() const;
    void KeepStabilityRecord(const TCM66DetailResultatenPos& d, int Check, bool ForcesOfDetail);
};

// The forms install the dialog that shows a check object's results.
using TCM66ResultDialogHook = void (*)(TCM66Norm& Check, int Kind);
TCM66ResultDialogHook SetCM66ResultDialogHook(TCM66ResultDialogHook Hook);

} // namespace veltrik
