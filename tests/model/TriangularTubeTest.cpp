#include "model/TriangularTube.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/ShapeProperties.h"

namespace veltrik {
namespace {

TEST(TriangularTube, TermsOfASharpAndARoundedTube)
{
    struct TCase {
        const char* name;
        double C, R, T;
        double height, centroid, area, enclosed;
    };
    // Rounded: sharp side 100 + 20 (sqrt 3 - 1) = 114.641; height = side sqrt(3)/2; wall area 3 t (C - 2 Ro) +
    // pi (Ro² - r²) = 1200 + 75 pi; enclosed area with g = 80, f = 7.5: sqrt(3)/4 g² + 3 g f + pi f².
    const TCase cases[] = {
        {"sharp, no wall", 100, 0, 0, 86.60254037844386, 28.867513459481287, 0.0, 4330.127018922193},
        {"rounded", 100, 5, 5, 99.28203230275508, 33.094010767585026, 1435.619449019235, 4747.99587887463},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(HexagonShapeTerm(c.C, c.R, c.T), c.height, 1e-9);
        EXPECT_NEAR(TriangularTubeCentroidHeight(c.C, c.R, c.T), c.centroid, 1e-9);
        EXPECT_NEAR(TriangularTubeArea(c.C, c.R, c.T), c.area, 1e-9);
        EXPECT_NEAR(TriangularTubeEnclosedArea(c.C, c.R, c.T), c.enclosed, 1e-9);
        EXPECT_NEAR(TriangularTubeCentroidHeight(c.C, c.R, c.T) * 3, HexagonShapeTerm(c.C, c.R, c.T), 1e-12);
    }
}

TEST(TriangularTube, AFlatShorterThanZeroIsNotRefused)
{
    // C - 2 (R + T) = -10: the formulas give their values as they stand.
    EXPECT_NEAR(TriangularTubeArea(10, 5, 5), 3 * 5 * -10 + 3.1415926535898 * 75, 1e-9);
    EXPECT_NEAR(TriangularTubeEnclosedArea(10, 5, 5),
                std::sqrt(3.0) / 4 * 100 + 3 * -10 * 7.5 + 3.1415926535898 * 56.25, 1e-9);
}

} // namespace
} // namespace veltrik
