#pragma once
// The result work arrays and the design results of the live structure (the display and work blocks with
// the reinforcement and the station ratios, the reaction list, the check objects and the steel and timber
// result tables), held by pointer while another structure or a temporary run is live. They are never
// copied: taking them leaves the live model without any, putting them back frees what it held.

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "codes/SteelResultBlock.h"
#include "codes/TCheckNorm.h"
#include "codes/TimberResultBlock.h"

namespace veltrik {

class TResultaten;
class TResultatenReeks;

struct TDesignResultBuffers {
    std::unique_ptr<TBarBlockTable> BarBlocks, WorkBlocks;
    int32_t WorkBlockBars = 0;
    std::unique_ptr<std::vector<TNodeReactionEntry>> NodeBlocks;
    int32_t NodeEntries = 0;
    TResultatenReeks* Shown = nullptr;
    std::vector<std::unique_ptr<TCheckNorm>> Checks;
    std::unique_ptr<TSteelResultTable> SteelTable;
    std::unique_ptr<TTimberResultTable> TimberTable;

    // Whether any buffer is held.
    bool Held() const;
    // Takes the live model's buffers; the live model is left with none.
    void TakeLive();
    // Makes the held buffers the live ones (what the live model held is freed); none are held afterwards.
    void PutLive();
    // Frees what is held.
    void Release();
    // Copies of the live model's buffers (the live ones stay); the series shown is taken in LiveResults'
    // place from CopyResults, a copy of LiveResults. False, holding nothing, when a check object cannot be
    // copied.
    bool CopyLive(const TResultaten& LiveResults, const TResultaten& CopyResults);
};

} // namespace veltrik
