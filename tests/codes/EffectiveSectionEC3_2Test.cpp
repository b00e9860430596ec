#include "codes/EffectiveSectionEC3_2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "model/SteelSectionRecords.h"

namespace veltrik {
namespace {

using test::MakeSteelRecord;
using test::Rolled;
using test::Welded;

class EffectiveSectionEN : public test::SteelSectionTest {};

constexpr int S235 = 1, S355 = 3;

// A hand calculation of a section made of rectangles (y0..y1 by z0..z1; a negative sign takes one away):
// area, centroid and the smaller elastic modulus about the horizontal centroidal axis.
struct THandRect {
    double y0, y1, z0, z1;
    double sign = 1;
};

struct THand {
    double A = 0, Zc = 0, W = 0;
};

THand ByRectangles(const std::vector<THandRect>& rects)
{
    double A = 0, S = 0;
    double zMin = 1e30, zMax = -1e30;
    for (const THandRect& r : rects) {
        const double a = r.sign * (r.y1 - r.y0) * (r.z1 - r.z0);
        A += a;
        S += a * (r.z0 + r.z1) / 2;
        if (r.sign > 0) {
            zMin = std::min(zMin, r.z0);
            zMax = std::max(zMax, r.z1);
        }
    }
    const double zc = S / A;
    double I = 0;
    for (const THandRect& r : rects) {
        const double h = r.z1 - r.z0, a = r.sign * (r.y1 - r.y0) * h;
        const double d = (r.z0 + r.z1) / 2 - zc;
        I += a * (h * h / 12 + d * d);
    }
    return {A, zc, I / std::max(zMax - zc, zc - zMin)};
}

struct TOut {
    double AEff = 0, Area = 0, WEff = 0, EN = 0;
};

TOut Y(const TFixedSectionRecord& rec, bool tapered = false, double H = 0)
{
    TOut o{-1, -1, -1, -1};
    EXPECT_TRUE(EC3_2EffectiveSectionY(rec, tapered, o.AEff, H, o.Area, o.WEff, o.EN, false));
    return o;
}

TOut Z(const TFixedSectionRecord& rec, bool tapered = false, double H = 0)
{
    TOut o{-1, -1, -1, -1};
    EXPECT_TRUE(EC3_2EffectiveSectionZ(rec, tapered, o.AEff, H, o.Area, o.WEff, o.EN, false));
    return o;
}

// EN 1993-1-5 4.4 written out for the hand calculations.
double Lambda(double ratio, double fy, double k)
{
    return ratio / (28.4 * std::sqrt(235 / fy) * std::sqrt(k));
}

double RhoInternal(double lp, double psi)
{
    return (lp - 0.055 * (3 + psi)) / (lp * lp);
}

double RhoOutstand(double lp)
{
    return (lp - 0.188) / (lp * lp);
}

TFixedSectionRecord Record(int shape, std::vector<double> dims, int grade, double ss = Welded)
{
    // A and the moduli only need to be positive here (shape 11 excepted).
    return MakeSteelRecord({shape, dims, ss, 1e4, 1e6, 1e6, grade});
}

TEST(EffectiveSectionPlates, ReductionFactorsOfEn1993_1_5)
{
    using namespace effective_en;
    // rho = 1 up to the limits, also exactly at them.
    EXPECT_EQ(OutstandReduction(0.749), 1);
    EXPECT_LT(OutstandReduction(0.7491), 1);
    EXPECT_EQ(InternalReduction(0.673, 1), 1);
    EXPECT_EQ(InternalReduction(0.874, -1), 1);
    // Just above 0.874 the formula still exceeds 1 (it reaches 1 at 0.87417): rho stays at 1.
    EXPECT_EQ(InternalReduction(0.8741, -1), 1);
    EXPECT_LT(InternalReduction(0.875, -1), 1);
    // (lambda_p - 0.055 (3 + psi)) / lambda_p² and (lambda_p - 0.188) / lambda_p².
    EXPECT_NEAR(InternalReduction(2, 1), (2 - 0.22) / 4, 1e-12);
    EXPECT_NEAR(InternalReduction(2, -1), (2 - 0.11) / 4, 1e-12);
    EXPECT_NEAR(OutstandReduction(2), (2 - 0.188) / 4, 1e-12);
    // lambda_p = (c/t) / (28.4 eps sqrt(k)): c/t 28.4 with eps 1 and k 4 gives 0.5.
    EXPECT_NEAR(PlateSlenderness(28.4, 1, 4), 0.5, 1e-12);
}

TEST_F(EffectiveSectionEN, WeldedIInCompressionAndBendingAboutY)
{
    // b 300, h 800, tw 6, tf 12, r 0, S355 (eps 0.8136). Gross area 2 x 300 x 12 + 776 x 6 = 11856.
    const auto rec = Record(4, {300, 800, 6, 12, 0}, S355);
    // Web in compression: c/t = 776/6, k 4: lambda_p 2.7986, rho 0.32923. Flange outstand 147/12, k 0.43:
    // rho 0.94928.
    const double lw = Lambda(776.0 / 6, 355, 4), rw = RhoInternal(lw, 1);
    const double rf = RhoOutstand(Lambda(147.0 / 12, 355, 0.43));
    EXPECT_NEAR(lw, 2.7986, 5e-5);
    EXPECT_NEAR(rw, 0.32923, 5e-6);
    EXPECT_NEAR(rf, 0.94928, 5e-6);
    const TOut y = Y(rec);
    EXPECT_NEAR(y.AEff, 6 * rw * 776 + 2 * 12 * (6 + 2 * rf * 147), 1e-6);
    EXPECT_NEAR(y.AEff, 8375.0, 0.1);
    // Bending: web psi = -1, k 23.9: rho 0.78951; strip (1 - rho) 388 from 400 + 0.6 rho 388 upwards; the top
    // flange loses (1 - rho_f) 147 at each tip.
    const double rb = RhoInternal(Lambda(776.0 / 6, 355, 23.9), -1);
    EXPECT_NEAR(rb, 0.78951, 5e-6);
    const double be2 = 0.6 * rb * 388, strip = (1 - rb) * 388, tip = (1 - rf) * 147;
    const THand hand = ByRectangles({{0, 300, 0, 12},
                                     {147, 153, 12, 788},
                                     {0, 300, 788, 800},
                                     {147, 153, 400 + be2, 400 + be2 + strip, -1},
                                     {0, tip, 788, 800, -1},
                                     {300 - tip, 300, 788, 800, -1}});
    EXPECT_NEAR(y.Area, hand.A, 1e-6);
    EXPECT_NEAR(y.Area, 11187.0, 0.1);
    EXPECT_NEAR(y.WEff, hand.W, 1e-3);
    EXPECT_NEAR(y.WEff, 3113684, 1);
    EXPECT_EQ(y.EN, 0);
    // The gross modulus for comparison: 3,378,575 mm³.
    EXPECT_NEAR(ByRectangles({{0, 300, 0, 12}, {147, 153, 12, 788}, {0, 300, 788, 800}}).W, 3378575, 1);
}

TEST_F(EffectiveSectionEN, WeldedIAboutZ)
{
    // About z the flange outstand runs from psi = (150 - 147)/150 = 0.02 at its root to 1 at its compressed
    // tip: k = 0.57 - 0.21 psi + 0.07 psi² = 0.5658, lambda_p 0.705 < 0.749: nothing is lost; the web lies on
    // the axis and is not reduced: the gross section without fillets.
    const TOut z = Z(Record(4, {300, 800, 6, 12, 0}, S355));
    EXPECT_NEAR(z.AEff, 8375.0, 0.1);
    const double Iz = 2 * 12 * std::pow(300, 3) / 12 + 776 * std::pow(6, 3) / 12;
    EXPECT_NEAR(z.WEff, Iz / 150, 1e-3);
    EXPECT_NEAR(z.Area, 11856, 1e-6);
    EXPECT_EQ(z.EN, 0);
}

TEST_F(EffectiveSectionEN, WeldedTeeShiftsItsCentroid)
{
    // Flange 200 x 16 at the bottom, stem 8 thick up to 300, S355. Stem outstand 284/8 = 35.5, k 0.43:
    // rho 0.39257; flange outstand 96/16 = 6: rho 1.
    const auto rec = Record(2, {8, 300, 200, 16}, S355);
    const double rs = RhoOutstand(Lambda(284.0 / 8, 355, 0.43));
    EXPECT_NEAR(rs, 0.39257, 5e-6);
    const double aEff = 8 * rs * 284 + 16 * (8 + 2 * 96);
    EXPECT_NEAR(aEff, 4091.9, 0.05);
    // Centroids: gross (3200 x 8 + 2272 x 158)/5472 = 70.281; effective (3200 x 8 + 8 rs 284 (16 + rs 284/2))
    // / aEff = 21.895.
    const double zGross = ByRectangles({{0, 200, 0, 16}, {96, 104, 16, 300}}).Zc;
    const double zEff = ByRectangles({{0, 200, 0, 16}, {96, 104, 16, 16 + rs * 284}}).Zc;
    EXPECT_NEAR(zGross, 70.281, 5e-4);
    EXPECT_NEAR(zEff, 21.895, 5e-4);
    const TOut y = Y(rec);
    EXPECT_NEAR(y.AEff, aEff, 1e-6);
    EXPECT_NEAR(y.EN, zGross - zEff, 1e-6);
    EXPECT_NEAR(y.EN, 48.386, 5e-4);
    // Bending: with the stem's tip compressed psi = (16 - zc)/(300 - zc) = -0.236, k = 0.57 - 0.21 psi +
    // 0.07 psi² = 0.624, rho 0.4643, and the tip loses (1 - rho) 284 / (1 - psi) = 123.06 mm. With the flange
    // compressed the stem's root (psi = -4.23, k 329) keeps all: the gross T, whose modulus is the larger.
    const double psi = (16 - zGross) / (300 - zGross);
    const double rTip = RhoOutstand(Lambda(35.5, 355, 0.57 - 0.21 * psi + 0.07 * psi * psi));
    const double cut = (1 - rTip) * 284 / (1 - psi);
    EXPECT_NEAR(cut, 123.06, 0.005);
    const THand tip = ByRectangles({{0, 200, 0, 16}, {96, 104, 16, 300 - cut}});
    EXPECT_NEAR(y.Area, tip.A, 1e-6);
    EXPECT_NEAR(y.WEff, tip.W, 1e-3);
    EXPECT_LT(y.WEff, ByRectangles({{0, 200, 0, 16}, {96, 104, 16, 300}}).W);
    // About z the stem lies on the axis; the section is symmetric: no shift.
    const TOut z = Z(rec);
    EXPECT_NEAR(z.AEff, aEff, 1e-6);
    EXPECT_EQ(z.EN, 0);
}

TEST_F(EffectiveSectionEN, WeldedBoxInCompressionAndBending)
{
    // 300 x 300 x 8, S355: every wall c = 284, c/t 35.5, k 4: lambda_p 0.76818, rho 0.92896.
    const auto box = Record(9, {300, 300, 8, 8}, S355);
    const double rho = RhoInternal(Lambda(35.5, 355, 4), 1);
    EXPECT_NEAR(rho, 0.92896, 5e-6);
    const double aEff = 2 * 300 * 8 + 2 * 8 * 284 - 4 * 8 * (1 - rho) * 284;
    EXPECT_NEAR(aEff, 8698.42, 0.005);
    // In bending the side walls are stocky (k 23.9: lambda_p 0.314); the top wall loses its middle.
    const double hole = (1 - rho) * 284;
    const THand hand =
        ByRectangles({{0, 300, 0, 300}, {8, 292, 8, 292, -1}, {150 - hole / 2, 150 + hole / 2, 292, 300, -1}});
    const TOut y = Y(box);
    EXPECT_NEAR(y.AEff, aEff, 1e-6);
    EXPECT_NEAR(y.Area, hand.A, 1e-6);
    EXPECT_NEAR(y.WEff, hand.W, 1e-2);
    EXPECT_EQ(y.EN, 0);
    // A square box turned is the same box.
    const TOut z = Z(box);
    EXPECT_NEAR(z.AEff, aEff, 1e-6);
    EXPECT_NEAR(z.WEff, hand.W, 1e-2);
    // The rounded tube with sharp corners (radii 0) is this box: shape 13 holds the wall thicknesses the
    // other way round, here equal.
    const TOut sharp = Y(Record(13, {300, 300, 8, 8, 0, 0, 0, 0}, S355));
    EXPECT_NEAR(sharp.AEff, aEff, 1e-6);
    EXPECT_NEAR(sharp.WEff, hand.W, 1e-2);
}

TEST_F(EffectiveSectionEN, RectangularTubeWithUnequalWalls)
{
    // 400 wide, 200 high, side walls 6 (d3), top and bottom 5 (d4), S235. Top wall c = 388, c/t 77.6:
    // lambda_p 1.366, rho 0.614; sides c = 190, c/t 31.7: rho 1 in compression and in bending.
    const auto tube = Record(9, {400, 200, 6, 5}, S235);
    const double rTop = RhoInternal(Lambda(388.0 / 5, 235, 4), 1);
    const double aEff = 2 * 400 * 5 + 2 * 6 * 190 - 2 * 5 * (1 - rTop) * 388;
    const double hole = (1 - rTop) * 388;
    const THand hand =
        ByRectangles({{0, 400, 0, 200}, {6, 394, 5, 195, -1}, {200 - hole / 2, 200 + hole / 2, 195, 200, -1}});
    const TOut y = Y(tube);
    EXPECT_NEAR(y.AEff, aEff, 1e-6);
    EXPECT_NEAR(y.WEff, hand.W, 1e-2);
    // About z the side walls (stocky) are the compressed flange; the top and bottom walls are webs in pure
    // bending: c 388, k 23.9: lambda_p 0.560: rho 1. So the gross modulus about z.
    const THand turned = ByRectangles({{0, 200, 0, 400}, {5, 195, 6, 394, -1}});
    const TOut z = Z(tube);
    EXPECT_NEAR(z.AEff, aEff, 1e-6);
    EXPECT_NEAR(z.WEff, turned.W, 1e-2);
}

TEST_F(EffectiveSectionEN, StockySectionsGiveTheirGrossPolygons)
{
    // IPE 300 in S235: web c/t 35.01 (lambda_p 0.616), flange 5.28: every rho is 1. The area is that of the
    // formula (fillet squares counted, the (4 - pi) r² corners not); the moduli those of the outline
    // without fillets.
    const auto ipe = Record(4, {150, 300, 7.1, 10.7, 15}, S235, Rolled);
    const TOut y = Y(ipe);
    EXPECT_NEAR(y.AEff, 2 * 150 * 10.7 + 7.1 * (300 - 2 * 10.7), 1e-6);
    EXPECT_NEAR(y.WEff, ByRectangles({{0, 150, 0, 10.7}, {71.45, 78.55, 10.7, 289.3}, {0, 150, 289.3, 300}}).W, 1e-3);
    EXPECT_EQ(y.EN, 0);
    const TOut z = Z(ipe);
    EXPECT_NEAR(z.WEff, (2 * 10.7 * std::pow(150, 3) / 12 + 278.6 * std::pow(7.1, 3) / 12) / 75, 1e-3);
    // A stocky T and a stocky angle: no shift, the gross outline.
    const TOut tee = Y(Record(2, {10, 100, 100, 10}, S235));
    EXPECT_NEAR(tee.EN, 0, 1e-9);
    EXPECT_NEAR(tee.Area, 100 * 10 + 90 * 10, 1e-9);
    EXPECT_NEAR(tee.WEff, ByRectangles({{0, 100, 0, 10}, {45, 55, 10, 100}}).W, 1e-6);
    const TOut angle = Y(Record(6, {60, 80, 10}, S235));
    EXPECT_NEAR(angle.EN, 0, 1e-9);
    EXPECT_NEAR(angle.WEff, ByRectangles({{0, 10, 0, 80}, {10, 60, 0, 10}}).W, 1e-6);
    // A stocky triangular tube: its centroid stays where the gross one is.
    const TOut tri = Y(Record(20, {200, 10, 5}, S235));
    EXPECT_NEAR(tri.EN, 0, 1e-9);
    const double tr = 15, flat = 200 - 2 * tr;
    EXPECT_NEAR(tri.AEff, 3 * 10 * flat + std::numbers::pi * (tr * tr - 25), 1e-9);
    EXPECT_NEAR(Z(Record(20, {200, 10, 5}, S235)).EN, 0, 1e-9);
}

TEST_F(EffectiveSectionEN, SlenderEqualAngle)
{
    // 200 x 200 x 10, S355: each leg c/t 20, k 0.43: lambda_p 1.320, rho 0.6497. Legs kept over rho 200.
    const double rho = RhoOutstand(Lambda(20, 355, 0.43));
    EXPECT_NEAR(rho, 0.6497, 5e-5);
    const double leg = rho * 200;
    const TOut y = Y(Record(6, {200, 200, 10}, S355));
    EXPECT_NEAR(y.AEff, 10 * (2 * leg - 10), 1e-6);
    const double zGross = ByRectangles({{0, 10, 0, 200}, {10, 200, 0, 10}}).Zc;
    const double zEff = ByRectangles({{0, 10, 0, leg}, {10, leg, 0, 10}}).Zc;
    EXPECT_NEAR(y.EN, zGross - zEff, 1e-6);
    // Equal legs: the same about z.
    const TOut z = Z(Record(6, {200, 200, 10}, S355));
    EXPECT_NEAR(z.EN, y.EN, 1e-9);
    EXPECT_NEAR(z.WEff, y.WEff, 1e-6);
    EXPECT_LT(y.WEff, ByRectangles({{0, 10, 0, 200}, {10, 200, 0, 10}}).W);
}

TEST_F(EffectiveSectionEN, GeneralShapeBuiltAsAnIMatchesTheI)
{
    // The welded I above as the general shape: web 6 x 800, four outstands 147 x 12.
    const auto general = Record(5, {6, 800, 147, 147, 147, 147, 12, 12, 12, 12}, S355);
    const auto i = Record(4, {300, 800, 6, 12, 0}, S355);
    const TOut gy = Y(general), iy = Y(i);
    EXPECT_NEAR(gy.AEff, iy.AEff, 1e-6);
    EXPECT_NEAR(gy.Area, iy.Area, 1e-6);
    EXPECT_NEAR(gy.WEff, iy.WEff, 1e-3);
    EXPECT_NEAR(gy.EN, 0, 1e-9);
    const TOut gz = Z(general), iz = Z(i);
    EXPECT_NEAR(gz.AEff, iz.AEff, 1e-6);
    EXPECT_NEAR(gz.WEff, iz.WEff, 1e-3);
    // Without its bottom-left outstand the shape loses its symmetry about z only; about y its flanges stay
    // equal... but the bottom flange is narrower: the centroid shifts under compression.
    const auto lopsided = Record(5, {6, 800, 147, 147, 0, 147, 12, 12, 0, 12}, S355);
    const TOut ly = Y(lopsided);
    EXPECT_GT(ly.EN, 0);
    EXPECT_LT(ly.AEff, gy.AEff);
}

TEST_F(EffectiveSectionEN, ChannelShiftsOnlyAboutZ)
{
    // Welded channel 100 x 400, web 5, flanges 8, S355: web c/t 76.8 slender, flange (100 - 5)/8 = 11.9.
    const auto ch = Record(8, {100, 400, 5, 8, 0}, S355);
    const TOut y = Y(ch), z = Z(ch);
    EXPECT_EQ(y.EN, 0);
    EXPECT_GT(z.EN, 0);
    EXPECT_NEAR(y.AEff, z.AEff, 1e-9);
    const double rw = RhoInternal(Lambda(384.0 / 5, 355, 4), 1);
    const double rf = RhoOutstand(Lambda(95.0 / 8, 355, 0.43));
    EXPECT_NEAR(y.AEff, 5 * rw * 384 + 2 * 8 * (5 + rf * 95), 1e-6);
    // About z, turned (web along y at z 0..5, flanges up to z 100): centroid 24.09 from the back of the web.
    // Uniform compression cuts the flange tips and the web's middle: e_N = 6.416. In bending the flanges'
    // tips (psi = -0.25, lambda_p 0.649) and roots (psi = -3.98) keep all; the web keeps its centred hole, and
    // that section (back compressed) governs.
    const double hole = (1 - rw) * 384;
    const std::vector<THandRect> gross{{0, 400, 0, 5}, {0, 8, 5, 100}, {392, 400, 5, 100}};
    const THand uniform = ByRectangles({{0, 400, 0, 5},
                                        {0, 8, 5, 100 - (1 - rf) * 95},
                                        {392, 400, 5, 100 - (1 - rf) * 95},
                                        {200 - hole / 2, 200 + hole / 2, 0, 5, -1}});
    std::vector<THandRect> back = gross;
    back.push_back({200 - hole / 2, 200 + hole / 2, 0, 5, -1});
    const THand bending = ByRectangles(back);
    EXPECT_NEAR(z.EN, uniform.Zc - ByRectangles(gross).Zc, 1e-9);
    EXPECT_NEAR(z.EN, 6.416, 5e-4);
    EXPECT_NEAR(z.Area, bending.A, 1e-6);
    EXPECT_NEAR(z.WEff, bending.W, 1e-3);
}

TEST_F(EffectiveSectionEN, CircularTubeIsNeverReduced)
{
    const auto tube = MakeSteelRecord({11, {300, 4}, Rolled, 3720, 273000, 273000, S355});
    const TOut y = Y(tube);
    EXPECT_NEAR(y.AEff, 3720, 1e-3);
    EXPECT_NEAR(y.Area, 3720, 1e-3);
    EXPECT_NEAR(y.WEff, 273000, 1e-2);
    // Tapered: the gross values at the diameter of the position.
    const TOut t = Z(tube, true, 200);
    EXPECT_NEAR(t.AEff, std::numbers::pi / 4 * (200.0 * 200 - 192.0 * 192), 1e-3);
    EXPECT_NEAR(t.WEff, std::numbers::pi / 64 * (std::pow(200.0, 4) - std::pow(192.0, 4)) / 100, 1e-2);
}

TEST_F(EffectiveSectionEN, TaperedIUsesTheHeightAtThePosition)
{
    const auto tapered = Record(4, {300, 1000, 6, 12, 0}, S355);
    const auto at800 = Record(4, {300, 800, 6, 12, 0}, S355);
    const TOut a = Y(tapered, true, 800), b = Y(at800);
    EXPECT_NEAR(a.AEff, b.AEff, 1e-9);
    EXPECT_NEAR(a.WEff, b.WEff, 1e-6);
    EXPECT_GT(Y(tapered).WEff, a.WEff);
}

TEST_F(EffectiveSectionEN, ThickPlatesStillTakeTheYieldStrengthUpTo40Mm)
{
    // Box 2100 x 2100 x 50 in S355 (fy 355 up to 40 mm, 335 above): walls c/t 2000/50 = 40. With fy 355
    // lambda_p 0.8656 and rho 0.8617; fy 335 would give 0.8392.
    const double rho = RhoInternal(Lambda(40, 355, 4), 1);
    EXPECT_NEAR(rho, 0.8617, 5e-5);
    const TOut y = Y(Record(9, {2100, 2100, 50, 50}, S355));
    EXPECT_NEAR(y.AEff, 4 * 2100 * 50 - 4 * 50 * 50 - 4 * 50 * (1 - rho) * 2000, 1e-6);
}

TEST_F(EffectiveSectionEN, TriangularTubeWebsTakeTheCompressionReduction)
{
    // Welded triangle d1 1200, t 4, r 6, S355, about y. The inclined walls measured on the height of the sharp
    // triangle sH = (1200 + 2 (sqrt 3 - 1) 10) sqrt 3 / 2, c' = sH - 2t, thickness t / cos 30, k 53.82, and
    // rho = (lambda_p - 0.22) / lambda_p² (the uniform-compression form, kept for this shape); each loses the
    // strip c'/3 - be1 - be2 below the centroid. The base wall loses w = (1 - rho) c, at most 590.
    const double t = 4, r = 6, tr = t + r, d1 = 1200;
    const double sH = (d1 + 2 * (std::sqrt(3.0) - 1) * tr) * std::sqrt(3.0) / 2;
    const double c1 = sH - 2 * t, tIncl = t / std::cos(std::numbers::pi / 6);
    const double lp = (c1 / tIncl) / (28.4 * std::sqrt(235.0 / 355) * std::sqrt(53.82));
    const double rho = (lp - 0.22) / (lp * lp);
    const double be1 = std::max(0.4 * rho * c1 / 3, 1.5 * t + 1.25 * r), be2 = 0.6 * rho * c1 / 3;
    const double strip = c1 / 3 - be1 - be2;
    ASSERT_GT(strip, 100);
    const double w = 590; // (1 - rho) c exceeds the flat half-length here
    // The gross outline: outer and inner chains, four points per corner at 40-degree steps.
    const double a = d1 / 2 - tr;
    const double centres[3][2] = {{a, tr}, {0, tr + std::sqrt(3.0) * a}, {-a, tr}};
    const double starts[3] = {-90, 30, 150};
    const auto chainArea = [&](double radius) {
        std::vector<std::pair<double, double>> p;
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 4; ++j) {
                const double an = (starts[k] + 40 * j) * std::numbers::pi / 180;
                p.emplace_back(centres[k][0] + radius * std::cos(an), centres[k][1] + radius * std::sin(an));
            }
        double s = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& [y0, z0] = p[i];
            const auto& [y1, z1] = p[(i + 1) % p.size()];
            s += y0 * z1 - y1 * z0;
        }
        return s / 2;
    };
    const double gross = chainArea(tr) - chainArea(r);
    const TOut y = Y(Record(20, {d1, t, r}, S355));
    EXPECT_NEAR(y.Area, gross - w * t - 2 * strip * tIncl, 1e-6);
    EXPECT_NEAR(y.AEff, 3 * t * (d1 - 2 * tr) + std::numbers::pi * (tr * tr - r * r) - 3 * w * t, 1e-6);
}

TEST_F(EffectiveSectionEN, ShapesWithoutARuleKeepTheirValues)
{
    double aEff = 11, area = 12, w = 13, e = 14;
    ASSERT_TRUE(EC3_2EffectiveSectionY(Record(1, {100, 200}, S355), false, aEff, 0, area, w, e, false));
    EXPECT_EQ(aEff, 11);
    EXPECT_EQ(area, 12);
    EXPECT_EQ(w, 13);
    EXPECT_EQ(e, 0);
}

TEST_F(EffectiveSectionEN, NothingIsComputedFromDegenerateInput)
{
    const struct {
        const char* name;
        TFixedSectionRecord rec;
        bool tapered;
        bool fire;
    } cases[] = {
        {"web without thickness", Record(4, {300, 800, 0, 12, 0}, S355), false, false},
        {"flange without thickness", Record(4, {300, 800, 6, 0, 0}, S355), false, false},
        {"box wall without thickness", Record(9, {300, 300, 0, 8}, S355), false, false},
        {"grade outside the table", Record(4, {300, 800, 6, 12, 0}, 0), false, false},
        {"no fire grade", Record(4, {300, 800, 6, 12, 0}, S355), false, true},
        {"no area", MakeSteelRecord({4, {300, 800, 6, 12, 0}, Welded, 0, 1e6, 1e6, S355}), false, false},
        {"tapered rounded tube with equal end heights", Record(13, {300, 200, 5, 5, 5, 150, 200, 10}, S355), true,
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        double aEff = 1, area = 2, w = 3, e = 4;
        EXPECT_FALSE(EC3_2EffectiveSectionY(k.rec, k.tapered, aEff, 250, area, w, e, k.fire));
        EXPECT_FALSE(EC3_2EffectiveSectionZ(k.rec, k.tapered, aEff, 250, area, w, e, k.fire));
        EXPECT_EQ(aEff, 1);
        EXPECT_EQ(area, 2);
        EXPECT_EQ(w, 3);
        EXPECT_EQ(e, 4);
    }
    // A tapered bar whose height at the position is no number or too large for a record.
    double aEff = 1, area = 2, w = 3, e = 4;
    const auto i = Record(4, {300, 800, 6, 12, 0}, S355);
    EXPECT_FALSE(EC3_2EffectiveSectionY(i, true, aEff, std::nan(""), area, w, e, false));
    EXPECT_FALSE(EC3_2EffectiveSectionZ(i, true, aEff, 1e300, area, w, e, false));
    EXPECT_EQ(aEff, 1);
}

TEST_F(EffectiveSectionEN, SlenderSectionsOfEveryShapeGiveFiniteReducedValues)
{
    // Slender walls of every shape with a rule: finite values, never more than the gross ones.
    const struct {
        const char* name;
        TFixedSectionRecord rec;
    } cases[] = {
        {"rounded tube", Record(13, {400, 300, 4, 5, 4, 0, 0, 9}, S355)},
        {"triangular tube", Record(20, {600, 4, 6}, S355)},
        {"general shape", Record(5, {4, 600, 100, 60, 80, 120, 6, 8, 6, 10}, S355)},
        {"channel", Record(8, {100, 400, 5, 8, 0}, S355)},
        {"tee", Record(3, {6, 400, 300, 8}, S355)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        for (const TOut& o : {Y(k.rec), Z(k.rec)}) {
            EXPECT_TRUE(std::isfinite(o.WEff) && std::isfinite(o.EN));
            EXPECT_GT(o.AEff, 0);
            EXPECT_LE(o.AEff, o.Area + 1e-9);
            EXPECT_GT(o.WEff, 0);
        }
    }
}

} // namespace
} // namespace veltrik
