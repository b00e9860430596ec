#include "model/TableEditing.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "base/LanguageTable.h"
#include "base/PackedFields.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TFixedSectionRecord.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr double kCoincidentNodes = 1e-9;  // m

void ShowTableFull() { ShowErrorNr(MsgTableFull); }

int32_t FindBarJoining(int32_t a, int32_t b)
{
    for (int32_t i = 1; i <= BarCount; ++i) {
        const TBarRecord& r = *BarTable[i];
        if ((r.StartNode == a && r.EndNode == b) || (r.StartNode == b && r.EndNode == a))
            return i;
    }
    return 0;
}

// Mirrored from the bar's direction: the section is drawn mirrored for bars that point backwards in plan
// or straight down.
uint8_t MirroredFromDirection(int32_t bar)
{
    double plan = 0;
    const double s = BarSlopeAndPlanLength(bar, plan);
    if (std::fabs(std::cos(s)) < 1e-6)
        return std::sin(s) < 0 ? 1 : 0;
    const double p = BarPlanAngleXZ(bar);
    // The lower bound is written with the digits 0795, as the stored models were made with it.
    return (p > 1.5707963267949 || p < -1.5707953267949) ? 1 : 0;
}

}  // namespace

void SetEmptyFixedSection(TFixedSectionRecord& record)
{
    record = TFixedSectionRecord();
    byteimage::PutShortString(record.Bytes, TFixedSectionRecord::kGroupName, TFixedSectionRecord::kGroupNameLength, "@P@");
    byteimage::PutShortString(record.Bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength, "?");
    byteimage::PutShortString(record.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kName,
                   TFixedMaterialRecord::kNameLength, "?");
}

int32_t NextMemberNumber()
{
    int32_t highest = 0;
    for (int32_t i = 1; i <= BarCount; ++i)
        highest = std::max(highest, BarTable[i]->MemberNumber);
    return highest + 1;
}

int32_t AddModelNode(double x, double y, double z)
{
    if (NodeCount >= MaxNodes) {
        ShowTableFull();
        return 0;
    }
    auto* n = new TNodeRecord();
    n->X = x;
    n->Y = y;
    n->Z = z;
    NodeTable[++NodeCount] = n;
    return NodeCount;
}

int32_t AddBar(int32_t node1, int32_t node2, int32_t templateBar)
{
    if (node1 < 1 || node1 > NodeCount || node2 < 1 || node2 > NodeCount)
        return 0;
    if (Distance3D(NodePoint(node1), NodePoint(node2)) < kCoincidentNodes)
        return 0;
    if (int32_t existing = FindBarJoining(node1, node2))
        return existing;
    if (BarCount >= MaxBars) {
        ShowTableFull();
        return 0;
    }
    const int32_t lower = std::min(node1, node2);
    const int32_t higher = std::max(node1, node2);

    TBarRecord* bar = nullptr;
    if (templateBar >= 1 && templateBar <= BarCount) {
        bar = new TBarRecord(*BarTable[templateBar]);
        bar->ClearChains();
        std::memset(bar->Selected, 0, sizeof(bar->Selected));
        if (node2 < node1) {
            // The new bar runs from the second node given to the first: its ends are the template's the
            // other way round.
            for (auto release : {&TBarData::TorsionRelease, &TBarData::BendingReleaseY, &TBarData::BendingReleaseZ}) {
                std::array<double, 2> ends = LoadPacked(*bar, release);
                StorePacked(*bar, release, {ends[1], ends[0]});
            }
            std::swap(bar->TaperStart, bar->TaperEnd);
            std::swap(bar->StartConnection, bar->EndConnection);
            bar->Mirrored = bar->Mirrored ? 0 : 1;
            bar->RotationAngle = -bar->RotationAngle;
        }
        bar->StartNode = lower;
        bar->EndNode = higher;
        BarTable[++BarCount] = bar;
        return BarCount;
    }

    bar = new TBarRecord();
    bar->StartNode = lower;
    bar->EndNode = higher;
    bar->MemberNumber = NextMemberNumber();
    SetEmptyFixedSection(bar->Section);
    BarTable[++BarCount] = bar;
    bar->Mirrored = MirroredFromDirection(BarCount);
    return BarCount;
}

}  // namespace veltrik
