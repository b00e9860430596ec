#pragma once
// Centroid and shear centre of the section shapes from their dimensions (mm).

#include "model/SectionCharacteristics.h"
#include "model/ShapeProperties.h"

#include <optional>

namespace veltrik {

// Centroid of a shape, measured from the lower left of the shape as drawn (code 20: from its bottom, y = 0
// on its axis of symmetry). For codes 1, 4, 9, 10, 11, 13 and 20 First is the height (z) and Second the
// horizontal position (y); for the outline shapes 2, 3, 5, 6, 7 and 8 First is y and Second z. Other codes
// leave both unchanged. With Tapered, H is the height in force (the diameter for 10, 11 and 20; code 13
// interpolates its width towards D6 by H).
void ComputeCentroid(int Shape, const TShapeDimensionValues& Dims, bool Tapered, double H, double& First,
                     double& Second);
void ComputeCentroid(int Shape, const TShapeDimensions& Dims, bool Tapered, Real48 H, double& First, double& Second);

// Centroid (y, z) of the region a clockwise polygon of n points (indices 1..n) encloses; (0, 0) when its
// area is at most 1e-6, which includes a polygon running the other way.
void ContourCentroid(const Coordon& Contour, int32_t n, double& First, double& Second);

// A section's stored shear-centre offsets from its centroid (mm).
struct TStoredShearCentre {
    double Y = 0;
    double Z = 0;
};

// Shear centre relative to the centroid: P1 along y, P2 along z (mm). C1 and C2 are the centroid's y and
// z in the shape's own coordinates and H the section height. Without UseDimensions, a section's stored
// values are returned when it is given. Shapes other than T (2, 3), angle (6) and channel (8) give (0, 0).
void ComputeShearCentre(int Shape, const TShapeDimensionValues& Dims, bool UseDimensions, double H,
                        const std::optional<TStoredShearCentre>& Section, double C1, double C2, double& P1, double& P2);
void ComputeShearCentre(int Shape, const TShapeDimensions& Dims, bool UseDimensions, Real48 H,
                        const std::optional<TStoredShearCentre>& Section, double C1, double C2, double& P1, double& P2);

} // namespace veltrik
