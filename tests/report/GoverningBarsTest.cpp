#include "report/GoverningBars.h"

#include <gtest/gtest.h>

#include "../model/ModelFixture.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/SelectionCounts.h"

namespace veltrik {
namespace {

class GoverningBars : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        AddLine(11); // bars 1..10
        AllocateResultWorkArrays(BarCount);
        WorkBlockBarCount = BarCount;
        ResultsAvailable = true;
    }
    void TearDown() override
    {
        FreeResultWorkArrays();
        WorkBlockBarCount = 0;
        ResultsAvailable = false;
        VisibilityMode = 1;
        ModelFixture::TearDown();
    }
    // Value V at station 6 of the first set of quantity Q of bar B.
    static void Put(int32_t B, TBarResultQuantity Q, double V, int Row = 0)
    {
        BarResultBlock(B)[BarResultPosition(Q, Row, 6)] = V;
    }
    static std::vector<int32_t> Marked(bool Visible)
    {
        std::vector<int32_t> bars;
        for (int32_t b = 1; b <= BarCount; ++b)
            if (Visible ? BarTable[b]->Visible : BarTable[b]->WorkFlag)
                bars.push_back(b);
        return bars;
    }
    static void ClearMarks()
    {
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->WorkFlag = 0;
    }
};

TEST_F(GoverningBars, CodesNameTheirQuantities)
{
    EXPECT_EQ(GoverningQuantities(4), (std::vector<int>{4}));
    EXPECT_EQ(GoverningQuantities(201), (std::vector<int>{4}));
    EXPECT_EQ(GoverningQuantities(107), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(GoverningQuantities(203), (std::vector<int>{4, 5}));
    EXPECT_EQ(GoverningQuantities(301), (std::vector<int>{10}));
    EXPECT_EQ(GoverningQuantities(503), (std::vector<int>{14, 15}));
    EXPECT_EQ(GoverningQuantities(415), (std::vector<int>{16, 17, 18, 19}));
    EXPECT_TRUE(GoverningQuantities(601).empty());
    EXPECT_TRUE(IsCodeBitSet(5, 1));
    EXPECT_FALSE(IsCodeBitSet(5, 2));
    EXPECT_TRUE(IsCodeBitSet(5, 3));
}

TEST_F(GoverningBars, NormalForceByNumberAndByGroupMarksTheSameBars)
{
    const double n[] = {1, -9, 3, 4, 8, -2, 0, 5, 7, 6};
    for (int32_t b = 1; b <= 10; ++b)
        Put(b, brqN, n[b - 1], b % 2); // either value set counts
    for (int32_t code : {4, 201}) {
        SCOPED_TRACE(code);
        ClearMarks();
        MarkGoverningBars(code, 0, 3, false);
        EXPECT_EQ(Marked(false), (std::vector<int32_t>{2, 5, 9})); // |N| 9, 8, 7
        EXPECT_EQ(VisibilityMode, 2);
    }
}

TEST_F(GoverningBars, GroupCodesAccumulateTheirQuantities)
{
    Put(1, brqDisplacement1, 5);
    Put(2, brqDisplacement2, -6);
    Put(3, brqDisplacement3, 7);
    Put(4, brqDisplacement1, 1);
    MarkGoverningBars(107, 0, 1, false);
    EXPECT_EQ(Marked(false), (std::vector<int32_t>{1, 2, 3}));

    ClearMarks();
    Put(6, brqN, 10);
    Put(7, brqVz, -4);
    Put(8, brqVy, 50); // Vy is not asked for
    MarkGoverningBars(203, 0, 1, false);
    EXPECT_EQ(Marked(false), (std::vector<int32_t>{6, 7}));
}

TEST_F(GoverningBars, CompressiveStressRanksAscending)
{
    // Bars without a steel or timber section rank with 0; give bars 1..3 steel.
    for (int32_t b = 1; b <= 3; ++b)
        BarTable[b]->Section.Bytes[TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind] = 1;
    Put(1, brqStressMyMinus, -5);
    Put(2, brqStressMyPlus, -20);
    Put(3, brqStressMyMinus, 30);
    for (int32_t code : {10, 301}) {
        SCOPED_TRACE(code);
        ClearMarks();
        MarkGoverningBars(code, 0, 1, false);
        EXPECT_EQ(Marked(false), (std::vector<int32_t>{2})); // the most negative first
    }
}

TEST_F(GoverningBars, OnlyVisibleBarsAreRankedAndMarked)
{
    // 10 bars, 1..3 visible with |N| 5, 3, 1; hidden bars carry larger forces.
    const double n[] = {5, 3, 1, 90, 80, 70, 60, 50, 40, 30};
    for (int32_t b = 1; b <= 10; ++b) {
        Put(b, brqN, n[b - 1]);
        BarTable[b]->Visible = b <= 3;
    }
    MarkGoverningBars(4, 0, 5, true);
    EXPECT_EQ(Marked(true), (std::vector<int32_t>{1, 2, 3}));

    for (int32_t b = 1; b <= 10; ++b)
        BarTable[b]->Visible = b <= 3;
    MarkGoverningBars(4, 0, 2, true);
    EXPECT_EQ(Marked(true), (std::vector<int32_t>{1, 2}));

    for (int32_t b = 1; b <= 10; ++b)
        BarTable[b]->Visible = 1;
    MarkGoverningBars(600, 0, 5, true); // no quantity: every bar ends hidden
    EXPECT_TRUE(Marked(true).empty());
}

TEST_F(GoverningBars, MoreThanTheBarsMarksEveryBar)
{
    MarkGoverningBars(4, 0, 50, false);
    EXPECT_EQ(Marked(false).size(), 10u);
}

// Row R of the block at station 6 (row r at station s is element 11 r + s - 1).
void PutRow(int32_t B, int32_t R, double V)
{
    BarResultBlock(B)[11 * R + 5] = V;
}

TEST_F(GoverningBars, ReinforcementRanksByTheSteelTheForcesAskFor)
{
    // Bars 1..4 are rectangular concrete sections. Rows 60-63 hold the longitudinal steel designed for
    // the forces on faces 1 to 4, rows 66-69 the final steel with the minimum reinforcement; rows 72
    // and 73 the stirrups of the two directions. The final rows carry the opposite order, so a ranking
    // that read them would mark the other bar.
    for (int32_t b = 1; b <= 4; ++b) {
        byteimage::Put(BarTable[b]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                       int16_t{2});
        byteimage::Put(BarTable[b]->Section.Bytes, TFixedSectionRecord::kShape, int16_t{1});
    }
    ReinforcementDesignDone = true;
    struct Case {
        int32_t Code;
        int32_t DesignedRow[2]; // the rows the quantity reads, for bars 1 and 2
        int32_t Expected;
    };
    const Case cases[] = {
        {16, {60, 63}, 1}, {16, {63, 60}, 1}, // Ay: faces 1 and 4
        {17, {62, 61}, 1}, {17, {61, 62}, 1}, // Az: faces 3 and 2
        {18, {72, 72}, 1},                    // Awz
        {19, {73, 73}, 1},                    // Awy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Code << " row " << c.DesignedRow[0]);
        for (int32_t b = 1; b <= 4; ++b)
            for (int32_t r : {60, 61, 62, 63, 66, 67, 68, 69, 72, 73})
                PutRow(b, r, 0);
        PutRow(1, c.DesignedRow[0], 900); // mm²: bar 1 needs the most steel for its forces
        PutRow(2, c.DesignedRow[1], 300);
        // Final steel: bar 2's minimum reinforcement exceeds bar 1's designed steel.
        for (int32_t r : {66, 67, 68, 69}) {
            PutRow(1, r, 900);
            PutRow(2, r, 1500);
        }
        ClearMarks();
        MarkGoverningBars(c.Code, 0, 1, false);
        EXPECT_EQ(Marked(false), (std::vector<int32_t>{c.Expected}));
    }
    // Steel rows of another face do not count: Ay does not read faces 2 and 3.
    for (int32_t r : {60, 61, 62, 63, 66, 67, 68, 69})
        PutRow(1, r, 0), PutRow(2, r, 0);
    PutRow(1, 61, 900);
    PutRow(2, 60, 100);
    ClearMarks();
    MarkGoverningBars(16, 0, 1, false);
    EXPECT_EQ(Marked(false), (std::vector<int32_t>{2}));
    ReinforcementDesignDone = false;
}

TEST_F(GoverningBars, QuicksortOrdersAndReverses)
{
    std::vector<TBarExtreme> p{{3, 1}, {-1, 2}, {7, 3}, {3, 4}, {0, 5}};
    SortBarExtremes(p, 0, 4);
    for (size_t i = 1; i < p.size(); ++i)
        EXPECT_LE(p[i - 1].Value, p[i].Value);
    ReverseBarExtremes(p, 4);
    EXPECT_EQ(p[0].Bar, 3);
    EXPECT_EQ(p[4].Bar, 2);
}

} // namespace
} // namespace veltrik
