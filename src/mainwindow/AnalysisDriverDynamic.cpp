#include "mainwindow/AnalysisDriverDynamic.h"

#include "analysis/TResultaten.h"
#include "base/Pending.h"

namespace veltrik {

bool RunDynamicModalStep(TDynamicRunContext&)
{
    VELTRIK_PENDING("the dynamic run of the analysis driver");
    if (ModelResults)
        ModelResults->Clear(ClearResults, false, true, true);
    return false;
}

void RunDynamicAnalysesStep(TDynamicRunContext&) {}

void ShowFirstDynamicSeries(TDynamicRunContext&) {}

} // namespace veltrik
