#include "model/ShapeProperties.h"

#include "model/ShapeTestDimensions.h"

#include "OutlineIntegration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

namespace veltrik {
namespace {

using test::Dims;
using test::Stored;

constexpr double Pi = std::numbers::pi;

TShapeProperties Compute(int shape, std::initializer_list<double> values)
{
    return ComputeShapeProperties(shape, Dims(values), false, 0.0, 1);
}

// An expected value and the relative tolerance it is known to (a table's rounding, or a formula's).
struct TExpect {
    const char* Name;
    double TShapeProperties::*Field;
    double Value;
    double Rel;
};

void Check(const TShapeProperties& p, std::initializer_list<TExpect> expects)
{
    for (const TExpect& e : expects)
        EXPECT_NEAR(p.*e.Field, e.Value, std::fabs(e.Value) * e.Rel) << e.Name;
}

using P = TShapeProperties;

// Start values that a zeroing branch must overwrite.
P AllOnes()
{
    TShapePropertyArray ones;
    ones.fill(1);
    return FromArray(ones);
}

// Published tables (EN 10365, EN 10056-1, EN 10210-2) give four significant figures at best; their areas
// and moduli are rounded, hence the tolerances.
TEST(ShapeProperties, RolledSectionsAgainstPublishedTables)
{
    {
        SCOPED_TRACE("IPE 300: b 150, h 300, tw 7.1, tf 10.7, r 15");
        const P p = Compute(4, {150, 300, 7.1, 10.7, 15});
        Check(p, {{"A 53.81 cm2", &P::A, 5381, 5e-4},
                  {"Iy 8356 cm4", &P::Iy, 8356e4, 5e-4},
                  {"Wel,y 557.1 cm3", &P::Wy, 557.1e3, 5e-4},
                  {"Wpl,y 628.4 cm3", &P::WplY, 628.4e3, 5e-4},
                  {"iy 12.46 cm", &P::iiY, 124.6, 5e-4},
                  {"Avz 25.68 cm2", &P::AVZ, 2568, 5e-4},
                  {"Iz 603.8 cm4", &P::Iz, 603.8e4, 5e-4},
                  {"Wel,z 80.50 cm3", &P::Wz, 80.50e3, 5e-4},
                  {"Wpl,z 125.2 cm3", &P::WplZ, 125.2e3, 5e-4},
                  {"iz 3.35 cm", &P::iiZ, 33.5, 2e-3},
                  {"It 20.12 cm4", &P::IT, 20.12e4, 5e-4},
                  {"Iw 125.9e3 cm6", &P::IW, 125.9e9, 5e-4}});
        EXPECT_EQ(p.IU, 0);
        EXPECT_EQ(p.IV, 0);
    }
    {
        SCOPED_TRACE("L 100 x 100 x 10: r1 12, r2 6");
        const P p = Compute(6, {100, 100, 10, 12, 6});
        Check(p, {{"A 19.2 cm2", &P::A, 1920, 3e-3},
                  {"Iy 177 cm4", &P::Iy, 176.7e4, 2e-3},
                  {"Iz 177 cm4", &P::Iz, 176.7e4, 2e-3},
                  {"Wel 24.6 cm3", &P::Wy, 24.62e3, 2e-3},
                  {"iy 3.04 cm", &P::iiY, 30.4, 2e-3},
                  {"Iu 280.7 cm4", &P::IU, 280.7e4, 2e-3},
                  {"iu 3.83 cm", &P::iiU, 38.3, 2e-3},
                  {"Iv 72.9 cm4", &P::IV, 72.9e4, 5e-3},
                  {"iv 1.95 cm", &P::iiV, 19.5, 3e-3}});
        // The plastic moduli are the elastic ones (the test below).
        EXPECT_EQ(p.WplY, p.Wy);
        EXPECT_EQ(p.WplZ, p.Wz);
        // Thin-walled legs: (b + h - t) t³ / 3
        EXPECT_NEAR(p.IT, (100.0 + 100 - 10) * 1000 / 3, 1e-6);
    }
    {
        SCOPED_TRACE("UPE 200: b 80, h 200, tw 6, tf 11, r 13");
        const P p = Compute(8, {80, 200, 6, 11, 13});
        Check(p, {{"A 29.0 cm2", &P::A, 2900, 2e-3},
                  {"Iy 1910 cm4", &P::Iy, 1910e4, 2e-3},
                  {"Wel,y 191 cm3", &P::Wy, 191e3, 3e-3},
                  {"Wpl,y 2 Sy = 220 cm3", &P::WplY, 220e3, 3e-3},
                  {"iy 8.11 cm", &P::iiY, 81.1, 2e-3},
                  {"Iz 187 cm4", &P::Iz, 187e4, 3e-3},
                  {"Wel,z 34.5 cm3", &P::Wz, 34.5e3, 3e-3},
                  {"iz 2.54 cm", &P::iiZ, 25.4, 3e-3}});
    }
    {
        SCOPED_TRACE("CHS 168.3 x 8");
        const P p = Compute(11, {168.3, 8});
        Check(p, {{"A 40.3 cm2", &P::A, 40.3e2, 2e-3},
                  {"I 1297 cm4", &P::Iy, 1297e4, 5e-4},
                  {"I 1297 cm4", &P::Iz, 1297e4, 5e-4},
                  {"Wel 154 cm3", &P::Wy, 154e3, 3e-3},
                  {"Wpl 206 cm3", &P::WplY, 206e3, 3e-3},
                  {"i 5.67 cm", &P::iiY, 56.7, 2e-3},
                  {"It 2595 cm4", &P::IT, 2595e4, 5e-4}});
    }
}

// An angle takes its elastic moduli as its plastic ones (sharp corners by hand, long leg h vertical, mm).
// L 100x100x10 as a 10 x 100 leg and a 90 x 10 leg: A = 1900, centroid (1000 x 50 + 900 x 5) / 1900 = 28.684
// above the underside; Iy = 10 x 100^3 / 12 + 1000 x 21.316^2 + 90 x 10^3 / 12 + 900 x 23.684^2 = 1.80004e6;
// Wy = Iy / (100 - 28.684) = 25240 mm3 (the plastic axis halving the area would give 45475), the same about z.
// L 100x50x10: A = 1400, centroid 37.143 up and 12.143 across; Iy = 1.41524e6, Wy = Iy / 62.857 = 22515;
// Iz = 10 x 50^3 / 12 + 500 x 12.857^2 + 90 x 10^3 / 12 + 900 x 7.143^2 = 240238, Wz = Iz / 37.857 = 6346.
TEST(ShapeProperties, AnAngleTakesItsElasticModuliAsItsPlasticOnes)
{
    struct Case {
        const char* Name;
        double b, h, t;
        double Wy, Wz;
    };
    const Case cases[] = {{"L 100x100x10", 100, 100, 10, 25240, 25240}, {"L 100x50x10", 50, 100, 10, 22515, 6346}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TShapeProperties p = ComputeShapeProperties(6, TShapeDimensionValues{c.b, c.h, c.t, 0, 0}, false, 0, 1);
        EXPECT_NEAR(p.Wy, c.Wy, 1e-4 * c.Wy);
        EXPECT_NEAR(p.Wz, c.Wz, 1e-4 * c.Wz);
        EXPECT_EQ(p.WplY, p.Wy);
        EXPECT_EQ(p.WplZ, p.Wz);
    }
}

TEST(ShapeProperties, ShearAreasFollowEn1993)
{
    // EN 1993-1-1 6.2.6(3), written out from the dimensions and the tables' areas.
    const P ipe = Compute(4, {150, 300, 7.1, 10.7, 15});
    EXPECT_NEAR(ipe.AVZ, 5381 - 2 * 150 * 10.7 + (7.1 + 2 * 15) * 10.7, 3.0) << "(a) rolled I: A - 2btf + (tw+2r)tf";
    const P upe = Compute(8, {80, 200, 6, 11, 13});
    EXPECT_NEAR(upe.AVZ, 2900 - 2 * 80 * 11 + (6 + 13) * 11.0, 3.0) << "(b) rolled channel: A - 2btf + (tw+r)tf";
    const P chs = Compute(11, {168.3, 8});
    const double A = Pi * (168.3 * 168.3 - 152.3 * 152.3) / 4;
    EXPECT_NEAR(chs.AVZ, 2 * A / Pi, 1e-6) << "(g) tube: 2A/pi";
    EXPECT_NEAR(chs.AVY, 2 * A / Pi, 1e-6);
    const P bar = Compute(1, {100, 200});
    EXPECT_EQ(bar.AVZ, bar.A) << "(h) solid bar: A";
    EXPECT_EQ(bar.AVY, bar.A);
}

TEST(ShapeProperties, SolidRectangleAndRoundBar)
{
    const P r = Compute(1, {100, 200});
    Check(r, {{"A", &P::A, 20000, 1e-15},
              {"Iy", &P::Iy, 66666666.666666667, 1e-15},
              {"Wy", &P::Wy, 666666.66666666667, 1e-15},
              {"Wpl,y", &P::WplY, 1e6, 1e-15},
              {"iy = h/sqrt(12)", &P::iiY, 200 / std::sqrt(12.0), 1e-14},
              {"Iz", &P::Iz, 16666666.666666667, 1e-15},
              {"Wpl,z", &P::WplZ, 5e5, 1e-15},
              // Saint-Venant: beta = 0.229 for h/b = 2 (Timoshenko & Goodier, table 10.1)
              {"It", &P::IT, 0.229 * 200 * 1e6, 2e-3}});
    EXPECT_EQ(r.IW, 0);
    EXPECT_EQ(Compute(1, {1e-6, 200}).IT, 0) << "a vanishing side has no torsion constant";

    // A square: beta = 0.141 (Timoshenko & Goodier)
    EXPECT_NEAR(Compute(1, {50, 50}).IT, 0.1406 * std::pow(50.0, 4), 0.002 * 0.1406 * std::pow(50.0, 4));

    const P bar = Compute(10, {20});
    EXPECT_NEAR(bar.IT, Pi * 160000 / 32, 1e-6 * 160000) << "polar moment pi d^4 / 32";
    EXPECT_NEAR(bar.Iy + bar.Iz, Pi * 160000 / 32, 1e-9 * 160000) << "the outline's Iy + Iz is the polar moment";
    EXPECT_NEAR(bar.A, Pi * 100, 1e-9);
    EXPECT_NEAR(bar.WplY, 8000.0 / 6, 1e-9) << "d^3 / 6";
}

TEST(ShapeProperties, OutlineShapesAgainstHandCalculations)
{
    {
        SCOPED_TRACE("T, flange 100 x 20 on top, web 10, h 100");
        const P p = Compute(2, {10, 100, 100, 20});
        const double zc = (2000 * 90 + 800 * 40) / 2800.0;
        const double Iy =
            100.0 * 8000 / 12 + 2000 * (90 - zc) * (90 - zc) + 10 * 512000 / 12.0 + 800 * (zc - 40) * (zc - 40);
        Check(p, {{"A", &P::A, 2800, 1e-13},
                  {"Iy", &P::Iy, Iy, 1e-13},
                  {"Wy (bottom fibre)", &P::Wy, Iy / zc, 1e-13},
                  {"Iz", &P::Iz, 20 * 1e6 / 12.0 + 80 * 1000 / 12.0, 1e-13},
                  {"Avz = 0.9 (A - b tf)", &P::AVZ, 0.9 * 800, 1e-13},
                  {"It = sum b t^3 / 3", &P::IT, 80 * 1000 / 3.0 + 100 * 8000 / 3.0, 1e-13}});
        // The flange at the bottom is the mirror image: the same values.
        const P q = Compute(3, {10, 100, 100, 20});
        for (const TExpect& e : {TExpect{"A", &P::A, 0, 0},
                                 {"Iy", &P::Iy, 0, 0},
                                 {"Wy", &P::Wy, 0, 0},
                                 {"WplY", &P::WplY, 0, 0},
                                 {"Iz", &P::Iz, 0, 0},
                                 {"WplZ", &P::WplZ, 0, 0}})
            EXPECT_NEAR(q.*e.Field, p.*e.Field, 1e-9 * std::fabs(p.*e.Field)) << e.Name;
    }
    {
        SCOPED_TRACE("general I as a welded I: web 10 x 300, four outstands 70 x 12");
        const P p = Compute(5, {10, 300, 70, 70, 70, 70, 12, 12, 12, 12});
        Check(p, {{"A", &P::A, 2 * 150 * 12 + 10 * 276, 1e-13},
                  {"Iy", &P::Iy, (150 * 27e6 - 140 * std::pow(276.0, 3)) / 12, 1e-13},
                  {"Wpl,y", &P::WplY, 150 * 12 * 288 + 10 * 276.0 * 276 / 4, 1e-13},
                  {"Iz", &P::Iz, (2 * 12 * std::pow(150.0, 3) + 276 * 1000) / 12, 1e-13},
                  {"Avz = web", &P::AVZ, 3000, 1e-15},
                  {"Avy = flanges", &P::AVY, 3600, 1e-15},
                  {"It", &P::IT, 1000 * 300 / 3.0 + 4 * 1728 * 70 / 3.0, 1e-13}});
    }
    {
        SCOPED_TRACE("Z: web 10 x 200, flanges 60 x 10");
        const P p = Compute(7, {10, 200, 60, 10, 60, 10});
        Check(p, {{"A", &P::A, 3200, 1e-13},
                  {"Iy", &P::Iy, 10 * 8e6 / 12 + 2 * (60 * 1000 / 12.0 + 600 * 95 * 95), 1e-13},
                  {"Iz", &P::Iz, 200 * 1000 / 12.0 + 2 * (10 * 216000 / 12.0 + 600 * 35 * 35), 1e-13},
                  {"Avz = web over the depth, 10 x 200", &P::AVZ, 2000, 1e-15},
                  {"Avy = flanges over the width, 2 x 70 x 10", &P::AVY, 1400, 1e-15}});
    }
    {
        SCOPED_TRACE("RHS 100 x 200 x 10, sharp corners");
        const P p = Compute(9, {100, 200, 10, 10});
        Check(p, {{"A", &P::A, 5600, 1e-13},
                  {"Iy", &P::Iy, (100 * 8e6 - 80 * std::pow(180.0, 3)) / 12, 1e-13},
                  {"Wpl,y", &P::WplY, (100 * 40000 - 80 * 32400) / 4.0, 1e-13},
                  {"Avz = webs", &P::AVZ, 4000, 1e-15},
                  {"Avy = flanges", &P::AVY, 2000, 1e-15}});
    }
}

// The outline values of a shape against an independent integration of its outline, to a relative tolerance.
void CheckOutline(const P& p, const test::TOutlineProperties& o, double rel)
{
    Check(p, {{"A", &P::A, o.A, rel},
              {"Iy", &P::Iy, o.Iy, rel},
              {"Wy", &P::Wy, o.Wy, rel},
              {"WplY", &P::WplY, o.WplY, rel},
              {"iiY", &P::iiY, std::sqrt(o.Iy / o.A), rel},
              {"Iz", &P::Iz, o.Iz, rel},
              {"Wz", &P::Wz, o.Wz, rel},
              {"WplZ", &P::WplZ, o.WplZ, rel},
              {"iiZ", &P::iiZ, std::sqrt(o.Iz / o.A), rel}});
}

// Shapes made of flat plates, unequal everywhere so that a swapped dimension or a misplaced plate shows: every
// outline value against the integration of the rectangles, and the thin-walled torsion constant sum b t³/3.
TEST(ShapeProperties, PlateShapesAgainstTheirIntegratedOutline)
{
    {
        SCOPED_TRACE("T, flange on top: web 12, h 250, flange 180 x 16");
        const double tw = 12, h = 250, b = 180, tf = 16;
        const P p = Compute(2, {tw, h, b, tf});
        CheckOutline(p, test::Integrate(test::Blocks({{0, tw, 0, h - tf}, {-(b - tw) / 2, (b + tw) / 2, h - tf, h}})),
                     1e-9);
        EXPECT_NEAR(p.IT, (h - tf) * tw * tw * tw / 3 + b * tf * tf * tf / 3, 1e-9 * p.IT);
        EXPECT_NEAR(p.AVZ, 0.9 * (h - tf) * tw, 1e-9);
        EXPECT_NEAR(p.AVY, p.A, 1e-9);
        EXPECT_EQ(p.IW, 0);
        SCOPED_TRACE("T, flange at the bottom");
        CheckOutline(Compute(3, {tw, h, b, tf}),
                     test::Integrate(test::Blocks({{(b - tw) / 2, (b + tw) / 2, tf, h}, {0, b, 0, tf}})), 1e-9);
    }
    {
        // Web faces at y = D5 and D5 + D1; top outstands D3 (left) and D4 (right), D7 and D8 thick; bottom ones
        // D5 and D6, D9 and D10 thick.
        SCOPED_TRACE("general I, four different outstands");
        const double D1 = 10, D2 = 400, D3 = 80, D4 = 60, D5 = 120, D6 = 100, D7 = 14, D8 = 20, D9 = 18, D10 = 12;
        const P p = Compute(5, {D1, D2, D3, D4, D5, D6, D7, D8, D9, D10});
        CheckOutline(p,
                     test::Integrate(test::Blocks({{D5, D5 + D1, 0, D2},
                                                   {D5 - D3, D5, D2 - D7, D2},
                                                   {D5 + D1, D5 + D1 + D4, D2 - D8, D2},
                                                   {0, D5, 0, D9},
                                                   {D5 + D1, D5 + D1 + D6, 0, D10}})),
                     1e-9);
        // The five plates, each min³ max / 3: the web over the full height, the outstands beside it.
        const double it = D1 * D1 * D1 * D2 / 3 + D7 * D7 * D7 * D3 / 3 + D8 * D8 * D8 * D4 / 3 +
                          D9 * D9 * D9 * D5 / 3 + D10 * D10 * D10 * D6 / 3;
        EXPECT_NEAR(p.IT, it, 1e-9 * it);
        // Shear along z: the web over the full height. Along y: each flange by the larger of its outstands'
        // strips (over the web) and the full width at the thinner thickness: top max(20 x 70, 14 x 90, 150 x 14)
        // = 2100, bottom max(12 x 110, 18 x 130, 230 x 12) = 2760.
        EXPECT_NEAR(p.AVZ, 4000, 1e-9);
        EXPECT_NEAR(p.AVY, 2100 + 2760, 1e-9);
        EXPECT_EQ(p.IW, 0);
    }
    {
        SCOPED_TRACE("Z, web 8 x 220, top outstand 70 x 12, bottom outstand 90 x 10");
        const double D1 = 8, h = 220, D3 = 70, D4 = 12, D5 = 90, D6 = 10;
        const P p = Compute(7, {D1, h, D3, D4, D5, D6});
        CheckOutline(p, test::Integrate(test::Blocks({{0, D1, 0, h}, {-D3, 0, h - D4, h}, {D1, D1 + D5, 0, D6}})),
                     1e-9);
        const double it = (h - D4 - D6) * D1 * D1 * D1 / 3 + (D1 + D5) * D6 * D6 * D6 / 3 + (D1 + D3) * D4 * D4 * D4 / 3;
        EXPECT_NEAR(p.IT, it, 1e-9 * it);
        // EN 1993-1-1 6.2.6(3) by the plates: the web 8 x 220 = 1760 along z; the flanges with the web's
        // thickness, 78 x 12 + 98 x 10 = 1916, along y (not the whole area, 3556).
        EXPECT_NEAR(p.AVZ, 1760, 1e-9);
        EXPECT_NEAR(p.AVY, 1916, 1e-9);
    }
    {
        // Thin-walled Z of equal flanges b and thickness t, flange centre lines hm apart (Vlasov; e.g.
        // Galambos, "Structural members and frames"): Iw = t b³ hm² / 12 (b + 2 hm) / (2 b + hm). The flange
        // width is counted over the web's full thickness here (b = D1 + outstand).
        SCOPED_TRACE("Z warping constant");
        const double t = 6, h = 206, outstand = 64, b = t + outstand, hm = h - t;
        const P p = Compute(7, {t, h, outstand, t, outstand, t});
        const double iw = t * b * b * b * hm * hm / 12 * (b + 2 * hm) / (2 * b + hm);
        EXPECT_NEAR(p.IW, iw, 1e-9 * iw);
    }
    {
        SCOPED_TRACE("rectangular tube, sharp corners, vertical walls 8, horizontal walls 12");
        const double b = 150, h = 250, tv = 8, th = 12;
        const P p = Compute(9, {b, h, tv, th});
        CheckOutline(p,
                     test::Integrate(test::Blocks(
                         {{0, b, 0, th}, {0, b, h - th, h}, {0, tv, th, h - th}, {b - tv, b, th, h - th}})),
                     1e-9);
        EXPECT_NEAR(p.AVZ, 2 * h * tv, 1e-9);
        EXPECT_NEAR(p.AVY, 2 * b * th, 1e-9);
        // Bredt, 4 Am² / (sum of wall length over thickness), Am = (b - tv)(h - th) over the mid-line; the
        // wall lengths are taken as the outer sides, as the formula in use does (a few per cent low for
        // thick walls).
        const double Am = (b - tv) * (h - th);
        EXPECT_NEAR(p.IT, 4 * Am * Am / (2 * h / tv + 2 * b / th), 1e-9 * p.IT);
    }
}

// Rolled shapes with root and toe radii: the closed formulas against the outline integrated with its arcs,
// and against the published tables.
TEST(ShapeProperties, RolledShapesAgainstTheirIntegratedOutline)
{
    using test::TOutline;
    {
        SCOPED_TRACE("HE 300 B: b 300, h 300, tw 11, tf 19, r 27");
        const double b = 300, h = 300, tw = 11, tf = 19, r = 27, l = (b - tw) / 2, rr = (b + tw) / 2;
        TOutline o;
        o.To(0, 0).To(b, 0).To(b, tf);
        o.Arc(rr + r, tf + r, r, 270, 180).Arc(rr + r, h - tf - r, r, 180, 90);
        o.To(b, h - tf).To(b, h).To(0, h).To(0, h - tf);
        o.Arc(l - r, h - tf - r, r, 90, 0).Arc(l - r, tf + r, r, 0, -90);
        o.To(0, tf);
        const P p = Compute(4, {b, h, tw, tf, r});
        // The fillet terms are exact to the digits of their constants.
        CheckOutline(p, test::Integrate({o}), 1e-5);
        // EN 10365: A 149.1 cm², Avz 47.43 cm², It 185.0 cm4, Iw 1688 x 10³ cm6.
        Check(p, {{"A 149.1 cm2", &P::A, 14910, 5e-4},
                  {"Iy 25170 cm4", &P::Iy, 25170e4, 5e-4},
                  {"Wpl,y 1869 cm3", &P::WplY, 1869e3, 5e-4},
                  {"Iz 8563 cm4", &P::Iz, 8563e4, 5e-4},
                  {"Wpl,z 870.1 cm3", &P::WplZ, 870.1e3, 5e-4},
                  {"Avz 47.43 cm2", &P::AVZ, 4743, 5e-4},
                  {"It 185.0 cm4", &P::IT, 185.0e4, 3e-3},
                  {"Iw 1688e3 cm6", &P::IW, 1688e9, 3e-3}});
    }
    {
        SCOPED_TRACE("UPE 200: b 80, h 200, tw 6, tf 11, r 13");
        const double b = 80, h = 200, tw = 6, tf = 11, r = 13;
        TOutline o;
        o.To(0, 0).To(b, 0).To(b, tf);
        o.Arc(tw + r, tf + r, r, 270, 180).Arc(tw + r, h - tf - r, r, 180, 90);
        o.To(b, h - tf).To(b, h).To(0, h);
        const P p = Compute(8, {b, h, tw, tf, r});
        const test::TOutlineProperties x = test::Integrate({o});
        Check(p, {{"A", &P::A, x.A, 1e-5},
                  {"Iy", &P::Iy, x.Iy, 1e-5},
                  {"Wy", &P::Wy, x.Wy, 1e-5},
                  {"WplY", &P::WplY, x.WplY, 1e-5},
                  {"Iz", &P::Iz, x.Iz, 1e-5},
                  {"Wz, to the flange tips", &P::Wz, x.Wz, 1e-5}});
        // Wpl,z from the outline: the neutral axis lies in the fillets, so the web is not on one side of it
        // over the full height. (Counting it so gave 1.7 % too much.)
        EXPECT_NEAR(p.WplZ, x.WplZ, 1e-4 * x.WplZ);
        // Without the root radius, by hand: A = 2 x 80 x 11 + 6 x 178 = 2828; the axis that halves it lies
        // in the flanges at yp = (1414 - 1068) / 22 = 15.727 from the back; Wpl,z = 1068 (yp - 3) +
        // 11 yp² + 11 (80 - yp)² = 61755 mm³ (the web on one side over its full height is right here).
        const P sharp = Compute(8, {b, h, tw, tf, 0});
        const double yp = (2828.0 / 2 - 1068) / 22;
        EXPECT_NEAR(yp, 15.727, 0.001);
        EXPECT_NEAR(sharp.WplZ, 1068 * (yp - 3) + 11 * yp * yp + 11 * (80 - yp) * (80 - yp), 1e-6 * 61755);
        EXPECT_NEAR(sharp.WplZ, 61755, 1);
        // Published: It 8.89 cm4, Avz 13.5 cm².
        Check(p, {{"It 8.89 cm4", &P::IT, 8.89e4, 3e-3}, {"Avz 13.5 cm2", &P::AVZ, 13.5e2, 3e-3}});
    }
    for (const auto& [b, h] : {std::pair{150.0, 90.0}, {90.0, 150.0}, {100.0, 100.0}}) {
        // Heel at the origin, the leg b along y and the leg h along z; root radius r1 inside, toe radius r2
        // at each tip's inner corner.
        SCOPED_TRACE("angle " + std::to_string(b) + " x " + std::to_string(h) + " x 10, r1 12, r2 6");
        const double t = 10, r1 = 12, r2 = 6;
        TOutline o;
        o.To(0, 0).To(b, 0);
        o.Arc(b - r2, t - r2, r2, 0, 90);
        o.Arc(t + r1, t + r1, r1, 270, 180);
        o.Arc(t - r2, h - r2, r2, 0, 90);
        o.To(0, h);
        const test::TOutlineProperties x = test::Integrate({o});
        const P p = Compute(6, {b, h, t, r1, r2});
        // The closed formulas take the toe rounds as quarter circles and lump the fillets' own moments: the
        // product moment, and so the principal moments, come out a few tenths of a per cent apart from the
        // integrated outline (EN 10056-1 for L 100 x 100 x 10: Iu 280.7, Iv 72.9 cm4 lie between the two).
        Check(p, {{"A", &P::A, x.A, 1e-5},
                  {"Iy", &P::Iy, x.Iy, 1e-5},
                  {"Wy", &P::Wy, x.Wy, 1e-5},
                  {"Iz", &P::Iz, x.Iz, 1e-5},
                  {"Wz", &P::Wz, x.Wz, 1e-5},
                  {"IU, the larger principal moment", &P::IU, x.I1, 2e-3},
                  {"IV, the smaller principal moment", &P::IV, x.I2, 6e-3},
                  {"iiU", &P::iiU, std::sqrt(x.I1 / x.A), 1e-3},
                  {"iiV", &P::iiV, std::sqrt(x.I2 / x.A), 3e-3}});
        EXPECT_NEAR(p.AVZ, t * h, 1e-9);
        EXPECT_NEAR(p.AVY, t * b, 1e-9);
    }
}

TEST(ShapeProperties, ClosedTubesApproachBredt)
{
    // Thin walls: Bredt's 4 Am² / (perimeter / t) over the mid-line.
    const double t = 2, b = 200, h = 400;
    const double Am = (b - t) * (h - t);
    const double bredt = 4 * Am * Am * t / (2 * (b - t) + 2 * (h - t));
    EXPECT_NEAR(Compute(9, {b, h, t, t}).IT, bredt, 0.01 * bredt);
    EXPECT_NEAR(Compute(13, {b, h, t, t, 0, 0, 0, 0}).IT, bredt, 0.01 * bredt);
}

TEST(ShapeProperties, HollowRectangleWithRadii)
{
    {
        // Cold-formed 200 x 100 x 8, ro = 2t, ri = t, against EN 10219-2 Annex B.
        SCOPED_TRACE("EN 10219-2 formulas");
        const double B = 100, H = 200, t = 8, ro = 16, ri = 8, Rc = (ro + ri) / 2;
        const P p = Compute(13, {B, H, t, t, ri, 0, 0, ro});
        const double A = 2 * t * (B + H - 2 * t) - (4 - Pi) * (ro * ro - ri * ri);
        const double hp = 2 * ((B - t) + (H - t)) - 2 * Rc * (4 - Pi);
        const double Ah = (B - t) * (H - t) - Rc * Rc * (4 - Pi);
        const double It = t * t * t * hp / 3 + 2 * (2 * Ah * t / hp) * Ah;
        EXPECT_NEAR(p.A, A, 1e-3 * A);
        EXPECT_NEAR(p.IT, It, 0.01 * It) << "the wall's own St Venant part is left out";
        EXPECT_NEAR(p.AVZ, 2 * t * H, 1e-12);
        EXPECT_NEAR(p.AVY, 2 * t * B, 1e-12);
    }
    {
        SCOPED_TRACE("without radii it is the sharp-cornered tube");
        const P p = Compute(13, {100, 200, 10, 10, 0, 0, 0, 0});
        EXPECT_NEAR(p.A, 5600, 1e-9);
        EXPECT_NEAR(p.Iy, (100 * 8e6 - 80 * std::pow(180.0, 3)) / 12, 1e-6);
        EXPECT_NEAR(p.Iz, (200 * 1e6 - 180 * std::pow(80.0, 3)) / 12, 1e-6);
    }
    struct TInvalid {
        const char* Name;
        TShapeDimensionValues D;
    };
    const TInvalid invalid[] = {
        {"outer radius above half the width", Dims({100, 200, 5, 5, 0, 0, 0, 51})},
        {"inner radius beyond the opening", Dims({100, 200, 5, 5, 46, 0, 0, 0})},
        {"no horizontal wall", Dims({100, 200, 0, 5, 0, 0, 0, 0})},
        // the inner corner pokes through the outer corner's chord
        {"walls through the outer corner", Dims({100, 100, 2, 2, 0, 0, 0, 20})},
    };
    for (const TInvalid& c : invalid) {
        SCOPED_TRACE(c.Name);
        const P p = ComputeShapeProperties(13, c.D, false, 0.0, 1, AllOnes());
        for (double v : ToArray(p))
            EXPECT_EQ(v, 0);
    }
}

TEST(ShapeProperties, TriangularTube)
{
    const double D1 = 300, t = 6, r = 10, R = r + t, s = D1 - 2 * R;
    const P p = Compute(20, {D1, t, r});
    // A rounded equilateral triangle of side s between tangent points and corner radius c has the area
    // (sqrt 3 / 4) s² + 3 s c + pi c²; the tube is the outer one less the inner one.
    auto rounded = [&](double c) { return std::sqrt(3.0) / 4 * s * s + 3 * s * c + Pi * c * c; };
    EXPECT_NEAR(p.A, rounded(R) - rounded(r), 1e-9 * p.A);
    // Threefold symmetry makes every centroidal axis a principal one.
    EXPECT_NEAR(p.Iy, p.Iz, 1e-9 * p.Iy);
    // Bredt over the mid-line, corner radius r + t/2.
    const double rm = r + t / 2;
    const double Am = rounded(rm), U = 3 * s + 2 * Pi * rm;
    EXPECT_NEAR(p.IT, 4 * Am * Am * t / U, 1e-9 * p.IT);
    EXPECT_GT(p.iiY, 0);

    const P bad = ComputeShapeProperties(20, Dims({100, 30, 25}), false, 0.0, 1, AllOnes());
    for (double v : ToArray(bad))
        EXPECT_EQ(v, 0) << "wall and radius beyond half the width";
}

TEST(ShapeProperties, CodesWithoutFormulaKeepTheCallersValues)
{
    TShapeProperties start = FromArray({1, 2, 30, 4, 5, 6, 7, 8, 90, 10, 11, 12, 13, 14, 15, 16, 17});
    for (int shape : {0, 12, 14, 19, 21}) {
        SCOPED_TRACE(shape);
        const P p = ComputeShapeProperties(shape, Dims({100, 200}), false, 0.0, 1, start);
        EXPECT_EQ(p.A, 1);
        EXPECT_EQ(p.IT, 12);
        EXPECT_EQ(p.WplY, 30) << "never below the elastic modulus";
        EXPECT_EQ(p.WplZ, 90);
        EXPECT_EQ(p.IU, 0);
        EXPECT_EQ(p.iiU, 0);
        EXPECT_EQ(p.IV, 0);
        EXPECT_EQ(p.iiV, 0);
    }
}

TEST(ShapeProperties, TaperedStations)
{
    const TShapeDimensionValues ipe = Dims({150, 300, 7.1, 10.7, 15});
    const P atH = ComputeShapeProperties(4, ipe, true, 400.0, 1);
    const P deep = Compute(4, {150, 400, 7.1, 10.7, 15});
    EXPECT_EQ(atH.Iy, deep.Iy) << "H replaces the height";
    EXPECT_EQ(atH.IW, deep.IW);

    EXPECT_EQ(ComputeShapeProperties(10, Dims({20}), true, 40.0, 1).A, Compute(10, {40}).A) << "H is the diameter";

    // Equal start and end heights: the width follows the station, K = 6 halfway to the end width.
    const TShapeDimensionValues rhs = Dims({100, 200, 8, 8, 8, 300, 200, 16});
    const P mid = ComputeShapeProperties(13, rhs, true, 200.0, 6);
    EXPECT_EQ(mid.A, Compute(13, {200, 200, 8, 8, 8, 300, 200, 16}).A);
    // Different heights: the width follows the height.
    const TShapeDimensionValues grows = Dims({100, 200, 8, 8, 8, 300, 400, 16});
    const P quarter = ComputeShapeProperties(13, grows, true, 250.0, 1);
    EXPECT_EQ(quarter.A, Compute(13, {150, 250, 8, 8, 8, 300, 400, 16}).A);
}

TEST(ShapeProperties, WrappersInSixByteReals)
{
    TShapeDimensions dims{};
    for (size_t i = 0; i < 5; ++i)
        dims[i] = DoubleToReal48(std::array<double, 5>{150, 300, 7.1, 10.7, 15}[i]);
    const TShapeDimensions before = dims;

    TShapeProperties record;
    ComputeShapePropertyRecord(4, dims, false, Real48{}, record);
    EXPECT_NEAR(record.A, 5381, 3);

    std::array<Real48, ShapePropertyCount> stored{};
    ComputeShapePropertiesReal48(4, dims, false, Real48{}, stored);
    const TShapePropertyArray values = ToArray(record);
    for (size_t i = 0; i < ShapePropertyCount; ++i)
        EXPECT_EQ(stored[i], DoubleToReal48(values[i])) << i;
    EXPECT_EQ(dims, before) << "the caller's dimensions stay as they were";

    // A code without formula hands the caller's stored values back unchanged (principal values zeroed).
    std::array<Real48, ShapePropertyCount> kept{};
    for (size_t i = 0; i < ShapePropertyCount; ++i)
        kept[i] = DoubleToReal48(1.5 * static_cast<double>(i + 1));
    ComputeShapePropertiesReal48(12, dims, false, Real48{}, kept);
    EXPECT_EQ(Real48ToDouble(kept[0]), 1.5);
    EXPECT_EQ(Real48ToDouble(kept[11]), 18);
    EXPECT_EQ(Real48ToDouble(kept[13]), 0);

    // A tapered tube at its station's diameter: area, second moment and modulus first.
    TShapeDimensions tube{};
    tube[0] = DoubleToReal48(200);
    tube[1] = DoubleToReal48(10);
    TShapePropertyArray out{};
    ComputeShapePropertiesAtHeight(11, tube, true, 200, out);
    EXPECT_NEAR(out[0], Pi * (40000 - 32400) / 4, 1e-9);
    EXPECT_NEAR(out[1], Pi * (1.6e9 - 1.0497600e9) / 64, 1e-3);
    EXPECT_NEAR(out[2], Pi * (1.6e9 - 1.0497600e9) / 64 / 100, 1e-6);
}

} // namespace
} // namespace veltrik
