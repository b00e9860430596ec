// The extremes of a bar's deflection line from its 11 stations, against closed-form deflection lines.

#include "analysis/StationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace veltrik {
namespace {

// The station values of f(xi), xi = 0 .. 1 the place along the bar.
TStationCurve Sampled(const std::function<double(double)>& f)
{
    TStationCurve v{};
    for (int s = 1; s <= 11; ++s)
        v[static_cast<size_t>(s - 1)] = f((s - 1) / 10.0);
    return v;
}

// The closed-form peak of f on [0, 1] by a fine golden-section search around the given bracket.
double PeakOf(const std::function<double(double)>& f, double a, double b)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int k = 0; k < 200; ++k) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (std::fabs(f(c)) > std::fabs(f(d)))
            b = d;
        else
            a = c;
    }
    return (a + b) / 2;
}

// Deflection lines w(xi) / (q L^4 / E I) (or P L^3 / E I), written out here:
// - a beam pinned at xi = 0 and clamped at xi = 1 under a uniform load: w = xi (1 - 3 xi^2 + 2 xi^3) / 48,
//   largest at xi = (1 + sqrt 33) / 16 = 0.4215, q L^4 / (184.6 E I), 0.3 % above the station at 0.4;
// - a simply supported beam with a point load at a = 0.73 L (b = 0.27 L): w = P b xi (1 - b^2 - xi^2) / 6 on
//   the side of xi < a, largest at xi = sqrt((1 - b^2) / 3) = 0.5563, between the stations 0.5 and 0.6;
// - a simply supported beam under a uniform load: 5 q L^4 / 384 E I at mid-span, a station;
// - a cantilever under a tip load: P L^3 / 3 E I at the tip, an end, nothing between the stations;
// - the sway of a column whose head is turned back by a beam: w = 2.85 xi^2 - 2 xi^3 (a cubic), largest at
//   xi = 0.95 inside the last stretch, 0.857375 for 0.85 at the head.
TEST(StationCurve, PeaksOfClosedFormDeflectionLinesBetweenAndAtStations)
{
    const double b = 0.27;
    struct TCase {
        const char* Name;
        std::function<double(double)> W;
        double PeakAt;      // closed form, xi
        double PeakValue;   // closed form
        double Tolerance;   // relative, of the value
    } cases[] = {
        {"propped beam, uniform load", [](double x) { return -x * (1 - 3 * x * x + 2 * x * x * x) / 48; },
         (1 + std::sqrt(33.0)) / 16, 0, 1e-9},
        {"point load off the middle",
         [b](double x) {
             const double a = 1 - b;
             return x <= a ? -b * x * (1 - b * b - x * x) / 6 : -a * (1 - x) * (1 - a * a - (1 - x) * (1 - x)) / 6;
         },
         std::sqrt((1 - b * b) / 3), 0, 1e-6},
        {"simply supported, uniform load", [](double x) { return -x * (1 - 2 * x * x + x * x * x) / 24; }, 0.5,
         -5.0 / 384, 1e-12},
        {"cantilever, tip load", [](double x) { return x * x * (3 - x) / 6; }, 1.0, 1.0 / 3, 1e-12},
        {"sway with the head turned back", [](double x) { return 0.01 * (2.85 * x * x - 2 * x * x * x); }, 0.95,
         0.00857375, 1e-9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const double value = c.PeakValue != 0 ? c.PeakValue : c.W(c.PeakAt);
        if (c.PeakAt < 1 && c.PeakAt > 0)
            EXPECT_NEAR(PeakOf(c.W, 0.01, 0.99), c.PeakAt, 1e-6); // the written closed form holds
        const TCurvePeak peak = LargestAlongBar(Sampled(c.W));
        EXPECT_NEAR(peak.Value, value, c.Tolerance * std::fabs(value) + 1e-15);
        EXPECT_NEAR((peak.Position - 1) / 10, c.PeakAt, 2e-3);
    }
    // The propped beam: q L^4 / (184.6 E I); its stations alone fall 0.3 % short, which they give when read
    // without what lies between them (an envelope's bounds).
    const TStationCurve propped = Sampled(cases[0].W);
    const double lowest = cases[0].W(cases[0].PeakAt);
    EXPECT_NEAR(lowest, -1 / 184.6, 1e-3 / 184.6);
    EXPECT_NEAR(propped[4] / lowest, 0.997, 0.001);
    EXPECT_EQ(LargestAlongBar(propped, false).Value, propped[4]);
    EXPECT_EQ(LargestAlongBar(propped, false).Position, 5.0);
}

TEST(StationCurve, StretchPeaksAreFoundOnlyWhereTheyPassBothStations)
{
    const auto w = [](double x) { return -x * (1 - 3 * x * x + 2 * x * x * x) / 48; };
    const TStationCurve v = Sampled(w);
    constexpr double step = 0.6; // a bar of 6 m
    for (int stretch = 1; stretch <= 10; ++stretch) {
        SCOPED_TRACE(stretch);
        const TStretchPeaks p = CurveStretchPeaks(v, stretch, step);
        EXPECT_FALSE(p.Upper.Found);
        // Only the stretch 0.4 .. 0.5 holds the line's lowest point.
        EXPECT_EQ(p.Lower.Found, stretch == 5);
        if (p.Lower.Found) {
            EXPECT_NEAR(p.Lower.Moment, w(0.421535), 1e-9);
            EXPECT_NEAR(p.Lower.At, (0.421535 - 0.4) * 6, 0.001);
        }
    }
    // Outside 1..10: nothing.
    EXPECT_FALSE(CurveStretchPeaks(v, 0, step).Lower.Found);
    EXPECT_FALSE(CurveStretchPeaks(v, 11, step).Lower.Found);
    // Between the stations the curve is the line itself; at a station the station's value.
    EXPECT_NEAR(StationCurveAt(v, 5.2154), w(0.42154), 1e-12);
    EXPECT_NEAR(StationCurveAt(v, 1.37), w(0.037), 1e-12);
    EXPECT_DOUBLE_EQ(StationCurveAt(v, 7), v[6]);
    EXPECT_DOUBLE_EQ(StationCurveAt(v, 0), v[0]);
    EXPECT_DOUBLE_EQ(StationCurveAt(v, 12), v[10]);
}

// A bar of a frame moves both along X and Y: the length of the displacement vector peaks where neither
// component does alone. X: a sway 10 xi, Y: the propped beam's line scaled to -40 at its lowest.
TEST(StationCurve, TheLengthOfTheDisplacementVectorPeaksAlongTheBar)
{
    const auto x = [](double s) { return 4.0 * s; };
    const auto y = [](double s) { return -40 * 184.6 * s * (1 - 3 * s * s + 2 * s * s * s) / 48; };
    const auto length = [&](double s) { return std::hypot(x(s), y(s)); };
    const double at = PeakOf(length, 0.3, 0.6);
    const TCurvePeak peak = LargestLengthAlongBar(Sampled(x), Sampled(y), Sampled([](double) { return 0.0; }));
    EXPECT_NEAR(peak.Value, length(at), 1e-9 * length(at));
    EXPECT_NEAR((peak.Position - 1) / 10, at, 2e-3);
    // Still: nothing.
    const TStationCurve zero{};
    EXPECT_EQ(LargestLengthAlongBar(zero, zero, zero).Value, 0.0);
    EXPECT_EQ(LargestAlongBar(zero).Value, 0.0);
}

} // namespace
} // namespace veltrik
