#pragma once
// The calculation note of the EA-95 member check: per check the governing position and combination, the
// class-4 warning, the clause of EA-95, the factored forces (N*, V*, M*), the stresses they give and the
// design strength sigma_u, read from the bar's TEA95Norm object; and the two summary tables.

#include <cstdint>
#include <string>
#include <vector>

#include "codes/TPrintNorm.h"

namespace veltrik {

class TEA95Norm;

class TPrintEA95Norm : public TPrintNorm {
public:
    using TPrintNorm::TPrintNorm;

    bool PrintTension() override;
    bool PrintCompression() override;
    bool PrintBendingY() override { return Bending(true); }
    bool PrintBendingZ() override { return Bending(false); }
    bool PrintShearZ() override { return Shear(false); }
    bool PrintShearY() override { return Shear(true); }
    bool PrintTorsion() override { return false; }
    bool PrintBendingShearY() override { return BendingShear(true); }
    bool PrintBendingShearZ() override { return BendingShear(false); }
    bool PrintBendingShearAxialY() override;
    bool PrintBendingShearAxialZ() override { return false; }
    bool PrintBendingAxialY() override { return BendingAxial(true); }
    bool PrintBendingAxialZ() override { return BendingAxial(false); }
    bool PrintBiaxialBending() override;
    bool PrintFlexuralBucklingY() override { return FlexuralBuckling(true); }
    bool PrintFlexuralBucklingZ() override { return FlexuralBuckling(false); }
    bool PrintBucklingBendingY() override { return false; }
    bool PrintBucklingBendingZ() override { return false; }
    bool PrintBucklingBiaxial() override;
    bool PrintTorsionalStability() override { return false; }
    bool PrintTorsionalFlexuralBuckling() override { return false; }
    bool PrintLateralTorsionalBuckling() override;
    bool PrintLateralTorsionalBucklingAxial() override { return false; }
    bool PrintLateralTorsionalBucklingBiaxial() override { return false; }
    long double PrintStrengthSummary() override;
    long double PrintStabilitySummary() override;

    // The notes of the two checks of bending with shear count in the strength summary, so the whole note
    // writes them too, after the shear notes.
    std::vector<int> StrengthNoteOrder() const override;
    bool AcceptsNorm() const override;

private:
    TEA95Norm& Ea() const;
    // What a note starts with, before its body.
    struct THead {
        int Check = 0;
        bool GroupA = true; // title after the not-computable test (else before it)
        std::string Title;
        const char* Clause = "";
        uint8_t Position = 0, SectionClass = 0;
        int Sign = 0;        // the axial force the note needs: 1 tension, -1 compression, 0 any
        double N = 0;        // the record's axial force
        int RangeText = 0;   // the text of a member beyond the code's range (stability notes)
    };
    // Title, early messages, percentage, position, class-4 warning and clause line; false when a message
    // took the place of the body.
    bool Head(const THead& H);
    // Lead followed by the value in the user's unit of Code (no unit for plain numbers).
    void Value(const std::string& Lead, int Code, double V);
    // sigma_u = f.
    void DesignStrength(double Fy);
    bool Bending(bool AboutY);
    bool Shear(bool OfVy);
    bool BendingShear(bool AboutY);
    bool BendingAxial(bool AboutY);
    bool FlexuralBuckling(bool AboutY);
    // sqrt(sigma² + 3 tau²) = R f.
    void ComparisonStress(int Check, double Fy);
};

} // namespace veltrik
