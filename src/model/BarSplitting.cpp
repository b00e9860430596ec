#include "model/BarSplitting.h"

#include <utility>
#include <vector>

#include "base/MainWindowLink.h"
#include "model/BarGeometry.h"
#include "model/BarLoadTransfer.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TableEditing.h"
#include "model/TableRemoval.h"

namespace veltrik {

namespace {

constexpr int16_t kMovingLoadGroupKind = 9;

void RemoveCraneRunwayPathsOfSplitBar(int32_t Bar)
{
    for (int32_t g = 0; g < LoadGroupTableSize; ++g)
        if (LoadGroupKinds[g] == kMovingLoadGroupKind && MainWindowLink().CraneRunwayPathCount(g) > 0)
            RemoveCraneRunwayPathsOfBar(Bar, g);
}

} // namespace

void TakeBarEndReleases(const TBarRecord& Bar, int BarEnd, TBarRecord& Piece, int PieceEnd)
{
    Piece.TorsionRelease[PieceEnd] = Bar.TorsionRelease[BarEnd];
    Piece.BendingReleaseY[PieceEnd] = Bar.BendingReleaseY[BarEnd];
    Piece.BendingReleaseZ[PieceEnd] = Bar.BendingReleaseZ[BarEnd];
    Piece.AxialRelease[PieceEnd] = Bar.AxialRelease[BarEnd];
    Piece.ShearReleaseY[PieceEnd] = Bar.ShearReleaseY[BarEnd];
    Piece.ShearReleaseZ[PieceEnd] = Bar.ShearReleaseZ[BarEnd];
    // Packed fields: assigned by value, never bound to a reference.
    const uint32_t connection = BarEnd == 0 ? Bar.StartConnection : Bar.EndConnection;
    if (PieceEnd == 0)
        Piece.StartConnection = connection;
    else
        Piece.EndConnection = connection;
}

void MakePieceEndContinuous(TBarRecord& Piece, int PieceEnd)
{
    Piece.TorsionRelease[PieceEnd] = Piece.BendingReleaseY[PieceEnd] = Piece.BendingReleaseZ[PieceEnd] = RigidEndSpring;
    Piece.AxialRelease[PieceEnd] = Piece.ShearReleaseY[PieceEnd] = Piece.ShearReleaseZ[PieceEnd] = RigidEndSpring;
    if (PieceEnd == 0)
        Piece.StartConnection = 0;
    else
        Piece.EndConnection = 0;
}

void FixSplitPiece(int32_t Bar)
{
    const TBarRecord& b = *BarTable[Bar];
    TBarRecord& piece = *BarTable[BarCount];
    // The end the piece shares with the split bar, and which end of the bar that is.
    const bool sharesBarStart = piece.StartNode == b.StartNode || piece.EndNode == b.StartNode;
    const bool sharedIsPieceStart = piece.StartNode == (sharesBarStart ? b.StartNode : b.EndNode);
    const int bEnd = sharesBarStart ? 0 : 1;
    const int pShared = sharedIsPieceStart ? 0 : 1;
    const int pSplit = 1 - pShared;

    if (b.Tapered) {
        const double l = BarLength(BarCount);
        const double L = BarLength(Bar);
        const double hShared = sharesBarStart ? b.TaperStart : b.TaperEnd;
        const double hOther = sharesBarStart ? b.TaperEnd : b.TaperStart;
        const double hSplit = L > 0 ? hShared + (hOther - hShared) * l / L : hShared;
        piece.TaperStart = sharedIsPieceStart ? hShared : hSplit;
        piece.TaperEnd = sharedIsPieceStart ? hSplit : hShared;
    }
    TakeBarEndReleases(b, bEnd, piece, pShared);
    MakePieceEndContinuous(piece, pSplit);

    piece.LateralLengthPositive = piece.LateralLengthNegative = -1.0;
    piece.BucklingLengthY = piece.BucklingLengthZ = -1.0;
    piece.LateralFactorK = piece.LateralFactorKw = 1.0;
}

void SplitBarAtNode(int32_t Bar, int32_t Node, bool Discard)
{
    if (Bar < 1 || Bar > BarCount || Node < 1 || Node > NodeCount)
        return;
    const int32_t s = BarTable[Bar]->StartNode;
    const int32_t e = BarTable[Bar]->EndNode;
    std::vector<int32_t> pieces;
    for (const auto& [from, to] : {std::pair{s, Node}, std::pair{Node, e}}) {
        int32_t piece = 0;
        if (!AddBar(from, to, Bar, piece, Discard))
            continue;
        FixSplitPiece(Bar);
        BarTable[piece]->TieRod = 0;
        CarryBarLoadsToPiece(Bar, piece);
        RemoveCraneRunwayPathsOfSplitBar(Bar);
        pieces.push_back(piece);
    }
    if (pieces.empty())
        return;
    // A diaphragm bounded by the split bar is bounded by its pieces.
    TDiafragmaList& diaphragms = AnalyseModel->Diaphragms();
    std::vector<TDiafragma*> bounded;
    for (int32_t i = 1; i <= diaphragms.DiaphragmCount(); ++i)
        if (diaphragms.Diaphragm(i)->ContainsBar(Bar)) {
            bounded.push_back(diaphragms.Diaphragm(i));
            for (int32_t piece : pieces)
                diaphragms.Diaphragm(i)->AddBar(piece);
        }
    RemoveBarRecord(Bar);
    for (TDiafragma* d : bounded)
        d->CheckBarLoop(&diaphragms);
}

void ReverseBar(int32_t Bar)
{
    TBarRecord& b = *BarTable[Bar];
    std::swap(b.StartNode, b.EndNode);
    SwapBarEndValues(b);
    ReverseBarLoads(Bar);
}

} // namespace veltrik
