#pragma once
// How many nodes and bars are selected in each of the three structure views (index 0 is view 1). They are
// part of the model: the model file stores them and the undo snapshot copies them.

#include <cstdint>

namespace veltrik {

extern int32_t SelectedNodeCounts[3];
extern int32_t SelectedBarCounts[3];
// Which bars the results view and the report items show: 1 every bar, 2 the bars whose Visible flag is
// set, 3 the bars that carry the table mark; any other value none.
extern int32_t VisibilityMode;

} // namespace veltrik
