#include "codes/TBlockEngineNorm.h"

#include "model/BarSectionRecord.h"
#include "model/NationalCodeDefaults.h"
#include "model/SectionRecordShapeValues.h"
#include "model/StructureTables.h"

namespace veltrik {

void TBlockEngineNorm::PreparePosition()
{
    GammaM0 = SteelPartialFactors[0];
    GammaM1 = SteelPartialFactors[1];
    TBarRecord* bar = BarNo >= 1 && BarNo <= BarCount ? BarTable[BarNo] : nullptr;
    if (!bar)
        return;
    Tapered = bar->Tapered != 0;
    const int shape = RecordShape(Section);
    TShapePropertyArray values;
    if (Tapered) {
        H = bar->TaperStart + (Position - 1) * (bar->TaperEnd - bar->TaperStart) / 10;
        values = ToArray(ComputeShapeProperties(shape, DimensionValues(RecordDimensions(Section)), true, H, Position,
                                                FromArray(StoredShapeValues(Section))));
    } else if (Section.Bytes[TFixedSectionRecord::kCompute] != 0) {
        values = ToArray(ComputeShapeProperties(shape, DimensionValues(RecordDimensions(Section)), false, H, 1,
                                                FromArray(StoredShapeValues(Section))));
    } else {
        values = StoredShapeValues(Section);
    }
    StorePositionValues(*bar, values);
}

} // namespace veltrik
