#pragma once
// The two-post frame assistant's inputs and generator: a level beam of a left cantilever, a span and a right
// cantilever on two columns that may differ in height (the beam lies at the taller one's top); each
// member cut into equal parts by its intermediate nodes; a support of its own kind at each column's foot,
// or on the beam where a column has no height; one section for the beam, one for both columns.

#include <array>
#include <cstdint>

#include "assistants/TSystem.h"

namespace veltrik {

struct TPostwizInputs {
    // Lengths in the program's length unit (metres at load, until the wizard shows them in the unit).
    float LeftCantileverLength = 3.0f;
    int32_t LeftCantileverNodes = 0;
    float SpanLength = 5.0f;
    int32_t SpanNodes = 1;
    float RightCantileverLength = 3.0f;
    int32_t RightCantileverNodes = 0;
    float LeftColumnHeight = 4.0f;
    int32_t LeftColumnNodes = 0;
    int32_t LeftSupportKind = 1; // 1 pinned, 0 free horizontally, 3 clamped
    float RightColumnHeight = 4.0f;
    int32_t RightColumnNodes = 0;
    int32_t RightSupportKind = 1;
    double LengthFactor = 1.0; // metres per unit, set by each generation
    // Slot 1 the beam, slot 2 the columns.
    std::array<TKvrQuer, 2> Sections;
};

// The member groups of the structure file.
enum TTwoPostMember : int32_t { tpBeam = 1, tpLeftColumn = 2, tpRightColumn = 3 };

TPostwizInputs& PostwizInputs();
void ResetPostwizInputs();

// Builds the frame of Inputs into a new System; a unit outside the table keeps the previous factor.
void GenerateTwoPostFrame(TPostwizInputs& Inputs, int32_t LengthUnit, TSystem& System);

} // namespace veltrik
