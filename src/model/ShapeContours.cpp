#include "model/ShapeContours.h"

#include <cmath>

namespace veltrik {

namespace {

// cos 45°, the corner points of code 13's quarter circles.
constexpr double PiOver4 = 0.78539816339745;
constexpr double Angle60 = 1.0471975511966;
constexpr double CornerStep = 0.6981317007977; // 2 pi / 9: four points span a corner's 120°
constexpr double CornerStart[3] = {-1.5707963267949, 0.5235987755983, 2.6179938779915};

void TeeContours(int Shape, const TShapeDimensionValues& D, TSectionParts& parts)
{
    const double tw = D[0], h = D[1], b = D[2], tf = D[3];
    const double out = (b - tw) / 2; // one flange outstand
    if (Shape == 2) {
        parts.AddPolygon(
            {{0, 0}, {0, h - tf}, {-out, h - tf}, {-out, h}, {b - out, h}, {b - out, h - tf}, {tw, h - tf}, {tw, 0}});
        return;
    }
    parts.AddPolygon({{0, 0}, {0, tf}, {out, tf}, {out, h}, {tw + out, h}, {tw + out, tf}, {b, tf}, {b, 0}});
}

// The web occupies y from D5 to D5 + D1.
void GeneralIContour(const TShapeDimensionValues& D, TSectionParts& parts)
{
    const double tw = D[0], h = D[1];
    const double D3 = D[2], D4 = D[3], D5 = D[4], D6 = D[5], D7 = D[6], D8 = D[7], D9 = D[8], D10 = D[9];
    parts.AddPolygon({{0, 0},
                      {0, D9},
                      {D5, D9},
                      {D5, h - D7},
                      {D5 - D3, h - D7},
                      {D5 - D3, h},
                      {D5 + tw + D4, h},
                      {D5 + tw + D4, h - D8},
                      {D5 + tw, h - D8},
                      {D5 + tw, D10},
                      {D5 + tw + D6, D10},
                      {D5 + tw + D6, 0}});
}

void ZedContour(const TShapeDimensionValues& D, TSectionParts& parts)
{
    const double tw = D[0], h = D[1];
    parts.AddPolygon(
        {{0, 0}, {0, h - D[3]}, {-D[2], h - D[3]}, {-D[2], h}, {tw, h}, {tw, D[5]}, {tw + D[4], D[5]}, {tw + D[4], 0}});
}

void SharpHollowRectangleContours(const TShapeDimensionValues& D, TSectionParts& parts)
{
    const double b = D[0], h = D[1], tv = D[2], th = D[3];
    parts.AddPolygon({{0, 0}, {0, h}, {b, h}, {b, 0}});
    parts.AddPolygon({{tv, th}, {b - tv, th}, {b - tv, h - th}, {tv, h - th}});
}

// Each corner as its two tangent points and the 45° point between them.
void HollowRectangleWithRadiiContours(const TShapeDimensionValues& D, TSectionParts& parts)
{
    const double b = D[0], h = D[1], th = D[2], tv = D[3], ri = D[4], ro = D[7];
    const double c = std::cos(PiOver4);
    parts.AddPolygon({{0, ro},
                      {0, h - ro},
                      {ro - c * ro, h - ro + c * ro},
                      {ro, h},
                      {b - ro, h},
                      {b - ro + c * ro, h - ro + c * ro},
                      {b, h - ro},
                      {b, ro},
                      {b - ro + c * ro, ro - c * ro},
                      {b - ro, 0},
                      {ro, 0},
                      {ro - c * ro, ro - c * ro}});
    parts.AddPolygon({{ri + tv, th},
                      {b - ri - tv, th},
                      {b - ri - tv + c * ri, ri + th - c * ri},
                      {b - tv, ri + th},
                      {b - tv, h - ri - th},
                      {b - ri - tv + c * ri, h - ri - th + c * ri},
                      {b - ri - tv, h - th},
                      {ri + tv, h - th},
                      {ri + tv - c * ri, h - ri - th + c * ri},
                      {tv, h - ri - th},
                      {tv, ri + th},
                      {ri + tv - c * ri, ri + th - c * ri}});
}

// Three rounded corners about centres C1 (right), C2 (top) and C3 (left), y = 0 on the axis of symmetry.
std::vector<std::pair<double, double>> TriangleCornerPoints(double D1, double R, double radius)
{
    const double L = D1 / 2 - R;
    const double centres[3][2] = {{L, R}, {0, 2 * std::sin(Angle60) * L + R}, {-L, R}};
    std::vector<std::pair<double, double>> points;
    for (int corner = 0; corner < 3; ++corner) {
        for (int k = 0; k < 4; ++k) {
            const double theta = CornerStart[corner] + k * CornerStep;
            points.emplace_back(centres[corner][0] + radius * std::cos(theta),
                                centres[corner][1] + radius * std::sin(theta));
        }
    }
    return points;
}

void TriangularTubeContours(const TShapeDimensionValues& D, TSectionParts& parts)
{
    const double D1 = D[0], t = D[1], r = D[2], R = r + t;
    // Built counter-clockwise: the outer outline is turned round, the hole is not.
    std::vector<std::pair<double, double>> outer = TriangleCornerPoints(D1, R, R);
    for (size_t i = 0; i < outer.size() / 2; ++i)
        std::swap(outer[i], outer[outer.size() - 1 - i]);
    parts.AddPolygon(outer);
    parts.AddPolygon(TriangleCornerPoints(D1, R, r));
}

} // namespace

TSectionParts ShapeContours(int Shape, const TShapeDimensionValues& D)
{
    TSectionParts parts;
    switch (Shape) {
    case 2:
    case 3:
        TeeContours(Shape, D, parts);
        break;
    case 5:
        GeneralIContour(D, parts);
        break;
    case 7:
        ZedContour(D, parts);
        break;
    case 9:
        SharpHollowRectangleContours(D, parts);
        break;
    case 10:
        parts.AddCircle(0, 0, D[0]);
        break;
    case 11:
        parts.AddCircle(0, 0, D[0]);
        parts.AddCircle(0, 0, D[0] - 2 * D[1]);
        break;
    case 13:
        HollowRectangleWithRadiiContours(D, parts);
        break;
    case 20:
        TriangularTubeContours(D, parts);
        break;
    default:
        break;
    }
    return parts;
}

} // namespace veltrik
