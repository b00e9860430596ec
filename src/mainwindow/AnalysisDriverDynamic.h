#pragma once
// The dynamic branch of the analysis driver: for a dynamic request the run stage runs the modal analysis
// of the fed core and the dynamic analyses that follow it instead of the static run, and shows a dynamic
// series first. The driver calls these three steps in its own order; everything else of the run
// (options, feeding, publication, aftermath) is the static driver's.

#include <cstdint>

namespace veltrik {

class TRekenhart;
struct TAnalysisRequest;
struct TAnalysisOptions;

struct TDynamicRunContext {
    TRekenhart& Core;
    const TAnalysisRequest& Request;
    const TAnalysisOptions& Options;
    // The first load case of the harmonic group, read from its layout before the modal run renames the
    // layouts.
    int32_t HarmonicFirstCase = 0;
    // The time integration ran (the user may decline it).
    bool TimeIntegrationRan = false;
};

// The modal analysis (and, for a harmonic request, the look-up of the group's first load case). False:
// the run failed; the results model is then already cleared with its modal results.
bool RunDynamicModalStep(TDynamicRunContext& Context);
// After the series names were rebuilt: the time integration, or the multimodal and harmonic runs.
void RunDynamicAnalysesStep(TDynamicRunContext& Context);
// The first dynamic series shown.
void ShowFirstDynamicSeries(TDynamicRunContext& Context);

} // namespace veltrik
