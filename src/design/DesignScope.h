#pragma once
// Which bars a design run works on: every bar when none is selected, else the selected ones.

#include <cstdint>

namespace veltrik {

// The bars selected in view 1; every view's selection count is set to it, as the design runs select in all
// views at once.
int32_t CountSelectedDesignBars();
// Whether Bar is in the run's scope, SelectedCount being CountSelectedDesignBars().
bool BarInDesignScope(int32_t Bar, int32_t SelectedCount);
// Whether a run that designs bars of MaterialKind (1 steel, 2 concrete, 3 timber) may give Bar its section
// or material values: a bar of that kind, or one without a section or material yet (no material kind). On
// a mixed frame a bar of another material (also "other") keeps what the engineer gave it.
bool BarTakesDesignOfKind(int32_t Bar, int16_t MaterialKind);
// Both: in the run's scope and of the run's material (or without one).
bool BarInDesignScopeOfKind(int32_t Bar, int32_t SelectedCount, int16_t MaterialKind);
// After a run gave bars sections of their own (their section objects let go): the model's lists of which
// bar uses which shared section follow the bars, so that no copy of the model, and no saved file, ties a
// bar to the section it had before; shared sections no bar uses any more go.
void ReleaseLeftSections();

} // namespace veltrik
