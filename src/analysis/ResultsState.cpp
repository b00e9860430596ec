#include "analysis/ResultsState.h"

#include "concrete/ConcreteStrength.h"
#include "files/ModelBlock.h"
#include "mainwindow/FileState.h"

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
