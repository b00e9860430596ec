#include "model/CrossingBars.h"

#include <cmath>

#include "model/BarGeometry.h"
#include "model/BarLoadTransfer.h"
#include "model/BarSectionRecord.h"
#include "model/BarSplitting.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"

namespace veltrik {

namespace {

constexpr double kCrossingTolerance = 1e-5; // m
constexpr int kFirstHeightFirstShape = 10;  // shapes from here on keep the height in dimension 1

// The end values of a piece from bar B's end at one of the piece's nodes (Outer) and the cut at the
// other: the outer end keeps B's bending releases and connection of that end, the cut is rigid.
void SetPieceEnds(const TBarRecord& b, TBarRecord& piece, int32_t outer, int bEnd, double hOuter, double hCut)
{
    const int pOuter = piece.StartNode == outer ? 0 : 1;
    const int pCut = 1 - pOuter;
    (pOuter == 0 ? piece.TaperStart : piece.TaperEnd) = hOuter;
    (pCut == 0 ? piece.TaperStart : piece.TaperEnd) = hCut;
    TakeBarEndReleases(b, bEnd, piece, pOuter);
    MakePieceEndContinuous(piece, pCut);
}

// Splits bar B at node N (on B); true when both pieces were made.
bool SplitAtCut(int32_t B, int32_t N, bool LoadsFromUndo)
{
    const int32_t s = BarTable[B]->StartNode;
    const int32_t e = BarTable[B]->EndNode;
    const double length = BarLength(B);
    int made = 0;
    for (int k = 0; k < 2; ++k) {
        int32_t piece = 0;
        const bool first = k == 0;
        if (!(first ? AddBar(s, N, B, piece, true) : AddBar(N, e, B, piece, true)))
            continue;
        ++made;
        const TBarRecord& b = *BarTable[B];
        TBarRecord& p = *BarTable[piece];
        if (LoadsFromUndo)
            CarryUndoBarLoadsToPiece(B, piece);
        else
            CarryBarLoadsToPiece(B, piece);
        p.Tapered = b.Tapered;
        p.TieRod = 0;
        const double l = BarLength(piece);
        const double t = length > 0 ? (first ? l / length : 1 - l / length) : 0;
        const double hCut = b.TaperStart + t * (b.TaperEnd - b.TaperStart);
        if (first)
            SetPieceEnds(b, p, s, 0, b.TaperStart, hCut);
        else
            SetPieceEnds(b, p, e, 1, b.TaperEnd, hCut);
        if (b.Tapered) {
            // The section's height is the piece's height at its end nearer to the bar's start.
            const bool startNearer = first ? p.StartNode == s : p.StartNode == N;
            const double h = startNearer ? p.TaperStart : p.TaperEnd;
            SetRecordDimension(p.Section, RecordShape(p.Section) >= kFirstHeightFirstShape ? 1 : 2, h);
        }
    }
    return made == 2;
}

} // namespace

bool PointOnBothSegments(const TVector3& A1, const TVector3& A2, const TVector3& B1, const TVector3& B2,
                         const TVector3& P)
{
    return std::fabs(Distance3D(A1, P) + Distance3D(A2, P) - Distance3D(A1, A2)) < kCrossingTolerance &&
           std::fabs(Distance3D(B1, P) + Distance3D(B2, P) - Distance3D(B1, B2)) < kCrossingTolerance;
}

TCutResult CutTwoBarsAtIntersectionReport(int32_t BarA, int32_t BarB, bool CheckOnly, bool LoadsFromUndo)
{
    TCutResult result;
    if (BarA < 1 || BarA > BarCount || BarB < 1 || BarB > BarCount || BarA == BarB)
        return result;
    const TVector3 a1 = NodePoint(BarTable[BarA]->StartNode), a2 = NodePoint(BarTable[BarA]->EndNode);
    const TVector3 b1 = NodePoint(BarTable[BarB]->StartNode), b2 = NodePoint(BarTable[BarB]->EndNode);
    TVector3 p;
    if (!IntersectSegments3D(a1, a2, b1, b2, p, kCrossingTolerance) || !PointOnBothSegments(a1, a2, b1, b2, p))
        return result;
    result.Crossing = true;
    if (CheckOnly)
        return result;
    const int32_t n = FindOrAddNode(p, 0);
    if (n == 0)
        return result;
    result.PiecesA = SplitAtCut(BarA, n, LoadsFromUndo);
    result.PiecesB = SplitAtCut(BarB, n, LoadsFromUndo);
    return result;
}

bool CutTwoBarsAtIntersection(int32_t BarA, int32_t BarB, bool CheckOnly)
{
    return CutTwoBarsAtIntersectionReport(BarA, BarB, CheckOnly).Crossing;
}

} // namespace veltrik
