#include "mainwindow/SeriesNameTranslation.h"

#include "analysis/TResultaten.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

void TranslateProjectSeriesNames(const std::array<std::string, LoadGroupTableSize>* FormerGroupNames)
{
    TGeometryCollection& project = GetGeometryCollection();
    project.RefreshSeriesNames(true, FormerGroupNames);
    for (int32_t i = 1; i <= project.Count(); ++i) {
        TResultaten* results = i == project.ActiveIndex() ? ModelResults.get() : project.GetGeometry(i)->Results();
        if (!results)
            continue;
        if (const std::string chosen = TranslateSeriesName(results->ChosenSeriesName); !chosen.empty())
            results->ChosenSeriesName = chosen;
    }
}

} // namespace veltrik
