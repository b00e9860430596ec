#include "codes/TEC3Norm.h"

#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "codes/MomentDiagram.h"
#include "codes/SteelCheckEC3Env.h"
#include "codes/SteelResultBlock.h"
#include "model/SectionRecordShapeValues.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

// Station elements (base + s) of the stability ratio and of the kept forces the re-check reads.
constexpr int32_t kKeptStationBases[8] = {670, 725, 736, 791, 802, 813, 824, 857};
enum { kRatio, kPsiY, kPsiZ, kBucklingN, kLtbMy, kInteractionN, kInteractionMy, kInteractionMz };
// Station elements (base + s) of the M_y diagram the engine takes C1 from.
constexpr int32_t kDiagramBase = 747;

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
        return NotComputable; // without the engine's block there is nothing to re-check: never a pass
    TSteelResultBlock& stored = *(*SteelDesign.SteelResultTable)[BarNo];
    const int32_t P = Position;
    // What the design run left, restored on every path below.
    const TSteelResultBlock keptBlock = stored;
    double kept[8];
    for (int k = 0; k < 8; ++k)
        kept[k] = res[kKeptStationBases[k] + P];
    // C1 of the forces checked here: of the combination in the work block, the member's diagram of that
    // combination, as the engine's own run took it; forces kept from a governing case keep its diagram.
    double keptDiagram[11];
    for (int k = 0; k < 11; ++k)
        keptDiagram[k] = res[kDiagramBase + k + 1];
    const auto restore = [&] {
        stored = keptBlock;
        for (int k = 0; k < 8; ++k)
            res[kKeptStationBases[k] + P] = kept[k];
        for (int k = 0; k < 11; ++k)
            res[kDiagramBase + k + 1] = keptDiagram[k];
    };
    double ratio = NotComputable;
    try {
        res[kKeptStationBases[kBucklingN] + P] = N / 1000;
        res[kKeptStationBases[kLtbMy] + P] = My / 1e6;
        res[kKeptStationBases[kInteractionN] + P] = N / 1000;
        res[kKeptStationBases[kInteractionMy] + P] = My / 1e6;
        res[kKeptStationBases[kInteractionMz] + P] = Mz / 1e6;
        res[kKeptStationBases[kPsiY] + P] = EndMomentRatio(MyEnd, MyStart);
        res[kKeptStationBases[kPsiZ] + P] = EndMomentRatio(MzEnd, MzStart);
        if (ForcesFromWorkBlock) {
            const bool taken = SteelDesign.MemberDiagramBar == BarNo &&
                               SteelDesign.MemberDiagramCombination == SteelDesign.SteelCombination;
            const std::array<double, 11> diagram = taken ? SteelDesign.MemberDiagram : MemberMomentDiagram(BarNo).M;
            for (int k = 0; k < 11; ++k)
                res[kDiagramBase + k + 1] = diagram[static_cast<size_t>(k)];
        }
        RecheckSteelStability(BarNo, false, true, P);
        ratio = res[kKeptStationBases[kRatio] + P];
    } catch (...) {
        // A re-check that fails has not shown the member stable.
        ratio = NotComputable;
    }
    restore();
    return ratio;
}

void TEC3Norm::StorePositionValues(TBarRecord& Bar, const TShapePropertyArray& Values)
{
    StoreShapeValues(Section, Values);
    Bar.Section = Section;
}

} // namespace veltrik
