#include "analysis/ResultsState.h"

#include "analysis/TResultaten.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"

namespace veltrik {

bool ResultsAvailable = false;
bool ResultsSecondOrder = false;

void DiscardResults(int Mode)
{
    // Mode 1 keeps the modes; the static results go in every mode.
    if (ModelResults)
        ModelResults->Clear(ClearResults, false, Mode != 1, false);
    ResultsAvailable = false;
    ResultsSecondOrder = false;
    MemberChecksDone = false;
    ReinforcementDesignDone = false;
    ModelChanged = true;
}

} // namespace veltrik
