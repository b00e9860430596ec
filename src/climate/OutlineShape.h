#pragma once
// Measures of the frame outline that the national wind generators use to choose their pressure rules:
// a shape code naming the outline (after merging collinear rows), its width, the slope of one row and the
// height of a run of sloped rows.

#include <cstdint>

#include "climate/OutlineTable.h"

namespace veltrik {

// The shape of OutlineTable, merged for the test and left exactly as it was: 12, 13, 14 one line (level,
// falling, rising to the right); 11, 21, 22, 23 two rows (up and down, ridge, valley, other); 31, 32, 33,
// 35 two walls and a roof (equal walls, right higher, left higher, other); 41, 42 two walls with a ridge
// or a valley, 34 and 35 a wall rising above a level roof on the left or the right; 51, 52 a level middle
// part below or above equal wall tops; 61, 62 three rising and three falling rows; 91 to 96 repeated
// spans between two vertical outer walls; 100 not recognised.
int32_t ClassifyFrameOutline();

// The horizontal extent of OutlineTable, at least 0.1; 199998 for an empty table.
double GetOutlineWidth();

// The slope of row Index of Table in degrees: +90 or -90 for a vertical row (by the direction of its
// height change), else the arc tangent of its rise over its run.
double GetOutlineEntryAngle(int32_t Index, const TOutlineTable& Table);

// The height difference over the run of sloped rows of Table that holds row Index; a vertical or leftward
// row gives its own height.
double GetSlopeRunHeight(const TOutlineTable& Table, int32_t Index);

} // namespace veltrik
