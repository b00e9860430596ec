#include "input/CombinationCommands.h"

#include "analysis/ResultsState.h"
#include "model/FileState.h"
#include "model/StructureModel.h"
#include "model/TCombinaties.h"
#include "model/UndoSnapshot.h"

namespace veltrik {

namespace {
// The undo action of a generation run (named by indexed text 501/35).
constexpr int32_t kGenerateCombinationsUndoAction = 35;
} // namespace

bool GenerateCombinationsCommand(const TGenerationOptions& Options, TCombinationGenerator::TProgress Progress)
{
    InitializeStructureModel();
    // The run is one undo step of the main window: Undo gives back the list as it stood (names, factors,
    // order) with the results and checks computed for it, Redo the generated list. Taken back from the
    // question about the engineer's combinations, the run leaves the user's own undo step as it was.
    TKeptUndoStep step(kGenerateCombinationsUndoAction);
    AddCommandStateToUndoStep();
    if (!TCombinationGenerator(*CurrentCombinaties, std::move(Progress)).Generate(Options)) {
        step.PutBack();
        return false;
    }
    step.Release();
    DiscardResults(1, -1);
    MarkModelChanged();
    SettleCommandUndoStep();
    return true;
}

bool RegenerateDefaultCombinations(TCombinationGenerator::TProgress Progress)
{
    InitializeStructureModel();
    const bool deleted = TCombinationGenerator(*CurrentCombinaties, std::move(Progress)).RegenerateDefault();
    if (deleted)
        DiscardResults(1, -1);
    return deleted;
}

} // namespace veltrik
