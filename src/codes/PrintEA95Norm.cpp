#include "codes/PrintEA95Norm.h"

#include <cmath>
#include <cstdio>

#include "base/UnitTable.h"
#include "codes/EA95Norm.h"
#include "codes/LocalAxisNames.h"

namespace veltrik {

namespace {

constexpr int kEAPlain = 10000;
constexpr int kEAForce = 10011;
constexpr int kEAMoment = 10013;
constexpr int kEALength = 10030;
constexpr int kEAInertia = 10032;
constexpr int kEAModulus = 10033;
constexpr int kEATorsion = 10035;
constexpr int kEAStress = 10041;
// The mark of a member beyond the code's range (1000 %).
constexpr double kEABeyondRange = 10;
// Above this slenderness the buckling notes recall the limit of 200.
constexpr double kEASlendernessWarning = 200;
// Below this share of f_y the ideal critical stress of lateral-torsional buckling needs no reduction.
constexpr double kEAElasticShareNote = 0.8;

std::string EAAxis(bool Y)
{
    return LocalAxisName(Y ? 1 : 2);
}

std::string EAClause(const char* Format)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, Format, NoteText(145).c_str());
    return buffer;
}

} // namespace

TEA95Norm& TPrintEA95Norm::Ea() const
{
    return dynamic_cast<TEA95Norm&>(*Norm);
}

bool TPrintEA95Norm::AcceptsNorm() const
{
    return dynamic_cast<const TEA95Norm*>(Norm) != nullptr;
}

std::vector<int> TPrintEA95Norm::StrengthNoteOrder() const
{
    return {0, 1, 2, 3, 5, 4, 7, 8, 6, 9, 10, 11, 12, 13};
}

bool TPrintEA95Norm::Head(const THead& H)
{
    const double R = Norm->GoverningRatio[H.Check];
    const bool stability = H.Check >= FirstStabilityCheck;
    if (!H.GroupA)
        WriteBold(H.Title);
    if (R == NotComputable) {
        BlankLine();
        WriteText(NoteText(52));
        return false;
    }
    if (H.GroupA) {
        if (stability && R == NoSuchCheck) {
            BlankLine();
            WriteText(NoteText(78));
            return false;
        }
        WriteBold(H.Title);
    }
    if ((H.Sign > 0 && !(H.N > 0)) || (H.Sign < 0 && !(H.N < 0))) {
        BlankLine();
        WriteText(NoteText(55));
        return false;
    }
    GoToColumn(LeftMargin + ValueColumn);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", static_cast<int>(UnitTable[0].Decimals), R * 100);
    WriteBold(buffer);
    BlankLine();
    WriteText(NoteText(54) + Norm->GoverningPositionCaption(H.Check, H.Position));
    if (H.SectionClass == 4) {
        BlankLine();
        WriteBold(NoteText(490));
        NewLine();
        WriteBold(NoteText(491));
    }
    BlankLine();
    WriteText(EAClause(H.Clause));
    BlankLine();
    if (stability && R == kEABeyondRange && H.RangeText != 0) {
        BlankLine();
        WriteText(NoteText(H.RangeText));
        return false;
    }
    return true;
}

void TPrintEA95Norm::Value(const std::string& Lead, int Code, double V)
{
    WriteText(Lead + FormatQuantity(Code, Code != kEAPlain, V));
}

void TPrintEA95Norm::DesignStrength(double Fy)
{
    WriteGreek("s");
    WriteSubscript("u");
    Value(" = ", kEAStress, Fy);
}

void TPrintEA95Norm::ComparisonStress(int Check, double Fy)
{
    WriteGreek("Ö");
    WriteText("( ");
    WriteGreek("s");
    WriteSuperscript("2");
    WriteText(" + 3.");
    WriteGreek("t");
    WriteSuperscript("2");
    Value(" ) = ", kEAStress, Norm->GoverningRatio[Check] * Fy);
}

bool TPrintEA95Norm::PrintTension()
{
    const auto& g = Ea().GovTension;
    if (!Head({0, true, NoteText(53), "%s : 3.3.4", g.Position, g.SectionClass, 1, g.V[2], 0}))
        return true;
    Value("N* = ", kEAForce, g.V[2]);
    BlankLine();
    WriteGreek("s");
    Value("* = N* / A =", kEAStress, g.V[2] * 1000 / g.V[0]);
    BlankLine();
    DesignStrength(g.V[1]);
    return true;
}

bool TPrintEA95Norm::PrintCompression()
{
    const auto& g = Ea().GovCompression;
    if (!Head({1, true, NoteText(56), "%s : 3.4.3.5", g.Position, g.SectionClass, -1, g.V[2], 0}))
        return true;
    Value("N* = ", kEAForce, std::fabs(g.V[2]));
    BlankLine();
    WriteGreek("s");
    Value("* = N* / A = ", kEAStress, std::fabs(g.V[2]) * 1000 / g.V[0]);
    BlankLine();
    DesignStrength(g.V[1]);
    return true;
}

bool TPrintEA95Norm::Bending(bool AboutY)
{
    const auto& g = AboutY ? Ea().GovBendingY : Ea().GovBendingZ;
    const std::string title = NoteTextFormat(AboutY ? 71 : 72, EAAxis(AboutY));
    if (!Head({AboutY ? 2 : 3, false, title, "%s : 3.4.3.5", g.Position, g.SectionClass, 0, 0, 0}))
        return true;
    const double M = std::fabs(g.V[2]), W = g.V[0];
    Value("M* = ", kEAMoment, M);
    BlankLine();
    WriteGreek("s");
    Value("* = M* / W = ", kEAStress, M * 1e6 / W);
    BlankLine();
    Value("W = ", kEAModulus, W);
    NewLine();
    DesignStrength(g.V[1]);
    return true;
}

bool TPrintEA95Norm::Shear(bool OfVy)
{
    // The note titled with the z axis shows the check of V_z (check 5), the other that of V_y (check 4).
    const auto& g = OfVy ? Ea().GovShearZ : Ea().GovShearY;
    const std::string title =
        OfVy ? NoteTextFormat(59, UpperCase(EAAxis(true))) : NoteTextFormat(60, UpperCase(EAAxis(false)));
    if (!Head({OfVy ? 4 : 5, true, title, "%s : 3.1.6", g.Position, g.SectionClass, 0, 0, 0}))
        return true;
    Value("V* = ", kEAForce, std::fabs(g.V[2]));
    BlankLine();
    WriteGreek("t");
    Value("* = ", kEAStress, std::fabs(g.V[0]));
    BlankLine();
    WriteGreek("s");
    WriteSubscript("u");
    WriteText("/ ");
    WriteGreek("Ö");
    Value("3 = ", kEAStress, g.V[1] / std::sqrt(3.0));
    return true;
}

bool TPrintEA95Norm::BendingShear(bool AboutY)
{
    const auto& g = AboutY ? Ea().GovBendingShearY : Ea().GovBendingShearZ;
    const int check = AboutY ? 7 : 8;
    const std::string title = NoteTextFormat(AboutY ? 157 : 158, EAAxis(AboutY));
    if (!Head({check, false, title, "%s : 3.4.3.5", g.Position, g.SectionClass, 0, 0, 0}))
        return true;
    Value("M* = ", kEAMoment, std::fabs(g.V[4]));
    NewLine();
    Value("V* = ", kEAForce, std::fabs(g.V[3]));
    BlankLine();
    WriteGreek("s");
    Value("* = M* / W = ", kEAStress, g.V[1]);
    NewLine();
    WriteGreek("t");
    Value("* = ", kEAStress, std::fabs(g.V[0]));
    BlankLine();
    ComparisonStress(check, g.V[2]);
    BlankLine();
    DesignStrength(g.V[2]);
    return true;
}

bool TPrintEA95Norm::PrintBendingShearAxialY()
{
    const auto& g = Ea().GovAxialBiaxial;
    const std::string y = EAAxis(true), z = EAAxis(false);
    if (!Head({9, false, NoteText(151), "%s : 3.2.9.1", g.Position, g.SectionClass, 0, 0, 0}))
        return true;
    const double A = g.V[0], Wy = g.V[1], Wz = g.V[2], Fy = g.V[3], N = g.V[4], My = g.V[5], Mz = g.V[6];
    Value("M" + y + "* = ", kEAMoment, std::fabs(My));
    NewLine();
    Value("M" + z + "* = ", kEAMoment, std::fabs(Mz));
    BlankLine();
    WriteGreek("s");
    WriteText("* = N* / A + M");
    WriteSubscript(y);
    WriteText("* / W");
    WriteSubscript(y);
    WriteText(" + M");
    WriteSubscript(z);
    WriteText("* / W");
    WriteSubscript(z);
    Value(" = ", kEAStress, std::fabs(N) * 1000 / A + std::fabs(My) * 1e6 / Wy + std::fabs(Mz) * 1e6 / Wz);
    BlankLine();
    WriteText("W");
    WriteSubscript(y);
    Value(" = ", kEAModulus, Wy);
    GoToColumn2();
    WriteText("W");
    WriteSubscript(z);
    Value(" = ", kEAModulus, Wz);
    NewLine();
    DesignStrength(Fy);
    return true;
}

bool TPrintEA95Norm::BendingAxial(bool AboutY)
{
    const auto& g = AboutY ? Ea().GovBendingAxialY : Ea().GovBendingAxialZ;
    const int check = AboutY ? 11 : 12;
    const std::string y = EAAxis(true), z = EAAxis(false);
    const std::string title = AboutY ? NoteTextFormat(146, y, z) : NoteTextFormat(147, z, y);
    if (!Head({check, false, title, "%s : 3.4.3.5", g.Position, g.SectionClass, 0, 0, 0}))
        return true;
    Value("M* = ", kEAMoment, std::fabs(g.V[3]));
    NewLine();
    Value("N* = ", kEAForce, std::fabs(g.V[2]));
    NewLine();
    Value("V* = ", kEAForce, std::fabs(g.V[4]));
    BlankLine();
    WriteGreek("s");
    Value("* = N* / A + M* / W = ", kEAStress, g.V[1]);
    NewLine();
    WriteGreek("t");
    Value("* = ", kEAStress, std::fabs(g.V[0]));
    BlankLine();
    ComparisonStress(check, g.V[5]);
    BlankLine();
    DesignStrength(g.V[5]);
    return true;
}

bool TPrintEA95Norm::PrintBiaxialBending()
{
    const auto& g = Ea().GovBiaxial;
    const std::string y = EAAxis(true), z = EAAxis(false);
    if (!Head({13, false, NoteTextFormat(148, z, y), "%s : 3.4.3.5", g.Position, g.SectionClass, 0, 0, 0}))
        return true;
    const auto sub = [this](const std::string& Lead, const std::string& Sub, const std::string& Rest) {
        WriteText(Lead);
        WriteSubscript(Sub);
        WriteText(Rest);
    };
    sub("M", y, "");
    Value("* = ", kEAMoment, std::fabs(g.V[4]));
    GoToColumn2();
    sub("M", z, "");
    Value("* = ", kEAMoment, std::fabs(g.V[5]));
    NewLine();
    Value("N* = ", kEAForce, std::fabs(g.V[3]));
    NewLine();
    sub("V", z, "");
    Value("* = ", kEAForce, std::fabs(g.V[7]));
    GoToColumn2();
    sub("V", y, "");
    Value("* = ", kEAForce, std::fabs(g.V[6]));
    BlankLine();
    WriteGreek("s");
    WriteText("* = N* / A + M");
    WriteSubscript(y);
    WriteText("* / W");
    WriteSubscript(y);
    WriteText(" + M");
    WriteSubscript(z);
    WriteText("* / W");
    WriteSubscript(z);
    Value(" = ", kEAStress, g.V[2]);
    NewLine();
    WriteGreek("t");
    WriteSubscript(z);
    Value("* = ", kEAStress, std::fabs(g.V[1]));
    NewLine();
    WriteGreek("t");
    WriteSubscript(y);
    Value("* = ", kEAStress, std::fabs(g.V[0]));
    BlankLine();
    WriteGreek("Ö");
    WriteText("( ");
    WriteGreek("s");
    WriteSuperscript("* 2");
    WriteText(" + 3.");
    WriteGreek("t");
    WriteSubscript(y);
    WriteSuperscript("* 2");
    WriteText(" + 3.");
    WriteGreek("t");
    WriteSubscript(z);
    WriteSuperscript("* 2");
    Value(" ) = ", kEAStress, Norm->GoverningRatio[13] * g.V[8]);
    BlankLine();
    DesignStrength(g.V[8]);
    return true;
}

bool TPrintEA95Norm::FlexuralBuckling(bool AboutY)
{
    const auto& g = AboutY ? Ea().GovBucklingY : Ea().GovBucklingZ;
    const int check = AboutY ? 14 : 15;
    if (!Head({check, true, NoteText(AboutY ? 77 : 79), "%s : 3.2.7", g.Position, g.SectionClass, -1, g.V[4], 150}))
        return true;
    const double lambda = g.V[0], omega = g.V[1], L = g.V[2], A = g.V[3], N = std::fabs(g.V[4]);
    Value("N* = ", kEAForce, N);
    BlankLine();
    WriteGreek("s");
    WriteText("* = ");
    WriteGreek("w");
    Value(" . N* / A = ", kEAStress, N * 1000 * omega / A);
    BlankLine();
    WriteGreek("w");
    Value(" = ", kEAPlain, omega);
    NewLine();
    WriteGreek("l");
    Value(" = ", kEAPlain, lambda);
    if (lambda > kEASlendernessWarning) {
        NewLine();
        WriteText(NoteText(492));
        WriteGreek("l");
        WriteText(NoteText(493));
        // The warning stands apart: an empty line parts it from the buckling length.
        NewLine();
    }
    NewLine();
    WriteText("l");
    WriteSubscript("k");
    Value(" = ", kEALength, L);
    BlankLine();
    DesignStrength(g.V[5]);
    return true;
}

bool TPrintEA95Norm::PrintBucklingBiaxial()
{
    const auto& g = Ea().GovBucklingBiaxial;
    const std::string y = EAAxis(true), z = EAAxis(false);
    if (!Head({18, true, NoteText(116), "%s : 3.2.9.2", g.Position, g.SectionClass, -1, g.V[5], 150}))
        return true;
    const double Fy = g.V[9];
    Value("N* = ", kEAForce, std::fabs(g.V[5]));
    NewLine();
    WriteText("M");
    WriteSubscript(y);
    Value("* = ", kEAMoment, std::fabs(g.V[6]));
    NewLine();
    WriteText("M");
    WriteSubscript(z);
    Value("* = ", kEAMoment, std::fabs(g.V[7]));
    BlankLine();
    WriteGreek("s");
    WriteText("* = ");
    WriteGreek("w");
    WriteText(" . N* / A + M*");
    WriteSubscript(y);
    WriteText(" / W");
    WriteSubscript(y);
    WriteText(" + M*");
    WriteSubscript(z);
    WriteText(" / W");
    WriteSubscript(z);
    Value(" = ", kEAStress, Norm->GoverningRatio[18] * Fy);
    BlankLine();
    WriteGreek("w");
    Value(" = ", kEAPlain, g.V[0]);
    const auto pair = [&](bool Greek, const std::string& Letter, const std::string& SubY, const std::string& SubZ,
                          int Code, double VY, double VZ) {
        NewLine();
        Greek ? WriteGreek(Letter) : WriteText(Letter);
        WriteSubscript(SubY);
        Value(" = ", Code, VY);
        GoToColumn2();
        Greek ? WriteGreek(Letter) : WriteText(Letter);
        WriteSubscript(SubZ);
        Value(" = ", Code, VZ);
    };
    pair(true, "w", y, z, kEAPlain, g.V[1], g.V[2]);
    pair(true, "l", y, z, kEAPlain, g.V[3], g.V[4]);
    pair(false, "l", "k" + y, "k" + z, kEALength, g.V[10], g.V[11]);
    BlankLine();
    DesignStrength(Fy);
    return true;
}

bool TPrintEA95Norm::PrintLateralTorsionalBuckling()
{
    const auto& g = Ea().GovLateral;
    const std::string y = EAAxis(true);
    if (!Head({21, true, NoteText(75), "%s : 3.4.5", g.Position, g.SectionClass, 0, 0, 149}))
        return true;
    const double My = g.V[0], Mcr = g.V[1], Kr = g.V[2], L = g.V[3], It = g.V[7], Wy = g.V[9], FyK = g.V[10];
    WriteText("M*");
    WriteSubscript(y);
    Value(" = ", kEAMoment, std::fabs(My));
    BlankLine();
    WriteText("M");
    WriteSubscript("cr");
    Value(" = ", kEAMoment, std::fabs(Mcr));
    NewLine();
    Value("l = ", kEALength, L);
    NewLine();
    WriteText("I");
    WriteSubscript("t");
    Value(" = ", kEATorsion, It);
    GoToColumn2();
    WriteText("I");
    WriteSubscript(y);
    Value(" = ", kEAInertia, Norm->Iy);
    BlankLine();
    const double sigmaCr = std::fabs(Mcr) * 1e6 / Wy;
    WriteGreek("s");
    WriteSubscript("cr,i");
    WriteText(" = M");
    WriteSubscript("cr");
    WriteText(" / W");
    WriteSubscript(y);
    Value(" = ", kEAStress, sigmaCr);
    if (sigmaCr < kEAElasticShareNote * Norm->Fy) {
        WriteText(" <= 0.8 . ");
        WriteGreek("s");
        WriteSubscript("e");
    } else {
        WriteText(" > 0.8 . ");
        WriteGreek("s");
        WriteSubscript("e");
        BlankLine();
        WriteText("K");
        WriteSubscript("r");
        Value(" = ", kEAPlain, Kr);
        NewLine();
        WriteText("M");
        WriteSubscript("cr,r");
        Value(" = ", kEAMoment, std::fabs(Mcr * Kr));
    }
    BlankLine();
    WriteText("W");
    WriteSubscript(y);
    Value(" = ", kEAModulus, Wy);
    NewLine();
    DesignStrength(FyK);
    return true;
}

long double TPrintEA95Norm::PrintStrengthSummary()
{
    const std::string y = EAAxis(true), z = EAAxis(false), Y = UpperCase(y), Z = UpperCase(z);
    return WriteSummary({{0, NoteText(53)},
                         {1, NoteText(56)},
                         {2, NoteTextFormat(98, Y)},
                         {3, NoteTextFormat(99, Z)},
                         {5, NoteTextFormat(100, Z)},
                         {4, NoteTextFormat(101, Y)},
                         {9, NoteText(151), false},
                         {7, NoteText(152), false, NoteText(153)},
                         {8, NoteText(152), false, NoteText(153)},
                         {11, NoteTextFormat(154, z)},
                         {12, NoteTextFormat(155, y)},
                         {13, NoteTextFormat(156, y, z)}},
                        false);
}

long double TPrintEA95Norm::PrintStabilitySummary()
{
    return WriteSummary({{0, NoteText(82)}, {1, NoteText(83)}, {4, NoteText(116), false}, {7, NoteText(75)}}, true);
}

} // namespace veltrik
