#pragma once
// The dynamic branch of the analysis driver: for a dynamic request the run stage runs the modal analysis
// of the fed core and the dynamic analyses that follow it instead of the static run, and shows a dynamic
// series first. The driver calls these three steps in its own order; everything else of the run
// (options, feeding, publication, aftermath) is the static driver's.

#include <cstdint>
#include <string>
#include <vector>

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

// The samples a period a time history takes of every mode it follows, at the least: fewer miss the peaks
// of a mode between the steps.
constexpr double StepsPerModePeriod = 20;

// The longest time step that samples a mode of Frequency (Hz) StepsPerModePeriod times a period: that
// fraction of its period rounded down to one significant digit. 0 when Frequency is not above 0.
double TimeStepForMode(double Frequency);

// The step a time history takes and what the engineer is told of it before the run, for the step of the
// dialog (Offered: the one it offered, from the time functions) and the frequencies of the modes (Hz). An
// offered step too long for the fastest mode gives way to TimeStepForMode of that mode; a step the
// engineer chose stays, and the modes it samples fewer than StepsPerModePeriod times a period are named.
struct TTimeStepChoice {
    double Step = 0.0;
    std::string Note; // empty: nothing to say
};
TTimeStepChoice ChooseTimeStep(double DialogStep, bool Offered, const std::vector<double>& Frequencies);

// The modal analysis (and, for a harmonic request, the look-up of the group's first load case). False:
// the run failed; the results model is then already cleared with its modal results.
bool RunDynamicModalStep(TDynamicRunContext& Context);
// After the series names were rebuilt: the time integration, or the multimodal and harmonic runs.
void RunDynamicAnalysesStep(TDynamicRunContext& Context);
// The first dynamic series shown.
void ShowFirstDynamicSeries(TDynamicRunContext& Context);

} // namespace veltrik
