#include <gtest/gtest.h>

#include "analysis/ElementTestSupport.h"

using namespace veltrik;
using namespace veltrik::test;

TEST(TrussBar, AxialStiffnessOfTheMeanAreaAlongTheAxis)
{
    TBarSection s;
    s.A1 = 2.0, s.A2 = 4.0, s.E = 5.0;
    TTwoNodes n({1, 1, 1}, {4, 5, 1}); // L = 5, axis (0.6, 0.8, 0)
    auto bar = MakeTruss(n, s);
    const TMat12 K = ToArray(bar->StiffnessMatrix(false)); // rebuilds whatever the flag says
    const double k = 5.0 * 3.0 / 5.0, c[3] = {0.6, 0.8, 0.0};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            EXPECT_NEAR(K[a][b], k * c[a] * c[b], 1e-12);
            EXPECT_NEAR(K[6 + a][6 + b], k * c[a] * c[b], 1e-12);
            EXPECT_NEAR(K[a][6 + b], -k * c[a] * c[b], 1e-12);
            EXPECT_NEAR(K[6 + b][a], -k * c[a] * c[b], 1e-12);
        }
    for (int i = 0; i < 12; ++i)
        for (int r : {3, 4, 5, 9, 10, 11})
            EXPECT_EQ(K[i][r], 0.0);
}

TEST(TrussBar, HasStiffnessAndActiveLoadCases)
{
    TTwoNodes n({0, 0, 0}, {3, 0, 0});
    TBarSection s;
    EXPECT_TRUE(MakeTruss(n, s)->HasStiffness());
    TBarSection noInertia = s;
    noInertia.Iy1 = noInertia.Iy2 = 0.0;
    EXPECT_FALSE(MakeTruss(n, noInertia)->HasStiffness());

    auto bar = MakeTruss(n, s, 0.0, true, 2);
    EXPECT_TRUE(bar->IsTensionOnly());
    bar->SetActiveInLoadCase(false, 2);
    bar->SetActiveInLoadCase(false, 3);
    bar->SetLoadCaseCount(4);
    EXPECT_FALSE(bar->IsActiveInLoadCase(2));
    EXPECT_FALSE(bar->IsActiveInLoadCase(3));
    EXPECT_TRUE(bar->IsActiveInLoadCase(4));
    EXPECT_TRUE(bar->IsActiveInLoadCase(5));
    EXPECT_TRUE(bar->IsActiveInLoadCase(1));
}

TEST(TrussBar, DisplacementLineIsStraightWithoutSpanLoads)
{
    TTwoNodes n({0, 0, 0}, {2, 2, 1});
    auto bar = MakeTruss(n, TBarSection{}, 0.4);
    std::array<TVec3, 11> line;
    const TVec3 uA{0.01, 0.02, -0.03}, uB{-0.02, 0.05, 0.01};
    bar->ComputeDisplacementLine(1, uA, uB, {1, 1, 1}, {2, 2, 2}, line);
    for (int i = 0; i < 11; ++i) {
        const TVec3 expected = uA + (uB - uA) * (i / 10.0);
        EXPECT_NEAR(line[i].X, expected.X, 1e-14);
        EXPECT_NEAR(line[i].Y, expected.Y, 1e-14);
        EXPECT_NEAR(line[i].Z, expected.Z, 1e-14);
    }
}
