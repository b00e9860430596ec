#include "model/ConcreteStrength.h"

#include <cmath>

#include "model/NationalCodeDefaults.h"

namespace veltrik {

bool ReinforcementDesignDone = false;

namespace {
// The cylinder strength at which DIN 1045's piecewise cube law changes from its linear middle part.
constexpr double kDinKnee = 21.1864406779661;
constexpr double kDinSpan = 9.1864406779661;
}  // namespace

double CylinderToCubeStrength(double fck)
{
    if (DesignCodeNumber == ConcreteCodeDin1045) {
        double v;
        if (fck <= 12)
            v = 1.25 * fck;
        else if (fck < kDinKnee)
            v = 15 + (fck - 12) * 10 / kDinSpan;
        else
            v = 1.18 * fck;
        if (v <= 20)
            return 15;
        if (v <= 30)
            return 25;
        if (v <= 40)
            return 35;
        if (v <= 50)
            return 45;
        return 55;
    }
    if (fck <= 22.5)
        return 1.25 * fck;
    if (fck <= 27.5)
        return fck + 5;
    if (fck <= 32.5)
        return fck + 7;
    return fck + 10;
}

double ConcreteCubeStrength(double fck)
{
    switch (static_cast<int>(std::nearbyint(fck))) {
    case 20:
        return 25;
    case 25:
        return 30;
    case 30:
        return 37;
    case 35:
        return 45;
    default:
        return fck + 5.0;
    }
}

double CubeToCylinderStrength(double cube)
{
    if (DesignCodeNumber == ConcreteCodeDin1045) {
        struct TClass {
            double Cube, Cylinder;
        };
        static constexpr TClass classes[] = {{15, 12}, {25, 20}, {35, 30}, {45, 35}, {55, 45}};
        for (const auto& c : classes)
            if (std::fabs(cube - c.Cube) <= 1e-6)
                return c.Cylinder;
        if (cube <= 15)
            return cube / 1.25;
        if (cube < 25)
            return 12 + (cube - 15) / 10 * kDinSpan;
        return cube / 1.18;
    }
    if (cube <= 28.125)
        return cube / 1.25;
    if (cube <= 32.5)
        return cube - 5;
    if (cube <= 39.5)
        return cube - 7;
    return cube - 10;
}

}  // namespace veltrik
