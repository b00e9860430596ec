// The NEN 6770/6771 note of biaxial bending with shear and axial force (NEN 6770 11.3.2) and the three
// section checks that torsional-flexural buckling runs with the moment enlarged by 1/omega_kip (11.2.3,
// 11.3.1, 11.3.2). An I section gets the derivation along the branch the check took; the hollow sections
// a table of the values.

#include <cmath>
#include <string>
#include <tuple>

#include "codes/NLNorm.h"
#include "codes/PrintNLNorm.h"
#include "codes/PrintNLNormParts.h"
#include "model/BarSectionRecord.h"

namespace veltrik {

using namespace nlnote;

namespace {

const std::string kNLRoot3 = "$GÖ$n3";

} // namespace

void TPrintNLNorm::WriteReducedMoment(const std::string& Prefix, const TBiaxialTerms& T, bool AboutY)
{
    const std::string& s = T.Suffix;
    const std::string b = Axis(AboutY ? 1 : 2), v = Axis(AboutY ? 2 : 1);
    // About y the web carries V_z above half its resistance (11.3.1); about z the flanges carry V_y above a
    // quarter (11.3.1 for the weak axis). These are the branches of the check itself.
    const double V = AboutY ? T.Vz : T.Vy;
    const double Vd = AboutY ? T.Vzud : T.Vyud;
    const double share = AboutY ? 0.5 : 0.25;
    const std::string shareText = AboutY ? Fixed("%.1f", 0.5) : Fixed("%.2f", 0.25);
    const bool shear = V > share * Vd;
    const double a = AboutY && shear ? T.A2 : T.A1;
    const double factor = AboutY ? 0.5 : 1.0;
    const std::string factorText = Fixed("%.1f", factor);
    const double Ncap = shear ? (AboutY ? T.NVy : T.NVz) : T.Nud;
    const bool small = T.N <= factor * a * Ncap;
    const std::string aName = AboutY && shear ? "a$u2$n" : "a$u1$n";
    const std::string nCap = shear ? "N$uV;u;d$n" : "N$u" + s + ";d$n";
    WriteFormula(true,
                 Prefix + "V$u" + v + ";s;d$n " + (shear ? "> " : "<= ") + shareText + "V$u" + v + ";" + s + ";d$n",
                 false);
    WriteFormula(true, Prefix + "N$us;d$n " + (small ? "<= " : "> ") + factorText + aName + nCap, false);
    // The resistance the interaction reduces: M_<class>;d, or M_V;u;d after the shear reduction. The
    // reduced form writes "M$uV" without the semicolon of the plain one.
    const std::string m = shear ? "M$uV;" + b + ";u;d$n" : "M$u" + b + ";" + s + ";d$n";
    const std::string mReduced = shear ? "M$uV" + b + ";u;d$n" : m;
    std::string expression = m;
    if (!small) {
        if (AboutY)
            expression = mReduced + " . (1 - N$us;d$n/" + nCap + ") / (1 - " + aName + "/2)";
        else
            expression = mReduced + " . {1 - ((N$us;d$n/" + nCap + " - a$u1$n) / (1 - a$u1$n))²}";
    }
    WriteFormula(true, Prefix + "M$uN;V;" + b + ";u;d$n = ", false);
    WriteFormula(false, expression, false);
    WriteFormula(false, " = " + FormatQuantity(kNLMoment, true, AboutY ? T.MNVy : T.MNVz), false);
}

void TPrintNLNorm::WriteBiaxialTerms(const std::string& Prefix, const TBiaxialTerms& T)
{
    const std::string& s = T.Suffix;
    const std::string& P = Prefix;
    const std::string y = Axis(1), z = Axis(2);
    const auto U = [this](int code, double x) { return FormatQuantity(code, true, x); };
    WriteFormula(true, P + "a$u1$n = min((A - 2.b.t$uf$n)/A, " + Fixed("%.1f", 0.5) + ") = " + Fixed("%.2f", T.A1),
                 false);
    WriteFormula(true,
                 P + "p = (2.V$u" + z + ";s;d$n/V$u" + z + ";" + s + ";d$n - 1)² = " + Fixed("%.2f", T.Rho), false);
    WriteFormula(true, P + "a$u2$n = a$u1$n.(1 - p) = " + Fixed("%.2f", T.A2), false);
    WriteFormula(true,
                 P + "q = " + Fixed("%.2f", 1.03) + "$GÖ$n(1 - (V$u" + y + ";s;d$n/V$u" + y + ";" + s +
                     ";d$n)²) = " + Fixed("%.2f", T.Q),
                 false);
    if (T.Vz > 0.5 * T.Vzud) {
        Gap(P);
        WriteFormula(true, P + "A$uw$n = A - 2.(b - t$uw$n - 2r).t$uf$n = " + U(kNLArea, T.Aw), false);
        WriteFormula(true, P + "N$uV;u;d$n = N$u" + s + ";d$n - p.A$uw$n.f$uy;d$n = " + U(kNLForce, T.NVy), false);
        WriteFormula(true,
                     P + "M$uV;" + y + ";u;d$n = M$u" + y + ";" + s + ";d$n - (p.A$uw$n².f$uy;d$n) / (4.t$uw$n) = " +
                         U(kNLMoment, T.MVy),
                     false);
    }
    if (T.Vy > 0.25 * T.Vyud) {
        Gap(P);
        WriteFormula(true, P + "N$uV;u;d$n = N$u" + s + ";d$n - 2(1 - q).b$uf$n.t$uf$n.f$uy;d$n = " + U(kNLForce, T.NVz),
                     false);
        WriteFormula(true, P + "M$uV;" + z + ";u;d$n = q.M$u" + z + ";" + s + ";d$n = " + U(kNLMoment, T.MVz), false);
    }
    Gap(P);
    WriteReducedMoment(P, T, true);
    Gap(P);
    WriteReducedMoment(P, T, false);
    Gap(P);
    WriteFormula(true, P + "$Ga$n$u1$n = " + Fixed("%.1f", T.Alpha1), false);
    GoToColumn2();
    WriteFormula(false, "$Gb$n$u0$n = " + Fixed("%.1f", T.Beta0), false);
    WriteFormula(true, P + "$Ga$n$u2$n = " + Fixed("%.1f", T.Alpha2), false);
    GoToColumn2();
    WriteFormula(false, "$Gb$n$u1$n = " + Fixed("%.1f", T.Beta1), false);
}

namespace {

std::string BiaxialClosing(const std::string& y, const std::string& z)
{
    return "$Gb$n$u0$n . (M$u" + y + ";s;d$n / M$uN;V;" + y + ";u;d$n)^$Ga$n$u1$n + $Gb$n$u1$n . (M$u" + z +
           ";s;d$n / M$uN;V;" + z + ";u;d$n)^$Ga$n$u2$n = ";
}

} // namespace

bool TPrintNLNorm::PrintBiaxialBending()
{
    TNLNorm& c = Nl();
    const double R = c.GoverningRatio[13];
    if (!Heading(13, NoteText(73)))
        return true;
    const int cls = c.BiaxialClass;
    const std::string s = ClassSuffix(cls), y = Axis(1), z = Axis(2);
    Caption(13, c.BiaxialPosition);
    NewLine();
    ClassLines(cls, true, c.BiaxialMysd, c.BiaxialMzsd, c.BiaxialNsd, true, true);
    NewLine();
    const auto U = [this](int code, double x) { return FormatQuantity(code, true, x); };
    const int shape = RecordShape(c.Section);
    if (shape == 4) {
        WriteFormula(true, "M$u" + y + ";s;d$n = " + U(kNLMoment, std::fabs(c.BiaxialMysd)), false);
        GoToColumn2();
        WriteFormula(false, "M$u" + z + ";s;d$n = " + U(kNLMoment, std::fabs(c.BiaxialMzsd)), false);
        if (cls == 4) {
            WriteShiftFormula("", y, y, c.BiaxialeNy, c.BiaxialNsd, false);
            WriteShiftFormula("", z, z, c.BiaxialeNz, c.BiaxialNsd, false);
        }
        WriteFormula(true, "V$u" + z + ";s;d$n = " + U(kNLForce, std::fabs(c.BiaxialVzsd)), false);
        GoToColumn2();
        WriteFormula(false, "V$u" + y + ";s;d$n = " + U(kNLForce, std::fabs(c.BiaxialVysd)), false);
        WriteFormula(true, "N$us;d$n = " + U(kNLForce, std::fabs(c.BiaxialNsd)), false);
        NewLine();
        WriteFormula(true, "A = " + U(kNLArea, c.BiaxialA), false);
        GoToColumn2();
        WriteFormula(false, "f$uy;d$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), true);
        WriteFormula(false, "N$u" + s + ";d$n = A . f$uy;d$n = " + U(kNLForce, c.BiaxialNud), false);
        NewLine();
        // The shear areas and the moduli are computed back from the resistances the check kept.
        WriteFormula(true, "A$u" + z + ";" + s + "$n = " + U(kNLArea, std::sqrt(3.0) * c.BiaxialVzud * 1000 / c.Fyd),
                     false);
        GoToColumn2();
        WriteFormula(false, "A$u" + y + ";" + s + "$n = " + U(kNLArea, std::sqrt(3.0) * c.BiaxialVyud * 1000 / c.Fyd),
                     false);
        for (const auto& [a, Vd] : {std::pair{z, c.BiaxialVzud}, std::pair{y, c.BiaxialVyud}}) {
            const std::string f = "V$u" + a + ";" + s + ";d$n = A$u" + a + ";" + s + "$n . f$uy;d$n / " + kNLRoot3 +
                                  " = " + U(kNLForce, Vd);
            if (a == z)
                WriteFormula(true, f, false);
            else {
                GoToColumn2();
                WriteFormula(false, f, false);
            }
        }
        NewLine();
        WriteFormula(true, "W$u" + y + ";" + s + "$n = " + U(kNLModulus, c.BiaxialMyud * 1000000 / c.Fyd), false);
        GoToColumn2();
        WriteFormula(false, "W$u" + z + ";" + s + "$n = " + U(kNLModulus, c.BiaxialMzud * 1000000 / c.Fyd), false);
        WriteFormula(true,
                     "M$u" + y + ";" + s + ";d$n = W$u" + y + ";" + s + "$n . f$uy;d$n = " + U(kNLMoment, c.BiaxialMyud),
                     false);
        GoToColumn2();
        WriteFormula(false,
                     "M$u" + z + ";" + s + ";d$n = W$u" + z + ";" + s + "$n . f$uy;d$n = " + U(kNLMoment, c.BiaxialMzud),
                     false);
        NewLine();
        NewLine();
        WritePlateLines("", true);
        TBiaxialTerms t;
        t.Suffix = s;
        t.N = std::fabs(c.BiaxialNsd), t.Vy = std::fabs(c.BiaxialVysd), t.Vz = std::fabs(c.BiaxialVzsd);
        t.Nud = c.BiaxialNud, t.Vyud = c.BiaxialVyud, t.Vzud = c.BiaxialVzud, t.A1 = c.BiaxialA1, t.Rho = c.BiaxialRho;
        t.A2 = c.BiaxialA2, t.Q = c.BiaxialQ, t.Aw = c.BiaxialAw, t.NVy = c.BiaxialNVyud, t.MVy = c.BiaxialMVyud;
        t.NVz = c.BiaxialNVzud, t.MVz = c.BiaxialMVzud, t.MNVy = c.BiaxialMNVyud, t.MNVz = c.BiaxialMNVzud;
        t.Alpha1 = c.BiaxialAlpha1, t.Beta0 = c.BiaxialBeta0, t.Alpha2 = c.BiaxialAlpha2, t.Beta1 = c.BiaxialBeta1;
        WriteBiaxialTerms("", t);
        BlankLine();
        WriteFormula(false, BiaxialClosing(y, z) + FormatQuantity(kNLRatio, false, R), false);
        return true;
    }
    if (shape == 9 || shape == 11 || shape == 13) {
        WriteItem("M", y + ";s;d", U(kNLMoment, std::fabs(c.BiaxialMysd)));
        GoToColumn2();
        WriteItem("M", z + ";s;d", U(kNLMoment, std::fabs(c.BiaxialMzsd)));
        if (cls == 4) {
            WriteShiftText(y, y, c.BiaxialeNy, c.BiaxialNsd);
            WriteShiftText(z, z, c.BiaxialeNz, c.BiaxialNsd);
        }
        NewLine();
        WriteItem("V", y + ";s;d", U(kNLForce, std::fabs(c.BiaxialVysd)));
        GoToColumn2();
        WriteItem("V", z + ";s;d", U(kNLForce, std::fabs(c.BiaxialVzsd)));
        NewLine();
        WriteItem("N", "s;d", U(kNLForce, std::fabs(c.BiaxialNsd)));
        BlankLine();
        WriteItem("M", y + ";" + s + ";d", U(kNLMoment, std::fabs(c.BiaxialMyud)));
        GoToColumn2();
        WriteItem("M", z + ";" + s + ";d", U(kNLMoment, std::fabs(c.BiaxialMzud)));
        NewLine();
        WriteItem("V", y + ";" + s + ";d", U(kNLForce, std::fabs(c.BiaxialVyud)));
        GoToColumn2();
        WriteItem("V", z + ";" + s + ";d", U(kNLForce, std::fabs(c.BiaxialVzud)));
        NewLine();
        WriteItem("N", s + ";d", U(kNLForce, std::fabs(c.BiaxialNud)));
        const auto factor = [this](const char* Greek, const char* Sub, double V) {
            WriteGreek(Greek);
            WriteSubscript(Sub);
            WriteText(Fixed(" = %.1f", V));
        };
        if (shape == 11) {
            NewLine();
            factor("a", "1", c.BiaxialAlpha1);
            GoToColumn2();
            factor("a", "2", c.BiaxialAlpha2);
            NewLine();
            factor("b", "0", c.BiaxialBeta0);
            GoToColumn2();
            factor("b", "1", c.BiaxialBeta1);
            BlankLine();
        } else {
            // The factors a_4 and a_3 of the rectangular hollow section about y and z.
            for (const auto& [sub, vy, vz] : {std::tuple{"4", c.BiaxialA4y, c.BiaxialA4z},
                                              std::tuple{"3", c.BiaxialA3y, c.BiaxialA3z}}) {
                if (*sub == '4')
                    BlankLine();
                else
                    NewLine();
                WriteItem("a", std::string(sub) + "y", Fixed("%.2f", vy));
                GoToColumn2();
                WriteItem("a", std::string(sub) + "z", Fixed("%.2f", vz));
            }
            NewLine();
            GoToColumn1();
            factor("a", "1", c.BiaxialAlpha1);
            GoToColumn3();
            factor("a", "2", c.BiaxialAlpha2);
            NewLine();
            factor("b", "0", c.BiaxialBeta0);
            GoToColumn1();
            factor("b", "1", c.BiaxialBeta1);
            NewLine();
            if (std::fabs(c.BiaxialVzsd) >= 0.25 * c.BiaxialVzud || std::fabs(c.BiaxialVysd) >= 0.25 * c.BiaxialVyud) {
                WriteItem("N", "V;u;d", U(kNLForce, std::fabs(c.BiaxialNVyud)));
                GoToColumn2();
                WriteItem("N", "V;u;d", U(kNLForce, std::fabs(c.BiaxialNVzud)));
                NewLine();
                WriteItem("M", "V;" + y + ";u;d", U(kNLMoment, std::fabs(c.BiaxialMVyud)));
                GoToColumn2();
                WriteItem("M", "V;" + z + ";u;d", U(kNLMoment, std::fabs(c.BiaxialMVzud)));
            }
            NewLine();
        }
        WriteItem("M", "N;V;" + y + ";u;d", U(kNLMoment, std::fabs(c.BiaxialMNVyud)));
        GoToColumn2();
        WriteItem("M", "N;V;" + z + ";u;d", U(kNLMoment, std::fabs(c.BiaxialMNVzud)));
        if (shape != 11) {
            BlankLine();
            WriteText("A = " + U(kNLArea, c.BiaxialA));
            GoToColumn1();
            WriteText("b = " + Dimension(c.B));
            GoToColumn3();
            WriteText("t = " + Dimension(c.Tf));
        }
        // The table ends without a ratio line: the ratio stands on the heading.
        return true;
    }
    constexpr int kNoRuleText[11] = {0, 62, 63, 64, 0, 65, 66, 67, 68, 0, 69};
    if (shape >= 1 && shape <= 10 && kNoRuleText[shape] != 0)
        WriteBold(NoteText(kNoRuleText[shape]));
    return true;
}

// ---- the section checks of torsional-flexural buckling ----

namespace {

// The enlarged moment M' = M_y;s;d / omega_kip.
std::string EnlargedMomentLine(TPrintNorm& W, const TNLNorm& c)
{
    const std::string y = Axis(1);
    return kRulePrefix + "M'$u" + y + ";s;d$n = M$u" + y + ";s;d$n / $Gw$n$ukip$n = " +
           W.FormatQuantity(kNLMoment, true, std::fabs(c.TorsFlexMysd / c.TorsFlexOmegaKip));
}

} // namespace

void TPrintNLNorm::WriteTorsFlexBending()
{
    TNLNorm& c = Nl();
    const std::string P = kRulePrefix, y = Axis(1), s = ClassSuffix(c.TorsFlexClass);
    WriteFormula(true, EnlargedMomentLine(*this, c), false);
    if (c.TorsFlexClass == 4)
        WriteShiftFormula(P, "", y, c.TorsFlexeNy, c.TorsFlexNsd, true);
    Gap(P);
    WriteFormula(true, P + "W$u" + y + ";" + s + "$n = " + FormatQuantity(kNLModulus, true, c.TorsFlexWy1123), false);
    GoToColumn2();
    WriteFormula(false, "f$uy;d$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), false);
    Gap(P);
    WriteFormula(true, P + "M$u" + y + ";u;d" + "$n", false);
    WriteFormula(false,
                 " = M$u" + y + ";" + s + ";d" + "$n = W$u" + y + ";" + s + "$n . f$uy;d$n = " +
                     FormatQuantity(kNLMoment, true, c.TorsFlexMyud1123),
                 false);
    Gap(P);
    Gap(P);
    WriteFormula(false,
                 "M'$u" + y + ";s;d$n / M$u" + y + ";u;d$n = " + FormatQuantity(kNLRatio, false, c.TorsFlexUc1123),
                 false);
}

void TPrintNLNorm::WriteTorsFlexBendingAxial()
{
    TNLNorm& c = Nl();
    const std::string P = kRulePrefix, y = Axis(1), z = Axis(2), s = ClassSuffix(c.TorsFlexClass);
    const auto U = [this](int code, double x) { return FormatQuantity(code, true, x); };
    WriteFormula(true, EnlargedMomentLine(*this, c), false);
    if (c.TorsFlexClass == 4)
        WriteShiftFormula(P, "", y, c.TorsFlexeNy, c.TorsFlexNsd, false);
    WriteFormula(true, P + "V$u" + z + ";s;d$n = " + U(kNLForce, std::fabs(c.TorsFlexVzsd)), false);
    WriteFormula(true, P + "N$us;d$n = " + U(kNLForce, std::fabs(c.TorsFlexNsd)), false);
    Gap(P);
    WriteFormula(true, P + "A = " + U(kNLArea, c.TorsFlexA), false);
    GoToColumn2();
    WriteFormula(false, "f$uy;d$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), false);
    Gap(P);
    WriteFormula(false, "N$u" + s + ";d$n = A . f$uy;d$n = " + U(kNLForce, c.TorsFlexNud1131), false);
    Gap(P);
    WriteFormula(true, P + "A$u" + z + ";" + s + "$n = " + U(kNLArea, c.TorsFlexVzud1131 * 1000 * std::sqrt(3.0) / c.Fyd),
                 false);
    WriteFormula(true,
                 P + "V$u" + z + ";" + s + ";d$n = A$u" + z + ";" + s + "$n . f$uy;d$n / " + kNLRoot3 + " = " +
                     U(kNLForce, c.TorsFlexVzud1131),
                 false);
    Gap(P);
    WriteFormula(true, P + "W$u" + y + ";" + s + "$n = " + U(kNLModulus, c.TorsFlexMyud1131 * 1e6 / c.Fyd), false);
    WriteFormula(true,
                 P + "M$u" + y + ";" + s + ";d$n = W$u" + y + ";" + s + "$n . f$uy;d$n = " +
                     U(kNLMoment, c.TorsFlexMyud1131),
                 false);
    Gap(P);
    NewLine();
    WritePlateLines(P, true);
    Gap(P);
    const double a1 = c.TorsFlexA1_1131, a2 = c.TorsFlexA2_1131;
    WriteFormula(true, P + "a$u1$n = min((A - 2.b.t$uf$n)/A, " + Fixed("%.1f", 0.5) + ") = " + Fixed("%.2f", a1), false);
    WriteFormula(true,
                 P + "p = (2.V$u" + z + ";s;d$n/V$u" + z + ";" + s + ";d$n - 1)² = " + Fixed("%.2f", c.TorsFlexP1131),
                 false);
    WriteFormula(true, P + "a$u2$n = a$u1$n.(1 - p) = " + Fixed("%.2f", a2), false);
    const double V = std::fabs(c.TorsFlexVzsd), Vd = c.TorsFlexVzud1131, N = std::fabs(c.TorsFlexNsd);
    const bool shear = V > 0.5 * Vd;
    if (shear) {
        Gap(P);
        WriteFormula(true, P + "A$uw$n = A - 2.(b - t$uw$n - 2r).t$uf$n = " + U(kNLArea, c.TorsFlexAw1131), false);
        WriteFormula(true, P + "N$uV;u;d$n = N$u" + s + ";d$n - p.A$uw$n.f$uy;d$n = " + U(kNLForce, c.TorsFlexNVud1131),
                     false);
        WriteFormula(true,
                     P + "M$uV;" + y + ";u;d$n = M$u" + y + ";" + s + ";d$n - (p.A$uw$n².f$uy;d$n) / (4.t$uw$n) = " +
                         U(kNLMoment, c.TorsFlexMVyud1131),
                     false);
    }
    Gap(P);
    const std::string half = Fixed("%.1f", 0.5);
    const bool small = shear ? N <= 0.5 * a2 * c.TorsFlexNVud1131 : N <= 0.5 * a1 * c.TorsFlexNud1131;
    WriteFormula(true,
                 P + "V$u" + z + ";s;d$n " + (shear ? "> " : "<= ") + half + "V$u" + z + ";" + s + ";d$n", false);
    const std::string aN = shear ? "a$u2$nN$uV;u;d$n" : "a$u1$nN$u" + s + ";d$n";
    WriteFormula(true, P + "N$us;d$n " + (small ? "<= " : "> ") + half + aN, false);
    std::string closing;
    const std::string Mp = "M'$u" + y + ";s;d$n / ";
    if (!shear)
        closing = small ? Mp + "M$u" + y + ";" + s + ";d$n = "
                        : Mp + "M$u" + y + ";" + s + ";d$n + (N$us;d$n/N$u" + s +
                              ";d$n - a$u1$n/2) / (1 - a$u1$n/2)= ";
    else
        closing = small ? Mp + "M$uV;" + y + ";u;d$n = "
                        : Mp + "M$uV" + y + ";u;d$n + (N$us;d$n/N$uV;u;d$n - a$u2$n/2) / (1 - a$u2$n/2) = ";
    Gap(P);
    Gap(P);
    WriteFormula(false, closing + FormatQuantity(kNLRatio, false, c.TorsFlexUc1131), false);
}

void TPrintNLNorm::WriteTorsFlexBiaxial()
{
    TNLNorm& c = Nl();
    const std::string P = kRulePrefix, y = Axis(1), z = Axis(2), s = ClassSuffix(c.TorsFlexClass);
    const auto U = [this](int code, double x) { return FormatQuantity(code, true, x); };
    WriteFormula(true, EnlargedMomentLine(*this, c), false);
    GoToColumn2();
    WriteFormula(false, "M$u" + z + ";s;d$n = " + U(kNLMoment, std::fabs(c.TorsFlexMz)), false);
    if (c.TorsFlexClass == 4) {
        WriteShiftFormula(P, y, y, c.TorsFlexeNy, c.TorsFlexNsd, false);
        WriteShiftFormula(P, z, z, c.TorsFlexeNz, c.TorsFlexNsd, false);
    }
    WriteFormula(true, P + "V$u" + z + ";s;d$n = " + U(kNLForce, std::fabs(c.TorsFlexVzsd)), false);
    GoToColumn2();
    WriteFormula(false, "V$u" + y + ";s;d$n = " + U(kNLForce, std::fabs(c.TorsFlexVysd)), false);
    WriteFormula(true, P + "N$us;d$n = " + U(kNLForce, std::fabs(c.TorsFlexNsd)), false);
    Gap(P);
    WriteFormula(true, P + "A = " + U(kNLArea, c.TorsFlexA), false);
    GoToColumn2();
    WriteFormula(false, "f$uy;d$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), false);
    Gap(P);
    WriteFormula(false, "N$u" + s + ";d$n = A . f$uy;d$n = " + U(kNLForce, c.TorsFlexNud1132), false);
    Gap(P);
    const double root3 = std::sqrt(3.0);
    WriteFormula(true, P + "A$u" + z + ";" + s + "$n = " + U(kNLArea, c.TorsFlexVzud1132 * 1000 * root3 / c.Fyd), false);
    GoToColumn2();
    WriteFormula(false, "A$u" + y + ";" + s + "$n = " + U(kNLArea, c.TorsFlexVyud1132 * 1000 * root3 / c.Fyd), false);
    WriteFormula(true,
                 P + "V$u" + z + ";" + s + ";d$n = A$u" + z + ";" + s + "$n . f$uy;d$n / " + kNLRoot3 + " = " +
                     U(kNLForce, c.TorsFlexVzud1132),
                 false);
    GoToColumn2();
    WriteFormula(false,
                 "V$u" + y + ";" + s + ";d$n = A$u" + y + ";" + s + "$n . f$uy;d$n / " + kNLRoot3 + " = " +
                     U(kNLForce, c.TorsFlexVyud1132),
                 false);
    Gap(P);
    WriteFormula(true, P + "W$u" + y + ";" + s + "$n = " + U(kNLModulus, c.TorsFlexMyud1132 * 1e6 / c.Fyd), false);
    GoToColumn2();
    WriteFormula(false, "W$u" + z + ";" + s + "$n = " + U(kNLModulus, c.TorsFlexMzud1132 * 1e6 / c.Fyd), false);
    WriteFormula(true,
                 P + "M$u" + y + ";" + s + ";d$n = W$u" + y + ";" + s + "$n . f$uy;d$n = " +
                     U(kNLMoment, c.TorsFlexMyud1132),
                 false);
    GoToColumn2();
    WriteFormula(false,
                 "M$u" + z + ";" + s + ";d$n = W$u" + z + ";" + s + "$n . f$uy;d$n = " + U(kNLMoment, c.TorsFlexMzud1132),
                 false);
    Gap(P);
    WritePlateLines(P, true);
    Gap(P);
    TBiaxialTerms t;
    t.Suffix = s;
    t.N = std::fabs(c.TorsFlexNsd), t.Vy = std::fabs(c.TorsFlexVysd), t.Vz = std::fabs(c.TorsFlexVzsd);
    t.Nud = c.TorsFlexNud1132, t.Vyud = c.TorsFlexVyud1132, t.Vzud = c.TorsFlexVzud1132, t.A1 = c.TorsFlexA1_1132;
    t.Rho = c.TorsFlexP1132, t.A2 = c.TorsFlexA2_1132, t.Q = c.TorsFlexQ1132, t.Aw = c.TorsFlexAw1132;
    t.NVy = c.TorsFlexNVyud1132, t.MVy = c.TorsFlexMVyud1132, t.NVz = c.TorsFlexNVzud1132, t.MVz = c.TorsFlexMVzud1132;
    t.MNVy = c.TorsFlexMNVyud1132, t.MNVz = c.TorsFlexMNVzud1132, t.Alpha1 = c.TorsFlexAlpha1, t.Beta0 = c.TorsFlexBeta0;
    t.Alpha2 = c.TorsFlexAlpha2, t.Beta1 = c.TorsFlexBeta1;
    WriteBiaxialTerms(P, t);
    Gap(P);
    Gap(P);
    WriteFormula(false, BiaxialClosing(y, z) + FormatQuantity(kNLRatio, false, c.TorsFlexUc1132), false);
}

} // namespace veltrik
