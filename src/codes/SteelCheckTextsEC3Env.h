#pragma once
// The text lines that stand for the calculation note of the first-edition Eurocode 3 check (code 0): the
// detail lines of one check of a bar's result block and one ratio line per check. The result dialogs and
// the report read them from one display state: one dialog or report at a time.

#include <array>
#include <cstdint>
#include <string>

namespace veltrik {

struct TSteelCheckTextState {
    std::array<std::string, 13> CheckDetailLines; // lines 1..12 (0 unused)
    std::array<std::string, 13> CheckRatioLines;
    std::array<std::string, 13> CheckKindLabels;
    int32_t CheckDetailKind = 0;    // the check whose detail lines are built
    int32_t GoverningCheckKind = 0; // the check with the largest ratio
    int32_t CheckDialogBar = 0;     // the bar of the result dialog being opened
    bool CheckRatiosStale = false;
};
extern TSteelCheckTextState SteelCheckTexts;

// Detail line 1: the begin or end node, or the begin node and the distance from it.
void BuildSteelPositionLine(int32_t Bar, int32_t Station, double Place = -1);
// Detail line 2: the combination's name in the main window's text 255.
void BuildSteelCombinationLine(int32_t Combination);
// Detail line 4: the section class.
void BuildSectionClassLine(int32_t SectionClass);
// The detail lines of section check CheckDetailKind (1..11) of the bar's block.
void BuildSteelSectionDetailText(int32_t Bar);
// Ratio lines 1..11 in percent; GoverningCheckKind and CheckDetailKind := the first largest.
void BuildSteelSectionRatioTexts(int32_t Bar);
// The detail lines of stability check CheckDetailKind (1..5: buckling about y and z, lateral-torsional
// buckling, buckling with bending, lateral-torsional buckling with axial force); nothing while the
// ratios are stale.
void BuildSteelStabilityDetailText(int32_t Bar);
// Ratio lines 1..5 ("? %" for all while stale, "?? %" for a check without a computable result);
// GoverningCheckKind and CheckDetailKind := the first largest (0 while stale).
void BuildSteelStabilityRatioTexts(int32_t Bar);

} // namespace veltrik
