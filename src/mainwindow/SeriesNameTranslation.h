#pragma once
// The result-series names of the whole project follow the language and the load-group names.

#include <array>
#include <string>

#include "analysis/ResultSeriesNames.h"
#include "model/StructureTables.h"

namespace veltrik {

// Every limit-state series that carries a composed name gets it in the current language, and so does the
// result-series choice of each structure. With FormerGroupNames, the names the load groups had before
// they changed, every structure's load-group combinations that were called after their group take its
// name now, with their series (TGeometry::RefreshSeriesNames).
void TranslateProjectSeriesNames(const std::array<std::string, LoadGroupTableSize>* FormerGroupNames = nullptr);

} // namespace veltrik
