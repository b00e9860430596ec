#include "files/CoordinateRounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/StructureTables.h"

namespace veltrik {

namespace {

// The rounding resolves a millionth of the structure's extent.
constexpr double kResolution = 1e6;

// 10^Decimals formed by repeated multiplication, as the stored precision was always formed.
double PowerOfTen(int32_t decimals)
{
    double p = 1.0;
    for (int32_t i = 0; i < decimals; ++i)
        p *= 10.0;
    return p;
}

} // namespace

double RoundToDecimals(int32_t Decimals, double X)
{
    const double p = PowerOfTen(Decimals);
    return std::nearbyint(X * p) / p;
}

bool BarEndsAxisAligned(int32_t NodeA, int32_t NodeB, int32_t Decimals)
{
    const double p = PowerOfTen(Decimals);
    const TNodeRecord& a = *NodeTable[NodeA];
    const TNodeRecord& b = *NodeTable[NodeB];
    const bool x = std::nearbyint(a.X * p) == std::nearbyint(b.X * p);
    const bool y = std::nearbyint(a.Y * p) == std::nearbyint(b.Y * p);
    const bool z = std::nearbyint(a.Z * p) == std::nearbyint(b.Z * p);
    return (x && y) || (y && z) || (z && x);
}

void SnapNodeCoordinates()
{
    if (NodeCount == 0)
        return;
    double lo[3] = {1e30, 1e30, 1e30};
    double hi[3] = {-1e30, -1e30, -1e30};
    for (int32_t i = 1; i <= NodeCount; ++i) {
        const TNodeRecord& n = *NodeTable[i];
        const double c[3] = {n.X, n.Y, n.Z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], c[k]);
            hi[k] = std::max(hi[k], c[k]);
        }
    }
    const double extent = std::max({std::fabs(hi[0] - lo[0]), std::fabs(hi[1] - lo[1]), std::fabs(hi[2] - lo[2]), 0.0});
    // All nodes at one point: there is no scale to round to, and no bar can be tilted.
    if (extent == 0.0)
        return;
    const double d = extent / kResolution;
    const int32_t decimals = d >= 1.0 ? 0 : 1 - static_cast<int32_t>(std::trunc(std::log10(d)));
    // The bars at each node, in table order, so that each node looks at its own bars only (a scan of all
    // bars per node is quadratic in a large model). The nodes are still taken in order, each tested with
    // the coordinates its neighbours have at that moment, those before it already rounded.
    std::vector<std::vector<int32_t>> barsAt(static_cast<size_t>(NodeCount) + 1);
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (bar.StartNode >= 1 && bar.StartNode <= NodeCount)
            barsAt[static_cast<size_t>(bar.StartNode)].push_back(b);
        if (bar.EndNode != bar.StartNode && bar.EndNode >= 1 && bar.EndNode <= NodeCount)
            barsAt[static_cast<size_t>(bar.EndNode)].push_back(b);
    }
    for (int32_t i = 1; i <= NodeCount; ++i) {
        const auto& bars = barsAt[static_cast<size_t>(i)];
        const bool aligned = std::any_of(bars.begin(), bars.end(), [&](int32_t b) {
            return BarEndsAxisAligned(BarTable[b]->StartNode, BarTable[b]->EndNode, decimals);
        });
        if (!aligned)
            continue;
        TNodeRecord& n = *NodeTable[i];
        n.X = RoundToDecimals(decimals, n.X);
        n.Y = RoundToDecimals(decimals, n.Y);
        n.Z = RoundToDecimals(decimals, n.Z);
    }
}

} // namespace veltrik
