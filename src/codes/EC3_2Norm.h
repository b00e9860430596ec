#pragma once
// The member check of one steel bar to EN 1993-1-1 (2003) for check codes 9 (with a national choice), 10
// and 11: the cross-section resistances of 6.2, flexural and torsional buckling (6.3.1), lateral-torsional
// buckling (6.3.2.2) and bending with axial compression (6.3.3, interaction factors of Annex A or Annex B).
//
// Units as in the base: N, mm, Nmm, N/mm². Every check that turns the sign of N round while it works puts
// the value it found back on every path.

#include <cstdint>
#include <functional>

#include "codes/TCheckNorm.h"

namespace veltrik {

// The intermediate values of every check at one position (zeroed per position).
class TEC3_2DetailResultatenPos : public TCheckDetail {
public:
    // 0, 1
    double TensNtRd = 0, TensFyd = 0;
    double CompNcRd = 0, CompFyd = 0, CompArea = 0;
    // 2, 3
    double BendYMcRd = 0, BendYFyd = 0, BendYW = 0;
    double BendZMcRd = 0, BendZFyd = 0, BendZW = 0;
    // 5, 4
    double ShearZVplRd = 0, ShearZFyd = 0, ShearZAv = 0;
    double ShearYVplRd = 0, ShearYFyd = 0, ShearYAv = 0;
    // 6
    double TorsionTRd = 0, TorsionFyd = 0, TorsionTRdWt = 0, TorsionTRdConst2 = 0, TorsionConst2 = 0, TorsionWt = 0;
    // 7, 8
    double BendShearYMVRd = 0, BendShearYFyd = 0, BendShearYVplRd = 0, BendShearYW = 0, BendShearYAv = 0,
           BendShearYRho = 0;
    double BendShearZMVRd = 0, BendShearZFyd = 0, BendShearZVplRd = 0, BendShearZW = 0, BendShearZAv = 0,
           BendShearZRho = 0;
    // 11
    double BiaxNRd = 0, BiaxFyd = 0, BiaxArea = 0, BiaxMyRd = 0, BiaxWy = 0, BiaxENy = 0, BiaxMzRd = 0, BiaxWz = 0,
           BiaxENz = 0;
    double BiaxNRel = 0, BiaxMNyRd = 0, BiaxMNzRd = 0, BiaxAWeb = 0, BiaxAFlange = 0, BiaxAlpha = 0, BiaxBeta = 0;
    bool BiaxNlGoverns = false;
    // 12
    double BiaxVNRd = 0, BiaxVFyd = 0, BiaxVArea = 0, BiaxVMyRd = 0, BiaxVWy = 0, BiaxVENy = 0, BiaxVMzRd = 0,
           BiaxVWz = 0, BiaxVENz = 0, BiaxVVplZRd = 0, BiaxVVplYRd = 0, BiaxVAvY = 0, BiaxVAvZ = 0, BiaxVRho = 0;
    double BiaxVMyVNl = 0, BiaxVMzVNl = 0, BiaxVNRel = 0, BiaxVNVyRd = 0, BiaxVNVzRd = 0, BiaxVMNyRd = 0,
           BiaxVMNzRd = 0, BiaxVAWeb = 0, BiaxVAFlange = 0, BiaxVAlpha = 0, BiaxVBeta = 0, BiaxVRhoZ = 0, BiaxVRhoY = 0;
    bool BiaxVNlGoverns = false;
    // 14, 15
    double FlexYNbRd = 0, FlexYFyd = 0, FlexYArea = 0, FlexYLambdaBar = 0, FlexYPhi = 0, FlexYChi = 0,
           FlexYAlpha = 0, FlexYNEd = 0;
    double FlexZNbRd = 0, FlexZFyd = 0, FlexZArea = 0, FlexZLambdaBar = 0, FlexZPhi = 0, FlexZChi = 0,
           FlexZAlpha = 0, FlexZNEd = 0;
    // 19
    double TorsNbRd = 0, TorsFyd = 0, TorsArea = 0, TorsPhi = 0, TorsChi = 0, TorsLambdaBar = 0, TorsAlpha = 0,
           TorsNcrY = 0, TorsNcrZ = 0, TorsNcrT = 0, TorsNcrTF = 0, TorsI0 = 0, TorsY0 = 0, TorsZ0 = 0, TorsNEd = 0;
    // 21
    double LtbMbRd = 0, LtbFyd = 0, LtbW = 0, LtbLambdaBar = 0, LtbPhi = 0, LtbChi = 0, LtbAlpha = 0, LtbMcr = 0,
           LtbC1 = 0, LtbC2 = 0, LtbMyEd = 0, LtbMyStart = 0, LtbMyMid = 0, LtbMyEnd = 0;
    // The quarter-point moments and the largest |M_y| of the member that C1 was taken from.
    double LtbMyQuarter = 0, LtbMyThreeQuarter = 0, LtbMyMax = 0;
    double LtbNlXi = 0, LtbNlC = 0, LtbNlS = 0, LtbNlLg = 0, LtbNlKred = 0;

    // 22 (about y, equation 6.61) and 23 (about z, equation 6.62) share one layout.
    struct TInteraction {
        double NbRd = 0, Fyd = 0, MyRd = 0, MzRd = 0, Area = 0, Wy = 0, Wz = 0, ENy = 0, ENz = 0, Chi = 0, ChiLT = 0;
        double K1 = 0, K2 = 0; // k_yy, k_yz (check 22) or k_zy, k_zz (check 23)
        double Cmy = 0, CmLT = 0, Cmz = 0, Mu = 0, Cmy0 = 0, Cmz0 = 0, C1 = 0, C2 = 0; // C_yy, C_yz / C_zy, C_zz
        double Lambda0 = 0, Lambda0Lim = 0, aLT = 0, Epsilon = 0, Npl = 0;
        double NEd = 0, MyEd = 0, MzEd = 0, MyStart = 0, MyMid = 0, MyEnd = 0, MzStart = 0, MzMid = 0, MzEnd = 0;
        double CteBracket1 = 0, CteBracketZ = 0, CteFactor = 0;
        double Mcr = 0, LambdaLT = 0;
    };
    TInteraction IntY, IntZ;
};

// The governing case of each check over the bar, in the units the note shows: forces in kN, moments in kNm,
// section values in mm, N/mm². Reserved fields are carried through the model file only.
struct TGovTension {
    uint8_t Position = 0;
    double NtRd = 0, A = 0, Fyd = 0, NEd = 0;
};
struct TGovCompression {
    uint8_t Position = 0, SectionClass = 0;
    double NcRd = 0, Area = 0, Fyd = 0, NEd = 0;
};
struct TGovBending {
    uint8_t Position = 0, SectionClass = 0;
    double McRd = 0, W = 0, Fyd = 0, MEd = 0; // MyEd or MzEd
};
struct TGovShear {
    uint8_t Position = 0;
    double VplRd = 0, Av = 0, Fyd = 0, VEd = 0; // VzEd or VyEd
};
struct TGovTorsion {
    uint8_t Position = 0, Reserved = 0;
    double TRd = 0, TRdWt = 0, TRdConst2 = 0, Wt = 0, Const2 = 0, TorsionBlend = 0, TorsionParameter = 0, Fyd = 0,
           L = 0, It = 0, Iw = 0, E = 0, G = 0, MtEd = 0;
};
struct TGovBendingShear {
    uint8_t Position = 0, SectionClass = 0;
    double MVRd = 0, VplRd = 0, W = 0, Av = 0, MEd = 0, VEd = 0, Rho = 0, Fyd = 0;
};
struct TGovBiaxialAxial {
    uint8_t Position = 0, ClassY = 0, ClassZ = 0;
    double Fyd = 0, MyRd = 0, MzRd = 0, NRd = 0, Wy = 0, Wz = 0, Area = 0, ENy = 0, ENz = 0, NEd = 0, MyEd = 0,
           MzEd = 0, VzEd = 0;
    double NRel = 0, MNyRd = 0, MNzRd = 0, AWeb = 0, AFlange = 0, Alpha = 0, Beta = 0;
    bool NlGoverns = false;
};
struct TGovBiaxialAxialShear {
    uint8_t Position = 0, ClassY = 0, ClassZ = 0;
    double Fyd = 0, MyRd = 0, MzRd = 0, NRd = 0, VplZRd = 0, VplYRd = 0, Wy = 0, Wz = 0, Area = 0, AvY = 0, AvZ = 0,
           ENy = 0, ENz = 0, NEd = 0, MyEd = 0, MzEd = 0, VzEd = 0, VyEd = 0, Rho = 0;
    double MyVNl = 0, MzVNl = 0, NRel = 0, NVyRd = 0, NVzRd = 0, MNyRd = 0, MNzRd = 0, AWeb = 0, AFlange = 0,
           Alpha = 0, Beta = 0, RhoZ = 0, RhoY = 0;
    bool NlGoverns = false;
};
struct TGovFlexuralBuckling {
    uint8_t Position = 0, SectionClass = 0;
    double NbRd = 0, Area = 0, LambdaBar = 0, Phi = 0, Chi = 0, Lambda = 0, Alpha = 0, Radius = 0, SlendernessV = 0,
           RadiusV = 0, Reserved = 0, Fyd = 0, NEd = 0;
};
struct TGovTorsionalStability {
    uint8_t Position = 0, SectionClass = 0;
    double NbRd = 0, Area = 0, Phi = 0, Chi = 0, LambdaBar = 0, Alpha = 0, NcrY = 0, NcrZ = 0, NcrT = 0, NcrTF = 0,
           I0 = 0, Y0 = 0, Z0 = 0, Fyd = 0, NEd = 0;
};
// MyQuarter, MyMax and MyThreeQuarter: M_A, M_max and M_C of the moment factor C1 (kNm; all 0 in files
// written before they were kept). M_B is the middle moment of the position's stability table.
struct TGovLateralTorsional {
    uint8_t Position = 0, SectionClass = 0;
    double MbRd = 0, LambdaBar = 0, L1 = 0, W = 0, Phi = 0, Chi = 0, Fyd = 0, Fy = 0, MyQuarter = 0, MyMax = 0,
           MyThreeQuarter = 0, Mcr = 0, Lg = 0, C1 = 0, C2 = 0, Alpha = 0, MyEd = 0, NlXi = 0, NlC = 0, NlS = 0,
           NlLg = 0, NlKred = 0;
};
// Checks 22 (K1 = k_yy, K2 = k_yz, C1 = C_yy, C2 = C_yz, Bracket1 = the bracket of y) and 23 (K1 = k_zy,
// K2 = k_zz, C1 = C_zy, C2 = C_zz, Bracket1 = B_1).
struct TGovInteraction {
    uint8_t Position = 0, ClassY = 0, ClassZ = 0;
    double NbRd = 0, MyRd = 0, MzRd = 0, Area = 0, Wy = 0, Wz = 0, ENy = 0, ENz = 0, Chi = 0, ChiLT = 0, K1 = 0,
           K2 = 0, Fyd = 0, Cmy = 0, CmLT = 0, Cmz = 0, Mu = 0, Cmy0 = 0, Cmz0 = 0, C1 = 0, C2 = 0, Lambda0 = 0,
           Lambda0Lim = 0, aLT = 0, Epsilon = 0, Npl = 0, MyStart = 0, MyMid = 0, MyEnd = 0, MzStart = 0, MzMid = 0,
           MzEnd = 0, NEd = 0, MyEd = 0, MzEd = 0, CteBracket1 = 0, CteBracketZ = 0, CteFactor = 0;
};

// M_cr of the national rule with its intermediate values.
struct TNationalCriticalMoment {
    double Xi = 0, Kred = 1, S = 0, Lg = 0, C = 0, Mcr = 0;
};

class TEC3_2Norm : public TCheckNorm {
public:
    explicit TEC3_2Norm(int32_t BarNo);
    const char* ClassName() const override { return "TEC3_2Norm"; }
    std::unique_ptr<TCheckNorm> Clone() const override { return std::unique_ptr<TCheckNorm>(new TEC3_2Norm(*this)); }

    long double CheckTension(TCheckDetail& Detail) override;
    long double CheckCompression(TCheckDetail& Detail) override;
    long double CheckBendingY(TCheckDetail& Detail) override;
    long double CheckBendingZ(TCheckDetail& Detail) override;
    long double CheckShearY(TCheckDetail& Detail) override;
    long double CheckShearZ(TCheckDetail& Detail) override;
    long double CheckTorsion(TCheckDetail& Detail) override;
    long double CheckBendingShearY(TCheckDetail& Detail) override;
    long double CheckBendingShearZ(TCheckDetail& Detail) override;
    long double CheckBendingShearAxialY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearAxialZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingAxialY(TCheckDetail& Detail) override;
    long double CheckBendingAxialZ(TCheckDetail& Detail) override;
    long double CheckBiaxialBending(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckFlexuralBucklingY(TCheckDetail& Detail) override;
    long double CheckFlexuralBucklingZ(TCheckDetail& Detail) override;
    long double CheckBucklingBendingY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBendingZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBiaxial(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsionalStability(TCheckDetail& Detail) override;
    long double CheckTorsionalFlexuralBuckling(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBuckling(TCheckDetail& Detail) override;
    long double CheckLateralTorsionalBucklingAxial(TCheckDetail& Detail) override;
    long double CheckLateralTorsionalBucklingBiaxial(TCheckDetail& Detail) override;

    void KeepGoverning(TCheckDetail& Detail) override;
    void PreparePosition() override;
    void ComputeEffectiveSection() override;
    void ClassifySection() override;
    void DetermineYieldStrength() override;
    void StoreStabilityDetail(int K) override;
    void LoadFromStream(BlockFile& F, int32_t Version) override;
    void SaveToStream(BlockFile& F, int32_t Version, bool Flag) override;
    void SetNationalChoice(int32_t Country, const TEN1993Options& Options) override;
    std::unique_ptr<TCheckDetail> NewDetail() const override;

    // The result dialog of this object on the page of section checks (Kind 1) or stability checks (Kind 2);
    // any other Kind shows the dialog on the page it opens with.
    void ShowResultDialog(int Kind);

    // Clears the station ratios, sets every governing ratio to NotChecked, clears NotComputableSeen and
    // the fire flags, and sets the fire values to 0 (FireMinimum 10000, above any value met).
    void ResetCheckResults();

    // C1 of lateral-torsional buckling from the moment diagram of the combination (general rule).
    double ComputeC1() const;
    // M_max of C1: the largest |M_y| over the member (Nmm), never below a moment of the diagram C1 reads.
    double LargestMomentY() const;
    // The M_y diagram the moment factors read: the member's (MemberMy) where the restraint spacing spans
    // the whole member, else the bar's own with the bar's length.
    TMemberMoments MomentFactorDiagram() const;

    TGovTension GovTension;
    TGovCompression GovCompression;
    TGovBending GovBendingY, GovBendingZ;
    TGovShear GovShearZ, GovShearY;
    TGovTorsion GovTorsion;
    TGovBendingShear GovBendingShearY, GovBendingShearZ;
    TGovBiaxialAxial GovBiaxialAxial;
    TGovBiaxialAxialShear GovBiaxialAxialShear;
    TGovFlexuralBuckling GovFlexuralBucklingY, GovFlexuralBucklingZ;
    TGovTorsionalStability GovTorsionalStability;
    TGovLateralTorsional GovLateralTorsional;
    TGovInteraction GovLateralTorsionalAxial, GovLateralTorsionalBiaxial;
    bool NotComputableSeen[CheckCount] = {}; // the note of the check prints a warning line
    // Fire design: the check objects of this system never run in it (FireDesign stays false), so the fire
    // values are kept only in their reset state, as the notes expect them.
    static constexpr int FireCheckCount = 17; // the implemented checks
    bool FireDesign = false;
    bool FireGoverning[FireCheckCount] = {};
    double FireValueA[FireCheckCount] = {};
    double FireMinimum[FireCheckCount] = {};
    double FireValueB[FireCheckCount] = {};
    // Called by each implemented check in fire design with its values; changes nothing.
    void FireCheckHook(uint8_t CheckNo, double& ValueA, double& ValueMin, double& ValueB) const;
    double StabilityPositionTable[15][StationCount + 1] = {};
    double SlendernessVY = 0, SlendernessVZ = 0, SlendernessPrincipalU = 0, SlendernessPrincipalV = 0;
    double ModulusE = 0, ModulusG = 0;
    double CentroidOffsetA = 0, CentroidOffsetB = 0;
    double InertiaU = 0, InertiaV = 0;
    double InertiaZLtb = 0, WarpingLtb = 0;
    double MomentFactorC1 = 1, MomentFactorC2 = 0;
    int32_t NationalChoice = 0;
    int32_t InteractionMethod = 0;
    int32_t NoteVariant = 0;

    // C1 and C2 of the national rule for I and hollow sections.
    void ComputeNationalMomentFactors(double& C1, double& C2) const;
    // M_cr by the national rule over the restraint spacing Length with the end-moment ratio Psi.
    TNationalCriticalMoment NationalCriticalMoment(double Length, double Psi) const;
    // The national choice NL with a shape it has rules for (I, rectangular and circular hollow).
    bool NationalRules() const;

private:
    void FillGoverning(int K, const TEC3_2DetailResultatenPos& D);
    long double FlexuralBuckling(TEC3_2DetailResultatenPos& D, bool AboutY);
    long double Interaction(TEC3_2DetailResultatenPos& D, bool AboutY);
    // C_my,0 (AboutY) or C_mz,0 of a member with transverse load from its deflection; 1.0 without the
    // bar's station arrays or when the formula fails.
    double DeflectionMomentFactor(bool AboutY, double I, double Nc, double Ncr) const;
};

// The result dialog lives with the forms, which install it at start-up.
using TEC3_2ResultDialogHook = std::function<void(TEC3_2Norm& Norm, int Kind)>;
TEC3_2ResultDialogHook SetEC3_2ResultDialogHook(TEC3_2ResultDialogHook Hook);

// The vector (X, Y, Z) in bar BarNo's local axes, its x part moved to station Station (1..11, tenths of the
// bar's length in m from the start). The member checks read the local deflections P[1] and P[2].
void BarAxisComponentsAtStation(int32_t BarNo, int32_t Station, double (&P)[3], double X, double Y, double Z);

// The buckling curve of EN 1993-1-1 6.3.1.2: lambda is raised to 0.2 first; chi = min(1, 1 / (Phi +
// sqrt(Phi² - lambda²))) with Phi = 0.5 (1 + alpha (lambda - 0.2) + lambda²).
struct TBucklingCurve {
    double Lambda;
    double Phi;
    double Chi;
};
TBucklingCurve BucklingReduction(double LambdaBar, double Alpha);

// M_cr of a beam under the moment factor C1 (the general formula with the end factors k and k_w).
double CriticalMomentEC3(double C1, double E, double G, double Iz, double Iw, double It, double L, double k,
                         double kw);

} // namespace veltrik
