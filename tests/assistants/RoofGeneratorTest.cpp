// The collar-beam roof from its inputs: node places by hand, bar numbering, hinges, groups, sections,
// units, and the inputs that would build bars of no length.

#include "assistants/RoofGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace veltrik {
namespace {

constexpr int32_t kRoofMetres = 3;
constexpr int32_t kRoofDegrees = 1;

class RoofGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRoofwizInputs(); }
    TRoofwizInputs& In = RoofwizInputs();
    TSystem System;
};

TEST_F(RoofGeneratorTest, ValuesAtLoadGiveTheRoofWithOverhangs)
{
    GenerateStructure(In, kRoofMetres, kRoofDegrees, System);
    // Each rafter part rises 2.5 m over 2.5 / tan 35° = 3.57037 m; the overhangs run 0.8 m out and
    // 0.8 tan 35° = 0.56017 m down.
    const double run = 2.5 / std::tan(35 * std::numbers::pi / 180);
    const double drop = 0.8 * std::tan(35 * std::numbers::pi / 180);
    const double expected[7][2] = {{-0.8, -drop}, {0, 0},       {run, 2.5},          {2 * run, 5},
                                   {3 * run, 2.5}, {4 * run, 0}, {4 * run + 0.8, -drop}};
    ASSERT_EQ(System.Nodes.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(System.Nodes[i].Nr, static_cast<int32_t>(i + 1));
        EXPECT_NEAR(System.Nodes[i].X, expected[i][0], 1e-5) << i + 1;
        EXPECT_NEAR(System.Nodes[i].Y, expected[i][1], 1e-5) << i + 1;
    }
    EXPECT_NEAR(System.Nodes[3].X, 7.1407, 1e-4);
    EXPECT_NEAR(System.Nodes[5].X, 14.2815, 1e-4);
    // Bars 1 .. 6 along the rafters, the left rafter hinged to the ridge; bar 7 the collar, hinged at both ends.
    struct TBar {
        int32_t Start, End, Section, StartHinge, EndHinge;
    };
    const TBar bars[7] = {{1, 2, 1, 0, 0}, {2, 3, 1, 0, 0}, {3, 4, 1, 0, 1}, {4, 5, 2, 0, 0},
                          {5, 6, 2, 0, 0}, {6, 7, 2, 0, 0}, {3, 5, 3, 1, 1}};
    ASSERT_EQ(System.Bars.size(), 7u);
    for (size_t k = 0; k < 7; ++k) {
        const TStab& b = System.Bars[k];
        EXPECT_EQ(b.Nr, static_cast<int32_t>(k + 1));
        EXPECT_EQ(b.StartNode, bars[k].Start) << k + 1;
        EXPECT_EQ(b.EndNode, bars[k].End) << k + 1;
        EXPECT_EQ(b.Section, bars[k].Section) << k + 1;
        EXPECT_EQ(System.MemberGroups[k + 1], bars[k].Section) << k + 1;
        EXPECT_EQ(b.StartHinge, bars[k].StartHinge) << k + 1;
        EXPECT_EQ(b.EndHinge, bars[k].EndHinge) << k + 1;
    }
    ASSERT_EQ(System.Supports.size(), 2u);
    EXPECT_EQ(System.Supports[0].Node, 2);
    EXPECT_EQ(System.Supports[1].Node, 6);
    for (const TLager& s : System.Supports)
        EXPECT_EQ(s.FixX + s.FixY + s.FixRot, 2); // pinned
    EXPECT_TRUE(System.SectionList.empty());
}

TEST_F(RoofGeneratorTest, IntermediateNodesWithoutOverhangs)
{
    In.LeftDivisions = In.RightDivisions = In.CollarDivisions = 1;
    In.KL = In.KR = 0;
    GenerateStructure(In, kRoofMetres, kRoofDegrees, System);
    ASSERT_EQ(System.Nodes.size(), 10u);
    ASSERT_EQ(System.Bars.size(), 10u);
    EXPECT_FLOAT_EQ(System.Nodes[4].Y, 5.0f); // the ridge is node 5
    EXPECT_EQ(System.Bars[3].EndNode, 5);
    EXPECT_EQ(System.Bars[3].EndHinge, 1);
    // Node 10 in the middle of the collar, between the collar nodes 3 and 7.
    EXPECT_NEAR(System.Nodes[9].X, (System.Nodes[2].X + System.Nodes[6].X) / 2, 1e-5);
    EXPECT_FLOAT_EQ(System.Nodes[9].Y, 2.5f);
    const TStab& first = System.Bars[8];
    const TStab& second = System.Bars[9];
    EXPECT_EQ(first.Nr, 9);
    EXPECT_EQ(first.StartNode, 3);
    EXPECT_EQ(first.EndNode, 10);
    EXPECT_EQ(first.GetHingeCode(), 1);
    EXPECT_EQ(second.Nr, 10);
    EXPECT_EQ(second.StartNode, 10);
    EXPECT_EQ(second.EndNode, 7);
    EXPECT_EQ(second.GetHingeCode(), 2);
    EXPECT_EQ(System.Supports[0].Node, 1);
    EXPECT_EQ(System.Supports[1].Node, 9);
}

TEST_F(RoofGeneratorTest, PitchesHeightsAndUnits)
{
    // Upright rafters: no horizontal step anywhere.
    In.PitchLeft = In.PitchRight = 90;
    GenerateStructure(In, kRoofMetres, kRoofDegrees, System);
    for (const TKnoten& k : System.Nodes)
        EXPECT_NEAR(k.X, k.Nr == 1 ? -0.8 : k.Nr == 7 ? 0.8 : 0.0, 1e-6) << k.Nr;

    // A lower right foot below the collar: the right foot stands above the left one.
    ResetRoofwizInputs();
    In.HuR = 1.0f;
    In.KL = In.KR = 0;
    GenerateStructure(In, kRoofMetres, kRoofDegrees, System);
    EXPECT_NEAR(System.Nodes[4].Y, 1.5, 1e-6);

    // Grad is 90 / 99.9999 degrees; millimetres and radians.
    ResetRoofwizInputs();
    In.PitchLeft = In.PitchRight = 50;
    GenerateStructure(In, kRoofMetres, 3, System);
    EXPECT_DOUBLE_EQ(In.AngleFactor, 0.9000009000009);
    EXPECT_NEAR(System.Nodes[2].X, 2.5 / std::tan(45.000045 * std::numbers::pi / 180), 1e-5);
    In.PitchLeft = In.PitchRight = static_cast<float>(std::numbers::pi / 4);
    In.Ho = In.HuL = In.HuR = 2500;
    In.KL = In.KR = 800;
    GenerateStructure(In, 1, 2, System);
    EXPECT_NEAR(System.Nodes[3].X, 5.0, 1e-5); // 2.5 + 2.5 at 45°
    EXPECT_NEAR(System.Nodes[3].Y, 5.0, 1e-5);
    EXPECT_NEAR(System.Nodes[0].Y, -0.8, 1e-5);
}

TEST_F(RoofGeneratorTest, SectionsOnlyWhenAllThreeChosen)
{
    In.Sections[0].Id = "1|IPE|IPE 300";
    In.Sections[1].Id = "2|IPE|IPE 300";
    GenerateStructure(In, kRoofMetres, kRoofDegrees, System);
    EXPECT_TRUE(System.SectionList.empty());
    In.Sections[2].Id = "3|IPE|IPE 200";
    GenerateStructure(In, kRoofMetres, kRoofDegrees, System);
    ASSERT_EQ(System.SectionList.size(), 3u);
    EXPECT_EQ(System.SectionList[2], &In.Sections[2]);
}

TEST_F(RoofGeneratorTest, AHeightOrCollarOfNoLengthIsFound)
{
    GenerateStructure(In, kRoofMetres, kRoofDegrees, System);
    EXPECT_EQ(FirstRoofInputFault(In), TRoofInputFault::None);
    struct TCase {
        float Ho, HuL, HuR, PitchLeft, PitchRight;
        TRoofInputFault Fault;
    };
    const TCase cases[] = {
        {0, 2.5f, 2.5f, 35, 35, TRoofInputFault::Ho},          {2.5f, 0, 0, 35, 35, TRoofInputFault::HuL},
        {2.5f, 2.5f, 0.0004f, 35, 35, TRoofInputFault::HuR},   {2.5f, 2.5f, -1, 35, 35, TRoofInputFault::HuR},
        {2.5f, 2.5f, 2.5f, 90, 90, TRoofInputFault::Collar},   {2.5f, 2.5f, 2.5f, 90, 35, TRoofInputFault::None},
    };
    for (const TCase& c : cases) {
        TRoofwizInputs in = In;
        in.Ho = c.Ho;
        in.HuL = c.HuL;
        in.HuR = c.HuR;
        in.PitchLeft = c.PitchLeft;
        in.PitchRight = c.PitchRight;
        EXPECT_EQ(FirstRoofInputFault(in), c.Fault) << c.Ho << " " << c.HuL << " " << c.HuR << " " << c.PitchLeft;
    }
}

} // namespace
} // namespace veltrik
