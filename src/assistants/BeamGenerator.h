#pragma once
// The continuous-beam assistant's inputs and generator: a straight level beam of 1 to 30 spans with an
// optional cantilever at each end, intermediate nodes per span and per cantilever, rollers at the start of
// every span and a pinned support at the end of the last; one section for the spans, one for the
// cantilevers.

#include <array>
#include <cstdint>

#include "assistants/TSystem.h"

namespace veltrik {

struct TBeamwizInputs {
    int32_t SpanCount = 3;
    int32_t SpanDivisions = 1;
    int32_t LeftCantileverDivisions = 0;
    int32_t RightCantileverDivisions = 0;
    bool EqualSpans = true;
    // Lengths in the program's length unit (the three values at load are metres until the wizard shows
    // them in the unit).
    float EqualSpanLength = 4.0f;
    std::array<float, 31> SpanLengths{}; // 1-based
    float LeftCantileverLength = 3.0f;
    float RightCantileverLength = 3.0f;
    uint8_t LeftSupportKind = 0;  // roller at the first and every intermediate support
    uint8_t RightSupportKind = 1; // pinned at the last
    double LengthFactor = 1.0;    // metres per unit, set by each generation
    // Slot 1: the spans' section; slot 2: the cantilevers'.
    std::array<TKvrQuer, 2> Sections;
};

constexpr int32_t kBeamMaxSpans = 30;

TBeamwizInputs& BeamwizInputs();
void ResetBeamwizInputs();

// Builds the beam of Inputs into a new System; LengthUnit (1 mm .. 5 ft) sets the length factor, any
// other unit keeps the previous one.
void GenerateStructure(TBeamwizInputs& Inputs, int32_t LengthUnit, TSystem& System);

} // namespace veltrik
