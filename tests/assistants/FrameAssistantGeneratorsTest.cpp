// The portal-frame, two-post frame and arch assistants' structures from their inputs: node places by
// hand, numbering, member groups, sections and supports.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "assistants/ArchGenerator.h"
#include "assistants/PortalGenerator.h"
#include "assistants/TwoPostGenerator.h"

namespace veltrik {
namespace {

enum : int32_t { kUnitMm = 1, kUnitCm = 2, kUnitM = 3, kUnitIn = 4, kUnitFt = 5 };
enum : int32_t { kUnitDegree = 1, kUnitRad = 2, kUnitGrad = 3 };

struct TXY {
    double X, Y;
};

void ExpectNodesAt(const TSystem& System, const std::vector<TXY>& Expected, double Tolerance = 1e-5)
{
    ASSERT_EQ(System.Nodes.size(), Expected.size());
    for (size_t i = 0; i < Expected.size(); ++i) {
        EXPECT_EQ(System.Nodes[i].Nr, static_cast<int32_t>(i + 1));
        EXPECT_NEAR(System.Nodes[i].X, Expected[i].X, Tolerance) << "node " << i + 1;
        EXPECT_NEAR(System.Nodes[i].Y, Expected[i].Y, Tolerance) << "node " << i + 1;
    }
}

struct TBarRow {
    int32_t Start, End, Section, Group;
};

void ExpectBars(const TSystem& System, const std::vector<TBarRow>& Expected)
{
    ASSERT_EQ(System.Bars.size(), Expected.size());
    for (size_t k = 0; k < Expected.size(); ++k) {
        const TStab& bar = System.Bars[k];
        EXPECT_EQ(bar.Nr, static_cast<int32_t>(k + 1));
        EXPECT_EQ(bar.StartNode, Expected[k].Start) << "bar " << k + 1;
        EXPECT_EQ(bar.EndNode, Expected[k].End) << "bar " << k + 1;
        EXPECT_EQ(bar.Section, Expected[k].Section) << "bar " << k + 1;
        EXPECT_EQ(System.MemberGroups[k + 1], Expected[k].Group) << "bar " << k + 1;
        EXPECT_EQ(bar.GetHingeCode(), 0);
    }
}

// Fixities (x, y, rotation) of a support.
void ExpectSupport(const TLager& Support, int32_t Node, int32_t FixX, int32_t FixY, int32_t FixRot)
{
    EXPECT_EQ(Support.Node, Node);
    EXPECT_EQ(Support.FixX, FixX) << "node " << Node;
    EXPECT_EQ(Support.FixY, FixY) << "node " << Node;
    EXPECT_EQ(Support.FixRot, FixRot) << "node " << Node;
}

// tan 12° = 0.2125566 (tables): the ridge of the 10 m portal lies 5 tan 12° = 1.062783 m above the eaves.
constexpr double kRidgeRise = 1.062783;

class PortalGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPitchwizInputs(); }
    TPitchwizInputs& In = PitchwizInputs();
    TSystem System;
};

TEST_F(PortalGeneratorTest, ValuesAtLoadGiveTheClampedPortal)
{
    GeneratePortalFrame(In, kUnitM, kUnitDegree, System);
    ExpectNodesAt(System, {{0, 0}, {0, 5}, {5, 5 + kRidgeRise}, {10, 5}, {10, 0}});
    ExpectBars(System, {{1, 2, 3, 1}, {2, 3, 1, 2}, {3, 4, 2, 3}, {4, 5, 4, 4}});
    ASSERT_EQ(System.Supports.size(), 2u);
    ExpectSupport(System.Supports[0], 1, 1, 1, 1);
    ExpectSupport(System.Supports[1], 5, 1, 1, 1);
    EXPECT_TRUE(System.SectionList.empty());
    EXPECT_TRUE(System.LoadCases.empty());
    EXPECT_TRUE(System.Formulas.empty());
    EXPECT_EQ(System.FirstZeroLengthBar(), 0);
}

TEST_F(PortalGeneratorTest, IntermediateNodesRunUpOverTheRidgeAndDown)
{
    In.LeftColumnNodes = In.LeftRafterNodes = In.RightRafterNodes = In.RightColumnNodes = 1;
    In.LeftFootHinged = In.RightFootHinged = true;
    GeneratePortalFrame(In, kUnitM, kUnitDegree, System);
    const double half = kRidgeRise / 2;
    ExpectNodesAt(System, {{0, 0}, {0, 2.5}, {0, 5}, {2.5, 5 + half}, {5, 5 + kRidgeRise}, {7.5, 5 + half},
                           {10, 5}, {10, 2.5}, {10, 0}});
    ExpectBars(System, {{1, 2, 3, 1}, {2, 3, 3, 1}, {3, 4, 1, 2}, {4, 5, 1, 2}, {5, 6, 2, 3}, {6, 7, 2, 3},
                        {7, 8, 4, 4}, {8, 9, 4, 4}});
    ASSERT_EQ(System.Supports.size(), 2u);
    ExpectSupport(System.Supports[0], 1, 1, 1, 0);
    ExpectSupport(System.Supports[1], 9, 1, 1, 0);
}

TEST_F(PortalGeneratorTest, ShorterRightColumnKeepsTheEavesLevel)
{
    In.RightColumnLength = 3;
    GeneratePortalFrame(In, kUnitM, kUnitDegree, System);
    ExpectNodesAt(System, {{0, 0}, {0, 5}, {5, 5 + kRidgeRise}, {10, 5}, {10, 2}});
}

// The same portal typed in each pair of units.
TEST_F(PortalGeneratorTest, EveryUnitGivesTheSamePortal)
{
    struct TCase {
        int32_t Length, Angle;
        float Width, Column, Pitch;
    };
    const TCase cases[] = {
        {kUnitMm, kUnitDegree, 10000, 5000, 12},
        {kUnitCm, kUnitRad, 1000, 500, static_cast<float>(12 * std::numbers::pi / 180)},
        {kUnitIn, kUnitGrad, 10 / 0.0254f, 5 / 0.0254f, static_cast<float>(12 / 0.9000009000009)},
        {kUnitFt, kUnitDegree, 10 / 0.3048f, 5 / 0.3048f, 12},
    };
    for (const TCase& c : cases) {
        ResetPitchwizInputs();
        In.FrameWidth = c.Width;
        In.LeftColumnLength = In.RightColumnLength = c.Column;
        In.RoofPitch = c.Pitch;
        GeneratePortalFrame(In, c.Length, c.Angle, System);
        SCOPED_TRACE(c.Length);
        ExpectNodesAt(System, {{0, 0}, {0, 5}, {5, 5 + kRidgeRise}, {10, 5}, {10, 0}}, 1e-4);
    }
}

TEST_F(PortalGeneratorTest, SectionsOnlyWhenAllFourAreChosenAndZeroWidthIsFound)
{
    for (size_t k = 0; k < 3; ++k)
        In.Sections[k].Id = std::to_string(k + 1) + "|IPE|IPE 300";
    GeneratePortalFrame(In, kUnitM, kUnitDegree, System);
    EXPECT_TRUE(System.SectionList.empty());
    In.Sections[3].Id = "4|HEA|HEA 200";
    GeneratePortalFrame(In, kUnitM, kUnitDegree, System);
    ASSERT_EQ(System.SectionList.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(System.SectionList[k], &In.Sections[k]);

    In.FrameWidth = 0;
    GeneratePortalFrame(In, kUnitM, kUnitDegree, System);
    EXPECT_EQ(System.FirstZeroLengthBar(), 2); // the left rafter
    ResetPitchwizInputs();
    In.LeftColumnLength = 0;
    GeneratePortalFrame(In, kUnitM, kUnitDegree, System);
    EXPECT_EQ(System.FirstZeroLengthBar(), 1);
}

class TwoPostGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPostwizInputs(); }
    TPostwizInputs& In = PostwizInputs();
    TSystem System;
};

TEST_F(TwoPostGeneratorTest, ValuesAtLoadGiveTheFrameOnTwoPinnedFeet)
{
    GenerateTwoPostFrame(In, kUnitM, System);
    ExpectNodesAt(System, {{0, 4}, {3, 4}, {5.5, 4}, {8, 4}, {11, 4}, {3, 0}, {8, 0}});
    ExpectBars(System, {{1, 2, 1, 1}, {2, 3, 1, 1}, {3, 4, 1, 1}, {4, 5, 1, 1}, {6, 2, 2, 2}, {7, 4, 2, 3}});
    ASSERT_EQ(System.Supports.size(), 2u);
    ExpectSupport(System.Supports[0], 6, 1, 1, 0);
    ExpectSupport(System.Supports[1], 7, 1, 1, 0);
    EXPECT_TRUE(System.SectionList.empty());
}

TEST_F(TwoPostGeneratorTest, ColumnsOfUnequalHeightOrNone)
{
    In.RightColumnHeight = 2;
    In.RightSupportKind = 3;
    In.LeftSupportKind = 0;
    GenerateTwoPostFrame(In, kUnitM, System);
    ExpectNodesAt(System, {{0, 4}, {3, 4}, {5.5, 4}, {8, 4}, {11, 4}, {3, 0}, {8, 2}});
    ExpectSupport(System.Supports[0], 6, 0, 1, 0);
    ExpectSupport(System.Supports[1], 7, 1, 1, 1);

    // No left column: its support sits on the beam where the column would meet it; no left cantilever:
    // the beam starts at the left column's top.
    ResetPostwizInputs();
    In.LeftColumnHeight = 0;
    In.LeftCantileverLength = 0;
    GenerateTwoPostFrame(In, kUnitM, System);
    ExpectNodesAt(System, {{0, 4}, {2.5, 4}, {5, 4}, {8, 4}, {5, 0}});
    ExpectBars(System, {{1, 2, 1, 1}, {2, 3, 1, 1}, {3, 4, 1, 1}, {5, 3, 2, 3}});
    ASSERT_EQ(System.Supports.size(), 2u);
    ExpectSupport(System.Supports[0], 1, 1, 1, 0);
    ExpectSupport(System.Supports[1], 5, 1, 1, 0);
}

TEST_F(TwoPostGeneratorTest, IntermediateNodesInEveryMember)
{
    In.LeftCantileverNodes = In.RightCantileverNodes = In.LeftColumnNodes = In.RightColumnNodes = 1;
    In.SpanNodes = 0;
    In.LeftCantileverLength = In.RightCantileverLength = 300;
    In.SpanLength = 500;
    In.LeftColumnHeight = In.RightColumnHeight = 400;
    GenerateTwoPostFrame(In, kUnitCm, System);
    ExpectNodesAt(System, {{0, 4}, {1.5, 4}, {3, 4}, {8, 4}, {9.5, 4}, {11, 4}, {3, 0}, {3, 2}, {8, 0}, {8, 2}});
    ExpectBars(System, {{1, 2, 1, 1}, {2, 3, 1, 1}, {3, 4, 1, 1}, {4, 5, 1, 1}, {5, 6, 1, 1}, {7, 8, 2, 2},
                        {8, 3, 2, 2}, {9, 10, 2, 3}, {10, 4, 2, 3}});
    ExpectSupport(System.Supports[0], 7, 1, 1, 0);
    ExpectSupport(System.Supports[1], 9, 1, 1, 0);
}

TEST_F(TwoPostGeneratorTest, SectionsOnlyWhenBothAreChosenAndZeroSpanIsFound)
{
    In.Sections[0].Id = "1|IPE|IPE 300";
    GenerateTwoPostFrame(In, kUnitM, System);
    EXPECT_TRUE(System.SectionList.empty());
    In.Sections[1].Id = "2|IPE|IPE 300";
    GenerateTwoPostFrame(In, kUnitM, System);
    EXPECT_EQ(System.SectionList.size(), 2u);

    In.SpanLength = 0;
    GenerateTwoPostFrame(In, kUnitM, System);
    EXPECT_EQ(System.FirstZeroLengthBar(), 2); // the span's first part
}

class ArchGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetArchwizInputs(); }
    TArchwizInputs& In = ArchwizInputs();
    TSystem System;
};

// cos and sin of 18°, 36°, 54°, 72° from the tables: 0.9510565 / 0.3090170, 0.8090170 / 0.5877853.
TEST_F(ArchGeneratorTest, ValuesAtLoadGiveAQuarterCircleOfFivePiecesWithoutSupports)
{
    GenerateArch(In, kUnitM, kUnitDegree, System);
    ExpectNodesAt(System, {{10, 0}, {9.510565, 3.090170}, {8.090170, 5.877853}, {5.877853, 8.090170},
                           {3.090170, 9.510565}, {0, 10}});
    ExpectBars(System, {{1, 2, 1, -1}, {2, 3, 1, -1}, {3, 4, 1, -1}, {4, 5, 1, -1}, {5, 6, 1, -1}});
    EXPECT_TRUE(System.Supports.empty());
    EXPECT_TRUE(System.SectionList.empty());
    In.Section.Id = "1|IPE|IPE 300";
    GenerateArch(In, kUnitM, kUnitDegree, System);
    ASSERT_EQ(System.SectionList.size(), 1u);
    EXPECT_EQ(System.SectionList[0], &In.Section);
}

TEST_F(ArchGeneratorTest, SweepsOfEveryKind)
{
    struct TCase {
        float Start, End;
        int32_t Pieces;
        std::vector<TXY> Nodes;
    };
    const TCase cases[] = {
        // Backwards: clockwise from the top.
        {90, 0, 2, {{0, 10}, {7.071068, 7.071068}, {10, 0}}},
        // A full turn: first and last node at one place, still two nodes.
        {0, 360, 4, {{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {10, 0}}},
        // An end typed past the limit: 400° sweeps 40° (cos 40° 0.7660444, sin 40° 0.6427876).
        {0, 400, 1, {{10, 0}, {7.660444, 6.427876}}},
    };
    for (const TCase& c : cases) {
        In.ArcStartAngle = c.Start;
        In.ArcEndAngle = c.End;
        In.ArcPieces = c.Pieces;
        GenerateArch(In, kUnitM, kUnitDegree, System);
        SCOPED_TRACE(c.End);
        ExpectNodesAt(System, c.Nodes);
        EXPECT_EQ(System.Bars.size(), static_cast<size_t>(c.Pieces));
    }
}

TEST_F(ArchGeneratorTest, UnitsCentreAndTheGrad)
{
    // 100 grad is 90.00009°, not 90°: the grad is 90 / 99.9999 degrees.
    In.ArcCentreX = 1000;
    In.ArcCentreY = -500;
    In.ArcRadius = 1000;
    In.ArcEndAngle = 100;
    In.ArcPieces = 1;
    GenerateArch(In, kUnitCm, kUnitGrad, System);
    EXPECT_DOUBLE_EQ(In.AngleFactor, 0.9000009000009);
    ASSERT_EQ(System.Nodes.size(), 2u);
    EXPECT_NEAR(System.Nodes[0].X, 20, 1e-5);
    EXPECT_NEAR(System.Nodes[0].Y, -5, 1e-5);
    // 10 m at 90.00009°: x = 10 + 10 cos = 10 - 10 · 0.00009 · π / 180.
    EXPECT_NEAR(System.Nodes[1].X, 10 - 10 * 0.00009 * std::numbers::pi / 180, 2e-6);
    EXPECT_NEAR(System.Nodes[1].Y, 5, 1e-5);
    // Half a turn in rad.
    ResetArchwizInputs();
    In.ArcEndAngle = static_cast<float>(std::numbers::pi);
    In.ArcPieces = 2;
    GenerateArch(In, kUnitM, kUnitRad, System);
    ExpectNodesAt(System, {{10, 0}, {0, 10}, {-10, 0}});
}

TEST_F(ArchGeneratorTest, PiecesFromNoneToTheNodeTable)
{
    In.ArcPieces = 0;
    GenerateArch(In, kUnitM, kUnitDegree, System);
    EXPECT_TRUE(System.Nodes.empty());
    EXPECT_TRUE(System.Bars.empty());
    In.ArcPieces = 20000;
    GenerateArch(In, kUnitM, kUnitDegree, System);
    EXPECT_EQ(System.Nodes.size(), 16000u);
    EXPECT_EQ(System.Bars.size(), 15999u);
    EXPECT_NEAR(System.Nodes.back().X, 0, 1e-5);
    EXPECT_NEAR(System.Nodes.back().Y, 10, 1e-5);
}

TEST_F(ArchGeneratorTest, ZeroRadiusOrSweepMakesBarsWithoutLength)
{
    In.ArcRadius = 0;
    GenerateArch(In, kUnitM, kUnitDegree, System);
    EXPECT_EQ(System.FirstZeroLengthBar(), 1);
    ResetArchwizInputs();
    In.ArcEndAngle = 0;
    GenerateArch(In, kUnitM, kUnitDegree, System);
    EXPECT_EQ(System.FirstZeroLengthBar(), 1);
}

} // namespace
} // namespace veltrik
