#pragma once
// The selection of the most loaded bars: the bars are ranked by one result quantity of a result series
// (a displacement, an internal force, an extreme-fibre stress, a check ratio or a reinforcement area),
// and a number of them from the top of the ranking, or every bar above or below a limit, become selected
// in a structure view.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/UnitTable.h"

namespace veltrik {

// The quantities, numbered as the dialog's buttons: 1-3 displacements, 4 N, 5 Vz, 6 Vy, 7 My, 8 Mz,
// 9 Mt, 10-13 the stresses (My -, My +, Mz -, Mz +), 14 section-check and 15 stability-check ratio,
// 16 A over faces 1 and 4, 17 A over faces 2 and 3, 18 Awz, 19 Awy.
constexpr int32_t MostLoadedQuantityCount = 19;

enum class TMostLoadedCandidates { AllBars, VisibleBars, CurrentSelection };

struct TMostLoadedChoice {
    int32_t Quantity = 7;
    int32_t Count = 0;   // bars to take in mode 1
    int32_t Series = 1;  // 1-based position in the list of result series
    TMostLoadedCandidates Candidates = TMostLoadedCandidates::AllBars;
    bool NewSelection = true;
    int32_t Mode = 1;    // 1 a number of bars, 2 the bars above Limit, 3 the bars below Limit
    double Limit = 0;    // in the stored unit (see MostLoadedLimit)
    bool MaxFirst = true; // "max"; unchecked: the smallest values first, by number
};

// The quantity code of the limit and the unit label beside it ("%" for the check ratios, empty for 0).
QuantityCode MostLoadedLimitCode(int32_t Quantity);
std::string MostLoadedUnitLabel(int32_t Quantity);
// A limit typed in the display unit, as the values are stored: stresses x 1000 (kN/m²), ratios / 100;
// an empty text gives 0.
double MostLoadedLimit(int32_t Quantity, const std::string& Text);

// Whether the data of the quantity exist (analysis results, check ratios or reinforcement areas).
bool MostLoadedQuantityAvailable(int32_t Quantity);

// The run of the dialog's OK: selects in View (1..3) and recounts the view's selection; MainSeries is the
// series the main window shows, made current again afterwards. MakeCurrent makes the series at a
// position of the list current (filling the result work arrays); without it the position counts over
// every series of the results (LocateResultSeries).
using TMakeSeriesCurrent = std::function<void(int32_t Position)>;
void RunMostLoadedSelection(const TMostLoadedChoice& Choice, int32_t View, int32_t MainSeries,
                            const TMakeSeriesCurrent& MakeCurrent = {});

// One entry of the ranking, and the sort the ranking uses: the classic recursive quicksort (middle pivot)
// in ascending order of value; equal values stay in the order it leaves them.
struct TRankEntry {
    double Value = 0;
    int32_t Bar = 0;
};
void SortRankEntries(std::vector<TRankEntry>& Entries, int32_t L, int32_t R);

// The menu item "Meest belaste staven...": the dialog, installed by the forms, which refreshes the main
// window and the current view after OK.
void SetMostLoadedDialogHook(void (*Hook)());
void ShowSelectMostLoadedDialog();

} // namespace veltrik
