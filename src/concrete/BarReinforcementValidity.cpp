#include "concrete/BarReinforcementValidity.h"

#include <cstring>

#include "analysis/ResultWorkArrays.h"
#include "concrete/BarArrangement.h"
#include "concrete/StationDesign.h"
#include "model/BarReinforcement.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TMaterialProperties.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;

class TBlockReinforcementResults : public IBarReinforcementResults {
public:
    bool IsBarReinforcementValid(int32_t bar) override
    {
        // Without a result block there is no design of the bar.
        const double* block = BarResultBlock(bar);
        return block != nullptr && veltrik::IsBarReinforcementValid(block);
    }

    // The record of a designed concrete bar from its governing design values; a record that cannot be
    // completed keeps only its stirrup requirement.
    bool FillBarReinforcementRecord(int32_t bar, TReinforcementRecord& record) override
    {
        const double* block = BarResultBlock(bar);
        if (bar < 1 || bar > BarCount || !BarTable[bar] || !block) {
            std::memset(&record, 0, sizeof(record));
            return false;
        }
        int shape = 0;
        TConcreteBarDesignData d;
        GetBarReinforcementDesignData(bar, shape, d);
        const TStationDesignSettings settings = StationDesignSettingsForSection(BarTable[bar]->Section);
        const bool ok = FillReinforcementRecord(settings, shape, record, d.AsTop, d.AsBottom, d.AsSide, d.AsStirrups,
                                                d.Width, d.Depth, settings.Ctx.ConcreteCover, d.VMax, d.NMin,
                                                settings.Ctx.ConcreteSlab);
        if (!ok) {
            for (int i = 0; i < rebarfield::Count; ++i)
                record.SetField(i, 0);
            record.SetStirrupSpacing(0);
        }
        return ok;
    }
};

TBlockReinforcementResults Results;

} // namespace

bool GetBarReinforcementDesignData(int32_t Bar, int& Shape, TConcreteBarDesignData& Data)
{
    const double* block = BarResultBlock(Bar);
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar] || !block)
        return false;
    const TFixedSectionRecord& section = BarTable[Bar]->Section;
    Shape = byteimage::Get<int16_t>(section.Bytes, R::kShape);
    auto dimension = [&](int k) {
        return Real48ToDouble(byteimage::GetReal48(section.Bytes, R::kDimensions + 6 * (k - 1)));
    };
    return GetConcreteBarDesignData(block, Shape, dimension(1), dimension(2), Data);
}

bool IsConcreteBar(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return false;
    const TFixedSectionRecord& section = BarTable[Bar]->Section;
    return byteimage::Get<int16_t>(section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind) == kMaterialConcrete;
}

void InstallBarReinforcementValidity() { SetBarReinforcementResults(&Results); }

} // namespace veltrik
