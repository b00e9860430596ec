#include "mainwindow/ReportTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/DrawingDevice.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "mainwindow/ReportPage.h"
#include "model/CombinationTextForm.h"
#include "model/CountedLists.h"
#include "model/LibraryTextForm.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/Tlastenklasse.h"
#include "report/MaterialEstimate.h"
#include "report/ReportProject.h"

namespace veltrik {

namespace {

constexpr int32_t kBandGap = 50;
// The line under the combinations table that names the dynamic combinations left out of it.
constexpr int kDynamicCombinationsNoteText = 32704;
constexpr int kEstimateTitleText = 617; // "Material estimate"
constexpr double kNoLength = 1e-5;
constexpr int kLengthCode = 10001, kLineLoadCode = 10012, kSurfaceLoadCode = 10015, kUnitWeightCode = 10023,
              kWeightCode = 10026;

std::string Text(int n)
{
    return GetLanguageText(0, n, CurrentLanguage);
}

std::string TableText(int n)
{
    return GetLanguageText(701, n, CurrentLanguage);
}

const TUnitEntry& Unit(int code)
{
    return UnitTable[static_cast<size_t>(code - kFirstQuantityCode)];
}

// Text cut into lines no wider than Width in the device's current font, at blanks; a word wider than Width
// stands on a line of its own. A line of the report drawn past the print area would be cut off at the edge of
// the paper.
std::vector<std::string> LinesWithinWidth(const std::string& Text, int32_t Width)
{
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < Text.size()) {
        const size_t blank = Text.find(' ', at);
        const std::string word = Text.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        at = blank == std::string::npos ? Text.size() : blank + 1;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && DevTextWidth(longer) > Width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

// Draws row R of Table at top Y from band edge X0, the columns from StartCol; returns the column the next
// slice starts at (past the last column when everything fitted).
size_t DrawBandedRow(const TBandedTable& Table, size_t R, bool Header, int32_t X0, int32_t Y, int32_t LineHeight,
                     size_t StartCol)
{
    const auto& row = Table.Cells[R];
    const bool bold = R > 0 && R >= Table.BoldFromRow;
    const int32_t yb = Y + LineHeight;
    const auto cell = [&](size_t c) { return c < row.size() ? row[c] : std::string(); };
    int32_t x = X0 + Table.Widths[0];
    ReportTextRight(x - 2, yb - 5, cell(0), bold);
    DevSetColor(0);
    DevMoveTo(X0, Y);
    DevLineTo(X0, yb);
    DevMoveTo(x, Y);
    DevLineTo(x, yb);
    DevMoveTo(X0, yb);
    DevLineTo(x, yb);
    if (Header) {
        DevMoveTo(X0, Y);
        DevLineTo(x, Y);
    }
    size_t next = Table.Widths.size();
    bool drewAny = false;
    for (size_t c = StartCol; c < Table.Widths.size(); ++c) {
        if (!Table.Shown[c])
            continue;
        const int32_t right = x + Table.Widths[c];
        // A column that does not fit starts the next slice, unless it is the slice's first: a column
        // wider than the page would never be printed otherwise.
        if (right > ReportPageWidth && drewAny) {
            next = c;
            break;
        }
        drewAny = true;
        ReportTextRight(right - 2, yb - 5, cell(c), bold);
        if (!Header)
            DevSetColor(ReportGridColour);
        DevMoveTo(right, Y);
        DevLineTo(right, yb);
        DevMoveTo(x, yb);
        DevLineTo(right, yb);
        if (Header) {
            DevMoveTo(x, Y);
            DevLineTo(right, Y);
        }
        DevSetColor(0);
        x = right;
    }
    return next;
}

} // namespace

std::string CombinationFactorCell(const TCombinatie& C, int G)
{
    const double u = C.MaxFactor[static_cast<size_t>(G)];
    const double v = C.MinFactor[static_cast<size_t>(G)];
    const double w = C.PsiFactor[static_cast<size_t>(G)];
    if (w == 0 || u == 0)
        return "0.00";
    char buffer[128];
    if (v != u)
        std::snprintf(buffer, sizeof buffer, "%.2f x (%.2f ~ %.2f)", w, u, v);
    else
        std::snprintf(buffer, sizeof buffer, "%.2f x %.2f", w, v);
    std::string text = buffer;
    const uint8_t kind = C.GroupModes[static_cast<size_t>(G)];
    if (kind == gmSeparate)
        text += "*";
    else if (kind == gmTrainLoad)
        text += ">>";
    return text;
}

std::vector<std::vector<std::string>> CombinationTableCells()
{
    std::vector<std::vector<std::string>> cells;
    if (!CurrentCombinaties)
        return {{Text(629)}};
    // The columns of the combinations window: group 0 and the groups that carry loads, each under its own
    // name (its number when it has none), so that the report reads as the window the engineer checked.
    const std::vector<int32_t> groups = CollectShownGroups(*CurrentCombinaties);
    std::vector<std::string> header{Text(629)};
    for (const int32_t g : groups) {
        const std::string name = LoadGroupTable[g].GetName();
        header.push_back(name.empty() ? std::to_string(g) : name);
    }
    cells.push_back(std::move(header));
    for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i) {
        const TCombinatie* c = CurrentCombinaties->StaticCombinations[static_cast<size_t>(i - 1)].get();
        if (!c || c->Kind == ckVector)
            continue;
        std::vector<std::string> row{c->Name};
        for (const int32_t g : groups)
            row.push_back(CombinationFactorCell(*c, g));
        cells.push_back(std::move(row));
    }
    return cells;
}

std::string DynamicCombinationsNote()
{
    if (!CurrentCombinaties || CurrentCombinaties->DynamicCount() == 0)
        return {};
    std::string names;
    for (int32_t i = 1; i <= CurrentCombinaties->DynamicCount(); ++i)
        if (const TCombinatie* c = CurrentCombinaties->GetDynamic(i))
            names += (names.empty() ? "" : ", ") + c->Name;
    return FormatCheckedArguments(GetLanguageText(0, kDynamicCombinationsNoteText, CurrentLanguage), {names});
}

void SizeBandedColumns(TBandedTable& Table)
{
    const size_t columns = Table.Cells.empty() ? 0 : Table.Cells[0].size();
    Table.Widths.assign(columns, 0);
    if (Table.Shown.size() != columns)
        Table.Shown.assign(columns, true);
    for (size_t r = 0; r < Table.Cells.size(); ++r)
        for (size_t c = 0; c < columns && c < Table.Cells[r].size(); ++c) {
            // The widest text of the column and its margin: a text a few points wider than the widest before
            // it would otherwise run over the column's rule.
            Table.Widths[c] = std::max(Table.Widths[c], DevTextWidth(Table.Cells[r][c]) + 5);
        }
}

void PrintBandedTable(const TBandedTable& Table, int32_t& LineNo, int32_t LinesPerPage, int32_t LeftMargin,
                      int32_t TopMargin, int32_t LineHeight)
{
    if (Table.Cells.empty() || Table.Widths.empty())
        return;
    int32_t S = 0;
    for (int32_t w : Table.Widths)
        S += w;
    const int32_t bands = std::max<int32_t>(1, static_cast<int32_t>(std::trunc(double(ReportPageWidth + kBandGap) /
                                                                                 (S + kBandGap))));
    double L = LineNo;
    double bandStart = LineNo + Table.BandRestartLines;
    int32_t band = 1;
    bool moreBands = false;
    int32_t y = 0;
    size_t startCol = 1;
    bool firstSlice = true;
    for (;;) {
        if (!firstSlice)
            y += LineHeight;
        firstSlice = false;
        size_t next = Table.Widths.size();
        for (size_t r = 0; r < Table.Cells.size(); ++r) {
            L += 1;
            if (L > LinesPerPage + Table.OverflowLines) {
                if (band < bands) {
                    ++band;
                    moreBands = true;
                    L = bandStart;
                } else {
                    BeginReportPage(true);
                    L = 5;
                    bandStart = 5;
                    DevSetOrigin(-LeftMargin, -TopMargin);
                    ReportPageWidth = ReportPhysicalPageWidth() - ReportRightMargin - LeftMargin;
                    DrawReportTitleBand(Table.Title, LineHeight);
                    DevSetOrigin(-LeftMargin, -(TopMargin + 2 * LineHeight + 10));
                    band = 1;
                }
                y = 0;
                DrawBandedRow(Table, 0, true, (band - 1) * (S + kBandGap), y, LineHeight, startCol);
                y += LineHeight;
            }
            next = DrawBandedRow(Table, r, r == 0, (band - 1) * (S + kBandGap), y, LineHeight, startCol);
            y += LineHeight;
        }
        if (moreBands)
            L = LinesPerPage;
        if (next >= Table.Widths.size() || next <= startCol)
            break;
        startCol = next;
    }
    LineNo = static_cast<int32_t>(std::nearbyint(L));
}

void PrintCombinationTable(int32_t& LineNo, int32_t LinesPerPage, int32_t LeftMargin, int32_t TopMargin,
                           int32_t LineHeight, int32_t TitleHeight, int32_t StructureNo)
{
    DevSetOrigin(0, 0);
    DevClipRect({0, 0, ReportPhysicalPageWidth(), ReportPhysicalPageHeight()});
    ++LineNo;
    if (LineNo > LinesPerPage) {
        LineNo = 1;
        BeginReportPage(true);
    }
    TBandedTable table;
    table.Title = ReportProject().Info(StructureNo).Name + ": " + Text(233);
    DevSetOrigin(-LeftMargin, -(TopMargin + (LineNo - 1) * LineHeight));
    DrawReportTitleBand(table.Title, TitleHeight);
    DevSetOrigin(-LeftMargin, -(TopMargin + 2 * TitleHeight + (LineNo - 1) * LineHeight));
    table.Cells = CombinationTableCells();
    SizeBandedColumns(table);
    for (size_t c = 1; c < table.Shown.size(); ++c) {
        bool allZero = true;
        for (size_t r = 1; r < table.Cells.size(); ++r)
            allZero = allZero && table.Cells[r][c] == "0.00";
        table.Shown[c] = !allZero;
    }
    PrintBandedTable(table, LineNo, LinesPerPage, LeftMargin, TopMargin, LineHeight);
    // The dynamic combinations vary in time: the table has no factors for them, and says so.
    if (const std::string note = DynamicCombinationsNote(); !note.empty()) {
        for (const std::string& line : LinesWithinWidth(note, ReportPageWidth)) {
            ++LineNo;
            if (LineNo > LinesPerPage) {
                LineNo = 1;
                BeginReportPage(true);
            }
            DevSetOrigin(-LeftMargin, -(TopMargin + 2 * TitleHeight + (LineNo - 1) * LineHeight));
            ReportTextLeft(0, LineHeight - 5, line, false);
        }
        ++LineNo;
    }
}

// ---- load descent ----

bool SameLoadDescent(const TLastendaling& A, const TLastendaling& B)
{
    if (A.Count() != B.Count())
        return false;
    for (int32_t i = 1; i <= A.Count(); ++i) {
        TBelastingLastendaling a, b;
        A.GetRecord(i, a);
        B.GetRecord(i, b);
        if (a.Name != b.Name || a.Values != b.Values)
            return false;
    }
    return true;
}

namespace {

// The records of a load descent by the container's own numbering (first record 1).
std::vector<TBelastingLastendaling> Records(const TLastendaling& d)
{
    std::vector<TBelastingLastendaling> records;
    for (int32_t i = 1; i <= d.Count(); ++i) {
        TBelastingLastendaling r;
        d.GetRecord(i, r);
        records.push_back(r);
    }
    return records;
}

bool HasNamedFirstRecord(const TLastendaling* d)
{
    if (!d || d->Count() < 1)
        return false;
    TBelastingLastendaling r;
    d->GetRecord(1, r);
    return !r.Name.empty();
}

// The load descents of element E: (group, item, descent, item kind).
struct TEntry {
    int32_t Group, Item;
    const TLastendaling* Descent;
    char Kind;
};

std::vector<TEntry> Entries(bool Bars, int32_t E)
{
    std::vector<TEntry> entries;
    if (!AnalyseModel)
        return entries;
    Tlastenklasse& store = AnalyseModel->LoadDescent();
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g) {
        int32_t item = 0;
        if (Bars) {
            for (const TBarLoadItem* i = BarTable[E]->LoadChain[static_cast<size_t>(g - 1)]; i; i = i->Next) {
                ++item;
                if (const TLastendaling* d = store.BarEntry(E, g, item))
                    entries.push_back({g, item, d, i->Kind});
            }
        } else {
            for (const TNodeLoadItem* i = NodeTable[E]->LoadChain[static_cast<size_t>(g - 1)]; i; i = i->Next) {
                ++item;
                if (const TLastendaling* d = store.NodeEntry(E, g, item))
                    entries.push_back({g, item, d, i->Kind});
            }
        }
    }
    return entries;
}

bool AnyLoadDescent(bool Bars)
{
    const int32_t count = Bars ? BarCount : NodeCount;
    for (int32_t e = 1; e <= count; ++e)
        for (const TEntry& entry : Entries(Bars, e))
            if (HasNamedFirstRecord(entry.Descent))
                return true;
    return false;
}

std::vector<std::string> LoadDescentHeader()
{
    const std::string length = Unit(kLengthCode).Label;
    return {TableText(9),
            Unit(kUnitWeightCode).Label,
            Unit(kSurfaceLoadCode).Label,
            TableText(12) + "(" + length + ")",
            TableText(13) + "(" + length + ")",
            TableText(14) + "(" + length + ")",
            TableText(15) + "(" + Unit(kWeightCode).Label + ")"};
}

void CollectBlocks(bool Bars, std::vector<TLoadDescentBlock>& blocks)
{
    const int32_t count = Bars ? BarCount : NodeCount;
    std::vector<std::vector<TEntry>> all(static_cast<size_t>(count) + 1);
    for (int32_t e = 1; e <= count; ++e)
        all[static_cast<size_t>(e)] = Entries(Bars, e);
    const auto carries = [&](int32_t e, const TLastendaling& d) {
        for (const TEntry& other : all[static_cast<size_t>(e)])
            if (SameLoadDescent(*other.Descent, d))
                return true;
        return false;
    };
    for (int32_t e = 1; e <= count; ++e) {
        for (const TEntry& entry : all[static_cast<size_t>(e)]) {
            // The first carrier in the same load group, on this element or a lower one, opens the table.
            bool first = true;
            for (int32_t o = 1; o <= e && first; ++o)
                for (const TEntry& other : all[static_cast<size_t>(o)]) {
                    if (other.Group != entry.Group || (o == e && other.Item >= entry.Item))
                        continue;
                    if (SameLoadDescent(*other.Descent, *entry.Descent)) {
                        first = false;
                        break;
                    }
                }
            if (!first)
                continue;
            TLoadDescentBlock block;
            block.Bar = Bars;
            bool opened = false;
            for (const TBelastingLastendaling& r : Records(*entry.Descent)) {
                if (r.Name.empty())
                    continue;
                if (!opened) {
                    opened = true;
                    block.Rows.push_back(LoadDescentHeader());
                    block.SpreadLength =
                        Bars && entry.Kind != 'P' && entry.Kind != 'p' ? r.DistributionLength() : 0.0;
                    block.Numbers = std::to_string(e);
                    for (int32_t q = 1; q <= count; ++q)
                        if (q != e && carries(q, *entry.Descent))
                            block.Numbers += ", " + std::to_string(q);
                }
                std::vector<std::string> row{r.Name,
                                             FormatQuantity(kUnitWeightCode, r.VolumeWeight()),
                                             FormatQuantity(kSurfaceLoadCode, r.SurfaceWeight()),
                                             FormatQuantity(kLengthCode, r.Length()),
                                             FormatQuantity(kLengthCode, r.Width()),
                                             FormatQuantity(kLengthCode, r.Height()),
                                             ""};
                ComputeLoadDescentLoad(row, r.VolumeWeight(), r.SurfaceWeight());
                block.Rows.push_back(std::move(row));
            }
            if (opened)
                blocks.push_back(std::move(block));
        }
    }
}

} // namespace

void ComputeLoadDescentLoad(std::vector<std::string>& Row, double UnitWeight, double SurfaceLoad)
{
    if (Row.size() < 7 || Row[3].empty() || Row[4].empty() || Row[5].empty())
        return;
    const double F = Unit(kLengthCode).Factor;
    double d[3];
    for (int k = 0; k < 3; ++k) {
        std::string& cell = Row[static_cast<size_t>(3 + k)];
        if (!IsRealText(cell))
            cell = "0";
        d[k] = TextToReal(cell) * F;
    }
    // A value is given when its cell reads other than zero: the cells carry the unit's decimals, so a
    // weight of nothing reads "0.0" and must not turn an area load into a volume load of nothing.
    const auto given = [](const std::string& cell) { return IsRealText(cell) ? TextToReal(cell) != 0 : cell != "0"; };
    const bool weight = given(Row[1]), surface = given(Row[2]);
    double load = 0;
    if (weight && !surface)
        load = d[0] * d[1] * d[2] * UnitWeight;
    else if (!weight && surface)
        load = d[0] * d[1] * SurfaceLoad;
    else if (weight && surface)
        load = d[2] < 1e-5 ? d[0] * d[1] * SurfaceLoad : d[0] * d[1] * d[2] * UnitWeight;
    else
        return;
    Row[6] = FormatQuantityShort(kWeightCode, load);
}

std::vector<TLoadDescentBlock> CollectLoadDescentBlocks()
{
    std::vector<TLoadDescentBlock> blocks;
    CollectBlocks(true, blocks);
    CollectBlocks(false, blocks);
    for (TLoadDescentBlock& block : blocks) {
        std::vector<std::string> total(7);
        total[0] = Text(599);
        const size_t records = block.Rows.size() - 1;
        if (records == 1) {
            total[6] = block.Rows[1][6];
        } else {
            double sum = 0;
            for (size_t r = 1; r < block.Rows.size(); ++r)
                if (!block.Rows[r][6].empty())
                    sum += TextToReal(block.Rows[r][6]);
            total[6] = GeneralFloatText(sum);
        }
        block.Rows.push_back(std::move(total));
    }
    return blocks;
}

void PrintMaterialSummary(int32_t /*Structure*/, int32_t& PagePosition, const std::vector<bool>& ChosenStructures,
                          int32_t Capacity, int32_t LeftMargin, int32_t TopMargin, int32_t LineHeight,
                          int32_t BandLineHeight, int32_t Scope, bool Steel, bool Concrete, bool Reinforcement,
                          bool Timber)
{
    struct TKind {
        int32_t Material;
        bool Asked;
        int Title;
    };
    const TKind kinds[4] = {{1, Steel, 610}, {3, Concrete, 690}, {4, Reinforcement, 691}, {2, Timber, 612}};
    TEstimateGrid rows[4];
    // Every collector leaves out the same structures: the first asked says which, and why.
    std::vector<std::string> leftOut;
    bool noted = false;
    for (int k = 0; k < 4; ++k) {
        if (!kinds[k].Asked)
            continue;
        CollectMaterialEstimate(kinds[k].Material, rows[k], Scope, ChosenStructures, false, false, ReportProject(),
                                noted ? nullptr : &leftOut);
        noted = true;
    }
    DevSetOrigin(0, 0);
    DevClipRect({0, 0, ReportPhysicalPageWidth(), ReportPhysicalPageHeight()});
    bool first = true;
    for (int k = 0; k < 4; ++k) {
        if (!kinds[k].Asked || rows[k].empty())
            continue;
        TBandedTable table;
        table.Cells = rows[k];
        table.BoldFromRow = table.Cells.size();
        AddEstimateTotals(table.Cells, kinds[k].Material == 1, false);
        table.Title = Text(kinds[k].Title);
        table.OverflowLines = 0;
        table.BandRestartLines = 0;
        if (PagePosition > Capacity - 10) {
            PagePosition = 1;
            BeginReportPage(true);
        }
        if (first) {
            DevSetOrigin(-LeftMargin, -TopMargin - PagePosition * LineHeight);
        } else if (PagePosition < 2) {
            DevSetOrigin(-LeftMargin, -TopMargin - (PagePosition - 1) * LineHeight);
            PagePosition += 2;
        } else {
            PagePosition += 2; // a gap of two lines
            DevSetOrigin(-LeftMargin, -(2 * BandLineHeight + TopMargin) - (PagePosition - 1) * LineHeight);
            PagePosition += 2;
        }
        first = false;
        DrawReportTitleBand(table.Title, BandLineHeight);
        PagePosition += 2;
        DevSetOrigin(-LeftMargin, -(2 * BandLineHeight + TopMargin) - (PagePosition - 1) * LineHeight);
        for (auto& row : table.Cells)
            row.resize(table.Cells[0].size());
        table.Shown.assign(table.Cells[0].size(), true);
        table.Widths.assign(table.Cells[0].size(), 0);
        for (const auto& row : table.Cells)
            for (size_t c = 0; c < row.size(); ++c)
                table.Widths[c] = std::max(table.Widths[c], DevTextWidth(row[c]) + 5);
        PrintBandedTable(table, PagePosition, Capacity, LeftMargin, TopMargin, LineHeight);
    }
    // One line for each structure left out, under the estimate's own heading (not under the last table's, nor
    // under none), continued on further lines where it is wider than the print area.
    if (!leftOut.empty()) {
        if (PagePosition > Capacity - 4) {
            PagePosition = 1;
            BeginReportPage(true);
        }
        if (!first)
            PagePosition += 2; // a gap of two lines below the last table
        DevSetOrigin(-LeftMargin, -TopMargin - PagePosition * LineHeight);
        DrawReportTitleBand(Text(kEstimateTitleText), BandLineHeight);
        PagePosition += 2;
    }
    for (const std::string& note : leftOut)
        for (const std::string& line : LinesWithinWidth(note, ReportPageWidth)) {
            if (PagePosition > Capacity - 1) {
                PagePosition = 1;
                BeginReportPage(true);
            }
            ++PagePosition;
            DevSetOrigin(-LeftMargin, -TopMargin - PagePosition * LineHeight);
            ReportTextLeft(0, LineHeight - 5, line, false);
        }
}

void PrintLoadDescentTables(int32_t& LineNo, int32_t LinesPerPage, int32_t LeftMargin, int32_t TopMargin,
                            int32_t LineHeight, int32_t TitleHeight, int32_t StructureNo)
{
    DevSetOrigin(0, 0);
    DevClipRect({0, 0, ReportPhysicalPageWidth(), ReportPhysicalPageHeight()});
    if (!AnyLoadDescent(true) && !AnyLoadDescent(false))
        return;
    if (LineNo > LinesPerPage - 10) {
        LineNo = 1;
        BeginReportPage(true);
    }
    // At the top of a page the title band starts on the first line, not one line above it in the header.
    LineNo = std::max(LineNo, 1);
    const std::string title = ReportProject().Info(StructureNo).Name + ": " + TableText(0);
    DevSetOrigin(-LeftMargin, -(TopMargin + (LineNo - 1) * LineHeight));
    DrawReportTitleBand(title, TitleHeight);
    const std::vector<TLoadDescentBlock> blocks = CollectLoadDescentBlocks();
    bool first = true;
    for (const TLoadDescentBlock& block : blocks) {
        LineNo += first ? 1 : 2;
        first = false;
        const int textNr = block.Bar ? (block.Numbers.size() < 2 ? 625 : 624) : (block.Numbers.size() < 2 ? 627 : 626);
        std::string heading;
        try {
            heading = FormatOneString(Text(textNr), block.Numbers);
        } catch (...) {
            heading = block.Numbers;
        }
        if (LineNo >= LinesPerPage - 2) {
            BeginReportPage(true);
            LineNo = 1;
        }
        DevSetOrigin(-LeftMargin, -(2 * TitleHeight + TopMargin + LineNo * LineHeight));
        ReportTextLeft(10, -ReportTextHeight, heading, false);
        TBandedTable table;
        table.Title = title;
        table.Cells = block.Rows;
        table.BoldFromRow = table.Cells.size() - 1;
        SizeBandedColumns(table);
        const int32_t start = LineNo;
        PrintBandedTable(table, LineNo, LinesPerPage, LeftMargin, TopMargin, LineHeight);
        const int32_t tableLines = LineNo - start;
        if (!block.Bar || block.SpreadLength < kNoLength)
            continue;
        const double total = TextToReal(block.Rows.back()[6]);
        std::string line1;
        try {
            line1 = FormatOneString(FormatOneString(Text(623), FormatQuantity(kLengthCode, block.SpreadLength)),
                                    Unit(kLengthCode).Label);
        } catch (...) {
            line1 = FormatQuantity(kLengthCode, block.SpreadLength) + " " + Unit(kLengthCode).Label;
        }
        ReportTextLeft(10, LineHeight * (tableLines + 1) - ReportTextHeight, line1, true);
        const double q = total * Unit(kWeightCode).Factor / block.SpreadLength;
        ReportTextLeft(10, LineHeight * (tableLines + 2) - ReportTextHeight,
                       Text(600) + ": " + FormatQuantity(kLineLoadCode, q) + " " + Unit(kLineLoadCode).Label, true);
        LineNo += 2;
    }
}

} // namespace veltrik
