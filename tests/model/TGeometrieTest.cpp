#include "model/TGeometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/TGeometriePunten.h"
#include "model/TVeltrikInterFaceForGeometrie.h"

namespace veltrik {
namespace {

TGeometrie Analysed(const std::vector<TVector3>& points)
{
    TGeometrie g;
    for (const TVector3& p : points)
        g.AddPoint(p.x, p.y, p.z);
    g.Analyse();
    return g;
}

TEST(PlaneGeometry, VerticalFrameInTheYZPlane)
{
    // Frame nodes at x = 2: (P2 - P1) x (P3 - P1) = (0, 0, 4) x (0, 3, 0) = (-12, 0, 0); D = 12 * 2.
    TGeometrie g = Analysed({{2, 0, 1}, {2, 0, 5}, {2, 3, 1}, {2, 3, 5}});
    ASSERT_TRUE(g.HasPlane());
    EXPECT_TRUE(g.IsPlanar());
    EXPECT_FALSE(g.AllCollinear());
    EXPECT_EQ(g.A(), -12);
    EXPECT_EQ(g.B(), 0);
    EXPECT_EQ(g.C(), 0);
    EXPECT_EQ(g.D(), 24);
    EXPECT_EQ(g.Inclination(), 0);
    EXPECT_NEAR(g.PlaneAngle(), std::numbers::pi / 2, 1e-12);

    double u = 99, v = 99, w = 99;
    g.ToPlaneCoordinates(2, 3, 5, u, v, w);
    EXPECT_NEAR(u, -4, 1e-12); // 4 m along the frame from the first node
    EXPECT_NEAR(v, 3, 1e-12);
    EXPECT_NEAR(w, 0, 1e-12);
}

TEST(PlaneGeometry, PointsOnOneLine)
{
    struct Case {
        const char* name;
        std::vector<TVector3> points;
        double a, b, c, d, planeAngle;
        bool throughPoints; // a vertical line only fixes the angle: its fallback plane is z = 0
    };
    const double quarter = std::numbers::pi / 4;
    const std::vector<Case> cases = {
        // arccos(-1) = pi, lowered by pi.
        {"along x", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0, 0, -1, 0, 0, true},
        {"vertical line", {{1, 0, 1}, {1, 2, 1}, {1, 5, 1}}, 0, 0, 1, 0, 0, false},
        // The vertical plane through the plan diagonal x = z has the normal (1, 0, -1); arccos(-1/sqrt 2)
        // = 3pi/4, lowered by pi to -pi/4.
        {"plan diagonal", {{0, 0, 0}, {1, 0, 1}, {3, 0, 3}}, 1, 0, -1, 0, 3 * quarter - std::numbers::pi, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGeometrie g = Analysed(c.points);
        ASSERT_TRUE(g.HasPlane());
        EXPECT_TRUE(g.AllCollinear());
        EXPECT_EQ(g.A(), c.a);
        EXPECT_EQ(g.B(), c.b);
        EXPECT_EQ(g.C(), c.c);
        EXPECT_EQ(g.D(), c.d);
        EXPECT_NEAR(g.PlaneAngle(), c.planeAngle, 1e-12);
        EXPECT_EQ(g.Inclination(), 0);
        // Every point of the line satisfies the plane equation.
        for (const TVector3& p : c.points)
            if (c.throughPoints) {
                EXPECT_NEAR(g.A() * p.x + g.B() * p.y + g.C() * p.z + g.D(), 0, 1e-12);
            }
    }
}

TEST(PlaneGeometry, FourthPointDecidesPlanarity)
{
    // Plane z = 0 has (A, B, C, D) = (0, 0, 1, 0): the fourth point's z is its distance.
    EXPECT_FALSE(Analysed({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 2e-5}}).HasPlane());
    TGeometrie g = Analysed({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 5e-6}});
    EXPECT_TRUE(g.HasPlane());
    // A horizontal plane: the normal points straight up.
    EXPECT_NEAR(g.Inclination(), 0, 0);
    EXPECT_FALSE(Analysed({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 2e-5}}).IsPlanar());
}

TEST(PlaneGeometry, FloorHasNormalUpAndTooFewPointsHaveNoPlane)
{
    TGeometrie floor = Analysed({{0, 3, 0}, {4, 3, 0}, {0, 3, 5}});
    ASSERT_TRUE(floor.IsPlanar());
    EXPECT_NEAR(floor.Inclination(), std::numbers::pi / 2, 1e-12);

    TGeometrie one = Analysed({{1, 2, 3}});
    EXPECT_FALSE(one.HasPlane());
    EXPECT_FALSE(one.IsPlanar());
    double u = 7, v = 7, w = 7;
    one.ToPlaneCoordinates(0, 0, 0, u, v, w);
    EXPECT_EQ(u, 7); // nothing written without a plane

    floor.Clear();
    EXPECT_EQ(floor.PointCount(), 0);
    EXPECT_FALSE(floor.HasPlane());
    EXPECT_EQ(floor.PlaneAngle(), 0);
}

TEST(PointList, CollinearAndCoplanar)
{
    TVeltrikInterFaceForGeometrie holder;
    const auto list = [&holder](const std::vector<TVector3>& points) {
        TGeometriePunten l(&holder);
        for (const TVector3& p : points)
            l.AddPoint(p);
        return l;
    };
    struct Case {
        const char* name;
        std::vector<TVector3> points;
        bool collinear, coplanar;
    };
    const std::vector<Case> cases = {
        {"single point", {{1, 1, 1}}, false, true},
        {"copies of one point", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, false, true},
        {"line with a repeat", {{0, 0, 0}, {0, 0, 0}, {1, 2, 3}, {2, 4, 6}}, true, true},
        {"off the line by 1e-9", {{0, 0, 0}, {1, 0, 0}, {2, 1e-9, 0}}, false, true},
        {"wall of two bars", {{0, 0, 0}, {0, 3, 0}, {5, 0, 0}, {5, 3, 0}}, false, true},
        {"one end out of the wall", {{0, 0, 0}, {0, 3, 0}, {5, 0, 0}, {5, 3, 0.01}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TGeometriePunten l = list(c.points);
        EXPECT_EQ(l.IsCollinear(false, 0), c.collinear);
        EXPECT_EQ(l.IsCoplanar(), c.coplanar);
    }
    EXPECT_TRUE(list({{0, 0, 0}, {1, 0, 0}, {2, 1e-9, 0}}).IsCollinear(true, 1e-6));
    EXPECT_FALSE(list({}).IsCoplanar());
    EXPECT_TRUE(holder.Numbers.empty() && holder.LengthenedBars.empty() && holder.Reference == nullptr);
}

} // namespace
} // namespace veltrik
