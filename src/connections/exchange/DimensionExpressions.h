#pragma once
// The dimension texts of a joint's plates and stiffeners ("BB", "CH+40", "2*BF", "12,5") as numbers:
// a code names a section dimension of the column-side or the beam-side member of the joint, alone or
// joined to one number by "+" or "*". Values are in the unit of the section dimensions (mm).
//
// Codes: C = column side, the first member of the first connection; B = beam side, the last member of
// the last connection (or of the first connection when the caller asks for it). Second letter: B width
// (d1), H height (d2), W web (d3), F flange (d4), I clear web d2 - 2(d4 + d5), T d2 - 2 d4. A negative
// dimension of one side falls back to the other side's, never below 0.

#include <string>

namespace veltrik {

class TNoeud;

// The twelve code values for one joint and one choice of beam-side member.
class TDimensionContext {
public:
    TDimensionContext(const TNoeud& Joint, bool UseLastConnection);
    // The value of the upper-case code; 0 for any other text.
    double DimensionCodeValue(const std::string& Code) const;

private:
    double FColumn[6] = {};
    double FBeam[6] = {};
};

// Text evaluated against Joint, bounded to [Low, High]. UseLastConnection: the beam side is the last
// member of the last connection; otherwise of the first connection.
double EvaluateDimensionExpression(const TNoeud& Joint, const std::string& Text, bool UseLastConnection,
                                   double Low, double High);
// Removes every blank from Text; always true.
bool CheckDimensionExpression(std::string& Text);

} // namespace veltrik
