#pragma once
// The calculation note of the NEN 6770/6771 member check: per check the governing position and combination,
// the section class with the classification of an I or H section, and the values that gave the governing
// ratio, read from the bar's TNLNorm object.

#include <string>

#include "codes/TPrintNorm.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

class TNLNorm;

class TPrintNLNorm : public TPrintNorm {
public:
    using TPrintNorm::TPrintNorm;

    bool PrintTension() override;
    bool PrintCompression() override;
    bool PrintBendingY() override { return Bending(true); }
    bool PrintBendingZ() override { return Bending(false); }
    bool PrintShearZ() override { return Shear(false); }
    bool PrintShearY() override { return Shear(true); }
    bool PrintTorsion() override;
    bool PrintBendingShearY() override { return false; }
    bool PrintBendingShearZ() override { return false; }
    bool PrintBendingShearAxialY() override { return false; }
    bool PrintBendingShearAxialZ() override { return false; }
    bool PrintBendingAxialY() override { return BendingAxial(true); }
    bool PrintBendingAxialZ() override { return BendingAxial(false); }
    bool PrintBiaxialBending() override;
    bool PrintFlexuralBucklingY() override { return FlexuralBuckling(true); }
    bool PrintFlexuralBucklingZ() override { return FlexuralBuckling(false); }
    bool PrintBucklingBendingY() override { return false; }
    bool PrintBucklingBendingZ() override { return false; }
    bool PrintBucklingBiaxial() override;
    bool PrintTorsionalStability() override;
    bool PrintTorsionalFlexuralBuckling() override;
    bool PrintLateralTorsionalBuckling() override;
    bool PrintLateralTorsionalBucklingAxial() override { return false; }
    bool PrintLateralTorsionalBucklingBiaxial() override { return false; }
    long double PrintStrengthSummary() override;
    long double PrintStabilitySummary() override;
    bool AcceptsNorm() const override;
    std::string StrengthTitle() const override;
    std::string StabilityTitle() const override;

    // Ratio as a bold percentage at the value column of the current line.
    void WriteUnityPercentage(double Ratio);
    // The classification lines of an I or H section about y (ForY) and then z (ForZ) for the moments My, Mz
    // (kNm) and the axial force N (kN, tension positive) of the governing case; nothing for other shapes,
    // for a grade outside the grade table or without a yield strength.
    void WriteSectionClassification(TFixedSectionRecord Section, bool ForY, double My, double Mz, double N, bool ForZ);
    // An empty line and the note on the class of the combined checks.
    void WriteClassNote();

    // The values of one lateral-torsional buckling derivation (NEN 6771 12.2): forces kN, moments kNm,
    // lengths mm, I_z and I_t mm4. QSpan is the length over which the check took the load q of the moment
    // shape (mm); QOverBarLength says it counted q as present above 0.001 N/mm, not above 0.
    struct TKipValues {
        int Class = 0;
        double Myud = 0, Lg = 0, H = 0, L1 = 0, Iz = 0, It = 0, S = 0, M1 = 0, Mmid = 0, M2 = 0, C1 = 0, C2 = 0, C = 0,
               Alpha = 0, Kred = 0, Mke = 0, LambdaRel = 0, OmegaKip = 0, QSpan = 0;
        bool QOverBarLength = false;
    };
    // The derivation of omega_kip from M_y;u;d on, every line behind Prefix (empty, or the vertical rule
    // that sets it off inside a detail). With StopAtLowSlenderness a lambda_rel of at most 0.4 ends it
    // (false returned): the lateral-torsional buckling check then has nothing to reduce.
    bool WriteKipDerivation(const std::string& Prefix, const TKipValues& V, bool StopAtLowSlenderness);

private:
    TNLNorm& Nl() const;
    // A ratio of -1 (the check does not apply): a blank line and text Number; true when written.
    bool NotApplicable(int Check, int Number);
    // The gap between groups of lines: a new line, or behind a prefix a line of the prefix alone.
    void Gap(const std::string& Prefix);
    // The shift of the neutral axis of a class-4 section as a formula line: Delta M (with the subscript
    // MomentAxis when it is not empty), N_s;d and e about Axis; Magnitudes writes Delta M and N unsigned.
    void WriteShiftFormula(const std::string& Prefix, const std::string& MomentAxis, const std::string& Axis, double e,
                           double N, bool Magnitudes);
    // The same in text runs, on a new line.
    void WriteShiftText(const std::string& MomentAxis, const std::string& Axis, double e, double N);
    // The flange width and thickness and (WithWeb) the root radius and web thickness: behind a prefix each
    // on a new line, without one each ending its line.
    void WritePlateLines(const std::string& Prefix, bool WithWeb);
    // A plate dimension of the section (mm) with its unit, with the decimals it has beyond those of the unit
    // setting: a 6.5 mm web reads 6.5, never 6 or 7.
    std::string Dimension(double Mm, bool WithUnit = true);
    // S with the subscript Sub, " = " and Value in text runs.
    void WriteItem(const std::string& S, const std::string& Sub, const std::string& Value);
    // The I-section terms of NEN 6770 11.3.2 (biaxial bending with shear and axial force).
    struct TBiaxialTerms {
        std::string Suffix;
        double N = 0, Vy = 0, Vz = 0; // magnitudes, kN
        double Nud = 0, Vyud = 0, Vzud = 0, A1 = 0, Rho = 0, A2 = 0, Q = 0, Aw = 0, NVy = 0, MVy = 0, NVz = 0, MVz = 0,
               MNVy = 0, MNVz = 0, Alpha1 = 0, Beta0 = 0, Alpha2 = 0, Beta1 = 0;
    };
    // The factors a_1, p, a_2 and q, the shear reductions, the reduced moments about y and z and the
    // exponents, each group behind Prefix.
    void WriteBiaxialTerms(const std::string& Prefix, const TBiaxialTerms& T);
    // The condition lines and the reduced moment about y (AboutY) or z of 11.3.2 behind Prefix.
    void WriteReducedMoment(const std::string& Prefix, const TBiaxialTerms& T, bool AboutY);
    // The three section checks of torsional-flexural buckling with the enlarged moment.
    void WriteTorsFlexBending();
    void WriteTorsFlexBendingAxial();
    void WriteTorsFlexBiaxial();
    bool FlexuralBuckling(bool AboutY);
    // The heading; false (with the not-computable message) when the governing ratio is -2.
    bool Heading(int Check, const std::string& Text);
    // Text 57 with the class and the classification lines, or, for an object read from a file whose
    // classification forces were not stored, the line that the derivation follows a new check.
    void ClassLines(int Class, bool ForY, double My, double Mz, double N, bool ForZ, bool ForcesStored);
    void Caption(int Check, int Position);
    bool Bending(bool AboutY);
    bool Shear(bool AlongY);
    bool BendingAxial(bool AboutY);
};

} // namespace veltrik
