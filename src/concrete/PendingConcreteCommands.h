#pragma once
// The concrete and reinforcing-steel settings dialogs of the analysis menu.
// Not in this build yet: each reports so through the message layer and does nothing else.

#include <cstdint>

namespace veltrik {

void ShowConcreteSettingsDialog();
void ShowReinforcingSteelDialog();

} // namespace veltrik
