#include "codes/PrintCM66BNorm.h"

#include <cmath>
#include <cstdio>

#include "base/UnitTable.h"
#include "codes/CM66BNorm.h"
#include "codes/LocalAxisNames.h"

namespace veltrik {

TCM66BNorm& TPrintCM66BNorm::Cm66() const
{
    return dynamic_cast<TCM66BNorm&>(*Norm);
}

bool TPrintCM66BNorm::AcceptsNorm() const
{
    return dynamic_cast<const TCM66BNorm*>(Norm) != nullptr;
}

bool TPrintCM66BNorm::Axial(bool Tension)
{
    return AxialNote(Tension, Tension ? Cm66().GovTension : Cm66().GovCompression, Tension ? 55 : 58);
}

bool TPrintCM66BNorm::Bending(bool AboutY)
{
    const auto& g = AboutY ? Cm66().GovBendingY : Cm66().GovBendingZ;
    if (!Start(AboutY ? 2 : 3, NoteTextFormat(AboutY ? 71 : 72, Axis(AboutY)), false, 0, g.Position))
        return true;
    Quantity(sBL, "M= ", kCMMoment, std::fabs(g.V[3]));
    Quantity(sBL, "M$up$n = $Gy$n . I/v . $Gs$ue$n = ", kCMMoment, std::fabs(g.V[0]));
    Quantity(sBL, "$Gs$ue$n= ", kCMStress, g.V[2]);
    Quantity(sNL, "I/v = ", kCMModulus, g.V[1]);
    Plain(sNL, "$Gy$n= ", g.V[4]);
    return true;
}

bool TPrintCM66BNorm::Shear(bool OfVy)
{
    // Note 4 shows the check of V_z (check 5), note 5 that of V_y (check 4).
    return ShearNote(OfVy, OfVy ? Cm66().GovShearZ : Cm66().GovShearY, "V$up$n = 1/1.54 . A$up$n . $Gs$ue$n = ");
}

bool TPrintCM66BNorm::BendingAxial(bool AboutY)
{
    const auto& g = AboutY ? Cm66().GovBendingAxialY : Cm66().GovBendingAxialZ;
    const int check = AboutY ? 9 : 10;
    if (!Start(check, NoteText(AboutY ? 111 : 112), false, 0, g.Position))
        return true;
    Quantity(sBL, "M = ", kCMMoment, g.V[4]);
    Quantity(sNL, "N = ", kCMForce, g.V[3]);
    Quantity(sBL, "M$up$n = $Gy$n . I/v . $Gs$ue$n = ", kCMMoment, std::fabs(g.V[0]));
    Quantity(sNL, "I/v = ", kCMModulus, g.V[6]);
    Plain(sC2, "$Gy$n= ", g.V[5]);
    Quantity(sNL, "N$up$n= A$ueff$n . $Gs$ue$n = ", kCMForce, g.V[1]);
    Quantity(sNL, "A$ueff$n= ", kCMArea, g.V[7]);
    Quantity(sBL, "$Gs$ue$n = ", kCMStress, g.V[2]);
    Plain(sBL, "abs(M) / M$up$n + abs(N) / N$up$n = ", Norm->GoverningRatio[check]);
    return true;
}

bool TPrintCM66BNorm::PrintBiaxialBending()
{
    const auto& g = Cm66().GovBiaxial;
    const std::string y = Axis(true), z = Axis(false);
    if (!Start(13, NoteText(73), false, 0, g.Position))
        return true;
    Quantity(sBL, "M$u" + y + "$n = ", kCMMoment, g.V[4]);
    Quantity(sNL, "M$u" + z + "$n = ", kCMMoment, g.V[5]);
    Quantity(sNL, "N = ", kCMForce, g.V[3]);
    Quantity(sBL, "M$up" + y + "$n = $Gy$n . (I/v)$u" + y + "$n . $Gs$ue$n = ", kCMMoment, std::fabs(g.V[1]));
    Quantity(sNL, "(I/v)$u" + y + "$n = ", kCMModulus, g.V[8]);
    Plain(sC2, "$Gy$u" + y + "$n= ", g.V[6]);
    Quantity(sNL, "M$up" + z + "$n = $Gy$n . (I/v)$u" + z + "$n . $Gs$ue$n = ", kCMMoment, std::fabs(g.V[2]));
    Quantity(sNL, "(I/v)$u" + z + "$n = ", kCMModulus, g.V[9]);
    Plain(sC2, "$Gy$u" + z + "$n= ", g.V[7]);
    Quantity(sNL, "N$up$n= A$ueff$n . $Gs$ue$n = ", kCMForce, g.V[0]);
    Quantity(sNL, "A$ueff$n= ", kCMArea, g.V[11]);
    Quantity(sBL, "$Gs$ue$n = ", kCMStress, g.V[10]);
    Plain(sBL, "abs(M$u" + y + "$n) / M$up" + y + "$n + abs(M$u" + z + "$n) / M$up" + z + "$n + abs(N) / N$up$n = ",
          Norm->GoverningRatio[13]);
    return true;
}

bool TPrintCM66BNorm::FlexuralBuckling(bool AboutY)
{
    const auto& g = AboutY ? Cm66().GovBucklingY : Cm66().GovBucklingZ;
    const int check = AboutY ? 14 : 15;
    if (!Start(check, NoteText(AboutY ? 77 : 79), false, 78, g.Position))
        return true;
    const std::string axis = Axis(AboutY), letter = AboutY ? "y" : "z";
    // K, Np, SigmaK, Sigma, LambdaGeom, Lambda, Lk, i, I, A, N, E, SigmaE
    Quantity(sBL, AboutY ? "N = " : "N= ", kCMForce, g.V[10]);
    Quantity(sBL, "N$up$n = A . $Gs$ue$n = ", kCMForce, g.V[1]);
    Fixed2(sBL, "$Gs$uk$n = $Gp$n² . E / $Gl$u" + letter + "$n² = ", g.V[2]);
    Fixed2(sNL, "$Gs$n = N / A = ", g.V[3]);
    Marked(sBL, "k = (0.5 + 0.65 . $Gs$ue$n / $Gs$uk$n) + $GÖ$n((0.5 + 0.65 . $Gs$ue$n / $Gs$uk$n)² - $Gs$ue$n / "
                "$Gs$uk$n)");
    Fixed2(sNL, "  = ", g.V[0]);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(UnitTable[0].Decimals), Norm->GoverningRatio[check]);
    Marked(sBL, "k . $Gs$n/$Gs$ue$n = ");
    WriteText(buffer);
    Quantity(sBL, "L$uK" + axis + "$n = ", kCMLength, g.V[6]);
    Fixed2(sC2, "$Gl$u" + axis + "$n = ", g.V[5]);
    Quantity(sNL, "I$u" + axis + "$n = ", kCMInertia, g.V[8]);
    Quantity(sC2, "A =", kCMArea, g.V[9]);
    Quantity(sNL, "$Gs$ue$n = ", kCMStress, g.V[12]);
    Quantity(sC2, "E =", kCMStress, g.V[11]);
    return true;
}

bool TPrintCM66BNorm::BucklingBending(bool AboutY)
{
    const auto& g = AboutY ? Cm66().GovBucklingBendingY : Cm66().GovBucklingBendingZ;
    const int check = AboutY ? 16 : 17;
    const std::string axis = Axis(AboutY);
    if (!Start(check, NoteTextFormat(AboutY ? 114 : 115, axis), false, 76, g.Position))
        return true;
    // Spare, Lg, My, Mz, N, MEnd1, Mm, MEnd2, E, G, I, It, K1, Kf, SigmaK, Sigma, SigmaF, Np, LambdaGeom,
    // Lambda, Mu, A, SigmaE
    Quantity(sBL, "N = ", kCMForce, std::fabs(g.V[4]));
    Quantity(sC2, "M$u" + axis + "$n = ", kCMMoment, AboutY ? g.V[2] : g.V[3]);
    Quantity(sBL, "N$up$n = A . $Gs$ue$n = ", kCMForce, std::fabs(g.V[17]));
    Quantity(sNL, "A = ", kCMArea, g.V[21]);
    Plain(sBL, std::string("$Gl$u") + (AboutY ? "Y" : "Z") + "$n = ", g.V[19]);
    Plain(sNL, "$Gs$n = ", g.V[15]);
    Plain(sC2, "$Gs$uk$n = ", g.V[14]);
    Plain(sNL, "$Gs$uf$n = ", g.V[16]);
    Plain(sNL, "$GM$uu$n = ", g.V[20]);
    Quantity(sC2, "M$um$n = ", kCMMoment, g.V[6]);
    Fixed2(sNL, "k$u1$n = ", g.V[12]);
    Fixed2(sC2, "k$uf$n = ", g.V[13]);
    Quantity(sBL, "$Gs$ue$n = ", kCMStress, g.V[22]);
    return true;
}

bool TPrintCM66BNorm::PrintBucklingBiaxial()
{
    const TCM66BNorm& c = Cm66();
    const auto& g = c.GovBucklingBiaxial;
    const std::string y = Axis(true), z = Axis(false);
    if (!Start(18, NoteText(136), false, 78, g.Position))
        return true;
    // K1Y, KfY, K1Z, KfZ, Sigma, SigmaKY, SigmaFY, SigmaKZ, SigmaFZ, LambdaZ, LambdaY, MuY, MuZ, N, My, Mz,
    // MmY, MmZ, Kd, A, SigmaE
    const bool withKd = c.GovBucklingBiaxialWithKd != 0;
    Quantity(sBL, "N = ", kCMForce, std::fabs(g.V[13]));
    Quantity(sC1, "M$u" + y + "$n = ", kCMMoment, g.V[14]);
    Quantity(sC3, "M$u" + z + "$n = ", kCMMoment, g.V[15]);
    Plain(sBL, "$Gs$n = ", g.V[4]);
    Quantity(sC2, "A = ", kCMArea, g.V[19]);
    Plain(sBL, "$Gl$uY$n = ", g.V[10]);
    Plain(sC2, "$Gs$ufY$n = ", g.V[6]);
    Plain(sNL, "$GM$uuY$n = ", g.V[11]);
    Quantity(sC2, "M$umY$n = ", kCMMoment, g.V[16]);
    Fixed2(sNL, "k$u1Y$n = ", g.V[0]);
    Fixed2(sC2, "k$ufY$n = ", g.V[1]);
    Plain(sBL, "$Gl$uZ$n = ", g.V[9]);
    Plain(sC2, "$Gs$ufZ$n = ", g.V[8]);
    Plain(sNL, "$GM$uuZ$n = ", g.V[12]);
    Quantity(sC2, "M$umZ$n = ", kCMMoment, g.V[17]);
    Fixed2(sNL, "k$u1Z$n = ", g.V[2]);
    Fixed2(sC2, "k$ufZ$n = ", g.V[3]);
    if (withKd)
        Fixed2(sBL, "k$ud$n = ", g.V[18]);
    Quantity(sBL, "$Gs$ue$n = ", kCMStress, g.V[20]);
    const std::string k1 = g.V[0] > g.V[2] ? "1Y" : "1Z";
    Plain(sBL, "(k$u" + k1 + "$n . $Gs$n + k$ufY$n . " + (withKd ? "k$ud$n . " : "") +
                   "$Gs$ufY$n + k$ufZ$n . $Gs$ufZ$n) / $Gs$ue$n = ",
          Norm->GoverningRatio[18]);
    return true;
}

bool TPrintCM66BNorm::PrintLateralTorsionalBuckling()
{
    const auto& g = Cm66().GovLateralTorsional;
    const std::string y = Axis(true), z = Axis(false);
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
    Quantity(sBL, "l = ", kCMLength, g.V[3]);
    Quantity(sC2, "h = ", kCMLength, g.V[4]);
    Quantity(sNL, "I$u" + y + "$n = ", kCMInertia, g.V[6]);
    Quantity(sC1, "I$u" + z + "$n = ", kCMInertia, g.V[7]);
    Quantity(sC3, "J = ", kCMInertia, g.V[5]);
    Plain(sBL, "B = ", g.V[2]);
    Plain(sC1, "C = ", g.V[0]);
    Plain(sC3, "D = ", g.V[1]);
    Quantity(sBL, "$Gs$ud$n = ", kCMStress, g.V[9]);
    Quantity(sC2, "$Gs$uf$n = ", kCMStress, g.V[11]);
    Quantity(sNL, "$Gs$ue$n = ", kCMStress, g.V[18]);
    if (psi != 0)
        Plain(sC2, "$Gy$n= ", psi);
    Marked(sBL, std::string("$Gs$ud$n") + (noRisk ? " > " : " < ") + (psi != 0 ? "$Gy$n . " : "") + "$Gs$ue");
    if (noRisk) {
        BlankLine();
        WriteText(NoteText(76));
        return true;
    }
    Plain(sBL, "$Gl$u0$n = ", g.V[8]);
    Plain(sC2, "$Gs$uk$n = ", g.V[10]);
    Fixed2(sNL, "k$u0$n = ", g.V[12]);
    Fixed2(sC2, "k$ud$n = ", g.V[13]);
    Plain(sBL, "k$ud$n . $Gs$uf$n / $Gs$ue$n = ", G);
    return true;
}

long double TPrintCM66BNorm::PrintStrengthSummary()
{
    std::vector<TSummaryRow> rows = FamilyStrengthRows();
    rows.push_back({13, NoteText(73)});
    return WriteSummary(rows, false);
}

long double TPrintCM66BNorm::PrintStabilitySummary()
{
    return WriteSummary({{0, NoteText(82)},
                         {1, NoteText(83)},
                         {2, NoteTextFormat(93, Axis(true))},
                         {3, NoteTextFormat(94, Axis(false))},
                         {4, NoteText(136)},
                         {7, NoteText(75)}},
                        true);
}

} // namespace veltrik
