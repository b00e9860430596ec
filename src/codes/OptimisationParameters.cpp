#include "codes/OptimisationParameters.h"

namespace veltrik {

TOptimisationParameters OptimisationParameters;

TOptimisationSettings TOptimisationParameters::DefaultOptimisationSettings()
{
    TOptimisationSettings settings;
    for (TOptimisationSetting& s : settings) {
        s.KeepProportions = false;
        s.Minimum = -1;
        s.Maximum = -1;
        s.Step = 10;
        s.DimensionChoice = 1;
    }
    return settings;
}

void ResetOptimisationParameters()
{
    OptimisationParameters = TOptimisationParameters();
}

} // namespace veltrik
