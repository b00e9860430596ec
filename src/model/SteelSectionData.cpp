#include "model/SteelSectionData.h"

#include "model/ByteImage.h"

#include <cmath>

namespace veltrik {

namespace {

// Ends of a tapered shape-13 bar closer than this in height count as equally high.
constexpr double EqualEndHeights = 1e-5;
// A width below this is no width given.
constexpr double NoWidth = 1e-5;

double StoredValue(const TFixedSectionRecord& Rec, size_t offset)
{
    return Real48ToDouble(byteimage::GetReal48(Rec.Bytes, offset));
}

} // namespace

TSteelSectionData ReadSteelSection(const TFixedSectionRecord& Rec)
{
    using R = TFixedSectionRecord;
    constexpr size_t kWy = R::kProperties + 6 * 1;
    constexpr size_t kWz = R::kProperties + 6 * 6;
    constexpr size_t kSS = R::kProperties + 6 * 10;
    TSteelSectionData S;
    S.Shape = byteimage::Get<int16_t>(Rec.Bytes, R::kShape);
    for (size_t k = 0; k < ShapeDimensionCount; ++k)
        S.Stored[k] = byteimage::GetReal48(Rec.Bytes, R::kDimensions + 6 * k);
    S.D = DimensionValues(S.Stored);
    S.A = StoredValue(Rec, R::kA);
    S.Wy = StoredValue(Rec, kWy);
    S.Wz = StoredValue(Rec, kWz);
    S.Kind = static_cast<int>(std::nearbyint(StoredValue(Rec, kSS)));
    S.Grade = byteimage::Get<int16_t>(Rec.Bytes, R::kSteelGrade);
    return S;
}

void ApplyPosition(TSteelSectionData& S, const TSectionPosition& Position, bool UseGivenWidth)
{
    if (!Position.Tapered)
        return;
    const bool equalEnds = std::fabs(S.D[6] - S.D[1]) <= EqualEndHeights;
    if (S.Shape == 13 && UseGivenWidth && equalEnds && std::fabs(Position.B) >= NoWidth) {
        S.D[0] = Position.B;
        S.D[1] = Position.H;
        return;
    }
    S.D = DimensionsAtHeight(S.Shape, S.D, Position.H, 0.0);
}

bool SectionRoutinesFollowEN()
{
    return SteelCheckCode == 9 || SteelCheckCode == 10 || SteelCheckCode == 11;
}

double FirstYieldStress(const TSteelGradeRecord (&Table)[SteelGradeCount], int Grade)
{
    if (Grade < 1 || Grade > SteelGradeCount)
        return 0;
    return Table[Grade - 1].Fy1;
}

std::optional<double> EffectiveSectionYieldStress(int Grade, bool UseSecondGradeTable)
{
    // Nothing fills the second table: an empty row must not make every plate stocky (epsilon infinite).
    const double second = FirstYieldStress(SecondSteelGradeTable, Grade);
    const double fy = UseSecondGradeTable && second > 0 ? second : FirstYieldStress(SteelGradeTable, Grade);
    if (!(fy > 0) || !std::isfinite(fy))
        return std::nullopt;
    return fy;
}

double Epsilon(double fy)
{
    return std::sqrt(235 / fy);
}

} // namespace veltrik
