#include "codes/PrintNLNorm.h"
#include "codes/PrintNLNormParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/UnitTable.h"
#include "codes/LocalAxisNames.h"
#include "codes/NLNorm.h"
#include "model/BarSectionRecord.h"
#include "model/NationalCodeDefaults.h"
#include "model/SteelSectionData.h"

namespace veltrik {

using namespace nlnote;

TNLNorm& TPrintNLNorm::Nl() const
{
    return dynamic_cast<TNLNorm&>(*Norm);
}

bool TPrintNLNorm::AcceptsNorm() const
{
    return dynamic_cast<const TNLNorm*>(Norm) != nullptr;
}

// The code's title heads both parts of the note.
std::string TPrintNLNorm::StrengthTitle() const
{
    return NoteText(47);
}

std::string TPrintNLNorm::StabilityTitle() const
{
    return NoteText(47);
}

// The shear rows list the force along z (check 5) before the one along y (check 4).
long double TPrintNLNorm::PrintStrengthSummary()
{
    const std::string Y = UpperCase(Axis(1)), Z = UpperCase(Axis(2));
    return WriteSummary({{0, NoteText(53)},
                         {1, NoteText(56)},
                         {2, NoteTextFormat(98, Y)},
                         {3, NoteTextFormat(99, Z)},
                         {5, NoteTextFormat(100, Z)},
                         {4, NoteTextFormat(101, Y)},
                         {6, NoteText(74)},
                         {11, NoteTextFormat(61, Y)},
                         {12, NoteTextFormat(70, Z)},
                         {13, NoteText(73)}},
                        false);
}

long double TPrintNLNorm::PrintStabilitySummary()
{
    return WriteSummary({{0, NoteText(82)},
                         {1, NoteText(83)},
                         {4, NoteText(136)},
                         {5, NoteText(81)},
                         {6, NoteText(80)},
                         {7, NoteText(75)}},
                        true);
}

// ---- shared writers ----

void TPrintNLNorm::WriteUnityPercentage(double Ratio)
{
    GoToColumn(LeftMargin + ValueColumn);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", static_cast<int>(UnitTable[0].Decimals), Ratio * 100);
    WriteBold(buffer);
}

void TPrintNLNorm::WriteClassNote()
{
    WriteFormula(true, "", false);
    WriteFormula(true, NoteText(1006), false);
}

void TPrintNLNorm::WriteSectionClassification(TFixedSectionRecord Section, bool ForY, double My, double Mz, double N,
                                              bool ForZ)
{
    if (RecordShape(Section) != 4)
        return;
    const TSteelSectionData s = ReadSteelSection(Section);
    const TStoredSectionValues v = RecordStoredValues(Section);
    // Without a grade of the table, a yield strength or the section's values there is nothing to classify by.
    if (s.Grade < 1 || s.Grade > SteelGradeCount)
        return;
    const double fy = SteelGradeTable[s.Grade - 1].Fy1;
    if (!(fy > 0) || !(v.A > 0) || !(v.Wy > 0) || !(v.Wz > 0))
        return;
    const auto F = [this](double x) { return FormatQuantity(10000, false, x); };
    const auto D = [](double x) { return FormatQuantityExact(10000, x); }; // plate sizes with their own digits
    const std::string y = Axis(1), z = Axis(2);
    const double b = s.d(1), h = s.d(2), tw = s.d(3), tf = s.d(4);
    const bool welded = s.Kind == 2;
    const double sMy = My * 1e6 / v.Wy, sMz = Mz * 1e6 / v.Wz, sN = -N * 1e3 / v.A;
    const double alpha = std::sqrt(235 / fy);
    const double cw = h - 3 * tf;
    const double cf = welded ? (b - 3 * tw) / 2 : b / 2;
    const std::string P = kRule + " ";
    // beta_1 of the web: the compressed share; a web the axial stress takes wholly out of compression
    // (sigma_M + sigma_N = 0) has no compressed part: 0, class 1.
    const auto beta1Of = [sN](double sM) {
        if (sM < 0.1)
            return 1.0;
        if (sM + sN == 0)
            return 0.0;
        return std::min(1.0, 1 / (1 + (sM - sN) / (sM + sN)));
    };
    const std::string flangeName = NoteText(welded ? 997 : 998);

    int classY = 0;
    if (ForY) {
        WriteFormula(true, P + NoteText(1000) + " " + y + " :", false);
        WriteFormula(true, P + "$Ga$n$u" + y + "$n = " + F(alpha), false);
        const double sM = std::fabs(sMy);
        const double beta1 = beta1Of(sM);
        GoToColumn1();
        WriteFormula(false, "$Gb$n$u1$n = " + F(beta1), false);
        const double r = cw / tw;
        int web = 0;
        std::string limit;
        const std::string a = "$Ga$n$u" + y + "$n";
        if (beta1 >= 0.5) {
            if (r <= 396 * alpha / (13 * beta1 - 1))
                web = 1, limit = " <= 396" + a + "/(13$Gb$n$u1$n - 1) -> ";
            else if (r <= 456 * alpha / (13 * beta1 - 1))
                web = 2, limit = " <= 456" + a + "/(13$Gb$n$u1$n - 1) -> ";
        } else if (beta1 <= 0 || r <= 36 * alpha / beta1) {
            web = 1, limit = " <= 36" + a + "/$Gb$n$u1$n -> ";
        } else if (r <= 41.5 * alpha / beta1) {
            web = 2, limit = " <= " + Fixed("%.1f", 41.5) + a + "/$Gb$n$u1$n -> ";
        }
        if (web == 0) {
            const double psi1 = std::fabs(sM + sN) < 1e-30 ? 1.0 : (sN - sM) / (sM + sN);
            if (beta1 >= 0.5)
                GoToColumn3();
            else
                GoToColumn2();
            WriteFormula(false, "$Gy$n$u1$n = " + F(psi1), false);
            if (psi1 > -1) {
                web = r <= 42 * alpha / (0.67 + 0.33 * psi1) ? 3 : 4;
                limit = (web == 3 ? " <= 42" : " > 42") + a + "/(" + Fixed("%.2f", 0.67) + " + " + Fixed("%.2f", 0.33) +
                        "$Gy$n$u1$n) -> ";
            } else {
                web = r <= 62 * alpha * (1 - psi1) * std::sqrt(-psi1) ? 3 : 4;
                limit = (web == 3 ? " <= 62" : " > 62") + a + "(1 - $Gy$n$u1$n)$GÖ$n(-$Gy$n$u1$n) -> ";
            }
        }
        WriteFormula(true, P + "b/t = " + D(cw) + "/" + D(tw) + limit + NoteText(996) + " = " + std::to_string(web),
                     false);
        const double rf = cf / tf;
        const double l1 = welded ? 9 : 10, l2 = welded ? 10 : 11, l3 = welded ? 14 : 15;
        // The limits hold their value (c/t <= limit), as they do about z: a flange has one class at a limit.
        const int flange = rf <= l1 * alpha ? 1 : rf <= l2 * alpha ? 2 : rf <= l3 * alpha ? 3 : 4;
        const double shown[4] = {l1, l2, l3, l3};
        const std::string flangeLimit = (flange == 4 ? " > " : " <= ") + Fixed("%.0f", shown[flange - 1]) + "$Ga$n$u";
        WriteFormula(true,
                     P + flangeName + ", b/t = " + D(cf) + "/" + D(tf) + flangeLimit + y + "$n -> " + NoteText(995) +
                         " = " + std::to_string(flange),
                     false);
        classY = std::max(web, flange);
        WriteFormula(true, P + NoteText(999) + " = " + std::to_string(classY), false);
    }
    if (ForZ) {
        if (ForY)
            WriteFormula(true, kRule, false);
        WriteFormula(true, P + NoteText(1000) + " " + z + " :", false);
        WriteFormula(true, P + "$Ga$n$u" + y + "$n = " + F(alpha), false);
        double beta1 = beta1Of(std::fabs(sMz));
        const double r = cw / tw;
        int web = 1;
        if (beta1 < 0.5) {
            beta1 = 2 * beta1;
        } else {
            beta1 = 1;
            web = r <= 33 * alpha ? 1 : r <= 38 * alpha ? 2 : r <= 42 * alpha ? 3 : 4;
        }
        GoToColumn1();
        WriteFormula(false, "$Gb$n$u1$n = " + F(beta1), false);
        const char* webLimit[4] = {" <= 33$Ga$n", " <= 38$Ga$n", " <= 42$Ga$n", " > 42$Ga$n"};
        WriteFormula(true,
                     P + "b/t = " + D(cw) + "/" + D(tw) + webLimit[web - 1] + y + " -> " + NoteText(996) + " = " +
                         std::to_string(web),
                     false);
        const double rf = cf / tf;
        const double l1 = welded ? 9 : 10, l2 = welded ? 10 : 11, l3 = welded ? 14 : 15;
        const double inf = std::numeric_limits<double>::infinity();
        const int flange = rf <= (beta1 > 0 ? l1 * alpha / beta1 : inf)   ? 1
                           : rf <= (beta1 > 0 ? l2 * alpha / beta1 : inf) ? 2
                           : rf <= l3 * alpha                              ? 3
                                                                           : 4;
        // A welded flange writes the axis name after alpha in normal text, any other as a subscript.
        const std::string a = welded ? "$Ga$n" + y : "$Ga$n$u" + y + "$n";
        const double shown[4] = {l1, l2, l3, l3};
        std::string limit = (flange == 4 ? " > " : " <= ") + Fixed("%.0f", shown[flange - 1]) + a;
        limit += flange <= 2 ? " / $Gb$n$u1$n -> " : " -> ";
        WriteFormula(true,
                     P + flangeName + ", b/t = " + D(cf) + "/" + D(tf) + limit + NoteText(995) + " = " +
                         std::to_string(flange),
                     false);
        WriteFormula(true, P + NoteText(999) + " = " + std::to_string(std::max(web, flange)), false);
    }
}

// ---- the details ----

void TPrintNLNorm::Gap(const std::string& Prefix)
{
    if (Prefix.empty())
        NewLine();
    else
        WriteFormula(true, Prefix, false);
}

void TPrintNLNorm::WriteShiftFormula(const std::string& Prefix, const std::string& MomentAxis, const std::string& Axis,
                                     double e, double N, bool Magnitudes)
{
    const double dM = -e * N * 0.001;
    const std::string m = MomentAxis.empty() ? "$GD$nM = " : "$GD$nM$u" + MomentAxis + "$n = ";
    WriteFormula(true, Prefix + m + FormatQuantity(kNLMoment, true, Magnitudes ? std::fabs(dM) : dM), false);
    GoToColumn1();
    WriteFormula(false, "N$us;d$n = " + FormatQuantity(kNLForce, true, Magnitudes ? std::fabs(N) : -N), false);
    GoToColumn3();
    WriteFormula(false, "e$u" + Axis + "$n = " + FormatQuantity(kNLSectionSize, true, e), false);
}

void TPrintNLNorm::WriteShiftText(const std::string& MomentAxis, const std::string& Axis, double e, double N)
{
    NewLine();
    WriteGreek("D");
    if (MomentAxis.empty()) {
        WriteText("M = " + FormatQuantity(kNLMoment, true, -e * N * 0.001));
    } else {
        WriteText("M");
        WriteItem("", MomentAxis, FormatQuantity(kNLMoment, true, -e * N * 0.001));
    }
    GoToColumn1();
    WriteItem("N", "s;d", FormatQuantity(kNLForce, true, -N));
    GoToColumn3();
    WriteItem("e", Axis, FormatQuantity(kNLSectionSize, true, e));
}

void TPrintNLNorm::WriteItem(const std::string& S, const std::string& Sub, const std::string& Value)
{
    if (!S.empty())
        WriteText(S);
    WriteSubscript(Sub);
    WriteText(" = " + Value);
}

std::string TPrintNLNorm::Dimension(double Mm, bool WithUnit)
{
    std::string s = FormatQuantityExact(kNLSectionSize, Mm);
    if (WithUnit)
        s += " " + UnitTable[static_cast<size_t>(kNLSectionSize - kFirstQuantityCode)].Label;
    return s;
}

void TPrintNLNorm::WritePlateLines(const std::string& Prefix, bool WithWeb)
{
    const auto plate = [this, &Prefix](const std::string& Name, double Size, const std::string& Thickness, double T) {
        const std::string first = Prefix + Name + " = " + Dimension(Size);
        WriteFormula(!Prefix.empty(), first, false);
        GoToColumn1();
        WriteFormula(false, "t$u" + Thickness + "$n = " + Dimension(T), false);
        if (Prefix.empty())
            NewLine();
    };
    plate("b", Norm->B, "f", Norm->Tf);
    if (WithWeb)
        plate("r", Norm->R, "w", Norm->Tw);
}

bool TPrintNLNorm::NotApplicable(int Check, int Number)
{
    if (Norm->GoverningRatio[Check] != NoSuchCheck)
        return false;
    BlankLine();
    WriteText(NoteText(Number));
    return true;
}

bool TPrintNLNorm::Heading(int Check, const std::string& Text)
{
    WriteBold(Text);
    if (Norm->GoverningRatio[Check] == NotComputable) {
        BlankLine();
        WriteText(NoteText(52));
        return false;
    }
    return true;
}

void TPrintNLNorm::Caption(int Check, int Position)
{
    WriteUnityPercentage(Norm->GoverningRatio[Check]);
    BlankLine();
    WriteText(Norm->GoverningPositionCaption(Check, Position));
}

void TPrintNLNorm::ClassLines(int Class, bool ForY, double My, double Mz, double N, bool ForZ, bool ForcesStored)
{
    WriteText(NoteText(57) + std::to_string(Class));
    if (!ForcesStored && Nl().ReadFromFile) {
        NewLine();
        WriteText(NoteText(kTextDerivationAfterCheck));
        return;
    }
    WriteSectionClassification(Norm->Section, ForY, My, Mz, N, ForZ);
}

bool TPrintNLNorm::PrintTension()
{
    TNLNorm& c = Nl();
    const double R = c.GoverningRatio[0];
    if (!Heading(0, NoteText(53)))
        return true;
    if (c.TensionNtsd <= 0) {
        BlankLine();
        WriteText(NoteText(55));
        return true;
    }
    Caption(0, c.TensionPosition);
    NewLine();
    WriteFormula(true, "N$ut;s;d$n = " + FormatQuantity(kNLForce, true, c.TensionNtsd), true);
    WriteFormula(true, "A = " + FormatQuantity(kNLArea, true, c.TensionA), false);
    GoToColumn2();
    WriteFormula(false, "f$uyd$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), true);
    WriteFormula(true, "N$ut;u;d$n = A.f$uyd$n = " + FormatQuantity(kNLForce, true, c.TensionNtud), true);
    NewLine();
    WriteFormula(false, "N$ut;s;d$n / N$ut;u;d$n = " + FormatQuantity(999, false, R), true);
    NewLine();
    return true;
}

bool TPrintNLNorm::PrintCompression()
{
    TNLNorm& c = Nl();
    const double R = c.GoverningRatio[1];
    if (!Heading(1, NoteText(56)))
        return true;
    if (c.CompressionNcsd >= 0) {
        BlankLine();
        WriteText(NoteText(58));
        return true;
    }
    const int cls = c.CompressionClass;
    Caption(1, c.CompressionPosition);
    NewLine();
    NewLine();
    ClassLines(cls, true, c.CompressionMy, c.CompressionMz, c.CompressionNcsd, true, false);
    NewLine();
    WriteFormula(true, "N$uc;s;d$n = " + FormatQuantity(kNLForce, true, c.CompressionNcsd), true);
    WriteFormula(true, (cls == 4 ? "A$uef$n = " : "A = ") + FormatQuantity(kNLArea, true, c.CompressionA), false);
    GoToColumn2();
    WriteFormula(false, "f$uy;d$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), true);
    WriteFormula(true,
                 "N$uc;u;d$n = N$u" + ClassSuffix(cls) + (cls == 4 ? ";d$n = A$uef$n.f$uy;d$n = " : ";d$n = A.f$uy;d$n = ") +
                     FormatQuantity(kNLForce, true, c.CompressionNcud),
                 true);
    NewLine();
    WriteFormula(false, "N$uc;s;d$n / N$uc;u;d$n = " + FormatQuantity(999, false, R), true);
    NewLine();
    return true;
}

bool TPrintNLNorm::Bending(bool AboutY)
{
    TNLNorm& c = Nl();
    const int check = AboutY ? 2 : 3;
    const double R = c.GoverningRatio[check];
    const int cls = AboutY ? c.BendingYClass : c.BendingZClass;
    const std::string suffix = ClassSuffix(cls);
    const std::string b = Axis(AboutY ? 1 : 2);
    if (!Heading(check, NoteTextFormat(AboutY ? 71 : 72, b)))
        return true;
    const double M = AboutY ? c.BendingYMysd : c.BendingZMzsd;
    const double Nsd = AboutY ? c.BendingYNsd : c.BendingZNsd;
    const double eN = AboutY ? c.BendingYeN : c.BendingZeN;
    Caption(check, AboutY ? c.BendingYPosition : c.BendingZPosition);
    NewLine();
    NewLine();
    ClassLines(cls, AboutY, AboutY ? M : 0, AboutY ? 0 : M, Nsd, !AboutY, true);
    NewLine();
    NewLine();
    WriteText("M");
    WriteSubscript(b + ";s;d");
    WriteText("= " + FormatQuantity(kNLMoment, true, std::fabs(M)));
    if (cls == 4)
        WriteShiftText("", b, eN, Nsd);
    BlankLine();
    WriteText("W");
    WriteSubscript(b + ";" + suffix);
    WriteText("= " + FormatQuantity(kNLModulus, true, AboutY ? c.BendingYW : c.BendingZW));
    GoToColumn2();
    WriteFormula(false, "f$uy;d$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), false);
    BlankLine();
    const std::string kind = cls == 1 || cls == 2 ? "pl" : cls == 3 ? "el" : "ef";
    WriteText("M");
    WriteSubscript(b + ";u;d");
    WriteText(" = M");
    WriteSubscript(b + ";" + kind + ";d");
    WriteText(" = W");
    WriteSubscript(b + ";" + kind);
    WriteText(" . f");
    WriteSubscript("y;d");
    WriteText("= " + FormatQuantity(kNLMoment, true, AboutY ? c.BendingYMud : c.BendingZMud));
    BlankLine();
    WriteFormula(false, "M$u" + b + ";s;d$n / M$u" + b + ";u;d$n = " + FormatQuantity(999, false, R), true);
    NewLine();
    return true;
}

bool TPrintNLNorm::Shear(bool AlongY)
{
    TNLNorm& c = Nl();
    const int check = AlongY ? 4 : 5;
    const double R = c.GoverningRatio[check];
    const std::string a = Axis(AlongY ? 1 : 2);
    if (!Heading(check, NoteTextFormat(AlongY ? 59 : 60, UpperCase(a))))
        return true;
    const int cls = AlongY ? c.ShearYClass : c.ShearZClass;
    const std::string suffix = ClassSuffix(cls);
    Caption(check, AlongY ? c.ShearYPosition : c.ShearZPosition);
    NewLine();
    NewLine();
    if (AlongY)
        ClassLines(cls, true, c.ShearYMy, 0, c.ShearYNsd, false, false);
    else
        ClassLines(cls, false, 0, c.ShearZMz, c.ShearZNsd, true, false);
    NewLine();
    NewLine();
    WriteText("V");
    WriteSubscript(a + ";s;d");
    WriteText("= " + FormatQuantity(kNLForce, true, std::fabs(AlongY ? c.ShearYVsd : c.ShearZVsd)));
    BlankLine();
    WriteText("A");
    WriteSubscript(a + ";" + suffix);
    WriteText((AlongY ? "= " : " = ") + FormatQuantity(kNLArea, true, AlongY ? c.ShearYAv : c.ShearZAv));
    GoToColumn2();
    WriteFormula(false, "f$uy;d$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), false);
    BlankLine();
    WriteText("V");
    WriteSubscript(a + ";u;d");
    if (AlongY) {
        WriteText("= ");
        WriteText("V");
    } else {
        WriteText(" = V");
    }
    WriteSubscript(a + ";" + suffix + ";d");
    WriteText(" = A");
    WriteSubscript(a + ";" + suffix);
    WriteText(" . f");
    WriteSubscript("y;d");
    WriteText(" / ");
    WriteGreek("Ö3");
    WriteText(" = " + FormatQuantity(kNLForce, true, AlongY ? c.ShearYVud : c.ShearZVud));
    BlankLine();
    WriteFormula(false, "V$u" + a + ";s;d$n / V$u" + a + ";u;d$n = " + FormatQuantity(999, false, R), true);
    NewLine();
    return true;
}

bool TPrintNLNorm::PrintTorsion()
{
    TNLNorm& c = Nl();
    const double R = c.GoverningRatio[6];
    const int cls = c.TorsionClass;
    const std::string suffix = ClassSuffix(cls);
    const std::string x = Axis(0);
    if (!Heading(6, NoteText(74)))
        return true;
    Caption(6, c.TorsionPosition);
    NewLine();
    ClassLines(cls, true, c.TorsionMy, c.TorsionMz, c.TorsionNsd, true, false);
    NewLine();
    NewLine();
    WriteText("M");
    WriteSubscript(x + ";s;d");
    WriteText(" = " + FormatQuantity(kNLMoment, true, std::fabs(c.TorsionMxsd)));
    GoToColumn2();
    WriteFormula(false, "M$ux;B;s;d$n = " + FormatQuantity(kNLMoment, true, 0), false);
    const double alphaT = c.TorsionAlphaT, betaT = c.TorsionBetaT;
    NewLine();
    WriteFormula(true, "W$u" + x + ";wr;" + suffix + "$n = " + FormatQuantity(kNLModulus, true, c.TorsionWwr), false);
    if (alphaT != 1)
        WriteFormula(true, "W$u" + x + ";wl;" + suffix + "$n = " + FormatQuantity(kNLModulus, true, c.TorsionWwl),
                     false);
    NewLine();
    for (const char* part : {"wr", "wl"}) {
        const bool wr = part[1] == 'r';
        if (!wr && alphaT == 1)
            break;
        WriteFormula(true,
                     "M$u" + x + ";" + part + ";u;d$n = W$u" + x + ";" + part + ";" + suffix +
                         "$n . f$uy;d$n / $GÖ$n3 = " +
                         FormatQuantity(kNLMoment, true, wr ? c.TorsionMwrud : c.TorsionMwlud),
                     false);
    }
    NewLine();
    WriteFormula(true, "l = " + FormatQuantity(kNLSectionSize, true, c.TorsionL), false);
    WriteFormula(true, "E$ud$n = " + FormatQuantity(kNLStress, true, c.TorsionE), false);
    GoToColumn2();
    WriteFormula(false, "G$ud$n = " + FormatQuantity(kNLStress, true, c.TorsionG), false);
    WriteFormula(true, "I$ut$n = " + FormatQuantity(kNLTorsionConstant, true, c.TorsionIt), false);
    GoToColumn2();
    WriteFormula(false, "I$uwa$n = " + FormatQuantity(kNLWarpingConstant, true, c.TorsionIw), false);
    NewLine();
    const std::string alpha = Fixed("%.2f", alphaT);
    if (betaT == 20) {
        WriteFormula(true, "$Ga$n$uT$n = " + alpha, false);
    } else {
        WriteFormula(true, "$Gb$n$uT$n = l . $GÖ$n(G$ud$n.I$ut$n / E$ud$n.I$uwa$n) = " + Fixed("%.2f", betaT), false);
        if (betaT < 0.7) {
            WriteFormula(true, "$Ga$n$uT$n = " + alpha, false);
            GoToColumn2();
            WriteFormula(false, "$Gb$n$uT$n < " + Fixed("%.1f", 0.7), false);
        } else if (betaT < 15) {
            WriteFormula(true,
                         "$Ga$n$uT$n = ($Gb$n$uT$n - " + Fixed("%.1f", 0.7) + ") / " + Fixed("%.1f", 14.3) + " = " + alpha,
                         false);
            GoToColumn2();
            WriteFormula(false, Fixed("%.1f", 0.7) + " <= $Gb$n$uT$n < " + Fixed("%.0f", 15), false);
        } else if (betaT > 15) {
            WriteFormula(true, "$Ga$n$uT$n = " + alpha, false);
            GoToColumn2();
            WriteFormula(false, "$Gb$n$uT$n > " + Fixed("%.0f", 15), false);
        }
    }
    NewLine();
    NewLine();
    WriteFormula(false,
                 "$Ga$n$uT$n . M$u" + x + ";wr;u;d$n + (1 - $Ga$n$uT$n).(M$u" + x + ";B;s;d$n/M$u" + x +
                     ";B;u;d$n + M$u" + x + ";s;d$n/M$u" + x + ";wl;u;d$n) = " + FormatQuantity(999, false, R),
                 false);
    return true;
}

bool TPrintNLNorm::BendingAxial(bool AboutY)
{
    TNLNorm& c = Nl();
    const int check = AboutY ? 11 : 12;
    const double R = c.GoverningRatio[check];
    const std::string b = Axis(AboutY ? 1 : 2), s = Axis(AboutY ? 2 : 1);
    if (!Heading(check, NoteTextFormat(AboutY ? 61 : 70, UpperCase(b))))
        return true;
    const int cls = AboutY ? c.BendingAxialYClass : c.BendingAxialZClass;
    const std::string suffix = ClassSuffix(cls);
    const double N = AboutY ? c.BendingAxialYNsd : c.BendingAxialZNsd;
    const double M = AboutY ? c.BendingAxialYMysd : c.BendingAxialZMzsd;
    const double V = AboutY ? c.BendingAxialYVzsd : c.BendingAxialZVysd;
    const double Nud = AboutY ? c.BendingAxialYNud : c.BendingAxialZNud;
    const double Mud = AboutY ? c.BendingAxialYMud : c.BendingAxialZMud;
    const double Vud = AboutY ? c.BendingAxialYVud : c.BendingAxialZVud;
    const double NVud = AboutY ? c.BendingAxialYNVud : c.BendingAxialZNVud;
    const double MVud = AboutY ? c.BendingAxialYMVud : c.BendingAxialZMVud;
    const double eN = AboutY ? c.BendingAxialYeN : c.BendingAxialZeN;
    const double A = AboutY ? c.BendingAxialYA : c.BendingAxialZA;
    const double a1 = AboutY ? c.BendingAxialYa1 : c.BendingAxialZa1;
    const double q = AboutY ? c.BendingAxialYq : c.BendingAxialZq;
    Caption(check, AboutY ? c.BendingAxialYPosition : c.BendingAxialZPosition);
    NewLine();
    ClassLines(cls, AboutY, AboutY ? M : 0, AboutY ? 0 : M, N, !AboutY, true);
    NewLine();
    const auto U = [this](int code, double x) { return FormatQuantity(code, true, x); };
    const int shape = RecordShape(c.Section);
    if (shape == 4) {
        WriteFormula(true, "M$u" + b + ";s;d$n = " + U(kNLMoment, std::fabs(M)), false);
        if (cls == 4)
            WriteShiftFormula("", "", b, eN, N, false);
        WriteFormula(true, "V$u" + s + ";s;d$n = " + U(kNLForce, std::fabs(V)), false);
        WriteFormula(true, "N$us;d$n = " + U(kNLForce, std::fabs(N)), false);
        NewLine();
        WriteFormula(true, "A = " + U(kNLArea, A), false);
        GoToColumn2();
        WriteFormula(false, "f$uy;d$n = f$uy$n / $Gg$um$n = " + FormatQuantity(kNLStress, false, c.Fyd), true);
        WriteFormula(false, "N$u" + suffix + ";d$n = A . f$uy;d$n = " + U(kNLForce, Nud), false);
        NewLine();
        // The shear area and the modulus are computed back from the resistances the check kept.
        WriteFormula(true, "A$u" + s + ";" + suffix + "$n = " + U(kNLArea, std::sqrt(3.0) * Vud * 1000 / c.Fyd), false);
        WriteFormula(true,
                     "V$u" + s + ";" + suffix + ";d$n = A$u" + s + ";" + suffix + "$n . f$uy;d$n / $GÖ$n3 = " +
                         U(kNLForce, Vud),
                     false);
        NewLine();
        WriteFormula(true, "W$u" + b + ";" + suffix + "$n = " + U(kNLModulus, Mud * 1000000 / c.Fyd), false);
        WriteFormula(true,
                     "M$u" + b + ";" + suffix + ";d$n = W$u" + b + ";" + suffix + "$n . f$uy;d$n = " + U(kNLMoment, Mud),
                     false);
        NewLine();
        NewLine();
        WritePlateLines("", AboutY);
        WriteFormula(true, "a$u1$n = min((A - 2.b.t$uf$n)/A, " + Fixed("%.1f", 0.5) + ") = " + Fixed("%.2f", a1), false);
        const double Vabs = std::fabs(V), Nabs = std::fabs(N);
        std::string cond1, cond2, closing;
        if (AboutY) {
            const double a2 = c.BendingAxialYa2;
            WriteFormula(true,
                         "p = (2.V$u" + s + ";s;d$n/V$u" + s + ";" + suffix + ";d$n - 1)² = " +
                             Fixed("%.2f", c.BendingAxialYRho),
                         false);
            WriteFormula(true, "a$u2$n = a$u1$n.(1 - p) = " + Fixed("%.2f", a2), false);
            const bool high = Vabs > 0.5 * Vud;
            if (high) {
                NewLine();
                WriteFormula(true, "A$uw$n = A - 2.(b - t$uw$n - 2r).t$uf$n = " + U(kNLArea, c.BendingAxialYAw), false);
                WriteFormula(true, "N$uV;u;d$n = N$u" + suffix + ";d$n - p.A$uw$n.f$uy;d$n = " + U(kNLForce, NVud), false);
                WriteFormula(true,
                             "M$uV;" + b + ";u;d$n = M$u" + b + ";" + suffix + ";d$n - (p.A$uw$n².f$uy;d$n) / (4.t$uw$n) = " +
                                 U(kNLMoment, MVud),
                             false);
            }
            NewLine();
            const std::string half = Fixed("%.1f", 0.5);
            cond1 = "V$u" + s + ";s;d$n " + (high ? "> " : "<= ") + half + "V$u" + s + ";" + suffix + ";d$n";
            if (!high) {
                const bool small = Nabs <= 0.5 * a1 * Nud;
                cond2 = "N$us;d$n " + std::string(small ? "<= " : "> ") + half + "a$u1$nN$u" + suffix + ";d$n";
                closing = small ? "M$u" + b + ";s;d$n / M$u" + b + ";" + suffix + ";d$n = "
                                : "M$u" + b + ";s;d$n / M$u" + b + ";" + suffix + ";d$n + (N$us;d$n/N$u" + suffix +
                                      ";d$n - a$u1$n/2) / (1 - a$u1$n/2)= ";
            } else {
                const bool small = Nabs <= 0.5 * a2 * NVud;
                cond2 = "N$us;d$n " + std::string(small ? "<= " : "> ") + half + "a$u2$nN$uV;u;d$n";
                closing = small ? "M$u" + b + ";s;d$n / M$uV;" + b + ";u;d$n = "
                                : "M$u" + b + ";s;d$n / M$uV" + b +
                                      ";u;d$n + (N$us;d$n/N$uV;u;d$n - a$u2$n/2) / (1 - a$u2$n/2) = ";
            }
        } else {
            WriteFormula(true,
                         "q = " + Fixed("%.2f", 1.03) + "$GÖ$n(1 - (V$u" + s + ";s;d$n/V$u" + s + ";" + suffix +
                             ";d$n)²) = " + Fixed("%.2f", q),
                         false);
            const bool high = Vabs > 0.25 * Vud;
            if (high) {
                NewLine();
                WriteFormula(true,
                             "N$uV;u;d$n = N$u" + suffix + ";d$n - 2(1 - q).b$uf$n.t$uf$n.f$uy;d$n = " + U(kNLForce, NVud),
                             false);
                WriteFormula(true, "M$uV;" + b + ";u;d$n = q.M$u" + b + ";" + suffix + ";d$n = " + U(kNLMoment, MVud),
                             false);
            }
            NewLine();
            const std::string quarter = Fixed("%.2f", 0.25), one = Fixed("%.1f", 1.0);
            cond1 = "V$u" + s + ";s;d$n " + (high ? "> " : "<= ") + quarter + "V$u" + s + ";" + suffix + ";d$n";
            const double Ncap = high ? NVud : Nud;
            const bool small = Nabs <= a1 * Ncap;
            cond2 = "N$us;d$n " + std::string(small ? "<= " : "> ") + one + "a$u1$n" +
                    (high ? "N$uV;u;d$n" : "N$u" + suffix + ";d$n");
            if (!high)
                closing = small ? "M$u" + b + ";s;d$n / M$u" + b + ";" + suffix + ";d$n = "
                                : "M$u" + b + ";s;d$n / M$u" + b + ";" + suffix + ";d$n + ((N$us;d$n/N$u" + suffix +
                                      ";d$n - a$u1$n) / (1 - a$u1$n))² = ";
            else
                closing = small ? "M$u" + b + ";s;d$n / M$uV;" + b + ";u;d$n = "
                                : "M$u" + b + ";s;d$n / M$uV" + b +
                                      ";u;d$n + ((N$us;d$n/N$uV;u;d$n - a$u1$n) / (1 - a$u1$n))² = ";
        }
        WriteFormula(true, cond1, false);
        WriteFormula(true, cond2, false);
        BlankLine();
        WriteFormula(false, closing + FormatQuantity(999, false, R), false);
        WriteClassNote();
        return true;
    }
    if (shape == 9 || shape == 11 || shape == 13) {
        WriteText("M");
        WriteSubscript(b + ";s;d");
        WriteText(" = " + U(kNLMoment, std::fabs(M)));
        if (cls == 4)
            WriteShiftText("", b, eN, N);
        const auto line = [this](const std::string& S, const std::string& Sub, const std::string& Value) {
            WriteItem(S, Sub, Value);
        };
        NewLine();
        line("V", s + ";s;d", U(kNLForce, std::fabs(V)));
        NewLine();
        line("N", "s;d", U(kNLForce, std::fabs(N)));
        BlankLine();
        line("M", b + ";" + suffix + ";d", U(kNLMoment, std::fabs(Mud)));
        NewLine();
        line("V", s + ";" + suffix + ";d", U(kNLForce, std::fabs(Vud)));
        NewLine();
        line("N", suffix + ";d", U(kNLForce, std::fabs(Nud)));
        BlankLine();
        if (shape != 11) {
            line("a", "3", Fixed("%.2f", AboutY ? c.BendingAxialYa3 : c.BendingAxialZa3));
            GoToColumn1();
            line("a", "4", Fixed("%.2f", AboutY ? c.BendingAxialYa4 : c.BendingAxialZa4));
            GoToColumn3();
            WriteText("q = " + Fixed("%.2f", q));
            NewLine();
            WriteText("h = " + Dimension(AboutY ? c.BendingAxialYh : c.BendingAxialZh));
            GoToColumn2();
            WriteText("b = " + Dimension(c.B));
            NewLine();
            line("t", "f", Dimension(c.Tf));
            GoToColumn1();
            line("t", "w", Dimension(c.Tw));
            GoToColumn3();
            line("A", "", U(kNLArea, A));
        } else {
            WriteText("q = " + Fixed("%.2f", q));
        }
        if (std::fabs(V) > 0.25 * Vud) {
            BlankLine();
            line("N", "V;u;d", U(kNLForce, std::fabs(NVud)));
            GoToColumn2();
            line("M", "V;" + b + ";u;d", U(kNLMoment, std::fabs(MVud)));
        }
        return true;
    }
    // Shapes 1 to 10 without a rule name the reason; the others write nothing more.
    constexpr int kNoRuleText[11] = {0, 62, 63, 64, 0, 65, 66, 67, 68, 0, 69};
    if (shape >= 1 && shape <= 10 && kNoRuleText[shape] != 0)
        WriteBold(NoteText(kNoRuleText[shape]));
    return true;
}

} // namespace veltrik
