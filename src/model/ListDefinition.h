#pragma once
// The list definitions: named sets of switches that say which input data and which result tables a
// printed list holds, kept in the preferences file as 120-byte records, and the editing of their table (a
// working copy that the dialog changes and writes back on OK).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/NamedRecordTable.h"

namespace veltrik {

constexpr int32_t ListDefinitionRecordSize = 120;
constexpr int32_t MaxListDefinitions = 20;
constexpr size_t ListNameLength = RecordNameLength;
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
struct TListDefinitionTable : TNamedRecordTable<ListDefinitionRecordSize, MaxListDefinitions> {};

} // namespace veltrik
