#include "model/SectionCharacteristics.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace veltrik {
namespace {

constexpr double Pi = std::numbers::pi;

void ExpectRel(double actual, double expected, double rel, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << what;
}

// First moment about the line z = a of the part of a circle (radius r, centre at 0) above it, by Simpson's
// rule over horizontal strips of width 2 sqrt(r² - z²): a check independent of the segment formulas
// (good to about 1e-8 because of the square-root edge at the top).
double CircleMomentAbove(double r, double a)
{
    const double lo = std::max(a, -r);
    if (lo >= r)
        return 0;
    const int n = 20000;
    const double h = (r - lo) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double z = lo + i * h;
        const double f = 2 * std::sqrt(std::max(r * r - z * z, 0.0)) * (z - a);
        sum += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    return sum * h / 3;
}

TEST(SectionCharacteristics, RectangleClockwiseAndReversed)
{
    TSectionParts cw;
    cw.AddPolygon({{0, 0}, {0, 200}, {100, 200}, {100, 0}});
    const TSectionCharacteristics c = CalculCaracteristiques(cw);
    ExpectRel(c.Area, 20000, 1e-12, "A");
    ExpectRel(c.Zc, 100, 1e-12, "Zc");
    ExpectRel(c.Extra.CentroidY, 50, 1e-12, "Yc");
    ExpectRel(c.Iy, 100.0 * 200 * 200 * 200 / 12, 1e-12, "Iy"); // 66 666 666.7 mm4
    ExpectRel(c.WelY, 100.0 * 200 * 200 / 6, 1e-12, "WelY");
    ExpectRel(c.WplY, 100.0 * 200 * 200 / 4, 1e-12, "WplY"); // 10^6 mm3
    ExpectRel(c.Iz, 200.0 * 100 * 100 * 100 / 12, 1e-12, "Iz");
    ExpectRel(c.WelZ, 200.0 * 100 * 100 / 6, 1e-12, "WelZ");
    ExpectRel(c.WplZ, 200.0 * 100 * 100 / 4, 1e-12, "WplZ");
    EXPECT_TRUE(c.PlasticValid);

    // The same outline the other way round is a hole: the area changes sign, the centroid falls back to
    // the origin and the second moment is the (negative) one about the origin.
    TSectionParts ccw;
    ccw.AddPolygon({{0, 0}, {100, 0}, {100, 200}, {0, 200}});
    const TSectionCharacteristics r = CalculCaracteristiques(ccw);
    ExpectRel(r.Area, -20000, 1e-12, "reversed A");
    EXPECT_EQ(r.Zc, 0);
    ExpectRel(r.Iy, -100.0 * 200 * 200 * 200 / 3, 1e-12, "reversed Iy about the origin");
}

TEST(SectionCharacteristics, TeeUsesTheFartherFibreAndTheAxisThatHalvesTheArea)
{
    // Flange 100 x 20 on top of a web 10 x 80, overall height 100.
    TSectionParts t;
    t.AddPolygon({{45, 0}, {45, 80}, {0, 80}, {0, 100}, {100, 100}, {100, 80}, {55, 80}, {55, 0}});
    const TSectionCharacteristics c = CalculCaracteristiques(t);
    const double Af = 2000, Aw = 800, A = Af + Aw;
    const double zc = (Af * 90 + Aw * 40) / A; // 75.714
    const double Iy = 100.0 * 8000 / 12 + Af * (90 - zc) * (90 - zc) + 10.0 * 512000 / 12 + Aw * (zc - 40) * (zc - 40);
    ExpectRel(c.Area, A, 1e-12, "A");
    ExpectRel(c.Zc, zc, 1e-12, "Zc");
    ExpectRel(c.Iy, Iy, 1e-12, "Iy");
    ExpectRel(c.WelY, Iy / zc, 1e-12, "WelY: the bottom fibre is the farther");
    ExpectRel(c.Extra.WelYOther, Iy / zc, 1e-12, "WelYOther");
    ExpectRel(c.Extra.DistAbove, 100 - zc, 1e-12, "DistAbove");
    // The plastic axis halves the area (1400): it lies in the flange, 14 below the top. About the centroid
    // the first moments would give 57 327, 18 % above the plastic modulus.
    ExpectRel(c.WplY, 100.0 * 14 * 14 / 2 + 100.0 * 6 * 6 / 2 + Aw * (6 + 40), 1e-9, "WplY");
    ExpectRel(c.WplZ, 2 * (20.0 * 50 * 25 + 80.0 * 5 * 2.5), 1e-12, "WplZ");
}

TEST(SectionCharacteristics, CirclesRingsAndSegments)
{
    {
        SCOPED_TRACE("solid circle");
        TSectionParts p;
        p.AddCircle(0, 0, 100);
        const TSectionCharacteristics c = CalculCaracteristiques(p);
        ExpectRel(c.Area, Pi * 2500, 1e-12, "A");
        ExpectRel(c.Iy, Pi * 1e8 / 64, 1e-12, "Iy");
        ExpectRel(c.Iz, Pi * 1e8 / 64, 1e-12, "Iz");
        ExpectRel(c.WelY, Pi * 1e8 / 64 / 50, 1e-12, "WelY");
        ExpectRel(c.WplY, 1e6 / 6, 1e-12, "WplY = d^3/6");
        ExpectRel(c.WplZ, 1e6 / 6, 1e-12, "WplZ");
    }
    {
        SCOPED_TRACE("ring: the later circle is a hole");
        TSectionParts p;
        p.AddCircle(10, 20, 100);
        p.AddCircle(10, 20, 60);
        const TSectionCharacteristics c = CalculCaracteristiques(p);
        ExpectRel(c.Area, Pi * (1e4 - 3600) / 4, 1e-12, "A");
        ExpectRel(c.Zc, 20, 1e-12, "Zc");
        ExpectRel(c.Iy, Pi * (1e8 - 1.296e7) / 64, 1e-12, "Iy");
        ExpectRel(c.WplY, (1e6 - 216000) / 6.0, 1e-12, "WplY");
        ExpectRel(c.WplZ, (1e6 - 216000) / 6.0, 1e-12, "WplZ");
    }
    {
        // A bar of diameter 200 with two holes of 20 touching at its centre: the lower hole's top lies on
        // the axis (an empty segment) and the upper hole lies wholly above it.
        SCOPED_TRACE("holes touching the axis");
        TRecordingMessageUi ui;
        TSectionParts p;
        p.AddCircle(0, 0, 200);
        p.AddCircle(0, -10, 20);
        p.AddCircle(0, 10, 20);
        const TSectionCharacteristics c = CalculCaracteristiques(p);
        EXPECT_TRUE(c.PlasticValid);
        EXPECT_TRUE(ui.Shown.empty());
        ExpectRel(c.WplY, 2 * (200.0 * 200 * 200 / 12 - Pi * 100 * 10), 1e-12, "WplY");
    }
    {
        // A circle under a rectangle: the centroidal axis cuts the circle off-centre.
        SCOPED_TRACE("circle segment");
        TSectionParts p;
        p.AddCircle(0, 0, 100);
        p.AddPolygon({{-50, 50}, {-50, 100}, {50, 100}, {50, 50}});
        const TSectionCharacteristics c = CalculCaracteristiques(p);
        const double Ac = Pi * 2500, Ar = 5000;
        const double zc = Ar * 75 / (Ac + Ar);
        ExpectRel(c.Zc, zc, 1e-12, "Zc");
        // The plastic axis a halves the area: the rectangle and the circle's segment above a make half of it.
        // Segment above a: r² acos(a/r) - a sqrt(r² - a²); its first moment about the centre (2/3)(r² - a²)^1.5.
        const double r = 50, half = (Ac + Ar) / 2;
        const auto segment = [&](double a) { return r * r * std::acos(a / r) - a * std::sqrt(r * r - a * a); };
        double lo = -r, hi = r;
        for (int i = 0; i < 200; ++i)
            ((Ar + segment((lo + hi) / 2) > half) ? lo : hi) = (lo + hi) / 2;
        const double a = (lo + hi) / 2, k = 2.0 / 3 * std::pow(r * r - a * a, 1.5);
        // |z - a| over the rectangle, the segment above and the rest of the circle below.
        const double wpl = Ar * (75 - a) + (k - a * segment(a)) + (a * (Ac - segment(a)) + k);
        ExpectRel(c.WplY, wpl, 1e-9, "WplY");
        EXPECT_LT(c.WplY, 2 * (Ar * (75 - zc) + CircleMomentAbove(50, zc))) << "below the value about the centroid";
    }
}

TEST(SectionCharacteristics, BasicFormAndEmptyBuffer)
{
    TSectionParts p;
    p.AddPolygon({{0, 0}, {0, 200}, {100, 200}, {100, 0}});
    const TBasicCharacteristics b = CalculCaracteristiquesBasic(p);
    EXPECT_DOUBLE_EQ(b.Area, 20000);
    EXPECT_DOUBLE_EQ(b.Yc, 50);
    EXPECT_DOUBLE_EQ(b.Zc, 100);
    EXPECT_DOUBLE_EQ(b.Iz, 200.0 * 1e6 / 12);
    EXPECT_DOUBLE_EQ(b.ZMax, 200);
    EXPECT_DOUBLE_EQ(b.ZMin, 0);

    ResetCoordonBuffer();
    CoordonPartCount = 200; // a negative count: no parts
    double A = 1, Iy = 1, Iz = 1, Yc = 1, Zc = 1, ZMax = 0, ZMin = 0;
    CalculCaracteristiquesBasic(A, Iy, Iz, Yc, Zc, ZMax, ZMin);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(Iy, 0);
    EXPECT_EQ(Iz, 0);
    EXPECT_EQ(Yc, 0);
    EXPECT_EQ(Zc, 0);
    EXPECT_EQ(ZMax, -1e10);
    EXPECT_EQ(ZMin, 1e10);
    ResetCoordonBuffer();
}

TEST(SectionCharacteristics, SharedBufferFormFillsTheExtraRecord)
{
    ResetCoordonBuffer();
    TSectionParts p;
    p.AddPolygon({{0, 0}, {0, 200}, {100, 200}, {100, 0}});
    p.AddPolygon({{10, 10}, {90, 10}, {90, 190}, {10, 190}}); // hole, counter-clockwise
    CoordonBuffer = p.Parts;
    CoordonPointCounts = p.PointCounts;
    CoordonPartCount = 1;
    double A = 0, Iy = 0, WelY = 0, WplY = 0, Iz = 0, WelZ = 0, WplZ = 0, Zc = 0;
    CalculCaracteristiques(A, Iy, WelY, WplY, Iz, WelZ, WplZ, Zc);
    ExpectRel(A, 20000 - 80 * 180, 1e-12, "A");
    ExpectRel(Iy, (100.0 * 8e6 - 80.0 * 180 * 180 * 180) / 12, 1e-12, "Iy");
    ExpectRel(WplY, 100.0 * 200 * 200 / 4 - 80.0 * 180 * 180 / 4, 1e-12, "WplY");
    ExpectRel(WplZ, 200.0 * 100 * 100 / 4 - 180.0 * 80 * 80 / 4, 1e-12, "WplZ");
    EXPECT_DOUBLE_EQ(CharacteristicsExtra.CentroidY, 50);
    EXPECT_DOUBLE_EQ(CharacteristicsExtra.DistBelow, 100);
    EXPECT_DOUBLE_EQ(CharacteristicsExtra.DistLeft, 50);
    EXPECT_DOUBLE_EQ(CharacteristicsExtra.DistRight, 50);
    EXPECT_DOUBLE_EQ(CharacteristicsExtra.WelZOther, Iz / 50);

    // Only part 0 when the count says one part.
    CoordonPartCount = 0;
    CalculCaracteristiques(A, Iy, WelY, WplY, Iz, WelZ, WplZ, Zc);
    EXPECT_DOUBLE_EQ(A, 20000);
    ResetCoordonBuffer();
}

TEST(SectionCharacteristics, FailedPlasticStepIsShownAndLeavesTheLaterOutputs)
{
    TRecordingMessageUi ui;
    ResetCoordonBuffer();
    TSectionParts p;
    p.AddPolygon({{0, 0}, {0, std::numeric_limits<double>::quiet_NaN()}, {100, 200}, {100, 0}});
    CoordonBuffer = p.Parts;
    CoordonPointCounts = p.PointCounts;
    double A = 0, Iy = 0, WelY = 0, WplY = -7, Iz = 0, WelZ = 0, WplZ = -8, Zc = -9;
    CalculCaracteristiques(A, Iy, WelY, WplY, Iz, WelZ, WplZ, Zc);
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Text.rfind("Exception in \"CalculCaracteristiques\":\n\r", 0), 0u);
    EXPECT_EQ(WplY, -7);
    EXPECT_EQ(WplZ, -8);
    EXPECT_EQ(Zc, -9);
    ResetCoordonBuffer();
}

TEST(SectionCharacteristics, SignedPowerAndArcCos)
{
    struct TCase {
        double X, A, Expected;
    };
    for (const TCase& c :
         {TCase{-2, 3, -8}, TCase{-2, 2, 4}, TCase{1e-7, 2, 0}, TCase{2, 0.5, std::sqrt(2.0)}, TCase{-8, 1.0 / 3, 2}}) {
        SCOPED_TRACE(testing::Message() << c.X << "^" << c.A);
        EXPECT_NEAR(SignedPower(c.X, c.A), c.Expected, 1e-12);
    }
    EXPECT_DOUBLE_EQ(ArcCosClamped(0), Pi / 2);
    EXPECT_DOUBLE_EQ(ArcCosClamped(1.5), 0);
    EXPECT_DOUBLE_EQ(ArcCosClamped(-1.5), Pi);
    for (double x : {-0.9, -0.3, 0.2, 0.75, 0.999})
        EXPECT_NEAR(ArcCosClamped(x), std::acos(x), 1e-13) << x;
}

} // namespace
} // namespace veltrik
