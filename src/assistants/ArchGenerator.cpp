#include "assistants/ArchGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assistants/AssistantSettings.h"

namespace veltrik {

namespace {

constexpr int32_t kArchSection = 1;

} // namespace

TArchwizInputs& ArchwizInputs()
{
    static TArchwizInputs inputs;
    return inputs;
}

void ResetArchwizInputs()
{
    ArchwizInputs() = TArchwizInputs();
}

void GenerateArch(TArchwizInputs& In, int32_t LengthUnit, int32_t AngleUnit, TSystem& System)
{
    System = TSystem();
    LengthUnitFactor(LengthUnit, In.LengthFactor);
    AngleUnitFactor(AngleUnit, In.AngleFactor);
    const double xm = In.ArcCentreX * In.LengthFactor, ym = In.ArcCentreY * In.LengthFactor;
    const double R = In.ArcRadius * In.LengthFactor;
    const double a0 = In.ArcStartAngle * In.AngleFactor;
    // An end typed past a full turn sweeps what lies beyond it; a negative sweep runs clockwise.
    double sweep = In.ArcEndAngle * In.AngleFactor - a0;
    while (sweep > 360)
        sweep -= 360;
    const int32_t n = std::min(In.ArcPieces, kArchMaxPieces);
    if (n <= 0)
        return;
    for (int32_t j = 0; j <= n; ++j) {
        const double theta = (a0 + sweep * j / n) * 2 * std::numbers::pi / 360;
        System.AddNode(j + 1, xm + R * std::cos(theta), ym + R * std::sin(theta));
    }
    for (int32_t j = 1; j <= n; ++j)
        System.AddBar(j, j, j + 1, kArchSection, kArchMemberGroup);
    System.AddSectionsWhenAllChosen(&In.Section, 1);
}

} // namespace veltrik
