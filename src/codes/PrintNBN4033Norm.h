#pragma once
// The calculation note of the NBN EN 40-3-3 lighting-column check: the interaction of bending and torsion
// at the governing position, with the section, the factors and the resistances that gave it, read from the
// bar's TNBN4033Norm object; and the one-line strength summary. The code has no other notes.

#include <string>

#include "codes/TPrintNorm.h"

namespace veltrik {

class TNBN4033Norm;

class TPrintNBN4033Norm : public TPrintNorm {
public:
    using TPrintNorm::TPrintNorm;

    bool PrintTension() override { return false; }
    bool PrintCompression() override { return false; }
    bool PrintBendingY() override { return false; }
    bool PrintBendingZ() override { return false; }
    bool PrintShearZ() override { return false; }
    bool PrintShearY() override { return false; }
    bool PrintTorsion() override { return false; }
    bool PrintBendingShearY() override { return false; }
    bool PrintBendingShearZ() override { return false; }
    bool PrintBendingShearAxialY() override { return false; }
    bool PrintBendingShearAxialZ() override { return false; }
    bool PrintBendingAxialY() override { return false; }
    bool PrintBendingAxialZ() override { return false; }
    bool PrintBiaxialBending() override;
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
    long double PrintStabilitySummary() override { return 0; }
    bool AcceptsNorm() const override;

    // A value item: Symbol, Subscript and Suffix as given (each when not empty), then the value in the user's
    // unit of quantity 10000 + K, with a blank and the unit label when K is not 0.
    void WriteQuantityLine(int K, const std::string& Symbol, const std::string& Subscript, const std::string& Suffix,
                           double Value);

private:
    // A Greek symbol with an optional subscript and its value.
    void GreekLine(const std::string& Letter, const std::string& Subscript, int K, double Value);
};

} // namespace veltrik
