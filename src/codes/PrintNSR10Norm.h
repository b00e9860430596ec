#pragma once
// The calculation note of the NSR-10 member check: the pages of the ANSI/AISC 360-10 note, whose formulas
// NSR-10 Title F adopts, with the Title F clause of each formula (F.2.6.2-2 where the standard writes
// F2-2), the rectangular bar's shear factor written "0,60" along y, and under the tension page a remark
// when a slenderness exceeds 300, which F.2.4 does not limit.

#include <string>

#include "codes/PrintAISCNorm.h"

namespace veltrik {

// The NSR-10 clause of an equation of ANSI/AISC 360-10; the equation itself where Title F keeps it.
std::string NSR10ClauseOf(const std::string& Equation);

class TPrintNSR10Norm : public TPrintAISCNorm {
public:
    using TPrintAISCNorm::TPrintAISCNorm;

    // Only an NSR-10 object.
    bool AcceptsNorm() const override;

protected:
    const char* CodeCaption() const override { return "NSR-10"; }
    std::string Ref(const std::string& Equation) const override { return "   (" + NSR10ClauseOf(Equation) + ")"; }
    std::string ShearFactorText(bool AlongY, int Shape) const override;
};

} // namespace veltrik
