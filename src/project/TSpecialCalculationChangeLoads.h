#pragma once
// The loads of a repeating structure for one calculation: every plane structure stands for the width
// RepeatSpacing, so its loads are multiplied by that width before an analysis or design run and put back
// exactly as they were afterwards.
//
//     TSpecialCalculationChangeLoads change;
//     change.SaveLoads();
//     change.ScaleLoads(geometry.RepeatSpacing);
//     ... run, and in every case: change.RestoreLoads();

#include <array>
#include <vector>

#include "model/StructureTables.h"

namespace veltrik {

class TSpecialCalculationChangeLoads {
public:
    TSpecialCalculationChangeLoads() = default;
    ~TSpecialCalculationChangeLoads();
    TSpecialCalculationChangeLoads(const TSpecialCalculationChangeLoads&) = delete;
    TSpecialCalculationChangeLoads& operator=(const TSpecialCalculationChangeLoads&) = delete;

    // Frees the copies.
    void Clear();
    // Copies every load chain of the 50 load groups of the live bars and nodes.
    void SaveLoads();
    // Multiplies the live loads by Factor: of a bar load of a scaled kind its last three values, of a
    // node force, moment or displacement all three.
    void ScaleLoads(double Factor);
    // Puts the copies back (the bar loads only when the number of bars is unchanged, the node loads only
    // when the number of nodes is), then Clear.
    void RestoreLoads();

    // Whether some calculation holds the live loads scaled now (from ScaleLoads to RestoreLoads): an
    // analysis run inside it takes the loads as they stand and scales nothing again.
    static bool LiveLoadsScaled();

private:
    bool FScaled = false;
    bool FHasBarCopies = false;
    bool FHasNodeCopies = false;
    std::array<std::vector<TBarLoadItem*>, LoadGroupChainCount> FBarCopies;
    std::array<std::vector<TNodeLoadItem*>, LoadGroupChainCount> FNodeCopies;
};

} // namespace veltrik
