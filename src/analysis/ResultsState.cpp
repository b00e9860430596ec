#include "analysis/ResultsState.h"

#include "model/ConcreteStrength.h"
#include "model/FileState.h"

namespace veltrik {

bool ResultsAvailable = false;
bool ResultsSecondOrder = false;

void DiscardResults()
{
    ResultsAvailable = false;
    ResultsSecondOrder = false;
    MemberChecksDone = false;
    ReinforcementDesignDone = false;
    ModelChanged = true;
}

} // namespace veltrik
