#include "climate/SnowShapeEC.h"

#include <gtest/gtest.h>

#include "SnowFixtures.h"

#include <cmath>
#include <vector>

#include "climate/OutlineTable.h"

namespace veltrik::test {
namespace {

// A duopitch portal of span 10 and eaves 4 m high with slopes of Alpha degrees.
void Duopitch(double alpha)
{
    const double rise = 5 * std::tan(alpha * kDeg);
    Outline({{0, 0}, {0, 4}, {5, 4 + rise}, {10, 4}, {10, 0}});
}

// A taller part of height 4 + Step on the left (10 m wide), a lower roof of Width at height 4.
void StepLeft(double step, double width)
{
    Outline({{0, 0}, {0, 4 + step}, {10, 4 + step}, {10, 4}, {10 + width, 4}, {10 + width, 0}});
}

TParametreNeigeEC Params(double sk = 0.5, int c1 = 1, int c2 = 1, int c3 = 1)
{
    TParametreNeigeEC p;
    p.SetGroundSnowLoad(sk);
    p.SetLoadCaseChoice(1, c1);
    p.SetLoadCaseChoice(2, c2);
    p.SetLoadCaseChoice(3, c3);
    return p;
}

TEST(SnowShapeEC, Mu1AndMu2FollowTable52)
{
    struct TCase {
        double Beta, Mu1, Mu2;
    };
    // mu1 = 0.8 up to 30 degrees, 0.8 (60 - beta)/30 to 60; mu2 = 0.8 + 0.8 beta/30, at most 1.6.
    const TCase cases[] = {{0, 0.8, 0.8}, {15, 0.8, 1.2}, {30, 0.8, 1.6}, {45, 0.4, 1.6}, {59, 0.8 / 30, 1.6}};
    for (const TCase& c : cases) {
        double m1 = -1, m2 = -1;
        SnowMu1(c.Beta, m1);
        SnowMu2(c.Beta, m2);
        EXPECT_NEAR(m1, c.Mu1, 1e-12) << c.Beta;
        EXPECT_NEAR(m2, c.Mu2, 1e-12) << c.Beta;
    }
    double kept = 0.25;
    SnowMu1(60, kept);
    EXPECT_EQ(kept, 0.25); // at 60 degrees and above the value is left as it was
}

TEST(SnowShapeEC, SingleSlopesRidgesAndValleys)
{
    struct TCase {
        const char* Name;
        void (*Build)();
        TParametreNeigeEC P;
        int32_t Row;
        int32_t Kind;
        double MuStart, MuEnd, ZoneLength;
    };
    const TCase cases[] = {
        {"flat roof between columns", [] { Outline({{0, 0}, {0, 4}, {10, 4}, {10, 0}}); }, Params(), 2, 1, 0.8, 0, 0},
        {"flat roof, half load on half the roof", [] { Outline({{0, 0}, {0, 4}, {10, 4}, {10, 0}}); }, Params(0.5, 2), 2, 1, 0.4, 0, 5},
        {"20 degrees rising side", [] { Duopitch(20); }, Params(), 2, 2, 0.8, 0, 0},
        {"20 degrees falling side", [] { Duopitch(20); }, Params(), 3, 3, 0.8, 0, 0},
        {"ridge case 2 halves the rising side", [] { Duopitch(20); }, Params(0.5, 1, 2), 2, 2, 0.4, 0, 0},
        {"ridge case 3 halves the falling side", [] { Duopitch(20); }, Params(0.5, 1, 3), 3, 3, 0.4, 0, 0},
        {"45 degrees: 0.8 (60 - 45)/30", [] { Duopitch(45); }, Params(), 2, 2, 0.4, 0, 0},
        {"45 degrees reduced side", [] { Duopitch(45); }, Params(0.5, 1, 2), 2, 2, 0.2, 0, 0},
        {"over 60 degrees carries no snow", [] { Duopitch(62); }, Params(), 2, 0, 0, 0, 0},
        // Two 20-degree spans: mu2 = 0.8 + 0.8 * 20/30 at the valley, mu1 = 0.8 at the ridges.
        {"valley, falling side",
         [] { Outline({{0, 0}, {0, 4}, {5, 4 + 5 * std::tan(20 * kDeg)}, {10, 4}, {15, 4 + 5 * std::tan(20 * kDeg)}, {20, 4}, {20, 0}}); },
         Params(), 3, 5, 0.8, 0.8 + 0.8 * 20 / 30, 0},
        {"valley, rising side",
         [] { Outline({{0, 0}, {0, 4}, {5, 4 + 5 * std::tan(20 * kDeg)}, {10, 4}, {15, 4 + 5 * std::tan(20 * kDeg)}, {20, 4}, {20, 0}}); },
         Params(), 4, 4, 0.8 + 0.8 * 20 / 30, 0.8, 0},
        {"valley side of 40 degrees, case 2",
         [] { Outline({{0, 0}, {0, 4}, {5, 4 + 5 * std::tan(40 * kDeg)}, {10, 4}, {15, 4 + 5 * std::tan(40 * kDeg)}, {20, 4}, {20, 0}}); },
         Params(0.5, 1, 1, 2), 3, 5, 0.8 * 20 / 30, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Build();
        const TSnowShape s = ClassifyRoofSegmentEC(c.P, c.Row);
        EXPECT_EQ(s.ShapeKind, c.Kind);
        EXPECT_NEAR(s.MuStart, c.MuStart, 1e-9);
        EXPECT_NEAR(s.MuEnd, c.MuEnd, 1e-9);
        EXPECT_NEAR(s.ZoneLength, c.ZoneLength, 1e-9);
        EXPECT_EQ(s.MuPeak, 0);
        EXPECT_EQ(s.OverhangLoad, 0);
    }
}

TEST(SnowShapeEC, DriftsAtAStep)
{
    struct TCase {
        const char* Name;
        double Step, Width, Sk;
        int32_t Kind;
        double MuStart, MuPeak, ZoneLength;
    };
    // ls = 2h within 5..15 m; mu_w = (b1 + b2)/2h within 0.8..4 and at most 2h/sk (EN 1991-1-3 5.3.6).
    const TCase cases[] = {
        // h 4, b1 10, b2 20: ls 8, mu_w 30/8 = 3.75 (2h/sk = 16 does not bind).
        {"wide lower roof", 4, 20, 0.5, 6, 0.8, 3.75, 8},
        // b2 6 < ls: mu_w = 16/8 = 2.0 over the whole roof; at its start 0.8 + (1 - 6/8)(2.0 - 0.8).
        {"narrow lower roof", 4, 6, 0.5, 7, 1.1, 2.0, 0},
        // h 2: ls 4 is raised to 5; mu_w = 30/4 = 7.5 capped by 2h/sk = 8 then by 4.
        {"low step", 2, 20, 0.5, 6, 0.8, 4.0, 5},
        // h 10: ls 20 limited to 15; mu_w = 30/20 = 1.5.
        {"high step", 10, 20, 0.5, 6, 0.8, 1.5, 15},
        // A heavy ground load: 2h/sk = 8/5 = 1.6 caps mu_w.
        {"ground load caps the drift", 4, 20, 5, 6, 0.8, 1.6, 8},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        StepLeft(c.Step, c.Width);
        const TSnowShape s = ClassifyRoofSegmentEC(Params(c.Sk), 4);
        EXPECT_EQ(s.ShapeKind, c.Kind);
        EXPECT_NEAR(s.MuStart, c.MuStart, 1e-9);
        EXPECT_NEAR(s.MuPeak, c.MuPeak, 1e-9);
        EXPECT_NEAR(s.ZoneLength, c.ZoneLength, 1e-9);
    }
    // The upper roof is not in the outline: mu = 2h/sk within 0.8..2.0.
    Outline({{0, 4}, {0, 0}, {20, 0}, {20, -4}});
    EXPECT_NEAR(ClassifyRoofSegmentEC(Params(0.5), 2).MuPeak, 2.0, 1e-12);
    EXPECT_NEAR(ClassifyRoofSegmentEC(Params(0), 2).MuPeak, 2.0, 1e-12); // no ground load: no cap, no NaN
    // The taller part on the right: the drift rises to the peak at the segment's end.
    Outline({{0, 0}, {0, 4}, {20, 4}, {20, 8}, {30, 8}, {30, 0}});
    const TSnowShape right = ClassifyRoofSegmentEC(Params(0.5), 2);
    EXPECT_EQ(right.ShapeKind, 8);
    EXPECT_NEAR(right.MuPeak, 3.75, 1e-12);
    EXPECT_NEAR(right.ZoneLength, 12, 1e-12); // the drift begins 20 - 8 m from the start
}

TEST(SnowShapeEC, DriftsFromBothSides)
{
    // 1 m steps both sides, sk 2.5: 2h/sk = 0.8 caps both drifts at 0.8, ls 5 each.
    const auto build = [](double width) {
        Outline({{0, 0}, {0, 5}, {5, 5}, {5, 4}, {5 + width, 4}, {5 + width, 5}, {10 + width, 5}, {10 + width, 0}});
    };
    build(8); // the ramps would meet, but both are level at 0.8: no meeting point
    TSnowShape s = ClassifyRoofSegmentEC(Params(2.5), 4);
    EXPECT_EQ(s.ShapeKind, 10);
    EXPECT_TRUE(std::isfinite(s.ZoneLength));
    EXPECT_NEAR(s.ZoneLength, 4, 1e-12);
    EXPECT_NEAR(s.MuEnd, 0.8, 1e-12);
    EXPECT_EQ(s.ZoneLength2, 0);
    build(12); // apart: a stretch of 0.8 between them
    s = ClassifyRoofSegmentEC(Params(2.5), 4);
    EXPECT_NEAR(s.ZoneLength, 5, 1e-12);
    EXPECT_NEAR(s.ZoneLength2, 7, 1e-12);
    EXPECT_NEAR(s.MuEnd, 0.8, 1e-12);

    // Steps of 4 m (left) and 2 m (right) over an 8 m lower roof, sk 0.5, upper roofs 5 m:
    // left mu 13/8 = 1.625, ls 8; right mu 13/4 = 3.25, ls 5. The ramps 1.625 - 0.825 x/8 and
    // 0.8 + 2.45 (x - 3)/5 cross where 1.625 - 0.103125 x = 0.49 x - 0.67: x = 3.8693.
    Outline({{0, 0}, {0, 8}, {5, 8}, {5, 4}, {13, 4}, {13, 6}, {18, 6}, {18, 0}});
    s = ClassifyRoofSegmentEC(Params(0.5), 4);
    const double x = (1.625 - 3.25 + 2.45 * 8 / 5) / (2.45 / 5 + 0.825 / 8);
    EXPECT_EQ(s.ShapeKind, 10);
    EXPECT_NEAR(s.MuStart, 1.625, 1e-12);
    EXPECT_NEAR(s.MuPeak, 3.25, 1e-12);
    EXPECT_NEAR(s.ZoneLength, x, 1e-9);
    EXPECT_NEAR(s.MuEnd, 1.625 - 0.825 / 8 * x, 1e-9);
    EXPECT_EQ(s.ZoneLength2, 0);
}

TEST(SnowShapeEC, SnowOverhangingTheEave)
{
    // A 10-degree monopitch from its column, sk 1.5: s = 0.8 * 1.5 = 1.2 kN/m2, snow depth
    // d = cos 10 * s / 3, k = min(3/d, 3 d), se = k s^2 / 3 (EN 1991-1-3 (6.4), gamma 3 kN/m3).
    Outline({{0, 0}, {0, 3}, {10, 3 + 10 * std::tan(10 * kDeg)}});
    TParametreNeigeEC p = Params(1.5);
    p.SetSnowOverhang(true);
    const double s = 1.2, d = std::cos(10 * kDeg) * s / 3, k = std::min(3 / d, 3 * d);
    EXPECT_NEAR(ClassifyRoofSegmentEC(p, 2).OverhangLoad, k * s * s / 3 * 1000, 1e-9);
    // A level roof has no eave to hang over.
    Duopitch(0);
    EXPECT_EQ(ClassifyRoofSegmentEC(p, 2).OverhangLoad, 0);
}

} // namespace
} // namespace veltrik::test
