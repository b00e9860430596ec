#pragma once
// The text lines of a timber bar's check for the result dialogs and the report: one ratio line per check,
// the governing check, and the detail lines of the chosen check (where it governs, under which combination,
// and the values of its formula), from the bar's TTimberResultBlock. They fill the shared display state
// SteelCheckTexts; the section and the stability checks each have their own pair of routines.

#include <cstdint>
#include <functional>

namespace veltrik {

// Detail line 1: the begin or end node, or the begin node and the distance from it.
void BuildPositionLine(int32_t Bar, int32_t Station);
// Detail line 2: text 459/3 and the combination number.
void BuildCombinationLine(int32_t Combination);

// Ratio lines 1..7 of the section checks in percent; GoverningCheckKind and CheckDetailKind := the first
// largest.
void BuildTimberSectionRatioTexts(int32_t Bar);
// Detail lines of section check CheckDetailKind (1..7).
void BuildTimberSectionDetailText(int32_t Bar);
// Ratio lines 1 and 2 of the stability checks ("? %" while CheckRatiosStale, "?? %" for a group a re-check
// left without a case).
void BuildTimberStabilityRatioTexts(int32_t Bar);
// Detail lines of stability check CheckDetailKind (1 flexural, 2 lateral-torsional buckling).
void BuildTimberStabilityDetailText(int32_t Bar);

// The openers of the two timber result dialogs: CheckDialogBar := Bar, then the dialog the forms layer
// installed (nothing without one). The modal result.
int ShowTimberSectionCheckDialog(int32_t Bar);
int ShowTimberStabilityCheckDialog(int32_t Bar);
// Installed by the forms layer: the modal dialogs for a bar (nullptr: none).
void SetTimberCheckDialogOpeners(std::function<int(int32_t)> Section, std::function<int(int32_t)> Stability);

} // namespace veltrik
