#pragma once
// The calculation note of the CM 66 member check: per check the governing position and combination and the
// terms of the check's formula with their values, read from the bar's TCM66BNorm object; and the two summary
// tables.

#include <string>

#include "codes/PrintCM66Family.h"

namespace veltrik {

class TCM66BNorm;

class TPrintCM66BNorm : public TPrintCM66FamilyNorm {
public:
    using TPrintCM66FamilyNorm::TPrintCM66FamilyNorm;

    bool PrintTension() override { return Axial(true); }
    bool PrintCompression() override { return Axial(false); }
    bool PrintBendingY() override { return Bending(true); }
    bool PrintBendingZ() override { return Bending(false); }
    bool PrintShearZ() override { return Shear(false); }
    bool PrintShearY() override { return Shear(true); }
    bool PrintTorsion() override { return false; }
    bool PrintBendingShearY() override { return false; }
    bool PrintBendingShearZ() override { return false; }
    bool PrintBendingShearAxialY() override { return BendingAxial(true); }
    bool PrintBendingShearAxialZ() override { return BendingAxial(false); }
    bool PrintBendingAxialY() override { return false; }
    bool PrintBendingAxialZ() override { return false; }
    bool PrintBiaxialBending() override;
    bool PrintFlexuralBucklingY() override { return FlexuralBuckling(true); }
    bool PrintFlexuralBucklingZ() override { return FlexuralBuckling(false); }
    bool PrintBucklingBendingY() override { return BucklingBending(true); }
    bool PrintBucklingBendingZ() override { return BucklingBending(false); }
    bool PrintBucklingBiaxial() override;
    bool PrintTorsionalStability() override { return false; }
    bool PrintTorsionalFlexuralBuckling() override { return false; }
    bool PrintLateralTorsionalBuckling() override;
    bool PrintLateralTorsionalBucklingAxial() override { return false; }
    bool PrintLateralTorsionalBucklingBiaxial() override { return false; }
    long double PrintStrengthSummary() override;
    long double PrintStabilitySummary() override;
    bool AcceptsNorm() const override;

private:
    TCM66BNorm& Cm66() const;
    bool Axial(bool Tension);
    bool Shear(bool OfVy);
    bool Bending(bool AboutY);
    bool BendingAxial(bool AboutY);
    bool FlexuralBuckling(bool AboutY);
    bool BucklingBending(bool AboutY);
};

} // namespace veltrik
