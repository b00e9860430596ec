#pragma once
// The state a results table is built from, and the entry points other subsystems call. The system has no
// results table window: the refresh and print entry points do nothing a user sees, and only the choice of
// the table kind changes state, which the preferences, the view-settings snapshots and the project report
// keep or read.

#include <cstdint>
#include <string>

namespace veltrik {

// The table kind (1..11): 1 node displacements, 2 bar end forces, 3 bar stresses, 4 check ratios, 5..8
// the same along one bar, 9 support reactions, 10 reinforcement per concrete bar, 11 along one concrete bar.
// The table mode (1..5): 1 the table follows what the views plot, 2..5 the support reactions of a
// limit-state group. Both live in the preferences.
int32_t& ResV();
int32_t& ResultsTableMode();
// The rows of the last table built: none is ever built.
extern int32_t ResultTableRowCount;

// After the views' kind or the bar choice changed (the plot dialogs closing with OK).
void ChooseResultTableKind();
// Called after hiding elements and reading a model (Interactive) and by the project report before each
// results table: there is no table to refresh.
void RefreshResultsTable(bool Interactive);
// The print of a results table: there is no table, so nothing is printed and the line counter stays.
void PrintResultsTable(bool ReportMode, int32_t Y0, const std::string& Title, int32_t& LineCounter,
                       int32_t LinesPerPage, int32_t LineHeight);

} // namespace veltrik
