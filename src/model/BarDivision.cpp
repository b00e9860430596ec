#include "model/BarDivision.h"

#include <vector>

#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "model/BarGeometry.h"
#include "model/BarLoadTransfer.h"
#include "model/BarSectionRecord.h"
#include "model/BarSplitting.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TableEditing.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"

namespace veltrik {

namespace {

constexpr int32_t kDivideBarsAction = 3;
constexpr int kRoundedHollowShape = 13;   // hollow section with corner radii: heights in dimensions 2 and 7
constexpr int kLastHeightSecondShape = 9; // shapes up to here keep the height in dimension 2

bool RoomForPieces(int32_t pieces)
{
    return NodeCount + (pieces - 1) <= MaxNodes && BarCount + pieces <= MaxBars;
}

struct TDivisionSteps {
    double HeightStart = 0;
    double HeightStep = 0;
    double Dimension1 = 0;
    double DimensionStep = 0;
};

// The height steps of bar S; a rounded hollow section takes its heights from its dimensions first.
TDivisionSteps HeightSteps(TBarRecord& s, int32_t pieces)
{
    TDivisionSteps steps;
    if (RecordShape(s.Section) == kRoundedHollowShape) {
        if (!s.Tapered) {
            SetRecordDimension(s.Section, 7, RecordDimension(s.Section, 2));
            SetRecordDimension(s.Section, 6, RecordDimension(s.Section, 1));
        }
        s.TaperStart = RecordDimension(s.Section, 2);
        s.TaperEnd = RecordDimension(s.Section, 7);
        steps.Dimension1 = RecordDimension(s.Section, 1);
        steps.DimensionStep = (RecordDimension(s.Section, 6) - steps.Dimension1) / pieces;
    }
    steps.HeightStart = s.TaperStart;
    steps.HeightStep = (s.TaperEnd - s.TaperStart) / pieces;
    return steps;
}

void DivideBar(int32_t s, int32_t pieces)
{
    TDiafragmaList& diaphragms = AnalyseModel->Diaphragms();
    std::vector<TDiafragma*> bounded;
    for (int32_t i = 1; i <= diaphragms.DiaphragmCount(); ++i)
        if (diaphragms.Diaphragm(i)->ContainsBar(s))
            bounded.push_back(diaphragms.Diaphragm(i));

    TBarRecord& bar = *BarTable[s];
    const TVector3 start = NodePoint(bar.StartNode), end = NodePoint(bar.EndNode);
    const TVector3 d{(end.x - start.x) / pieces, (end.y - start.y) / pieces, (end.z - start.z) / pieces};
    const TDivisionSteps steps = HeightSteps(bar, pieces);
    const int shape = RecordShape(bar.Section);

    int32_t prev = bar.StartNode;
    TVector3 p = start;
    for (int32_t k = 1; k <= pieces; ++k) {
        p = {p.x + d.x, p.y + d.y, p.z + d.z};
        const int32_t q = k == pieces ? BarTable[s]->EndNode : FindOrAddNode(p, 0);
        int32_t piece = 0;
        if (q == 0 || !AddBar(prev, q, s, piece, true)) {
            prev = q;
            continue;
        }
        for (TDiafragma* dia : bounded)
            dia->AddBar(piece);
        CarryBarLoadsToPiece(s, piece);
        const TBarRecord& b = *BarTable[s];
        TBarRecord& pc = *BarTable[piece];
        pc.TieRod = 0;
        // The end at prev and the end at q, in the piece's stored direction.
        const bool keepsSense = pc.StartNode == prev;
        const int atPrev = keepsSense ? 0 : 1;
        const int atQ = 1 - atPrev;
        if (k == 1)
            TakeBarEndReleases(b, 0, pc, atPrev);
        else
            MakePieceEndContinuous(pc, atPrev);
        if (k == pieces)
            TakeBarEndReleases(b, 1, pc, atQ);
        else
            MakePieceEndContinuous(pc, atQ);
        pc.Tapered = b.Tapered;
        const double hPrev = steps.HeightStart + (k - 1) * steps.HeightStep;
        const double hQ = steps.HeightStart + k * steps.HeightStep;
        pc.TaperStart = keepsSense ? hPrev : hQ;
        pc.TaperEnd = keepsSense ? hQ : hPrev;
        if (shape == kRoundedHollowShape) {
            const double dPrev = steps.Dimension1 + (k - 1) * steps.DimensionStep;
            const double dQ = steps.Dimension1 + k * steps.DimensionStep;
            SetRecordDimension(pc.Section, 1, keepsSense ? dPrev : dQ);
            SetRecordDimension(pc.Section, 6, keepsSense ? dQ : dPrev);
        }
        if (b.Tapered) {
            if (shape == kRoundedHollowShape) {
                SetRecordDimension(pc.Section, 2, pc.TaperStart);
                SetRecordDimension(pc.Section, 7, pc.TaperEnd);
            } else {
                SetRecordDimension(pc.Section, shape > kLastHeightSecondShape ? 1 : 2, hPrev);
            }
        }
        prev = q;
    }
    // The divided bar leaves the loop that its pieces now close.
    for (TDiafragma* dia : bounded) {
        while (dia->ContainsBar(s))
            dia->RemoveBar(s);
        dia->CheckBarLoop(&diaphragms);
    }
}

} // namespace

void DivideSelectedBars(int32_t Pieces)
{
    if (Pieces < MinDivisionPieces || Pieces > MaxDivisionPieces)
        return;
    UndoActionCode = kDivideBarsAction;
    SaveUndoSnapshot();
    const int32_t m = BarCount;
    std::vector<int32_t> divided;
    for (int32_t s = 1; s <= m; ++s) {
        if (!BarTable[s]->Selected[0])
            continue;
        if (!RoomForPieces(Pieces)) {
            ShowErrorNr(MsgTableFull);
            break;
        }
        DivideBar(s, Pieces);
        divided.push_back(s);
    }
    for (auto it = divided.rbegin(); it != divided.rend(); ++it)
        DeleteBar(*it);
    AnalyseModel->RebuildSectionUsage(true);
    MainWindowLink().RedrawWindow(1);
    MainWindowLink().RedrawWindow(2);
}

} // namespace veltrik
