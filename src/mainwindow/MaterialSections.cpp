#include "mainwindow/MaterialSections.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/DrawingDevice.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "base/RtfFile.h"
#include "base/UnitTable.h"
#include "codes/TimberResultBlock.h"
#include "concrete/ConcreteDesignSettings.h"
#include "mainwindow/ReportPage.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/LibraryTextForm.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TFixedSectionRecord.h"
#include "report/ReportProject.h"
#include "views/ViewText.h"

namespace veltrik {

namespace {

// gamma_M0 and gamma_M1 as the check of the code in force divides by them.
std::array<double, 2> CheckFactors()
{
    double m0 = 1.0, m1 = 1.0;
    SteelCheckPartialFactors(SteelCheckCode, m0, m1);
    return {m0, m1};
}

// The code the combinations follow: a check by one code on combinations made by another shows on the page.
std::string CombinationCodeLine()
{
    return GetIndexedText(20459 / 50, 20459 % 50) + " " + CombinationCodeText(SteelCodeId);
}

constexpr int kSteelKind = 1, kConcreteKind = 2, kTimberKind = 3;
constexpr int kShearModulusText = 35600; // "Shear modulus G"
constexpr int kPlain = 10000, kSize = 10030, kModulus = 10031, kUnitWeight = 10023, kExpansion = 10024, kStress = 10041;
constexpr double kSameValue = 1e-5;

std::string Text(int n)
{
    return GetIndexedText(n / 50, n % 50);
}

std::string UnitLabel(int code)
{
    return UnitTable[static_cast<size_t>(code - kFirstQuantityCode)].Label;
}

int MaterialKindOf(int32_t b)
{
    return byteimage::Get<int16_t>(BarTable[b]->Section.Bytes,
                                   TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind);
}

bool Reported(int32_t b, int kind)
{
    return BarTable[b] && BarTable[b]->WorkFlag && MaterialKindOf(b) == kind;
}

// Every bar reported when the bar scope is 1, else the visible ones.
void SetReportFlags()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b])
            BarTable[b]->WorkFlag = VisibilityMode == 1 ? 1 : BarTable[b]->Visible;
}

// The material record of the bar's section as stored (the values in the units of their quantities, as
// the library shows them and the load masses use them).
TReportMaterial MaterialOf(int32_t b)
{
    const auto& bytes = BarTable[b]->Section.Bytes;
    const size_t at = TFixedSectionRecord::kMaterial;
    TReportMaterial r;
    r.Name = byteimage::GetShortString(bytes, at + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength);
    for (size_t k = 0; k < 4; ++k)
        r.Values[k] = Real48ToDouble(byteimage::GetReal48(bytes, at + TFixedMaterialRecord::kValues + 6 * k));
    r.Kind = MaterialKindOf(b);
    return r;
}

void AddMaterial(std::vector<TReportMaterial>& list, int32_t b)
{
    const TReportMaterial m = MaterialOf(b);
    for (const TReportMaterial& e : list) {
        bool same = true;
        for (size_t k = 0; k < 4; ++k)
            same = same && std::fabs(e.Values[k] - m.Values[k]) <= kSameValue;
        if (same)
            return;
    }
    list.push_back(m);
}

// The walk over the structures: the live one stored first, each chosen one made live with its bars
// flagged, stored back, and the live one made live again at the end.
template <typename Visit>
void WalkStructures(int32_t Scope, const TPrintAlgemeneGegevens_Halbek& P, int32_t ActiveIndex, Visit visit)
{
    IReportProject& project = ReportProject();
    if (ActiveIndex >= 1)
        project.Store(ActiveIndex);
    for (int32_t j = 1; j <= project.Count(); ++j) {
        const bool chosen = Scope == 1 || (static_cast<size_t>(j) <= P.StructureSelection.size() &&
                                           P.StructureSelection[static_cast<size_t>(j - 1)] != 0);
        if (!chosen) {
            visit(j, false);
            continue;
        }
        const TReportStructureSwap live(project, j, false);
        SetReportFlags();
        visit(j, true);
    }
    if (ActiveIndex >= 1)
        project.Restore(ActiveIndex);
}

std::string GradeName(int grade)
{
    return SteelGradeTable[grade - 1].GetName();
}

const TSteelGradeRecord& Grade(int grade)
{
    return SteelGradeTable[grade - 1];
}

bool InList(const std::vector<int>& grades, int g)
{
    return std::find(grades.begin(), grades.end(), g) != grades.end();
}

// The four value lines of the timber classes: label text, value, quantity (plain for the factors).
struct TTimberLine {
    int Text;
    double THoutKarakteristieken::*Value;
    int Code;
};
constexpr TTimberLine kTimberLines[8] = {
    {20503, &THoutKarakteristieken::Tension, kStress},   {20504, &THoutKarakteristieken::Compression, kStress},
    {20505, &THoutKarakteristieken::Bending, kStress},   {20506, &THoutKarakteristieken::Shear, kStress},
    {20507, &THoutKarakteristieken::E, kModulus},        {20508, &THoutKarakteristieken::G, kModulus},
    {20509, &THoutKarakteristieken::Kmod, kPlain},       {20510, &THoutKarakteristieken::GammaM, kPlain}};

// ---- printed layout ----

// The running position of a printed section: the report's line, the row under the title box and the
// title box drawn again at the top of every further page.
struct TSectionCursor {
    int32_t& LineNo;
    int32_t Left, Top, L, HalfTitle;
    std::string Title;
    int32_t Row = 1;

    int32_t Y() const { return Row * L - ReportTextHeight; }
    void TitleBox() const
    {
        const TRect band{0, 0, ReportPageWidth, 2 * HalfTitle - 2};
        DevEraseRect(band);
        DevFrameRect(band);
        DrawTextCentredBoth(false, ReportPageWidth / 2, HalfTitle - 1 - ReportTextHeight / 2, Title, true);
    }
    void Start()
    {
        DevSetOrigin(-Left, -(Top + (LineNo - 1) * L));
        TitleBox();
        DevSetOrigin(-Left, -(2 * HalfTitle + Top + (LineNo - 1) * L));
        Row = 1;
    }
    void PageBreak()
    {
        BeginReportPage(true);
        LineNo = 1;
        Row = 1;
        DevSetOrigin(-Left, -Top);
        TitleBox();
        DevSetOrigin(-Left, -(2 * HalfTitle + Top));
    }
    // Rows further; a new page first when the line passes Limit.
    void Next(int32_t Rows, int32_t Limit)
    {
        Row += Rows;
        LineNo += Rows;
        if (LineNo > Limit)
            PageBreak();
    }
    int32_t TitleLines() const { return (2 * HalfTitle + L - 1) / std::max(1, L); }
};

void PageSetUp()
{
    DevSetOrigin(0, 0);
    // The page in report units: the drawing may use all of it.
    DevClipRect({0, 0, ReportPhysicalPageWidth(), ReportPhysicalPageHeight()});
}

void Left(int32_t x, int32_t y, const std::string& s, bool bold = false)
{
    DrawTextLeft(false, x, y, s, bold);
}

// A subscript in the report font two points smaller, a little below the line; returns its width.
int32_t Subscript(int32_t x, int32_t y, const std::string& s)
{
    const int size = CurrentFontSize;
    CurrentFontSize = std::max(1, size - 2);
    Left(x, y + 2, s);
    const int32_t w = DevTextWidth(s);
    CurrentFontSize = size;
    return w;
}

// One line of the material block: a material's name (with more than one material) or one of its values.
struct TMaterialBlockLine {
    bool Name = false;
    std::string Label, Value, Unit;
};

// The material block under its heading (text 20311): per material its name (with more than one) and four
// value lines. Paper and RTF write the same lines.
std::vector<TMaterialBlockLine> MaterialBlockLines(const std::vector<TReportMaterial>& list)
{
    static const int kCodes[4] = {kModulus, kPlain, kUnitWeight, kExpansion};
    std::vector<TMaterialBlockLine> lines;
    for (const TReportMaterial& m : list) {
        if (list.size() > 1)
            lines.push_back({true, m.Name + " : ", {}, {}});
        for (int k = 1; k <= 4; ++k) {
            // A timber material holds nu = E / (2 G) - 1 only so that the analysis finds its shear modulus
            // (C24: 11000 / (2 x 690) - 1 = 6.97, no Poisson's ratio): it is reported as that G.
            const bool shearModulus = k == 2 && m.Kind == kTimberKind;
            const int code = shearModulus ? kModulus : kCodes[k - 1];
            const double shown =
                shearModulus ? m.Values[0] / (2 * (1 + m.Values[1])) : m.Values[static_cast<size_t>(k - 1)];
            lines.push_back({false, Text(shearModulus ? kShearModulusText : 20306 + k) + " = ",
                             FormatQuantity(code, shown), code != kPlain ? UnitLabel(code) : std::string()});
        }
    }
    return lines;
}

void PrintMaterialBlock(TSectionCursor& c, int32_t Capacity, const std::vector<TReportMaterial>& list)
{
    Left(0, c.Y(), Text(20311) + " :");
    const std::vector<TMaterialBlockLine> lines = MaterialBlockLines(list);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TMaterialBlockLine& l = lines[i];
        c.Next(1, Capacity - 2);
        Left(0, c.Y(), l.Label);
        if (!l.Name) {
            const int32_t w = DevTextWidth(l.Label);
            Left(w, c.Y(), l.Value);
            if (!l.Unit.empty())
                Left(w + DevTextWidth(l.Value) + 5, c.Y(), l.Unit);
        }
        // A blank line closes each material's four values.
        if (i + 1 == lines.size() || lines[i + 1].Name)
            c.Next(2, 1 << 30);
    }
}

// The same block in the RTF report, so the file keeps every fact the paper prints.
void WriteMaterialBlockRtf(TRtfFile& Writer, const std::vector<TReportMaterial>& list)
{
    if (list.empty())
        return;
    Writer.WriteText(Text(20311) + " :");
    Writer.NewParagraph();
    Writer.SetTabs({{0, 0, 0.5}});
    for (const TMaterialBlockLine& l : MaterialBlockLines(list)) {
        Writer.WriteText("\t" + l.Label + l.Value + (l.Unit.empty() ? std::string() : " " + l.Unit));
        Writer.NewParagraph();
    }
    Writer.ResetParagraph();
    Writer.NewParagraph();
}

} // namespace

TSteelReportSection CollectSteelSection(int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                      int32_t ActiveIndex)
{
    TSteelReportSection data;
    WalkStructures(Scope, Options, ActiveIndex, [&](int32_t, bool chosen) {
        if (!chosen)
            return;
        for (int32_t b = 1; b <= BarCount; ++b) {
            if (!Reported(b, kSteelKind))
                continue;
            const int g = byteimage::Get<int16_t>(BarTable[b]->Section.Bytes, TFixedSectionRecord::kSteelGrade);
            if (!InList(data.Grades, g))
                data.Grades.push_back(g);
            AddMaterial(data.Materials, b);
        }
    });
    return data;
}

TTimberSectionData CollectTimberSection(int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                        int32_t ActiveIndex)
{
    TTimberSectionData data;
    std::vector<THoutKarakteristieken> further; // a structure's classes after its first
    WalkStructures(Scope, Options, ActiveIndex, [&](int32_t j, bool chosen) {
        data.Classes.resize(static_cast<size_t>(j)); // "no class" until one is found
        if (!chosen)
            return;
        // Each reported bar is checked in the class its material names; the settings' values stand for a
        // material that names none, listed under the class they match ("-" for none).
        for (int32_t b = 1; b <= BarCount; ++b) {
            if (!Reported(b, kTimberKind))
                continue;
            AddMaterial(data.Materials, b);
            data.Any = true;
            const TTimberBarValues v = TimberValuesOfBar(b);
            THoutKarakteristieken c;
            if (v.FromSection) {
                c.Name = v.ClassName;
                c.Bending = v.Values.Fmk;
                c.Tension = v.Values.Ft0k;
                c.Compression = v.Values.Fc0k;
                c.Shear = v.Values.Fvk;
                c.E = v.Values.E;
                c.G = v.Values.G;
                c.Kmod = v.Values.Kmod;
                c.GammaM = v.Values.GammaM;
            } else {
                FindTimberClass(c);
                if (c.Name.empty())
                    c.Name = "-";
            }
            const auto same = [&c](const THoutKarakteristieken& e) { return !e.Name.empty() && e.Name == c.Name; };
            if (std::any_of(data.Classes.begin(), data.Classes.end(), same) ||
                std::any_of(further.begin(), further.end(), same))
                continue;
            THoutKarakteristieken& first = data.Classes[static_cast<size_t>(j - 1)];
            if (first.Name.empty())
                first = c;
            else
                further.push_back(c);
        }
    });
    data.Classes.insert(data.Classes.end(), further.begin(), further.end());
    return data;
}

std::string SteelCodeTitle(int Code, int Country, bool Printed)
{
    static const char* const kTitles[14] = {"ENV 1993-1-1", "NEN 6770 / 6771", "DIN 18800",    "CM 66",
                                            "EA-95",        "AISC - LRFD (1993)", "BS 5950",  "CM 66",
                                            "NBN EN 40-3-3", "EN 1993-1-1",   "CTE",          "EAE",
                                            "ANSI/AISC 360-10", "NSR-10"};
    if (Code < 0 || Code > 13)
        return {};
    if (Printed && Code == 9) {
        switch (Country) {
        case 1: return "NBN EN 1993-1-1";
        case 3: return "EN 1993-1-1 Annex A";
        case 4: return "EN 1993-1-1 Annex B";
        case 5: return "NEN EN 1993-1-1";
        default: break;
        }
    }
    return kTitles[Code];
}

void WriteSteelMaterialPageRtf(TRtfFile& Writer, int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                               int32_t ActiveIndex)
{
    const TSteelReportSection data = CollectSteelSection(Scope, Options, ActiveIndex);
    if (data.Grades.empty())
        return;
    Writer.WriteHeading(Text(7504) + " - " + Text(20451), 2, 1);
    Writer.WriteText(Text(20458) + " " + SteelCodeTitle(SteelCheckCode, SteelCheckCountry, false));
    Writer.NewParagraph();
    Writer.WriteText(CombinationCodeLine());
    Writer.NewParagraph();
    WriteMaterialBlockRtf(Writer, data.Materials);
    // The line that heads the grade table stays on the page of the table's first rows.
    Writer.WriteHeading(Text(20452) + " (" + UnitLabel(kStress) + ") :", 0, 0);
    constexpr double kGap = 0.19;
    Writer.TableHeading(2);
    Writer.WriteTableRow({{Text(20453), 2.0, 2, 1, true}, {"t <= 40", 5.0, 2}, {"40 < t <= 100", 8.0, 2}}, kGap,
                         false);
    Writer.WriteTableRow({{"", 2.0, 2, 2, true}, {"fy", 3.5, 2}, {"fu", 5.0, 2}, {"fy", 6.5, 2}, {"fu", 8.0, 2}},
                         kGap, false);
    bool row = false;
    for (int g = 1; g <= SteelGradeCount; ++g) {
        if (!InList(data.Grades, g))
            continue;
        const TSteelGradeRecord& r = Grade(g);
        Writer.WriteTableRow({{GradeName(g), 2.0, 0},
                              {FormatQuantity(kStress, r.Fy1), 3.5},
                              {FormatQuantity(kStress, r.Fu1), 5.0},
                              {FormatQuantity(kStress, r.Fy2), 6.5},
                              {FormatQuantity(kStress, r.Fu2), 8.0}},
                             kGap, false);
        row = true;
    }
    if (!row) // the data row stands open before any grade is written
        Writer.WriteTableRow({{"", 2.0, 0}, {"", 3.5}, {"", 5.0}, {"", 6.5}, {"", 8.0}}, kGap, false);
    Writer.EndTable();
    Writer.WriteText(Text(20454));
    Writer.NewParagraph();
    Writer.ResetParagraph();
    Writer.SetTabs({{0, 0, 0.5}});
    const bool nen = SteelCheckCode == 1;
    const std::array<double, 2> factors = CheckFactors();
    for (int k = 1; k <= (nen ? 1 : 2); ++k) {
        Writer.WriteText("\t");
        if (!nen)
            Writer.WriteText(Text(20454 + k) + " : ");
        Writer.SetFont(2, 0);
        Writer.WriteText("g");
        Writer.SetFont(0, 0);
        Writer.WriteSubscript(nen ? "M" : (k == 1 ? "M0" : "M1"));
        Writer.WriteText(" = " + FormatQuantity(kPlain, factors[static_cast<size_t>(k - 1)]));
        Writer.NewParagraph();
    }
}

void WriteTimberMaterialPageRtf(TRtfFile& Writer, int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                int32_t ActiveIndex)
{
    const TTimberSectionData data = CollectTimberSection(Scope, Options, ActiveIndex);
    if (!data.Any)
        return;
    Writer.WriteHeading(Text(7504) + " - " + Text(20501), 2, 1);
    Writer.WriteText(Text(20511) + " Eurocode 5");
    Writer.NewParagraph();
    WriteMaterialBlockRtf(Writer, data.Materials);
    Writer.WriteText(Text(20502));
    Writer.NewParagraph();
    for (const THoutKarakteristieken& c : data.Classes) {
        if (c.Name.empty())
            continue;
        Writer.ResetParagraph();
        Writer.SetTabs({{0, 0, 0.5}});
        Writer.NewParagraph();
        Writer.WriteText(c.Name);
        Writer.NewParagraph();
        for (int i = 0; i < 6; ++i) {
            const TTimberLine& l = kTimberLines[i];
            Writer.WriteText("\t" + Text(l.Text) + " = " + FormatQuantity(l.Code, c.*l.Value) + " " +
                             UnitLabel(l.Code));
            Writer.NewParagraph();
        }
        Writer.ResetParagraph();
        for (int i = 6; i < 8; ++i) {
            const TTimberLine& l = kTimberLines[i];
            Writer.WriteText(Text(l.Text) + " ");
            if (i == 6) {
                Writer.WriteText("k");
            } else {
                Writer.SetFont(2, 0);
                Writer.WriteText("g");
                Writer.SetFont(0, 0);
            }
            Writer.WriteSubscript(i == 6 ? "MOD" : "M");
            Writer.WriteText(" = " + FormatQuantity(kPlain, c.*l.Value));
            Writer.NewParagraph();
        }
    }
}

void PrintSteelMaterialPage(int32_t& LineNo, int32_t Capacity, int32_t LeftEdge, int32_t ActiveIndex,
                            const TPrintAlgemeneGegevens_Halbek& Options, int32_t Scope, int32_t HalfTitle,
                            int32_t LineHeight, int32_t Top)
{
    PageSetUp();
    const TSteelReportSection data = CollectSteelSection(Scope, Options, ActiveIndex);
    SetReportFlags();
    if (data.Grades.empty())
        return;
    ++LineNo;
    if (LineNo > Capacity + 1) {
        BeginReportPage(true);
        LineNo = 1;
    }
    TSectionCursor c{LineNo, LeftEdge, Top, LineHeight, HalfTitle, Text(7504) + " - " + Text(20451)};
    c.Start();
    Left(0, c.Y(), Text(20458) + " " + SteelCodeTitle(SteelCheckCode, SteelCheckCountry, true));
    c.Row += 1;
    LineNo += 1;
    Left(0, c.Y(), CombinationCodeLine());
    c.Row += 2;
    LineNo += 2;
    PrintMaterialBlock(c, Capacity, data.Materials);
    if (LineNo > Capacity - 1)
        c.PageBreak();
    Left(0, c.Y(), Text(20452) + " (" + UnitLabel(kStress) + ") :");
    c.Row += 1;
    LineNo += 1;

    // Column widths: the grade column and four equal value columns.
    int32_t u = DevTextWidth(Text(20453));
    int32_t v = 0;
    for (int g = 1; g <= SteelGradeCount; ++g) {
        u = std::max(u, DevTextWidth(GradeName(g)));
        const TSteelGradeRecord& r = Grade(g);
        for (const double x : {r.Fy1, r.Fu1, r.Fy2, r.Fu2})
            v = std::max(v, DevTextWidth(FormatQuantity(kStress, x)));
    }
    u += 5;
    v += 5;
    const int32_t wide = DevTextWidth("40 < t <= 100") + 5;
    if (2 * v < wide)
        v = wide / 2 + 1;
    const auto line = [](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        DevMoveTo(x1, y1);
        DevLineTo(x2, y2);
    };
    const auto header = [&] {
        DevSetColor(clBlack);
        const int32_t top = (c.Row - 1) * c.L, mid = c.Row * c.L, bottom = (c.Row + 1) * c.L;
        line(0, top, u + 4 * v, top);
        line(u, mid, u + 4 * v, mid);
        line(0, bottom, u + 4 * v, bottom);
        for (const int32_t x : {0, u, u + 2 * v, u + 4 * v})
            line(x, top, x, bottom);
        for (const int32_t x : {u + v, u + 3 * v})
            line(x, mid, x, bottom);
        DrawTextCentred(false, u / 2, (c.Row + 1) * c.L - c.L / 2 - ReportTextHeight, Text(20453), false);
        DrawTextCentred(false, u + v, c.Y(), "t <= 40", false);
        DrawTextCentred(false, u + 3 * v, c.Y(), "40 < t <= 100", false);
        for (int k = 0; k < 4; ++k)
            DrawTextCentred(false, u + v / 2 + k * v, c.Y() + c.L, k % 2 ? "fu" : "fy", false);
        c.Row += 1;
        LineNo += 1;
    };
    header();
    for (int g = 1; g <= SteelGradeCount; ++g) {
        if (!InList(data.Grades, g))
            continue;
        c.Row += 1;
        LineNo += 1;
        if (LineNo > Capacity) {
            c.PageBreak();
            header();
            c.Row = LineNo = 3;
        }
        const TSteelGradeRecord& r = Grade(g);
        Left(3, c.Y(), GradeName(g));
        const double values[4] = {r.Fy1, r.Fu1, r.Fy2, r.Fu2};
        for (int k = 1; k <= 4; ++k)
            DrawTextRight(false, u + k * v - 3, c.Y(), FormatQuantity(kStress, values[k - 1]), false);
        DevSetColor(clSilver);
        const int32_t bottom = c.Row * c.L;
        line(0, bottom, u + 4 * v, bottom);
        for (const int32_t x : {0, u, u + v, u + 2 * v, u + 3 * v, u + 4 * v})
            line(x, bottom - c.L, x, bottom);
        DevSetColor(clBlack);
    }
    int32_t T = c.TitleLines();
    int32_t capacity = Capacity;
    c.Row += 1;
    LineNo += 1;
    if (LineNo > capacity - 1) {
        c.PageBreak();
        T -= 2;
        capacity += 2;
    }
    Left(0, c.Y(), Text(20454));
    const bool nen = SteelCheckCode == 1;
    const std::array<double, 2> factors = CheckFactors();
    for (int k = 1; k <= (nen ? 1 : 2); ++k) {
        c.Row += 1;
        LineNo += 1;
        if (LineNo > capacity) {
            c.PageBreak();
            T -= 2;
            capacity += 2;
        }
        const std::string label = nen ? std::string() : Text(20454 + k) + " : ";
        int32_t x = 10;
        Left(x, c.Y(), label);
        x += DevTextWidth(label);
        const std::string gamma = "γ";
        Left(x, c.Y(), gamma);
        x += DevTextWidth(gamma);
        const std::string sub = nen ? "M" : (k == 1 ? "M0" : "M1");
        x += Subscript(x, c.Y(), sub);
        const std::string rest = " = " + FormatQuantity(kPlain, factors[static_cast<size_t>(k - 1)]);
        Left(x, c.Y(), rest);
    }
    LineNo += T + 3;
}

void PrintTimberMaterialPage(int32_t& LineNo, int32_t Capacity, int32_t LeftEdge, int32_t ActiveIndex,
                             const TPrintAlgemeneGegevens_Halbek& Options, int32_t Scope, int32_t HalfTitle,
                             int32_t LineHeight, int32_t Top)
{
    PageSetUp();
    const TTimberSectionData data = CollectTimberSection(Scope, Options, ActiveIndex);
    if (!data.Any)
        return;
    ++LineNo;
    if (LineNo > Capacity) {
        BeginReportPage(true);
        LineNo = 1;
    }
    TSectionCursor c{LineNo, LeftEdge, Top, LineHeight, HalfTitle, Text(7504) + " - " + Text(20501)};
    c.Start();
    Left(0, c.Y(), Text(20511) + " EN 1995-1-1");
    c.Next(2, Capacity - 1);
    PrintMaterialBlock(c, Capacity, data.Materials);
    Left(0, c.Y(), Text(20502));
    for (const THoutKarakteristieken& k : data.Classes) {
        if (k.Name.empty())
            continue;
        c.Row += 2;
        LineNo += 2;
        Left(0, c.Y(), k.Name + ":");
        for (int i = 0; i < 8; ++i) {
            c.Next(1, Capacity);
            const TTimberLine& l = kTimberLines[i];
            const std::string value = FormatQuantity(l.Code, k.*l.Value);
            if (i < 6) {
                const std::string label = Text(l.Text) + " = ";
                Left(10, c.Y(), label);
                const int32_t x = 10 + DevTextWidth(label);
                Left(x, c.Y(), value);
                Left(x + DevTextWidth(value) + 5, c.Y(), UnitLabel(l.Code));
                continue;
            }
            const std::string label = Text(l.Text);
            Left(0, c.Y(), label);
            int32_t x = DevTextWidth(label) + 5;
            const std::string symbol = i == 6 ? "k" : "γ";
            Left(x, c.Y(), symbol);
            x += DevTextWidth(symbol);
            const std::string sub = i == 6 ? "MOD" : "M";
            x += Subscript(x, c.Y(), sub);
            Left(x, c.Y(), " = " + value);
        }
    }
    LineNo += c.TitleLines() + 3;
}

// ---- concrete ----

namespace {

// Concrete codes whose texts differ (the numbers of the concrete-code menu).
constexpr int kBael = 2, kAci = 6, kDin = 7, kBs = 8, kNen = 9;
constexpr double kModulusFactor = 1000.0; // N/mm² kept, kN/m² the modulus quantity's base unit

// The strength symbols of the reinforcement as the code writes them.
std::string SteelSymbols(std::string S, int Code, const char* Symbol)
{
    const char* to = Code == kDin ? "ßS" : Code == kAci ? "fy'" : Code == kNen ? "fsrep" : nullptr;
    return to ? ReplaceAllText(S, Symbol, to) : S;
}

std::string Message(int n)
{
    return GetLanguageText(0, n, CurrentLanguage);
}

bool HasReportedConcreteBar()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (Reported(b, kConcreteKind))
            return true;
    return false;
}

void ClassLines(std::vector<TConcreteLine>& Lines, const TConcreteClassEntry& e)
{
    TConcreteLine cls;
    cls.Kind = TConcreteLine::Class;
    cls.Head = "C" + GeneralFloatText(e.Fck) + "/" + GeneralFloatText(ConcreteCubeStrength(e.Fck)) + " :";
    Lines.push_back(cls);
    const int code = e.CodeNumber;
    const int n = code == kAci || code == kDin ? 1 : code == kBael ? 5 : code == kBs ? 4 : 7;
    for (int p = 1; p <= n; ++p) {
        TConcreteLine l;
        l.Kind = TConcreteLine::Property;
        std::string label = Text(p <= 5 ? 20403 + p : p == 6 ? 20408 : 20412);
        if (p == 1 && (code == kAci || code == kDin || code == kBs || code == kNen))
            label = Message(code == kAci ? 288 : code == kDin ? 287 : code == kBs ? 365 : 366);
        const bool limit = p == 5 ? e.Limit1On : p == 6 ? e.Limit2On : true;
        if (!limit)
            label = Text(20427) + " " + label;
        if (p == 5 || p == 6) {
            label += " " + Text(20404 + p);
            if (p == 5 ? e.Limit1Flag : e.Limit2Flag)
                label += " " + Text(20411);
        }
        if (p == 4) {
            l.Head = label;
            l.Phi = true;
        } else if (code == kDin) {
            l.Head = label;
        } else {
            l.Head = label + (limit ? " = " : " ");
        }
        l.HasValue = limit;
        switch (p) {
        case 1:
            if (code == kDin) {
                l.Value = std::to_string(std::lround(CylinderToCubeStrength(e.Fck)));
            } else {
                l.Value = FormatQuantity(kStress, e.Fck);
                l.Unit = UnitLabel(kStress);
            }
            break;
        case 2: l.Value = FormatQuantity(kPlain, e.GammaC); break;
        case 3:
            l.Value = FormatQuantity(kModulus, e.Ecm * kModulusFactor);
            l.Unit = UnitLabel(kModulus);
            break;
        case 4: l.Value = FormatQuantity(kPlain, e.Phi); break;
        case 5:
        case 6:
            l.Value = FormatQuantity(kStress, p == 5 ? e.Limit1 : e.Limit2);
            l.Unit = UnitLabel(kStress);
            break;
        default:
            l.Value = FormatQuantity(kPlain, e.Value7);
            l.Unit = Text(20413);
            break;
        }
        Lines.push_back(l);
    }
    if (code == kBael || code == kBs) {
        TConcreteLine l;
        l.Kind = TConcreteLine::Extra;
        l.Head = Text(20414) + " = " + Text(20415 + CrackEnvironment);
        Lines.push_back(l);
    }
    TConcreteLine size;
    size.Kind = TConcreteLine::Size;
    if (CheckAccidentalEccentricity) {
        size.Head = Text(20442) + " = ";
        size.HasValue = true;
        size.Value = FormatQuantity(kSize, e.SizeValue);
        size.Unit = UnitLabel(kSize);
    } else {
        size.Head = Text(20443);
    }
    Lines.push_back(size);
}

void SteelLines(std::vector<TConcreteLine>& Lines, const TReinforcementSteelEntry& e, int32_t Index,
                int32_t EntryCount, const std::string& StructureName)
{
    if (EntryCount != 1) {
        TConcreteLine l;
        l.Kind = TConcreteLine::Structure;
        l.Head = "Structuur: \"" + StructureName + "\"";
        Lines.push_back(l);
    }
    const int code = e.CodeNumber;
    const bool several = EntryCount > 1;
    for (int q = 1; q <= 6; ++q) {
        if (q >= 4 && Index != EntryCount)
            break;
        if (q == 3 && (code == kAci || code == kDin)) {
            if (several && !Lines.empty())
                Lines.back().BlankAfter = true;
            continue;
        }
        TConcreteLine l;
        l.Kind = TConcreteLine::Steel;
        l.HasValue = true;
        switch (q) {
        case 1:
            l.Head = SteelSymbols(Text(20419), code, "fyk") + " ";
            l.Value = FormatQuantity(kStress, e.Fyk);
            l.Unit = UnitLabel(kStress);
            break;
        case 2:
            l.Head = SteelSymbols(Text(20420), code, "fywk") + " ";
            l.Value = FormatQuantity(kStress, e.Fywk);
            l.Unit = UnitLabel(kStress);
            break;
        case 3:
            l.Head = Text(20422) + " = ";
            l.Value = FormatQuantity(kSize, e.BarSize);
            l.Unit = UnitLabel(kSize);
            break;
        case 4:
            l.Head = Text(20421) + " = ";
            l.Value = FormatQuantity(kPlain, e.GammaS);
            break;
        default:
            l.Head = Text(q == 5 ? 20425 : 20426) + " = ";
            l.Value = FormatQuantity(kPlain, (q == 5 ? e.RatioMin : e.RatioMax) * 100);
            l.Unit = "%";
            break;
        }
        l.Head += " ";
        l.UnitQuantity = q <= 3;
        l.Indented = several && l.UnitQuantity;
        l.BlankAfter = several && q == 3;
        Lines.push_back(l);
    }
}

} // namespace

std::string ReplaceAllText(const std::string& S, const std::string& Old, const std::string& New)
{
    if (Old.empty())
        return S;
    std::string out;
    size_t from = 0;
    for (size_t at = S.find(Old); at != std::string::npos; at = S.find(Old, from)) {
        out.append(S, from, at - from);
        out += New;
        from = at + Old.size();
    }
    out.append(S, from, std::string::npos);
    return out;
}

std::string ConcreteCodeCaption(int Code)
{
    static const char* const kCaptions[11] = {"ENV 1992-1-1", "B.A.E.L. 91", "DIN 1045 E",   "NBN B15-002",
                                              "NVN-ENV 1992-1-1 + NAD", "ACI 318", "DIN 1045", "BS 8110",
                                              "NEN 6720",     "EN 1992-1-1", "EHE"};
    return Code >= 1 && Code <= 11 ? kCaptions[Code - 1] : std::string();
}

TConcreteSectionData CollectConcreteSection(int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                            int32_t ActiveIndex)
{
    TConcreteSectionData data;
    std::vector<TConcreteClassEntry> further; // a structure's classes after its first
    WalkStructures(Scope, Options, ActiveIndex, [&](int32_t j, bool chosen) {
        data.Classes.resize(static_cast<size_t>(j));
        data.Steels.resize(static_cast<size_t>(j));
        if (!chosen)
            return;
        for (int32_t b = 1; b <= BarCount; ++b)
            if (Reported(b, kConcreteKind))
                AddMaterial(data.Materials, b);
        if (!HasReportedConcreteBar())
            return;
        // The classes the live structure's reported bars are designed in: each bar's own concrete (the
        // settings' class for a material that names none), with the settings in force.
        for (int32_t b = 1; b <= BarCount; ++b) {
            if (!Reported(b, kConcreteKind))
                continue;
            const TBarConcrete concrete = ConcreteOfBar(b);
            const double fck = concrete.DesignFck;
            const auto same = [fck](const TConcreteClassEntry& e) { return e.Fck == fck; };
            if (std::any_of(data.Classes.begin(), data.Classes.end(), same) ||
                std::any_of(further.begin(), further.end(), same))
                continue;
            TConcreteClassEntry e;
            e.CodeNumber = DesignCodeNumber;
            e.Limit1On = LimitConcreteStressRare;
            e.Limit2On = LimitConcreteStressQuasiPermanent;
            e.Limit1Flag = RareStressAfterCreep;
            e.Limit2Flag = QuasiPermanentStressAfterCreep;
            e.Fck = fck;
            e.Value7 = ConcreteShearContribution;
            e.GammaC = ConcretePartialFactor;
            e.Ecm = concrete.Ecm;
            e.Phi = CreepCoefficient;
            // The limits are fractions of fck: a class of its own keeps the settings' fractions.
            const double scale = concrete.FromMaterial && ConcreteFck > 0 ? fck / ConcreteFck : 1.0;
            e.Limit1 = MaxConcreteStressRare * scale;
            e.Limit2 = MaxConcreteStressQuasiPermanent * scale;
            e.SizeValue = AccidentalEccentricity;
            TConcreteClassEntry& first = data.Classes[static_cast<size_t>(j - 1)];
            if (first.Fck == -1)
                first = e;
            else
                further.push_back(e);
        }
        const bool newSteel =
            std::none_of(data.Steels.begin(), data.Steels.end(), [](const TReinforcementSteelEntry& e) {
                return e.Fyk == ReinforcementFyk && e.BarSize == ConcreteCover;
            });
        if (newSteel) {
            TReinforcementSteelEntry& e = data.Steels[static_cast<size_t>(j - 1)];
            e.Fyk = ReinforcementFyk;
            e.Fywk = ShearReinforcementFyk;
            e.GammaS = ReinforcementPartialFactor;
            e.BarSize = ConcreteCover;
            e.RatioMin = MinReinforcementRatio;
            e.RatioMax = MaxReinforcementRatio;
            e.CodeNumber = DesignCodeNumber;
            ++data.EntryCount;
        }
    });
    data.Classes.insert(data.Classes.end(), further.begin(), further.end());
    return data;
}

std::vector<TConcreteLine> ConcreteSectionLines(const TConcreteSectionData& Data, bool Printed)
{
    std::vector<TConcreteLine> lines;
    const auto add = [&](TConcreteLine::TKind Kind, const std::string& Head) {
        TConcreteLine l;
        l.Kind = Kind;
        l.Head = Head;
        lines.push_back(l);
    };
    bool any = false;
    for (const TConcreteClassEntry& e : Data.Classes) {
        if (e.Fck == -1)
            continue;
        if (!any) {
            std::string caption = ConcreteCodeCaption(DesignCodeNumber);
            if (Printed) {
                caption = ReplaceAllText(caption, "&", "");
                if (SteelCheckCode == 9 && (SteelCheckCountry == CountryBelgium || SteelCheckCountry == CountryNetherlands)) {
                    std::string upper = caption;
                    std::transform(upper.begin(), upper.end(), upper.begin(),
                                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
                    const std::string national = SteelCheckCountry == CountryBelgium ? "NBN EN 1992-1-1" : "NEN EN 1992-1-1";
                    const std::string key = "EN 1992-1-1";
                    std::string out;
                    size_t from = 0;
                    for (size_t at = upper.find(key); at != std::string::npos; at = upper.find(key, from)) {
                        out.append(caption, from, at - from);
                        out += national;
                        from = at + key.size();
                    }
                    caption = out + caption.substr(from);
                }
            }
            add(TConcreteLine::Code, Text(20402) + " " + caption);
            add(TConcreteLine::Properties, Text(20403));
            add(TConcreteLine::ClassCaption, Text(20423));
        }
        any = true;
        ClassLines(lines, e);
    }
    if (!any)
        return lines;
    add(TConcreteLine::SteelCaption, Text(20424));
    int32_t i = 0;
    for (size_t j = 0; j < Data.Steels.size(); ++j) {
        const TReinforcementSteelEntry& e = Data.Steels[j];
        if (e.Fyk == -1)
            continue;
        ++i;
        SteelLines(lines, e, i, Data.EntryCount, ReportProject().Info(static_cast<int32_t>(j + 1)).Name);
    }
    const int code = DesignCodeNumber;
    if (code != kAci && code != kDin && code != kBs) {
        std::string caption;
        GetResultCaption(2, SteelCodeId, caption, false);
        std::string head;
        try {
            head = FormatOneString(Text(20444), caption);
        } catch (...) {
            head = Text(20444) + " " + caption;
        }
        add(TConcreteLine::Limit,
            head + " " + FormatQuantity(kPlain, SteelStressLimitFactor) + SteelSymbols("x fyk", code, "fyk"));
    }
    return lines;
}

void WriteConcreteMaterialPageRtf(TRtfFile& Writer, int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                  int32_t ActiveIndex)
{
    const TConcreteSectionData data = CollectConcreteSection(Scope, Options, ActiveIndex);
    const auto line = [&](const std::string& Text) {
        Writer.WriteText(Text);
        Writer.NewParagraph();
    };
    bool steel = false;
    std::string limit;
    for (const TConcreteLine& l : ConcreteSectionLines(data, false)) {
        switch (l.Kind) {
        case TConcreteLine::Code:
            Writer.WriteHeading(Text(7504) + " - " + Text(20401), 2, 1);
            line(l.Head);
            WriteMaterialBlockRtf(Writer, data.Materials);
            break;
        case TConcreteLine::Properties:
            line(l.Head);
            Writer.SetTabs({{0, 0, 0.5}});
            break;
        case TConcreteLine::ClassCaption:
        case TConcreteLine::Structure:
            line("\t" + l.Head);
            break;
        case TConcreteLine::Class:
            Writer.ResetParagraph();
            Writer.NewParagraph();
            line("\t" + l.Head);
            Writer.SetTabs({{0, 0, 1.0}});
            break;
        case TConcreteLine::Property:
            Writer.WriteText("\t" + l.Head);
            if (l.Phi) {
                Writer.SetFont(2, 0);
                Writer.WriteText(" f");
                Writer.SetFont(0, 0);
                Writer.WriteText("(t, t");
                Writer.WriteSubscript("0");
                Writer.WriteText(") = ");
            }
            if (l.HasValue)
                Writer.WriteText(l.Value + " " + l.Unit);
            Writer.NewParagraph();
            break;
        case TConcreteLine::Extra:
        case TConcreteLine::Size:
            line("\t" + l.Head + (l.HasValue ? l.Value + " " + l.Unit : std::string()));
            break;
        case TConcreteLine::SteelCaption:
            steel = true;
            Writer.ResetParagraph();
            Writer.NewParagraph();
            Writer.SetTabs({{0, 0, 0.5}});
            line("\t" + l.Head);
            Writer.ResetParagraph();
            Writer.NewParagraph();
            break;
        case TConcreteLine::Steel:
            line("\t" + std::string(l.Indented ? "     " : "") + l.Head + l.Value +
                 (l.Unit.empty() ? std::string() : " " + l.Unit));
            if (l.BlankAfter)
                Writer.NewParagraph();
            break;
        case TConcreteLine::Limit:
            limit = l.Head;
            break;
        }
    }
    // Without a class block the section is two empty paragraphs.
    if (!steel) {
        Writer.ResetParagraph();
        Writer.NewParagraph();
    }
    Writer.NewParagraph();
    if (!limit.empty())
        line(limit);
}

void PrintConcreteMaterialPage(int32_t& LineNo, int32_t Capacity, int32_t LeftEdge, int32_t ActiveIndex,
                               const TPrintAlgemeneGegevens_Halbek& Options, int32_t Scope, int32_t HalfTitle,
                               int32_t LineHeight, int32_t Top)
{
    PageSetUp();
    const TConcreteSectionData data = CollectConcreteSection(Scope, Options, ActiveIndex);
    const std::vector<TConcreteLine> lines = ConcreteSectionLines(data, true);
    if (lines.empty())
        return;
    TSectionCursor c{LineNo, LeftEdge, Top, LineHeight, HalfTitle, Text(7504) + " - " + Text(20401)};
    // A line of label, value and unit: the value where the label ends, the unit 5 units after the value.
    const auto draw = [&](int32_t x, const TConcreteLine& l) {
        const int32_t y = c.Y();
        Left(x, y, l.Head);
        x += DevTextWidth(l.Head);
        if (l.Phi) {
            for (const char* part : {" φ", "(t, t"}) {
                Left(x, y, part);
                x += DevTextWidth(part);
            }
            x += Subscript(x, y, "0");
            Left(x, y, ") = ");
            x += DevTextWidth(") = ");
        }
        if (!l.HasValue)
            return;
        Left(x, y, l.Value);
        if (!l.Unit.empty())
            Left(x + DevTextWidth(l.Value) + 5, y, l.Unit);
    };
    bool first = true;
    for (const TConcreteLine& l : lines) {
        switch (l.Kind) {
        case TConcreteLine::Code:
            break; // drawn with the first class block
        case TConcreteLine::Properties:
        case TConcreteLine::ClassCaption:
            break;
        case TConcreteLine::Class:
            // Every class block starts a new page when it would not fit; only the first one has the title.
            ++LineNo;
            if (LineNo > Capacity) {
                BeginReportPage(true);
                LineNo = 1;
                if (!first) {
                    c.Row = 1;
                    DevSetOrigin(-LeftEdge, -Top);
                }
            }
            if (first) {
                c.Start();
                Left(0, c.Y(), lines[0].Head);
                c.Next(2, Capacity);
                PrintMaterialBlock(c, Capacity, data.Materials);
                Left(0, c.Y(), lines[1].Head);
                c.Next(1, Capacity);
                Left(10, c.Y(), lines[2].Head);
                first = false;
            }
            c.Next(2, Capacity);
            Left(15, c.Y(), l.Head);
            break;
        case TConcreteLine::Property:
            c.Next(1, Capacity);
            draw(20, l);
            break;
        case TConcreteLine::Extra:
            c.Next(2, Capacity);
            draw(20, l);
            break;
        case TConcreteLine::Size:
            c.Next(1, Capacity);
            draw(20, l);
            break;
        case TConcreteLine::SteelCaption:
            c.Next(1, Capacity);
            Left(10, c.Y(), l.Head);
            break;
        case TConcreteLine::Structure:
            c.Next(1, Capacity);
            Left(15, c.Y(), l.Head);
            break;
        case TConcreteLine::Steel:
            c.Next(1, Capacity);
            draw(l.UnitQuantity ? 20 : 15, l);
            break;
        case TConcreteLine::Limit:
            LineNo += c.TitleLines() + 1;
            c.Row += 2;
            LineNo += 2;
            Left(20, c.Y(), l.Head);
            break;
        }
    }
    if (lines.back().Kind != TConcreteLine::Limit)
        LineNo += c.TitleLines() + 1;
}

} // namespace veltrik
