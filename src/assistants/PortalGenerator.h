#pragma once
// The portal-frame assistant's inputs and generator: a plane portal with a symmetric pitched roof: a left
// column, two rafters meeting above mid-span and a right column, each cut into equal parts by its
// intermediate nodes; each foot pinned or clamped; one section per member.

#include <array>
#include <cstdint>

#include "assistants/TSystem.h"

namespace veltrik {

struct TPitchwizInputs {
    // Lengths and the pitch in the program's units (metres and degrees at load, until the wizard shows
    // them in the units).
    float RoofPitch = 12.0f;
    int32_t LeftRafterNodes = 0;
    int32_t RightRafterNodes = 0;
    float FrameWidth = 10.0f;
    int32_t LeftColumnNodes = 0;
    float LeftColumnLength = 5.0f;
    int32_t RightColumnNodes = 0;
    float RightColumnLength = 5.0f;
    bool LeftFootHinged = false;
    bool RightFootHinged = false;
    double LengthFactor = 1.0; // metres per unit, set by each generation
    double AngleFactor = 1.0;  // degrees per unit, set by each generation
    // Slots 1 left rafter, 2 right rafter, 3 left column, 4 right column.
    std::array<TKvrQuer, 4> Sections;
};

// The member groups of the structure file.
enum TPortalMember : int32_t { pmLeftColumn = 1, pmLeftRafter = 2, pmRightRafter = 3, pmRightColumn = 4 };

TPitchwizInputs& PitchwizInputs();
void ResetPitchwizInputs();

// Builds the portal of Inputs into a new System; a unit outside the tables keeps the previous factor.
void GeneratePortalFrame(TPitchwizInputs& Inputs, int32_t LengthUnit, int32_t AngleUnit, TSystem& System);

} // namespace veltrik
