#include "codes/BetweenStationPlaces.h"

#include <algorithm>
#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "analysis/StretchMoments.h"
#include "codes/MomentDiagram.h"
#include "model/BarGeometry.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {
constexpr int kStations = 11;
} // namespace

std::vector<TBetweenStationPlace> BetweenStationPlaces(int32_t BarNo)
{
    std::vector<TBetweenStationPlace> places;
    const double* w = BarWorkBlocks ? BarWorkBlock(BarNo) : nullptr;
    if (!w || BarNo < 1 || BarNo > BarCount || !BarTable[BarNo])
        return places;
    const auto W = [w](int k, int s) { return w[BarWorkForceBase[k] + s]; };
    const double length = BarLength(BarNo);
    const double d = length / (kStations - 1);
    if (!(d > 0))
        return places;
    const std::array<bool, 10> pointLoad = PointLoadStretches(BarNo);
    const std::array<double, 10> pointLoadAt = PointLoadPlaces(BarNo);
    TStationMoments diagram[2]{};
    for (int s = 1; s <= kStations; ++s) {
        diagram[0][static_cast<size_t>(s - 1)] = W(4, s);
        diagram[1][static_cast<size_t>(s - 1)] = W(5, s);
    }
    const TBarWorkPeaks* kept = static_cast<size_t>(BarNo) < WorkStretchPeaks.size()
                                    ? &WorkStretchPeaks[static_cast<size_t>(BarNo)]
                                    : nullptr;
    // The place of a moment between stations: of one result by its loads where it knows them, else by its
    // slope, the shear (the slope of M_y is V_z, that of M_z is V_y, as the bar's section forces follow from
    // its displacements); of an envelope's bound by the peaks its results had there, where they pass the
    // bound's stations.
    const bool fromLoads = static_cast<size_t>(BarNo) < WorkPeaksFromLoads.size() &&
                           WorkPeaksFromLoads[static_cast<size_t>(BarNo)];
    const auto extreme = [&](int m, int s) {
        const int moment = 4 + m, shear = 2 - m;
        if ((m == 0 ? WorkShearIsSlopeY : WorkShearIsSlopeZ) && !fromLoads)
            return SegmentExtreme(W(moment, s), W(shear, s), W(moment, s + 1), W(shear, s + 1), d,
                                  pointLoad[static_cast<size_t>(s - 1)], pointLoadAt[static_cast<size_t>(s - 1)]);
        if (!kept)
            return TSegmentExtreme{};
        const TStretchPeak& peak = (*kept)[static_cast<size_t>(m)][static_cast<size_t>(s - 1)];
        const double stations = std::max(std::fabs(W(moment, s)), std::fabs(W(moment, s + 1)));
        if (!peak.Found || !(std::fabs(peak.Moment) > stations * (1 + 1e-9)))
            return TSegmentExtreme{};
        return TSegmentExtreme{true, std::clamp(static_cast<double>(peak.At), 0.0, d), peak.Moment};
    };
    for (int s = 1; s < kStations; ++s) {
        const TSegmentExtreme extremes[2] = {extreme(0, s), extreme(1, s)};
        for (int m = 0; m < 2; ++m) {
            if (!extremes[m].Found)
                continue;
            const double t = extremes[m].At / d;
            TBetweenStationPlace place;
            place.NearStation = t < 0.5 ? s : s + 1;
            place.At = ((s - 1) * d + extremes[m].At) * 1000.0;
            for (int k : {0, 3})
                place.Force[k] = W(k, s) + (W(k, s + 1) - W(k, s)) * t;
            // Beside a point load the shear of either side acts at the place: the larger one.
            for (int k : {1, 2})
                place.Force[k] = std::fabs(W(k, s)) >= std::fabs(W(k, s + 1)) ? W(k, s) : W(k, s + 1);
            place.Force[4 + m] = extremes[m].Moment;
            const int other = 1 - m;
            place.Force[4 + other] = extremes[other].Found && std::fabs(extremes[other].At - extremes[m].At) < 1e-9 * d
                                         ? extremes[other].Moment
                                         : DiagramMomentAt(diagram[other], s + t);
            places.push_back(place);
        }
    }
    return places;
}

} // namespace veltrik
