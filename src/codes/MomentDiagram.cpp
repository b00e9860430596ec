#include "codes/MomentDiagram.h"

#include <algorithm>
#include <cmath>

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

} // namespace veltrik
