#include "design/DesignResults.h"

#include "analysis/ResultsState.h"
#include "base/MainWindowLink.h"
#include "codes/SteelCheckRun.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/UndoSnapshot.h"

namespace veltrik {

void DiscardCodeDependentResults()
{
    // The results themselves go, not only their flags: a check or design run that found the old results
    // still there would check them without analysing again, and the results step, seeing no results,
    // would draw nothing of what it checked.
    ClearDesignResults(true);
    DiscardResultsQuietly();
}

void ClearDesignResults(bool NoRefresh)
{
    NoteDesignChanged();
    if (MemberChecksDone) {
        ClearSteelDesignResults();
        MemberChecksDone = false;
        if (!NoRefresh)
            MainWindowLink().UpdateControls();
    }
    if (ReinforcementDesignDone)
        ReinforcementDesignDone = false;
}

} // namespace veltrik
