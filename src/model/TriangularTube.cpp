#include "model/TriangularTube.h"

#include <cmath>

namespace veltrik {

namespace {

// The circle constant of the stored section formulas.
constexpr double Pi = 3.1415926535898;

// Side of the enclosing sharp triangle: the flat C plus, at each end, the stretch that the corner arc of
// outer radius R + T cuts off a 60-degree corner, (sqrt 3 - 1)(R + T).
double SharpSide(double C, double R, double T)
{
    return 2 * (std::sqrt(3.0) - 1) * (R + T) + C;
}

} // namespace

double HexagonShapeTerm(double C, double R, double T)
{
    return SharpSide(C, R, T) * std::sqrt(3.0) / 2;
}

double TriangularTubeCentroidHeight(double C, double R, double T)
{
    return SharpSide(C, R, T) * (std::sqrt(3.0) / 6);
}

double TriangularTubeEnclosedArea(double C, double R, double T)
{
    // Triangle of the flats' mid-lines, three strips g x f along them, and the corner sectors that make up
    // one full circle of the mid-line radius f.
    const double g = C - 2 * (R + T);
    const double f = R + T / 2;
    return (std::sqrt(3.0) / 4) * g * g + 3 * g * f + Pi * f * f;
}

} // namespace veltrik
