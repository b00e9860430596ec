#pragma once
// The table sections of the printed project report that lay a table of short texts out in bands: the
// combination factors of a structure and its load-descent tables. A table narrower than half the page
// continues in a band to its right when the page is full; one wider than the page is printed in slices,
// each repeating the first column.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

class TCombinatie;
class TLastendaling;

// The factor cell of load group G of combination C: "w x (u ~ v)" when the two factors differ, "w x v"
// when they agree, "0.00" when the first or the psi factor is zero; "*" for a group applied load by
// load, ">>" for one moved along a path.
std::string CombinationFactorCell(const TCombinatie& C, int G);
// The combination table of the live structure, the one the printed report and the RTF report both show:
// the header (the name column, then the load groups of the combinations window under their own names)
// and one row per static combination with its factor cells.
std::vector<std::vector<std::string>> CombinationTableCells();
// The line under the combinations table that names the dynamic combinations it leaves out (empty when
// there are none).
std::string DynamicCombinationsNote();

// One table in bands: cells (row 0 the header), the column widths and which columns show.
struct TBandedTable {
    std::vector<std::vector<std::string>> Cells;
    std::vector<int32_t> Widths;
    std::vector<bool> Shown;
    std::string Title;        // repeated in the title band after a page break
    size_t BoldFromRow = static_cast<size_t>(-1); // total rows from here on are bold
    // A row past line LinesPerPage + OverflowLines continues in the next band, which starts at the
    // table's first line + BandRestartLines.
    int32_t OverflowLines = 4;
    int32_t BandRestartLines = 2;
};
// Widths by the texts: header width + 5, widened to a later wider text + 5.
void SizeBandedColumns(TBandedTable& Table);
// Prints Table from line LineNo at the current origin; after a page break the title band and the header
// row are repeated. LineNo ends at the line after the table (LinesPerPage when more bands were used).
void PrintBandedTable(const TBandedTable& Table, int32_t& LineNo, int32_t LinesPerPage, int32_t LeftMargin,
                      int32_t TopMargin, int32_t LineHeight);

// The combination factor table of structure StructureNo (the live one).
void PrintCombinationTable(int32_t& LineNo, int32_t LinesPerPage, int32_t LeftMargin, int32_t TopMargin,
                           int32_t LineHeight, int32_t TitleHeight, int32_t StructureNo);

// Load descents: equal when their records are equal in number, names and all six values.
bool SameLoadDescent(const TLastendaling& A, const TLastendaling& B);
// One table per distinct load descent of the live structure's bars and nodes.
struct TLoadDescentBlock {
    bool Bar = true;
    double SpreadLength = 0; // m; a line load follows the table when above 1e-5
    std::string Numbers;     // "1, 2": the bars or nodes that carry it
    std::vector<std::vector<std::string>> Rows; // header, records, total (seven texts each)
};
std::vector<TLoadDescentBlock> CollectLoadDescentBlocks();
// Column 7 of a record row from its dimensions: volume × unit weight or area × surface load.
void ComputeLoadDescentLoad(std::vector<std::string>& Row, double UnitWeight, double SurfaceLoad);
// The material summary of the chosen structures: one table per asked kind (steel, concrete,
// reinforcing steel, timber) with total rows per class.
void PrintMaterialSummary(int32_t Structure, int32_t& PagePosition, const std::vector<bool>& ChosenStructures,
                          int32_t Capacity, int32_t LeftMargin, int32_t TopMargin, int32_t LineHeight,
                          int32_t BandLineHeight, int32_t Scope, bool Steel, bool Concrete, bool Reinforcement,
                          bool Timber);
void PrintLoadDescentTables(int32_t& LineNo, int32_t LinesPerPage, int32_t LeftMargin, int32_t TopMargin,
                            int32_t LineHeight, int32_t TitleHeight, int32_t StructureNo);

} // namespace veltrik
