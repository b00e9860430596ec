#include "climate/TContour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Real48.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TableEditing.h"
#include "model/Tlastenklasse.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

class TContourFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetStructureModel(); }
    void TearDown() override { ResetStructureModel(); }

    static int32_t Node(double x, double y, double z = 0, bool support = false)
    {
        const int32_t n = AddModelNode(x, y, z);
        if (support)
            for (int i = 0; i < 6; ++i)
                NodeTable[n]->Support[i] = SupportRestrained;
        return n;
    }
    // A frame bar: end 1 the lower node number, as the editor makes them; second selection flag set.
    static int32_t Bar(int32_t a, int32_t b, bool frame = true)
    {
        auto* bar = new TBarRecord();
        bar->StartNode = std::min(a, b);
        bar->EndNode = std::max(a, b);
        bar->Selected[1] = frame ? 1 : 0;
        BarTable[++BarCount] = bar;
        return BarCount;
    }
    // Duopitch portal: feet 1 and 5, eaves at 8 m, ridge at 10 m, span 12 m, in the X-Y plane or,
    // with alongZ, in a plane parallel to Z-Y at X = 5.
    static void Portal(bool alongZ = false)
    {
        const auto p = [alongZ](double u, double y, bool support = false) {
            return alongZ ? Node(5, y, u, support) : Node(u, y, 0, support);
        };
        p(0, 0, true);
        p(0, 8);
        p(6, 10);
        p(12, 8);
        p(12, 0, true);
        for (int i = 1; i <= 4; ++i)
            Bar(i, i + 1);
    }
    static void ExpectSegment(const TContour& c, int i, double x1, double y1, double x2, double y2, size_t bars)
    {
        SCOPED_TRACE(i);
        const BarreContour& s = c.Segment(i);
        EXPECT_NEAR(s.X1, x1, 1e-9);
        EXPECT_NEAR(s.Y1, y1, 1e-9);
        EXPECT_NEAR(s.X2, x2, 1e-9);
        EXPECT_NEAR(s.Y2, y2, 1e-9);
        EXPECT_EQ(s.Bars.size(), bars);
    }
};

TEST(TContourDirection, AnglesClockwiseFromRight)
{
    struct Case {
        double u2, v2, angle;
    } cases[] = {
        {0, -1, TContour::kHalfPi},
        {0, 1, TContour::kThreeHalfPi},
        {0.005, 0, TContour::kThreeHalfPi},
        {1, -1, M_PI / 4},
        {-1, -1, TContour::kPi - M_PI / 4},
        {-1, 1, TContour::kPi + M_PI / 4},
        {1, 1, TContour::kTwoPi - M_PI / 4},
        {1, 0, TContour::kTwoPi},
        {-1, 0, TContour::kPi},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TContour::DirectionAngle(0, 0, c.u2, c.v2), c.angle, 1e-12) << c.u2 << "," << c.v2;
}

TEST_F(TContourFixture, PortalFrameInEitherPlane)
{
    for (bool alongZ : {false, true}) {
        SCOPED_TRACE(alongZ);
        ResetStructureModel();
        Portal(alongZ);
        TContour c;
        ASSERT_TRUE(c.CalculContour(true));
        EXPECT_NEAR(c.GetPlaneAngle(), alongZ ? TContour::kHalfPi : 0.0, 1e-15);
        EXPECT_EQ(c.GetStartNode(), 1);
        EXPECT_EQ(c.GetEndNode(), 5);
        ASSERT_EQ(c.BarCount(), 4);
        ASSERT_EQ(c.SegmentCount(), 4);
        ExpectSegment(c, 0, 0, 0, 0, 8, 1);
        ExpectSegment(c, 1, 0, 8, 6, 10, 1);
        ExpectSegment(c, 2, 6, 10, 12, 8, 1);
        ExpectSegment(c, 3, 12, 8, 12, 0, 1);
        EXPECT_NEAR(c.Width(), 12, 1e-12);
        EXPECT_NEAR(c.Height(), 10, 1e-12);
        EXPECT_EQ(c.EndNodeCount(), 2);
        EXPECT_TRUE(c.IsDuopitchSlope(1));
        EXPECT_TRUE(c.IsDuopitchSlope(2));
        int32_t from = 0, to = 0;
        c.GetBarEndNodes(3, from, to);
        EXPECT_EQ(from, 4);
        EXPECT_EQ(to, 5);
        c.GetBarEndNodes(4, from, to);
        EXPECT_EQ(from, -1);
        EXPECT_EQ(c.GetBarNumber(4), -1);
        EXPECT_EQ(c.GetEndNodeCandidate(-1), -1);
    }
}

TEST_F(TContourFixture, SegmentsJoinCollinearBars)
{
    // Left column in two bars; right rafter bent by 0.05 rad at its middle.
    Node(0, 0, 0, true); // 1
    Node(0, 4);          // 2
    Node(0, 8);          // 3
    Node(6, 8);          // 4
    const double bend = 0.05;
    Node(6 + 3 * std::cos(bend), 8 - 3 * std::sin(bend));      // 5
    Node(12, 0, 0, true);                                      // 6: right column foot
    Node(12, 8 - 3 * std::sin(bend) - 3 * std::sin(2 * bend)); // 7
    Bar(1, 2);
    Bar(2, 3);
    Bar(3, 4);
    Bar(4, 5);
    Bar(5, 7);
    Bar(7, 6);
    TContour c;
    ASSERT_TRUE(c.CalculContour(true));
    EXPECT_EQ(c.BarCount(), 6);
    ASSERT_EQ(c.SegmentCount(), 5);
    EXPECT_EQ(c.Segment(0).Bars, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(c.Segment(2).Bars, (std::vector<int32_t>{4}));
    EXPECT_EQ(c.Segment(3).Bars, (std::vector<int32_t>{5}));
}

TEST_F(TContourFixture, FramesThatCannotBeWalked)
{
    TRecordingMessageUi ui;
    TContour c;
    EXPECT_FALSE(c.CalculContour(true)); // nothing selected
    Node(0, 0, 0, true);
    Node(0, 8);
    Node(5, 0, 0, true);
    Node(5, 8);
    Bar(1, 2);
    Bar(3, 4);
    EXPECT_FALSE(c.CalculContour(true)); // only columns
    Bar(2, 4);
    ASSERT_TRUE(c.CalculContour(true));
    const int32_t off = Node(5, 8, 1); // out of the plane
    const int32_t out = Bar(4, off);
    EXPECT_FALSE(c.CalculContour(true));
    BarTable[out]->Selected[1] = 0;
    ASSERT_TRUE(c.CalculContour(true));
    Node(20, 0);
    Node(21, 0);
    Bar(6, 7); // a loose bar
    EXPECT_FALSE(c.CalculContour(true));
    EXPECT_TRUE(ui.Shown.empty());
}

TEST_F(TContourFixture, CantileverIsWalkedOutAndBack)
{
    // The left column leans out, so that its foot, not the cantilever's tip, is the leftmost end.
    Node(-4, 0, 0, true); // 1
    Node(0, 8);           // 2
    Node(12, 8);          // 3
    Node(12, 0, 0, true); // 4
    Node(-3, 8);          // 5: cantilever tip
    Bar(1, 2);
    Bar(2, 5);
    Bar(2, 3);
    Bar(3, 4);
    TContour c;
    ASSERT_TRUE(c.CalculContour(true));
    ASSERT_EQ(c.BarCount(), 5);
    EXPECT_EQ(c.GetBarNumber(0), 1);
    EXPECT_EQ(c.GetBarNumber(1), 2);
    EXPECT_EQ(c.GetBarNumber(2), 2);
    EXPECT_EQ(c.GetBarNumber(3), 3);
    int32_t from = 0, to = 0;
    c.GetBarEndNodes(2, from, to);
    EXPECT_EQ(from, 5);
    EXPECT_EQ(to, 2);
    // Out along the cantilever (right to left), then back and over the beam in one straight run.
    ASSERT_EQ(c.SegmentCount(), 4);
    ExpectSegment(c, 1, 4, 8, 1, 8, 1);
    ExpectSegment(c, 2, 1, 8, 16, 8, 2);
    EXPECT_EQ(c.Segment(2).Bars, (std::vector<int32_t>{2, 3}));
}

TEST_F(TContourFixture, SingleBarAndPickedFeet)
{
    Node(4, 2);
    Node(1, 1);
    Bar(1, 2);
    TContour c;
    ASSERT_TRUE(c.CalculContour(true));
    EXPECT_EQ(c.GetStartNode(), 2);
    ASSERT_EQ(c.SegmentCount(), 1);
    ExpectSegment(c, 0, 0, 0, 3, 1, 1);

    ResetStructureModel();
    Portal();
    TContour current;
    ASSERT_TRUE(current.CalculContour(true));
    // The user moves the right foot to the eaves node 4; the left foot stays.
    TContour trial;
    trial.AssignBars(current);
    trial.SetStartNode(current.GetStartNode());
    trial.SetEndNode(4);
    trial.SetUserEndNodes(true);
    ASSERT_TRUE(trial.CalculContour(true));
    EXPECT_EQ(trial.GetStartNode(), 1);
    EXPECT_EQ(trial.BarCount(), 3);
    // An end node left of the start node is refused; the current contour stays as it is.
    TContour wrong;
    wrong.SetStartNode(4);
    wrong.SetEndNode(2);
    wrong.SetUserEndNodes(true);
    EXPECT_FALSE(wrong.CalculContour(true));
}

TEST_F(TContourFixture, WalkThatNeverArrivesStopsAtTheLimit)
{
    TRecordingMessageUi ui;
    Portal();
    const int32_t elsewhere = Node(30, 0);
    TContour c;
    c.SetStartNode(1);
    c.SetEndNode(elsewhere);
    c.SetUserEndNodes(true);
    EXPECT_FALSE(c.CalculContour(true));
    EXPECT_TRUE(ui.TextWasShown("Veltrik a rencontré un problème pour chercher le contour"));
}

TEST_F(TContourFixture, ZonesClippedMirroredAndWritten)
{
    TContour empty;
    EXPECT_FALSE(empty.Mirror());
    EXPECT_EQ(empty.Width(), -2e99);
    EXPECT_EQ(empty.Height(), -2e99);

    Portal();
    TContour c;
    ASSERT_TRUE(c.CalculContour(true));
    // Zones on the 8 m left column: 2 + 6 >= ... a 5 m-long piece is needed for the clipping case.
    c.AddZone(0, true, 2, 3, 1, 1, 5);
    EXPECT_EQ(c.Segment(0).Zones.size(), 1u);
    c.AddZone(0, true, 5, 3, 1, 1, 5);  // adds up to the length: nothing
    c.AddZone(0, true, -1, 9, 1, 1, 5); // clipped to 0 and 8: nothing
    c.AddZone(7, true, 0, 0, 1, 1, 5);  // no such segment
    c.AddZone(0, true, -1, 1, 1, 1, 5);
    ASSERT_EQ(c.Segment(0).Zones.size(), 2u);
    EXPECT_EQ(c.Segment(0).Zones[1].StartOffset, 0.0);
    EXPECT_EQ(c.Segment(0).Zones[1].EndOffset, 1.0);
    c.AddZone(1, true, 0.5, 1, 2, 3, 6);
    const TContour before = c;
    ASSERT_TRUE(c.Mirror());
    ExpectSegment(c, 0, 0, 0, 0, 8, 1); // the right column, now first
    EXPECT_EQ(c.Segment(0).Bars, std::vector<int32_t>{4});
    ASSERT_EQ(c.Segment(2).Zones.size(), 1u); // the left rafter, now third
    EXPECT_EQ(c.Segment(2).Zones[0].StartOffset, 1.0);
    EXPECT_EQ(c.Segment(2).Zones[0].StartValue, 3.0);
    ASSERT_TRUE(c.Mirror());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.Segment(i), before.Segment(i));
}

TEST_F(TContourFixture, GenerateBarLoadsWritesLocalLineLoads)
{
    Portal();
    TContour c;
    ASSERT_TRUE(c.CalculContour(true));
    // Left column: pressure 4.933 kN/m over the whole height; right column: suction −0.519 kN/m;
    // left rafter: a zone from 1 m to 2 m before the ridge; a zone that ends at 0 writes nothing.
    c.AddZone(0, true, 0, 0, 4.933, 4.933, 5);
    c.AddZone(3, true, 0, 0, -0.519, -0.519, 5);
    c.AddZone(1, true, 1, 2, -7.01, -7.01, 6);
    c.AddZone(2, true, 0, 0, 0.0, -1.0, 6);
    c.GenerateBarLoads();
    const auto value = [](const TBarLoadItem* it, int k) {
        const Real48 v[] = {it->Value1, it->Value2, it->Value3, it->Value4, it->Value5};
        return Real48ToDouble(v[k - 1]);
    };
    const TBarLoadItem* left = BarTable[1]->LoadChain[4];
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Kind, 'W');
    EXPECT_EQ(left->Next, nullptr); // sin 0 = 0: no 'V' item
    EXPECT_NEAR(value(left, 3), 4.933, 1e-10);
    EXPECT_NEAR(value(left, 4), 4.933, 1e-10);
    EXPECT_EQ(value(left, 1), 0.0);
    const TBarLoadItem* right = BarTable[4]->LoadChain[4];
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->Kind, 'W');
    EXPECT_NEAR(value(right, 3), -0.519, 1e-10);
    // The rafter from node 2 to node 3 runs with the walk: offsets as given, σ = +1.
    const TBarLoadItem* rafter = BarTable[2]->LoadChain[5];
    ASSERT_NE(rafter, nullptr);
    EXPECT_EQ(rafter->Kind, 'W');
    EXPECT_NEAR(value(rafter, 1), 1.0, 1e-10);
    EXPECT_NEAR(value(rafter, 2), 2.0, 1e-10);
    EXPECT_NEAR(value(rafter, 3), -7.01, 1e-10);
    EXPECT_EQ(BarTable[3]->LoadChain[5], nullptr);
    // Every other chain stays empty; each item has its load-descent entry.
    for (int g = 1; g <= LoadGroupChainCount; ++g)
        if (g != 5 && g != 6) {
            for (int b = 1; b <= 4; ++b)
                EXPECT_EQ(BarTable[b]->LoadChain[g - 1], nullptr);
        }
    const TLastendaling* entry = AnalyseModel->LoadDescent().BarEntry(1, 5, 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Count(), 1);
}

TEST_F(TContourFixture, MultispanRoofs)
{
    // Two duopitch spans: wall, rise, fall, rise, fall, wall.
    Node(0, 0, 0, true);  // 1
    Node(0, 6);           // 2
    Node(5, 8);           // 3
    Node(10, 6);          // 4
    Node(15, 8);          // 5
    Node(20, 6);          // 6
    Node(20, 0, 0, true); // 7
    for (int i = 1; i <= 6; ++i)
        Bar(i, i + 1);
    TContour c;
    ASSERT_TRUE(c.CalculContour(true));
    ASSERT_EQ(c.SegmentCount(), 6);
    EXPECT_TRUE(c.IsMultispanSlope(3));
    EXPECT_TRUE(c.IsDuopitchSlope(3));
    // The leeward face of the second span: 0.8, and 0.6 beyond the first span (EN 1991-1-4 7.2.7).
    double a = -0.5, b = -0.4;
    EXPECT_TRUE(c.ApplyMultispanFactor(4, a, b));
    EXPECT_NEAR(a, -0.3, 1e-12);
    EXPECT_NEAR(b, -0.24, 1e-12);
    a = -0.5;
    b = -0.4;
    EXPECT_FALSE(c.ApplyMultispanFactor(1, a, b));
    EXPECT_EQ(a, -0.5);

    ResetStructureModel();
    Portal();
    TContour single;
    ASSERT_TRUE(single.CalculContour(true));
    EXPECT_FALSE(single.IsMultispanSlope(1));
    // A valley: falling then rising.
    TContour valley;
    valley.AddBar(1, 0, 8, 6, 6);
    valley.AddBar(2, 6, 6, 12, 8);
    valley.BuildSegments();
    EXPECT_FALSE(valley.IsDuopitchSlope(1));
}

} // namespace
} // namespace veltrik
