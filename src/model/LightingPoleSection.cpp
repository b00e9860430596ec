#include "model/LightingPoleSection.h"

#include <cmath>
#include <utility>

#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/TFixedSectionRecord.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.1415926535898;
constexpr int kPoleDimensionCount = 10;
constexpr int kOctagonSides = 8;
// Dimension 1 of a pole carries at least the circle's code 10.
constexpr double kSmallestPoleDimension1 = 0.5;
// The old weight was the unit weight (kN/m³) times the area (mm²) / 10 000, in 0.01 kN/m, stored where the
// section holds kg/mm: 980.665 (the record's scale of the mass) times the mass of the wall.
constexpr double kOldWeightFactor = 980.665;
// The stored figures went through six-byte reals and a unit weight rounded in the material record.
constexpr double kOldWeightTolerance = 1e-4;

// Whether Stored is the old figure of a weight whose right value is Right.
bool IsOldWeight(double Stored, double Right)
{
    if (!(Right > 0) || !std::isfinite(Stored))
        return false;
    const double old = Right * kOldWeightFactor;
    return std::fabs(Stored - old) <= kOldWeightTolerance * old;
}

bool g_MendedPoleWeights = false;

} // namespace

void NoteMendedPoleWeights()
{
    g_MendedPoleWeights = true;
}

bool TakeMendedPoleWeights()
{
    return std::exchange(g_MendedPoleWeights, false);
}

bool EncodePoleDimension1(int PoleCode, double OpeningAngle, double& Dimension1)
{
    const int shape = PoleCode / 10;
    const int type = PoleCode % 10;
    if ((shape != 1 && shape != 2) || type < 0 || type > kPoleLastOpeningType)
        return false;
    if (!(OpeningAngle >= 0 && OpeningAngle < kPi / 2))
        return false;
    Dimension1 = PoleCode + OpeningAngle / kPi;
    return true;
}

void DecodePoleDimension1(double Dimension1, int& PoleCode, double& OpeningAngle)
{
    OpeningAngle = (Dimension1 - std::nearbyint(Dimension1)) * kPi;
    PoleCode = static_cast<int>(std::nearbyint(Dimension1 - OpeningAngle / kPi));
}

bool BuildLightingPoleSection(const TLightingPoleInput& In, const std::string& Name, TSectie& Section)
{
    const int code = (In.Octagon ? kPoleOctagon : kPoleCircle) + In.OpeningType;
    double d1 = 0;
    if (In.OpeningType < 0 || !EncodePoleDimension1(code, In.OpeningAngle, d1) || !(In.R > 0) || !(In.t > 0))
        return false;
    const double d7 = In.OpeningType == kPoleRingOpeningType ? (In.SecondRing ? 1.0 : 0.0) : In.n;
    const double dims[kPoleDimensionCount] = {d1, In.R, In.t, In.N, In.tw, In.dw, d7, In.mox, In.moy, In.Ae};
    Section.SetGroupName(kPoleSectionGroup);
    Section.SetName(Name);
    Section.SetShape(shape::kUserPolygon);
    Section.SetCompute(false);
    for (int k = 1; k <= kPoleDimensionCount; ++k)
        Section.SetDimension(k, dims[k - 1]);

    // The closed wall on its mid-line: a ring, or a regular octagon of apothem R (side s = 2 R tan(pi/8)).
    // Each straight side of length s at distance a adds s t (a² + s²/12) to the polar moment; I = half of it.
    const double R = In.R, t = In.t;
    double perimeter = 2 * kPi * R;
    double I = kPi * R * R * R * t;
    double enclosed = kPi * R * R;
    double outer = R + t / 2;
    double plastic = 4 * R * R * t;
    if (In.Octagon) {
        const double s = 2 * R * std::tan(kPi / kOctagonSides);
        perimeter = kOctagonSides * s;
        I = perimeter * t * (R * R + s * s / 12) / 2;
        enclosed = perimeter * R / 2;
        outer = (R + t / 2) / std::cos(kPi / kOctagonSides);
        plastic = 4.32 * R * R * t;
    }
    const double A = perimeter * t;
    const double i = std::sqrt(I / A);
    Section.SetArea(A);
    Section.SetIy(I);
    Section.SetIz(I);
    Section.SetWy(I / outer);
    Section.SetWz(I / outer);
    Section.SetWplY(plastic);
    Section.SetWplZ(plastic);
    Section.SetIiY(i);
    Section.SetIiZ(i);
    Section.SetAVY(A / 2);
    Section.SetAVZ(A / 2);
    // Bredt: J = 4 A_m² t / perimeter.
    Section.SetIT(4 * enclosed * enclosed * t / perimeter);
    Section.SetIW(0);
    return true;
}

bool IsLightingPoleSection(const TSectie& Section)
{
    return Section.GetGroupName() == kPoleSectionGroup && Section.GetShape() == shape::kUserPolygon &&
           Section.GetDimension(1) > kSmallestPoleDimension1;
}

bool IsLightingPoleRecord(const TFixedSectionRecord& Record)
{
    using R = TFixedSectionRecord;
    return byteimage::GetShortString(Record.Bytes, R::kGroupName, R::kGroupNameLength) == kPoleSectionGroup &&
           byteimage::Get<int16_t>(Record.Bytes, R::kShape) == shape::kUserPolygon &&
           Real48ToDouble(byteimage::GetReal48(Record.Bytes, R::kDimensions)) > kSmallestPoleDimension1;
}

bool MendLightingPoleWeight(TSectie& Section)
{
    if (!IsLightingPoleSection(Section))
        return false;
    const double mass = Section.GetMaterial().GetValue(3) * Section.GetArea(); // kg/mm
    if (!IsOldWeight(Section.GetG(), mass))
        return false;
    Section.SetG(mass);
    return true;
}

bool MendLightingPoleRecordWeight(TFixedSectionRecord& Record)
{
    using R = TFixedSectionRecord;
    if (!IsLightingPoleRecord(Record))
        return false;
    // The record holds the unit weight (kN/m³) and the weight per length in 0.01 kN/m.
    const double unitWeight =
        Real48ToDouble(byteimage::GetReal48(Record.Bytes, R::kMaterial + TFixedMaterialRecord::kValues + 12));
    const double area = Real48ToDouble(byteimage::GetReal48(Record.Bytes, R::kA));
    const double weight = unitWeight * area / 10000;
    if (!IsOldWeight(Real48ToDouble(byteimage::GetReal48(Record.Bytes, R::kG)), weight))
        return false;
    byteimage::PutReal48(Record.Bytes, R::kG, DoubleToReal48(weight));
    return true;
}

} // namespace veltrik
