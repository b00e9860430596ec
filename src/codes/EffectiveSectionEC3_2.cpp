#include "codes/EffectiveSectionEC3_2.h"

#include "codes/EffectiveSectionShapesEN.h"
#include "codes/SteelSectionStartEN.h"
#include "model/EffectiveShapeDispatch.h"
#include "model/ShapeProperties.h"

#include <cmath>
#include <optional>

namespace veltrik {

namespace effective_en {

double PlateSlenderness(double ratio, double eps, double kSigma)
{
    return ratio / (28.4 * eps * std::sqrt(kSigma));
}

double OutstandReduction(double lambdaP)
{
    // EN 1993-1-5 (4.3) writes 0.748; at 0.748 the formula gives 1.0009, at 0.749 it reaches 1.
    constexpr double Limit = 0.749;
    return lambdaP <= Limit ? 1 : (lambdaP - 0.188) / (lambdaP * lambdaP);
}

double InternalReduction(double lambdaP, double psi)
{
    // 0.5 + sqrt(0.085 - 0.055 psi) of EN 1993-1-5 (4.2), at the two stress ratios the rules use.
    constexpr double LimitCompression = 0.673, LimitBending = 0.874;
    const double limit = psi <= -1 ? LimitBending : LimitCompression;
    if (lambdaP <= limit)
        return 1;
    // Rounded, the bending limit lies just below the point where the formula reaches 1 (0.87417): rho <= 1.
    // A plate without thickness (lambda_p infinite) stays no number, so that nothing is computed from it.
    const double rho = (lambdaP - 0.055 * (3 + psi)) / (lambdaP * lambdaP);
    return rho > 1 ? 1 : rho;
}

} // namespace effective_en

namespace {

using namespace effective_en;

enum class TAxis { Y, Z };

// The circular tube is never reduced; a tapered one takes the tube's gross values at its diameter there.
TResultEN CircularTube(const TSteelSectionData& S, bool Tapered)
{
    if (!Tapered)
        return {S.A, S.A, S.Wy, 0};
    TShapePropertyArray out{};
    ComputeShapePropertiesAtHeight(11, S.Stored, true, S.d(1), out);
    return {out[0], out[0], out[2], 0};
}

constexpr TEffectiveShapeRules<TResultEN> kRulesEN{
    TeeY, TeeZ, IOrHY, IOrHZ, GeneralY, GeneralZ, ChannelY, ChannelZ, RectangularTubeY, RectangularTubeZ,
    RoundedTubeY, RoundedTubeZ, TriangularTubeY, TriangularTubeZ, Angle};

std::optional<TResultEN> ByShape(TAxis axis, const TSteelSectionData& S, double eps, bool Tapered)
{
    return EffectiveByShape(kRulesEN, axis == TAxis::Y, S, eps, [&] { return CircularTube(S, Tapered); });
}

bool AllFinite(const TResultEN& r)
{
    return std::isfinite(r.AEff) && std::isfinite(r.Area) && std::isfinite(r.WEff) && std::isfinite(r.ENShift);
}

bool ComputeEffectiveSection(TAxis axis, const TFixedSectionRecord& Section, bool Tapered, double& AEff, double H,
                             double& Area, double& WEff, double& ENShift, bool Fire)
{
    const std::optional<TSteelSectionData> section = SteelSectionAtPositionEN(Section, Tapered, H);
    if (!section)
        return false;
    const TSteelSectionData& S = *section;
    const std::optional<double> fy = YieldStrengthEN(S.Grade, Fire);
    if (!fy)
        return false;
    if (!(S.A > 0) || !((axis == TAxis::Y ? S.Wy : S.Wz) > 0))
        return false;
    // The thickness of the plates does not choose the yield strength: fy up to 40 mm for every plate.
    const double eps = std::sqrt(235 / *fy);
    const std::optional<TResultEN> result = ByShape(axis, S, eps, Tapered);
    if (!result) {
        ENShift = 0;
        return true;
    }
    if (!AllFinite(*result))
        return false;
    AEff = result->AEff;
    Area = result->Area;
    WEff = result->WEff;
    ENShift = result->ENShift;
    return true;
}

} // namespace

bool EC3_2EffectiveSectionY(const TFixedSectionRecord& Section, bool Tapered, double& AEff, double H,
                            double& AreaOfGoverningBendingSection, double& WEff, double& ENShift, bool Fire)
{
    return ComputeEffectiveSection(TAxis::Y, Section, Tapered, AEff, H, AreaOfGoverningBendingSection, WEff, ENShift,
                                   Fire);
}

bool EC3_2EffectiveSectionZ(const TFixedSectionRecord& Section, bool Tapered, double& AEff, double H,
                            double& AreaOfGoverningBendingSection, double& WEff, double& ENShift, bool Fire)
{
    return ComputeEffectiveSection(TAxis::Z, Section, Tapered, AEff, H, AreaOfGoverningBendingSection, WEff, ENShift,
                                   Fire);
}

} // namespace veltrik
