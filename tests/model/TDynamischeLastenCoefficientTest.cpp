#include "model/TDynamischeLastenCoefficient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/BlockFile.h"
#include "TestEnvironment.h"

namespace veltrik {
namespace {

struct TSpan {
    double Factor, Duration, Start;
};

// The meaning of a series of AddInterval calls, worked out without the pieces: on a fine grid of times, the
// span added last that covers a time gives its factor, 0 where none does. Times on whole tenths, so that the
// sums Start + Duration are exact enough for the grid midpoints to be well inside or well outside.
double Overlay(const std::vector<TSpan>& Spans, double Time)
{
    double factor = 0.0;
    for (const TSpan& s : Spans)
        if (s.Start <= Time && Time < s.Start + s.Duration)
            factor = s.Factor;
    return factor;
}

void ExpectOrderedAndJoined(const TDynamischeLastenCoefficient& k, const std::string& what)
{
    for (size_t i = 1; i < k.Intervals.size(); ++i) {
        const TDynamischeFactor& a = k.Intervals[i - 1];
        const TDynamischeFactor& b = k.Intervals[i];
        EXPECT_LE(a.End(), b.Start + 1e-12) << what << ": pieces " << i - 1 << " and " << i << " overlap";
        // Touching pieces of one factor would be one piece.
        EXPECT_FALSE(a.Factor == b.Factor && std::fabs(a.End() - b.Start) < 1e-12)
            << what << ": pieces " << i - 1 << " and " << i << " are not joined";
    }
}

// Spans laid over each other in every order the editor and a file give them: after each series the factor at
// every grid midpoint is the one of the span added last there, the pieces lie in order of time without
// overlap, and equal factors that touch are one piece.
TEST(TDynamischeLastenCoefficient, LaterSpansReplaceWhatTheyCoverInAnyOrder)
{
    struct TCase {
        const char* Name;
        std::vector<TSpan> Spans;
        size_t Pieces;
    };
    const std::vector<TCase> cases = {
        {"laid end to end", {{1, 1, 0}, {2, 1, 1}, {3, 1, 2}}, 3},
        {"laid backwards", {{3, 1, 2}, {2, 1, 1}, {1, 1, 0}}, 3},
        {"one inside another", {{1, 4, 0}, {5, 1, 1.5}}, 3},
        {"covering several", {{1, 1, 0}, {2, 1, 1}, {3, 1, 2}, {9, 2.5, 0.3}}, 3},
        {"same start", {{1, 2, 1}, {4, 1, 1}}, 2},
        {"same end", {{1, 2, 1}, {4, 1, 2}}, 2},
        {"exactly over one", {{1, 1, 0}, {2, 1, 1}, {7, 1, 1}}, 2},
        {"equal factor joins over a gap's edge", {{2, 1, 0}, {2, 1, 2}, {2, 1, 1}}, 1},
        {"equal factor inside", {{2, 3, 0}, {2, 1, 1}}, 1},
        {"cut in two then mended", {{2, 3, 0}, {5, 1, 1}, {2, 1, 1}}, 1},
        {"a gap stays a gap", {{1, 1, 0}, {1, 1, 3}}, 2},
        {"negative factors", {{-1, 2, 0}, {1, 2, 1}, {-1, 0.5, 1.2}}, 4},
        {"too short to add", {{1, 1, 0}, {5, 1e-11, 0.5}}, 1},
    };
    for (const TCase& c : cases) {
        TDynamischeLastenCoefficient k;
        for (const TSpan& s : c.Spans)
            k.AddInterval(s.Factor, s.Duration, s.Start);
        EXPECT_EQ(k.Intervals.size(), c.Pieces) << c.Name;
        ExpectOrderedAndJoined(k, c.Name);
        for (double t = -0.05; t < 5.0; t += 0.1)
            EXPECT_EQ(k.FactorAt(t), Overlay(c.Spans, t)) << c.Name << " at " << t << " s";
    }
}

// A few hundred spans at random places, lengths and factors (a fixed seed), as a busy editing session
// leaves them: the same overlay, and the breakpoints walk every change of factor once, in order.
TEST(TDynamischeLastenCoefficient, ManyRandomSpansKeepTheOverlay)
{
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> tenth(0, 400), length(1, 30), factor(-3, 3);
    std::vector<TSpan> spans;
    TDynamischeLastenCoefficient k;
    for (int i = 0; i < 600; ++i) {
        const TSpan s{static_cast<double>(factor(random)), length(random) / 10.0, tenth(random) / 10.0};
        spans.push_back(s);
        k.AddInterval(s.Factor, s.Duration, s.Start);
    }
    ExpectOrderedAndJoined(k, "random");
    for (double t = 0.05; t < 43.0; t += 0.1)
        ASSERT_EQ(k.FactorAt(t), Overlay(spans, t)) << "at " << t << " s";
    // Pieces laid end to end by sums meet a rounding apart: such breakpoints are one, with the later factor
    // (as the description and the diagram take them).
    std::vector<std::pair<double, double>> breakpoints;
    k.ResetCursor();
    double t = 0.0, f = 0.0;
    for (k.NextBreakpoint(t, f); t != -1.0; k.NextBreakpoint(t, f)) {
        ASSERT_TRUE(breakpoints.empty() || t > breakpoints.back().first);
        if (!breakpoints.empty() && t - breakpoints.back().first < 1e-9)
            breakpoints.back().second = f;
        else
            breakpoints.emplace_back(t, f);
    }
    size_t changes = 0;
    for (const auto& [time, factor] : breakpoints) {
        // The factor from a breakpoint on is the one just after it.
        EXPECT_EQ(factor, Overlay(spans, time + 0.05)) << "from " << time << " s";
        ++changes;
    }
    EXPECT_GT(changes, 10u);
}

// A file holds its pieces in whatever order the program that wrote it kept them, overlaps included: reading
// lays them over each other in the order stored, so a time function reads back as it was written, and one
// whose pieces were stored late-first reads as the same function.
TEST(TDynamischeLastenCoefficient, ReadingTakesStoredPiecesInAnyOrder)
{
    test::TTempFolder dir;
    const auto write = [&dir](const std::vector<TDynamischeFactor>& pieces) {
        BlockFile f;
        f.OpenWrite(dir.File("k.bin"));
        WriteIntegerToFile(f, static_cast<int32_t>(pieces.size()));
        for (const TDynamischeFactor& p : pieces)
            p.WriteToFile(f);
        WriteDoubleToFile(f, -1.0);
        WriteByteToFile(f, 0);
    };
    const auto read = [&dir] {
        BlockFile f;
        f.OpenRead(dir.File("k.bin"));
        TDynamischeLastenCoefficient k;
        k.ReadFromFile(f);
        return k;
    };
    // Stored late-first: three steps of a staircase.
    write({{2.0, 1.0, 3.0, 0.0}, {1.0, 1.0, 2.0, 0.0}, {0.0, 1.0, 1.0, 0.0}});
    TDynamischeLastenCoefficient k = read();
    ASSERT_EQ(k.Intervals.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(k.Intervals[i].Start, static_cast<double>(i));
        EXPECT_EQ(k.Intervals[i].Factor, static_cast<double>(i + 1));
    }
    // Stored overlapping: the later piece holds where they overlap.
    write({{0.0, 2.0, 1.0, 0.0}, {1.0, 2.0, 4.0, 0.0}});
    k = read();
    EXPECT_EQ(k.FactorAt(0.5), 1.0);
    EXPECT_EQ(k.FactorAt(1.5), 4.0);
    EXPECT_EQ(k.FactorAt(2.5), 4.0);
    EXPECT_EQ(k.FactorAt(3.5), 0.0);

    // Written and read again: the same pieces.
    TDynamischeLastenCoefficient written;
    for (int i = 0; i < 50; ++i)
        written.AddInterval(i % 2 ? 1.0 : -1.0, 0.05, 0.05 * i);
    {
        BlockFile f;
        f.OpenWrite(dir.File("k.bin"));
        written.WriteToFile(f);
    }
    k = read();
    ASSERT_EQ(k.Intervals.size(), written.Intervals.size());
    for (size_t i = 0; i < k.Intervals.size(); ++i) {
        EXPECT_EQ(k.Intervals[i].Start, written.Intervals[i].Start);
        EXPECT_EQ(k.Intervals[i].Duration, written.Intervals[i].Duration);
        EXPECT_EQ(k.Intervals[i].Factor, written.Intervals[i].Factor);
    }
}

} // namespace
} // namespace veltrik
