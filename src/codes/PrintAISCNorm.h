#pragma once
// The calculation note of the ANSI/AISC 360-10 member check: per check the governing position and
// combination, the classes, the limit state of chapters D to H with its equation number and the values
// that gave the governing ratio, read from the bar's TAISCNorm object; and the two summary tables, whose
// routine the AISC-LRFD (1993) note shares (AmericanStrengthSummary, AmericanStabilitySummary).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "codes/TPrintNorm.h"

namespace veltrik {

class TAISCNorm;
struct TAISCTension;

// The summary tables of the American notes: the rows of the strength table and the checks counted for
// its maximum differ per code; the stability table is the same for both.
long double AmericanStrengthSummary(TPrintNorm& Writer, const std::vector<TSummaryRow>& Rows,
                                    const std::vector<int>& Counted);
long double AmericanStabilitySummary(TPrintNorm& Writer);

class TPrintAISCNorm : public TPrintNorm {
public:
    using TPrintNorm::TPrintNorm;

    bool PrintTension() override { return Axial(true); }
    bool PrintCompression() override { return Axial(false); }
    bool PrintBendingY() override { return Bending(true); }
    bool PrintBendingZ() override { return Bending(false); }
    bool PrintShearZ() override { return Shear(false); }
    bool PrintShearY() override { return Shear(true); }
    bool PrintTorsion() override;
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
    bool PrintTorsionalStability() override { return TorsionalBuckling(false); }
    bool PrintTorsionalFlexuralBuckling() override { return TorsionalBuckling(true); }
    bool PrintLateralTorsionalBuckling() override;
    bool PrintLateralTorsionalBucklingAxial() override { return false; }
    bool PrintLateralTorsionalBucklingBiaxial() override { return false; }
    long double PrintStrengthSummary() override;
    long double PrintStabilitySummary() override;

    std::string StrengthTitle() const override;
    std::string StabilityTitle() const override { return StrengthTitle(); }
    // Only an ANSI/AISC 360-10 object, never one of a code derived from it.
    bool AcceptsNorm() const override;

protected:
    // The code's name in the heading of the note.
    virtual const char* CodeCaption() const { return "ANSI/AISC 360-10"; }
    // The reference written after a formula, "   (F2-1)": the equation of ANSI/AISC 360-10, or the clause
    // under which a code that adopts the standard numbers it.
    virtual std::string Ref(const std::string& Equation) const { return "   (" + Equation + ")"; }
    // The first piece of the shear formula of a rectangular or round bar.
    virtual std::string ShearFactorText(bool /*AlongY*/, int /*Shape*/) const { return "0,6 * F"; }
    // Written after the lines of a tension detail that shows a ratio: the slenderness beyond 300, if it is.
    virtual void TensionRemark(const TAISCTension& Governing);
    // A line per axis whose slenderness exceeds the recommended Limit, under the note text that names the
    // recommendation; nothing when neither does. An axis without a name is left out.
    void SlendernessRemark(double Limit, const std::string& AxisY, double LambdaY, const std::string& AxisZ,
                           double LambdaZ);

private:
    const TAISCNorm& Aisc() const;
    // Text, subscript, Greek, a quantity with its unit, " = %.2f".
    void T(const std::string& Text) { WriteText(Text); }
    void Sub(const std::string& Text) { WriteSubscript(Text); }
    void Greek(const std::string& Text) { WriteGreek(Text); }
    std::string Q(int Code, double V);
    void F2(double V);
    // Writes a line program: items of the table separated by blanks; "NL" new line, "BL" blank line, "C1",
    // "C2", "C3" the columns.
    void Run(const std::string& Program, const std::map<std::string, std::function<void()>>& Items);
    // -2 and 10: the message that replaces the detail; false when one was written.
    bool Marks(int Check, bool LimitStep);
    void WriteLimitExceeded();
    void RatioLine(int Check);
    void Caption(int Check, int Position, bool WithText54);
    bool Axial(bool Tension);
    bool Shear(bool AlongY);
    bool Bending(bool AboutY);
    bool FlexuralBuckling(bool AboutY);
    bool TorsionalBuckling(bool Flexural);
    // The class line of the buckling details and of the single-line bending classes.
    std::string SingleClassText(int Class) const;
    std::string ClassWord(int Class) const;
    void TwoClassLines(int Flange, int Web);
    // The required and available strengths of an interaction (H1.1, and H3.2 WithTorsion): forces kN,
    // moments kNm; AxialPhi the subscript of the axial resistance factor, AxialStress that of the stress of Pn.
    struct TStrengths {
        double Pr, Mry, Mrz, Vry, Vrz, Tr, Pn, Mny, Mnz, Vny, Vnz, Tn, Fy;
    };
    void RequiredAndAvailable(const TStrengths& v, const std::string& AxialPhi, const std::string& AxialStress,
                              bool WithTorsion);
};

} // namespace veltrik
