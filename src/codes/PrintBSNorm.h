#pragma once
// The calculation note of the BS 5950-1 member check: per check the governing position and combination,
// the section class and the values that gave the governing ratio, read from the bar's TBSNorm object;
// and the two summary tables.

#include <string>
#include <vector>

#include "codes/TPrintNorm.h"

namespace veltrik {

class TBSNorm;

class TPrintBSNorm : public TPrintNorm {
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
    bool PrintTorsionalFlexuralBuckling() override { return false; }
    bool PrintLateralTorsionalBuckling() override;
    bool PrintLateralTorsionalBucklingAxial() override { return false; }
    bool PrintLateralTorsionalBucklingBiaxial() override;
    long double PrintStrengthSummary() override;
    long double PrintStabilitySummary() override;

    // The high-shear moment notes 7 and 8 are notes of their own here, after the shear notes.
    std::vector<int> StrengthNoteOrder() const override;
    bool AcceptsNorm() const override;

private:
    TBSNorm& Bs() const;
    // S sub T = v in the user's unit of quantity Code.
    void Value(TSep Sep, const std::string& S, const std::string& Sub, int Code, double V);
    // S sub T = v with Decimals decimals; Greek when S is a letter of the Symbol font.
    void Number(TSep Sep, const std::string& S, bool Greek, const std::string& Sub, int Decimals, double V);
    // Steps 2 to 4 of a note: false when a message took the place of the note. MinusOneText 0: none.
    bool Start(int Check, int MinusOneText, bool SlendernessTest);
    // The percentage (at the result column, with or without the left margin), the position and class lines.
    void Head(int Check, int Position, int Class, bool WithMargin = true);
    void Percentage(int Check, bool WithMargin);
    void PositionLine(int Check, int Position, const std::string& Prefix = {});
    bool Bending(bool AboutY);
    bool Shear(bool AlongY);
    bool BendingShear(bool AboutY);
    bool FlexuralBuckling(bool AboutY);
    // The message of a tie rod beyond the slenderness limit in the buckling notes.
    void BucklingSlendernessMessage();
    bool WithTorsionValues() const;
};

} // namespace veltrik
