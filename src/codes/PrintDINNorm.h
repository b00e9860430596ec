#pragma once
// The calculation note of the DIN 18800 member check: per check the governing position and combination and
// the values that gave the governing ratio, read from the governing records of the bar's TDINNorm object,
// and the two summary tables. A note never computes a check; it prints what the check kept.

#include <string>

#include "codes/TPrintNorm.h"

namespace veltrik {

class TDINNorm;
struct TDINGoverning;

class TPrintDINNorm : public TPrintNorm {
public:
    using TPrintNorm::TPrintNorm;

    bool PrintTension() override;
    bool PrintCompression() override;
    bool PrintBendingY() override { return Bending(true); }
    bool PrintBendingZ() override { return Bending(false); }
    bool PrintShearZ() override { return Shear(false); }
    bool PrintShearY() override { return Shear(true); }
    bool PrintTorsion() override { return false; }
    bool PrintBendingShearY() override { return false; }
    bool PrintBendingShearZ() override { return false; }
    bool PrintBendingShearAxialY() override { return AxialBending(true); }
    bool PrintBendingShearAxialZ() override { return AxialBending(false); }
    bool PrintBendingAxialY() override { return Combined(true); }
    bool PrintBendingAxialZ() override { return Combined(false); }
    bool PrintBiaxialBending() override;
    bool PrintFlexuralBucklingY() override { return FlexuralBuckling(true); }
    bool PrintFlexuralBucklingZ() override { return FlexuralBuckling(false); }
    bool PrintBucklingBendingY() override { return BucklingBending(true); }
    bool PrintBucklingBendingZ() override { return BucklingBending(false); }
    bool PrintBucklingBiaxial() override;
    bool PrintTorsionalStability() override { return false; }
    bool PrintTorsionalFlexuralBuckling() override { return false; }
    bool PrintLateralTorsionalBuckling() override;
    bool PrintLateralTorsionalBucklingAxial() override;
    bool PrintLateralTorsionalBucklingBiaxial() override;
    long double PrintStrengthSummary() override;
    long double PrintStabilitySummary() override;

    bool AcceptsNorm() const override;

private:
    TDINNorm& Din() const;
    // Sep, then the formula mark-up with the axis marks {x} {y} {z} {Y} {Z} replaced.
    void F(TSep Sep, const std::string& Markup);
    // The value in the user's unit of quantity Code with its unit label; Bare: without it.
    void Q(int Code, double V);
    void Bare(double V);
    // " = " and the value with the format pattern Pattern.
    void Fixed(const char* Pattern, double V);
    // Title, the -2 test (and the -1 test with MinusOneText), the percentage and the position caption;
    // false when a notice took the place of the note. Heading: the elastic or plastic heading line.
    bool Start(int Check, const std::string& Title, int MinusOneText, bool Heading, int Record);
    void Percentage(int Check);
    void Heading(const TDINGoverning& G);
    // The resistance texts by the kept class: axial "A . f" / "A' . f"; bending about the axis Axis.
    std::string AxialResistance(int Class) const;
    std::string BendingResistance(int Class, const std::string& Axis) const;
    void Ratio(int Check, const char* Pattern = "%.3f");
    bool Bending(bool Y);
    bool Shear(bool Y);
    bool AxialBending(bool Y);
    bool Combined(bool Y);
    bool FlexuralBuckling(bool Y);
    bool BucklingBending(bool Y);
    // The lateral-torsional buckling parameters of slots 22 and 23 from G's values Index: lambda_K,z, N_Ki,z,
    // lambda_M, M_Ki,y, zeta, n, psi, N_Ki,z over the lateral length, c², z_p.
    void LtbParameters(const TDINGoverning& G, const int (&Index)[10]);
};

} // namespace veltrik
