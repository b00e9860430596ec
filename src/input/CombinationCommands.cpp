#include "input/CombinationCommands.h"

#include "analysis/ResultsState.h"
#include "model/StructureModel.h"
#include "model/TCombinaties.h"

namespace veltrik {

bool GenerateCombinationsCommand(const TGenerationOptions& Options, TCombinationGenerator::TProgress Progress)
{
    InitializeStructureModel();
    if (!TCombinationGenerator(*CurrentCombinaties, std::move(Progress)).Generate(Options))
        return false;
    DiscardResults(1, -1);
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
