#include "design/DesignScope.h"

#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"

namespace veltrik {

int32_t CountSelectedDesignBars()
{
    int32_t n = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Selected[0] != 0)
            ++n;
    for (int32_t& c : SelectedBarCounts)
        c = n;
    return n;
}

bool BarInDesignScope(int32_t Bar, int32_t SelectedCount)
{
    return SelectedCount == 0 || BarTable[Bar]->Selected[0] != 0;
}

void ReleaseLeftSections()
{
    if (AnalyseModel)
        AnalyseModel->RebuildSectionUsage(false);
}

} // namespace veltrik
