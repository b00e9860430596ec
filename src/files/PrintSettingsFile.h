#pragma once
// The print settings file: everything the user chose about a report, saved and loaded as an ini-form text
// file from the print dialog. The dialog's working copies (plot settings, display switches, content,
// structure choice and the series and result lists) travel in TPrintSettingsWork; the page fields,
// advanced lines, margins, report font, the report maxima and the three maxima of the result display are the program-wide settings and are read
// straight into them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/ReportSettings.h"
#include "model/TPlotOptions.h"

namespace veltrik {

class TIniFile32;

struct TPrintSettingsWork {
    TPlotOptions PlotSettings;
    std::array<uint8_t, DisplayOptionBytes> DisplaySwitches{};
    TPrintAlgemeneGegevens Content;
    TPrintAlgemeneGegevens_Halbek StructureChoice;
    std::array<std::vector<uint8_t>, PlotSelectionCount> SeriesLists;
    std::array<std::vector<uint8_t>, PrintSelectionCount> ResultLists;
};

// Writes every section into File (the caller saves it). SeriesNames are the entries of the dialog's series
// list, in order.
void SavePrintSettingsFile(TIniFile32& File, const TPrintSettingsWork& Work, const std::vector<std::string>& SeriesNames);

// Reads File into Work and into the program-wide page, font and maxima settings. The combination flags
// are read for CombinationCount combinations and the structure flags for StructureCount structures; the
// series lists are matched against SeriesNames by name. A missing key takes its default.
void LoadPrintSettingsFile(TIniFile32& File, TPrintSettingsWork& Work, const std::vector<std::string>& SeriesNames,
                           int32_t CombinationCount, int32_t StructureCount);

// The default page field text.
constexpr const char* DefaultPageFieldText = "Morvane";

} // namespace veltrik
