#pragma once
// What the calculation notes of the two French checks share, CM 66 and CM 66 with its additif 80: the
// formula mark-up of their lines, values in the user's units, the start of a note (title, not computable,
// not applying, percentage and governing position), and the tension, compression and shear notes, whose
// governing records both codes keep alike.

#include <cstdint>
#include <string>
#include <vector>

#include "codes/CM66Family.h"
#include "codes/TPrintNorm.h"

namespace veltrik {

class TPrintCM66FamilyNorm : public TPrintNorm {
public:
    using TPrintNorm::TPrintNorm;

protected:
    static constexpr int kCMPlain = 10000;
    static constexpr int kCMForce = 10011;
    static constexpr int kCMMoment = 10013;
    static constexpr int kCMArea = 10021;
    static constexpr int kCMLength = 10030;
    static constexpr int kCMModulus = 10033;
    static constexpr int kCMInertia = 10035;
    static constexpr int kCMStress = 10041;

    // The local name of axis y (Y) or z.
    static std::string Axis(bool Y);
    // Marked text after the step Move: "$u" subscript, "$s" superscript, "$G" Greek, "$g" Greek subscript,
    // "$S" Greek superscript, "$n" plain; empty pieces are skipped.
    void Marked(TSep Move, const std::string& Text);
    // Marked text, then the value in the user's unit of Code.
    void Quantity(TSep Move, const std::string& Text, int Code, double V);
    // Marked text, then the value as a plain number of the quantity 10000.
    void Plain(TSep Move, const std::string& Text, double V);
    // Marked text, then the value with two decimals.
    void Fixed2(TSep Move, const std::string& Text, double V);
    // The governing ratio of Check in per cent, bold, at the result column.
    void Percentage(int Check);
    // The governing position and combination of Check.
    void PositionLine(int Check, uint8_t Position);
    // Title, not computable (text 52), not applying (MinusOneText, 0 for none), percentage and position;
    // false when a message ended the note. TitleAfterTest: the title only when the check was computed.
    bool Start(int Check, const std::string& Title, bool TitleAfterTest, int MinusOneText, uint8_t Position);
    // The tension or compression note of a record {N_p, A, sigma_e, N}; an axial force of the other sign
    // gives WrongSignText.
    bool AxialNote(bool Tension, const TCM66Governing<4>& Record, int WrongSignText);
    // The shear note of a record {V_p, A_p, sigma_e, V}: note 5 (OfVy) shows check 4, note 4 check 5.
    // Resistance is the formula of V_p up to its equals sign.
    bool ShearNote(bool OfVy, const TCM66Governing<4>& Record, const std::string& Resistance);
    // The summary rows both codes start with: tension, compression, bending about y and z, the shear of
    // check 5 then of check 4, and bending with axial force about y and z (plain labels when governing).
    static std::vector<TSummaryRow> FamilyStrengthRows();
};

} // namespace veltrik
