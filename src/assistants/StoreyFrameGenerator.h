#pragma once
// The multi-storey frame assistant's inputs and generator: a rectangular grid of beams and columns with
// rigid joints, 1 to 30 spans and 1 to 30 storeys of their own lengths and heights, intermediate nodes
// along the beams and the columns, and one support under every column line (one kind for the two outer
// lines, one for the inner ones). One section for the beams, one for the columns.

#include <array>
#include <cstdint>
#include <string>

#include "assistants/TSystem.h"

namespace veltrik {

constexpr int32_t kFrameMaxSpans = 30;
constexpr int32_t kFrameMaxStoreys = 30;

struct TRigidwizInputs {
    int32_t SpanCount = 3;
    int32_t StoreyCount = 2;
    int32_t BeamDivisions = 0;   // intermediate nodes inside every span of every beam
    int32_t ColumnDivisions = 0; // intermediate nodes inside every storey of every column
    // As typed, in the program's length unit; 1-based, storey 1 the ground storey. Values typed for rows
    // beyond the counts are kept, so that raising a count brings them back.
    std::array<double, kFrameMaxSpans + 1> SpanLengths{};
    std::array<double, kFrameMaxStoreys + 1> StoreyHeights{};
    uint8_t OuterSupportKind = 1; // under the first and the last column line
    uint8_t InnerSupportKind = 1;
    double LengthFactor = 1.0; // metres per unit
    // Slot 1: the beams' section; slot 2: the columns'.
    std::array<TKvrQuer, 2> Sections;
};

TRigidwizInputs& RigidwizInputs();
// The inputs of a freshly loaded plug-in: every span and storey 5 m.
void ResetRigidwizInputs();
// What a run with the program's length unit does first: the factor of the unit (any other unit keeps the
// previous one) and every span and storey 5 m expressed in that unit.
void SetRigidwizLengthUnit(TRigidwizInputs& Inputs, int32_t LengthUnit);

// Builds the frame of Inputs into a new System; LengthUnit sets the length factor as above.
void GenerateStructure(TRigidwizInputs& Inputs, int32_t LengthUnit, TSystem& System);

// A span or storey of (nearly) no length builds bars of no length and nodes on one another: the first
// such row, looked up with the factor of the last generation.
struct TFrameInputFault {
    enum TKind { None, Span, Storey } Kind = None;
    int32_t Row = 0;
    double Value = 0; // as typed
};
TFrameInputFault FirstFrameInputFault(const TRigidwizInputs& Inputs);

} // namespace veltrik
