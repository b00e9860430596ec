#pragma once
// The graph definitions: named sets of options for printed drawings of the structure (what is drawn,
// which data are shown, the plot options), kept in the preferences file as 600-byte records, and the
// editing of their table (a working copy that a dialog changes and writes back on OK).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/NamedRecordTable.h"
#include "model/TPlotOptions.h"

namespace veltrik {

constexpr int32_t GraphDefinitionRecordSize = 600;
constexpr int32_t MaxGraphDefinitions = 20;
constexpr size_t GraphNameLength = RecordNameLength;
using TGraphDefinition = std::array<uint8_t, GraphDefinitionRecordSize>;

// Byte offsets in a record.
constexpr size_t GraphNameOffset = 0;    // string[30]: a length byte and 30 bytes
constexpr size_t GraphOptionOffset = 31; // four option bytes: structure, loads, plot, critical combinations
constexpr size_t GraphOptionCount = 4;
constexpr size_t GraphDisplayFlagsOffset = 35; // the 40 display flags of the data-display dialog
constexpr size_t GraphDisplayFlagsSize = 40;
constexpr size_t GraphPlotOptionsOffset = 76; // the 524-byte plot-settings record
static_assert(GraphPlotOptionsOffset + TPlotOptions::kSize == GraphDefinitionRecordSize);

// The definition in force for printing: a copy of the current one, taken when the dialog closes with OK.
extern TGraphDefinition ActiveGraphDefinition;

std::string GraphDefinitionName(const TGraphDefinition& G);
// Name cut to 30 bytes (never inside a character).
void SetGraphDefinitionName(TGraphDefinition& G, const std::string& Name);
TPlotOptions GraphPlotOptions(const TGraphDefinition& G);
void SetGraphPlotOptions(TGraphDefinition& G, const TPlotOptions& Options);
std::array<uint8_t, GraphDisplayFlagsSize> GraphDisplayFlags(const TGraphDefinition& G);
void SetGraphDisplayFlags(TGraphDefinition& G, const std::array<uint8_t, GraphDisplayFlagsSize>& Flags);

// The working copy of the graph-definitions dialog.
struct TGraphDefinitionTable : TNamedRecordTable<GraphDefinitionRecordSize, MaxGraphDefinitions> {};

} // namespace veltrik
