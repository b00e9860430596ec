#include "model/EffectiveProperties.h"
#include "model/SteelSectionRoutinesEN.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "SteelSectionRecords.h"
#include "model/SectionCharacteristics.h"
#include "model/ShapeContours.h"
#include "model/ShapeProperties.h"
#include "model/TriangularTube.h"

namespace veltrik {
namespace {

using test::MakeSteelRecord;
using test::Rolled;
using test::Welded;

class EffectiveProperties : public test::SteelSectionTest {};

constexpr double Pi = 3.14159265358979;

// The plate rules written out: lambda_p = (c/t) / (28.4 eps sqrt(k)), rho = (lambda_p - 0.22) / lambda_p²
// above 0.673 (ENV 1993-1-1 5.3.5).
double RhoByHand(double ratio, double eps, double k)
{
    const double lambda = ratio / (28.4 * eps * std::sqrt(k));
    return lambda <= 0.673 ? 1.0 : (lambda - 0.22) / (lambda * lambda);
}

// A section of rectangles p0..p1 by q0..q1, solid (+1) or removed (-1), by the parallel-axis theorem.
struct THandRect {
    double p0, p1, q0, q1;
    int sign = 1;
};
struct THandSection {
    double A = 0, Zc = 0, I = 0, W = 0;
};
THandSection HandSection(std::initializer_list<THandRect> rects, double qMin, double qMax)
{
    THandSection s;
    double first = 0;
    for (const THandRect& r : rects) {
        const double a = r.sign * (r.p1 - r.p0) * (r.q1 - r.q0);
        s.A += a;
        first += a * (r.q0 + r.q1) / 2;
    }
    s.Zc = first / s.A;
    for (const THandRect& r : rects) {
        const double w = r.p1 - r.p0, h = r.q1 - r.q0, arm = (r.q0 + r.q1) / 2 - s.Zc;
        s.I += r.sign * (w * h * h * h / 12 + w * h * arm * arm);
    }
    s.W = s.I / std::max(qMax - s.Zc, s.Zc - qMin);
    return s;
}

TEffectiveProperties Y(const TFixedSectionRecord& rec, TSectionPosition position = {}, bool second = false)
{
    TEffectiveProperties p = GrossEffectiveProperties(rec, false);
    EXPECT_TRUE(ComputeEffectivePropertiesY(rec, position, p, second));
    return p;
}

TEffectiveProperties Z(const TFixedSectionRecord& rec, TSectionPosition position = {})
{
    TEffectiveProperties p = GrossEffectiveProperties(rec, true);
    EXPECT_TRUE(ComputeEffectivePropertiesZ(rec, position, p));
    return p;
}

TEST_F(EffectiveProperties, RolledIWithStockyPlatesKeepsItsGrossValues)
{
    // IPE 300-like in S235: flange c/tf = 75/10.7 = 7.0, web (300 - 32.1)/7.1 = 37.7 < 0.673 x 56.8 = 38.2.
    const double b = 150, h = 300, tw = 7.1, tf = 10.7;
    const auto rec = MakeSteelRecord({4, {b, h, tw, tf}, Rolled});
    const double area = 2 * b * tf + tw * (h - 2 * tf);
    const double Iy = (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12;
    const double Iz = 2 * tf * b * b * b / 12 + (h - 2 * tf) * tw * tw * tw / 12;

    const TEffectiveProperties y = Y(rec);
    EXPECT_NEAR(y.AceffC, area, 1e-6);
    EXPECT_NEAR(y.Area, area, 1e-6);
    EXPECT_NEAR(y.Weff, Iy / (h / 2), 1e-3);
    EXPECT_EQ(y.eM, 0);

    const TEffectiveProperties z = Z(rec);
    EXPECT_NEAR(z.AceffC, area, 1e-6);
    EXPECT_NEAR(z.Weff, Iz / (b / 2), 1e-3);
    EXPECT_EQ(z.eM, 0);
}

TEST_F(EffectiveProperties, FlangeOutstandJustBelowItsLimitIsNotReduced)
{
    // eps = 1, k = 0.43: the limit c/t = 0.673 x 28.4 x sqrt(0.43) = 12.53. Rolled, c = b/2, stocky web.
    for (double b : {250.6, 251.4, 252.0, 300.0}) {
        SCOPED_TRACE(b);
        const double h = 200, tw = 10, tf = 10;
        const double c = b / 2;
        const double rho = RhoByHand(c / tf, 1, 0.43);
        EXPECT_EQ(rho == 1.0, b < 251);
        const TEffectiveProperties y = Y(MakeSteelRecord({4, {b, h, tw, tf}, Rolled}));
        EXPECT_NEAR(y.AceffC, tw * (h - 2 * tf) + 2 * tf * 2 * rho * c, 1e-6);
    }
}

TEST_F(EffectiveProperties, SlenderWeldedIByHand)
{
    // Welded plate girder in S355: flanges 400 x 10, web 980 x 6.
    const double b = 400, h = 1000, tw = 6, tf = 10;
    const double eps = std::sqrt(235.0 / 355.0);
    const auto rec = MakeSteelRecord({4, {b, h, tw, tf}, Welded, 0, 0, 0, 3});

    // The welds keep 3 tw of each flange round the web: outstand c = (b - 3 tw)/2 = 191 keeps rho c.
    const double c = (b - 3 * tw) / 2;
    const double e = RhoByHand(c / tf, eps, 0.43) * c;
    // Web d = h - 3 tf in compression (k = 4) ...
    const double d = h - 3 * tf;
    const double dEff = RhoByHand(d / tw, eps, 4) * d;
    // ... and in pure bending (k = 23.9): b_eff = rho d/2, 0.4 of it at the flange, 0.6 at the neutral axis.
    const double rhoB = RhoByHand(d / tw, eps, 23.9);
    const double be1 = 0.4 * rhoB * d / 2, be2 = 0.6 * rhoB * d / 2;
    ASSERT_LT(e, c);
    ASSERT_LT(dEff, d);
    ASSERT_LT(rhoB, 1);

    const double left = (b - tw) / 2, right = (b + tw) / 2;
    const THandSection bending = HandSection({{0, b, 0, tf},
                                              {left, right, tf, h - tf},
                                              {0, b, h - tf, h},
                                              {left, right, h / 2 + be2, h - 1.5 * tf - be1, -1},
                                              {0, c - e, h - tf, h, -1},
                                              {b - (c - e), b, h - tf, h, -1}},
                                             0, h);
    const TEffectiveProperties y = Y(rec);
    EXPECT_NEAR(y.AceffC, tw * (tf + dEff) + 2 * tf * (3 * tw + 2 * e), 1e-6);
    EXPECT_NEAR(y.AceffC, 6982.1131, 1e-3); // the same figures in an independent spreadsheet
    EXPECT_NEAR(y.Area, bending.A, 1e-6);
    EXPECT_NEAR(y.Weff, bending.W, 1e-3);
    EXPECT_NEAR(y.Weff, 3299770.68, 0.1);
    EXPECT_EQ(y.eM, 0);

    // About z both flanges lose the same tip; the outstand with its free edge compressed and zero stress at
    // the web (k = 0.57, written as 21.4 eps).
    const double lambdaZ = (c / tf) / (21.4 * eps);
    const double rhoZ = lambdaZ <= 0.673 ? 1.0 : (lambdaZ - 0.22) / (lambdaZ * lambdaZ);
    const double lost = (1 - rhoZ) * c;
    ASSERT_GT(lost, 0);
    // Turned: p along the height, q across the width; the tips at q = b lost.
    const THandSection weak =
        HandSection({{0, tf, 0, b - lost}, {tf, h - tf, left, right}, {h - tf, h, 0, b - lost}}, 0, b - lost);
    const TEffectiveProperties z = Z(rec);
    EXPECT_NEAR(z.AceffC, y.AceffC, 1e-9);
    EXPECT_NEAR(z.Area, weak.A, 1e-6);
    EXPECT_NEAR(z.Weff, weak.W, 1e-3);
    EXPECT_EQ(z.eM, 0);
}

TEST_F(EffectiveProperties, SlenderWeldedBoxByHand)
{
    // Welded box 500 wide, 400 high, side walls 4, top and bottom walls 8, S235.
    const double b = 500, h = 400, tw = 4, tf = 8;
    const auto rec = MakeSteelRecord({9, {b, h, tw, tf}, Welded});
    // Welded walls lose two thicknesses to the corners; every wall is an internal element (k = 4).
    const double c = b - 2 * tw, d = h - 2 * tf;
    const double e = RhoByHand(c / tf, 1, 4) * c;
    const double dEff = RhoByHand(d / tw, 1, 4) * d;
    const double rhoB = RhoByHand(d / tw, 1, 23.9);
    const double be1 = 0.4 * rhoB * d / 2, be2 = 0.6 * rhoB * d / 2;
    ASSERT_LT(e, c);
    ASSERT_LT(rhoB, 1);
    // The top wall keeps e/2 next to each side wall (plus the wall itself), the side walls lose the zone
    // between be2 above mid-height and be1 below the top wall.
    const THandSection bending = HandSection({{0, b, 0, h},
                                              {tw, b - tw, tf, h - tf, -1},
                                              {tw + e / 2, b - tw - e / 2, h - tf, h, -1},
                                              {0, tw, h / 2 + be2, h - tf - be1, -1},
                                              {b - tw, b, h / 2 + be2, h - tf - be1, -1}},
                                             0, h);
    const TEffectiveProperties y = Y(rec);
    EXPECT_NEAR(y.AceffC, 2 * tw * dEff + 2 * tf * (2 * tw + e), 1e-6);
    EXPECT_NEAR(y.AceffC, 7502.1584, 1e-3);
    EXPECT_NEAR(y.Area, bending.A, 1e-6);
    EXPECT_NEAR(y.Weff, bending.W, 1e-3);
    EXPECT_NEAR(y.Weff, 1362925.375, 0.01);
    EXPECT_EQ(y.eM, 0);

    // About z the walls change roles; the area in compression is the same.
    const double cz = h - 2 * tf, dz = b - 2 * tw;
    const double ez = RhoByHand(cz / tw, 1, 4) * cz;
    const double rhoBz = RhoByHand(dz / tf, 1, 23.9);
    const double be1z = 0.4 * rhoBz * dz / 2, be2z = 0.6 * rhoBz * dz / 2;
    const THandSection weak = HandSection({{0, h, 0, b},
                                           {tf, h - tf, tw, b - tw, -1},
                                           {tf + ez / 2, h - tf - ez / 2, b - tw, b, -1},
                                           {0, tf, b / 2 + be2z, b - tw - be1z, -1},
                                           {h - tf, h, b / 2 + be2z, b - tw - be1z, -1}},
                                          0, b);
    const TEffectiveProperties z = Z(rec);
    EXPECT_NEAR(z.AceffC, y.AceffC, 1e-6);
    EXPECT_NEAR(z.Area, weak.A, 1e-6);
    EXPECT_NEAR(z.Weff, weak.W, 1e-3);
}

TEST_F(EffectiveProperties, StockyWeldedBoxKeepsItsArea)
{
    const double b = 200, h = 300, tw = 10, tf = 12;
    const auto rec = MakeSteelRecord({9, {b, h, tw, tf}, Welded});
    const double area = 2 * tw * (h - 2 * tf) + 2 * tf * b;
    EXPECT_NEAR(Y(rec).AceffC, area, 1e-6);
    EXPECT_NEAR(Z(rec).AceffC, area, 1e-6);
    EXPECT_NEAR(Y(rec).Weff, (b * h * h * h - (b - 2 * tw) * std::pow(h - 2 * tf, 3)) / 12 / (h / 2), 1e-3);
}

TEST_F(EffectiveProperties, PlainPlateAsAGeneralSectionWithoutOutstands)
{
    // A web plate 4 x 600 in S235: d/tw = 150. In compression the middle of the plate goes; in bending the
    // compressed half keeps 0.4 b_eff at its edge and 0.6 b_eff at the neutral axis (psi = -1, k = 23.9).
    const double tw = 4, h = 600;
    const auto rec = MakeSteelRecord({5, {tw, h, 0, 0, 0, 0, 0, 0, 0, 0}, Welded});
    const double rho = RhoByHand(h / tw, 1, 4);
    const double rhoB = RhoByHand(h / tw, 1, 23.9);
    const double beff = rhoB * h / 2, removed = (1 - rhoB) * h / 2;
    const THandSection top = HandSection({{0, tw, 0, h}, {0, tw, h - 0.4 * beff - removed, h - 0.4 * beff, -1}}, 0, h);
    const TEffectiveProperties y = Y(rec);
    EXPECT_NEAR(y.AceffC, rho * h * tw, 1e-6);
    EXPECT_NEAR(y.eM, 0, 1e-9);
    EXPECT_NEAR(y.Area, top.A, 1e-6);
    EXPECT_NEAR(y.Weff, top.W, 1e-3);
}

TEST_F(EffectiveProperties, TeeTakesTheCaseWithTheSmallerModulus)
{
    struct TCase {
        const char* name;
        double tw, h, b, tf, ss;
        bool stemTipGoverns;
    };
    const TCase cases[] = {
        {"rolled, slender stem", 5, 200, 300, 8, Rolled, true},
        {"welded, wide slender flange", 12, 120, 400, 6, Welded, false},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        const double tw = k.tw, h = k.h, b = k.b, tf = k.tf;
        const bool welded = k.ss == Welded;
        // Flange outstand from the web's centre line, its effective width from the face of the web.
        const double c = welded ? (b - 3 * tw) / 2 : b / 2;
        const double rhoF = RhoByHand(c / tf, 1, 0.43);
        const double ef = welded ? tw + rhoF * c : rhoF * c - tw / 2;
        const double d = h - tf;
        const double dEff = RhoByHand(d / tw, 1, 0.43) * d;
        // Stem tip in compression: k = 0.57 (zero stress at the root), written as 21.4 eps.
        const double lambda = (d / tw) / 21.4;
        const double ds = (lambda <= 0.673 ? 1.0 : (lambda - 0.22) / (lambda * lambda)) * d;
        const double left = (b - tw) / 2, right = (b + tw) / 2;
        const THandSection gross = HandSection({{0, b, 0, tf}, {left, right, tf, h}}, 0, h);
        const THandSection tip = HandSection({{0, b, 0, tf}, {left, right, tf, tf + ds}}, 0, tf + ds);
        // Flange in compression, drawn upside down.
        const THandSection flange = HandSection({{left, right, 0, h - tf}, {left - ef, right + ef, h - tf, h}}, 0, h);
        ASSERT_EQ(tip.W < flange.W, k.stemTipGoverns);

        const TEffectiveProperties y = Y(MakeSteelRecord({2, {tw, h, b, tf}, k.ss}));
        EXPECT_NEAR(y.AceffC, tw * dEff + tf * (tw + 2 * ef), 1e-6);
        const THandSection& governing = k.stemTipGoverns ? tip : flange;
        EXPECT_NEAR(y.Area, governing.A, 1e-6);
        EXPECT_NEAR(y.Weff, governing.W, 1e-3);
        EXPECT_NEAR(y.eM, k.stemTipGoverns ? gross.Zc - tip.Zc : (h - gross.Zc) - flange.Zc, 1e-9);
        EXPECT_GT(y.eM, 0);
    }
}

TEST_F(EffectiveProperties, SlenderAngle)
{
    // Equal angle 200 x 200 x 8 in S235: each leg b/t = 25, lambda_p = 25/(28.4 sqrt(0.43)) = 1.342; the
    // legs follow rho = (lambda_p - 0.188) / lambda_p² above 0.749.
    const double b = 200, t = 8;
    const double lambda = (b / t) / (28.4 * std::sqrt(0.43));
    const double rho = (lambda - 0.188) / (lambda * lambda);
    const auto rec = MakeSteelRecord({6, {b, b, t}, Rolled});
    const TEffectiveProperties y = Y(rec);
    EXPECT_NEAR(y.AceffC, rho * b * t + (rho * b - t) * t, 1e-6);
    // The compression section loses the tips of both legs: the centroid moves towards the heel.
    const THandSection gross = HandSection({{0, t, 0, b}, {t, b, 0, t}}, 0, b);
    const THandSection compressed = HandSection({{0, t, 0, rho * b}, {t, rho * b, 0, t}}, 0, rho * b);
    EXPECT_NEAR(y.eM, gross.Zc - compressed.Zc, 1e-6);
    EXPECT_LT(y.Weff, gross.W);
    // Equal legs: the same about z.
    const TEffectiveProperties z = Z(rec);
    EXPECT_NEAR(z.AceffC, y.AceffC, 1e-9);
    EXPECT_NEAR(z.Weff, y.Weff, 1e-6);
    EXPECT_NEAR(z.eM, y.eM, 1e-9);
}

TEST_F(EffectiveProperties, SlenderChannel)
{
    // Channel 100 x 300, web 4, flanges 6, S235: web d = 282, d/tw = 70.5; flange b/tf = 16.7.
    const double b = 100, h = 300, tw = 4, tf = 6;
    const auto rec = MakeSteelRecord({8, {b, h, tw, tf}, Rolled});
    const double d = h - 3 * tf;
    const double e = RhoByHand(b / tf, 1, 0.43) * b;
    const double dEff = RhoByHand(d / tw, 1, 4) * d;
    const double rhoB = RhoByHand(d / tw, 1, 23.9);
    ASSERT_EQ(rhoB, 1.0);
    const THandSection bending =
        HandSection({{0, tw, 0, h}, {tw, b, 0, tf}, {tw, b, h - tf, h}, {e, b, h - tf, h, -1}}, 0, h);
    const TEffectiveProperties y = Y(rec);
    EXPECT_NEAR(y.AceffC, tw * (tf + dEff) + 2 * tf * e, 1e-6);
    EXPECT_NEAR(y.Weff, bending.W, 1e-3);
    const TEffectiveProperties z = Z(rec);
    EXPECT_NEAR(z.AceffC, y.AceffC, 1e-9);
    EXPECT_NE(z.eM, 0);
}

// rho of an angle leg: (lambda_p - 0.188) / lambda_p² above 0.749 (ENV 1993-1-1 5.3.5 for angles).
double RhoAngleByHand(double ratio, double eps, double k)
{
    const double lambda = ratio / (28.4 * eps * std::sqrt(k));
    return lambda <= 0.749 ? 1.0 : (lambda - 0.188) / (lambda * lambda);
}

// Outstand with its free edge in compression under a stress ratio psi (EN 1993-1-5 Table 4.2).
double KFreeEdge(double psi)
{
    return 0.57 - 0.21 * psi + 0.07 * psi * psi;
}

// Internal element under a stress gradient psi < 0 (EN 1993-1-5 Table 4.1); 0 where the plate is not reduced.
double KInternal(double psi)
{
    if (psi > -1)
        return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (psi == -1)
        return 23.9;
    if (psi >= -2)
        return 5.98 * (1 - psi) * (1 - psi);
    return 0;
}

TEST_F(EffectiveProperties, TeeAboutZByHand)
{
    // Rolled and welded T, web 8 x 150, flange 300 x 8, S355: about z one outstand has its free edge in
    // compression with zero stress at the web (k = 0.57, taken as lambda_p = (c/t) / (21.4 eps)); it keeps
    // rho c from the web's centre line (welded: from the end of the weld zone, 3 tw wide).
    const double tw = 8, h = 150, b = 300, tf = 8;
    const double eps = std::sqrt(235.0 / 355.0);
    for (double ss : {Rolled, Welded}) {
        SCOPED_TRACE(ss);
        const bool welded = ss == Welded;
        const double c = welded ? (b - 3 * tw) / 2 : b / 2;
        const double lambda = (c / tf) / (21.4 * eps);
        const double rho = (lambda - 0.22) / (lambda * lambda);
        ASSERT_GT(lambda, 0.673);
        const double ez = welded ? tw + rho * c : rho * c - tw / 2; // from the face of the stem
        // Turned: p along the height (flange from 0 to tf), q across the width; one outstand whole, the other
        // ez wide.
        const double width = (b + tw) / 2 + ez;
        const THandSection bent = HandSection({{0, tf, 0, width}, {tf, h, ez, ez + tw}}, 0, width);
        const TEffectiveProperties z = Z(MakeSteelRecord({2, {tw, h, b, tf}, ss, 0, 0, 0, 3}));
        EXPECT_NEAR(z.AceffC, Y(MakeSteelRecord({2, {tw, h, b, tf}, ss, 0, 0, 0, 3})).AceffC, 1e-9);
        EXPECT_NEAR(z.Area, bent.A, 1e-6);
        EXPECT_NEAR(z.Weff, bent.W, 1e-3);
        EXPECT_EQ(z.eM, 0);
    }
}

TEST_F(EffectiveProperties, RolledIWithSlenderPlatesByHand)
{
    // Rolled I 200 x 600, web 5, flanges 8, S235: the outstand c = b/2 = 100 from the web's centre line,
    // c/tf = 12.5 < 12.53 (not reduced) for b = 200; 240 wide: c/tf = 15 (reduced).
    const double h = 600, tw = 5, tf = 8;
    for (double b : {200.0, 240.0}) {
        SCOPED_TRACE(b);
        const double c = b / 2;
        const double e = RhoByHand(c / tf, 1, 0.43) * c;
        const double d = h - 3 * tf;
        const double dEff = RhoByHand(d / tw, 1, 4) * d;
        const double rhoB = RhoByHand(d / tw, 1, 23.9);
        const double be1 = 0.4 * rhoB * d / 2, be2 = 0.6 * rhoB * d / 2;
        const double left = (b - tw) / 2, right = (b + tw) / 2;
        const THandSection bending = HandSection({{0, b, 0, tf},
                                                  {left, right, tf, h - tf},
                                                  {0, b, h - tf, h},
                                                  {left, right, h / 2 + be2, h - 1.5 * tf - be1, -1},
                                                  {0, c - e, h - tf, h, -1},
                                                  {b - (c - e), b, h - tf, h, -1}},
                                                 0, h);
        const TEffectiveProperties y = Y(MakeSteelRecord({4, {b, h, tw, tf}, Rolled}));
        EXPECT_NEAR(y.AceffC, tw * (tf + dEff) + 2 * tf * 2 * e, 1e-6);
        EXPECT_NEAR(y.Area, bending.A, 1e-6);
        EXPECT_NEAR(y.Weff, bending.W, 1e-3);
    }
}

TEST_F(EffectiveProperties, ChannelAboutZByHand)
{
    // Channel 120 wide, 300 high, web 5, flanges 7, S235; turned: p along the height, q from the back of the
    // web. Gross centroid z0 from the back.
    const double b = 120, h = 300, tw = 5, tf = 7;
    const auto rec = MakeSteelRecord({8, {b, h, tw, tf}, Rolled});
    const THandSection gross = HandSection({{0, tf, 0, b}, {tf, h - tf, 0, tw}, {h - tf, h, 0, b}}, 0, b);
    const double z0 = gross.Zc;
    // Case 1, the flange tips in compression: psi = -z0 / (b - z0), the tension part z0 kept whole and rho of
    // the compressed part b - z0 (EN 1993-1-5 Table 4.2).
    const double psi = -z0 / (b - z0);
    const double rho = RhoByHand(b / tf, 1, KFreeEdge(psi));
    ASSERT_LT(rho, 1);
    const double e1 = z0 + rho * (b - z0);
    const THandSection tips = HandSection({{0, tf, 0, e1}, {tf, h - tf, 0, tw}, {h - tf, h, 0, e1}}, 0, e1);
    // Case 2, the web in compression: its middle d - d_eff goes (d = h - 3 tf, k = 4).
    const double d = h - 3 * tf;
    const double dEff = RhoByHand(d / tw, 1, 4) * d;
    ASSERT_LT(dEff, d);
    const double from = 1.5 * tf + dEff / 2;
    const THandSection web =
        HandSection({{0, tf, 0, b}, {tf, h - tf, 0, tw}, {h - tf, h, 0, b}, {from, h - from, 0, tw, -1}}, 0, b);
    const bool tipsGovern = tips.W < web.W;
    ASSERT_TRUE(tipsGovern);
    const TEffectiveProperties z = Z(rec);
    EXPECT_NEAR(z.AceffC, tw * (tf + dEff) + 2 * tf * RhoByHand(b / tf, 1, 0.43) * b, 1e-6);
    EXPECT_NEAR(z.Area, tips.A, 1e-6);
    EXPECT_NEAR(z.Weff, tips.W, 1e-3);
    EXPECT_NEAR(z.eM, z0 - tips.Zc, 1e-9);

    // A deep, thin web and stocky flanges: the web case governs and the centroid moves away from the back.
    const double h2 = 900, tw2 = 3, tf2 = 14, b2 = 100;
    const THandSection gross2 = HandSection({{0, tf2, 0, b2}, {tf2, h2 - tf2, 0, tw2}, {h2 - tf2, h2, 0, b2}}, 0, b2);
    const double d2 = h2 - 3 * tf2;
    const double dEff2 = RhoByHand(d2 / tw2, 1, 4) * d2;
    const double from2 = 1.5 * tf2 + dEff2 / 2;
    const THandSection web2 = HandSection(
        {{0, tf2, 0, b2}, {tf2, h2 - tf2, 0, tw2}, {h2 - tf2, h2, 0, b2}, {from2, h2 - from2, 0, tw2, -1}}, 0, b2);
    const double psi2 = -gross2.Zc / (b2 - gross2.Zc);
    ASSERT_EQ(RhoByHand(b2 / tf2, 1, KFreeEdge(psi2)), 1.0);
    const TEffectiveProperties z2 = Z(MakeSteelRecord({8, {b2, h2, tw2, tf2}, Rolled}));
    EXPECT_NEAR(z2.Area, web2.A, 1e-6);
    EXPECT_NEAR(z2.Weff, web2.W, 1e-3);
    EXPECT_NEAR(z2.eM, web2.Zc - gross2.Zc, 1e-9);
    EXPECT_GT(z2.eM, 0);
}

TEST_F(EffectiveProperties, UnequalAngleByHand)
{
    // Angle 200 (along y) x 120 (along z) x 8, S235; heel at the origin.
    const double b = 200, h = 120, t = 8;
    const auto rec = MakeSteelRecord({6, {b, h, t}, Rolled});
    const double eb = RhoAngleByHand(b / t, 1, 0.43) * b, eh = RhoAngleByHand(h / t, 1, 0.43) * h;
    ASSERT_LT(eb, b);
    ASSERT_LT(eh, h);
    const THandSection gross = HandSection({{0, t, 0, h}, {t, b, 0, t}}, 0, h);
    const THandSection compressed = HandSection({{0, t, 0, eh}, {t, eb, 0, t}}, 0, eh);
    const double z0 = gross.Zc;
    // Case 1: the toe of the vertical leg in compression, zero stress at z0 (psi < 0 at the heel).
    const double psi1 = z0 / (z0 - h);
    const double rho1 = RhoAngleByHand(h / t, 1, KFreeEdge(psi1));
    const double r1 = (1 - rho1) * h / (1 - psi1);
    const THandSection toe = HandSection({{0, t, 0, h - r1}, {t, b, 0, t}}, 0, h - r1);
    // Case 2: the heel in compression, the horizontal leg cut to eb; the vertical leg's compressed part z0 keeps
    // rho z0 at the heel (k = 1.7 - 5 psi + 17.1 psi², supported edge in compression).
    const double psi2 = (z0 - h) / z0;
    const double rho2 = RhoAngleByHand(h / t, 1, 1.7 - 5 * psi2 + 17.1 * psi2 * psi2);
    const double r2 = (1 - rho2) * z0;
    const THandSection heel = HandSection({{0, t, 0, h}, {t, eb, 0, t}, {0, t, z0 - r2, z0, -1}}, 0, h);
    const THandSection& governing = toe.W < heel.W ? toe : heel;

    const TEffectiveProperties y = Y(rec);
    EXPECT_NEAR(y.AceffC, eh * t + (eb - t) * t, 1e-6);
    EXPECT_NEAR(y.eM, std::fabs(z0 - compressed.Zc), 1e-9);
    EXPECT_NEAR(y.Area, governing.A, 1e-6);
    EXPECT_NEAR(y.Weff, governing.W, 1e-3);

    // About z the legs change places: the leg d1 = 200 stands up from the heel, d2 = 120 lies along p.
    const THandSection grossZ = HandSection({{0, t, 0, b}, {t, h, 0, t}}, 0, b);
    const THandSection compressedZ = HandSection({{0, t, 0, eb}, {t, eh, 0, t}}, 0, eb);
    const double z0z = grossZ.Zc;
    const double psi1z = z0z / (z0z - b);
    const double r1z = (1 - RhoAngleByHand(b / t, 1, KFreeEdge(psi1z))) * b / (1 - psi1z);
    const THandSection toeZ = HandSection({{0, t, 0, b - r1z}, {t, h, 0, t}}, 0, b - r1z);
    const double psi2z = (z0z - b) / z0z;
    const double r2z = (1 - RhoAngleByHand(b / t, 1, 1.7 - 5 * psi2z + 17.1 * psi2z * psi2z)) * z0z;
    const THandSection heelZ = HandSection({{0, t, 0, b}, {t, eh, 0, t}, {0, t, z0z - r2z, z0z, -1}}, 0, b);
    const THandSection& governingZ = toeZ.W < heelZ.W ? toeZ : heelZ;
    const TEffectiveProperties z = Z(rec);
    EXPECT_NEAR(z.AceffC, y.AceffC, 1e-9);
    EXPECT_NEAR(z.eM, std::fabs(z0z - compressedZ.Zc), 1e-9);
    EXPECT_NEAR(z.Area, governingZ.A, 1e-6);
    EXPECT_NEAR(z.Weff, governingZ.W, 1e-3);
}

TEST_F(EffectiveProperties, RolledBoxByHand)
{
    // Rolled box 400 wide, 420 high, side walls 4, top and bottom walls 3.6, S235: three thicknesses off each
    // wall; the compressed top wall keeps e/2 beside 1.5 tw at each side wall. Every wall is slender in
    // compression and in bending (d/t about 100 > 0.673 x 28.4 x sqrt(23.9) = 93.4).
    const double b = 400, h = 420, tw = 4, tf = 3.6;
    const auto rec = MakeSteelRecord({9, {b, h, tw, tf}, Rolled});
    const double c = b - 3 * tw, d = h - 3 * tf;
    const double e = RhoByHand(c / tf, 1, 4) * c;
    const double dEff = RhoByHand(d / tw, 1, 4) * d;
    const double rhoB = RhoByHand(d / tw, 1, 23.9);
    const double be1 = 0.4 * rhoB * d / 2, be2 = 0.6 * rhoB * d / 2;
    ASSERT_LT(e, c);
    ASSERT_LT(rhoB, 1);
    const THandSection bending = HandSection({{0, b, 0, h},
                                              {tw, b - tw, tf, h - tf, -1},
                                              {1.5 * tw + e / 2, b - 1.5 * tw - e / 2, h - tf, h, -1},
                                              {0, tw, h / 2 + be2, h - 1.5 * tf - be1, -1},
                                              {b - tw, b, h / 2 + be2, h - 1.5 * tf - be1, -1}},
                                             0, h);
    const TEffectiveProperties y = Y(rec);
    EXPECT_NEAR(y.AceffC, 2 * tw * (tf + dEff) + 2 * tf * (3 * tw + e), 1e-6);
    EXPECT_NEAR(y.Area, bending.A, 1e-6);
    EXPECT_NEAR(y.Weff, bending.W, 1e-3);
    EXPECT_EQ(y.eM, 0);

    // About z: the side walls are the compressed flanges (c = h - 3 tf over tw), the top and bottom walls the
    // webs (d = b - 3 tw over tf); the section is turned, p along the height.
    const double cz = h - 3 * tf, dz = b - 3 * tw;
    const double ez = RhoByHand(cz / tw, 1, 4) * cz;
    const double rhoBz = RhoByHand(dz / tf, 1, 23.9);
    const double be1z = 0.4 * rhoBz * dz / 2, be2z = 0.6 * rhoBz * dz / 2;
    ASSERT_LT(ez, cz);
    ASSERT_LT(rhoBz, 1);
    const THandSection weak = HandSection({{0, h, 0, b},
                                           {tf, h - tf, tw, b - tw, -1},
                                           {1.5 * tf + ez / 2, h - 1.5 * tf - ez / 2, b - tw, b, -1},
                                           {0, tf, b / 2 + be2z, b - 1.5 * tw - be1z, -1},
                                           {h - tf, h, b / 2 + be2z, b - 1.5 * tw - be1z, -1}},
                                          0, b);
    const TEffectiveProperties z = Z(rec);
    EXPECT_NEAR(z.AceffC, y.AceffC, 1e-6);
    EXPECT_NEAR(z.Area, weak.A, 1e-6);
    EXPECT_NEAR(z.Weff, weak.W, 1e-3);
}

// A welded general I, symmetric about its web, with a wide thin top flange and a narrow thick bottom one, S235:
// every step of the rule for an unsymmetric section by hand.
TEST_F(EffectiveProperties, GeneralSectionWithOutstandsByHand)
{
    // Top flange 8 thick: heavier than the bottom one, -2 < psi < -1 with the top compressed; 6 thick: lighter.
    for (const double topThickness : {8.0, 6.0}) {
        SCOPED_TRACE(topThickness);
        const double tw = 5, h = 700, d3 = 150, d4 = 150, d5 = 60, d6 = 60, d7 = topThickness, d8 = topThickness,
                     d9 = 16, d10 = 16;
        const auto rec = MakeSteelRecord({5, {tw, h, d3, d4, d5, d6, d7, d8, d9, d10}, Welded});
        const double tTop = std::max(d7, d8), tBottom = std::max(d9, d10);
        // Outstands as they stand (welded); the top ones are slender, the bottom ones not.
        const double eTop = RhoByHand(d3 / d7, 1, 0.43) * d3, eBottom = RhoByHand(d5 / d9, 1, 0.43) * d5;
        ASSERT_LT(eTop, d3);
        ASSERT_EQ(eBottom, d5);
        const double d = h - tTop - tBottom;
        const double dEff = RhoByHand(d / tw, 1, 4) * d;
        ASSERT_LT(dEff, d);
        // Across: bottom outstands from y = 0, the web from d5 to d5 + tw.
        const double w0 = d5, w1 = d5 + tw;
        const std::initializer_list<THandRect> grossRects = {
            {w0, w1, 0, h}, {w0 - d3, w0, h - d7, h}, {w1, w1 + d4, h - d8, h}, {0, w0, 0, d9}, {w1, w1 + d6, 0, d10}};
        const THandSection gross = HandSection(grossRects, 0, h);
        const double z0 = gross.Zc;
        // Uniform compression: the web loses its middle, each top outstand its tip.
        const double webFrom = tBottom + dEff / 2, webTo = h - tTop - dEff / 2;
        const THandSection compressed = HandSection({{w0, w1, 0, h},
                                                     {w0 - d3, w0, h - d7, h},
                                                     {w1, w1 + d4, h - d8, h},
                                                     {0, w0, 0, d9},
                                                     {w1, w1 + d6, 0, d10},
                                                     {w0, w1, webFrom, webTo, -1},
                                                     {w0 - d3, w0 - d3 + (d3 - eTop), h - d7, h, -1},
                                                     {w1 + d4 - (d4 - eTop), w1 + d4, h - d8, h, -1}},
                                                    0, h);
        // Case A, top in compression: web stress ratio from the distances of its ends to z0.
        const double psiA = (tBottom - z0) / ((h - z0) - tTop);
        ASSERT_LT(psiA, 0);
        const double rhoA = RhoByHand(d / tw, 1, KInternal(psiA));
        const double bcA = d / (1 - psiA);
        const double be1A = 0.4 * rhoA * bcA, removedA = (1 - rhoA) * bcA;
        const THandSection caseA = HandSection({{w0, w1, 0, h},
                                                {w0 - d3, w0, h - d7, h},
                                                {w1, w1 + d4, h - d8, h},
                                                {0, w0, 0, d9},
                                                {w1, w1 + d6, 0, d10},
                                                {w0, w1, h - tTop - be1A - removedA, h - tTop - be1A, -1},
                                                {w0 - d3, w0 - eTop, h - d7, h, -1},
                                                {w1 + eTop, w1 + d4, h - d8, h, -1}},
                                               0, h);
        // Case B, bottom in compression.
        const double psiB = ((h - z0) - tTop) / (tBottom - z0);
        const std::optional<double> kB = psiB < -2 ? std::nullopt : std::optional<double>(KInternal(psiB));
        const double rhoB = kB ? RhoByHand(d / tw, 1, *kB) : 1.0;
        const double bcB = d / (1 - psiB);
        const double be1B = 0.4 * rhoB * bcB, removedB = (1 - rhoB) * bcB;
        std::vector<THandRect> bRects(grossRects);
        if (removedB > 0)
            bRects.push_back({w0, w1, tBottom + be1B, tBottom + be1B + removedB, -1});
        THandSection caseB;
        {
            // HandSection takes a list; the bottom case has no outstand tips (the bottom outstands are stocky).
            double first = 0;
            for (const THandRect& r : bRects) {
                const double a = r.sign * (r.p1 - r.p0) * (r.q1 - r.q0);
                caseB.A += a;
                first += a * (r.q0 + r.q1) / 2;
            }
            caseB.Zc = first / caseB.A;
            for (const THandRect& r : bRects) {
                const double wd = r.p1 - r.p0, ht = r.q1 - r.q0, arm = (r.q0 + r.q1) / 2 - caseB.Zc;
                caseB.I += r.sign * (wd * ht * ht * ht / 12 + wd * ht * arm * arm);
            }
            caseB.W = caseB.I / std::max(h - caseB.Zc, caseB.Zc);
        }
        const THandSection& governing = caseA.W < caseB.W ? caseA : caseB;

        const TEffectiveProperties y = Y(rec);
        EXPECT_NEAR(y.AceffC, compressed.A, 1e-6);
        EXPECT_NEAR(y.eM, std::fabs(compressed.Zc - z0), 1e-9);
        EXPECT_GT(y.eM, 1);
        EXPECT_NEAR(y.Area, governing.A, 1e-6);
        EXPECT_NEAR(y.Weff, governing.W, 1e-3);

        // About z, turned: p from the top face down, q from the tip of the top-left outstand; the web between
        // q = d3 and d3 + tw. Uniform compression: the web's middle and the slender outstands' tips go.
        const double q0 = d3, q1 = d3 + tw;
        const THandSection grossZ = HandSection(
            {{0, h, q0, q1}, {0, d7, 0, q0}, {0, d8, q1, q1 + d4}, {h - d9, h, q0 - d5, q0}, {h - d10, h, q1, q1 + d6}},
            0, q1 + d4);
        const THandSection compressedZ = HandSection({{0, h, q0, q1},
                                                      {0, d7, 0, q0},
                                                      {0, d8, q1, q1 + d4},
                                                      {h - d9, h, q0 - d5, q0},
                                                      {h - d10, h, q1, q1 + d6},
                                                      {tTop + dEff / 2, tTop + d - dEff / 2, q0, q1, -1},
                                                      {0, d7, 0, d3 - eTop, -1},
                                                      {0, d8, q1 + eTop, q1 + d4, -1}},
                                                     0, q1 + d4);
        // Bending: the right-hand outstands in compression, zero stress at the web's centre line:
        // psi = (tw/2) / (tw/2 + c).
        const auto keptRight = [&](double c, double t) {
            const double psi = (tw / 2) / (tw / 2 + c);
            return RhoByHand(c / t, 1, KFreeEdge(psi)) * c;
        };
        const double eTopRight = keptRight(d4, d8), eBottomRight = keptRight(d6, d10);
        ASSERT_LT(eTopRight, d4);
        const THandSection bentZ = HandSection({{0, h, q0, q1},
                                                {0, d7, 0, q0},
                                                {0, d8, q1, q1 + eTopRight},
                                                {h - d9, h, q0 - d5, q0},
                                                {h - d10, h, q1, q1 + eBottomRight}},
                                               0, q1 + eTopRight);
        const TEffectiveProperties z = Z(rec);
        EXPECT_NEAR(z.AceffC, compressedZ.A, 1e-6);
        EXPECT_NEAR(z.eM, std::fabs(compressedZ.Zc - grossZ.Zc), 1e-9);
        EXPECT_NEAR(z.Area, bentZ.A, 1e-6);
        EXPECT_NEAR(z.Weff, bentZ.W, 1e-3);
    }
}

TEST_F(EffectiveProperties, RoundedTubeCapsWhatItsWallsLose)
{
    // Square tube 400 x 400 with 2 mm walls and inner radius 150: a wall's loss (1 - rho) 394 = 287 would
    // reach into the corners, so it is capped at the flat 400 - 2 (150 + 2) = 96, on every wall.
    const double b = 400, t = 2, ri = 150, ro = 152;
    const auto rec = MakeSteelRecord({13, {b, b, t, t, ri, b, b, ro}, Rolled});
    const double flat = b - 2 * (ri + t);
    const double A13 = b * b - (b - 2 * t) * (b - 2 * t) - (4 - Pi) * ro * ro + (4 - Pi) * ri * ri;
    EXPECT_NEAR(Y(rec).AceffC, A13 - 4 * t * flat, 1e-6);
    EXPECT_NEAR(Z(rec).AceffC, A13 - 4 * t * flat, 1e-6);
    const TShapeDimensionValues D{b, b, t, t, ri, b, b, ro};
    EXPECT_LT(Y(rec).Weff, CalculCaracteristiques(ShapeContours(13, D)).WelY);
}

TEST_F(EffectiveProperties, RoundedTubeDeductsThreeThicknessesWhenItsCornersAreRound)
{
    // Welded, walls 4: with sharp corners the walls lose two thicknesses, with ri = 1 three.
    const double b = 300, h = 200, t = 4;
    for (double ri : {0.0, 1.0}) {
        SCOPED_TRACE(ri);
        const double ro = ri + t;
        const auto rec = MakeSteelRecord({13, {b, h, t, t, ri, b, h, ro}, Welded});
        const double n = ri > 0 ? 3 : 2;
        const double c = b - n * t, d = h - n * t;
        const double wf = (1 - RhoByHand(c / t, 1, 4)) * c;
        const double ww = (1 - RhoByHand(d / t, 1, 4)) * d;
        const double A13 = b * h - (b - 2 * t) * (h - 2 * t) - (4 - Pi) * ro * ro + (4 - Pi) * ri * ri;
        EXPECT_NEAR(Y(rec).AceffC, A13 - 2 * t * wf - 2 * t * ww, 1e-6);
    }
}

TEST_F(EffectiveProperties, CircularTubeIsNeverReduced)
{
    const auto rec = MakeSteelRecord({11, {1000, 5}, Rolled, 15629.0, 3.8e6, 3.8e6});
    const TEffectiveProperties y = Y(rec);
    EXPECT_NEAR(y.AceffC, 15629.0, 1e-6);
    EXPECT_NEAR(y.Area, 15629.0, 1e-6);
    EXPECT_NEAR(y.Weff, 3.8e6, 1e-3);
    EXPECT_NEAR(Z(rec).Weff, 3.8e6, 1e-3);

    // Tapered: the tube at the position's diameter.
    const double D = 400, t = 5, di = D - 2 * t;
    const TEffectiveProperties at = Y(rec, {true, D, 0});
    EXPECT_NEAR(at.AceffC, Pi / 4 * (D * D - di * di), 1e-6 * D * D);
    EXPECT_NEAR(at.Area, at.AceffC, 1e-9);
    EXPECT_NEAR(at.Weff, Pi * (std::pow(D, 4) - std::pow(di, 4)) / (32 * D), 1e-6 * D * D * D);
}

TEST_F(EffectiveProperties, TriangularTube)
{
    // Stocky: nothing goes, and the rounded tube's centroid is the sharp triangle's.
    {
        const auto rec = MakeSteelRecord({20, {100, 5, 5}, Welded});
        const TEffectiveProperties y = Y(rec);
        EXPECT_NEAR(y.AceffC, TriangularTubeArea(100, 5, 5), 1e-9);
        EXPECT_NEAR(y.eM, 0, 1e-9);
        EXPECT_NEAR(Z(rec).AceffC, TriangularTubeArea(100, 5, 5), 1e-9);
    }
    // Slender, rolled, base 600, walls 3, r = 6: the base flat (600 - 9)/3 = 197.
    const double C = 600, t = 3, r = 6;
    const auto rec = MakeSteelRecord({20, {C, t, r}, Rolled});
    const double a = C / 2 - (r + t);
    const double f = C - 3 * t;
    const double w = std::min((1 - RhoByHand(f / t, 1, 4)) * f, a);
    const TEffectiveProperties y = Y(rec);
    EXPECT_NEAR(y.AceffC, TriangularTubeArea(C, r, t) - 3 * w * t, 1e-6);

    // The section as integrated: the polygon outline less the base zone and, the walls being slender in
    // bending, a zone on each inclined wall; the centroid rises.
    TShapeDimensionValues D{};
    D[0] = C;
    D[1] = t;
    D[2] = r;
    const TSectionCharacteristics gross = CalculCaracteristiques(ShapeContours(20, D));
    EXPECT_LT(y.Area, gross.Area - w * t - 1);
    EXPECT_LT(y.eM, 0);
    EXPECT_LT(y.Weff, gross.WelY);
    EXPECT_GT(y.Weff, 0.8 * gross.WelY);

    // About z the walls are measured in height; each loses w / cos 30 of its length.
    const double cos30 = std::cos(Pi / 6);
    const double fz = HexagonShapeTerm(C, r, t) - 3 * t;
    const double wz = std::min((1 - RhoByHand(fz * cos30 / t, 1, 4)) * fz, a * cos30);
    const TEffectiveProperties z = Z(rec);
    EXPECT_NEAR(z.AceffC, TriangularTubeArea(C, r, t) - 3 * t * wz / cos30, 1e-6);
    EXPECT_LT(z.Area, gross.Area - 1);
    // Half of the compressed wall and a stretch of the base go: a real loss, not a collapse.
    EXPECT_LT(z.Weff, gross.WelZ);
    EXPECT_GT(z.Weff, 0.5 * gross.WelZ);
    EXPECT_EQ(z.eM, 0);
}

TEST_F(EffectiveProperties, ShapesWithoutARuleOnlyClearTheShift)
{
    for (int shape : {0, 1, 7, 10, 12, 14, 19}) {
        SCOPED_TRACE(shape);
        const auto rec = MakeSteelRecord({shape, {100, 200, 10, 10, 10, 10}});
        TEffectiveProperties p{1, 2, 3, 4};
        ASSERT_TRUE(ComputeEffectivePropertiesY(rec, {}, p));
        EXPECT_EQ(p.AceffC, 1);
        EXPECT_EQ(p.Area, 2);
        EXPECT_EQ(p.Weff, 3);
        EXPECT_EQ(p.eM, 0);
    }
}

TEST_F(EffectiveProperties, YieldStressOfTheGrade)
{
    const auto rec = MakeSteelRecord({9, {500, 400, 4, 8}, Welded});
    const double fromMain = Y(rec).AceffC;
    // The empty second table falls back to the first: same values, never an infinite epsilon.
    EXPECT_NEAR(Y(rec, {}, true).AceffC, fromMain, 1e-9);
    // A filled second row is used as it stands (no factor on epsilon here).
    FillSteelGradeRecord("S355", SecondSteelGradeTable[0], 355, 510, 335, 470);
    test::TSteelRecordValues s355{9, {500, 400, 4, 8}, Welded};
    s355.Grade = 3;
    EXPECT_NEAR(Y(rec, {}, true).AceffC, Y(MakeSteelRecord(s355)).AceffC, 1e-9);

    // A grade without a yield stress computes nothing.
    test::TSteelRecordValues none{9, {500, 400, 4, 8}, Welded};
    none.Grade = 0;
    TEffectiveProperties p{1, 2, 3, 4};
    EXPECT_FALSE(ComputeEffectivePropertiesY(MakeSteelRecord(none), {}, p));
    EXPECT_EQ(p.eM, 4);
}

TEST_F(EffectiveProperties, APlateWithoutThicknessComputesNothing)
{
    TEffectiveProperties p{1, 2, 3, 4};
    EXPECT_FALSE(ComputeEffectivePropertiesY(MakeSteelRecord({4, {150, 300, 7.1, 0}}), {}, p));
    EXPECT_FALSE(ComputeEffectivePropertiesZ(MakeSteelRecord({9, {150, 300, 0, 8}}), {}, p));
    EXPECT_EQ(p.AceffC, 1);
    EXPECT_EQ(p.Weff, 3);
}

TEST_F(EffectiveProperties, TaperedBarTakesTheSizeAtThePosition)
{
    // Welded box: the record is 200 high, the position 400.
    const auto rec = MakeSteelRecord({9, {500, 200, 4, 8}, Welded});
    const auto atPosition = MakeSteelRecord({9, {500, 400, 4, 8}, Welded});
    EXPECT_NEAR(Y(rec, {true, 400, 0}).Weff, Y(atPosition).Weff, 1e-6);
    // Rounded tube with equal end heights and a given width takes that width.
    const auto tube = MakeSteelRecord({13, {300, 200, 4, 4, 4, 300, 200, 8}, Welded});
    const auto narrow = MakeSteelRecord({13, {250, 200, 4, 4, 4, 250, 200, 8}, Welded});
    EXPECT_NEAR(Y(tube, {true, 200, 250}).AceffC, Y(narrow).AceffC, 1e-6);
    EXPECT_NEAR(Y(tube, {true, 200, 0}).AceffC, Y(tube).AceffC, 1e-6);
}

TEST_F(EffectiveProperties, TheEnRoutinesComputeUnderTheEnCodes)
{
    struct TRecordingRoutines : ISteelSectionRoutinesEN {
        bool ComputeEffectivePropertiesYEN(const TFixedSectionRecord&, const TSectionPosition&,
                                           TEffectiveProperties& Props, bool) override
        {
            Props = {10, 20, 30, 40};
            return true;
        }
        bool ComputeEffectivePropertiesZEN(const TFixedSectionRecord&, const TSectionPosition&,
                                           TEffectiveProperties& Props, bool) override
        {
            Props = {11, 21, 31, 41};
            return true;
        }
    } routines;
    SteelCheckCode = 11;
    const auto rec = MakeSteelRecord({4, {150, 300, 7.1, 10.7}});
    // Without routines installed nothing is computed and the values stay as given.
    TEffectiveProperties p{1, 2, 3, 4};
    EXPECT_FALSE(ComputeEffectivePropertiesY(rec, {}, p));
    EXPECT_FALSE(ComputeEffectivePropertiesZ(rec, {}, p));
    EXPECT_EQ(p.eM, 4);
    ISteelSectionRoutinesEN* previous = SetSteelSectionRoutinesEN(&routines);
    EXPECT_TRUE(ComputeEffectivePropertiesY(rec, {}, p));
    EXPECT_EQ(p.Weff, 30);
    EXPECT_TRUE(ComputeEffectivePropertiesZ(rec, {}, p));
    EXPECT_EQ(p.eM, 41);
    SetSteelSectionRoutinesEN(previous);
}

} // namespace
} // namespace veltrik
