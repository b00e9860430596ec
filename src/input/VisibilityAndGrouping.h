#pragma once
// Editing commands on the selection of the structure views: hiding the selection, showing only the
// selection, showing everything again, and grouping the selected bars into members (bars in line) or
// giving each its own member.

#include <cstdint>

namespace veltrik {

// Every bar ending on the line of bar I joins I's member; the selection of view 1 is grouped.
void GroupSelectedBars();
// Every selected bar (view 1) gets a member of its own.
void UngroupSelectedBars();
// Hides the bars, nodes and diaphragms selected in View (1..3); a node stays visible while a visible bar
// uses it.
void HideSelected(int32_t View);
// Hides every bar, node and diaphragm that is not selected in View.
void HideUnselected(int32_t View);
// Shows every bar, node and diaphragm; selections stay.
void ShowAllElements();

// Whether the node lies on the (unbounded) line of bar I: one of its end nodes, or on the line within
// 1e-4 in the line parameter (1e-3 m across an axis the bar does not run along).
bool NodeOnBarLine(int32_t Node, int32_t I);

} // namespace veltrik
