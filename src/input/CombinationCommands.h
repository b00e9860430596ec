#pragma once
// The commands that generate the combinations of the live structure: after the generation dialog, and
// the default set the structure window asks for. Both discard the analysis results.

#include "model/TCombinationGenerator.h"

namespace veltrik {

// Generates into CurrentCombinaties with the dialog's options. False (nothing changed, the results kept)
// when the engineer went back from the question about combinations the run does not make again.
bool GenerateCombinationsCommand(const TGenerationOptions& Options, TCombinationGenerator::TProgress Progress = {});
// The load-group, fundamental, characteristic and quasi-permanent combinations of the code family in
// force, replacing the static combinations there were. True when combinations were deleted.
bool RegenerateDefaultCombinations(TCombinationGenerator::TProgress Progress = {});

} // namespace veltrik
