#include "codes/PrintBSNorm.h"

#include <cmath>
#include <cstdio>

#include "base/UnitTable.h"
#include "codes/BSNorm.h"
#include "codes/LocalAxisNames.h"

namespace veltrik {

namespace {

constexpr int kBSForce = 10011;
constexpr int kBSMoment = 10013;
constexpr int kBSArea = 10021;
constexpr int kBSSectionSize = 10030;
constexpr int kBSInertia = 10032;
constexpr int kBSModulus = 10033;
constexpr int kBSTorsion = 10035;
constexpr int kBSStress = 10041;
// The mark of a tie rod beyond the slenderness limit.
constexpr double kBSSlenderMark = 10;
// Slenderness above which the note recalls the limit for members resisting loads other than wind.
constexpr double kBSRemarkSlenderness = 180;

std::string AxisName(bool Y)
{
    return LocalAxisName(Y ? 1 : 2);
}
std::string AxisUpper(bool Y)
{
    return UpperCase(AxisName(Y));
}

} // namespace

TBSNorm& TPrintBSNorm::Bs() const
{
    return dynamic_cast<TBSNorm&>(*Norm);
}

bool TPrintBSNorm::AcceptsNorm() const
{
    return dynamic_cast<const TBSNorm*>(Norm) != nullptr;
}

std::vector<int> TPrintBSNorm::StrengthNoteOrder() const
{
    return {0, 1, 2, 3, 5, 4, 7, 8, 6, 9, 10, 11, 12, 13};
}

void TPrintBSNorm::Value(TSep Sep, const std::string& S, const std::string& Sub, int Code, double V)
{
    Separator(Sep);
    WriteText(S);
    if (!Sub.empty())
        WriteSubscript(Sub);
    WriteText(" = " + FormatQuantity(Code, true, V));
}

void TPrintBSNorm::Number(TSep Sep, const std::string& S, bool Greek, const std::string& Sub, int Decimals, double V)
{
    Separator(Sep);
    if (Greek)
        WriteGreek(S);
    else
        WriteText(S);
    if (!Sub.empty())
        WriteSubscript(Sub);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " = %.*f", Decimals, V);
    WriteText(buffer);
}

bool TPrintBSNorm::Start(int Check, int MinusOneText, bool SlendernessTest)
{
    const double r = Norm->GoverningRatio[Check];
    if (r == NotComputable) {
        BlankLine();
        WriteText(NoteText(52));
        return false;
    }
    if (MinusOneText != 0 && r == NoSuchCheck) {
        BlankLine();
        WriteText(NoteText(MinusOneText));
        return false;
    }
    if (SlendernessTest && r == kBSSlenderMark) {
        BlankLine();
        WriteText(NoteText(281));
        NewLine();
        WriteText(NoteText(282));
        return false;
    }
    return true;
}

void TPrintBSNorm::Percentage(int Check, bool WithMargin)
{
    GoToColumn(WithMargin ? LeftMargin + ValueColumn : ValueColumn);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", static_cast<int>(UnitTable[0].Decimals),
                  Norm->GoverningRatio[Check] * 100);
    WriteBold(buffer);
}

void TPrintBSNorm::PositionLine(int Check, int Position, const std::string& Prefix)
{
    BlankLine();
    WriteText(Prefix + Norm->GoverningPositionCaption(Check, Position));
}

void TPrintBSNorm::Head(int Check, int Position, int Class, bool WithMargin)
{
    Percentage(Check, WithMargin);
    PositionLine(Check, Position);
    NewLine();
    WriteText(NoteText(57) + std::to_string(Class));
}

bool TPrintBSNorm::PrintTension()
{
    if (!Start(0, 0, true))
        return true;
    const auto& g = Bs().GovTension;
    WriteBold(NoteText(53));
    if (!(g.V[3] > 0)) {
        BlankLine();
        WriteText(NoteText(55));
        return true;
    }
    Percentage(0, true);
    PositionLine(0, g.Position, NoteText(54));
    Value(sBL, "N", "", kBSForce, g.V[3]);
    Separator(sNL);
    WriteText("A = " + FormatQuantity(kBSArea, true, g.V[1]));
    Value(sBL, "P", "t", kBSForce, std::fabs(g.V[0]));
    Value(sBL, "p", "y", kBSStress, g.V[2]);
    return true;
}

bool TPrintBSNorm::PrintCompression()
{
    if (!Start(1, 0, true))
        return true;
    const auto& g = Bs().GovCompression;
    WriteBold(NoteText(56));
    if (!(g.V[3] < 0)) {
        BlankLine();
        WriteText(NoteText(58));
        return true;
    }
    Head(1, g.Position, g.SectionClass);
    Value(sBL, "N", "", kBSForce, g.V[3]);
    Separator(sNL);
    WriteText("A = " + FormatQuantity(kBSArea, true, g.V[1]));
    Value(sBL, "P", "c", kBSForce, std::fabs(g.V[0]));
    Value(sBL, "p", "y", kBSStress, g.V[2]);
    return true;
}

bool TPrintBSNorm::Bending(bool AboutY)
{
    const int check = AboutY ? 2 : 3;
    WriteBold(NoteTextFormat(AboutY ? 71 : 72, AxisName(AboutY)));
    if (!Start(check, 0, true))
        return true;
    const auto& g = AboutY ? Bs().GovBendingY : Bs().GovBendingZ;
    Head(check, g.Position, g.SectionClass);
    Value(sBL, "M", "", kBSMoment, std::fabs(g.V[3]));
    Value(sNL, "W", "", kBSModulus, g.V[1]);
    Value(sBL, "M", "c", kBSMoment, std::fabs(g.V[0]));
    Value(sBL, "p", "y", kBSStress, g.V[2]);
    return true;
}

bool TPrintBSNorm::Shear(bool AlongY)
{
    const int check = AlongY ? 4 : 5;
    // The shear along z has no slenderness message; the one along y tests for it before its title.
    if (!Start(check, 0, AlongY))
        return true;
    const auto& g = AlongY ? Bs().GovShearY : Bs().GovShearZ;
    WriteBold(NoteTextFormat(AlongY ? 59 : 60, AxisUpper(AlongY)));
    Head(check, g.Position, g.SectionClass);
    Value(sBL, "A", "", kBSArea, g.V[1]);
    Value(sNL, "V", AxisName(AlongY), kBSForce, std::fabs(g.V[3]));
    Value(sBL, "P", "v", kBSForce, std::fabs(g.V[0]));
    Value(sBL, "p", "y", kBSStress, g.V[2]);
    return true;
}

bool TPrintBSNorm::BendingShear(bool AboutY)
{
    const int check = AboutY ? 7 : 8;
    WriteBold(NoteTextFormat(AboutY ? 157 : 158, AxisName(AboutY)));
    if (!Start(check, 76, true))
        return true;
    const auto& g = AboutY ? Bs().GovBendingShearY : Bs().GovBendingShearZ;
    const bool plastic = g.SectionClass == 1 || g.SectionClass == 2;
    Head(check, g.Position, g.SectionClass);
    // The moment about y goes with the shear along z, and the other way round.
    Value(sBL, "V", AxisName(!AboutY), kBSForce, std::fabs(g.V[7]));
    Value(sNL, "M", AxisName(AboutY), kBSMoment, std::fabs(g.V[6]));
    Value(sNL, "W", AxisName(AboutY), kBSModulus, g.V[0]);
    if (plastic)
        Value(sNL, "S", "v" + AxisUpper(AboutY), kBSModulus, g.V[3]);
    Value(sBL, "P", "v", kBSForce, std::fabs(g.V[5]));
    if (plastic)
        Number(sNL, "r", true, "1", 1, g.V[2]);
    Value(sNL, "M", "c", kBSMoment, std::fabs(g.V[4]) / 1e6);
    Value(sBL, "p", "y", kBSStress, g.V[1]);
    return true;
}

bool TPrintBSNorm::PrintBiaxialBending()
{
    WriteBold(NoteText(73));
    if (!Start(13, 0, false))
        return true;
    const auto& g = Bs().GovBiaxialBending;
    const int c = g.SectionClass;
    const bool plastic = c == 1 || c == 2;
    const std::string y = AxisName(true), z = AxisName(false);
    Head(13, g.Position, c);
    BlankLine();
    if (c < 1 || c > 3) {
        Value(sNone, "N", "", kBSForce, g.V[11]);
        NewLine();
    }
    Value(sNone, "V", z, kBSForce, std::fabs(g.V[15]));
    Value(sC2, "V", y, kBSForce, std::fabs(g.V[14]));
    Value(sNL, "M", y, kBSMoment, std::fabs(g.V[12]));
    Value(sC2, "M", z, kBSMoment, std::fabs(g.V[13]));
    Value(sNL, "W", y, kBSModulus, g.V[2]);
    Value(sC2, "W", z, kBSModulus, g.V[4]);
    if (plastic) {
        Value(sNL, "S", "v" + AxisUpper(true), kBSModulus, g.V[8]);
        Value(sC2, "S", "v" + AxisUpper(false), kBSModulus, g.V[10]);
    }
    Value(sBL, "P", "c", kBSForce, std::fabs(g.V[0]) / 1000);
    if (plastic) {
        Number(sNL, "r", true, "1" + AxisUpper(true), 1, g.V[7]);
        Number(sC2, "r", true, "1" + AxisUpper(false), 1, g.V[9]);
    }
    Value(sNL, "M", "c" + AxisUpper(true), kBSMoment, std::fabs(g.V[5]));
    Value(sC2, "M", "c" + AxisUpper(false), kBSMoment, std::fabs(g.V[6]));
    Value(sBL, "p", "y", kBSStress, g.V[1]);
    return true;
}

void TPrintBSNorm::BucklingSlendernessMessage()
{
    BlankLine();
    WriteText(NoteText(145) + " : \xC2\xA7" "4.7.3.2");
    BlankLine();
    WriteText(NoteText(304));
}

bool TPrintBSNorm::FlexuralBuckling(bool AboutY)
{
    const int check = AboutY ? 14 : 15;
    WriteBold(NoteText(AboutY ? 77 : 79));
    if (!Start(check, 78, false))
        return true;
    const auto& g = AboutY ? Bs().GovBucklingY : Bs().GovBucklingZ;
    Head(check, g.Position, g.SectionClass);
    if (Norm->GoverningRatio[check] == kBSSlenderMark) {
        BucklingSlendernessMessage();
        return true;
    }
    const std::string axis = AxisName(AboutY);
    Value(sBL, "N", "", kBSForce, std::fabs(g.V[9]));
    Value(sC2, "A", "", kBSArea, std::fabs(g.V[0]));
    Value(sNL, "I", axis, kBSInertia, g.V[8]);
    Number(sNL, "l", true, axis, 1, g.V[7]);
    if (g.V[7] > kBSRemarkSlenderness) {
        NewLine();
        WriteText(NoteText(305));
    }
    Number(sBL, "a", false, "", 1, g.V[1]);
    Number(sBL, "e", true, "", 1, g.V[4]);
    Value(sNL, "P", "E", kBSStress, std::fabs(g.V[5]));
    Number(sNL, "j", true, "", 1, g.V[3]);
    Value(sNL, "P", "c", kBSStress, std::fabs(g.V[2]));
    Value(sBL, "p", "y", kBSStress, g.V[6]);
    return true;
}

bool TPrintBSNorm::PrintBucklingBiaxial()
{
    WriteBold(NoteText(136));
    if (!Start(18, 78, false))
        return true;
    const auto& g = Bs().GovBucklingBiaxial;
    Head(18, g.Position, g.SectionClass);
    if (Norm->GoverningRatio[18] == kBSSlenderMark) {
        BucklingSlendernessMessage();
        return true;
    }
    const std::string y = AxisName(true), z = AxisName(false), Y = AxisUpper(true), Z = AxisUpper(false);
    Value(sBL, "N", "", kBSForce, std::fabs(g.V[7]));
    Value(sC2, "A", "", kBSArea, std::fabs(g.V[12]));
    Value(sNL, "V", z, kBSForce, std::fabs(g.V[11]));
    Value(sC2, "V", y, kBSForce, std::fabs(g.V[10]));
    Value(sNL, "M", y, kBSMoment, std::fabs(g.V[8]));
    Value(sC2, "M", z, kBSMoment, std::fabs(g.V[9]));
    Number(sNL, "l", true, y, 1, g.V[13]);
    Number(sC2, "l", true, z, 1, g.V[14]);
    if (g.V[13] > kBSRemarkSlenderness || g.V[14] > kBSRemarkSlenderness) {
        NewLine();
        WriteText(NoteText(305));
    }
    Value(sBL, "P", "c" + Y, kBSStress, std::fabs(g.V[4]));
    Value(sNL, "M", "c" + Y, kBSMoment, std::fabs(g.V[2]));
    Value(sC2, "M", "c" + Z, kBSMoment, std::fabs(g.V[3]));
    Number(sNL, "b", true, "", 1, g.V[6]);
    Number(sNL, "m", false, "", 2, g.V[5]);
    Value(sNL, "M", "a" + Y, kBSMoment, std::fabs(g.V[0]));
    Value(sC2, "M", "a" + Z, kBSMoment, std::fabs(g.V[1]));
    return true;
}

bool TPrintBSNorm::WithTorsionValues() const
{
    const int shape = Bs().Shape();
    return shape != 1 && shape != 9 && shape != 13;
}

bool TPrintBSNorm::PrintLateralTorsionalBuckling()
{
    WriteBold(NoteText(75));
    if (!Start(21, 76, false))
        return true;
    const auto& g = Bs().GovLateralTorsional;
    // The lateral-torsional notes put their percentage at the result column without the left margin.
    Head(21, g.Position, g.SectionClass, false);
    if (Norm->GoverningRatio[21] == kBSSlenderMark) {
        BlankLine();
        WriteText(NoteText(278));
        return true;
    }
    const std::string y = AxisName(true), z = AxisName(false);
    Value(sBL, "M", y, kBSMoment, std::fabs(g.V[16]));
    Number(sNL, "l", true, y, 1, g.V[4]);
    Number(sC2, "l", true, z, 1, g.V[5]);
    Separator(sNL);
    WriteText("A = " + FormatQuantity(kBSArea, true, g.V[15]));
    Value(sC2, "l", "g", kBSSectionSize, g.V[14]);
    Value(sNL, "I", z, kBSInertia, g.V[12]);
    if (WithTorsionValues()) {
        Value(sC2, "I", "t", kBSTorsion, g.V[13]);
        Number(sNL, "v", false, "", 2, g.V[3]);
    }
    Number(sBL, "m", false, y, 2, g.V[0]);
    Number(sC1, "n", false, "", 2, g.V[1]);
    Number(sC3, "u", false, "", 2, g.V[2]);
    Number(sNL, "l", true, "LT", 1, g.V[6]);
    Number(sC2, "l", true, "LO", 1, g.V[7]);
    Number(sNL, "e", true, "LT", 1, g.V[8]);
    Value(sNL, "M", "E", kBSMoment, std::fabs(g.V[10]));
    Number(sNL, "j", true, "b", 1, g.V[9]);
    Value(sNL, "M", "b", kBSMoment, std::fabs(g.V[11]));
    return true;
}

bool TPrintBSNorm::PrintLateralTorsionalBucklingBiaxial()
{
    const std::string y = AxisName(true), z = AxisName(false), Y = AxisUpper(true), Z = AxisUpper(false);
    WriteBold(NoteTextFormat(118, y, z));
    if (!Start(23, 76, false))
        return true;
    const auto& g = Bs().GovLateralTorsionalBiaxial;
    Head(23, g.Position, g.SectionClass, false);
    if (Norm->GoverningRatio[23] == kBSSlenderMark) {
        BlankLine();
        WriteText(NoteText(278));
        return true;
    }
    Separator(sBL);
    WriteText("A = " + FormatQuantity(kBSArea, true, g.V[26]));
    Value(sC2, "l", "g", kBSSectionSize, g.V[25]);
    Number(sNL, "l", true, y, 1, g.V[4]);
    Number(sC2, "l", true, z, 1, g.V[5]);
    Value(sNL, "N", "", kBSForce, std::fabs(g.V[27]));
    Value(sNL, "V", z, kBSForce, std::fabs(g.V[31]));
    Value(sC2, "V", y, kBSForce, std::fabs(g.V[30]));
    Value(sNL, "M", y, kBSMoment, std::fabs(g.V[28]));
    Value(sC2, "M", z, kBSMoment, std::fabs(g.V[29]));
    Value(sNL, "M", "b" + y, kBSMoment, std::fabs(g.V[16]));
    Value(sC2, "M", "e" + y, kBSMoment, std::fabs(g.V[17]));
    Value(sNL, "M", "b" + z, kBSMoment, std::fabs(g.V[18]));
    Value(sC2, "M", "e" + z, kBSMoment, std::fabs(g.V[19]));
    Value(sNL, "I", z, kBSInertia, g.V[23]);
    if (WithTorsionValues())
        Value(sC2, "I", "t", kBSTorsion, g.V[24]);
    Value(sBL, "P", "c" + Z, kBSStress, std::fabs(g.V[15]));
    Value(sC2, "M", "c" + Z, kBSMoment, std::fabs(g.V[14]));
    Number(sNL, "b", true, y, 1, g.V[21]);
    Number(sC2, "b", true, z, 1, g.V[22]);
    Number(sNL, "m", false, y, 2, g.V[0]);
    Number(sC2, "m", false, z, 2, g.V[20]);
    Separator(sNL);
    Number(sNone, "n", false, "", 1, g.V[1]);
    if (WithTorsionValues()) {
        Number(sC1, "u", false, "", 1, g.V[2]);
        Number(sC3, "v", false, "", 1, g.V[3]);
    } else {
        Number(sC2, "u", false, "", 1, g.V[2]);
    }
    Number(sNL, "l", true, "LT", 1, g.V[6]);
    Number(sC2, "l", true, "LO", 1, g.V[7]);
    Value(sNL, "M", "E", kBSMoment, std::fabs(g.V[10]));
    Value(sC2, "M", "b", kBSMoment, std::fabs(g.V[11]));
    Number(sNL, "e", true, "LT", 1, g.V[8]);
    Number(sC2, "j", true, "b", 1, g.V[9]);
    Value(sNL, "M", "a" + Y, kBSMoment, std::fabs(g.V[12]));
    Value(sC2, "M", "a" + Z, kBSMoment, std::fabs(g.V[13]));
    return true;
}

long double TPrintBSNorm::PrintStrengthSummary()
{
    const std::string y = AxisName(true), z = AxisName(false), Y = AxisUpper(true), Z = AxisUpper(false);
    return WriteSummary({{0, NoteText(53)},
                         {1, NoteText(56)},
                         {2, NoteTextFormat(98, Y)},
                         {3, NoteTextFormat(99, Z)},
                         {5, NoteTextFormat(100, Z)},
                         {4, NoteTextFormat(101, Y)},
                         {7, NoteTextFormat(157, y)},
                         {8, NoteTextFormat(158, z)},
                         {13, NoteText(73)}},
                        false);
}

long double TPrintBSNorm::PrintStabilitySummary()
{
    return WriteSummary({{0, NoteText(82)},
                         {1, NoteText(83)},
                         {4, NoteText(136)},
                         {7, NoteText(75)},
                         {9, NoteTextFormat(118, AxisName(true), AxisName(false))}},
                        true);
}

} // namespace veltrik
