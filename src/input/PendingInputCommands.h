#pragma once
// Editing commands of the main window whose dialogs and operations belong to model input: grouping
// bars and hiding and showing elements.
// Not in this build yet: each reports so through the message layer and does nothing else.

#include <cstdint>

namespace veltrik {

void GroupSelectedBars();
void UngroupSelectedBars();
void HideSelected(int32_t View);
void HideUnselected(int32_t View);
void ShowAllElements();

} // namespace veltrik
