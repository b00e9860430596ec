#include "model/CraneRunwayPaths.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ModelTableFixtures.h"
#include "model/LoadGroupFlags.h"

namespace veltrik {
namespace {

class CraneRunwayPathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeModelTables();
        ClearCraneRunwayPaths();
        // Bar 1 from node 1 to node 2, 4.0 long; bar 2 from node 2 to node 3, 3.0 long.
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        AddModelNode(4, 3, 0);
        test::AppendBarRecord(1, 2);
        test::AppendBarRecord(2, 3);
    }
    void TearDown() override
    {
        FreeModelTables();
        ClearCraneRunwayPaths();
    }

    static TKraanbaanPad Path(std::vector<int32_t> entry, std::vector<int32_t> bars)
    {
        TKraanbaanPad p;
        p.EntryNodes = std::move(entry);
        p.Bars = std::move(bars);
        p.WheelKinds = {'p', 'p', 'P'};
        p.Force2 = {10.0, 20.0, 30.0};
        p.Force1 = p.Force3 = p.Moment1 = p.Moment2 = p.Moment3 = {0.0, 0.0, 0.0};
        p.Spacings = {0.0, 2.0, 1.5};
        p.Positions = 5;
        return p;
    }
};

TEST_F(CraneRunwayPathsTest, WheelOffsetsLieBehindTheFirstWheel)
{
    const TKraanbaanPad p = Path({1, 2}, {1, 2});
    EXPECT_EQ(CraneRunwayPathOffset(p, 0), 0.0);
    EXPECT_EQ(CraneRunwayPathOffset(p, 1), 0.0);
    EXPECT_DOUBLE_EQ(CraneRunwayPathOffset(p, 2), -2.0);
    EXPECT_DOUBLE_EQ(CraneRunwayPathOffset(p, 3), -3.5);
    EXPECT_DOUBLE_EQ(CraneRunwayPathLength(p), 7.0);
}

TEST_F(CraneRunwayPathsTest, LocatingADistanceAlongThePath)
{
    struct TCase {
        const char* name;
        std::vector<int32_t> entry, bars;
        double X;
        int32_t bar;
        double distance;
    };
    const TCase cases[] = {
        {"inside the first bar", {1, 2}, {1, 2}, 1.0, 1, 1.0},
        {"the length of the first bar: its far end", {1, 2}, {1, 2}, 4.0, 1, 4.0},
        {"into the second bar", {1, 2}, {1, 2}, 5.0, 2, 1.0},
        {"beyond the path: the far end of the last bar", {1, 2}, {1, 2}, 100.0, 2, 3.0},
        {"before the start: clamped to 0", {1, 2}, {1, 2}, -1.0, 1, 0.0},
        {"entered from its end node", {2}, {1}, 1.0, 1, 3.0},
        {"the path runs back: bar 2 entered at node 3", {3, 2}, {2, 1}, 4.0, 1, 3.0},
        {"not a number", {1, 2}, {1, 2}, std::nan(""), 2, 0.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        double distance = -7;
        int32_t bar = -7;
        LocateOnCraneRunwayPath(c.entry, c.bars, distance, bar, c.X);
        EXPECT_EQ(bar, c.bar);
        EXPECT_DOUBLE_EQ(distance, c.distance);
    }
}

TEST_F(CraneRunwayPathsTest, APathWithoutBarsLocatesNothing)
{
    double distance = -7;
    int32_t bar = -7;
    LocateOnCraneRunwayPath({}, {}, distance, bar, 2.0);
    EXPECT_EQ(bar, 0);
    EXPECT_EQ(distance, 0.0);
}

TEST_F(CraneRunwayPathsTest, ListsAreFilledOnlyWithAnEntryNodeList)
{
    const TKraanbaanPad p = Path({1, 2}, {1, 2});
    std::vector<int32_t> entry{9}, bars{9};
    CraneRunwayPathToLists(p, nullptr, &bars);
    EXPECT_EQ(bars, std::vector<int32_t>{9});
    CraneRunwayPathToLists(p, &entry, &bars);
    EXPECT_EQ(entry, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(bars, (std::vector<int32_t>{1, 2}));
}

TEST_F(CraneRunwayPathsTest, RemovingABarRemovesOnlyTheFirstPathThatUsesIt)
{
    CraneRunwayPaths.resize(4);
    TKraanbaanPad a = Path({1}, {1}), b = Path({1, 2}, {1, 2}), c = Path({2}, {2}), d = Path({2, 3}, {2, 1});
    a.Positions = 1;
    b.Positions = 2;
    c.Positions = 3;
    d.Positions = 4;
    CraneRunwayPaths[3] = {a, b, c, d};
    EXPECT_TRUE(PathContainsBar(2, 1, 3));
    EXPECT_FALSE(PathContainsBar(2, 0, 3));
    EXPECT_FALSE(PathContainsBar(2, 4, 3));
    EXPECT_FALSE(PathContainsBar(2, 0, 7));
    EXPECT_EQ(CraneRunwayPathInfo().PathCount(3), 4);
    EXPECT_EQ(CraneRunwayPathInfo().FirstPathStepCount(3), 1);
    EXPECT_EQ(CraneRunwayPathInfo().PathCount(50), 0);
    EXPECT_EQ(CraneRunwayPathInfo().FirstPathStepCount(50), 1);

    RemoveCraneRunwayPath(2, 3); // b and c and d hold bar 2: b goes, c and d move up
    ASSERT_EQ(CraneRunwayPaths[3].size(), 3u);
    EXPECT_EQ(CraneRunwayPaths[3][0].Positions, 1);
    EXPECT_EQ(CraneRunwayPaths[3][1].Positions, 3);
    EXPECT_EQ(CraneRunwayPaths[3][2].Positions, 4);
    RemoveCraneRunwayPath(3, 3); // no path holds bar 3
    RemoveCraneRunwayPath(2, 9); // no group 9 in the table
    EXPECT_EQ(CraneRunwayPaths[3].size(), 3u);
    EXPECT_EQ(CraneRunwayPaths.size(), 4u);
}

TEST_F(CraneRunwayPathsTest, NumbersAboveARemovedBarOrNodeDropByOne)
{
    CraneRunwayPaths.resize(2);
    CraneRunwayPaths[1] = {Path({1, 3}, {2, 5})};
    LowerCraneRunwayPathBars(2);
    EXPECT_EQ(CraneRunwayPaths[1][0].Bars, (std::vector<int32_t>{2, 4}));
    LowerCraneRunwayPathNodes(1);
    EXPECT_EQ(CraneRunwayPaths[1][0].EntryNodes, (std::vector<int32_t>{1, 2}));
}

TEST_F(CraneRunwayPathsTest, UndoThenRedoRestoresThePathsWithNoSharedArray)
{
    CraneRunwayPaths.resize(51);
    CraneRunwayPaths[9] = {Path({1, 2}, {1, 2})};
    const TCraneRunwayPathTable before = CraneRunwayPaths;

    CopyCraneRunwayPathsToUndo(); // the snapshot before an edit
    CraneRunwayPaths[9][0].Force2[0] = 99.0;
    CraneRunwayPaths[9].push_back(Path({2}, {2}));
    const TCraneRunwayPathTable edited = CraneRunwayPaths;

    SwapCraneRunwayPathTables(); // undo
    EXPECT_EQ(CraneRunwayPaths, before);
    EXPECT_EQ(UndoCraneRunwayPaths, edited);
    SwapCraneRunwayPathTables(); // redo
    EXPECT_EQ(CraneRunwayPaths, edited);
    EXPECT_EQ(UndoCraneRunwayPaths, before);

    const TKraanbaanPad& live = CraneRunwayPaths[9][0];
    const TKraanbaanPad& undo = UndoCraneRunwayPaths[9][0];
    EXPECT_NE(live.Bars.data(), undo.Bars.data());
    EXPECT_NE(live.Force2.data(), undo.Force2.data());
    EXPECT_NE(live.WheelKinds.data(), undo.WheelKinds.data());
    UndoCraneRunwayPaths[9][0].Force2[1] = -1.0;
    EXPECT_EQ(CraneRunwayPaths[9][0].Force2[1], 20.0);

    RemoveUndoCraneRunwayPath(1, 9);
    EXPECT_TRUE(UndoCraneRunwayPaths[9].empty());
    EXPECT_EQ(CraneRunwayPaths[9].size(), 2u);
}

TEST_F(CraneRunwayPathsTest, FirstWheelPositions)
{
    TKraanbaanPad p = Path({1, 2}, {1, 2});
    p.StartDistance = 1.0;
    p.EndDistance = 2.0; // 7 - 1 - 2 = 4 m of travel over 5 positions
    const double expected[] = {1.0, 2.0, 3.0, 4.0, 5.0};
    for (int32_t s = 1; s <= 5; ++s)
        EXPECT_DOUBLE_EQ(FirstWheelDistance(p, 7.0, s), expected[s - 1]) << s;
    p.Positions = 1; // one position: at the start distance
    EXPECT_DOUBLE_EQ(FirstWheelDistance(p, 7.0, 1), 1.0);
}

} // namespace
} // namespace veltrik
