#include "input/CombinationCommands.h"

#include <algorithm>
#include <array>

#include "analysis/ResultsState.h"
#include "model/FileState.h"
#include "model/LoadGroupFlags.h"
#include "model/StructureModel.h"
#include "model/TCombinaties.h"
#include "model/UndoSnapshot.h"

namespace veltrik {

namespace {
// The undo action of a generation run (named by indexed text 501/35).
constexpr int32_t kGenerateCombinationsUndoAction = 35;
} // namespace

TCombinationsWindowStep::TCombinationsWindowStep(int32_t Action) : FStep(Action)
{
    AddCommandStateToUndoStep();
}

void TCombinationsWindowStep::Changed(bool DiscardsResults)
{
    FStep.Release();
    if (DiscardsResults)
        DiscardResults(1, -1);
    MarkModelChanged();
    SettleCommandUndoStep();
}

void TCombinationsWindowStep::Unchanged()
{
    FStep.PutBack();
}

bool GenerateCombinationsCommand(const TGenerationOptions& Options, TCombinationGenerator::TProgress Progress)
{
    InitializeStructureModel();
    // The run is one undo step of the main window: Undo gives back the list as it stood (names, factors,
    // order) with the results and checks computed for it, Redo the generated list. Taken back from the
    // question about the engineer's combinations, the run leaves the user's own undo step as it was.
    TKeptUndoStep step(kGenerateCombinationsUndoAction);
    AddCommandStateToUndoStep();
    // The run clears the result flags of the load groups, which the step gives back with the list; taken
    // back, the run leaves them as they were.
    std::array<uint8_t, LoadGroupTableSize> flags{};
    std::copy(std::begin(LoadGroupResultFlags), std::end(LoadGroupResultFlags), flags.begin());
    if (!TCombinationGenerator(*CurrentCombinaties, std::move(Progress)).Generate(Options)) {
        std::copy(flags.begin(), flags.end(), std::begin(LoadGroupResultFlags));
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
