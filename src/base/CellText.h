#pragma once
// Text of a table cell: drawn clipped to the cell on its filled background, centred vertically.

#include <cstdint>
#include <string>

#include "platform/Canvas.h"

namespace veltrik {

// Align 0: left, 1: right (both a quarter of the width of "Mi" from the side), 2: centred; any other value
// draws nothing.
void DrawCellText(ICanvas& canvas, const TRect& r, const std::string& text, uint8_t align);

} // namespace veltrik
