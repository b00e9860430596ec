#include "model/BarSplitting.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "model/BarGeometry.h"
#include "model/BarLoadTransfer.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TableEditing.h"
#include "model/TableRemoval.h"
#include "model/Tlastenklasse.h"
#include "model/TopologySerial.h"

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

namespace {

// The pieces of Bar from its start node to Node and from Node to its end node, added last (none where a bar
// joins those nodes already), with their ends, loads and taper made from Bar.
std::vector<int32_t> AddSplitPieces(int32_t Bar, int32_t Node, bool Discard)
{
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
    return pieces;
}

// A diaphragm bounded by the split bar is bounded by the pieces given; the diaphragms are returned.
std::vector<TDiafragma*> BoundByPieces(int32_t Bar, const std::vector<int32_t>& Pieces)
{
    TDiafragmaList& diaphragms = AnalyseModel->Diaphragms();
    std::vector<TDiafragma*> bounded;
    for (int32_t i = 1; i <= diaphragms.DiaphragmCount(); ++i)
        if (diaphragms.Diaphragm(i)->ContainsBar(Bar)) {
            bounded.push_back(diaphragms.Diaphragm(i));
            for (int32_t piece : Pieces)
                diaphragms.Diaphragm(i)->AddBar(piece);
        }
    return bounded;
}

void RemoveSplitBar(int32_t Bar, const std::vector<TDiafragma*>& Bounded)
{
    RemoveBarRecord(Bar);
    for (TDiafragma* d : Bounded)
        d->CheckBarLoop(&AnalyseModel->Diaphragms());
}

} // namespace

void SplitBarAtNode(int32_t Bar, int32_t Node, bool Discard)
{
    if (Bar < 1 || Bar > BarCount || Node < 1 || Node > NodeCount)
        return;
    const std::vector<int32_t> pieces = AddSplitPieces(Bar, Node, Discard);
    if (pieces.empty())
        return;
    RemoveSplitBar(Bar, BoundByPieces(Bar, pieces));
}

bool SplitBarAtNodeKeepingNumber(int32_t Bar, int32_t Node)
{
    if (Bar < 1 || Bar > BarCount || Node < 1 || Node > NodeCount)
        return false;
    const std::vector<int32_t> pieces = AddSplitPieces(Bar, Node, false);
    if (pieces.empty())
        return false;
    if (pieces.size() < 2) {
        RemoveSplitBar(Bar, BoundByPieces(Bar, pieces));
        return false;
    }
    // The bar's own number stands for the first piece once the records have changed places.
    const int32_t first = pieces[0], second = pieces[1];
    // The engineer's buckling and lateral-torsional settings stay on both pieces: a length given stays the
    // member's, a factor follows the system line as it did (an import changed the bar, not its design).
    const TBarRecord& bar = *BarTable[Bar];
    for (const int32_t piece : pieces) {
        TBarRecord& p = *BarTable[piece];
        p.BucklingLengthY = bar.BucklingLengthY;
        p.BucklingLengthZ = bar.BucklingLengthZ;
        p.LateralLengthPositive = bar.LateralLengthPositive;
        p.LateralLengthNegative = bar.LateralLengthNegative;
        p.LateralFactorK = bar.LateralFactorK;
        p.LateralFactorKw = bar.LateralFactorKw;
        p.LengthBasis = bar.LengthBasis;
    }
    const std::vector<TDiafragma*> bounded = BoundByPieces(Bar, {first});
    // The first piece into the bar's place, the second after it, the split bar last, where taking it out
    // moves no other bar.
    Tlastenklasse& descent = AnalyseModel->LoadDescent();
    for (const auto& [a, b] : {std::pair{Bar, first}, std::pair{first, second}}) {
        std::swap(BarTable[a], BarTable[b]);
        descent.SwapBarRows(a, b);
    }
    RemoveSplitBar(second, bounded);
    return true;
}

namespace {

// The position of node N along the line from A to B (0 at A, 1 at B) and its distance from that line.
struct TOnLine {
    double T = 0;
    double Distance = 0;
};

TOnLine PlaceOnLine(const TVector3& a, const TVector3& b, int32_t n)
{
    const TVector3 p = NodePoint(n);
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double length2 = dx * dx + dy * dy + dz * dz;
    TOnLine r;
    r.T = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / length2 : 0.0;
    r.Distance = Distance3D(p, {a.x + r.T * dx, a.y + r.T * dy, a.z + r.T * dz});
    return r;
}

int32_t BarBetween(int32_t a, int32_t b)
{
    for (int32_t i = BarCount; i >= 1; --i)
        if (BarTable[i]->StartNode == a && BarTable[i]->EndNode == b)
            return i;
    return 0;
}

} // namespace

bool ResolveNewBarOverlaps(int32_t A, int32_t B)
{
    const int32_t a = std::min(A, B), b = std::max(A, B);
    const int32_t drawn = BarBetween(a, b); // the newest bar between the two nodes
    if (!drawn)
        return false;
    const TVector3 pa = NodePoint(a), pb = NodePoint(b);
    const double tol = QuantityResolution(kFirstQuantityCode + 1);
    const double length = Distance3D(pa, pb);
    if (length <= tol)
        return false;
    const double tolT = tol / length;
    const auto onLine = [&](int32_t n) { return PlaceOnLine(pa, pb, n).Distance <= tol; };
    const auto span = [&](int32_t j) {
        const double t0 = PlaceOnLine(pa, pb, BarTable[j]->StartNode).T;
        const double t1 = PlaceOnLine(pa, pb, BarTable[j]->EndNode).T;
        return std::pair{std::min(t0, t1), std::max(t0, t1)};
    };
    const auto along = [&](int32_t j) { return onLine(BarTable[j]->StartNode) && onLine(BarTable[j]->EndNode); };
    bool shared = false;
    for (int32_t j = 1; j <= BarCount && !shared; ++j)
        if (j != drawn && along(j)) {
            const auto [lo, hi] = span(j);
            shared = std::min(hi, 1.0) - std::max(lo, 0.0) > tolT;
        }
    if (!shared)
        return false;
    // The drawn bar (new: no loads) leaves the table while the bars along it are split at its ends; a copy
    // of its record makes the pieces no bar carries yet.
    const TBarRecord model = *BarTable[drawn];
    RemoveBarRecord(drawn);
    const auto strictlyInside = [&](double t, double lo, double hi) { return t > lo + tolT && t < hi - tolT; };
    for (bool split = true; split;) {
        split = false;
        for (int32_t j = 1; j <= BarCount && !split; ++j) {
            if (!along(j))
                continue;
            const auto [lo, hi] = span(j);
            for (const auto& [end, t] : {std::pair{a, 0.0}, {b, 1.0}})
                if (!split && strictlyInside(t, lo, hi)) {
                    SplitBarAtNode(j, end, false); // the split renumbers the bars: look again
                    split = true;
                }
        }
    }
    std::vector<std::pair<double, int32_t>> cuts;
    for (int32_t j = 1; j <= BarCount; ++j) {
        if (!along(j))
            continue;
        for (int32_t n : {BarTable[j]->StartNode, BarTable[j]->EndNode}) {
            const double t = PlaceOnLine(pa, pb, n).T;
            if (n != a && n != b && strictlyInside(t, 0.0, 1.0) &&
                std::none_of(cuts.begin(), cuts.end(), [n](const auto& c) { return c.second == n; }))
                cuts.emplace_back(t, n);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<int32_t> chain{a};
    for (const auto& c : cuts)
        chain.push_back(c.second);
    chain.push_back(b);
    for (size_t k = 0; k + 1 < chain.size(); ++k) {
        const int32_t from = chain[k], to = chain[k + 1];
        if (BarBetween(std::min(from, to), std::max(from, to)))
            continue;
        auto* piece = new TBarRecord(model);
        piece->StartNode = std::min(from, to);
        piece->EndNode = std::max(from, to);
        if (from > to) // the drawn bar ran from a to b: a piece stored the other way swaps its ends
            SwapBarEndValues(*piece);
        BarTable[++BarCount] = piece;
        RaiseTopologySerial();
    }
    return true;
}

void ReverseBar(int32_t Bar)
{
    TBarRecord& b = *BarTable[Bar];
    std::swap(b.StartNode, b.EndNode);
    SwapBarEndValues(b);
    ReverseBarLoads(Bar);
}

} // namespace veltrik
