#include "model/ShapeCentroid.h"

#include "model/ShapeContours.h"

#include <cmath>
#include <utility>
#include <vector>

namespace veltrik {

namespace {

using TPoints = std::vector<std::pair<double, double>>;

// The outlines of the centroid, each placed with its leftmost point at y = 0; fillets and toe radii are
// left out.
TPoints CentroidOutline(int Shape, const TShapeDimensionValues& D)
{
    switch (Shape) {
    case 2: {
        const double tw = D[0], h = D[1], b = D[2], tf = D[3], out = (b - tw) / 2;
        return {{out, 0}, {out, h - tf}, {0, h - tf}, {0, h}, {b, h}, {b, h - tf}, {out + tw, h - tf}, {out + tw, 0}};
    }
    case 3: {
        const double tw = D[0], h = D[1], b = D[2], tf = D[3], out = (b - tw) / 2;
        return {{0, 0}, {0, tf}, {out, tf}, {out, h}, {tw + out, h}, {tw + out, tf}, {b, tf}, {b, 0}};
    }
    case 5: {
        const TSectionParts parts = ShapeContours(5, D);
        const double shift = D[4] < D[2] ? D[2] - D[4] : 0.0; // a wider top-left outstand
        TPoints points;
        for (int32_t i = 1; i <= parts.PointCounts[0]; ++i)
            points.emplace_back(parts.Parts[0].Y[i] + shift, parts.Parts[0].Z[i]);
        return points;
    }
    case 6: {
        const double b = D[0], h = D[1], t = D[2];
        return {{0, 0}, {0, h}, {t, h}, {t, t}, {b, t}, {b, 0}};
    }
    case 7: {
        const double tw = D[0], h = D[1];
        return {{D[2], 0},         {D[2], h - D[3]},         {0, h - D[3]},        {0, h}, {D[2] + tw, h},
                {D[2] + tw, D[5]}, {D[2] + D[4] + tw, D[5]}, {D[2] + D[4] + tw, 0}};
    }
    case 8: {
        const double b = D[0], h = D[1], tw = D[2], tf = D[3];
        return {{0, 0}, {0, h}, {b, h}, {b, h - tf}, {tw, h - tf}, {tw, tf}, {b, tf}, {b, 0}};
    }
    default:
        return {};
    }
}

} // namespace

void ContourCentroid(const Coordon& Contour, int32_t n, double& First, double& Second)
{
    double A = 0, Sy = 0, Sz = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t next = i == n ? 1 : i + 1;
        const double y = Contour.Y[i], z = Contour.Z[i];
        const double dy = Contour.Y[next] - y, dz = Contour.Z[next] - z;
        A += dy * z + dy * dz / 2;
        Sy += (y + dy / 2) * dy * z + (y + 2 * dy / 3) * dy * dz / 2;
        Sz += dy * z * z / 2 + (z + dz / 3) * dy * dz / 2;
    }
    if (A > 1e-6) {
        First = Sy / A;
        Second = Sz / A;
        return;
    }
    First = 0;
    Second = 0;
}

void ComputeCentroid(int Shape, const TShapeDimensionValues& Dims, bool Tapered, double H, double& First,
                     double& Second)
{
    const TShapeDimensionValues D = Tapered ? DimensionsAtHeight(Shape, Dims, H, 0.0) : Dims;
    switch (Shape) {
    case 1:
    case 4:
    case 9:
    case 13:
        First = D[1] / 2;
        Second = D[0] / 2;
        return;
    case 10:
    case 11:
        First = D[0] / 2;
        Second = D[0] / 2;
        return;
    case 20: {
        // Invalid geometry is not refused here: the outline is integrated as it stands.
        const TSectionCharacteristics c = CalculCaracteristiques(ShapeContours(20, D));
        First = c.Extra.CentroidZ;
        Second = 0;
        return;
    }
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8: {
        TSectionParts outline;
        outline.AddPolygon(CentroidOutline(Shape, D));
        ContourCentroid(outline.Parts[0], outline.PointCounts[0], First, Second);
        return;
    }
    default:
        return;
    }
}

void ComputeCentroid(int Shape, const TShapeDimensions& Dims, bool Tapered, Real48 H, double& First, double& Second)
{
    ComputeCentroid(Shape, DimensionValues(Dims), Tapered, Real48ToDouble(H), First, Second);
}

void ComputeShearCentre(int Shape, const TShapeDimensionValues& D, bool UseDimensions, double H,
                        const std::optional<TStoredShearCentre>& Section, double C1, double C2, double& P1, double& P2)
{
    P1 = 0;
    P2 = 0;
    if (!UseDimensions && Section) {
        P1 = Section->Y;
        P2 = Section->Z;
        return;
    }
    switch (Shape) {
    case 2: // the flange's middle plane, flange on top
        P2 = H - C2 - D[3] / 2;
        return;
    case 3: // flange at the bottom
        P2 = D[3] / 2 - C2;
        return;
    case 6: // where the legs' middle planes cross
        P1 = D[2] / 2 - C1;
        P2 = D[2] / 2 - C2;
        return;
    case 8:
        // Behind the web by e = 3 b² tf / (6 b tf + h tw), from the web's middle plane.
        if (D[0] * D[3] > 1e-6) {
            const double e = D[0] / (2 * (1 + H * D[2] / (6 * D[0] * D[3])));
            P1 = D[2] / 2 - C1 - e;
        }
        return;
    default:
        return;
    }
}

void ComputeShearCentre(int Shape, const TShapeDimensions& Dims, bool UseDimensions, Real48 H,
                        const std::optional<TStoredShearCentre>& Section, double C1, double C2, double& P1, double& P2)
{
    ComputeShearCentre(Shape, DimensionValues(Dims), UseDimensions, Real48ToDouble(H), Section, C1, C2, P1, P2);
}

} // namespace veltrik
