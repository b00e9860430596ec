// The multi-storey frame from its inputs: node places and numbering, beams and columns, supports,
// sections, and the inputs that would build bars of no length.

#include "assistants/StoreyFrameGenerator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace veltrik {
namespace {

constexpr int32_t kFrameMetres = 3;
constexpr int32_t kFrameMillimetres = 1;

class StoreyFrameGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRigidwizInputs(); }
    std::vector<std::pair<int32_t, int32_t>> Ends() const
    {
        std::vector<std::pair<int32_t, int32_t>> ends;
        for (const TStab& b : System.Bars)
            ends.emplace_back(b.StartNode, b.EndNode);
        return ends;
    }
    TRigidwizInputs& In = RigidwizInputs();
    TSystem System;
};

TEST_F(StoreyFrameGeneratorTest, ValuesAtLoadGiveThreeSpansOnTwoStoreys)
{
    GenerateStructure(In, kFrameMetres, System);
    // Level 2 at 10 m, level 1 at 5 m, then the ground nodes under the four column lines.
    const float expected[12][2] = {{0, 10}, {5, 10}, {10, 10}, {15, 10}, {0, 5}, {5, 5},
                                   {10, 5}, {15, 5},  {0, 0},   {5, 0},   {10, 0}, {15, 0}};
    ASSERT_EQ(System.Nodes.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(System.Nodes[i].Nr, static_cast<int32_t>(i + 1));
        EXPECT_FLOAT_EQ(System.Nodes[i].X, expected[i][0]) << i + 1;
        EXPECT_FLOAT_EQ(System.Nodes[i].Y, expected[i][1]) << i + 1;
    }
    const std::vector<std::pair<int32_t, int32_t>> ends = {{1, 2},  {2, 3}, {3, 4},  {5, 6}, {6, 7},
                                                           {7, 8},  {9, 5}, {5, 1},  {10, 6}, {6, 2},
                                                           {11, 7}, {7, 3}, {12, 8}, {8, 4}};
    EXPECT_EQ(Ends(), ends);
    for (const TStab& b : System.Bars) {
        EXPECT_EQ(b.Nr, &b - System.Bars.data() + 1);
        EXPECT_EQ(b.Section, b.Nr <= 6 ? 1 : 2) << b.Nr;
        EXPECT_EQ(b.StartHinge + b.EndHinge, 0);
        EXPECT_EQ(System.MemberGroups[static_cast<size_t>(b.Nr)], -1); // no member group
    }
    // Pinned ("fest") under every column line: outer 9 and 12, inner 10 and 11.
    ASSERT_EQ(System.Supports.size(), 4u);
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(System.Supports[s].Node, static_cast<int32_t>(9 + s));
        EXPECT_EQ(System.Supports[s].FixX + System.Supports[s].FixY, 2);
        EXPECT_EQ(System.Supports[s].FixRot, 0);
    }
    EXPECT_TRUE(System.SectionList.empty());
}

TEST_F(StoreyFrameGeneratorTest, IntermediateNodesHalveEveryBeamAndColumn)
{
    In.BeamDivisions = In.ColumnDivisions = 1;
    GenerateStructure(In, kFrameMetres, System);
    // 2 levels of 7 nodes, then per column line its ground node and one node in each storey.
    ASSERT_EQ(System.Nodes.size(), 26u);
    ASSERT_EQ(System.Bars.size(), 28u);
    EXPECT_FLOAT_EQ(System.Nodes[1].X, 2.5f);
    for (int32_t ground : {15, 18, 21, 24}) {
        const TKnoten& g = System.Nodes[static_cast<size_t>(ground - 1)];
        EXPECT_FLOAT_EQ(g.Y, 0) << ground;
        EXPECT_FLOAT_EQ(System.Nodes[static_cast<size_t>(ground)].Y, 2.5f) << ground;     // storey 1
        EXPECT_FLOAT_EQ(System.Nodes[static_cast<size_t>(ground + 1)].Y, 7.5f) << ground; // storey 2
        EXPECT_FLOAT_EQ(System.Nodes[static_cast<size_t>(ground + 1)].X, g.X);
    }
    // The first column line: 15 -> 16 -> 8 (level 1) -> 17 -> 1 (level 2).
    const std::vector<std::pair<int32_t, int32_t>> line = {{15, 16}, {16, 8}, {8, 17}, {17, 1}};
    const auto ends = Ends();
    EXPECT_EQ(std::vector(ends.begin() + 12, ends.begin() + 16), line);
    std::vector<int32_t> supported;
    for (const TLager& s : System.Supports)
        supported.push_back(s.Node);
    EXPECT_EQ(supported, (std::vector<int32_t>{15, 18, 21, 24}));
}

TEST_F(StoreyFrameGeneratorTest, SpansStoreysSupportsAndUnits)
{
    // One span: both column lines are outer ones.
    In.SpanCount = 1;
    In.StoreyCount = 1;
    In.OuterSupportKind = 3;
    In.InnerSupportKind = 0;
    GenerateStructure(In, kFrameMetres, System);
    ASSERT_EQ(System.Supports.size(), 2u);
    for (const TLager& s : System.Supports)
        EXPECT_EQ(s.FixRot, 1);

    // Lengths typed in millimetres, each span and storey its own; inner lines take the inner kind.
    In.SpanCount = 2;
    In.StoreyCount = 2;
    In.SpanLengths[1] = 6000;
    In.SpanLengths[2] = 4500;
    In.StoreyHeights[1] = 4000;
    In.StoreyHeights[2] = 3000;
    GenerateStructure(In, kFrameMillimetres, System);
    EXPECT_DOUBLE_EQ(In.LengthFactor, 0.001);
    ASSERT_EQ(System.Nodes.size(), 9u);
    EXPECT_FLOAT_EQ(System.Nodes[0].Y, 7.0f);
    EXPECT_FLOAT_EQ(System.Nodes[2].X, 10.5f);
    EXPECT_FLOAT_EQ(System.Nodes[3].Y, 4.0f);
    ASSERT_EQ(System.Supports.size(), 3u);
    EXPECT_EQ(System.Supports[1].FixX, 0); // the inner roller
    EXPECT_EQ(System.Supports[1].FixY, 1);
    // A unit the program does not know keeps the factor.
    GenerateStructure(In, 9, System);
    EXPECT_DOUBLE_EQ(In.LengthFactor, 0.001);

    // The run's unit makes every default 5 m in that unit.
    SetRigidwizLengthUnit(In, 5);
    EXPECT_DOUBLE_EQ(In.SpanLengths[30], 5 / 0.3048);
    EXPECT_DOUBLE_EQ(In.StoreyHeights[1], 5 / 0.3048);
}

TEST_F(StoreyFrameGeneratorTest, SectionsOnlyWhenBothChosen)
{
    In.Sections[1].Id = "2|IPE|IPE 300";
    GenerateStructure(In, kFrameMetres, System);
    EXPECT_TRUE(System.SectionList.empty());
    In.Sections[0].Id = "1|HEA|HEA 200";
    GenerateStructure(In, kFrameMetres, System);
    ASSERT_EQ(System.SectionList.size(), 2u);
    EXPECT_EQ(System.SectionList[0], &In.Sections[0]);
    EXPECT_EQ(System.SectionList[1], &In.Sections[1]);
}

TEST_F(StoreyFrameGeneratorTest, ASpanOrStoreyOfNoLengthIsFound)
{
    GenerateStructure(In, kFrameMillimetres, System);
    In.SpanLengths.fill(5000);
    In.StoreyHeights.fill(5000);
    EXPECT_EQ(FirstFrameInputFault(In).Kind, TFrameInputFault::None);
    struct TCase {
        int32_t Span, Storey;
        double Value;
        TFrameInputFault::TKind Kind;
        int32_t Row;
    };
    const TCase cases[] = {
        {2, 0, 0, TFrameInputFault::Span, 2},      {0, 2, 0, TFrameInputFault::Storey, 2},
        {3, 1, 0, TFrameInputFault::Span, 3},      {1, 0, 0.5, TFrameInputFault::Span, 1}, // half a millimetre
        {0, 1, -3000, TFrameInputFault::Storey, 1}, {4, 3, 0, TFrameInputFault::None, 0},  // beyond the counts
    };
    for (const TCase& c : cases) {
        TRigidwizInputs in = In;
        if (c.Span)
            in.SpanLengths[static_cast<size_t>(c.Span)] = c.Value;
        if (c.Storey)
            in.StoreyHeights[static_cast<size_t>(c.Storey)] = c.Value;
        const TFrameInputFault f = FirstFrameInputFault(in);
        EXPECT_EQ(f.Kind, c.Kind) << c.Span << " " << c.Storey;
        EXPECT_EQ(f.Row, c.Row);
        if (c.Kind != TFrameInputFault::None) {
            EXPECT_EQ(f.Value, c.Value);
        }
    }
}

} // namespace
} // namespace veltrik
