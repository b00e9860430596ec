#pragma once
// The member check of one steel bar to ANSI/AISC 360-10 in load and resistance factor form (check code
// 12): tension (D2), compression (E3, E4, E7), flexure (F2 to F11), shear (G2, G5 to G7), torsion of
// hollow sections (H3) and the interaction of H1.1 and H3.2, at 11 positions per bar, keeping the
// governing case of 14 checks with its intermediate values.
//
// Units inside the check as in the base: N, mm, Nmm, N/mm²; the formulas of the standard that are written
// in ksi take the stresses through american::ToKsi. The governing records keep forces in kN and moments in
// kNm; the stored form follows SaveToStream.
//
// Ratios: 1 fully used; -1 no such check; -2 not computable; 10 a slenderness above the limit (300 in
// tension, 200 in compression).
//
// The NSR-10 check differs only in its tension rule: it derives from this class and overrides
// CheckTension. Every cast from a TCheckNorm tests the exact class name (IsAISCNorm), so that an object of
// the derived code never passes for this one.

#include <array>
#include <cstdint>

#include "codes/TCheckNorm.h"

namespace veltrik {

constexpr char AISCNormClassName[] = "TAISCNorm";

namespace aisc {
// The resistance factor of every check but the web shear of stocky rolled I shapes (1.0).
constexpr double Phi = 0.9;
constexpr double Pi = 3.14159265358979;
// The slenderness a member should preferably not exceed (user notes of D1 and E2): a recommendation, not
// a limit of strength. A member beyond it is checked like any other; the note says that it is beyond.
constexpr double TensionSlendernessLimit = 300;
constexpr double CompressionSlendernessLimit = 200;
// A force or moment strictly between -0.001 and 0.001 (N or Nmm) counts as none.
constexpr bool Negligible(double v)
{
    return v > -0.001 && v < 0.001;
}
} // namespace aisc

// What the checks of one position found, for the later checks of the position and the governing records.
class TAISCDetailResultatenPos : public TCheckDetail {
public:
    double TenPn = 0, TenA = 0, TenSlendernessY = 0, TenSlendernessZ = 0;
    double CompA = 0, CompPn = 0, CompSlendernessY = 0, CompSlendernessZ = 0;
    // The section's flexural strength about y could not be found (its computation failed), as opposed to a
    // BendYMn of 0 where no limit state of the section applies (a rectangle beyond its yielding limit).
    bool BendYFailed = false;
    double BendYMn = 0, BendYMn1 = 0, BendYMn2 = 0, BendYMn3 = 0, BendYLambdaPF = 0, BendYLambdaF = 0,
           BendYLambdaRF = 0, BendYLambdaW = 0, BendYLambdaPW = 0, BendYLambdaRW = 0, BendYKc = 0, BendYAw = 0,
           BendYRpc = 0, BendYRpg = 0, BendYSc = 0, BendZSc = 0;
    int32_t BendYFlangeClass = 0, BendYWebClass = 0;
    double BendZMn = 0, BendZMn1 = 0, BendZMn2 = 0, BendZMn3 = 0;
    int32_t BendZFlangeClass = 0, BendZWebClass = 0;
    double ShearYFy = 0, ShearYVn = 0, ShearYAw = 0, ShearYCv = 0, ShearYKv = 0;
    double ShearZFy = 0, ShearZVn = 0, ShearZAw = 0, ShearZCv = 0, ShearZKv = 0;
    double TorsFy = 0, TorsTn = 0, TorsC = 0, TorsFcr = 0;
    double IntMny = 0, IntMnz = 0, IntPn = 0, IntTn = 0, IntVny = 0, IntVnz = 0;
    double BuckYAg = 0, BuckYPn = 0, BuckYQ = 0, BuckYQs = 0, BuckYQa = 0, BuckYN = 0, BuckYFe = 0;
    double BuckZAg = 0, BuckZPn = 0, BuckZQ = 0, BuckZQs = 0, BuckZQa = 0, BuckZN = 0, BuckZFe = 0;
    double TorStabAg = 0, TorStabPn = 0, TorStabQ = 0, TorStabQs = 0, TorStabQa = 0, TorStabN = 0, TorStabFe = 0,
           TorStabFcr = 0;
    double TorFlexAg = 0, TorFlexPn = 0, TorFlexQ = 0, TorFlexQs = 0, TorFlexQa = 0, TorFlexN = 0, TorFlexFe = 0,
           TorFlexFcr = 0;
    double LTBLb = 0, LTBCb = 0, LTBLp = 0, LTBLr = 0, LTBReserved = 0, LTBFcr = 0, LTBB = 0, LTBPhi = 0, LTBM = 0,
           LTBMn = 0;
    double BuckBiaxPn = 0;
    std::array<bool, 14> ReservedFlags{};
};

// The governing records: the position (1..11; 0 before any check) and the values of the governing case.
// Forces in kN, moments in kNm, the rest in mm, N/mm² or as computed.
struct TAISCTension {
    uint8_t Position = 0;
    double Pn = 0, Ag = 0, Phi = 0, SlendernessY = 0, SlendernessZ = 0, Fy = 0, N = 0;
};
struct TAISCCompression {
    uint8_t Position = 0;
    double Pn = 0, Ag = 0, Phi = 0, SlendernessY = 0, SlendernessZ = 0, N = 0, Fy = 0;
};
struct TAISCBendingY {
    uint8_t Position = 0, FlangeClass = 0, WebClass = 0;
    double Mn1 = 0, Mn2 = 0, Mn3 = 0, Z = 0, S = 0, Sc = 0, LambdaF = 0, LambdaW = 0, LambdaPF = 0, LambdaRF = 0,
           LambdaPW = 0, LambdaRW = 0, Kc = 0, Rpc = 0, Rpg = 0, Aw = 0, Fy = 0, M = 0;
};
struct TAISCBendingZ {
    uint8_t Position = 0, FlangeClass = 0, WebClass = 0;
    double Mn1 = 0, Mn2 = 0, Mn3 = 0, Z = 0, S = 0, Sc = 0, LambdaF = 0, LambdaPF = 0, LambdaRF = 0, Kc = 0, Fy = 0,
           M = 0;
};
struct TAISCShear {
    uint8_t Position = 0;
    double Vn = 0, Fy = 0, V = 0, Aw = 0, Cv = 0, Kv = 0, Phi = 0;
};
// Required strengths Pr, Mr, Vr, Tr and available strengths Pn, Mn, Vn, Tn of H1.1 and H3.2.
struct TAISCInteraction {
    uint8_t Position = 0;
    double Pr = 0, Mry = 0, Mrz = 0, Vry = 0, Vrz = 0, Fy = 0, Mny = 0, Mnz = 0, Pn = 0, Reserved = 0, Tn = 0,
           Vny = 0, Vnz = 0, Tr = 0;
};
struct TAISCTorsion {
    uint8_t Position = 0;
    double T = 0, Tn = 0, Fy = 0, C = 0, Fcr = 0;
};
struct TAISCFlexuralBuckling {
    uint8_t Position = 0, Class = 0;
    double Ag = 0, Pn = 0, Phi = 0, Slenderness = 0, N = 0, Fy = 0, Q = 0, Qa = 0, Qs = 0, Fe = 0, Fcr = 0;
};
struct TAISCTorsionalBuckling {
    uint8_t Position = 0, Class = 0;
    double Ag = 0, Pn = 0, N = 0, Fy = 0, Q = 0, Qa = 0, Qs = 0, Fe = 0, Fcr = 0;
};
// The limit value of the lateral-torsional case as the governing block and the model file keep it: Lr (mm) of
// I, H and channel shapes as it is, the coefficient B of a tee and the inelastic (1) or elastic (0) range of
// a rectangular bar times 1000, Mn / Me of an angle as it is. LimitValueOfBlock reads it back.
double StoredLimitValue(int Shape, double WorkingValue);
double LimitValueOfBlock(int Shape, double StoredValue);

// Lr holds the limit value as StoredLimitValue gives it.
struct TAISCLateralTorsional {
    uint8_t Position = 0, FlangeClass = 0, WebClass = 0;
    double Rpc = 0, Rpg = 0, Lb = 0, Cb = 0, Lp = 0, Lr = 0, Reserved = 0, Fcr = 0, Mn = 0, B = 0, Phi = 0, E = 0,
           G = 0, Iz = 0, J = 0, A = 0, Sy = 0, Zy = 0, Fy = 0, M = 0;
};
struct TAISCBucklingBending {
    uint8_t Position = 0;
    double N = 0, My = 0, Mz = 0, Vy = 0, Vz = 0, Fy = 0, Mny = 0, Mnz = 0, Pn = 0, Reserved = 0, Tn = 0, Vny = 0,
           Vnz = 0, T = 0;
};

// The reserved flag of each record, in the order tension, compression, bending y, bending z, shear z,
// shear y, torsion, combined forces, buckling y, buckling z, torsional, flexural-torsional, lateral-
// torsional, buckling with bending.
constexpr int AISCRecordCount = 14;

class TAISCNorm : public TCheckNorm {
public:
    explicit TAISCNorm(int32_t BarNo);
    const char* ClassName() const override { return AISCNormClassName; }
    std::unique_ptr<TCheckNorm> Clone() const override { return std::unique_ptr<TCheckNorm>(new TAISCNorm(*this)); }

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
    long double CheckBendingAxialY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingAxialZ(TCheckDetail&) override { return NoSuchCheck; }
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
    void ClassifySection() override;
    void DetermineYieldStrength() override;
    TGradeFamily GradeFamily() const override { return TGradeFamily::American; }
    void StoreStabilityDetail(int K) override;
    void PrepareStabilityRecheck(int K) override;
    void CheckBar() override;
    void LoadFromStream(BlockFile& F, int32_t Version) override;
    void SaveToStream(BlockFile& F, int32_t Version, bool Flag) override;
    std::unique_ptr<TCheckDetail> NewDetail() const override;

    // Station ratios cleared, every governing ratio NotChecked and the reserved flags False; the records
    // keep their values.
    void ResetGoverning();
    // The flange and web classes of the flexure checks (2 compact, 3 noncompact, 4 slender).
    void ClassifyFlexureY(int32_t& FlangeClass, int32_t& WebClass) const;
    void ClassifyFlexureZ(int32_t& FlangeClass, int32_t& WebClass) const;
    // Pn = Fcr A of the column curve (E3, E7).
    double CompressiveStrength(double Fe, double Q) const;
    // Qs and Qa of slender elements under the stress f (E7.1, E7.2).
    void SlenderElementFactors(double& Qs, double& Qa, double f) const;
    // The moment gradient factor Cb of F1-1 (Rm = 1) from the bar's moment diagram in the work block, over
    // the unbraced segment of the position (restraint spacing of the sign of M_y): the largest |M_y| along
    // it and the diagram's own values at its quarter points. 1 without a work block or without moments. The
    // diagram of the member (MemberMy) where the bar is one of several in line, or where the forces were
    // kept from a combination.
    double MomentGradientFactor() const;
    // The result dialog of the American codes (Kind 1 the section page, 2 the stability page), through the
    // installed hook.
    void ShowResultDialog(int Kind);

    int Shape() const;
    // The fabrication kind: 0 rolled, 1 cold-formed, 2 welded.
    int FabricationKind() const;

    TAISCTension GovTen;
    TAISCCompression GovComp;
    TAISCBendingY GovBendY;
    TAISCBendingZ GovBendZ;
    TAISCShear GovShearZ, GovShearY;
    TAISCInteraction GovInt;
    TAISCTorsion GovTors;
    TAISCFlexuralBuckling GovBuckY, GovBuckZ;
    TAISCTorsionalBuckling GovTorStab, GovTorFlex;
    TAISCLateralTorsional GovLTB;
    TAISCBucklingBending GovBuckBiax;
    std::array<bool, AISCRecordCount> ReservedFlags{};
    // Width of the compression flange element and height of the web element of the position (mm).
    double FlangeB = 0, WebH = 0;
    // Effective areas of a slender hollow section in flexure about y and z.
    double AeffY = 0, AeffZ = 0;
    // The resistance factor the shear check along z took at this position (1.0 or 0.9).
    double ShearZPhi = 0.9;

private:
    // The flexural-buckling check about y (Y) or z.
    long double FlexuralBuckling(bool Y, TAISCDetailResultatenPos& d);
    // The torsional (Flexural false) or flexural-torsional check of E4.
    long double TorsionalBuckling(bool Flexural, TAISCDetailResultatenPos& d);
    // Mn of flexure about y or z of the position; fills the detail.
    double BendingStrengthY(TAISCDetailResultatenPos& d);
    double BendingStrengthZ(TAISCDetailResultatenPos& d);
    // Mn of a round tube (F8) with its yielding and local buckling strengths.
    double RoundTubeFlexure(int FlangeClass, double& Mn1, double& Mn3) const;
    // Vn of the shear along y (Y) or z; fills the detail.
    double ShearStrength(bool Y, TAISCDetailResultatenPos& d);
    // Whether the interaction checks apply at this position: combined forces, or a rectangular tube (and
    // with Circular a round one) whose torsion ratio is above 0.2.
    bool InteractionApplies(const TAISCDetailResultatenPos& d, bool Circular) const;
    // H1-1a or H1-1b, or H3-6 for a round or rectangular tube under notable torsion, of the position with
    // u = Pr/Pc and my = Mry/Mcy; McyS the section's flexural strength that H3-6 takes.
    double InteractionRatio(const TAISCDetailResultatenPos& d, double u, double my, double McyS) const;
    // Q = Qs Qa of a class 4 section about an axis (1 otherwise) for the elastic buckling stress Fe.
    double SlenderReduction(int32_t Class, double Fe, double& Qs, double& Qa) const;
    // The flexural strength about y of a member that buckles laterally (H1.1): the lower of the lateral-
    // torsional strength and the section's own (flange and web local buckling, yielding).
    static double MemberFlexuralStrength(const TAISCDetailResultatenPos& d);
    // The section checks 0 to 6 of the position into the detail, for a stability re-check that reads them.
    void SectionStrengthsInto(TAISCDetailResultatenPos& d);
    // The governing record of stability check K from the position and its detail.
    void StoreGoverningStability(int K, const TAISCDetailResultatenPos& d);
};

// The object as an ANSI/AISC 360-10 check, or nullptr: the exact class, never a derived code.
bool IsAISCNorm(const TCheckNorm& Check);
TAISCNorm* AsAISCNorm(TCheckNorm* Check);
const TAISCNorm* AsAISCNorm(const TCheckNorm* Check);

// The forms install the dialog; without one (tests, runs without windows) ShowResultDialog says it is missing.
using TAISCResultDialogHook = void (*)(TAISCNorm& Norm, int Kind);
TAISCResultDialogHook SetAISCResultDialogHook(TAISCResultDialogHook Hook);

} // namespace veltrik
