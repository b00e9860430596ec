#pragma once
// The collar-beam roof assistant's inputs and generator: a left and a right rafter meeting at the ridge
// (hinged there), a horizontal collar beam hinged to both rafters, optional overhangs beyond the rafter
// feet and a support under each foot. The two pitches may differ, and so may the heights of the two feet
// below the collar. One section each for the left rafter, the right rafter and the collar.

#include <array>
#include <cstdint>

#include "assistants/TSystem.h"

namespace veltrik {

struct TRoofwizInputs {
    // As typed, in the program's units (the values at load are degrees and metres until the wizard shows
    // them in the units).
    float PitchLeft = 35, PitchRight = 35;
    int32_t LeftDivisions = 0, RightDivisions = 0, CollarDivisions = 0; // intermediate nodes, 0 to 30
    float Ho = 2.5f;  // collar beam to ridge
    float HuL = 2.5f; // left foot to collar beam
    float HuR = 2.5f; // right foot to collar beam
    float KL = 0.8f, KR = 0.8f; // horizontal length of each overhang; 0: none
    uint8_t LeftSupportKind = 1, RightSupportKind = 1;
    double LengthFactor = 1.0; // metres per unit
    double AngleFactor = 1.0;  // degrees per unit
    // Slot 1: the left rafter's section; slot 2: the right rafter's; slot 3: the collar's.
    std::array<TKvrQuer, 3> Sections;
};

TRoofwizInputs& RoofwizInputs();
void ResetRoofwizInputs();

// Builds the roof of Inputs into a new System; the units (1 mm .. 5 ft; 1 degree, 2 rad, 3 grad) set the
// factors, any other unit keeps the previous factor.
void GenerateStructure(TRoofwizInputs& Inputs, int32_t LengthUnit, int32_t AngleUnit, TSystem& System);

// A height that is (nearly) none, or a collar of no length (both rafters upright), builds bars of no
// length and nodes on one another: the first such input, with the factors of the last generation.
enum class TRoofInputFault { None, Ho, HuL, HuR, Collar };
TRoofInputFault FirstRoofInputFault(const TRoofwizInputs& Inputs);

} // namespace veltrik
