#pragma once
// The regions of the model block between the version and the embedded blocks, each written in the
// current layout and read in the layout of the block's version V, with the repairs and derived values
// the reader applies whatever the version.

#include <cstdint>

#include "model/StructureTables.h"

namespace veltrik {

class BlockFile;

// The group name a polygon bar's section gets when a damaged block takes its section away.
extern const char* const PolygonSectionGroupName;

void WriteViewState(BlockFile& F);
void ReadViewState(BlockFile& F, int32_t V);

// Node and bar counts, records and chains, then CurrentLoadGroup. Reading bounds the counts, the bars'
// node numbers and the load group, repairs every bar and bar load item, and only then fills the tables.
void WriteModelRecords(BlockFile& F);
void ReadModelRecords(BlockFile& F, int32_t V);
// The stored layout of the records of version V (older bar parts converted and given their defaults).
TStoredRecordLayout StoredRecordLayout(int32_t V);
// The repairs every bar read gets, whatever the version of its block.
void RepairBarRead(TBarData& bar);
// The repairs of a bar load item of a block of version V on a bar BarLength long (m).
void RepairBarLoadItem(TBarLoadItemData& item, int32_t V, double barLength);

// One load-group definition table in the layout of V; the category bytes are derived afterwards.
void WriteDefinitionTable(BlockFile& F, const LastCC* table);
void ReadDefinitionTable(BlockFile& F, int32_t V, LastCC* table);
// Category byte of every entry: 0 when its second ultimate factor (gamma u+) is above 0.5, 2 otherwise.
void DeriveLoadGroupCategories(LastCC* table);

// Region 10: the live load types, then the types of families 0 to 9.
void WriteLoadTypes(BlockFile& F);
void ReadLoadTypes(BlockFile& F, int32_t V);

// Region 11: steel grades, steel-check settings, perspective switch and plot options (normalised).
void WriteSteelSettings(BlockFile& F);
void ReadSteelSettings(BlockFile& F, int32_t V);
// The steel grade table alone; before version 464 its entries were 20 bytes with int16 strengths.
void ReadSteelGradeTableOfVersion(BlockFile& F, int32_t V);
// The normalisation of the plot-option record that every read applies.
void NormaliseReadPlotOptions();

// Region 12, the print settings of a block written outside a project.
void WritePrintSettings(BlockFile& F);
// Read only from blocks of version 500, which end it after the display options.
void ReadPrintSettings(BlockFile& F, int32_t V);

// Region 13; false when the block holds more design types than the model takes (the block is damaged:
// the caller repairs the model and ends the read).
// Writing takes the concrete settings in force into the model's design settings first.
void WriteMemberSettings(BlockFile& F);
bool ReadMemberSettings(BlockFile& F, int32_t V);
// Puts the concrete settings of a block read in force: they are the ones the design of the structure uses.
// A block that never held real ones (zero strengths) gives the structure the defaults, not the settings
// of the structure read before it.
void PutReadConcreteSettingsInForce();
// What a damaged design-type count does to the model besides the unread rest of the block.
void RepairDamagedDesignTypes();

// Region 14, then the derived load-group display arrays.
void WriteLoadGroupFlags(BlockFile& F);
void ReadLoadGroupFlags(BlockFile& F, int32_t V);

// Region 15: the definition tables of families 1 to 10 (older blocks hold fewer).
void WriteFamilyTables(BlockFile& F);
void ReadFamilyTables(BlockFile& F, int32_t V);

// Region 16: the check code, the code family and the combination standard; reading applies the
// national code mode of the code and makes the family's tables live.
uint8_t EncodeCheckCode(uint8_t code, int32_t country);
void DecodeCheckCode(uint8_t stored, uint8_t& code, int32_t& country);
// SteelCodeId of a block that does not store it.
uint8_t CodeIdOfCheckCode(uint8_t code);
void WriteCheckCode(BlockFile& F);
void ReadCheckCode(BlockFile& F, int32_t V);
// Makes the tables of family SteelCodeId live (family 14 uses 5; an unknown family changes nothing).
void MakeFamilyTablesLive();

// Region 21.
void WriteDampingRatios(BlockFile& F);
void ReadDampingRatios(BlockFile& F);

} // namespace veltrik
