#include "codes/PrintDINNorm.h"

#include <cmath>
#include <cstdio>

#include "base/UnitTable.h"
#include "codes/DINNorm.h"
#include "codes/LocalAxisNames.h"

namespace veltrik {

using namespace dinv;

namespace {

constexpr int kDINPlain = 10000;
constexpr int kDINForce = 10011;
constexpr int kDINMoment = 10013;
constexpr int kDINArea = 10021;
constexpr int kDINSize = 10030;
constexpr int kDINModulus = 10033;
constexpr int kDINStress = 10041;
const double kDINSqrt3 = std::sqrt(3.0);

std::string DINAxis(int Axis)
{
    return LocalAxisName(Axis);
}

// The axis marks of a formula: {x} {y} {z} the local axis names, {Y} {Z} the same in capitals; {a} and {A}
// the bending axis of a note about one axis, {b} the other one.
std::string DINExpand(std::string Text, const std::string& a = {}, const std::string& b = {})
{
    const std::pair<const char*, std::string> marks[] = {
        {"{x}", DINAxis(0)}, {"{y}", DINAxis(1)}, {"{z}", DINAxis(2)}, {"{Y}", UpperCase(DINAxis(1))},
        {"{Z}", UpperCase(DINAxis(2))}, {"{a}", a}, {"{A}", UpperCase(a)}, {"{b}", b}};
    for (const auto& [mark, value] : marks)
        for (size_t at = Text.find(mark); at != std::string::npos; at = Text.find(mark, at + value.size()))
            Text.replace(at, 3, value);
    return Text;
}

} // namespace

TDINNorm& TPrintDINNorm::Din() const
{
    return dynamic_cast<TDINNorm&>(*Norm);
}

bool TPrintDINNorm::AcceptsNorm() const
{
    return dynamic_cast<const TDINNorm*>(Norm) != nullptr;
}

void TPrintDINNorm::F(TSep Sep, const std::string& Markup)
{
    Separator(Sep);
    WriteFormula(false, DINExpand(Markup), false);
}

void TPrintDINNorm::Q(int Code, double V)
{
    WriteText(FormatQuantity(Code, true, V));
}

void TPrintDINNorm::Bare(double V)
{
    WriteText(FormatQuantity(kDINPlain, false, V));
}

void TPrintDINNorm::Fixed(const char* Pattern, double V)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, Pattern, V);
    WriteText(std::string(" = ") + buffer);
}

void TPrintDINNorm::Percentage(int Check)
{
    GoToColumn(LeftMargin + ValueColumn);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", static_cast<int>(UnitTable[0].Decimals),
                  Norm->GoverningRatio[Check] * 100);
    WriteBold(buffer);
}

void TPrintDINNorm::Heading(const TDINGoverning& G)
{
    NewLine();
    WriteText(NoteText(G.Flag[0] ? 107 : G.Flag[1] ? 108 : 107));
    BlankLine();
}

bool TPrintDINNorm::Start(int Check, const std::string& Title, int MinusOneText, bool WithHeading, int Record)
{
    WriteBold(Title);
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
    const TDINGoverning& g = Din().Gov[Record];
    if (Check == 0 && !(g.V[tN] > 0)) {
        BlankLine();
        WriteText(NoteText(55));
        return false;
    }
    if (Check == 1 && !(g.V[cN] < 0)) {
        BlankLine();
        WriteText(NoteText(58));
        return false;
    }
    Percentage(Check);
    BlankLine();
    WriteText((Check == 0 ? NoteText(54) : std::string()) + Norm->GoverningPositionCaption(Check, g.Position));
    if (WithHeading)
        Heading(g);
    return true;
}

std::string TPrintDINNorm::AxialResistance(int Class) const
{
    return Class <= 3 ? "A . f$uy,d$n" : "A' . f$uy,d$n";
}

std::string TPrintDINNorm::BendingResistance(int Class, const std::string& Axis) const
{
    if (Class <= 2)
        return "$Ga$n$upl," + Axis + "$n . W$u" + Axis + "$n . f$uy,d$n";
    if (Class == 3)
        return "W$u" + Axis + "$n . f$uy,d$n";
    return "W' $u" + Axis + "$n . f$uy,d$n";
}

void TPrintDINNorm::Ratio(int Check, const char* Pattern)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, Pattern, Norm->GoverningRatio[Check]);
    WriteText(buffer);
}

// ---- simple section checks ----

bool TPrintDINNorm::PrintTension()
{
    if (!Start(0, NoteText(53), 0, false, dinTension))
        return true;
    const auto& g = Din().Gov[dinTension];
    F(sBL, "N = ");
    Q(kDINForce, g.V[tN]);
    F(sBL, "N$uR,d$n = f$uy,d$n . A = ");
    Q(kDINForce, g.V[tNpld]);
    F(sBL, "A = ");
    Q(kDINArea, g.V[tArea]);
    return true;
}

bool TPrintDINNorm::PrintCompression()
{
    if (!Start(1, NoteText(56), 0, false, dinCompression))
        return true;
    const auto& g = Din().Gov[dinCompression];
    const std::string a = g.Flag[0] == 4 ? "A'" : "A";
    F(sBL, "N = ");
    Q(kDINForce, g.V[cN]);
    F(sBL, "N$uR,d$n = f$uy,d$n . " + a + " = ");
    Q(kDINForce, g.V[cNpld]);
    F(sBL, a + " = ");
    Q(kDINArea, g.V[cArea]);
    return true;
}

bool TPrintDINNorm::Bending(bool Y)
{
    const int check = Y ? 2 : 3;
    const int record = Y ? dinBendingY : dinBendingZ;
    const std::string a = DINAxis(Y ? 1 : 2);
    if (!Start(check, NoteTextFormat(Y ? 71 : 72, a), 0, true, record))
        return true;
    const auto& g = Din().Gov[record];
    const double m = Y ? g.V[byMy] : g.V[bzMz];
    const double modulus = Y ? g.V[byModulus] : g.V[bzModulus];
    const double stress = Y ? g.V[byStress] : g.V[bzStress];
    const double fyd = Y ? g.V[byFyd] : g.V[bzFyd];
    // Slot 2 names no axis in the first line of its elastic and effective blocks.
    const std::string first = Y ? "M = " : "M$u" + a + "$n = ";
    if (g.Flag[0]) {
        F(sNone, first);
        Q(kDINMoment, m);
        F(sBL, "W$u" + a + "$n = ");
        Q(kDINModulus, modulus);
        F(sBL, "$Gs$n$u{x}$n = ");
        Q(kDINStress, stress);
        F(sNL, "$Gs$n$uR,d$n = f$uy,d$n = ");
        Q(kDINStress, fyd);
    } else if (g.Flag[1]) {
        F(sNone, "M$u" + a + "$n = ");
        Q(kDINMoment, std::fabs(m));
        F(sBL, "M$uR," + a + ",d$n = M$upl," + a + ",d$n = W$upl," + a + ",d$n . f$uy,d$n = ");
        Q(kDINMoment, Y ? g.V[byMpld] : g.V[bzMpld]);
        F(sBL, "W$u" + a + "$n = ");
        Q(kDINModulus, modulus);
        F(sNL, "$Ga$n$upl," + a + "$n = ");
        Bare(Y ? g.V[byAlphaPl] : g.V[bzAlphaPl]);
        F(sNL, "f$uy,d$n = ");
        Q(kDINStress, fyd);
    } else {
        F(sNone, first);
        Q(kDINMoment, m);
        F(sNL, "N = ");
        Q(kDINForce, Y ? g.V[byAxialForce] : g.V[bzAxialForce]);
        F(sC2, "e = ");
        Q(kDINSize, Y ? g.V[byShift] : g.V[bzShift]);
        F(sBL, "W' $u" + a + "$n = ");
        Q(kDINModulus, modulus);
        F(sBL, "$Gs$n$u{x}$n = ");
        Q(kDINStress, stress);
        F(sNL, "$Gs$n$uR,d$n = f$uy,d$n = ");
        Q(kDINStress, fyd);
    }
    return true;
}

bool TPrintDINNorm::Shear(bool Y)
{
    // Print slot 5 (along y) shows check 4, print slot 4 (along z) check 5.
    const int check = Y ? 4 : 5;
    const int record = Y ? dinShearY : dinShearZ;
    const std::string a = DINAxis(Y ? 1 : 2);
    if (!Start(check, NoteTextFormat(Y ? 59 : 60, UpperCase(a)), 0, true, record))
        return true;
    const TDINNorm& c = Din();
    const auto& g = c.Gov[record];
    const double limit = g.V[sFyd] / kDINSqrt3;
    F(sNone, "V$u" + a + "$n = ");
    Q(kDINForce, std::fabs(g.V[sV]));
    const std::string tauRd = "$Gt$n$uR,d$n = f$uy,d$n / $GÖ3$n = ";
    if (g.Flag[0]) {
        F(sBL, "$Gt$n = V$u" + a + "$n / A$uel" + a + "$n = ");
        Q(kDINStress, std::fabs(g.V[sStress]));
        F(sNL, "A$uel" + a + "$n = ");
        Q(kDINArea, Y ? c.AvyShape : c.AvzShape);
        F(sNL, tauRd);
        Q(kDINStress, limit);
    } else if (g.Flag[1]) {
        F(sBL, tauRd);
        Q(kDINStress, limit);
        F(sBL, "V$upl," + a + ",d$n = A$upl" + a + "$n . $Gt$n$uR,d$n = ");
        Q(kDINForce, std::fabs(g.V[sVpld]));
        F(sNL, "A$upl" + a + "$n = ");
        Q(kDINArea, Y ? c.Avy : c.Avz);
    } else {
        F(sBL, "$Gt$n = V$u" + a + "$n / A' $uef" + a + "$n = ");
        Q(kDINStress, std::fabs(g.V[sStress]));
        F(sNL, "A' $uef" + a + "$n = ");
        Q(kDINArea, Y ? c.AvyEff : c.AvzEff);
        F(sNL, tauRd);
        Q(kDINStress, limit);
    }
    return true;
}

// ---- combined section checks ----

bool TPrintDINNorm::AxialBending(bool Y)
{
    const int check = Y ? 9 : 10;
    const int record = Y ? dinAxialBendingY : dinAxialBendingZ;
    const std::string a = DINAxis(Y ? 1 : 2);
    if (!Start(check, NoteText(Y ? 111 : 112), 0, true, record))
        return true;
    const auto& g = Din().Gov[record];
    if (g.Flag[1]) {
        F(sNone, "M = ");
        Q(kDINMoment, g.V[abM]);
        F(sNL, "N = ");
        Q(kDINForce, g.V[abN]);
        F(sBL, "M$upl," + a + ",d$n = W$upl," + a + ",d$n . f$uy,d$n = ");
        Q(kDINMoment, g.V[abMpld]);
        F(sNL, "N$upl,d$n = f$uy,d$n . A = ");
        Q(kDINForce, g.V[abNpld]);
        const double limit = Y ? 0.1 : 0.3;
        const std::string l = Y ? "0.1" : "0.3";
        const bool low = !(std::fabs(g.V[abN]) / g.V[abNpld] > limit);
        F(sBL, low ? "N / N$upl,d$n <= " + l : l + " < N / N$upl,d");
        if (low)
            F(sBL, "M / M$upl," + a + ",d$n = ");
        else if (Y)
            F(sBL, "0.9 . M / M$upl," + a + ",d$n + N / N$upl,d$n = ");
        else
            F(sBL, "0.91 . M / M$upl," + a + ",d$n + (N / N$upl,d$n)² = ");
        Bare(Norm->GoverningRatio[check]);
        return true;
    }
    const bool elastic = g.Flag[0] != 0;
    F(sNone, "M = ");
    Q(kDINMoment, g.V[abM]);
    // About y the effective block shows the shift, about z the elastic one.
    if (Y != elastic) {
        F(sC2, "e = ");
        Q(kDINSize, g.V[abShift]);
    }
    F(sNL, "N = ");
    Q(kDINForce, g.V[abN]);
    const bool primed = !elastic;
    F(sBL, "$Gs$n$u{x}$n =  N/A" + std::string(primed ? "'" : "") + " + M$u" + a + "$n/ W" + (primed ? "' " : "") +
               "$u" + a + "$n = ");
    Q(kDINStress, g.V[abStress]);
    F(sBL, "$Gs$n$uR,d$n = f$uy,d$n = ");
    Q(kDINStress, g.V[abFyd]);
    return true;
}

bool TPrintDINNorm::Combined(bool Y)
{
    const int check = Y ? 11 : 12;
    const int record = Y ? dinCombinedY : dinCombinedZ;
    const std::string a = DINAxis(Y ? 1 : 2), b = DINAxis(Y ? 2 : 1);
    if (!Start(check, NoteTextFormat(Y ? 109 : 110, b), 0, true, record))
        return true;
    const auto& g = Din().Gov[record];
    const double M = Y ? g.V[cyMy] : g.V[czMz], N = Y ? g.V[cyN] : g.V[czN], V = Y ? g.V[cyVz] : g.V[czVy];
    const double Mpld = Y ? g.V[cyMpld] : g.V[czMpld], Npld = Y ? g.V[cyNpld] : g.V[czNpld];
    const double Vpld = Y ? g.V[cyVpld] : g.V[czVpld];
    if (g.Flag[1]) {
        F(sNone, "M = ");
        Q(kDINMoment, M);
        F(sNL, "N = ");
        Q(kDINForce, N);
        F(sNL, "V = ");
        Q(kDINForce, V);
        F(sBL, "M$upl," + a + ",d$n = W$upl," + a + ",d$n . f$uy,d$n = ");
        Q(kDINMoment, Mpld);
        F(sNL, "N$upl,d$n = f$uy,d$n . A = ");
        Q(kDINForce, Npld);
        F(sNL, "V$upl," + b + ",d$n = f$uy,d$n . A$upl," + b + "$n / $GÖ3$n = ");
        Q(kDINForce, Vpld);
        const double n = std::fabs(N) / Npld, v = std::fabs(V) / Vpld;
        const std::string nl = Y ? "0.1" : "0.3", vl = Y ? "0.33" : "0.25";
        const bool highN = n > (Y ? 0.1 : 0.3), highV = v > (Y ? 0.33 : 0.25);
        const std::string mSub = "$upl," + a + ",d$n", vSub = "$upl," + b + ",d$n", nSub = "$upl,d$n";
        F(sBL, highN ? nl + " < N / N" + nSub : "N / N" + nSub + " <= " + nl);
        F(sC2, highV ? vl + " < V / V" + vSub : "V / V" + vSub + " <= " + vl);
        std::string criterion;
        if (Y) {
            if (!highN && !highV)
                criterion = "M / M" + mSub + " = ";
            else if (!highN)
                criterion = "0.88 . M / M" + mSub + " + 0.37 . V / V" + vSub + " = ";
            else if (!highV)
                criterion = "0.9 . M / M" + mSub + " + N / N" + nSub + " = ";
            else
                criterion = "0.8 . M / M" + mSub + " + 0.89 . N / N" + nSub + " + 0.33 . V / V" + vSub + " = ";
        } else {
            if (!highN && !highV)
                criterion = "M / M" + mSub + " = ";
            else if (!highN)
                criterion = "0.95 . M / M" + mSub + " + 0.82 . (V / V" + vSub + ")² = ";
            else if (!highV)
                criterion = "0.91 . M / M" + mSub + " + (N / N" + nSub + ")² = ";
            else
                criterion = "0.87 . M / M" + mSub + " + 0.95 . (N / N" + nSub + ")² + 0.75 . (V / V" + vSub + ")² = ";
        }
        F(sBL, criterion);
        Bare(Norm->GoverningRatio[check]);
        return true;
    }
    F(sNone, Y ? "M$u" + a + "$n = " : "M = ");
    Q(kDINMoment, M);
    if (!g.Flag[0]) {
        F(sC2, "e = ");
        Q(kDINSize, Y ? g.V[cyShift] : g.V[czShift]);
    }
    F(sNL, "N = ");
    Q(kDINForce, N);
    F(sNL, Y ? "V$u" + b + "$n = " : "V = ");
    Q(kDINForce, V);
    F(sBL, "$Gs$n$uv$n = ");
    Q(kDINStress, Y ? g.V[cyStress] : g.V[czStress]);
    WriteText("  (EC3)");
    F(sBL, "$Gs$n$uR,d$n = f$uy,d$n = ");
    Q(kDINStress, Y ? g.V[cyFyd] : g.V[czFyd]);
    return true;
}

bool TPrintDINNorm::PrintBiaxialBending()
{
    if (!Start(13, NoteTextFormat(113, DINAxis(1), DINAxis(2)), 0, true, dinBiaxial))
        return true;
    const TDINNorm& c = Din();
    const auto& g = c.Gov[dinBiaxial];
    const bool effective = !g.Flag[0] && !g.Flag[1];
    F(sNone, "M$u{y}$n = ");
    Q(kDINMoment, g.V[biMy]);
    F(sC2, "M$u{z}$n = ");
    Q(kDINMoment, g.V[biMz]);
    if (effective) {
        F(sNL, "e$u{y}$n = ");
        Q(kDINSize, g.V[biShiftY]);
        F(sC2, "e$u{z}$n = ");
        Q(kDINSize, g.V[biShiftZ]);
    }
    F(sNL, "V$u{z}$n = ");
    Q(kDINForce, g.V[biVz]);
    F(sC2, "V$u{y}$n = ");
    Q(kDINForce, g.V[biVy]);
    F(sNL, "N = ");
    Q(kDINForce, g.V[biN]);
    if (g.Flag[1]) {
        F(sBL, "M$upl,{y},d$n = ");
        Q(kDINMoment, g.V[biMplyd]);
        F(sC2, "M$upl,{z},d$n = ");
        Q(kDINMoment, g.V[biMplzd]);
        F(sNL, "V$upl,{z},d$n = ");
        Q(kDINForce, g.V[biVplzd]);
        F(sC2, "V$upl,{y},d$n = ");
        Q(kDINForce, g.V[biVplyd]);
        F(sNL, "N$upl,d$n = f$uy,d$n . A = ");
        Q(kDINForce, g.V[biNpld]);
        F(sBL, "M*$u{y}$n = ");
        Q(kDINMoment, g.V[biMNy]);
        F(sC2, "M*$u{z}$n = ");
        Q(kDINMoment, g.V[biMNz]);
        if (!(std::fabs(g.V[biMy]) > g.V[biMNy])) {
            F(sBL, "M$u{y}$n <= M*$u{y}");
            F(sNL, "M$u{z}$n/M$upl,{z},d$n + c$u1$n + c$u2$n . (M$u{y}$n/M$upl,{y},d$n)$s2.3$n = ");
            Bare(Norm->GoverningRatio[13]);
            F(sBL, "c$u1$n = ");
            Bare(g.V[biTermB]);
            F(sNL, "c$u2$n = ");
            Bare(g.V[biFactorC]);
        } else {
            F(sBL, "1/40 . (M$u{z}$n / M$upl,{z},d$n - M*$u{z}$n / M$upl,{z},d$n) + (N / N$upl,d$n)$s1.2$n + M$u{y}$n "
                   "/ M$upl,{y},d$n = ");
            Bare(Norm->GoverningRatio[13]);
        }
        return true;
    }
    const std::string A = effective ? " N/A' + " : " N/A + ";
    const std::string W = effective ? "/ W' " : "/ W";
    const int shape = c.Shape();
    if (shape == 10 || shape == 11)
        F(sBL, "$Gs$n$u{x}$n = " + A + "sqrt(M$u{y}$s2$n + M$u{z}$s2$n" + (effective ? ")/ W' " : ")/ W") + " = ");
    else
        F(sBL, "$Gs$n$u{x}$n = " + A + "M$u{y}$n" + W + "$u{y}$n + M$u{z}$n" + W + "$u{z}$n = ");
    Q(kDINStress, g.V[biStress]);
    F(sBL, "$Gs$n$uR,d$n = f$uy,d$n = ");
    Q(kDINStress, g.V[biFyd]);
    return true;
}

// ---- stability checks ----

bool TPrintDINNorm::FlexuralBuckling(bool Y)
{
    const int check = Y ? 14 : 15;
    const int record = Y ? dinBucklingY : dinBucklingZ;
    if (!Start(check, NoteText(Y ? 77 : 79), 78, false, record))
        return true;
    const auto& g = Din().Gov[record];
    F(sNL, "N = ");
    Q(kDINForce, std::fabs(g.V[bkForce]));
    F(sBL, "N$uR,d$n = " + AxialResistance(g.Class) + " = ");
    Q(kDINForce, std::fabs(g.V[bkNpld]));
    F(sBL, "$Gl$n$uK$n = ");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f ", g.V[bkLambdaRel]);
    WriteText(buffer);
    WriteText(g.V[bkLambdaRel] <= 0.2 ? "<= 0.2" : "> 0.2");
    F(sNL, "$Gk$n");
    Fixed("%.2f", g.V[bkKappa]);
    std::snprintf(buffer, sizeof buffer, "k = %.2f", g.V[bkPhi]);
    F(sNL, buffer);
    F(sNL, "$Ga$n");
    Fixed("%.2f", g.V[bkAlpha]);
    F(sBL, "N / ($Gk$n . N$uR,d$n) = ");
    Ratio(check);
    return true;
}

bool TPrintDINNorm::BucklingBending(bool Y)
{
    const int check = Y ? 16 : 17;
    const int record = Y ? dinBucklingBendingY : dinBucklingBendingZ;
    const std::string a = DINAxis(Y ? 1 : 2);
    if (!Start(check, NoteTextFormat(Y ? 114 : 115, a), 76, false, record))
        return true;
    const auto& g = Din().Gov[record];
    // The two records keep their values in different orders.
    const auto v = [&](int y, int z) { return g.V[Y ? y : z]; };
    F(sBL, "N = ");
    Q(kDINForce, std::fabs(v(bbyN, bbzN)));
    F(sNL, "M = ");
    Q(kDINMoment, v(bbyMy, bbzMz));
    if (g.Class == 4) {
        F(sC2, "e = ");
        Q(kDINSize, v(bbyShift, bbzShift));
    }
    F(sBL, "N$uR,d$n = " + AxialResistance(g.Class) + " = ");
    Q(kDINForce, std::fabs(v(bbyNpld, bbzNpld)));
    F(sNL, "M$uR," + a + ",d$n = " + BendingResistance(g.Class, a) + " = ");
    Q(kDINMoment, v(bbyMpld, bbzMpld));
    F(sBL, "$Gk$n");
    Fixed("%.2f", v(bbyKappa, bbzKappa));
    F(sC2, "$Gb$n$um$n");
    Fixed("%.2f", v(bbyBeta, bbzBeta));
    F(sNL, "$Gl$n$uK$n");
    Fixed("%.2f", v(bbyLambdaRel, bbzLambdaRel));
    F(sC2, "$GD$nN = ");
    Bare(std::fabs(v(bbyDeltaN, bbzDeltaN)));
    F(sBL, "N$uki$n = ");
    Q(kDINForce, std::fabs(v(bbyNki, bbzNki)));
    F(sC2, "$Gh$n$uki$n");
    Fixed("%.2f", v(bbyEta, bbzEta));
    F(sNL, "$Gy$n");
    Fixed("%.2f", v(bbyPsi, bbzPsi));
    F(sC2, "$Gb$n$um,$n$gy$n");
    Fixed("%.2f", v(bbyBetaPsi, bbzBetaPsi));
    F(sNL, "M$uQ$n = ");
    Q(kDINMoment, v(bbyMQ, bbzMQ));
    F(sC2, "M$u1$n = ");
    Q(kDINMoment, v(bbyMmax, bbzMmax));
    F(sNL, "$Gb$n$um$n");
    Fixed("%.2f", v(bbyBeta, bbzBeta));
    F(sBL, "N/($Gk$n.N$uR,d$n) + $Gb$n$um$n.M/M$uR,d$n + $GD$nN = ");
    Ratio(check);
    return true;
}

bool TPrintDINNorm::PrintBucklingBiaxial()
{
    if (!Start(18, NoteText(116), 76, false, dinBucklingBiaxial))
        return true;
    const TDINNorm& c = Din();
    const auto& g = c.Gov[dinBucklingBiaxial];
    const std::string y = DINAxis(1), z = DINAxis(2);
    F(sBL, "N = ");
    Q(kDINForce, std::fabs(g.V[bxN]));
    F(sNL, "M$u{y}$n = ");
    Q(kDINMoment, g.V[bxMy]);
    F(sC2, "M$u{z}$n = ");
    Q(kDINMoment, g.V[bxMz]);
    if (g.Class == 4) {
        F(sNL, "e$u{y}$n = ");
        Q(kDINSize, g.V[bxShiftY]);
        F(sC2, "e$u{z}$n = ");
        Q(kDINSize, g.V[bxShiftZ]);
    }
    F(sBL, "N$uR,d$n = " + AxialResistance(g.Class) + " = ");
    Q(kDINForce, std::fabs(g.V[bxNpld]));
    F(sNL, "M$uR,{y},d$n = " + BendingResistance(g.Class, y) + " = ");
    Q(kDINMoment, g.V[bxMplY]);
    F(sC2, "M$uR,{z},d$n = " + BendingResistance(g.Class, z) + " = ");
    Q(kDINMoment, g.V[bxMplZ]);
    F(sBL, "$Gk$n");
    Fixed("%.2f", g.V[bxKappa]);
    F(sC1, "$Gk$n$u{y}$n");
    Fixed("%.2f", g.V[bxKappaY]);
    F(sC3, "$Gk$n$u{z}$n");
    Fixed("%.2f", g.V[bxKappaZ]);
    F(sNL, "k$u{y}$n");
    Fixed("%.2f", g.V[bxKY]);
    F(sC2, "k$u{z}$n");
    Fixed("%.2f", g.V[bxKZ]);
    F(sBL, "$Gl$n$uK,{y}$n");
    Fixed("%.2f", g.V[bxLambdaRelY]);
    F(sC2, "$Gl$n$uK,{z}$n");
    Fixed("%.2f", g.V[bxLambdaRelZ]);
    F(sNL, "a$u{y}$n");
    Fixed("%.2f", g.V[bxMuY]);
    F(sC2, "a$u{z}$n");
    Fixed("%.2f", g.V[bxMuZ]);
    F(sNL, "N$uki,{y}$n = ");
    Q(kDINForce, std::fabs(g.V[bxNkiY]));
    F(sC2, "N$uki,{z}$n = ");
    Q(kDINForce, std::fabs(g.V[bxNkiZ]));
    F(sNL, "$GD$nM$u{y}$n = ");
    Q(kDINMoment, std::fabs(g.V[bxDeltaMY]));
    F(sC2, "$GD$nM$u{z}$n = ");
    Q(kDINMoment, std::fabs(g.V[bxDeltaMZ]));
    F(sNL, "$Gy$n$u{y}$n");
    Fixed("%.2f", g.V[bxPsiY]);
    F(sC1, "$Gb$n$uM,$n$gy$n$u,y$n");
    Fixed("%.2f", g.V[bxBetaPsiY]);
    F(sC3, "$Gb$n$uM,{y}$n");
    Fixed("%.2f", g.V[bxBetaY]);
    F(sNL, "$Gy$n$u{z}$n");
    Fixed("%.2f", g.V[bxPsiZ]);
    F(sC1, "$Gb$n$uM,$n$gy$n$u,z$n");
    Fixed("%.2f", g.V[bxBetaPsiZ]);
    F(sC3, "$Gb$n$uM,{z}$n");
    Fixed("%.2f", g.V[bxBetaZ]);
    const int shape = c.Shape();
    const std::string bending =
        shape == 10 || shape == 11
            ? "sqrt(M$u{y}$s2$n + M$u{z}$s2$n)/M$uR,,d$n.k"
            : "M$u{y}$n/M$uR,{y},d$n.k$u{y}$n + M$u{z}$n/M$uR,{z},d$n.k$u{z}$n";
    F(sBL, "N/($Gk$n.N$uR,d$n) + " + bending + " = ");
    Ratio(18);
    return true;
}

bool TPrintDINNorm::PrintLateralTorsionalBuckling()
{
    if (!Start(21, NoteText(75), 76, false, dinLtb))
        return true;
    const auto& g = Din().Gov[dinLtb];
    const std::string y = DINAxis(1);
    F(sBL, "M$u{y}$n = ");
    Q(kDINMoment, g.V[lMy]);
    if (g.Class == 4) {
        F(sC2, "e = ");
        Q(kDINSize, g.V[lShift]);
    }
    F(sBL, "M$uR,{y},d$n = " + BendingResistance(g.Class, y) + " = ");
    Q(kDINMoment, g.V[lMpld]);
    F(sBL, "$Gk$n$uM$n");
    Fixed("%.2f", g.V[lKappaM]);
    F(sNL, "$Gl$n$uM$n");
    Fixed("%.2f", g.V[lLambdaRelM]);
    F(sNL, "n");
    Fixed("%.2f", g.V[lExponentN]);
    F(sC2, "$Gy$n");
    Fixed("%.2f", g.V[lPsi]);
    F(sBL, "M$uKi,{y}$n = ");
    Q(kDINMoment, g.V[lMki]);
    F(sNL, "$Gz$n");
    Fixed("%.2f", g.V[lZeta]);
    F(sC2, "N$uKi,{z}$n = ");
    Q(kDINForce, std::fabs(g.V[lNki]));
    F(sNL, "c$s2$n");
    Fixed("%.0f", g.V[lC2]);
    F(sC2, "z$up$n");
    Fixed("%.0f", g.V[lZp]);
    F(sBL, "M$u{y}$n / ($Gk$n$uM$n . M$uR,{y},d$n) = ");
    Ratio(21);
    return true;
}

void TPrintDINNorm::LtbParameters(const TDINGoverning& G, const int (&Index)[10])
{
    const auto v = [&G, &Index](int k) { return G.V[Index[k]]; };
    F(sBL, "$Gl$n$uK,{z}$n");
    Fixed("%.2f", v(0));
    F(sC2, "N$uKi,{z}$n = ");
    Q(kDINForce, v(1));
    F(sBL, "$Gl$n$uM$n");
    Fixed("%.2f", v(2));
    F(sC2, "M$uKi,{y}$n = ");
    Q(kDINMoment, v(3));
    F(sNL, "$Gz$n");
    Fixed("%.2f", v(4));
    F(sC2, "n");
    Fixed("%.2f", v(5));
    F(sNL, "$Gy$n");
    Fixed("%.2f", v(6));
    // The Euler force over the lateral-torsional length, after the one over the buckling length.
    F(sC2, "N$uKi,{z}$n = ");
    Q(kDINForce, std::fabs(v(7)));
    F(sNL, "c$s2$n");
    Fixed("%.0f", v(8));
    // The z_p label takes the user's name of the z axis.
    F(sC2, "{z}$up$n");
    Fixed("%.0f", v(9));
}

bool TPrintDINNorm::PrintLateralTorsionalBucklingAxial()
{
    if (!Start(22, NoteTextFormat(117, DINAxis(1)), 76, false, dinLtbAxial))
        return true;
    const auto& g = Din().Gov[dinLtbAxial];
    const std::string y = DINAxis(1);
    F(sBL, "M$u{y}$n = ");
    Q(kDINMoment, g.V[laMy]);
    if (g.Class == 4) {
        F(sC2, "e = ");
        Q(kDINSize, g.V[laShift]);
    }
    F(sNL, "N = ");
    Q(kDINForce, g.V[laN]);
    F(sBL, "M$uR,{y},d$n = " + BendingResistance(g.Class, y) + " = ");
    Q(kDINMoment, g.V[laMpld]);
    F(sNL, "N$uR,d$n = " + AxialResistance(g.Class) + " = ");
    Q(kDINForce, g.V[laNpld]);
    F(sBL, "$Gk$n$u{Z}$n");
    Fixed("%.2f", g.V[laKappaZ]);
    F(sC2, "$Gk$n$uM$n");
    Fixed("%.2f", g.V[laKappaM]);
    F(sNL, "k$u{y}$n");
    Fixed("%.2f", g.V[laKy]);
    LtbParameters(g, {laLambdaRelZ, laNkiZ, laLambdaRelM, laMki, laZeta, laExponentN, laPsi, laNki, laC2, laZp});
    F(sBL, "N / ($Gk$n$u{Z}$n . N$uR,d$n) + M$u{y}$n / ($Gk$n$uM$n . M$uR,{y},d$n) . k$u{y}$n = ");
    Ratio(22);
    return true;
}

bool TPrintDINNorm::PrintLateralTorsionalBucklingBiaxial()
{
    if (!Start(23, NoteTextFormat(118, DINAxis(1), DINAxis(2)), 76, false, dinLtbBiaxial))
        return true;
    const auto& g = Din().Gov[dinLtbBiaxial];
    const std::string y = DINAxis(1);
    F(sBL, "M$u{y}$n = ");
    Q(kDINMoment, g.V[lbMy]);
    F(sC2, "M$u{z}$n = ");
    Q(kDINMoment, g.V[lbMz]);
    if (g.Class == 4) {
        F(sNL, "e$u{y}$n = ");
        Q(kDINSize, g.V[lbShiftY]);
        F(sC2, "e$u{z}$n = ");
        Q(kDINSize, g.V[lbShiftZ]);
    }
    F(sNL, "N = ");
    Q(kDINForce, g.V[lbN]);
    F(sBL, "M$uR,{y},d$n = " + BendingResistance(g.Class, y) + " = ");
    Q(kDINMoment, g.V[lbMplY]);
    F(sC2, "M$uR,{z},d$n = ");
    Q(kDINMoment, g.V[lbMplZ]);
    F(sNL, "N$uR,d$n = ");
    Q(kDINForce, g.V[lbNpld]);
    F(sBL, "$Gk$n$u{Z}$n");
    Fixed("%.2f", g.V[lbKappaZ]);
    F(sC2, "$Gk$n$uM$n");
    Fixed("%.2f", g.V[lbKappaM]);
    F(sNL, "k$u{y}$n");
    Fixed("%.2f", g.V[lbKy]);
    F(sC2, "k$u{z}$n");
    Fixed("%.2f", g.V[lbKz]);
    LtbParameters(g, {lbLambdaRelZ, lbNkiZ, lbLambdaRelM, lbMki, lbZeta, lbExponentN, lbPsi, lbNki, lbC2, lbZp});
    F(sBL, "N/($Gk$n$u{Z}$n . N$uR,d$n) + M$u{y}$n/($Gk$n$uM$n . M$uR,{y},d$n) . k$u{y}$n + M$u{z}$n/M$uR,{z},d$n . "
           "k$u{z}$n = ");
    Ratio(23);
    return true;
}

// ---- summaries ----

long double TPrintDINNorm::PrintStrengthSummary()
{
    const std::string y = DINAxis(1), z = DINAxis(2), Y = UpperCase(y), Z = UpperCase(z);
    return WriteSummary({{0, NoteText(53)},
                         {1, NoteText(56)},
                         {2, NoteTextFormat(98, Y)},
                         {3, NoteTextFormat(99, Z)},
                         {5, NoteTextFormat(100, Z)},
                         {4, NoteTextFormat(101, Y)},
                         {9, NoteTextFormat(102, z)},
                         {10, NoteTextFormat(103, y)},
                         {11, NoteTextFormat(104, z)},
                         {12, NoteTextFormat(105, y)},
                         {13, NoteText(106)}},
                        false);
}

long double TPrintDINNorm::PrintStabilitySummary()
{
    const std::string y = DINAxis(1), z = DINAxis(2);
    return WriteSummary({{0, NoteText(82)},
                         {1, NoteText(83)},
                         {2, NoteTextFormat(93, y)},
                         {3, NoteTextFormat(94, z)},
                         {4, NoteTextFormat(92, y, z)},
                         {7, NoteTextFormat(95, y)},
                         {8, NoteTextFormat(96, y)},
                         {9, NoteTextFormat(97, y, z)}},
                        true, {}, 92);
}

} // namespace veltrik
