#include "design/DesignResults.h"

#include "analysis/ResultsState.h"
#include "base/MainWindowLink.h"
#include "codes/SteelCheckRun.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"

namespace veltrik {

void DiscardCodeDependentResults()
{
    // The member-check result blocks themselves are not kept in this build; their flags are.
    ResultsAvailable = false;
    ReinforcementDesignDone = false;
    MemberChecksDone = false;
}

void ClearDesignResults(bool NoRefresh)
{
    if (MemberChecksDone) {
        ClearSteelDesignResults();
        MemberChecksDone = false;
        if (!NoRefresh)
            MainWindowLink().UpdateControls();
    }
    if (ReinforcementDesignDone)
        ReinforcementDesignDone = false;
}

void ResetDesignState()
{
    ClearDesignResults(true);
    MemberChecksDone = false;
    ReinforcementDesignDone = false;
    ResultsAvailable = false;
}

} // namespace veltrik
