#pragma once
// The plane frame of the calculation-core benchmarks: 20 bays x 20 storeys (6 m, 3.5 m, fixed bases) with
// every member cut into 19 bars (15 201 nodes, 15 580 bars); load case 1 self-weight, 2 a floor load on
// the beams, 3 wind at the left posts.

#include <cstdint>

#include "../tests/PlaneFrameFixture.h"
#include "analysis/TRekenhart.h"

namespace veltrik::bench {

inline TRekenhart::TBarSection Section(double A, double I)
{
    TRekenhart::TBarSection s;
    s.AStart = s.AEnd = A;
    s.IyStart = s.IyEnd = s.IzStart = s.IzEnd = I;
    s.ItStart = s.ItEnd = I / 10;
    s.WyStart = s.WyStart2 = s.WyEnd = s.WyEnd2 = s.WzStart = s.WzStart2 = s.WzEnd = s.WzEnd2 = 1e-3;
    s.E = 2.1e8, s.Nu = 0.3, s.Alpha = 1.2e-5, s.Weight = 78.5;
    return s;
}

inline void AddBar(TRekenhart& core, int32_t a, int32_t b, const TRekenhart::TBarSection& s)
{
    fixtures::AddPlaneFrameBar(core, a, b, s);
}

inline constexpr int kBays = 20, kStoreys = 20, kCuts = 19;
inline constexpr int kLoadCases = 3;

// Feeds the plane frame: grid nodes first, then per member its 18 inner nodes and 19 bars.
inline void FeedPlaneFrame(TRekenhart& core)
{
    fixtures::FeedPlaneFrame(core, {kBays, kStoreys, kCuts}, Section(1.5e-2, 2.5e-4), Section(1.2e-2, 3.0e-4));
}

} // namespace veltrik::bench
