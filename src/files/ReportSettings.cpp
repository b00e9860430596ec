#include "files/ReportSettings.h"

#include "base/BlockFile.h"
#include "files/FieldIo.h"
#include "files/FileCommandSettings.h"
#include "platform/TIniFile.h"

namespace veltrik {

TPrintAlgemeneGegevens GeneralReportOptions;
TPrintAlgemeneGegevens_Halbek ProjectReportOptions;
std::array<std::vector<uint8_t>, PlotSelectionCount> PlotSelections;
std::array<uint8_t, DisplayOptionBytes> PrintDisplayOptions{};
std::array<int32_t, 4> PageMargins{};
TPageHeaderLayout PageHeader{};
TPageHeaderLayout PageFooter{};
std::vector<std::string> AdvancedHeaderLines;
bool UseAdvancedHeader = false;
std::vector<std::string> AdvancedFooterLines;
bool UseAdvancedFooter = false;
int32_t ReportFontIndex = 0;
int32_t ReportFontSize = 0;
double RtfPageWidth = 21.0;
double RtfPageHeight = 29.7;
std::array<int32_t, 14> ReportMaxValues = DefaultReportMaxValues;
uint8_t PrintWithCurrentPlotOptions = 1; // the print follows the screen's plot settings from start-up
std::array<std::vector<uint8_t>, PrintSelectionCount> PrintSelections;
TPlotOptions PrintPlotOptions;

using namespace fieldio;

namespace {

constexpr int32_t kModelVersionOption35 = 507;
constexpr int32_t kModelVersionOption36 = 509;
constexpr int32_t kContainerVersionSketch = 105;

void ByteArray(BlockFile& F, const std::vector<uint8_t>& a, Writing)
{
    WriteIntegerToFile(F, static_cast<int32_t>(a.size()));
    for (uint8_t b : a)
        WriteByteToFile(F, b);
}
void ByteArray(BlockFile& F, std::vector<uint8_t>& a, Reading)
{
    int32_t n = 0;
    ReadIntegerFromFile(F, n);
    CheckReadCount(F, n, 1);
    std::vector<uint8_t> read(static_cast<size_t>(n));
    if (n > 0)
        ReadBlockChecked(F, n, read.data());
    a = std::move(read);
}

// Rows 1 to 34 of the general options, for writing (Options const) and reading alike.
template <typename Options, typename Dir> void GeneralRows(BlockFile& F, Options& o, Dir d)
{
    Field(F, o.PrintGeometry, d);
    Field(F, o.PrintLoads, d);
    Field(F, o.PrintPlots, d);
    Field(F, o.PrintDesignParameters, d);
    Field(F, o.Option5, d);
    Fields(F, o.PrintLoadGroups, d);
    ByteArray(F, o.FurtherLoadEntries, d);
    Fields(F, o.Options8To16, d);
    Field(F, o.PrintCombinations, d);
    Field(F, o.PrintConcrete, d);
    Field(F, o.PrintSteel, d);
    Field(F, o.PrintTimber, d);
    Field(F, o.Option21, d);
    Field(F, o.PrintCriticalCombinations, d);
    Field(F, o.Value23, d);
    Field(F, o.Value24, d);
    Field(F, o.Option25, d);
    Field(F, o.Value26, d);
    Field(F, o.Value27, d);
    Bytes(F, o.OptionBlock.data(), static_cast<int32_t>(o.OptionBlock.size()), d);
    Fields(F, o.Options29To34, d);
}

} // namespace

bool WriteGeneralReportOptions(BlockFile& F, const TPrintAlgemeneGegevens& Options, bool InModelBlock)
{
    GeneralRows(F, Options, Writing{});
    if (InModelBlock) {
        WriteByteToFile(F, Options.Option35);
        WriteByteToFile(F, Options.Option36);
    }
    return true;
}

bool ReadGeneralReportOptions(BlockFile& F, TPrintAlgemeneGegevens& Options, bool InModelBlock, int32_t ModelVersion)
{
    GeneralRows(F, Options, Reading{});
    if (InModelBlock && ModelVersion >= kModelVersionOption35)
        ReadByteFromFile(F, Options.Option35);
    if (InModelBlock && ModelVersion >= kModelVersionOption36)
        ReadByteFromFile(F, Options.Option36);
    return true;
}

// Rows 1 to 6 of the project options; row 7 (stored last) is handled by the callers.
template <typename Options, typename Dir> void ProjectRows(BlockFile& F, Options& o, Dir d)
{
    Field(F, o.PrintLoadDescent, d);
    Field(F, o.PrintDimensions, d);
    Field(F, o.Option3, d);
    Field(F, o.PrintQuantities, d);
    Field(F, o.PrintAllStructures, d);
    ByteArray(F, o.StructureSelection, d);
}

bool WriteProjectReportOptions(BlockFile& F, const TPrintAlgemeneGegevens_Halbek& Options)
{
    ProjectRows(F, Options, Writing{});
    WriteByteToFile(F, Options.PrintReinforcementSketch);
    return true;
}

bool ReadProjectReportOptions(BlockFile& F, TPrintAlgemeneGegevens_Halbek& Options, int32_t ContainerVersion)
{
    ProjectRows(F, Options, Reading{});
    if (ContainerVersion >= kContainerVersionSketch)
        ReadByteFromFile(F, Options.PrintReinforcementSketch);
    return true;
}

void WriteStringList(BlockFile& F, const std::vector<std::string>& lines)
{
    WriteIntegerToFile(F, static_cast<int32_t>(lines.size()));
    for (const std::string& s : lines)
        WriteStringToFile(F, s);
}

void ReadStringList(BlockFile& F, std::vector<std::string>& lines)
{
    int32_t n = 0;
    ReadIntegerFromFile(F, n);
    CheckReadCount(F, n, 4); // every string has at least its length
    std::vector<std::string> read(static_cast<size_t>(n));
    for (std::string& s : read)
        ReadStringFromFile(F, s);
    lines = std::move(read);
}

void WriteByteArrays(BlockFile& F, const std::vector<uint8_t>* arrays, int count)
{
    for (int i = 0; i < count; ++i)
        WriteIntegerToFile(F, static_cast<int32_t>(arrays[i].size()));
    for (int i = 0; i < count; ++i)
        if (!arrays[i].empty())
            WriteBlockChecked(F, static_cast<int32_t>(arrays[i].size()), arrays[i].data());
}

void ReadByteArrays(BlockFile& F, std::vector<uint8_t>* arrays, int count)
{
    std::vector<int32_t> lengths(static_cast<size_t>(count));
    int64_t total = 0;
    for (int32_t& n : lengths) {
        ReadIntegerFromFile(F, n);
        CheckReadCount(F, n, 1);
        total += n;
    }
    CheckReadCount(F, total, 1);
    std::vector<std::vector<uint8_t>> read(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        read[i].resize(static_cast<size_t>(lengths[i]));
        if (lengths[i] > 0)
            ReadBlockChecked(F, lengths[i], read[i].data());
    }
    for (int i = 0; i < count; ++i)
        arrays[i] = std::move(read[i]);
}

void WritePageSettings(BlockFile& F)
{
    for (int32_t m : PageMargins)
        WriteIntegerToFile(F, m);
    WriteBlockChecked(F, sizeof PageHeader, &PageHeader);
    WriteBlockChecked(F, sizeof PageFooter, &PageFooter);
    WriteStringList(F, AdvancedHeaderLines);
    WriteBooleanToFile(F, UseAdvancedHeader);
    WriteStringList(F, AdvancedFooterLines);
    WriteBooleanToFile(F, UseAdvancedFooter);
    WriteIntegerToFile(F, ReportFontIndex);
    WriteIntegerToFile(F, ReportFontSize);
}

void ReadRtfPageSize()
{
    const TIniFile ini(ProgramIniFileName());
    RtfPageWidth = ini.ReadFloat("RTFFile", "Width_cm", 21.0);
    RtfPageHeight = ini.ReadFloat("RTFFile", "Height_cm", 29.7);
}

void WriteRtfPageSize()
{
    TIniFile ini(ProgramIniFileName());
    ini.WriteFloat("RTFFile", "Width_cm", RtfPageWidth);
    ini.WriteFloat("RTFFile", "Height_cm", RtfPageHeight);
}

void ResetReportSettings()
{
    GeneralReportOptions = {};
    ProjectReportOptions = {};
    for (auto& a : PlotSelections)
        a.clear();
    PrintDisplayOptions = {};
    PageMargins = {};
    PageHeader = {};
    PageFooter = {};
    AdvancedHeaderLines.clear();
    UseAdvancedHeader = false;
    AdvancedFooterLines.clear();
    UseAdvancedFooter = false;
    ReportFontIndex = 0;
    ReportFontSize = 0;
    RtfPageWidth = 21.0;
    RtfPageHeight = 29.7;
    ReportMaxValues = DefaultReportMaxValues;
    PrintWithCurrentPlotOptions = 1;
    for (auto& a : PrintSelections)
        a.clear();
    PrintPlotOptions = {};
}

} // namespace veltrik
