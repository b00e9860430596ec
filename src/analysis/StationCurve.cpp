#include "analysis/StationCurve.h"

#include <algorithm>
#include <cmath>

namespace veltrik {

namespace {

// The quartic through five stations First..First + 4 (1-based) that stands for one stretch: the stretch's
// two stations, two before it and one after (the five at an end of the bar for the stretches near it). A
// deflection line is a quartic between loads under a uniform load, which this gives exactly.
struct TQuartic {
    std::array<double, 5> Differences{}; // Newton's forward differences of order 0..4
    int First = 1;
    double At(double Position) const
    {
        // p(t) = f0 + d1 t + d2 t (t - 1) / 2! + d3 t (t - 1) (t - 2) / 3! + d4 t (t - 1) (t - 2) (t - 3) / 4!
        const double t = Position - First;
        double sum = 0, term = 1;
        for (int k = 0; k < 5; ++k) {
            sum += Differences[static_cast<size_t>(k)] * term;
            term *= (t - k) / (k + 1);
        }
        return sum;
    }
};

TQuartic QuarticOfStretch(const TStationCurve& V, int Stretch)
{
    TQuartic q;
    q.First = std::clamp(Stretch - 2, 1, 7);
    std::array<double, 5> d{};
    for (size_t k = 0; k < 5; ++k)
        d[k] = V[static_cast<size_t>(q.First - 1) + k];
    for (size_t order = 0; order < 5; ++order) {
        q.Differences[order] = d[0];
        for (size_t k = 0; k + 1 < 5 - order; ++k)
            d[k] = d[k + 1] - d[k];
    }
    return q;
}

// The extremes of f over the open stretch From .. From + 1 that lie strictly inside it: f sampled finely,
// then each interior top (bottom) narrowed down by golden sections.
template <class F> void InteriorExtremes(const F& f, double From, double& MaxAt, double& MinAt, bool& HasMax, bool& HasMin)
{
    constexpr int kSamples = 32;
    std::array<double, kSamples + 1> v{};
    for (int k = 0; k <= kSamples; ++k)
        v[static_cast<size_t>(k)] = f(From + static_cast<double>(k) / kSamples);
    HasMax = HasMin = false;
    const auto refine = [&](int k, bool Top) {
        double a = From + static_cast<double>(k - 1) / kSamples, b = From + static_cast<double>(k + 1) / kSamples;
        const double g = (std::sqrt(5.0) - 1) / 2;
        for (int i = 0; i < 40; ++i) {
            const double c = b - g * (b - a), d = a + g * (b - a);
            if ((f(c) > f(d)) == Top)
                b = d;
            else
                a = c;
        }
        return (a + b) / 2;
    };
    size_t top = 0, bottom = 0;
    for (size_t k = 1; k < kSamples; ++k) {
        if (v[k] > v[top])
            top = k;
        if (v[k] < v[bottom])
            bottom = k;
    }
    // Only a top inside the stretch: one on its ends is the station's own value.
    if (top > 0 && v[top] > v[0] && v[top] >= v[kSamples]) {
        HasMax = true;
        MaxAt = refine(static_cast<int>(top), true);
    }
    if (bottom > 0 && v[bottom] < v[0] && v[bottom] <= v[kSamples]) {
        HasMin = true;
        MinAt = refine(static_cast<int>(bottom), false);
    }
}

} // namespace

double StationCurveAt(const TStationCurve& Values, double Position)
{
    const double p = std::clamp(Position, 1.0, 11.0);
    if (p == std::floor(p))
        return Values[static_cast<size_t>(p) - 1];
    const int stretch = std::clamp(static_cast<int>(std::floor(p)), 1, 10);
    return QuarticOfStretch(Values, stretch).At(p);
}

TStretchPeaks CurveStretchPeaks(const TStationCurve& Values, int Stretch, double StretchLength)
{
    TStretchPeaks peaks;
    if (Stretch < 1 || Stretch > 10)
        return peaks;
    // A smooth line turns inside a stretch beyond both its stations only beside a station that stands above
    // (below) its neighbours, a bar's end counting as such where it passes the next station: the other
    // stretches are passed over without searching them, which keeps a redraw of many bars quick.
    const auto top = [&Values](int s, bool Upper) {
        const double v = Values[static_cast<size_t>(s - 1)];
        const auto beyond = [v, Upper](double w) { return Upper ? v >= w : v <= w; };
        return (s == 1 || beyond(Values[static_cast<size_t>(s - 2)])) && (s == 11 || beyond(Values[static_cast<size_t>(s)]));
    };
    const bool upper = top(Stretch, true) || top(Stretch + 1, true);
    const bool lower = top(Stretch, false) || top(Stretch + 1, false);
    if (!upper && !lower)
        return peaks;
    const TQuartic q = QuarticOfStretch(Values, Stretch);
    const double a = Values[static_cast<size_t>(Stretch - 1)], b = Values[static_cast<size_t>(Stretch)];
    double maxAt = 0, minAt = 0;
    bool hasMax = false, hasMin = false;
    InteriorExtremes([&q](double p) { return q.At(p); }, Stretch, maxAt, minAt, hasMax, hasMin);
    hasMax = hasMax && upper;
    hasMin = hasMin && lower;
    if (hasMax) {
        const double v = q.At(maxAt);
        if (v > std::max(a, b))
            peaks.Upper = {true, static_cast<float>((maxAt - Stretch) * StretchLength), v};
    }
    if (hasMin) {
        const double v = q.At(minAt);
        if (v < std::min(a, b))
            peaks.Lower = {true, static_cast<float>((minAt - Stretch) * StretchLength), v};
    }
    return peaks;
}

TCurvePeak LargestAlongBar(const TStationCurve& Values, bool BetweenStations)
{
    TCurvePeak peak;
    for (int s = 1; s <= 11; ++s)
        if (std::fabs(Values[static_cast<size_t>(s - 1)]) > std::fabs(peak.Value))
            peak = {Values[static_cast<size_t>(s - 1)], static_cast<double>(s)};
    for (int stretch = 1; stretch <= 10 && BetweenStations; ++stretch) {
        const TStretchPeaks p = CurveStretchPeaks(Values, stretch, 1.0);
        for (const TStretchPeak& side : {p.Lower, p.Upper})
            if (side.Found && std::fabs(side.Moment) > std::fabs(peak.Value))
                peak = {side.Moment, stretch + static_cast<double>(side.At)};
    }
    return peak;
}

TCurvePeak LargestLengthAlongBar(const TStationCurve& X, const TStationCurve& Y, const TStationCurve& Z,
                                 bool BetweenStations)
{
    TCurvePeak peak;
    std::array<double, 11> lengths{};
    for (int s = 1; s <= 11; ++s) {
        const size_t i = static_cast<size_t>(s - 1);
        lengths[i] = std::sqrt(X[i] * X[i] + Y[i] * Y[i] + Z[i] * Z[i]);
        if (lengths[i] > peak.Value)
            peak = {lengths[i], static_cast<double>(s)};
    }
    // As for one line: only a stretch beside a station whose length stands above its neighbours' can hold a
    // top between its stations.
    const auto top = [&lengths](int s) {
        const double v = lengths[static_cast<size_t>(s - 1)];
        return (s == 1 || v >= lengths[static_cast<size_t>(s - 2)]) && (s == 11 || v >= lengths[static_cast<size_t>(s)]);
    };
    for (int stretch = 1; stretch <= 10 && BetweenStations; ++stretch) {
        if (!top(stretch) && !top(stretch + 1))
            continue;
        const TQuartic qx = QuarticOfStretch(X, stretch), qy = QuarticOfStretch(Y, stretch),
                       qz = QuarticOfStretch(Z, stretch);
        const auto length = [&](double p) { return std::sqrt(qx.At(p) * qx.At(p) + qy.At(p) * qy.At(p) + qz.At(p) * qz.At(p)); };
        double maxAt = 0, minAt = 0;
        bool hasMax = false, hasMin = false;
        InteriorExtremes(length, stretch, maxAt, minAt, hasMax, hasMin);
        if (hasMax && length(maxAt) > peak.Value)
            peak = {length(maxAt), maxAt};
    }
    return peak;
}

} // namespace veltrik
