#pragma once
// Which bars a design run works on: every bar when none is selected, else the selected ones.

#include <cstdint>

namespace veltrik {

// The bars selected in view 1; every view's selection count is set to it, as the design runs select in all
// views at once.
int32_t CountSelectedDesignBars();
// Whether Bar is in the run's scope, SelectedCount being CountSelectedDesignBars().
bool BarInDesignScope(int32_t Bar, int32_t SelectedCount);
// After a run gave bars sections of their own (their section objects let go): the model's lists of which
// bar uses which shared section follow the bars, so that no copy of the model, and no saved file, ties a
// bar to the section it had before; shared sections no bar uses any more go.
void ReleaseLeftSections();

} // namespace veltrik
