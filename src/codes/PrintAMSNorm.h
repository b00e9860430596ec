#pragma once
// The calculation note of the AISC-LRFD (1993) member check: per check the governing position and
// combination, the clause of the 1993 edition and the values that gave the governing ratio, read from the
// bar's TAMSNorm object; stability details carry the equation used as a tag at the right edge. The two
// summary tables are the American ones (AmericanStrengthSummary, AmericanStabilitySummary).

#include <string>

#include "codes/TPrintNorm.h"

namespace veltrik {

class TAMSNorm;

class TPrintAMSNorm : public TPrintNorm {
public:
    using TPrintNorm::TPrintNorm;

    bool PrintTension() override { return Axial(true); }
    bool PrintCompression() override { return Axial(false); }
    bool PrintBendingY() override { return Bending(true); }
    bool PrintBendingZ() override { return Bending(false); }
    bool PrintShearZ() override { return Shear(false); }
    bool PrintShearY() override { return Shear(true); }
    bool PrintTorsion() override { return false; }
    bool PrintBendingShearY() override { return false; }
    bool PrintBendingShearZ() override { return false; }
    bool PrintBendingShearAxialY() override { return false; }
    bool PrintBendingShearAxialZ() override { return false; }
    bool PrintBendingAxialY() override { return false; }
    bool PrintBendingAxialZ() override { return false; }
    bool PrintBiaxialBending() override;
    bool PrintFlexuralBucklingY() override { return FlexuralBuckling(true); }
    bool PrintFlexuralBucklingZ() override { return FlexuralBuckling(false); }
    bool PrintBucklingBendingY() override { return false; }
    bool PrintBucklingBendingZ() override { return false; }
    bool PrintBucklingBiaxial() override;
    bool PrintTorsionalStability() override { return false; }
    bool PrintTorsionalFlexuralBuckling() override;
    bool PrintLateralTorsionalBuckling() override;
    bool PrintLateralTorsionalBucklingAxial() override { return false; }
    bool PrintLateralTorsionalBucklingBiaxial() override { return false; }
    long double PrintStrengthSummary() override;
    long double PrintStabilitySummary() override;

    std::string StrengthTitle() const override;
    std::string StabilityTitle() const override { return StrengthTitle(); }
    bool AcceptsNorm() const override;

    // The two lines of a check whose slenderness or web limit is exceeded.
    void WriteLimitExceeded();

private:
    const TAMSNorm& Ams() const;
    void T(const std::string& Text) { WriteText(Text); }
    void Sub(const std::string& Text) { WriteSubscript(Text); }
    void Greek(const std::string& Text) { WriteGreek(Text); }
    // A value with the unit label of its quantity code.
    std::string Q(int Code, double V);
    // " = %.1f".
    void F1(double V);
    // A resistance factor: " = %.1f", or two decimals where one would misstate it (0.85).
    void Phi(double V);
    // The equation used, right-aligned at the page's edge on the current line.
    void Tag(const std::string& Text);
    void RatioLine(int Check);
    // The position caption; WithText54 puts message text 54 before it.
    void Caption(int Check, int Position, bool WithText54);
    // The clause reference line between blank lines: Format(Reference, [message text 145]).
    void Reference(const std::string& Reference);
    bool Axial(bool Tension);
    bool Bending(bool AboutY);
    bool Shear(bool AlongY);
    bool FlexuralBuckling(bool AboutY);
    // The remark under a buckling detail whose KL/r, from lambda_c, is beyond the recommended 200.
    void SlendernessRemark(const std::string& Axis, double LambdaC, double Fy);
    // Q_s, Q_a and Q of a slender section on two lines with the appendix tag, else on one.
    void ReductionFactors(bool Slender, double Qs, double Qa, double Q);
    // The column curve's equation for lambda_c (and Q for a slender section).
    void ColumnCurveTag(bool Slender, double LambdaC, double Q);
};

} // namespace veltrik
