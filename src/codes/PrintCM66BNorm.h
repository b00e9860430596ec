#pragma once
// The calculation note of the CM 66 member check: per check the governing position and combination and the
// terms of the check's formula with their values, read from the bar's TCM66BNorm object; and the two summary
// tables.

#include <string>

#include "codes/TPrintNorm.h"

namespace veltrik {

class TCM66BNorm;

class TPrintCM66BNorm : public TPrintNorm {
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
    enum TMove { mNone, mBL, mNL, mC1, mC2, mC3 };
    // Marked text: "$u" subscript, "$G" Greek, "$s" superscript, "$n" plain; empty pieces are skipped.
    void Marked(TMove Move, const std::string& Text);
    // Marked text, then the value in the user's unit of Code.
    void Quantity(TMove Move, const std::string& Text, int Code, double V);
    // Marked text, then the value as a plain number of the quantity 10000.
    void Plain(TMove Move, const std::string& Text, double V);
    // Marked text, then the value with two decimals.
    void Fixed2(TMove Move, const std::string& Text, double V);
    // Steps 2 to 6 of a note: title, not computable, the note's own precondition, percentage and position.
    // False when a message ended the note. TitleAfterTest: the title only when the check was computed.
    bool Start(int Check, const std::string& Title, bool TitleAfterTest, int MinusOneText, uint8_t Position);
    void Percentage(int Check);
    void PositionLine(int Check, uint8_t Position);
    bool Axial(bool Tension);
    bool Bending(bool AboutY);
    bool Shear(bool OfVy);
    bool BendingAxial(bool AboutY);
    bool FlexuralBuckling(bool AboutY);
    bool BucklingBending(bool AboutY);
};

} // namespace veltrik
