#pragma once
// The calculation note of the EN 1993-1-1 (2003) member check: per check the governing position and
// combination, the section class, the design forces, the resistance formula with its values and the
// unity ratio, all read from the bar's TEC3_2Norm object.

#include <initializer_list>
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
    // One cell of a note line: the formula and its value, a quantity of unit code Code or, for kTwoDecimals,
    // a plain number with two decimals.
    static constexpr int kTwoDecimals = -2;
    struct TNoteCell {
        std::string Formula;
        int Code;
        double V;
    };

    bool NoObject();
    // The check object, or nullptr when the writer's object is not an EN 1993-1-1 one.
    TEC3_2Norm* En() const;
    int Shape() const;
    bool Dutch() const;
    // Steps 2, 4 and 5 of every note; false when the note ends after the title (not computable).
    bool CommonStart(int Check, bool LateralTorsional = false);
    // The start of a stability note: false after text 52 (not computable) or 78 (does not apply).
    bool StabilityStart(int Check);
    // Percentage, warning and position of the governing case: the head of every computed note.
    void Heading(int Check, int Position, bool WithText = true);
    void Percentage(int Check);
    void Warning(int Check);
    void PositionLine(int Check, int Position, bool WithText = true);
    void ClassLine(int Text57Or898, const std::string& Axis, int Class);
    // The classes about y and z on one new line.
    void ClassLines(int ClassY, int ClassZ);
    // The formula in mark-up followed by the value: «value, quantity».
    void Value(const std::string& Formula, int Code, double V);
    void Fixed2(const std::string& Formula, double V);
    void Fixed1(const std::string& Formula, double V);
    void Cell(const TNoteCell& C);
    // Up to three cells on the current line: the first where the line starts, then columns 1 and 3.
    void Row(std::initializer_list<TNoteCell> Cells);
    // The design value and the resistance, each after a blank line, then after a blank line the row of the
    // values the resistance is made of.
    void ResistanceLines(const TNoteCell& Ed, const TNoteCell& Rd, std::initializer_list<TNoteCell> Values);
    // N_Ed after a blank line; with Shifts the shifts e_y, e_z of the neutral axes beside it.
    void AxialForceLine(double NEd, bool Shifts, double ENy, double ENz);
    // M_y,Ed and M_z,Ed on new lines; with Shifts the additional moments ΔM_y, ΔM_z beside them.
    void MomentLines(double MyEd, double MzEd, bool Shifts, double DMy, double DMz);
    // β_0 and β_1 of the NL rule of a rectangular tube: 1 and 3/4 up to |M_z,Ed| / M_N,z,Rd = 2/3, else swapped.
    void BetaLines(double MzEd, double MNzRd);
    bool Bending(bool AboutY);
    bool Shear(bool AlongY);
    bool BendingShear(bool AboutY);
    bool FlexuralBuckling(bool AboutY);
    bool InteractionPage(bool AboutY);
};

} // namespace veltrik
