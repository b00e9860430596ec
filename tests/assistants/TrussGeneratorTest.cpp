// The truss from its inputs: node places and numbers, bars with their sections and hinges, supports, the
// shapes and web patterns, and the inputs that make a bar of no length.

#include "assistants/TrussGenerator.h"

#include <gtest/gtest.h>

#include <utility>

#include "assistants/TAusgabeDC.h"
#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

constexpr int32_t kTrussMetres = 3;
constexpr int32_t kTrussMillimetres = 1;

struct TBarCase {
    int32_t Start, End, Section, Hinges;
};

class TrussGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetTrusswizInputs(); }
    void Generate(int32_t Unit = kTrussMetres) { GenerateStructure(In, Unit, System); }
    const TStab& Bar(int32_t Nr) const { return System.Bars.at(static_cast<size_t>(Nr - 1)); }
    const TKnoten& Node(int32_t Nr) const { return System.Nodes.at(static_cast<size_t>(Nr - 1)); }
    // Bars First, First + 1, ... against the table.
    void ExpectBars(int32_t First, std::initializer_list<TBarCase> Cases) const
    {
        int32_t nr = First;
        for (const TBarCase& c : Cases) {
            SCOPED_TRACE("bar " + std::to_string(nr));
            const TStab& b = Bar(nr++);
            EXPECT_EQ(b.StartNode, c.Start);
            EXPECT_EQ(b.EndNode, c.End);
            EXPECT_EQ(b.Section, c.Section);
            EXPECT_EQ(b.GetHingeCode(), c.Hinges);
        }
    }
    TTrusswizInputs& In = TrusswizInputs();
    TSystem System;
};

TEST_F(TrussGeneratorTest, DefaultsGiveTheTrapezoidWithFallingThenRisingDiagonals)
{
    Generate();
    ASSERT_EQ(System.Nodes.size(), 18u);
    ASSERT_EQ(System.Bars.size(), 33u);
    // Top chord 1 m at the ends rising by (2 - 1) / 4 per panel to 2 m at mid-span; panels of 10 / 8 m.
    const float top[] = {1, 1.25f, 1.5f, 1.75f, 2, 1.75f, 1.5f, 1.25f, 1};
    for (int32_t k = 0; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Node(k + 1).Nr, k + 1);
        EXPECT_FLOAT_EQ(Node(k + 1).X, 1.25f * k);
        EXPECT_FLOAT_EQ(Node(k + 1).Y, top[k]);
        EXPECT_FLOAT_EQ(Node(k + 10).X, 1.25f * k);
        EXPECT_EQ(Node(k + 10).Y, 0.0f);
    }
    for (int32_t k = 1; k <= 8; ++k) {
        const int32_t hinge = k == 1 ? 0 : 1;
        ExpectBars(k, {{k, k + 1, 1, hinge}});
        ExpectBars(8 + k, {{9 + k, 10 + k, 2, hinge}});
    }
    for (int32_t k = 0; k <= 8; ++k)
        ExpectBars(17 + k, {{10 + k, 1 + k, 4, 3}});
    ExpectBars(26, {{1, 11, 3, 3}, {2, 12, 3, 3}, {3, 13, 3, 3}, {4, 14, 3, 3}, {14, 6, 3, 3}, {15, 7, 3, 3},
                    {16, 8, 3, 3}, {17, 9, 3, 3}});
    // Pinned at both bottom corners; no groups, no sections, no loads.
    ASSERT_EQ(System.Supports.size(), 2u);
    EXPECT_EQ(System.Supports[0].Node, 10);
    EXPECT_EQ(System.Supports[1].Node, 18);
    for (const TLager& s : System.Supports)
        EXPECT_EQ(std::make_tuple(s.FixY, s.FixX, s.FixRot), std::make_tuple(1, 1, 0));
    for (int32_t b = 1; b <= 33; ++b)
        EXPECT_EQ(System.MemberGroups[static_cast<size_t>(b)], -1);
    EXPECT_TRUE(System.SectionList.empty());
    EXPECT_TRUE(System.LoadCases.empty());
    EXPECT_TRUE(System.Formulas.empty());
}

TEST_F(TrussGeneratorTest, SaddleTrussClosesOnTheTopChordsEnds)
{
    In.Shape = tsSaddle;
    In.PanelCount = 4;
    In.Length = 8;
    In.MiddleHeight = 2;
    Generate();
    ASSERT_EQ(System.Nodes.size(), 8u);
    const float top[] = {0, 1, 2, 1, 0};
    for (int32_t k = 0; k <= 4; ++k)
        EXPECT_FLOAT_EQ(Node(k + 1).Y, top[k]) << k;
    for (int32_t k = 1; k <= 3; ++k)
        EXPECT_FLOAT_EQ(Node(5 + k).X, 2.0f * k);
    // The eaves are joints: bar 1 hinged at its start, bar 4 at both ends.
    ExpectBars(1, {{1, 2, 1, 1}, {2, 3, 1, 1}, {3, 4, 1, 1}, {4, 5, 1, 3}});
    ExpectBars(5, {{1, 6, 2, 0}, {6, 7, 2, 1}, {7, 8, 2, 1}, {8, 5, 2, 1}});
    ExpectBars(9, {{6, 2, 4, 3}, {7, 3, 4, 3}, {8, 4, 4, 3}});
    ExpectBars(12, {{2, 7, 3, 3}, {7, 4, 3, 3}});
    EXPECT_EQ(System.Bars.size(), 13u);
    EXPECT_EQ(System.Supports[0].Node, 1);
    EXPECT_EQ(System.Supports[1].Node, 5);

    // A continuous top chord keeps its eaves hinged.
    In.TopChordContinuous = true;
    Generate();
    ExpectBars(1, {{1, 2, 1, 1}, {2, 3, 1, 0}, {3, 4, 1, 0}, {4, 5, 1, 3}});
}

TEST_F(TrussGeneratorTest, TrapezoidWithoutOuterHeightIsASaddleForThatRunOnly)
{
    // Less than a millimetre at the ends, typed in millimetres.
    In.Length = 10000;
    In.MiddleHeight = 2000;
    for (int round = 0; round < 3; ++round) {
        In.OuterHeight = round == 1 ? 0.999f : 0;
        Generate(kTrussMillimetres);
        EXPECT_EQ(In.Shape, tsTrapezoid);
        EXPECT_EQ(System.Nodes.size(), 16u) << round; // 9 top, 7 bottom
        EXPECT_EQ(Node(1).Y, 0.0f);
        EXPECT_EQ(System.Supports[0].Node, 1);
    }
    In.OuterHeight = 1;
    Generate(kTrussMillimetres);
    EXPECT_EQ(System.Nodes.size(), 18u);
    EXPECT_FLOAT_EQ(Node(1).Y, 0.001f);
    EXPECT_FLOAT_EQ(Node(5).Y, 2.0f);
    EXPECT_EQ(System.Supports[0].Node, 10);
}

TEST_F(TrussGeneratorTest, KTrussMeetsTheVerticalsHalfway)
{
    In.Shape = tsParallel;
    In.Pattern = tpK;
    In.PanelCount = 4;
    In.Length = 8;
    In.OuterHeight = 2;
    Generate();
    // N + 1 nodes and 2 N + 1 bars more than the plain truss.
    ASSERT_EQ(System.Nodes.size(), 15u);
    ASSERT_EQ(System.Bars.size(), 26u);
    for (int32_t k = 0; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(Node(11 + k).X, 2.0f * k);
        EXPECT_FLOAT_EQ(Node(11 + k).Y, 1.0f);
    }
    // Each vertical in two halves: bottom half hinged at the chord, top half at its end.
    ExpectBars(9, {{6, 11, 4, 1}, {11, 1, 4, 2}, {7, 12, 4, 1}, {12, 2, 4, 2}});
    // Panels 1 and 2 leave m(k - 1), panels 3 and 4 arrive at m(k); the top one first.
    ExpectBars(19, {{11, 2, 3, 3}, {11, 7, 3, 3}, {12, 3, 3, 3}, {12, 8, 3, 3}, {3, 14, 3, 3}, {8, 14, 3, 3},
                    {4, 15, 3, 3}, {9, 15, 3, 3}});

    // Rigid verticals and diagonals keep the hinges that hold the K together.
    In.VerticalsRigid = In.DiagonalsRigid = true;
    Generate();
    ExpectBars(9, {{6, 11, 4, 1}, {11, 1, 4, 0}});
    ExpectBars(19, {{11, 2, 3, 3}, {11, 7, 3, 0}});
}

TEST_F(TrussGeneratorTest, PatternsWithoutInnerVerticalsLeaveUnreachedChordNodesUnhinged)
{
    In.Shape = tsParallel;
    In.PanelCount = 4;
    In.WithVerticals = 0;
    In.Pattern = tpAlternateRising; // RbOvlr
    Generate();
    ASSERT_EQ(System.Nodes.size(), 10u);
    ASSERT_EQ(System.Bars.size(), 14u);
    ExpectBars(1, {{1, 2, 1, 0}, {2, 3, 1, 1}, {3, 4, 1, 0}, {4, 5, 1, 1}});
    ExpectBars(5, {{6, 7, 2, 0}, {7, 8, 2, 0}, {8, 9, 2, 1}, {9, 10, 2, 0}});
    ExpectBars(9, {{6, 1, 4, 3}, {10, 5, 4, 3}});
    ExpectBars(11, {{6, 2, 3, 3}, {2, 8, 3, 3}, {8, 4, 3, 3}, {4, 10, 3, 3}});

    In.Pattern = tpAlternateFalling; // RbOvlRl: the mirror image
    Generate();
    ExpectBars(1, {{1, 2, 1, 0}, {2, 3, 1, 0}, {3, 4, 1, 1}, {4, 5, 1, 0}});
    ExpectBars(5, {{6, 7, 2, 0}, {7, 8, 2, 1}, {8, 9, 2, 0}, {9, 10, 2, 1}});
    ExpectBars(11, {{1, 7, 3, 3}, {7, 3, 3, 3}, {3, 9, 3, 3}, {9, 5, 3, 3}});

    // With inner verticals the same patterns hinge every chord joint.
    In.WithVerticals = 1;
    Generate();
    EXPECT_EQ(System.Bars.size(), 17u);
    ExpectBars(1, {{1, 2, 1, 0}, {2, 3, 1, 1}, {3, 4, 1, 1}, {4, 5, 1, 1}});
}

TEST_F(TrussGeneratorTest, RisingThenFallingAndContinuousOptions)
{
    In.Shape = tsParallel;
    In.Pattern = tpRisingFalling; // RBl
    In.PanelCount = 4;
    In.TopChordContinuous = In.BottomChordContinuous = true;
    In.VerticalsRigid = In.DiagonalsRigid = true;
    Generate();
    for (const TStab& b : System.Bars)
        EXPECT_EQ(b.GetHingeCode(), 0) << b.Nr;
    ExpectBars(14, {{6, 2, 3, 0}, {7, 3, 3, 0}, {3, 9, 3, 0}, {4, 10, 3, 0}});
}

TEST_F(TrussGeneratorTest, MonoPitchRisesFromTheLeftSupport)
{
    In.Shape = tsMonoPitch;
    In.PanelCount = 4;
    In.Length = 8;
    In.MiddleHeight = 2;
    Generate();
    const float top[] = {0, 0.5f, 1, 1.5f, 2};
    for (int32_t k = 0; k <= 4; ++k)
        EXPECT_FLOAT_EQ(Node(k + 1).Y, top[k]) << k;
    ASSERT_EQ(System.Nodes.size(), 9u); // bottom nodes 6..9 at stations 1..4
    ExpectBars(5, {{1, 6, 2, 0}, {6, 7, 2, 1}, {7, 8, 2, 1}, {8, 9, 2, 1}});
    ExpectBars(9, {{6, 2, 4, 3}, {7, 3, 4, 3}, {8, 4, 4, 3}, {9, 5, 4, 3}});
    ExpectBars(13, {{2, 7, 3, 3}, {7, 4, 3, 3}, {8, 5, 3, 3}}); // panels 2..4, falling for k <= 2
    EXPECT_EQ(System.Bars.size(), 15u);
    EXPECT_EQ(System.Supports[0].Node, 1);
    EXPECT_EQ(System.Supports[1].Node, 9);
    // Without inner verticals only the right end keeps one.
    In.WithVerticals = 0;
    In.Pattern = tpAlternateRising;
    Generate();
    ExpectBars(9, {{9, 5, 4, 3}});
}

TEST_F(TrussGeneratorTest, OddPanelCountsStaySymmetricBelowTheMiddleHeight)
{
    for (uint8_t shape : {tsTrapezoid, tsSaddle}) {
        for (int32_t n : {3, 5, 7}) {
            SCOPED_TRACE(std::to_string(shape) + " N " + std::to_string(n));
            In.Shape = shape;
            In.PanelCount = n;
            Generate();
            const float h0 = shape == tsSaddle ? 0.0f : 1.0f;
            // The two middle stations at h0 + (hm - h0) (N - 1) / N, the middle panel level.
            const float middle = h0 + (2 - h0) * (n - 1) / static_cast<float>(n);
            EXPECT_FLOAT_EQ(Node(n / 2 + 1).Y, middle);
            EXPECT_FLOAT_EQ(Node(n / 2 + 2).Y, middle);
            for (int32_t k = 0; k <= n; ++k) {
                EXPECT_FLOAT_EQ(Node(k + 1).Y, Node(n + 1 - k).Y) << k;
                EXPECT_LE(Node(k + 1).Y, 2.0f);
            }
        }
    }
}

TEST_F(TrussGeneratorTest, OnePanelSaddleIsFlat)
{
    In.Shape = tsSaddle;
    In.PanelCount = 1;
    Generate();
    ASSERT_EQ(System.Nodes.size(), 2u);
    EXPECT_EQ(Node(1).Y, 0.0f);
    EXPECT_EQ(Node(2).Y, 0.0f);
    ExpectBars(1, {{1, 2, 1, 3}, {1, 2, 2, 0}});
    EXPECT_EQ(System.Bars.size(), 2u);
}

TEST_F(TrussGeneratorTest, NoPanelsKeepTheLastTruss)
{
    Generate();
    In.PanelCount = 0;
    In.Length = 20;
    Generate();
    EXPECT_EQ(System.Bars.size(), 33u);
    EXPECT_FLOAT_EQ(Node(9).X, 10.0f);
}

TEST_F(TrussGeneratorTest, SectionsOnlyWhenEverySlotIsChosen)
{
    for (size_t k = 1; k < 4; ++k)
        In.Sections[k].Id = std::to_string(k + 1) + "|IPE|IPE 300";
    Generate();
    EXPECT_TRUE(System.SectionList.empty());
    In.Sections[0].Id = "1|HEA|HEA 200";
    Generate();
    ASSERT_EQ(System.SectionList.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(System.SectionList[k], &In.Sections[k]);
}

TEST_F(TrussGeneratorTest, SupportKindsAndUnits)
{
    // A run that names no unit (the older entry) builds the values at load as metres, never a truss of
    // nothing that the wizard would then show divided by a zero factor.
    Generate(0);
    EXPECT_DOUBLE_EQ(In.LengthFactor, 1.0);
    EXPECT_FLOAT_EQ(Node(9).X, 10.0f);

    In.LeftSupportKind = 3;
    In.RightSupportKind = 0;
    // Typed in millimetres; a unit outside the table keeps the last factor.
    In.Length = 10000;
    In.OuterHeight = 1000;
    In.MiddleHeight = 2000;
    Generate(kTrussMillimetres);
    Generate(9);
    EXPECT_DOUBLE_EQ(In.LengthFactor, 0.001);
    EXPECT_FLOAT_EQ(Node(9).X, 10.0f);
    EXPECT_FLOAT_EQ(Node(5).Y, 2.0f);
    const TLager& left = System.Supports[0];
    const TLager& right = System.Supports[1];
    EXPECT_EQ(std::make_tuple(left.FixY, left.FixX, left.FixRot), std::make_tuple(1, 1, 1));
    EXPECT_EQ(std::make_tuple(right.FixY, right.FixX, right.FixRot), std::make_tuple(1, 0, 0));
}

TEST_F(TrussGeneratorTest, ZeroSpanOrHeightIsNamed)
{
    struct TCase {
        const char* Name;
        uint8_t Shape;
        float Length, Outer, Middle;
        TTrussInput Expected;
    };
    const TCase cases[] = {
        {"defaults", tsTrapezoid, 10, 1, 2, TTrussInput::None},
        {"no span", tsTrapezoid, 0, 1, 2, TTrussInput::Length},
        {"parallel without height", tsParallel, 10, 0, 2, TTrussInput::OuterHeight},
        {"parallel ignores the middle", tsParallel, 10, 1, 0, TTrussInput::None},
        {"trapezoid valley to nothing", tsTrapezoid, 10, 1, 0, TTrussInput::MiddleHeight},
        {"trapezoid as saddle, flat", tsTrapezoid, 10, 0, 0, TTrussInput::MiddleHeight},
        {"saddle flat", tsSaddle, 10, 1, 0, TTrussInput::MiddleHeight},
        {"mono-pitch flat", tsMonoPitch, 10, 1, 0, TTrussInput::MiddleHeight},
        {"saddle ignores the ends", tsSaddle, 10, 0, 2, TTrussInput::None},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        In.Shape = c.Shape;
        In.Length = c.Length;
        In.OuterHeight = c.Outer;
        In.MiddleHeight = c.Middle;
        EXPECT_EQ(ZeroLengthInput(In, kTrussMetres), c.Expected);
    }
    // The check builds a truss of its own: the wizard's model and inputs stay as they are.
    EXPECT_EQ(In.Shape, tsSaddle);
}

TEST_F(TrussGeneratorTest, PatternPicturesDrawTheirBarsInside61By15)
{
    struct TCase {
        uint8_t Pattern;
        bool Verticals;
        size_t Bars;
    };
    // Six panels: 6 + 6 chord bars, 7 verticals (2 without inner ones), 6 diagonals (12 and 14 halves in K).
    const TCase cases[] = {{tpRisingFalling, true, 25}, {tpFallingRising, true, 25}, {tpAlternateRising, true, 25},
                           {tpAlternateFalling, true, 25}, {tpK, true, 38}, {tpAlternateRising, false, 20},
                           {tpAlternateFalling, false, 20}};
    std::vector<std::string> drawn;
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Pattern));
        TRecordingCanvas canvas;
        TAusgabeDC device(1, 1, 1, 1, 1, 0);
        DrawTrussPattern(device, canvas, c.Pattern, c.Verticals, 61, 15);
        size_t lines = 0;
        for (const TCanvasCall& call : canvas.Calls) {
            if (call.Kind != TCanvasCall::TKind::LineTo && call.Kind != TCanvasCall::TKind::MoveTo)
                continue;
            lines += call.Kind == TCanvasCall::TKind::LineTo;
            EXPECT_GE(call.Args[0], 0);
            EXPECT_LE(call.Args[0], 60);
            EXPECT_GE(call.Args[1], 0);
            EXPECT_LE(call.Args[1], 14);
        }
        EXPECT_EQ(lines, c.Bars);
        drawn.push_back(canvas.Log());
    }
    // No two patterns look alike.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_NE(drawn[i], drawn[j]) << i << " " << j;

    // RBr's first diagonal falls from the top chord's left end to the bottom chord (device y grows down).
    TRecordingCanvas canvas;
    TAusgabeDC device(1, 1, 1, 1, 1, 0);
    DrawTrussPattern(device, canvas, tpFallingRising, true, 61, 15);
    std::vector<std::pair<int64_t, int64_t>> points;
    for (const TCanvasCall& call : canvas.Calls)
        if (call.Kind == TCanvasCall::TKind::LineTo || call.Kind == TCanvasCall::TKind::MoveTo)
            points.emplace_back(call.Args[0], call.Args[1]);
    // Bar 20 (the first diagonal) is the 20th move-and-line pair.
    const auto from = points[38], to = points[39];
    EXPECT_LT(from.first, to.first);
    EXPECT_LT(from.second, to.second);
}

} // namespace
} // namespace veltrik
