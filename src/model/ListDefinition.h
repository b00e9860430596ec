#pragma once
// The list definitions: named sets of switches that say which input data and which result tables a
// printed list holds, kept in the preferences file as 120-byte records, and the editing of their table (a
// working copy that the dialog changes and writes back on OK).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

constexpr int32_t ListDefinitionRecordSize = 120;
constexpr int32_t MaxListDefinitions = 20;
constexpr size_t ListNameLength = 30;
using TListDefinition = std::array<uint8_t, ListDefinitionRecordSize>;

// Byte offsets: the name is a short string of 30 (bytes 0..30); the switches follow.
constexpr size_t ListSwitchesOffset = 31;
constexpr size_t ListReportSwitchesEnd = 110; // bytes 31..109: input data, parameters, result rows, checks

// The definition the printed report reads.
extern TListDefinition ActiveListDefinition;

std::string ListDefinitionName(const TListDefinition& L);
// Name cut to 30 bytes (never inside a character).
void SetListDefinitionName(TListDefinition& L, const std::string& Name);

// What the report dialogs make active before every report: Base named "lijstje" with bytes 31 to 109 set
// to 1; bytes 110 to 119 (the concrete general row) keep Base's values.
TListDefinition ReportListDefinition(const TListDefinition& Base);

// The working copy of the list-definitions dialog.
struct TListDefinitionTable {
    std::vector<TListDefinition> Items;
    int32_t Current = 1; // 1-based

    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    TListDefinition& CurrentItem() { return Items[static_cast<size_t>(Current - 1)]; }
    // Whether a definition other than the one at Skip (1-based; 0 none) has exactly this name.
    bool NameExists(const std::string& Name, int32_t Skip) const;
    // A new definition named Name, starting from the current one's switches, placed after the last
    // definition whose name sorts lower (plain character comparison) and made current. False (nothing
    // changes) with a full table.
    bool AddCopyOfCurrent(const std::string& Name);
    // Removes the current definition; when it was the last, the one before becomes current. False
    // (nothing changes) when fewer than two are left.
    bool DeleteCurrent();
};

} // namespace veltrik
