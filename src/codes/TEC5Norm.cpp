#include "codes/TEC5Norm.h"

#include "analysis/ResultWorkArrays.h"
#include "codes/TimberCheckEC5.h"
#include "codes/TimberResultBlock.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/ShapeProperties.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

using RecordOffsets = TFixedSectionRecord;
namespace st = timberstation;

// The seventeen shape values in the order of TShapeProperties and where the record keeps each.
constexpr size_t kPropertyOffsets[17] = {
    RecordOffsets::kA,
    RecordOffsets::kProperties + 6 * 0,  // Iy
    RecordOffsets::kProperties + 6 * 1,  // Wy
    RecordOffsets::kProperties + 6 * 2,  // WplY
    RecordOffsets::kProperties + 6 * 3,  // iiY
    RecordOffsets::kProperties + 6 * 4,  // AVZ
    RecordOffsets::kProperties + 6 * 5,  // Iz
    RecordOffsets::kProperties + 6 * 6,  // Wz
    RecordOffsets::kProperties + 6 * 7,  // WplZ
    RecordOffsets::kProperties + 6 * 8,  // iiZ
    RecordOffsets::kProperties + 6 * 9,  // AVY
    RecordOffsets::kProperties + 6 * 11, // IT
    RecordOffsets::kProperties + 6 * 12, // IW
    RecordOffsets::kIU,
    RecordOffsets::kiiU,
    RecordOffsets::kIV,
    RecordOffsets::kiiV,
};

TShapePropertyArray StoredShapeValues(const TFixedSectionRecord& r)
{
    TShapePropertyArray a{};
    for (size_t k = 0; k < a.size(); ++k)
        a[k] = Real48ToDouble(byteimage::GetReal48(r.Bytes, kPropertyOffsets[k]));
    return a;
}

// Each value on its own: one that has no six-byte form leaves 0 and the others are still written.
void StoreShapeValues(TFixedSectionRecord& r, const TShapePropertyArray& a)
{
    for (size_t k = 0; k < a.size(); ++k) {
        Real48 value{};
        try {
            value = DoubleToReal48(a[k]);
        } catch (const EOverflow&) {
        }
        byteimage::PutReal48(r.Bytes, kPropertyOffsets[k], value);
    }
}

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
    StoreShapeValues(record, values);
    bar->Section = record;
}

} // namespace veltrik
