#pragma once
// The outer surface of a bar, the length of its section outline times its length: the painting surface of
// the quantity lists, in mm².

#include <cstdint>

#include "model/TFixedSectionRecord.h"

namespace veltrik {

// Outline length (mm) of the closed shapes by their dimensions; 0 for a shape without a closed form.
// Rolled shapes count their fillets as quarter circles, as the steel tables' painting surface does.
double SectionPerimeter(const TFixedSectionRecord& Section);
// Outline length (mm) of the outlines the flags choose: the bar's own polygon outline and the connected
// sections numbered Chosen1 or Chosen2 (their own parts not included), the edges where parts touch left out.
double OutlinePerimeter(int32_t Bar, bool WithChosenConnected, bool WithOwnOutline, int32_t Chosen1,
                        int32_t Chosen2);
// Bar length (m) × 1000 × outline length (mm): mm² of surface. 0 for a bar without a section, and with
// the arguments the quantity lists pass (false, false, 0, -1) also for polygon sections and the shapes
// without a closed outline.
double BarSurfaceArea(int32_t Bar, bool WithChosenConnected = false, bool WithOwnOutline = false,
                      int32_t Chosen1 = 0, int32_t Chosen2 = -1);

} // namespace veltrik
