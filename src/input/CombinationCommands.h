#pragma once
// The commands that generate the combinations of the live structure: after the generation dialog, and
// the default set the structure window asks for. Both discard the analysis results.

#include <cstdint>

#include "model/TCombinationGenerator.h"
#include "model/UndoSnapshot.h"

namespace veltrik {

// The undo actions of the combinations window's commands (named by indexed text 501/N).
constexpr int32_t kUndoNewCombination = 43;
constexpr int32_t kUndoEditCombination = 44;
constexpr int32_t kUndoDeleteCombinations = 45;
constexpr int32_t kUndoDeleteAllCombinations = 46;
constexpr int32_t kUndoFilterCombinations = 47;
constexpr int32_t kUndoReadCombinations = 48;

// One command of the combinations window as one undo step of the main window. The step is taken before the
// command may touch the list (the editor works on the live combination itself), with the results and
// checks as they stand: Undo gives back the list with what was computed for it, Redo the list the command
// left with what it left. A command that ends without a change (Cancel, No, a refused file or a duplicate)
// puts the engineer's own step back as it was.
class TCombinationsWindowStep {
public:
    explicit TCombinationsWindowStep(int32_t Action);
    TCombinationsWindowStep(const TCombinationsWindowStep&) = delete;
    TCombinationsWindowStep& operator=(const TCombinationsWindowStep&) = delete;

    // The command changed the combinations. DiscardsResults: the results and checks were made of the list
    // that went; otherwise the command deleted the series of what it deleted and kept the rest.
    void Changed(bool DiscardsResults);
    // The command ended without a change.
    void Unchanged();

private:
    TKeptUndoStep FStep;
};

// Generates into CurrentCombinaties with the dialog's options. False (nothing changed, the results kept)
// when the engineer went back from the question about combinations the run does not make again.
bool GenerateCombinationsCommand(const TGenerationOptions& Options, TCombinationGenerator::TProgress Progress = {});
// The load-group, fundamental, characteristic and quasi-permanent combinations of the code family in
// force, replacing the static combinations there were. True when combinations were deleted.
bool RegenerateDefaultCombinations(TCombinationGenerator::TProgress Progress = {});

} // namespace veltrik
