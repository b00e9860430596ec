#pragma once
// Torsional section modulus W_T (mm³) of the section shapes: the shear stress under a torque T is T / W_T.

#include "model/ShapeProperties.h"

#include <optional>

namespace veltrik {

// W_T of a shape from the dimensions in force; none for a code without a formula (0, 12, 14-19).
std::optional<double> ShapeTorsionModulus(int Shape, const TShapeDimensionValues& D);

// At station K (1..11) of a bar whose height runs from HeightStart to HeightEnd when Tapered.
// Wt is left unchanged for a code without a formula.
void ComputeStationTorsionModulus(int Shape, const TShapeDimensions& Dims, bool Tapered, double HeightStart,
                                  double HeightEnd, int K, double& Wt);

// From a section record's shape and dimensions; with Substitute, H is the height in force, and W the
// width of a code-13 section whose start and end heights are equal.
void ComputeRecordTorsionModulus(int Shape, const TShapeDimensions& Dims, bool Substitute, double& Wt, double H,
                                 double W);

// The same for bar N of the bar table (its Tapered, TaperStart and TaperEnd and its embedded section record).
// A bar number outside the table leaves Wt unchanged.
void ComputeTorsionModulus(int N, int K, double& Wt);

} // namespace veltrik
