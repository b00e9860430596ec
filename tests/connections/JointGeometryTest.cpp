// The helpers the joint recognisers share: collinearity, angles between directions, the section axis of a
// bar, the length of a member through several bars, and the connection preferences in radians.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "JointRecognitionFixtures.h"
#include "connections/recognition/JointGeometry.h"
#include "model/TConnectionPreference.h"

namespace veltrik::test {
namespace {

class JointGeometry : public JointRecognitionFixture {};

TEST_F(JointGeometry, CollinearWithinAProductOfCoordinateDifferences)
{
    // Node at the origin, one far end 5 m to the left; the other 5 m to the right and Off metres above.
    // The cross product is 5 m x Off, allowed below 0.001 m²: 0.2 mm off a 5 m line.
    struct TCase {
        double Off;
        bool InLine;
    };
    const TCase cases[] = {{0, true}, {0.00015, true}, {0.00025, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Off);
        EXPECT_EQ(recognition::AreCollinear({0, 0, 0}, {-5, 0, 0}, {5, c.Off, 0}), c.InLine);
        EXPECT_EQ(recognition::AreCollinear({0, 0, 0}, {0, 0, -5}, {0, c.Off, 5}), c.InLine);
    }
}

TEST_F(JointGeometry, AngleBetweenDirections)
{
    const double half = 0.5 * M_PI / 180; // 0.5 degrees
    struct TCase {
        const char* Name;
        TVector3 A, B;
        bool PiForOpposite;
        double Angle;
    };
    const TCase cases[] = {
        {"same direction, other lengths", {1, 2, 2}, {2, 4, 4}, false, 0},
        {"within 0.001 per unit component", {1, 0, 0}, {1, 0.0009, 0}, false, 0},
        {"opposite, without pi", {1, 0, 0}, {-3, 0, 0}, false, 0},
        {"opposite, with pi", {1, 0, 0}, {-3, 0, 0}, true, 3.1415926535898},
        {"0.5 degrees off the perpendicular", {1, 0, 0}, {std::cos(M_PI / 2 + half), std::sin(M_PI / 2 + half), 0},
         false, 1.5707963267949},
        {"60 degrees", {1, 0, 0}, {1, std::sqrt(3.0), 0}, false, M_PI / 3},
        {"135 degrees in space", {0, 0, 2}, {0, 3, -3}, true, 3 * M_PI / 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const double a = recognition::AngleBetween(c.A, c.B, c.PiForOpposite);
        if (c.Angle == 0 || c.Angle == 3.1415926535898 || c.Angle == 1.5707963267949)
            EXPECT_EQ(a, c.Angle); // the stored literal, exactly
        else
            EXPECT_NEAR(a, c.Angle, 1e-12);
    }
}

TEST_F(JointGeometry, AngleOfAZeroOrEndlessDirection)
{
    EXPECT_THROW(recognition::AngleBetween({0, 0, 0}, {1, 0, 0}, false), recognition::EJointGeometry);
    EXPECT_TRUE(Messages.Shown.empty());
    const double endless = std::numeric_limits<double>::infinity();
    EXPECT_EQ(recognition::AngleBetween({endless, 1, 0}, {1, 0, 0}, false), 1e99);
    EXPECT_TRUE(Messages.WasShown(530));
}

TEST_F(JointGeometry, SectionAxisOfABar)
{
    const int32_t o = Node(0, 0), x = Node(6, 0), y = Node(0, 4);
    struct TCase {
        const char* Name;
        int32_t From, To;
        double Rotation;
        TVector3 Axis;
    };
    const TCase cases[] = {
        {"beam along x, web upright", o, x, 0, {0, 1, 0}},
        {"beam along x turned a quarter", o, x, M_PI / 2, {0, 0, 1}},
        {"column", o, y, 0, {-1, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TVector3 v = recognition::BarOrientationVector(Bar(c.From, c.To, IPE300, c.Rotation));
        // Kept to 0.000001: the cosine of a quarter turn leaves no 6e-17 behind.
        EXPECT_EQ(v.x, c.Axis.x);
        EXPECT_EQ(v.y, c.Axis.y);
        EXPECT_EQ(v.z, c.Axis.z);
    }
}

TEST_F(JointGeometry, MemberLengthRunsThroughBarsInLineOfOneSection)
{
    // A column from the node (0, 0) up to (0, 5) in three bars, put into the table in the order given;
    // then a bar that stops the member at (0, 5).
    struct TCase {
        const char* Name;
        int Order[3];
        bool ReverseMiddle;
        int StopKind; // 0 none, 1 kink, 2 wider by 0.01 mm, 3 wider by 0.009 mm
        double Length;
    };
    const TCase cases[] = {
        {"table order", {0, 1, 2}, false, 0, 5},
        {"reversed table order", {2, 1, 0}, false, 0, 5},
        {"middle bar drawn downwards", {1, 2, 0}, true, 0, 5},
        {"a kink after the top", {0, 1, 2}, false, 1, 5},
        {"a wider flange after the top", {0, 1, 2}, false, 2, 5},
        {"a flange wider by less than 0.01", {0, 1, 2}, false, 3, 6},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        const int32_t n[4] = {Node(0, 0), Node(0, 2), Node(0, 3.5), Node(0, 5)};
        int32_t first = 0;
        for (int k : c.Order) {
            const bool reverse = c.ReverseMiddle && k == 1;
            const int32_t b = reverse ? Bar(n[k + 1], n[k], HEB200) : Bar(n[k], n[k + 1], HEB200);
            if (k == 0)
                first = b;
        }
        if (c.StopKind == 1)
            Bar(n[3], Node(1, 6), HEB200);
        if (c.StopKind >= 2) {
            TJointSection wider = HEB200;
            wider.Dims[0] += c.StopKind == 2 ? 0.01 : 0.009;
            Bar(n[3], Node(0, 6), wider);
        }
        EXPECT_NEAR(recognition::MemberLengthFromNode(n[0], first), c.Length, 1e-12);
    }
}

TEST_F(JointGeometry, TaperedContinuationCountsWhenItsHeightMeetsTheMember)
{
    // A haunched column: 300 mm at the node, 400 mm at 2 m; the bar above starts at AtJunction.
    struct TCase {
        double AtJunction;
        double Length;
    };
    const TCase cases[] = {{400, 4}, {400.009, 4}, {410, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.AtJunction);
        ResetStructureModel();
        const int32_t n0 = Node(0, 0), n1 = Node(0, 2), n2 = Node(0, 4);
        const int32_t first = Bar(n0, n1, IPE300);
        Taper(first, 300, 400);
        Taper(Bar(n1, n2, IPE300), c.AtJunction, 500);
        EXPECT_NEAR(recognition::MemberLengthFromNode(n0, first), c.Length, 1e-12);
        EXPECT_DOUBLE_EQ(recognition::BarHeightAt(first, n0), 300);
        EXPECT_DOUBLE_EQ(recognition::BarHeightAt(first, n1), 400);
    }
}

TEST_F(JointGeometry, ConnectionPreferencesInRadians)
{
    TConnectionPreference fresh;
    EXPECT_EQ(fresh.GetToleranceSurAnglePourConnexionArticulee(), 0);
    EXPECT_EQ(fresh.GetToleranceSurAnglePourTubeVertical(), 0);
    // No ini file: one degree each, converted with pi = 3.1415926535898.
    EXPECT_NEAR(recognition::PinnedTolerance(), 0.017453292519943, 1e-15);
    EXPECT_NEAR(recognition::VerticalTubeTolerance(), 0.017453292519943, 1e-15);
    SetTolerances(0.5, 2);
    EXPECT_NEAR(recognition::PinnedTolerance(), 0.5 * 3.1415926535898 / 180, 1e-15);
    EXPECT_NEAR(recognition::VerticalTubeTolerance(), 2 * 3.1415926535898 / 180, 1e-15);
}

} // namespace
} // namespace veltrik::test
