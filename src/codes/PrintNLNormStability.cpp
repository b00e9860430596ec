// The NEN 6771 stability details of the note: flexural buckling about y and z, torsional stability,
// lateral-torsional buckling (12.2), torsional-flexural buckling with its three section checks, and buckling
// with biaxial bending (12.3) in its lateral buckling form and its short form. The derivation of omega_kip is
// one routine for the three details that show it.

#include <algorithm>
#include <cmath>
#include <string>

#include "codes/NLNorm.h"
#include "codes/PrintNLNorm.h"
#include "codes/PrintNLNormParts.h"
#include "model/BarSectionRecord.h"

namespace veltrik {

using namespace nlnote;

namespace {

// End moments below this (Nmm) count as none, as in the check.
constexpr double kNLNoteNoEndMoment = 1e-5;
// The check of lateral-torsional buckling alone counts a load over the bar length as present above this
// (N/mm); the others above 0.
constexpr double kNLNoteLoadPresent = 0.001;
constexpr double kNLNoteNmmPerKNm = 1e6;
// Imperfection factors of omega_kip by fabrication (NEN 6771 12.2.5): rolled 0.21, welded 0.49.
constexpr double kNLNoteAlphaRolled = 0.21;
constexpr double kNLNoteAlphaWelded = 0.49;

// The auxiliary numbers of the moment shape (NEN 6771 table 12.2): end moments M1, M2 and middle moment Mmid
// (kNm), the load q taken over Span (mm) as the check took it, A* to E* with the lateral buckling length Lg.
struct TMomentShape {
    bool Load = false;     // the check found a load between the ends: the A* to E* form
    bool SameSign = false; // load and governing end moment of one sign (or no end moment): the 1.13 form
    double A = 0, B = 0, C = 0, D = 0, E = 0;
};

TMomentShape MomentShapeOf(double M1, double Mmid, double M2, double Span, double Lg, bool OverBarLength)
{
    TMomentShape m;
    const double Mmax = std::max(std::fabs(M1), std::fabs(M2));
    const bool firstGoverns = std::fabs(M1) == Mmax;
    const double Me = firstGoverns ? M1 : M2;
    double beta = 0;
    if (firstGoverns)
        beta = std::fabs(M1) * kNLNoteNmmPerKNm < kNLNoteNoEndMoment ? 0.0 : M2 / M1;
    else
        beta = M1 / M2;
    if (!std::isfinite(beta))
        beta = 0;
    // q in kN/mm: 4 (2 M_mid - M_1 - M_2) / span².
    const double q = Span > 0 ? 4 * (2 * Mmid - M1 - M2) / (Span * Span) : 0.0;
    m.Load = OverBarLength ? std::fabs(q) * kNLNoteNmmPerKNm > kNLNoteLoadPresent : q != 0;
    const double E = 1.75 - 1.05 * beta + 0.3 * beta * beta;
    m.E = std::min(2.3, E);
    if (!m.Load)
        return m;
    const double ql2 = std::fabs(q) * Lg * Lg, me = std::fabs(Me);
    m.A = ql2 / (ql2 + 8 * me);
    m.B = 8 * me / (ql2 + 8 * me);
    m.C = 94 * me / ql2;
    m.D = -72 * (me / ql2) * (me / ql2);
    // Without an end moment both forms of C_1 and C_2 tend to 1.13 and 0.45: the check takes the first.
    m.SameSign = me * kNLNoteNmmPerKNm < kNLNoteNoEndMoment || q / Me > 0;
    return m;
}

} // namespace

bool TPrintNLNorm::WriteKipDerivation(const std::string& Prefix, const TKipValues& V, bool StopAtLowSlenderness)
{
    TNLNorm& c = Nl();
    const std::string& P = Prefix;
    const std::string y = Axis(1), z = Axis(2), s = ClassSuffix(V.Class);
    const auto U = [this](int code, double x) { return FormatQuantity(code, true, x); };
    const auto F2 = [](double x) { return Fixed("%.2f", x); };
    WriteFormula(true,
                 P + "M$u" + y + ";u;d$n = M$u" + y + ";" + s + ";d$n = W$u" + y + ";" + s + ";d$n . f$uy;d$n = " +
                     U(kNLMoment, V.Myud),
                 false);
    Gap(P);
    WriteFormula(true, P + "l$ug$n = " + U(kNLSectionSize, V.Lg), false);
    GoToColumn1();
    WriteFormula(false, "h = " + Dimension(V.H), false);
    GoToColumn3();
    WriteFormula(false, "t$uf$n = " + Dimension(c.Tf), false);
    NewLine();
    WriteFormula(false, P + "l$u1$n = " + U(kNLSectionSize, V.L1), false);
    GoToColumn1();
    WriteFormula(false, "b = " + Dimension(c.B), false);
    GoToColumn3();
    WriteFormula(false, "t$uw$n = " + Dimension(c.Tw), false);
    Gap(P);
    WriteFormula(true, P + "I$u" + z + "$n = " + U(kNLSecondMoment, V.Iz), false);
    GoToColumn2();
    WriteFormula(false, "I$ut$n = " + U(kNLTorsionConstant, V.It), false);
    Gap(P);
    WriteFormula(true, P + "S = (h / 2) . $GÖ$n(E$ud$n . I$u" + z + "$n / G$ud$n . I$ut$n) = " + F2(V.S), false);
    const TMomentShape m = MomentShapeOf(V.M1, V.Mmid, V.M2, V.QSpan, V.Lg, V.QOverBarLength);
    if (m.Load) {
        Gap(P);
        WriteFormula(true, P + "A* = " + F2(m.A), false);
        GoToColumn1();
        WriteFormula(false, "C* = " + F2(m.C), false);
        GoToColumn3();
        WriteFormula(false, "E* = " + F2(m.E), false);
        Gap(P);
        WriteFormula(false, "B* = " + F2(m.B), false);
        GoToColumn1();
        WriteFormula(false, "D* = " + F2(m.D), false);
        Gap(P);
        if (m.SameSign) {
            WriteFormula(true, P + "C$u1$n = " + F2(1.13) + " . A* + B* . E* = " + F2(V.C1), false);
            WriteFormula(true, P + "C$u2$n = " + F2(0.45) + " . A* = " + F2(V.C2), false);
        } else {
            WriteFormula(true,
                         P + "C$u1$n = A* . (" + F2(1.45) + " . B* + 1) . " + F2(1.13) + " + B* . (" + F2(-0.71) +
                             " . A* + 1) . E* = " + F2(V.C1),
                         false);
            WriteFormula(true,
                         P + "C$u2$n = " + F2(0.45) + " . A* . (1 + C* . e$sD*$n . (1/2 . $Gb$n + 1/2)) = " + F2(V.C2),
                         false);
        }
    } else {
        WriteFormula(true,
                     P + "C$u1$n = min(" + F2(1.75) + " - " + F2(1.05) + " * $GB$n + " + F2(0.3) + " * $GB$n², " +
                         F2(2.3) + ") = " + F2(V.C1),
                     false);
        WriteFormula(true, P + "C$u2$n = " + F2(V.C2), false);
    }
    WriteFormula(true,
                 P + "C = ($Gp$n . C$u1$n . l$ug$n / l$u1$n) . ($GÖ$n(1 + $Gp$n² . S² . (C$u2$n² + 1) / l$u1$n²) + $Gp$n . "
                     "C$u2$n . S / l$u1$n) = " +
                     F2(V.C),
                 false);
    Gap(P);
    WriteFormula(true, P + "$Ga$n = h . t$uf$n . 10$s12$n / t$uw$n³ . b . l$ug$n² = " + F2(V.Alpha), false);
    // k_red of NEN 6771 12.2.4 by the slenderness of the web.
    const double htw = V.H / c.Tw;
    if (htw <= 75)
        WriteFormula(true, P + "k$ured$n = " + F2(V.Kred) + "     {h / t$uw$n <= 75}", false);
    else if (V.Alpha <= 5000)
        WriteFormula(true,
                     P + "k$ured$n = min(-" + F2(5.4) + " . 10$s-5$n . $Ga$n + " + F2(1.03) + ", 1) = " + F2(V.Kred) +
                         "     {h / t$uw$n > 75  &  $Ga$n <= 5000}",
                     false);
    else
        WriteFormula(true, P + "k$ured$n = " + F2(V.Kred) + "     {$Ga$n > 5000}", false);
    Gap(P);
    WriteFormula(true,
                 P + "M$uke$n = k$ured$n . C / l$ug$n . $GÖ$n(E$ud$n . I$u" + z + "$n . G$ud$n . I$ut$n) = " +
                     U(kNLMoment, V.Mke),
                 false);
    WriteFormula(true, P + "$Gl$n$urel$n = $GÖ$n(M$u" + y + ";u;d$n / M$uke$n) = " + F2(V.LambdaRel), false);
    if (V.LambdaRel <= 0.4) {
        if (StopAtLowSlenderness) {
            WriteFormula(false, " <= 0,4    -> " + NoteText(1001), false);
            return false;
        }
        WriteFormula(false, " <= 0,4", false);
    }
    Gap(P);
    // The imperfection factor the check took for omega_kip, by the fabrication of the section.
    const double alphaK = c.FabricationKind() < 2 ? kNLNoteAlphaRolled : kNLNoteAlphaWelded;
    WriteFormula(true, P + "$Ga$n$uk$n = " + F2(alphaK), false);
    WriteFormula(true, P + "$Gl$n$u0$n = " + F2(0.2), false);
    WriteFormula(true, P + "$GF$n = " + F2(0.5) + "(1 + $Ga$n$uk$n ($Gl$n$urel$n - $Gl$n$u0$n) + $Gl$n$urel$n²)", false);
    WriteFormula(true,
                 P + "$Gw$n$ukip$n = ($GF$n - $GÖ$n($GF$n² - $Gl$n$urel$n²)) / $Gl$n$urel$n² = " + F2(V.OmegaKip),
                 false);
    return true;
}

bool TPrintNLNorm::FlexuralBuckling(bool AboutY)
{
    TNLNorm& c = Nl();
    const int check = AboutY ? 14 : 15;
    const double R = c.GoverningRatio[check];
    const std::string a = Axis(AboutY ? 1 : 2);
    if (!Heading(check, NoteText(AboutY ? 77 : 79)) || NotApplicable(check, 78))
        return true;
    const int cls = AboutY ? c.BucklingYClass : c.BucklingZClass;
    const double Ncsd = AboutY ? c.BucklingYNcsd : c.BucklingZNcsd;
    Caption(check, AboutY ? c.BucklingYPosition : c.BucklingZPosition);
    NewLine();
    if (AboutY)
        ClassLines(cls, true, c.BucklingYMy, 0, Ncsd, false, false);
    else
        ClassLines(cls, false, 0, c.BucklingZMz, Ncsd, true, false);
    NewLine();
    const auto U = [this](int code, double x) { return FormatQuantity(code, true, x); };
    const auto F2 = [](double x) { return Fixed("%.2f", x); };
    const double Lbuc = AboutY ? c.Ly : c.Lz, I = AboutY ? c.Iy : c.Iz;
    WriteFormula(true, "l$u" + a + ";buc$n = " + U(kNLSectionSize, Lbuc), false);
    GoToColumn2();
    WriteFormula(false, "f$uy;d$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), false);
    NewLine();
    WriteFormula(true, "i$u" + a + "$n = $GÖ$nI$u" + a + "$n / A = " + F2(c.A > 0 ? std::sqrt(I / c.A) : 0.0), false);
    WriteFormula(true,
                 "F$u" + a + ";E$n = $Gp$n².E$ud$n.I$u" + a + "$n / l$u" + a + ";buc$n² = " +
                     U(kNLForce, AboutY ? c.BucklingYFE : c.BucklingZFE),
                 false);
    NewLine();
    WriteFormula(true, "$Gl$n$ue$n = $Gp$n$GÖ$nE$ud$n / f$uy;d$n = " + F2(c.Lambda1), false);
    WriteFormula(true, "$Gl$n$u" + a + "$n = l$u" + a + ";buc$n / i$u" + a + "$n = " + F2(AboutY ? c.LambdaY : c.LambdaZ),
                 false);
    WriteFormula(true,
                 "$Gl$n$u" + a + ";rel$n = $Gl$n$u" + a + "$n / $Gl$n$ue$n = " + F2(AboutY ? c.LambdaRelY : c.LambdaRelZ),
                 false);
    NewLine();
    WriteFormula(true, "$Ga$n$uk$n = " + F2(AboutY ? c.AlphaY : c.AlphaZ), false);
    GoToColumn2();
    WriteFormula(false, "(" + NoteText(1003) + " 23 & 25 §12.1.1.4)", false);
    WriteFormula(true, "$Gl$n$u0$n = " + F2(0.2), false);
    NewLine();
    WriteFormula(true,
                 "$Gf$n$u" + a + "$n = " + F2(0.5) + "(1 + $Ga$n$uk$n ($Gl$n$u" + a + ";rel$n - $Gl$n$u0$n) + $Gl$n$u" + a +
                     ";rel$n²)",
                 false);
    WriteFormula(true,
                 "$Gw$n$u" + a + ";buc$n = ($Gf$n$u" + a + "$n - $GÖ$n($Gf$n$u" + a + "$n² - $Gl$n$u" + a +
                     ";rel$n²)) / $Gl$n$u" + a + ";rel$n² = " + F2(AboutY ? c.BucklingYOmega : c.BucklingZOmega),
                 false);
    NewLine();
    WriteFormula(true, "N$uc;s;d$n = " + U(kNLForce, Ncsd), false);
    WriteFormula(true,
                 (cls == 4 ? "N$uc;u;d$n = N$uef;d$n = A$uef$n . f$uy;d$n = " : "N$uc;u;d$n = N$upl;d$n = A . f$uy;d$n = ") +
                     U(kNLForce, AboutY ? c.BucklingYNcud : c.BucklingZNcud),
                 false);
    BlankLine();
    WriteFormula(false, "N / ($Gw$n$u" + a + ";buc$n . N$uc;u;d$n) = " + FormatQuantity(kNLRatio, false, R), false);
    return true;
}

namespace {

// N_c;u;d as text runs: the effective section in class 4 (with a blank after "f"), the full one otherwise.
void WriteCompressionCapacity(TPrintNorm& W, int Class, double Ncud)
{
    W.BlankLine();
    W.WriteText("N");
    W.WriteSubscript("c;u;d");
    if (Class == 4) {
        W.WriteText(" = N");
        W.WriteSubscript("ef;d");
        W.WriteText(" = A");
        W.WriteSubscript("ef");
        W.WriteText(" . f ");
    } else {
        W.WriteText(" = N");
        W.WriteSubscript("pl;d");
        W.WriteText(" = A . f");
    }
    W.WriteSubscript("y;d");
    W.WriteText(" = " + W.FormatQuantity(kNLForce, true, Ncud));
}

// The buckling curve of torsional and torsional-flexural buckling: alpha_k = 0.76 from lambda_0 = 0.2.
void WriteTorsionalCurve(TPrintNorm& W)
{
    W.BlankLine();
    W.WriteGreek("a");
    W.WriteSubscript("k");
    W.WriteText(" = 0.76");
    W.GoToColumn2();
    W.WriteGreek("l");
    W.WriteSubscript("0");
    W.WriteText(" = 0.2");
    W.NewLine();
}

} // namespace

bool TPrintNLNorm::PrintTorsionalStability()
{
    TNLNorm& c = Nl();
    if (!Heading(19, NoteText(81)))
        return true;
    if (NotApplicable(19, 76)) {
        WriteFormula(true, NoteText(1004), false);
        return true;
    }
    const int cls = c.TorsStabClass;
    Caption(19, c.TorsStabPosition);
    NewLine();
    ClassLines(cls, true, c.TorsStabMy, c.TorsStabMz, c.TorsStabNcsd, true, false);
    NewLine();
    WriteItem("N", "c;s;d", FormatQuantity(kNLForce, true, std::fabs(c.TorsStabNcsd)));
    WriteCompressionCapacity(*this, cls, c.TorsStabNcud);
    BlankLine();
    WriteGreek("w");
    WriteGreekSubscript("q");
    WriteText(" = " + Fixed("%.2f", c.TorsStabOmega));
    GoToColumn2();
    WriteGreek("l");
    WriteGreekSubscript("q");
    WriteSubscript(";rel");
    WriteText(" = " + Fixed("%.2f", c.TorsStabLambdaRel));
    WriteTorsionalCurve(*this);
    WriteText("N");
    WriteSubscript("E;");
    WriteGreekSubscript("q");
    WriteText(" = " + FormatQuantity(kNLForce, true, c.TorsStabNE));
    return true;
}

bool TPrintNLNorm::PrintLateralTorsionalBuckling()
{
    TNLNorm& c = Nl();
    const double R = c.GoverningRatio[21];
    if (!Heading(21, NoteText(75)) || NotApplicable(21, 76))
        return true;
    const int cls = c.LtbClass;
    const std::string y = Axis(1);
    Caption(21, c.LtbPosition);
    NewLine();
    ClassLines(cls, true, c.LtbMysd, 0, c.LtbNsd, false, false);
    NewLine();
    WriteFormula(true, "M$u" + y + ";s;d$n = " + FormatQuantity(kNLMoment, true, c.LtbMysd), false);
    NewLine();
    TKipValues v;
    v.Class = cls, v.Myud = c.LtbMyud, v.Lg = c.LtbLg, v.H = c.LtbH, v.L1 = c.LtbL1, v.Iz = c.LtbIz, v.It = c.LtbIt;
    v.S = c.LtbS, v.M1 = c.LtbM1, v.Mmid = c.LtbMmid, v.M2 = c.LtbM2, v.C1 = c.LtbC1, v.C2 = c.LtbC2, v.C = c.LtbC;
    v.Alpha = c.LtbAlpha, v.Kred = c.LtbKred, v.Mke = c.LtbMke, v.LambdaRel = c.LtbLambdaRel;
    v.OmegaKip = c.LtbOmegaKip;
    // This check takes the load of the moment shape over the bar length.
    v.QSpan = c.L, v.QOverBarLength = true;
    if (!WriteKipDerivation("", v, true))
        return true;
    BlankLine();
    WriteFormula(false,
                 "M$u" + y + ";s;d$n / ($Gw$n$ukip$n . M$u" + y + ";u;d$n) = " + FormatQuantity(kNLRatio, false, R),
                 false);
    return true;
}

bool TPrintNLNorm::PrintTorsionalFlexuralBuckling()
{
    TNLNorm& c = Nl();
    const double R = c.GoverningRatio[20];
    if (!Heading(20, NoteText(80)) || NotApplicable(20, 76))
        return true;
    const int cls = c.TorsFlexClass;
    Caption(20, c.TorsFlexPosition);
    NewLine();
    WriteFormula(true, NoteText(1005), false);
    NewLine();
    ClassLines(cls, true, c.TorsFlexMy, c.TorsFlexMz, c.TorsFlexNsd, true, false);
    const auto U = [this](int code, double x) { return FormatQuantity(code, true, x); };
    if (RecordShape(c.Section) != 4) {
        NewLine();
        WriteItem("N", "c;s;d", U(kNLForce, std::fabs(c.TorsFlexNsd)));
        WriteCompressionCapacity(*this, cls, c.TorsFlexNcud);
        BlankLine();
        WriteGreek("w");
        WriteItem("", "tk", Fixed("%.2f", c.TorsFlexOmegaTk));
        GoToColumn2();
        WriteGreek("l");
        WriteItem("", "tk;rel", Fixed("%.2f", c.TorsFlexLambdaTk));
        WriteTorsionalCurve(*this);
        WriteItem("F", "E;tk", U(kNLForce, c.TorsFlexFEtk));
        return true;
    }
    // A model read from a file keeps neither omega_kip's derivation nor the three section checks: the line
    // of the classification says they follow a new check.
    if (!c.ReadFromFile) {
        const std::string y = Axis(1);
        NewLine();
        WriteFormula(true, "M$u" + y + ";s;d$n = " + U(kNLMoment, std::fabs(c.TorsFlexMysd)), false);
        NewLine();
        WriteFormula(true, "$Gw$n$ukip$n = " + Fixed("%.2f", c.TorsFlexOmegaKip) + " (§12.2.2)", false);
        TKipValues v;
        v.Class = cls, v.Myud = c.TorsFlexMyudKip, v.Lg = c.TorsFlexLg, v.H = c.TorsFlexH, v.L1 = c.TorsFlexL1;
        v.Iz = c.TorsFlexIz, v.It = c.TorsFlexIt, v.S = c.TorsFlexS, v.M1 = c.TorsFlexM1, v.Mmid = c.TorsFlexMmid;
        v.M2 = c.TorsFlexM2, v.C1 = c.TorsFlexC1, v.C2 = c.TorsFlexC2, v.C = c.TorsFlexC, v.Alpha = c.TorsFlexAlpha;
        v.Kred = c.TorsFlexKred, v.Mke = c.TorsFlexMke, v.LambdaRel = c.TorsFlexLambdaRel;
        v.OmegaKip = c.TorsFlexOmegaKip, v.QSpan = c.TorsFlexLg, v.QOverBarLength = false;
        WriteKipDerivation(kRulePrefix, v, false);
        NewLine();
        struct TBlock {
            const char* Clause;
            double Ratio;
            void (TPrintNLNorm::*Write)();
        };
        const TBlock blocks[] = {{" §11.2.3: ", c.TorsFlexUc1123, &TPrintNLNorm::WriteTorsFlexBending},
                                 {" §11.3.1: ", c.TorsFlexUc1131, &TPrintNLNorm::WriteTorsFlexBendingAxial},
                                 {" §11.3.2: ", c.TorsFlexUc1132, &TPrintNLNorm::WriteTorsFlexBiaxial}};
        for (const TBlock& b : blocks) {
            WriteFormula(true, NoteText(1008) + b.Clause, false);
            WriteFormula(false, FormatQuantity(kNLRatio, false, b.Ratio), false);
            if (b.Ratio == NotComputable)
                WriteFormula(true, kRulePrefix + NoteText(52), false);
            else
                (this->*b.Write)();
            NewLine();
        }
    }
    WriteFormula(true, NoteText(1007) + " -> ", false);
    WriteFormula(false, FormatQuantity(kNLRatio, false, R), false);
    return true;
}

bool TPrintNLNorm::PrintBucklingBiaxial()
{
    TNLNorm& c = Nl();
    if (!Heading(18, NoteText(136)) || NotApplicable(18, 78))
        return true;
    const int cls = c.BucklingBiaxialClass;
    const std::string y = Axis(1), z = Axis(2), s = ClassSuffix(cls), P = kRulePrefix;
    const auto U = [this](int code, double x) { return FormatQuantity(code, true, x); };
    const auto F2 = [](double x) { return Fixed("%.2f", x); };
    Caption(18, c.BucklingBiaxialPosition);
    NewLine();
    ClassLines(cls, true, c.BucklingBiaxialMysd, c.BucklingBiaxialMzsd, c.BucklingBiaxialNcsd, true, true);
    if (!c.BucklingBiaxialLtbForm) {
        // The short form: a list of the values.
        const auto pair = [&](const std::string& Sy, const std::string& Sz, double Vy, double Vz) {
            WriteText("M");
            WriteSubscript(Sy);
            WriteText("= " + U(kNLMoment, Vy));
            GoToColumn2();
            WriteText("M");
            WriteSubscript(Sz);
            WriteText("= " + U(kNLMoment, Vz));
        };
        NewLine();
        WriteItem("N", "c;s;d", U(kNLForce, c.BucklingBiaxialNcsd));
        NewLine();
        pair(y + ";s;d", z + ";s;d", c.BucklingBiaxialMysd, c.BucklingBiaxialMzsd);
        NewLine();
        pair(y + ";A;s;d", y + ";B;s;d", c.BucklingBiaxialMy1sd, c.BucklingBiaxialMy2sd);
        NewLine();
        pair(y + ";mid;s;d", z + ";mid;s;d", c.BucklingBiaxialMymidsd, c.BucklingBiaxialMzmidsd);
        NewLine();
        pair(z + ";1;s;d", z + ";2;s;d", c.BucklingBiaxialMz1sd, c.BucklingBiaxialMz2sd);
        BlankLine();
        pair(y + ";u;d", z + ";u;d", c.BucklingBiaxialMyud, c.BucklingBiaxialMzud);
        BlankLine();
        WriteGreek("w");
        WriteSubscript(y + ";buc");
        WriteText(" = " + F2(c.BucklingBiaxialOmegaYBuc));
        GoToColumn2();
        WriteGreek("w");
        WriteSubscript(z + ";buc");
        WriteText(" = " + F2(c.BucklingBiaxialOmegaZBuc));
        BlankLine();
        pair(y + ";equ;s;d", z + ";equ;s;d", c.BucklingBiaxialMyequsd, c.BucklingBiaxialMzequsd);
        BlankLine();
        WriteText(NoteText(262));
        WriteText(F2(c.BucklingBiaxialUc1));
        GoToColumn2();
        WriteText(NoteText(263));
        WriteText(F2(c.BucklingBiaxialUc2));
        return true;
    }
    NewLine();
    WriteFormula(true, "$Gw$n$ukip$n (" + NoteText(1002) + ")", false);
    if (c.ReadFromFile) {
        // A model read from a file keeps omega_kip but not its derivation.
        WriteFormula(true, P + "$Gw$n$ukip$n = " + F2(c.BucklingBiaxialOmegaKip), false);
        WriteFormula(true, P + NoteText(kTextDerivationAfterCheck), false);
    } else {
        TKipValues v;
        v.Class = cls, v.Myud = c.BucklingBiaxialMyud, v.Lg = c.BucklingBiaxialLg, v.H = c.BucklingBiaxialH;
        v.L1 = c.BucklingBiaxialL1, v.Iz = c.BucklingBiaxialIz, v.It = c.BucklingBiaxialIt, v.S = c.BucklingBiaxialS;
        v.M1 = c.BucklingBiaxialM1, v.Mmid = c.BucklingBiaxialMmid, v.M2 = c.BucklingBiaxialM2;
        v.C1 = c.BucklingBiaxialC1, v.C2 = c.BucklingBiaxialC2, v.C = c.BucklingBiaxialC;
        v.Alpha = c.BucklingBiaxialAlpha, v.Kred = c.BucklingBiaxialKred, v.Mke = c.BucklingBiaxialMke;
        v.LambdaRel = c.BucklingBiaxialLambdaRel, v.OmegaKip = c.BucklingBiaxialOmegaKip;
        v.QSpan = c.BucklingBiaxialLg, v.QOverBarLength = false;
        WriteKipDerivation(P, v, false);
    }
    NewLine();
    WriteFormula(true, "N$uc;s;d$n = " + U(kNLForce, c.BucklingBiaxialNcsd), false);
    GoToColumn2();
    WriteFormula(false, "f$uy;d$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), true);
    WriteFormula(true,
                 (cls == 4 ? "N$uc;u;d$n = N$uef;d$n = A$uef$n . f$uy;d$n = " : "N$uc;u;d$n = N$upl;d$n = A . f$uy;d$n = ") +
                     U(kNLForce, c.BucklingBiaxialNcud),
                 false);
    const auto row = [this](const std::string& Fy, const std::string& Fz) {
        WriteFormula(true, Fy, false);
        GoToColumn2();
        WriteFormula(false, Fz, false);
    };
    const auto moment = [&](const std::string& a, const std::string& sub, double V) {
        return "M$u" + a + sub + "$n = " + U(kNLMoment, V);
    };
    NewLine();
    row(moment(y, ";s;d", c.BucklingBiaxialMysd), moment(z, ";s;d", c.BucklingBiaxialMzsd));
    row(moment(y, ";1;s;d", c.BucklingBiaxialMy1sd), moment(z, ";1;s;d", c.BucklingBiaxialMz1sd));
    row(moment(y, ";2;s;d", c.BucklingBiaxialMy2sd), moment(z, ";2;s;d", c.BucklingBiaxialMz2sd));
    row(moment(y, ";mid;s;d", c.BucklingBiaxialMymidsd), moment(z, ";mid;s;d", c.BucklingBiaxialMzmidsd));
    const auto equ = [&](const std::string& a, double V) {
        return "M$u" + a + ";equ;s;d$n = max(M$u" + a + ";mid;s;d$n, " + F2(0.85) + " * M$u" + a + ";2;s;d$n) = " +
               U(kNLMoment, V);
    };
    row(equ(y, c.BucklingBiaxialMyequsd), equ(z, c.BucklingBiaxialMzequsd));
    const auto resistance = [&](const std::string& a, double V) {
        return "M$u" + a + ";u;d$n = M$u" + a + ";" + s + ";d$n = W$u" + a + ";" + s + "$n . f$uy;d$n = " +
               U(kNLMoment, V);
    };
    row(resistance(y, c.BucklingBiaxialMyud), resistance(z, c.BucklingBiaxialMzud));
    NewLine();
    row("l$u" + y + ";buc$n = " + U(kNLSectionSize, c.Ly), "l$u" + z + ";buc$n = " + U(kNLSectionSize, c.Lz));
    NewLine();
    const auto both = [&](const auto& Text) { row(Text(y), Text(z)); };
    both([](const std::string& a) { return "F$u" + a + ";tot;s;d$n = N$uc;s;d$n"; });
    row("F$u" + y + ";E$n = $Gp$n² . E$ud$n . I$u" + y + "$n / l$u" + y + ";buc$n² = " + U(kNLForce, c.BucklingBiaxialFyE),
        "F$u" + z + ";E$n = $Gp$n² . E$ud$n . I$u" + z + "$n / l$u" + z + ";buc$n² = " + U(kNLForce, c.BucklingBiaxialFzE));
    row("n$u" + y + "$n = F$u" + y + ";E$n / F$u" + y + ";tot;s;d$n = " + F2(c.BucklingBiaxialNy),
        "n$u" + z + "$n = F$u" + z + ";E$n / F$u" + z + ";tot;s;d$n = " + F2(c.BucklingBiaxialNz));
    row("$Gc$n$u" + y + "$n = " + F2(c.BucklingBiaxialChiY), "$Gc$n$u" + z + "$n = " + F2(c.BucklingBiaxialChiZ));
    // The imperfection factors and slendernesses the check took for e*.
    row("$Ga$n$uk;" + y + "$n = " + F2(c.BucklingBiaxialAlphaY), "$Ga$n$uk;" + z + "$n = " + F2(c.BucklingBiaxialAlphaZ));
    row("$Gl$n$u" + y + ";rel$n = " + F2(c.BucklingBiaxialLambdaRelY),
        "$Gl$n$u" + z + ";rel$n = " + F2(c.BucklingBiaxialLambdaRelZ));
    row("$Gl$n$u" + y + ";0$n = " + F2(c.BucklingBiaxialLambdaY0), "$Gl$n$u" + z + ";0$n = " + F2(c.BucklingBiaxialLambdaZ0));
    const auto eStar = [&](const std::string& a, double V) {
        return "e$u" + a + "$n$s*$n = $Ga$n$uk;" + a + "$n . ($Gl$n$u" + a + ";rel$n - $Gl$n$u" + a + ";0$n) . M$u" + a +
               ";u;d$n / N$uc;u;d$n = " + F2(V);
    };
    row(eStar(y, c.BucklingBiaxialEyStar), eStar(z, c.BucklingBiaxialEzStar));
    // NEN 6771 (12.3-1) and (12.3-2): the z term of the first carries chi with the y name, the y term of the
    // second chi with the z name.
    const auto nFactor = [](const std::string& a) { return "(n$u" + a + "$n / (n$u" + a + "$n - 1))"; };
    NewLine();
    WriteFormula(true, "NEN 6771 : (12.3-1)", false);
    NewLine();
    WriteFormula(false,
                 "N$uc;s;d$n / N$uc;u;d$n + " + nFactor(y) + " . (F$u" + y + ";tot;s;d$n . e$u" + y + "$n$s*$n / M$u" + y +
                     ";u;d$n + M$u" + y + ";equ;s;d$n / ($Gw$n$ukip$n . M$u" + y + ";u;d$n))",
                 false);
    WriteFormula(true,
                 "           + " + nFactor(z) + " . $Gc$n$u" + y + "$n . M$u" + z + ";equ;s;d$n / M$u" + z +
                     ";u;d$n = " + FormatQuantity(kNLRatio, false, c.BucklingBiaxialUc1),
                 false);
    NewLine();
    WriteFormula(true, "NEN 6771 : (12.3-2)", false);
    NewLine();
    WriteFormula(false,
                 "N$uc;s;d$n / N$uc;u;d$n + " + nFactor(y) + " . $Gc$n$u" + z + "$n . M$u" + y +
                     ";equ;s;d$n / ($Gw$n$ukip$n . M$u" + y + ";u;d$n)",
                 false);
    WriteFormula(true,
                 "          + " + nFactor(z) + " . (M$u" + z + ";equ;s;d$n + F$u" + z + ";tot;s;d$n . e$u" + z +
                     "$n$s*$n) / M$u" + z + ";u;d$n = " + FormatQuantity(kNLRatio, false, c.BucklingBiaxialUc2),
                 false);
    return true;
}

} // namespace veltrik
