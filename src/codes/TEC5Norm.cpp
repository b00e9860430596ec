#include "codes/TEC5Norm.h"

#include "analysis/ResultWorkArrays.h"
#include "codes/TimberCheckEC5.h"
#include "codes/TimberResultBlock.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/SectionRecordShapeValues.h"
#include "model/ShapeProperties.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

using RecordOffsets = TFixedSectionRecord;
namespace st = timberstation;

// The station values check 14 overwrites, in this order.
constexpr int32_t kKeptStationBases[5] = {st::LtbMy, st::BucklingN, st::BucklingMy, st::BucklingMz, st::StabilityRatio};

} // namespace

std::unique_ptr<TCheckNorm> CreateEC5Norm(int32_t BarNo)
{
    return std::make_unique<TEC5Norm>(BarNo);
}

long double TEC5Norm::CheckTension(TCheckDetail&)
{
    return CheckTimberSectionAtStation(BarNo, Position, N / 1000, Vy / 1000, Vz / 1000, Mt / 1e6, My / 1e6, Mz / 1e6);
}

long double TEC5Norm::CheckFlexuralBucklingY(TCheckDetail&)
{
    double* res = BarResultBlocks ? BarResultBlock(BarNo) : nullptr;
    if (!res || BarNo < 1 || BarNo > TimberResultTableSize)
        return 0;
    const int32_t P = Position;
    // What the design run left, restored on every path below.
    const bool hadTable = TimberDesign.TimberResultTable != nullptr;
    const TTimberResultBlock* before = TimberBlockOf(BarNo);
    const bool hadBlock = before != nullptr;
    const TTimberResultBlock keptBlock = hadBlock ? *before : TTimberResultBlock{};
    double kept[5];
    for (int k = 0; k < 5; ++k)
        kept[k] = res[kKeptStationBases[k] + P];
    const auto restore = [&] {
        if (!hadTable)
            TimberDesign.TimberResultTable.reset();
        else if (!hadBlock)
            (*TimberDesign.TimberResultTable)[BarNo].reset();
        else if (TTimberResultBlock* now = TimberBlockOf(BarNo))
            *now = keptBlock;
        for (int k = 0; k < 5; ++k)
            res[kKeptStationBases[k] + P] = kept[k];
    };
    double ratio = 0;
    try {
        res[st::LtbMy + P] = My / 1e6;
        res[st::BucklingN + P] = N / 1000;
        res[st::BucklingMy + P] = My / 1e6;
        res[st::BucklingMz + P] = Mz / 1e6;
        RecheckTimberStability(BarNo, false, true, P);
        ratio = res[st::StabilityRatio + P];
    } catch (...) {
        ratio = 0;
    }
    restore();
    return ratio;
}

void TEC5Norm::PreparePosition()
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
        const double taperStart = bar->TaperStart, taperEnd = bar->TaperEnd;
        H = taperStart + (Position - 1) * (taperEnd - taperStart) / 10;
        values = ToArray(ComputeShapeProperties(shape, DimensionValues(RecordDimensions(Section)), true, H, Position,
                                                FromArray(StoredShapeValues(Section))));
    } else if (Section.Bytes[RecordOffsets::kCompute] != 0) {
        values = ToArray(ComputeShapeProperties(shape, DimensionValues(RecordDimensions(Section)), false, H, 1,
                                                FromArray(StoredShapeValues(Section))));
    } else {
        values = StoredShapeValues(Section);
    }
    TFixedSectionRecord record = Section;
    StoreShapeValuesEachOnItsOwn(record, values);
    bar->Section = record;
}

} // namespace veltrik
