// The triangle routines of the exchange section: single triangles against their closed forms, and rolled
// sections cut into triangles and summed as the exchange section sums them, against the section formulas.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>

#include "connections/exchange/TriangleGeometry.h"

namespace veltrik {
namespace {

const TYZPoint kO{0, 0};
const TYZPoint kB{10, 0};
const TYZPoint kH{0, 10};

TEST(TriangleGeometry, RightTriangleMatchesItsClosedForms)
{
    // Legs b = h = 10 along the axes: A = 50, I about the base b h^3 / 12, about the centroid b h^3 / 36,
    // product moment about the centroid -b^2 h^2 / 72, about the right-angle corner b^2 h^2 / 24.
    const TYZPoint orders[][3] = {{kO, kB, kH}, {kO, kH, kB}, {kB, kH, kO}, {kH, kB, kO}};
    for (const auto& t : orders) {
        TYZPoint c;
        TriangleCentroid(t[0], t[1], t[2], c);
        EXPECT_DOUBLE_EQ(c.y, 10.0 / 3);
        EXPECT_DOUBLE_EQ(TriangleArea(t[0].y, t[0].z, t[1].y, t[1].z, t[2].y, t[2].z), 50);
        EXPECT_NEAR(TriangleInertiaY(t[0], t[1], t[2], c, 0), 10 * 1000 / 12.0, 1e-9);
        EXPECT_NEAR(TriangleInertiaY(t[0], t[1], t[2], c, 10.0 / 3), 10 * 1000 / 36.0, 1e-9);
        EXPECT_NEAR(TriangleInertiaZ(t[0], t[1], t[2], c, 0), 10 * 1000 / 12.0, 1e-9);
        EXPECT_NEAR(TriangleProductInertia(t[0], t[1], t[2], c), -100.0 * 100 / 72, 1e-9);
        EXPECT_NEAR(TriangleProductInertia(t[0], t[1], t[2], kO), 100.0 * 100 / 24, 1e-9);
        EXPECT_NEAR(TriangleStaticMomentY(t[0], t[1], t[2], c, 0), 50 * 10.0 / 3, 1e-9);
        EXPECT_NEAR(TriangleStaticMomentZ(t[0], t[1], t[2], c, -2), 50 * (10.0 / 3 + 2), 1e-9);
    }
}

TEST(TriangleGeometry, ProductMomentOfAMirroredAndShiftedTriangleChangesSignOnly)
{
    // Mirrored about the z axis and moved into negative coordinates: +b^2 h^2 / 72 about its centroid.
    const TYZPoint a{-5, -20}, b{-15, -20}, c{-5, -10};
    TYZPoint centre;
    TriangleCentroid(a, b, c, centre);
    EXPECT_NEAR(TriangleProductInertia(a, b, c, centre), 100.0 * 100 / 72, 1e-9);
    EXPECT_NEAR(TriangleProductInertia(c, b, a, centre), 100.0 * 100 / 72, 1e-9);
    // A general triangle: the integral of (y - cy)(z - cz) is (A / 12) * sum(dy_i dz_i) with the vertex
    // offsets dy_i, dz_i from the centroid.
    const TYZPoint p{1, 2}, q{7, 3}, r{4, 9};
    TriangleCentroid(p, q, r, centre);
    const double area = TriangleArea(p, q, r);
    double sum = 0;
    for (const TYZPoint& v : {p, q, r})
        sum += (v.y - centre.y) * (v.z - centre.z);
    EXPECT_NEAR(TriangleProductInertia(p, q, r, centre), area / 12 * sum, 1e-9);
    // Its second moment about the centroid likewise (A / 12) * sum(dz_i^2), though no edge is horizontal.
    double szz = 0;
    for (const TYZPoint& v : {p, q, r})
        szz += (v.z - centre.z) * (v.z - centre.z);
    EXPECT_NEAR(TriangleInertiaY(p, q, r, centre, centre.z), area / 12 * szz, 1e-9);
}

TEST(TriangleGeometry, AbsoluteMomentsAndAreasAboutALine)
{
    double above = 0, below = 0;
    EXPECT_NEAR(TriangleAbsMomentY(kO, kB, kH, 5), 125, 1e-9);
    TriangleAreasAboutY(kO, kB, kH, 5, above, below);
    EXPECT_NEAR(above, 12.5, 1e-9);
    EXPECT_NEAR(below, 37.5, 1e-9);

    const TYZPoint top{10, 10};
    EXPECT_NEAR(TriangleAbsMomentY(kO, kB, top, 2), 104, 1e-9);
    TriangleAreasAboutY(kO, kB, top, 2, above, below);
    EXPECT_NEAR(above, 32, 1e-9);
    EXPECT_NEAR(below, 18, 1e-9);
    // About a vertical line the same with y and z exchanged: the mirrored triangle about y = 2.
    EXPECT_NEAR(TriangleAbsMomentZ({0, 0}, {0, 10}, {10, 10}, 2), 104, 1e-9);
    TriangleAreasAboutZ({0, 0}, {0, 10}, {10, 10}, 2, above, below);
    EXPECT_NEAR(above, 32, 1e-9);
    EXPECT_NEAR(below, 18, 1e-9);

    // Wholly within the band around the line: all of it counts above.
    TriangleAreasAboutY({0, 3}, {10, 3 + 4e-6}, {5, 3 - 4e-6}, 3, above, below);
    EXPECT_GT(above, 0);
    EXPECT_EQ(below, 0);
    // Wholly on one side.
    TriangleAreasAboutY(kO, kB, kH, -1, above, below);
    EXPECT_NEAR(above, 50, 1e-12);
    EXPECT_EQ(below, 0);
    TriangleAreasAboutY(kO, kB, kH, 11, above, below);
    EXPECT_EQ(above, 0);
    EXPECT_NEAR(below, 50, 1e-12);
}

TEST(TriangleGeometry, DirectionsTurnsAndDegenerateInput)
{
    EXPECT_DOUBLE_EQ(DirectionAngle({0, -1}), 4.71238898038469);
    EXPECT_DOUBLE_EQ(DirectionAngle({1, -1e-8}), 0);
    EXPECT_DOUBLE_EQ(DirectionAngle({0, 2}), M_PI / 2);
    EXPECT_NEAR(DirectionAngle({-1, -1}), 5 * M_PI / 4, 1e-12);
    EXPECT_NEAR(DirectionAngle({-1, 1}), 3 * M_PI / 4, 1e-12);
    EXPECT_NEAR(AngleBetween({1, 0}, {0, 1}, true), M_PI / 2, 1e-12);
    EXPECT_NEAR(AngleBetween({1, 0}, {0, 1}, false), 3 * M_PI / 2, 1e-12);
    EXPECT_FALSE(IsClockwiseOrDegenerate(kO, kB, kH)); // counter-clockwise
    EXPECT_TRUE(IsClockwiseOrDegenerate(kO, kH, kB));
    EXPECT_TRUE(IsClockwiseOrDegenerate(kO, kO, kB));

    // A zero vector and a degenerate triangle give 0, never a division by zero.
    EXPECT_EQ(DirectionAngle({0, 0}), 0);
    EXPECT_EQ(AngleBetween({0, 0}, {1, 0}, true), 0);
    const TYZPoint line[3] = {{0, 0}, {5, 5}, {10, 10}};
    TYZPoint c;
    TriangleCentroid(line[0], line[1], line[2], c);
    EXPECT_EQ(TriangleArea(line[0], line[1], line[2]), 0);
    EXPECT_EQ(TriangleInertiaY(line[0], line[1], line[2], c, 0), 0);
    EXPECT_NEAR(TriangleProductInertia(line[0], line[1], line[2], c), 0, 1e-9);
    TYZPoint q{7, 7};
    QuadrilateralCentroid(q, kO, kO, kO, kO);
    EXPECT_EQ(q.y, 0);
    EXPECT_EQ(q.z, 0);
}

// Rectangles (y0, z0)-(y1, z1), each cut into two triangles along a diagonal.
TListTriangle Rectangles(std::initializer_list<std::array<double, 4>> rects)
{
    TListTriangle list;
    for (const auto& r : rects) {
        list.push_back({{r[0], r[1]}, {r[2], r[1]}, {r[2], r[3]}});
        list.push_back({{r[0], r[1]}, {r[2], r[3]}, {r[0], r[3]}});
    }
    return list;
}

struct TSums {
    double A = 0, ys = 0, zs = 0, Iy = 0, Iz = 0, Iyz = 0;
};

// As the exchange section sums its triangles: area and centroid, then the moments about the centroid.
TSums SumTriangles(const TListTriangle& list)
{
    TSums s;
    for (const TTriangle& t : list) {
        TYZPoint c;
        TriangleCentroid(t.P1, t.P2, t.P3, c);
        const double a = TriangleArea(t.P1, t.P2, t.P3);
        s.A += a;
        s.ys += a * c.y;
        s.zs += a * c.z;
    }
    s.ys /= s.A;
    s.zs /= s.A;
    for (const TTriangle& t : list) {
        TYZPoint c;
        TriangleCentroid(t.P1, t.P2, t.P3, c);
        const double a = TriangleArea(t.P1, t.P2, t.P3);
        s.Iy += TriangleInertiaY(t.P1, t.P2, t.P3, c, s.zs);
        s.Iz += TriangleInertiaZ(t.P1, t.P2, t.P3, c, s.ys);
        s.Iyz += TriangleProductInertia(t.P1, t.P2, t.P3, c) + a * (c.y - s.ys) * (c.z - s.zs);
    }
    return s;
}

// The horizontal line that halves the area, by bisection as the exchange section finds it.
double PlasticAxisY(const TListTriangle& list, double low, double high)
{
    while (high - low > 1e-9) {
        const double mid = (low + high) / 2;
        double above = 0, below = 0;
        for (const TTriangle& t : list) {
            double a = 0, b = 0;
            TriangleAreasAboutY(t.P1, t.P2, t.P3, mid, a, b);
            above += a;
            below += b;
        }
        (above > below ? low : high) = mid;
    }
    return (low + high) / 2;
}

TEST(TriangleGeometry, IOutlineWithoutFilletsSumsToTheSectionFormulas)
{
    // 150 x 300, web 7.1, flanges 10.7, no root fillets; bottom left corner at the origin.
    const double b = 150, h = 300, tw = 7.1, tf = 10.7;
    const TListTriangle list = Rectangles({{0, 0, b, tf},
                                           {(b - tw) / 2, tf, (b + tw) / 2, h - tf},
                                           {0, h - tf, b, h}});
    const TSums s = SumTriangles(list);
    // Closed forms: A = 2 b tf + (h - 2 tf) tw; Iy = (b h^3 - (b - tw)(h - 2 tf)^3) / 12;
    // Iz = 2 tf b^3 / 12 + (h - 2 tf) tw^3 / 12; Wpl,y = b tf (h - tf) + tw (h - 2 tf)^2 / 4;
    // Wpl,z = tf b^2 / 2 + (h - 2 tf) tw^2 / 4.
    EXPECT_NEAR(s.A, 5188.06, 1e-9);
    EXPECT_NEAR(s.ys, 75, 1e-9);
    EXPECT_NEAR(s.zs, 150, 1e-9);
    EXPECT_NEAR(s.Iy / 1e4, 7998.99, 0.01); // cm4
    EXPECT_NEAR(s.Iy, (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12, 1e-4);
    EXPECT_NEAR(s.Iz / 1e4, 602.71, 0.01);
    EXPECT_NEAR(s.Iyz, 0, 1e-6);

    double wply = 0, wplz = 0;
    for (const TTriangle& t : list) {
        wply += TriangleAbsMomentY(t.P1, t.P2, t.P3, s.zs);
        wplz += TriangleAbsMomentZ(t.P1, t.P2, t.P3, s.ys);
    }
    EXPECT_NEAR(wply / 1e3, 602.10, 0.01); // cm3
    EXPECT_NEAR(wply, b * tf * (h - tf) + tw * (h - 2 * tf) * (h - 2 * tf) / 4, 1e-6);
    EXPECT_NEAR(wplz / 1e3, 123.89, 0.01);
    EXPECT_NEAR(wplz, tf * b * b / 2 + (h - 2 * tf) * tw * tw / 4, 1e-6);
}

TEST(TriangleGeometry, TeeOutlineHasItsPlasticAxisWhereTheAreaIsHalved)
{
    // The top flange 150 x 10.7 on a web 7.1 x 289.3: half the area 1829.515 mm2 lies in the web below
    // z = 1829.515 / 7.1 = 257.678 mm.
    const double b = 150, h = 300, tw = 7.1, tf = 10.7;
    const TListTriangle list = Rectangles({{(b - tw) / 2, 0, (b + tw) / 2, h - tf}, {0, h - tf, b, h}});
    const double area = b * tf + tw * (h - tf);
    const double zpl = area / 2 / tw;
    EXPECT_NEAR(zpl, 257.678, 1e-3);
    const double axis = PlasticAxisY(list, 0, h);
    EXPECT_NEAR(axis, zpl, 1e-6);

    double wply = 0;
    for (const TTriangle& t : list)
        wply += TriangleAbsMomentY(t.P1, t.P2, t.P3, axis);
    const double above = h - tf - zpl;
    const double expected = b * tf * (h - tf / 2 - zpl) + tw * above * above / 2 + tw * zpl * zpl / 2;
    EXPECT_NEAR(wply, expected, 1e-3);

    // The centroid and Iy of the tee by the parallel-axis rule.
    const TSums s = SumTriangles(list);
    const double af = b * tf, aw = tw * (h - tf);
    const double zs = (af * (h - tf / 2) + aw * (h - tf) / 2) / area;
    EXPECT_NEAR(s.zs, zs, 1e-9);
    const double iy = b * tf * tf * tf / 12 + af * std::pow(h - tf / 2 - zs, 2) + tw * std::pow(h - tf, 3) / 12
                      + aw * std::pow((h - tf) / 2 - zs, 2);
    EXPECT_NEAR(s.Iy, iy, 1e-4);
}

} // namespace
} // namespace veltrik
