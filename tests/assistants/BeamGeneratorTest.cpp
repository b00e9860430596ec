// The continuous beam from its inputs: node places, bar numbering, groups, sections and supports.

#include "assistants/BeamGenerator.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

constexpr int32_t kMetres = 3;
constexpr int32_t kMillimetres = 1;

class BeamGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetBeamwizInputs(); }
    TBeamwizInputs& In = BeamwizInputs();
    TSystem System;
};

TEST_F(BeamGeneratorTest, ValuesAtLoadGiveTheThreeSpanBeamWithCantilevers)
{
    GenerateStructure(In, kMetres, System);
    const float x[] = {0, 3, 5, 7, 9, 11, 13, 15, 18};
    ASSERT_EQ(System.Nodes.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(System.Nodes[i].Nr, static_cast<int32_t>(i + 1));
        EXPECT_FLOAT_EQ(System.Nodes[i].X, x[i]);
        EXPECT_EQ(System.Nodes[i].Y, 0.0f);
    }
    const int32_t groups[] = {1, 2, 2, 3, 3, 4, 4, 5};
    const int32_t sections[] = {2, 1, 1, 1, 1, 1, 1, 2};
    ASSERT_EQ(System.Bars.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        const TStab& bar = System.Bars[k];
        EXPECT_EQ(bar.Nr, static_cast<int32_t>(k + 1));
        EXPECT_EQ(bar.StartNode, bar.Nr);
        EXPECT_EQ(bar.EndNode, bar.Nr + 1);
        EXPECT_EQ(System.MemberGroups[k + 1], groups[k]);
        EXPECT_EQ(bar.Section, sections[k]);
        EXPECT_EQ(bar.StartHinge + bar.EndHinge, 0);
    }
    // Rollers at the start of each span, pinned at the end of the last.
    ASSERT_EQ(System.Supports.size(), 4u);
    const int32_t nodes[] = {2, 4, 6, 8};
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(System.Supports[s].Node, nodes[s]);
        EXPECT_EQ(System.Supports[s].FixY, 1);
        EXPECT_EQ(System.Supports[s].FixX, s == 3 ? 1 : 0);
        EXPECT_EQ(System.Supports[s].FixRot, 0);
    }
    EXPECT_TRUE(System.SectionList.empty());
    EXPECT_TRUE(System.LoadCases.empty());
}

TEST_F(BeamGeneratorTest, LengthsInMillimetresBecomeMetres)
{
    In.LeftCantileverLength = In.RightCantileverLength = 3000;
    In.EqualSpanLength = 4000;
    GenerateStructure(In, kMillimetres, System);
    EXPECT_DOUBLE_EQ(In.LengthFactor, 0.001);
    EXPECT_FLOAT_EQ(System.Nodes.back().X, 18.0f);
    // A unit outside 1..5 keeps the factor of the last generation.
    GenerateStructure(In, 9, System);
    EXPECT_DOUBLE_EQ(In.LengthFactor, 0.001);
}

TEST_F(BeamGeneratorTest, ShapesAtTheEdges)
{
    // One span without intermediate nodes and without cantilevers.
    In.SpanCount = 1;
    In.SpanDivisions = 0;
    In.LeftCantileverLength = In.RightCantileverLength = 0;
    GenerateStructure(In, kMetres, System);
    ASSERT_EQ(System.Nodes.size(), 2u);
    ASSERT_EQ(System.Bars.size(), 1u);
    EXPECT_EQ(System.MemberGroups[1], 2); // the span keeps group 2 without a left cantilever
    ASSERT_EQ(System.Supports.size(), 2u);
    EXPECT_EQ(System.Supports[0].Node, 1);
    EXPECT_EQ(System.Supports[0].FixX, 0);
    EXPECT_EQ(System.Supports[1].Node, 2);
    EXPECT_EQ(System.Supports[1].FixX, 1);

    // Unequal spans: each from its own length.
    ResetBeamwizInputs();
    In.EqualSpans = false;
    In.SpanCount = 2;
    In.SpanDivisions = 0;
    In.SpanLengths[1] = 2.5f;
    In.SpanLengths[2] = 6;
    In.LeftCantileverLength = 0;
    GenerateStructure(In, kMetres, System);
    ASSERT_EQ(System.Nodes.size(), 4u);
    EXPECT_FLOAT_EQ(System.Nodes[1].X, 2.5f);
    EXPECT_FLOAT_EQ(System.Nodes[2].X, 8.5f);
    EXPECT_FLOAT_EQ(System.Nodes[3].X, 11.5f);
}

TEST_F(BeamGeneratorTest, LargestBeam)
{
    In.SpanCount = 30;
    In.SpanDivisions = In.LeftCantileverDivisions = In.RightCantileverDivisions = 30;
    GenerateStructure(In, kMetres, System);
    EXPECT_EQ(System.Nodes.size(), 993u);
    EXPECT_EQ(System.Bars.size(), 992u);
    EXPECT_EQ(System.Supports.size(), 31u);
    EXPECT_EQ(System.MemberGroups[992], 32);
    // 3 + 30 x 4 + 3 m, within the single-precision sum of 992 steps.
    EXPECT_NEAR(System.Nodes.back().X, 126.0f, 5e-3f);
}

TEST_F(BeamGeneratorTest, SectionsOnlyWhenBothSlotsAreChosen)
{
    In.Sections[1].Id = "2|IPE|IPE 200";
    GenerateStructure(In, kMetres, System);
    EXPECT_TRUE(System.SectionList.empty());
    In.Sections[0].Id = "1|HEA|HEA 300";
    GenerateStructure(In, kMetres, System);
    ASSERT_EQ(System.SectionList.size(), 2u);
    EXPECT_EQ(System.SectionList[0]->Id, "1|HEA|HEA 300");
}

} // namespace
} // namespace veltrik
