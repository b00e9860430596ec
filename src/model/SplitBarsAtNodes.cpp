#include "model/SplitBarsAtNodes.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "base/GeometryMath.h"
#include "base/LanguageTable.h"
#include "model/BarGeometry.h"
#include "model/BarSplitting.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TStructureBoxes.h"
#include "model/TableEditing.h"
#include "model/TableRemoval.h"

namespace veltrik {

namespace {

// A node this close to a bar's axis (and within its ends by this much) lies on the bar (m).
constexpr double kOnBarDistance = 0.01;
constexpr double kSquaredDistanceZero = 1e-10; // m^2
constexpr double kZeroLength = 1e-10;          // m
constexpr int32_t kGridFromBars = 50;
constexpr int32_t kFineGridAboveBars = 1000;
constexpr int32_t kCoarseCells = 5;
constexpr int32_t kFineCells = 10;
constexpr double kProgressStart = 10;
constexpr double kProgressSpan = 90;

enum class TNodeTest { Kept, Split, TableFull };

// The import's pass: which bar records are the structure's (pointers stay while the table renumbers), and
// where the report goes. Without one, every bar counts as the structure's and nothing is reported.
struct TImportPass {
    std::unordered_set<const TBarRecord*> Structure;
    TSplitReport* Report = nullptr;
};
TImportPass* ActivePass = nullptr;

bool StructuresBar(int32_t B)
{
    return !ActivePass || ActivePass->Structure.count(BarTable[B]) != 0;
}

std::string SectionNameOf(int32_t B)
{
    return byteimage::GetShortString(BarTable[B]->Section.Bytes, TFixedSectionRecord::kName,
                                     TFixedSectionRecord::kNameLength);
}

bool CarriesLoads(int32_t B)
{
    for (const TBarLoadItem* chain : BarTable[B]->LoadChain)
        if (chain)
            return true;
    return false;
}

// The last bar joining nodes A and B (either way round), 0 for none.
int32_t BarJoining(int32_t A, int32_t B)
{
    int32_t found = 0;
    for (int32_t i = 1; i <= BarCount; ++i)
        if ((BarTable[i]->StartNode == A && BarTable[i]->EndNode == B) ||
            (BarTable[i]->StartNode == B && BarTable[i]->EndNode == A))
            found = i;
    return found;
}

void Report(bool Split, int32_t Start, int32_t End, int32_t AtNode, int32_t StructureBar)
{
    if (ActivePass && ActivePass->Report)
        ActivePass->Report->push_back({Split, Start, End, AtNode, SectionNameOf(StructureBar), StructureBar});
}

// Bar X left the table and the bars after it moved down: the report follows them.
void NoteRemoved(int32_t X)
{
    if (ActivePass && ActivePass->Report)
        for (TSplitEvent& e : *ActivePass->Report)
            if (e.Bar > X)
                --e.Bar;
}

// Before a bar of the structure is split at N: a bar of the import already joining the ends of a piece
// (the drawing's line along part of a designed beam) leaves the table, so that the piece is made from the
// structure's bar with its section, material, ends, loads and member. B follows the renumbering; Removed
// lists the numbers the removed bars had, in order.
void MergeImportedPieces(int32_t N, int32_t& B, std::vector<int32_t>& Removed)
{
    if (!ActivePass || !StructuresBar(B))
        return;
    for (const int32_t end : {BarTable[B]->StartNode, BarTable[B]->EndNode}) {
        const int32_t x = BarJoining(end, N);
        if (x == 0 || x == B || StructuresBar(x) || CarriesLoads(x))
            continue;
        Report(false, BarTable[x]->StartNode, BarTable[x]->EndNode, 0, B);
        RemoveBarRecord(x);
        NoteRemoved(x);
        Removed.push_back(x);
        if (x < B)
            --B;
    }
}

// Deleting a bar may take unused nodes with it; done before the pass, no node number moves under it.
void DeleteZeroLengthBars()
{
    for (int32_t B = BarCount; B >= 1; --B)
        if (B <= BarCount && std::fabs(BarLength(B)) < kZeroLength)
            DeleteBar(B);
}

// Splits bar B at node N when N lies on it. After a split the pieces are listed in Pieces; when Shifted the
// split bar left the table and the bars that followed it moved down one place, else (a bar of the
// structure in an import's pass) the first piece took the bar's number and nothing moved. B is then the
// number the split bar had when it was split (bars of the import merged into its pieces, listed in
// Removed, may have gone before it).
TNodeTest SplitWhenOnBar(int32_t N, int32_t& B, std::vector<int32_t>& Pieces, bool& Shifted,
                         std::vector<int32_t>& Removed)
{
    const int32_t s = BarTable[B]->StartNode;
    const int32_t e = BarTable[B]->EndNode;
    if (s == N || e == N)
        return TNodeTest::Kept;
    const TVector3 pn = NodePoint(N), ps = NodePoint(s), pe = NodePoint(e);
    const double L = Distance3D(ps, pe);
    const double a = Distance3D(ps, pn);
    const double b = Distance3D(pe, pn);
    if (!(L + kOnBarDistance > a + b))
        return TNodeTest::Kept;
    // A node on the place of an end gives no piece on that side: the bar would lose that end.
    if (a < CoincidentNodeDistance || b < CoincidentNodeDistance)
        return TNodeTest::Kept;
    // t: the projection of N on the axis measured from the end node; h: N's distance from the axis.
    const double t = (b * b - a * a + L * L) / (2 * L);
    const double h2 = b * b - t * t;
    const double h = h2 <= kSquaredDistanceZero ? 0.0 : std::sqrt(h2);
    if (!(h < kOnBarDistance))
        return TNodeTest::Kept;
    // Both pieces must fit before the bar goes: a split half made would cut the bar off at N.
    if (BarCount + 2 > MaxBars) {
        ShowErrorNr(MsgTableFull);
        return TNodeTest::TableFull;
    }
    MergeImportedPieces(N, B, Removed);
    const TBarRecord* before = BarTable[B];
    const bool structures = ActivePass && StructuresBar(B);
    const int32_t start = before->StartNode, end = before->EndNode;
    const int32_t count = BarCount;
    Pieces.clear();
    // The results stay: an import that is refused later (a full table) puts the structure back as it was,
    // and one that is kept discards them itself.
    if (structures) {
        // The bars of the structure the drawing did not touch keep their numbers.
        Report(true, start, end, N, B);
        if (SplitBarAtNodeKeepingNumber(B, N)) {
            Shifted = false;
            Pieces = {B, BarCount};
        } else if (B <= BarCount && BarTable[B] == before) {
            if (ActivePass->Report)
                ActivePass->Report->pop_back();
            return TNodeTest::Kept; // both pieces were there already: nothing changed
        } else {
            // A piece was there already: the bar left the table, and its event names the piece made.
            Shifted = true;
            NoteRemoved(B);
            if (ActivePass->Report)
                ActivePass->Report->back().Bar = count;
            for (int32_t piece = count; piece <= BarCount; ++piece)
                Pieces.push_back(piece);
        }
        // The pieces are the structure's: a later node splits them as it would the bar. The split bar's
        // record is gone, and a record made later may come at its address.
        ActivePass->Structure.erase(before);
        for (const int32_t piece : Pieces)
            ActivePass->Structure.insert(BarTable[piece]);
        return TNodeTest::Split;
    }
    SplitBarAtNode(B, N, false);
    if (B <= BarCount && BarTable[B] == before)
        return TNodeTest::Kept; // both pieces were there already: nothing changed
    Shifted = true;
    NoteRemoved(B);
    for (int32_t piece = count; piece <= BarCount; ++piece)
        Pieces.push_back(piece);
    if (ActivePass) {
        // A piece the import's bar did not get lies where a bar of the structure lies: merged into it.
        for (const int32_t side : {start, end})
            if (const int32_t x = BarJoining(side, N); x != 0 && StructuresBar(x))
                Report(false, side, N, 0, x);
    }
    return TNodeTest::Split;
}

void ReportProgress(const TSplitProgress& Progress, int32_t N)
{
    if (Progress)
        Progress(static_cast<int32_t>(kProgressStart + std::nearbyint(kProgressSpan * N / NodeCount)));
}

bool SplitEveryBar(const TSplitProgress& Progress)
{
    for (int32_t N = 1; N <= NodeCount; ++N) {
        ReportProgress(Progress, N);
        int32_t B = 1;
        while (B <= BarCount) {
            std::vector<int32_t> pieces, removed;
            bool shifted = false;
            const TNodeTest r = SplitWhenOnBar(N, B, pieces, shifted, removed);
            if (r == TNodeTest::TableFull)
                return false;
            // After a split the next bar has moved into place B, or the first piece, ending at N, took it.
            if (r == TNodeTest::Kept)
                ++B;
        }
    }
    return true;
}

void EnterBar(TStructureBoxes& Grid, int32_t B)
{
    Grid.AddBar(B, NodePoint(BarTable[B]->StartNode), NodePoint(BarTable[B]->EndNode));
}

// The bars of one cell against node N; after a split the cell is read again from its start, as the split
// bar's entries (also earlier ones) went and the later ones moved up.
bool SplitCellBars(TStructureBoxes& Grid, const TBoxCell& Cell, int32_t N)
{
    int32_t k = 1;
    while (k <= Grid.CellCount(Cell)) {
        int32_t B = Grid.CellBar(Cell, k);
        std::vector<int32_t> pieces, removed;
        bool shifted = false;
        const TNodeTest r =
            (B >= 1 && B <= BarCount) ? SplitWhenOnBar(N, B, pieces, shifted, removed) : TNodeTest::Kept;
        for (const int32_t x : removed)
            Grid.RemoveBar(x, -1);
        if (r == TNodeTest::TableFull)
            return false;
        if (r == TNodeTest::Kept) {
            ++k;
            continue;
        }
        Grid.RemoveBar(B, shifted ? -1 : 0);
        for (const int32_t piece : pieces)
            EnterBar(Grid, piece);
        k = 1;
    }
    return true;
}

bool SplitThroughGrid(const TSplitProgress& Progress)
{
    TVector3 min{1e10, 1e10, 1e10}, max{-1e10, -1e10, -1e10};
    for (int32_t N = 1; N <= NodeCount; ++N) {
        const TVector3 p = NodePoint(N);
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    TStructureBoxes grid;
    grid.Setup(BarCount > kFineGridAboveBars ? kFineCells : kCoarseCells, min.x, min.y, min.z, max.x, max.y,
               max.z);
    for (int32_t B = 1; B <= BarCount; ++B)
        EnterBar(grid, B);
    for (int32_t N = 1; N <= NodeCount; ++N) {
        ReportProgress(Progress, N);
        // A bar passing within reach of the node may run through a neighbouring cell only.
        const TVector3 p = NodePoint(N);
        const TBoxCell low = grid.CellOf({p.x - kOnBarDistance, p.y - kOnBarDistance, p.z - kOnBarDistance});
        const TBoxCell high = grid.CellOf({p.x + kOnBarDistance, p.y + kOnBarDistance, p.z + kOnBarDistance});
        for (int32_t ix = low.ix; ix <= high.ix; ++ix)
            for (int32_t iy = low.iy; iy <= high.iy; ++iy)
                for (int32_t iz = low.iz; iz <= high.iz; ++iz)
                    if (!SplitCellBars(grid, {ix, iy, iz}, N))
                        return false;
    }
    return true;
}

} // namespace

bool SplitBarsAtNodes(const TSplitProgress& Progress)
{
    DeleteZeroLengthBars();
    if (NodeCount < 1)
        return true;
    return BarCount < kGridFromBars ? SplitEveryBar(Progress) : SplitThroughGrid(Progress);
}

bool SplitBarsAtNodes(const TSplitProgress& Progress, int32_t FirstImportedBar, TSplitReport* Report)
{
    TImportPass pass;
    pass.Report = Report;
    for (int32_t b = 1; b < FirstImportedBar && b <= BarCount; ++b)
        pass.Structure.insert(BarTable[b]);
    // The records of bars of no length go now; their addresses may come back for the pieces.
    DeleteZeroLengthBars();
    std::unordered_set<const TBarRecord*> kept;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (pass.Structure.count(BarTable[b]))
            kept.insert(BarTable[b]);
    pass.Structure = std::move(kept);
    struct TActive {
        explicit TActive(TImportPass& Pass) { ActivePass = &Pass; }
        ~TActive() { ActivePass = nullptr; }
        TActive(const TActive&) = delete;
        TActive& operator=(const TActive&) = delete;
    } active(pass);
    return SplitBarsAtNodes(Progress);
}

} // namespace veltrik
