#pragma once
// The calculation note of the EN 1993-1-1 (2003) member check: per check the governing position and
// combination, the section class, the design forces, the resistance formula with its values and the
// unity ratio, all read from the bar's TEC3_2Norm object.

#include <string>

#include "codes/TPrintNorm.h"

namespace veltrik {

class TEC3_2Norm;

class TPrintEC3_2Norm : public TPrintNorm {
public:
    using TPrintNorm::TPrintNorm;

    bool PrintTension() override;
    bool PrintCompression() override;
    bool PrintBendingY() override;
    bool PrintBendingZ() override;
    bool PrintShearZ() override;
    bool PrintShearY() override;
    bool PrintTorsion() override;
    bool PrintBendingShearY() override;
    bool PrintBendingShearZ() override;
    // The code has no checks 9, 10, 13, 16, 17, 18: nothing is written.
    bool PrintBendingShearAxialY() override { return false; }
    bool PrintBendingShearAxialZ() override { return false; }
    bool PrintBendingAxialY() override;
    bool PrintBendingAxialZ() override;
    bool PrintBiaxialBending() override { return false; }
    bool PrintFlexuralBucklingY() override;
    bool PrintFlexuralBucklingZ() override;
    bool PrintBucklingBendingY() override { return false; }
    bool PrintBucklingBendingZ() override { return false; }
    bool PrintBucklingBiaxial() override { return false; }
    bool PrintTorsionalStability() override;
    // Torsional-flexural buckling is part of the torsional stability note.
    bool PrintTorsionalFlexuralBuckling() override { return false; }
    bool PrintLateralTorsionalBuckling() override;
    bool PrintLateralTorsionalBucklingAxial() override;
    bool PrintLateralTorsionalBucklingBiaxial() override;
    long double PrintStrengthSummary() override;
    long double PrintStabilitySummary() override;
    // Called after the strength (Kind 1) and the stability (Kind 0) summary table; writes nothing.
    void SummaryHook(uint8_t Kind);

    std::string StrengthTitle() const override;
    std::string StabilityTitle() const override;

    // A check object of another class counts as none.
    bool AcceptsNorm() const override;

private:
    bool NoObject();
    // The check object, or nullptr when the writer's object is not an EN 1993-1-1 one.
    TEC3_2Norm* En() const;
    int Shape() const;
    bool Dutch() const;
    // Steps 2, 4 and 5 of every note; false when the note ends after the title (not computable).
    bool CommonStart(int Check, bool LateralTorsional = false);
    void Percentage(int Check);
    void Warning(int Check);
    void PositionLine(int Check, int Position, bool WithText = true);
    void ClassLine(int Text57Or898, const std::string& Axis, int Class);
    // The formula in mark-up followed by the value: «value, quantity».
    void Value(const std::string& Formula, int Code, double V);
    void Fixed2(const std::string& Formula, double V);
    void Fixed1(const std::string& Formula, double V);
    bool Bending(bool AboutY);
    bool Shear(bool AlongY);
    bool BendingShear(bool AboutY);
    bool FlexuralBuckling(bool AboutY);
    bool InteractionPage(bool AboutY);
};

} // namespace veltrik
