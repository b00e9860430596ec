#pragma once
// The reinforcement design answers the model's question whether a bar's design results are whole.

#include <cstdint>

#include "concrete/BarArrangement.h"

namespace veltrik {

// The section shape of a bar with a result block and, when it has a whole design and is
// rectangular or round, its governing design values (true); false with Data untouched otherwise.
bool GetBarReinforcementDesignData(int32_t Bar, int& Shape, TConcreteBarDesignData& Data);
// Whether the bar's material is concrete.
bool IsConcreteBar(int32_t Bar);

// Installs, for the program's run, the answer from the bars' result blocks.
void InstallBarReinforcementValidity();

} // namespace veltrik
