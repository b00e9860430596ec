#include "concrete/ServiceStresses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "concrete/OutlineClipping.h"
#include "concrete/TConcreteSection.h"
#include "model/TPolygoon.h"

namespace veltrik {
namespace {

// EN 1992-1-1, fck 30: Ecm = 22000 (38/10)^0.3 = 32837, n = 200000 / Ecm = 6.091; fctm 2.90.
TConcreteDesignContext EnContext()
{
    TConcreteDesignContext ctx;
    ctx.DesignCodeNumber = 10;
    ctx.ConcreteFck = 30.0;
    ctx.ConcreteFcd = 20.0;
    ctx.ReinforcementModulus = 200000.0;
    ctx.ConcreteModulus = 22000.0 * std::pow(3.8, 0.3);
    ctx.ModularRatio = ctx.ReinforcementModulus / ctx.ConcreteModulus;
    ctx.ConcreteFctm = 0.30 * std::pow(30.0, 2.0 / 3.0);
    UpdateStrainLimits(ctx);
    return ctx;
}

// 300 x 500, bars 50 from the faces, all steel on the bottom face.
TConcreteSection Beam(double height = 500)
{
    TConcreteSection s;
    s.BuildConcreteSection(1, {300, height}, false, 0, 0.0, 50.0, false);
    for (int g = 1; g <= 4; ++g)
        s.RebarLines[g].A = 0;
    s.RebarLines[rebar::kBottom].A = 1.0;
    return s;
}

TEST(ServiceStresses, CrackedRectangleByHand)
{
    const TConcreteDesignContext ctx = EnContext();
    const double n = ctx.ModularRatio, As = 1129.4, b = 300, d = 450, M = 140e6;
    EXPECT_NEAR(n, 6.091, 0.001);
    // Cracked transformed section: b x^2 / 2 = n As (d - x), I = b x^3 / 3 + n As (d - x)^2.
    const double x = (-n * As + std::sqrt(n * As * n * As + 2 * b * n * As * d)) / b;
    const double I = b * x * x * x / 3 + n * As * (d - x) * (d - x);
    EXPECT_NEAR(x, 122.5, 0.1);
    const double sigmaC = M * x / I, sigmaS = -n * M * (d - x) / I;
    EXPECT_NEAR(sigmaC, 18.6, 0.05);
    EXPECT_NEAR(sigmaS, -303.0, 0.5);

    const TConcreteSection s = Beam();
    double top = 0, steel = 0;
    ASSERT_TRUE(ComputeServiceStresses(s, ctx, top, steel, 0.0, 140.0, As));
    EXPECT_NEAR(top, sigmaC, 0.01 * sigmaC);
    EXPECT_NEAR(steel, sigmaS, 0.01 * std::fabs(sigmaS));

    // Strain compatibility with the linear laws gives the same plane.
    double eTop = 0, eBottom = 0;
    ASSERT_TRUE(ComputeStrainsForMoment(s, ctx, 'G', eTop, eBottom, 0.0, 140.0, As));
    const double depth = 500.0 * eTop / (eTop - eBottom);
    EXPECT_NEAR(depth, x, 1.0);
    EXPECT_NEAR(eTop * 0.001 * ctx.ConcreteModulus, sigmaC, 0.005 * sigmaC);
    const double eSteel = eTop + (eBottom - eTop) * d / 500.0;
    EXPECT_NEAR(eSteel * 0.001 * ctx.ReinforcementModulus, sigmaS, 0.005 * std::fabs(sigmaS));
}

TEST(ServiceStresses, UncrackedAndTensionStates)
{
    const TConcreteDesignContext ctx = EnContext();
    const double n = ctx.ModularRatio, As = 1129.4;
    const TConcreteSection s = Beam();
    // Uncracked transformed section by hand (the 2 mm² anchor strips at the fibres included).
    const double A = 300.0 * 500 + n * As + 4;
    const double zs = (300.0 * 500 * 250 + n * As * 50 + 2 * 499.5 + 2 * 0.5) / A; // above the bottom
    const double I = 300.0 * 500 * 500 * 500 / 12 + 300.0 * 500 * (250 - zs) * (250 - zs) +
                     n * As * ((50 - zs) * (50 - zs) + 4.0 / 12) + 2 * (499.5 - zs) * (499.5 - zs) +
                     2 * (0.5 - zs) * (0.5 - zs) + 4 * 1.0 / 12;
    const double M = 20.0; // kNm: bottom stress 20e6 zs / I, about 1.6 < fctm
    double top = 0, steel = 0;
    ASSERT_TRUE(ComputeServiceStresses(s, ctx, top, steel, 0.0, M, As));
    EXPECT_NEAR(top, M * 1e6 * (500 - zs) / I, 1e-6 * top);
    EXPECT_NEAR(steel, -n * M * 1e6 * (zs - 50) / I, 1e-6 * std::fabs(steel));

    // Pure tension: the concrete drops out; the steel (and the anchor strips) carry N.
    TConcreteSection sym = Beam();
    sym.RebarLines[rebar::kTop].A = 0.5;
    sym.RebarLines[rebar::kBottom].A = 0.5;
    ASSERT_TRUE(ComputeServiceStresses(sym, ctx, top, steel, -1000.0, 0.0, 2000.0));
    EXPECT_NEAR(steel, -1000e3 * n / (n * 2000.0 + 4), 1e-6 * 500);
    EXPECT_NEAR(steel, -500.0, 0.2);

    // EN 1992-1-1: a 300 deep member cracks in bending at 1.3 fctm, a 600 deep one at fctm.
    struct Case {
        const char* name;
        double h;
        int16_t code;
        double stressFactor;
        bool cracked;
    };
    const Case cases[] = {{"300, EN, 1.2 fctm", 300, 10, 1.2, false},
                          {"300, EN, 1.4 fctm", 300, 10, 1.4, true},
                          {"300, ENV, 1.2 fctm", 300, 1, 1.2, true},
                          {"600, EN, 1.05 fctm", 600, 10, 1.05, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConcreteDesignContext code = ctx;
        code.DesignCodeNumber = c.code;
        const TConcreteSection beam = Beam(c.h);
        double wTop = 0, wBottom = 0, area = 0, zc = 0;
        BuildTransformedSection(beam, code, wTop, wBottom, area, c.h, 0.0, zc);
        const double moment = c.stressFactor * ctx.ConcreteFctm * wBottom / 1e6;
        ASSERT_TRUE(ComputeServiceStresses(beam, code, top, steel, 0.0, moment, 0.0));
        const double uncrackedTop = moment * 1e6 / wTop;
        if (c.cracked) {
            EXPECT_GT(top, 1.5 * uncrackedTop);
        } else {
            EXPECT_NEAR(top, uncrackedTop, 1e-9 * uncrackedTop);
        }
    }
}

TEST(ServiceStresses, HollowAndCircularSections)
{
    const TConcreteDesignContext ctx = EnContext();
    // Compressed zone within the top wall: the opening lies in the cracked zone and changes nothing
    // beyond where the depth iteration stops (within 1 mm).
    TConcreteSection hollow, solid;
    hollow.BuildConcreteSection(9, {600, 800, 150, 200}, false, 0, 0.0, 50.0, false);
    solid.BuildConcreteSection(1, {600, 800}, false, 0, 0.0, 50.0, false);
    for (TConcreteSection* s : {&hollow, &solid}) {
        for (int g = 1; g <= 4; ++g)
            s->RebarLines[g].A = 0;
        s->RebarLines[rebar::kBottom].A = 1.0;
    }
    double t1 = 0, s1 = 0, t2 = 0, s2 = 0;
    ASSERT_TRUE(ComputeServiceStresses(hollow, ctx, t1, s1, 0.0, 300.0, 1500.0));
    ASSERT_TRUE(ComputeServiceStresses(solid, ctx, t2, s2, 0.0, 300.0, 1500.0));
    EXPECT_NEAR(t1, t2, 1e-4 * t2);
    EXPECT_NEAR(s1, s2, 1e-4 * std::fabs(s2));

    // Uncracked, the opening subtracts: 600 x 800 with a 300 x 400 opening, no steel, by hand
    // (the two 2 mm² anchor strips at the fibres included).
    const double I = (600.0 * 800 * 800 * 800 - 300.0 * 400 * 400 * 400) / 12 + 2 * 2 * 399.5 * 399.5 + 2 * 2.0 / 12;
    const double M = 0.8 * ctx.ConcreteFctm * I / 400.0 / 1e6;
    for (TConcreteSection* s : {&hollow, &solid})
        s->RebarLines[rebar::kBottom].A = 0;
    ASSERT_TRUE(ComputeServiceStresses(hollow, ctx, t1, s1, 0.0, M, 0.0));
    EXPECT_NEAR(t1, M * 1e6 * 400.0 / I, 1e-9 * t1);
    double wTop = 0, wBottom = 0, area = 0, zs = 0;
    BuildTransformedSection(hollow, ctx, wTop, wBottom, area, 800.0, 0.0, zs);
    EXPECT_NEAR(area, 600.0 * 800 - 300.0 * 400 + 4, 1e-6);
    EXPECT_NEAR(zs, 400.0, 1e-9);

    // A round column: the transformed 32-gons against strain compatibility on the exact circle.
    TConcreteSection round;
    round.BuildConcreteSection(ShapeRoundBar, {500}, false, 0, 0.0, 50.0, false);
    round.RebarLines[rebar::kRing].A = 1.0;
    double top = 0, steel = 0;
    ASSERT_TRUE(ComputeServiceStresses(round, ctx, top, steel, 300.0, 150.0, 4000.0));
    double eTop = 0, eBottom = 0;
    ASSERT_TRUE(ComputeStrainsForMoment(round, ctx, 'G', eTop, eBottom, 300.0, 150.0, 4000.0));
    EXPECT_NEAR(top, eTop * 0.001 * ctx.ConcreteModulus, 0.02 * top);
}

// The area, first and second moment about the horizontal axis z = 0 of one outline by the shoelace sums,
// taken by their size whichever way the outline runs: A = 1/2 sum c, S = 1/6 sum (z1 + z2) c,
// I = 1/12 sum (z1^2 + z1 z2 + z2^2) c, with c = y1 z2 - y2 z1.
struct OutlineMoments {
    double A = 0, S = 0, I = 0;
};
OutlineMoments MomentsOf(const TPolygoon& p)
{
    OutlineMoments m;
    for (size_t i = 0; i < p.size(); ++i) {
        const TPolygonPoint& a = p[i];
        const TPolygonPoint& b = p[(i + 1) % p.size()];
        const double c = a.Y * b.Z - b.Y * a.Z;
        m.A += c / 2;
        m.S += (a.Z + b.Z) * c / 6;
        m.I += (a.Z * a.Z + a.Z * b.Z + b.Z * b.Z) * c / 12;
    }
    if (m.A < 0)
        m = {-m.A, -m.S, -m.I};
    return m;
}

// The transformed section integrated from the clipped outlines and bands equals the weighted sums over the
// same parts worked out by hand: the weighted area, the centroid's height above the lowest point and the
// second moment about the centroid (the bottom modulus times that height).
TEST(ServiceStresses, TransformedSectionEqualsTheWeightedSumOfItsParts)
{
    const TConcreteDesignContext ctx = EnContext();
    struct Case {
        const char* name;
        int shape;
        TSectionDimensions dims;
        double depth;
    };
    const Case cases[] = {{"rectangle", 1, {300, 500}, 180},
                          {"T", 2, {300, 600, 800, 150}, 220},
                          {"hollow", 9, {600, 800, 150, 200}, 400},
                          {"hollow circle", ShapeCircularHollow, {600, 100}, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConcreteSection s;
        s.BuildConcreteSection(c.shape, c.dims, false, 0, 0.3, 50.0, false);
        for (int g = 0; g < 5; ++g)
            s.RebarLines[g].A = 0.25;
        TTransformedSection t(s, ctx, 2500.0);
        double wTop = 0, wBottom = 0, area = 0, zs = 0;
        t.Build(c.depth, wTop, wBottom, area, zs);

        double A = 0, S = 0, I = 0, lowest = 1e300;
        for (const auto& part : t.Parts()) {
            TPolygoon outline = part.Outline;
            if (part.Concrete)
                ClipPolygonAbove(part.Outline, s.SectionAxisDepth - c.depth, outline);
            const OutlineMoments m = MomentsOf(outline);
            A += part.Weight * m.A;
            S += part.Weight * m.S;
            I += part.Weight * m.I;
            for (const TPolygonPoint& q : outline)
                lowest = std::min(lowest, q.Z);
        }
        const double centroid = S / A;
        const double Iy = I - A * centroid * centroid;
        EXPECT_NEAR(area, A, 1e-9 * A);
        EXPECT_NEAR(zs, centroid - lowest, 1e-9 * s.SectionHeight);
        EXPECT_NEAR(wBottom * zs, Iy, 1e-9 * Iy);
    }
}

} // namespace
} // namespace veltrik
