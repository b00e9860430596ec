#pragma once
// The outlines of the section shapes whose values are integrated rather than written in closed form:
// codes 2, 3, 5, 7, 9, 10, 11, 13 and 20, in the dimensions' own coordinates (y to the right, z up).
// Outer outlines run clockwise, inner ones (holes) the other way; circles are given by centre and diameter.

#include "model/SectionCharacteristics.h"
#include "model/ShapeProperties.h"

namespace veltrik {

// The parts of the shape's outline; empty for a code without one.
TSectionParts ShapeContours(int Shape, const TShapeDimensionValues& D);

} // namespace veltrik
