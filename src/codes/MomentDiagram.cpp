#include "codes/MomentDiagram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "model/BarGeometry.h"
#include "model/MemberLength.h"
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
// Samples of the diagram along a segment when looking for its largest moment, besides the stations in it.
constexpr int kSegmentSamples = 64;
// A restraint spacing within this share of the bar's length counts as the whole bar.
constexpr double kWholeBarShare = 1e-9;
} // namespace

std::pair<double, double> UnbracedSegment(double L, double Lb, int32_t Position)
{
    if (!(L > 0) || !(Lb > 0) || Lb >= L * (1 - kWholeBarShare))
        return {1.0, 11.0};
    const double x = std::clamp((Position - 1) / 10.0, 0.0, 1.0) * L;
    double start = std::floor(x / Lb) * Lb;
    if (start >= L * (1 - kWholeBarShare))
        start -= Lb; // the bar's end closes the last segment
    const double end = std::min(start + Lb, L);
    return {1 + 10 * start / L, 1 + 10 * end / L};
}

double MomentGradientFactorOf(const TStationMoments& M, double First, double Last)
{
    const double span = Last - First;
    double Mmax = 0;
    for (int i = 0; i <= kSegmentSamples; ++i)
        Mmax = std::max(Mmax, std::fabs(DiagramMomentAt(M, First + span * i / kSegmentSamples)));
    for (int s = 1; s <= 11; ++s)
        if (s >= First && s <= Last)
            Mmax = std::max(Mmax, std::fabs(M[static_cast<size_t>(s - 1)]));
    const double MA = std::fabs(DiagramMomentAt(M, First + span / 4));
    const double MB = std::fabs(DiagramMomentAt(M, First + span / 2));
    const double MC = std::fabs(DiagramMomentAt(M, First + 3 * span / 4));
    const double denominator = 2.5 * Mmax + 3 * MA + 4 * MB + 3 * MC;
    if (!(Mmax > 0) || !(denominator > 0))
        return 1.0; // no moment, no gradient to credit
    return std::min(3.0, 12.5 * Mmax / denominator);
}

namespace {

// The member of Bar, and with Moments each bar's diagram of Force sampled at the member's tenths.
TMemberDiagram MemberDiagramOf(int32_t Bar, int Force, bool Moments)
{
    TMemberDiagram member;
    const auto stationsOf = [Force](int32_t b, TStationMoments& M) {
        const double* w = BarWorkBlocks ? BarWorkBlock(b) : nullptr;
        for (int s = 1; s <= 11; ++s)
            M[static_cast<size_t>(s - 1)] = w ? w[BarWorkForceBase[Force] + s] : 0.0;
        return w != nullptr;
    };
    member.Length = member.BarLength = BarLength(Bar);
    if (Moments)
        stationsOf(Bar, member.M);
    const std::vector<int32_t> chain = MemberChainBars(Bar);
    if (chain.size() < 2)
        return member;
    std::vector<double> starts, lengths;
    std::vector<TStationMoments> diagrams(chain.size());
    double length = 0, offset = 0;
    for (size_t i = 0; i < chain.size(); ++i) {
        if (Moments && !stationsOf(chain[i], diagrams[i]))
            return member;
        if (chain[i] == Bar)
            offset = length;
        starts.push_back(length);
        lengths.push_back(BarLength(chain[i]));
        length += lengths.back();
    }
    if (!(length > 0))
        return member;
    member.Length = length;
    member.Offset = offset;
    if (!Moments)
        return member;
    // The bars' diagrams one after the other, each from its own stations.
    for (int k = 0; k <= 10; ++k) {
        const double x = length * k / 10;
        size_t i = 0;
        while (i + 1 < chain.size() && x > starts[i] + lengths[i])
            ++i;
        const double t = lengths[i] > 0 ? 1 + 10 * (x - starts[i]) / lengths[i] : 1;
        member.M[static_cast<size_t>(k)] = DiagramMomentAt(diagrams[i], t);
    }
    return member;
}

} // namespace

TMemberDiagram MemberMomentDiagram(int32_t Bar, int Force)
{
    return MemberDiagramOf(Bar, Force, true);
}

TMemberDiagram MemberGeometry(int32_t Bar)
{
    return MemberDiagramOf(Bar, 4, false);
}

int32_t MemberStation(const TMemberDiagram& Member, int32_t BarStation)
{
    if (!(Member.Length > 0))
        return BarStation;
    const double at = Member.Offset + Member.BarLength * (BarStation - 1) / 10;
    return std::clamp(static_cast<int32_t>(std::lround(1 + 10 * at / Member.Length)), 1, 11);
}

} // namespace veltrik
