#pragma once
// The settings of the calculation report that the print dialog edits: general and project report
// options, plot selections, page margins, page header and footer, the advanced header and footer lines
// and the report font; with the stored form of the two option records.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/StructureTables.h"
#include "model/TPlotOptions.h"

namespace veltrik {

class BlockFile;

// The general options of the report, in the order they are stored (B a byte, I an int32).
struct TPrintAlgemeneGegevens {
    uint8_t PrintGeometry = 0;
    uint8_t PrintLoads = 0;
    uint8_t PrintPlots = 0;
    uint8_t PrintDesignParameters = 0; // 1 exactly when one of concrete, steel, timber is 1
    uint8_t Option5 = 0;
    std::array<uint8_t, LoadGroupTableSize> PrintLoadGroups{};
    std::vector<uint8_t> FurtherLoadEntries; // the entries of the load list after the load groups
    std::array<uint8_t, 9> Options8To16{};
    uint8_t NotStored1 = 0; // kept in memory only
    uint8_t PrintCombinations = 0;
    uint8_t PrintConcrete = 0;
    uint8_t PrintSteel = 0;
    uint8_t PrintTimber = 0;
    uint8_t Option21 = 0;
    uint8_t PrintCriticalCombinations = 0;
    int32_t Value23 = 0;
    int32_t Value24 = 0;
    uint8_t Option25 = 0;
    int32_t Value26 = 0;
    int32_t Value27 = 0;
    std::array<uint8_t, 4> NotStored4{}; // kept in memory only
    std::array<uint8_t, 88> OptionBlock{};
    std::array<uint8_t, 6> Options29To34{};
    uint8_t Option35 = 0; // model block only, from version 507
    uint8_t Option36 = 0; // model block only, from version 509
    // Four further options kept in memory and in print settings files only (the fire curve, one without
    // a key, the section after fire and the fire picture).
    std::array<uint8_t, 4> FurtherOptions{};
    bool operator==(const TPrintAlgemeneGegevens&) const = default;
};

// The project report options.
struct TPrintAlgemeneGegevens_Halbek {
    uint8_t PrintLoadDescent = 0;
    uint8_t PrintDimensions = 0;
    uint8_t Option3 = 0;
    uint8_t PrintQuantities = 0;
    uint8_t PrintReinforcementSketch = 0; // stored last; read from container version 105
    uint8_t PrintAllStructures = 0;
    std::vector<uint8_t> StructureSelection; // one byte per structure, 1 printed
    bool operator==(const TPrintAlgemeneGegevens_Halbek&) const = default;
};

#pragma pack(push, 1)
// One page header or footer field (268 bytes).
struct THeaderField {
    uint8_t Used; // kind is not 0
    uint8_t Reserved[3];
    int32_t Kind;      // 0 none, 1 date, 2 project name, 3 page number, 4 free text
    int32_t FirstPage; // kind 3: the number of the first page
    uint8_t Text[256]; // kind 4: short string of 255
};
// The left, middle and right field of a header or footer (804 bytes).
struct TPageHeaderLayout {
    THeaderField Fields[3];
};
#pragma pack(pop)
static_assert(sizeof(THeaderField) == 268 && offsetof(THeaderField, Text) == 12);
static_assert(sizeof(TPageHeaderLayout) == 804);

constexpr int PlotSelectionCount = 22;
constexpr int PrintSelectionCount = 18;
constexpr int DisplayOptionBytes = 40;

extern TPrintAlgemeneGegevens GeneralReportOptions;
extern TPrintAlgemeneGegevens_Halbek ProjectReportOptions;
// One byte array per result-plot kind 1..22 (index kind - 1).
extern std::array<std::vector<uint8_t>, PlotSelectionCount> PlotSelections;
extern std::array<uint8_t, DisplayOptionBytes> PrintDisplayOptions;
extern std::array<int32_t, 4> PageMargins; // mm: left, right, top, bottom
extern TPageHeaderLayout PageHeader;
extern TPageHeaderLayout PageFooter;
extern std::vector<std::string> AdvancedHeaderLines;
extern bool UseAdvancedHeader;
extern std::vector<std::string> AdvancedFooterLines;
extern bool UseAdvancedFooter;
extern int32_t ReportFontIndex;
extern int32_t ReportFontSize;
// The page size of RTF reports in cm (program ini section "RTFFile", keys "Width_cm" and "Height_cm").
extern double RtfPageWidth;
extern double RtfPageHeight;
// The report's maxima table, handed unchanged to the report drivers; print settings files store it.
constexpr std::array<int32_t, 14> DefaultReportMaxValues{1, 2, 1, 1, 1, 4, 1, 10, 1, 16, 1, 14, 14, 14};
extern std::array<int32_t, 14> ReportMaxValues;
// The print dialog's own choices that a single-structure file keeps: print with the current plot options
// (the print command then copies PlotOptions into PrintPlotOptions), its 18 further selection arrays and
// the plot options used for printing.
extern uint8_t PrintWithCurrentPlotOptions;
extern std::array<std::vector<uint8_t>, PrintSelectionCount> PrintSelections;
extern TPlotOptions PrintPlotOptions;

// Writes rows 1 to 34, and in a model block rows 35 and 36 (the version written has both). True when
// every field was written; a failed transfer raises EInOutError.
bool WriteGeneralReportOptions(BlockFile& F, const TPrintAlgemeneGegevens& Options, bool InModelBlock);
// Reads the same rows; in a model block row 35 from ModelVersion 507 and row 36 from 509. The stored
// count of row 7 is bounded by what the file holds.
bool ReadGeneralReportOptions(BlockFile& F, TPrintAlgemeneGegevens& Options, bool InModelBlock, int32_t ModelVersion);
bool WriteProjectReportOptions(BlockFile& F, const TPrintAlgemeneGegevens_Halbek& Options);
// The reinforcement-sketch option only from ContainerVersion 105; older containers keep the value.
bool ReadProjectReportOptions(BlockFile& F, TPrintAlgemeneGegevens_Halbek& Options, int32_t ContainerVersion);

// A list of strings: an int32 count, then each string. Reading bounds the count by the file.
void WriteStringList(BlockFile& F, const std::vector<std::string>& lines);
void ReadStringList(BlockFile& F, std::vector<std::string>& lines);
// Dynamic byte arrays: the int32 lengths of all arrays first, then their bytes in order.
void WriteByteArrays(BlockFile& F, const std::vector<uint8_t>* arrays, int count);
void ReadByteArrays(BlockFile& F, std::vector<uint8_t>* arrays, int count);

// The page settings as both the model block and the project file store them: the margins, page header
// and footer, the advanced header and footer lines with their switches, and the report font.
void WritePageSettings(BlockFile& F);

// The RTF page size from and into the program ini (section "RTFFile"): read at start, written when the
// main window closes. A missing or unreadable value keeps 21.0 × 29.7 cm.
void ReadRtfPageSize();
void WriteRtfPageSize();

// Back to the state at program start (tests).
void ResetReportSettings();

} // namespace veltrik
