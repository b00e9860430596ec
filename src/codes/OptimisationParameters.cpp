#include "codes/OptimisationParameters.h"

#include <array>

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

int VariedDimensionNumber(int Shape, int V)
{
    if (V < 1 || V > 4)
        return 0;
    const size_t v = static_cast<size_t>(V - 1);
    switch (Shape) {
    case 1: case 4: case 8: case 9: return std::array{1, 2, 3, 4}[v];
    case 2: case 3: return std::array{3, 2, 1, 4}[v];
    case 6: return std::array{1, 2, 3, 3}[v];
    case 10: return 1;
    case 11: case 20: return std::array{1, 1, 2, 2}[v];
    case 13: return std::array{1, 2, 4, 3}[v];
    default: return 0;
    }
}

void ResetOptimisationParameters()
{
    OptimisationParameters = TOptimisationParameters();
}

} // namespace veltrik
