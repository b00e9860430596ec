#include "codes/TEC3Norm.h"

#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "codes/SteelCheckEC3Env.h"
#include "codes/SteelResultBlock.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/SectionRecordShapeValues.h"
#include "model/ShapeProperties.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

using RecordOffsets = TFixedSectionRecord;

// Station elements (base + s) of the stability ratio and of the kept forces the re-check reads.
constexpr int32_t kKeptStationBases[8] = {670, 725, 736, 791, 802, 813, 824, 857};
enum { kRatio, kPsiY, kPsiZ, kBucklingN, kLtbMy, kInteractionN, kInteractionMy, kInteractionMz };

} // namespace

double EndMomentRatio(double MA, double MB)
{
    if (std::fabs(MA) > 0.001 && std::fabs(MB / MA) <= 1)
        return MB / MA;
    if (std::fabs(MB) > 0.001)
        return MA / MB;
    return 1.0;
}

std::unique_ptr<TCheckNorm> CreateEC3Norm(int32_t BarNo)
{
    return std::make_unique<TEC3Norm>(BarNo);
}

long double TEC3Norm::CheckTension(TCheckDetail&)
{
    return CheckSteelSectionAtStation(BarNo, Position, N / 1000, Vy / 1000, Vz / 1000, Mt / 1e6, My / 1e6, Mz / 1e6);
}

long double TEC3Norm::CheckFlexuralBucklingY(TCheckDetail&)
{
    double* res = BarResultBlocks ? BarResultBlock(BarNo) : nullptr;
    if (!res || !SteelDesign.SteelResultTable || BarNo < 1 || BarNo > SteelResultTableSize ||
        !(*SteelDesign.SteelResultTable)[BarNo])
        return 0;
    TSteelResultBlock& stored = *(*SteelDesign.SteelResultTable)[BarNo];
    const int32_t P = Position;
    // What the design run left, restored on every path below.
    const TSteelResultBlock keptBlock = stored;
    double kept[8];
    for (int k = 0; k < 8; ++k)
        kept[k] = res[kKeptStationBases[k] + P];
    const auto restore = [&] {
        stored = keptBlock;
        for (int k = 0; k < 8; ++k)
            res[kKeptStationBases[k] + P] = kept[k];
    };
    double ratio = 0;
    try {
        res[kKeptStationBases[kBucklingN] + P] = N / 1000;
        res[kKeptStationBases[kLtbMy] + P] = My / 1e6;
        res[kKeptStationBases[kInteractionN] + P] = N / 1000;
        res[kKeptStationBases[kInteractionMy] + P] = My / 1e6;
        res[kKeptStationBases[kInteractionMz] + P] = Mz / 1e6;
        res[kKeptStationBases[kPsiY] + P] = EndMomentRatio(MyEnd, MyStart);
        res[kKeptStationBases[kPsiZ] + P] = EndMomentRatio(MzEnd, MzStart);
        RecheckSteelStability(BarNo, false, true, P);
        ratio = res[kKeptStationBases[kRatio] + P];
    } catch (...) {
        ratio = 0;
    }
    restore();
    return ratio;
}

void TEC3Norm::PreparePosition()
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
    } else if (Section.Bytes[RecordOffsets::kCompute] != 0) {
        values = ToArray(ComputeShapeProperties(shape, DimensionValues(RecordDimensions(Section)), false, H, 1,
                                                FromArray(StoredShapeValues(Section))));
    } else {
        values = StoredShapeValues(Section);
    }
    StoreShapeValues(Section, values);
    bar->Section = Section;
}

} // namespace veltrik
