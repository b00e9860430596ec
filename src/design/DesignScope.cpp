#include "design/DesignScope.h"

#include "model/ByteImage.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TFixedSectionRecord.h"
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

bool BarTakesDesignOfKind(int32_t Bar, int16_t MaterialKind)
{
    using R = TFixedSectionRecord;
    const TFixedSectionRecord& r = BarTable[Bar]->Section;
    const int16_t kind = byteimage::Get<int16_t>(r.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
    if (kind == MaterialKind || kind == 0)
        return true;
    return byteimage::GetShortString(r.Bytes, R::kGroupName, R::kGroupNameLength) == "@P@" &&
           byteimage::GetShortString(r.Bytes, R::kName, R::kNameLength) == "?";
}

bool BarInDesignScopeOfKind(int32_t Bar, int32_t SelectedCount, int16_t MaterialKind)
{
    return BarInDesignScope(Bar, SelectedCount) && BarTakesDesignOfKind(Bar, MaterialKind);
}

void ReleaseLeftSections()
{
    if (AnalyseModel)
        AnalyseModel->RebuildSectionUsage(false);
}

} // namespace veltrik
