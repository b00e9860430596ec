#pragma once
// The diaphragms of the live structure: the analysis model owns one list, writes it into the model file
// and copies it into the undo copy. The list owns its diaphragms.

#include <cstdint>

#include "base/TAdvList.h"
#include "model/TDiafragma.h"

namespace veltrik {

class BlockFile;

class TDiafragmaList : public TAdvList<TDiafragma> {
public:
    int32_t DiaphragmCount() const { return Count(); }
    // 1-based; nullptr out of range.
    TDiafragma* Diaphragm(int32_t i) const { return i >= 1 && i <= Count() ? Items(i - 1) : nullptr; }
    void AddDiaphragm(TDiafragma* d) { Add(d); }
    // Removes and frees D; its former 0-based position, or -1 when the list did not hold it.
    int32_t RemoveDiaphragm(TDiafragma* d);
    void ClearDiaphragms() { FreeAll(); }
    void Assign(const TDiafragmaList& source);
    // Removes every diaphragm whose nodes do not form a planar polygon (the views do this before they
    // draw). Returns how many went.
    int32_t RemoveNonPlanar();

    // int32 count, then every diaphragm's record.
    void WriteToFile(BlockFile& F) const;
    // Replaces the list by the diaphragms of the file; a count the file cannot hold or a damaged record
    // raises EInOutError and leaves the list as it was.
    void ReadFromFile(BlockFile& F);
};

} // namespace veltrik
