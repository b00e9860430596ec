#include "model/ConcreteStrength.h"

#include <cctype>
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

double En1992SecantModulus(double fck)
{
    const double fcm = fck + 8.0;
    if (!(fcm > 0.0))
        return 0.0;
    // The table rounds the formula to whole kN/mm²; every strength class and every place takes that value.
    return 1000.0 * std::nearbyint(22.0 * std::pow(fcm / 10.0, 0.3));
}

double ConcreteCubeStrength(double fck)
{
    // The strength classes of EN 1992-1-1 Table 3.1 (fck / fck,cube).
    struct TClass {
        int Cylinder;
        double Cube;
    };
    static constexpr TClass classes[] = {{12, 15}, {16, 20}, {20, 25}, {25, 30}, {30, 37}, {35, 45}, {40, 50},
                                         {45, 55}, {50, 60}, {55, 67}, {60, 75}, {70, 85}, {80, 95}, {90, 105}};
    const double rounded = std::nearbyint(fck);
    for (const TClass& c : classes)
        if (rounded == c.Cylinder)
            return c.Cube;
    return fck + 5.0;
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

TConcreteClassName ConcreteClassOfName(const std::string& Name)
{
    const auto digit = [&Name](size_t i) { return i < Name.size() && std::isdigit(static_cast<unsigned char>(Name[i])); };
    const auto skipBlanks = [&Name](size_t& i) {
        while (i < Name.size() && Name[i] == ' ')
            ++i;
    };
    const auto number = [&](size_t& i) {
        double v = 0.0;
        for (; digit(i); ++i)
            v = 10.0 * v + (Name[i] - '0');
        return v;
    };
    for (size_t at = 0; at < Name.size(); ++at) {
        if (Name[at] != 'C' && Name[at] != 'c')
            continue;
        if (at > 0 && std::isalpha(static_cast<unsigned char>(Name[at - 1])))
            continue; // a C inside a word
        size_t i = at + 1;
        skipBlanks(i);
        if (!digit(i))
            continue;
        const double fck = number(i);
        skipBlanks(i);
        if (i >= Name.size() || Name[i] != '/')
            continue;
        ++i;
        skipBlanks(i);
        TConcreteClassName c;
        c.Fck = fck;
        c.FckCube = digit(i) ? number(i) : 0.0;
        return c;
    }
    return {};
}

double FckOfClassName(const std::string& Name)
{
    return ConcreteClassOfName(Name).Fck;
}

}  // namespace veltrik
