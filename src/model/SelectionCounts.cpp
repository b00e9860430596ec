#include "model/SelectionCounts.h"

namespace veltrik {

int32_t SelectedNodeCounts[3] = {};
int32_t SelectedBarCounts[3] = {};

} // namespace veltrik
