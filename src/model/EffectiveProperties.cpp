#include "model/EffectiveProperties.h"

#include "model/EffectiveSectionRules.h"
#include "model/EffectiveShapeDispatch.h"
#include "model/SteelSectionData.h"
#include "model/SteelSectionRoutinesEN.h"

#include <algorithm>
#include <cmath>

namespace veltrik {

namespace effective {

double Slenderness(double ratio, double eps, double kSigma)
{
    return ratio / (28.4 * eps * std::sqrt(kSigma));
}

double ReductionR(double lambdaP)
{
    return lambdaP <= 0.673 ? 1 : (lambdaP - 0.22) / (lambdaP * lambdaP);
}

double ReductionRo(double lambdaP)
{
    return lambdaP <= 0.749 ? 1 : (lambdaP - 0.188) / (lambdaP * lambdaP);
}

double Rho(double ratio, double eps, double kSigma)
{
    return ReductionR(Slenderness(ratio, eps, kSigma));
}

double KSigmaFreeEdgeCompressed(double psi)
{
    return 0.57 - 0.21 * psi + 0.07 * psi * psi;
}

double KSigmaSupportedEdgeCompressed(double psi)
{
    return 1.7 - 5 * psi + 17.1 * psi * psi;
}

std::optional<double> KSigmaInternal(double psi)
{
    if (psi >= 0)
        return 8.2 / (1.05 + psi);
    if (psi > -1)
        return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (psi == -1)
        return 23.9;
    if (psi >= -2)
        return 5.98 * (1 - psi) * (1 - psi);
    return std::nullopt;
}

void RemoveZone(TSectionParts& parts, double p0, double p1, double q0, double q1)
{
    if (!(p1 > p0) || !(q1 > q0))
        return;
    parts.AddPolygon({{p0, q0}, {p1, q0}, {p1, q1}, {p0, q1}});
}

TEvaluated Evaluate(const TSectionParts& parts)
{
    // Area, second moment and centroid only: this runs for every check position, and the search for the
    // plastic axes that the full evaluation makes is of no use here.
    const TBasicCharacteristics c = CalculCaracteristiquesBasic(parts);
    // A fibre at (almost) no distance from the centroid gives no modulus on that side.
    constexpr double ZeroDistance = 1e-6;
    const auto modulus = [&c](double distance) { return std::fabs(distance) <= ZeroDistance ? 0.0 : c.Iy / distance; };
    return {c.Area, std::min(modulus(c.ZMax - c.Zc), modulus(c.Zc - c.ZMin)), c.Zc};
}

} // namespace effective

namespace {

using namespace effective;

enum class TAxis { Y, Z };

// The circular tube is never reduced; a tapered one takes the tube's values at the position's diameter.
TEffectiveProperties CircularTube(const TSteelSectionData& S, const TSectionPosition& Position)
{
    if (!Position.Tapered)
        return {S.A, S.A, S.Wy, 0};
    TShapeDimensions dims = S.Stored;
    dims[0] = DoubleToReal48(Position.H);
    TShapePropertyArray out{};
    ComputeShapePropertiesAtHeight(11, dims, true, Position.H, out);
    return {out[0], out[0], out[2], 0};
}

constexpr TEffectiveShapeRules<TEffectiveProperties> kRulesENV{
    TeeY, TeeZ, IOrHY, IOrHZ, GeneralY, GeneralZ, ChannelY, ChannelZ, RectangularTubeY, RectangularTubeZ,
    RoundedTubeY, RoundedTubeZ, TriangularTubeY, TriangularTubeZ, Angle};

std::optional<TEffectiveProperties> ByShape(TAxis axis, const TSteelSectionData& S, double eps,
                                            const TSectionPosition& Position)
{
    return EffectiveByShape(kRulesENV, axis == TAxis::Y, S, eps, [&] { return CircularTube(S, Position); });
}

bool AllFinite(const TEffectiveProperties& p)
{
    return std::isfinite(p.AceffC) && std::isfinite(p.Area) && std::isfinite(p.Weff) && std::isfinite(p.eM);
}

bool ComputeEffectiveProperties(TAxis axis, const TFixedSectionRecord& Rec, const TSectionPosition& Position,
                                TEffectiveProperties& Props, bool UseSecondGradeTable)
{
    TSteelSectionData S = ReadSteelSection(Rec);
    ApplyPosition(S, Position, true);
    const std::optional<double> fy = EffectiveSectionYieldStress(S.Grade, UseSecondGradeTable);
    if (!fy)
        return false;
    const std::optional<TEffectiveProperties> result = ByShape(axis, S, Epsilon(*fy), Position);
    if (!result) {
        Props.eM = 0;
        return true;
    }
    // A plate without thickness gives no number: nothing computed rather than a section of no strength.
    if (!AllFinite(*result))
        return false;
    Props = *result;
    return true;
}

} // namespace

bool ComputeEffectivePropertiesY(const TFixedSectionRecord& Rec, const TSectionPosition& Position,
                                 TEffectiveProperties& Props, bool UseSecondGradeTable)
{
    // The EN routines read their own grade tables.
    if (SectionRoutinesFollowEN())
        return SteelSectionRoutinesEN().ComputeEffectivePropertiesYEN(Rec, Position, Props, false);
    return ComputeEffectiveProperties(TAxis::Y, Rec, Position, Props, UseSecondGradeTable);
}

bool ComputeEffectivePropertiesZ(const TFixedSectionRecord& Rec, const TSectionPosition& Position,
                                 TEffectiveProperties& Props, bool UseSecondGradeTable)
{
    if (SectionRoutinesFollowEN())
        return SteelSectionRoutinesEN().ComputeEffectivePropertiesZEN(Rec, Position, Props, false);
    return ComputeEffectiveProperties(TAxis::Z, Rec, Position, Props, UseSecondGradeTable);
}

TEffectiveProperties GrossEffectiveProperties(const TFixedSectionRecord& Rec, bool AboutZ)
{
    const TSteelSectionData S = ReadSteelSection(Rec);
    return {S.A, S.A, AboutZ ? S.Wz : S.Wy, 0};
}

} // namespace veltrik
