#pragma once
// The result-series names of the whole project follow the language and the load-group names.

#include "analysis/ResultSeriesNames.h"

namespace veltrik {

// Every structure's load-group combinations and their series take their group's name, every limit-state
// series that carries a composed name gets it in the current language, and so does the result-series
// choice of each structure.
void TranslateProjectSeriesNames();

} // namespace veltrik
