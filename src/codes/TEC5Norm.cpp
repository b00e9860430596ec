#include "codes/TEC5Norm.h"

#include "analysis/ResultWorkArrays.h"
#include "codes/TimberCheckEC5.h"
#include "codes/TimberResultBlock.h"
#include "model/SectionRecordShapeValues.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

namespace st = timberstation;

// The station values check 14 overwrites, in this order.
constexpr int32_t kKeptStationBases[5] = {st::LtbMy, st::BucklingN, st::BucklingMy, st::BucklingMz, st::StabilityRatio};

} // namespace

long double TEC5Norm::CheckTension(TCheckDetail&)
{
    return CheckTimberSectionAtStation(BarNo, Position, N / 1000, Vy / 1000, Vz / 1000, Mt / 1e6, My / 1e6, Mz / 1e6);
}

long double TEC5Norm::CheckFlexuralBucklingY(TCheckDetail&)
{
    double* res = BarResultBlocks ? BarResultBlock(BarNo) : nullptr;
    if (!res || BarNo < 1 || BarNo > TimberResultTableSize)
        return NotComputable; // without the bar's result block there is nothing to re-check: never a pass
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
    double ratio = NotComputable;
    try {
        res[st::LtbMy + P] = My / 1e6;
        res[st::BucklingN + P] = N / 1000;
        res[st::BucklingMy + P] = My / 1e6;
        res[st::BucklingMz + P] = Mz / 1e6;
        RecheckTimberStability(BarNo, false, true, P);
        ratio = res[st::StabilityRatio + P];
    } catch (...) {
        // A re-check that fails has not shown the member stable.
        ratio = NotComputable;
    }
    restore();
    return ratio;
}

void TEC5Norm::StorePositionValues(TBarRecord& Bar, const TShapePropertyArray& Values)
{
    TFixedSectionRecord record = Section;
    StoreShapeValuesEachOnItsOwn(record, Values);
    Bar.Section = record;
}

} // namespace veltrik
