#include "assistants/RoofGenerator.h"

#include <algorithm>

#include "assistants/AssistantSettings.h"
#include "assistants/AssistantText.h"

namespace veltrik {

namespace {

constexpr int32_t kLeftRafter = 1;
constexpr int32_t kRightRafter = 2;
constexpr int32_t kCollar = 3;
constexpr double kFlattestPitch = 1e-5; // degrees
// Below a millimetre two nodes count as one place.
constexpr double kShortestRoofLength = 0.001;

float RoofMetres(float Value, double Factor)
{
    return static_cast<float>(static_cast<long double>(Value) * Factor);
}

// Height / tan(Pitch): the horizontal run of a rafter part; none for an upright rafter (a tangent of 0).
double RafterRun(double Height, double Pitch)
{
    const long double t = TanDeg(Pitch);
    return t == 0 ? 0.0 : static_cast<double>(Height / t);
}

struct TRoofMetres {
    double PitchLeft, PitchRight, Ho, HuL, HuR, KL, KR;
};

TRoofMetres ToMetres(const TRoofwizInputs& In)
{
    TRoofMetres m{};
    m.PitchLeft = std::max<double>(static_cast<float>(In.PitchLeft * In.AngleFactor), kFlattestPitch);
    m.PitchRight = std::max<double>(static_cast<float>(In.PitchRight * In.AngleFactor), kFlattestPitch);
    m.Ho = RoofMetres(In.Ho, In.LengthFactor);
    m.HuL = RoofMetres(In.HuL, In.LengthFactor);
    m.HuR = RoofMetres(In.HuR, In.LengthFactor);
    m.KL = RoofMetres(In.KL, In.LengthFactor);
    m.KR = RoofMetres(In.KR, In.LengthFactor);
    return m;
}

} // namespace

TRoofwizInputs& RoofwizInputs()
{
    static TRoofwizInputs inputs;
    return inputs;
}

void ResetRoofwizInputs()
{
    RoofwizInputs() = TRoofwizInputs();
}

void GenerateStructure(TRoofwizInputs& In, int32_t LengthUnit, int32_t AngleUnit, TSystem& System)
{
    System = TSystem();
    LengthUnitFactor(LengthUnit, In.LengthFactor);
    AngleUnitFactor(AngleUnit, In.AngleFactor);
    const TRoofMetres m = ToMetres(In);
    const int32_t nL = std::max(In.LeftDivisions, 0) + 1;
    const int32_t nR = std::max(In.RightDivisions, 0) + 1;
    const int32_t nK = std::max(In.CollarDivisions, 0) + 1;

    int32_t n = 1;
    double x = 0, y = 0;
    // Each node of a rafter, but the last, starts a bar of its own number to the next node.
    auto rafterNode = [&](double X, double Y, int32_t Section, bool WithBar) {
        System.AddNode(n, static_cast<float>(X), static_cast<float>(Y));
        if (WithBar)
            System.AddBar(n, n, n + 1, Section, Section);
        ++n;
    };
    if (m.KL > 0)
        rafterNode(-m.KL, -static_cast<double>(TanDeg(m.PitchLeft)) * m.KL, kLeftRafter, true);
    const int32_t leftFoot = n;
    for (int32_t k = 0; k < nL; ++k, x += RafterRun(m.HuL, m.PitchLeft) / nL, y += m.HuL / nL)
        rafterNode(x, y, kLeftRafter, true);
    const int32_t leftCollar = n;
    const double collarX = x;
    for (int32_t k = 0; k < nL; ++k, x += RafterRun(m.Ho, m.PitchLeft) / nL, y += m.Ho / nL)
        rafterNode(x, y, kLeftRafter, true);
    // The left rafter is hinged to the ridge.
    System.Bars.back().EndHinge = 1;
    for (int32_t k = 0; k < nR; ++k, x += RafterRun(m.Ho, m.PitchRight) / nR, y -= m.Ho / nR)
        rafterNode(x, y, kRightRafter, true);
    const int32_t rightCollar = n;
    for (int32_t k = 0; k <= nR; ++k, x += RafterRun(m.HuR, m.PitchRight) / nR, y -= m.HuR / nR)
        rafterNode(x, y, kRightRafter, k < nR);
    const int32_t rightFoot = n - 1;
    if (m.KR > 0) {
        const TKnoten& foot = System.Nodes.back();
        System.AddNode(n, foot.X + static_cast<float>(m.KR),
                       foot.Y - static_cast<float>(static_cast<double>(TanDeg(m.PitchRight)) * m.KR));
        System.AddBar(rightFoot, rightFoot, n, kRightRafter, kRightRafter);
        ++n;
    }
    System.AddSupport(leftFoot, In.LeftSupportKind);
    System.AddSupport(rightFoot, In.RightSupportKind);

    // The collar: its bars numbered on from the last node, each after the first carrying the number of its
    // start node; hinged to the rafters at both ends.
    const int32_t last = n - 1;
    const double d = (RafterRun(m.Ho, m.PitchLeft) + RafterRun(m.Ho, m.PitchRight)) / nK;
    const float collarY = static_cast<float>(m.HuL);
    for (int32_t j = 1; j < nK; ++j)
        System.AddNode(last + j, static_cast<float>(collarX + j * d), collarY);
    for (int32_t k = 0; k < nK; ++k) {
        TStab& bar = System.AddBar(last + k, k == 0 ? leftCollar : last + k, k == nK - 1 ? rightCollar : last + k + 1,
                                   kCollar, kCollar);
        bar.StartHinge = k == 0 ? 1 : 0;
        bar.EndHinge = k == nK - 1 ? 1 : 0;
    }
    System.AddSectionsWhenAllChosen(In.Sections.data(), In.Sections.size());
}

TRoofInputFault FirstRoofInputFault(const TRoofwizInputs& In)
{
    const TRoofMetres m = ToMetres(In);
    if (m.Ho < kShortestRoofLength)
        return TRoofInputFault::Ho;
    if (m.HuL < kShortestRoofLength)
        return TRoofInputFault::HuL;
    if (m.HuR < kShortestRoofLength)
        return TRoofInputFault::HuR;
    if (RafterRun(m.Ho, m.PitchLeft) + RafterRun(m.Ho, m.PitchRight) < kShortestRoofLength)
        return TRoofInputFault::Collar;
    return TRoofInputFault::None;
}

} // namespace veltrik
