#pragma once
// The multi-storey plane frame that the calculation-core tests pin and the benchmarks time: Bays x Storeys
// (6 m bays, 3.5 m storeys, fixed feet), every member cut into Cuts bars. Load case 1 the self-weight of
// every bar, 2 a floor load on the beams, 3 wind at the left posts. Nodes: the grid first, row by row from
// the feet, then per member its inner nodes; posts before beams. Shared by tests/ and bench/.

#include <array>
#include <cstdint>

#include "analysis/TRekenhart.h"

namespace veltrik::fixtures {

struct TPlaneFrameShape {
    int Bays, Storeys, Cuts;
};

// Adds a frame bar from node A to node B (and its edge), as the driver does.
inline void AddPlaneFrameBar(TRekenhart& core, int32_t a, int32_t b, const TRekenhart::TBarSection& s)
{
    static const std::array<double, 6> none{};
    int32_t sa = a, sb = b;
    core.AddFrameBar(a, b, 0, 0, 0, s, false, none, false, none, sa, sb, {});
    core.AddEdge(sa, sb);
}

inline void FeedPlaneFrame(TRekenhart& core, const TPlaneFrameShape& shape, const TRekenhart::TBarSection& column,
                           const TRekenhart::TBarSection& beam)
{
    const int bays = shape.Bays, cuts = shape.Cuts;
    auto grid = [bays](int i, int j) { return j * (bays + 1) + i + 1; };
    for (int j = 0; j <= shape.Storeys; ++j)
        for (int i = 0; i <= bays; ++i)
            core.AddNode(6.0 * i, 3.5 * j, 0, 0);
    auto member = [&](int a, int b, const TRekenhart::TBarSection& s, bool isBeam) {
        const TKnoop &pa = core.GetNode(a), &pb = core.GetNode(b);
        const double ax = pa.X, ay = pa.Y, bx = pb.X, by = pb.Y;
        int32_t previous = a;
        for (int k = 1; k <= cuts; ++k) {
            int32_t next = b;
            if (k < cuts) {
                const double t = static_cast<double>(k) / cuts;
                core.AddNode(ax + t * (bx - ax), ay + t * (by - ay), 0, 0);
                next = core.NodeCount();
            }
            AddPlaneFrameBar(core, previous, next, s);
            const int32_t bar = core.ElementCount();
            core.AddLineLoad(bar, 1, 1, 0, 0, 0, 0, -0.785, -0.785, 0, 0, {});
            if (isBeam)
                core.AddLineLoad(bar, 2, 1, 0, 0, 0, 0, -15, -15, 0, 0, {});
            previous = next;
        }
    };
    for (int j = 0; j < shape.Storeys; ++j)
        for (int i = 0; i <= bays; ++i)
            member(grid(i, j), grid(i, j + 1), column, false);
    for (int j = 1; j <= shape.Storeys; ++j)
        for (int i = 0; i < bays; ++i)
            member(grid(i, j), grid(i + 1, j), beam, true);
    for (int i = 0; i <= bays; ++i)
        core.AddSupport(grid(i, 0), false, -1, -1, -1, -1, -1, -1, false);
    for (int j = 1; j <= shape.Storeys; ++j)
        core.AddNodeForce(grid(0, j), 3, 5.0, 0, 0, 0, 0, 0, 0, 0, 0);
}

} // namespace veltrik::fixtures
