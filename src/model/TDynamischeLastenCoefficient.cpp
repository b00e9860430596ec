#include "model/TDynamischeLastenCoefficient.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "base/BlockFile.h"

namespace veltrik {

void TDynamischeFactor::WriteToFile(BlockFile& F) const
{
    WriteDoubleToFile(F, Start);
    WriteDoubleToFile(F, Duration);
    WriteDoubleToFile(F, Factor);
    WriteDoubleToFile(F, Spare);
}

void TDynamischeFactor::ReadFromFile(BlockFile& F)
{
    ReadDoubleFromFile(F, Start);
    ReadDoubleFromFile(F, Duration);
    ReadDoubleFromFile(F, Factor);
    ReadDoubleFromFile(F, Spare);
}

void TDynamischeLastenCoefficient::Assign(const TDynamischeLastenCoefficient& Source)
{
    Intervals = Source.Intervals;
    Cursor = Source.Cursor;
}

namespace {

// The intervals lie in order of time and do not overlap, so their starts and their ends both ascend.
size_t FirstEndingAfter(const std::vector<TDynamischeFactor>& Intervals, double Time)
{
    return static_cast<size_t>(std::partition_point(Intervals.begin(), Intervals.end(),
                                                    [Time](const TDynamischeFactor& p) { return p.End() <= Time; }) -
                               Intervals.begin());
}

size_t FirstStartingAfter(const std::vector<TDynamischeFactor>& Intervals, double Time)
{
    return static_cast<size_t>(std::partition_point(Intervals.begin(), Intervals.end(),
                                                    [Time](const TDynamischeFactor& p) { return p.Start <= Time; }) -
                               Intervals.begin());
}

// Equal factors that touch or overlap; pieces laid end to end by sums of their durations may miss each
// other by a rounding, which is no gap either.
bool JoinsWith(const TDynamischeFactor& a, const TDynamischeFactor& b)
{
    constexpr double kTouch = TDynamischeLastenCoefficient::MinimumSpan;
    return a.Factor == b.Factor && a.Start <= b.End() + kTouch && b.Start <= a.End() + kTouch;
}

// a becomes the union of a and b.
void Join(TDynamischeFactor& a, const TDynamischeFactor& b)
{
    const double start = std::min(a.Start, b.Start);
    const double end = std::max(a.End(), b.End());
    a.Start = start;
    a.Duration = end - start;
}

} // namespace

void TDynamischeLastenCoefficient::AddInterval(double Factor, double Duration, double Start)
{
    const double newEnd = Start + Duration;
    if (!(newEnd - Start > MinimumSpan))
        return;
    // Only the pieces that share some of the span's length change: the one holding its start keeps what lies
    // before it, the one holding its end what lies after it, the ones between give way. A piece that only
    // touches the span stays as it is. Found by halving, so that a function of thousands of pieces, generated
    // or read piece by piece, builds in time proportional to its size.
    const size_t first = FirstEndingAfter(Intervals, Start);
    size_t last = first;
    while (last < Intervals.size() && Intervals[last].Start < newEnd)
        ++last;
    std::vector<TDynamischeFactor> replacement;
    replacement.reserve(3);
    // A remainder no longer than MinimumSpan is a rounding of the span's ends, not a piece of its own.
    if (first < last && Start - Intervals[first].Start > MinimumSpan) {
        TDynamischeFactor before = Intervals[first];
        before.Duration = Start - before.Start;
        replacement.push_back(before);
    }
    TDynamischeFactor piece;
    piece.Start = Start;
    piece.Duration = Duration;
    piece.Factor = Factor;
    replacement.push_back(piece);
    if (first < last && Intervals[last - 1].End() - newEnd > MinimumSpan) {
        TDynamischeFactor after = Intervals[last - 1];
        const double oldEnd = after.End();
        after.Start = newEnd;
        after.Duration = oldEnd - newEnd;
        replacement.push_back(after);
    }
    const auto from = Intervals.begin() + static_cast<std::ptrdiff_t>(first);
    Intervals.erase(from, Intervals.begin() + static_cast<std::ptrdiff_t>(last));
    Intervals.insert(Intervals.begin() + static_cast<std::ptrdiff_t>(first), replacement.begin(), replacement.end());
    // Equal factors that now touch become one piece: the new one with its neighbours on either side.
    size_t at = first + (replacement.front().Start < Start ? 1 : 0);
    if (at + 1 < Intervals.size() && JoinsWith(Intervals[at], Intervals[at + 1])) {
        Join(Intervals[at], Intervals[at + 1]);
        Intervals.erase(Intervals.begin() + static_cast<std::ptrdiff_t>(at + 1));
    }
    if (at > 0 && JoinsWith(Intervals[at - 1], Intervals[at])) {
        Join(Intervals[at - 1], Intervals[at]);
        Intervals.erase(Intervals.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

double TDynamischeLastenCoefficient::FactorAt(double Time) const
{
    // A piece's end instant is still its own, unless another piece starts there: the run that ends at a
    // function's end reads the load the function holds up to then. The latest piece that started by Time
    // holds; the one before it only when Time lies within a rounding of that one's end.
    const size_t next = FirstStartingAfter(Intervals, Time);
    for (size_t back = 1; back <= 2 && back <= next; ++back) {
        const TDynamischeFactor& piece = Intervals[next - back];
        if (Time <= piece.End() + MinimumSpan)
            return piece.Factor;
    }
    // Between two touching pieces the sum Start + Duration of the first may fall short of the start of
    // the next by a rounding: a time in that sliver belongs to the next piece.
    if (next < Intervals.size() && Intervals[next].Start - Time <= MinimumSpan)
        return Intervals[next].Factor;
    return 0.0;
}

void TDynamischeLastenCoefficient::NextBreakpoint(double& Time, double& Factor)
{
    const size_t startIndex = FirstStartingAfter(Intervals, Cursor);
    const size_t endIndex = FirstEndingAfter(Intervals, Cursor);
    const bool haveStart = startIndex < Intervals.size();
    const bool haveEnd = endIndex < Intervals.size();
    const double start = haveStart ? Intervals[startIndex].Start : 0.0;
    const double end = haveEnd ? Intervals[endIndex].End() : 0.0;
    if (haveEnd && (!haveStart || end < start)) {
        Time = end;
        Factor = 0.0;
    } else if (haveStart) {
        Time = start;
        Factor = Intervals[startIndex].Factor;
    } else {
        Time = -1.0;
        Factor = 0.0;
        return;
    }
    Cursor = Time;
}

double TDynamischeLastenCoefficient::MaxAbsFactor() const
{
    double m = 0.0;
    for (const TDynamischeFactor& piece : Intervals)
        m = std::max(m, std::fabs(piece.Factor));
    return m;
}

double TDynamischeLastenCoefficient::EndTime() const
{
    double m = 0.0;
    for (const TDynamischeFactor& piece : Intervals)
        m = std::max(m, piece.End());
    return m;
}

namespace {

// A factor or a time with one decimal, or with as many more as it needs (up to six): the steps of a
// generated ramp (0.001 every 0.0008 s) would all read "0.0" with one.
std::string DescribedNumber(double Value)
{
    constexpr int kMostDecimals = 6;
    int decimals = 1;
    for (; decimals < kMostDecimals; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        if (std::fabs(std::round(Value * scale) / scale - Value) <= 1e-9 * std::max(1.0, std::fabs(Value)))
            break;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, Value);
    return buffer;
}

} // namespace

void TDynamischeLastenCoefficient::Describe(std::string& Text)
{
    Text.clear();
    std::vector<std::pair<double, double>> breakpoints; // time, factor from there
    // Pieces laid end to end by sums of their durations meet a rounding error apart: the end of one and the
    // start of the next are one breakpoint, whose factor is the next piece's. The rounding scales with the
    // function's length, taken once: going over every piece again at each breakpoint would make the
    // description grow with the square of the pieces.
    const double rounding = 1e-9 * std::max(1.0, EndTime());
    ResetCursor();
    double t = 0.0, f = 0.0;
    for (NextBreakpoint(t, f); t != -1.0; NextBreakpoint(t, f)) {
        if (!breakpoints.empty() && t - breakpoints.back().first <= rounding)
            breakpoints.back().second = f;
        else
            breakpoints.emplace_back(t, f);
    }
    for (size_t i = 0; i < breakpoints.size(); ++i) {
        Text += "(x" + DescribedNumber(breakpoints[i].second) + ": " + DescribedNumber(breakpoints[i].first) + "s->";
        if (i + 1 < breakpoints.size())
            Text += DescribedNumber(breakpoints[i + 1].first) + "s";
        Text += ") ";
    }
}

void TDynamischeLastenCoefficient::WriteToFile(BlockFile& F) const
{
    WriteIntegerToFile(F, static_cast<int32_t>(Intervals.size()));
    for (const TDynamischeFactor& piece : Intervals)
        piece.WriteToFile(F);
    WriteDoubleToFile(F, Cursor);
    WriteByteToFile(F, 0);
}

void TDynamischeLastenCoefficient::ReadFromFile(BlockFile& F)
{
    constexpr int64_t kIntervalBytes = 4 * 8;
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    CheckReadCount(F, count, kIntervalBytes);
    Intervals.clear();
    for (int32_t i = 0; i < count; ++i) {
        TDynamischeFactor piece;
        piece.ReadFromFile(F);
        AddInterval(piece.Factor, piece.Duration, piece.Start);
    }
    ReadDoubleFromFile(F, Cursor);
    uint8_t reserved = 0;
    ReadByteFromFile(F, reserved);
}

} // namespace veltrik
