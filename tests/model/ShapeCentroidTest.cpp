#include "model/ShapeCentroid.h"

#include "model/ShapeTestDimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace veltrik {
namespace {

using test::Dims;
using test::Stored;

struct TCentroidCase {
    const char* Name;
    int Shape;
    TShapeDimensionValues D;
    double First, Second;
};

TEST(ShapeCentroid, CentroidsAgainstHandCalculations)
{
    const TCentroidCase cases[] = {
        {"rectangle 200 wide, 300 high: (z, y)", 1, Dims({200, 300}), 150, 100},
        {"I section: (h/2, b/2)", 4, Dims({150, 300, 7.1, 10.7, 15}), 150, 75},
        {"tube: (d/2, d/2)", 11, Dims({168.3, 8}), 84.15, 84.15},
        // flange 200 x 20 at z = 290, web 10 x 280 at z = 140
        {"T flange on top: (y, z)", 2, Dims({10, 300, 200, 20}), 100, (4000 * 290 + 2800 * 140) / 6800.0},
        {"T flange at the bottom", 3, Dims({10, 300, 200, 20}), 100, (4000 * 10 + 2800 * 160) / 6800.0},
        // (b² + h t - t²) / (2 (b + h - t)) for the equal angle without radii
        {"angle 100 x 100 x 10", 6, Dims({100, 100, 10, 12, 6}), 10900 / 380.0, 10900 / 380.0},
        // flanges 2 x 100 x 8 at y = 50, web 6 x 184 at y = 3
        {"channel 100 x 200, tw 6, tf 8", 8, Dims({100, 200, 6, 8, 10}), (1600 * 50 + 1104 * 3) / 2704.0, 100},
        // Z: the web from y = 60 to 70, flanges 60 x 10 either side: point symmetric about (65, 100)
        {"Z", 7, Dims({10, 200, 60, 10, 60, 10}), 65, 100},
        // The wider top-left outstand moves the outline so that it starts at y = 0: top flange 0..160
        // (area 1600), web 100..110 (1800), bottom flange 50..160 (1100).
        {"general I shifted right", 5, Dims({10, 200, 100, 50, 50, 50, 10, 10, 10, 10}),
         (1600 * 80 + 1800 * 105 + 1100 * 105) / 4500.0, (1600 * 195 + 1800 * 100 + 1100 * 5) / 4500.0},
    };
    for (const TCentroidCase& c : cases) {
        SCOPED_TRACE(c.Name);
        double first = -1, second = -1;
        ComputeCentroid(c.Shape, c.D, false, 0.0, first, second);
        EXPECT_NEAR(first, c.First, 1e-9);
        EXPECT_NEAR(second, c.Second, 1e-9);
    }

    double first = 7, second = 8;
    ComputeCentroid(12, Dims({100, 200}), false, 0.0, first, second);
    EXPECT_EQ(first, 7) << "no formula: unchanged";
    EXPECT_EQ(second, 8);
}

TEST(ShapeCentroid, TriangularTubeAndTaperedShapes)
{
    // Threefold symmetry: the centroid is that of the three corner centres, R + sqrt(3) L / 3 high.
    const double D1 = 300, t = 6, r = 10, R = r + t, L = D1 / 2 - R;
    double first = 0, second = -1;
    ComputeCentroid(20, Dims({D1, t, r}), false, 0.0, first, second);
    EXPECT_NEAR(first, R + std::sqrt(3.0) * L / 3, 1e-9);
    EXPECT_EQ(second, 0);

    // Code 13 with equal start and end heights keeps its width.
    ComputeCentroid(13, Dims({100, 200, 8, 8, 8, 300, 200, 16}), true, 200.0, first, second);
    EXPECT_EQ(first, 100);
    EXPECT_EQ(second, 50);
    // Otherwise the width follows the height: halfway from 200 to 400 is halfway from 100 to 300.
    ComputeCentroid(13, Dims({100, 200, 8, 8, 8, 300, 400, 16}), true, 300.0, first, second);
    EXPECT_EQ(first, 150);
    EXPECT_EQ(second, 100);
    ComputeCentroid(1, Dims({200, 300}), true, 500.0, first, second);
    EXPECT_EQ(first, 250);
}

TEST(ShapeCentroid, ShearCentres)
{
    double P1 = -1, P2 = -1;
    // T: in the flange's middle plane.
    ComputeShearCentre(2, Dims({10, 300, 200, 20}), true, 300.0, std::nullopt, 100, 250, P1, P2);
    EXPECT_EQ(P1, 0);
    EXPECT_EQ(P2, 40);
    ComputeShearCentre(3, Dims({10, 300, 200, 20}), true, 300.0, std::nullopt, 100, 50, P1, P2);
    EXPECT_EQ(P2, 10 - 50);
    // Angle: where the legs' middle planes meet.
    ComputeShearCentre(6, Dims({100, 100, 10}), true, 100.0, std::nullopt, 28.7, 28.7, P1, P2);
    EXPECT_NEAR(P1, 5 - 28.7, 1e-12);
    EXPECT_NEAR(P2, 5 - 28.7, 1e-12);

    // Channel: e = 3 b² tf / (6 b tf + h tw) behind the web's middle plane.
    struct TChannel {
        double b, h, tw, tf, yc;
    };
    for (const TChannel& c :
         {TChannel{100, 200, 6, 8, 25}, TChannel{80, 200, 6, 11, 25.6}, TChannel{75, 200, 8.5, 11.5, 20.1}}) {
        SCOPED_TRACE(c.b);
        const double e = 3 * c.b * c.b * c.tf / (6 * c.b * c.tf + c.h * c.tw);
        ComputeShearCentre(8, Dims({c.b, c.h, c.tw, c.tf, 10}), true, c.h, std::nullopt, c.yc, 100, P1, P2);
        EXPECT_NEAR(P1, c.tw / 2 - c.yc - e, 1e-12);
        EXPECT_EQ(P2, 0);
    }
    ComputeShearCentre(8, Dims({100, 200, 6, 8, 10}), true, 200.0, std::nullopt, 25, 100, P1, P2);
    EXPECT_NEAR(P1, -62, 1e-12);
    ComputeShearCentre(8, Dims({100, 200, 6, 0, 10}), true, 200.0, std::nullopt, 25, 100, P1, P2);
    EXPECT_EQ(P1, 0) << "a channel without flanges: at the centroid";

    // A section's stored values, unless the dimensions are asked for.
    const TStoredShearCentre stored{3.5, -4.5};
    ComputeShearCentre(8, Dims({100, 200, 6, 8, 10}), false, 200.0, stored, 25, 100, P1, P2);
    EXPECT_EQ(P1, 3.5);
    EXPECT_EQ(P2, -4.5);
    ComputeShearCentre(4, Dims({150, 300, 7.1, 10.7, 15}), true, 300.0, stored, 75, 150, P1, P2);
    EXPECT_EQ(P1, 0);
    EXPECT_EQ(P2, 0);
}

} // namespace
} // namespace veltrik
