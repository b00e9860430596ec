#include "codes/PrintEC3_2Norm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/FormatText.h"
#include "base/UnitTable.h"
#include "codes/EC3_2Norm.h"
#include "codes/LocalAxisNames.h"
#include "model/BarSectionRecord.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik {

namespace {

constexpr int kForce = 10011;
constexpr int kMoment = 10013;
constexpr int kArea = 10021;
constexpr int kSectionSize = 10030;
constexpr int kModulus = 10033;
constexpr int kInertia = 10035;
constexpr int kStress = 10041;
constexpr int kPlain = 10000;

// Replaces {x}, {y}, {z}, {Y}, {Z}, {s}, {sy}, {sz} and {T} of a note line.
std::string Expand(std::string text, const std::string& s = {}, const std::string& sy = {},
                   const std::string& sz = {}, const std::string& t = {})
{
    const std::pair<const char*, std::string> marks[] = {{"{x}", LocalAxisName(0)},
                                                         {"{y}", LocalAxisName(1)},
                                                         {"{z}", LocalAxisName(2)},
                                                         {"{Y}", UpperCase(LocalAxisName(1))},
                                                         {"{Z}", UpperCase(LocalAxisName(2))},
                                                         {"{sy}", sy},
                                                         {"{sz}", sz},
                                                         {"{s}", s},
                                                         {"{T}", t}};
    for (const auto& [mark, value] : marks) {
        const std::string m = mark;
        for (size_t at = text.find(m); at != std::string::npos; at = text.find(m, at + value.size()))
            text.replace(at, m.size(), value);
    }
    return text;
}

// The marks of a line written for one axis: {m} the axis in question, {v} the other (as {y} and {z}).
std::string ForAxis(std::string text, bool AboutY)
{
    const std::pair<const char*, const char*> marks[] = {{"{m}", AboutY ? "{y}" : "{z}"}, {"{v}", AboutY ? "{z}" : "{y}"}};
    for (const auto& [mark, value] : marks)
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 3))
            text.replace(at, 3, value);
    return text;
}

std::string Suffix(int Class)
{
    switch (Class) {
    case 1:
    case 2: return "pl";
    case 3: return "el";
    case 4: return "ef";
    default: return {};
    }
}

} // namespace

TEC3_2Norm* TPrintEC3_2Norm::En() const
{
    return dynamic_cast<TEC3_2Norm*>(Norm);
}

bool TPrintEC3_2Norm::AcceptsNorm() const
{
    return En() != nullptr;
}

bool TPrintEC3_2Norm::NoObject()
{
    WriteText(NoteText(396));
    return true;
}

int TPrintEC3_2Norm::Shape() const
{
    return Norm ? RecordShape(Norm->Section) : 0;
}

bool TPrintEC3_2Norm::Dutch() const
{
    const TEC3_2Norm* en = En();
    return en && en->NationalChoice == 5;
}

std::string TPrintEC3_2Norm::StrengthTitle() const
{
    if (SteelCheckCode == 10)
        return NoteText(945);
    if (SteelCheckCode == 11)
        return NoteText(1054);
    switch (SteelCheckCountry) {
    case 1: return NoteText(1046);
    case 5: return NoteText(1048);
    case 3: return NoteText(1071);
    case 4: return NoteText(1073);
    default: return NoteText(879);
    }
}

std::string TPrintEC3_2Norm::StabilityTitle() const
{
    if (SteelCheckCode == 10)
        return NoteText(1065);
    if (SteelCheckCode == 11)
        return NoteText(1068);
    switch (SteelCheckCountry) {
    case 1: return NoteText(1066);
    case 5: return NoteText(1067);
    case 3: return NoteText(1074);
    case 4: return NoteText(1075);
    default: return NoteText(1064);
    }
}

void TPrintEC3_2Norm::Percentage(int Check)
{
    LineStartX += 30;
    GoToColumn(ValueColumn);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", static_cast<int>(UnitTable[0].Decimals),
                  Norm->GoverningRatio[Check] * 100);
    WriteBold(buffer);
    LineStartX -= 30;
}

void TPrintEC3_2Norm::Warning(int Check)
{
    const TEC3_2Norm* en = En();
    if (!en || !en->NotComputableSeen[Check])
        return;
    BlankLine();
    if (Canvas && !RtfMode)
        Canvas->SetFontColor(clRed);
    try {
        WriteWrapped(NoteText(935));
    } catch (...) {
        if (Canvas && !RtfMode)
            Canvas->SetFontColor(clBlack);
        throw;
    }
    if (Canvas && !RtfMode)
        Canvas->SetFontColor(clBlack);
}

bool TPrintEC3_2Norm::CommonStart(int Check, bool LateralTorsional)
{
    const double r = Norm->GoverningRatio[Check];
    if (r == NotComputable || (LateralTorsional && r == NoSuchCheck)) {
        // Lateral-torsional buckling has no case where the compression flange is held all along: the check
        // does not apply, it did not fail.
        BlankLine();
        WriteText(NoteText(r == NoSuchCheck ? 78 : 52));
        return false;
    }
    return true;
}

bool TPrintEC3_2Norm::StabilityStart(int Check)
{
    const double r = Norm->GoverningRatio[Check];
    if (r != NotComputable && r != NoSuchCheck)
        return true;
    BlankLine();
    WriteText(NoteText(r == NotComputable ? 52 : 78));
    return false;
}

void TPrintEC3_2Norm::Heading(int Check, int Position, bool WithText)
{
    Percentage(Check);
    Warning(Check);
    PositionLine(Check, Position, WithText);
}

void TPrintEC3_2Norm::PositionLine(int Check, int Position, bool WithText)
{
    BlankLine();
    const std::string caption = Norm->GoverningPositionCaption(Check, Position);
    WriteText(WithText ? NoteText(54) + caption : caption);
}

void TPrintEC3_2Norm::ClassLine(int Text, const std::string& AxisUpper, int Class)
{
    WriteText((Text == 898 ? NoteTextFormat(898, AxisUpper) : NoteText(Text)) + std::to_string(Class));
}

void TPrintEC3_2Norm::ClassLines(int ClassY, int ClassZ)
{
    NewLine();
    ClassLine(898, UpperCase(LocalAxisName(1)), ClassY);
    GoToColumn2();
    ClassLine(898, UpperCase(LocalAxisName(2)), ClassZ);
}

void TPrintEC3_2Norm::Value(const std::string& Formula, int Code, double V)
{
    WriteFormula(false, Formula, false);
    WriteText(FormatQuantity(Code, Code != kPlain, V));
}

void TPrintEC3_2Norm::Fixed2(const std::string& Formula, double V)
{
    WriteFormula(false, Formula, false);
    WriteText(FormatQuantity(2, false, V));
}

void TPrintEC3_2Norm::Fixed1(const std::string& Formula, double V)
{
    WriteFormula(false, Formula, false);
    WriteText(FormatFixed(V, 1));
}

void TPrintEC3_2Norm::Cell(const TNoteCell& C)
{
    if (C.Code == kTwoDecimals)
        Fixed2(C.Formula, C.V);
    else
        Value(C.Formula, C.Code, C.V);
}

void TPrintEC3_2Norm::Row(std::initializer_list<TNoteCell> Cells)
{
    int column = 0;
    for (const TNoteCell& c : Cells) {
        if (column == 1)
            GoToColumn1();
        else if (column == 2)
            GoToColumn3();
        Cell(c);
        ++column;
    }
}

void TPrintEC3_2Norm::ResistanceLines(const TNoteCell& Ed, const TNoteCell& Rd, std::initializer_list<TNoteCell> Values)
{
    BlankLine();
    Cell(Ed);
    BlankLine();
    Cell(Rd);
    BlankLine();
    Row(Values);
}

void TPrintEC3_2Norm::AxialForceLine(double NEd, bool Shifts, double ENy, double ENz)
{
    BlankLine();
    Value("N$uEd$n = ", kForce, std::fabs(NEd));
    if (!Shifts)
        return;
    GoToColumn1();
    Value(Expand("e$u{y}$n = "), kSectionSize, ENy);
    GoToColumn3();
    Value(Expand("e$u{z}$n = "), kSectionSize, ENz);
}

void TPrintEC3_2Norm::MomentLines(double MyEd, double MzEd, bool Shifts, double DMy, double DMz)
{
    NewLine();
    Value(Expand("M$u{y},Ed$n = "), kMoment, std::fabs(MyEd));
    if (Shifts) {
        GoToColumn1();
        Value(Expand("$GD$nM$u{y}$n = "), kMoment, DMy);
    }
    NewLine();
    Value(Expand("M$u{z},Ed$n = "), kMoment, std::fabs(MzEd));
    if (Shifts) {
        GoToColumn1();
        Value(Expand("$GD$nM$u{z}$n = "), kMoment, DMz);
    }
}

void TPrintEC3_2Norm::BetaLines(double MzEd, double MNzRd)
{
    const bool low = std::fabs(MzEd) / MNzRd <= 2.0 / 3;
    WriteFormula(false, low ? "$Gb$u0$n = 1" : "$Gb$u0$n = 3/4", false);
    GoToColumn1();
    WriteFormula(false, low ? "$Gb$u1$n = 3/4" : "$Gb$u1$n = 1", false);
}

// ---- single section checks ----

bool TPrintEC3_2Norm::PrintTension()
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    WriteBold(NoteText(53));
    if (!CommonStart(0))
        return true;
    const TGovTension& g = en->GovTension;
    if (!(g.NEd > 0)) {
        BlankLine();
        WriteText(NoteText(55));
        return true;
    }
    Heading(0, g.Position);
    ResistanceLines({"N$uEd$n = ", kForce, g.NEd}, {"N$ut,Rd$n = ", kForce, g.NtRd},
                    {{"A = ", kArea, g.A}, {"f$uyd$n = ", kStress, g.Fyd}});
    return true;
}

bool TPrintEC3_2Norm::PrintCompression()
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    WriteBold(NoteText(56));
    if (!CommonStart(1))
        return true;
    const TGovCompression& g = en->GovCompression;
    if (g.NEd >= 0) {
        BlankLine();
        WriteText(NoteText(58));
        return true;
    }
    Heading(1, g.Position);
    NewLine();
    ClassLine(57, {}, g.SectionClass);
    const bool ef = g.SectionClass == 4;
    ResistanceLines({"N$uEd$n = ", kForce, std::fabs(g.NEd)},
                    {ef ? "N$uc,Rd$n = A$uef$n . f$uyd$n = " : "N$uc,Rd$n = A . f$uyd$n = ", kForce, g.NcRd},
                    {{ef ? "A$uef$n = " : "A = ", kArea, g.Area}, {"f$uyd$n = ", kStress, g.Fyd}});
    return true;
}

bool TPrintEC3_2Norm::Bending(bool AboutY)
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    const int check = AboutY ? 2 : 3;
    WriteBold(NoteTextFormat(AboutY ? 71 : 72, LocalAxisName(AboutY ? 1 : 2)));
    if (!CommonStart(check))
        return true;
    const TGovBending& g = AboutY ? en->GovBendingY : en->GovBendingZ;
    Heading(check, g.Position);
    NewLine();
    ClassLine(898, UpperCase(LocalAxisName(AboutY ? 1 : 2)), g.SectionClass);
    const std::string s = Suffix(g.SectionClass);
    ResistanceLines({Expand(ForAxis("M$u{m},Ed$n = ", AboutY)), kMoment, std::fabs(g.MEd)},
                    {Expand(ForAxis("M$u{m},Rd$n = W$u{m},{s}$n . f$uyd$n = ", AboutY), s), kMoment, g.McRd},
                    {{Expand(ForAxis("W$u{m},{s}$n = ", AboutY), s), kModulus, g.W}, {"f$uyd$n = ", kStress, g.Fyd}});
    return true;
}

bool TPrintEC3_2Norm::PrintBendingY()
{
    return Bending(true);
}

bool TPrintEC3_2Norm::PrintBendingZ()
{
    return Bending(false);
}

// Check 4 is the shear force along y (note 5), check 5 the one along z (note 4).
bool TPrintEC3_2Norm::Shear(bool AlongY)
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    const int check = AlongY ? 4 : 5;
    WriteBold(NoteTextFormat(AlongY ? 59 : 60, UpperCase(LocalAxisName(AlongY ? 1 : 2))));
    if (!CommonStart(check))
        return true;
    const TGovShear& g = AlongY ? en->GovShearY : en->GovShearZ;
    Heading(check, g.Position);
    ResistanceLines(
        {Expand(ForAxis("V$u{m},Ed$n = ", AlongY)), kForce, std::fabs(g.VEd)},
        {Expand(ForAxis("V$u{m},Rd$n = V$u{m},pl,Rd$n = A$uv{m}$n . f$uyd$n / $GÖ3$n = ", AlongY)), kForce, g.VplRd},
        {{Expand(ForAxis("A$uv{m}$n = ", AlongY)), kArea, g.Av}, {"f$uyd$n = ", kStress, g.Fyd}});
    return true;
}

bool TPrintEC3_2Norm::PrintShearZ()
{
    return Shear(false);
}

bool TPrintEC3_2Norm::PrintShearY()
{
    return Shear(true);
}

bool TPrintEC3_2Norm::PrintTorsion()
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    WriteBold(NoteText(74));
    if (!CommonStart(6))
        return true;
    const TGovTorsion& g = en->GovTorsion;
    Heading(6, g.Position, false);
    ResistanceLines({Expand("M$u{x},Ed$n = "), kMoment, std::fabs(g.MtEd)},
                    {Expand("M$u{x},Rd$n = W$u{x},wr,el$n . f$uyd$n / $GÖ3$n = "), kMoment, g.TRd},
                    {{Expand("W$u{x},wr,el$n = "), kModulus, g.Wt}, {"f$uyd$n = ", kStress, g.Fyd}});
    BlankLine();
    Value("I$ut$n = ", kInertia, g.It);
    return true;
}

// Notes 7 and 8: About names the moment axis (1 y, 2 z), the shear runs along the other.
namespace {
struct TBendingShearLines {
    std::string Formula, Entry;
};
// The resistance formula and the reduction-factor entry of the bending-with-shear notes, as the check took
// them. About y a plastic section with webs takes the web area out of the modulus: W - ρ A_w² / (4 t_w)
// (EN 1993-1-1 6.2.8 (5)); any other section works at (1 - ρ) f_y throughout.
TBendingShearLines BendingShearLines(bool AboutY, bool Plastic, bool Nl, int Shape, bool SmallShear)
{
    const std::string m = AboutY ? "{y}" : "{z}";
    const std::string v = AboutY ? "{z}" : "{y}";
    const bool webs = AboutY && Plastic && (Shape == 4 || Shape == 8 || Shape == 9 || Shape == 13);
    const auto webFormula = [](const std::string& rho) {
        return "= [W$u{y},{s}$n - " + rho + " . A$uw$n² /(4 . t$uw$n)] . f$uyd$n";
    };
    if (!Nl) {
        const std::string rho = "$Gr$u" + v + "$n";
        if (webs)
            return {webFormula(rho), rho + " = "};
        return {"= W$u" + m + ",{s}$n . (1 - " + rho + ") . f$uyd$n", rho + " = "};
    }
    const std::string plain = "= M$u" + m + ",{s},Rd$n";
    if (AboutY && Shape == 4)
        return {webFormula("p"), "p = "};
    if (SmallShear)
        return {plain, {}};
    if (Shape == 9 || Shape == 13)
        return {AboutY ? plain + " - (1 - q) . t$uw$n . h² . f$uyd$n / 2" : plain + " - (1 - q) . t$uf$n . b² . f$uyd$n / 2",
                "q = "};
    return {"= q . M$u" + m + ",{s},Rd$n", "q = "};
}
} // namespace

bool TPrintEC3_2Norm::BendingShear(bool AboutY)
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    const int check = AboutY ? 7 : 8;
    const int own = AboutY ? 1 : 2, other = AboutY ? 2 : 1;
    WriteBold(NoteTextFormat(972, UpperCase(LocalAxisName(own)), UpperCase(LocalAxisName(other))));
    if (!CommonStart(check))
        return true;
    const TGovBendingShear& g = AboutY ? en->GovBendingShearY : en->GovBendingShearZ;
    Heading(check, g.Position);
    NewLine();
    ClassLine(898, UpperCase(LocalAxisName(own)), g.SectionClass);
    const std::string s = Suffix(g.SectionClass);
    const int shape = Shape();
    const bool nl = Dutch() && (g.SectionClass == 1 || g.SectionClass == 2) &&
                    (shape == 4 || shape == 9 || shape == 11 || shape == 13);
    const bool small = 0.25 * g.VplRd >= std::fabs(g.VEd);
    const TBendingShearLines lines =
        BendingShearLines(AboutY, g.SectionClass == 1 || g.SectionClass == 2, nl, shape, small);
    const auto X = [AboutY](const std::string& t) { return ForAxis(t, AboutY); };
    BlankLine();
    Value(Expand(X("M$u{m},Ed$n = ")), kMoment, std::fabs(g.MEd));
    NewLine();
    Value(Expand(X("V$u{v},Ed$n = ")), kForce, std::fabs(g.VEd));
    BlankLine();
    WriteFormula(false, Expand(X("M$uV{m},Rd$n ") + lines.Formula + " = ", s), false);
    WriteText(FormatQuantity(kMoment, true, g.MVRd));
    NewLine();
    Value(Expand(X("V$u{v},Rd$n = V$u{v},pl,Rd$n = A$uv{v}$n . f$uyd$n / $GÖ3$n = ")), kForce, g.VplRd);
    BlankLine();
    Value(Expand(X("W$u{m},{s}$n = "), s), kModulus, g.W);
    GoToColumn1();
    Value(Expand(X("A$uv{v}$n = ")), kArea, g.Av);
    NewLine();
    Value("f$uyd$n = ", kStress, g.Fyd);
    if (!lines.Entry.empty()) {
        GoToColumn1();
        Fixed2(Expand(lines.Entry), g.Rho);
    }
    return true;
}

bool TPrintEC3_2Norm::PrintBendingShearY()
{
    return BendingShear(true);
}

bool TPrintEC3_2Norm::PrintBendingShearZ()
{
    return BendingShear(false);
}

// ---- bending with axial force ----

bool TPrintEC3_2Norm::PrintBendingAxialY()
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    WriteBold(NoteText(106));
    if (!CommonStart(11))
        return true;
    const TGovBiaxialAxial& g = en->GovBiaxialAxial;
    Heading(11, g.Position);
    ClassLines(g.ClassY, g.ClassZ);
    const std::string sy = Suffix(g.ClassY), sz = Suffix(g.ClassZ);
    // A class-4 section in compression: the shifts of the neutral axes and their additional moments, and
    // the effective area. Both follow the block's own N_Ed, so that the lines stand behind its ratio.
    const bool class4Compression = (g.ClassY == 4 || g.ClassZ == 4) && g.NEd < 0;
    const bool nl = Dutch() && g.NlGoverns;
    const int shape = Shape();
    AxialForceLine(g.NEd, class4Compression, g.ENy, g.ENz);
    MomentLines(g.MyEd, g.MzEd, class4Compression, -g.ENy * g.NEd / 1000, -g.ENz * g.NEd / 1000);
    BlankLine();
    if (nl) {
        if (shape == 4) {
            if (g.MNyRd >= g.MyRd)
                Value(Expand("M$uN,{y},Rd$n = M$u{y},Rd$n = "), kMoment, g.MNyRd);
            else
                Value(Expand("M$uN,{y},Rd$n = M$u{y},Rd$n . (1 - n)/(1 - 0,5a$u1$n) = "), kMoment, g.MNyRd);
            NewLine();
            if (g.NRel >= g.AWeb)
                Value(Expand("M$uN,{z},Rd$n = M$u{z},Rd$n . [1 - (n - a$u1$n)²/(1 - a$u1$n)²] = "), kMoment, g.MNzRd);
            else
                Value(Expand("M$uN,{z},Rd$n = M$u{z},Rd$n = "), kMoment, g.MNzRd);
            BlankLine();
        } else if (shape == 9 || shape == 13) {
            if (g.MNyRd >= g.MyRd)
                Value(Expand("M$uN,{y},Rd$n = M$u{y},Rd$n = "), kMoment, g.MNyRd);
            else
                Value(Expand("M$uN,{y},Rd$n = M$u{y},Rd$n . (1 - n)/(1 - 0,5a$u3,y$n) = "), kMoment, g.MNyRd);
            NewLine();
            if (g.MNzRd >= g.MzRd)
                Value(Expand("M$uN,{z},Rd$n = M$u{z},Rd$n = "), kMoment, g.MNzRd);
            else
                Value(Expand("M$uN,{z},Rd$n = M$u{z},Rd$n . (1 - n)/(1 - 0,5a$u3,z$n) = "), kMoment, g.MNzRd);
            BlankLine();
        } else if (shape == 11) {
            // Both lines show M_N,y,Rd: a tube has one resistance in every direction.
            if (g.MNyRd >= g.MyRd) {
                Value(Expand("M$uN,{y},Rd$n = M$u{y},Rd$n = "), kMoment, g.MNyRd);
                NewLine();
                Value(Expand("M$uN,{z},Rd$n = M$u{z},Rd$n = "), kMoment, g.MNyRd);
            } else {
                Value(Expand("M$uN,{y},Rd$n = M$u{y},Rd$n . 1,04 (1 - n$s1,7$n) = "), kMoment, g.MNyRd);
                NewLine();
                Value(Expand("M$uN,{z},Rd$n = M$u{z},Rd$n . 1,04 (1 - n$s1,7$n) = "), kMoment, g.MNyRd);
            }
            BlankLine();
        }
    }
    Value(class4Compression ? "N$uRd$n = A$uef$n . f$uyd$n = " : "N$uRd$n = A . f$uyd$n = ", kForce, g.NRd);
    NewLine();
    Value(Expand("M$u{y},Rd$n = W$u{y},{sy}$n . f$uyd$n = ", {}, sy, sz), kMoment, g.MyRd);
    NewLine();
    Value(Expand("M$u{z},Rd$n = W$u{z},{sz}$n . f$uyd$n = ", {}, sy, sz), kMoment, g.MzRd);
    BlankLine();
    Value(class4Compression ? "A$uef$n = " : "A = ", kArea, g.Area);
    GoToColumn1();
    Value(Expand("W$u{y},{sy}$n = ", {}, sy, sz), kModulus, g.Wy);
    GoToColumn3();
    Value(Expand("W$u{z},{sz}$n = ", {}, sy, sz), kModulus, g.Wz);
    NewLine();
    Value("f$uyd$n = ", kStress, g.Fyd);
    if (nl) {
        BlankLine();
        if (shape == 4) {
            Value("n = ", kPlain, g.NRel);
            GoToColumn1();
            Value("a$u1$n = ", kPlain, g.AWeb);
            NewLine();
            Value("$Ga$u1$n = ", kPlain, g.Alpha);
            GoToColumn1();
            Value("$Ga$u2$n = ", kPlain, g.Beta);
        } else if (shape == 9 || shape == 13) {
            Value("n = ", kPlain, g.NRel);
            GoToColumn1();
            Value("a$u3,y$n = ", kPlain, g.AWeb);
            GoToColumn3();
            Value("a$u3,z$n = ", kPlain, g.AFlange);
            NewLine();
            Value("$Ga$u1$n = ", kPlain, g.Alpha);
            GoToColumn1();
            Value("$Ga$u2$n = ", kPlain, g.Beta);
            NewLine();
            BetaLines(g.MzEd, g.MNzRd);
        } else if (shape == 11) {
            Value("n = ", kPlain, g.NRel);
            GoToColumn1();
            Value("$Ga$u1$n = ", kPlain, g.Alpha);
            GoToColumn3();
            Value("$Ga$u2$n = ", kPlain, g.Beta);
        }
    }
    return true;
}

namespace {
// The NL formulas of bending, axial force and shear in a tube that has a reduction for shear: M_VN,Rd and
// N_V,Rd about y and z, then M_V,Rd about y and z. A rectangular tube takes the reduced shear areas of web
// and flange out, a circular one scales by q.
struct TTubeShearFormulas {
    const char *MNy, *NVy, *MNz, *NVz, *MVy, *MVz;
};
constexpr TTubeShearFormulas kRectangularTubeShear = {
    "M$uVN,{y},Rd$n = M$uV,{y},Rd$n . (1 - (N$uEd$n / N$uV,{y},Rd$n)) / (1 - 0,5a$u4{y}$n) = ",
    "N$uV,{y},Rd$n = N$uRd$n - 2(1 - q$u{y}$n) . t$uw$n . h . f$uyd$n = ",
    "M$uVN,{z},Rd$n = M$uV,{z},Rd$n . (1 - (N$uEd$n / N$uV,{z},Rd$n)) / (1 - 0,5a$u4{z}$n) = ",
    "N$uV,{z},Rd$n = N$uRd$n - 2(1 - q$u{z}$n) . t$uw$n . b . f$uyd$n = ",
    "M$uV,{y},Rd$n = M$u{y},Rd$n - (1 - q$u{y}$n) . (t$uw$n . h² . f$uyd$n) / 2 = ",
    "M$uV,{z},Rd$n = M$u{z},Rd$n - (1 - q$u{z}$n) . (t$uf$n . b² . f$uyd$n) / 2 = "};
constexpr TTubeShearFormulas kCircularTubeShear = {
    "M$uVN,{y},Rd$n = 1,04 . M$uV{y},Rd$n . (1 - (N$uEd$n / N$uV,{y},Rd$n)$s1,7$n) = ",
    "N$uV,{y},Rd$n = q$u{y}$n . N$uRd$n = ",
    "M$uVN,{z},Rd$n = 1,04 . M$uV{z},Rd$n . (1 - (N$uEd$n / N$uV,{z},Rd$n)$s1,7$n) = ",
    "N$uV,{z},Rd$n = q$u{z}$n . N$uRd$n = ",
    "M$uV,{y},Rd$n = q$u{y}$n . M$u{y},Rd$n = ",
    "M$uV,{z},Rd$n = q$u{z}$n . M$u{z},Rd$n = "};
} // namespace

bool TPrintEC3_2Norm::PrintBendingAxialZ()
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    WriteBold(NoteTextFormat(156, LocalAxisName(1), LocalAxisName(2)));
    if (!CommonStart(12))
        return true;
    const TGovBiaxialAxialShear& g = en->GovBiaxialAxialShear;
    Heading(12, g.Position);
    ClassLines(g.ClassY, g.ClassZ);
    const std::string sy = Suffix(g.ClassY), sz = Suffix(g.ClassZ);
    const bool class4Compression = (g.ClassY == 4 || g.ClassZ == 4) && g.NEd < 0;
    const bool nl = Dutch() && g.NlGoverns;
    const int shape = Shape();
    const bool smallZ = 0.25 * g.VplZRd >= std::fabs(g.VzEd);
    const bool smallY = 0.25 * g.VplYRd >= std::fabs(g.VyEd);
    const auto X = [&](const std::string& t) { return Expand(t, {}, sy, sz); };
    AxialForceLine(g.NEd, class4Compression, g.ENy, g.ENz);
    NewLine();
    Value(X("M$u{y},Ed$n = "), kMoment, std::fabs(g.MyEd));
    GoToColumn1();
    Value(X("V$u{z},Ed$n = "), kForce, std::fabs(g.VzEd));
    if (class4Compression) {
        GoToColumn3();
        Value(X("$GD$nM$u{y}$n = "), kMoment, -g.ENy * g.NEd / 1000);
    }
    NewLine();
    Value(X("M$u{z},Ed$n = "), kMoment, std::fabs(g.MzEd));
    GoToColumn1();
    Value(X("V$u{y},Ed$n = "), kForce, std::fabs(g.VyEd));
    if (class4Compression) {
        GoToColumn3();
        Value(X("$GD$nM$u{z}$n = "), kMoment, -g.ENz * g.NEd / 1000);
    }
    BlankLine();
    if (!nl) {
        Value(class4Compression ? "N$uV,Rd$n = A$uef$n . f$uyd$n = " : "N$uV,Rd$n = A . f$uyd$n = ", kForce, g.NRd);
        NewLine();
        Value(X("M$uV{y},Rd$n = W$u{y},{sy}$n . (1 - $Gr$n) . f$uyd$n = "), kMoment, g.MyRd);
        NewLine();
        Value(X("M$uV{z},Rd$n = W$u{z},{sz}$n . (1 - $Gr$n) . f$uyd$n = "), kMoment, g.MzRd);
        NewLine();
        Value(X("V$u{z},Rd$n = V$u{z},pl,Rd$n = A$uv{z}$n . f$uyd$n / $GÖ3$n = "), kForce, g.VplZRd);
        NewLine();
        Value(X("V$u{y},Rd$n = V$u{y},pl,Rd$n = A$uv{y}$n . f$uyd$n / $GÖ3$n = "), kForce, g.VplYRd);
        BlankLine();
        Value(X("W$u{y},{sy}$n = "), kModulus, g.Wy);
        GoToColumn1();
        Value(X("W$u{z},{sz}$n = "), kModulus, g.Wz);
        GoToColumn3();
        Value(class4Compression ? "A$uef$n = " : "A = ", kArea, g.Area);
        NewLine();
        Value(X("A$uv{z}$n = "), kArea, g.AvZ);
        GoToColumn1();
        Value(X("A$uv{y}$n = "), kArea, g.AvY);
        GoToColumn3();
        Fixed2("$Gr$n = ", g.Rho);
        NewLine();
        Value("f$uyd$n = ", kStress, g.Fyd);
        return true;
    }
    const auto sectionValues = [&] {
        Value(X("W$u{y},{sy}$n = "), kModulus, g.Wy);
        GoToColumn1();
        Value(X("W$u{z},{sz}$n = "), kModulus, g.Wz);
        GoToColumn3();
        Value("f$uyd$n = ", kStress, g.Fyd);
    };
    const auto exponents = [&] {
        NewLine();
        Value("$Ga$u1$n = ", kPlain, g.Alpha);
        GoToColumn1();
        Value("$Ga$u2$n = ", kPlain, g.Beta);
    };
    if (shape == 4) {
        if (g.MNyRd >= g.MyVNl) {
            Value(X("M$uVN,{y},Rd$n = M$uV{y},Rd$n = "), kMoment, g.MNyRd);
        } else {
            Value(X("M$uVN,{y},Rd$n = M$uV,{y},Rd$n . (1 - (N$uEd$n / N$uV,{y},Rd$n))/(1 - 0,5a$u2$n) = "), kMoment,
                  g.MNyRd);
            NewLine();
            Value(X("N$uV,{y},Rd$n = N$uRd$n - p . A$uw$n . f$uyd$n = "), kForce, g.NVyRd);
        }
        NewLine();
        if (g.NRel >= g.AWeb) {
            Value(X("M$uVN,{z},Rd$n = M$uV{z},Rd$n . [1 - (((N$uEd$n / N$uV,{z},Rd$n) - a$u1$n)/(1 - a$u1$n))²] = "),
                  kMoment, g.MNzRd);
            NewLine();
            if (smallY)
                Value(X("N$uV,{z},Rd$n = N$uRd$n = "), kForce, g.NVzRd);
            else
                Value(X("N$uV,{z},Rd$n = N$uRd$n - 2(1 - q) . b$uf$n . t$uf$n . f$uyd$n = "), kForce, g.NVzRd);
        } else {
            Value(X("M$uVN,{z},Rd$n = M$uV{z},Rd$n = "), kMoment, g.MNzRd);
        }
        BlankLine();
        // The NL shear rule takes the shear area out of the modulus: W - ρ A_w² / (4 t_w) (EN 1993-1-1 6.2.8(5)).
        Value(X("M$uV{y},Rd$n = [W$u{y},{sy}$n - p . A$uw$n² /(4 . t$uw$n)] . f$uyd$n = "), kMoment, g.MyVNl);
        NewLine();
        WriteFormula(false, X(smallY ? "M$uV{z},Rd$n = M$u{z},{sz},Rd$n" : "M$uV{z},Rd$n = q . M$u{z},{sz},Rd$n"),
                     false);
        WriteText(" = " + FormatQuantity(kMoment, true, g.MzVNl));
        BlankLine();
        sectionValues();
        if (g.MNyRd < g.MyVNl || g.NRel > g.AWeb) {
            NewLine();
            Value("a$u1$n = ", kPlain, g.AWeb);
            GoToColumn1();
            Value("a$u2$n = ", kPlain, g.AFlange);
        }
        exponents();
        NewLine();
        Fixed2("p = ", g.RhoY);
        if (!smallY)
            Fixed2("q = ", g.RhoZ);
    } else if (shape == 9 || shape == 13 || shape == 11) {
        const TTubeShearFormulas& f = shape == 11 ? kCircularTubeShear : kRectangularTubeShear;
        if (g.MNyRd >= g.MyVNl) {
            Value(X("M$uVN,{y},Rd$n = M$uV{y},Rd$n = "), kMoment, g.MNyRd);
            NewLine();
        } else {
            Value(X(f.MNy), kMoment, g.MNyRd);
            NewLine();
            if (smallZ)
                Value(X("N$uV,{y},Rd$n = N$uRd$n = "), kForce, g.NVyRd);
            else
                Value(X(f.NVy), kForce, g.NVyRd);
            BlankLine();
        }
        if (g.MNzRd >= g.MzVNl) {
            Value(X("M$uVN,{z},Rd$n = M$uV{z},Rd$n = "), kMoment, g.MNzRd);
        } else {
            Value(X(f.MNz), kMoment, g.MNzRd);
            NewLine();
            if (smallY)
                Value(X("N$uV,{z},Rd$n = N$uRd$n = "), kForce, g.NVzRd);
            else
                Value(X(f.NVz), kForce, g.NVzRd);
        }
        BlankLine();
        if (smallZ)
            Value(X("M$uV,{y},Rd$n = M$u{y},Rd$n = "), kMoment, g.MyVNl);
        else
            Value(X(f.MVy), kMoment, g.MyVNl);
        NewLine();
        if (smallY)
            Value(X("M$uV,{z},Rd$n = M$u{z},Rd$n = "), kMoment, g.MzVNl);
        else
            Value(X(f.MVz), kMoment, g.MzVNl);
        BlankLine();
        sectionValues();
        if (!smallZ || !smallY) {
            NewLine();
            Value(X("q$u{y}$n = "), kPlain, g.RhoY);
            GoToColumn1();
            Value(X("q$u{z}$n = "), kPlain, g.RhoZ);
        }
        if (shape == 11) {
            exponents();
            return true;
        }
        if (g.MNyRd < g.MyVNl || g.MNzRd < g.MzVNl) {
            NewLine();
            Value(X("a$u4{y}$n = "), kPlain, g.RhoY * g.AWeb);
            GoToColumn1();
            Value(X("a$u4{z}$n = "), kPlain, g.RhoZ * g.AFlange);
        }
        exponents();
        NewLine();
        BetaLines(g.MzEd, g.MNzRd);
    }
    return true;
}

// ---- stability ----

bool TPrintEC3_2Norm::FlexuralBuckling(bool AboutY)
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    const int check = AboutY ? 14 : 15;
    WriteBold(NoteText(AboutY ? 77 : 79));
    if (!StabilityStart(check))
        return true;
    const TGovFlexuralBuckling& g = AboutY ? en->GovFlexuralBucklingY : en->GovFlexuralBucklingZ;
    Heading(check, g.Position);
    NewLine();
    ClassLine(57, {}, g.SectionClass);
    const std::string a = AboutY ? "{y}" : "{z}";
    const bool angle = Shape() == 6;
    const bool ef = g.SectionClass == 4;
    const std::string eff = angle ? ",eff" : "";
    ResistanceLines({"N$uEd$n = ", kForce, std::fabs(g.NEd)},
                    {Expand(std::string("N$ub,") + (AboutY ? "y" : "z") + ",Rd$n = $Gc$u" + a + eff + "$n . " +
                            (ef ? "A$uef$n" : "A") + " . f$uyd$n = "),
                     kForce, g.NbRd},
                    {{Expand("$Gc$u" + a + eff + "$n = "), kTwoDecimals, g.Chi},
                     {ef ? "A$uef$n = " : "A = ", kArea, g.Area},
                     {"f$uyd$n = ", kStress, g.Fyd}});
    BlankLine();
    Row({{Expand("$GF$u" + a + eff + "$n = "), kTwoDecimals, g.Phi},
         {Expand("$Gl$u" + a + eff + ",rel$n = "), kTwoDecimals, g.LambdaBar},
         {Expand("$Ga$u" + a + "$n = "), kTwoDecimals, g.Alpha}});
    BlankLine();
    Fixed2(Expand("$Gl$u" + a + "$n = "), g.Lambda);
    GoToColumn1();
    Fixed2(Expand("i$u" + a + "$n = "), g.Radius);
    WriteText(" mm");
    if (angle) {
        BlankLine();
        Fixed2(Expand("$Gl$uv," + a + "$n = "), g.SlendernessV);
        GoToColumn1();
        Fixed2("i$uv$n = ", g.RadiusV);
        WriteText(" mm");
    }
    return true;
}

bool TPrintEC3_2Norm::PrintFlexuralBucklingY()
{
    return FlexuralBuckling(true);
}

bool TPrintEC3_2Norm::PrintFlexuralBucklingZ()
{
    return FlexuralBuckling(false);
}

bool TPrintEC3_2Norm::PrintTorsionalStability()
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    const int shape = Shape();
    const bool torsional = shape == 1 || shape == 4 || shape == 5 || shape == 7 || shape == 9 || shape == 10 ||
                           shape == 11 || shape == 13;
    const bool flexural = shape == 2 || shape == 3 || shape == 6 || shape == 8 || shape == 12;
    if (torsional)
        WriteBold(NoteText(900));
    else if (flexural)
        WriteBold(NoteText(934));
    if (!StabilityStart(19))
        return true;
    const TGovTorsionalStability& g = en->GovTorsionalStability;
    const std::string t = torsional ? "T" : flexural ? "TF" : "";
    const bool ef = g.SectionClass == 4;
    const auto X = [&](const std::string& s) { return Expand(s, {}, {}, {}, t); };
    Heading(19, g.Position);
    NewLine();
    ClassLine(57, {}, g.SectionClass);
    ResistanceLines(
        {"N$uEd$n = ", kForce, std::fabs(g.NEd)},
        {X(std::string("N$ut,Rd$n = $Gc$u{T}$n . ") + (ef ? "A$uef$n" : "A") + " . f$uyd$n = "), kForce, g.NbRd},
        {{X("$Gc$u{T}$n = "), kTwoDecimals, g.Chi},
         {ef ? "A$uef$n = " : "A = ", kArea, g.Area},
         {"f$uyd$n = ", kStress, g.Fyd}});
    BlankLine();
    Row({{X("$GF$u{T}$n = "), kTwoDecimals, g.Phi},
         {X("$Gl$urel,{T}$n = "), kTwoDecimals, g.LambdaBar},
         {X("$Ga$u{z}$n = "), kTwoDecimals, g.Alpha}});
    BlankLine();
    const bool angle = shape == 6;
    Value(X(angle ? "N$ucr,u$n = " : "N$ucr,{y}$n = "), kForce, std::fabs(g.NcrY));
    GoToColumn1();
    Value(X(angle ? "N$ucr,v$n = " : "N$ucr,{z}$n = "), kForce, std::fabs(g.NcrZ));
    if (flexural) {
        NewLine();
        Value("N$ucr,T$n = ", kForce, std::fabs(g.NcrT));
        GoToColumn1();
        Value("N$ucr,TF$n = ", kForce, std::fabs(g.NcrTF));
    } else {
        GoToColumn3();
        Value("N$ucr,T$n = ", kForce, std::fabs(g.NcrT));
    }
    BlankLine();
    Value("I$u0$n = ", kInertia, g.I0);
    if (flexural) {
        GoToColumn1();
        Value(X("{y}$u0$n = "), kSectionSize, g.Y0);
        GoToColumn3();
        Value(X("{z}$u0$n = "), kSectionSize, g.Z0);
    }
    return true;
}

bool TPrintEC3_2Norm::PrintLateralTorsionalBuckling()
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    WriteBold(NoteText(899));
    if (!CommonStart(21, true))
        return true;
    const TGovLateralTorsional& g = en->GovLateralTorsional;
    Heading(21, g.Position);
    NewLine();
    ClassLine(898, UpperCase(LocalAxisName(1)), g.SectionClass);
    const std::string s = Suffix(g.SectionClass);
    ResistanceLines({Expand("M$u{y},Ed$n = "), kMoment, std::fabs(g.MyEd)},
                    {Expand("M$ub,Rd$n = $Gc$uLT$n . W$u{y},{s}$n . f$uyd$n = ", s), kMoment, g.MbRd},
                    {{"$Gc$uLT$n = ", kTwoDecimals, g.Chi},
                     {Expand("W$u{y},{s}$n = ", s), kModulus, g.W},
                     {"f$uyd$n = ", kStress, g.Fyd}});
    BlankLine();
    Row({{"$GF$uLT$n = ", kTwoDecimals, g.Phi},
         {"$Gl$uLT,rel$n = ", kTwoDecimals, g.LambdaBar},
         {"$Ga$uLT$n = ", kTwoDecimals, g.Alpha}});
    BlankLine();
    Value("M$ucr$n = ", kMoment, g.Mcr);
    const int shape = Shape();
    const bool nl = Dutch() && (shape == 4 || shape == 9 || shape == 11 || shape == 13);
    GoToColumn1();
    if (!nl) {
        Fixed2("C$u1$n = ", g.C1);
        // The diagram C1 was taken from: the largest moment and the moments at the quarter points. Files
        // written before these were kept carry none.
        if (g.MyMax > 0) {
            GoToColumn3();
            Value("M$umax$n = ", kMoment, g.MyMax);
            BlankLine();
            const double mid = en->StabilityPositionTable[2][std::clamp<int>(g.Position, 1, StationCount)] / 1e6;
            Row({{"M$uA$n = ", kMoment, g.MyQuarter}, {"M$uB$n = ", kMoment, mid}, {"M$uC$n = ", kMoment, g.MyThreeQuarter}});
        }
        return true;
    }
    Fixed2("k$ured$n = ", g.NlKred);
    GoToColumn3();
    Fixed2("$Ga$n = ", g.NlXi);
    BlankLine();
    Fixed2("C = ", g.NlC);
    GoToColumn1();
    Fixed2("C$u1$n = ", g.C1);
    GoToColumn3();
    Fixed2("C$u2$n = ", g.C2);
    BlankLine();
    Fixed2("S = ", g.NlS);
    GoToColumn1();
    Value("l$ukip$n = ", kSectionSize, g.NlLg);
    return true;
}

// The page of the member interaction checks 22 (buckling about y, AboutY) and 23 (about z) with lateral-
// torsional buckling, EN 1993-1-1 6.3.3 (6.61), (6.62).
bool TPrintEC3_2Norm::InteractionPage(bool AboutY)
{
    TEC3_2Norm* en = En();
    if (!en)
        return NoObject();
    const int check = AboutY ? 22 : 23;
    const std::string y = LocalAxisName(1), z = LocalAxisName(2);
    WriteBold(NoteTextFormat(AboutY ? 901 : 902, y, z));
    if (!StabilityStart(check)) {
        if (Norm->GoverningRatio[check] == NotComputable) {
            NewLine();
            WriteText(NoteText(910));
        }
        return true;
    }
    const TGovInteraction& g = AboutY ? en->GovLateralTorsionalAxial : en->GovLateralTorsionalBiaxial;
    const std::string ly = Suffix(g.ClassY), lz = Suffix(g.ClassZ);
    // The class-4 case: a class-4 axis that carries a moment, the shift of the centroid included.
    int governing = 0;
    if (std::fabs(g.MyEd) + g.NEd * g.ENy > 1e-5)
        governing = std::max<int>(governing, g.ClassY);
    if (std::fabs(g.MzEd) + g.NEd * g.ENz > 1e-5)
        governing = std::max<int>(governing, g.ClassZ);
    const bool class4 = governing == 4;
    const std::string eff = Shape() == 6 ? ",eff" : "";
    const std::string ef = class4 ? "$uef$n" : "";
    const std::string chiAxis = AboutY ? y : z;
    Heading(check, g.Position);
    ClassLines(g.ClassY, g.ClassZ);
    AxialForceLine(g.NEd, class4, g.ENy, g.ENz);
    // The additional moments follow the object's current axial force.
    MomentLines(g.MyEd, g.MzEd, class4 && Norm->N < 0, -g.ENy * g.NEd * 0.001, -g.ENz * g.NEd * 0.001);
    BlankLine();
    Value("N$uc,Rd$n = $Gc$u" + chiAxis + eff + "$n . A" + ef + " . f$uyd$n = ", kForce, g.NbRd);
    BlankLine();
    Value("M$u" + y + ",Rd$n = $Gc$uLT$n . W$u" + y + "," + ly + "$n . f$uyd$n = ", kMoment, g.MyRd);
    NewLine();
    Value("M$u" + z + ",Rd$n = W$u" + z + "," + lz + "$n . f$uyd$n = ", kMoment, g.MzRd);
    BlankLine();
    Value("W$u" + y + "," + ly + "$n = ", kModulus, g.Wy);
    GoToColumn1();
    Value("W$u" + z + "," + lz + "$n = ", kModulus, g.Wz);
    GoToColumn3();
    Value(class4 ? "A$uef$n = " : "A = ", kArea, g.Area);
    NewLine();
    Fixed2("$Gc$u" + chiAxis + eff + "$n = ", g.Chi);
    GoToColumn1();
    Fixed2("$Gc$uLT$n = ", g.ChiLT);
    GoToColumn3();
    Value("f$uyd$n = ", kStress, g.Fyd);
    NewLine();
    const std::string first = AboutY ? y : z;
    if (en->NoteVariant == 3) {
        // The CTE form of the interaction factors: k_y, k_z and the factor alpha.
        if (AboutY) {
            Fixed2("k$u" + y + "$n = ", g.CteBracket1);
            GoToColumn1();
            Fixed2("k$u" + z + "$n = ", g.CteBracketZ);
            GoToColumn3();
            Fixed1("$Ga$u" + z + "$n = ", g.CteFactor);
        } else {
            const bool lateral = g.CteFactor == 1;
            Fixed2("k$u" + y + (lateral ? "LT" : "") + "$n = ", g.CteBracket1);
            GoToColumn1();
            Fixed2("k$u" + z + "$n = ", g.CteBracketZ);
            if (!lateral) {
                GoToColumn3();
                Fixed1("$Ga$u" + y + "$n = ", g.CteFactor);
            }
        }
    } else {
        Fixed2("k$u" + first + y + "$n = ", g.K1);
        GoToColumn1();
        Fixed2("k$u" + first + z + "$n = ", g.K2);
    }
    BlankLine();
    Fixed2("C$um" + y + "$n = ", g.Cmy);
    GoToColumn1();
    Fixed2("C$um" + z + "$n = ", g.Cmz);
    GoToColumn3();
    Fixed2("C$umLT$n = ", g.CmLT);
    if (en->InteractionMethod == 1) {
        NewLine();
        Fixed2("C$um" + y + ",0$n = ", g.Cmy0);
        GoToColumn1();
        Fixed2("C$um" + z + ",0$n = ", g.Cmz0);
        GoToColumn3();
        Fixed2("$Gm$u" + first + "$n = ", g.Mu);
        NewLine();
        Fixed2("C$u" + first + y + "$n = ", g.C1);
        GoToColumn1();
        Fixed2("C$u" + first + z + "$n = ", g.C2);
        BlankLine();
        Fixed2("a$uLT$n = ", g.aLT);
        GoToColumn1();
        Fixed2("$Ge$u" + y + "$n = ", g.Epsilon);
        GoToColumn3();
        Fixed2("n$upl$n = ", g.Npl);
    }
    BlankLine();
    Fixed2("$Gl$urel,0$n = ", g.Lambda0);
    GoToColumn1();
    Fixed2("$Gl$urel,0,lim$n = ", g.Lambda0Lim);
    return true;
}

bool TPrintEC3_2Norm::PrintLateralTorsionalBucklingAxial()
{
    return InteractionPage(true);
}

bool TPrintEC3_2Norm::PrintLateralTorsionalBucklingBiaxial()
{
    return InteractionPage(false);
}

long double TPrintEC3_2Norm::PrintStrengthSummary()
{
    const std::string y = UpperCase(LocalAxisName(1)), z = UpperCase(LocalAxisName(2));
    // Row 5 is the shear check of K 5 (shear force along z), row 6 that of K 4.
    const std::vector<TSummaryRow> rows = {
        {0, NoteText(53)},        {1, NoteText(56)},        {2, NoteTextFormat(98, y)},      {3, NoteTextFormat(99, z)},
        {5, NoteTextFormat(100, z)},     {4, NoteTextFormat(101, y)},     {6, NoteText(74)},        {7, NoteTextFormat(972, y, z)},
        {8, NoteTextFormat(972, z, y)},  {11, NoteText(106)},      {12, NoteText(903)}};
    const long double end = WriteSummary(rows, false);
    SummaryHook(1);
    return end;
}

long double TPrintEC3_2Norm::PrintStabilitySummary()
{
    const std::string y = UpperCase(LocalAxisName(1)), z = UpperCase(LocalAxisName(2));
    const std::vector<TSummaryRow> rows = {{0, NoteTextFormat(973, y)}, {1, NoteTextFormat(973, z)}, {5, NoteText(900)},
                                           {7, NoteText(899)},   {8, NoteTextFormat(974, y)}, {9, NoteTextFormat(974, z)}};
    const long double end = WriteSummary(rows, true);
    SummaryHook(0);
    return end;
}

void TPrintEC3_2Norm::SummaryHook(uint8_t /*Kind*/) {}

} // namespace veltrik
