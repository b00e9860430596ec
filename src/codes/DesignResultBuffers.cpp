#include "codes/DesignResultBuffers.h"

#include <type_traits>
#include <typeinfo>

#include "analysis/TResultaten.h"

namespace veltrik {

bool TDesignResultBuffers::Held() const
{
    return BarBlocks || WorkBlocks || NodeBlocks || !Checks.empty() || SteelTable || TimberTable;
}

void TDesignResultBuffers::TakeLive()
{
    BarBlocks = std::move(BarResultBlocks);
    WorkBlocks = std::move(BarWorkBlocks);
    WorkBlockBars = WorkBlockBarCount;
    NodeBlocks = std::move(NodeResultBlocks);
    NodeEntries = NodeResultCount;
    Shown = CurrentResultSeries;
    Checks = std::move(BarCheckList);
    SteelTable = std::move(SteelDesign.SteelResultTable);
    TimberTable = std::move(TimberDesign.TimberResultTable);
    BarCheckList.clear();
    WorkBlockBarCount = 0;
    NodeResultCount = 0;
    CurrentResultSeries = nullptr;
}

void TDesignResultBuffers::PutLive()
{
    BarResultBlocks = std::move(BarBlocks);
    BarWorkBlocks = std::move(WorkBlocks);
    WorkBlockBarCount = WorkBlockBars;
    NodeResultBlocks = std::move(NodeBlocks);
    NodeResultCount = NodeEntries;
    CurrentResultSeries = Shown;
    BarCheckList = std::move(Checks);
    SteelDesign.SteelResultTable = std::move(SteelTable);
    TimberDesign.TimberResultTable = std::move(TimberTable);
    Release();
}

void TDesignResultBuffers::Release()
{
    BarBlocks.reset();
    WorkBlocks.reset();
    WorkBlockBars = 0;
    NodeBlocks.reset();
    NodeEntries = 0;
    Shown = nullptr;
    Checks.clear();
    SteelTable.reset();
    TimberTable.reset();
}

bool TDesignResultBuffers::CopyLive(const TResultaten& LiveResults, const TResultaten& CopyResults)
{
    Release();
    for (const auto& check : BarCheckList) {
        std::unique_ptr<TCheckNorm> copy = check ? check->Clone() : nullptr;
        // A class that gives no copy of its own would come back as its base class.
        if (check && (!copy || typeid(*copy) != typeid(*check))) {
            Release();
            return false;
        }
        Checks.push_back(std::move(copy));
    }
    BarBlocks = BarResultBlocks ? BarResultBlocks->Copy() : nullptr;
    WorkBlocks = BarWorkBlocks ? BarWorkBlocks->Copy() : nullptr;
    WorkBlockBars = WorkBlockBarCount;
    NodeBlocks = NodeResultBlocks ? std::make_unique<std::vector<TNodeReactionEntry>>(*NodeResultBlocks) : nullptr;
    NodeEntries = NodeResultCount;
    Shown = CorrespondingSeries(LiveResults, CurrentResultSeries, CopyResults);
    const auto copyTable = [](const auto& table) {
        using TTable = std::decay_t<decltype(*table)>;
        if (!table)
            return std::unique_ptr<TTable>();
        auto copy = std::make_unique<TTable>();
        for (size_t i = 0; i < table->size(); ++i)
            if ((*table)[i])
                (*copy)[i] = std::make_unique<std::decay_t<decltype(*(*table)[i])>>(*(*table)[i]);
        return copy;
    };
    SteelTable = copyTable(SteelDesign.SteelResultTable);
    TimberTable = copyTable(TimberDesign.TimberResultTable);
    return true;
}

} // namespace veltrik
