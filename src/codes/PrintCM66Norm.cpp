#include "codes/PrintCM66Norm.h"

#include <cmath>

#include "codes/CM66Norm.h"
#include "codes/LocalAxisNames.h"

namespace veltrik {

TCM66Norm& TPrintCM66Norm::Cm66() const
{
    return dynamic_cast<TCM66Norm&>(*Norm);
}

bool TPrintCM66Norm::AcceptsNorm() const
{
    return dynamic_cast<const TCM66Norm*>(Norm) != nullptr;
}

void TPrintCM66Norm::PlasticMoment(TSep Move, const std::string& Lead, const std::string& Modulus, double Psi, double Mp)
{
    // psi = 0 is no factor: the plastic modulus itself.
    Quantity(Move, Lead + (Psi != 0 ? "$Gy$n . " : "") + Modulus + " . $Gs$ue$n = ", kCMMoment, std::fabs(Mp));
}

void TPrintCM66Norm::PsiLine(const std::string& Symbol, double Psi)
{
    if (Psi != 0)
        Plain(sNL, Symbol + "= ", Psi);
}

void TPrintCM66Norm::PsiPair(double PsiY, double PsiZ)
{
    if (PsiY == 0 && PsiZ == 0)
        return;
    NewLine();
    if (PsiY != 0) {
        Plain(sNone, "$Gy$u" + Axis(true) + "$n= ", PsiY);
        NewLine();
    }
    if (PsiZ != 0)
        Plain(sC2, "$Gy$u" + Axis(false) + "$n= ", PsiZ);
}

void TPrintCM66Norm::ExponentLine(TSep Move, double n, double Eta, double Zeta)
{
    Plain(Move, "n = ", n);
    Plain(sC1, "$Gh$n = ", Eta);
    Plain(sC3, "$Gz$n = ", Zeta);
}

void TPrintCM66Norm::LateralLines(const TLateralLines& v)
{
    ExponentLine(sBL, v.n, v.Eta, v.Zeta);
    Quantity(sBL, "L$uD$n = ", kCMLength, v.LD);
    Quantity(sC2, "A = ", kCMArea, v.A);
    Quantity(sNL, "I$u" + Axis(false) + "$n = ", kCMInertia, v.Iz);
    Quantity(sC2, "J = ", kCMInertia, v.J);
    Quantity(sNL, "E$ud$n = ", kCMStress, v.Ed);
    Quantity(sC2, "G$ud$n = ", kCMStress, v.Gd);
    Quantity(sNL, "h* = ", kCMLength, v.Hs);
    Plain(sNL, "C$u1$n = ", v.C1);
    Plain(sC2, "C$u2$n = ", v.C2);
    Plain(sNL, "k$uD$n = ", v.kD);
    Quantity(sC2, "M$uD$n = ", kCMMoment, v.MD);
}

bool TPrintCM66Norm::PrintTension()
{
    return AxialNote(true, Cm66().GovTension, 55);
}

bool TPrintCM66Norm::PrintCompression()
{
    return AxialNote(false, Cm66().GovCompression, 55);
}

bool TPrintCM66Norm::PrintShearZ()
{
    // Note 4 shows check 5, the shear force along the web.
    return ShearNote(false, Cm66().GovShearY, "V$up$n = 0.58 . A$up$n . $Gs$ue$n = ");
}

bool TPrintCM66Norm::PrintShearY()
{
    return ShearNote(true, Cm66().GovShearZ, "V$up$n = 0.58 . A$up$n . $Gs$ue$n = ");
}

bool TPrintCM66Norm::Bending(bool AboutY)
{
    // Mp, Z, sigma_e, M, psi
    const auto& g = AboutY ? Cm66().GovBendingY : Cm66().GovBendingZ;
    if (!Start(AboutY ? 2 : 3, NoteTextFormat(AboutY ? 71 : 72, Axis(AboutY)), false, 0, g.Position))
        return true;
    Quantity(sBL, "M= ", kCMMoment, std::fabs(g.V[3]));
    PlasticMoment(sBL, "M$up$n = ", "Z", g.V[4], g.V[0]);
    Quantity(sBL, "$Gs$ue$n= ", kCMStress, g.V[2]);
    Quantity(sNL, "Z= ", kCMModulus, g.V[1]);
    PsiLine("$Gy$n", g.V[4]);
    return true;
}

bool TPrintCM66Norm::BendingAxial(bool AboutY)
{
    // About y: c, Mp, Np, Mu, sigma_e, N, M, psi; about z the web area follows Mu.
    const TCM66Norm& c = Cm66();
    const int check = AboutY ? 9 : 10;
    const uint8_t position = AboutY ? c.GovBendingAxialY.Position : c.GovBendingAxialZ.Position;
    const double* v = AboutY ? c.GovBendingAxialY.V.data() : c.GovBendingAxialZ.V.data();
    const int shift = AboutY ? 0 : 1;
    const double C = v[0], Mp = v[1], Np = v[2], Mu = v[3], fyd = v[4 + shift], N = v[5 + shift], M = v[6 + shift],
                 psi = v[7 + shift];
    if (!Start(check, NoteText(AboutY ? 111 : 112), false, 0, position))
        return true;
    Quantity(sBL, "M = ", kCMMoment, M);
    Quantity(sNL, "N = ", kCMForce, N);
    Quantity(sBL, "M$uu" + Axis(AboutY) + "$n = ", kCMMoment, Mu);
    PlasticMoment(sBL, "M$up$n = ", "Z", psi, Mp);
    PsiLine("$Gy$n", psi);
    Quantity(sNL, "N$up$n= ", kCMForce, Np);
    Quantity(sBL, "$Gs$ue$n = ", kCMStress, fyd);
    if (C != 0)
        Plain(sNL, "c= ", C);
    return true;
}

bool TPrintCM66Norm::BendingAxialShear(bool AboutY)
{
    // c, Np, Vp, Mp, Mu, Mpw (Mpf about z), psi, N, M, V
    const auto& g = AboutY ? Cm66().GovBendingAxialShearY : Cm66().GovBendingAxialShearZ;
    const std::string a = Axis(AboutY), b = Axis(!AboutY);
    const std::string title = AboutY ? NoteTextFormat(61, UpperCase(a)) : NoteTextFormat(70, UpperCase(a));
    if (!Start(AboutY ? 11 : 12, title, false, 0, g.Position))
        return true;
    Quantity(sBL, "M$u" + a + "$n = ", kCMMoment, g.V[8]);
    Quantity(sNL, "N = ", kCMForce, g.V[7]);
    Quantity(sNL, "V$u" + b + "$n = ", kCMForce, g.V[9]);
    Quantity(sBL, "M$uu" + a + "$n = ", kCMMoment, g.V[4]);
    PlasticMoment(sBL, "M$up" + a + "$n = ", "Z", g.V[6], g.V[3]);
    PsiLine("$Gy$n", g.V[6]);
    Quantity(sNL, "N$up$n= ", kCMForce, g.V[1]);
    Quantity(sNL, "V$up" + b + "$n= ", kCMForce, g.V[2]);
    // The plastic moment of the web about y, of the flanges about z.
    Quantity(sNL, AboutY ? "M$upw$n = " : "M$upf$n = ", kCMMoment, std::fabs(g.V[5]));
    if (g.V[0] != 0)
        Plain(sNL, "c= ", g.V[0]);
    return true;
}

bool TPrintCM66Norm::PrintBiaxialBending()
{
    // alpha, beta, c_z, c_y, Mu_y, Mu_z, Np, Mp_y, Mp_z, N, My, Mz, psi_y, psi_z
    const auto& g = Cm66().GovBiaxial;
    const std::string y = Axis(true), z = Axis(false);
    if (!Start(13, NoteText(73), false, 0, g.Position))
        return true;
    const double cy = g.V[3], cz = g.V[2];
    Quantity(sBL, "M$u" + y + "$n = ", kCMMoment, g.V[10]);
    Quantity(sNL, "M$u" + z + "$n = ", kCMMoment, g.V[11]);
    Quantity(sNL, "N = ", kCMForce, g.V[9]);
    Quantity(sBL, "M$uu" + y + "$n = ", kCMMoment, g.V[4]);
    Quantity(sC2, "M$uu" + z + "$n = ", kCMMoment, g.V[5]);
    PlasticMoment(sBL, "M$up" + y + "$n = ", "Z$u" + y + "$n", g.V[12], g.V[7]);
    PsiLine("$Gy$u" + y + "$n", g.V[12]);
    PlasticMoment(sNL, "M$up" + z + "$n = ", "Z$u" + z + "$n", g.V[13], g.V[8]);
    PsiLine("$Gy$u" + z + "$n", g.V[13]);
    Quantity(sNL, "N$up$n= ", kCMForce, g.V[6]);
    if (cy != 0)
        Plain(sBL, "c$u" + y + "$n= ", cy);
    if (cz != 0)
        Plain(cy != 0 ? sC2 : sBL, "c$u" + z + "$n= ", cz);
    Plain(sBL, "$Ga$n = ", g.V[0]);
    Plain(sC2, "$Gb$n = ", g.V[1]);
    Plain(sBL, "(M$u" + y + "$n / M$uu" + y + "$n )$Sa$n + (M$u" + z + "$n / M$uu" + z + "$n )$Sb$n = ",
          Norm->GoverningRatio[13]);
    return true;
}

bool TPrintCM66Norm::FlexuralBuckling(bool AboutY)
{
    // k0, Np, alpha, lambda, i, I, A, N, relative lambda, L_K
    const auto& g = AboutY ? Cm66().GovBucklingY : Cm66().GovBucklingZ;
    const int check = AboutY ? 14 : 15;
    if (!Start(check, NoteText(AboutY ? 77 : 79), false, 78, g.Position))
        return true;
    const std::string a = Axis(AboutY);
    Quantity(sBL, "N= ", kCMForce, g.V[7]);
    Quantity(sBL, "N$up$n = ", kCMForce, g.V[1]);
    Fixed2(sBL, "$Gl*$u" + a + "$n = ", g.V[8]);
    Fixed2(sC2, "$Gl$u" + a + "$n = ", g.V[3]);
    Quantity(sNL, "L$uK" + a + "$n = ", kCMLength, g.V[9]);
    Quantity(sC2, "i$u" + a + "$n = ", kCMLength, g.V[4]);
    Quantity(sNL, "I$u" + a + "$n = ", kCMInertia, g.V[5]);
    Quantity(sC2, "A =", kCMArea, g.V[6]);
    NewLine();
    Fixed2(sC2, "$Ga$n = ", g.V[2]);
    Fixed2(sBL, "k$u0$n = ", g.V[0]);
    return true;
}

bool TPrintCM66Norm::PrintBucklingBendingY()
{
    // k0, Np, Mp_y, Mp_z, n, zeta, h*, eta, C1, C2, M_D, k_D, kf_y, kf_z, psi_y, psi_z, L_D, My, Mz, N, the
    // bar's My at begin, middle and end, E_d, G_d, I_z, J, A
    const auto& g = Cm66().GovBucklingBending;
    const std::string y = Axis(true), z = Axis(false);
    if (!Start(16, NoteText(116), false, 76, g.Position))
        return true;
    Quantity(sBL, "N = ", kCMForce, std::fabs(g.V[19]));
    Quantity(sNL, "M$u" + y + "$n = ", kCMMoment, g.V[17]);
    Quantity(sC2, "M$u" + z + "$n = ", kCMMoment, g.V[18]);
    Quantity(sBL, "N$up$n = ", kCMForce, std::fabs(g.V[1]));
    Quantity(sNL, "M$up" + y + "$n = ", kCMMoment, g.V[2]);
    Quantity(sC2, "M$up" + z + "$n = ", kCMMoment, g.V[3]);
    PsiPair(g.V[14], g.V[15]);
    LateralLines({g.V[4], g.V[7], g.V[5], g.V[16], g.V[27], g.V[25], g.V[26], g.V[23], g.V[24], g.V[6], g.V[8], g.V[9],
                  g.V[11], g.V[10]});
    Fixed2(sBL, "k$u0$n = ", g.V[0]);
    Fixed2(sNL, "k$uf" + y + "$n = ", g.V[12]);
    Fixed2(sC2, "k$uf" + z + "$n = ", g.V[13]);
    return true;
}

bool TPrintCM66Norm::PrintLateralTorsionalBuckling()
{
    // Mp, n, zeta, h*, eta, C1, C2, M_D, k_D, psi, Mu, L_D, My, the bar's My at begin, middle and end, E_d,
    // G_d, I_z, J, A
    const auto& g = Cm66().GovLateralTorsional;
    const std::string y = Axis(true);
    if (!Start(21, NoteText(75), false, 76, g.Position))
        return true;
    Quantity(sBL, "M$u" + y + "$n = ", kCMMoment, g.V[12]);
    Quantity(sBL, "M$up" + y + "$n = ", kCMMoment, g.V[0]);
    if (g.V[9] != 0) {
        Plain(sNL, "$Gy$n= ", g.V[9]);
        NewLine();
    }
    LateralLines({g.V[1], g.V[4], g.V[2], g.V[11], g.V[20], g.V[18], g.V[19], g.V[16], g.V[17], g.V[3], g.V[5], g.V[6],
                  g.V[8], g.V[7]});
    Quantity(sBL, "M$uu$n = ", kCMMoment, g.V[10]);
    return true;
}

bool TPrintCM66Norm::PrintLateralTorsionalBucklingBiaxial()
{
    // Mp_y, n, zeta, h*, eta, C1, psi_y, psi_z, C2, M_D, k_D, Mu_y, Mp_z, alpha, beta, lambda*, My, Mz, N, L_D
    const auto& g = Cm66().GovLateralTorsionalBiaxial;
    const std::string y = Axis(true), z = Axis(false);
    if (!Start(23, NoteTextFormat(118, y, z), false, 76, g.Position))
        return true;
    Quantity(sBL, "N = ", kCMForce, std::fabs(g.V[18]));
    Quantity(sNL, "M$u" + y + "$n = ", kCMMoment, g.V[16]);
    Quantity(sC2, "M$u" + z + "$n = ", kCMMoment, g.V[17]);
    Quantity(sBL, "M$up" + y + "$n = ", kCMMoment, g.V[0]);
    Quantity(sC2, "M$up" + z + "$n = ", kCMMoment, g.V[12]);
    PsiPair(g.V[6], g.V[7]);
    ExponentLine(sNL, g.V[1], g.V[4], g.V[2]);
    Quantity(sBL, "L$uD$n = ", kCMLength, g.V[19]);
    Quantity(sNL, "h* = ", kCMLength, g.V[3]);
    Plain(sNL, "C$u1$n = ", g.V[5]);
    Plain(sC2, "C$u2$n = ", g.V[8]);
    Fixed2(sNL, "$Gl*$n = ", g.V[15]);
    Plain(sNL, "k$uD$n = ", g.V[10]);
    Quantity(sC2, "M$uD$n = ", kCMMoment, g.V[9]);
    Quantity(sBL, "M$uu" + y + "$n = ", kCMMoment, g.V[11]);
    Plain(sBL, "$Ga$n = ", g.V[13]);
    Plain(sC2, "$Gb$n = ", g.V[14]);
    return true;
}

long double TPrintCM66Norm::PrintStrengthSummary()
{
    std::vector<TSummaryRow> rows = FamilyStrengthRows();
    rows.push_back({11, NoteTextFormat(61, UpperCase(Axis(true)))});
    rows.push_back({12, NoteTextFormat(70, UpperCase(Axis(false)))});
    rows.push_back({13, NoteText(73)});
    // The largest ratio is sought over every section check, also those without a row.
    return WriteSummary(rows, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
}

long double TPrintCM66Norm::PrintStabilitySummary()
{
    return WriteSummary(
        {{0, NoteText(82)}, {1, NoteText(83)}, {2, NoteText(134), false}, {7, NoteText(75)}, {9, NoteText(135), false}},
        true);
}

} // namespace veltrik
