#pragma once
// The places between two of a bar's eleven stations where the moment of the combination in the bar's work
// block is larger than at both (a point load between them, the top of a curved stretch), with the forces
// there: what every member check takes besides the stations.

#include <cstdint>
#include <vector>

namespace veltrik {

struct TBetweenStationPlace {
    int32_t NearStation = 0; // the station the place counts for
    double At = 0;           // mm from the start node
    double Force[6] = {};    // kN, kNm, in the order of the work block: N, Vy, Vz, Mt, My, Mz
};
std::vector<TBetweenStationPlace> BetweenStationPlaces(int32_t Bar);

} // namespace veltrik
