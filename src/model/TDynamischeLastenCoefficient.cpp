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

void TDynamischeLastenCoefficient::AddInterval(double Factor, double Duration, double Start)
{
    const double spanEnd = Start + Duration;
    double from = Start;
    // Cut the span at every breakpoint, so that no piece straddles the end of an existing interval.
    while (spanEnd - from > MinimumSpan) {
        ResetCursor();
        double cut = spanEnd;
        for (;;) {
            double t = 0.0, f = 0.0;
            NextBreakpoint(t, f);
            if (t == -1.0)
                break;
            if (t > from) {
                cut = std::min(spanEnd, t);
                break;
            }
        }
        InsertInterval(Factor, cut - from, from);
        from = cut;
    }
    MergeIntervals();
}

void TDynamischeLastenCoefficient::InsertInterval(double Factor, double Duration, double Start)
{
    const double newEnd = Start + Duration;
    for (size_t i = 0; i < Intervals.size(); ++i) {
        TDynamischeFactor& old = Intervals[i];
        const double oldEnd = old.End();
        if (!(old.Start <= Start && oldEnd >= newEnd))
            continue;
        const bool startsMeet = old.Start == Start;
        const bool endsMeet = oldEnd == newEnd;
        if (startsMeet && endsMeet) {
            Intervals.erase(Intervals.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (startsMeet) {
            old.Start = newEnd;
            old.Duration = oldEnd - newEnd;
        } else if (endsMeet) {
            old.Duration = Start - old.Start;
        } else {
            old.Duration = Start - old.Start;
            TDynamischeFactor tail;
            tail.Start = newEnd;
            tail.Duration = oldEnd - newEnd;
            tail.Factor = old.Factor;
            Intervals.push_back(tail);
        }
        break;
    }
    TDynamischeFactor piece;
    piece.Start = Start;
    piece.Duration = Duration;
    piece.Factor = Factor;
    Intervals.push_back(piece);
}

void TDynamischeLastenCoefficient::MergeIntervals()
{
    bool joined = true;
    while (joined) {
        joined = false;
        for (size_t i = 0; i < Intervals.size() && !joined; ++i) {
            for (size_t j = i + 1; j < Intervals.size() && !joined; ++j) {
                TDynamischeFactor& a = Intervals[i];
                const TDynamischeFactor& b = Intervals[j];
                if (a.Factor != b.Factor || a.Start > b.End() || b.Start > a.End())
                    continue;
                // The union of the two, whichever of them comes first in the list.
                const double start = std::min(a.Start, b.Start);
                const double end = std::max(a.End(), b.End());
                a.Start = start;
                a.Duration = end - start;
                Intervals.erase(Intervals.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
}

double TDynamischeLastenCoefficient::FactorAt(double Time) const
{
    const TDynamischeFactor* holding = nullptr;
    // A piece's end instant is still its own, unless another piece starts there: the run that ends at a
    // function's end reads the load the function holds up to then.
    for (const TDynamischeFactor& piece : Intervals)
        if (piece.Start <= Time && Time <= piece.End() + MinimumSpan && (!holding || piece.Start > holding->Start))
            holding = &piece;
    if (holding)
        return holding->Factor;
    // Between two touching pieces the sum Start + Duration of the first may fall short of the start of
    // the next by a rounding: a time in that sliver belongs to the next piece.
    for (const TDynamischeFactor& piece : Intervals)
        if (piece.Start > Time && piece.Start - Time <= MinimumSpan)
            return piece.Factor;
    return 0.0;
}

void TDynamischeLastenCoefficient::NextBreakpoint(double& Time, double& Factor)
{
    bool haveStart = false, haveEnd = false;
    double start = 0.0, startFactor = 0.0, end = 0.0;
    for (const TDynamischeFactor& piece : Intervals) {
        if (piece.Start > Cursor && (!haveStart || piece.Start < start)) {
            haveStart = true;
            start = piece.Start;
            startFactor = piece.Factor;
        }
        const double pieceEnd = piece.End();
        if (pieceEnd > Cursor && (!haveEnd || pieceEnd < end)) {
            haveEnd = true;
            end = pieceEnd;
        }
    }
    if (haveEnd && (!haveStart || end < start)) {
        Time = end;
        Factor = 0.0;
    } else if (haveStart) {
        Time = start;
        Factor = startFactor;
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
    ResetCursor();
    double t = 0.0, f = 0.0;
    for (NextBreakpoint(t, f); t != -1.0; NextBreakpoint(t, f)) {
        // Pieces laid end to end by sums of their durations meet a rounding error apart: the end of one and
        // the start of the next are one breakpoint, whose factor is the next piece's.
        if (!breakpoints.empty() && t - breakpoints.back().first <= 1e-9 * std::max(1.0, EndTime()))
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
