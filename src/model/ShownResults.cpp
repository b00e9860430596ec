#include "model/ShownResults.h"

namespace veltrik {

int32_t ShownCombination = 0;
int32_t ShownResultKind = 0;
int32_t PlotMaxDeflectionPoints = 50;

} // namespace veltrik
