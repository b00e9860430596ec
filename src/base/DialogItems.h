#pragma once
// The item sets of the numbered dialogs. A dialog names the items whose texts come from the numbered
// text table (DialogTextItems, 0 standing for its caption) and the items whose layout text is a unit code
// ("@" and a quantity code) to be shown as the current unit label (DialogUnitItems). Each dialog assigns
// its own set right before it calls the hook that reads it; the sets keep the last value afterwards.

#include <bitset>
#include <initializer_list>

namespace veltrik {

constexpr int kMaxDialogItem = 255;
using TDialogItemSet = std::bitset<kMaxDialogItem + 1>;

extern TDialogItemSet DialogTextItems;
extern TDialogItemSet DialogUnitItems;

// The set of the given item numbers (0 to 255; others are left out).
TDialogItemSet MakeDialogItemSet(std::initializer_list<int> items);
// The items First to Last (empty when First > Last), bounded to 0 to 255.
TDialogItemSet DialogItemRange(int first, int last);
// Both sets empty, as at program start.
void ResetDialogItems();

} // namespace veltrik
