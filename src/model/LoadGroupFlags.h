#pragma once
// Per-load-group state that the combinations read and the model file stores: the groups left out of
// every combination, the flag the generation of combinations clears, and the seismic code of the
// multimodal combinations (also the code of the design response spectrum).

#include <cstdint>

#include "model/StructureTables.h"

namespace veltrik {

// A set byte leaves the group out of every combination and of the combination grid.
extern uint8_t LoadGroupExcluded[LoadGroupTableSize];
// Cleared for every group when combinations are generated.
extern uint8_t LoadGroupResultFlags[LoadGroupTableSize];

// 0 EN 1998-1, 1 ENV 1998-1, 2 PS 92, 3 NCSE-02, 4 ASCE 7-10, 5 NSR-10.
enum TSeismicCode : int32_t {
    scEN1998 = 0,
    scENV1998 = 1,
    scPS92 = 2,
    scNCSE02 = 3,
    scASCE710 = 4,
    scNSR10 = 5,
};
extern int32_t SeismicCode;

// What the combinations need of the crane-runway paths of train-load groups (kind 9): the number of paths
// of a group and the step count held in its first path. The defaults answer from the live path table.
class ICraneRunwayPathInfo {
public:
    virtual ~ICraneRunwayPathInfo() = default;
    virtual int32_t PathCount(int32_t group);
    virtual int32_t FirstPathStepCount(int32_t group); // 1 without a path
};
ICraneRunwayPathInfo& CraneRunwayPathInfo();

} // namespace veltrik
