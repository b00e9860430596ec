#include "analysis/StretchMoments.h"

#include <algorithm>
#include <cmath>

#include "model/BarGeometry.h"
#include "model/BarLoadTransfer.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

// A moment this much larger (relative) than the stations counts as a larger moment between them; what
// rounding alone makes stays with the stations.
constexpr double kLargerBetween = 1e-9;

// The cubic of the stretch at t = x / D (Hermite form).
double CubicAt(double Ma, double Sa, double Mb, double Sb, double D, double t)
{
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * Ma + (t3 - 2 * t2 + t) * D * Sa + (-2 * t3 + 3 * t2) * Mb + (t3 - t2) * D * Sb;
}

struct TPlace {
    double At = 0;
    double Moment = 0;
};

// The places strictly between the stations where the diagram may turn, with their moments (at most two).
// With a point load between the stations whose tangents meet inside the stretch, the diagram is the two
// tangents and turns only at their kink; otherwise it is the cubic of the end values and slopes.
// Two loads on a stretch cannot be told apart from the stations when the point load lies within this
// share of the stretch from its middle.
constexpr double kPointLoadNearMiddle = 1e-3;

// A uniform load w (M'' = -w) and a point load at Xp that makes the slope jump by J: from
// Sb = Sa - w D + J and Mb = Ma + Sa D - w D^2/2 + J (D - Xp),
// w = (Mb - Ma - Sa D - (Sb - Sa)(D - Xp)) / (D (D/2 - Xp)). The diagram turns at the load where its slope
// changes sign there, or at the top of the parabola on either side.
int UniformAndPointLoadPlaces(double Ma, double Sa, double Mb, double Sb, double D, double Xp, TPlace (&Places)[2])
{
    const double w = (Mb - Ma - Sa * D - (Sb - Sa) * (D - Xp)) / (D * (D / 2 - Xp));
    const double J = Sb - Sa + w * D;
    const auto M = [&](double x) { return Ma + Sa * x - w * x * x / 2 + (x > Xp ? J * (x - Xp) : 0.0); };
    int count = 0;
    const auto keep = [&](double at) {
        if (count < 2 && at > 0 && at < D && std::isfinite(at))
            Places[count++] = {at, M(at)};
    };
    const double before = Sa - w * Xp, after = before + J;
    if ((before >= 0) != (after >= 0) || before == 0 || after == 0)
        keep(Xp);
    if (w != 0) {
        if (const double x0 = Sa / w; x0 < Xp)
            keep(x0);
        if (const double x1 = (Sa + J) / w; x1 > Xp)
            keep(x1);
    }
    return count;
}

int TurningPlaces(double Ma, double Sa, double Mb, double Sb, double D, bool PointLoadBetween, double PointLoadAt,
                  TPlace (&Places)[2])
{
    if (!(D > 0))
        return 0;
    // Under a load of one sense on the stretch the shear runs from Sa to Sb without turning back, so the
    // mean slope lies between the two: moments and shears that do not agree so (forces set by hand, or the
    // axial force's share of a second-order moment) give no place between.
    const double mean = (Mb - Ma) / D;
    const double slack = 1e-3 * (std::fabs(Sa) + std::fabs(Sb)) + 1e-9;
    if (mean < std::min(Sa, Sb) - slack || mean > std::max(Sa, Sb) + slack)
        return 0;
    int count = 0;
    const auto keep = [&](double at, double moment) {
        if (at > 0 && at < D && std::isfinite(moment))
            Places[count++] = {at, moment};
    };
    if (PointLoadBetween && PointLoadAt > 0 && PointLoadAt < D &&
        std::fabs(PointLoadAt - D / 2) > kPointLoadNearMiddle * D)
        return UniformAndPointLoadPlaces(Ma, Sa, Mb, Sb, D, PointLoadAt, Places);
    if (PointLoadBetween && Sa != Sb) {
        // Ma + Sa x = Mb - Sb (D - x)
        const double at = (Mb - Ma - Sb * D) / (Sa - Sb);
        if (at > 0 && at < D) {
            keep(at, Ma + Sa * at);
            return count;
        }
    }
    // The slope of the cubic, 3 a t^2 + 2 b t + c, is zero where the moment has its top.
    const double a = 2 * Ma + D * Sa - 2 * Mb + D * Sb;
    const double b = -3 * Ma - 2 * D * Sa + 3 * Mb - D * Sb;
    const double c = D * Sa;
    const auto root = [&](double t) { keep(t * D, CubicAt(Ma, Sa, Mb, Sb, D, t)); };
    if (std::fabs(a) < 1e-12 * (std::fabs(b) + std::fabs(c) + 1e-300)) {
        if (b != 0)
            root(-c / (2 * b));
        return count;
    }
    const double disc = 4 * b * b - 12 * a * c;
    if (disc < 0)
        return count;
    const double sq = std::sqrt(disc);
    root((-2 * b + sq) / (6 * a));
    root((-2 * b - sq) / (6 * a));
    return count;
}

} // namespace

namespace {

// Calls Each(stretch index, place from the stretch's first station) for every point load of Bar strictly
// inside a stretch: a load on a station is seen there and makes no kink between.
template <typename F> void ForEachPointLoadInside(int32_t Bar, F&& Each)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return;
    const double d = BarLength(Bar) / 10;
    if (!(d > 0))
        return;
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        for (const TBarLoadItem* item = BarTable[Bar]->LoadChain[static_cast<size_t>(g - 1)]; item; item = item->Next) {
            if (item->Kind != 'p' && item->Kind != 'P')
                continue;
            const double x = LoadValue(*item, 1) / d;
            const int s = static_cast<int>(std::floor(x));
            if (s >= 0 && s < 10 && x - s > 1e-6 && x - s < 1 - 1e-6)
                Each(static_cast<size_t>(s), (x - s) * d);
        }
}

// Point loads of several groups closer than this (m) stand at one place.
constexpr double kSamePointLoadPlace = 1e-9;

} // namespace

std::array<bool, 10> PointLoadStretches(int32_t Bar)
{
    std::array<bool, 10> inside{};
    ForEachPointLoadInside(Bar, [&](size_t s, double) { inside[s] = true; });
    return inside;
}

std::array<double, 10> PointLoadPlaces(int32_t Bar)
{
    std::array<double, 10> places{};
    std::array<bool, 10> several{};
    ForEachPointLoadInside(Bar, [&](size_t s, double at) {
        if (places[s] > 0 && std::fabs(places[s] - at) > kSamePointLoadPlace)
            several[s] = true;
        places[s] = at;
    });
    for (size_t s = 0; s < places.size(); ++s)
        if (several[s])
            places[s] = 0;
    return places;
}

void TDiagramLoads::AddScaled(const TDiagramLoads& Other, double Factor)
{
    for (const TPoint& p : Other.Points)
        Points.push_back({p.At, Factor * p.Slope, Factor * p.Moment});
    for (const TSpread& q : Other.Spreads)
        Spreads.push_back({q.From, q.To, Factor * q.RateFrom, Factor * q.RateTo});
}

namespace {

// The moment and slope at X; a point load at X itself counts where Past.
void DiagramAt(const TDiagramLoads& Loads, double X, double M0, double S0, bool Past, double& M, double& S)
{
    M = M0 + S0 * X;
    S = S0;
    for (const TDiagramLoads::TPoint& p : Loads.Points)
        if (p.At < X || (Past && p.At == X)) {
            M += p.Slope * (X - p.At) + p.Moment;
            S += p.Slope;
        }
    for (const TDiagramLoads::TSpread& q : Loads.Spreads) {
        const double c = q.To - q.From;
        if (!(c > 0) || X <= q.From)
            continue;
        // The rate w(u) = w0 + k u over the loaded length, u from its start.
        const double k = (q.RateTo - q.RateFrom) / c;
        const double u = std::min(X, q.To) - q.From;
        const double slope = q.RateFrom * u + k * u * u / 2;
        M += q.RateFrom * u * u / 2 + k * u * u * u / 6 + (X > q.To ? slope * (X - q.To) : 0.0);
        S += slope;
    }
}

// The moments of a diagram that its loads give agree with the stations' within this share of the largest
// moment the diagram reaches by its stations and its start slope: the section forces are closed forms.
constexpr double kLoadsFitStations = 1e-6;

} // namespace

void TDiagramLoads::At(double X, double M0, double S0, double& M, double& S) const
{
    DiagramAt(*this, X, M0, S0, true, M, S);
}

bool LoadsFitStations(const TDiagramLoads& Loads, double M0, double S0, const std::array<double, 11>& Stations,
                      double Step)
{
    if (!(Step > 0))
        return false;
    double scale = std::fabs(S0) * 10 * Step;
    for (const double m : Stations)
        scale = std::max(scale, std::fabs(m));
    const double slack = kLoadsFitStations * scale + 1e-9;
    for (size_t s = 0; s < Stations.size(); ++s) {
        double M = 0, S = 0;
        Loads.At(static_cast<double>(s) * Step, M0, S0, M, S);
        if (!(std::fabs(M - Stations[s]) <= slack))
            return false;
    }
    return true;
}

namespace {

// The peaks of the diagram Loads give from M0 and S0 over [Xa, Xb].
TStretchPeaks PeaksBetween(const TDiagramLoads& Loads, double M0, double S0, double xa, double xb)
{
    TStretchPeaks peak;
    // The places inside the stretch where the diagram may kink or its curvature change.
    std::vector<double> places{xa, xb};
    for (const TDiagramLoads::TPoint& p : Loads.Points)
        places.push_back(p.At);
    for (const TDiagramLoads::TSpread& q : Loads.Spreads) {
        places.push_back(q.From);
        places.push_back(q.To);
    }
    places.erase(std::remove_if(places.begin(), places.end(), [&](double x) { return !(x >= xa && x <= xb); }),
                 places.end());
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    double Ma = 0, Mb = 0, S = 0;
    Loads.At(xa, M0, S0, Ma, S);
    DiagramAt(Loads, xb, M0, S0, false, Mb, S);
    const double margin = kLargerBetween * std::max(std::fabs(Ma), std::fabs(Mb)) + 1e-12;
    const auto consider = [&](double x, double moment) {
        if (!(x > xa && x < xb) || !std::isfinite(moment))
            return;
        const TStretchPeak found{true, static_cast<float>(x - xa), moment};
        if (moment > std::max(Ma, Mb) + margin && (!peak.Upper.Found || moment > peak.Upper.Moment))
            peak.Upper = found;
        if (moment < std::min(Ma, Mb) - margin && (!peak.Lower.Found || moment < peak.Lower.Moment))
            peak.Lower = found;
    };
    for (size_t i = 0; i + 1 < places.size(); ++i) {
        const double x0 = places[i], x1 = places[i + 1], h = x1 - x0;
        double M = 0, before = 0, after = 0, middle = 0, end = 0;
        // Both sides of a point load at the piece's start (a point moment makes the moment jump).
        DiagramAt(Loads, x0, M0, S0, false, M, before);
        consider(x0, M);
        DiagramAt(Loads, x0, M0, S0, true, M, after);
        consider(x0, M);
        if (!(h > 0))
            continue;
        // Inside the piece the slope is a quadratic in u = x - x0: A + B u + C u^2, from three values.
        DiagramAt(Loads, x0 + h / 2, M0, S0, false, M, middle);
        DiagramAt(Loads, x1, M0, S0, false, M, end);
        const double A = after, C = 2 * (after - 2 * middle + end) / (h * h), B = (end - after) / h - C * h;
        const auto root = [&](double u) {
            if (u > 0 && u < h) {
                double m = 0, s = 0;
                DiagramAt(Loads, x0 + u, M0, S0, false, m, s);
                consider(x0 + u, m);
            }
        };
        if (std::fabs(C) * h <= 1e-12 * (std::fabs(B) + std::fabs(A) / h)) {
            if (B != 0)
                root(-A / B);
            continue;
        }
        const double disc = B * B - 4 * A * C;
        if (disc < 0)
            continue;
        const double sq = std::sqrt(disc);
        root((-B + sq) / (2 * C));
        root((-B - sq) / (2 * C));
    }
    return peak;
}

} // namespace

std::array<TStretchPeaks, 10> PeaksFromLoads(const TDiagramLoads& Loads, double M0, double S0, double Step)
{
    std::array<TStretchPeaks, 10> peaks{};
    if (!(Step > 0))
        return peaks;
    for (size_t k = 0; k < peaks.size(); ++k)
        peaks[k] = PeaksBetween(Loads, M0, S0, static_cast<double>(k) * Step, static_cast<double>(k + 1) * Step);
    return peaks;
}

TDiagramLoads StretchLoads(const TDiagramLoads& Loads, double From, double To)
{
    TDiagramLoads inside;
    for (const TDiagramLoads::TPoint& p : Loads.Points)
        if (p.At > From && p.At < To)
            inside.Points.push_back({p.At - From, p.Slope, p.Moment});
    for (const TDiagramLoads::TSpread& q : Loads.Spreads) {
        const double a = std::max(q.From, From), b = std::min(q.To, To), c = q.To - q.From;
        if (!(b > a) || !(c > 0))
            continue;
        const auto rate = [&](double x) { return q.RateFrom + (q.RateTo - q.RateFrom) * (x - q.From) / c; };
        inside.Spreads.push_back({a - From, b - From, rate(a), rate(b)});
    }
    return inside;
}

bool StretchPeaksFromLoads(const TDiagramLoads& Loads, double Ma, double Sa, double Mb, double D,
                           TStretchPeaks& Peaks)
{
    if (!(D > 0))
        return false;
    double M = 0, S = 0;
    DiagramAt(Loads, D, Ma, Sa, false, M, S);
    const double slack = kLoadsFitStations * std::max({std::fabs(Ma), std::fabs(Mb), std::fabs(Sa) * D}) + 1e-9;
    if (!(std::fabs(M - Mb) <= slack))
        return false;
    Peaks = PeaksBetween(Loads, Ma, Sa, 0, D);
    return true;
}

TStretchPeaks StretchPeaks(double Ma, double Sa, double Mb, double Sb, double D, bool PointLoadBetween,
                           double PointLoadAt)
{
    TStretchPeaks peaks;
    TPlace places[2];
    const int count = TurningPlaces(Ma, Sa, Mb, Sb, D, PointLoadBetween, PointLoadAt, places);
    const double margin = kLargerBetween * std::max(std::fabs(Ma), std::fabs(Mb)) + 1e-12;
    for (int i = 0; i < count; ++i) {
        const TPlace& p = places[i];
        const TStretchPeak peak{true, static_cast<float>(p.At), p.Moment};
        if (p.Moment > std::max(Ma, Mb) + margin && (!peaks.Upper.Found || p.Moment > peaks.Upper.Moment))
            peaks.Upper = peak;
        if (p.Moment < std::min(Ma, Mb) - margin && (!peaks.Lower.Found || p.Moment < peaks.Lower.Moment))
            peaks.Lower = peak;
    }
    return peaks;
}

void FoldStretchPeaks(TStretchPeaks& Peaks, const TStretchPeaks& Other)
{
    if (Other.Upper.Found && (!Peaks.Upper.Found || Other.Upper.Moment > Peaks.Upper.Moment))
        Peaks.Upper = Other.Upper;
    if (Other.Lower.Found && (!Peaks.Lower.Found || Other.Lower.Moment < Peaks.Lower.Moment))
        Peaks.Lower = Other.Lower;
}

void DropCoveredStretchPeaks(TStretchPeaks& Peaks, double LowA, double LowB, double HighA, double HighB)
{
    if (Peaks.Upper.Found && !(Peaks.Upper.Moment > std::max(HighA, HighB)))
        Peaks.Upper = {};
    if (Peaks.Lower.Found && !(Peaks.Lower.Moment < std::min(LowA, LowB)))
        Peaks.Lower = {};
}

TSegmentExtreme SegmentExtreme(double Ma, double Sa, double Mb, double Sb, double D, bool PointLoadBetween,
                               double PointLoadAt)
{
    TSegmentExtreme best;
    TPlace places[2];
    const int count = TurningPlaces(Ma, Sa, Mb, Sb, D, PointLoadBetween, PointLoadAt, places);
    const double stations = std::max(std::fabs(Ma), std::fabs(Mb));
    for (int i = 0; i < count; ++i) {
        const TPlace& p = places[i];
        if (std::fabs(p.Moment) > stations * (1 + kLargerBetween) + 1e-12 &&
            (!best.Found || std::fabs(p.Moment) > std::fabs(best.Moment)))
            best = {true, p.At, p.Moment};
    }
    return best;
}

} // namespace veltrik
