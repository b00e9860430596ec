#include "codes/MomentDiagram.h"

#include <algorithm>
#include <cmath>

#include "model/BarGeometry.h"
#include "model/BarLoadTransfer.h"
#include "model/StructureTables.h"

namespace veltrik {

double DiagramMomentAt(const TStationMoments& M, double Station)
{
    const double t = std::clamp(Station, 1.0, 11.0);
    // The four stations around t, kept inside the bar at its ends.
    const int first = std::clamp(static_cast<int>(std::floor(t)) - 1, 1, 8);
    double value = 0;
    for (int j = first; j < first + 4; ++j) {
        double weight = 1;
        for (int m = first; m < first + 4; ++m)
            if (m != j)
                weight *= (t - m) / (j - m);
        value += weight * M[static_cast<size_t>(j - 1)];
    }
    return value;
}

namespace {

// A moment this much larger (relative) than both stations counts as a larger moment between them; what
// rounding alone makes stays with the stations.
constexpr double kLargerBetween = 1e-9;

// The cubic of the stretch at t = x / D (Hermite form).
double CubicAt(double Ma, double Sa, double Mb, double Sb, double D, double t)
{
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * Ma + (t3 - 2 * t2 + t) * D * Sa + (-2 * t3 + 3 * t2) * Mb + (t3 - t2) * D * Sb;
}

} // namespace

std::array<bool, 10> PointLoadStretches(int32_t Bar)
{
    std::array<bool, 10> inside{};
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return inside;
    const double d = BarLength(Bar) / 10;
    if (!(d > 0))
        return inside;
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        for (const TBarLoadItem* item = BarTable[Bar]->LoadChain[static_cast<size_t>(g - 1)]; item; item = item->Next) {
            if (item->Kind != 'p' && item->Kind != 'P')
                continue;
            const double x = LoadValue(*item, 1) / d;
            const int s = static_cast<int>(std::floor(x));
            // A load on a station is seen there; only one strictly inside a stretch makes a kink between.
            if (s >= 0 && s < 10 && x - s > 1e-6 && x - s < 1 - 1e-6)
                inside[static_cast<size_t>(s)] = true;
        }
    return inside;
}

TSegmentExtreme SegmentExtreme(double Ma, double Sa, double Mb, double Sb, double D, bool PointLoadBetween)
{
    TSegmentExtreme best;
    if (!(D > 0))
        return best;
    // Under a load of one sense on the stretch the shear runs from Sa to Sb without turning back, so the
    // mean slope lies between the two: moments and shears that do not agree so (forces set by hand, or the
    // axial force's share of a second-order moment) give no place between.
    const double mean = (Mb - Ma) / D;
    const double slack = 1e-3 * (std::fabs(Sa) + std::fabs(Sb)) + 1e-9;
    if (mean < std::min(Sa, Sb) - slack || mean > std::max(Sa, Sb) + slack)
        return best;
    const double stations = std::max(std::fabs(Ma), std::fabs(Mb));
    const auto consider = [&](double at, double moment) {
        if (!(at > 0 && at < D) || !std::isfinite(moment))
            return;
        if (std::fabs(moment) > stations * (1 + kLargerBetween) + 1e-12 &&
            (!best.Found || std::fabs(moment) > std::fabs(best.Moment)))
            best = {true, at, moment};
    };
    if (PointLoadBetween && Sa != Sb) {
        // Ma + Sa x = Mb - Sb (D - x)
        const double at = (Mb - Ma - Sb * D) / (Sa - Sb);
        consider(at, Ma + Sa * at);
        if (best.Found)
            return best;
    }
    // The slope of the cubic, 3 a t^2 + 2 b t + c, is zero where the moment has its top.
    const double a = 2 * Ma + D * Sa - 2 * Mb + D * Sb;
    const double b = -3 * Ma - 2 * D * Sa + 3 * Mb - D * Sb;
    const double c = D * Sa;
    const auto root = [&](double t) { consider(t * D, CubicAt(Ma, Sa, Mb, Sb, D, t)); };
    if (std::fabs(a) < 1e-12 * (std::fabs(b) + std::fabs(c) + 1e-300)) {
        if (b != 0)
            root(-c / (2 * b));
        return best;
    }
    const double disc = 4 * b * b - 12 * a * c;
    if (disc < 0)
        return best;
    const double sq = std::sqrt(disc);
    root((-2 * b + sq) / (6 * a));
    root((-2 * b - sq) / (6 * a));
    return best;
}

} // namespace veltrik
