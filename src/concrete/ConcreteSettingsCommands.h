#pragma once
// The concrete and reinforcing-steel settings dialogs of the analysis menu. The forms install them;
// without them (tests, runs without windows) each command reports that it is missing and does nothing else.

#include <cstdint>
#include <functional>

namespace veltrik {

void SetConcreteSettingsDialogs(std::function<void()> Concrete, std::function<void()> ReinforcingSteel);
void ShowConcreteSettingsDialog();
void ShowReinforcingSteelDialog();

} // namespace veltrik
