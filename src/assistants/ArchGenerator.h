#pragma once
// The arch assistant's inputs and generator: a circular arch as a chain of straight bars whose nodes lie
// on the circle, from the start angle over the swept angle (counter-clockwise, clockwise when negative);
// one section for every bar, no supports, no member groups.

#include <cstdint>

#include "assistants/TSystem.h"

namespace veltrik {

struct TArchwizInputs {
    // Lengths and angles in the program's units (metres and degrees at load, until the wizard shows them
    // in the units).
    float ArcCentreX = 0;
    float ArcCentreY = 0;
    float ArcRadius = 10.0f;
    float ArcStartAngle = 0;
    float ArcEndAngle = 90.0f;
    int32_t ArcPieces = 5;
    double LengthFactor = 1.0; // metres per unit, set by each generation
    double AngleFactor = 1.0;  // degrees per unit, set by each generation
    TKvrQuer Section;
};

// The node table holds 16000 nodes: an arch of more pieces would not fit the program's structure.
constexpr int32_t kArchMaxPieces = 15999;
// Every bar of the arch belongs to no member.
constexpr int32_t kArchMemberGroup = -1;

TArchwizInputs& ArchwizInputs();
void ResetArchwizInputs();

// Builds the arch of Inputs into a new System (empty for no pieces); a unit outside the tables keeps the
// previous factor.
void GenerateArch(TArchwizInputs& Inputs, int32_t LengthUnit, int32_t AngleUnit, TSystem& System);

} // namespace veltrik
