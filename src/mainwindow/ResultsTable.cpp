#include "mainwindow/ResultsTable.h"

#include "files/Preferences.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr int32_t ReactionTable = 9;
// The view whose selection chooses the bar of the per-bar tables (the results view).
constexpr size_t ResultsView = 2;

bool AnyTableBar()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b] && BarTable[b]->Selected[ResultsView] != 0)
            return true;
    return false;
}

} // namespace

int32_t ResultTableRowCount = 0;

int32_t& ResV()
{
    return Prefs.ResultsContent;
}

int32_t& ResultsTableMode()
{
    return Prefs.ResultsKind;
}

void ChooseResultTableKind()
{
    if (ResultsTableMode() != 1) {
        ResV() = ReactionTable;
        return;
    }
    if (!AnyTableBar())
        SelectedBarCounts[ResultsView] = 0;
    const int32_t k = ShownResultKind;
    if (SelectedBarCounts[ResultsView] == 1) {
        if ((k >= 1 && k <= 3) || k == 20)
            ResV() = 5;
        else if (k >= 4 && k <= 9)
            ResV() = 6;
        else if (k >= 10 && k <= 13)
            ResV() = 7;
        else if (k >= 14 && k <= 15)
            ResV() = 8;
        else if (k >= 16 && k <= 19)
            ResV() = 11;
        return;
    }
    if ((k >= 1 && k <= 3) || k == 20)
        ResV() = 1;
    else if (k >= 4 && k <= 9)
        ResV() = 2;
    else if (k >= 10 && k <= 13)
        ResV() = 3;
    else if (k >= 14 && k <= 15)
        ResV() = 4;
    else if (k >= 16 && k <= 19)
        ResV() = 10;
    else if (k >= 21 && k <= 22)
        ResV() = ReactionTable;
}

void RefreshResultsTable(bool /*Interactive*/) {}

void PrintResultsTable(bool, int32_t, const std::string&, int32_t&, int32_t, int32_t) {}

} // namespace veltrik
