#include "codes/PrintCM66BNorm.h"

#include <cmath>
#include <cstdio>

#include "base/UnitTable.h"
#include "codes/CM66BNorm.h"
#include "codes/LocalAxisNames.h"

namespace veltrik {

namespace {

constexpr int kCMPlain = 10000;
constexpr int kCMForce = 10011;
constexpr int kCMMoment = 10013;
constexpr int kCMArea = 10021;
constexpr int kCMLength = 10030;
constexpr int kCMModulus = 10033;
constexpr int kCMInertia = 10035;
constexpr int kCMStress = 10041;

std::string CMAxis(bool Y)
{
    return LocalAxisName(Y ? 1 : 2);
}

} // namespace

TCM66BNorm& TPrintCM66BNorm::Cm66() const
{
    return dynamic_cast<TCM66BNorm&>(*Norm);
}

bool TPrintCM66BNorm::AcceptsNorm() const
{
    return dynamic_cast<const TCM66BNorm*>(Norm) != nullptr;
}

void TPrintCM66BNorm::Marked(TMove Move, const std::string& Text)
{
    switch (Move) {
    case mBL:
        BlankLine();
        break;
    case mNL:
        NewLine();
        break;
    case mC1:
        GoToColumn1();
        break;
    case mC2:
        GoToColumn2();
        break;
    case mC3:
        GoToColumn3();
        break;
    case mNone:
        break;
    }
    char style = 'n';
    size_t at = 0;
    while (at <= Text.size()) {
        const size_t dollar = Text.find('$', at);
        const std::string piece = Text.substr(at, dollar == std::string::npos ? std::string::npos : dollar - at);
        if (!piece.empty()) {
            if (style == 'u')
                WriteSubscript(piece);
            else if (style == 's')
                WriteSuperscript(piece);
            else if (style == 'G')
                WriteGreek(piece);
            else
                WriteText(piece);
        }
        if (dollar == std::string::npos || dollar + 1 >= Text.size())
            break;
        style = Text[dollar + 1];
        at = dollar + 2;
    }
}

void TPrintCM66BNorm::Quantity(TMove Move, const std::string& Text, int Code, double V)
{
    Marked(Move, Text);
    WriteText(FormatQuantity(Code, true, V));
}

void TPrintCM66BNorm::Plain(TMove Move, const std::string& Text, double V)
{
    Marked(Move, Text);
    WriteText(FormatQuantity(kCMPlain, false, V));
}

void TPrintCM66BNorm::Fixed2(TMove Move, const std::string& Text, double V)
{
    Marked(Move, Text);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", V);
    WriteText(buffer);
}

void TPrintCM66BNorm::Percentage(int Check)
{
    GoToColumn(LeftMargin + ValueColumn);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", static_cast<int>(UnitTable[0].Decimals), Norm->GoverningRatio[Check] * 100);
    WriteBold(buffer);
}

void TPrintCM66BNorm::PositionLine(int Check, uint8_t Position)
{
    BlankLine();
    WriteText(NoteText(54) + Norm->PositionCaption(Position, Norm->GoverningCaption[Check]));
}

bool TPrintCM66BNorm::Start(int Check, const std::string& Title, bool TitleAfterTest, int MinusOneText, uint8_t Position)
{
    const double G = Norm->GoverningRatio[Check];
    if (!TitleAfterTest)
        WriteBold(Title);
    if (G == NotComputable) {
        BlankLine();
        WriteText(NoteText(52));
        return false;
    }
    if (TitleAfterTest)
        WriteBold(Title);
    if (MinusOneText != 0 && G == NoSuchCheck) {
        BlankLine();
        WriteText(NoteText(MinusOneText));
        return false;
    }
    Percentage(Check);
    PositionLine(Check, Position);
    return true;
}

bool TPrintCM66BNorm::Axial(bool Tension)
{
    const auto& g = Tension ? Cm66().GovTension : Cm66().GovCompression;
    const int check = Tension ? 0 : 1;
    const double G = Norm->GoverningRatio[check];
    if (G == NotComputable) {
        BlankLine();
        WriteText(NoteText(52));
        return true;
    }
    WriteBold(NoteText(Tension ? 53 : 56));
    const double N = g.V[3];
    if (Tension ? N <= 0 : N >= 0) {
        BlankLine();
        WriteText(NoteText(Tension ? 55 : 58));
        return true;
    }
    Percentage(check);
    PositionLine(check, g.Position);
    Quantity(mBL, "N= ", kCMForce, N);
    Quantity(mBL, "N$up$n= A$ueff$n . $Gs$ue$n = ", kCMForce, g.V[0]);
    Quantity(mBL, "A$ueff$n= ", kCMArea, g.V[1]);
    Quantity(mNL, "$Gs$ue$n = ", kCMStress, g.V[2]);
    return true;
}

bool TPrintCM66BNorm::Bending(bool AboutY)
{
    const auto& g = AboutY ? Cm66().GovBendingY : Cm66().GovBendingZ;
    if (!Start(AboutY ? 2 : 3, NoteTextFormat(AboutY ? 71 : 72, CMAxis(AboutY)), false, 0, g.Position))
        return true;
    Quantity(mBL, "M= ", kCMMoment, std::fabs(g.V[3]));
    Quantity(mBL, "M$up$n = $Gy$n . I/v . $Gs$ue$n = ", kCMMoment, std::fabs(g.V[0]));
    Quantity(mBL, "$Gs$ue$n= ", kCMStress, g.V[2]);
    Quantity(mNL, "I/v = ", kCMModulus, g.V[1]);
    Plain(mNL, "$Gy$n= ", g.V[4]);
    return true;
}

bool TPrintCM66BNorm::Shear(bool OfVy)
{
    // Note 4 shows the check of V_z (check 5), note 5 that of V_y (check 4).
    const auto& g = OfVy ? Cm66().GovShearZ : Cm66().GovShearY;
    const std::string title =
        OfVy ? NoteTextFormat(59, UpperCase(CMAxis(true))) : NoteTextFormat(60, UpperCase(CMAxis(false)));
    if (!Start(OfVy ? 4 : 5, title, true, 0, g.Position))
        return true;
    Quantity(mBL, "V= ", kCMForce, std::fabs(g.V[3]));
    Quantity(mBL, "V$up$n = 1/1.54 . A$up$n . $Gs$ue$n = ", kCMForce, g.V[0]);
    Quantity(mBL, "A$up$n = ", kCMArea, g.V[1]);
    Quantity(mNL, "$Gs$ue$n= ", kCMStress, g.V[2]);
    return true;
}

bool TPrintCM66BNorm::BendingAxial(bool AboutY)
{
    const auto& g = AboutY ? Cm66().GovBendingAxialY : Cm66().GovBendingAxialZ;
    const int check = AboutY ? 9 : 10;
    if (!Start(check, NoteText(AboutY ? 111 : 112), false, 0, g.Position))
        return true;
    Quantity(mBL, "M = ", kCMMoment, g.V[4]);
    Quantity(mNL, "N = ", kCMForce, g.V[3]);
    Quantity(mBL, "M$up$n = $Gy$n . I/v . $Gs$ue$n = ", kCMMoment, std::fabs(g.V[0]));
    Quantity(mNL, "I/v = ", kCMModulus, g.V[6]);
    Plain(mC2, "$Gy$n= ", g.V[5]);
    Quantity(mNL, "N$up$n= A$ueff$n . $Gs$ue$n = ", kCMForce, g.V[1]);
    Quantity(mNL, "A$ueff$n= ", kCMArea, g.V[7]);
    Quantity(mBL, "$Gs$ue$n = ", kCMStress, g.V[2]);
    Plain(mBL, "abs(M) / M$up$n + abs(N) / N$up$n = ", Norm->GoverningRatio[check]);
    return true;
}

bool TPrintCM66BNorm::PrintBiaxialBending()
{
    const auto& g = Cm66().GovBiaxial;
    const std::string y = CMAxis(true), z = CMAxis(false);
    if (!Start(13, NoteText(73), false, 0, g.Position))
        return true;
    Quantity(mBL, "M$u" + y + "$n = ", kCMMoment, g.V[4]);
    Quantity(mNL, "M$u" + z + "$n = ", kCMMoment, g.V[5]);
    Quantity(mNL, "N = ", kCMForce, g.V[3]);
    Quantity(mBL, "M$up" + y + "$n = $Gy$n . (I/v)$u" + y + "$n . $Gs$ue$n = ", kCMMoment, std::fabs(g.V[1]));
    Quantity(mNL, "(I/v)$u" + y + "$n = ", kCMModulus, g.V[8]);
    Plain(mC2, "$Gy$u" + y + "$n= ", g.V[6]);
    Quantity(mNL, "M$up" + z + "$n = $Gy$n . (I/v)$u" + z + "$n . $Gs$ue$n = ", kCMMoment, std::fabs(g.V[2]));
    Quantity(mNL, "(I/v)$u" + z + "$n = ", kCMModulus, g.V[9]);
    Plain(mC2, "$Gy$u" + z + "$n= ", g.V[7]);
    Quantity(mNL, "N$up$n= A$ueff$n . $Gs$ue$n = ", kCMForce, g.V[0]);
    Quantity(mNL, "A$ueff$n= ", kCMArea, g.V[11]);
    Quantity(mBL, "$Gs$ue$n = ", kCMStress, g.V[10]);
    Plain(mBL, "abs(M$u" + y + "$n) / M$up" + y + "$n + abs(M$u" + z + "$n) / M$up" + z + "$n + abs(N) / N$up$n = ",
          Norm->GoverningRatio[13]);
    return true;
}

bool TPrintCM66BNorm::FlexuralBuckling(bool AboutY)
{
    const auto& g = AboutY ? Cm66().GovBucklingY : Cm66().GovBucklingZ;
    const int check = AboutY ? 14 : 15;
    if (!Start(check, NoteText(AboutY ? 77 : 79), false, 78, g.Position))
        return true;
    const std::string axis = CMAxis(AboutY), letter = AboutY ? "y" : "z";
    // K, Np, SigmaK, Sigma, LambdaGeom, Lambda, Lk, i, I, A, N, E, SigmaE
    Quantity(mBL, AboutY ? "N = " : "N= ", kCMForce, g.V[10]);
    Quantity(mBL, "N$up$n = A . $Gs$ue$n = ", kCMForce, g.V[1]);
    Fixed2(mBL, "$Gs$uk$n = $Gp$n² . E / $Gl$u" + letter + "$n² = ", g.V[2]);
    Fixed2(mNL, "$Gs$n = N / A = ", g.V[3]);
    Marked(mBL, "k = (0.5 + 0.65 . $Gs$ue$n / $Gs$uk$n) + $GÖ$n((0.5 + 0.65 . $Gs$ue$n / $Gs$uk$n)² - $Gs$ue$n / "
                "$Gs$uk$n)");
    Fixed2(mNL, "  = ", g.V[0]);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(UnitTable[0].Decimals), Norm->GoverningRatio[check]);
    Marked(mBL, "k . $Gs$n/$Gs$ue$n = ");
    WriteText(buffer);
    Quantity(mBL, "L$uK" + axis + "$n = ", kCMLength, g.V[6]);
    Fixed2(mC2, "$Gl$u" + axis + "$n = ", g.V[5]);
    Quantity(mNL, "I$u" + axis + "$n = ", kCMInertia, g.V[8]);
    Quantity(mC2, "A =", kCMArea, g.V[9]);
    Quantity(mNL, "$Gs$ue$n = ", kCMStress, g.V[12]);
    Quantity(mC2, "E =", kCMStress, g.V[11]);
    return true;
}

bool TPrintCM66BNorm::BucklingBending(bool AboutY)
{
    const auto& g = AboutY ? Cm66().GovBucklingBendingY : Cm66().GovBucklingBendingZ;
    const int check = AboutY ? 16 : 17;
    const std::string axis = CMAxis(AboutY);
    if (!Start(check, NoteTextFormat(AboutY ? 114 : 115, axis), false, 76, g.Position))
        return true;
    // Spare, Lg, My, Mz, N, MEnd1, Mm, MEnd2, E, G, I, It, K1, Kf, SigmaK, Sigma, SigmaF, Np, LambdaGeom,
    // Lambda, Mu, A, SigmaE
    Quantity(mBL, "N = ", kCMForce, std::fabs(g.V[4]));
    Quantity(mC2, "M$u" + axis + "$n = ", kCMMoment, AboutY ? g.V[2] : g.V[3]);
    Quantity(mBL, "N$up$n = A . $Gs$ue$n = ", kCMForce, std::fabs(g.V[17]));
    Quantity(mNL, "A = ", kCMArea, g.V[21]);
    Plain(mBL, std::string("$Gl$u") + (AboutY ? "Y" : "Z") + "$n = ", g.V[19]);
    Plain(mNL, "$Gs$n = ", g.V[15]);
    Plain(mC2, "$Gs$uk$n = ", g.V[14]);
    Plain(mNL, "$Gs$uf$n = ", g.V[16]);
    Plain(mNL, "$GM$uu$n = ", g.V[20]);
    Quantity(mC2, "M$um$n = ", kCMMoment, g.V[6]);
    Fixed2(mNL, "k$u1$n = ", g.V[12]);
    Fixed2(mC2, "k$uf$n = ", g.V[13]);
    Quantity(mBL, "$Gs$ue$n = ", kCMStress, g.V[22]);
    return true;
}

bool TPrintCM66BNorm::PrintBucklingBiaxial()
{
    const TCM66BNorm& c = Cm66();
    const auto& g = c.GovBucklingBiaxial;
    const std::string y = CMAxis(true), z = CMAxis(false);
    if (!Start(18, NoteText(136), false, 78, g.Position))
        return true;
    // K1Y, KfY, K1Z, KfZ, Sigma, SigmaKY, SigmaFY, SigmaKZ, SigmaFZ, LambdaZ, LambdaY, MuY, MuZ, N, My, Mz,
    // MmY, MmZ, Kd, A, SigmaE
    const bool withKd = c.GovBucklingBiaxialWithKd != 0;
    Quantity(mBL, "N = ", kCMForce, std::fabs(g.V[13]));
    Quantity(mC1, "M$u" + y + "$n = ", kCMMoment, g.V[14]);
    Quantity(mC3, "M$u" + z + "$n = ", kCMMoment, g.V[15]);
    Plain(mBL, "$Gs$n = ", g.V[4]);
    Quantity(mC2, "A = ", kCMArea, g.V[19]);
    Plain(mBL, "$Gl$uY$n = ", g.V[10]);
    Plain(mC2, "$Gs$ufY$n = ", g.V[6]);
    Plain(mNL, "$GM$uuY$n = ", g.V[11]);
    Quantity(mC2, "M$umY$n = ", kCMMoment, g.V[16]);
    Fixed2(mNL, "k$u1Y$n = ", g.V[0]);
    Fixed2(mC2, "k$ufY$n = ", g.V[1]);
    Plain(mBL, "$Gl$uZ$n = ", g.V[9]);
    Plain(mC2, "$Gs$ufZ$n = ", g.V[8]);
    Plain(mNL, "$GM$uuZ$n = ", g.V[12]);
    Quantity(mC2, "M$umZ$n = ", kCMMoment, g.V[17]);
    Fixed2(mNL, "k$u1Z$n = ", g.V[2]);
    Fixed2(mC2, "k$ufZ$n = ", g.V[3]);
    if (withKd)
        Fixed2(mBL, "k$ud$n = ", g.V[18]);
    Quantity(mBL, "$Gs$ue$n = ", kCMStress, g.V[20]);
    const std::string k1 = g.V[0] > g.V[2] ? "1Y" : "1Z";
    Plain(mBL, "(k$u" + k1 + "$n . $Gs$n + k$ufY$n . " + (withKd ? "k$ud$n . " : "") +
                   "$Gs$ufY$n + k$ufZ$n . $Gs$ufZ$n) / $Gs$ue$n = ",
          Norm->GoverningRatio[18]);
    return true;
}

bool TPrintCM66BNorm::PrintLateralTorsionalBuckling()
{
    const auto& g = Cm66().GovLateralTorsional;
    const std::string y = CMAxis(true), z = CMAxis(false);
    const double G = Norm->GoverningRatio[21];
    WriteBold(NoteText(75));
    if (G == NotComputable) {
        BlankLine();
        WriteText(NoteText(52));
        return true;
    }
    const bool noRisk = G == NoSuchCheck;
    if (!noRisk) {
        Percentage(21);
        PositionLine(21, g.Position);
    }
    // C, D, B, L, H, J, Iy, Iz, Lambda0, SigmaD, SigmaK, SigmaF, K0, Kd, Psi, M, E, G, SigmaE
    const double psi = g.V[14];
    Quantity(mBL, "l = ", kCMLength, g.V[3]);
    Quantity(mC2, "h = ", kCMLength, g.V[4]);
    Quantity(mNL, "I$u" + y + "$n = ", kCMInertia, g.V[6]);
    Quantity(mC1, "I$u" + z + "$n = ", kCMInertia, g.V[7]);
    Quantity(mC3, "J = ", kCMInertia, g.V[5]);
    Plain(mBL, "B = ", g.V[2]);
    Plain(mC1, "C = ", g.V[0]);
    Plain(mC3, "D = ", g.V[1]);
    Quantity(mBL, "$Gs$ud$n = ", kCMStress, g.V[9]);
    Quantity(mC2, "$Gs$uf$n = ", kCMStress, g.V[11]);
    Quantity(mNL, "$Gs$ue$n = ", kCMStress, g.V[18]);
    if (psi != 0)
        Plain(mC2, "$Gy$n= ", psi);
    Marked(mBL, std::string("$Gs$ud$n") + (noRisk ? " > " : " < ") + (psi != 0 ? "$Gy$n . " : "") + "$Gs$ue");
    if (noRisk) {
        BlankLine();
        WriteText(NoteText(76));
        return true;
    }
    Plain(mBL, "$Gl$u0$n = ", g.V[8]);
    Plain(mC2, "$Gs$uk$n = ", g.V[10]);
    Fixed2(mNL, "k$u0$n = ", g.V[12]);
    Fixed2(mC2, "k$ud$n = ", g.V[13]);
    Plain(mBL, "k$ud$n . $Gs$uf$n / $Gs$ue$n = ", G);
    return true;
}

long double TPrintCM66BNorm::PrintStrengthSummary()
{
    const std::string Y = UpperCase(CMAxis(true)), Z = UpperCase(CMAxis(false));
    return WriteSummary({{0, NoteText(53)},
                         {1, NoteText(56)},
                         {2, NoteTextFormat(98, Y)},
                         {3, NoteTextFormat(99, Z)},
                         {5, NoteTextFormat(100, Z)},
                         {4, NoteTextFormat(101, Y)},
                         {9, NoteText(132), false},
                         {10, NoteText(133), false},
                         {13, NoteText(73)}},
                        false);
}

long double TPrintCM66BNorm::PrintStabilitySummary()
{
    return WriteSummary({{0, NoteText(82)},
                         {1, NoteText(83)},
                         {2, NoteTextFormat(93, CMAxis(true))},
                         {3, NoteTextFormat(94, CMAxis(false))},
                         {4, NoteText(136)},
                         {7, NoteText(75)}},
                        true);
}

} // namespace veltrik
