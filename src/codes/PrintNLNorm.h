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
    // The combined and stability details and the summaries are not in this build yet.
    bool PrintBiaxialBending() override { return false; }
    bool PrintFlexuralBucklingY() override { return false; }
    bool PrintFlexuralBucklingZ() override { return false; }
    bool PrintBucklingBendingY() override { return false; }
    bool PrintBucklingBendingZ() override { return false; }
    bool PrintBucklingBiaxial() override { return false; }
    bool PrintTorsionalStability() override { return false; }
    bool PrintTorsionalFlexuralBuckling() override { return false; }
    bool PrintLateralTorsionalBuckling() override { return false; }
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

private:
    TNLNorm& Nl() const;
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
