// Splitting bars at the nodes that lie on them, with and without the grid of cells.

#include "EditingFixtures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ModelTableFixtures.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/SplitBarsAtNodes.h"
#include "model/TStructureBoxes.h"

namespace veltrik::test {
namespace {

class SplitBarsAtNodesTest : public EditingFixture {
protected:
    // Short bars along z at y = -5, x = 20, 21, ...: far from everything else and from each other.
    static void AddFillers(int32_t Count)
    {
        for (int32_t i = 0; i < Count; ++i)
            NewBar(AddModelNode(20.0 + i, -5, 0), AddModelNode(20.0 + i, -5, 1));
    }
    // The lengths of the bars that lie (within 20 mm) on the line y = Y, z = 0, shortest first.
    static std::vector<double> LengthsAlongX(double Y = 0)
    {
        std::vector<double> lengths;
        for (int32_t b = 1; b <= BarCount; ++b) {
            const TVector3 s = NodePoint(BarTable[b]->StartNode), e = NodePoint(BarTable[b]->EndNode);
            if (std::fabs(s.y - Y) < 0.02 && std::fabs(e.y - Y) < 0.02 && std::fabs(s.z) < 0.02 && std::fabs(e.z) < 0.02)
                lengths.push_back(BarLength(b));
        }
        std::sort(lengths.begin(), lengths.end());
        return lengths;
    }
};

// A beam drawn as one line from (0,0,0) to (10,0,0), columns of 3 m ending on it at x = 4 and x = 7: three
// bars of 4, 3 and 3 m, whether the structure has 49 bars (every bar tested), 50 (a grid of 5 cells per
// axis) or 1001 (10 per axis).
TEST_F(SplitBarsAtNodesTest, BeamIsSplitWhereColumnsEndOnIt)
{
    for (const int32_t total : {3, 49, 50, 1001}) {
        SCOPED_TRACE(total);
        ResetStructureModel();
        const int32_t a = AddModelNode(0, 0, 0), b = AddModelNode(10, 0, 0);
        NewBar(a, b);
        NewBar(AddModelNode(4, 3, 0), AddModelNode(4, 0, 0));
        NewBar(AddModelNode(7, 0, 0), AddModelNode(7, 3, 0));
        AddFillers(total - 3);
        ASSERT_EQ(BarCount, total);

        EXPECT_TRUE(SplitBarsAtNodes());

        EXPECT_EQ(BarCount, total + 2);
        const std::vector<double> beam = LengthsAlongX();
        ASSERT_EQ(beam.size(), 3u);
        EXPECT_NEAR(beam[0], 3.0, 1e-12);
        EXPECT_NEAR(beam[1], 3.0, 1e-12);
        EXPECT_NEAR(beam[2], 4.0, 1e-12);
        EXPECT_TRUE(Messages.Shown.empty());
    }
}

// An import's pass over a structure's beam (0,0,0)-(10,0,0), "VT 250", member 7, with a load: the import's
// columns end on it at 4 and 7 m and its lines run along 0-4 and 7-10. The beam becomes three pieces of its
// own (the import's lines along it leave), each with its section, member and load; the bars of the
// structure the import did not touch keep their numbers, the beam's for its piece from its start; the
// report says what was split and merged, naming the bars by their numbers. With and without the grid.
TEST_F(SplitBarsAtNodesTest, AnImportsLinesAlongAStructuresBarLeaveItsPiecesWhole)
{
    using R = TFixedSectionRecord;
    for (const int32_t fillers : {0, 46, 47, 998}) {
        SCOPED_TRACE(fillers);
        ResetStructureModel();
        const int32_t a = AddModelNode(0, 0, 0), b = AddModelNode(10, 0, 0);
        const int32_t beam = NewBar(a, b);
        byteimage::PutShortString(BarTable[beam]->Section.Bytes, R::kName, R::kNameLength, "VT 250");
        BarTable[beam]->MemberNumber = 7;
        AppendToChain(BarTable[beam]->LoadChain[0], BarItem('q', 0, 0, -5));
        AddFillers(fillers);
        const std::vector<const TBarRecord*> untouched(BarTable + 2, BarTable + 2 + fillers);
        const int32_t firstImported = BarCount + 1;
        const int32_t n4 = AddModelNode(4, 0, 0), n7 = AddModelNode(7, 0, 0);
        NewBar(a, n4);
        NewBar(AddModelNode(4, 3, 0), n4);
        NewBar(n7, AddModelNode(7, 3, 0));
        NewBar(n7, b);
        TSplitReport report;

        EXPECT_TRUE(SplitBarsAtNodes({}, firstImported, &report));

        EXPECT_EQ(BarCount, 1 + fillers + 2 + 2);
        int32_t pieces = 0;
        for (int32_t bar = 1; bar <= BarCount; ++bar) {
            const TVector3 s = NodePoint(BarTable[bar]->StartNode), e = NodePoint(BarTable[bar]->EndNode);
            if (std::fabs(s.y) > 1e-9 || std::fabs(e.y) > 1e-9 || std::fabs(s.z) > 1e-9 || std::fabs(e.z) > 1e-9)
                continue;
            ++pieces;
            EXPECT_EQ(byteimage::GetShortString(BarTable[bar]->Section.Bytes, R::kName, R::kNameLength), "VT 250");
            EXPECT_EQ(BarTable[bar]->MemberNumber, 7);
            EXPECT_NE(BarTable[bar]->LoadChain[0], nullptr);
        }
        EXPECT_EQ(pieces, 3);
        const std::vector<double> lengths = LengthsAlongX();
        ASSERT_EQ(lengths.size(), 3u);
        EXPECT_NEAR(lengths[0], 3.0, 1e-12);
        EXPECT_NEAR(lengths[1], 3.0, 1e-12);
        EXPECT_NEAR(lengths[2], 4.0, 1e-12);
        int splits = 0, merges = 0;
        for (const TSplitEvent& event : report) {
            (event.Split ? splits : merges) += 1;
            EXPECT_EQ(event.Section, "VT 250");
        }
        EXPECT_EQ(splits, 2);
        EXPECT_EQ(merges, 2);

        for (int32_t k = 0; k < fillers; ++k)
            ASSERT_EQ(BarTable[2 + k], untouched[static_cast<size_t>(k)]) << "filler " << k;
        EXPECT_EQ(BarTable[beam]->StartNode, a);
        EXPECT_NEAR(BarLength(beam), 4.0, 1e-12);
        for (const TSplitEvent& event : report) {
            SCOPED_TRACE(event.Bar);
            ASSERT_GE(event.Bar, 1);
            ASSERT_LE(event.Bar, BarCount);
            EXPECT_EQ(byteimage::GetShortString(BarTable[event.Bar]->Section.Bytes, R::kName, R::kNameLength),
                      "VT 250");
        }
        EXPECT_EQ(report.front().Bar, beam) << "the first split is the beam's, at 4 m";
    }
}

// Near the axis within 10 mm splits; 20 mm beside it, or on its line beyond an end, does not. The node
// ends a bar of its own (a drawn node always does), running away from the beam.
TEST_F(SplitBarsAtNodesTest, NodeSplitsOnlyWithinTenMillimetresOfTheBar)
{
    struct Case {
        const char* name;
        TVector3 node, far;
        bool split;
    };
    const Case cases[] = {
        {"5 mm beside the bar", {6, 0.005, 0}, {6, 4, 0}, true},
        {"5 mm beside, out of plane", {6, 0, -0.005}, {6, 4, -0.005}, true},
        {"20 mm beside the bar", {6, 0.02, 0}, {6, 4, 0}, false},
        {"on its line 0.5 m past the end", {10.5, 0, 0}, {14, 0, 0}, false},
        {"on its line 6 mm past the end", {10.006, 0, 0}, {14, 0, 0}, false},
    };
    for (const int32_t fillers : {0, 60}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fillers ? " (grid)" : ""));
            ResetStructureModel();
            NewBar(AddModelNode(0, 0, 0), AddModelNode(10, 0, 0));
            NewBar(AddModelNode(c.node), AddModelNode(c.far));
            AddFillers(fillers);
            EXPECT_TRUE(SplitBarsAtNodes());
            EXPECT_EQ(BarCount, 2 + fillers + (c.split ? 1 : 0));
        }
    }
}

// A node 5 mm from a bar that runs through the next cell of the grid only is still found: the grid gives
// what testing every bar gives.
TEST_F(SplitBarsAtNodesTest, GridFindsABarInTheNeighbouringCell)
{
    // Box y from -5 to 5 with 5 cells: a plane of cells at y = 1. The beam runs just below it at
    // y = 0.995, the column ends on the plane.
    NewBar(AddModelNode(0, 0.995, 0), AddModelNode(10, 0.995, 0));
    NewBar(AddModelNode(5, 1.0, 0), AddModelNode(5, 4, 0));
    NewBar(AddModelNode(20, 5, 0), AddModelNode(20, 5, 1));
    AddFillers(50);

    EXPECT_TRUE(SplitBarsAtNodes());

    const std::vector<double> beam = LengthsAlongX(0.995);
    ASSERT_EQ(beam.size(), 2u);
    EXPECT_NEAR(beam[0], std::hypot(5.0, 0.005), 1e-12);
}

// One node lying on two crossing bars splits both, in either variant: the split of the first must not
// make the pass pass over the second.
TEST_F(SplitBarsAtNodesTest, NodeOnTwoBarsSplitsBoth)
{
    for (const int32_t fillers : {0, 60}) {
        SCOPED_TRACE(fillers);
        ResetStructureModel();
        const int32_t centre = AddModelNode(5, 5, 0);
        NewBar(AddModelNode(0, 0, 0), AddModelNode(10, 10, 0));
        NewBar(AddModelNode(0, 10, 0), AddModelNode(10, 0, 0));
        NewBar(centre, AddModelNode(5, 5, 3));
        AddFillers(fillers);
        EXPECT_TRUE(SplitBarsAtNodes());
        int32_t atCentre = 0;
        for (int32_t b = 1; b <= BarCount; ++b)
            atCentre += BarTable[b]->StartNode == centre || BarTable[b]->EndNode == centre;
        EXPECT_EQ(atCentre, 5);
    }
}

TEST_F(SplitBarsAtNodesTest, BarsOfNoLengthAreDeleted)
{
    const int32_t a = AddModelNode(0, 0, 0), b = AddModelNode(3, 0, 0);
    NewBar(a, b);
    AppendBarRecord(b, b);
    EXPECT_TRUE(SplitBarsAtNodes());
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(BarTable[1]->StartNode, a);
    EXPECT_EQ(BarTable[1]->EndNode, b);
}

// A split needs room for both pieces before the bar goes; without it the pass stops with message 145 and
// leaves the bar whole.
TEST_F(SplitBarsAtNodesTest, FullBarTableStopsThePassWithTheBarWhole)
{
    NewBar(AddModelNode(0, 0, 0), AddModelNode(10, 0, 0));
    NewBar(AddModelNode(4, 0, 0), AddModelNode(4, 3, 0));
    while (BarCount < MaxBars - 1)
        AppendBarRecord(1, 2); // repeats of the beam: no node lies on them except at x = 4
    const int32_t before = BarCount;

    EXPECT_FALSE(SplitBarsAtNodes());

    EXPECT_TRUE(Messages.WasShown(MsgTableFull));
    EXPECT_EQ(std::count_if(Messages.Shown.begin(), Messages.Shown.end(),
                            [](const TMessageRequest& m) { return m.Number == MsgTableFull; }),
              1);
    EXPECT_EQ(BarCount, before);
    EXPECT_EQ(BarTable[1]->StartNode, 1);
    EXPECT_EQ(BarTable[1]->EndNode, 2);
}

// The progress runs from 10 to 100 with the nodes: 10 + round(90 * N / 4), halves to even.
TEST_F(SplitBarsAtNodesTest, ProgressRunsFromTenToHundred)
{
    NewBar(AddModelNode(0, 0, 0), AddModelNode(10, 0, 0));
    NewBar(AddModelNode(4, 0, 0), AddModelNode(4, 3, 0));
    std::vector<int32_t> positions;
    SplitBarsAtNodes([&](int32_t p) { positions.push_back(p); });
    EXPECT_EQ(positions, (std::vector<int32_t>{32, 55, 78, 100}));
}

// ---- the grid ----

TEST(TStructureBoxesTest, ThinAxisGetsABoxOneMetreWide)
{
    TStructureBoxes grid;
    grid.Setup(5, 0, 0, 2, 10, 10, 2.0005);
    // z runs from 1.0005 to 2.0005: a point at z = 2 lies in the top cell, one at z = 1.3 in the second.
    EXPECT_EQ(grid.CellIndexZ(2.0), 4);
    EXPECT_EQ(grid.CellIndexZ(1.3), 1);
    EXPECT_EQ(grid.CellIndexX(10.0), 4); // the upper face belongs to the last cell
    EXPECT_EQ(grid.CellIndexX(3.99), 1);
    EXPECT_EQ(grid.CellIndexX(4.0), 2);
}

// A bar is entered into the cells its axis passes through, once per run of crossings, and nowhere else.
TEST(TStructureBoxesTest, BarIsEnteredAlongItsPath)
{
    TStructureBoxes grid;
    grid.Setup(5, 0, 0, 0, 10, 10, 10);
    // From cell (0,0,0) diagonally in x and y to cell (2,2,0).
    grid.AddBar(7, {1, 1.5, 1}, {5.5, 5, 1});
    std::vector<std::array<int32_t, 3>> cells;
    for (int32_t ix = 0; ix < 5; ++ix)
        for (int32_t iy = 0; iy < 5; ++iy)
            for (int32_t iz = 0; iz < 5; ++iz) {
                const int32_t n = grid.CellCount({ix, iy, iz});
                if (n == 0)
                    continue;
                EXPECT_EQ(n, 1);
                EXPECT_EQ(grid.CellBar({ix, iy, iz}, 1), 7);
                EXPECT_EQ(grid.CellBar({ix, iy, iz}, 2), -1);
                cells.push_back({ix, iy, iz});
            }
    // It crosses y = 2 at x = 1.64, x = 2 at y = 2.28, x = 4 at y = 3.83 and y = 4 at x = 4.21.
    const std::vector<std::array<int32_t, 3>> expected{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}};
    EXPECT_EQ(cells, expected);
}

TEST(TStructureBoxesTest, RemoveBarFollowsTheBarTable)
{
    TStructureBoxes grid;
    grid.Setup(5, 0, 0, 0, 10, 10, 10);
    const TBoxCell cell = grid.CellOf({1, 1, 1});
    for (const int32_t b : {3, 5, 4, 5, 9})
        grid.AddBar(b, {1, 1, 1}, {1.5, 1, 1});
    grid.RemoveBar(5, -1);
    ASSERT_EQ(grid.CellCount(cell), 3);
    EXPECT_EQ(grid.CellBar(cell, 1), 3);
    EXPECT_EQ(grid.CellBar(cell, 2), 4);
    EXPECT_EQ(grid.CellBar(cell, 3), 8);
    grid.Clear();
    EXPECT_EQ(grid.CellsPerAxis(), 10);
    EXPECT_EQ(grid.CellCount(cell), 0);
}

} // namespace
} // namespace veltrik::test
