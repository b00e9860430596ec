#include "model/DynamicLoadPatterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/TDynamischeLastenCoefficient.h"

namespace veltrik {
namespace {

std::vector<TDynamischeFactor> Sorted(const TDynamischeLastenCoefficient& k)
{
    auto v = k.Intervals;
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.Start < b.Start; });
    return v;
}

TEST(DynamicLoadPatterns, AlternatingSignalWithTheDialogDefaults)
{
    TDynamischeLastenCoefficient k;
    TDynamicPattern p;
    p.ShapeKind = 1;
    p.FirstValue = -1.0; // minimum amplitude
    p.SecondValue = 1.0; // maximum amplitude
    p.PeriodCount = 4;
    p.PeriodTime = 1.0;
    AddDynamicPattern(k, p);
    const auto v = Sorted(k);
    ASSERT_EQ(v.size(), 8u);
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_DOUBLE_EQ(v[i].Start, 0.5 * i);
        EXPECT_DOUBLE_EQ(v[i].Duration, 0.5);
        EXPECT_EQ(v[i].Factor, i % 2 == 0 ? -1.0 : 1.0);
    }
    EXPECT_DOUBLE_EQ(k.EndTime(), 4.0);
}

TEST(DynamicLoadPatterns, StaircaseWithTheDialogDefaults)
{
    TDynamischeLastenCoefficient k;
    TDynamicPattern p;
    p.ShapeKind = 2;
    p.FirstValue = 0.0;
    p.SecondValue = 1.0;
    p.StepCount = 5;
    p.Duration = 1.0;
    AddDynamicPattern(k, p);
    const auto v = Sorted(k);
    ASSERT_EQ(v.size(), 6u);
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].Start, i / 6.0, 1e-12);
        EXPECT_NEAR(v[i].Duration, 1.0 / 6.0, 1e-12);
        EXPECT_NEAR(v[i].Factor, 0.2 * i, 1e-12);
    }
}

// The factor a time function has at a time, as the time integration reads it: a piece holds from its start
// up to its end, the next takes over where it starts, nothing holds outside the pieces; between the steps of
// a staircase, whose sums Start + Duration fall a rounding short of the next start or past it, no time
// reads as a gap.
TEST(DynamicLoadPatterns, FactorAtATime)
{
    TDynamischeLastenCoefficient k;
    k.AddInterval(2.0, 1.0, 0.5); // 2 on [0.5, 1.5)
    k.AddInterval(-1.0, 0.5, 1.5); // -1 on [1.5, 2.0]
    k.AddInterval(3.0, 1.0, 3.0); // 3 on [3, 4], after a gap
    // A piece held up to its end holds at its end (a run that stops there reads the load it held); the
    // moment after, nothing holds.
    const struct {
        double Time, Factor;
    } cases[] = {{0.0, 0.0},   {0.4999, 0.0}, {0.5, 2.0}, {1.0, 2.0},    {1.5, -1.0}, {1.9999, -1.0},
                 {2.0, -1.0},  {2.0001, 0.0}, {2.5, 0.0}, {3.0, 3.0},    {3.9999, 3.0}, {4.0, 3.0},
                 {4.0001, 0.0}, {10.0, 0.0}};
    for (const auto& c : cases)
        EXPECT_EQ(k.FactorAt(c.Time), c.Factor) << c.Time;
    EXPECT_EQ(TDynamischeLastenCoefficient{}.FactorAt(0.0), 0.0);

    // A staircase of 100 steps from 0 to 1 over 0.82 s, sampled every 0.0008 s: every sample reads the
    // step it lies in (i / 100 on the step i, by its place), never a zero in between.
    TDynamischeLastenCoefficient stairs;
    TDynamicPattern p;
    p.ShapeKind = 2;
    p.FirstValue = 0.0;
    p.SecondValue = 1.0;
    p.StepCount = 100;
    p.Duration = 0.82;
    AddDynamicPattern(stairs, p);
    for (int j = 0; j * 0.0008 < 0.82; ++j) {
        const double t = j * 0.0008;
        const int step = static_cast<int>(t / (0.82 / 101));
        const double f = stairs.FactorAt(t);
        // Within a rounding of a step's start either neighbour is right.
        EXPECT_TRUE(std::fabs(f - step / 100.0) < 1e-12 || std::fabs(f - (step - 1) / 100.0) < 1e-12 ||
                    std::fabs(f - (step + 1) / 100.0) < 1e-12)
            << t << " " << f;
        if (step > 1) {
            EXPECT_GT(f, 0.0) << t;
        }
    }
    EXPECT_EQ(stairs.FactorAt(0.8201), 0.0);
}

TEST(DynamicLoadPatterns, ManualPieceAndNothingConfirmed)
{
    TDynamischeLastenCoefficient k;
    TDynamicPattern none; // "predefined" confirmed without a generator
    AddDynamicPattern(k, none);
    EXPECT_TRUE(k.Intervals.empty());
    TDynamicPattern manual;
    manual.StartTime = 1.0;
    manual.Duration = 10.0;
    manual.FirstValue = manual.SecondValue = 1.5;
    AddDynamicPattern(k, manual);
    ASSERT_EQ(k.Intervals.size(), 1u);
    EXPECT_DOUBLE_EQ(k.EndTime(), 11.0);
}

TEST(DynamicLoadPatterns, DiagramLabelsAndDecimals)
{
    EXPECT_EQ(TimeLabelDecimals(10.0), 1);
    EXPECT_EQ(TimeLabelDecimals(5.0), 2);
    EXPECT_EQ(TimeLabelDecimals(100.0), 0);
    EXPECT_EQ(TimeLabelDecimals(0.0), 1);

    TDynamischeLastenCoefficient k;
    k.AddInterval(2.0, 1.0, 0.0);
    k.AddInterval(-1.0, 0.01, 1.0);
    // 600 x 100: L 30, R 570, Tm 5, B 95, axis at 50; factor 2 reaches 45 px above the axis.
    const auto width = [](const std::string& s) { return static_cast<int32_t>(s.size()) * 6; };
    const TCoefficientDiagram d = LayOutCoefficientDiagram(k, 600, 100, width);
    EXPECT_EQ(d.AxisFrom.X, 25);
    EXPECT_EQ(d.AxisTo.X, 575);
    EXPECT_EQ(d.TimeDecimals, 2);
    ASSERT_GE(d.Line.size(), 4u);
    EXPECT_EQ(d.Line[2].X, 30);
    EXPECT_EQ(d.Line[3].Y, 5);
    EXPECT_EQ(d.Line.back().X, 575);
    EXPECT_EQ(d.Line.back().Y, 50);
    // Breakpoints at 0, 1.00 and 1.01 s. The time axis has ticks every 0.1 s (labels 36 px wide with a gap of
    // 8 px: room for 540 / 44 = 12, so a step of at least 1.01 / 12 = 0.084 s, the next of 1, 2, 5 x 10^k
    // being 0.1 s); the end, 1.01 s, would overlap the label of 1.00 s and takes its place.
    std::vector<std::string> times, factors;
    for (const auto& label : d.Labels)
        (label.Text.back() == 's' ? times : factors).push_back(label.Text);
    EXPECT_EQ(times, (std::vector<std::string>{"0.00s", "0.10s", "0.20s", "0.30s", "0.40s", "0.50s", "0.60s",
                                               "0.70s", "0.80s", "0.90s", "1.01s"}));
    // The factor scale: the largest factor, half of it and 0, both ways, beside a vertical axis at L.
    EXPECT_EQ(factors, (std::vector<std::string>{"2", "1", "0", "-1", "-2"}));
    ASSERT_FALSE(d.Strokes.empty());
    EXPECT_EQ(d.Strokes[0].first.X, 30);
    EXPECT_EQ(d.Strokes[0].second.X, 30);

    TDynamischeLastenCoefficient empty;
    EXPECT_TRUE(LayOutCoefficientDiagram(empty, 200, 100, width).Line.empty());
}

// The ramp of the dynamic example, 1000 steps over 0.8 s, in a window 500 px wide: the time labels keep a
// gap apart, stay inside the box, and with a line height they stand under the drawing; the factor labels
// fit left of the factor axis.
TEST(DynamicLoadPatterns, DiagramLabelsStandApart)
{
    TDynamischeLastenCoefficient k;
    TDynamicPattern ramp;
    ramp.ShapeKind = 2;
    ramp.Duration = 0.8;
    ramp.SecondValue = 1;
    ramp.StepCount = 1000;
    AddDynamicPattern(k, ramp);
    const auto width = [](const std::string& s) { return static_cast<int32_t>(s.size()) * 7; };
    const TCoefficientDiagram d = LayOutCoefficientDiagram(k, 500, 200, width, 14);
    int32_t lastEnd = -1000, axis = d.Strokes.at(0).first.X, count = 0;
    const int32_t bottom = d.Strokes.at(0).second.Y;
    for (const auto& label : d.Labels) {
        const int32_t w = width(label.Text);
        if (label.Text.back() != 's') {
            EXPECT_LE(label.Left + w, axis - 2) << label.Text;
            EXPECT_GE(label.Left, 0) << label.Text;
            continue;
        }
        ++count;
        EXPECT_GE(label.Left, lastEnd + 8) << label.Text;
        EXPECT_LE(label.Left + w, 500) << label.Text;
        EXPECT_GT(label.Top, bottom) << label.Text;
        lastEnd = label.Left + w;
    }
    EXPECT_GT(count, 3);
    // The ticks stand at a regular step up to the function's end (0.8 s), not at the first steps of the
    // ramp alone.
    std::vector<double> times;
    for (const auto& label : d.Labels)
        if (label.Text.back() == 's')
            times.push_back(std::stod(label.Text));
    ASSERT_GE(times.size(), 3u);
    EXPECT_DOUBLE_EQ(times.front(), 0.0);
    EXPECT_NEAR(times.back(), 0.8, 1e-12);
    for (size_t i = 1; i + 1 < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], times[1] - times[0], 1e-9) << i;
    // The ramp rises: once it stands a pixel above the axis the line never drops back to it between two
    // steps (the pieces laid end to end leave gaps of a rounding error, which are no drops to 0).
    bool risen = false;
    for (size_t i = 2; i + 2 < d.Line.size(); ++i) {
        if (risen)
            EXPECT_LT(d.Line[i].Y, d.AxisFrom.Y) << "point " << i << " at x " << d.Line[i].X;
        risen = risen || d.Line[i].Y < d.AxisFrom.Y;
    }
}

} // namespace
} // namespace veltrik
