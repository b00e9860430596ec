#include "model/SectionAtStation.h"

#include "model/BarSectionRecord.h"
#include "model/StructureTables.h"

#include <algorithm>
#include <cmath>

namespace veltrik {

namespace {

constexpr double SquareMillimetresPerSquareMetre = 1e6;
constexpr double CubicMillimetresPerCubicMetre = 1e9;
constexpr double QuarticMillimetresPerQuarticMetre = 1e12;

bool HasStationFormula(int Shape)
{
    return (Shape >= 1 && Shape <= 11) || Shape == 13 || Shape == 20;
}

TStationSection InMetres(const TStoredSectionValues& v)
{
    TStationSection s;
    s.A = v.A / SquareMillimetresPerSquareMetre;
    s.Wy = v.Wy / CubicMillimetresPerCubicMetre;
    s.Iy = v.Iy / QuarticMillimetresPerQuarticMetre;
    s.Wz = v.Wz / CubicMillimetresPerCubicMetre;
    s.Iz = v.Iz / QuarticMillimetresPerQuarticMetre;
    s.IT = v.IT / QuarticMillimetresPerQuarticMetre;
    s.Wy2 = s.Wy;
    s.Wz2 = s.Wz;
    return s;
}

} // namespace

TShapeDimensionValues StationDimensions(int Shape, TShapeDimensionValues D, double HeightStart, double HeightEnd,
                                        double s)
{
    if (Shape == 13) {
        D[0] = D[0] + (D[5] - D[0]) * s / 10;
        D[1] = D[1] + (D[6] - D[1]) * s / 10;
        return D;
    }
    return DimensionsAtHeight(Shape, D, HeightStart + s * (HeightEnd - HeightStart) / 10, 0.0);
}

double RectangleTorsionCoefficient(double q)
{
    struct TStep {
        double Below;
        double Beta;
    };
    // Timoshenko & Goodier's table for b/a = 1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, taken by steps.
    constexpr TStep steps[] = {{1.49, 0.141}, {1.99, 0.196}, {2.49, 0.229}, {2.99, 0.249}, {3.99, 0.263}, {4.99, 0.281},
                               {5.99, 0.291}, {6.99, 0.299}, {7.99, 0.303}, {8.99, 0.307}, {9.99, 0.31}};
    for (const TStep& step : steps)
        if (q < step.Below)
            return step.Beta;
    return q <= 10 ? 0.313 : 0.333;
}

TStationSection ComputeSectionAtStation(int Shape, const TShapeDimensions& Dims, bool Tapered, double HeightStart,
                                        double HeightEnd, int K, bool MidPoint, const TStoredSectionValues& Stored)
{
    if (!Tapered)
        return InMetres(Stored);
    if (!HasStationFormula(Shape))
        return TStationSection{};

    const double s = MidPoint ? K - 0.5 : K - 1.0;
    const TShapeDimensionValues D = StationDimensions(Shape, DimensionValues(Dims), HeightStart, HeightEnd, s);
    TShapeProperties p;
    if (Shape == 13) {
        // At a station the wall thicknesses are not tested.
        HollowRectangleWithRadii(D, false, p);
    } else {
        p = ComputeShapeProperties(Shape, D, false, 0.0, 1);
    }
    if (Shape == 1) {
        const double m = std::min(D[0], D[1]), M = std::max(D[0], D[1]);
        const double q = std::fabs(m) <= 1e-5 ? 100.0 : M / m;
        p.IT = RectangleTorsionCoefficient(q) * m * m * m * M;
    }
    return InMetres({p.A, p.Iy, p.Wy, p.Iz, p.Wz, p.IT});
}

void ComputeBarSectionAt(int N, int K, bool MidPoint, double& A, double& Wy, double& Wy2, double& Wz, double& Wz2,
                         double& IT, double& Iy, double& Iz)
{
    const TBarRecord* bar = BarOfTable(N);
    if (!bar)
        return;
    const TFixedSectionRecord& rec = bar->Section;
    const TStationSection s =
        ComputeSectionAtStation(RecordShape(rec), RecordDimensions(rec), bar->Tapered != 0, bar->TaperStart,
                                bar->TaperEnd, K, MidPoint, RecordStoredValues(rec));
    A = s.A;
    Wy = s.Wy;
    Wy2 = s.Wy2;
    Wz = s.Wz;
    Wz2 = s.Wz2;
    IT = s.IT;
    Iy = s.Iy;
    Iz = s.Iz;
}

} // namespace veltrik
