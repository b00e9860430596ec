#include "codes/PrintAISCNorm.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "base/UnitTable.h"
#include "codes/AISCNorm.h"
#include "codes/LocalAxisNames.h"
#include "model/ByteImage.h"

namespace veltrik {

namespace {

constexpr int kAiscForceCode = 10011;
constexpr int kAiscMomentCode = 10013;
constexpr int kAiscAreaCode = 10021;
constexpr int kAiscSizeCode = 10030;
constexpr int kAiscModulusCode = 10033;
constexpr int kAiscStressCode = 10041;
constexpr double kAiscMarkLimit = 10;

std::string AiscAxis(bool Y)
{
    return LocalAxisName(Y ? 1 : 2);
}

bool Compact(int Class)
{
    return Class == 1 || Class == 2;
}

std::string Formatted(const char* Pattern, double V)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, Pattern, V);
    return buffer;
}

} // namespace

long double AmericanStrengthSummary(TPrintNorm& Writer, const std::vector<TSummaryRow>& Rows,
                                    const std::vector<int>& Counted)
{
    return Writer.WriteSummary(Rows, false, Counted, 82, "     100.00 %");
}

long double AmericanStabilitySummary(TPrintNorm& Writer)
{
    // The torsional-flexural row keeps a plain label when it governs; its value is bold.
    return Writer.WriteSummary({{0, NoteText(82)}, {1, NoteText(83)}, {4, NoteText(136)}, {6, NoteText(80)},
                                {7, NoteText(75)}},
                               true, {0, 1, 4, 6, 7}, 82, "          100.00 %", 6);
}

const TAISCNorm& TPrintAISCNorm::Aisc() const
{
    return static_cast<const TAISCNorm&>(*Norm);
}

bool TPrintAISCNorm::AcceptsNorm() const
{
    return Norm && IsAISCNorm(*Norm);
}

std::string TPrintAISCNorm::StrengthTitle() const
{
    std::string title = NoteText(266);
    const std::string older = "AISC-LRFD (1993)";
    if (const size_t at = title.find(older); at != std::string::npos)
        title.replace(at, older.size(), CodeCaption());
    return title;
}

std::string TPrintAISCNorm::Q(int Code, double V)
{
    return FormatQuantity(Code, true, V);
}

void TPrintAISCNorm::F2(double V)
{
    T(Formatted(" = %.2f", V));
}

void TPrintAISCNorm::Run(const std::string& Program, const std::map<std::string, std::function<void()>>& Items)
{
    std::istringstream in(Program);
    std::string token;
    while (in >> token) {
        if (token == "NL")
            NewLine();
        else if (token == "BL")
            BlankLine();
        else if (token == "C1")
            GoToColumn1();
        else if (token == "C2")
            GoToColumn2();
        else if (token == "C3")
            GoToColumn3();
        else if (auto it = Items.find(token); it != Items.end())
            it->second();
    }
}

void TPrintAISCNorm::WriteLimitExceeded()
{
    BlankLine();
    T(NoteText(281));
    NewLine();
    T(NoteText(282));
}

bool TPrintAISCNorm::Marks(int Check, bool LimitStep)
{
    const double r = Norm->GoverningRatio[Check];
    if (r == NotComputable) {
        BlankLine();
        T(NoteText(52));
        return false;
    }
    if (LimitStep && r == kAiscMarkLimit) {
        WriteLimitExceeded();
        return false;
    }
    return true;
}

void TPrintAISCNorm::SlendernessRemark(double Limit, const std::string& AxisY, double LambdaY,
                                       const std::string& AxisZ, double LambdaZ)
{
    const bool overY = !AxisY.empty() && LambdaY > Limit;
    const bool overZ = !AxisZ.empty() && LambdaZ > Limit;
    if (!overY && !overZ)
        return;
    BlankLine();
    WriteText(NoteText(440));
    NewLine();
    WriteText(NoteText(282));
    char limit[32];
    std::snprintf(limit, sizeof limit, " > %.0f", Limit);
    const auto line = [&](const std::string& Axis, double Lambda) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, " = %.2f", Lambda);
        NewLine();
        WriteGreek("l");
        WriteSubscript(Axis);
        WriteText(buffer);
        WriteText(limit);
    };
    if (overY)
        line(AxisY, LambdaY);
    if (overZ)
        line(AxisZ, LambdaZ);
}

void TPrintAISCNorm::TensionRemark(const TAISCTension& Governing)
{
    SlendernessRemark(aisc::TensionSlendernessLimit, AiscAxis(true), Governing.SlendernessY, AiscAxis(false),
                      Governing.SlendernessZ);
}

void TPrintAISCNorm::RatioLine(int Check)
{
    GoToColumn(LeftMargin + ValueColumn);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", static_cast<int>(UnitTable[0].Decimals),
                  Norm->GoverningRatio[Check] * 100);
    WriteBold(buffer);
}

void TPrintAISCNorm::Caption(int Check, int Position, bool WithText54)
{
    BlankLine();
    T((WithText54 ? NoteText(54) : std::string()) + Norm->GoverningPositionCaption(Check, Position));
}

// A detail that was not computed or beyond its limit shows only that remark; the heading belongs to the
// details that have values.
bool TPrintAISCNorm::Axial(bool Tension)
{
    const TAISCNorm& c = Aisc();
    const int check = Tension ? 0 : 1;
    if (!Marks(check, true))
        return true;
    WriteBold(NoteText(Tension ? 53 : 56));
    const double n = Tension ? c.GovTen.N : c.GovComp.N;
    if (Tension ? !(n > 0) : !(n < 0)) {
        BlankLine();
        T(NoteText(Tension ? 55 : 58));
        return true;
    }
    RatioLine(check);
    Caption(check, Tension ? c.GovTen.Position : c.GovComp.Position, true);
    BlankLine();
    T("N = " + Q(kAiscForceCode, std::fabs(n)));
    NewLine();
    T("P"), Sub("n"), T(" = F"), Sub("y"), T(" . A"), Sub("g");
    T(" = " + Q(kAiscForceCode, std::fabs(Tension ? c.GovTen.Pn : c.GovComp.Pn)));
    BlankLine();
    T("A"), Sub("g"), T(" = " + Q(kAiscAreaCode, Tension ? c.GovTen.Ag : c.GovComp.Ag));
    GoToColumn1();
    T("F"), Sub("y"), T(" = " + Q(kAiscStressCode, Tension ? c.GovTen.Fy : c.GovComp.Fy));
    GoToColumn3();
    Greek("f"), Sub(Tension ? "t" : "c"), F2(Tension ? c.GovTen.Phi : c.GovComp.Phi);
    if (Tension)
        TensionRemark(c.GovTen);
    else
        SlendernessRemark(aisc::CompressionSlendernessLimit, AiscAxis(true), c.GovComp.SlendernessY,
                          AiscAxis(false), c.GovComp.SlendernessZ);
    return true;
}

bool TPrintAISCNorm::Shear(bool AlongY)
{
    const TAISCNorm& c = Aisc();
    const int check = AlongY ? 4 : 5;
    const TAISCShear& g = AlongY ? c.GovShearY : c.GovShearZ;
    if (!Marks(check, true))
        return true;
    WriteBold(NoteTextFormat(AlongY ? 59 : 60, UpperCase(AiscAxis(AlongY))));
    RatioLine(check);
    Caption(check, g.Position, false);
    BlankLine();
    T("V"), Sub(AiscAxis(AlongY)), T(" = " + Q(kAiscForceCode, std::fabs(g.V)));
    NewLine();
    T("V"), Sub("n = ");
    switch (Aisc().Shape()) {
    case 1:
    case 10:
        T(ShearFactorText(AlongY, Aisc().Shape())), Sub("y"), T(" * A"), Sub("w");
        T(" = " + Q(kAiscForceCode, g.Vn) + Ref("G2-1"));
        BlankLine();
        T("A"), Sub("w"), T((Aisc().Shape() == 1 ? " = 2/3 * A = " : " = 1/2 * A = ") + Q(kAiscAreaCode, g.Aw));
        break;
    case 2:
    case 3:
    case 4:
    case 6:
    case 8:
    case 9:
    case 13:
    case 16:
        T("0,6 * F"), Sub("y"), T(" * A"), Sub("w"), T(" * C"), Sub("v");
        T(" = " + Q(kAiscForceCode, g.Vn) + Ref("G2-1"));
        BlankLine();
        T("A"), Sub("w"), T(" = " + Q(kAiscAreaCode, g.Aw));
        GoToColumn1();
        T("C"), Sub("v"), T(Formatted(" = %.1f", g.Cv));
        if (AlongY || g.Phi != 1.0) {
            GoToColumn3();
            T("k"), Sub("v"), T(Formatted(" = %.1f", g.Kv));
        }
        break;
    case 11:
        T("F"), Sub("cr"), T(" * A"), Sub("g"), T(" / 2 = " + Q(kAiscForceCode, g.Vn) + Ref("G6-1"));
        BlankLine();
        T("F"), Sub("cr"), T(" = " + Q(kAiscStressCode, g.Kv));
        GoToColumn1();
        T("A"), Sub("g"), T(" = " + Q(kAiscAreaCode, g.Aw));
        break;
    default:
        break;
    }
    BlankLine();
    T("F"), Sub("y"), T(" = " + Q(kAiscStressCode, g.Fy));
    GoToColumn1();
    Greek("f"), Sub("v"), F2(AlongY ? 0.9 : g.Phi);
    return true;
}

bool TPrintAISCNorm::PrintTorsion()
{
    const TAISCNorm& c = Aisc();
    const TAISCTorsion& g = c.GovTors;
    WriteBold(NoteText(74));
    const double r = Norm->GoverningRatio[6];
    if (r == NotComputable) {
        BlankLine();
        T(NoteText(52));
        return true;
    }
    if (g.T > -0.001 && g.T < 0.001) {
        GoToColumn(LeftMargin + ValueColumn);
        T("This bar is not subjected to torsion");
        return true;
    }
    // A section without a torsion check under torsion: no ratio to show.
    if (r == NoSuchCheck) {
        BlankLine();
        T(NoteText(78));
        return true;
    }
    RatioLine(6);
    Caption(6, g.Position, false);
    BlankLine();
    T("T = " + Q(kAiscMomentCode, std::fabs(g.T)));
    NewLine();
    T("T"), Sub("n"), T(" = F"), Sub("cr"), T(" * C = " + Q(kAiscMomentCode, g.Tn) + Ref("H3-1"));
    BlankLine();
    T("F"), Sub("cr"), T(" = " + Q(kAiscStressCode, g.Fcr));
    GoToColumn2();
    T("C = " + Q(kAiscModulusCode, g.C));
    BlankLine();
    T("F"), Sub("y"), T(" = " + Q(kAiscStressCode, g.Fy));
    GoToColumn2();
    Greek("f"), Sub("T"), T(Formatted(" = %.1f", 0.9));
    return true;
}

std::string TPrintAISCNorm::SingleClassText(int Class) const
{
    return NoteText(Compact(Class) ? 1098 : Class == 3 ? 1097 : 1096);
}

std::string TPrintAISCNorm::ClassWord(int Class) const
{
    return NoteText(Compact(Class) ? 1101 : Class == 3 ? 1102 : 1103);
}

void TPrintAISCNorm::TwoClassLines(int Flange, int Web)
{
    T(NoteText(1099) + ClassWord(Flange));
    NewLine();
    T(NoteText(1100) + ClassWord(Web));
}

bool TPrintAISCNorm::Bending(bool AboutY)
{
    const TAISCNorm& c = Aisc();
    const int check = AboutY ? 2 : 3;
    WriteBold(NoteTextFormat(AboutY ? 71 : 72, AiscAxis(AboutY)));
    if (!Marks(check, true))
        return true;
    const TAISCBendingY& y = c.GovBendY;
    const TAISCBendingZ& z = c.GovBendZ;
    const int f = AboutY ? y.FlangeClass : z.FlangeClass;
    const int w = AboutY ? y.WebClass : z.WebClass;
    const double Mn1 = AboutY ? y.Mn1 : z.Mn1, Mn2 = AboutY ? y.Mn2 : z.Mn2, Mn3 = AboutY ? y.Mn3 : z.Mn3;
    const double Z = AboutY ? y.Z : z.Z, S = AboutY ? y.S : z.S, Sc = AboutY ? y.Sc : z.Sc;
    const double Fy = AboutY ? y.Fy : z.Fy, M = AboutY ? y.M : z.M;
    const double lf = AboutY ? y.LambdaF : z.LambdaF, lpf = AboutY ? y.LambdaPF : z.LambdaPF,
                 lrf = AboutY ? y.LambdaRF : z.LambdaRF;
    const std::string a = AboutY ? "y" : "z";
    const int shape = c.Shape();

    RatioLine(check);
    Caption(check, AboutY ? y.Position : z.Position, false);
    NewLine();
    const bool single = AboutY ? (shape == 1 || shape == 2 || shape == 3 || shape == 10 || shape == 11)
                               : (shape == 1 || shape == 10 || shape == 11);
    if (single)
        T(SingleClassText(f));
    else if (!AboutY && (shape == 4 || shape == 8 || shape == 16))
        T(NoteText(1099) + ClassWord(f));
    else
        TwoClassLines(f, w);
    BlankLine();
    T("M = " + Q(kAiscMomentCode, std::fabs(M)));
    NewLine();

    const auto mn = [&](const std::string& tag, double v) { T(" = " + Q(kAiscMomentCode, v) + Ref(tag)); };
    const auto mnIs = [&] { T("M"), Sub("n"); };
    const auto fyZ = [&](const std::string& tag) {
        mnIs(), T(" = F"), Sub("y"), T(" * Z"), Sub(a), mn(tag, Mn1);
    };
    const auto plain = [&](const std::string& tag, double v) { mnIs(), mn(tag, v); };
    const auto fcr = [&](const std::string& text, double v, const std::string& tag) {
        T("F"), Sub("cr"), T(text + Q(kAiscStressCode, v) + tag);
    };
    const auto slender = [&](const std::string& tag, double v) {
        mnIs(), T(" = 0.9 * E * k"), Sub("c"), T(" * S"), Sub(a), T(" / "), Greek("l"), T("²"), mn(tag, v);
    };
    const auto modulus = [&](const std::string& sub, double v) { T("S"), Sub(sub), T(" = " + Q(kAiscModulusCode, v)); };
    const auto number = [&](const std::string& letter, bool greek, const std::string& sub, double v) {
        greek ? Greek(letter) : T(letter);
        if (!sub.empty())
            Sub(sub);
        F2(v);
    };
    const std::map<std::string, std::function<void()>> items = {
        {"F2-1", [&] { fyZ("F2-1"); }},
        {"F3-1", [&] { plain("F3-1", Mn1); }},
        {"F3-2", [&] { slender("F3-2", Mn1); }},
        {"F4-1", [&] { mnIs(), T(" = R"), Sub("pc"), T(" * F"), Sub("y"), T(" * S"), Sub(a), mn("F4-1", Mn1); }},
        {"F4-13", [&] { plain("F4-13", Mn3); }},
        {"F4-14", [&] { slender("F4-14", Mn3); }},
        {"F5-1", [&] { mnIs(), T(" = R"), Sub("pg"), T(" * F"), Sub("y"), T(" * S"), Sub(a), mn("F5-1", Mn1); }},
        {"F5-7", [&] { mnIs(), T(" = R"), Sub("pg"), T(" * F"), Sub("cr"), T(" * S"), Sub(a), mn("F5-7", Mn3); }},
        {"F5-8", [&] { fcr(" = ", Mn3 / (y.Rpg * y.S) * 1e6, Ref("F5-8")); }},
        {"F5-9",
         [&] {
             T("F"), Sub("cr"), T(" = 0.9 * E * k"), Sub("c"), T(" / "), Greek("l");
             T("² = " + Q(kAiscStressCode, Mn3 / (y.Rpg * y.S) * 1e6) + Ref("F5-9"));
         }},
        {"F6-1", [&] { fyZ("F6-1"); }},
        {"F6-2", [&] { plain("F6-2", Mn3); }},
        {"F6-3", [&] { mnIs(), T(" = F"), Sub("cr"), T(" * S"), Sub(a), mn("F6-3", Mn3); }},
        {"F6-4", [&] { fcr(" = ", Mn3 / S * 1e6, Ref("F6-4")); }},
        {"F7-1", [&] { fyZ("F7-1"); }},
        {"F7-2", [&] { plain("F7-2", Mn2); }},
        {"F7-3", [&] { mnIs(), T(" = F"), Sub("y"), T(" * S"), Sub("eff," + a), mn("F7-3", Mn2); }},
        {"F7-5", [&] { plain("F7-5", Mn3); }},
        {"F8-1", [&] { fyZ("F8-1"); }},
        {"F8-2", [&] { plain("F8-2", Mn3); }},
        {"F8-3", [&] { mnIs(), T(" = F"), Sub("cr"), T(" * S"), Sub(a), mn("F8-3", Mn3); }},
        {"F8-4", [&] { fcr(" = 0.33 * E / (D/t) = ", Mn3 / S * 1e6, Ref("F8-4")); }},
        {"F9-1", [&] { fyZ("F9-1"); }},
        {"F9-6", [&] { mnIs(), T(" = F"), Sub("cr"), T(" * S"), Sub("yc"), mn("F9-6", Mn3); }},
        {"F10-1", [&] { mnIs(), T(" = 1,5 * M"), Sub(AboutY ? "u" : "v"), mn("F10-1", Mn1); }},
        {"F10-7", [&] { plain("F10-7", Mn3); }},
        {"F10-8", [&] { mnIs(), T(" = F"), Sub("cr"), T(" * S"), Sub("c"), mn("F10-8", Mn3); }},
        {"F10-9", [&] { fcr(" = ", Mn3 / Sc * 1e6, Ref("F10-9")); }},
        {"F11-1", [&] { fyZ("F11-1"); }},
        {"Z", [&] { T("Z"), Sub(a), T(" = " + Q(kAiscModulusCode, Z)); }},
        {"S", [&] { modulus(a, S); }},
        {"Suv", [&] { modulus(AboutY ? "u" : "v", S); }},
        {"Syc", [&] { modulus("yc", Sc); }},
        {"Seff", [&] { modulus("eff," + a, Sc); }},
        {"Sc", [&] { modulus("c", Sc); }},
        {"FcrT", [&] { fcr(" = ", Mn3 / Sc * 1e6, ""); }},
        {"Mp", [&] { T("M"), Sub("p"), T(" = " + Q(kAiscMomentCode, Fy * Z / 1e6)); }},
        {"My", [&] { T("M"), Sub("y"), T(" = " + Q(kAiscMomentCode, Fy * S / 1e6)); }},
        {"Muv", [&] { T("M"), Sub(AboutY ? "u" : "v"), T(" = " + Q(kAiscMomentCode, Fy * S / 1e6)); }},
        {"FL", [&] { T("F"), Sub("L"), T(" = 0.7 * F"), Sub("y"); }},
        {"Rpc", [&] { number("R", false, "pc", y.Rpc); }},
        {"Rpg", [&] { number("R", false, "pg", y.Rpg); }},
        {"aw", [&] { number("a", false, "w", y.Aw); }},
        {"kc", [&] { number("k", false, "c", AboutY ? y.Kc : z.Kc); }},
        {"l", [&] { number("l", true, "", lf); }},
        {"lweb", [&] { number("l", true, "", y.LambdaW); }},
        {"lw", [&] { number("l", true, "w", y.LambdaW); }},
        {"lf", [&] { number("l", true, "f", lf); }},
        {"lpf", [&] { number("l", true, "pf", lpf); }},
        {"lrf", [&] { number("l", true, "rf", lrf); }},
        {"lpw", [&] { number("l", true, "pw", y.LambdaPW); }},
        {"lrw", [&] { number("l", true, "rw", y.LambdaRW); }},
        {"Fy", [&] { T("F"), Sub("y"), T(" = " + Q(kAiscStressCode, Fy)); }},
        {"phib", [&] { number("f", true, "b", 0.9); }},
    };
    const std::string yield = " BL Fy C1 phib";
    const std::string compact = " BL Z C1 Fy C3 phib";
    std::string program;
    if (AboutY) {
        switch (shape) {
        case 2:
        case 3:
            program = Compact(f) ? "F9-1" + compact : "F9-1 NL F9-6 BL FcrT C1 Syc NL Z C1 S" + yield;
            break;
        case 4:
            if (Compact(w)) {
                if (Compact(f))
                    program = "F2-1" + compact;
                else if (f == 3)
                    program = "F3-1 BL Mp C1 S BL l C1 lpf C3 lrf NL Fy C1 phib";
                else
                    program = "F3-2 BL S C1 kc C3 l" + yield;
            } else if (w == 3) {
                if (Compact(f))
                    program = "F4-1 BL Rpc C1 S BL Mp C1 My NL lweb C1 lpw C3 lrw" + yield;
                else if (f == 3)
                    program = "F4-1 NL F4-13 BL Rpc C1 S BL Mp C1 My C3 FL NL lw C1 lpw C3 lrw NL lf C1 lpf C3 lrf" + yield;
                else
                    program = "F4-1 NL F4-14 BL Rpc C1 S BL Mp C1 My NL lw C1 lpw C3 lrw NL kc C1 lf" + yield;
            } else {
                if (Compact(f))
                    program = "F5-1 BL Rpg C1 S BL aw C1 Fy C3 phib";
                else if (f == 3)
                    program = "F5-1 NL F5-7 BL Rpg C1 S C3 F5-8 BL l C1 lpf C3 lrf" + yield;
                else
                    program = "F5-1 NL F5-7 BL F5-9 NL Rpg C1 S BL aw C1 kc C3 l" + yield;
            }
            break;
        case 8:
            if (Compact(f) && Compact(w))
                program = "F2-1" + compact;
            break;
        default:
            break;
        }
    } else {
        switch (shape) {
        case 4:
        case 8:
            program = Compact(f) ? "F6-1" + compact
                      : f == 3   ? "F6-1 NL F6-2 BL Mp C1 Z C3 S BL l C1 lpf C3 lrf NL Fy C1 phib"
                                 : "F6-1 NL F6-3 BL F6-4 C1 Z C3 S" + yield;
            break;
        default:
            break;
        }
    }
    // Rectangles, angles, tubes and round bars write alike about both axes; about z the web class of a rectangular tube
    // selects the local buckling of F7-2 or F7-3 and its flange class F7-5, the reverse of y.
    switch (shape) {
    case 1:
        program = "F11-1" + compact;
        break;
    case 6:
        if ((Compact(f) && Compact(w)) || (!AboutY && M >= 0))
            program = "F10-1 BL Muv C1 Suv" + yield;
        else if (f == 4 || w == 4)
            program = "F10-1 NL F10-8 BL Muv C1 F10-9 NL Suv C1 Sc" + yield;
        else
            program = "F10-1 NL F10-7 BL Muv C1 Suv C3 Sc" + yield;
        break;
    case 9:
    case 13: {
        const int local = AboutY ? f : w;
        const int other = AboutY ? w : f;
        if (Compact(local) && Compact(other))
            program = "F7-1" + compact;
        else if (Compact(local) && other == 3)
            program = "F7-1 NL F7-5 BL Z C1 S" + yield;
        else if (local == 3 && (Compact(other) || other == 3))
            program = std::string("F7-1 NL F7-2") + (other == 3 ? " NL F7-5" : "") + " BL Z C1 S" + yield;
        else if (local == 4 && (Compact(other) || other == 3))
            program = std::string("F7-1 NL F7-3") + (other == 3 ? " NL F7-5" : "") + " BL Z C1 Seff" +
                      (other == 3 ? " C3 S" : "") + yield;
        break;
    }
    case 10:
        program = "F11-1 BL Z C1 S" + yield;
        break;
    case 11:
        program = Compact(f) ? "F8-1" + compact : f == 3 ? "F8-1 NL F8-2 BL Z C1 S" + yield
                                                         : "F8-1 NL F8-3 BL F8-4 NL Z C1 S" + yield;
        break;
    default:
        break;
    }
    Run(program, items);
    return true;
}

bool TPrintAISCNorm::PrintBiaxialBending()
{
    const TAISCNorm& c = Aisc();
    const TAISCInteraction& g = c.GovInt;
    WriteBold(NoteText(151));
    if (!Marks(13, true))
        return true;
    // Without combined forces the check does not apply: no ratio to show.
    if (Norm->GoverningRatio[13] == NoSuchCheck) {
        BlankLine();
        T(NoteText(78));
        return true;
    }
    RatioLine(13);
    Caption(13, g.Position, false);
    BlankLine();
    const int shape = c.Shape();
    const bool torsion = (shape == 9 || shape == 11 || shape == 13) && g.Tn != 0 && std::fabs(g.Tr) / (0.9 * g.Tn) > 0.2;
    RequiredAndAvailable({g.Pr, g.Mry, g.Mrz, g.Vry, g.Vrz, g.Tr, g.Pn, g.Mny, g.Mnz, g.Vny, g.Vnz, g.Tn, g.Fy},
                         g.Pr > 0 ? "t" : "c", "y", torsion);
    return true;
}

void TPrintAISCNorm::RequiredAndAvailable(const TStrengths& v, const std::string& AxialPhi,
                                          const std::string& AxialStress, bool WithTorsion)
{
    const std::string y = AiscAxis(true), z = AiscAxis(false);
    const auto force = [&](const std::string& l, const std::string& s, double x) {
        T(l), Sub(s), T(" = " + Q(kAiscForceCode, x));
    };
    const auto moment = [&](const std::string& l, const std::string& s, double x) {
        T(l), Sub(s), T(" = " + Q(kAiscMomentCode, x));
    };
    const auto design = [&](const std::string& l, const std::string& s, const std::string& phi, const std::string& n,
                            int code, double x) {
        T(l), Sub(s), T(" = "), Greek("f"), Sub(phi), T(" * " + l), Sub(n), T(" = " + Q(code, x));
    };
    const auto pc = [&] {
        T("P"), Sub("c"), T(" = "), Greek("f"), Sub(AxialPhi), T(" * P"), Sub("n");
        T(" = " + Q(kAiscForceCode, std::fabs(0.9 * v.Pn)));
    };
    const auto pn = [&](double x) {
        T("P"), Sub("n"), T(" = "), T("F"), Sub(AxialStress), T(" * A"), Sub("g"), T(" = " + Q(kAiscForceCode, x));
    };
    const auto factor = [&](const std::string& s) { Greek("f"), Sub(s), F2(0.9); };
    force("P", "r", std::fabs(v.Pr));
    NewLine();
    moment("M", "r" + y, std::fabs(v.Mry));
    NewLine();
    moment("M", "r" + z, std::fabs(v.Mrz));
    if (WithTorsion) {
        NewLine();
        force("V", "r" + z, std::fabs(v.Vrz));
        NewLine();
        force("V", "r" + y, std::fabs(v.Vry));
        NewLine();
        moment("T", "r", std::fabs(v.Tr));
        BlankLine();
        pc();
        GoToColumn2();
        pn(std::fabs(v.Pn));
        NewLine();
        design("M", "c" + y, "b", "n" + y, kAiscMomentCode, 0.9 * v.Mny);
        GoToColumn2();
        moment("M", "n" + y, v.Mny);
        NewLine();
        design("M", "c" + z, "b", "n" + z, kAiscMomentCode, 0.9 * v.Mnz);
        GoToColumn2();
        moment("M", "n" + z, v.Mnz);
        NewLine();
        design("V", "c" + z, "v", "n" + z, kAiscForceCode, 0.9 * v.Vnz);
        GoToColumn2();
        force("V", "n" + z, v.Vnz);
        NewLine();
        design("V", "c" + y, "v", "n" + y, kAiscForceCode, 0.9 * v.Vny);
        GoToColumn2();
        force("V", "n" + y, v.Vny);
        NewLine();
        design("T", "c", "T", "n", kAiscMomentCode, 0.9 * v.Tn);
        GoToColumn2();
        moment("T", "n", v.Tn);
        BlankLine();
        factor(AxialPhi);
        GoToColumn2();
        factor("b");
        NewLine();
        factor("v");
        GoToColumn2();
        factor("T");
        NewLine();
        T("F"), Sub("y"), T(" = " + Q(kAiscStressCode, v.Fy));
        return;
    }
    NewLine();
    pc();
    NewLine();
    design("M", "c" + y, "b", "n" + y, kAiscMomentCode, 0.9 * v.Mny);
    NewLine();
    design("M", "c" + z, "b", "n" + z, kAiscMomentCode, 0.9 * v.Mnz);
    BlankLine();
    pn(v.Pn);
    NewLine();
    moment("M", "n" + y, v.Mny);
    NewLine();
    moment("M", "n" + z, v.Mnz);
    BlankLine();
    T("F"), Sub("y"), T(" = " + Q(kAiscStressCode, v.Fy));
    GoToColumn1();
    factor(AxialPhi);
    GoToColumn3();
    factor("b");
}

// The heading comes first whatever the ratio, so that a detail that cannot be computed still names its check.
bool TPrintAISCNorm::FlexuralBuckling(bool AboutY)
{
    const TAISCNorm& c = Aisc();
    const int check = AboutY ? 14 : 15;
    const TAISCFlexuralBuckling& g = AboutY ? c.GovBuckY : c.GovBuckZ;
    const double r = Norm->GoverningRatio[check];
    WriteBold(NoteText(AboutY ? 77 : 79));
    if (r == NotComputable || r == NoSuchCheck) {
        BlankLine();
        T(NoteText(r == NotComputable ? 52 : 78));
        return true;
    }
    if (!(g.N < 0)) {
        BlankLine();
        T(NoteText(55));
        return true;
    }
    RatioLine(check);
    Caption(check, g.Position, true);
    if (r == kAiscMarkLimit) {
        BlankLine();
        T(NoteText(279));
        return true;
    }
    NewLine();
    T(SingleClassText(g.Class));
    BlankLine();
    T("N = " + Q(kAiscForceCode, std::fabs(g.N)));
    NewLine();
    T("P"), Sub("n"), T(" = F"), Sub("cr"), T(" * A"), Sub("g"), T(" = " + Q(kAiscForceCode, std::fabs(g.Pn)));
    BlankLine();
    T("F"), Sub("cr"), T(" = " + Q(kAiscStressCode, g.Fcr));
    GoToColumn1();
    T("F"), Sub("e"), T(" = " + Q(kAiscStressCode, g.Fe));
    GoToColumn3();
    T("A"), Sub("g"), T(" = " + Q(kAiscAreaCode, std::fabs(g.Ag)));
    BlankLine();
    T("KL/r"), F2(g.Slenderness);
    GoToColumn1();
    T("F"), Sub("y"), T(" = " + Q(kAiscStressCode, g.Fy));
    GoToColumn3();
    Greek("f"), Sub("c"), F2(0.9);
    if (g.Class == 4) {
        NewLine();
        T("Q"), F2(g.Q);
        GoToColumn1();
        T("Q"), Sub("s"), F2(g.Qs);
        GoToColumn3();
        T("Q"), Sub("a"), F2(g.Qa);
    }
    SlendernessRemark(aisc::CompressionSlendernessLimit, AboutY ? AiscAxis(true) : std::string(), g.Slenderness,
                      AboutY ? std::string() : AiscAxis(false), g.Slenderness);
    return true;
}

bool TPrintAISCNorm::TorsionalBuckling(bool Flexural)
{
    const TAISCNorm& c = Aisc();
    const int check = Flexural ? 20 : 19;
    const TAISCTorsionalBuckling& g = Flexural ? c.GovTorFlex : c.GovTorStab;
    const double r = Norm->GoverningRatio[check];
    // A member beyond the recommended slenderness is checked like any other, so a case that cannot be
    // computed says only that: no remark blames the slenderness for it.
    if (r == NotComputable) {
        BlankLine();
        T(NoteText(52));
        return true;
    }
    if (r == NoSuchCheck) {
        BlankLine();
        T(NoteText(78));
        return true;
    }
    WriteBold(NoteText(Flexural ? 80 : 81));
    RatioLine(check);
    Caption(check, g.Position, true);
    NewLine();
    T(SingleClassText(g.Class));
    BlankLine();
    T("N = " + Q(kAiscForceCode, std::fabs(g.N)));
    NewLine();
    T("P"), Sub("n"), T(" = F"), Sub("cr"), T(" * A"), Sub("g"), T(" = " + Q(kAiscForceCode, std::fabs(g.Pn)));
    BlankLine();
    T("F"), Sub("cr"), T(" = " + Q(kAiscStressCode, g.Fcr));
    GoToColumn1();
    T("F"), Sub("e"), T(" = " + Q(kAiscStressCode, g.Fe));
    GoToColumn3();
    T("A"), Sub("g"), T(" = " + Q(kAiscAreaCode, std::fabs(g.Ag)));
    BlankLine();
    T("F"), Sub("y"), T(" = " + Q(kAiscStressCode, g.Fy));
    GoToColumn1();
    Greek("f"), Sub("c"), F2(0.9);
    if (g.Class == 4) {
        NewLine();
        T("Q"), F2(g.Q);
        GoToColumn1();
        T("Q"), Sub("s"), F2(g.Qs);
        GoToColumn3();
        T("Q"), Sub("a"), F2(g.Qa);
    }
    return true;
}

bool TPrintAISCNorm::PrintLateralTorsionalBuckling()
{
    const TAISCNorm& c = Aisc();
    const TAISCLateralTorsional& g = c.GovLTB;
    WriteBold(NoteText(75));
    const double r = Norm->GoverningRatio[21];
    if (r == NotComputable) {
        BlankLine();
        T(NoteText(52));
        return true;
    }
    if (r == NoSuchCheck) {
        BlankLine();
        T(NoteText(1104));
        return true;
    }
    RatioLine(21);
    Caption(21, g.Position, true);
    BlankLine();
    if (r == kAiscMarkLimit) {
        BlankLine();
        T(NoteText(278));
        return true;
    }
    const int shape = c.Shape();
    if (shape == 1 || shape == 2 || shape == 3 || shape == 10 || shape == 11)
        T(SingleClassText(g.FlangeClass));
    else
        TwoClassLines(g.FlangeClass, g.WebClass);
    BlankLine();
    T("M = " + Q(kAiscMomentCode, std::fabs(g.M)));
    NewLine();
    const auto mnIs = [&] { T("M"), Sub("n"); };
    const auto kNm = [&](double v) { return Q(kAiscMomentCode, v); };
    const auto length = [&](const std::string& s, double v) { T("L"), Sub(s), T(" = " + Q(kAiscSizeCode, std::fabs(v))); };
    const auto modulus = [&](const std::string& s, double v) { T("S"), Sub(s), T(" = " + Q(kAiscModulusCode, v)); };
    const auto tail1 = [&](bool first) {
        if (first)
            BlankLine();
        T("C"), Sub("b"), F2(g.Cb);
        GoToColumn1();
        T("F"), Sub("y"), T(" = " + Q(kAiscStressCode, g.Fy));
        GoToColumn3();
        Greek("f"), Sub("b"), F2(0.9);
        BlankLine();
    };
    const auto tail2 = [&] {
        BlankLine();
        length("b", g.Lb);
        GoToColumn1();
        length("p", g.Lp);
        GoToColumn3();
        length("r", g.Lr);
        NewLine();
        tail1(false);
    };
    const auto fcrOf = [&](double s) { return g.Mn / s * 1e6; };
    const auto f2Elastic = [&] {
        mnIs(), T(" = F"), Sub("cr"), T(" * S"), Sub("y"), T(" = " + kNm(std::fabs(g.Mn)) + Ref("F2-3"));
        BlankLine();
        modulus("y", g.Sy);
        GoToColumn1();
        T("F"), Sub("cr"), T(" = " + Q(kAiscStressCode, fcrOf(g.Sy)) + Ref("F2-4"));
    };
    const auto f2Plastic = [&] {
        mnIs(), T(" = " + kNm(g.Mn) + Ref("F2-2"));
        BlankLine();
        T("M"), Sub("p"), T(" = " + kNm(g.Fy * g.Zy / 1e6));
        GoToColumn1();
        T("Z"), Sub("y"), T(" = " + Q(kAiscModulusCode, g.Zy));
        GoToColumn3();
        modulus("y", g.Sy);
    };
    switch (shape) {
    case 1:
        if (LimitValueOfBlock(shape, g.Lr) == 1) {
            mnIs(), T(" = " + kNm(std::fabs(g.Mn)) + Ref("F11-2"));
            BlankLine();
            T("M"), Sub("y"), T(" = " + kNm(g.Fy * g.Sy / 1e6));
        } else {
            mnIs(), T(" = F"), Sub("cr"), T(" * S"), Sub("y"), T(" = " + kNm(std::fabs(g.Mn)) + Ref("F11-3"));
            BlankLine();
            T("F"), Sub("cr"), T(" = " + Q(kAiscStressCode, fcrOf(g.Sy)) + Ref("F11-4"));
        }
        GoToColumn1();
        modulus("y", g.Sy);
        GoToColumn3();
        length("b", g.Lb);
        tail1(true);
        break;
    case 2:
    case 3:
        mnIs(), T(" = " + kNm(g.Mn) + Ref("F9-4"));
        BlankLine();
        T(Formatted("B = %.2f", LimitValueOfBlock(shape, g.Lr)));
        GoToColumn1();
        length("b", g.Lb);
        BlankLine();
        T("F"), Sub("y"), T(" = " + Q(kAiscStressCode, g.Fy));
        GoToColumn1();
        Greek("f"), Sub("b"), F2(0.9);
        BlankLine();
        break;
    case 4:
        if (g.WebClass == 4) {
            mnIs(), T(" = R"), Sub("pg"), T(" * F"), Sub("cr"), T(" * S"), Sub("yc");
            T(" = " + kNm(std::fabs(g.Mn)) + Ref("F5-2"));
            BlankLine();
            T("R"), Sub("pg"), F2(g.Rpg);
            GoToColumn1();
            modulus("yc", g.Sy);
            GoToColumn3();
            T("F"), Sub("cr"), T(" = " + Q(kAiscStressCode, g.Mn / (g.Rpg * g.Sy) * 1e6));
            T(Ref(g.Lb > g.Lr ? "F5-4" : "F5-3"));
        } else if (Compact(g.WebClass)) {
            g.Lb > g.Lr ? f2Elastic() : f2Plastic();
        } else if (g.Lb > g.Lr) {
            mnIs(), T(" = F"), Sub("cr"), T(" * S"), Sub("yc"), T(" = " + kNm(std::fabs(g.Mn)) + Ref("F4-3"));
            BlankLine();
            modulus("yc", g.Sy);
            GoToColumn1();
            T("F"), Sub("cr"), T(" = " + Q(kAiscStressCode, fcrOf(g.Sy)) + Ref("F4-5"));
            NewLine();
            T("R"), Sub("pc"), F2(g.Rpc);
            GoToColumn1();
            T("M"), Sub("yc"), T(" = " + kNm(g.Fy * g.Sy / 1e6));
        } else {
            mnIs(), T(" = " + kNm(g.Mn) + Ref("F4-2"));
            BlankLine();
            T("R"), Sub("pc"), F2(g.Rpc);
            GoToColumn1();
            modulus("yc", g.Sy);
            NewLine();
            T("M"), Sub("yc"), T(" = " + kNm(g.Fy * g.Sy / 1e6));
            GoToColumn1();
            T("F"), Sub("L"), T(" = "), T("0.7 * F"), Sub("y");
        }
        tail2();
        break;
    case 6: {
        const double My = g.Fy * g.Sy / 1e6;
        const double Me = g.Mn / g.Lr;
        mnIs(), T(" = " + kNm(g.Mn) + Ref(My >= Me ? "F10-2" : "F10-3"));
        BlankLine();
        T("M"), Sub("u"), T(" = " + kNm(My));
        GoToColumn1();
        T("M"), Sub("e"), T(" = " + kNm(Me));
        GoToColumn3();
        T("L = " + Q(kAiscSizeCode, std::fabs(g.Lb)));
        tail1(true);
        break;
    }
    case 8:
        if (Compact(g.WebClass) && Compact(g.FlangeClass))
            g.Lb > g.Lr ? f2Elastic() : f2Plastic();
        tail2();
        break;
    default:
        mnIs(), T(" = F"), Sub("cr"), T(" * S"), Sub("y"), T(" = " + kNm(std::fabs(g.Mn)) + Ref("F4-3"));
        BlankLine();
        modulus("y", g.Sy);
        GoToColumn1();
        T("F"), Sub("cr"), T(" = " + Q(kAiscStressCode, fcrOf(g.Sy)) + Ref("F4-5"));
        BlankLine();
        break;
    }
    return true;
}

bool TPrintAISCNorm::PrintBucklingBiaxial()
{
    const TAISCNorm& c = Aisc();
    const TAISCBucklingBending& g = c.GovBuckBiax;
    WriteBold(NoteText(136));
    const double r = Norm->GoverningRatio[18];
    const int shape = c.Shape();
    // The slenderness never stops this check (the member is checked beyond the recommended KL/r as well), so
    // a case that cannot be computed carries no remark on it.
    if (r == NotComputable) {
        BlankLine();
        T(NoteText(52));
        return true;
    }
    if (r == NoSuchCheck) {
        BlankLine();
        T(NoteText(78));
        return true;
    }
    RatioLine(18);
    Caption(18, g.Position, false);
    BlankLine();
    const bool tension = g.N > 0;
    const bool torsion = (shape == 9 || shape == 11 || shape == 13) && g.Tn != 0 && std::fabs(g.T) / (0.9 * g.Tn) > 0.2;
    RequiredAndAvailable({g.N, g.My, g.Mz, g.Vy, g.Vz, g.T, g.Pn, g.Mny, g.Mnz, g.Vny, g.Vnz, g.Tn, g.Fy},
                         tension ? "t" : "c", tension ? "y" : "cr", torsion);
    return true;
}

long double TPrintAISCNorm::PrintStrengthSummary()
{
    const std::string Y = UpperCase(AiscAxis(true)), Z = UpperCase(AiscAxis(false));
    return AmericanStrengthSummary(*this,
                                   {{0, NoteText(53)},
                                    {1, NoteText(56)},
                                    {2, NoteTextFormat(98, Y)},
                                    {3, NoteTextFormat(99, Z)},
                                    {5, NoteTextFormat(100, Z)},
                                    {4, NoteTextFormat(101, Y)},
                                    {6, NoteText(74)},
                                    {13, NoteText(151)}},
                                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13});
}

long double TPrintAISCNorm::PrintStabilitySummary()
{
    return AmericanStabilitySummary(*this);
}

} // namespace veltrik
