// Making, splitting, reversing and deleting nodes and bars, and the numbers that follow.

#include "EditingFixtures.h"

#include <algorithm>
#include <vector>

#include "analysis/ResultsState.h"
#include "base/UnitTable.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/TFixedSectionRecord.h"
#include "model/CraneRunwayPaths.h"
#include "model/BarSplitting.h"
#include "model/SelectionCounts.h"
#include "model/TableRemoval.h"

namespace veltrik::test {
namespace {

class TableEditingTest : public EditingFixture {};

TEST_F(TableEditingTest, TemplateBarAskedBackwardsIsStoredForwardsWithItsEndsSwapped)
{
    for (int i = 0; i < 5; ++i)
        AddModelNode(i, 0, 0);
    const int32_t t = NewBar(3, 5);
    TBarRecord& tb = *BarTable[t];
    tb.BendingReleaseY[0] = 0;
    tb.BendingReleaseZ[1] = 250;
    tb.TorsionRelease[0] = 7;
    tb.TaperStart = 400;
    tb.TaperEnd = 200;
    tb.Tapered = 1;
    tb.StartConnection = 11;
    tb.EndConnection = 22;
    tb.Mirrored = 0;
    tb.RotationAngle = 0.3;
    tb.AxialRelease[0] = 5;
    AddBarLoad(t, 1, BarItem('p', 1, -1, 0, -10, 0, 1));

    // Nodes 5 and 3 give the same bar 3->5 that the template holds: remove the template's pair first.
    int32_t other = 0;
    ASSERT_FALSE(AddBar(5, 3, t, other, false));
    EXPECT_EQ(other, t);
    BarTable[t]->EndNode = 4; // the template now runs 3->4
    int32_t nb = 0;
    ASSERT_TRUE(AddBar(5, 3, t, nb, false));
    const TBarRecord& b = *BarTable[nb];
    EXPECT_EQ(b.StartNode, 3);
    EXPECT_EQ(b.EndNode, 5);
    EXPECT_EQ(b.BendingReleaseY[1], 0);
    EXPECT_EQ(b.BendingReleaseY[0], RigidEndSpring);
    EXPECT_EQ(b.BendingReleaseZ[0], 250);
    EXPECT_EQ(b.TorsionRelease[1], 7);
    EXPECT_EQ(b.TaperStart, 200);
    EXPECT_EQ(b.TaperEnd, 400);
    EXPECT_EQ(b.StartConnection, 22u);
    EXPECT_EQ(b.EndConnection, 11u);
    EXPECT_EQ(b.Mirrored, 1);
    EXPECT_DOUBLE_EQ(b.RotationAngle, -0.3);
    EXPECT_EQ(b.AxialRelease[0], 5); // axial and shear springs as they are
    EXPECT_EQ(b.LoadChain[0], nullptr);
    EXPECT_EQ(b.MemberNumber, tb.MemberNumber);
}

TEST_F(TableEditingTest, CoincidentOrExistingBarIsNotMade)
{
    AddModelNode(0, 0, 0);
    AddModelNode(1e-10, 0, 0);
    AddModelNode(2, 0, 0);
    int32_t nb = 77;
    EXPECT_FALSE(AddBar(1, 2, 0, nb, false));
    EXPECT_EQ(nb, 77);
    EXPECT_EQ(BarCount, 0);
    ASSERT_TRUE(AddBar(3, 1, 0, nb, true));
    EXPECT_EQ(nb, 1);
    int32_t again = 0;
    EXPECT_FALSE(AddBar(1, 3, 0, again, false));
    EXPECT_EQ(again, 1);
    EXPECT_EQ(BarCount, 1);
    // Discarding the results sees the count without the new bar, which owns no result block yet.
    ASSERT_EQ(Window.Discards.size(), 1u);
    EXPECT_EQ(Window.Discards[0], (std::pair<int, int32_t>{0, 0}));
}

// A bar drawn along existing bars lies over none of them: every stretch of the line is carried by one bar
// (the lengths add up to the length covered), and a drawn bar crossing a bar leaves it alone.
TEST_F(TableEditingTest, ADrawnBarAlongExistingBarsIsCutAtTheirEnds)
{
    struct Case {
        const char* name;
        std::vector<TVector3> nodes;
        std::vector<std::pair<int32_t, int32_t>> existing;
        std::pair<int32_t, int32_t> drawn;
        bool changed;
        int32_t bars;
        double covered; // m: the total length the bars should have
    };
    const Case cases[] = {
        // Along bar 1-2 and on to 3: only 2-3 is new.
        {"along and beyond", {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}}, {{1, 2}}, {1, 3}, true, 2, 5.0},
        // Inside bar 1-2 from 3 to 4: bar 1-2 is split at both, the drawn stretch is the middle piece.
        {"inside a bar", {{0, 0, 0}, {6, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{1, 2}}, {3, 4}, true, 3, 6.0},
        // Over two bars in a row, 1-2 and 2-3, from 1 to 3: nothing new.
        {"over a row", {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}}, {{1, 2}, {2, 3}}, {1, 3}, true, 2, 5.0},
        // From 3 (inside bar 1-2) to 4 beyond its end 2: 1-2 is split at 3, then 3-2 is shared, 2-4 new.
        {"half over", {{0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {7, 0, 0}}, {{1, 2}}, {3, 4}, true, 3, 7.0},
        // Crossing bar 1-2 at its middle: no overlap, both stay as they are.
        {"crossing", {{0, 0, 0}, {4, 0, 0}, {2, -2, 0}, {2, 2, 0}}, {{1, 2}}, {3, 4}, false, 2, 8.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        for (const TVector3& p : c.nodes)
            AddModelNode(p.x, p.y, p.z);
        for (const auto& [a, b] : c.existing)
            NewBar(a, b);
        NewBar(c.drawn.first, c.drawn.second);
        EXPECT_EQ(ResolveNewBarOverlaps(c.drawn.first, c.drawn.second), c.changed);
        EXPECT_EQ(BarCount, c.bars);
        double total = 0;
        for (int32_t b = 1; b <= BarCount; ++b)
            total += Distance3D(NodePoint(BarTable[b]->StartNode), NodePoint(BarTable[b]->EndNode));
        EXPECT_NEAR(total, c.covered, 1e-9);
        for (int32_t b = 1; b <= BarCount; ++b)
            for (int32_t o = b + 1; o <= BarCount; ++o)
                EXPECT_FALSE(BarTable[b]->StartNode == BarTable[o]->StartNode &&
                             BarTable[b]->EndNode == BarTable[o]->EndNode)
                    << b << " and " << o;
    }
}

// A new bar with its results discarded leaves the crane-runway paths alone: it changes no bar they run on.
TEST_F(TableEditingTest, ANewBarKeepsTheCraneRunwayPaths)
{
    AddModelNode(0, 0, 0);
    AddModelNode(5, 0, 0);
    AddModelNode(5, 3, 0);
    NewBar(1, 2);
    CraneRunwayPaths.assign(3, {});
    TKraanbaanPad path;
    path.EntryNodes = {1};
    path.Bars = {1};
    CraneRunwayPaths[2] = {path};
    int32_t nb = 0;
    ASSERT_TRUE(AddBar(2, 3, 0, nb, true));
    DiscardResults(0, BarCount - 1); // what the main window does with the request
    ASSERT_EQ(CraneRunwayPaths.size(), 3u);
    ASSERT_EQ(CraneRunwayPaths[2].size(), 1u);
    EXPECT_EQ(CraneRunwayPaths[2][0], path);
    ClearCraneRunwayPaths();
}

TEST_F(TableEditingTest, NewBarsTakeTheDefaultsAndTheNextMemberNumber)
{
    AddModelNode(0, 0, 0);
    AddModelNode(0, 3, 0);
    MemberGroupCounter() = 6;
    const int32_t b = NewBar(1, 2);
    const TBarRecord& r = *BarTable[b];
    EXPECT_EQ(r.MemberNumber, 7);
    EXPECT_EQ(MemberGroupCounter(), 7);
    EXPECT_EQ(r.RebarState, 255);
    EXPECT_EQ(r.InsertionPoint, 5);
    EXPECT_EQ(r.BucklingLengthY, -1.0);
    EXPECT_EQ(r.LateralLengthNegative, -1.0);
    EXPECT_EQ(r.LateralFactorKw, 1.0);
    EXPECT_EQ(r.BendingReleaseZ[1], RigidEndSpring);
    EXPECT_EQ(r.ShearReleaseY[0], RigidEndSpring);
    EXPECT_EQ(r.Visible, 1);
}

TEST_F(TableEditingTest, MirroringFollowsTheDirectionRule)
{
    struct Case {
        const char* name;
        TVector3 lowerNode, higherNode;
        bool mirrored;
    };
    const Case cases[] = {
        {"vertical drawn downwards", {0, 3, 0}, {0, 0, 0}, true},
        {"vertical drawn upwards", {0, 0, 0}, {0, 3, 0}, false},
        {"along -Z in plan", {0, 0, 0}, {0, 0, -4}, true},
        {"along +Z in plan", {0, 0, 0}, {0, 0, 4}, false},
        {"along +X", {0, 0, 0}, {4, 1, 0}, false},
        {"along -X", {0, 0, 0}, {-4, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        AddModelNode(c.lowerNode);
        AddModelNode(c.higherNode);
        const int32_t b = NewBar(1, 2);
        EXPECT_EQ(BarTable[b]->Mirrored, c.mirrored ? 1 : 0);
        BarTable[b]->Mirrored = 7;
        EXPECT_EQ(ResetBarProperties(b), c.mirrored);
    }
}

// The design settings a change of the structure's kind resets: each of the six, set alone, makes the bar's
// settings its own; the reset takes them back to a new bar's and leaves the section, taper, rotation,
// eccentricity and member as the engineer made them.
TEST_F(TableEditingTest, ResettingTheDesignSettingsKeepsTheSectionAndTheGeometry)
{
    struct TCase {
        const char* Name;
        double TBarData::*Field;
        double Value;
    };
    const TCase cases[] = {
        {"buckling length y", &TBarData::BucklingLengthY, 3.2},
        {"buckling length z", &TBarData::BucklingLengthZ, -0.7},
        {"lateral length, top flange", &TBarData::LateralLengthPositive, 1.5},
        {"lateral length, bottom flange", &TBarData::LateralLengthNegative, 0.0},
        {"lateral factor k", &TBarData::LateralFactorK, 0.8},
        {"lateral factor kw", &TBarData::LateralFactorKw, 0.5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        AddModelNode(0, 0, 0);
        AddModelNode(4, 3, 0);
        const int32_t b = NewBar(1, 2);
        TBarRecord& bar = *BarTable[b];
        EXPECT_FALSE(BarHasOwnDesignSettings(b));
        byteimage::PutShortString(bar.Section.Bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength,
                                  "IPE 300");
        bar.Tapered = 1;
        bar.TaperStart = 300;
        bar.TaperEnd = 500;
        bar.RotationAngle = 0.5;
        bar.EccentricityY = 40;
        bar.MemberNumber = 7;
        bar.*c.Field = c.Value;
        const TBarRecord made = bar;
        EXPECT_TRUE(BarHasOwnDesignSettings(b));
        ResetAllBarDesignSettings();
        EXPECT_FALSE(BarHasOwnDesignSettings(b));
        EXPECT_EQ(bar.*c.Field,
                  c.Field == &TBarData::LateralFactorK || c.Field == &TBarData::LateralFactorKw ? 1.0 : -1.0);
        EXPECT_EQ(bar.Section.Bytes, made.Section.Bytes);
        EXPECT_EQ(bar.Tapered, 1);
        EXPECT_EQ(bar.TaperStart, 300);
        EXPECT_EQ(bar.TaperEnd, 500);
        EXPECT_EQ(bar.RotationAngle, 0.5);
        EXPECT_EQ(bar.EccentricityY, 40);
        EXPECT_EQ(bar.MemberNumber, 7);
        EXPECT_EQ(bar.Mirrored, made.Mirrored);
    }
}

TEST_F(TableEditingTest, FindOrAddNodeTakesTheLastNodeWithinTheLengthResolution)
{
    UnitTable[1].Factor = 1.0; // m
    UnitTable[1].Decimals = 3;
    EXPECT_DOUBLE_EQ(QuantityResolution(10001), 0.001);
    UnitTable[1].Factor = 0.001; // mm
    UnitTable[1].Decimals = 0;
    EXPECT_DOUBLE_EQ(QuantityResolution(10001), 0.001);
    UnitTable[1].Factor = 1.0;
    UnitTable[1].Decimals = 2;
    EXPECT_DOUBLE_EQ(QuantityResolution(10001), 0.01);

    AddModelNode(1, 1, 1);
    AddModelNode(1.004, 1, 1);
    AddModelNode(5, 1, 1);
    EXPECT_EQ(FindOrAddNode({1.002, 1, 1}, 0), 2);
    NodeTable[3]->Support[1] = SupportRestrained;
    AppendToChain(NodeTable[3]->LoadChain[0], NodeItem('p', 1, 2, 3));
    NodeTable[3]->Selected[0] = 1;
    const int32_t n = FindOrAddNode({9, 1, 1}, 3);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(NodeTable[n]->X, 9);
    EXPECT_EQ(NodeTable[n]->Support[1], SupportRestrained); // supports of the template carry over
    EXPECT_EQ(NodeTable[n]->LoadChain[0], nullptr);         // its loads do not
    EXPECT_EQ(NodeTable[n]->Selected[0], 0);
    UnitTable[1] = TUnitEntry{};
    EXPECT_DOUBLE_EQ(QuantityResolution(10001), 0.001); // no unit table: the fall-back
}

TEST_F(TableEditingTest, NewNodesAreProjectedIntoTheViews)
{
    const int32_t n = AddModelNode(2, 3, 9);
    EXPECT_EQ(NodeTable[n]->ViewPlane[0][0], 2);
    EXPECT_EQ(NodeTable[n]->ViewPlane[1][1], 3);
    EXPECT_EQ(NodeTable[n]->ScreenPoint[2][0], 300);
    EXPECT_EQ(NodeTable[n]->ScreenPoint[2][1], 200);
}

TEST_F(TableEditingTest, SplitAtANewNodeKeepsTheOuterEndsAndMakesTheSplitRigid)
{
    AddModelNode(0, 0, 0);
    AddModelNode(8, 0, 0);
    const int32_t b = NewBar(1, 2);
    TBarRecord& r = *BarTable[b];
    r.BendingReleaseY[0] = 0;
    r.BendingReleaseZ[0] = 0;
    r.BendingReleaseY[1] = 100;
    r.BendingReleaseZ[1] = 200;
    r.TorsionRelease[0] = 3;
    r.TorsionRelease[1] = 4;
    r.AxialRelease[1] = 50;
    r.ShearReleaseY[0] = 60;
    r.StartConnection = 5;
    r.EndConnection = 6;
    r.TieRod = 1;
    r.Tapered = 1;
    r.TaperStart = 400;
    r.TaperEnd = 200;
    r.BucklingLengthY = 4.5;
    const int32_t n = AddModelNode(2, 0, 0);
    SplitBarAtNode(b, n, true);
    ASSERT_EQ(BarCount, 2);
    // Piece 1 runs 1->3, piece 2 is stored 2->3 (lower number first).
    const TBarRecord& p1 = *BarTable[1];
    const TBarRecord& p2 = *BarTable[2];
    EXPECT_EQ(p1.StartNode, 1);
    EXPECT_EQ(p1.EndNode, 3);
    EXPECT_EQ(p2.StartNode, 2);
    EXPECT_EQ(p2.EndNode, 3);
    EXPECT_EQ(p1.BendingReleaseY[0], 0);
    EXPECT_EQ(p1.BendingReleaseZ[0], 0);
    EXPECT_EQ(p1.TorsionRelease[0], 3);
    EXPECT_EQ(p1.StartConnection, 5u);
    EXPECT_EQ(p1.BendingReleaseY[1], RigidEndSpring);
    EXPECT_EQ(p1.BendingReleaseZ[1], RigidEndSpring);
    EXPECT_EQ(p1.EndConnection, 0u);
    EXPECT_EQ(p2.BendingReleaseY[0], 100);
    EXPECT_EQ(p2.BendingReleaseZ[0], 200);
    EXPECT_EQ(p2.StartConnection, 6u);
    EXPECT_EQ(p2.BendingReleaseY[1], RigidEndSpring);
    EXPECT_EQ(p2.EndConnection, 0u);
    // All six releases follow the bar's ends, also on the piece stored the other way round; the split is
    // a continuous joint in torsion, axially and in shear too.
    EXPECT_EQ(p1.ShearReleaseY[0], 60);
    EXPECT_EQ(p2.TorsionRelease[0], 4);
    EXPECT_EQ(p2.AxialRelease[0], 50);
    for (const TBarRecord* p : {&p1, &p2}) {
        EXPECT_EQ(p->TorsionRelease[1], RigidEndSpring);
        EXPECT_EQ(p->AxialRelease[1], RigidEndSpring);
        EXPECT_EQ(p->ShearReleaseY[1], RigidEndSpring);
    }
    EXPECT_EQ(p1.TieRod, 0);
    EXPECT_EQ(p1.BucklingLengthY, -1.0);
    // Heights: 400 at x = 0, 200 at x = 8, so 350 at the split at x = 2.
    EXPECT_DOUBLE_EQ(p1.TaperStart, 400);
    EXPECT_DOUBLE_EQ(p1.TaperEnd, 350);
    EXPECT_DOUBLE_EQ(p2.TaperStart, 200);
    EXPECT_DOUBLE_EQ(p2.TaperEnd, 350);
}

TEST_F(TableEditingTest, PointLoadAtTheSplitNodeLandsOnceAtTheEndOfTheFirstPiece)
{
    AddModelNode(0, 0, 0);
    AddModelNode(6, 0, 0);
    const int32_t b = NewBar(1, 2);
    AddBarLoad(b, 1, BarItem('p', 3, 0.5, 0, -20, 0, 1));
    SplitBarAtNode(b, AddModelNode(3, 0, 0), false);
    ASSERT_EQ(BarCount, 2);
    const auto first = BarLoads(1, 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_DOUBLE_EQ(LoadValue(first[0], 1), 3.0);
    EXPECT_EQ(LoadValue(first[0], 2), -1.0);
    EXPECT_DOUBLE_EQ(LoadValue(first[0], 4), -20.0);
    EXPECT_TRUE(BarLoads(2, 1).empty());
    ExpectLoadDescentWithItems();
}

TEST_F(TableEditingTest, ReverseBarSwapsEndsAndTurnsItsLoads)
{
    AddModelNode(0, 0, 0);
    AddModelNode(6, 0, 0);
    const int32_t b = NewBar(1, 2);
    BarTable[b]->BendingReleaseY[0] = 0;
    BarTable[b]->TaperStart = 1;
    BarTable[b]->RotationAngle = 0.2;
    AddBarLoad(b, 1, BarItem('P', 2, -1, 3, 4, 5, 1));
    AddBarLoad(b, 1, BarItem('m', 2, -1, 3, 4, 5, 2));
    AddBarLoad(b, 2, BarItem('U', 1, 2, 3, 4, 5, 3));
    AddBarLoad(b, 2, BarItem('Y', 1, 2, 3, 4, 5, 4));
    AddBarLoad(b, 2, BarItem('t', 0, 0, 30, 0, 0, 5));
    const uint8_t mirrored = BarTable[b]->Mirrored;
    ReverseBar(b);
    const TBarRecord& r = *BarTable[b];
    EXPECT_EQ(r.StartNode, 2);
    EXPECT_EQ(r.EndNode, 1);
    EXPECT_EQ(r.BendingReleaseY[1], 0);
    EXPECT_EQ(r.TaperEnd, 1);
    EXPECT_DOUBLE_EQ(r.RotationAngle, -0.2);
    EXPECT_NE(r.Mirrored, mirrored);
    const auto g1 = BarLoads(b, 1);
    EXPECT_DOUBLE_EQ(LoadValue(g1[0], 1), 4);
    EXPECT_DOUBLE_EQ(LoadValue(g1[0], 3), -3);
    EXPECT_DOUBLE_EQ(LoadValue(g1[0], 4), -4);
    EXPECT_DOUBLE_EQ(LoadValue(g1[0], 5), 5);
    EXPECT_DOUBLE_EQ(LoadValue(g1[1], 1), 4);
    EXPECT_DOUBLE_EQ(LoadValue(g1[1], 3), 3);
    EXPECT_DOUBLE_EQ(LoadValue(g1[1], 4), 4);
    const auto g2 = BarLoads(b, 2);
    EXPECT_DOUBLE_EQ(LoadValue(g2[0], 1), 2);
    EXPECT_DOUBLE_EQ(LoadValue(g2[0], 2), 1);
    EXPECT_DOUBLE_EQ(LoadValue(g2[0], 3), -4);
    EXPECT_DOUBLE_EQ(LoadValue(g2[0], 4), -3);
    EXPECT_DOUBLE_EQ(LoadValue(g2[1], 3), 4);
    EXPECT_DOUBLE_EQ(LoadValue(g2[1], 4), 3);
    EXPECT_DOUBLE_EQ(LoadValue(g2[1], 5), 5);
    EXPECT_DOUBLE_EQ(LoadValue(g2[2], 3), 30); // a whole-bar load keeps its value
}

TEST_F(TableEditingTest, DeletingALoneBarRemovesItsNodesAndRenumbersEverything)
{
    // Nodes 1..6; bar 1 = 2-3 alone, bars 2 and 3 = 1-4 and 4-5, bar 4 = 5-6.
    for (int i = 0; i < 6; ++i)
        AddModelNode(i, i % 2, 0);
    NewBar(2, 3);
    NewBar(1, 4);
    NewBar(4, 5);
    NewBar(5, 6);
    AddBarLoad(1, 1, BarItem('p', 0.5, -1, 0, 1, 0, 10));
    AddBarLoad(3, 1, BarItem('p', 0.5, -1, 0, 1, 0, 30));
    AddBarLoad(4, 2, BarItem('Y', 0, 0, -2, -2, 0, 40));
    AppendToChain(NodeTable[5]->LoadChain[0], NodeItem('p', 1, 0, 0));
    Tlastenklasse& store = AnalyseModel->LoadDescent();
    store.SyncNodes(-1, -1, -1);
    auto entry = std::make_unique<TLastendaling>();
    entry->SetCount(2);
    store.SetNodeEntry(5, 1, 1, std::move(entry));
    auto* d = new TDiafragma();
    for (int32_t n : {1, 4, 5, 6})
        d->AddNode(n);
    d->AddBar(2);
    d->AddBar(4);
    AnalyseModel->Diaphragms().AddDiaphragm(d);
    Window.Paths[3].push_back({{4, 5}, {3, 4}});
    Window.Paths[3].push_back({{2}, {1}});

    DeleteBar(1);
    ASSERT_EQ(NodeCount, 4);
    ASSERT_EQ(BarCount, 3);
    EXPECT_EQ(BarTable[1]->StartNode, 1);
    EXPECT_EQ(BarTable[1]->EndNode, 2);
    EXPECT_EQ(BarTable[2]->StartNode, 2);
    EXPECT_EQ(BarTable[2]->EndNode, 3);
    EXPECT_EQ(BarTable[3]->EndNode, 4);
    EXPECT_EQ(NodeTable[3]->X, 4);
    EXPECT_EQ(d->Nodes(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(d->Bars(), (std::vector<int32_t>{1, 3}));
    ASSERT_EQ(Window.Paths[3].size(), 1u); // the path of the deleted bar went with its loads
    EXPECT_EQ(Window.Paths[3][0].Bars, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Window.Paths[3][0].Nodes, (std::vector<int32_t>{2, 3}));
    ExpectLoadDescentWithItems();
    ASSERT_NE(store.NodeEntry(3, 1, 1), nullptr); // node 5 is node 3 now, its entry with it
    EXPECT_EQ(store.NodeEntry(3, 1, 1)->Count(), 2);
    EXPECT_EQ(ChainLength(NodeTable[3]->LoadChain[0]), 1);
}

TEST_F(TableEditingTest, DeleteSelectedBarsClearsTheSelectionAndRefreshes)
{
    for (int i = 0; i < 4; ++i)
        AddModelNode(i, 0, 0);
    NewBar(1, 2);
    NewBar(2, 3);
    NewBar(3, 4);
    BarTable[1]->Selected[0] = BarTable[3]->Selected[0] = 1;
    NodeTable[2]->Selected[0] = 1;
    SelectedBarCounts[0] = 2;
    SelectedNodeCounts[0] = 1;
    DeleteSelectedBars();
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(NodeCount, 2);
    EXPECT_EQ(NodeTable[1]->X, 1);
    EXPECT_EQ(SelectedBarCounts[0], 0);
    EXPECT_EQ(NodeTable[1]->Selected[0], 0);
    ASSERT_FALSE(Window.Discards.empty());
    EXPECT_EQ(Window.Discards.front(), (std::pair<int, int32_t>{-1, -1}));
    EXPECT_EQ(Window.Redraws, std::vector<int>{0});
}

TEST_F(TableEditingTest, SplitRemovesTheRunwayPathsOfTheBarAndLowersLaterBars)
{
    for (int i = 0; i < 3; ++i)
        AddModelNode(4.0 * i, 0, 0);
    NewBar(1, 2);
    NewBar(2, 3);
    LoadGroupKinds[5] = 9;
    Window.Paths[5].push_back({{1}, {1}});
    Window.Paths[5].push_back({{1, 2}, {1, 2}});
    Window.Paths[5].push_back({{2}, {2}});
    SplitBarAtNode(1, AddModelNode(2, 0, 0), false);
    ASSERT_EQ(Window.Paths[5].size(), 1u);
    EXPECT_EQ(Window.Paths[5][0].Bars, std::vector<int32_t>{1}); // bar 2 became bar 1
}

// The split of an import's pass: the first piece takes the bar's number, the second comes last, and the
// bars after it keep their numbers, their loads with their load descent, their runway paths and their
// places in a diaphragm; the split bar's loads, diaphragm and design lengths go to its pieces.
TEST_F(TableEditingTest, SplitKeepingTheNumberMovesNoOtherBar)
{
    for (int i = 0; i < 4; ++i)
        AddModelNode(4.0 * i, 0, 0);
    NewBar(1, 2);
    NewBar(2, 3);
    NewBar(3, 4);
    BarTable[1]->BucklingLengthY = 4.5;       // a length given
    BarTable[1]->LateralLengthPositive = -0.7; // a factor on the member
    BarTable[1]->LengthBasis = 1 << 2;
    BarTable[1]->LateralFactorK = 0.8;
    AddBarLoad(1, 1, BarItem('q', 0, 0, -5, -5, 0, 10));
    AddBarLoad(3, 2, BarItem('Y', 0, 0, -2, -2, 0, 30));
    const TBarRecord* second = BarTable[2];
    const TBarRecord* third = BarTable[3];
    auto* d = new TDiafragma();
    d->AddBar(1);
    d->AddBar(3);
    AnalyseModel->Diaphragms().AddDiaphragm(d);
    LoadGroupKinds[5] = 9;
    Window.Paths[5].push_back({{3}, {3}});

    ASSERT_TRUE(SplitBarAtNodeKeepingNumber(1, AddModelNode(1, 0, 0)));
    ASSERT_EQ(BarCount, 4);
    EXPECT_EQ(BarTable[2], second);
    EXPECT_EQ(BarTable[3], third);
    EXPECT_EQ(BarTable[1]->StartNode, 1);
    EXPECT_EQ(BarTable[1]->EndNode, 5);
    EXPECT_EQ(BarTable[4]->StartNode, 2);
    EXPECT_EQ(BarTable[4]->EndNode, 5);
    EXPECT_EQ(BarLoads(1, 1).size(), 1u);
    EXPECT_EQ(BarLoads(4, 1).size(), 1u);
    EXPECT_EQ(BarLoads(3, 2).size(), 1u);
    ExpectLoadDescentWithItems();
    std::vector<int32_t> bars = d->Bars();
    std::sort(bars.begin(), bars.end());
    EXPECT_EQ(bars, (std::vector<int32_t>{1, 3, 4}));
    ASSERT_EQ(Window.Paths[5].size(), 1u);
    EXPECT_EQ(Window.Paths[5][0].Bars, std::vector<int32_t>{3});
    for (const int32_t piece : {1, 4}) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(BarTable[piece]->BucklingLengthY, 4.5);
        EXPECT_EQ(BarTable[piece]->BucklingLengthZ, -1.0);
        EXPECT_EQ(BarTable[piece]->LateralLengthPositive, -0.7);
        EXPECT_EQ(BarTable[piece]->LengthBasis, 1 << 2);
        EXPECT_EQ(BarTable[piece]->LateralFactorK, 0.8);
    }
}

TEST_F(TableEditingTest, CountFreeFreedomsCountsRestraintsAndSprings)
{
    AddModelNode(0, 0, 0);
    AddModelNode(1, 0, 0);
    NodeTable[1]->Support[0] = SupportRestrained;
    NodeTable[1]->Support[1] = 5000;
    NodeTable[1]->Support[2] = 0.0005;
    EXPECT_EQ(CountFreeFreedoms(), 10);
}

TEST_F(TableEditingTest, TheFullTableRefusesOnceWithMessage145)
{
    for (int32_t i = 0; i < MaxNodes; ++i)
        ASSERT_NE(AddModelNode(i, 0, 0), 0);
    EXPECT_EQ(AddModelNode(-1, 0, 0), 0);
    EXPECT_TRUE(Messages.WasShown(MsgTableFull));
    EXPECT_EQ(NodeCount, MaxNodes);
}

} // namespace
} // namespace veltrik::test
