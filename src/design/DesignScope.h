#pragma once
// Which bars a design run works on: every bar when none is selected, else the selected ones.

#include <cstdint>

namespace veltrik {

// The bars selected in view 1; every view's selection count is set to it, as the design runs select in all
// views at once.
int32_t CountSelectedDesignBars();
// Whether Bar is in the run's scope, SelectedCount being CountSelectedDesignBars().
bool BarInDesignScope(int32_t Bar, int32_t SelectedCount);

} // namespace veltrik
