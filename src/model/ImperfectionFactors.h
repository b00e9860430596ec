#pragma once
// Imperfection factors of the flexural buckling curves of a steel section, by shape, proportions, plate
// thickness and fabrication (ENV 1993-1-1 Table 5.5.3; curve a 0.21, b 0.34, c 0.49, d 0.76). While the steel
// code in force is EN 1993-1-1, CTE or EAE, ComputeImperfectionFactorsEN decides instead.
// Calling form and answer: SteelSectionInput.h. With Position.Tapered, H and B are the height and width at
// the position (shape 20 takes H as its base width); otherwise the record's dimensions hold.

#include "model/SteelSectionInput.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

// Writes both factors for every shape; false only when the EN routine in force is missing.
bool ComputeImperfectionFactors(const TFixedSectionRecord& Rec, const TSectionPosition& Position,
                                TImperfectionFactors& Factors);

} // namespace veltrik
