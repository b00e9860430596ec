#include "codes/StationMomentShape.h"

#include <cmath>

namespace veltrik {

namespace {
constexpr double kNoEndMoment = 1e-10;
}

TStationMomentShape StationMomentShape(double Begin, double Mid, double End)
{
    TStationMomentShape s;
    s.MQ = std::fabs(Mid - (Begin + End) / 2);
    if (std::fabs(Begin) < kNoEndMoment && std::fabs(End) < kNoEndMoment) {
        s.Psi = 1;
        s.Mmax = Begin;
        return s;
    }
    if (std::fabs(Begin) <= std::fabs(End)) {
        s.Psi = Begin / End;
        s.Mmax = End;
    } else {
        s.Psi = End / Begin;
        s.Mmax = Begin;
    }
    return s;
}

} // namespace veltrik
