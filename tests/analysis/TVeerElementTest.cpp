#include <gtest/gtest.h>

#include "analysis/ElementTestSupport.h"
#include "analysis/TVeerElement.h"

using namespace veltrik;
using namespace veltrik::test;

TEST(SpringElement, StiffnessInLocalAxes)
{
    TKnoop a, b;
    b.X = 0.001; // along +X: local y = -Z, local z = +Y
    TVeerElement spring(&a, &b, 0, 5, 0, 0, 0, 0, 2, {}, 0.0);
    const TMat12 K = ToArray(spring.StiffnessMatrix(false));
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            double expected = 0.0;
            if ((i == 2 && j == 2) || (i == 8 && j == 8))
                expected = 5.0;
            if ((i == 2 && j == 8) || (i == 8 && j == 2))
                expected = -5.0;
            EXPECT_NEAR(K[i][j], expected, 1e-12) << i << "," << j;
        }
}

TEST(SpringElement, EqualStiffnessesAreIsotropicAndLoadsAreZero)
{
    TKnoop a, b;
    b.X = 1, b.Y = 2, b.Z = -0.5;
    TVeerElement spring(&a, &b, 7, 7, 7, 7, 7, 7, 2, {}, 0.8);
    const TMat12 K = ToArray(spring.StiffnessMatrix(true));
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            const double expected = (i == j) ? 7.0 : ((std::abs(i - j) == 6) ? -7.0 : 0.0);
            EXPECT_NEAR(K[i][j], expected, 1e-12) << i << "," << j;
        }

    TEndVector loads;
    loads.fill(1.0);
    TLineLoadValues line;
    line.QyStart = line.QyEnd = 10, line.TemperatureChange = 20;
    spring.LineLoadVector(1, 0, line, loads);
    for (double v : loads)
        EXPECT_EQ(v, 0.0);
    loads.fill(1.0);
    spring.PointLoadVector(1, 1, {0.5, 0.5, 0.5, 1, 2, 3, 4, 5, 6}, loads);
    for (double v : loads)
        EXPECT_EQ(v, 0.0);

    TElementStationForces stations;
    for (auto& s : stations)
        s.fill(9.0);
    spring.ComputeSectionForces(1, stations, TEndVector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    for (const auto& s : stations) {
        for (int v = svN; v <= svMz; ++v)
            EXPECT_EQ(s[v], 0.0);
        for (int v = svStress7; v <= svStress10; ++v)
            EXPECT_EQ(s[v], 9.0); // left as they were
    }
}
