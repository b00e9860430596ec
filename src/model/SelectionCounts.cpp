#include "model/SelectionCounts.h"

namespace veltrik {

int32_t SelectedNodeCounts[3] = {};
int32_t SelectedBarCounts[3] = {};
int32_t VisibilityMode = 1;

} // namespace veltrik
