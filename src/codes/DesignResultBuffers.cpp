#include "codes/DesignResultBuffers.h"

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

} // namespace veltrik
