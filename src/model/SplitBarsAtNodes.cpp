#include "model/SplitBarsAtNodes.h"

#include <algorithm>
#include <cmath>

#include "base/GeometryMath.h"
#include "base/LanguageTable.h"
#include "model/BarGeometry.h"
#include "model/BarSplitting.h"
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

// Deleting a bar may take unused nodes with it; done before the pass, no node number moves under it.
void DeleteZeroLengthBars()
{
    for (int32_t B = BarCount; B >= 1; --B)
        if (B <= BarCount && std::fabs(BarLength(B)) < kZeroLength)
            DeleteBar(B);
}

// Splits bar B at node N when N lies on it. After a split the pieces are bars FirstPiece..BarCount and
// the bars that followed B have moved down one place.
TNodeTest SplitWhenOnBar(int32_t N, int32_t B, int32_t& FirstPiece)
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
    const TBarRecord* before = BarTable[B];
    const int32_t count = BarCount;
    // The results stay: an import that is refused later (a full table) puts the structure back as it was,
    // and one that is kept discards them itself.
    SplitBarAtNode(B, N, false);
    if (B <= BarCount && BarTable[B] == before)
        return TNodeTest::Kept; // both pieces were there already: nothing changed
    FirstPiece = count;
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
            int32_t first = 0;
            const TNodeTest r = SplitWhenOnBar(N, B, first);
            if (r == TNodeTest::TableFull)
                return false;
            // After a split the next bar has moved into place B; the pieces, appended, end at N.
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
        const int32_t B = Grid.CellBar(Cell, k);
        int32_t first = 0;
        const TNodeTest r = (B >= 1 && B <= BarCount) ? SplitWhenOnBar(N, B, first) : TNodeTest::Kept;
        if (r == TNodeTest::TableFull)
            return false;
        if (r == TNodeTest::Kept) {
            ++k;
            continue;
        }
        Grid.RemoveBar(B, -1);
        for (int32_t piece = first; piece <= BarCount; ++piece)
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

} // namespace veltrik
