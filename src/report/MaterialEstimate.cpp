#include "report/MaterialEstimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "analysis/ResultsState.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "base/Real48.h"
#include "base/UnitTable.h"
#include "codes/TimberResultBlock.h"
#include "concrete/ConcreteDesignSettings.h"
#include "design/DesignStatus.h"
#include "model/BarGeometry.h"
#include "model/BarReinforcement.h"
#include "model/BarSurfaceArea.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/LibraryTextForm.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TimberClasses.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGravity = 9.80665;
constexpr double kNoSpacing = 1e-5;
constexpr int kSteel = 1, kConcrete = 2, kTimber = 3;
constexpr int kTotalLabelText = 628;

constexpr int kLengthCode = 10001, kAreaCode = 10021, kVolumeCode = 10025, kWeightCode = 10026;

std::function<bool()>& DesignIncompleteTest()
{
    static std::function<bool()> test;
    return test;
}

// The outer surface of a steel bar (mm²): the section outline times the length, as the quantity lists
// count it. Tests put a stand-in here.
double OwnBarSurface(int32_t Bar)
{
    return BarSurfaceArea(Bar);
}

std::function<double(int32_t)>& BarSurfaceSource()
{
    static std::function<double(int32_t)> source = OwnBarSurface;
    return source;
}

std::string Text(int n)
{
    return GetLanguageText(0, n, CurrentLanguage);
}

std::string UnitLabel(int code)
{
    return UnitTable[static_cast<size_t>(code - kFirstQuantityCode)].Label;
}

// The painted surface of a steel structure is a matter of square metres (or square feet): the unit of a
// section's area (cm² by default) would give a hall's paint as seven-digit numbers. The area unit chosen
// tells only which system the user works in: its inch and foot choices (4 and 5) give ft², the others m².
struct TSurfaceUnit {
    const char* Label;
    double Factor; // mm² in one unit
};

TSurfaceUnit SurfaceUnit()
{
    const int choice = UnitTable[static_cast<size_t>(kAreaCode - kFirstQuantityCode)].Choice;
    return choice == 4 || choice == 5 ? TSurfaceUnit{"ft²", 92903.04} : TSurfaceUnit{"m²", 1.0e6};
}

// A surface (mm²) in the surface unit with two decimals, or more where two would not show it within 1 %.
std::string SurfaceCell(double Mm2)
{
    const double shown = Mm2 / SurfaceUnit().Factor;
    int decimals = 2;
    for (; decimals < 6; ++decimals) {
        const double step = std::pow(10.0, -decimals);
        if (std::fabs(std::round(shown / step) * step - shown) <= 0.01 * std::fabs(shown))
            break;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals,
                  std::fabs(shown) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : shown);
    return text;
}

int MaterialKind(const TBarRecord& bar)
{
    return byteimage::Get<int16_t>(bar.Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind);
}

double SectionValue(const TBarRecord& bar, size_t offset)
{
    return Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, offset));
}

// A table while it is collected: the key texts and the exact sums of the number columns.
struct TCollectRow {
    std::array<std::string, 3> Key;
    std::array<double, 3> Values{};
};

struct TCollectTable {
    int32_t Material = 1;
    bool ReportRules = false; // the calculation report's own reinforcement rules
    bool HasHeader = false;
    std::vector<TCollectRow> Rows;

    int NumberColumns() const { return Material == 1 ? 3 : 2; }

    void Add(const std::array<std::string, 3>& Key, const std::array<double, 3>& Values)
    {
        HasHeader = true;
        for (TCollectRow& row : Rows)
            if (row.Key == Key) {
                for (int c = 0; c < NumberColumns(); ++c)
                    row.Values[static_cast<size_t>(c)] += Values[static_cast<size_t>(c)];
                return;
            }
        Rows.push_back({Key, Values});
    }
};

std::vector<std::string> HeaderRow(int32_t Material)
{
    const std::string length = Text(607) + "(" + UnitLabel(kLengthCode) + ")";
    switch (Material) {
    case 1:
        return {Text(604),
                Text(605),
                Text(606),
                length,
                Text(608) + "(" + UnitLabel(kWeightCode) + ")",
                Text(609) + "(" + SurfaceUnit().Label + ")"};
    case 4:
        return {Text(604), Text(605), Text(614) + "(mm)", length, Text(608) + "(" + UnitLabel(kWeightCode) + ")"};
    default:
        return {Text(604), Text(605), Text(606), length, Text(613) + "(" + UnitLabel(kVolumeCode) + ")"};
    }
}

std::string SteelGradeName(const TBarRecord& bar)
{
    const int grade = byteimage::Get<int16_t>(bar.Section.Bytes, TFixedSectionRecord::kSteelGrade);
    if (grade < 1 || grade > SteelGradeCount)
        return {};
    const TSteelGradeRecord& r = SteelGradeTable[grade - 1];
    const size_t n = std::min<size_t>(r.Name[0], sizeof r.Name - 1);
    return std::string(reinterpret_cast<const char*>(r.Name + 1), n);
}

// The timber class a bar is checked in: the class its material names, else the settings' class.
std::string TimberClassLabel(int32_t Bar)
{
    const TTimberBarValues own = TimberValuesOfBar(Bar);
    if (own.FromSection)
        return own.ClassName;
    THoutKarakteristieken values;
    const uint8_t index = FindTimberClass(values);
    if (!values.Name.empty())
        return values.Name;
    const char* name = TimberClassName(index);
    return name ? name : "";
}

std::string SectionName(const TBarRecord& bar)
{
    return byteimage::GetShortString(bar.Section.Bytes, TFixedSectionRecord::kName,
                                     TFixedSectionRecord::kNameLength);
}

std::string SectionGroupName(const TBarRecord& bar)
{
    return byteimage::GetShortString(bar.Section.Bytes, TFixedSectionRecord::kGroupName,
                                     TFixedSectionRecord::kGroupNameLength);
}

// The section as the steel table names it: its group followed by its name, but a name that already begins
// with its group ("HEA 200" of group "HEA") stands alone rather than as "HEAHEA 200", and so does the name of
// a section the engineer drew or made with the section tool, whose group is an internal mark ("@P@", "@S@").
std::string SteelSectionText(const TBarRecord& bar)
{
    const std::string group = SectionGroupName(bar), name = SectionName(bar);
    const bool mark = !group.empty() && group.front() == '@';
    return mark || name.rfind(group, 0) == 0 ? name : group + name;
}

// Rows of one reinforcement group: Count bars of diameter D, each LengthPerBar metres long.
void AddRebarGroup(TCollectTable& table, const std::string& label, const std::string& grade, int32_t D,
                   double Count, double LengthPerBar, double M)
{
    const double length = Count * LengthPerBar * M;
    const double weight = kPi * D * D / 4 * 1e-6 * RebarDensity * kGravity * 0.001 * LengthPerBar * Count * M;
    table.Add({label, grade, std::to_string(D)}, {length, weight, 0});
}

void AddReinforcement(TCollectTable& table, int32_t b, const std::string& label, double M)
{
    const TBarRecord& bar = *BarTable[b];
    const double L = BarLength(b);
    TReinforcementRecord r{};
    if (AnalyseModel)
        AnalyseModel->GetReinforcementRecord(b, r);
    const std::string grade = "S" + GeneralFloatText(ReinforcementFyk);
    table.HasHeader = true;
    using namespace rebarfield;
    const int diameters[7] = {TopDiam1, TopDiam2, TopDiam3, BottomDiam1, BottomDiam2, BottomDiam3, SideDiam};
    int32_t largest = 0;
    for (int g = 0; g < 7; ++g) {
        const int32_t d = r.Field(diameters[g]);
        const int32_t n = r.Field(diameters[g] + 1);
        if (n <= 0)
            continue;
        largest = std::max(largest, d);
        // The side bars stand on both sides of the section (the calculation report counts the group once).
        AddRebarGroup(table, label, grade, d, g == 6 && !table.ReportRules ? 2.0 * n : n, L, M);
    }
    const double spacing = r.StirrupSpacing();
    if (std::fabs(spacing) <= kNoSpacing)
        return;
    if (table.ReportRules) {
        // One stirrup per spacing along the bar, each as long as the section's outline.
        const double count = std::round(L * 1000 / spacing);
        if (count > 0)
            AddRebarGroup(table, label, grade, r.Field(StirrupDiam), count, SectionPerimeter(bar.Section) / 1000, M);
        return;
    }
    const double b0 = RecordDimension(bar.Section, 1), h0 = RecordDimension(bar.Section, 2);
    const int32_t sd = r.Field(StirrupDiam);
    const double length = StirrupLength(b0, h0, ConcreteCover, largest, sd, r.Field(rebarfield::StirrupCount));
    AddRebarGroup(table, label, grade, sd, StirrupsAlong(L, spacing), length, M);
}

void AddBar(TCollectTable& table, int32_t b, const std::string& label, double M, bool slab)
{
    const TBarRecord& bar = *BarTable[b];
    const double L = BarLength(b);
    const double area = SectionValue(bar, TFixedSectionRecord::kA);
    switch (table.Material) {
    case 1: {
        const double G = SectionValue(bar, TFixedSectionRecord::kG); // 0.01 kN/m
        const auto& surface = BarSurfaceSource();
        table.Add({label, SteelGradeName(bar), SteelSectionText(bar)},
                  {L * M, G * L * 0.01 * M, surface ? surface(b) * M : 0.0});
        break;
    }
    case 2:
        table.Add({label, TimberClassLabel(b), SectionName(bar)}, {L * M, area * L * 1e-6 * M, 0});
        break;
    case 3: {
        // The class of the bar's own concrete (the settings' for a material that names none).
        const TBarConcrete concrete = ConcreteOfBar(b);
        const std::string cls = concrete.FromMaterial ? concrete.ClassName
                                                      : "C" + GeneralFloatText(ConcreteFck) + "/" +
                                                            GeneralFloatText(ConcreteCubeStrength(ConcreteFck));
        const std::string section =
            slab ? "d = " + GeneralFloatText(RecordDimension(bar.Section, 2)) : SectionName(bar);
        table.Add({label, cls, section}, {slab ? L : L * M, area * L * 1e-6 * M, 0});
        break;
    }
    default:
        AddReinforcement(table, b, label, M);
        break;
    }
}

int KindOfMaterial(int32_t Material)
{
    switch (Material) {
    case 1:
        return kSteel;
    case 2:
        return kTimber;
    default:
        return kConcrete;
    }
}

void CollectStructure(TCollectTable& table, const TReportStructureInfo& info, std::vector<std::string>* LeftOut)
{
    if (IsDesignIncomplete()) {
        if (LeftOut) {
            std::string bars;
            ListFailingBars(bars);
            LeftOut->push_back(FormatCheckedArguments(Text(kEstimateDesignFailsText), {info.Name, bars}));
        }
        return;
    }
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->WorkFlag = VisibilityMode == 1 ? 1 : BarTable[b]->Visible; // the report mark
    double M = 1;
    const std::string label = EstimateStructureLabel(info, M);
    const bool slab = info.StructureKind == 3;
    const int kind = KindOfMaterial(table.Material);
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (bar.WorkFlag && MaterialKind(bar) == kind)
            AddBar(table, b, label, M, slab);
    }
}

} // namespace

double RebarWeightPerMetre(double D)
{
    return kPi * D * D / 4 * 1e-6 * RebarDensity * kGravity * 0.001;
}

double StirrupLength(double b, double h, double AxisDistance, double LargestD, double StirrupD, int32_t N)
{
    const double a = AxisDistance - LargestD / 2 - StirrupD;
    if (N < 2)
        return (b - 2 * a + h - 2 * a + 80) * 2 / 1000;
    const double s = (b - 2 * a) / (2.0 * N - 1);
    return (h - 2 * a + N * s + 80) * 2 * N / 1000;
}

int32_t StirrupsAlong(double L, double Spacing)
{
    return static_cast<int32_t>(std::trunc(L * 1000 / Spacing)) + 1;
}

std::string EstimateStructureLabel(const TReportStructureInfo& Info, double& Multiplier)
{
    switch (Info.StructureKind) {
    case 2:
        Multiplier = Info.RepeatCount;
        return Info.Name + " (" + std::to_string(Info.RepeatCount) + "x" + ")";
    case 3:
        Multiplier = Info.RepeatSpacing;
        return Info.Name + " (" + FormatQuantity(kLengthCode, Info.RepeatSpacing) + UnitLabel(kLengthCode) + ")";
    default:
        Multiplier = 1;
        return Info.Name;
    }
}

void SetDesignIncompleteTest(std::function<bool()> Test)
{
    DesignIncompleteTest() = std::move(Test);
}

bool IsDesignIncomplete()
{
    const auto& test = DesignIncompleteTest();
    return test ? test() : AnyBarFailsDesign();
}

void SetBarSurfaceSource(std::function<double(int32_t Bar)> Source)
{
    BarSurfaceSource() = Source ? std::move(Source) : std::function<double(int32_t)>(OwnBarSurface);
}

namespace {

void Collect(TCollectTable& table, TEstimateGrid& Rows, int32_t Scope, const std::vector<bool>& Flags,
             bool AddEmptyRow, bool HeaderIfEmpty, IReportProject& Project, std::vector<std::string>* LeftOut);

} // namespace

void CollectMaterialEstimate(int32_t Material, TEstimateGrid& Rows, int32_t Scope, const std::vector<bool>& Flags,
                             bool AddEmptyRow, bool HeaderIfEmpty, IReportProject& Project,
                             std::vector<std::string>* LeftOut)
{
    TCollectTable table;
    table.Material = Material;
    Collect(table, Rows, Scope, Flags, AddEmptyRow, HeaderIfEmpty, Project, LeftOut);
}

void CollectQuantityEstimate(int32_t Material, TEstimateGrid& Rows, const std::vector<bool>& Flags,
                             IReportProject& Project, std::vector<std::string>* LeftOut)
{
    TCollectTable table;
    table.Material = Material;
    table.ReportRules = true;
    Collect(table, Rows, 2, Flags, false, false, Project, LeftOut);
}

namespace {

// A quantity cell in its unit, with more decimals where the unit's own would shift it by more than 1 %: a
// member of 0.049 kN would otherwise read as weighing nothing ("0.0"), and the totals add up the cells.
std::string EstimateCell(int Code, double Value)
{
    return FormatQuantityWithin(Code, Value, 0.01);
}

void Collect(TCollectTable& table, TEstimateGrid& Rows, int32_t Scope, const std::vector<bool>& Flags,
             bool AddEmptyRow, bool HeaderIfEmpty, IReportProject& Project, std::vector<std::string>* LeftOut)
{
    Rows.clear();
    if (LeftOut)
        LeftOut->clear();
    const int32_t Material = table.Material;
    // The structure live before is live again afterwards, also when collecting fails: a caller that stores
    // the live model into the active structure next must not store the last structure collected there.
    struct TActiveBack {
        IReportProject& P;
        int32_t Active;
        int32_t Live;
        ~TActiveBack()
        {
            if (Active >= 1 && Live != Active)
                P.Restore(Active);
        }
    } activeBack{Project, Project.ActiveIndex(), Project.ActiveIndex()};
    for (int32_t s = 1; s <= Project.Count(); ++s) {
        const TReportStructureInfo info = Project.Info(s);
        if (Scope == 2 && (static_cast<size_t>(s) > Flags.size() || !Flags[static_cast<size_t>(s - 1)]))
            continue;
        if (!info.HasResults) {
            if (LeftOut)
                LeftOut->push_back(FormatCheckedArguments(Text(kEstimateNoResultsText), {info.Name}));
            continue;
        }
        activeBack.Live = s;
        Project.Restore(s);
        struct TStoreBack {
            IReportProject& P;
            int32_t S;
            ~TStoreBack() { P.Store(S); }
        } storeBack{Project, s};
        CollectStructure(table, info, LeftOut);
    }
    const std::vector<std::string> header = HeaderRow(Material);
    if (table.Rows.empty()) {
        // A concrete bar opens the reinforcement table even when it holds no bar group.
        if (HeaderIfEmpty || table.HasHeader)
            Rows.push_back(header);
        if (HeaderIfEmpty && AddEmptyRow)
            Rows.emplace_back(header.size());
        return;
    }
    Rows.push_back(header);
    const int codes[2] = {kLengthCode, Material == 1 || Material == 4 ? kWeightCode : kVolumeCode};
    const bool noSurface = Material == 1 && !BarSurfaceSource();
    for (const TCollectRow& r : table.Rows) {
        std::vector<std::string> row(r.Key.begin(), r.Key.end());
        for (int c = 0; c < table.NumberColumns(); ++c)
            row.push_back(c == 2 ? (noSurface ? std::string() : SurfaceCell(r.Values[2]))
                                 : EstimateCell(codes[c], r.Values[static_cast<size_t>(c)]));
        Rows.push_back(std::move(row));
    }
}

bool IsRowEmpty(const std::vector<std::string>& row)
{
    return std::all_of(row.begin(), row.end(), [](const std::string& t) { return t.empty(); });
}

double CellValue(const std::string& text)
{
    return text.empty() ? 0.0 : TextToReal(text);
}

// Adds row Row's quantities into the total row of its class among the rows from Start on; false when none.
bool MergeEstimateTotal(TEstimateGrid& Rows, size_t Start, size_t Row, bool Steel)
{
    for (size_t t = Start; t < Rows.size(); ++t) {
        if (Rows[t][1] != Rows[Row][1])
            continue;
        Rows[t][4] = GeneralFloatText(CellValue(Rows[t][4]) + CellValue(Rows[Row][4]));
        // A surface that could not be computed stays empty in the total too.
        if (Steel && !(Rows[t][5].empty() && Rows[Row][5].empty()))
            Rows[t][5] = GeneralFloatText(CellValue(Rows[t][5]) + CellValue(Rows[Row][5]));
        return true;
    }
    return false;
}

} // namespace

void AddEstimateTotals(TEstimateGrid& Rows, bool Steel, bool SkipEmptyRows)
{
    const size_t n = Rows.size();
    const size_t width = Steel ? 6 : 5;
    bool first = true;
    for (size_t i = 1; i < n; ++i) {
        Rows[i].resize(width);
        if (SkipEmptyRows && IsRowEmpty(Rows[i]))
            continue;
        if (!first && MergeEstimateTotal(Rows, n, i, Steel))
            continue;
        std::vector<std::string> total(width);
        total[0] = first ? Text(kTotalLabelText) : std::string();
        total[1] = Rows[i][1];
        total[4] = Rows[i][4];
        if (Steel)
            total[5] = Rows[i][5];
        Rows.push_back(std::move(total));
        first = false;
    }
}

void FillMaterialEstimateGrid(int32_t ActiveIndex, int32_t Material, TEstimateGrid& Grid, int32_t Scope,
                              const std::vector<bool>& Flags, std::vector<std::string>* LeftOut)
{
    IReportProject& project = ReportProject();
    project.Store(ActiveIndex);
    try {
        CollectMaterialEstimate(Material, Grid, Scope, Flags, true, true, project, LeftOut);
    } catch (...) {
        project.Restore(ActiveIndex);
        throw;
    }
    project.Restore(ActiveIndex);
    AddEstimateTotals(Grid, Material == 1);
}

} // namespace veltrik
