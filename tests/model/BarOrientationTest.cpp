#include "model/BarOrientation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/BarGeometry.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

// A bar through the editing routine; its number, or 0 when none was made or found.
int32_t MakeBar(int32_t a, int32_t b, int32_t templateBar = 0)
{
    int32_t bar = 0;
    AddBar(a, b, templateBar, bar, false);
    return bar;
}

constexpr double kTol = 1e-12;

class BarOrientation : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeModelTables();
        MemberGroupCounter() = 0;
    }
    void TearDown() override { FreeModelTables(); }
};

void ExpectPoint(const TVector3& p, double x, double y, double z, double tol = 1e-12)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

TEST_F(BarOrientation, OrientationPointOfVerticalAndHorizontalBars)
{
    const double a = 0.3;
    // Vertical bar, start above the end: offset (-cos a, 0, -sin a); the result is the unit vector at
    // right angles to the bar in the plane of the bar and the offset point: the offset itself here.
    ExpectPoint(ComputeOrientationPoint({0, 5, 0}, {0, 0, 0}, a), -std::cos(a), 5, -std::sin(a));
    ExpectPoint(ComputeOrientationPoint({0, 0, 0}, {0, 5, 0}, a), -std::cos(a), 0, std::sin(a));
    // Horizontal bar along +x with angle 0: the local y axis points up (global +y).
    ExpectPoint(ComputeOrientationPoint({0, 0, 0}, {4, 0, 0}, 0.0), 0, 1, 0);
    // Turned a quarter about its axis: local y along -z? The offset is Ry(d)·Rz(e)·(0, cos a, sin a) with
    // d = -atan2(0, 4) = 0 and e = 0: (0, 0, 1).
    ExpectPoint(ComputeOrientationPoint({0, 0, 0}, {4, 0, 0}, GeoHalfPi), 0, 0, 1, 1e-9);
    // A bar along +z: d = -pi/2 by the rule for |dx| <= 1e-10; Ry(-pi/2)·(0, 1, 0) = (0, 1, 0).
    ExpectPoint(ComputeOrientationPoint({0, 0, 0}, {0, 0, 3}, 0.0), 0, 1, 0);
    double x, y, z;
    ComputeOrientationPointXYZ(0, 0, 0, 4, 0, 0, 0.0, x, y, z);
    EXPECT_NEAR(y, 1.0, kTol);
}

TEST_F(BarOrientation, OrientationPointOfAnInclinedBarIsAUnitNormalInTheVerticalPlane)
{
    // Bar from (0,0,0) to (3,4,0): 5 long. With angle 0 the local y lies in the vertical plane of the bar,
    // at right angles to it, pointing up: (-4/5, 3/5, 0).
    ExpectPoint(ComputeOrientationPoint({0, 0, 0}, {3, 4, 0}, 0.0), -0.8, 0.6, 0, 1e-12);
}

TEST_F(BarOrientation, RotationOrders)
{
    // RotateVector turns about x first: (0,1,0) about x by pi/2 is (0,0,1), then about z by pi/2 stays.
    ExpectPoint(RotateVector({0, 1, 0}, M_PI / 2, 0, M_PI / 2), 0, 0, 1);
    // RotateVectorGuarded turns about z first: (0,1,0) about z by pi/2 is (-1,0,0), about x nothing.
    ExpectPoint(RotateVectorGuarded({0, 1, 0}, true, M_PI / 2, 0, M_PI / 2), -1, 0, 0);
    ExpectPoint(PlaneNormalPoint({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0, 0, -1);
}

TEST_F(BarOrientation, TransformOfABarAlongX)
{
    AddModelNode(0, 0, 0);
    AddModelNode(2, 0, 0);
    AddModelNode(2, 3, 0);
    ASSERT_EQ(MakeBar(1, 2), 1);
    const TMatrix4 m = BarTransform(1, {0, 0, 0});
    const double expected[4][4] = {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {0, 0, 0, 1}};
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_NEAR(m(i, j), expected[i - 1][j - 1], kTol) << i << "," << j;
    // The record form of the same bar gives the same matrix; the origin lands in the last column.
    const TMatrix4 r = BarRecordTransform(*BarTable[1], {1, 2, 3});
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(r(i, j), expected[i - 1][j - 1], kTol);
    EXPECT_EQ(r(1, 4), 1.0);
    EXPECT_EQ(r(3, 4), 3.0);
    // A vertical bar: the local x (first column) maps onto global +y.
    ASSERT_EQ(MakeBar(2, 3), 2);
    const TMatrix4 v = BarTransform(2, {0, 0, 0});
    EXPECT_NEAR(v(2, 1), 1.0, 1e-12);
    EXPECT_TRUE(IsVerticalBar(2));
    EXPECT_FALSE(IsVerticalBar(1));
    EXPECT_FALSE(IsVerticalBar(0));
    EXPECT_FALSE(IsVerticalBar(3));
}

// The rotation that turns a bar's local z axis onto a given direction. A bar along +x has local z up at
// angle 0 and along +z at a quarter turn (its matrix above); a sloping bar takes back every angle whose
// orientation point the model computes; a vertical bar reads x and z and turns by its direction and mirror.
TEST_F(BarOrientation, RollFromADirection)
{
    AddModelNode(0, 0, 0);
    AddModelNode(2, 0, 0);
    AddModelNode(5, 2, 1);
    AddModelNode(5, 6, 1);
    ASSERT_EQ(MakeBar(1, 2), 1);
    const struct {
        TVector3 Direction;
        double Angle;
    } alongX[] = {{{0, 1, 0}, 0}, {{0, 0, 1}, GeoHalfPi}, {{0, 0, -1}, -GeoHalfPi}, {{0, -1, 0}, M_PI}};
    for (const auto& c : alongX) {
        SetBarRollFromDirection(c.Direction, 1);
        EXPECT_NEAR(BarTable[1]->RotationAngle, c.Angle, 1e-9) << c.Angle;
    }
    ASSERT_EQ(MakeBar(2, 3), 2);
    for (const double q : {0.0, 0.3, GeoHalfPi, -2.5, 3.0}) {
        const TVector3 S = NodePoint(2), E = NodePoint(3);
        const TVector3 P = ComputeOrientationPoint(S, E, q);
        BarTable[2]->RotationAngle = 7;
        SetBarRollFromDirection({P.x - S.x, P.y - S.y, P.z - S.z}, 2);
        EXPECT_NEAR(BarTable[2]->RotationAngle, q, 1e-9) << q;
    }

    ASSERT_EQ(MakeBar(3, 4), 3); // straight up
    const struct {
        bool Down;
        uint8_t Mirrored;
        TVector3 Direction;
        double Angle;
    } vertical[] = {
        {false, 0, {1, 0, 0}, 0},          {false, 0, {0, 0, -1}, GeoHalfPi}, {false, 0, {0, 0, 1}, -GeoHalfPi},
        {false, 0, {-1, 0, 0}, M_PI},      {false, 0, {0.6, 0, -0.8}, std::atan2(0.8, 0.6)},
        {false, 0, {1, 0, 1}, -M_PI / 4},  {false, 0, {-1, 0, -1}, M_PI - M_PI / 4},
        {true, 0, {1, 0, 0}, 0},           {true, 1, {-1, 0, 0}, 0},          {true, 1, {1, 0, 0}, M_PI},
    };
    for (const auto& c : vertical) {
        BarTable[3]->StartNode = c.Down ? 4 : 3;
        BarTable[3]->EndNode = c.Down ? 3 : 4;
        BarTable[3]->Mirrored = c.Mirrored;
        SetBarRollFromDirection(c.Direction, 3);
        EXPECT_NEAR(BarTable[3]->RotationAngle, c.Angle, 1e-9) << c.Down << int(c.Mirrored) << c.Direction.x;
    }
}

TEST_F(BarOrientation, NewBarsKeepTheirInvariants)
{
    for (auto p : {TVector3{0, 0, 0}, TVector3{5, 0, 0}, TVector3{5, 0, 0}, TVector3{-5, 0, 0}, TVector3{0, -3, 0}})
        AddModelNode(p.x, p.y, p.z);
    EXPECT_EQ(MakeBar(2, 3), 0);  // coincident nodes
    const int32_t b = MakeBar(2, 1);
    ASSERT_EQ(b, 1);
    EXPECT_EQ(BarTable[b]->StartNode, 1);
    EXPECT_EQ(BarTable[b]->EndNode, 2);
    EXPECT_EQ(MakeBar(1, 2), b);  // the existing bar
    EXPECT_EQ(BarTable[b]->Mirrored, 0);
    EXPECT_EQ(BarTable[b]->MemberNumber, 1);
    EXPECT_EQ(BarTable[b]->Section.Bytes[0], 3);
    EXPECT_EQ(BarTable[b]->Section.Bytes[1], '@');
    EXPECT_EQ(BarTable[b]->Section.Bytes[12], '?');
    EXPECT_EQ(BarTable[b]->Section.Bytes[217], '?');
    // Pointing backwards in plan (towards -x): mirrored. Pointing straight down: mirrored.
    const int32_t back = MakeBar(1, 4);
    EXPECT_EQ(BarTable[back]->StartNode, 1);
    EXPECT_EQ(BarTable[back]->Mirrored, 1);
    EXPECT_EQ(BarTable[back]->MemberNumber, 2);
    const int32_t down = MakeBar(1, 5);
    EXPECT_EQ(BarTable[down]->Mirrored, 1);
}

TEST_F(BarOrientation, AReversedTemplateBarSwapsTheRightPairs)
{
    for (int i = 0; i < 4; ++i)
        AddModelNode(i, 0, 0);
    const int32_t t = MakeBar(1, 2);
    TBarRecord& tb = *BarTable[t];
    tb.TorsionRelease[0] = 1;
    tb.BendingReleaseY[0] = 2;
    tb.BendingReleaseZ[0] = 3;
    tb.AxialRelease[0] = 4;
    tb.ShearReleaseY[0] = 5;
    tb.ShearReleaseZ[0] = 6;
    tb.TaperStart = 300;
    tb.TaperEnd = 500;
    tb.ConnectionKind[0] = 3;
    tb.RotationAngle = 0.25;
    tb.Mirrored = 0;
    tb.Selected[0] = 1;
    TBarLoadItemData item{};
    item.Kind = 'z';
    AppendToChain(tb.LoadChain[0], item);

    // Given as (4, 3): runs from the second node to the first.
    const int32_t r = MakeBar(4, 3, t);
    const TBarRecord& rb = *BarTable[r];
    EXPECT_EQ(rb.StartNode, 3);
    EXPECT_EQ(rb.EndNode, 4);
    EXPECT_EQ(rb.TorsionRelease[1], 1);
    EXPECT_EQ(rb.BendingReleaseY[1], 2);
    EXPECT_EQ(rb.BendingReleaseZ[1], 3);
    EXPECT_EQ(rb.TaperStart, 500);
    EXPECT_EQ(rb.TaperEnd, 300);
    EXPECT_EQ(rb.AxialRelease[0], 4);  // kept in the template's order
    EXPECT_EQ(rb.ShearReleaseY[0], 5);
    EXPECT_EQ(rb.ShearReleaseZ[0], 6);
    EXPECT_EQ(rb.ConnectionKind[0], 3);
    EXPECT_EQ(rb.Mirrored, 1);
    EXPECT_EQ(rb.RotationAngle, -0.25);
    EXPECT_EQ(rb.Selected[0], 0);
    EXPECT_EQ(rb.LoadChain[0], nullptr);

    // Given in order: a plain copy.
    const int32_t s = MakeBar(2, 3, t);
    EXPECT_EQ(BarTable[s]->TorsionRelease[0], 1);
    EXPECT_EQ(BarTable[s]->Mirrored, 0);
}

TEST_F(BarOrientation, FullTablesRefuseWithMessage145)
{
    TRecordingMessageUi ui;
    NodeCount = MaxNodes;  // pretend; nothing is read from the slots
    EXPECT_EQ(AddModelNode(0, 0, 0), 0);
    EXPECT_TRUE(ui.WasShown(145));
    NodeCount = 0;
}

}  // namespace
}  // namespace veltrik
