#pragma once
// Dimension lists for the shape tests: D1, D2, ... in order, the rest zero.

#include "model/ShapeProperties.h"

#include <initializer_list>

namespace veltrik::test {

inline TShapeDimensionValues Dims(std::initializer_list<double> values)
{
    TShapeDimensionValues d{};
    size_t i = 0;
    for (double v : values)
        d[i++] = v;
    return d;
}

// The same in the stored six-byte form.
inline TShapeDimensions Stored(std::initializer_list<double> values)
{
    TShapeDimensions d{};
    size_t i = 0;
    for (double v : values)
        d[i++] = DoubleToReal48(v);
    return d;
}

} // namespace veltrik::test
