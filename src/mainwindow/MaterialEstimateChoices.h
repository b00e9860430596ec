#pragma once
// What the material estimate dialog keeps between its showings (section "Raming" of the program ini
// file), which structures its choice flags, and the table as clipboard text.

#include <cstdint>
#include <string>
#include <vector>

#include "report/MaterialEstimate.h"

namespace veltrik {

// Scope of the dialog's choice: 1 all structures, 2 the ticked ones, 3 the active one.
struct TEstimateChoices {
    int32_t Scope = 1;
    std::vector<bool> Ticks; // one per structure of Names
};
// The stored choice for the structures named Names: the scope always, the ticks only when the same
// structures (same number, same names at the same places) were stored. The reinforcement sketch window
// keeps its choice the same way in its own section.
TEstimateChoices ReadEstimateChoices(const std::vector<std::string>& Names, const std::string& Section = "Raming");
void WriteEstimateChoices(int32_t Scope, const std::vector<std::string>& Names, const std::vector<bool>& Ticks,
                          const std::string& Section = "Raming");
// The flags passed on for a scope: scope 2 the ticks, scope 3 only the active structure (1-based),
// scope 1 every structure when AllForScope1 (printing) else none.
std::vector<bool> EstimateFlags(int32_t Scope, const std::vector<bool>& Ticks, int32_t ActiveIndex, bool AllForScope1);
// Every row, header and totals included: a blank, the cells joined by TAB, then CR LF.
std::string EstimateClipboardText(const TEstimateGrid& Grid);

} // namespace veltrik
