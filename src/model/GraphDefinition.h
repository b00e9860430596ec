#pragma once
// The graph definitions: named sets of options for printed drawings of the structure (what is drawn,
// which data are shown, the plot options), kept in the preferences file as 600-byte records, and the
// editing of their table (a working copy that a dialog changes and writes back on OK).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/TPlotOptions.h"

namespace veltrik {

constexpr int32_t GraphDefinitionRecordSize = 600;
constexpr int32_t MaxGraphDefinitions = 20;
constexpr size_t GraphNameLength = 30;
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
struct TGraphDefinitionTable {
    std::vector<TGraphDefinition> Items;
    int32_t Current = 1; // 1-based

    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    TGraphDefinition& CurrentItem() { return Items[static_cast<size_t>(Current - 1)]; }
    // Whether a definition other than the one at Skip (1-based; 0 none) has exactly this name.
    bool NameExists(const std::string& Name, int32_t Skip) const;
    // A copy of the current definition under Name, placed after the last name that sorts before it
    // (CompareShortText), made current. False (nothing changes) with a full table.
    bool AddCopyOfCurrent(const std::string& Name);
    // Removes the current definition; when it was the last, the one before becomes current. False
    // (nothing changes) when fewer than two are left.
    bool DeleteCurrent();
};

} // namespace veltrik
