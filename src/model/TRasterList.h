#pragma once
// The grids of the live structure: the analysis model owns one list and writes it into the model file.
// The list owns its grids.

#include <cstdint>

#include "base/TAdvList.h"
#include "model/TRaster.h"

namespace veltrik {

class BlockFile;

class TRasterList : public TAdvList<TRaster> {
public:
    int32_t GridCount() const { return Count(); }
    // 1-based; nullptr out of range.
    TRaster* Grid(int32_t i) const { return i >= 1 && i <= Count() ? Items(i - 1) : nullptr; }
    void AddGrid(TRaster* grid) { Add(grid); }
    void ClearGrids() { FreeAll(); }
    // Deep copy of every grid.
    void Assign(const TRasterList& source);

    int32_t ActiveGridCount() const;
    // Orientation (0, 1, 2) of the first active grid; -1 when none is active.
    int32_t ActiveGridOrientation() const;
    // The model position of the first active grid's plane: its level plus its origin's y, z or x by its
    // orientation; 0 when none is active.
    double ActiveGridLevel() const;

    // int32 count, then every grid's record.
    void WriteToFile(BlockFile& F) const;
    // Replaces the list by the grids of the file. A count the file cannot hold or a grid record that
    // fails ends the read with EInOutError and leaves the list as it was: the records carry no length,
    // so nothing after a damaged one can be found.
    void ReadFromFile(BlockFile& F);

private:
    const TRaster* FirstActive() const;
};

} // namespace veltrik
