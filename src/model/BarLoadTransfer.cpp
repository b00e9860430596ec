#include "model/BarLoadTransfer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/BarGeometry.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TableRemoval.h"

namespace veltrik {

namespace {

constexpr double kVerticalPlanExtent = 1e-10; // m
constexpr double kOnBoundary = 1e-9;          // m: a point load this close to a piece end lies on it
constexpr double kRelativeMinimum = 1e-5;
constexpr double kUniformIntensity = 0.001;
constexpr double kPartialDistance = 0.001; // m
constexpr double kNodeStayed = 0.001;      // m per axis

// A vertical bar for the load rules: |x1 - x2| + |z1 - z2| < 1e-10 (Y is vertical).
bool IsVerticalForLoads(int32_t Bar)
{
    const TVector3 s = NodePoint(BarTable[Bar]->StartNode);
    const TVector3 e = NodePoint(BarTable[Bar]->EndNode);
    return std::fabs(s.x - e.x) + std::fabs(s.z - e.z) < kVerticalPlanExtent;
}

// Kinds whose intensities change sign when seen from the other end.
bool IsLocalTransverseKind(char k)
{
    return k == 'U' || k == 'V';
}

struct TSpan {
    double Lo = 0, Hi = 0; // the piece's span along the bar
    double L = 0, l = 0;   // the bar's and the piece's length
    bool Reversed = false;
};

TSpan PieceSpan(int32_t Bar, int32_t Piece)
{
    const TVector3 s = NodePoint(BarTable[Bar]->StartNode);
    const double d1 = Distance3D(s, NodePoint(BarTable[Piece]->StartNode));
    const double d2 = Distance3D(s, NodePoint(BarTable[Piece]->EndNode));
    TSpan span;
    span.Reversed = d1 > d2;
    span.Lo = span.Reversed ? d2 : d1;
    span.Hi = span.Reversed ? d1 : d2;
    span.L = BarLength(Bar);
    span.l = BarLength(Piece);
    return span;
}

// Whether an item of the bar lies on the piece. A point load on the boundary between two pieces goes to
// the one that ends there along the bar, a point load at the bar's start to the piece that starts there;
// a distributed load goes where it covers a stretch of the piece, not where it only touches its end.
bool TakenByPiece(const TBarLoadItemData& item, const TSpan& span)
{
    if (IsWholeBarLoadKind(item.Kind))
        return true;
    if (IsPointLoadKind(item.Kind)) {
        const double x = LoadValue(item, 1);
        const bool inside = x > span.Lo + kOnBoundary && x <= span.Hi + kOnBoundary;
        const bool atBarStart = span.Lo <= kOnBoundary && x <= span.Lo + kOnBoundary;
        return inside || atBarStart;
    }
    const double a = LoadValue(item, 1);
    const double e = span.L - LoadValue(item, 2);
    if (e - a <= kOnBoundary) // a load without length: placed like a point load at its start
        return (a > span.Lo + kOnBoundary && a <= span.Hi + kOnBoundary) ||
               (span.Lo <= kOnBoundary && a <= span.Lo + kOnBoundary);
    return a < span.Hi - kOnBoundary && e > span.Lo + kOnBoundary;
}

// The values of the item as the piece carries it.
TBarLoadItemData PieceItem(const TBarLoadItemData& item, const TSpan& span, bool vertical, bool fromUndo)
{
    TBarLoadItemData out = item;
    const char k = item.Kind;
    const double v3 = LoadValue(item, 3), v4 = LoadValue(item, 4), v5 = LoadValue(item, 5);
    if (IsWholeBarLoadKind(k)) {
        double value = v3;
        if (span.Reversed && (k == 'E' || k == 'e')) {
            const bool flips = fromUndo && k == 'e' ? true : vertical;
            if (flips)
                value = -value;
        }
        for (int i = 1; i <= 5; ++i)
            SetLoadValue(out, i, 0);
        SetLoadValue(out, 3, value);
        return out;
    }
    if (IsPointLoadKind(k)) {
        const double along = std::clamp(LoadValue(item, 1) - span.Lo, 0.0, span.l);
        SetLoadValue(out, 1, span.Reversed ? span.l - along : along);
        // The carried load keeps its place: its position is absolute.
        SetLoadValue(out, 2, AbsolutePointPosition);
        if (span.Reversed && (k == 'M' || k == 'P')) {
            SetLoadValue(out, 3, -v3);
            SetLoadValue(out, 4, -v4);
            if (k == 'P' && vertical)
                SetLoadValue(out, 5, -v5);
        }
        return out;
    }
    const double a = LoadValue(item, 1), b = LoadValue(item, 2);
    const double e = span.L - b;
    const double aPiece = std::max(a - span.Lo, 0.0);
    const double bPiece = span.l - std::min(e - span.Lo, span.l);
    const double x1 = span.Lo + aPiece, x2 = span.Hi - bPiece;
    double q1 = v3, q2 = v4;
    if (e - a > kOnBoundary) {
        const double slope = (v4 - v3) / (e - a);
        q1 = v3 + (x1 - a) * slope;
        q2 = v3 + (x2 - a) * slope;
    }
    const bool signFlips = !fromUndo && (IsLocalTransverseKind(k) || (k == 'W' && vertical));
    if (!span.Reversed) {
        SetLoadValue(out, 1, aPiece);
        SetLoadValue(out, 2, bPiece);
        SetLoadValue(out, 3, q1);
        SetLoadValue(out, 4, q2);
    } else {
        SetLoadValue(out, 1, bPiece);
        SetLoadValue(out, 2, aPiece);
        SetLoadValue(out, 3, signFlips ? -q2 : q2);
        SetLoadValue(out, 4, signFlips ? -q1 : q1);
    }
    return out;
}

void CarryLoads(int32_t Bar, int32_t Piece, const TBarRecord& source, bool fromUndo)
{
    const TSpan span = PieceSpan(Bar, Piece);
    const bool vertical = IsVerticalForLoads(Bar);
    Tlastenklasse& store = AnalyseModel->LoadDescent();
    // The undo snapshot's chains go with the snapshot's own store.
    const Tlastenklasse* sourceStore =
        fromUndo ? (UndoAnalyseModel ? &UndoAnalyseModel->LoadDescent() : nullptr) : &store;
    TBarRecord& piece = *BarTable[Piece];
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g) {
        int32_t j = 0;
        for (const TBarLoadItem* item = source.LoadChain[g - 1]; item; item = item->Next) {
            ++j;
            if (!TakenByPiece(*item, span))
                continue;
            AppendToChain(piece.LoadChain[g - 1], PieceItem(*item, span, vertical, fromUndo));
            const int32_t k = ChainLength(piece.LoadChain[g - 1]);
            store.SyncBarRow(Piece);
            auto entry = std::make_unique<TLastendaling>();
            if (const TLastendaling* old = sourceStore ? sourceStore->BarEntry(Bar, g, j) : nullptr)
                entry->Assign(*old);
            store.SetBarEntry(Piece, g, k, std::move(entry));
        }
    }
}

bool LoadBeyondBar(const TBarLoadItemData& item, double L)
{
    if (IsPointLoadKind(item.Kind))
        return LoadValue(item, 1) > L;
    return LoadValue(item, 1) + LoadValue(item, 2) > L;
}

void RemoveLoadsBeyondBar(int32_t Bar, double L)
{
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g) {
        int32_t j = 1;
        for (TBarLoadItem* item = BarTable[Bar]->LoadChain[g - 1]; item;) {
            TBarLoadItem* next = item->Next;
            if (LoadBeyondBar(*item, L))
                DeleteBarLoadItem(Bar, g, j);
            else
                ++j;
            item = next;
        }
    }
}

bool StartNodeStayed(int32_t Bar)
{
    const int32_t s = BarTable[Bar]->StartNode;
    if (s < 1 || s > UndoNodeCount || !UndoNodeTable[s])
        return true;
    const TNodeRecord& now = *NodeTable[s];
    const TNodeRecord& before = *UndoNodeTable[s];
    return std::fabs(now.X - before.X) <= kNodeStayed && std::fabs(now.Y - before.Y) <= kNodeStayed &&
           std::fabs(now.Z - before.Z) <= kNodeStayed;
}

bool IsLengthAdjustedKind(char k)
{
    switch (k) {
    case 'x':
    case 'X':
    case 'y':
    case 'Y':
    case 'z':
    case 'Z':
    case 'U':
    case 'V':
    case 'W':
        return true;
    default:
        return false;
    }
}

void ClearNodeMassWords(TNodeRecord& node)
{
    // The node's additional mass (the two words after the one-sided support flags).
    node.Mass = 0;
}

} // namespace

double LoadValue(const TBarLoadItemData& item, int k)
{
    switch (k) {
    case 1:
        return Real48ToDouble(item.Value1);
    case 2:
        return Real48ToDouble(item.Value2);
    case 3:
        return Real48ToDouble(item.Value3);
    case 4:
        return Real48ToDouble(item.Value4);
    default:
        return Real48ToDouble(item.Value5);
    }
}

void SetLoadValue(TBarLoadItemData& item, int k, double value)
{
    const Real48 r = DoubleToReal48(value);
    switch (k) {
    case 1:
        item.Value1 = r;
        break;
    case 2:
        item.Value2 = r;
        break;
    case 3:
        item.Value3 = r;
        break;
    case 4:
        item.Value4 = r;
        break;
    default:
        item.Value5 = r;
        break;
    }
}

bool IsPointLoadKind(char kind)
{
    return kind == 'p' || kind == 'P' || kind == 'm' || kind == 'M';
}
bool IsWholeBarLoadKind(char kind)
{
    return kind == 'E' || kind == 'S' || kind == 'e' || kind == 't';
}

void CarryBarLoadsToPiece(int32_t Bar, int32_t Piece)
{
    CarryLoads(Bar, Piece, *BarTable[Bar], false);
}

void CarryUndoBarLoadsToPiece(int32_t Bar, int32_t Piece)
{
    if (Bar < 1 || Bar > UndoBarCount || !UndoBarTable[Bar])
        return;
    CarryLoads(Bar, Piece, *UndoBarTable[Bar], true);
}

void ReverseBarLoads(int32_t Bar)
{
    const double L = BarLength(Bar);
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g) {
        for (TBarLoadItem* item = BarTable[Bar]->LoadChain[g - 1]; item; item = item->Next) {
            const char k = item->Kind;
            const double v1 = LoadValue(*item, 1), v2 = LoadValue(*item, 2);
            const double v3 = LoadValue(*item, 3), v4 = LoadValue(*item, 4);
            // A whole-bar load acts on the bar as a whole; its value (V3) is the same from either end.
            if (IsWholeBarLoadKind(k))
                continue;
            if (IsPointLoadKind(k)) {
                SetLoadValue(*item, 1, L - v1);
                // A place given as a fraction of the length is counted from the new start node too, so
                // that a later change of length keeps the load where it stands.
                if (v2 != AbsolutePointPosition)
                    SetLoadValue(*item, 2, 1.0 - v2);
                if (k == 'M' || k == 'P') {
                    SetLoadValue(*item, 3, -v3);
                    SetLoadValue(*item, 4, -v4);
                }
                continue;
            }
            SetLoadValue(*item, 1, v2);
            SetLoadValue(*item, 2, v1);
            SetLoadValue(*item, 3, IsLocalTransverseKind(k) ? -v4 : v4);
            SetLoadValue(*item, 4, IsLocalTransverseKind(k) ? -v3 : v3);
        }
    }
}

void UpdateBarPointLoadPositions(int32_t Bar)
{
    const double L = BarLength(Bar);
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        for (TBarLoadItem* item = BarTable[Bar]->LoadChain[g - 1]; item; item = item->Next) {
            if (!IsPointLoadKind(item->Kind))
                continue;
            const double rel = LoadValue(*item, 2);
            if (rel != AbsolutePointPosition && rel >= kRelativeMinimum && rel <= L)
                SetLoadValue(*item, 1, rel * L);
        }
    RemoveLoadsBeyondBar(Bar, L);
}

void AdjustBarLoadsAfterLengthChange(int32_t Bar, double OldLength)
{
    const double L = BarLength(Bar);
    const bool startStayed = StartNodeStayed(Bar);
    const double growth = L - OldLength;
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        for (TBarLoadItem* item = BarTable[Bar]->LoadChain[g - 1]; item; item = item->Next) {
            const char k = item->Kind;
            if (IsPointLoadKind(k)) {
                const double rel = LoadValue(*item, 2);
                if (rel != AbsolutePointPosition)
                    SetLoadValue(*item, 1, rel * L);
                continue;
            }
            if (!IsLengthAdjustedKind(k))
                continue;
            const double a = LoadValue(*item, 1), b = LoadValue(*item, 2);
            const double q1 = LoadValue(*item, 3), q2 = LoadValue(*item, 4);
            // The distance at the moved end: b when the start node stayed, else a.
            const int movedField = startStayed ? 2 : 1;
            const double oldMoved = startStayed ? b : a;
            if (std::fabs(q1 - q2) <= kUniformIntensity) {
                const bool partial = std::fabs(a) > kPartialDistance || std::fabs(b) > kPartialDistance;
                if (partial && L != OldLength)
                    SetLoadValue(*item, movedField, std::max(oldMoved + growth, 0.0));
                continue;
            }
            SetLoadValue(*item, movedField, std::max(oldMoved + growth, 0.0));
            const double shortening = OldLength - L;
            const double loaded = OldLength - a - b;
            if (shortening > oldMoved && loaded > 0) {
                // The end of the load moves along its old slope to the new bar end.
                if (startStayed)
                    SetLoadValue(*item, 4, q2 + (shortening - b) * (q1 - q2) / loaded);
                else
                    SetLoadValue(*item, 3, q1 + (shortening - a) * (q2 - q1) / loaded);
            }
        }
    RemoveLoadsBeyondBar(Bar, L);
}

void DeleteBarLoadItem(int32_t Bar, int32_t Group, int32_t Item)
{
    TBarLoadItem*& head = BarTable[Bar]->LoadChain[Group - 1];
    TBarLoadItem** link = &head;
    for (int32_t j = 1; *link && j < Item; ++j)
        link = &(*link)->Next;
    if (!*link)
        return;
    TBarLoadItem* gone = *link;
    *link = gone->Next;
    delete gone;
    AnalyseModel->LoadDescent().RemoveBarItem(Bar, Group, Item);
}

void DeleteLoadsOfSelection()
{
    const int32_t g = CurrentLoadGroup;
    if (g < 1 || g > LoadGroupChainCount)
        return;
    const bool massGroup = LoadGroupKinds[g] == 4 || LoadGroupKinds[g] == 5;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        if (!NodeTable[n]->Selected[1])
            continue;
        DeleteNodeLoads(n, g);
        if (massGroup)
            ClearNodeMassWords(*NodeTable[n]);
    }
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Selected[1])
            DeleteBarLoads(b, g);
}

void DeleteAllLoads()
{
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g) {
        const bool massGroup = LoadGroupKinds[g] == 4 || LoadGroupKinds[g] == 5;
        for (int32_t n = 1; n <= NodeCount; ++n) {
            DeleteNodeLoads(n, g);
            if (massGroup)
                ClearNodeMassWords(*NodeTable[n]);
        }
        for (int32_t b = 1; b <= BarCount; ++b)
            DeleteBarLoads(b, g);
    }
}

bool AnyLoadToDelete()
{
    bool massGroup = false;
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        massGroup = massGroup || LoadGroupKinds[g] == 4 || LoadGroupKinds[g] == 5;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeRecord& node = *NodeTable[n];
        if (massGroup && node.Mass != 0)
            return true;
        for (const TNodeLoadItem* head : node.LoadChain)
            if (head)
                return true;
    }
    for (int32_t b = 1; b <= BarCount; ++b)
        for (const TBarLoadItem* head : BarTable[b]->LoadChain)
            if (head)
                return true;
    return false;
}

} // namespace veltrik
