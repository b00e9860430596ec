// The critical length of a column with elastic end restraints, and the grouping of bars into members.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ModelTableFixtures.h"
#include "design/TBendingLength.h"
#include "model/ByteImage.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace veltrik::test {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double EI = 2100.0;
constexpr double L = 5.0;
constexpr double Rigid = 1e12;

// The root of f in (a, b) by bisection; f changes sign there.
double Bisect(const std::function<double(double)>& f, double a, double b)
{
    const double fa = f(a);
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        if ((f(m) > 0) == (fa > 0))
            a = m;
        else
            b = m;
    }
    return (a + b) / 2;
}

} // namespace

TEST(FindCriticalLength, EulerCasesAndElasticRestraintLieJustBelowTheClosedFormRoot)
{
    // Fixed-pinned: tan x = x, x = 4.4934 (the first root above pi); K = pi / x.
    const double fixedPinned = kPi / Bisect([](double x) { return std::tan(x) - x; }, 4.0, 4.6);
    // Fixed base, top free to sway with a rotational spring k = 6EI/L (G = 1 of the sway alignment chart):
    // x / tan x = -k L / EI = -6 with x = pi / K, between pi/2 and pi.
    const double springSway = kPi / Bisect([](double x) { return x / std::tan(x) + 6.0; }, kPi / 2 + 1e-9, kPi - 1e-9);
    EXPECT_NEAR(fixedPinned, 0.6992, 5e-5);
    EXPECT_NEAR(springSway, 1.1565, 5e-5);
    struct TCase {
        const char* Name;
        double vk2, rk2, vk1, rk1;
        double K; // buckling length / L
    } cases[] = {
        {"pinned-pinned", Rigid, 0, Rigid, 0, 1.0},
        {"fixed-fixed", Rigid, Rigid, Rigid, Rigid, 0.5},
        {"fixed-pinned", Rigid, 0, Rigid, Rigid, fixedPinned},
        {"fixed-free", 0, 0, Rigid, Rigid, 2.0},
        {"sway with spring 6EI/L", 0, 6 * EI / L, Rigid, Rigid, springSway},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const double t = TBendingLength::FindCriticalLength(EI, 1.0, L, c.vk2, c.rk2, c.vk1, c.rk1);
        EXPECT_LE(t, c.K * L + 1e-9);
        EXPECT_GT(t, c.K * L - 0.001 * L);
    }
}

TEST(FindCriticalLength, WithoutTranslationalRestraintTheSearchStopsAtOnce)
{
    // F is 0 for every length: one coarse step to 99 L, back to 100 L, one fine step.
    EXPECT_NEAR(TBendingLength::FindCriticalLength(EI, 1.0, L, 0, 5000, 0, 5000), 99.999 * L, 1e-9);
    // Springs beyond 1e12 count as 1e12; their sign does not matter.
    EXPECT_DOUBLE_EQ(TBendingLength::FindCriticalLength(EI, 1.0, L, -1e20, 0, 1e15, 0),
                     TBendingLength::FindCriticalLength(EI, 1.0, L, Rigid, 0, Rigid, 0));
}

TEST(ComputeEndRotations, ACantileverUnderUniformLoadHasNoRotationAtItsFixedEnd)
{
    // Fixed at x = 0, free at L, uniform q: M0 = q L^2 / 2, V0 = -q L, tip u = q L^4 / 8EI, tip rotation
    // q L^3 / 6EI.
    const double q = 0.01;
    double phi1 = 1, phi2 = 0;
    TBendingLength::ComputeEndRotations(q * L * L / 2, -q * L, 0.0, q * std::pow(L, 4) / (8 * EI), L, EI, q, phi1, phi2);
    EXPECT_NEAR(phi1, 0.0, 1e-15);
    EXPECT_NEAR(phi2, q * std::pow(L, 3) / (6 * EI), 1e-15);
    TBendingLength::ComputeEndRotations(1, 1, 0, 1, 0.0, EI, q, phi1, phi2);
    EXPECT_EQ(phi1, 0.0);
    EXPECT_EQ(phi2, 0.0);
}

class MemberGroupingTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStructureModel(); }
    void TearDown() override { ResetStructureModel(); }
    static int32_t Node(double x, double y) { return AddModelNode(x, y, 0); }
    static int32_t Member(int32_t b) { return BarTable[b]->MemberNumber; }
};

TEST_F(MemberGroupingTest, StrictMembersEndAtHingesSupportsAndJoints)
{
    // A column of three bars on a fixed foot, a hinge between bars 2 and 3; a beam of two bars meets the
    // top, and a lone bar stands on the beam's middle node.
    const int32_t n1 = Node(0, 0), n2 = Node(0, 2), n3 = Node(0, 4), n4 = Node(0, 6);
    const int32_t n5 = Node(3, 6), n6 = Node(6, 6), n7 = Node(3, 9);
    for (int k = 0; k < 6; ++k)
        NodeTable[n1]->Support[k] = -1;
    const int32_t c1 = AppendBarRecord(n1, n2), c2 = AppendBarRecord(n2, n3), c3 = AppendBarRecord(n3, n4);
    const int32_t b1 = AppendBarRecord(n4, n5), b2 = AppendBarRecord(n5, n6), p = AppendBarRecord(n5, n7);
    BarTable[c2]->BendingReleaseY[1] = 0.0; // hinge at the end of bar 2
    GroupBarsIntoMembersStrict();
    EXPECT_EQ(Member(c1), Member(c2));
    EXPECT_NE(Member(c2), Member(c3));
    // Three bars meet at n5: the beam stops there in strict mode.
    EXPECT_NE(Member(b1), Member(b2));
    EXPECT_NE(Member(p), Member(b1));
    EXPECT_EQ(MemberGroupCounter(), 5);

    // Loose: collinearity alone; the beam runs through n5, the column through the hinge.
    GroupBarsIntoMembers();
    EXPECT_EQ(Member(c1), Member(c2));
    EXPECT_EQ(Member(c2), Member(c3));
    EXPECT_EQ(Member(b1), Member(b2));
    EXPECT_NE(Member(p), Member(b1));
    EXPECT_NE(Member(c3), Member(b1));
}

TEST_F(MemberGroupingTest, MemberOrderRunsFromAFreeEndWithBackwardBars)
{
    // Bars stored out of order along x: 3-4, 1-2, 3-2 (backward), built in that order.
    const int32_t n1 = Node(0, 0), n2 = Node(2, 0), n3 = Node(4, 0), n4 = Node(6, 0);
    const int32_t a = AppendBarRecord(n3, n4), b = AppendBarRecord(n1, n2), c = AppendBarRecord(n2, n3);
    BarTable[c]->StartNode = n3; // runs backwards, from 4 m to 2 m
    BarTable[c]->EndNode = n2;
    TBendingLength grouping;
    grouping.ClearMemberGroups();
    grouping.BuildMembers(false);
    ASSERT_EQ(Member(a), Member(b));
    ASSERT_EQ(Member(a), Member(c));
    const TBarNumberArray order = grouping.GetMemberBars(Member(a));
    ASSERT_EQ(order.size(), 3u);
    // The first bar in bar order with a free node is bar a (free node n4 is its end): backward.
    EXPECT_EQ(order[0].Bar, a);
    EXPECT_FALSE(order[0].Forward);
    EXPECT_EQ(order[1].Bar, c);
    EXPECT_TRUE(order[1].Forward); // its start n3 is a node of the previous bar
    EXPECT_EQ(order[2].Bar, b);
    EXPECT_FALSE(order[2].Forward);
}

TEST_F(MemberGroupingTest, AxisRotationOnlyStopsGrowthFromTheStartWhenTheNextBarTurnsLess)
{
    const int32_t n1 = Node(0, 0), n2 = Node(2, 0), n3 = Node(4, 0);
    const int32_t a = AppendBarRecord(n2, n3), b = AppendBarRecord(n1, n2);
    // Growing from bar a's start node n2 meets bar b: (rho_a - rho_b)(1 - 1/pi) must stay below 0.001.
    BarTable[a]->RotationAngle = 1.0;
    BarTable[b]->RotationAngle = 0.0;
    GroupBarsIntoMembersStrict();
    EXPECT_NE(Member(a), Member(b));
    BarTable[a]->RotationAngle = 0.0;
    BarTable[b]->RotationAngle = 1.0;
    GroupBarsIntoMembersStrict();
    EXPECT_EQ(Member(a), Member(b));
}

} // namespace veltrik::test

namespace veltrik::test {

// A member is of one material: a concrete bar in line with a steel beam stands apart in both groupings,
// the steel bars on either side of it each a member of their own, while two steel bars in line stay one.
TEST_F(MemberGroupingTest, AConcreteBarInLineWithASteelBeamIsAMemberOfItsOwn)
{
    const int32_t n1 = Node(0, 0), n2 = Node(3, 0), n3 = Node(6, 0), n4 = Node(9, 0), n5 = Node(12, 0);
    const int32_t s1 = AppendBarRecord(n1, n2), s2 = AppendBarRecord(n2, n3), c = AppendBarRecord(n3, n4),
                  s3 = AppendBarRecord(n4, n5);
    const auto setKind = [](int32_t Bar, int16_t Kind) {
        byteimage::Put(BarTable[Bar]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind, Kind);
    };
    for (const int32_t b : {s1, s2, s3})
        setKind(b, 1);
    setKind(c, 2);
    for (const bool loose : {false, true}) {
        SCOPED_TRACE(loose ? "loose" : "strict");
        if (loose)
            GroupBarsIntoMembers();
        else
            GroupBarsIntoMembersStrict();
        EXPECT_EQ(Member(s1), Member(s2));
        EXPECT_NE(Member(s2), Member(c));
        EXPECT_NE(Member(c), Member(s3));
        EXPECT_NE(Member(s2), Member(s3));
    }
}

} // namespace veltrik::test
