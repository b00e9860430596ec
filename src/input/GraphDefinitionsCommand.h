#pragma once
// The graph-definitions command of the main menu: the dialog works on a copy of the preferences' table
// and writes it back on OK, the current definition becoming the one in force for printing. The dialogs
// live above this layer and install their openers.

#include <array>
#include <cstdint>
#include <functional>

#include "model/GraphDefinition.h"

namespace veltrik {

// The preferences' definitions (at least one) and the chosen one, as a working copy.
TGraphDefinitionTable LoadGraphDefinitionTable();
// Writes the working copy back and makes its current definition ActiveGraphDefinition.
void StoreGraphDefinitionTable(const TGraphDefinitionTable& Table);

void SetGraphDefinitionsDialogOpener(std::function<int()> Opener);
// Shows the graph-definitions dialog modally; its modal result (Cancel without a dialog).
int ShowGraphDefinitionsDialog();

// The data-display dialog on a set of display flags: mode 0 the program's, mode 1 a graph definition's.
using TDataDisplayDialogOpener = std::function<int(uint8_t Mode, std::array<uint8_t, GraphDisplayFlagsSize>& Flags)>;
void SetDataDisplayDialogOpener(TDataDisplayDialogOpener Opener);
// Its modal result; Flags change only after OK.
int ShowDataDisplayDialog(uint8_t Mode, std::array<uint8_t, GraphDisplayFlagsSize>& Flags);

} // namespace veltrik
